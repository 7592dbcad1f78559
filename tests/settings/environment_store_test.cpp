#include "platform/fake/fake_autostart.h"
#include "settings/environment_store.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace qm {
namespace {

// A record's 166 bytes as the file holds them: two little-endian numbers, then the three fields
// in GB18030, space-padded.
QByteArray record(qint16 no, qint16 val, const QString& flag, const QString& t50, const QString& t100)
{
    QStringEncoder gb("GB18030");
    const auto field = [&gb](const QString& text, int width) {
        QByteArray b = gb.encode(text);
        return b + QByteArray(width - b.size(), ' ');
    };
    QByteArray b;
    b += char(no & 0xff);
    b += char((no >> 8) & 0xff);
    b += char(val & 0xff);
    b += char((val >> 8) & 0xff);
    return b + field(flag, 12) + field(t50, 50) + field(t100, 100);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EnvironmentStoreTest, RecordsEighteenAndNineteenAsGoldenBytes)
{
    test::TempProgramFolder folder;
    const QString path = folder.paths().setFilePath();
    // Record 19's flag and long text belong to someone else: a save writes them back as read.
    SetRec front;
    front.nNo = 19;
    front.nVal = 0;
    front.sFlag = QStringLiteral("ab1");
    front.sText100 = QStringLiteral("保留 的 文字");
    SetRec alarm; // record 1 is never touched
    alarm.nVal = 7;
    alarm.sText50 = QStringLiteral("闹铃");
    ASSERT_TRUE(SetFile(path).write({{1, alarm}, {RecFrontPage, front}}).ok());
    const QByteArray before = fileBytes(path);

    EnvironmentStore store(path);
    EnvironmentChoice c;
    c.random = {true, true, false};
    c.names = {QStringLiteral("bg02.jpg"), QStringLiteral("书签一.gif"), QStringLiteral("fp03.jpg")};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(store.save(c).ok());
    QByteArray bytes = fileBytes(path);
    ASSERT_EQ(bytes.size(), 19 * 166);
    EXPECT_EQ(bytes.left(166), before.left(166)) << "record 1 unchanged";
    EXPECT_EQ(bytes.mid(17 * 166, 166), record(18, 1, "100000000000", "bg02.jpg", "书签一.gif"));
    EXPECT_EQ(bytes.mid(18 * 166, 166), record(19, 0, "ab1", "fp03.jpg", "保留 的 文字"));

    // The other flag form; empty folders store blank names.
    c.random = {false, false, true};
    c.names = {};
    ASSERT_TRUE(store.save(c).ok());
    bytes = fileBytes(path);
    EXPECT_EQ(bytes.mid(17 * 166, 166), record(18, 0, "000000000000", "", ""));
    EXPECT_EQ(bytes.mid(18 * 166, 166), record(19, 1, "ab1", "", "保留 的 文字"));
}

// On a fresh settings file record 19's flag and long text are no one's: they stay the zero bytes
// of a field never written, and still read as empty texts.
TEST(EnvironmentStoreTest, FieldsItDoesNotOwnStayZeroBytesOnAFreshFile)
{
    test::TempProgramFolder folder;
    const QString path = folder.paths().setFilePath();
    EnvironmentChoice c;
    c.names = {QStringLiteral("bg02.jpg"), QStringLiteral("书签一.gif"), QStringLiteral("fp03.jpg")};
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(EnvironmentStore(path).save(c).ok());
    const QByteArray rec19 = fileBytes(path).mid(18 * 166, 166);
    ASSERT_EQ(rec19.size(), 166);
    EXPECT_EQ(rec19.mid(4, 12).toHex(), QByteArray(12, '\0').toHex()) << "sFlag";
    EXPECT_EQ(rec19.mid(66, 100).toHex(), QByteArray(100, '\0').toHex()) << "sText100";
    EXPECT_EQ(rec19.mid(16, 50), QByteArray("fp03.jpg").leftJustified(50, ' '));
    const SetRec read = SetFile(path).read(RecFrontPage);
    EXPECT_TRUE(read.sFlag.isEmpty());
    EXPECT_TRUE(read.sText100.isEmpty());
}

TEST(EnvironmentStoreTest, AFailedSaveSaysSoAndChangesNothing)
{
    test::TempProgramFolder folder;
    const QString path = folder.paths().setFilePath();
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    const SetFile::Status s = EnvironmentStore(path).save({});
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("msado32.qrs"))) << s.error.toStdString();
}

TEST(AutoRunTest, ModesOverTheFake)
{
    const QString me = QStringLiteral("/opt/QmOrbel/QmOrbel");
    FakeAutostart a;
    AutoRun run(a, me);
    EXPECT_EQ(run.run(2).value, 0);
    EXPECT_EQ(run.run(1).value, 1);
    EXPECT_EQ(a.value, me);
    EXPECT_EQ(run.run(2).value, 1);
    // An entry with another path stays.
    a.value = QStringLiteral("/elsewhere/QmOrbel");
    a.writes = 0;
    EXPECT_EQ(run.run(1).value, 1);
    EXPECT_EQ(a.value, "/elsewhere/QmOrbel");
    EXPECT_EQ(a.writes, 0);
    EXPECT_EQ(run.run(0).value, 1);
    EXPECT_TRUE(a.value.isEmpty());
    EXPECT_EQ(run.run(2).value, 0);
    a.removes = 0;
    EXPECT_EQ(run.run(0).value, 1);
    EXPECT_EQ(a.removes, 0) << "nothing there: nothing removed";
    for (int mode : {-1, 3, 99})
        EXPECT_EQ(run.run(mode).value, 0);
    EXPECT_EQ(a.writes + a.removes, 0);

    // Refused writes and removes are told, naming the entry.
    a.answer = false;
    const AutoRun::Result w = run.run(1);
    EXPECT_EQ(w.value, 1);
    EXPECT_TRUE(w.error.contains(QStringLiteral("/fake/autostart/QmOrbel.desktop"))) << w.error.toStdString();
    a.value = me;
    EXPECT_FALSE(run.run(0).error.isEmpty());
    EXPECT_EQ(a.value, me);
}

} // namespace
} // namespace qm
