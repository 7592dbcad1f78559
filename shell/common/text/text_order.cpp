#include "shell/common/text/text_order.h"

#include "shell/common/text/utf8_text.h"

#include <QCollator>
#include <QLocale>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace qm {

namespace {

using Collator = std::unique_ptr<UCollator, void (*)(UCollator*)>;

// The Chinese collator with the settings QCollator gives it for the same locale and numeric mode
// (normalisation on, the locale's strength, punctuation not ignored), so that its keys order
// texts as QCollator does. None when the system's ICU has no such collator.
Collator openCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    Collator collator(ucol_open("zh_CN", &status), ucol_close);
    if (U_FAILURE(status))
        return Collator(nullptr, ucol_close);
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status))
        return Collator(nullptr, ucol_close);
    return collator;
}

// A text's place in the sort: the first bytes of its collation key as a number (the keys'
// byte order), where its whole key starts, and its position among the texts.
struct Keyed
{
    quint64 prefix = 0;
    std::size_t key = 0;
    qsizetype position = 0;
    qint64 tie = 0; // when a tie-breaker is given: its value, read once
};

// The tie-breaker of texts that compare equal, when one is given: the lesser `tie`, then the
// lesser position. Without it, sorts are stable.
using Tie = std::function<qint64(qsizetype)>;

bool tieBefore(qint64 ta, qsizetype a, qint64 tb, qsizetype b)
{
    return ta != tb ? ta < tb : a < b;
}

// A text as the collator reads it: UTF-16 as it is, UTF-8 decoded into `buffer` (valid until
// the next text is decoded there).
QStringView units(QStringView text, QString&)
{
    return text;
}

QStringView units(QByteArrayView text, QString& buffer)
{
    buffer.resize(0); // keeps its room
    appendDecoded(buffer, text);
    return buffer;
}

// The order by collation keys written into one buffer: no allocation per text, and most
// comparisons settled by the prefixes alone.
template <typename View>
std::vector<qsizetype> keyOrder(const UCollator* collator,
                                qsizetype count,
                                const std::function<View(qsizetype)>& text,
                                bool ascending,
                                const Tie& tie)
{
    std::vector<uint8_t> keys;
    // Room for a key of a short name without growing.
    keys.reserve(std::size_t(count) * 24);
    std::vector<Keyed> keyed(static_cast<std::size_t>(count));
    View previous;
    QString buffer;
    for (qsizetype i = 0; i < count; ++i) {
        const View given = text(i);
        // A text equal to the one before (names read from an index on them come together)
        // shares its key.
        if (i > 0 && given == previous) {
            Keyed& k = keyed[std::size_t(i)];
            k = keyed[std::size_t(i) - 1];
            k.position = i;
            k.tie = tie ? tie(i) : 0;
            continue;
        }
        previous = given;
        const QStringView t = units(given, buffer);
        const auto* units = reinterpret_cast<const UChar*>(t.utf16());
        const auto length = int32_t(t.size());
        const std::size_t at = keys.size();
        // A key (with its closing zero byte) is rarely longer than this; when it is, it is made again.
        std::size_t room = 16 + std::size_t(t.size()) * 4;
        keys.resize(at + room);
        auto size = std::size_t(ucol_getSortKey(collator, units, length, keys.data() + at, int32_t(room)));
        if (size > room) {
            room = size;
            keys.resize(at + room);
            size = std::size_t(ucol_getSortKey(collator, units, length, keys.data() + at, int32_t(room)));
        }
        keys.resize(at + size);
        Keyed& k = keyed[std::size_t(i)];
        k.key = at;
        k.position = i;
        k.tie = tie ? tie(i) : 0;
        for (std::size_t b = 0; b < 8; ++b)
            k.prefix = (k.prefix << 8) | (b < size ? keys[at + b] : 0);
    }
    const auto compare = [&keys](const Keyed& a, const Keyed& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        if (a.key == b.key)
            return 0;
        return std::strcmp(reinterpret_cast<const char*>(keys.data() + a.key),
                           reinterpret_cast<const char*>(keys.data() + b.key));
    };
    const auto before = [&compare](const Keyed& a, const Keyed& b) { return compare(a, b) < 0; };
    if (tie) {
        // A total order: nothing for a stable sort to keep.
        std::sort(keyed.begin(), keyed.end(), [&compare, &tie](const Keyed& a, const Keyed& b) {
            const int c = compare(a, b);
            return c != 0 ? c < 0 : tieBefore(a.tie, a.position, b.tie, b.position);
        });
    } else if (ascending) {
        std::stable_sort(keyed.begin(), keyed.end(), before);
    } else {
        std::stable_sort(
            keyed.begin(), keyed.end(), [&before](const Keyed& a, const Keyed& b) { return before(b, a); });
    }
    keys = {}; // freed before the order takes its room
    std::vector<qsizetype> order;
    order.reserve(keyed.size());
    for (const Keyed& k : keyed)
        order.push_back(k.position);
    return order;
}

// The same through QCollator, where ICU has no Chinese collator of its own.
template <typename View>
std::vector<qsizetype>
collatorOrder(qsizetype count, const std::function<View(qsizetype)>& text, bool ascending, const Tie& tie)
{
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(count));
    QString buffer;
    for (qsizetype i = 0; i < count; ++i)
        keys.push_back(collator.sortKey(units(text(i), buffer).toString()));
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&keys, ascending, &tie](qsizetype a, qsizetype b) {
        const int c = keys[std::size_t(a)].compare(keys[std::size_t(b)]);
        if (c == 0 && tie)
            return tieBefore(tie(a), a, tie(b), b);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

template <typename View>
std::vector<qsizetype>
anyOrder(qsizetype count, const std::function<View(qsizetype)>& text, bool ascending, const Tie& tie)
{
    if (count < 2)
        return std::vector<qsizetype>(std::size_t(std::max(count, qsizetype(0))), 0);
    const Collator collator = openCollator();
    if (!collator)
        return collatorOrder(count, text, ascending, tie);
    return keyOrder(collator.get(), count, text, ascending, tie);
}

} // namespace

std::vector<qsizetype> textOrder(qsizetype count, const std::function<QStringView(qsizetype)>& text, bool ascending)
{
    return anyOrder(count, text, ascending, {});
}

std::vector<qsizetype> textOrder(qsizetype count,
                                 const std::function<QStringView(qsizetype)>& text,
                                 const std::function<qint64(qsizetype)>& tie)
{
    return anyOrder(count, text, true, tie);
}

std::vector<qsizetype>
utf8TextOrder(qsizetype count, const std::function<QByteArrayView(qsizetype)>& text, bool ascending)
{
    return anyOrder(count, text, ascending, {});
}

std::vector<qsizetype> utf8TextOrder(qsizetype count,
                                     const std::function<QByteArrayView(qsizetype)>& text,
                                     const std::function<qint64(qsizetype)>& tie)
{
    return anyOrder(count, text, true, tie);
}

QList<qsizetype> textOrder(const QStringList& texts, bool ascending)
{
    const std::vector<qsizetype> order = textOrder(
        texts.size(), [&texts](qsizetype i) { return QStringView(texts.at(i)); }, ascending);
    return QList<qsizetype>(order.begin(), order.end());
}

} // namespace qm
