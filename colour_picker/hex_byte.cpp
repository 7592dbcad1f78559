#include "colour_picker/hex_byte.h"

namespace qm {

QString HexByte(qint32 v)
{
    const QString digits = QString::number(static_cast<quint32>(v), 16).toUpper();
    return digits.size() == 1 ? QLatin1Char('0') + digits : digits;
}

} // namespace qm
