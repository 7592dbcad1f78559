#pragma once

#include <QColor>
#include <QRect>

class QWidget;

namespace qm {

// A line of a form on `parent`: `geometry` (one pixel high or one pixel wide, or a band) filled
// with `colour`. It is painted from its palette, cheaper at start than a style sheet per line,
// and keeps its colour when the parent's palette changes.
QWidget* makeLine(QWidget* parent, const QRect& geometry, const QColor& colour);

// Fills a widget's background with one colour, from its palette.
void fillBackground(QWidget* widget, const QColor& colour);

} // namespace qm
