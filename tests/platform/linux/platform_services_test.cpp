/*
 * Runs the Linux implementations of the platform services against the real system: lock files, the
 * autostart entry, a started program, random draws and D-Bus error names. Temporary folders and
 * changed environment variables keep the files away from the user's own. Two tests need special
 * surroundings, an ordinary user or a full disk, and hand themselves to a helper when these are
 * not given.
 */
#include "platform/linux/logind_power_off.h"
#include "platform/linux/qt_shell_open.h"
#include "platform/linux/single_instance.h"
#include "platform/linux/system_random.h"
#include "platform/linux/xcb_hot_key.h"
#include "platform/linux/xdg_autostart.h"
#include "tests/support/full_disk.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_program_folder.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

// Each generator is seeded from the system's entropy: two of them never run the same sequence
// (a fixed seed would), and every draw lies in [0, 1).
TEST(SystemRandomTest, DrawsInTheUnitRangeFromAnEntropySeed)
{
    SystemRandom a;
    SystemRandom b;
    QList<double> first;
    QList<double> second;
    for (int i = 0; i < 1000; ++i) {
        first << a.uniform();
        second << b.uniform();
    }
    EXPECT_NE(first, second);
    for (double u : first + second) {
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    // For 1000 even draws to stay all below 0.9 has a chance of 0.9^1000, about 10^-46, so this
    // does not fail by bad luck.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.9) << "spread over the range";
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 0.1);
}

// The single-instance locks of a program folder, as the program takes them.
SingleInstance::Files instanceFiles(const AppPaths& paths)
{
    const AppPaths::InstanceLocks locks = paths.instanceLocks();
    // Which owners are accepted goes with the place of the locks: Anyone for locks in the program
    // folder, Own for locks kept elsewhere.
    return {.running = locks.running,
            .exiting = locks.exiting,
            .waiting = locks.waiting,
            .owners = locks.inProgramFolder ? LockFile::Owners::Anyone : LockFile::Owners::Own};
}

TEST(SingleInstanceTest, SecondHolderOfTheSameFolderIsRefusedUntilTheFirstEnds)
{
    test::TempProgramFolder folder;
    // Held by pointer so that the test can end this holder in the middle and then try the lock
    // again.
    auto first = std::make_unique<SingleInstance>(instanceFiles(folder.paths()));
    using O = SingleInstance::Outcome;
    ASSERT_EQ(first->acquire(), O::Held);
    EXPECT_EQ(first->acquire(), O::Held) << "asking again keeps the lock";
    {
        // The refused instance is gone at the end of this block, before the first one ends, so the
        // third meets no other holder.
        SingleInstance second(instanceFiles(folder.paths()));
        EXPECT_EQ(second.acquire(), O::HeldElsewhere);
    }
    first.reset();
    SingleInstance third(instanceFiles(folder.paths()));
    EXPECT_EQ(third.acquire(), O::Held);

    test::TempProgramFolder other; // another program folder is another program
    SingleInstance elsewhere(instanceFiles(other.paths()));
    EXPECT_EQ(elsewhere.acquire(), O::Held);

    // No lock file can be made: that is not another running copy.
    const QString missing = other.path() + "/missing-folder/QmOrbel";
    SingleInstance nowhere(
        {.running = missing + ".lock", .exiting = missing + ".exiting", .waiting = missing + ".waiting"});
    EXPECT_EQ(nowhere.acquire(), O::Unavailable);
}

// A program folder that cannot be written still runs one copy, and gets no lock file.
TEST(SingleInstanceTest, AReadOnlyProgramFolderStillRunsOneCopy)
{
    // Root may write to a folder whatever its permissions say, which would make this test
    // meaningless; it is then run as an ordinary user instead.
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    QTemporaryDir runtime;
    // Set before the paths are asked for, so that a lock which cannot lie in the program folder
    // does not end up in the runtime folder of the real session.
    const test::ScopedEnv env("XDG_RUNTIME_DIR", runtime.path());
    test::TempProgramFolder folder;
    const QFile::Permissions writable = QFile::permissions(folder.path());
    // Without the write permission the folder can still be entered and listed, but no file can be
    // made in it.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    using O = SingleInstance::Outcome;
    {
        SingleInstance first(instanceFiles(folder.paths()));
        SingleInstance second(instanceFiles(folder.paths()));
        EXPECT_EQ(first.acquire(), O::Held);
        EXPECT_EQ(second.acquire(), O::HeldElsewhere);
        // Hidden and system entries are listed too, so that a lock file with a leading dot or a
        // socket would also be noticed.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
    }
    // Removing entries from a folder needs write permission on it, so it is given back before the
    // temporary folder is cleaned up. The checks above are EXPECTs, which go on after a failure,
    // so this line is still reached.
    QFile::setPermissions(folder.path(), writable);
}

