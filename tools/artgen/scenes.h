#pragma once

#include <QImage>
#include <QPainter>

namespace qm::art {

// Painted scenery, drawn on a 300 x 175 design grid and scaled to the size asked for. Used by the
// lookups panel's pictures and by the front-page skins.
QImage lakeAtSunrise(int width, int height);
QImage moonAndPlum(int width, int height);
QImage bambooGrove(int width, int height);
QImage lotusPond(int width, int height);

// A plum branch in ink and blossom, growing up and left from `root`.
void plumBranch(QPainter& p, const QPointF& root, qreal scale, int alpha);

} // namespace qm::art
