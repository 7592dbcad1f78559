/*
 * Checks the password prompt: when it appears, what it keeps from the user, and what is given back
 * once it goes. A test stores a password record before MInitMain, and the record's flag string
 * picks the lock: a 1 in first place locks the whole window at start, a 1 in fourth place locks
 * the alarm panel, panel 3. PromptCoverTest runs one sequence of keys and clicks under three
 * locks. It takes snapshots with valuesOf, enabledOf and playerLogs and compares them again after
 * the attempts or after the password.
 */
#include "reminders/forms/alarm_panel_driver.h"
#include "shell/common/forms/skin_button.h"
#include "shell/s_pass_word.h"
#include "tests/shell/main_window_rig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace qm {
namespace {

using test::fakePlayers;
using test::inside;
using test::MainWindowTest;
using test::writeFile;

// The alarms go on behind the locked window: a one-shot alarm fires and unticks its box although
// the panel takes no input from the user.
TEST_F(MainWindowTest, OneShotAlarmsUntickBehindTheLockedWindow)
{
    setPasswordRecord(QStringLiteral("100000000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    ASSERT_TRUE(main->isPromptVisible());
    // setText and setChecked work on disabled widgets too, so the alarms can be set behind the
    // prompt although the user could not do it.
    pClock* panel = clockPanel();
    panel->csTxt(4)->setText(QStringLiteral("23"));
    panel->csTxt(5)->setText(QStringLiteral("59"));
    panel->csChk(6)->setChecked(true);
    panel->cgTxt(1)->setText(QStringLiteral("1"));
    // One minute away from the 23:59:59 expected at the end, so a label nobody touched fails the
    // last check.
    panel->csvLab()->setText(QStringLiteral("23:58:59"));
    panel->csChk(5)->setChecked(true);
    ASSERT_FALSE(panel->csChk(6)->isEnabled()) << "shut off behind the prompt";

    panels->alarms().tick();
    // The alarm at 23:59 fires on the second tick of its minute; the fake clock stands still at
    // 23:59:59.9 between the two.
    panels->alarms().tick();
    // One notice for each of the two ticked boxes.
    EXPECT_EQ(notices.shown.size(), 2);
    EXPECT_FALSE(panel->csChk(5)->isChecked());
    EXPECT_FALSE(panel->csChk(6)->isChecked());
    EXPECT_EQ(panel->csvLab()->text(), "23:59:59") << "the once-after box's click action ran";
}

TEST_F(MainWindowTest, StartLockDocksPromptThatOpensWithTheUserPassword)
{
    setPasswordRecord(QStringLiteral("100100000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    ASSERT_NE(main->prompt(), nullptr);
    EXPECT_TRUE(main->isPromptVisible());
    // "999" marks the whole window as locked; the mark goes back to "0" once the password is
    // accepted.
    EXPECT_EQ(main->state().mfp(MainState::LockMark), "999");
    main->MbtPicGoGo(5);
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0") << "whole window locked: no switch";

    sPassWord* prompt = main->prompt();
    // The first call finds the box empty and the second a wrong password. Each gives its own
    // message, and the wrong text is cleared.
    prompt->PwdFp();
    prompt->pText()->setText(QStringLiteral("secret-2"));
    prompt->PwdFp();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].title, "错误");
    EXPECT_EQ(messages.shown[0].text, "请输入密码！");
    EXPECT_EQ(messages.shown[1].text, "密码不正确！");
    EXPECT_TRUE(prompt->pText()->text().isEmpty());
    EXPECT_TRUE(main->isPromptVisible());

    // 17 characters go in and the box keeps the first 15.
    prompt->pText()->setText(QStringLiteral("0123456789abcdefg"));
    EXPECT_EQ(prompt->pText()->text(), "0123456789abcde") << "at most 15 characters";
    prompt->pText()->setText(QStringLiteral("secret-1"));
    emit prompt->pText()->returnPressed(); // Enter does what "Login" does
    EXPECT_FALSE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::LockMark), "0");
    // Still the two messages from before: a right password shows none.
    EXPECT_EQ(messages.shown.size(), 2);

    main->MbtPicGoGo(3); // the alarm panel has its own lock
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "3");
}

