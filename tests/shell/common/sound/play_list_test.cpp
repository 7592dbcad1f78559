/*
 * Checks how a list file turns into song paths, and how the list is read, shortened and shown.
 * load keeps a line when it carries no comment mark and names an existing file, so the first test
 * builds real files in a temporary directory and writes the list around them. The other tests need
 * no songs on disk, as append takes paths without looking for the files.
 */
#include "shell/common/sound/play_list.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {
namespace {

void touch(const QString& path)
{
    QFile file(path);
    // ASSERT_TRUE leaves only this helper on failure, and the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(PlayListTest, ReadsOnlyLinesNamingExistingFilesInFileOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString song1 = dir.filePath(QStringLiteral("月光.mp3"));
    const QString song2 = dir.filePath(QStringLiteral("b.wav"));
    touch(song1);
    touch(song2);
    QString backslashed = dir.filePath(QStringLiteral("b.wav"));
    backslashed.replace(QLatin1Char('/'), QLatin1Char('\\'));

    // The marked lines carry a path that exists, so the mark alone can be the reason for dropping
    // them.
    const QString text = song1 + QStringLiteral("\r\n") //
                         + QStringLiteral(";") + song1 + QStringLiteral("\r\n") // comment marks
                         + QStringLiteral("#") + song1 + QStringLiteral("\r\n") //
                         + QStringLiteral("[") + song1 + QStringLiteral("\r\n") //
                         + QStringLiteral("@") + song1 + QStringLiteral("\r\n") //
                         + QStringLiteral("\r\n") // empty line
                         + dir.filePath(QStringLiteral("missing.mp3")) + QStringLiteral("\r\n") //
                         + dir.path() + QStringLiteral("\r\n") // a folder is no song
                         + backslashed + QStringLiteral("\r\n") // Windows separators
                         + song1; // last line without line end
    // The list file is in GB18030. The Chinese song name makes this count: decoded otherwise, it
    // would name no existing file.
    QStringEncoder gb("GB18030");
    const QByteArray bytes = gb(text);
    const QString listFile = dir.filePath(QStringLiteral("PyList.qpx"));
    QFile file(listFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes to disk before load opens the file by its name.
    file.close();

    const PlayList list = PlayList::load(listFile);
    // The line with backslashes comes back with forward slashes, and a song listed twice stays in
    // twice.
    EXPECT_EQ(list.paths(), (QStringList{song1, song2, song1}));
    EXPECT_EQ(list.names(),
              (QStringList{QStringLiteral("月光.mp3"), QStringLiteral("b.wav"), QStringLiteral("月光.mp3")}));
}

TEST(PlayListTest, MissingFileIsAnEmptyListAndIndexesOutsideReadEmpty)
{
    QTemporaryDir dir;
    const PlayList list = PlayList::load(dir.filePath(QStringLiteral("none.qpx")));
    EXPECT_TRUE(list.isEmpty());

    PlayList two;
    two.append(QStringLiteral("/m/a.mp3"));
    two.append(QStringLiteral("/m/b.mp3"));
    EXPECT_EQ(two.path(1), QStringLiteral("/m/b.mp3"));
    for (int outside : {-1, 2, 7}) {
        EXPECT_EQ(two.path(outside), QString()) << outside;
        EXPECT_EQ(two.name(outside), QString()) << outside;
    }
    // Removing an entry moves the later ones down, so b.mp3 changes from index 1 to 0.
    two.removeAt(0);
    EXPECT_EQ(two.names(), QStringList{QStringLiteral("b.mp3")});
}

TEST(PlayListTest, DisplayNameIsThePartAfterTheLastSeparator)
{
    // Both kinds of separator count and the last one of either kind decides, so "Music\\sub/c.mp3"
    // gives c.mp3. A path that ends in a separator gives an empty name.
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/u/Music/a.mp3", "a.mp3"},
        {"C:\\Music\\b.wav", "b.wav"},
        {"Music\\sub/c.mp3", "c.mp3"},
        {"plain.mp3", "plain.mp3"},
        {"/dir/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayList::displayName(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
}

} // namespace
} // namespace qm
