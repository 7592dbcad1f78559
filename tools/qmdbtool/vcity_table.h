#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qm::dbtool {

struct VCityRow
{
    int areaId = 0;
    QString province;
    QString city;
    QString area; // empty on the row of a city as a whole
    QString areaCode;
    QString postCode;
};

// The rows of the area-code table, read from the area-code CSV (columns province, city,
// district, level, admin_code, area_code, post_code; others ignored) and numbered:
// provinces in the order of the area-code page's list; within a province the cities by the
// administrative code of their city row; within a city the city row, then its districts by
// administrative code. Where a province has no administrative codes the file order is kept.
class VCityTable
{
public:
    // The 34 provinces in the order of the area-code page's province list.
    static const QStringList& provinces();

    // The numbered rows, or nothing with `error` set when the file cannot be read, a row names
    // an unknown province or level, or one of the 34 provinces has no rows.
    static std::optional<QList<VCityRow>> fromCsvFile(const QString& path, QString* error);
    static std::optional<QList<VCityRow>> fromCsvText(const QString& text, QString* error);
};

} // namespace qm::dbtool
