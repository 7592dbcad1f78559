/*
 * Converts a record between its members and a fixed-size byte block, with one set of offsets for
 * both directions; toBytes() encodes all three texts afresh.
 */
#include "shell/common/storage/set_rec.h"

#include "shell/common/text/gb_text.h"

#include <QtEndian>

namespace qm {

namespace {

constexpr int kFlagAt = 4;
constexpr int kText50At = kFlagAt + SetRec::FlagWidth;
constexpr int kText100At = kText50At + SetRec::Text50Width;
static_assert(kText100At + SetRec::Text100Width == SetRec::Size);

} // namespace

QByteArray SetRec::toBytes() const
{
    QByteArray bytes(4, '\0');
    // The low byte comes first on any processor: 300 (0x012C) is stored as 2C 01.
    qToLittleEndian<qint16>(nNo, bytes.data());
    qToLittleEndian<qint16>(nVal, bytes.data() + 2);
    bytes += gbEncodeField(sFlag, FlagWidth);
    bytes += gbEncodeField(sText50, Text50Width);
    bytes += gbEncodeField(sText100, Text100Width);
    return bytes;
}

SetRec SetRec::fromBytes(const QByteArray& bytes)
{
    SetRec rec;
    // A short or overlong block gives the default record, and the fixed offsets below stay within
    // range.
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
