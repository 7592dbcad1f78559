#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_shell_open.h"
#include "settings/tool_launcher.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_program_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {
namespace {

class ToolLauncherTest : public ::testing::Test
{
protected:
    // A program on the private PATH; `executable` false leaves it a plain file.
    QString program(const QString& dir, const QString& name, bool executable = true)
    {
        const QString path = dir + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        if (executable)
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QStringList started() const
    {
        QStringList out;
        for (const auto& s : shell.programs) {
            EXPECT_TRUE(s.arguments.isEmpty());
            out << s.program;
        }
        return out;
    }

    test::TempProgramFolder folder;
    QTemporaryDir bin1;
    QTemporaryDir bin2;
    test::ScopedEnv searchPath{"PATH", bin1.path() + u':' + bin2.path()};
    FakeShellOpen shell;
    FakeMessageBox messages;
    ToolLauncher launcher{folder.paths(), shell, messages};
};

TEST_F(ToolLauncherTest, EachToolWithNothingThereShowsItsMessage)
{
    const char* expected[] = {"找不到[屏幕取色器]程序！",
                              "找不到[计算器]程序！",
                              "找不到[画图]程序！",
                              "找不到[记事本]程序！",
                              "找不到[Dix诊断工具]程序！",
                              "找不到[音量控制器]程序！",
                              "找不到[任务管理器]程序！",
                              "找不到[注册表编辑器]程序！"};
    for (int tool = 2; tool <= 9; ++tool) {
        messages.shown.clear();
        EXPECT_FALSE(launcher.launch(tool));
        ASSERT_EQ(messages.shown.size(), 1) << tool;
        EXPECT_EQ(messages.shown[0].title, "错误");
        EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(expected[tool - 2]));
    }
    EXPECT_TRUE(shell.programs.isEmpty());
    messages.shown.clear();
    for (int tool : {-1, 0, 1, 10})
        EXPECT_FALSE(launcher.launch(tool));
    EXPECT_TRUE(messages.shown.isEmpty()) << "links 0 and 1 are the stopwatch's";
}

TEST_F(ToolLauncherTest, FirstCandidateThereStartsInTheTablesOrder)
{
    // Later names of the list and earlier PATH folders lose to the list's order.
    program(bin1.path(), "xcalc");
    const QString kcalc = program(bin2.path(), "kcalc");
    program(bin1.path(), "gnome-calculator", false); // not executable: not a candidate
    program(bin1.path(), "mousepad");
    const QString gedit = program(bin2.path(), "gedit");
    const QString lxtask = program(bin1.path(), "lxtask");
    const QString kmix = program(bin2.path(), "kmix");
    const QString drawing = program(bin1.path(), "drawing");
    for (int tool : {3, 4, 5, 7, 8})
        EXPECT_TRUE(launcher.launch(tool)) << tool;
    EXPECT_EQ(started(), (QStringList{kcalc, drawing, gedit, kmix, lxtask}));
    EXPECT_TRUE(messages.shown.isEmpty());

    // No DirectX and no registry here, whatever is installed.
    program(bin1.path(), "dxdiag");
    program(bin1.path(), "regedit");
    EXPECT_FALSE(launcher.launch(6));
    EXPECT_FALSE(launcher.launch(9));
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(ToolLauncherTest, PickerAndTheCalculatorsFallbackLieInTheProgramFolder)
{
    const QString picker = folder.paths().pickerPath();
    const QString calc = folder.paths().file("Tools/Calc");
    program(folder.paths().file("Tools"), "Pickhue");
    program(folder.paths().file("Tools"), "Calc");
    EXPECT_TRUE(launcher.launch(2));
    EXPECT_TRUE(launcher.launch(3)) << "no calculator on PATH: the program folder's";
    EXPECT_EQ(started(), (QStringList{picker, calc}));
    const QString xcalc = program(bin1.path(), "xcalc");
    EXPECT_TRUE(launcher.launch(3));
    EXPECT_EQ(started().last(), xcalc);

    // A program that is there but does not start fails silently.
    shell.answer = false;
    messages.shown.clear();
    EXPECT_TRUE(launcher.launch(2));
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
} // namespace qm
