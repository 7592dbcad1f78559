/*
 * Converts a settings record to and from its fixed byte layout. Both directions share the offsets
 * below, and toBytes() can carry kept fields over from the record's previous bytes.
 */
#include "shell/common/storage/records/set_rec.h"

#include "shell/common/text/gb_text.h"

#include <QtEndian>

namespace qm {

namespace {

constexpr int kFlagAt = 4;
constexpr int kText50At = kFlagAt + SetRec::FlagWidth;
constexpr int kText100At = kText50At + SetRec::Text50Width;
// 4 + 12 = 16, 16 + 50 = 66 and 66 + 100 = 166: a width changed without Size stops the build.
static_assert(kText100At + SetRec::Text100Width == SetRec::Size);

} // namespace

QByteArray SetRec::toBytes(QByteArrayView previous) const
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint16>(nNo, bytes.data());
    qToLittleEndian<qint16>(nVal, bytes.data() + 2);
    // Appends to `bytes`, so the calls must follow the file's field order; `at` only locates the
    // field in `previous`.
    const auto field = [&](Field which, const QString& text, int at, int width) {
        if (!kept.testFlag(which))
            bytes += gbEncodeField(text, width);
        else if (previous.size() == Size)
            bytes.append(previous.sliced(at, width));
        else
            bytes += QByteArray(width, '\0');
    };
    field(Field::Flag, sFlag, kFlagAt, FlagWidth);
    field(Field::Text50, sText50, kText50At, Text50Width);
    field(Field::Text100, sText100, kText100At, Text100Width);
    return bytes;
}

SetRec SetRec::fromBytes(const QByteArray& bytes)
{
    SetRec rec;
    // The slices below rely on this length.
    if (bytes.size() != Size)
        return rec;
    rec.nNo = qFromLittleEndian<qint16>(bytes.constData());
    rec.nVal = qFromLittleEndian<qint16>(bytes.constData() + 2);
    rec.sFlag = gbDecodeField(bytes.sliced(kFlagAt, FlagWidth));
    rec.sText50 = gbDecodeField(bytes.sliced(kText50At, Text50Width));
    rec.sText100 = gbDecodeField(bytes.sliced(kText100At, Text100Width));
    return rec;
}

} // namespace qm
