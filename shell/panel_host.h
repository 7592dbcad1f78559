#pragma once

namespace qm {

// What panel switching and show/hide need of the main window and its forms.
class PanelHost
{
public:
    virtual ~PanelHost() = default;

    virtual bool isWindowVisible() const = 0;
    virtual bool isWindowMinimised() const = 0;
    // Make the window visible in its normal (not minimised) state.
    virtual void showWindowNormal() = 0;
    virtual void minimiseWindow() = 0;
    // Makes the window visible minimised, in the taskbar.
    virtual void showWindowMinimised() = 0;
    // Takes the window off the screen and out of the taskbar (into the notification area).
    virtual void hideWindow() = 0;
    // Whether a notification area is there now to bring the window back from; asked at each
    // hide, as one may start or end at any time.
    virtual bool hasNotificationArea() = 0;
    // Caption of the tray menu's show/hide item.
    virtual void setShowItemCaption(const char16_t* caption) = 0;

    virtual bool isPromptVisible() const = 0;
    // Show the password prompt docked in front of the panel host; `focus` puts the keyboard
    // focus into its password box. What it stands in front of takes no input until it goes: the
    // shown panel, and with the whole window locked (the lock mark set before) the panel and
    // music buttons too.
    virtual void dockPrompt(bool focus) = 0;

    // Whether the shown panel lets go: false when a box of it holds the focus with a rejected
    // value (the panel has shown why and kept the focus there).
    virtual bool mayLeaveShownPanel() = 0;
    virtual void hidePanel(int index) = 0;
    // Show panel `index` (0-6) docked into the panel host.
    virtual void showPanel(int index) = 0;

    // Repaint the panel buttons from PanelSwitch::buttons().
    virtual void buttonsChanged() = 0;
};

} // namespace qm
