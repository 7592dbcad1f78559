#include "tests/support/schema_indexes.h"

#include "tests/support/temp_program_folder.h"

#include <QFile>

namespace qm::test {

std::string schemaIndexes(const QString& schemaFile)
{
    QFile file(sourceDir() + QStringLiteral("/assets/db/") + schemaFile);
    if (!file.open(QIODevice::ReadOnly))
        return "cannot read " + file.fileName().toStdString();
    // The schemas keep comments on lines of their own and hold no quoted semicolons.
    QString script;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().startsWith("--"))
            script += QString::fromUtf8(line) + QLatin1Char('\n');
    }
    QStringList indexes;
    for (const QString& statement : script.split(QLatin1Char(';'))) {
        if (statement.trimmed().startsWith(QLatin1String("CREATE INDEX"), Qt::CaseInsensitive))
            indexes.append(statement);
    }
    return oneSpaced(indexes);
}

std::string oneSpaced(const QStringList& statements)
{
    std::string text;
    for (const QString& statement : statements)
        text += statement.simplified().toStdString() + ";\n";
    return text;
}

} // namespace qm::test
