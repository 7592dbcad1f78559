#include "calendar_control/widget/ole_color.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace qm::selvane {
namespace {

TEST(OleColor, BlueGreenRedBytesAndSystemColours)
{
    const struct
    {
        quint32 ole;
        QColor color;
    } cases[] = {
        {0x0000FF, QColor(255, 0, 0)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x9D673B, QColor(0x3B, 0x67, 0x9D)},
        {0xFFC0C0, QColor(0xC0, 0xC0, 0xFF)},
        {0x8000000F, QGuiApplication::palette().color(QPalette::Button)}, // button face
        {0x80000008, QGuiApplication::palette().color(QPalette::Text)}, // window text
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorFromOle(c.ole), c.color) << std::hex << c.ole;
}

} // namespace
} // namespace qm::selvane
