#pragma once

#include "settings/panel_tick.h"
#include "settings/settings_pages.h"
#include "settings/skin_choice.h"
#include "settings/stopwatch.h"
#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/cover.h"
#include "shell/common/forms/live_label.h"
#include "shell/common/forms/panel_page.h"
#include "shell/common/sound/play_list.h"

#include <QPixmap>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace qm {

class AlarmSoundQueue;
class AppPaths;
class Autostart;
class BoxGuard;
class Clock;
class FolderBrowser;
class MessageBoxService;
class NoticeSink;
class PersonalPages;
class Random;
class ScreenBlitterSource;
class ShellOpen;
class ShutdownAlarm;
class SkinButton;
class ToolLauncher;

// The settings panel (panel 6): seven pages behind a column of seven tabs, seventeen action
// buttons through one dispatcher, and a lock cover in front of the two personal pages. Made hidden
// at start-up and kept to the exit; its 100 ms timer runs the whole time (clock line, animation,
// timed shutdown).
//
// Pages: 0 tools, stopwatch and timed shutdown; 1 the music play list; 3 the skins and autostart.
// Pages 2, 4, 5 and 6 (favourites, user information, passwords, groups) and actions 5-14 run
// through the PersonalPages hooks.
//
// The panel reaches the rest of the program through its services and tells it through signals:
// the skin pictures (pictureChosen), a play-list entry to play now (playEntryRequested) and the
// folder browser being open (folderBrowserOpen: the main window's timer stands still meanwhile).
class pSetUp final : public PanelPage
{
    Q_OBJECT
public:
    struct Services
    {
        const AppPaths& paths;
        const Clock& clock;
        Random& random;
        MessageBoxService& messages;
        Autostart& autostart;
        ShellOpen& shellOpen;
        FolderBrowser& folders;
        AlarmSoundQueue& alarmSounds; // List1 and its player
        NoticeSink& notices;
        // Optional: the animation's frames straight to the screen (none: drawn as a widget).
        ScreenBlitterSource* blitters = nullptr;
        QString programPath{}; // the running program, as the autostart entry starts it
        QString initialPassword{}; // named by the cover's hint
        // Pages built on first use (an action, the panel shown) instead of at once, so
        // the start routine's first picture does not wait for them; sReadHJ applies the skins
        // either way and the environment page shows them once it is built.
        bool buildLater = false;
    };

    // The services must outlive the panel. The constructor runs sInitPanel.
    explicit pSetUp(Services services, QWidget* parent = nullptr);
    ~pSetUp() override;

    // The personal pages' steps (null: none). The panel owns them; they go before its controls.
    void setPersonalPages(std::unique_ptr<PersonalPages> pages);

    // Shows page 0-6 with its loads and the cover's rule.
    void sbnGoGo(int page);
    // Runs action 0-16; other numbers do nothing.
    void spnGoGo(int action);
    // The cover's password was right: the cover goes.
    void unlock();

    // Whether the controls have been built (see Services::buildLater).
    bool isBuilt() const { return m_built; }

    // Reads the play-list file "Music/PyList.qpx" into the page; a missing or unreadable file
    // is an empty list. The music player reads the same list.
    void sGetPyList();
    const PlayList& playList() const { return m_playList; }

    // Reads records 18 and 19 and the autostart state into the environment page and applies the
    // three slots (start-up and action 16).
    void sReadHJ();
    // Stores the environment page (action 15); true when everything was stored, else the failure
    // has been told.
    bool sSaveHJ();
    // The panel's 100 ms tick (sTimer1).
    void sTimer1Tick();
    // A click on the tools page's link i (0 reset, 1 start/stop, 2-9 the tools).
    void sBtnLabClick(int i);
    // One tick of the stopwatch's timer sTimer2.
    void sTimer2Tick();

    const SettingsPages& pages() const { return m_pages; }
    const Stopwatch& stopwatch() const { return m_stopwatch; }

