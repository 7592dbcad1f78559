/*
 * Decides which panel shows, when the password prompt docks and how the button row looks, and has
 * the PanelHost carry it out. The shown panel's number is kept as text in MainState, where the
 * next switch reads which panel to hide. Button states are kept here, so the host has to read
 * buttons() again at each buttonsChanged().
 */
#include "shell/panel_switch.h"

#include "shell/lock_flags.h"
#include "shell/main_state.h"
#include "shell/panel_host.h"

#include <QString>

namespace qm {

PanelSwitch::PanelSwitch(PanelHost& host, MainState& state, const LockFlags& flags)
    : m_host(host)
    , m_state(state)
    , m_flags(flags)
{
}

void PanelSwitch::dockAtStart()
{
    m_buttons[0] = {false, FaceChosen};
    m_host.showPanel(0);
    m_state.setMfp(MainState::ShownPanel, QStringLiteral("0"));
    if (m_flags.isLocked(1)) {
        m_state.setMfp(MainState::LockMark, MainState::WholeWindowLocked);
        m_host.dockPrompt(false);
    }
    for (int i = 1; i < ButtonCount; ++i)
        m_buttons[static_cast<std::size_t>(i)] = {true, FaceNormal};
    m_host.buttonsChanged();
}

void PanelSwitch::goTo(int index)
{
    // Comes before the checks below, so a refused switch still brings the window back.
    if (!m_host.isWindowVisible() || m_host.isWindowMinimised()) {
        m_host.showWindowNormal();
        m_host.setShowItemCaption(u"隐藏窗口");
    }
    // A prompt over a single locked panel does not stop the switch; only the whole-window lock
    // does.
    if (m_host.isPromptVisible() && m_state.wholeWindowLocked())
        return;
    if (!m_host.mayLeaveShownPanel())
        return;

    // Text that is no number from 0 to 6 hides nothing.
    bool ok = false;
    const int shown = m_state.mfp(MainState::ShownPanel).toInt(&ok);
    if (ok && shown >= 0 && shown < PanelCount)
        m_host.hidePanel(shown);

    if (index >= 0 && index < PanelCount) {
        m_host.showPanel(index);
        // Position 0 counts as a panel without a lock of its own.
        const int pos = LockFlags::positionOfPanel(index);
        if (pos && m_flags.isLocked(pos))
            m_host.dockPrompt(true);
    }
    m_state.setMfp(MainState::ShownPanel, QString::number(index));

    for (Button& b : m_buttons) {
        if (!b.enabled)
            b = {true, FaceNormal};
    }
    // The row has buttons 0 to 5 only, so after goTo(6) all six are enabled and none has the
    // chosen face.
    if (index >= 0 && index < ButtonCount)
        m_buttons[static_cast<std::size_t>(index)] = {false, FaceChosen};
    m_host.buttonsChanged();
}

void PanelSwitch::toggleShown()
{
    const bool trayThere = m_host.hasNotificationArea();
    // With a notification area, a minimised window does not count as hidden: it goes on below and
    // leaves the taskbar too.
    if (!m_host.isWindowVisible() || (m_host.isWindowMinimised() && !trayThere)) {
        m_host.showWindowNormal();
        m_host.setShowItemCaption(u"隐藏窗口");
        return;
    }
    m_host.minimiseWindow();
    if (m_flags.isLocked(1)) {
        m_state.setMfp(MainState::LockMark, MainState::WholeWindowLocked);
        m_host.dockPrompt(true);
    }
    // Without a notification area the window stays in the taskbar, where the user finds it.
    if (trayThere)
        m_host.hideWindow();
    m_host.setShowItemCaption(u"显示窗口");
}

void PanelSwitch::notificationAreaGone()
{
    if (!m_host.isWindowVisible())
        m_host.showWindowMinimised();
}

void PanelSwitch::hover(int button, bool inside)
{
    if (button < 0 || button >= ButtonCount)
        return;
    Button& b = m_buttons[static_cast<std::size_t>(button)];
    if (!b.enabled)
        return;
    const int face = inside ? FaceHover : FaceNormal;
    // The pointer may be reported inside again and again; the host repaints only when the face
    // changes.
    if (b.face != face) {
        b.face = face;
        m_host.buttonsChanged();
    }
}

} // namespace qm
