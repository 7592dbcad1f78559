/*
 * Drives a PanelSwitch against a fake window that writes each action into a log, then compares the
 * log with the expected order of steps. The lock characters come from a settings file in a
 * temporary folder, and a LockFlags object reads them from that path, so a test can rewrite the
 * file between two steps. The switch keeps the shown panel and the lock mark in a MainState, which
 * the fake also reads at the moment the prompt docks. Most tests dock the start panel first and
 * clear the log before the step they check.
 */
#include "shell/common/storage/records/set_file.h"
#include "shell/lock_flags.h"
#include "shell/main_state.h"
#include "shell/panel_host.h"
#include "shell/panel_switch.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace qm {
namespace {

// Records what panel switching does to the window, in order.
class FakeHost final : public PanelHost
{
public:
    bool isWindowVisible() const override { return visible; }
    bool isWindowMinimised() const override { return minimised; }
    void showWindowNormal() override
    {
        visible = true;
        minimised = false;
        log << "restore";
    }
    void minimiseWindow() override
    {
        minimised = true;
        log << "minimise";
    }
    void showWindowMinimised() override
    {
        visible = true;
        minimised = true;
        log << "show minimised";
    }
    void hideWindow() override
    {
        visible = false;
        log << "hide";
    }
    bool hasNotificationArea() override { return tray; }
    // The caption is kept but not logged, so the tests can check its last value and not when it
    // changed relative to the window actions.
    void setShowItemCaption(const char16_t* caption) override { showCaption = QString::fromUtf16(caption); }
    bool isPromptVisible() const override { return prompt; }
    // Besides logging whether focus moves, this samples the lock mark at the moment of docking.
    // The final state alone could not show whether the mark was set before or after the prompt
    // docked.
    void dockPrompt(bool focus) override
    {
        prompt = true;
        log << (focus ? "prompt+focus" : "prompt");
        wholeWindowAtDock << (state && state->wholeWindowLocked());
    }
    bool mayLeaveShownPanel() override { return panelLetsGo; }
    void hidePanel(int index) override { log << QStringLiteral("hide %1").arg(index); }
    void showPanel(int index) override { log << QStringLiteral("show %1").arg(index); }
    // Nothing to record: the tests read button faces and enabled states straight from the switch.
    void buttonsChanged() override { }

    bool visible = true;
    bool minimised = false;
    bool tray = true; // a notification area is there
    bool prompt = false;
    bool panelLetsGo = true;
    // Not owned. The fixture points it at its own MainState; while it is null, a docking is
    // recorded as not locked.
    const MainState* state = nullptr;
    QList<bool> wholeWindowAtDock; // what the lock mark said when the prompt docked
    QString showCaption = QStringLiteral("隐藏窗口");
    QStringList log;
};

class PanelSwitchTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so the pointer refers to a finished MainState
    // although host is declared before it.
    PanelSwitchTest() { host.state = &state; }
    // Writes a settings file whose password record carries the given lock characters. A failed
    // ASSERT_TRUE leaves just this helper, and the calling test goes on.
    void setFlags(const QString& lockFlags)
    {
        SetRec rec;
        rec.sFlag = lockFlags;
        ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    }
    // Returns the index of the one disabled button, or -1 when all are enabled. On the way it
    // checks that disabled and FaceChosen go together on each button, so a caller comparing the
    // index checks the faces too.
    int disabledButton() const
    {
        int found = -1;
        for (int i = 0; i < PanelSwitch::ButtonCount; ++i) {
            const auto& b = sw.buttons()[static_cast<std::size_t>(i)];
            if (!b.enabled) {
                EXPECT_EQ(found, -1) << "more than one chosen button";
                EXPECT_EQ(b.face, PanelSwitch::FaceChosen);
                found = i;
            } else {
                EXPECT_NE(b.face, PanelSwitch::FaceChosen);
            }
        }
        return found;
    }

    // Declaration order matters: flags takes its path from folder, and sw is built from host,
    // state and flags, so each must stand after what it uses.
    test::TempProgramFolder folder;
    FakeHost host;
    MainState state;
    LockFlags flags{folder.paths().setFilePath()};
    PanelSwitch sw{host, state, flags};
};

TEST_F(PanelSwitchTest, FlagCharactersTable)
{
    struct Case
    {
        QString flags;
        std::array<bool, 5> locked; // positions 1-5
    };
    // Position p is the character at index p - 1. In "0 1x0" position 3 reads index 2, a "1", and
    // is locked; the space, the "x" and the zeros lock nothing.
    const Case cases[] = {
        {QStringLiteral("100000000000"), {true, false, false, false, false}},
        {QStringLiteral("011110000000"), {false, true, true, true, true}},
        {QStringLiteral("0 1x0"), {false, false, true, false, false}},
        {QStringLiteral("2"), {false, false, false, false, false}}, // shorter field: the rest is no "1"
    };
    for (const Case& c : cases) {
        // The same LockFlags object serves all cases, so it has to notice the rewritten file and
        // not hold on to the first answer.
        setFlags(c.flags);
        for (int pos = 1; pos <= 5; ++pos)
            EXPECT_EQ(flags.isLocked(pos), c.locked[static_cast<std::size_t>(pos - 1)]) << c.flags.toStdString() << pos;
    }
}

