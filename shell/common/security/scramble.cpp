#include "shell/common/security/scramble.h"

#include <algorithm>

namespace qm {

namespace {

// 16 Chinese characters, 10 digits and 26 Latin letters.
constexpr char16_t kLongText[] = u"山高水长云淡风轻月明星稀花好月圆"
                                 u"7305921846"
                                 u"qWeRtYuIoPaSdFgHjKlZxCvBnM";
// 8 digits and 16 Latin letters.
constexpr char16_t kShortText[] = u"58203174kXmPqRvTzWyBnHdJ";

static_assert(std::size(kLongText) - 1 == 52);
static_assert(std::size(kShortText) - 1 == 24);

} // namespace

QStringView scrambleLongText()
{
    return QStringView(kLongText, 52);
}

QStringView scrambleShortText()
{
    return QStringView(kShortText, 24);
}

QString scrambleDeal(QStringView joined)
{
    const qsizetype tail = joined.size() % 4;
    const qsizetype head = joined.size() - tail;
    QString reversed = joined.first(head).toString();
    std::reverse(reversed.begin(), reversed.end());
    QString result;
    result.reserve(joined.size());
    for (qsizetype strand = 0; strand < 4; ++strand) {
        for (qsizetype i = strand; i < head; i += 4)
            result += reversed[i];
    }
    result.append(joined.last(tail));
    return result;
}

QString scrambleUndeal(QStringView dealt)
{
    // Written straight into place: strand k, position i goes to i * 4 + k of the reversed text,
    // which is position head - 1 - (i * 4 + k) of the result.
    const qsizetype tail = dealt.size() % 4;
    const qsizetype head = dealt.size() - tail;
    const qsizetype m = head / 4;
    QString result(dealt.size(), Qt::Uninitialized);
    QChar* out = result.data();
    const QChar* in = dealt.data();
    // Output in order, from its end: four characters a step, one from each strand.
    const QChar* strand0 = in;
    const QChar* strand1 = in + m;
    const QChar* strand2 = in + 2 * m;
    const QChar* strand3 = in + 3 * m;
    QChar* to = out + head;
    for (qsizetype i = 0; i < m; ++i) {
        to -= 4;
        to[3] = strand0[i];
        to[2] = strand1[i];
        to[1] = strand2[i];
        to[0] = strand3[i];
    }
    std::copy(in + head, in + dealt.size(), out + head);
    return result;
}

namespace {

QString withAppended(QStringView text, QStringView appended)
{
    QString joined;
    joined.reserve(text.size() + appended.size());
    return joined.append(text).append(appended);
}

} // namespace

std::optional<QString> mdScramble(QStringView text, int mode)
{
    switch (mode) {
    case 0:
        return scrambleDeal(withAppended(text, scrambleLongText()));
    case 10:
        return scrambleDeal(withAppended(text, scrambleShortText()));
    case 1:
    case 11: {
        const qsizetype appended = mode == 1 ? scrambleLongText().size() : scrambleShortText().size();
        if (text.size() < appended)
            return std::nullopt;
        QString restored = scrambleUndeal(text);
        restored.truncate(restored.size() - appended);
        return restored;
    }
    default:
        return QString();
    }
}

} // namespace qm
