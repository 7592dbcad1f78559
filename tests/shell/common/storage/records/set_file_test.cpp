#include "shell/common/app_paths.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/full_disk.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {

namespace {

class SetFileTest : public ::testing::Test
{
protected:
    QString path() const { return AppPaths(m_dir.path()).setFilePath(); }

    QByteArray bytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void putBytes(const QByteArray& content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    static SetRec sample(int tag)
    {
        SetRec rec;
        rec.nNo = qint16(tag);
        rec.nVal = qint16(-tag);
        rec.sFlag = QStringLiteral("F%1").arg(tag);
        rec.sText50 = QStringLiteral("五十%1").arg(tag);
        rec.sText100 = QStringLiteral("百%1").arg(tag);
        return rec;
    }

    // What a record reads back as: texts padded to their fields.
    static SetRec padded(const SetRec& rec) { return SetRec::fromBytes(rec.toBytes()); }

    QTemporaryDir m_dir;
};

} // namespace

TEST(SetRec, SerialisesToTheRecordLayout)
{
    SetRec rec;
    rec.nNo = 20;
    rec.nVal = -2;
    rec.sFlag = QStringLiteral("10100");
    rec.sText50 = QStringLiteral("中文ab");
    rec.sText100 = QString();

    QByteArray expected = QByteArray::fromHex("1400feff"); // 20 and -2, little-endian
    expected += "10100" + QByteArray(7, ' ');
    expected += QByteArray::fromHex("d6d0cec46162") + QByteArray(44, ' '); // 中文ab
    expected += QByteArray(100, ' ');
    ASSERT_EQ(expected.size(), 166);
    EXPECT_EQ(rec.toBytes(), expected);

    const SetRec back = SetRec::fromBytes(expected);
    EXPECT_EQ(back.nNo, 20);
    EXPECT_EQ(back.nVal, -2);
    EXPECT_EQ(back.sFlag, QStringLiteral("10100       "));
    EXPECT_EQ(back.sText50, QStringLiteral("中文ab") + QString(44, u' '));
    EXPECT_EQ(back.sText100, QString(100, u' '));
    EXPECT_EQ(back.toBytes(), expected); // a record written back as read keeps its bytes
}

TEST(SetRec, CutsTextsAtACharacterBoundary)
{
    SetRec rec;
    rec.sFlag = QString(25, QChar(0x4E2D)); // 25 x 中 into 12 bytes: 6 characters
    rec.sText50 = QStringLiteral("a") + QString(30, QChar(0x6587)); // a + 文...: 1 + 24 x 2 bytes, 1 blank
    const QByteArray bytes = rec.toBytes();
    ASSERT_EQ(bytes.size(), 166);
    EXPECT_EQ(bytes.mid(4, 12), QByteArray::fromHex("d6d0").repeated(6));
    EXPECT_EQ(bytes.mid(16, 50), "a" + QByteArray::fromHex("cec4").repeated(24) + " ");

    const SetRec back = SetRec::fromBytes(bytes);
    EXPECT_EQ(back.sFlag, QString(6, QChar(0x4E2D)));
    EXPECT_EQ(back.sText50, QStringLiteral("a") + QString(24, QChar(0x6587)) + u' ');
}

TEST(SetRec, ZeroBytesAndShortInputReadAsTheRecordNeverWritten)
{
    for (const QByteArray& bytes : {QByteArray(166, '\0'), QByteArray(100, 'x'), QByteArray()}) {
        const SetRec rec = SetRec::fromBytes(bytes);
        EXPECT_EQ(rec, SetRec{}) << bytes.size();
        EXPECT_TRUE(rec.sFlag.isEmpty() && rec.sText50.isEmpty() && rec.sText100.isEmpty());
    }
}

// A write leaves the fields a record marks as kept byte for byte as they were in the file: the
// zero bytes of a field never written, another writer's padding. Every other field is written.
TEST(SetRec, KeptFieldsKeepTheirBytes)
{
    QByteArray before(166, '\0');
    before.replace(16, 50, QByteArray("ab\0\0zz", 6).leftJustified(50, '\0')); // sText50 "ab", odd padding
    SetRec rec = SetRec::fromBytes(before);
    ASSERT_EQ(rec.sText50, QStringLiteral("ab"));
    rec.nVal = 3;
    rec.sFlag = QStringLiteral("1");
    rec.kept = SetRec::Field::Text50 | SetRec::Field::Text100;
    QByteArray expected = before;
    expected[2] = 3;
    expected.replace(4, 12, QByteArray("1").leftJustified(12, ' '));
    EXPECT_EQ(rec.toBytes(before).toHex(), expected.toHex());

    // Not kept, the same texts are written as texts: blanks where the field held zero bytes.
    rec.kept = {};
    expected.replace(16, 150, QByteArray("ab").leftJustified(150, ' '));
    EXPECT_EQ(rec.toBytes(before).toHex(), expected.toHex());
    // With nothing before, a kept field is a field never written.
    rec.kept = SetRec::Field::Text100;
    expected.replace(66, 100, QByteArray(100, '\0'));
    EXPECT_EQ(rec.toBytes().toHex(), expected.toHex());
}

TEST(SetRecNumbers, NameEveryRecord)
{
    const int numbers[] = {RecChime,
                           RecBirthday,
                           RecFestival,
                           RecWeekAlarm,
                           recScheduleRow(1),
                           recScheduleRow(RecScheduleRows),
                           recAnniversaryRow(0),
                           recAnniversaryRow(RecAnniversaryRows - 1),
                           RecProfile,
                           RecContact,
                           RecSkin,
                           RecFrontPage,
                           RecPassword,
                           RecLeisure,
                           RecTrafficQuiz,
                           RecKnowledgeQuiz,
                           RecPuzzle,
                           RecBoxGame,
                           RecRoulette};
    const int expected[] = {1, 2, 3, 4, 5, 9, 10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
    EXPECT_TRUE(std::equal(std::begin(numbers), std::end(numbers), std::begin(expected), std::end(expected)));
}

TEST_F(SetFileTest, ReadingAMissingFileGivesZeroRecordsAndCreatesNothing)
{
    SetFile file(path());
    QString error;
    EXPECT_EQ(file.read(RecPassword, &error), SetRec{});
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SetFileTest, WritingCreatesTheFileAndFillsTheGapWithZeroBytes)
{
    SetFile file(path());
    ASSERT_TRUE(file.write({{1, sample(1)}, {2, sample(2)}, {3, sample(3)}}).ok());
    const QByteArray before = bytes();
    ASSERT_EQ(before.size(), 3 * 166);

    ASSERT_TRUE(file.write({{RecPassword, sample(20)}}).ok());
    const QByteArray after = bytes();
    ASSERT_EQ(after.size(), 20 * 166);
    EXPECT_EQ(after.first(3 * 166), before);
    EXPECT_EQ(after.mid(3 * 166, 16 * 166), QByteArray(16 * 166, '\0'));
    EXPECT_EQ(after.mid(19 * 166), sample(20).toBytes());

    for (int n : {1, 2, 3, 20})
        EXPECT_EQ(file.read(n), padded(sample(n))) << n;
    for (int n : {4, 19, 21, 32767})
        EXPECT_EQ(file.read(n), SetRec{}) << n;
}

TEST_F(SetFileTest, UpdateChangesSeveralRecordsInOneStep)
{
    SetFile file(path());
    ASSERT_TRUE(file.write({{RecLeisure, sample(21)}}).ok());

    SetFile::Records seen;
    const SetFile::Status status = file.update({RecLeisure, RecPuzzle}, [&](SetFile::Records& records) {
        seen = records;
        records[RecLeisure].sFlag = QStringLiteral("-15");
        records[RecPuzzle].sText100 = QStringLiteral("-15");
    });
    ASSERT_TRUE(status.ok()) << status.error.toStdString();
    EXPECT_EQ(seen, (SetFile::Records{{RecLeisure, padded(sample(21))}, {RecPuzzle, SetRec{}}}));

    SetRec leisure = sample(21);
    leisure.sFlag = QStringLiteral("-15");
    SetRec puzzle;
    puzzle.sText100 = QStringLiteral("-15");
    EXPECT_EQ(file.read(RecLeisure), padded(leisure));
    EXPECT_EQ(file.read(RecPuzzle), padded(puzzle));
    EXPECT_EQ(bytes().size(), 24 * 166);
}

TEST_F(SetFileTest, ARecordCutShortAtTheEndReadsAsZeroAndStaysZero)
{
    QByteArray content = sample(1).toBytes() + sample(2).toBytes();
    putBytes(content + sample(3).toBytes().first(100));
    SetFile file(path());
    EXPECT_EQ(file.read(2), padded(sample(2)));
    EXPECT_EQ(file.read(3), SetRec{});

    // Written past it: the cut record becomes zero bytes, not its old bytes followed by zeros.
    ASSERT_TRUE(file.write({{5, sample(5)}}).ok());
    EXPECT_EQ(bytes(), content + QByteArray(2 * 166, '\0') + sample(5).toBytes());
    EXPECT_EQ(file.read(3), SetRec{});

    // Written before it: the file keeps whole records only.
    putBytes(content + QByteArray(50, 'x'));
    ASSERT_TRUE(file.write({{1, sample(7)}}).ok());
    EXPECT_EQ(bytes(), sample(7).toBytes() + sample(2).toBytes());
}

TEST_F(SetFileTest, AFailedWriteReportsAnErrorAndChangesNothing)
{
    SetFile file(path());
    ASSERT_TRUE(file.write({{1, sample(1)}}).ok());
    const QByteArray before = bytes();

    // A bad record number among good ones: nothing of the step is written.
    for (int bad : {0, -1, SetFile::MaxRecord + 1}) {
        const SetFile::Status status = file.write({{bad, sample(2)}, {2, sample(2)}});
        EXPECT_FALSE(status.ok()) << bad;
        EXPECT_FALSE(status.error.isEmpty());
        EXPECT_FALSE(file.update({bad}, [](SetFile::Records&) {}).ok()) << bad;
        EXPECT_EQ(bytes(), before);
    }

    // The file's place is taken by a folder: neither reading nor writing can succeed.
    SetFile blocked(m_dir.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("taken")));
    QString readError;
    EXPECT_EQ(blocked.read(1, &readError), SetRec{});
    EXPECT_EQ(readError, QStringLiteral("无法读取设置文件“%1”：这是一个文件夹，不是文件").arg(blocked.path()));
    bool called = false;
    const SetFile::Status updated = blocked.update({1}, [&](SetFile::Records&) { called = true; });
    EXPECT_FALSE(updated.ok());
    EXPECT_FALSE(called);
    const SetFile::Status status = blocked.write({{1, sample(1)}});
    EXPECT_FALSE(status.ok());
    // Both are saves, though they fail at reading the file they change.
    const QString saveError = QStringLiteral("无法保存设置文件“%1”：这是一个文件夹，不是文件").arg(blocked.path());
    EXPECT_EQ(updated.error, saveError);
    EXPECT_EQ(status.error, saveError);
    EXPECT_TRUE(QFileInfo(blocked.path()).isDir());
}

// On a full disk Qt's write buffer fails only at its last flush, after the writes looked fine: the
// write must still fail, not put an empty file in place of the records.
TEST(SetFileFullDisk, AWriteFailsWithAMessageAndLeavesTheFileByteForByte)
{
    const QString disk = test::fullDiskFolder();
    if (disk.isEmpty())
        return test::runOnFullDisk();

    SetFile file(AppPaths(disk).setFilePath());
    SetFile::Records records;
    for (int n = 1; n <= RecRoulette; ++n)
        records[n].sText100 = QStringLiteral("记录%1").arg(n);
    ASSERT_TRUE(file.write(records).ok());
    QFile stored(file.path());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();
    test::fillDisk(disk);

    const SetFile::Status status = file.write({{1, SetRec{}}, {RecRoulette + 1, SetRec{}}});
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error, QStringLiteral("无法保存设置文件“%1”：磁盘空间不足").arg(file.path()))
        << status.error.toStdString();
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), before);
    stored.close();
    EXPECT_EQ(QDir(disk).entryList(QDir::Files),
              (QStringList{QStringLiteral("filler"), QFileInfo(file.path()).fileName()}))
        << "no temporary file is left behind";

    // With room again the same write goes through.
    ASSERT_TRUE(QFile::remove(disk + QStringLiteral("/filler")));
    ASSERT_TRUE(file.write({{1, records[2]}}).ok());
    const SetRec second = SetRec::fromBytes(records[2].toBytes());
    EXPECT_EQ(file.read(1), second);
    EXPECT_EQ(file.read(2), second);
}

