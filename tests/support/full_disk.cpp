/*
 * Reruns the current test in a copy of its binary inside private user and mount namespaces, where
 * a 64k tmpfs covers a temporary folder. The environment variable is the only link between the two
 * runs: the first sets it to the mount point, and fullDiskFolder() reads it back in the copy.
 * There the test fills that mount or remounts it read-only, and the copy's exit status decides the
 * outer test.
 */
#include "tests/support/full_disk.h"

#include "tests/support/test_copy.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace qm::test {
namespace {

constexpr char FolderVariable[] = "QM_FULL_DISK";
const QString Size = QStringLiteral("size=64k");

// Starts `arguments` under `unshare -rm` (a user and mount namespace of their own) and waits for them.
bool runUnshared(QProcess& process, const QStringList& arguments)
{
    return runToEnd(process, QStringLiteral("unshare"), QStringList{QStringLiteral("-rm")} + arguments);
}

} // namespace

QString fullDiskFolder()
{
    return qEnvironmentVariable(FolderVariable);
}

void runOnFullDisk()
{
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());

    // The mount lives only as long as its namespace, so this first one only asks whether it may.
    QProcess probe;
    if (!runUnshared(probe,
                     {QStringLiteral("mount"),
                      QStringLiteral("-t"),
                      QStringLiteral("tmpfs"),
                      QStringLiteral("-o"),
                      Size,
                      QStringLiteral("tmpfs"),
                      mountPoint.path()}))
        GTEST_SKIP() << "no tmpfs can be mounted in a user and mount namespace here: " << processOutput(probe);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(FolderVariable), mountPoint.path());
    QProcess copy;
    copy.setProcessEnvironment(environment);
    // The second "sh" becomes $0, so Size is $1 and the mount point $2; passed as arguments, paths
    // with spaces need no escaping. exec makes the test binary's exit status the one runUnshared()
    // sees.
    EXPECT_TRUE(
        runUnshared(copy,
                    {QStringLiteral("sh"),
                     QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o \"$1\" tmpfs \"$2\" && exec \"$3\" --gtest_filter=\"$4\""),
                     QStringLiteral("sh"),
                     Size,
                     mountPoint.path(),
                     QCoreApplication::applicationFilePath(),
                     currentTestName()}))
        << "the copy on the full disk failed:\n"
        << processOutput(copy);
}

void fillDisk(const QString& folder)
{
    // Unbuffered, so a full disk shows in write() itself and not at a later flush.
    QFile filler(folder + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) << filler.errorString().toStdString();
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    // A block that no longer fits whole ends the first loop; single bytes then take up what is
    // left.
    while (filler.write("f", 1) == 1) { }
    filler.close();

    QFile probe(folder + QStringLiteral("/probe"));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    ASSERT_EQ(probe.write("p", 1), -1) << "the disk still takes bytes";
    probe.close();
    ASSERT_TRUE(probe.remove());
}

void makeDiskReadOnly(const QString& folder)
{
    // MS_REMOUNT changes the existing mount, so `folder` must be the mount point itself.
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
}

} // namespace qm::test
