#include "shell/common/forms/fit_text.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace qm {
namespace {

QString bracketed(const QString& name)
{
    return QStringLiteral("[正在播放- ") + name + QLatin1Char(']');
}

// The now-playing label's 114 pixels and the widths around them: the ends stay whole, only the
// name is cut, and the line always fits.
TEST(FitPart, CutsOnlyThePartAndAlwaysFits)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics m(font);
    const int ends = m.horizontalAdvance(bracketed(QString()));
    const QString longName = QStringLiteral("月亮代表我的心 - 经典老歌 Remastered 2010.mp3");
    const struct
    {
        QString name;
        int width;
        bool whole; // the name shows uncut
    } cases[] = {
        {QStringLiteral("a.mp3"), 114, true},
        {longName, 114, false},
        {longName, m.horizontalAdvance(bracketed(longName)), true}, // exactly wide enough
        {longName, m.horizontalAdvance(bracketed(longName)) - 1, false},
        {QString(), 114, true},
    };
    for (const auto& c : cases) {
        const QString shown = fitPart(m, c.width, c.name, bracketed);
        const std::string name = c.name.toStdString() + " in " + std::to_string(c.width);
        EXPECT_LE(m.horizontalAdvance(shown), c.width) << name;
        EXPECT_TRUE(shown.startsWith(QStringLiteral("[正在播放- ")) && shown.endsWith(QLatin1Char(']'))) << name;
        if (c.whole) {
            EXPECT_EQ(shown, bracketed(c.name)) << name;
        } else {
            const QString cut = shown.mid(7, shown.size() - 8);
            EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << name;
            EXPECT_TRUE(c.name.startsWith(cut.chopped(1))) << name << ": the name's beginning is kept";
            EXPECT_GT(cut.size(), 1) << name;
        }
    }
    // No room for even "…": the name is left out, the ends stay.
    EXPECT_EQ(fitPart(m, ends + 1, longName, bracketed), bracketed(QString()));
}

TEST(FontToFit, ShrinksByWholePixelsOnlyWhenNeeded)
{
    QFont font;
    font.setPixelSize(12);
    const QString text = QStringLiteral("庚子年(闰)十二月三十");
    const int full = QFontMetrics(font).horizontalAdvance(text);

    EXPECT_EQ(fontToFit(font, text, full, 9), font) << "a text that fits keeps the font";
    const QFont smaller = fontToFit(font, text, full - 1, 9);
    EXPECT_LT(QFontInfo(smaller).pixelSize(), 12);
    EXPECT_LE(QFontMetrics(smaller).horizontalAdvance(text), full - 1);
    QFont oneMore = smaller;
    oneMore.setPixelSize(QFontInfo(smaller).pixelSize() + 1);
    EXPECT_GT(QFontMetrics(oneMore).horizontalAdvance(text), full - 1) << "the largest size that fits";
    EXPECT_EQ(smaller.family(), font.family());

    EXPECT_EQ(QFontInfo(fontToFit(font, text, 10, 9)).pixelSize(), 9) << "never below the smallest size";
}

} // namespace
} // namespace qm
