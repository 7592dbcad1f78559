#include "platform/linux/single_instance.h"
#include "tests/support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

using O = SingleInstance::Outcome;
using Owners = LockFile::Owners;

// The three lock files of one program folder, named after the first.
SingleInstance::Files files(const QString& running, Owners owners = Owners::Own)
{
    return {.running = running, .exiting = running + ".exiting", .waiting = running + ".waiting", .owners = owners};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs `flock` on the lock file from another process: 0 when it could take the lock, 3 when a
// holder refused it.
int lockFromAnotherProcess(const QString& path)
{
    return QProcess::execute(QStringLiteral("flock"),
                             {"--nonblock", "--conflict-exit-code", "3", path, "--command", "true"});
}

// Another process holding the given lock files (in that order; shared with other holders or its
// alone) until its input ends.
class Holder
{
public:
    explicit Holder(const QStringList& paths, bool shared = false)
    {
        QStringList arguments;
        for (const QString& path : paths)
            arguments << "flock" << (shared ? "--shared" : "--exclusive") << path;
        arguments << "sh"
                  << "-c"
                  << "echo held; read -r _";
        m_process.start(arguments.takeFirst(), arguments);
        m_held = m_process.waitForReadyRead() && m_process.readLine().trimmed() == "held";
    }
    ~Holder() { end(); }
    bool held() const { return m_held; }
    void end()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
    bool m_held = false;
};

// acquire() on a thread of its own: a start that waits does not hold up the test.
std::future<O> acquireAside(SingleInstance& copy)
{
    return std::async(std::launch::async, [&copy] { return copy.acquire(); });
}

bool stillWaiting(const std::future<O>& outcome)
{
    return outcome.wait_for(std::chrono::milliseconds(0)) == std::future_status::timeout;
}

// Only a running copy holding the lock means "already running": whatever an earlier run, another
// computer or anything else left at the lock's place is taken over, and the lock then holds.
TEST(SingleInstanceTest, LeftoversAtTheLockPathAreTakenOver)
{
    const struct
    {
        const char* name;
        std::function<bool(const QString&)> leave;
    } cases[] = {
        {"empty file", [](const QString& p) { return writeFile(p, {}); }},
        {"garbage", [](const QString& p) { return writeFile(p, QByteArray("\0\xff\xfe lock?\n\x7f", 12)); }},
        {"another computer's lock",
         [](const QString& p) { return writeFile(p, "4242\nQmOrbel\nfar-away-host\n0123456789abcdef\n"); }},
        {"empty folder", [](const QString& p) { return QDir().mkdir(p); }},
        {"link to nowhere", [](const QString& p) { return QFile::link(p + ".missing", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/QmOrbel-0123456789abcdef.lock";
        ASSERT_TRUE(c.leave(path));
        SingleInstance lock(files(path));
        EXPECT_EQ(lock.acquire(), O::Held);
        EXPECT_TRUE(lock.isHeld());
        SingleInstance second(files(path));
        EXPECT_EQ(second.acquire(), O::HeldElsewhere);
        EXPECT_EQ(lockFromAnotherProcess(path), 3);
    }
}

TEST(SingleInstanceTest, HeldUntilTheHolderEndsEvenWhileAProgramItStartedRuns)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/QmOrbel.lock";
    auto first = std::make_unique<SingleInstance>(files(path));
    ASSERT_EQ(first->acquire(), O::Held);
    SingleInstance second(files(path));
    EXPECT_EQ(second.acquire(), O::HeldElsewhere);
    EXPECT_FALSE(second.isHeld());
    EXPECT_EQ(lockFromAnotherProcess(path), 3);

    // A program started from the running copy must not inherit its lock.
    QProcess started;
    started.start(QStringLiteral("sh"), {"-c", "read -r _"});
    ASSERT_TRUE(started.waitForStarted());
    first.reset();
    EXPECT_EQ(lockFromAnotherProcess(path), 0);
    EXPECT_EQ(second.acquire(), O::Held) << "asking again once the holder has ended";
    started.closeWriteChannel();
    EXPECT_TRUE(started.waitForFinished());
}

TEST(SingleInstanceTest, AnotherProcessHoldingTheLockMeansAnotherCopyRuns)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/QmOrbel.lock";
    Holder holder({path});
    ASSERT_TRUE(holder.held());

    SingleInstance lock(files(path));
    EXPECT_EQ(lock.acquire(), O::HeldElsewhere);
    EXPECT_TRUE(lock.errorText().isEmpty());
    holder.end();
    EXPECT_EQ(lock.acquire(), O::Held);
}

// A lock that can be neither taken nor cleared away is no running copy: it is told in words
// naming the file, and nothing at that place is lost.
TEST(SingleInstanceTest, ALockThatCannotBeMadeIsUnavailableWithTheReason)
{
    QTemporaryDir dir;
    const QString fullFolder = dir.path() + "/QmOrbel-full.lock";
    ASSERT_TRUE(QDir().mkpath(fullFolder + "/kept"));
    const struct
    {
        QString path;
        QString reason;
    } cases[] = {
        {fullFolder, QStringLiteral("文件夹")},
        {dir.path() + "/missing-folder/QmOrbel.lock", QStringLiteral("不存在")},
        {dir.path() + "/QmOrbel-" + QString(300, u'x') + ".lock", QStringLiteral("原因：文件的路径无法使用。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        SingleInstance lock(files(c.path));
        EXPECT_EQ(lock.acquire(), O::Unavailable);
        EXPECT_FALSE(lock.isHeld());
        EXPECT_TRUE(lock.errorText().contains(c.path)) << lock.errorText().toStdString();
        EXPECT_TRUE(lock.errorText().contains(c.reason)) << lock.errorText().toStdString();
    }
    EXPECT_TRUE(QDir(fullFolder + "/kept").exists());
}

// A copy that is ending (its windows gone, its databases being compacted) looks ended: a copy
// started then waits for its end and runs; beside a copy that runs on, a start ends at once, and
// so does a third one while a copy waits.
TEST(SingleInstanceTest, AStartWaitsForAnEndingCopyAndEndsBesideARunningOne)
{
    QTemporaryDir dir;
    const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock");
    auto first = std::make_unique<SingleInstance>(lockFiles);
    ASSERT_EQ(first->acquire(), O::Held);
    first->markExiting();

    const struct
    {
        const char* name;
        std::function<void()> end; // the first copy's end
    } ends[] = {
        {"this program's exit", [&first] { first.reset(); }},
        {"another process holding both locks", {}},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<Holder> holder;
        if (!e.end) {
            holder = std::make_unique<Holder>(QStringList{lockFiles.running, lockFiles.exiting});
            ASSERT_TRUE(holder->held());
        }
        SingleInstance waiting(lockFiles);
        std::future<O> outcome = acquireAside(waiting);
        ASSERT_TRUE(test::waitUntil([&] { return lockFromAnotherProcess(lockFiles.waiting) == 3; }))
            << "the start did not wait";
        EXPECT_TRUE(stillWaiting(outcome));
        EXPECT_FALSE(waiting.isHeld());

        SingleInstance third(lockFiles);
        EXPECT_EQ(third.acquire(), O::HeldElsewhere) << "a copy waits already";
        EXPECT_TRUE(stillWaiting(outcome));

        e.end ? e.end() : holder->end();
        EXPECT_EQ(outcome.get(), O::Held);
        EXPECT_EQ(lockFromAnotherProcess(lockFiles.running), 3);
        EXPECT_EQ(lockFromAnotherProcess(lockFiles.waiting), 0) << "no longer waiting";

        SingleInstance beside(lockFiles); // the waiting copy now runs on
        EXPECT_EQ(beside.acquire(), O::HeldElsewhere);
    }
}

TEST(SingleInstanceTest, ACopyRunningOnIsNotWaitedFor)
{
    QTemporaryDir dir;
    const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock");
    auto first = std::make_unique<SingleInstance>(lockFiles);
    ASSERT_EQ(first->acquire(), O::Held);
    // Another starting copy looking at the exit mark at the same time is no ending copy.
    Holder looking({lockFiles.exiting}, true);
    ASSERT_TRUE(looking.held());
    SingleInstance second(lockFiles);
    std::future<O> outcome = acquireAside(second);
    const bool ended = outcome.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    first.reset(); // lets a start that waits go on
    EXPECT_TRUE(ended) << "the start waited for a copy running on";
    EXPECT_EQ(outcome.get(), O::HeldElsewhere);
}

// A copy started just as an ending copy ended can take the lock before the copy that waited for
// that end: it leaves the lock to the waiting copy, which would otherwise wait for its whole run.
TEST(SingleInstanceTest, ALockJustLetGoOfIsLeftToTheCopyThatWaitsForIt)
{
    QTemporaryDir dir;
    const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock");
    Holder waiting({lockFiles.waiting});
    ASSERT_TRUE(waiting.held());
    SingleInstance late(lockFiles);
    EXPECT_EQ(late.acquire(), O::HeldElsewhere);
    EXPECT_FALSE(late.isHeld());
    EXPECT_EQ(lockFromAnotherProcess(lockFiles.running), 0) << "let go of again";
    waiting.end();
    EXPECT_EQ(late.acquire(), O::Held);
}

// The program folder is shared by every user who runs the program from it: another user's lock
// file there is that user's lock (in a folder of the user's own it is cleared away), and the lock
// files a user makes there can be locked by the others whatever the user's umask.
TEST(SingleInstanceTest, UsersSharingAFolderShareItsLock)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to act for another user";
    QTemporaryDir dir; // a program folder that every user may write
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString path = dir.path() + "/QmOrbel.lock";
    const struct
    {
        Owners owners;
        O outcome;
    } cases[] = {{Owners::Anyone, O::HeldElsewhere}, {Owners::Own, O::Held}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.owners));
        QFile::remove(path);
        ASSERT_TRUE(writeFile(path, {}));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        Holder otherUser({path});
        ASSERT_TRUE(otherUser.held());
        SingleInstance lock(files(path, c.owners));
        EXPECT_EQ(lock.acquire(), c.outcome);
    }

    QFile::remove(path);
    const mode_t umask = ::umask(077);
    SingleInstance mine(files(path, Owners::Anyone));
    const O outcome = mine.acquire();
    ::umask(umask);
    ASSERT_EQ(outcome, O::Held);
    const int byOtherUser = QProcess::execute(QStringLiteral("setpriv"),
                                              {"--reuid=65534",
                                               "--regid=65534",
                                               "--clear-groups",
                                               "flock",
                                               "--nonblock",
                                               "--conflict-exit-code",
                                               "3",
                                               path,
                                               "true"});
    EXPECT_EQ(byOtherUser, 3) << "another user could not open the lock file or took the lock";
}

} // namespace
} // namespace qm
