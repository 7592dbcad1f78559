#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace qm {
namespace {

using Result = PasswordCheck::Result;

TEST(PasswordCheckTest, UserPasswordOpensEveryLockTopLevelOnlyTheWholeWindow)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    SetRec rec;
    rec.sFlag = QStringLiteral("111110000000");
    rec.sText50 = verifier.hash(u"user-Pass");
    rec.sText100 = verifier.hash(u"topLevel99");
    ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    const PasswordCheck check(folder.paths().setFilePath(), verifier);

    const struct
    {
        const char16_t* typed;
        bool wholeWindow;
        Result expected;
    } cases[] = {
        {u"user-Pass", false, Result::Unlocked},
        {u"user-Pass", true, Result::Unlocked},
        {u"topLevel99", true, Result::Unlocked},
        {u"topLevel99", false, Result::Wrong},
        {u"USER-PASS", false, Result::Wrong}, // letter case counts
        {u"user-Pass ", false, Result::Wrong}, // nothing is trimmed
        {u"806179", true, Result::Wrong}, // both passwords are set
        {u"", true, Result::Empty},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check.check(QString::fromUtf16(c.typed), c.wholeWindow), c.expected)
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(PasswordCheckTest, BlankRecordStandsForTheInitialPassword)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const PasswordCheck check(folder.paths().setFilePath(), verifier);
    EXPECT_EQ(check.check(QStringLiteral("806179"), false), Result::Unlocked);
    EXPECT_EQ(check.check(QStringLiteral("806178"), true), Result::Wrong);
    EXPECT_EQ(check.check(QString(), false), Result::Empty);
    EXPECT_FALSE(QFile::exists(folder.paths().setFilePath()));
}

// The settings lock: only the top-level password opens it, the initial one only while the
// top-level field is blank.
TEST(PasswordCheckTest, SettingsLockTakesOnlyTheTopLevelPassword)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const PasswordCheck check(folder.paths().setFilePath(), verifier);
    SetRec rec;
    rec.sText50 = verifier.hash(u"user-Pass");
    ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    EXPECT_EQ(check.checkTopLevel(QStringLiteral("806179")), Result::Unlocked); // top level still blank
    EXPECT_EQ(check.checkTopLevel(QStringLiteral("user-Pass")), Result::Wrong);

    rec.sText100 = verifier.hash(u" top level");
    ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    const struct
    {
        const char16_t* typed;
        Result expected;
    } cases[] = {
        {u" top level", Result::Unlocked},
        {u"top level", Result::Wrong},
        {u" TOP LEVEL", Result::Wrong},
        {u"806179", Result::Wrong},
        {u"user-Pass", Result::Wrong},
        {u"", Result::Empty},
    };
    for (const auto& c : cases) {
        QString error = QStringLiteral("stale");
        EXPECT_EQ(check.checkTopLevel(QString::fromUtf16(c.typed), &error), c.expected)
            << QString::fromUtf16(c.typed).toStdString();
        EXPECT_TRUE(error.isEmpty());
    }
}

// A settings file that cannot be read opens nothing and says why, naming the file.
TEST(PasswordCheckTest, UnreadableSettingsFileKeepsTheSettingsLock)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.paths().setFilePath()));
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const PasswordCheck check(folder.paths().setFilePath(), verifier);
    QString error;
    EXPECT_EQ(check.checkTopLevel(QStringLiteral("806179"), &error), Result::Wrong);
    EXPECT_TRUE(error.contains(QStringLiteral("msado32.qrs"))) << error.toStdString();
}

} // namespace
} // namespace qm
