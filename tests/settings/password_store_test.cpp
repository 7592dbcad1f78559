#include "settings/password_store.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qm {
namespace {

using Result = PasswordCheck::Result;

QByteArray record20(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().mid((RecPassword - 1) * SetRec::Size, SetRec::Size) : QByteArray();
}

struct Rig
{
    test::TempProgramFolder folder;
    PasswordVerifier verifier{QStringLiteral("806179")};
    PasswordStore store{folder.paths().setFilePath(), verifier};
    PasswordCheck check{folder.paths().setFilePath(), verifier};
    QString path() const { return folder.paths().setFilePath(); }
};

// Record 20 byte for byte after both saves: the number, nVal as it was, the flags, then each
// password as the verifier's 37-character stored form padded with blanks; neither the password
// nor its scrambled form is anywhere in the record.
TEST(PasswordStoreTest, SavesWriteRecord20AsGoldenBytes)
{
    Rig rig;
    SetRec old;
    old.nVal = 5;
    old.sFlag = QStringLiteral("111111111111");
    ASSERT_TRUE(SetFile(rig.path()).write({{RecPassword, old}}).ok());

    ASSERT_TRUE(rig.store.saveUser({true, false, true, false, true}, QStringLiteral("Secret12")).ok());
    ASSERT_TRUE(rig.store.saveTopLevel(QStringLiteral("Top-Level9")).ok());

    const QByteArray bytes = record20(rig.path());
    ASSERT_EQ(bytes.size(), SetRec::Size);
    EXPECT_EQ(bytes.left(16).toHex(),
              QByteArray("\x14\x00\x05\x00"
                         "101010000000",
                         16)
                  .toHex());
    for (const auto& [offset, width, password] : {std::tuple{16, 50, "Secret12"}, std::tuple{66, 100, "Top-Level9"}}) {
        const QByteArray field = bytes.mid(offset, width);
        EXPECT_TRUE(field.startsWith("$q1$")) << field.constData();
        EXPECT_EQ(field.mid(37), QByteArray(width - 37, ' '));
        EXPECT_TRUE(rig.verifier.verify(QString::fromLatin1(password), QString::fromLatin1(field)));
        EXPECT_FALSE(bytes.contains(password));
        EXPECT_FALSE(bytes.contains(mdScramble(QString::fromLatin1(password), 10)->toLatin1()));
    }
}

// On a fresh settings file each save writes only its own fields of record 20: the others stay
// the zero bytes of fields never written (a blank password field would be a password of blanks
// to anything that reads the file).
TEST(PasswordStoreTest, FieldsASaveDoesNotOwnStayZeroBytesOnAFreshFile)
{
    const QByteArray zeros12(12, '\0');
    const QByteArray zeros50(50, '\0');
    const QByteArray zeros100(100, '\0');
    {
        Rig rig;
        ASSERT_TRUE(rig.store.saveTopLevel(QStringLiteral("Top-Level9")).ok());
        const QByteArray bytes = record20(rig.path());
        ASSERT_EQ(bytes.size(), SetRec::Size);
        EXPECT_EQ(bytes.mid(4, 12).toHex(), zeros12.toHex()) << "the flags";
        EXPECT_EQ(bytes.mid(16, 50).toHex(), zeros50.toHex()) << "the user password";
        EXPECT_TRUE(bytes.mid(66).startsWith("$q1$"));
    }
    {
        Rig rig;
        ASSERT_TRUE(rig.store.saveUser({true, false, false, false, false}, QString()).ok());
        const QByteArray bytes = record20(rig.path());
        ASSERT_EQ(bytes.size(), SetRec::Size);
        EXPECT_EQ(bytes.mid(4, 12), QByteArray("100000000000"));
        EXPECT_EQ(bytes.mid(16, 50).toHex(), zeros50.toHex()) << "no password typed: none stored";
        EXPECT_EQ(bytes.mid(66, 100).toHex(), zeros100.toHex()) << "the top-level password";
    }
}

// The passwords as the cover and the prompt then take them: a fresh file opens with the initial
// password, a saved top-level password replaces it; the user password never opens the cover;
// 8 and 12 characters beginning with a blank come back (the scrambled form lost them).
TEST(PasswordStoreTest, SavedPasswordsAsTheChecksTakeThem)
{
    Rig rig;
    EXPECT_EQ(rig.check.checkTopLevel(QStringLiteral("806179")), Result::Unlocked);
    EXPECT_EQ(rig.store.flags(), PasswordStore::Flags{});

    const QString user = QStringLiteral(" 1234567");
    const QString top = QStringLiteral(" abcDEF密码!@#");
    ASSERT_EQ(top.size(), 12);
    ASSERT_TRUE(rig.store.saveUser({}, user).ok());
    EXPECT_EQ(rig.check.checkTopLevel(QStringLiteral("806179")), Result::Unlocked); // top level still blank
    ASSERT_TRUE(rig.store.saveTopLevel(top).ok());

    const struct
    {
        QString typed;
        Result cover;
        Result prompt; // the whole window locked
    } cases[] = {
        {top, Result::Unlocked, Result::Unlocked},
        {user, Result::Wrong, Result::Unlocked},
        {QStringLiteral("806179"), Result::Wrong, Result::Wrong},
        {QStringLiteral(" ABCdef密码!@#"), Result::Wrong, Result::Wrong},
        {top.trimmed(), Result::Wrong, Result::Wrong},
        {QStringLiteral("123456789012345"), Result::Wrong, Result::Wrong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rig.check.checkTopLevel(c.typed), c.cover) << c.typed.toStdString();
        EXPECT_EQ(rig.check.check(c.typed, true), c.prompt) << c.typed.toStdString();
    }

    // Empty boxes: action 11 keeps the user password and saves the flags; action 12 writes nothing.
    const QByteArray before = record20(rig.path());
    ASSERT_TRUE(rig.store.saveTopLevel(QString()).ok());
    EXPECT_EQ(record20(rig.path()), before);
    ASSERT_TRUE(rig.store.saveUser({false, true, false, false, true}, QString()).ok());
    EXPECT_EQ(rig.check.check(user, false), Result::Unlocked);
    EXPECT_EQ(rig.store.flags(), (PasswordStore::Flags{false, true, false, false, true}));
    EXPECT_EQ(record20(rig.path()).mid(66), before.mid(66));
}

// A fresh file's top-level save writes nothing when the box is empty.
TEST(PasswordStoreTest, EmptyTopLevelSaveCreatesNoFile)
{
    Rig rig;
    ASSERT_TRUE(rig.store.saveTopLevel(QString()).ok());
    EXPECT_FALSE(QFile::exists(rig.path()));
}

// The flags as stored: a character is a flag when it reads as the number 1.
TEST(PasswordStoreTest, FlagsRead)
{
    const struct
    {
        const char16_t* flag;
        PasswordStore::Flags expected;
    } cases[] = {
        {u"", {}},
        {u"100000000000", {true, false, false, false, false}},
        {u"01 1x", {false, true, false, true, false}},
        {u"21111", {false, true, true, true, true}},
        {u"1", {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        Rig rig;
        SetRec rec;
        rec.sFlag = QString::fromUtf16(c.flag);
        ASSERT_TRUE(SetFile(rig.path()).write({{RecPassword, rec}}).ok());
        EXPECT_EQ(rig.store.flags(), c.expected) << rec.sFlag.toStdString();
    }
}

// The checks of a new password and its repeat.
TEST(PasswordStoreTest, ChecksTable)
{
    using R = PasswordStore::Refusal;
    const struct
    {
        const char16_t* fresh;
        const char16_t* repeat;
        R expected;
    } cases[] = {
        {u"", u"", R::None},
        {u"12345", u"12345", R::TooShort},
        {u"1", u"", R::TooShort},
        {u"123456", u"123456", R::None},
        {u"123456789012345", u"123456789012345", R::None},
        {u"123456", u"", R::Mismatch},
        {u"", u"abcdef", R::Mismatch},
        {u"Abcdef", u"abcdef", R::Mismatch},
        {u"abcdef", u"abcdef ", R::Mismatch},
        {u"密码密码密码", u"密码密码密码", R::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasswordStore::check(QString::fromUtf16(c.fresh), QString::fromUtf16(c.repeat)), c.expected)
            << QString::fromUtf16(c.fresh).toStdString();
}

} // namespace
} // namespace qm