TEST_F(PanelSwitchTest, MissingOrUnreadableFileLocksNothing)
{
    for (int pos = 1; pos <= 5; ++pos)
        EXPECT_FALSE(flags.isLocked(pos));
    EXPECT_FALSE(QFile::exists(folder.paths().setFilePath())) << "reading must not create the file";

    // A folder where the file should be: nothing to check a password against, so no lock.
    ASSERT_TRUE(QDir().mkpath(folder.paths().setFilePath()));
    for (int pos = 1; pos <= 5; ++pos) {
        // An empty optional tells "could not be read" apart from a character that was read and is
        // not "1"; both count as unlocked.
        EXPECT_FALSE(flags.flag(pos).has_value());
        EXPECT_FALSE(flags.isLocked(pos));
    }
    // Start, panel change and hide are the three places where a lock could dock the prompt, so
    // each is tried once.
    sw.dockAtStart();
    sw.goTo(3);
    sw.toggleShown();
    EXPECT_FALSE(host.prompt);
    EXPECT_NE(state.mfp(MainState::LockMark), "999");
}

TEST_F(PanelSwitchTest, StartDocksHomeAndLocksWholeWindowOnStartFlag)
{
    sw.dockAtStart();
    // No "hide" comes before it, as docking at start has no earlier panel to put away.
    EXPECT_EQ(host.log, QStringList{"show 0"});
    EXPECT_EQ(state.mfp(MainState::ShownPanel), "0");
    EXPECT_EQ(state.mfp(MainState::LockMark), "密码标记");
    EXPECT_EQ(disabledButton(), 0);

    // Built before the flag is written, yet it locks below: the flag is read when docking, not in
    // the constructor. It shares host and state with sw but has its own buttons.
    PanelSwitch locked(host, state, flags);
    setFlags(QStringLiteral("100000000000"));
    host.log.clear();
    locked.dockAtStart();
    EXPECT_EQ(host.log, (QStringList{"show 0", "prompt"})); // no focus move at start
    EXPECT_EQ(state.mfp(MainState::LockMark), "999");
    EXPECT_EQ(host.wholeWindowAtDock, QList<bool>{true}) << "the prompt docks knowing the whole window is locked";
}

TEST_F(PanelSwitchTest, SwitchingHidesShownPanelAndDocksPromptOnLockedPanels)
{
    // The "1" characters stand at positions 3 and 5, so panel 2 answers to position 3 and panel 4
    // to position 5. Position 1 is the whole-window lock.
    setFlags(QStringLiteral("001010000000")); // leisure (2) and address book (4) locked
    sw.dockAtStart();
    // The steps form a chain: each expected "hide" names the panel left by the step before. After
    // 9 nothing is on show, so the step to 3 logs no "hide" at all.
    const struct
    {
        int index;
        QStringList log;
        int chosen;
    } steps[] = {
        {1, {"hide 0", "show 1"}, 1},
        {2, {"hide 1", "show 2", "prompt+focus"}, 2},
        {2, {"hide 2", "show 2", "prompt+focus"}, 2}, // the same panel again: the lock asks again
        {5, {"hide 2", "show 5"}, 5},
        {4, {"hide 5", "show 4", "prompt+focus"}, 4},
        {6, {"hide 4", "show 6"}, -1}, // settings: every button enabled
        {0, {"hide 6", "show 0"}, 0},
        {9, {"hide 0"}, -1}, // out of range: nothing shown, the number kept
        {3, {"show 3"}, 3},
    };
    for (const auto& s : steps) {
        host.log.clear();
        // Each step starts as if an earlier prompt had been answered.
        host.prompt = false;
        sw.goTo(s.index);
        EXPECT_EQ(host.log, s.log) << s.index;
        EXPECT_EQ(state.mfp(MainState::ShownPanel), QString::number(s.index));
        EXPECT_EQ(disabledButton(), s.chosen) << s.index;
    }
    EXPECT_EQ(state.mfp(MainState::LockMark), "密码标记") << "a panel lock never marks the whole window";
    // One entry for each docking: twice for panel 2, once for panel 4.
    EXPECT_EQ(host.wholeWindowAtDock, (QList<bool>{false, false, false}));
}

