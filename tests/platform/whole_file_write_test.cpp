#include "platform/whole_file_write.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

using namespace std::chrono_literals;

// A file with some bytes, last written `age` ago.
void plant(const QString& path, std::chrono::seconds age = 1h)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("left over");
    file.flush(); // the time set below is the last write
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age.count()), QFileDevice::FileModificationTime));
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// Only the writer's own temporary files go: "<name>.qmorbel-write-" and twelve lowercase hex
// digits, regular files, not written to for a while. Every other name stays, a person's copies
// and the names other writers (QSaveFile) choose among them, and so does what a link points to.
TEST(WholeFileLeftovers, RemovesOnlyTheWritersOwnOldTemporaryFiles)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString file = dir.filePath(QStringLiteral("msado32.qrs"));
    ASSERT_TRUE(writeWholeFile(file, QByteArray(166, '\0')));

    const QStringList leftovers = {QStringLiteral("msado32.qrs.qmorbel-write-3fa94c0e1b72"),
                                   QStringLiteral("msado32.qrs.qmorbel-write-000000000000"),
                                   QStringLiteral("msado32.qrs.qmorbel-write-ffffffffffff")};
    for (const QString& name : leftovers)
        plant(dir.filePath(name));
    const QStringList kept = {
        // A person's own copies.
        QStringLiteral("msado32.qrs.backup"),
        QStringLiteral("msado32.qrs.BACKUP"),
        QStringLiteral("msado32.qrs.origin"),
        QStringLiteral("msado32.qrs.before"),
        QStringLiteral("msado32.qrs.copyof"),
        // Temporary names of QSaveFile, the writer of old: they cannot be told from the above.
        QStringLiteral("msado32.qrs.VvPZtB"),
        QStringLiteral("msado32.qrs.abcdef"),
        QStringLiteral("msado32.qrs.ZZZZZZ"),
        QStringLiteral("msado32.qrs.abc12f"),
        QStringLiteral("msado32.qrs.abcdefg"),
        QStringLiteral("msado32.qrs.abcde"),
        QStringLiteral("msado32.qrs.abcde_"),
        QStringLiteral("msado32.qrs.\u00e1bcdef"),
        QStringLiteral("msado32.qrsXabcdef"),
        QStringLiteral("msado32.qrs-abcdef"),
        QStringLiteral("Msado32.qrs.abcdef"),
        QStringLiteral("msado32.qrs.abcdef.bak"),
        QStringLiteral("msado32.qrs.abcdef~"),
        QStringLiteral(".msado32.qrs.abcdef"),
        QStringLiteral("msado32.qr.abcdef"),
        QStringLiteral("msdao64.dll.abcdef"),
        QStringLiteral("msado32.qrs.damaged-20261217-000000"),
        // Near misses of the writer's own name.
        QStringLiteral("msado32.qrs.qmorbel-write-3FA94C0E1B72"), // capitals
        QStringLiteral("msado32.qrs.qmorbel-write-3fa94c0e1b7"), // eleven digits
        QStringLiteral("msado32.qrs.qmorbel-write-3fa94c0e1b72a"), // thirteen
        QStringLiteral("msado32.qrs.qmorbel-write-3fa94c0e1b7g"),
        QStringLiteral("msado32.qrs.qmorbel-write-3fa94c0e1b72.bak"),
        QStringLiteral("msado32.qrs.qmorbel-write-"),
        QStringLiteral("msado32.qrsqmorbel-write-3fa94c0e1b72"),
        QStringLiteral("msado32.qrs.Qmorbel-write-3fa94c0e1b72"),
        QStringLiteral("msdao64.dll.qmorbel-write-3fa94c0e1b72"), // another file's
        QStringLiteral("qmorbel-write-3fa94c0e1b72"),
        QStringLiteral("msado32.qrs.x.qmorbel-write-3fa94c0e1b72"),
    };
    for (const QString& name : kept)
        plant(dir.filePath(name));
    // A folder and a link of the pattern.
    const QString folder = QStringLiteral("msado32.qrs.qmorbel-write-aaaaaaaaaaaa");
    ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    plant(dir.filePath(folder + QStringLiteral("/inside")));
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    plant(target);
    const QString link = dir.filePath(QStringLiteral("msado32.qrs.qmorbel-write-bbbbbbbbbbbb"));
    ASSERT_TRUE(QFile::link(target, link));
    // A write going on right now.
    const QString recent = dir.filePath(QStringLiteral("msado32.qrs.qmorbel-write-cccccccccccc"));
    plant(recent, 0s);

    const WholeFileLeftovers result = removeWholeFileLeftovers(file);
    QStringList expected;
    for (const QString& name : leftovers)
        expected.append(dir.filePath(name));
    EXPECT_EQ(sorted(result.removed), sorted(expected));
    EXPECT_TRUE(result.failed.isEmpty()) << result.failed.join(u'\n').toStdString();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(dir.filePath(folder + QStringLiteral("/inside"))));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFile::exists(recent));

    // Once it is old enough, the recent one is a leftover too.
    EXPECT_EQ(removeWholeFileLeftovers(file, 0s).removed, QStringList{recent});
}

