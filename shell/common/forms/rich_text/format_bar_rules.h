#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qm {

// The rules of the format bar, without widgets: the lines of its two boxes and how they map to
// fonts and sizes, the toggles, the swatch colours, the size of an inserted picture and the
// editor's defaults.
class FormatBarRules
{
public:
    // The font-name box: "宋体", "仿宋_GB2312", "黑体", "楷体_GB2312", "隶书".
    static QStringList fontNames();
    // The size box: "一号" … "小五"; line i is 24 − 3 × i points.
    static QStringList sizeLabels();

    static double pointsOfLine(int line);
    // The first size line of exactly `points`; none for a mixed size or one the list does not
    // hold (10.5), so the box keeps its line.
    static std::optional<int> lineOfPoints(std::optional<double> points);
    // The first font line equal to `name`; none for mixed or unknown names.
    static std::optional<int> lineOfFont(const std::optional<QString>& name);

    // Bold, italic and underline: a selection that is entirely on is turned off; anything else
    // (off or mixed) is turned on.
    static bool toggled(std::optional<bool> entirelyOn) { return !entirelyOn.value_or(false); }

    // The swatches, left to right: red, purple, brown, teal, light blue, blue, black.
    static constexpr int swatchCount = 7;
    static QColor swatchColour(int swatch);

    // The size a picture of `natural` pixels is inserted at: at most 410 wide, the height scaled
    // with it and rounded to the nearest whole pixel (a half to the even one); never a side of 0.
    static QSize pictureSize(QSize natural);
    static constexpr int maxPictureWidth = 410;

    // The defaults of every opening of the editor: these lines, and the base font they give
    // ("宋体" at 9 points).
    static constexpr int defaultFontLine = 0;
    static constexpr int defaultSizeLine = 5;
    static QFont defaultBaseFont();
};

} // namespace qm
