#pragma once

#include "leisure/cycle_draw.h"
#include "leisure/quiz/quiz_bank.h"

#include <QObject>

namespace qm {

class LeisureStore;
class MessageBoxService;
class Random;
class StatsColumn;

// One visit of a quiz window: Introduction, then Asking, then Judged or Run out, then Asking again
// with the next question. Start works once per visit; every answer is booked at once into the
// total points and the quiz's statistics record (one step), and the centre's column shows what
// was stored. The window shows what the engine holds and runs the countdown's timer while the
// engine is Asking; tests call tick() directly.
class QuizEngine final : public QObject
{
    Q_OBJECT
public:
    enum class State { Introduction, Asking, Judged, RunOut };
    enum class Stamp { None, Right, Wrong };
    static constexpr int Seconds = 15;

    // The references must outlive the engine.
    QuizEngine(const QuizConfig& config,
               QuizBank bank,
               Random& random,
               LeisureStore& store,
               StatsColumn& column,
               MessageBoxService& messages,
               QObject* parent = nullptr);

    const QuizConfig& config() const { return m_config; }
    const QuizBank& bank() const { return m_bank; }

    // Button 0: the first question. Refused with a "错误" box when the bank has no questions.
    void start();
    // Button 1: the next question (after a judgement or a run-out).
    void next();
    // One second of the countdown; the 15th runs the question out.
    void tick();
    // Chooses option `option` (0-3) while asking.
    void choose(int option);

    State state() const { return m_state; }
    bool startEnabled() const { return !m_started; }
    bool nextEnabled() const { return m_state == State::Judged || m_state == State::RunOut; }
    bool timerRunning() const { return m_state == State::Asking; }
    bool questionShown() const { return m_state != State::Introduction; }

    const QuizQuestion& question() const { return m_question; }
    int position() const { return m_position; } // the question's place in the bank
    int chosen() const { return m_chosen; } // the chosen option, -1 before a choice
    int streak() const { return m_streak; }
    int secondsLeft() const { return m_seconds; }
    QString message() const { return m_message; } // empty: hidden
    QString answerLine() const { return m_answerLine; } // empty: hidden
    Stamp stamp() const { return m_stamp; }
    // The option's line: "   A、" followed by the option text as stored.
    static QString optionLine(int option, const QString& text);

signals:
    void changed();

private:
    void judge(int option);
    void book(qint64 points);

    const QuizConfig& m_config;
    QuizBank m_bank;
    Random& m_random;
    LeisureStore& m_store;
    StatsColumn& m_column;
    MessageBoxService& m_messages;

    CycleDraw m_draw;
    State m_state = State::Introduction;
    bool m_started = false;
    QuizQuestion m_question;
    int m_position = -1;
    int m_chosen = -1;
    int m_streak = 0;
    int m_seconds = Seconds;
    QString m_message;
    QString m_answerLine;
    Stamp m_stamp = Stamp::None;
};

} // namespace qm
