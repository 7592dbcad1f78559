#include "platform/linux/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using O = SingleInstance::Outcome;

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
        SingleInstance lock(path);
        EXPECT_EQ(lock.acquire(), O::Held);
        EXPECT_TRUE(lock.isHeld());
        SingleInstance second(path);
        EXPECT_EQ(second.acquire(), O::HeldElsewhere);
        EXPECT_EQ(lockFromAnotherProcess(path), 3);
    }
}

TEST(SingleInstanceTest, HeldUntilTheHolderEndsEvenWhileAProgramItStartedRuns)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/QmOrbel.lock";
    auto first = std::make_unique<SingleInstance>(path);
    ASSERT_EQ(first->acquire(), O::Held);
    SingleInstance second(path);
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
    QProcess holder; // holds the lock until its input ends
    holder.start(QStringLiteral("flock"), {path, "--command", "echo held; read -r _"});
    ASSERT_TRUE(holder.waitForReadyRead());
    ASSERT_EQ(holder.readLine().trimmed(), "held");

    SingleInstance lock(path);
    EXPECT_EQ(lock.acquire(), O::HeldElsewhere);
    EXPECT_TRUE(lock.errorText().isEmpty());
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished());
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
        SingleInstance lock(c.path);
        EXPECT_EQ(lock.acquire(), O::Unavailable);
        EXPECT_FALSE(lock.isHeld());
        EXPECT_TRUE(lock.errorText().contains(c.path)) << lock.errorText().toStdString();
        EXPECT_TRUE(lock.errorText().contains(c.reason)) << lock.errorText().toStdString();
    }
    EXPECT_TRUE(QDir(fullFolder + "/kept").exists());
}

} // namespace
} // namespace qm
