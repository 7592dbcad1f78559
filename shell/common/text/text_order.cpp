#include "shell/common/text/text_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qm {

QList<qsizetype> textOrder(const QStringList& texts, bool ascending)
{
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (const QString& t : texts)
        keys.push_back(collator.sortKey(t));
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](qsizetype a, qsizetype b) {
        const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

} // namespace qm
