#pragma once

#include <QFont>
#include <QString>

namespace qm {

// The typefaces the forms ask for by their Chinese names. The names are mapped to the free fonts
// of the system by installFontSubstitutions().
enum class FontName {
    Song, // 宋体
    Hei, // 黑体
    Kai, // 楷体_GB2312
    FangSong, // 仿宋_GB2312
    Li, // 隶书
};

// The family name a form gives for `name` ("宋体" …).
QString fontFamily(FontName name);

// A form's font by name and size in points or in pixels. Without `bold` the weight is left
// unset, so a widget given the font keeps the weight it inherits.
QFont pointFont(FontName name, qreal points, bool bold = false);
QFont pixelFont(FontName name, int pixels, bool bold = false);

// Maps the five names to the free fonts of the system: 宋体 and 仿宋_GB2312 to AR PL UMing,
// 黑体 to WenQuanYi Zen Hei, 楷体_GB2312 and 隶书 to AR PL UKai (each with a fallback). Run once
// by the start routine, before any form is made.
void installFontSubstitutions();

} // namespace qm
