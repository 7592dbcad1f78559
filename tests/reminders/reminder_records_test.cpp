#include "reminders/reminder_pages.h"
#include "reminders/reminder_records.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

const QStringList kSounds = {QStringLiteral("Bell.wav"),
                             QStringLiteral("Cuckoo.wav"),
                             QStringLiteral("SchoolBe.wav"),
                             QStringLiteral("Tune.mp3")};
const QDate kToday(2026, 3, 10);

// A record as it must stand in the file, built without the record code under test.
QByteArray recordBytes(int nNo, int nVal, const QString& flag, const QString& text50, const QString& text100)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint16>(static_cast<qint16>(nNo), bytes.data());
    qToLittleEndian<qint16>(static_cast<qint16>(nVal), bytes.data() + 2);
    QStringEncoder gb("GB18030");
    auto field = [&](const QString& text, int width) {
        QByteArray f = gb.encode(text);
        return f + QByteArray(width - f.size(), ' ');
    };
    return bytes + field(flag, 12) + field(text50, 50) + field(text100, 100);
}

ReminderSettings filledSettings()
{
    ReminderSettings s;
    StandardEventPage& p = s.standard;
    p.chimeOnHour = true;
    p.chimeOnHalfHour = true;
    p.timeRule = 0;
    p.birthdayOn = true;
    p.birthdayOption = 3;
    p.festivalOn = false;
    p.festivalOption = 7;
    p.weekDays = {true, false, true, false, false, true, true};
    p.weekHour = QStringLiteral("7");
    p.weekMinute = QStringLiteral("05");
    p.weekText = QStringLiteral("起床啦");
    s.sounds = {QStringLiteral("Bell.wav"),
                QStringLiteral("Cuckoo.wav"),
                QStringLiteral("Tune.mp3"),
                QStringLiteral("Bell.wav"),
                QStringLiteral("SchoolBe.wav"),
                QStringLiteral("Cuckoo.wav"),
                QStringLiteral("Tune.mp3")};
    for (int k = 0; k < ScheduleRowCount; ++k)
        s.schedule[k] = {k % 2 == 0, QString::number(k + 3), QString::number(k + 5), QStringLiteral("事情%1").arg(k)};
    for (int j = 0; j < AnniversaryRowCount; ++j)
        s.anniversaries[j] = {j != 2,
                              QString::number(1998 + j),
                              QString::number(j + 1),
                              QStringLiteral("09"),
                              QStringLiteral("纪念%1").arg(j)};
    s.anniversaries[1].year = QStringLiteral("998");
    return s;
}

