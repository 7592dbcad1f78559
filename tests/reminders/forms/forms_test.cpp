/*
 * Drives the alarm panel and the clock page as real widgets on temporary program folders, with
 * fake clocks, players, message boxes and a table in place of the calendar. The panel tests follow
 * values from the controls through settings() and the page buttons into the settings file and back
 * into a new panel, and check what the user is told when a box or a save is rejected. The clock
 * page tests call tick() after moving the clock and compare labels, pictures and paint counts.
 * Some tests show the widget first, because focus, exposure and painting need it.
 */
#include "platform/automation.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "reminders/alarm_sounds.h"
#include "reminders/clock_hands.h"
#include "reminders/forms/f_head.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

namespace ids = automation::selvane1;

// The alarm panel on a throw-away program folder with three sound files.
class PClockTest : public testing::Test
{
protected:
    // Opening a file for writing and letting it go leaves an empty file, which is enough for the
    // lists that go by name. The text file is there to be left out of them. This must happen
    // before a panel is made, since a new panel already has its lists filled.
    PClockTest()
    {
        QDir().mkpath(folder.paths().file(QStringLiteral("Sound")));
        for (const char* name : {"Bell.wav", "SCHOOLBE.WAV", "Tune.mp3", "readme.txt"}) {
            QFile f(folder.paths().file(QStringLiteral("Sound/") + QLatin1String(name)));
            f.open(QIODevice::WriteOnly);
        }
    }
    // Each signal that the event list is out of date adds to rebuilds, so a test can count the
    // saves that asked for a new list. The panel is built on the fixture's members and must not
    // outlive it.
    std::unique_ptr<pClock> makePanel()
    {
        auto panel = std::make_unique<pClock>(folder.paths(), clock, sounds, messages);
        QObject::connect(panel.get(), &pClock::eventListOutdated, [this] { ++rebuilds; });
        return panel;
    }

    // The order of these members matters: queue is built from the two players and sounds from
    // folder, queue and clock.
    test::TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 15, 42))};
    FakeMediaPlayer alarmPlayer;
    FakeMediaPlayer musicPlayer;
    AlarmSoundQueue queue{alarmPlayer, musicPlayer};
    AlarmSounds sounds{folder.paths(), queue, clock};
    FakeMessageBox messages;
    int rebuilds = 0;
};

TEST_F(PClockTest, LoadShowsTheEventListWithSoundsChosen)
{
    const auto panel = makePanel();
    EXPECT_EQ(panel->currentTab(), 0);
    // The chosen tab is disabled and drawn pressed, so it cannot be clicked again; the other three
    // are open to the mouse.
    EXPECT_FALSE(panel->cbnPic(0)->isEnabled());
    EXPECT_EQ(panel->cbnPic(0)->face(), SkinButton::Face::Pressed);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(panel->cbnPic(i)->isEnabled());
    // isHidden is asked because the panel is not shown: isVisible would be false for both pages,
    // whichever was chosen.
    EXPECT_FALSE(panel->cbgPic(1)->isHidden());
    EXPECT_TRUE(panel->cbgPic(2)->isHidden());
    EXPECT_EQ(panel->cvLab(0)->text(), QStringLiteral("今日事件列表"));
    // readme.txt is missing here: only the sound files are offered.
    const QStringList items = {QStringLiteral("Bell.wav"), QStringLiteral("SCHOOLBE.WAV"), QStringLiteral("Tune.mp3")};
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(panel->csCmb(i)->count(), 3);
        // Without saved settings the fifth list starts on SCHOOLBE.WAV and the others on the first
        // name.
        EXPECT_EQ(panel->csCmb(i)->currentText(), i == 4 ? items[1] : items[0]) << i;
    }
    EXPECT_TRUE(panel->csOpt(0)->isChecked());
    // No lead time for birthdays is chosen until the user or a settings file chooses one.
    EXPECT_FALSE(panel->csOpt(2)->isChecked() || panel->csOpt(3)->isChecked() || panel->csOpt(4)->isChecked());
    EXPECT_TRUE(messages.shown.isEmpty());
    // Opening the panel only reads; the settings file first appears with a save.
    EXPECT_FALSE(QFile::exists(folder.paths().setFilePath()));
}

