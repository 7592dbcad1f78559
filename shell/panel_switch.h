#pragma once

#include <array>

namespace qm {

class LockFlags;
class MainState;
class PanelHost;

// One panel at a time in the main window's panel host: switching (with the panel locks), the
// show/hide toggle of the window (with the whole-window lock) and the row of panel buttons.
// Panels: 0 home, 1 diary, 2 leisure, 3 alarms, 4 address book, 5 lookups, 6 settings.
class PanelSwitch
{
public:
    static constexpr int PanelCount = 7;
    static constexpr int ButtonCount = 6;
    // Faces of the panel buttons in the skin's image list.
    static constexpr int FaceNormal = 7;
    static constexpr int FaceHover = 8;
    static constexpr int FaceChosen = 9;

    struct Button
    {
        bool enabled = true;
        int face = FaceNormal;
    };

    PanelSwitch(PanelHost& host, MainState& state, const LockFlags& flags);

    // The start-up docking: home panel shown, its button chosen, the whole-window lock docked
    // when the start-up flag is set (without moving the focus). The lock mark is set before the
    // prompt docks, so that the prompt knows what it stands in front of.
    void dockAtStart();
    // Show panel `index`, restoring the window first; nothing but the restore while the whole
    // window is locked or while the shown panel does not let go.
    void goTo(int index);
    // Hide the window to the tray (locking it when the start-up flag is set) or show it again.
    // Where there is no notification area, hiding leaves the window minimised in the taskbar, and
    // a window minimised there counts as hidden: the toggle shows it again.
    void toggleShown();
    // The notification area has ended: a window hidden in it comes back minimised, in the
    // taskbar, as where there never was one (the toggle shows it from there).
    void notificationAreaGone();

    const std::array<Button, ButtonCount>& buttons() const { return m_buttons; }
    // The pointer moved over an enabled button: hover face inside, normal face outside.
    void hover(int button, bool inside);

private:
    PanelHost& m_host;
    MainState& m_state;
    const LockFlags& m_flags;
    std::array<Button, ButtonCount> m_buttons{};
};

} // namespace qm