TEST_F(PanelSwitchTest, ShownPanelThatDoesNotLetGoStaysShown)
{
    sw.dockAtStart();
    sw.goTo(3);
    host.panelLetsGo = false; // a box of the alarm panel holds a rejected value
    // Hidden by hand, so that a restore shows up in the log even though the panel change itself is
    // refused.
    host.visible = false;
    host.log.clear();
    sw.goTo(5);
    EXPECT_EQ(host.log, QStringList{"restore"}) << "the window comes back; the panel stays";
    EXPECT_EQ(state.mfp(MainState::ShownPanel), "3");
    EXPECT_EQ(disabledButton(), 3);

    host.panelLetsGo = true;
    host.log.clear();
    sw.goTo(5);
    // No "restore" this time, because the refused attempt already brought the window back.
    EXPECT_EQ(host.log, (QStringList{"hide 3", "show 5"}));
    EXPECT_EQ(disabledButton(), 5);
}

TEST_F(PanelSwitchTest, WholeWindowLockOnlyRestoresTheWindow)
{
    setFlags(QStringLiteral("100000000000"));
    sw.dockAtStart();
    host.visible = false;
    host.showCaption = QStringLiteral("显示窗口");
    host.log.clear();
    sw.goTo(5);
    // While the lock mark is "999" the request ends after the restore: no panel is hidden or
    // shown, and the shown number and chosen button stay.
    EXPECT_EQ(host.log, QStringList{"restore"});
    EXPECT_EQ(host.showCaption, "隐藏窗口");
    EXPECT_EQ(state.mfp(MainState::ShownPanel), "0");
    EXPECT_EQ(disabledButton(), 0);

    // The file still begins with "1", so the switch below succeeds because of the mark, not the
    // flag. No real prompt is present, hence both the mark and the docked state are reset by hand.
    state.setMfp(MainState::LockMark, QStringLiteral("0")); // the prompt accepted a password
    host.prompt = false;
    sw.goTo(5);
    EXPECT_EQ(state.mfp(MainState::ShownPanel), "5");
}

TEST_F(PanelSwitchTest, ToggleHidesWithLockAndShowsAgain)
{
    sw.dockAtStart();
    sw.toggleShown();
    // mid(1) skips the "show 0" logged by docking at start.
    EXPECT_EQ(host.log.mid(1), (QStringList{"minimise", "hide"}));
    EXPECT_EQ(host.showCaption, "显示窗口");
    EXPECT_FALSE(host.prompt);
    sw.toggleShown();
    EXPECT_EQ(host.log.last(), "restore");
    EXPECT_EQ(host.showCaption, "隐藏窗口");

    setFlags(QStringLiteral("1"));
    host.log.clear();
    sw.toggleShown();
    // The prompt docks between minimising and hiding, so it is already in place when the window is
    // shown again.
    EXPECT_EQ(host.log, (QStringList{"minimise", "prompt+focus", "hide"}));
    EXPECT_EQ(state.mfp(MainState::LockMark), "999");
    // The lock mark must be set before docking; setting it afterwards would record false here.
    EXPECT_EQ(host.wholeWindowAtDock, QList<bool>{true});

    // A minimised window counts as shown: the toggle hides it.
    host.visible = true;
    host.minimised = true;
    host.log.clear();
    sw.toggleShown();
    EXPECT_FALSE(host.visible);
}

TEST_F(PanelSwitchTest, WithoutANotificationAreaHidingMinimisesAndTheToggleRestores)
{
    sw.dockAtStart();
    host.tray = false;
    host.log.clear();
    sw.toggleShown();
    // Without a notification area a hidden window would have no icon to bring it back, so the
    // "hide" step is left out and the window stays visible but minimised.
    EXPECT_EQ(host.log, QStringList{"minimise"}) << "the window stays in the taskbar";
    EXPECT_TRUE(host.visible);
    EXPECT_EQ(host.showCaption, "显示窗口");
    sw.toggleShown(); // minimised in the taskbar counts as hidden
    EXPECT_EQ(host.log.last(), "restore");
    EXPECT_EQ(host.showCaption, "隐藏窗口");

    // Locked at the hide: the prompt docks as it does before a hide to the tray.
    setFlags(QStringLiteral("1"));
    host.log.clear();
    sw.toggleShown();
    EXPECT_EQ(host.log, (QStringList{"minimise", "prompt+focus"}));

    // A notification area started meanwhile: the next hide goes into it, as the minimised window
    // counts as shown again.
    host.tray = true;
    host.log.clear();
    sw.toggleShown();
    EXPECT_EQ(host.log.last(), "hide");
    EXPECT_FALSE(host.visible);
}

TEST_F(PanelSwitchTest, HoverFacesOnlyOnEnabledButtons)
{
    sw.dockAtStart();
    sw.hover(0, true); // the chosen button takes no mouse
    sw.hover(3, true);
    EXPECT_EQ(sw.buttons()[0].face, PanelSwitch::FaceChosen);
    EXPECT_EQ(sw.buttons()[3].face, PanelSwitch::FaceHover);
    // Leaving the button brings back its normal face, so no hover state lingers.
    sw.hover(3, false);
    EXPECT_EQ(sw.buttons()[3].face, PanelSwitch::FaceNormal);
}

} // namespace
} // namespace qm
