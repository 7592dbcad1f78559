#pragma once

#include "platform/automation.h"
#include "shell/common/forms/edit_menu_state.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/panel.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QTextEdit;

namespace qm {

class AlarmSoundQueue;
class AppPaths;
class ComponentRegistry;
class GameSoundQueue;
class MediaPlayer;
class RichTextBox;

// The hidden resource holder of the program: what several panels share. The data cycles of the
// main and journal databases, the hidden calendar control used as the Chinese-calendar
// calculator, the music, alarm and game players with the alarm and game sound queues (and the
// music-pause flag), the tray menu and the edit menu of the rich-text boxes. It is never shown.
class QmZiYuan final : public QObject
{
    Q_OBJECT
public:
    using Players = std::array<std::unique_ptr<MediaPlayer>, 3>; // music, alarm, game

    // Creates the calendar control through `registry`; a control that cannot be created leaves
    // `mSelvane()` null (its callers then get no calendar texts).
    QmZiYuan(const AppPaths& paths, ComponentRegistry& registry, Players players, QObject* parent = nullptr);
    ~QmZiYuan() override;

    // Data1 serves every main- and journal-database operation, Data2 group look-ups.
    DataCycle Data1Main() const;
    DataCycle Data1Journal() const;
    DataCycle Data2() const;

    automation::Control* mSelvane() const { return m_selvane.get(); }
    QString selvaneError() const { return m_selvaneError; }

    MediaPlayer& MMc1() const { return *m_players[0]; }
    MediaPlayer& MMc2() const { return *m_players[1]; }
    MediaPlayer& MMc3() const { return *m_players[2]; }
    AlarmSoundQueue& List1() const { return *m_alarmQueue; }
    GameSoundQueue& List2() const { return *m_gameQueue; }
    // The music-pause flag: "暂停音乐" (nothing to resume), "1" paused for an alarm, "2" resumed.
    QString Pyfp() const;

    // The tray menu and its show/hide item.
    QMenu* menu1() const { return m_menu1.get(); }
    QAction* mnShow() const { return m_mnShow; }
    // The rich-text edit menu: sets its items for `box` and pops it up at `globalPos`; the chosen
    // item acts on that box.
    QMenu* menu2() const { return m_menu2.get(); }
    void popupEditMenu(QTextEdit* box, EditMenuState::Box kind, const QPoint& globalPos);
    void setEditMenu(QTextEdit* box, EditMenuState::Box kind);
    // A right click in `box` pops the edit menu up for it, as the kind it has.
    void attachEditMenu(RichTextBox* box, EditMenuState::Box kind);

    void mnShow_Click();
    void mnExit_Click();

signals:
    // What the tray menu's items ask for: show or hide the window, a panel, exit.
    void showClicked();
    void panelChosen(qm::Panel panel);
    void exitClicked();

private:
    void buildMenus();

    const AppPaths& m_paths;
    Players m_players;
    std::unique_ptr<AlarmSoundQueue> m_alarmQueue;
    std::unique_ptr<GameSoundQueue> m_gameQueue;
    std::unique_ptr<automation::Control> m_selvane;
    QString m_selvaneError;
    std::unique_ptr<QMenu> m_menu1;
    std::unique_ptr<QMenu> m_menu2;
    QAction* m_mnShow = nullptr;
    QAction* m_rCut = nullptr;
    QAction* m_rCopy = nullptr;
    QAction* m_rPaste = nullptr;
    QAction* m_rAll = nullptr;
    QPointer<QTextEdit> m_editBox;
};

} // namespace qm
