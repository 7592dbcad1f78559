#pragma once

#include <QColor>

namespace qm::art {

// The one palette every picture of the program is drawn from: a clear sky blue for the frame
// and the chosen state, a warm gold for the hover state, soft neutrals for faces and pages.
namespace palette {
inline const QColor titleTop{0x4C, 0x9B, 0xEA};
inline const QColor titleBottom{0x1E, 0x5F, 0xB4};
inline const QColor frame{0x12, 0x3C, 0x78};
inline const QColor ink{0x1B, 0x3F, 0x6E};
inline const QColor inkSoft{0x5A, 0x76, 0x9A};
inline const QColor faceTop{0xFF, 0xFF, 0xFF};
inline const QColor faceBottom{0xD6, 0xE6, 0xF8};
inline const QColor faceBorder{0x86, 0xAB, 0xDA};
inline const QColor hoverTop{0xFF, 0xFB, 0xEB};
inline const QColor hoverBottom{0xFF, 0xDB, 0x8E};
inline const QColor hoverBorder{0xD9, 0x9A, 0x2B};
inline const QColor pressedTop{0xB5, 0xD2, 0xF2};
inline const QColor pressedBottom{0x8F, 0xBA, 0xEA};
inline const QColor pressedBorder{0x2E, 0x67, 0xB1};
inline const QColor accentRed{0xE0, 0x3E, 0x36};
inline const QColor accentRedLight{0xF5, 0x6A, 0x5E};
inline const QColor accentGreen{0x3F, 0xA3, 0x5B};
inline const QColor accentPink{0xE8, 0x6A, 0x9A};
inline const QColor accentPurple{0x8A, 0x5C, 0xC8};
inline const QColor accentGold{0xF0, 0xB0, 0x30};
inline const QColor paper{0xFB, 0xFD, 0xFF};
inline const QColor paleBlue{0xE8, 0xF1, 0xFB};
inline const QColor line{0x9F, 0x9F, 0x9F};
} // namespace palette

} // namespace qm::art
