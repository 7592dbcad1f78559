#include "platform/linux/single_instance.h"
#include "tests/support/file_bytes.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using qm::test::writeFile;

namespace qm {

// An outcome by its name in a test's failure.
void PrintTo(SingleInstance::Outcome outcome, std::ostream* out)
{
    switch (outcome) {
    case SingleInstance::Outcome::Held:
        *out << "Held";
        return;
    case SingleInstance::Outcome::HeldElsewhere:
        *out << "HeldElsewhere";
        return;
    case SingleInstance::Outcome::Unavailable:
        *out << "Unavailable";
        return;
    }
}

namespace {

using O = SingleInstance::Outcome;
using Step = SingleInstance::Step;
using Owners = LockFile::Owners;
using namespace std::chrono_literals;

// How long a test waits for a start to settle, or for another thread to reach a step.
constexpr std::chrono::milliseconds Limit = 20s;

// The three lock files of one program folder, named after the first.
SingleInstance::Files files(const QString& running, Owners owners = Owners::Own)
{
    return {.running = running, .exiting = running + ".exiting", .waiting = running + ".waiting", .owners = owners};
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

// Set once by one thread, waited for (with a time limit) by another.
class Signal
{
public:
    void set()
    {
        const std::lock_guard lock(m_mutex);
        m_set = true;
        m_changed.notify_all();
    }
    bool isSet()
    {
        const std::lock_guard lock(m_mutex);
        return m_set;
    }
    bool wait(std::chrono::milliseconds limit = Limit)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

// A copy's acquire() on a thread of its own, so that a start that waits does not hold up the test,
// and one that waits for too long fails it with a message instead of stopping the binary (a future
// of std::async would wait for it in its destructor). The thread lets go of the copy once its
// acquire() has returned; the copy ends (and lets go of its locks) with this object.
class Start
{
public:
    explicit Start(const SingleInstance::Files& lockFiles, std::function<void(Step)> betweenSteps = {})
        : m_copy(std::make_shared<SingleInstance>(lockFiles))
    {
        m_copy->setBetweenSteps(std::move(betweenSteps));
        std::promise<O> promise;
        m_outcome = promise.get_future().share();
        std::thread([copy = m_copy, promise = std::move(promise)]() mutable {
            const O outcome = copy->acquire();
            copy.reset();
            promise.set_value(outcome);
        }).detach();
    }

    // The outcome, or nothing while the start has not settled within `limit`.
    std::optional<O> outcome(std::chrono::milliseconds limit = Limit) const
    {
        if (m_outcome.wait_for(limit) != std::future_status::ready)
            return std::nullopt;
        return m_outcome.get();
    }
    bool settled() const { return outcome(0ms).has_value(); }
    // Once it has settled.
    const SingleInstance& copy() const { return *m_copy; }

private:
    std::shared_ptr<SingleInstance> m_copy;
    std::shared_future<O> m_outcome;
};

// Whether `start` comes to wait (`waits`, set by its hook) before it settles.
bool comesToWait(const Start& start, Signal& waits)
{
    const auto end = std::chrono::steady_clock::now() + Limit;
    while (!waits.isSet() && !start.settled() && std::chrono::steady_clock::now() < end)
        QThread::msleep(1);
    return waits.isSet();
}

// A hook that sets `signal` at `step`.
std::function<void(Step)> setAt(Step step, Signal& signal)
{
    return [step, &signal](Step reached) {
        if (reached == step)
            signal.set();
    };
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
        Signal waits;
        const Start waiting(lockFiles, setAt(Step::TookTheWaitingLock, waits));
        ASSERT_TRUE(comesToWait(waiting, waits)) << "the start did not wait";
        EXPECT_FALSE(waiting.settled());

        SingleInstance third(lockFiles);
        EXPECT_EQ(third.acquire(), O::HeldElsewhere) << "a copy waits already";
        EXPECT_FALSE(waiting.settled());

        e.end ? e.end() : holder->end();
        EXPECT_EQ(waiting.outcome(), O::Held);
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
    const Start second(lockFiles);
    const std::optional<O> outcome = second.outcome();
    first.reset(); // lets a start that waits go on
    EXPECT_EQ(outcome, O::HeldElsewhere) << "the start waited for a copy running on";
}

// A copy started just as an ending copy ended can take the lock before the copy that waited for
// that end: it leaves the lock to the waiting copy, which would otherwise end without running.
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

// The end lets go of the running lock before the exit mark: a copy started between the two finds
// the lock free and runs, or leaves it to a copy that waits for this end, which then runs. (Were
// the mark let go of first, the copy started then would take the ending copy for one that runs on
// and end, and then nothing would run.)
TEST(SingleInstanceTest, ACopyStartedAsTheLocksAreLetGoOfRunsOrLeavesItToTheWaitingOne)
{
    for (const bool aCopyWaits : {false, true}) {
        SCOPED_TRACE(aCopyWaits ? "a copy waits for the end" : "no copy waits");
        QTemporaryDir dir;
        const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock");
        auto ending = std::make_unique<SingleInstance>(lockFiles);
        ASSERT_EQ(ending->acquire(), O::Held);
        ending->markExiting();
        Signal waits;
        std::unique_ptr<Start> waiting;
        if (aCopyWaits) {
            waiting = std::make_unique<Start>(lockFiles, setAt(Step::TookTheWaitingLock, waits));
            ASSERT_TRUE(comesToWait(*waiting, waits)) << "the start did not wait";
        }

        std::unique_ptr<Start> between;
        std::optional<O> betweenOutcome;
        ending->setBetweenSteps([&](Step step) {
            if (step != Step::LetGoOfTheRunningLock)
                return;
            between = std::make_unique<Start>(lockFiles);
            betweenOutcome = between->outcome();
        });
        ending.reset();

        ASSERT_TRUE(betweenOutcome.has_value()) << "the copy started at the end did not settle";
        if (aCopyWaits) {
            EXPECT_EQ(*betweenOutcome, O::HeldElsewhere) << "the copy that waits is to run";
            EXPECT_EQ(waiting->outcome(), O::Held);
        } else {
            EXPECT_EQ(*betweenOutcome, O::Held) << "the ending copy was taken for a running one";
        }
        EXPECT_TRUE(between->copy().errorText().isEmpty());
        EXPECT_EQ(lockFromAnotherProcess(lockFiles.running), 3) << "nothing runs";
    }
}

// A start that found the running copy ending and has not begun to wait yet, while that copy ends
// and a copy D starts: D runs on when it took the lock before the start began to wait, and the
// start then ends as beside any running copy (without waiting through D's run); D hands the lock
// over when it looks after the start began to wait, and the start runs.
TEST(SingleInstanceTest, AStartBetweenItsLookAndItsWaitNeitherSleepsThroughNorLosesTheNextCopy)
{
    for (const bool dLooksLate : {false, true}) {
        SCOPED_TRACE(dLooksLate ? "D looks for a waiting copy after the start waits" : "D runs before the start waits");
        QTemporaryDir dir;
        const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock");
        auto ending = std::make_unique<SingleInstance>(lockFiles);
        ASSERT_EQ(ending->acquire(), O::Held);
        ending->markExiting();

        Signal dTookTheLock;
        Signal startWaits;
        std::unique_ptr<Start> d;
        const auto dSteps = [&](Step step) {
            if (step == Step::TookTheRunningLock && dLooksLate) {
                dTookTheLock.set();
                startWaits.wait();
            }
        };
        const Start start(lockFiles, [&](Step step) {
            if (step == Step::TookTheWaitingLock)
                startWaits.set();
            if (step != Step::FoundTheCopyEnding)
                return;
            ending.reset();
            d = std::make_unique<Start>(lockFiles, dSteps);
            if (dLooksLate)
                dTookTheLock.wait();
            else
                d->outcome();
        });

        const std::optional<O> outcome = start.outcome();
        ASSERT_TRUE(outcome.has_value()) << "the start slept through the run of the copy started after the end";
        ASSERT_NE(d, nullptr);
        const std::optional<O> dOutcome = d->outcome();
        ASSERT_TRUE(dOutcome.has_value());
        EXPECT_EQ(*outcome, dLooksLate ? O::Held : O::HeldElsewhere);
        EXPECT_EQ(*dOutcome, dLooksLate ? O::HeldElsewhere : O::Held);
        EXPECT_TRUE(start.copy().errorText().isEmpty());
        EXPECT_EQ(lockFromAnotherProcess(lockFiles.running), 3) << "nothing runs";
        EXPECT_EQ(lockFromAnotherProcess(lockFiles.waiting), 0) << "still waiting";
    }
}

// A copy started while another runs or ends that cannot use the exit mark or the waiting lock (a
// folder full of files at its place) says why it cannot wait, naming the file, and ends; the
// folder is kept.
TEST(SingleInstanceTest, ACopyThatCannotWaitForTheEndingOneSaysWhy)
{
    const struct
    {
        const char* name;
        QString SingleInstance::Files::*place;
        const char* consequence;
    } cases[] = {
        {"the exit mark", &SingleInstance::Files::exiting, "无法知道它是否正在退出"},
        {"the waiting lock", &SingleInstance::Files::waiting, "程序正在退出，这一份无法等它结束后再运行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock", Owners::Anyone);
        const QString place = lockFiles.*c.place;
        ASSERT_TRUE(QDir().mkpath(place + "/kept"));
        SingleInstance ending(lockFiles);
        ASSERT_EQ(ending.acquire(), O::Held);
        ending.markExiting();

        const Start start(lockFiles);
        ASSERT_EQ(start.outcome(), O::HeldElsewhere);
        const QString text = start.copy().errorText();
        EXPECT_TRUE(text.contains(place)) << text.toStdString();
        EXPECT_TRUE(text.contains("原因：这个位置是一个不空的文件夹。")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.consequence)) << text.toStdString();
        EXPECT_TRUE(text.contains("现在结束")) << text.toStdString();
        EXPECT_TRUE(QDir(place + "/kept").exists());
    }
}

// Where the running lock cannot be used at all, the user's own set of locks stands in: the same
// user's second copy still ends, and the message says that only that is prevented. Where the
// user's own cannot be used either, the program folder's lock is told as before.
TEST(SingleInstanceTest, TheUsersOwnLockStandsInForOneThatCannotBeUsed)
{
    QTemporaryDir dir;
    const SingleInstance::Files shared = files(dir.path() + "/QmOrbel.lock", Owners::Anyone);
    ASSERT_TRUE(QDir().mkpath(shared.running + "/kept"));
    const SingleInstance::Files own = files(dir.path() + "/run/QmOrbel-0123456789abcdef.lock");
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/run"));
    const SingleInstance::Files nowhere = files(dir.path() + "/missing/QmOrbel-0123456789abcdef.lock");

    SingleInstance first(shared, own);
    ASSERT_EQ(first.acquire(), O::Held);
    const QString text = first.errorText();
    EXPECT_TRUE(text.contains(shared.running)) << text.toStdString();
    EXPECT_TRUE(text.contains("原因：这个位置是一个不空的文件夹。")) << text.toStdString();
    EXPECT_TRUE(text.contains("只能阻止同一用户再运行一份")) << text.toStdString();
    EXPECT_EQ(lockFromAnotherProcess(own.running), 3);

    SingleInstance second(shared, own);
    EXPECT_EQ(second.acquire(), O::HeldElsewhere);
    EXPECT_TRUE(second.errorText().isEmpty());

    SingleInstance neither(shared, nowhere);
    EXPECT_EQ(neither.acquire(), O::Unavailable);
    EXPECT_TRUE(neither.errorText().contains(shared.running)) << neither.errorText().toStdString();
    EXPECT_TRUE(neither.errorText().contains("不能阻止同一程序文件夹的程序再运行一份"));
    EXPECT_TRUE(QDir(shared.running + "/kept").exists());
}

// Lock files that this user cannot open (mode 000) at each of the three places of a shared program
// folder: one's own is given its mode back, the same file, so a copy that holds it still counts;
// another user's is cleared away unless a process holds a lock on it, and then it stays and is
// told. Another user's files are made by root beforehand (env QM_TEST_OTHER_USERS_LOCKS names
// the folder); where the test runs as an ordinary user from the start, only one's own are tried.
constexpr const char* OtherUsersLocks = "QM_TEST_OTHER_USERS_LOCKS";
constexpr uid_t OtherUser = 1; // "daemon": neither root nor the ordinary user the test runs as

struct Place
{
    const char* name;
    QString SingleInstance::Files::*file;
};
const Place Places[] = {
    {"running", &SingleInstance::Files::running},
    {"exiting", &SingleInstance::Files::exiting},
    {"waiting", &SingleInstance::Files::waiting},
};

// The start the file at `place` is tried by: beside nothing for the running lock; during the exit
// of a running copy for the others, which then ends. What it came to.
struct Tried
{
    std::optional<O> outcome;
    bool waited = false;
    QString error;
};
Tried tryStarting(const SingleInstance::Files& lockFiles, const Place& place)
{
    if (place.file == &SingleInstance::Files::running) {
        const Start start(lockFiles);
        return {start.outcome(), false, start.settled() ? start.copy().errorText() : QString()};
    }
    auto ending = std::make_unique<SingleInstance>(lockFiles);
    if (ending->acquire() != O::Held)
        return {};
    ending->markExiting();
    Signal waits;
    const Start start(lockFiles, setAt(Step::TookTheWaitingLock, waits));
    const bool waited = comesToWait(start, waits);
    ending.reset();
    const std::optional<O> outcome = start.outcome();
    return {outcome, waited, outcome ? start.copy().errorText() : QString()};
}

struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
    mode_t mode = 0;
};
std::optional<FileId> fileId(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino, info.st_uid, info.st_mode & 07777};
}

TEST(SingleInstanceTest, ALockFileNobodyCanOpenIsPutRightOrTold)
{
    if (!test::permissionsHold()) {
        // As root: another user's files of mode 000 at each place, each in a folder of its own that
        // every user may write; for "held", a process of root holds a lock on the file.
        QTemporaryDir prepared;
        ASSERT_EQ(::chmod(QFile::encodeName(prepared.path()).constData(), 0755), 0);
        std::vector<std::unique_ptr<Holder>> holders;
        for (const Place& place : Places) {
            for (const char* kind : {"free", "held"}) {
                const QString folder = prepared.path() + "/" + place.name + "-" + kind;
                ASSERT_TRUE(QDir().mkdir(folder));
                ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
                const QString path = files(folder + "/QmOrbel.lock").*place.file;
                ASSERT_TRUE(writeFile(path, {}));
                ASSERT_EQ(::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
                if (QByteArray(kind) == "held") {
                    holders.push_back(std::make_unique<Holder>(QStringList{path}, true));
                    ASSERT_TRUE(holders.back()->held());
                }
            }
        }
        const test::ScopedEnv env(OtherUsersLocks, prepared.path());
        return test::runAsOrdinaryUser();
    }

    for (const Place& place : Places) {
        SCOPED_TRACE(place.name);
        {
            SCOPED_TRACE("one's own file");
            QTemporaryDir dir;
            const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock", Owners::Anyone);
            const QString path = lockFiles.*place.file;
            ASSERT_TRUE(writeFile(path, {}));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
            const std::optional<FileId> before = fileId(path);
            const Tried tried = tryStarting(lockFiles, place);
            EXPECT_EQ(tried.outcome, O::Held);
            EXPECT_EQ(tried.waited, place.file != &SingleInstance::Files::running);
            EXPECT_TRUE(tried.error.isEmpty()) << tried.error.toStdString();
            const std::optional<FileId> after = fileId(path);
            ASSERT_TRUE(before && after);
            EXPECT_EQ(after->inode, before->inode) << "not the same file";
            EXPECT_EQ(after->mode, 0644u);
        }
        if (place.file == &SingleInstance::Files::running) {
            SCOPED_TRACE("one's own file, held by a running copy");
            QTemporaryDir dir;
            const SingleInstance::Files lockFiles = files(dir.path() + "/QmOrbel.lock", Owners::Anyone);
            ASSERT_TRUE(writeFile(lockFiles.running, {}));
            Holder running({lockFiles.running});
            ASSERT_TRUE(running.held());
            ASSERT_EQ(::chmod(QFile::encodeName(lockFiles.running).constData(), 0), 0);
            const Tried tried = tryStarting(lockFiles, place);
            EXPECT_EQ(tried.outcome, O::HeldElsewhere);
            EXPECT_TRUE(tried.error.isEmpty()) << tried.error.toStdString();
        }

        const QString prepared = qEnvironmentVariable(OtherUsersLocks);
        if (prepared.isEmpty()) {
            std::cout << "another user's files are tried only when the test starts as root\n";
            continue;
        }
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "another user's file, held" : "another user's file");
            const SingleInstance::Files lockFiles =
                files(prepared + "/" + place.name + (held ? "-held" : "-free") + "/QmOrbel.lock", Owners::Anyone);
            const QString path = lockFiles.*place.file;
            const std::optional<FileId> before = fileId(path);
            ASSERT_TRUE(before.has_value());
            ASSERT_EQ(before->owner, OtherUser);
            const Tried tried = tryStarting(lockFiles, place);
            const std::optional<FileId> after = fileId(path);
            ASSERT_TRUE(after.has_value());
            if (!held) {
                EXPECT_EQ(tried.outcome, O::Held);
                EXPECT_EQ(tried.waited, place.file != &SingleInstance::Files::running);
                EXPECT_TRUE(tried.error.isEmpty()) << tried.error.toStdString();
                EXPECT_EQ(after->owner, ::geteuid()) << "the leftover was not cleared away";
                EXPECT_EQ(after->mode, 0644u);
                continue;
            }
            EXPECT_EQ(tried.outcome, place.file == &SingleInstance::Files::running ? O::Unavailable : O::HeldElsewhere);
            EXPECT_FALSE(tried.waited);
            EXPECT_TRUE(tried.error.contains(path)) << tried.error.toStdString();
            EXPECT_TRUE(tried.error.contains("原因：没有权限")) << tried.error.toStdString();
            EXPECT_EQ(after->inode, before->inode) << "a held lock file was removed";
            EXPECT_EQ(after->owner, OtherUser);
        }
    }
}

