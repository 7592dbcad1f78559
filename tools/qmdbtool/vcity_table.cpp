#include "tools/qmdbtool/vcity_table.h"

#include "shell/common/text/province_names.h"
#include "tools/qmdbtool/csv_reader.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace qm::dbtool {

namespace {

struct SourceRow
{
    VCityRow row;
    QString adminCode;
    bool isCity = false;
};

struct CityGroup
{
    QString name;
    QString adminCode; // of the city row
    QList<SourceRow> rows;
};

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Orders rows by administrative code when every one of them has one; otherwise keeps them as
// they are (the sort is stable either way).
template <class T, class Code>
void sortByAdminCode(QList<T>& items, Code code)
{
    const bool allCoded = std::all_of(items.cbegin(), items.cend(), [&](const T& t) { return !code(t).isEmpty(); });
    if (allCoded)
        std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return code(a) < code(b); });
}

} // namespace

const QStringList& VCityTable::provinces()
{
    return provinceNames();
}

std::optional<QList<VCityRow>> VCityTable::fromCsvFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return fromCsvText(QString::fromUtf8(file.readAll()), error);
}

std::optional<QList<VCityRow>> VCityTable::fromCsvText(const QString& text, QString* error)
{
    const QList<QStringList> table = CsvReader::parse(text);
    if (table.isEmpty()) {
        setError(error, QStringLiteral("the area-code table is empty"));
        return std::nullopt;
    }
    const QStringList& header = table.first();
    const QStringList needed{QStringLiteral("province"),
                             QStringLiteral("city"),
                             QStringLiteral("district"),
                             QStringLiteral("level"),
                             QStringLiteral("admin_code"),
                             QStringLiteral("area_code"),
                             QStringLiteral("post_code")};
    QHash<QString, qsizetype> column;
    for (const QString& name : needed) {
        const qsizetype at = header.indexOf(name);
        if (at < 0) {
            setError(error, QStringLiteral("the area-code table has no column %1").arg(name));
            return std::nullopt;
        }
        column.insert(name, at);
    }

    // Cities of each province in file order, each with its rows in file order.
    QList<QList<CityGroup>> byProvince(provinces().size());
    for (qsizetype line = 1; line < table.size(); ++line) {
        const QStringList& fields = table.at(line);
        auto value = [&](const QString& name) {
            const qsizetype at = column.value(name);
            return at < fields.size() ? fields.at(at).trimmed() : QString();
        };
        const qsizetype province = provinces().indexOf(value(QStringLiteral("province")));
        if (province < 0) {
            setError(
                error,
                QStringLiteral("line %1: unknown province %2").arg(line + 1).arg(value(QStringLiteral("province"))));
            return std::nullopt;
        }
        const QString level = value(QStringLiteral("level"));
        if (level != QLatin1String("city") && level != QLatin1String("district")) {
            setError(error, QStringLiteral("line %1: unknown level %2").arg(line + 1).arg(level));
            return std::nullopt;
        }
        SourceRow source;
        source.isCity = level == QLatin1String("city");
        source.adminCode = value(QStringLiteral("admin_code"));
        source.row.province = provinces().at(province);
        source.row.city = value(QStringLiteral("city"));
        source.row.area = source.isCity ? QString() : value(QStringLiteral("district"));
        source.row.areaCode = value(QStringLiteral("area_code"));
        source.row.postCode = value(QStringLiteral("post_code"));

        QList<CityGroup>& cities = byProvince[province];
        auto group =
            std::find_if(cities.begin(), cities.end(), [&](const CityGroup& g) { return g.name == source.row.city; });
        if (group == cities.end()) {
            cities.append(CityGroup{source.row.city, {}, {}});
            group = cities.end() - 1;
        }
        if (source.isCity)
            group->adminCode = source.adminCode;
        group->rows.append(source);
    }

    QList<VCityRow> rows;
    for (qsizetype p = 0; p < byProvince.size(); ++p) {
        QList<CityGroup>& cities = byProvince[p];
        if (cities.isEmpty()) {
            setError(error, QStringLiteral("no rows for %1").arg(provinces().at(p)));
            return std::nullopt;
        }
        sortByAdminCode(cities, [](const CityGroup& g) { return g.adminCode; });
        for (CityGroup& city : cities) {
            // The city row leads its group; the districts follow.
            std::stable_partition(city.rows.begin(), city.rows.end(), [](const SourceRow& r) { return r.isCity; });
            const auto firstDistrict =
                std::find_if(city.rows.begin(), city.rows.end(), [](const SourceRow& r) { return !r.isCity; });
            QList<SourceRow> districts(firstDistrict, city.rows.end());
            sortByAdminCode(districts, [](const SourceRow& r) { return r.adminCode; });
            std::copy(districts.cbegin(), districts.cend(), firstDistrict);
            for (const SourceRow& source : std::as_const(city.rows)) {
                VCityRow row = source.row;
                row.areaId = int(rows.size()) + 1;
                rows.append(row);
            }
        }
    }
    return rows;
}

} // namespace qm::dbtool
