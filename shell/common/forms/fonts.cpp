/*
 * Builds fonts from a fixed set of Chinese family names and registers substitutes for them. The
 * same function names the family of a font and the key of its substitution, so the two always
 * match.
 */
#include "shell/common/forms/fonts.h"

#include <QStringList>

namespace qm {

QString fontFamily(FontName name)
{
    switch (name) {
    case FontName::Song:
        return QStringLiteral("宋体");
    case FontName::Hei:
        return QStringLiteral("黑体");
    case FontName::Kai:
        return QStringLiteral("楷体_GB2312");
    case FontName::FangSong:
        return QStringLiteral("仿宋_GB2312");
    case FontName::Li:
        return QStringLiteral("隶书");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("宋体");
}

QFont pointFont(FontName name, qreal points, bool bold)
{
    QFont f(fontFamily(name));
    f.setPointSizeF(points);
    if (bold)
        f.setBold(true);
    return f;
}

QFont pixelFont(FontName name, int pixels, bool bold)
{
    QFont f(fontFamily(name));
    // A pixel size replaces the point size, so the text does not grow with the screen's
    // resolution.
    f.setPixelSize(pixels);
    if (bold)
        f.setBold(true);
    return f;
}

void installFontSubstitutions()
{
    // Order counts in these lists: Qt tries the first substitute before the second.
    const QStringList ming{QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")};
    const QStringList hei{QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei")};
    const QStringList kai{QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")};
    QFont::insertSubstitutions(fontFamily(FontName::Song), ming);
    QFont::insertSubstitutions(fontFamily(FontName::FangSong), ming);
    QFont::insertSubstitutions(fontFamily(FontName::Hei), hei);
    QFont::insertSubstitutions(fontFamily(FontName::Kai), kai);
    QFont::insertSubstitutions(fontFamily(FontName::Li), kai);
}

} // namespace qm
