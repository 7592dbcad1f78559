#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

namespace qm {

// The order the program lists texts in (names, titles, table columns): the Chinese collation of
// the system's collator (Chinese characters by their reading, Latin letters without regard to
// case, digits before letters, numbers by their value), texts that compare equal kept in the order given.

// The positions of `texts` in that order, ascending or descending.
QList<qsizetype> textOrder(const QStringList& texts, bool ascending = true);

// The same for `count` texts handed out by `text(i)`, without a list of them; the views it hands
// out must stay valid until the order is made.
std::vector<qsizetype> textOrder(qsizetype count, const std::function<QStringView(qsizetype)>& text, bool ascending);

// The same in ascending order, texts that compare equal ordered by `tie(i)` (a record's id, say)
// instead of by their position: the order of the records, whatever order they came in.
std::vector<qsizetype> textOrder(qsizetype count,
                                 const std::function<QStringView(qsizetype)>& text,
                                 const std::function<qint64(qsizetype)>& tie);

// The same two for texts in UTF-8, as a database holds them.
std::vector<qsizetype>
utf8TextOrder(qsizetype count, const std::function<QByteArrayView(qsizetype)>& text, bool ascending);
std::vector<qsizetype> utf8TextOrder(qsizetype count,
                                     const std::function<QByteArrayView(qsizetype)>& text,
                                     const std::function<qint64(qsizetype)>& tie);

} // namespace qm