// What the controls of a form hold: ticks, texts, chosen items.
QStringList valuesOf(const QWidget* form)
{
    // Each button, line edit or combo box adds one entry in findChildren order, so two lists match
    // position by position as long as the form gains or loses no such child. A button that cannot
    // be checked counts as "0".
    QStringList values;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            values << QString::number(b->isChecked());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            values << e->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            values << QString::number(c->currentIndex());
    }
    return values;
}

// Which widgets of a form are enabled, the form first.
QList<bool> enabledOf(const QWidget* form)
{
    // isEnabled is also false when a parent is disabled, so under a covered form the whole list
    // reads false. Lists are therefore compared only when both were taken with the form open.
    QList<bool> enabled{form->isEnabled()};
    for (const QWidget* w : form->findChildren<QWidget*>())
        enabled << w->isEnabled();
    return enabled;
}

// The shown controls of a form that a click could work: buttons, boxes, lists, skinned buttons
// and the labels that work as links.
QList<QWidget*> clickableIn(const QWidget* form)
{
    QList<QWidget*> found;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // A widget without a cursor of its own reports its parent's, so children of a link label
        // count as well. The visibility test leaves out controls on pages not shown.
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<SkinButton*>(w) ||
                             w->cursor().shape() == Qt::PointingHandCursor;
        if (control && w->isVisible())
            found << w;
    }
    return found;
}

// The test treats whatever is not Panel as a lock of the whole window, so a value added here falls
// under that rule.
enum class Lock { StartUp, ShownAgain, Panel };

// The tab is not read for StartUp, where the alarm panel is not opened before the lock.
struct LockCase
{
    const char* name;
    Lock lock;
    int tab; // the alarm panel's tab shown before the lock
};

// googletest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes, so it has to stay in the namespace of LockCase.
void PrintTo(const LockCase& c, std::ostream* os)
{
    *os << c.name;
}

// The prompt in front of what it locks, under each kind of lock.
class PromptCoverTest : public MainWindowTest, public testing::WithParamInterface<LockCase>
{
protected:
    void showActive()
    {
        main->show();
        // QApplication::focusWidget is null while no window of the program is active, and the
        // focus checks depend on it.
        QApplication::setActiveWindow(main.get());
    }
    void typePassword(const QString& password)
    {
        // Needs a prompt that has been made already; prompt() is null until a lock has asked for
        // one.
        main->prompt()->pText()->setText(password);
        emit main->prompt()->pText()->returnPressed();
    }
    QStringList playerLogs() const
    {
        QStringList logs;
        // The cast holds because the fixture fills all three places from fakePlayers.
        for (const MediaPlayer* p : {&ziYuan->MMc1(), &ziYuan->MMc2(), &ziYuan->MMc3()})
            logs += static_cast<const FakeMediaPlayer*>(p)->log();
        return logs;
    }
};

