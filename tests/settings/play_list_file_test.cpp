#include "platform/fake/fake_random.h"
#include "settings/play_list_file.h"
#include "shell/common/sound/play_list.h"
#include "tests/support/full_disk.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace qm {
namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(PlayListFileTest, WritesGb18030LinesEndedByCrLfAndReadsThemBack)
{
    EXPECT_EQ(play_list_file::encode({}), QByteArray());
    EXPECT_EQ(play_list_file::encode({"/m/a.mp3", "/m/歌.wav"}), QByteArray("/m/a.mp3\r\n/m/\xb8\xe8.wav\r\n"));

    test::TempProgramFolder folder;
    // Outside GB2312: a rare CJK character (four bytes in GB18030) and an emoji.
    const QStringList paths{folder.paths().file("Music/a.mp3"),
                            folder.paths().file(QString::fromUtf8("Music/\xf0\xa0\x80\x80 曲.mp3")),
                            folder.paths().file(QString::fromUtf8("Music/\xf0\x9f\x8e\xb5.wav")),
                            folder.paths().file("Music/a.mp3")};
    for (const QString& p : paths)
        touch(p);
    const QString file = folder.paths().playListPath();
    ASSERT_TRUE(play_list_file::save(file, paths).isEmpty());
    EXPECT_EQ(fileBytes(file), play_list_file::encode(paths));
    const PlayList back = PlayList::load(file);
    EXPECT_EQ(back.paths(), paths);
    EXPECT_EQ(back.name(1), QString::fromUtf8("\xf0\xa0\x80\x80 曲.mp3"));
}

// A write that runs out of space leaves the saved list byte for byte.
TEST(PlayListFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const QString disk = test::fullDiskFolder();
    if (disk.isEmpty())
        return test::runOnFullDisk();
    const QString file = disk + "/PyList.qpx";
    ASSERT_TRUE(play_list_file::save(file, {"/m/old.mp3"}).isEmpty());
    const QByteArray old = fileBytes(file);
    test::fillDisk(disk);
    const QString error = play_list_file::save(file, {"/m/new.mp3", QString(4000, u'x')});
    EXPECT_TRUE(error.contains(QStringLiteral("PyList.qpx"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("磁盘空间不足"))) << error.toStdString();
    EXPECT_EQ(fileBytes(file), old);
}

// Several faults of a path share the box's words; the log says which, in the system's words.
TEST(PlayListFileTest, APathThatCannotBeUsedIsLoggedWithTheSystemsWords)
{
    test::TempProgramFolder folder;
    const QString loop = folder.paths().file("Music/loop");
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString file = loop + "/PyList.qpx";
    const test::LogCapture log;
    EXPECT_EQ(play_list_file::save(file, {"/m/a.mp3"}),
              QStringLiteral("无法保存播放列表文件“%1”：文件的路径无法使用").arg(file));
    EXPECT_TRUE(log.text().contains(qt_error_string(ELOOP))) << log.text().toStdString();
}

TEST(PlayListFileTest, NoMusicFolderIsTold)
{
    test::TempProgramFolder folder;
    QDir(folder.paths().file("Music")).removeRecursively();
    EXPECT_FALSE(play_list_file::save(folder.paths().playListPath(), {}).isEmpty());
}

TEST(PlayListFileTest, ShuffleIsAPermutationDrawnFromTheGenerator)
{
    FakeRandom random;
    EXPECT_TRUE(play_list_file::shuffledOrder(0, random).isEmpty());
    EXPECT_EQ(play_list_file::shuffledOrder(1, random), QList<int>{0});
    EXPECT_EQ(random.taken(), 0) << "nothing to draw for zero or one entry";

    // Scripted: draws 0.9, 0.0, 0.5 over four entries.
    random.script({0.9, 0.0, 0.5});
    EXPECT_EQ(play_list_file::shuffledOrder(4, random), (QList<int>{2, 1, 0, 3}));
    EXPECT_EQ(random.taken(), 3);

    // Over many draws every entry appears once.
    random.script({0.3, 0.99, 0.0, 0.7, 0.42, 0.1, 0.8});
    QList<int> order = play_list_file::shuffledOrder(8, random);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(PlayListFileTest, AddAndRemoveKeepNamesAndPathsAligned)
{
    PlayList list;
    play_list_file::addFiles(list, "/m", {"a.mp3", "b.wav", "a.mp3", "c.mid", "d.wma"});
    EXPECT_EQ(list.names(), (QStringList{"a.mp3", "b.wav", "a.mp3", "c.mid", "d.wma"})) << "duplicates allowed";
    play_list_file::removeRows(list, {1, 3});
    EXPECT_EQ(list.names(), (QStringList{"a.mp3", "a.mp3", "d.wma"}));
    EXPECT_EQ(list.paths(), (QStringList{"/m/a.mp3", "/m/a.mp3", "/m/d.wma"}));
    play_list_file::removeRows(list, {});
    EXPECT_EQ(list.count(), 3);
    play_list_file::removeRows(list, {0, 2, 2});
    EXPECT_EQ(list.paths(), QStringList{"/m/a.mp3"});
}

} // namespace
} // namespace qm
