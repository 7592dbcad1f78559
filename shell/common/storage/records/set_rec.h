#pragma once

#include <QByteArray>
#include <QFlags>
#include <QString>

namespace qm {

// Record numbers of the settings record file.
inline constexpr int RecChime = 1; // hourly chime
inline constexpr int RecBirthday = 2; // birthday reminder
inline constexpr int RecFestival = 3; // festival reminder
inline constexpr int RecWeekAlarm = 4; // weekly alarm
inline constexpr int RecSchedule = 5; // schedule rows 1-5: records 5-9
inline constexpr int RecScheduleRows = 5;
inline constexpr int RecAnniversary = 10; // anniversary rows 0-5: records 10-15
inline constexpr int RecAnniversaryRows = 6;
inline constexpr int RecProfile = 16;
inline constexpr int RecContact = 17;
inline constexpr int RecSkin = 18;
inline constexpr int RecFrontPage = 19;
inline constexpr int RecPassword = 20;
inline constexpr int RecLeisure = 21; // points, coins, last roulette number and history
inline constexpr int RecTrafficQuiz = 22;
inline constexpr int RecKnowledgeQuiz = 23;
inline constexpr int RecPuzzle = 24;
inline constexpr int RecBoxGame = 25;
inline constexpr int RecRoulette = 26;

// Schedule row k (1-5) and anniversary row j (0-5), as the alarm panel numbers its rows.
constexpr int recScheduleRow(int k)
{
    return RecSchedule - 1 + k;
}
constexpr int recAnniversaryRow(int j)
{
    return RecAnniversary + j;
}

// One record of the settings record file: 166 bytes, `nNo` and `nVal` as 16-bit signed
// little-endian integers, then the three texts in GB18030, each left-aligned and space-padded to
// its width and cut before a character that would not fit whole. Texts hold what the field held,
// trailing spaces included; a field of zero bytes reads as the empty text.
//
// A field another part of the program owns, or nobody, is marked `kept` by a store that writes
// the record: a write leaves it byte for byte as it was in the file (zero bytes in a record never
// written), whatever text the record holds for it.
struct SetRec
{
    static constexpr int Size = 166;
    static constexpr int FlagWidth = 12;
    static constexpr int Text50Width = 50;
    static constexpr int Text100Width = 100;

    enum class Field : quint8 {
        Flag = 0x1,
        Text50 = 0x2,
        Text100 = 0x4,
    };
    Q_DECLARE_FLAGS(Fields, Field)

    qint16 nNo = 0;
    qint16 nVal = 0;
    QString sFlag;
    QString sText50;
    QString sText100;
    Fields kept = {}; // the text fields a write leaves as they are in the file

    // The record's bytes. The kept fields are taken from `previous`, the Size bytes the record
    // had before (zero bytes when it had none).
    QByteArray toBytes(QByteArrayView previous = {}) const;
    // Anything but exactly Size bytes (a record cut short at the end of the file) is the record
    // never written: both numbers 0, all texts empty.
    static SetRec fromBytes(const QByteArray& bytes);

    bool operator==(const SetRec&) const = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SetRec::Fields)

} // namespace qm
