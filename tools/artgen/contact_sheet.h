#pragma once

#include "tools/artgen/art_sink.h"

#include <QImage>

namespace qm::art {

// One overview picture of everything drawn, each piece on a checkered ground (so transparency
// shows) with its name under it; small pieces are shown at `zoom` times their size.
QImage contactSheet(const QList<ArtSink::Entry>& entries, int zoom);

} // namespace qm::art
