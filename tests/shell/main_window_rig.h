/*
 * Builds the main window with its panels over a temporary folder and fakes, ready for a test to
 * start. SetUp makes the shared resources first, then the panels, then the window that takes parts
 * from both, and attaches the window to the panels last. Starting is left to the test, which calls
 * MInitFirst or MInitMain after writing the play list, password record or skins that the start
 * reads. Effects are read back from the fakes and from RecordingNotices.
 */
#pragma once

#include "platform/component_registry.h"
#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_folder_browser.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_shell_open.h"
#include "platform/fake/fake_tray_icon.h"
#include "platform/fake/fake_window_stack.h"
#include "reminders/forms/f_head.h"
#include "reminders/forms/p_clock.h"
#include "reminders/notice_sink.h"
#include "settings/forms/p_set_up.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/storage/records/set_file.h"
#include "shell/lock_flags.h"
#include "shell/main_app.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace qm::test {

// The main window and its panels over a temporary program folder, shared by the main window's
// tests.

inline void writeFile(const QString& path, const QByteArray& content)
{
    // Opening for writing empties an existing file and does not make missing folders. A failed
    // ASSERT leaves only this function, so the calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The players are stored behind their base class, so tests cast MMc1 to MMc3 back to
// FakeMediaPlayer to read them.
inline QmZiYuan::Players fakePlayers()
{
    return {
        std::make_unique<FakeMediaPlayer>(), std::make_unique<FakeMediaPlayer>(), std::make_unique<FakeMediaPlayer>()};
}

// Notes the notices the alarms show: date line and message.
class RecordingNotices final : public NoticeSink
{
public:
    // Entry 0 of each list is the date line and entry 1 the message.
    void showNotice(const QString& dateLine, const QString& message) override { shown.append({dateLine, message}); }
    QList<QStringList> shown;
};

// The main window and the panels as the start routine wires them, over a temporary program
// folder, with fakes for every desktop service.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Made first, since the panels and the window are both given a reference to it.
        ziYuan = std::make_unique<QmZiYuan>(folder.paths(), registry, fakePlayers());
        tray.added = true;
        panels = std::make_unique<MainPanels>(MainPanels::Services{.paths = folder.paths(),
                                                                   .clock = clock,
                                                                   .messages = messages,
                                                                   .autostart = autostart,
                                                                   .random = random,
                                                                   .ziYuan = *ziYuan,
                                                                   .components = registry,
                                                                   .notices = notices,
                                                                   .shellOpen = shellOpen,
                                                                   .folders = folders,
                                                                   .programPath = folder.paths().file("QmOrbel"),
                                                                   .initialPassword = QStringLiteral("806179")});
        // Takes the registry and lists out of the panels, so these must exist already.
        main = std::make_unique<QmMain>(QmMain::Services{.clock = clock,
                                                         .lockFlags = flags,
                                                         .passwordCheck = check,
                                                         .messages = messages,
                                                         .ziYuan = *ziYuan,
                                                         .panels = panels->registry(),
                                                         .eventList = panels->eventList(),
                                                         .playList = panels->playList(),
                                                         .environment = panels->environment(),
                                                         .initialPassword = QStringLiteral("806179"),
                                                         .windowStack = &stack,
                                                         .tray = &tray});
        panels->attach(*main);
    }
    // These three give null when the panel is not there or has another type.
    FHead* homePanel() const { return qobject_cast<FHead*>(main->panel(Panel::Home)); }
    pClock* clockPanel() const { return qobject_cast<pClock*>(main->panel(Panel::Alarms)); }
    pSetUp* setUpPanel() const { return qobject_cast<pSetUp*>(main->panel(Panel::Settings)); }
    void setPasswordRecord(const QString& lockFlags, const QString& user)
    {
        SetRec rec;
        rec.sFlag = lockFlags;
        // An empty user password is stored as an empty text and not as the hash of one.
        rec.sText50 = user.isEmpty() ? QString() : verifier.hash(user);
        ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    }

    // Declared ahead of the members built from its paths, because members are initialised in the
    // order of declaration.
    TempProgramFolder folder;
    // 100 ms before midnight on a Sunday: advancing by 100 gives 00:00:00 on 6 December 2010.
    FakeClock clock{QDateTime(QDate(2010, 12, 5), QTime(23, 59, 59, 900))};
    LockFlags flags{folder.paths().setFilePath()};
    // Makes the hashes in setPasswordRecord and is also handed to check. Its initial password has
    // to stay the same as the one given to the panels and the window in SetUp.
    PasswordVerifier verifier{QStringLiteral("806179")};
    PasswordCheck check{folder.paths().setFilePath(), verifier};
    FakeMessageBox messages;
    RecordingNotices notices;
    FakeWindowStack stack;
    FakeTrayIcon tray; // added, with a notification area
    FakeAutostart autostart;
    FakeRandom random;
    FakeShellOpen shellOpen;
    FakeFolderBrowser folders;
    ComponentRegistry registry;
    // These three come after the fakes and so are destroyed before them, the window first, then
    // the panels, then the shared resources.
    std::unique_ptr<QmZiYuan> ziYuan;
    std::unique_ptr<MainPanels> panels;
    std::unique_ptr<QmMain> main;
};

// Whether `w` is `outer` or lies inside it.
inline bool inside(const QWidget* outer, const QWidget* w)
{
    // Null on either side gives false, so the current focus widget can be passed as it is.
    // isAncestorOf stops at window borders, so a child in a window of its own does not count.
    return outer && w && (outer == w || outer->isAncestorOf(w));
}

} // namespace qm::test
