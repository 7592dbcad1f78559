#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qm::lookups {

// One place of the area-code list, every field read as text (a null field is the empty text).
struct CityRow
{
    QString province;
    QString city;
    QString area;
    QString areaCode;
    QString postCode;

    friend bool operator==(const CityRow&, const CityRow&) = default;
};

// One column of the result list.
struct CityColumn
{
    QString heading;
    int width = 0;
};

// The area-code and post-code search over `VCity` of the main database. The database is opened
// for each query and closed at its end; nothing is cached. Every text is bound as typed and
// matched as plain text, and the result is always ordered by `AreaID`.
class CitySearch
{
public:
    // Query kinds: 0 by province, 1 by city or district name, 2 by area code.
    enum class Kind {
        Province = 0,
        CityOrArea = 1,
        AreaCode = 2,
    };

    // What the search button does with the text typed.
    enum class Step {
        Nothing, // not the page's search button
        AskForText, // the text is exactly empty: say so, run no query
        Run,
    };

    static constexpr int kDefaultProvince = 4; // 江西省
    static constexpr int kDefaultKind = 0; // 城市区域

    explicit CitySearch(QString mainDbPath);

    // The 34 provinces in list order, and the two search kinds ("城市区域", "电话区号").
    static const QStringList& provinces();
    static const QStringList& kinds();
    // The five result columns with their widths.
    static const QList<CityColumn>& columns();

    // The kind a typed search runs with the kind list at `kindIndex`: 0 gives 1, 1 gives 2.
    static Kind typedKind(int kindIndex);
    // What the search button `buttonIndex` does with `text` (only button 0 searches; only the
    // exactly empty text is refused, so spaces are searched).
    static Step stepFor(int buttonIndex, const QString& text);
    // The text of the empty-search box; its title is the failure title.
    static QString emptyTextMessage();

    // The rows whose field of `kind` contains `text` (City or Area for CityOrArea); `PostCode` is
    // never searched. A database that cannot be read (missing, locked, not a database, without
    // the table) gives no rows and, in `failure` when given, the text of its failure box.
    QList<CityRow> query(Kind kind, const QString& text, QString* failure = nullptr) const;

private:
    QString m_dbPath;
};

} // namespace qm::lookups