// A read-only folder stops only an ordinary user: run as root, the test runs again as one.
TEST_F(SetFileTest, AWriteIntoAReadOnlyFolderFailsAndLeavesTheFileAsItWas)
{
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();
    SetFile file(path());
    ASSERT_TRUE(file.write({{1, sample(1)}}).ok());
    const QByteArray before = bytes();
    QFile folder(m_dir.path());
    const auto permissions = folder.permissions();
    ASSERT_TRUE(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(m_dir.filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) { // a user whom permission bits do not stop
        probe.close();
        probe.remove();
        folder.setPermissions(permissions);
        GTEST_SKIP() << "the folder stays writable for this user";
    }

    const SetFile::Status status = file.write({{1, sample(9)}, {3, sample(3)}});
    folder.setPermissions(permissions);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error, QStringLiteral("无法保存设置文件“%1”：没有权限").arg(path()));
    EXPECT_EQ(bytes(), before);
}

struct Logged
{
    QString category;
    QtMsgType type;
    QString text;
};

QList<Logged>& logged()
{
    static QList<Logged> messages;
    return messages;
}

// Keeps what is logged while it lives.
class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            logged().append({QString::fromLatin1(context.category), type, text});
        }))
    {
        logged().clear();
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    QtMessageHandler m_previous;
};

