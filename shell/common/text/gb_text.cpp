/*
 * Writes and reads fixed-width GB18030 fields, trims blanks and reads whole numbers out of text.
 * The functions share no state. Encoding pads with spaces that decoding leaves in place, so a
 * caller wanting the bare text must trim it afterwards.
 */
#include "shell/common/text/gb_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <limits>

namespace qm {

namespace {

constexpr char kEncoding[] = "GB18030";

bool isValBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

} // namespace

QByteArray gbEncodeField(QStringView text, int width)
{
    QByteArray field;
    field.reserve(width);
    QStringEncoder encoder(kEncoding);
    qsizetype i = 0;
    while (i < text.size()) {
        // One whole character: a surrogate pair is encoded together (four bytes in GB18030).
        const qsizetype units =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        const QByteArray bytes = encoder.encode(text.mid(i, units));
        // With width 5 and three two-byte characters, the third would make 6: the loop ends at 4
        // bytes and one space is added. Stopping here, not skipping on, keeps a later narrower
        // character from closing the gap.
        if (field.size() + bytes.size() > width)
            break;
        field += bytes;
        i += units;
    }
    field.append(width - field.size(), ' ');
    return field;
}

QString gbDecodeField(const QByteArray& field)
{
    const qsizetype end = field.indexOf('\0');
    QStringDecoder decoder(kEncoding);
    return decoder.decode(end < 0 ? QByteArrayView(field) : QByteArrayView(field).first(end));
}

QString blankTrimmed(QStringView text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == QChar(0); };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // The bound is begin, so a text of blanks only ends as an empty range.
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

qint64 textAsNumber(QStringView text)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isValBlank(text[i]))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0; // kept negative for a negative text, so that the lower limit is reachable
    for (skipBlanks(); i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, skipBlanks()) {
        const int digit = text[i].unicode() - u'0';
        // Tested before multiplying, since signed overflow is undefined. For 922337203685477580 a
        // next digit 7 gives a bound of the same value and passes, reaching the maximum exactly; 8
        // lowers the bound by one, so the value is held. Further digits leave it there.
        if (negative)
            value = (value < (min + digit) / 10) ? min : value * 10 - digit;
        else
            value = (value > (max - digit) / 10) ? max : value * 10 + digit;
    }
    return value;
}

} // namespace qm
