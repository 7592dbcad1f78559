#include "shell/common/forms/rich_text/format_bar_rules.h"

#include "shell/common/forms/fonts.h"

#include <algorithm>
#include <cmath>

namespace qm {

QStringList FormatBarRules::fontNames()
{
    return {fontFamily(FontName::Song),
            fontFamily(FontName::FangSong),
            fontFamily(FontName::Hei),
            fontFamily(FontName::Kai),
            fontFamily(FontName::Li)};
}

QStringList FormatBarRules::sizeLabels()
{
    return {QStringLiteral("一号"),
            QStringLiteral("二号"),
            QStringLiteral("三号"),
            QStringLiteral("四号"),
            QStringLiteral("五号"),
            QStringLiteral("小五")};
}

double FormatBarRules::pointsOfLine(int line)
{
    return 24 - 3 * line;
}

std::optional<int> FormatBarRules::lineOfPoints(std::optional<double> points)
{
    if (!points)
        return std::nullopt;
    const int lines = static_cast<int>(sizeLabels().size());
    for (int i = 0; i < lines; ++i) {
        if (*points == pointsOfLine(i))
            return i;
    }
    return std::nullopt;
}

std::optional<int> FormatBarRules::lineOfFont(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    const int line = static_cast<int>(fontNames().indexOf(*name));
    return line >= 0 ? std::optional<int>(line) : std::nullopt;
}

QColor FormatBarRules::swatchColour(int swatch)
{
    static constexpr std::array<std::array<int, 3>, swatchCount> colours{{
        {255, 0, 0},
        {192, 0, 192},
        {192, 64, 0},
        {0, 128, 128},
        {51, 102, 255},
        {0, 0, 255},
        {0, 0, 0},
    }};
    const auto& c = colours.at(static_cast<std::size_t>(swatch));
    return QColor(c[0], c[1], c[2]);
}

QSize FormatBarRules::pictureSize(QSize natural)
{
    if (natural.width() <= maxPictureWidth)
        return natural;
    // As the width is scaled: 410 / W × H, to the nearest pixel with a half to the even one (the
    // default rounding of nearbyint).
    const double height = static_cast<double>(maxPictureWidth) / natural.width() * natural.height();
    // A wide, thin picture keeps at least one pixel of height, so it never becomes invisible.
    return {maxPictureWidth, std::max(1, static_cast<int>(std::nearbyint(height)))};
}

QFont FormatBarRules::defaultBaseFont()
{
    return pointFont(FontName::Song, pointsOfLine(defaultSizeLine));
}

} // namespace qm
