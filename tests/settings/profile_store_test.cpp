#include "settings/profile_store.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace qm {
namespace {

QByteArray recordBytes(const QString& path, int n)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().mid((n - 1) * SetRec::Size, SetRec::Size);
}

QByteArray padded(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// Records 16 and 17 byte for byte after a save: texts as typed (blanks kept), GB18030, padded with
// blanks; record 17 keeps the nVal and sFlag it had.
TEST(ProfileStoreTest, SaveWritesRecords16And17AsGoldenBytes)
{
    test::TempProgramFolder folder;
    const QString path = folder.paths().setFilePath();
    SetRec old17;
    old17.nNo = 3;
    old17.nVal = 7;
    old17.sFlag = QStringLiteral("keep me");
    old17.sText50 = QStringLiteral("old phone");
    ASSERT_TRUE(SetFile(path).write({{RecContact, old17}}).ok());

    ProfileStore store(folder.paths());
    Profile p;
    p.name = QStringLiteral(" 张三 ");
    p.avatar = QStringLiteral("Boy.JPG");
    p.sex = 1;
    p.birthday = QStringLiteral("20071399"); // no real date: stored as typed
    p.telephone = QStringLiteral("010-1234");
    p.messenger = QStringLiteral("qq 12345");
    ASSERT_TRUE(store.save(p).ok());

    const QByteArray rec16 = QByteArray("\x10\x00\x01\x00", 4) + "200713990000" +
                             padded(QByteArray(" \xd5\xc5\xc8\xfd "), 50) + padded("Boy.JPG", 100);
    const QByteArray rec17 =
        QByteArray("\x11\x00\x07\x00", 4) + padded("keep me", 12) + padded("010-1234", 50) + padded("qq 12345", 100);
    EXPECT_EQ(recordBytes(path, RecProfile).toHex(), rec16.toHex());
    EXPECT_EQ(recordBytes(path, RecContact).toHex(), rec17.toHex());

    // No birthday and no sex chosen.
    p.birthday = QString();
    p.sex = -1;
    ASSERT_TRUE(store.save(p).ok());
    EXPECT_EQ(recordBytes(path, RecProfile).left(16).toHex(),
              QByteArray("\x10\x00\xff\xff"
                         "000000000000",
                         16)
                  .toHex());
}

// What the page loads from records 16 and 17.
TEST(ProfileStoreTest, LoadTable)
{
    const struct
    {
        const char* label;
        bool written;
        QString flag;
        QString name;
        qint16 sex;
        std::optional<QString> birthday;
        QString expectedName;
    } cases[] = {
        {"fresh file", false, {}, {}, 0, QString(), QString()},
        {"no birthday stored",
         true,
         QStringLiteral("000000000000"),
         QStringLiteral("李四"),
         2,
         std::nullopt,
         QStringLiteral("李四")},
        {"birthday",
         true,
         QStringLiteral("199902280000"),
         QStringLiteral("  王五  "),
         -1,
         QStringLiteral("19990228"),
         QStringLiteral("王五")},
        {"name cut at 20",
         true,
         QStringLiteral("123456780000"),
         QStringLiteral("abcdefghijklmnopqrs  xyz"),
         1,
         QStringLiteral("12345678"),
         QStringLiteral("abcdefghijklmnopqrs")},
    };
    for (const auto& c : cases) {
        test::TempProgramFolder folder;
        if (c.written) {
            SetRec rec;
            rec.nVal = c.sex;
            rec.sFlag = c.flag;
            rec.sText50 = c.name;
            SetRec contact;
            contact.sText50 = QStringLiteral("  12345678901234567890123  ");
            contact.sText100 = QStringLiteral(" a@b ");
            ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecProfile, rec}, {RecContact, contact}}).ok());
        }
        const Profile p = ProfileStore(folder.paths()).load();
        EXPECT_EQ(p.name, c.expectedName) << c.label;
        EXPECT_EQ(p.sex, c.written ? c.sex : 0) << c.label;
        EXPECT_EQ(p.birthday, c.birthday) << c.label;
        EXPECT_EQ(p.telephone, c.written ? QStringLiteral("123456789012345678") : QString()) << c.label;
        EXPECT_EQ(p.messenger, c.written ? QStringLiteral("a@b") : QString()) << c.label;
    }
}

// The avatar shown: the stored name ignoring letter case, else the first picture.
TEST(ProfileStoreTest, AvatarChoice)
{
    const QStringList avatars{QStringLiteral("boy.jpg"), QStringLiteral("Girl.gif"), QStringLiteral("猫.bmp")};
    const struct
    {
        const char16_t* stored;
        int expected;
    } cases[] = {{u"Girl.gif", 1}, {u"  GIRL.GIF  ", 1}, {u"猫.bmp", 2}, {u"gone.jpg", 0}, {u"", 0}, {u"Girl", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProfileStore::avatarIndex(avatars, QString::fromUtf16(c.stored)), c.expected);
    EXPECT_EQ(ProfileStore::avatarIndex({}, QStringLiteral("boy.jpg")), -1);

    test::TempProgramFolder folder;
    const QString dir = folder.paths().file(QStringLiteral("Skins/Gravatar"));
    for (const char* name : {"b.JPG", "a.gif", "c.bmp", "d.png", "e.txt"}) {
        QFile f(dir + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(ProfileStore(folder.paths()).avatars(),
              (QStringList{QStringLiteral("a.gif"), QStringLiteral("b.JPG"), QStringLiteral("c.bmp")}));
}

// Action 13's checks: the name first, then the birthday's length.
TEST(ProfileStoreTest, ChecksTable)
{
    using R = ProfileStore::Refusal;
    const struct
    {
        const char16_t* name;
        const char16_t* birthday;
        R expected;
    } cases[] = {
        {u"", u"1234567", R::NoName},
        {u"", u"", R::NoName},
        {u" ", u"", R::None},
        {u"张三", u"1", R::BadBirthday},
        {u"张三", u"1234567", R::BadBirthday},
        {u"张三", u"12345678", R::None},
        {u"张三", u"", R::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileStore::check(QString::fromUtf16(c.name), QString::fromUtf16(c.birthday)), c.expected);
}

// A settings file that cannot be written: nothing stored, the failure names the file.
TEST(ProfileStoreTest, FailedSaveNamesTheFile)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.paths().setFilePath()));
    Profile p;
    p.name = QStringLiteral("张三");
    const SetFile::Status s = ProfileStore(folder.paths()).save(p);
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("msado32.qrs"))) << s.error.toStdString();
}

} // namespace
} // namespace qm
