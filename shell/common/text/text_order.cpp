#include "shell/common/text/text_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qm {

std::vector<qsizetype> textOrder(qsizetype count, const std::function<QStringView(qsizetype)>& text, bool ascending)
{
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(text(i).toString()));
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](qsizetype a, qsizetype b) {
        const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

QList<qsizetype> textOrder(const QStringList& texts, bool ascending)
{
    const std::vector<qsizetype> order = textOrder(
        texts.size(), [&texts](qsizetype i) { return QStringView(texts.at(i)); }, ascending);
    return QList<qsizetype>(order.begin(), order.end());
}

} // namespace qm
