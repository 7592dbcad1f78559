#pragma once

#include "shell/common/storage/records/set_rec.h"

#include <QString>

namespace qm {

// Records 21-26 of the settings record file: the leisure centre's points, coins and roulette
// history, and one statistics record per game. Each struct is one record in typed form:
// `fromRec` reads it, `writeTo` writes the fields the record owns back into the record it was read
// from, so `nNo`, unused fields and unused characters stay as they were. Numbers are 64-bit and
// written as plain decimal text; a field that holds no number reads as the number at its start
// (0 when there is none) and is written back as a number.

// The plain decimal text of a number ("-12", "0").
QString numberText(qint64 value);

// Record 21. A record never written (all zero bytes) reads as a fresh record: 200 coins and fifteen
// free history slots; its first write stores them.
struct LeisureRecord
{
    static constexpr qint64 StartingCoins = 200;
    static constexpr int HistorySlots = 15;
    static constexpr int HistoryChars = 2 * HistorySlots;

    qint64 points = 0; // sFlag
    qint64 coins = StartingCoins; // sText50
    qint16 lastNumber = 0; // nVal: the roulette's last number
    // Characters 1-30 of sText100: slot k at characters 2k-1 and 2k, "--" when free, the oldest
    // number in slot 1.
    QString history = QString(HistoryChars, QLatin1Char('-'));
    QString historyTail; // characters 31-100 of sText100, as read

    static LeisureRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;

    // The text of slot k (1-15).
    QString slot(int k) const;
    // Adds the roulette number n (0-36): when no slot is free the slots move one place towards
    // slot 1 (the oldest number is lost) and slot 15 becomes free; n then goes into the first free
    // slot in two digits, and becomes the last number.
    void appendHistory(int n);
};

// Records 22 and 23: the statistics of the traffic quiz and of the knowledge quiz.
struct QuizStatsRecord
{
    qint16 accuracy = 0; // nVal: whole percent
    qint64 right = 0; // sFlag
    qint64 answered = 0; // sText50
    qint64 contribution = 0; // sText100

    static QuizStatsRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;

    // Books one answered question worth `points`: a positive number is a right answer. The
    // accuracy is right × 100 / answered in whole numbers, rounded down.
    void book(qint64 points);
};

// Record 24: the sliding puzzle. sText50 holds three counts of seven zero-padded digits
// (characters 1-7 flowers, 8-14 applause, 15-21 tomatoes); characters 22-50 carry nothing.
struct PuzzleRecord
{
    static constexpr int CountChars = 7;
    enum class Count { Flowers = 0, Applause = 1, Tomatoes = 2 };

    qint64 solved = 0; // sFlag
    QString counts; // sText50, as read
    qint64 contribution = 0; // sText100

    static PuzzleRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;

    qint64 count(Count which) const;
    // Adds one to a count. Flowers and applause keep every other character; a tomato keeps
    // characters 1-14 and leaves characters 22-50 blank.
    void addOne(Count which);
};

// Record 25: box pushing. sText50 is not used.
struct BoxGameRecord
{
    static constexpr int Levels = 52;

    qint16 cleared = 0; // nVal: levels cleared at least once
    bool bonusPaid = false; // sFlag: "1" once the all-levels bonus was paid (due while it reads below 1)
    qint64 contribution = 0; // sText100

    static BoxGameRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;
};

// Record 26: the roulette.
struct RouletteRecord
{
    qint16 longestWin = 0; // nVal
    qint64 longestLoss = 0; // sFlag
    qint64 tax = 0; // sText50
    qint64 net = 0; // sText100

    static RouletteRecord fromRec(const SetRec& rec);
    void writeTo(SetRec& rec) const;
};

} // namespace qm
