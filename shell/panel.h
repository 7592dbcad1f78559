#pragma once

#include <optional>

namespace qm {

// The panels of the main window by name. The values are the numbers the program gives the panels
// (its panel buttons, the tray menu's items, the shown-panel mark).
enum class Panel { Home = 0, Diary = 1, Leisure = 2, Alarms = 3, Contacts = 4, Lookups = 5, Settings = 6 };

inline constexpr int kPanelCount = 7;

// The panel numbered `index`; none for a number outside 0-6.
constexpr std::optional<Panel> panelNumbered(int index)
{
    if (index < 0 || index >= kPanelCount)
        return std::nullopt;
    return static_cast<Panel>(index);
}

// The panel's name in English, for messages to developers.
constexpr const char* panelName(Panel panel)
{
    constexpr const char* names[kPanelCount] = {
        "Home", "Diary", "Leisure", "Alarms", "Contacts", "Lookups", "Settings"};
    const int i = static_cast<int>(panel);
    return i >= 0 && i < kPanelCount ? names[i] : "?";
}

} // namespace qm
