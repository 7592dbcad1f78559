#pragma once

#include "shell/common/forms/edit_menu_state.h"

#include <QString>

#include <functional>

namespace qm {

class AppPaths;
class Clock;
class MessageBoxService;
class RichTextBox;
class SettingsHost;
class ShellOpen;

// What the personal pages of the settings panel are handed; everything outlives the panel.
struct PersonalServices
{
    const AppPaths& paths;
    const Clock& clock;
    MessageBoxService& messages;
    ShellOpen& shellOpen; // the favourites' addresses
    SettingsHost& host; // the other panels
    QString initialPassword{}; // the InitialPassword setting
    // The shared edit menu on a rich-text box's right click; none in some tests.
    std::function<void(RichTextBox*, EditMenuState::Box)> attachEditMenu{};
};

} // namespace qm
