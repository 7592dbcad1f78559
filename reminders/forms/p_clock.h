#pragma once

#include "reminders/box_rules.h"
#include "reminders/reminder_settings.h"
#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/live_label.h"
#include "shell/common/forms/panel_page.h"
#include "shell/common/storage/records/set_file.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace qm {

class AlarmSounds;
class AppPaths;
class BoxGuard;
class Clock;
class MessageBoxService;
class SkinButton;

// The alarm panel: a borderless 640 x 380 page with four tabs: the upcoming events (page
// cbgPic(1)), the standard events (hourly chime, birthday and festival reminders, weekly alarm),
// the custom events (temporary alarms and five schedule rows) and six anniversaries. The three
// settings pages are loaded from and saved to records 1-15 of the settings record file.
//
// The constructor runs the form's load (cInitPanel): the upcoming-events tab, the sound lists
// of the folder "Sound", then the three settings pages, which retires past schedule rows. The
// references must outlive the form. `sounds` plays the preview buttons and the "现在报时" link;
// `messages` shows the input errors and a failed save.
//
// The host wires:
// - eventListOutdated(): cGetJieri, the rebuild of the upcoming-events list printed on clbPic()
//   (after every save; the host also runs it at start-up and on each new day);
// - cTimer1(): the running 100 ms timer of the timed alarms, the clock label ctvLab() and the
//   sprites;
// - cbnGoGo(0) from the notice window's link.
// The alarm engine and the event list read the pages through settings().
class pClock final : public PanelPage
{
    Q_OBJECT
public:
    pClock(const AppPaths& paths,
           const Clock& clock,
           AlarmSounds& sounds,
           MessageBoxService& messages,
           QWidget* parent = nullptr);

    // Shows tab `index` (0 upcoming events, 1-3 the settings pages 0-2, each loaded anew).
    void cbnGoGo(int index);
    // The save and reset buttons: 0, 2, 4 save settings page 0, 1, 2, then rebuild the list and
    // show tab 0; 1, 3, 5 load the page again.
    void cRunPageButton(int index);
    // Fills the seven sound lists from the folder "Sound" (empty lists when it is missing).
    void cFillSoundLists();
    // Loads settings page 0-2 from the settings record file (page 1 retires past schedule rows).
    void cLoadEventPage(int page);
    // Saves settings page 0-2; a failed write is shown in a "错误" box and returned.
    SetFile::Status cSaveEventPage(int page);
    // Plays the sound chosen in list i (the preview buttons).
    void cQueueAlarmSound(int i);
    // The check of a box, run when the focus leaves it: a rejection is shown and brings the focus
    // back. While the box that holds the focus is rejected, no other control of the panel and no
    // tab, save or reset takes a click; a save first checks every box of its page.
    void cCheckBox(QLineEdit* box);

    // What the pages hold now. The controls are read again only after one of them changed; the
    // reference stays valid for the panel's life (a later call may change what it holds).
    const ReminderSettings& settings() const;
    int currentTab() const { return m_tab; }

    // Controls by their names, for the alarm engine, the event list and tests.
    QCheckBox* csChk(int i) const { return m_csChk.at(i); }
    QRadioButton* csOpt(int i) const { return m_csOpt.at(i); }
    QComboBox* csCmb(int i) const { return m_csCmb.at(i); }
    QLabel* csbPic(int i) const { return m_csbPic.at(i); }
    QLineEdit* csTxt(int i) const { return m_csTxt.at(i); }
    QLineEdit* cgTxt(int i) const { return m_cgTxt.at(i); }
    QLineEdit* cvTxt(int i) const { return m_cvTxt.at(i); }
    QCheckBox* ctChk(int i) const { return m_ctChk.at(i); }
    QCheckBox* cjChk(int i) const { return m_cjChk.at(i); }
    QLineEdit* cjTxt(int i) const { return m_cjTxt.at(i); }
    QLabel* cvLab(int i) const { return m_cvLab.at(i); }
    LiveLabel* ctvLab() const { return m_ctvLab; }
    QLabel* csvLab() const { return m_csvLab; }
    QLabel* clbPic() const { return m_clbPic; }
    AnimationLabel* cbPic(int i) const { return m_cbPic.at(i); }
    QWidget* cbgPic(int i) const { return m_cbgPic.at(i); }
    SkinButton* cbnPic(int i) const { return m_cbnPic.at(i); }
    SkinButton* cbmPic(int i) const { return m_cbmPic.at(i); }
    SkinButton* cbpPic(int i) const { return m_cbpPic.at(i); }
    QTimer* cTimer1() const { return m_cTimer1; }

signals:
    // A page was saved: the upcoming-events list is to be built again.
    void eventListOutdated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BoxInfo
    {
        BoxRules::Kind kind;
        QLineEdit* monthBox = nullptr; // beside a day box
    };

    void buildLeftPane();
    void buildHeader();
    void buildEventPage();
    void buildStandardPage();
    void buildCustomPage();
    void buildAnniversaryPage();
    QWidget* soundCombo(QWidget* page, int i, int x, int y);
    QLineEdit*
    box(QWidget* page, BoxRules::Kind kind, int x, int y, int width, const QColor& background, const QString& text);
    // Runs the rule of a box, correcting its text; the message of a rejection.
    std::optional<QString> boxError(QLineEdit* box);
    void writeControls(const ReminderSettings& s, int page);
    // Marks the settings to be read again whenever a control they are read from changes.
    void watchSettings();
    ReminderSettings readSettings() const;
    void setSound(int i, const QString& name);

    const AppPaths& m_paths;
    const Clock& m_clock;
    AlarmSounds& m_sounds;
    MessageBoxService& m_messages;
    SetFile m_setFile;
    QStringList m_soundItems;

    std::array<QCheckBox*, 12> m_csChk{};
    std::array<QRadioButton*, 8> m_csOpt{};
    std::array<QButtonGroup*, 3> m_optGroups{};
    std::array<QComboBox*, 7> m_csCmb{};
    std::array<QLabel*, 7> m_csbPic{};
    std::array<QLineEdit*, 16> m_csTxt{};
    std::array<QLineEdit*, 2> m_cgTxt{};
    std::array<QLineEdit*, 9> m_cvTxt{};
    std::array<QCheckBox*, 7> m_ctChk{};
    std::array<QCheckBox*, 6> m_cjChk{};
    std::array<QLineEdit*, 24> m_cjTxt{};
    std::array<QLabel*, 3> m_cvLab{};
    std::array<AnimationLabel*, 2> m_cbPic{};
    std::array<QWidget*, 5> m_cbgPic{};
    std::array<SkinButton*, 4> m_cbnPic{};
    std::array<SkinButton*, 6> m_cbmPic{};
    std::array<SkinButton*, 7> m_cbpPic{};
    LiveLabel* m_ctvLab = nullptr;
    QLabel* m_csvLab = nullptr;
    QLabel* m_clbPic = nullptr;
    QTimer* m_cTimer1 = nullptr;
    QHash<QLineEdit*, BoxInfo> m_boxes;
    BoxGuard* m_guard = nullptr;
    int m_tab = 0;
    mutable ReminderSettings m_settings;
    mutable bool m_settingsRead = false;
};

} // namespace qm
