#pragma once

#include "shell/day_watch.h"
#include "shell/main_state.h"
#include "shell/no_calendar.h"
#include "shell/panel_host.h"
#include "shell/panel_switch.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace qm {

class AlarmPanelDriver;
class AppPaths;
class Autostart;
class Clock;
class FaceButton;
class FHead;
class LockFlags;
class MessageBoxService;
class MonthCalendarView;
class MusicPlayer;
class NoticeSink;
class PasswordCheck;
class QmZiYuan;
class WindowStack;
class pClock;
class pSetUp;
class sPassWord;

// The main window: a skinned borderless window of 941 x 562 pixels with its title bar, the six
// panel buttons, the panel host MainPic, the month calendar and the music buttons.
class QmMain final : public QWidget, public PanelHost
{
    Q_OBJECT
public:
    struct Services
    {
        const AppPaths* paths = nullptr;
        const Clock* clock = nullptr;
        const LockFlags* lockFlags = nullptr;
        const PasswordCheck* passwordCheck = nullptr;
        MessageBoxService* messages = nullptr;
        const WindowStack* windowStack = nullptr;
        const Autostart* autostart = nullptr;
        QmZiYuan* ziYuan = nullptr;
        NoticeSink* notices = nullptr; // where the alarms show their notices
        std::function<double()> uniform; // draws in [0, 1)
        QString initialPassword;
    };

    explicit QmMain(Services services, QWidget* parent = nullptr);
    ~QmMain() override;

    // The start-up sequence: calendar, alarm and settings panels, today's events, play list,
    // first song, home panel (behind the prompt when the start lock is on), skins.
    void MInitMain();

    void MbtPicGoGo(int index) { m_switch.goTo(index); }
    void mnShowToggle() { m_switch.toggleShown(); }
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
    QWidget* panel(int index) const;
    sPassWord* prompt() const { return m_prompt; }
    pSetUp* setUpPanel() const;
    pClock* clockPanel() const;
    FHead* homePanel() const;
    AlarmPanelDriver& alarms() { return *m_alarms; }
    // The calendar control, or a stand-in that gives no texts when it could not be created.
    automation::Dispatch& calendar();
    MusicPlayer* music() const { return m_music.get(); }
    QLabel* mLab(int i) const { return m_mLab.at(static_cast<std::size_t>(i)); }
    QLabel* MbLab(int i) const { return m_mbLab.at(static_cast<std::size_t>(i)); }
    FaceButton* MbtPic(int i) const { return m_mbtPic.at(static_cast<std::size_t>(i)); }
    FaceButton* btnPic(int i) const { return m_btnPic.at(static_cast<std::size_t>(i)); }

    // The skin pictures: background of MPic(0), bookmarks Mimg(0) and Mimg(1).
    void setBackgroundPicture(const QPixmap& picture);
    void setBookmarkPicture(const QPixmap& picture);

    // PanelHost
    bool isWindowVisible() const override;
    bool isWindowMinimised() const override;
    void showWindowNormal() override;
    void minimiseWindow() override;
    void hideWindow() override;
    void setShowItemCaption(const char16_t* caption) override;
    bool isPromptVisible() const override;
    void dockPrompt(bool focus) override;
    void hidePanel(int index) override;
    void showPanel(int index) override;
    void buttonsChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void buildCalendarBox(QWidget* mPic);
    void paintCalendar();
    void refreshMusic();
    QWidget* ensurePanel(int index);

    Services m_s;
    MainState m_state;
    PanelSwitch m_switch;
    DayWatch m_dayWatch;
    QTimer m_mTime;
    std::unique_ptr<MusicPlayer> m_music;
    NoCalendar m_noCalendar;
    std::unique_ptr<AlarmPanelDriver> m_alarms;

    QWidget* m_mPic0 = nullptr;
    QLabel* m_mPicBackground = nullptr;
    QWidget* m_mainPic = nullptr;
    std::array<QLabel*, 4> m_mLab{};
    std::array<QLabel*, 2> m_mImg{};
    std::array<FaceButton*, 3> m_btnPic{};
    std::array<FaceButton*, 6> m_mbtPic{};
    std::array<QLabel*, 4> m_mbLab{};
    std::array<QLabel*, 4> m_pyImg{};
    MonthCalendarView* m_mbPic = nullptr;
    std::array<QPointer<QWidget>, PanelSwitch::PanelCount> m_panels{};
    sPassWord* m_prompt = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;

    // What the keep-uncovered check last asked the window stack about.
    struct StackLook
    {
        quint64 generation = 0;
        QRect frame;
        QList<bool> usable;
        WId own = 0;
        bool operator==(const StackLook&) const = default;
    };
    std::optional<StackLook> m_stackLook;
};

} // namespace qm