// Goes through four stages: reach the lock with known values and focus, try Tab, keys and clicks
// against it, compare with the snapshots, then unlock and compare again. Every attempt must leave
// the focus inside the prompt.
TEST_P(PromptCoverTest, NothingBehindThePromptTakesKeysOrClicksAndTheRightPasswordGivesItBack)
{
    const LockCase c = GetParam();
    const QString song = folder.paths().file("Music/a.mp3");
    writeFile(song, "x");
    // With a song listed, a music button that got through would have something to play.
    writeFile(folder.paths().playListPath(), song.toUtf8() + "\r\n");
    const QString password = QStringLiteral("secret-1");
    setPasswordRecord(c.lock == Lock::Panel ? QStringLiteral("000100000000") : QStringLiteral("100100000000"),
                      password);
    main->MInitMain();
    showActive();

    QWidget* covered = homePanel();
    QWidget* focusBefore = nullptr;
    QStringList valuesBefore;
    QList<bool> enabledBefore;
    if (c.lock != Lock::StartUp) {
        // The window starts locked here and ignores panel switches, so it is opened before the
        // alarm panel can be reached.
        if (c.lock == Lock::ShownAgain)
            typePassword(password);
        main->MbtPicGoGo(3);
        typePassword(password); // the alarm panel's own lock, opened once
        ASSERT_FALSE(main->isPromptVisible());
        covered = clockPanel();
        clockPanel()->cbnGoGo(c.tab);
        // The box has to lie on the tab being shown, since a hidden widget cannot hold the focus.
        focusBefore = c.tab == 2 ? clockPanel()->cgTxt(0) : clockPanel()->csTxt(0);
        focusBefore->setFocus();
        ASSERT_TRUE(focusBefore->hasFocus());
        valuesBefore = valuesOf(covered);
        enabledBefore = enabledOf(covered);
        if (c.lock == Lock::ShownAgain) {
            main->mnShowToggle(); // to the tray, locked
            main->mnShowToggle();
            // Hiding the window lost its activation, so it is made active again before the focus
            // is looked at.
            showActive();
        } else {
            main->MbtPicGoGo(0);
            main->MbtPicGoGo(3); // coming back: the lock asks again
        }
    }
    const bool whole = c.lock != Lock::Panel;
    ASSERT_TRUE(main->isPromptVisible());
    sPassWord* prompt = main->prompt();
    const QString shownPanel = main->state().mfp(MainState::ShownPanel);
    // Taken after the lock, so what the players logged during start-up does not count as a leak.
    const QStringList logsBefore = playerLogs();
    EXPECT_FALSE(covered->isEnabled());
    // Under a whole lock no button is enabled. Under the panel lock all are except button 3, which
    // belongs to the panel shown.
    for (int i = 0; i < PanelSwitch::ButtonCount; ++i)
        EXPECT_EQ(main->MbtPic(i)->isEnabled(), !whole && i != 3) << c.name << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(main->pyImg(i)->isEnabled(), !whole) << c.name << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(main->btnPic(i)->isEnabled()) << c.name << ": the title bar stays usable";

    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // With no focus widget the key goes to the window itself. inside is false for null, so
        // losing the focus altogether fails as well.
        QTest::keyClick(focus ? focus : main.get(), Qt::Key_Tab);
        ASSERT_TRUE(inside(prompt, QApplication::focusWidget())) << c.name << ": Tab " << i + 1;
    }
    // A space would press a focused button and the digits would change a focused text box. They
    // are expected back as " 50" in the password box, so the 40 Tabs must end there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
    QList<QWidget*> clicks = clickableIn(covered);
    // Fewer than ten controls would leave the click loop with next to nothing to prove; the home
    // panel is exempt.
    ASSERT_FALSE(c.lock != Lock::StartUp && clicks.size() < 10) << c.name << ": the panel's controls are there";
    for (int i = 0; whole && i < 4; ++i)
        clicks << main->pyImg(i);
    for (int i = 0; whole && i < PanelSwitch::ButtonCount; ++i)
        clicks << main->MbtPic(i); // a panel lock leaves them to switch away
    for (QWidget* w : clicks) {
        // Four pixels from the left edge hits the box of a check box, where the centre of a wide
        // one could miss both box and text.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        ASSERT_TRUE(inside(prompt, QApplication::focusWidget())) << c.name << ": a click took the focus";
    }
    EXPECT_EQ(prompt->pText()->text(), " 50") << c.name << ": the keys went to the prompt";
    if (c.lock != Lock::StartUp) {
        EXPECT_EQ(valuesOf(covered), valuesBefore) << c.name;
        EXPECT_EQ(clockPanel()->currentTab(), c.tab) << c.name;
    }
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), shownPanel) << c.name;
    EXPECT_EQ(playerLogs(), logsBefore) << c.name << ": no music or sound button worked";
    EXPECT_TRUE(messages.shown.isEmpty()) << c.name;
    EXPECT_TRUE(main->isPromptVisible()) << c.name;

    typePassword(password);
    EXPECT_FALSE(main->isPromptVisible()) << c.name;
    // This asks for the window's own focus child, which is remembered even while the window is not
    // active.
    EXPECT_FALSE(inside(prompt, main->focusWidget())) << c.name << ": the hidden prompt keeps no focus";
    EXPECT_TRUE(covered->isEnabled()) << c.name;
    if (c.lock != Lock::StartUp) {
        // Controls that were disabled before the lock must be disabled again, so simply enabling
        // everything would fail.
        EXPECT_EQ(enabledOf(covered), enabledBefore) << c.name << ": every control as it was";
        EXPECT_FALSE(clockPanel()->cbnPic(c.tab)->isEnabled()) << c.name << ": the shown tab stays disabled";
        EXPECT_EQ(valuesOf(covered), valuesBefore) << c.name;
    }
    // Only this lock left the alarm panel on show throughout; the panel lock went to the home
    // panel and back in between.
    if (c.lock == Lock::ShownAgain) {
        EXPECT_EQ(QApplication::focusWidget(), focusBefore) << c.name << ": the focus is back in its box";
    }
    // "0" after the lock at start and "3" in the other two cases.
    const int chosen = main->state().mfp(MainState::ShownPanel).toInt();
    for (int i = 0; i < PanelSwitch::ButtonCount; ++i)
        EXPECT_EQ(main->MbtPic(i)->isEnabled(), i != chosen) << c.name << ": the chosen panel's button stays disabled";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(main->pyImg(i)->isEnabled()) << c.name;
}

