#pragma once

#include "shell/common/forms/cover.h"
#include "shell/day_watch.h"
#include "shell/main_state.h"
#include "shell/panel.h"
#include "shell/panel_host.h"
#include "shell/panel_switch.h"
#include "shell/window_restore.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;

namespace qm {

class Clock;
class EnvironmentSource;
class EventListOwner;
class LockFlags;
class MessageBoxService;
class MonthCalendarView;
class MusicPlayer;
class PanelRegistry;
class PasswordCheck;
class PictureBox;
class PlayListSource;
class QmZiYuan;
class SkinButton;
class TrayIcon;
class WindowStack;
class sPassWord;

// The main window: a skinned borderless window of 941 x 562 pixels with its title bar, the six
// panel buttons, the panel host MainPic, the month calendar and the music buttons. It asks for
// its panels by name and reaches them only through the links the start routine hands it.
class QmMain final : public QWidget, public PanelHost
{
    Q_OBJECT
public:
    struct Services
    {
        const Clock& clock;
        const LockFlags& lockFlags;
        const PasswordCheck& passwordCheck;
        MessageBoxService& messages;
        QmZiYuan& ziYuan;
        PanelRegistry& panels; // the panels by name, docked into MainPic
        EventListOwner& eventList; // the alarm panel's upcoming-events list
        PlayListSource& playList; // the settings panel's play list
        EnvironmentSource& environment; // the settings panel's skins
        QString initialPassword{};
        // Optional: without it the window does not keep itself uncovered.
        const WindowStack* windowStack = nullptr;
        TrayIcon* tray = nullptr; // the notification-area icon; none: hiding minimises
    };

    explicit QmMain(Services services, QWidget* parent = nullptr);
    ~QmMain() override;

    // The start-up sequence at once: MInitFirst() then MInitRest().
    void MInitMain();
    // What the first picture of the window shows: the calendar, the settings panel (made hidden),
    // the home panel (behind the prompt when the start lock is on) and the skins.
    void MInitFirst();
    // The rest, once the window has been painted: the alarm panel (made hidden), today's events,
    // the play list and its first song (opened, not played), then the 100 ms timer MTime.
    void MInitRest();

    // Shows a panel, by its number (0-6) or by name.
    void MbtPicGoGo(int index) { m_switch.goTo(index); }
    void goTo(Panel panel) { MbtPicGoGo(static_cast<int>(panel)); }
    void mnShowToggle() { m_switch.toggleShown(); }
    // Whether the last show of the window still waits for the window manager's answer.
    bool restoreWaiting() const { return m_restore.checking(); }
    void MDrawCalendar() { m_dayWatch.redraw(); }
    // One tick of the 100 ms timer MTime.
    void MTimeTick();
    // Raises the shown window when another window covers one of its on-screen corners; returns
    // whether it did.
    bool MKeepUncovered();
    QTimer& MTime() { return m_mTime; }

    MainState& state() { return m_state; }
    const PanelSwitch& panelSwitch() const { return m_switch; }
    QWidget* MainPic() const { return m_mainPic; }
    // The panel if it has been made, else null.
    QWidget* panel(Panel panel) const;
    sPassWord* prompt() const { return m_prompt; }
    MusicPlayer* music() const { return m_music.get(); }
    QLabel* mLab(int i) const { return m_mLab.at(static_cast<std::size_t>(i)); }
    QLabel* MbLab(int i) const { return m_mbLab.at(static_cast<std::size_t>(i)); }
    SkinButton* MbtPic(int i) const { return m_mbtPic.at(static_cast<std::size_t>(i)); }
    SkinButton* btnPic(int i) const { return m_btnPic.at(static_cast<std::size_t>(i)); }
    QLabel* pyImg(int i) const { return m_pyImg.at(static_cast<std::size_t>(i)); }

    // The skin pictures: background of MPic(0), bookmarks Mimg(0) and Mimg(1).
    void setBackgroundPicture(const QPixmap& picture);
    void setBookmarkPicture(const QPixmap& picture);

    // PanelHost
    bool isWindowVisible() const override;
    bool isWindowMinimised() const override;
    void showWindowNormal() override;
    void minimiseWindow() override;
    void showWindowMinimised() override;
    void hideWindow() override;
    bool hasNotificationArea() override;
    void setShowItemCaption(const char16_t* caption) override;
    bool isPromptVisible() const override;
    void dockPrompt(bool focus) override;
    bool mayLeaveShownPanel() override;
    void hidePanel(int index) override;
    void showPanel(int index) override;
    void buttonsChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window manager's close (Alt+F4) hides the window as the title bar's 隐藏 does.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildCalendarBox(QWidget* mPic);
    void paintCalendar();
    void refreshMusic();

    Services m_s;
    MainState m_state;
    PanelSwitch m_switch;
    DayWatch m_dayWatch;
    QTimer m_mTime;
    std::unique_ptr<MusicPlayer> m_music;

    QWidget* m_mPic0 = nullptr;
    PictureBox* m_mPicBackground = nullptr;
    QWidget* m_mainPic = nullptr;
    std::array<QLabel*, 4> m_mLab{};
    std::array<QLabel*, 2> m_mImg{};
    std::array<SkinButton*, 3> m_btnPic{};
    std::array<SkinButton*, 6> m_mbtPic{};
    std::array<QLabel*, 4> m_mbLab{};
    std::array<QLabel*, 4> m_pyImg{};
    MonthCalendarView* m_mbPic = nullptr;
    sPassWord* m_prompt = nullptr;
    Cover m_promptCover; // what the prompt stands in front of
    QPoint m_dragOffset;
    bool m_dragging = false;

    WindowRestore m_restore{*this}; // shows the window again after a hide to the tray
    // What the keep-uncovered check last asked the window stack about.
    struct StackLook
    {
        quint64 generation = 0;
        QRect frame;
        QSize screenSize;
        int taskbar = 0;
        bool operator==(const StackLook&) const = default;
    };
    std::optional<StackLook> m_stackLook;
};

} // namespace qm
