#include "platform/whole_file_write.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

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

// Only the writer's own temporary files go: "<name>." and six ASCII letters, regular files, not
// written to for a while. Every near miss stays, and so does what a link points to.
TEST(WholeFileLeftovers, RemovesOnlyTheWritersOwnOldTemporaryFiles)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
    const QString file = dir.filePath(QStringLiteral("msado32.qrs"));
    ASSERT_TRUE(writeWholeFile(file, QByteArray(166, '\0')));

    const QStringList leftovers = {QStringLiteral("msado32.qrs.VvPZtB"),
                                   QStringLiteral("msado32.qrs.abcdef"),
                                   QStringLiteral("msado32.qrs.ZZZZZZ")};
    for (const QString& name : leftovers)
        plant(dir.filePath(name));
    const QStringList nearMisses = {
        QStringLiteral("msado32.qrs.abc12f"), // a digit
        QStringLiteral("msado32.qrs.abcdefg"), // seven letters
        QStringLiteral("msado32.qrs.abcde"), // five
        QStringLiteral("msado32.qrs.abcde_"),
        QStringLiteral("msado32.qrs.\u00e1bcdef"), // a letter outside ASCII
        QStringLiteral("msado32.qrsXabcdef"),
        QStringLiteral("msado32.qrs-abcdef"),
        QStringLiteral("Msado32.qrs.abcdef"),
        QStringLiteral("msado32.qrs.abcdef.bak"),
        QStringLiteral("msado32.qrs.abcdef~"),
        QStringLiteral(".msado32.qrs.abcdef"),
        QStringLiteral("msado32.qr.abcdef"),
        QStringLiteral("msdao64.dll.abcdef"),
        QStringLiteral("msado32.qrs.damaged-20261217-000000"),
    };
    for (const QString& name : nearMisses)
        plant(dir.filePath(name));
    // A folder and a link of the pattern.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("msado32.qrs.FOLDER")));
    plant(dir.filePath(QStringLiteral("msado32.qrs.FOLDER/inside")));
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    plant(target);
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("msado32.qrs.LINKED"))));
    // A write going on right now.
    plant(dir.filePath(QStringLiteral("msado32.qrs.Recent")), 0s);

    const WholeFileLeftovers result = removeWholeFileLeftovers(file);
    QStringList expected;
    for (const QString& name : leftovers)
        expected.append(dir.filePath(name));
    EXPECT_EQ(sorted(result.removed), sorted(expected));
    EXPECT_TRUE(result.failed.isEmpty()) << result.failed.join(u'\n').toStdString();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : nearMisses)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("msado32.qrs.FOLDER/inside"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("msado32.qrs.LINKED"))).isSymLink());
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("msado32.qrs.Recent"))));

    // Once it is old enough, the recent one is a leftover too.
    EXPECT_EQ(removeWholeFileLeftovers(file, 0s).removed,
              QStringList{dir.filePath(QStringLiteral("msado32.qrs.Recent"))});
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
