#include "tools/qmdbtool/database_builder.h"

#include "tools/qmdbtool/sql_script.h"
#include "tools/qmdbtool/vcity_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cstdio>

namespace qm::dbtool {

namespace {

QString readText(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QString runScript(QSqlDatabase& db, const QString& path)
{
    QString error;
    const QString script = readText(path, &error);
    if (!error.isEmpty())
        return error;
    const QStringList statements = SqlScript::statements(script);
    for (qsizetype i = 0; i < statements.size(); ++i) {
        QSqlQuery query(db);
        if (!query.exec(statements.at(i)))
            return QStringLiteral("%1, statement %2: %3").arg(path).arg(i + 1).arg(query.lastError().text());
    }
    return {};
}

// An empty field is stored as the empty text, not as NULL.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString insertVCity(QSqlDatabase& db, const QString& csvPath)
{
    QString error;
    const auto rows = VCityTable::fromCsvFile(csvPath, &error);
    if (!rows)
        return QStringLiteral("%1: %2").arg(csvPath, error);
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral(
            "INSERT INTO VCity (AreaID, Province, City, Area, AreaCode, PostCode) VALUES (?, ?, ?, ?, ?, ?)")))
        return query.lastError().text();
    for (const VCityRow& row : *rows) {
        query.bindValue(0, row.areaId);
        query.bindValue(1, text(row.province));
        query.bindValue(2, text(row.city));
        query.bindValue(3, text(row.area));
        query.bindValue(4, text(row.areaCode));
        query.bindValue(5, text(row.postCode));
        if (!query.exec())
            return QStringLiteral("VCity row %1: %2").arg(row.areaId).arg(query.lastError().text());
    }
    return {};
}

QString fill(QSqlDatabase& db, const DatabaseBuilder::Inputs& inputs)
{
    if (!db.open())
        return db.lastError().text();
    if (QString error = runScript(db, inputs.schemaPath); !error.isEmpty())
        return error;
    if (!db.transaction())
        return db.lastError().text();
    for (const QString& seed : inputs.seedPaths) {
        if (QString error = runScript(db, seed); !error.isEmpty())
            return error;
    }
    if (!inputs.vcityCsvPath.isEmpty()) {
        if (QString error = insertVCity(db, inputs.vcityCsvPath); !error.isEmpty())
            return error;
    }
    if (!db.commit())
        return db.lastError().text();
    return {};
}

} // namespace

QString DatabaseBuilder::build(const Inputs& inputs)
{
    const QFileInfo output(inputs.outputPath);
    if (!QDir().mkpath(output.absolutePath()))
        return QStringLiteral("cannot create the folder %1").arg(output.absolutePath());
    const QString temp = output.absoluteFilePath() + QStringLiteral(".building");
    QFile::remove(temp);

    QString error;
    const QString connection = QStringLiteral("qmdbtool-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temp);
        error = fill(db, inputs);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    if (error.isEmpty() &&
        std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(output.absoluteFilePath()).constData()) != 0)
        error = QStringLiteral("cannot rename %1 to %2").arg(temp, output.absoluteFilePath());
    if (!error.isEmpty())
        QFile::remove(temp);
    return error;
}

} // namespace qm::dbtool
