#include "lookups/city_search.h"

#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/database/db_failure.h"
#include "shell/common/text/province_names.h"

#include <QSqlRecord>

#include <utility>

namespace qm::lookups {

CitySearch::CitySearch(QString mainDbPath)
    : m_dbPath(std::move(mainDbPath))
{
}

const QStringList& CitySearch::provinces()
{
    return provinceNames();
}

const QStringList& CitySearch::kinds()
{
    static const QStringList list{QStringLiteral("城市区域"), QStringLiteral("电话区号")};
    return list;
}

const QList<CityColumn>& CitySearch::columns()
{
    static const QList<CityColumn> list{
        {QStringLiteral("省份"), 105},
        {QStringLiteral("城市"), 105},
        {QStringLiteral("地区"), 100},
        {QStringLiteral("区号"), 50},
        {QStringLiteral("邮编"), 60},
    };
    return list;
}

CitySearch::Kind CitySearch::typedKind(int kindIndex)
{
    return kindIndex == 1 ? Kind::AreaCode : Kind::CityOrArea;
}

CitySearch::Step CitySearch::stepFor(int buttonIndex, const QString& text)
{
    if (buttonIndex != 0)
        return Step::Nothing;
    return text.isEmpty() ? Step::AskForText : Step::Run;
}

QString CitySearch::emptyTextMessage()
{
    return QStringLiteral("请输入要搜索的内容！");
}

QList<CityRow> CitySearch::query(Kind kind, const QString& text, QString* failure) const
{
    const QString pattern = DataCycle::containsPattern(text);
    QString where;
    QVariantList binds{pattern};
    switch (kind) {
    case Kind::Province:
        where = DataCycle::likeContains(QStringLiteral("Province"));
        break;
    case Kind::CityOrArea:
        where = DataCycle::likeContains(QStringLiteral("City")) + QStringLiteral(" OR ") +
                DataCycle::likeContains(QStringLiteral("Area"));
        binds.append(pattern);
        break;
    case Kind::AreaCode:
        where = DataCycle::likeContains(QStringLiteral("AreaCode"));
        break;
    }
    const DbRows result =
        DataCycle(m_dbPath).query(QStringLiteral("SELECT Province, City, Area, AreaCode, PostCode FROM VCity WHERE ") +
                                      where + QStringLiteral(" ORDER BY AreaID"),
                                  binds);
    if (!result.ok() && failure) {
        *failure =
            dbFailureMessage(FailedAction::Read, FailedFile::MainDatabase, m_dbPath, result.error, result.sqlError);
    }
    QList<CityRow> rows;
    rows.reserve(result.rows.size());
    for (const QSqlRecord& record : result.rows)
        rows.append({record.value(0).toString(),
                     record.value(1).toString(),
                     record.value(2).toString(),
                     record.value(3).toString(),
                     record.value(4).toString()});
    return rows;
}

} // namespace qm::lookups
