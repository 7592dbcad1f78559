#include "calendar_control/widget/ole_color.h"

#include <QGuiApplication>
#include <QPalette>

namespace qm::selvane {

namespace {

QPalette::ColorRole systemColorRole(quint32 index)
{
    switch (index) {
    case 5: // window
        return QPalette::Base;
    case 7: // menu text
    case 9: // caption text
        return QPalette::WindowText;
    case 8: // window text
        return QPalette::Text;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlight text
        return QPalette::HighlightedText;
    case 15: // button face
        return QPalette::Button;
    case 16: // button shadow
        return QPalette::Dark;
    case 17: // grey text
        return QPalette::PlaceholderText;
    case 18: // button text
        return QPalette::ButtonText;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // dark shadow
        return QPalette::Shadow;
    case 22: // light
        return QPalette::Midlight;
    case 23: // tool-tip text
        return QPalette::ToolTipText;
    case 24: // tool-tip background
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor colorFromOle(quint32 value)
{
    if ((value & 0xFF000000u) == 0x80000000u)
        return QGuiApplication::palette().color(systemColorRole(value & 0x00FFFFFFu));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace qm::selvane