// Two starts come to the same leftover of another user (mode 000, held by nobody) at once: the one
// that clears it away has looked at it, and the other does all it would meanwhile. Exactly one of
// them gets the lock: the other never clears away the file the first one made and locked in its
// place, nor takes it for another user's lock.
constexpr const char* OtherUsersLeftover = "QM_TEST_OTHER_USERS_LEFTOVER";
TEST(SingleInstanceTest, TwoStartsClearingAwayTheSameLeftoverGiveOneLock)
{
    if (!test::permissionsHold()) {
        QTemporaryDir prepared;
        ASSERT_EQ(::chmod(QFile::encodeName(prepared.path()).constData(), 0777), 0);
        const QString path = prepared.path() + "/QmOrbel.lock";
        ASSERT_TRUE(writeFile(path, {}));
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
        const test::ScopedEnv env(OtherUsersLeftover, path);
        return test::runAsOrdinaryUser();
    }
    const QString path = qEnvironmentVariable(OtherUsersLeftover);
    if (path.isEmpty()) {
        std::cout << "another user's leftover is tried only when the test starts as root\n";
        return;
    }
    ASSERT_EQ(fileId(path).value_or(FileId{}).owner, OtherUser);

    LockFile first(path, Owners::Anyone);
    LockFile second(path, Owners::Anyone);
    std::promise<LockFile::Result> secondDone;
    std::future<LockFile::Result> secondResult = secondDone.get_future();
    std::thread secondStart;
    first.setBeforeClearingAway([&] {
        secondStart = std::thread([&] { secondDone.set_value(second.tryLock()); });
        // Time for the second start to do all it would while the first is at this step.
        secondResult.wait_for(500ms);
    });
    const LockFile::Result firstResult = first.tryLock();
    ASSERT_TRUE(secondStart.joinable()) << "the first start did not clear the leftover away";
    const bool secondSettled = secondResult.wait_for(Limit) == std::future_status::ready;
    if (!secondSettled) {
        // Let the thread go: it ends with the lock it waits for.
        first.unlock();
        secondStart.detach();
        FAIL() << "the second start did not settle";
    }
    secondStart.join();
    const LockFile::Result secondOutcome = secondResult.get();
    EXPECT_EQ(int(firstResult == LockFile::Result::Locked) + int(secondOutcome == LockFile::Result::Locked), 1)
        << "first " << int(firstResult) << ", second " << int(secondOutcome) << " (0 locked, 1 busy, 2 failed)";
    EXPECT_NE(firstResult, LockFile::Result::Failed);
    EXPECT_NE(secondOutcome, LockFile::Result::Failed);
    EXPECT_EQ(fileId(path).value_or(FileId{}).owner, ::geteuid());
}

} // namespace
} // namespace qm
