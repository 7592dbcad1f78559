#pragma once

#include <QByteArray>
#include <QSize>

namespace qm::test {

// A valid PNG of `size` pixels all of one colour, a few hundred kilobytes however large its size
// (its rows compress to almost nothing), made without decoding or holding the picture: for
// pictures too large to read. `colourType` and `bitDepth` as PNG says them (0 grey, 2 RGB,
// 3 palette, 4 grey and alpha, 6 RGBA; a depth of 8 or 16), `pixel` the bytes of one pixel in
// the file (a palette index for type 3), `palette` the PLTE entries (type 3 only).
QByteArray plainPng(QSize size, int colourType, int bitDepth, const QByteArray& pixel, const QByteArray& palette = {});

} // namespace qm::test
