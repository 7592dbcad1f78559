#pragma once

#include <QFont>
#include <QString>

#include <functional>

class QFontMetrics;

namespace qm {

// Texts made to fit a control of fixed width.

// `compose(part)` in at most `width` pixels of `metrics`: when it is too wide, `part` is cut at
// its end with "…" as far as needed (and left out when not even "…" has room), so the text that
// `compose` puts around it always shows whole. The now-playing label keeps its "[正在播放- " and
// "]" this way and cuts the song's name.
QString fitPart(const QFontMetrics& metrics,
                int width,
                const QString& part,
                const std::function<QString(const QString&)>& compose);

// `font`, or the same font smaller by whole pixels until `text` fits `width`, but never smaller
// than `smallestPixels`. A text that fits keeps the font as it is.
QFont fontToFit(const QFont& font, const QString& text, int width, int smallestPixels);

} // namespace qm