// The names the writer really gives its temporary files (seen as they are made) are the ones the
// cleaner knows; each write makes one afresh, and none is left once the write is done.
TEST(WholeFileLeftovers, TheWritersOwnTemporaryNamesAreTheOnesRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("QmOrbel.desktop"));
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watcher, 0);
    ASSERT_GE(::inotify_add_watch(watcher, QFile::encodeName(dir.path()).constData(), IN_CREATE), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(writeWholeFile(file, QByteArray("[Desktop Entry]\n")));
    QStringList created;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = ::read(watcher, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            created.append(QFile::decodeName(event->name));
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watcher);
    ASSERT_EQ(created.size(), 3) << created.join(u' ').toStdString();
    EXPECT_EQ(QSet<QString>(created.begin(), created.end()).size(), 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("QmOrbel.desktop")});

    for (const QString& name : std::as_const(created))
        plant(dir.filePath(name));
    EXPECT_EQ(sorted(removeWholeFileLeftovers(file).removed.replaceInStrings(dir.path() + u'/', QString())),
              sorted(created));
}

// What QSaveFile did, the writer still does: a file that exists keeps its permissions, a new one
// gets 0666 less the umask, and a link stays a link to a file that gets the content.
TEST(WholeFileWrite, KeepsPermissionsAndLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto mode = [](const QString& path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    const mode_t umask = ::umask(022);
    ::umask(umask);

    const QString fresh = dir.filePath(QStringLiteral("new"));
    ASSERT_TRUE(writeWholeFile(fresh, "one"));
    EXPECT_EQ(mode(fresh), 0666u & ~umask);

    const QString kept = dir.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(writeWholeFile(kept, "one"));
    for (mode_t permissions : {0600u, 0640u, 0755u}) {
        ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), permissions), 0);
        ASSERT_TRUE(writeWholeFile(kept, "two"));
        EXPECT_EQ(mode(kept), permissions);
    }

    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(kept, link));
    ASSERT_TRUE(writeWholeFile(link, "three"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile content(kept);
    ASSERT_TRUE(content.open(QIODevice::ReadOnly));
    EXPECT_EQ(content.readAll(), QByteArray("three"));
    // The cleaner looks where the writer wrote: beside the file the link points to.
    plant(kept + QStringLiteral(".qmorbel-write-0123456789ab"));
    EXPECT_EQ(removeWholeFileLeftovers(link).removed,
              QStringList{kept + QStringLiteral(".qmorbel-write-0123456789ab")});
}

TEST(WholeFileLeftovers, AFolderWithoutLeftoversOrWithoutTheFileIsLeftAlone)
{
    QTemporaryDir dir;
    EXPECT_TRUE(removeWholeFileLeftovers(dir.filePath(QStringLiteral("msado32.qrs"))).removed.isEmpty());
    EXPECT_TRUE(removeWholeFileLeftovers(dir.filePath(QStringLiteral("missing/QmOrbel.desktop"))).removed.isEmpty());
    EXPECT_TRUE(removeWholeFileLeftovers(QString()).removed.isEmpty());
}

} // namespace
} // namespace qm
