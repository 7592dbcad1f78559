#include "shell/common/app_paths.h"
#include "shell/common/security/initial_password.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {
namespace {

// The setting as an administrator writes it into QmOrbel.ini; nothing usable gives "806179".
TEST(InitialPasswordTest, ReadFromTheProgramFoldersIniFile)
{
    const struct
    {
        const char* content; // nullptr: no file
        const char16_t* expected;
    } cases[] = {
        {nullptr, u"806179"},
        {"", u"806179"},
        {"[General]\nOther=1\n", u"806179"},
        {"[General]\nInitialPassword=\n", u"806179"},
        {"[General]\nInitialPassword=\"   \"\n", u"806179"},
        {"[General]\nInitialPassword=246810\n", u"246810"},
        {"InitialPassword=Abc123\n", u"Abc123"}, // no section: the same key
        {"[General]\nInitialPassword=\"a,b c\"\n", u"a,b c"},
        {"[General]\nInitialPassword=\xe5\xaf\x86\xe7\xa0\x81\x31\x32\n", u"密码12"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const AppPaths paths(dir.path());
        if (c.content) {
            QFile f(paths.iniPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        EXPECT_EQ(InitialPassword::read(paths), QString::fromUtf16(c.expected)) << (c.content ? c.content : "(none)");
        EXPECT_EQ(paths.iniPath(), dir.path() + QStringLiteral("/QmOrbel.ini"));
    }
}

// A folder where the file should be reads as a missing file.
TEST(InitialPasswordTest, FolderInPlaceOfTheFileGivesTheDefault)
{
    QTemporaryDir dir;
    const AppPaths paths(dir.path());
    ASSERT_TRUE(QDir().mkpath(paths.iniPath()));
    EXPECT_EQ(InitialPassword::read(paths), QStringLiteral("806179"));
}

} // namespace
} // namespace qm