TEST(XdgAutostartTest, WriteReadRemoveInATemporaryConfigFolder)
{
    QTemporaryDir config;
    // A variable that is not set reads as a null array, one set to nothing as an empty array; the
    // difference decides below between unsetting it and putting the old value back.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The path of the entry is fixed on construction, so the variable can be put back at once and
    // the rest of the test still works in the temporary folder.
    XdgAutostart autostart;
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    ASSERT_EQ(autostart.entryPath(), config.path() + "/autostart/QmOrbel.desktop");

    EXPECT_TRUE(autostart.read().isEmpty());
    EXPECT_TRUE(autostart.remove()) << "nothing to remove is no failure";
    // The second path holds what the Exec key treats specially: a space, a quote, a dollar sign, a
    // backquote, a backslash and a percent sign. It also overwrites the entry of the first path,
    // with no remove in between.
    for (const QString& path :
         {QStringLiteral("/opt/QmOrbel/QmOrbel"), QStringLiteral("/home/u/我的 程序/Qm\"Or$bel`\\x%1/QmOrbel")}) {
        ASSERT_TRUE(autostart.write(path));
        EXPECT_EQ(autostart.read(), path);
    }
    QFile entry(autostart.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray text = entry.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("Exec=\"/home/u/"));
    entry.close();
    EXPECT_TRUE(autostart.remove());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_TRUE(autostart.read().isEmpty());
}

