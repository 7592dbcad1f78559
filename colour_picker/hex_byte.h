#pragma once

#include <QString>

namespace qm {

// The hexadecimal form of `v` in capital letters: one digit gets a "0" in front ("0A" for 10),
// longer results are returned whole ("100" for 256). A negative value shows its 32-bit two's
// complement ("FFFFFFFF" for -1).
QString HexByte(qint32 v);

} // namespace qm
