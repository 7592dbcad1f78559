/*
 * Writes diary entries, articles and categories straight into the databases of a temporary program
 * folder, past the store under test, and builds the small RTF texts they hold. The add functions
 * return the new row's id, which tests use to find the row again.
 */
#include "tests/diary/journal_fixture.h"

#include "shell/common/security/scramble.h"

namespace qm::test {

JournalFixture::JournalFixture() = default;

// The text is scrambled as the program stores it; an empty one stays empty.
qint64 JournalFixture::addDiary(const QString& ddate, const QString& weather, const QString& rtf)
{
    return journal
        .insert(QStringLiteral("Diary"),
                {{QStringLiteral("ddate"), ddate},
                 {QStringLiteral("dtianqi"), weather},
                 {QStringLiteral("dtext"), rtf.isEmpty() ? QString() : mdScramble(rtf, 0).value_or(QString())}})
        .id;
}

qint64 JournalFixture::addArticle(
    const QString& title, const QString& wtime, const QString& wclass, const QString& rtf, const QString& author)
{
    return journal
        .insert(QStringLiteral("Article"),
                {{QStringLiteral("wtitle"), title},
                 {QStringLiteral("wzuozhe"), author},
                 {QStringLiteral("wclass"), wclass},
                 {QStringLiteral("wtime"), wtime},
                 {QStringLiteral("wtext"), rtf}})
        .id;
}

qint64 JournalFixture::addCategory(const QString& name, const QString& owner)
{
    return mainDb.insert(QStringLiteral("Class"), {{QStringLiteral("mfp"), owner}, {QStringLiteral("mclass"), name}})
        .id;
}

// The table name becomes part of the statement, so pass only fixed names. A failed query gives -1,
// which no real count equals.
qint64 JournalFixture::count(const QString& table) const
{
    const DbRows rows = journal.query(QStringLiteral("SELECT count(*) FROM ") + table);
    return rows.ok() ? rows.rows.value(0).value(0).toLongLong() : -1;
}

QString rtfOf(const QString& text)
{
    QString body;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            body += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\n'))
            body += QStringLiteral("\\par ");
        else if (c.unicode() < 128)
            body += c;
        else
            body += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
    }
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 SimSun;}}\\f0\\fs18 ") + body + QLatin1Char('}');
}

} // namespace qm::test