// Whatever the program path holds, the entry keeps its own five lines and keys: a path the Exec key
// can hold reads back as it was written, any other is refused and the entry stays as it was.
TEST(XdgAutostartTest, NoProgramPathAddsALineOrAKeyToTheEntry)
{
    QTemporaryDir config;
    // This constructor takes the path of the entry itself, so no environment variable is involved.
    XdgAutostart autostart(config.path() + QStringLiteral("/autostart/QmOrbel.desktop"));
    const QString kept = QStringLiteral("/opt/QmOrbel/QmOrbel");
    QFile entry(autostart.entryPath());
    // Opens the file anew on each call, so it sees the entry as the last write left it. A file
    // that cannot be opened gives an empty text, which fails the comparison of the keys.
    const auto entryText = [&entry] {
        QByteArray text;
        if (entry.open(QIODevice::ReadOnly))
            text = entry.readAll();
        entry.close();
        return text;
    };
    ASSERT_TRUE(autostart.write(kept));
    const QByteArray before = entryText();

    struct Case
    {
        QString path;
        bool representable;
    };
    // Written unescaped, the first refused path would add a Hidden line and a second Exec line to
    // the entry. The accepted paths hold quotes, backslashes, percent signs and shell characters,
    // which must come back unchanged.
    const Case cases[] = {
        {QStringLiteral("/tmp/a\\nHidden=true/QmOrbel"), true}, // a backslash and an n, no line break
        {QStringLiteral("/tmp/\\\\s\\\"\"$HOME`id`/QmOrbel"), true},
        {QStringLiteral(" /tmp/a b/%f %%u/Qm;Or|bel&'<>~*?#()"), true},
        {QStringLiteral("/tmp/a\nHidden=true\nExec=/tmp/other/QmOrbel"), false},
        {QStringLiteral("/tmp/a\r\nHidden=true/QmOrbel"), false},
        {QStringLiteral("/tmp/a\rHidden=true/QmOrbel"), false},
        {QStringLiteral("/tmp/a\tb/QmOrbel"), false},
        {QStringLiteral("/tmp/a\u0085Hidden=true/QmOrbel"), false}, // NEXT LINE, a C1 control
        {QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b/QmOrbel"), false},
    };
    for (const Case& c : cases) {
        const std::string shown = c.path.toStdString();
        EXPECT_EQ(autostart.write(c.path), c.representable) << shown;
        // A refused path leaves the kept one to be read: after the path with a tab, read() still
        // gives /opt/QmOrbel/QmOrbel.
        EXPECT_EQ(autostart.read(), c.representable ? c.path : kept) << shown;
        const QByteArray text = entryText();
        // Takes the part before the equals sign of each line after the group header. The final
        // line break yields the empty last element, and a stray line would show as one element
        // more.
        QStringList keys;
        for (const QByteArray& line : text.split('\n').mid(1))
            keys << QString::fromUtf8(line.left(line.indexOf('=')));
        EXPECT_EQ(keys, (QStringList{"Type", "Name", "Exec", "Terminal", ""})) << shown;
        // Checked by itself because the split above is at line feeds only and would not show a
        // carriage return inside a value.
        EXPECT_FALSE(text.contains('\r')) << shown;
        if (!c.representable) {
            EXPECT_EQ(text, before) << shown;
        }
        // An accepted path has replaced the entry; writing the kept one again gives the next case
        // the content that before and kept stand for.
        ASSERT_TRUE(autostart.write(kept));
    }
}

TEST(XdgAutostartTest, OnAFullDiskAWriteFailsAndLeavesTheEntryByteForByte)
{
    const QString disk = test::fullDiskFolder();
    // With no such folder at hand the steps below are not run here; the test is passed to
    // runOnFullDisk.
    if (disk.isEmpty())
        return test::runOnFullDisk();

    XdgAutostart autostart(disk + QStringLiteral("/autostart/QmOrbel.desktop"));
    // The first entry has to be written while there is still room; only then is the disk filled.
    ASSERT_TRUE(autostart.write(QStringLiteral("/opt/QmOrbel/QmOrbel")));
    QFile entry(autostart.entryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QByteArray before = entry.readAll();
    entry.close();
    test::fillDisk(disk);

    // Emptying the old entry before writing the new one would lose it here, since there is no room
    // for the new text. Hence the bytes, the path read back and the list of files are all checked
    // after the failure.
    EXPECT_FALSE(autostart.write(QStringLiteral("/home/u/程序/QmOrbel")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_EQ(entry.readAll(), before);
    EXPECT_EQ(autostart.read(), QStringLiteral("/opt/QmOrbel/QmOrbel"));
    EXPECT_EQ(QDir(disk + QStringLiteral("/autostart")).entryList(QDir::Files), QStringList{"QmOrbel.desktop"})
        << "no temporary file is left behind";
}

// What the bus or logind answers a refused power-off with, sorted into the refusals the user is
// told of in Chinese (the system's own words only go to the log).
TEST(LogindPowerOffTest, RefusalsOfTheBusAndOfLogindAreSorted)
{
    using Refusal = PowerOff::Refusal;
    const struct
    {
        const char* name;
        Refusal refusal;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", Refusal::NotAllowed},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", Refusal::NotAllowed},
        {"org.freedesktop.DBus.Error.ServiceUnknown", Refusal::NoService},
        {"org.freedesktop.DBus.Error.NameHasNoOwner", Refusal::NoService},
        {"org.freedesktop.DBus.Error.FileNotFound", Refusal::NoService}, // no system bus at all
        {"org.freedesktop.DBus.Error.NoReply", Refusal::NoService},
        {"org.freedesktop.DBus.Error.Disconnected", Refusal::NoService},
        {"org.freedesktop.DBus.Error.UnknownMethod", Refusal::NoService},
        {"org.freedesktop.login1.OperationInProgress", Refusal::Busy},
        {"org.freedesktop.DBus.Error.Failed", Refusal::Other},
        {"org.example.Unheard", Refusal::Other},
    };
    for (const auto& c : cases) {
        // Each error carries the same message text, so only its name can decide the refusal. Names
        // that the sorting does not know come out as Other.
        const QDBusError error(QDBusMessage::createError(QString::fromLatin1(c.name), QStringLiteral("words")));
        EXPECT_EQ(LogindPowerOff::refusalOf(error), c.refusal) << c.name;
    }
}

TEST(XcbHotKeyTest, WithoutAnX11DisplayTheProgramRunsWithoutTheKey)
{
    // A failed grab is an ordinary result and no error, and release() has to cope with a key that
    // was never grabbed.
    XcbHotKey key; // the tests run offscreen
    EXPECT_FALSE(key.grab());
    EXPECT_FALSE(key.isGrabbed());
    key.release();
}

TEST(QtShellOpenTest, ArgumentsTravelAsAListNeverThroughAShell)
{
    QTemporaryDir dir;
    // A shell would end the command at the semicolon and run what follows, so the file would be
    // called just "made". Passed as one argument, the whole string is the file name.
    const QString marker = dir.path() + "/made; touch injected $(touch injected2)";
    QtShellOpen shell;
    EXPECT_FALSE(shell.startProgram(QString()));
    EXPECT_FALSE(shell.openUrl(QUrl()));
    // The call does not wait for the program to end, so the loop looks for the file every 10 ms,
    // for about 10 seconds at most.
    ASSERT_TRUE(shell.startProgram(QStringLiteral("/usr/bin/touch"), {marker}));
    for (int i = 0; i < 1000 && !QFile::exists(marker); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"made; touch injected $(touch injected2)"});
}

} // namespace
} // namespace qm