class ReminderRecordsTest : public testing::Test
{
protected:
    QByteArray fileRecord(int n) const
    {
        QFile f(file.path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().mid((n - 1) * SetRec::Size, SetRec::Size);
    }
    void saveAll(const ReminderSettings& s)
    {
        for (int page = 0; page < 3; ++page) {
            const SetFile::Status status = ReminderPages::save(file, page, s, kToday);
            ASSERT_TRUE(status.ok()) << status.error.toStdString();
        }
    }

    QTemporaryDir dir;
    SetFile file{dir.filePath(QStringLiteral("msado32.qrs"))};
};

TEST_F(ReminderRecordsTest, FilledPagesWriteTheseBytes)
{
    saveAll(filledSettings());
    const QString none;
    struct Expected
    {
        int n;
        QByteArray bytes;
    };
    const Expected expected[] = {
        {1, recordBytes(1, 30, "0", "Bell.wav", none)},
        {2, recordBytes(2, 20, "3", "Cuckoo.wav", none)},
        {3, recordBytes(3, 10, "7", "Tune.mp3", none)},
        {4, recordBytes(4, 0, "010100110705", "Bell.wav", "起床啦")},
        // Row k: month, the year it next falls due (saved on 10 March 2026), "0000", day.
        {5, recordBytes(5, 1, "032027000005", "Cuckoo.wav", "事情0")},
        {6, recordBytes(6, 0, "042026000006", none, "事情1")},
        {7, recordBytes(7, 1, "052026000007", none, "事情2")},
        {8, recordBytes(8, 0, "062026000008", none, "事情3")},
        {9, recordBytes(9, 1, "072026000009", none, "事情4")},
        {10, recordBytes(10, 1, "199801090000", "Tune.mp3", "纪念0")},
        {11, recordBytes(11, 1, "099802090000", none, "纪念1")},
        {12, recordBytes(12, 0, "200003090000", none, "纪念2")},
        {13, recordBytes(13, 1, "200104090000", none, "纪念3")},
        {14, recordBytes(14, 1, "200205090000", none, "纪念4")},
        {15, recordBytes(15, 1, "200306090000", none, "纪念5")},
    };
    for (const Expected& e : expected) {
        // A kept field of a record never written reads as the empty text and is written back as
        // spaces.
        EXPECT_EQ(fileRecord(e.n).toHex().toStdString(), e.bytes.toHex().toStdString()) << "record " << e.n;
    }
}

TEST_F(ReminderRecordsTest, SavedPagesLoadBackUnchanged)
{
    ReminderSettings saved = filledSettings();
    saved.standard.weekHour = QStringLiteral("07"); // boxes hold two digits once checked
    for (int k = 0; k < ScheduleRowCount; ++k) // ticked rows still ahead on the day of the load
        saved.schedule[k] = {
            true, QStringLiteral("12"), QStringLiteral("0%1").arg(k + 1), QStringLiteral("事%1").arg(k)};
    for (AnniversaryRow& row : saved.anniversaries)
        row.month = QStringLiteral("0") + row.month;
    saved.anniversaries[1].year = QStringLiteral("0998");
    saveAll(saved);

    ReminderSettings loaded; // other initial values than the saved ones
    loaded.sounds[SoundTemporary] = saved.sounds[SoundTemporary];
    for (int page = 0; page < 3; ++page)
        ASSERT_TRUE(ReminderPages::load(file, page, loaded, kSounds, kToday).ok());
    EXPECT_EQ(loaded, saved);
    // Saving what was loaded writes the same bytes again.
    QFile f(file.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    saveAll(loaded);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(ReminderRecordsTest, SaveKeepsTheFieldsItDoesNotOwn)
{
    ASSERT_TRUE(file.update({},
                            [](SetFile::Records& recs) {
                                for (int n = 1; n <= 15; ++n)
                                    recs[n] = SetRec{99,
                                                     77,
                                                     QStringLiteral("F"),
                                                     QStringLiteral("t50-%1").arg(n),
                                                     QStringLiteral("t100-%1").arg(n)};
                            })
                    .ok());
    saveAll(filledSettings());
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(file.read(n).sText100, QStringLiteral("t100-%1").arg(n).leftJustified(100));
    EXPECT_EQ(file.read(4).nVal, 77);
    for (int n : {6, 7, 8, 9, 11, 12, 13, 14, 15})
        EXPECT_EQ(file.read(n).sText50, QStringLiteral("t50-%1").arg(n).leftJustified(50)) << n;
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(file.read(n).nNo, n);
}

TEST_F(ReminderRecordsTest, SchedulePageAloneWritesNineRecords)
{
    ASSERT_TRUE(ReminderPages::save(file, 1, ReminderSettings{}, kToday).ok());
    EXPECT_EQ(QFileInfo(file.path()).size(), 9 * SetRec::Size);
    EXPECT_EQ(fileRecord(1), QByteArray(SetRec::Size, '\0'));
    EXPECT_TRUE(ReminderPages::save(file, 3, ReminderSettings{}, kToday).ok()); // no such page
    EXPECT_EQ(QFileInfo(file.path()).size(), 9 * SetRec::Size);
}

TEST_F(ReminderRecordsTest, EmptyBoxesKeepTheWeeklyAlarmInPlace)
{
    ReminderSettings s;
    s.standard.weekHour.clear();
    s.standard.weekMinute = QStringLiteral("30");
    ASSERT_TRUE(ReminderPages::save(file, 0, s, kToday).ok());
    EXPECT_EQ(file.read(RecWeekAlarm).sFlag, QStringLiteral("000000000030"));
    ReminderSettings loaded;
    ASSERT_TRUE(ReminderPages::load(file, 0, loaded, kSounds, kToday).ok());
    EXPECT_EQ(loaded.standard.weekHour, QStringLiteral("00"));
    EXPECT_EQ(loaded.standard.weekMinute, QStringLiteral("30"));

    s.schedule[0] = {true, QString(), QString(), QStringLiteral("x")};
    s.anniversaries[0] = {true, QString(), QString(), QString(), QStringLiteral("y")};
    ASSERT_TRUE(ReminderPages::save(file, 1, s, kToday).ok());
    ASSERT_TRUE(ReminderPages::save(file, 2, s, kToday).ok());
    EXPECT_EQ(file.read(5).sFlag, QStringLiteral("000000000000"));
    EXPECT_EQ(file.read(10).sFlag, QStringLiteral("000000000000"));
}

TEST_F(ReminderRecordsTest, LeadTimeGroupWithoutChoiceStoresItsFirstOption)
{
    struct Case
    {
        int birthday, festival;
        const char* birthdayFlag;
        const char* festivalFlag;
    };
    const Case cases[] = {{2, 5, "2", "5"}, {3, 6, "3", "6"}, {4, 7, "4", "7"}, {-1, -1, "2", "5"}};
    for (const Case& c : cases) {
        ReminderSettings s;
        s.standard.birthdayOption = c.birthday;
        s.standard.festivalOption = c.festival;
        ASSERT_TRUE(ReminderPages::save(file, 0, s, kToday).ok());
        EXPECT_EQ(file.read(RecBirthday).sFlag.trimmed(), QLatin1String(c.birthdayFlag));
        EXPECT_EQ(file.read(RecFestival).sFlag.trimmed(), QLatin1String(c.festivalFlag));
    }
    StandardEventPage none;
    EXPECT_EQ(none.birthdayDaysAhead(), 1);
    none.selectOption(7);
    EXPECT_EQ(none.festivalDaysAhead(), 5);
}

TEST_F(ReminderRecordsTest, NothingStoredLoadsAsEmptyRowsAndCreatesNoFile)
{
    ReminderSettings s;
    s.standard.birthdayOption = 3;
    s.standard.festivalOption = 6;
    s.standard.chimeOnHour = true;
    for (int page = 0; page < 3; ++page)
        EXPECT_TRUE(ReminderPages::load(file, page, s, kSounds, kToday).ok());
    EXPECT_FALSE(QFile::exists(file.path()));
    EXPECT_FALSE(s.standard.chimeOnHour || s.standard.chimeOnHalfHour || s.standard.birthdayOn);
    EXPECT_EQ(s.standard.timeRule, 0);
    EXPECT_EQ(s.standard.birthdayOption, 3); // option groups keep their choice
    EXPECT_EQ(s.standard.festivalOption, 6);
    EXPECT_EQ(s.standard.weekDays, (std::array<bool, 7>{}));
    EXPECT_TRUE(s.standard.weekHour.isEmpty() && s.standard.weekMinute.isEmpty() && s.standard.weekText.isEmpty());
    for (const ScheduleRow& row : s.schedule)
        EXPECT_EQ(row, (ScheduleRow{false, {}, {}, {}}));
    for (const AnniversaryRow& row : s.anniversaries)
        EXPECT_EQ(row, (AnniversaryRow{false, {}, {}, {}, {}}));
    for (int i = 0; i < SoundListCount; ++i)
        EXPECT_EQ(s.sounds[i], i == SoundTemporary ? QStringLiteral("SchoolBe.wav") : kSounds.first()) << i;
}

TEST_F(ReminderRecordsTest, FailedSaveReportsAnError)
{
    SetFile blocked(dir.filePath(QStringLiteral("missing/msado32.qrs")));
    for (int page = 0; page < 3; ++page)
        EXPECT_FALSE(ReminderPages::save(blocked, page, filledSettings(), kToday).ok()) << page;
}

TEST_F(ReminderRecordsTest, SoundNameLongerThanItsFieldIsCutAndNoLongerFound)
{
    ReminderSettings s;
    const QString longName = QString(41, QLatin1Char('x')) + QStringLiteral("铃声很长的名字.wav");
    s.sounds[SoundChime] = longName;
    ASSERT_TRUE(ReminderPages::save(file, 0, s, kToday).ok());
    const QByteArray rec = fileRecord(RecChime);
    EXPECT_EQ(rec.mid(16, 50), QStringEncoder("GB18030").encode(longName.left(45)) + ' '); // whole characters only
    ReminderSettings loaded;
    ASSERT_TRUE(ReminderPages::load(file, 0, loaded, kSounds + QStringList{longName}, kToday).ok());
    EXPECT_EQ(loaded.sounds[SoundChime], kSounds.first());
}

// A page save that cannot write the settings file tells it as a failed save of that file, with the
// reason in Chinese, and leaves the file as it was. Read-only folders and files stop only an
// ordinary user: run as root, the test runs again as one.
TEST(ReminderPagesFailedSave, TellsWhichFileCouldNotBeSavedAndWhy)
{
    if (!test::permissionsHold())
        return test::runAsOrdinaryUser();

    const auto readOnly = [](const QString& path) {
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    };
    struct Case
    {
        const char* name;
        bool fileBefore; // the settings file exists with records in it
        std::function<bool(const QString& folder, const QString& file)> block;
        QString reason;
    };
    const Case cases[] = {
        {"a folder in the file's place",
         false,
         [](const QString&, const QString& file) { return QDir().mkpath(file); },
         QStringLiteral("这是一个文件夹，不是文件")},
        {"a read-only program folder",
         true,
         [&](const QString& folder, const QString&) { return readOnly(folder); },
         QStringLiteral("没有权限")},
        {"a read-only program folder without the file",
         false,
         [&](const QString& folder, const QString&) { return readOnly(folder); },
         QStringLiteral("没有权限")},
        {"a read-only file",
         true,
         [&](const QString&, const QString& file) { return readOnly(file); },
         QStringLiteral("没有权限")},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        SetFile file(dir.filePath(QStringLiteral("msado32.qrs")));
        if (c.fileBefore) {
            ASSERT_TRUE(ReminderPages::save(file, 2, filledSettings(), kToday).ok()) << c.name;
        }
        QFile stored(file.path());
        const QByteArray before = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
        stored.close();
        ASSERT_TRUE(c.block(dir.path(), file.path())) << c.name;

        for (int page = 0; page < 3; ++page) {
            const SetFile::Status status = ReminderPages::save(file, page, filledSettings(), kToday);
            EXPECT_FALSE(status.ok()) << c.name << ", page " << page;
            EXPECT_EQ(status.error.toStdString(),
                      QStringLiteral("无法保存设置文件“%1”：%2").arg(file.path(), c.reason).toStdString())
                << c.name << ", page " << page;
        }
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (c.fileBefore) {
            ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << c.name;
            EXPECT_EQ(stored.readAll(), before) << c.name;
        } else {
            EXPECT_FALSE(QFileInfo(file.path()).isFile()) << c.name;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  c.fileBefore ? QStringList{QStringLiteral("msado32.qrs")} : QStringList{})
            << c.name << ": no temporary file is left behind";
    }
}

TEST(ReminderSounds, SelectByName)
{
    struct Case
    {
        QStringList items;
        QString stored;
        QString expected;
    };
    const Case cases[] = {
        {kSounds, QStringLiteral("  cuckoo.WAV   "), QStringLiteral("Cuckoo.wav")},
        {kSounds, QStringLiteral("Tune.mp3"), QStringLiteral("Tune.mp3")},
        {kSounds, QStringLiteral("Gone.wav"), QStringLiteral("Bell.wav")},
        {kSounds, QString(), QStringLiteral("Bell.wav")},
        {{}, QStringLiteral("Tune.mp3"), QStringLiteral("current")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReminderPages::selectSound(c.items, c.stored, QStringLiteral("current")), c.expected)
            << c.stored.toStdString();
}

TEST(ReminderSounds, FolderListsWavAndMp3ByName)
{
    QTemporaryDir dir;
    for (const char* name : {"b.MP3", "a.wav", "notes.txt", ".hidden.wav", "C.Wav"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub.wav")));
    EXPECT_EQ(ReminderPages::soundFiles(dir.path()),
              (QStringList{QStringLiteral("a.wav"), QStringLiteral("b.MP3"), QStringLiteral("C.Wav")}));
    EXPECT_TRUE(ReminderPages::soundFiles(dir.filePath(QStringLiteral("Sound"))).isEmpty());
}

} // namespace
} // namespace qm