TEST_F(PClockTest, ComboArrowShowsTheFocus)
{
    const auto panel = makePanel();
    // Images of different formats compare as unequal, so the picture from the list is converted to
    // the format of the shown one first.
    const auto arrowIs = [&](int i, int picture) {
        return panel->csbPic(i)->pixmap().toImage() ==
               ImageList::imgLstImage(picture).convertToFormat(panel->csbPic(i)->pixmap().toImage().format());
    };
    EXPECT_TRUE(arrowIs(2, 13));
    // The focus events are sent straight to the list, so the test needs no active window. Picture
    // 14 marks the focused list and 13 the others, and the neighbour's arrow must not change.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(panel->csCmb(2), &in);
    EXPECT_TRUE(arrowIs(2, 14));
    EXPECT_TRUE(arrowIs(3, 13));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(panel->csCmb(2), &out);
    EXPECT_TRUE(arrowIs(2, 13));
}

// The chosen tab shows face 22 of `ImgLst` (the face a button of faces 22 shows) and takes no
// click, whatever the pointer did over it and after any round of tab switches by the mouse.
TEST_F(PClockTest, ChosenTabKeepsItsFaceThroughPointerMovesAndTabSwitches)
{
    const auto panel = makePanel();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const QPoint away(400, 370);
    // Checks all four tabs after each step, because a switch changes two of them: the new one is
    // disabled and pressed, the old one must be enabled and back to its normal face.
    const auto checkChosen = [&](int chosen, const char* when) {
        for (int i = 0; i < 4; ++i) {
            SkinButton* tab = panel->cbnPic(i);
            // A button with face 22 for all its states, of the same size and caption, gives the
            // expected picture. Comparing grabs catches a wrong drawing even when face() reports
            // the right state.
            SkinButton pressedFace(22, 22, 22, tab->size());
            pressedFace.setCaption(ImageList::picture(QStringLiteral("alarm_tab_%1").arg(i)));
            const bool isChosen = i == chosen;
            EXPECT_EQ(tab->isEnabled(), !isChosen) << when << ", tab " << i;
            EXPECT_EQ(tab->face(), isChosen ? SkinButton::Face::Pressed : SkinButton::Face::Normal)
                << when << ", tab " << i;
            if (isChosen) {
                EXPECT_EQ(tab->grab().toImage(), pressedFace.grab().toImage()) << when << ", tab " << i;
            }
        }
        EXPECT_EQ(panel->currentTab(), chosen) << when;
    };

    // Over the chosen tab and off it, by movement and by enter and leave events alone.
    QTest::mouseMove(panel.get(), panel->cbnPic(0)->mapTo(panel.get(), QPoint(37, 12)));
    QTest::mouseMove(panel.get(), away);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // These events go to the tab directly and do not depend on how the platform reports the
    // pointer.
    QApplication::sendEvent(panel->cbnPic(0), &enter);
    QApplication::sendEvent(panel->cbnPic(0), &leave);
    QTest::mouseClick(panel->cbnPic(0), Qt::LeftButton, {}, QPoint(10, 10));
    checkChosen(0, "after hovering and leaving");

    // A round of switches by the mouse: onto a tab, click, stay, leave; a click on the chosen one
    // does nothing.
    for (int tab : {1, 2, 3, 0, 2, 1, 0}) {
        // The tab is still enabled here, so the first click chooses it. The second click lands on
        // the same tab after it has been disabled.
        SkinButton* button = panel->cbnPic(tab);
        const QPoint over = button->mapTo(panel.get(), QPoint(37, 12));
        QTest::mouseMove(panel.get(), over);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 12));
        QTest::mouseMove(panel.get(), over + QPoint(1, 1));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(37, 12));
        QTest::mouseMove(panel.get(), away);
        // Sent by hand so that the tab receives a leave event while it is disabled, when a face
        // left over from hovering could replace the pressed one.
        QApplication::sendEvent(button, &leave);
        checkChosen(tab, "after choosing it");
    }
}