    // Controls by their names.
    SkinButton* sbnPic(int i) const { return m_sbnPic.at(static_cast<std::size_t>(i)); }
    SkinButton* spnPic(int i) const { return m_spnPic.at(static_cast<std::size_t>(i)); }
    QLabel* sbgPic(int i) const { return m_sbgPic.at(static_cast<std::size_t>(i)); }
    AnimationLabel* sbPic(int i) const { return i == 0 ? m_sbPic0 : nullptr; }
    QWidget* sSevPic() const { return m_sSevPic; }
    QLineEdit* spdText() const { return m_spdText; }
    QLabel* spbLab() const { return m_spbLab; }
    QLabel* spdImg(int i) const { return m_spdImg.at(static_cast<std::size_t>(i)); }
    QComboBox* sCmb(int i) const;
    QLabel* sbiPic(int i) const;
    QListWidget* sFile1() const { return m_sFile1; }
    QString sFile1Folder() const { return m_musicFolder; }
    QListWidget* sList(int i) const { return i == 0 ? m_sList0 : nullptr; }
    QLineEdit* sTxt(int i) const { return i == 0 ? m_sTxt0 : nullptr; }
    QListWidget* sbFile(int i) const { return m_sbFile.at(static_cast<std::size_t>(i)); }
    QCheckBox* sbChk(int i) const { return m_sbChk.at(static_cast<std::size_t>(i)); }
    QLabel* svImage() const { return m_svImage; }
    QLabel* sBtnLab(int i) const { return m_sBtnLab.at(static_cast<std::size_t>(i)); }
    LiveLabel* svLab(int i) const { return m_svLab.at(static_cast<std::size_t>(i)); }
    QCheckBox* sChk(int i) const { return i == 0 ? m_sChk0 : nullptr; }
    QLineEdit* sText(int i) const { return m_sText.at(static_cast<std::size_t>(i)); }
    QTimer* sTimer1() const { return m_sTimer1; }
    QTimer* sTimer2() const { return m_sTimer2; }

signals:
    // A skin picture for slot 0 (the main window's background), 1 (its bookmarks) or 2 (the home
    // panel's front page).
    void pictureChosen(int slot, const QPixmap& picture);
    // The play-list entry `index` is to play now.
    void playEntryRequested(int index);
    // The folder browser opens (true) and closes (false).
    void folderBrowserOpen(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Builds the panel's controls and runs the rest of sInitPanel, once.
    void ensureBuilt();
    void buildLeftColumn();
    void buildPages();
    void buildCover();
    void buildToolsPage();
    void buildMusicPage();
    void buildEnvironmentPage();
    void buildPersonalFrames();
    SkinButton* actionButton(QWidget* page, int action, QPoint at, const QPixmap& caption);
    QLineEdit* timeBox(QWidget* page, int i, QRect geometry, const QString& text);

    void showCover();
    void runLoad(SettingsPages::Load load, int page);

    // Music page.
    void sFile1Point(const QString& folder);
    void chooseMusicFolder();
    void addMusicFiles();
    void removeMusicEntries();
    void shuffleAndSave();
    void savePlayList();
    void showPlayList();
    void sList0Clicked();

    // Environment page.
    // The environment read last, shown in the page's controls.
    void showEnvironment();
    void applySlot(int slot);
    void sbChkClicked(int i);
    int sAutoRun(int mode, QString* error = nullptr);

    Services m_s;
    std::unique_ptr<PersonalPages> m_personal;
    std::unique_ptr<ToolLauncher> m_launcher;
    std::unique_ptr<ShutdownAlarm> m_shutdown;
    SettingsPages m_pages;
    Stopwatch m_stopwatch;
    PanelTick m_tick;
    PlayList m_playList;
    QString m_musicFolder;
    SkinChoice::State m_environment;
    bool m_environmentRead = false;
    bool m_built = false;
    Cover m_cover;
    BoxGuard* m_guard = nullptr;

    std::array<SkinButton*, 7> m_sbnPic{};
    std::array<SkinButton*, 17> m_spnPic{};
    std::array<QLabel*, 7> m_sbgPic{};
    AnimationLabel* m_sbPic0 = nullptr;
    QWidget* m_sSevPic = nullptr;
    QLineEdit* m_spdText = nullptr;
    QLabel* m_spbLab = nullptr;
    std::array<QLabel*, 4> m_spdImg{};
    std::array<QComboBox*, 8> m_sCmb{};
    std::array<QLabel*, 8> m_sbiPic{};
    QListWidget* m_sFile1 = nullptr;
    QListWidget* m_sList0 = nullptr;
    QLineEdit* m_sTxt0 = nullptr;
    std::array<QListWidget*, 3> m_sbFile{};
    std::array<QCheckBox*, 4> m_sbChk{};
    QLabel* m_svImage = nullptr;
    std::array<QLabel*, 10> m_sBtnLab{};
    std::array<LiveLabel*, 2> m_svLab{}; // the stopwatch and the clock line
    QCheckBox* m_sChk0 = nullptr;
    std::array<QLineEdit*, 2> m_sText{};
    QTimer* m_sTimer1 = nullptr;
    QTimer* m_sTimer2 = nullptr;
    std::array<QPixmap, 2> m_frames; // SImgLst
};

} // namespace qm
