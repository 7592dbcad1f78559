#include "leisure/quiz/quiz_engine.h"

#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "platform/message_box.h"
#include "shell/common/failure_text.h"

namespace qm {

QuizEngine::QuizEngine(const QuizConfig& config,
                       QuizBank bank,
                       Random& random,
                       LeisureStore& store,
                       StatsColumn& column,
                       MessageBoxService& messages,
                       QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_bank(std::move(bank))
    , m_random(random)
    , m_store(store)
    , m_column(column)
    , m_messages(messages)
{
}

QString QuizEngine::optionLine(int option, const QString& text)
{
    return QStringLiteral("   ") + QChar(u'A' + option) + QStringLiteral("、") + text;
}

void QuizEngine::start()
{
    if (m_started)
        return;
    if (!m_bank.usable()) {
        m_messages.inform(failureTitle(), QStringLiteral("题库无法打开或没有题目！"));
        return;
    }
    m_started = true;
    m_streak = 0;
    m_draw.reset(static_cast<int>(m_bank.questions.size()));
    m_state = State::Judged; // so that next() may run
    next();
}

void QuizEngine::next()
{
    if (!nextEnabled())
        return;
    m_seconds = Seconds;
    m_message.clear();
    m_answerLine.clear();
    m_stamp = Stamp::None;
    m_chosen = -1;
    m_position = m_draw.draw(m_random);
    m_question = m_bank.questions.at(m_position);
    m_state = State::Asking;
    emit changed();
}

void QuizEngine::tick()
{
    if (m_state != State::Asking)
        return;
    --m_seconds;
    if (m_seconds <= 0) {
        m_state = State::RunOut;
        m_message = QStringLiteral("本题已放弃，请开始下一题！");
        m_streak = 0;
    }
    emit changed();
}

void QuizEngine::choose(int option)
{
    if (m_state != State::Asking || option < 0 || option >= m_question.options.size())
        return;
    m_chosen = option;
    m_state = State::Judged;
    judge(option);
    emit changed();
}

void QuizEngine::judge(int option)
{
    if (option + 1 == m_question.answer) {
        ++m_streak;
        m_stamp = Stamp::Right;
        qint64 points = 1;
        m_message = QStringLiteral("回答正确 +1分");
        if (m_streak % 5 == 0) {
            const int bonus = m_streak / 5;
            m_message += QStringLiteral(" 奖励%1分").arg(bonus);
            points += bonus;
        }
        book(points);
    } else {
        m_streak = 0;
        m_stamp = Stamp::Wrong;
        const bool known = m_question.answer >= 1 && m_question.answer <= 4;
        m_answerLine =
            QStringLiteral("本题正确答案为：") + (known ? QString(QChar(u'@' + m_question.answer)) : QString());
        m_message = QStringLiteral("您回答错了 -1分，继续努力哟！");
        book(-1);
    }
}

void QuizEngine::book(qint64 points)
{
    LeisureRecord leisure;
    QuizStatsRecord stats;
    const SetFile::Status status = m_store.bookQuiz(m_config.statsRecord, points, leisure, stats);
    if (!status) {
        // The column keeps the stored figures.
        m_messages.inform(failureTitle(), status.error);
        return;
    }
    m_column.setTotal(leisure.points);
    m_column.setXTLab(2, numberText(stats.answered));
    m_column.setXTLab(3, numberText(stats.right));
    m_column.setXTLab(4, numberText(stats.accuracy) + QStringLiteral("%"));
    m_column.setXTLab(5, numberText(stats.contribution));
}

} // namespace qm