// Expects a name that fits to be shown in full and a longer one to be cut to a true beginning with
// an ellipsis. Which branch a name takes depends on the font, so both are computed here from the
// same metrics.
TEST_F(PClockTest, SoundListsShowNamesWholeOrCutWithAnEllipsis)
{
    const auto panel = makePanel();
    panel->show();
    for (int i = 0; i < 7; ++i) {
        QComboBox* combo = panel->csCmb(i);
        EXPECT_EQ(combo->font().family(), panel->font().family()) << i;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The space for text is the edit field as the style lays it out, less 2 pixels.
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() -
            2;
        // The list sits two levels below its frame, and the frame is what knows the text as drawn;
        // currentText always gives the whole name.
        const auto* frame = qobject_cast<const ComboFocusFrame*>(combo->parentWidget()->parentWidget());
        ASSERT_NE(frame, nullptr);
        for (int item = 0; item < combo->count(); ++item) {
            combo->setCurrentIndex(item);
            const QString name = combo->currentText();
            const QString shown = frame->shownText();
            if (combo->fontMetrics().horizontalAdvance(name) <= room) {
                EXPECT_EQ(shown, name) << i;
            } else {
                EXPECT_EQ(shown.back(), QChar(0x2026)) << i << " " << name.toStdString();
                // Without its last character, the ellipsis, the shown text must be how the name
                // starts: "SCHOOL…" would pass for SCHOOLBE.WAV.
                EXPECT_TRUE(name.startsWith(shown.chopped(1))) << i;
                EXPECT_LE(combo->fontMetrics().horizontalAdvance(shown), room) << i;
            }
        }
    }
}