// No user may see a failure (a read whose error nobody asks for): each is logged under
// "qm.storage" as it is told, with the file and the reason, then the system's own words, which
// the text told never holds; never a record's text.
TEST_F(SetFileTest, FailuresAreLoggedWithoutTheRecordsTexts)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    QFile folder(path());
    ASSERT_FALSE(folder.open(QIODevice::ReadOnly));
    const QString said = QStringLiteral(" (%1)").arg(folder.errorString());
    SetFile file(path());
    SetRec note;
    note.sText100 = QStringLiteral("给小林的生日惊喜");
    note.sText50 = QStringLiteral("$q1$secret");

    SetFile::Status status;
    {
        LogCapture capture;
        file.read(RecPassword);
        status = file.write({{RecPassword, note}});
    }
    ASSERT_EQ(logged().size(), 2);
    EXPECT_EQ(logged()[0].text, QStringLiteral("无法读取设置文件“%1”：这是一个文件夹，不是文件").arg(path()) + said);
    EXPECT_EQ(logged()[1].text, status.error + said);
    EXPECT_EQ(status.error, QStringLiteral("无法保存设置文件“%1”：这是一个文件夹，不是文件").arg(path()));
    for (const Logged& l : logged()) {
        EXPECT_EQ(l.category, QStringLiteral("qm.storage"));
        EXPECT_EQ(l.type, QtWarningMsg);
        EXPECT_FALSE(l.text.contains(QStringLiteral("生日")) || l.text.contains(QStringLiteral("secret")));
    }
}

} // namespace qm
