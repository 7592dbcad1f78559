#pragma once

#include <QString>

#include <array>

class QSqlRecord;

namespace qm {

class DataCycle;
class GroupRef;

namespace automation {
class Dispatch;
}

namespace contacts {

// What the contact card shows of one contact, worked out without widgets: thirteen rows, the sex
// icon, the photo and the update caption. A contact not found shows nothing at all.
struct CardTexts
{
    static constexpr int RowCount = 13;
    std::array<QString, RowCount> rows;
    int sexPicture = 0; // `GImgLst` 4, 5 or 6; 0: none
    QString photo; // the stored rich text
    bool photoShown = false; // the photo box is shown (its rich text holds something)
    QString updateCaption; // "*Update:2010-11-01"; empty without `tdate`

    bool operator==(const CardTexts&) const = default;
};

// The card of a stored row. `groups` are the address-book groups; the lunar birthday comes from
// the calendar control for birth years 1901 to 2100 and real calendar dates.
CardTexts cardOf(const QSqlRecord& row, const GroupRef& groups, automation::Dispatch& calendar);

// The card of contact `id` read from the main database; a contact not found gives the empty
// card. `failure` gets the text of the box to show when the database cannot be read.
CardTexts readCard(const DataCycle& mainDb, qint64 id, automation::Dispatch& calendar, QString* failure = nullptr);

// Row 8: the lunar birthday of a stored "yyyymmdd", or empty.
QString lunarBirthday(const QString& tsr, automation::Dispatch& calendar);

} // namespace contacts
} // namespace qm