TEST_F(PClockTest, SavedPagesComeBackInTheNextRun)
{
    {
        // The inner block destroys the first panel before the second is made, so what the second
        // one shows can have come only from the settings file.
        const auto panel = makePanel();
        panel->cbnGoGo(1);
        panel->csChk(1)->setChecked(true);
        panel->csOpt(1)->setChecked(true);
        panel->csOpt(4)->setChecked(true);
        panel->ctChk(3)->setChecked(true);
        panel->csTxt(0)->setText(QStringLiteral("06"));
        panel->csCmb(3)->setCurrentIndex(2);
        // Button 0 saves the standard page and returns to the event list. Buttons 2 and 4 save the
        // next two pages, and each save asks for a new event list, three in all.
        panel->cRunPageButton(0);
        EXPECT_EQ(rebuilds, 1);
        EXPECT_EQ(panel->currentTab(), 0);
        panel->cbnGoGo(2);
        panel->csChk(8)->setChecked(true);
        // Schedule rows have two number boxes each: 6 and 7 belong to the first row, so box 8 is
        // the month of the second.
        panel->csTxt(8)->setText(QStringLiteral("12"));
        panel->cvTxt(5)->setText(QStringLiteral("交报告"));
        panel->cRunPageButton(2);
        panel->cbnGoGo(3);
        // Anniversaries take four boxes a row, with the year first and the memo last: box 3 is the
        // memo of row 0 and box 7 that of row 1.
        panel->cjTxt(7)->setText(QStringLiteral("结婚纪念日"));
        panel->cjChk(1)->setChecked(true);
        panel->cRunPageButton(4);
        EXPECT_EQ(rebuilds, 3);
    }
    const auto panel = makePanel();
    const ReminderSettings s = panel->settings();
    EXPECT_TRUE(s.standard.chimeOnHalfHour);
    EXPECT_EQ(s.standard.timeRule, 1);
    EXPECT_EQ(s.standard.birthdayOption, 4);
    EXPECT_TRUE(s.standard.weekDays[3]);
    EXPECT_EQ(s.standard.weekHour, QStringLiteral("06"));
    // The list was set to index 2, but the setting holds the file name, not the index.
    EXPECT_EQ(s.sounds[SoundWeekAlarm], QStringLiteral("Tune.mp3"));
    EXPECT_TRUE(s.schedule[1].on);
    EXPECT_EQ(s.schedule[1].month, QStringLiteral("12"));
    EXPECT_EQ(s.schedule[1].text, QStringLiteral("交报告"));
    EXPECT_TRUE(s.anniversaries[1].on);
    EXPECT_EQ(s.anniversaries[1].memo, QStringLiteral("结婚纪念日"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PClockTest, SwitchingTabsAndResetDiscardUnsavedEdits)
{
    const auto panel = makePanel();
    panel->cbnGoGo(3);
    panel->cjTxt(0)->setText(QStringLiteral("1999"));
    // Button 5 resets the anniversary page to what is stored. The file does not exist yet, so the
    // typed year gives way to an empty box.
    panel->cRunPageButton(5);
    EXPECT_EQ(panel->cjTxt(0)->text(), QString()); // nothing stored yet
    panel->cvTxt(1)->setText(QStringLiteral("喝水"));
    panel->cbnGoGo(2);
    EXPECT_EQ(panel->cvTxt(1)->text(), QStringLiteral("喝水")); // temporary alarms are never loaded
}

TEST_F(PClockTest, FailedSaveTellsTheUser)
{
    // A folder at the file's own path makes the write fail for any user, root included, so this
    // test needs no permissions.
    ASSERT_TRUE(QDir().mkpath(folder.paths().setFilePath())); // a folder where the file should be
    const auto panel = makePanel();
    for (int page = 0; page < 3; ++page) {
        // Cleared for each page, so the count below means one message per failed save.
        messages.shown.clear();
        // The error is both returned to the caller and shown to the user, and the two texts must
        // be the same.
        const SetFile::Status status = panel->cSaveEventPage(page);
        EXPECT_FALSE(status.ok());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("错误"));
        EXPECT_EQ(messages.shown[0].text, status.error);
        EXPECT_EQ(messages.shown[0].text.toStdString(),
                  QStringLiteral("无法保存设置文件“%1”：这是一个文件夹，不是文件")
                      .arg(folder.paths().setFilePath())
                      .toStdString());
    }
}

// A read-only program folder stops only an ordinary user: run as root, the test runs again as one.
TEST_F(PClockTest, SaveButtonInAReadOnlyProgramFolderTellsTheUser)
{
    // File permissions do not stop root, so the save would succeed there. In that case this run
    // only starts the other one and returns its outcome.
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    const auto panel = makePanel();
    panel->cbnGoGo(3);
    panel->cjTxt(7)->setText(QStringLiteral("结婚纪念日"));
    panel->cjChk(1)->setChecked(true);
    // Read and execute without write: the folder can still be entered and read, but no file can be
    // created in it.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    panel->cRunPageButton(4); // the anniversary page's save button
    // Write permission comes back before the first check, because an ASSERT that fails leaves the
    // test at once and the temporary folder could then not be emptied.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("错误"));
    EXPECT_EQ(messages.shown[0].text.toStdString(),
              QStringLiteral("无法保存设置文件“%1”：没有权限").arg(folder.paths().setFilePath()).toStdString());
    EXPECT_FALSE(QFile::exists(folder.paths().setFilePath()));
}

TEST_F(PClockTest, RejectedBoxShowsItsMessageOnceAndKeepsTheRule)
{
    const auto panel = makePanel();
    panel->cbnGoGo(2);
    panel->csTxt(6)->setText(QStringLiteral("04"));
    panel->csTxt(7)->setText(QStringLiteral("45"));
    // Day 45 is refused with a message and the box is set to 30, a day that April has.
    panel->cCheckBox(panel->csTxt(7));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("请输入正确的日期！"));
    EXPECT_EQ(panel->csTxt(7)->text(), QStringLiteral("30"));

    // An empty memo is refused with a message of its own.
    panel->cjTxt(3)->clear();
    panel->cCheckBox(panel->cjTxt(3));
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("请输入纪念内容！"));
    // An emptied hour box is not refused: it is filled with 0 and nothing is shown, so the message
    // count stays at 2.
    panel->csTxt(0)->clear();
    panel->cCheckBox(panel->csTxt(0));
    EXPECT_EQ(panel->csTxt(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(messages.shown.size(), 2);
}

// A message box takes the focus while it is shown, as a modal dialog does.
class FocusTakingMessageBox final : public MessageBoxService
{
public:
    // Moves the focus while the caller is still inside its check, so a second focus change happens
    // before the first one has been dealt with. With no target set it just records the text.
    void inform(const QString&, const QString& text) override
    {
        shown.append(text);
        if (takeFocusTo)
            takeFocusTo->setFocus(Qt::OtherFocusReason);
    }
    bool askYesNo(const QString&, const QString&) override { return true; }
    QStringList shown;
    QWidget* takeFocusTo = nullptr;
};

// The risk here is a chain: the message moves the focus, the box that receives it loses it again
// when the focus is put back, and its own check would show a second message.
TEST_F(PClockTest, FocusLossCheckRunsOnceWhileItsMessageIsShown)
{
    FocusTakingMessageBox focusMessages;
    pClock panel(folder.paths(), clock, sounds, focusMessages);
    panel.show();
    // Qt gives the focus only to a widget in the active window, so without this line the memo
    // would never lose it and no check would run.
    QApplication::setActiveWindow(&panel);
    panel.cbnGoGo(3);
    QLineEdit* memo = panel.cjTxt(3);
    QLineEdit* otherMemo = panel.cjTxt(7);
    otherMemo->clear(); // would be rejected too if its check ran
    focusMessages.takeFocusTo = otherMemo;
    memo->setFocus();
    // Guards the setup: without the focus here, the next move would not be a loss for the memo.
    ASSERT_TRUE(memo->hasFocus());
    memo->clear();
    panel.cjTxt(0)->setFocus(); // leaving the emptied memo
    // One message and no more, although otherMemo is also empty and also lost the focus.
    EXPECT_EQ(focusMessages.shown, QStringList{QStringLiteral("请输入纪念内容！")});
    // The focus ends on the refused box, not on the one just chosen or the one the message moved
    // to, so the user can correct it.
    EXPECT_TRUE(memo->hasFocus());
}

TEST_F(PClockTest, NumberBoxesTakeDigitsOnly)
{
    const auto panel = makePanel();
    panel->cbnGoGo(3);
    QLineEdit* year = panel->cjTxt(0);
    year->clear();
    // Letters and the minus sign are swallowed one by one while the digits around them stay.
    QTest::keyClicks(year, QStringLiteral("2a0-1x9"));
    EXPECT_EQ(year->text(), QStringLiteral("2019"));
    year->clear();
    // Pasted text passes the same filter: the digits are kept and joined, rather than the whole
    // paste being refused.
    QApplication::clipboard()->setText(QStringLiteral("19年87"));
    year->paste();
    EXPECT_EQ(year->text(), QStringLiteral("1987"));
    // Memo boxes carry no filter, so letters and digits both stay.
    QLineEdit* memo = panel->cjTxt(3);
    memo->clear();
    QTest::keyClicks(memo, QStringLiteral("ab12"));
    EXPECT_EQ(memo->text(), QStringLiteral("ab12"));
}

TEST_F(PClockTest, OnceAlarmBoxRecordsTheTimeOfItsClick)
{
    const auto panel = makePanel();
    panel->cbnGoGo(2);
    // The clock stands at 09:15:42, and that time of day becomes the start of the alarm.
    panel->csChk(5)->click();
    EXPECT_EQ(panel->csvLab()->text(), QStringLiteral("09:15:42"));
    clock.advanceMs(60'000);
    // This second click unticks the box and still records the time, so the label follows each
    // click and not the state.
    panel->csChk(5)->click();
    EXPECT_EQ(panel->csvLab()->text(), QStringLiteral("09:16:42"));
    EXPECT_EQ(panel->settings().temporary.onceStart, QStringLiteral("09:16:42"));
}

// The alarm engine reads the pages on every tick from what was read last: every change of a
// control, made by the program or by the user, after the pages were read is in the next read.
TEST_F(PClockTest, SettingsFollowEveryChangeOfTheControlsAfterTheyWereRead)
{
    const auto panel = makePanel();
    pClock& p = *panel;
    // Each case pairs a change with a test of the settings read after it. The cases share one
    // panel and run in order, so changes pile up; the first three look at the control's present
    // state instead of assuming one.
    const struct
    {
        const char* change;
        std::function<void()> make;
        std::function<bool(const ReminderSettings&)> seen;
    } cases[] = {
        {"box ticked",
         [&] { p.csChk(1)->setChecked(!p.csChk(1)->isChecked()); },
         [&](const ReminderSettings& s) { return s.standard.chimeOnHalfHour == p.csChk(1)->isChecked(); }},
        {"weekday clicked",
         [&] { p.ctChk(3)->click(); },
         [&](const ReminderSettings& s) { return s.standard.weekDays[3] == p.ctChk(3)->isChecked(); }},
        {"option chosen",
         [&] { p.csOpt(p.csOpt(0)->isChecked() ? 1 : 0)->setChecked(true); },
         [&](const ReminderSettings& s) { return s.standard.timeRule == (p.csOpt(0)->isChecked() ? 0 : 1); }},
        {"digits typed",
         [&] {
             // The old digits are selected so that typing replaces them instead of being added to
             // them.
             p.csTxt(0)->selectAll();
             QTest::keyClicks(p.csTxt(0), QStringLiteral("06"));
         },
         [](const ReminderSettings& s) { return s.standard.weekHour == QStringLiteral("06"); }},
        {"text set",
         [&] { p.cjTxt(7)->setText(QStringLiteral("结婚纪念日")); },
         [](const ReminderSettings& s) { return s.anniversaries[1].memo == QStringLiteral("结婚纪念日"); }},
        {"sound chosen",
         [&] { p.csCmb(3)->setCurrentIndex(2); },
         [](const ReminderSettings& s) { return s.sounds[3] == QStringLiteral("Tune.mp3"); }},
        {"once-alarm clicked",
         [&] {
             // The clock moves only here, so the click comes at 09:15:42 + 5 s = 09:15:47.
             clock.advanceMs(5'000);
             p.csChk(5)->click();
         },
         [](const ReminderSettings& s) {
             return s.temporary.onceOn && s.temporary.onceStart == QStringLiteral("09:15:47");
         }},
        {"once-alarm start set",
         [&] { p.csvLab()->setText(QStringLiteral("10:00:00")); },
         [](const ReminderSettings& s) { return s.temporary.onceStart == QStringLiteral("10:00:00"); }},
    };
    // The first read in each round makes sure that there is an earlier result which the change
    // must outdate. Without it, a panel that kept old settings after a change could still pass.
    for (const auto& c : cases) {
        (void)p.settings();
        c.make();
        EXPECT_TRUE(c.seen(p.settings())) << c.change;
    }
}

TEST_F(PClockTest, PreviewPlaysTheChosenSound)
{
    const auto panel = makePanel();
    // Lists count from 0, so index 2 is Tune.mp3.
    panel->csCmb(6)->setCurrentIndex(2);
    panel->cQueueAlarmSound(6);
    // The player has the file open as soon as the sound is queued, without a tick, because nothing
    // else was waiting.
    EXPECT_TRUE(alarmPlayer.openFile().endsWith(QStringLiteral("Sound/Tune.mp3")))
        << alarmPlayer.openFile().toStdString();
}

TEST_F(PClockTest, MissingSoundFolderGivesEmptyLists)
{
    // Removed before the panel is made, because the fixture's constructor has already created the
    // folder.
    ASSERT_TRUE(QDir(folder.paths().file(QStringLiteral("Sound"))).removeRecursively());
    const auto panel = makePanel();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(panel->csCmb(i)->count(), 0);
    // A list without items has no current text, so the setting becomes an empty name, and the user
    // is not bothered with a message.
    EXPECT_TRUE(panel->settings().sounds[0].isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Answers the calendar's methods from a fixed table.
class FixedCalendar final : public automation::Dispatch
{
public:
    // Answers by id alone, whatever the arguments, and an id outside the table gives an empty
    // string and still counts as success. The count lets a test show that the calendar was not
    // asked again.
    automation::InvokeResult invoke(automation::DispId id, automation::InvokeKind, const QVariantList&) override
    {
        ++calls;
        return automation::InvokeResult::success(texts.value(id));
    }
    void advise(automation::EventSink*) override { }
    void unadvise(automation::EventSink*) override { }
    int calls = 0;
    // Not constant: a test may replace entries and then have the page read its dates again.
    QHash<automation::DispId, QString> texts = {{ids::GetChineseYear, QStringLiteral("庚寅年")},
                                                {ids::GetChineseMonth, QStringLiteral("九月")},
                                                {ids::GetChineseDay, QStringLiteral("廿五")},
                                                {ids::GetChineseAnimal, QStringLiteral("虎")},
                                                {ids::GetConstellation, QStringLiteral("天蝎座")}};
};

TEST(FHeadForm, LoadShowsTodayTheMonthAndTheDefaultAvatar)
{
    // The flower texts come from the database, so this folder is made with a copy of it.
    const test::TempProgramFolder folder(true);
    FakeClock clock(QDateTime(QDate(2010, 11, 1), QTime(3, 0, 0)));
    FixedCalendar calendar;
    FHead head(folder.paths(), clock, calendar);
    EXPECT_EQ(head.fTime(0)->text(), QStringLiteral("2010年11月1日"));
    // The lunar date is the calendar's year, month and day joined without spaces.
    EXPECT_EQ(head.fTime(1)->text(), QStringLiteral("庚寅年九月廿五"));
    EXPECT_EQ(head.fTime(2)->text(), QStringLiteral("星期一"));
    EXPECT_EQ(head.fTime(3)->text(), QStringLiteral("生肖[虎]"));
    EXPECT_EQ(head.fTime(4)->text(), QStringLiteral("星座[天蝎座]"));
    EXPECT_EQ(head.fTime(5)->text(), QStringLiteral("03点00分00秒"));
    EXPECT_EQ(head.fvLab(0)->text(), QStringLiteral("十一月山茶花开"));
    EXPECT_EQ(head.fvLab(1)->text(), QStringLiteral("行来何处湿青衫？"));
    EXPECT_EQ(head.fvLab(3)->text(), QStringLiteral("11月07日 立冬"));
    EXPECT_EQ(head.fvLab(4)->text(), QStringLiteral("11月22日 小雪"));
    // At exactly three o'clock the hour hand lies level, which fixes its end point; the tolerance
    // allows for rounding in the trigonometry.
    const ClockHands::Line hour = head.hms1(2);
    EXPECT_NEAR(hour.x2, 63, 1e-3);
    EXPECT_NEAR(hour.y2, 44, 1e-3);
    // No profile is saved, so the avatar is picture 22 and the sex picture is number 1. Both are
    // converted to the format of the shown image before they are compared.
    EXPECT_EQ(head.fImg(0)->pixmap().toImage(),
              ImageList::gImgLstImage(22).convertToFormat(head.fImg(0)->pixmap().toImage().format()));
    EXPECT_EQ(head.fImg(1)->pixmap().toImage(),
              ImageList::gImgLstImage(1).convertToFormat(head.fImg(1)->pixmap().toImage().format()));
    EXPECT_TRUE(head.fTimer1()->isActive());

    // Shown, ticks within the day call nothing; the first day of a month changes dates, terms
    // and flower.
    head.show();
    // Taken after show(), so that calls made while the page appears do not count against the tick.
    const int calls = calendar.calls;
    clock.set(QDateTime(QDate(2010, 11, 1), QTime(3, 0, 1)));
    head.tick();
    EXPECT_EQ(calendar.calls, calls);
    clock.set(QDateTime(QDate(2010, 12, 1), QTime(0, 0, 0)));
    // The jump to midnight on 1 December changes day and month at once, so a single tick has to
    // renew the date, the solar terms and the flower.
    head.tick();
    EXPECT_EQ(head.fTime(0)->text(), QStringLiteral("2010年12月1日"));
    EXPECT_EQ(head.fvLab(3)->text(), QStringLiteral("12月07日 大雪"));
    EXPECT_EQ(head.fvLab(0)->text(), QStringLiteral("十二月水仙开"));
}

// Every lunar date shows whole inside the clock box: the longest ones (a leap month with a
// three-character name and a two-character day) in a smaller font, the others in the page's.
TEST(FHeadForm, LunarDateShowsWholeInsideItsBox)
{
    const test::TempProgramFolder folder;
    FakeClock clock;
    FixedCalendar calendar;
    FHead head(folder.paths(), clock, calendar);
    QLabel* lunar = head.fTime(1);
    const int boxWidth = lunar->parentWidget()->width();
    const struct
    {
        const char* year;
        const char* month;
        const char* day;
    } dates[] = {
        {"庚子年(闰)", "十二月", "三十"},
        {"癸丑年(闰)", "十一月", "二十"},
        {"庚子年(闰)", "四月", "初一"},
        {"庚寅年", "十一月", "廿五"},
        {"庚寅年", "九月", "初十"},
    };
    for (const auto& d : dates) {
        // The new texts are not seen until fShowDates asks the calendar again.
        calendar.texts[ids::GetChineseYear] = QString::fromUtf8(d.year);
        calendar.texts[ids::GetChineseMonth] = QString::fromUtf8(d.month);
        calendar.texts[ids::GetChineseDay] = QString::fromUtf8(d.day);
        head.fShowDates();
        head.show(); // a label first shown with the smaller font keeps room for the page's
        const QString whole = QString::fromUtf8(d.year) + QString::fromUtf8(d.month) + QString::fromUtf8(d.day);
        // Measured with the font that the label ended up with, which may be smaller than the
        // page's.
        const QFontMetrics metrics(lunar->font());
        EXPECT_EQ(lunar->text(), whole);
        EXPECT_LE(metrics.horizontalAdvance(whole), lunar->width()) << whole.toStdString();
        EXPECT_GE(lunar->height(), metrics.height()) << whole.toStdString();
        EXPECT_LT(lunar->geometry().right(), boxWidth - 1) << "inside the box's grey frame";
        // Checks both directions: a date that is too wide must be made smaller, and one that fits
        // must have the page's size. One label serves all the dates, so a short one after a long
        // one also shows that the size is put back.
        const bool fitsThePageFont = QFontMetrics(head.font()).horizontalAdvance(whole) <= lunar->width();
        EXPECT_EQ(QFontInfo(lunar->font()).pixelSize() == QFontInfo(head.font()).pixelSize(), fitsThePageFont)
            << whole.toStdString() << ": made smaller only when needed";
    }
}

// Counts the paint events of the widgets it watches.
class PaintCount final : public QObject
{
public:
    // Counting starts with construction, so paints that were handled before it are left out.
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false below lets the event go on to the widget, so watching does not stop it
        // from painting.
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST(FHeadForm, ClockPaintsOnceASecondAndWaitsWhileHidden)
{
    const test::TempProgramFolder folder(true);
    // Starts 50 ms before a new second, so that one step of 100 ms is enough to cross into it.
    FakeClock clock(QDateTime(QDate(2010, 11, 1), QTime(3, 0, 0, 950)));
    FixedCalendar calendar;
    FHead head(folder.paths(), clock, calendar);
    // Otherwise the page's own timer could fire inside processEvents and add ticks that the test
    // did not make.
    head.fTimer1()->stop(); // the test ticks by hand
    head.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&head));
    // Handles the paints left over from showing the window before the measured part begins.
    QCoreApplication::processEvents();
    // The first new second takes the copy of what lies beneath the clock.
    clock.advanceMs(100);
    head.tick();
    QCoreApplication::processEvents();
    PaintCount clockPaints(head.clockBox());
    const QPixmap before = head.clockBox()->pixmap();
    for (int i = 0; i < 10; ++i) { // 03:00:01.150 to 03:00:02.050
        clock.advanceMs(100);
        head.tick();
        // Qt merges pending updates of a widget into one paint. Handling events after each tick
        // keeps needless repaints apart, so they would be counted.
        QCoreApplication::processEvents();
    }
    // The ten ticks cross one boundary, 03:00:02.000, and the nine others must not paint.
    EXPECT_EQ(clockPaints.paints, 1);
    EXPECT_NE(head.clockBox()->pixmap().cacheKey(), before.cacheKey());
    EXPECT_EQ(head.fTime(5)->text(), QStringLiteral("03点00分02秒"));

    // Hidden, the clock waits; shown again, it is brought up to date before it paints.
    head.hide();
    // From 03:00:02.050 this leads to 03:00:07.050. The hidden page keeps the old text through the
    // tick, and show() alone brings in the new one.
    clock.advanceMs(5000);
    head.tick();
    EXPECT_EQ(head.fTime(5)->text(), QStringLiteral("03点00分02秒"));
    head.show();
    EXPECT_EQ(head.fTime(5)->text(), QStringLiteral("03点00分07秒"));
}

TEST(FHeadForm, SavedProfileShowsItsAvatarAndSexPicture)
{
    const test::TempProgramFolder folder;
    QImage avatar(158, 135, QImage::Format_RGB32);
    avatar.fill(Qt::red);
    // The picture and the profile must be on disk before the page is made, because the page is
    // checked straight after construction.
    QDir().mkpath(folder.paths().file(QStringLiteral("Skins/Gravatar")));
    ASSERT_TRUE(avatar.save(folder.paths().file(QStringLiteral("Skins/Gravatar/me.png"))));
    // The profile names the avatar by file name only, and the page finds it in Skins/Gravatar.
    ASSERT_TRUE(SetFile(folder.paths().setFilePath())
                    .write({{RecProfile, SetRec{16, 1, QStringLiteral("201001010000"), {}, QStringLiteral("me.png")}}})
                    .ok());
    FakeClock clock;
    FixedCalendar calendar;
    FHead head(folder.paths(), clock, calendar); // no database: the flower keeps November's texts
    EXPECT_EQ(head.fImg(0)->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    // The second value of the record is 1 here and leads to picture 2, where the page without a
    // profile shows picture 1.
    EXPECT_EQ(head.fImg(1)->pixmap().toImage(),
              ImageList::gImgLstImage(2).convertToFormat(head.fImg(1)->pixmap().toImage().format()));
    EXPECT_EQ(head.fvLab(0)->text(), QStringLiteral("十一月山茶花开"));
}

} // namespace
} // namespace qm