// googletest allows only letters, digits and underscores in these names and wants them unique, so
// the spoken names in LockCase cannot serve.
std::string lockCaseName(const testing::TestParamInfo<LockCase>& info)
{
    switch (info.param.lock) {
    case Lock::StartUp:
        return "StartUp";
    case Lock::ShownAgain:
        return "ShownAgain";
    case Lock::Panel:
        break;
    }
    return "PanelLock";
}

// The two cases that use a tab take different ones, 1 and 2, so both focus boxes are covered.
INSTANTIATE_TEST_SUITE_P(EveryLock,
                         PromptCoverTest,
                         testing::Values(LockCase{"whole window at start", Lock::StartUp, 0},
                                         LockCase{"whole window shown again from the tray", Lock::ShownAgain, 1},
                                         LockCase{"alarm panel opened once and come back to", Lock::Panel, 2}),
                         lockCaseName);

// Leaving a locked panel takes no password: the cover is lifted from the hidden panel but the lock
// stays, as the return at the end shows.
TEST_F(MainWindowTest, SwitchingAwayFromALockedPanelTakesThePromptAndItsCoverAway)
{
    setPasswordRecord(QStringLiteral("000100000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    main->show();
    QApplication::setActiveWindow(main.get());
    main->MbtPicGoGo(3);
    ASSERT_TRUE(main->isPromptVisible());
    pClock* alarms = clockPanel();
    EXPECT_FALSE(alarms->isEnabled());

    // A real click, because it also proves the button is enabled under a panel lock.
    QTest::mouseClick(main->MbtPic(0), Qt::LeftButton);
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0");
    EXPECT_FALSE(main->isPromptVisible()) << "the prompt went with its panel";
    EXPECT_TRUE(alarms->isEnabled());
    EXPECT_TRUE(homePanel()->isEnabled());
    EXPECT_FALSE(inside(main->prompt(), main->focusWidget())) << "a hidden prompt keeps no focus";

    main->MbtPicGoGo(3); // locked again on the way back
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_FALSE(alarms->isEnabled());
}

} // namespace
} // namespace qm
