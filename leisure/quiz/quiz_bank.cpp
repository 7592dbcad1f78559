#include "leisure/quiz/quiz_bank.h"

#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/text/gb_text.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// The option count: a whole number, rounded half to even, within 0-4 (the window has four option
// rows); no options for a count that is no finite number ("nan", "inf"), which no clamp can place.
int optionCount(const QVariant& value)
{
    const double d = std::nearbyint(value.toDouble());
    if (!std::isfinite(d))
        return 0;
    return static_cast<int>(std::clamp(d, 0.0, 4.0));
}

QuizQuestion decode(const QSqlRecord& row, const QuizConfig& config)
{
    QuizQuestion q;
    const bool traffic = config.kind == QuizConfig::Kind::Traffic;
    if (traffic) {
        q.line = QStringLiteral("※ ") + row.value(QStringLiteral("jtitle")).toString();
        q.answer =
            static_cast<int>(std::clamp<qint64>(textAsNumber(row.value(QStringLiteral("jyes")).toString()), 0, 4));
    } else {
        q.line = QStringLiteral("[") + row.value(QStringLiteral("bkclass")).toString() + QStringLiteral("题]") +
                 row.value(QStringLiteral("bktm")).toString();
        q.answer = static_cast<int>(row.value(QStringLiteral("bkrda")).toString().indexOf(QLatin1Char('1'))) + 1;
    }
    const QString prefix = traffic ? QStringLiteral("jd") : QStringLiteral("bkda");
    const int count = optionCount(row.value(traffic ? QStringLiteral("jdas") : QStringLiteral("bkdas")));
    for (int i = 1; i <= count; ++i)
        q.options.append(row.value(prefix + QString::number(i)).toString());
    return q;
}

} // namespace

QuizBank QuizBank::load(const QString& quizDbPath, const QuizConfig& config)
{
    QuizBank bank;
    if (!QFileInfo(quizDbPath).isFile()) {
        bank.error = QStringLiteral("missing: %1").arg(quizDbPath);
        return bank;
    }
    const DbRows rows = DataCycle(quizDbPath).query(config.query());
    if (!rows.ok()) {
        bank.error = rows.error;
        return bank;
    }
    bank.questions.reserve(rows.rows.size());
    for (const QSqlRecord& row : rows.rows)
        bank.questions.append(decode(row, config));
    return bank;
}

} // namespace qm
