#include "fake_message_box.h"
#include "main_app.h"
#include "program_folder_check.h"
#include "single_instance.h"
#include "temp_program_folder.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

namespace qm {
namespace {

bool anyWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

TEST(StartUpTest, MissingControlLibraryStopsWithAMessageNamingIt)
{
    test::TempProgramFolder folder;
    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    EXPECT_EQ(app.start(), MainApp::Start::Failed);
    ASSERT_EQ(shown->shown.size(), 1);
    EXPECT_EQ(shown->shown[0].title, "错误");
    EXPECT_TRUE(shown->shown[0].text.contains("libselvane.so")) << shown->shown[0].text.toStdString();
    EXPECT_EQ(app.mainWindow(), nullptr);
    EXPECT_FALSE(anyWindowShown());
}

TEST(StartUpTest, SecondCopyEndsSilentlyAfterRegistering)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QFile::link(test::builtProgramDir() + "/libselvane.so", folder.paths().file("libselvane.so")));
    SingleInstance running(folder.paths().lockFilePath());
    ASSERT_EQ(running.acquire(), SingleInstance::Outcome::Held);

    auto messages = std::make_unique<FakeMessageBox>();
    FakeMessageBox* shown = messages.get();
    MainApp app(folder.paths(), std::move(messages));
    EXPECT_EQ(app.start(), MainApp::Start::SecondInstance);
    EXPECT_TRUE(shown->shown.isEmpty());
    EXPECT_EQ(app.mainWindow(), nullptr);
    EXPECT_FALSE(anyWindowShown());
}

TEST(StartUpTest, ProgramFolderWritableProbe)
{
    test::TempProgramFolder folder;
    EXPECT_TRUE(programFolderWritable(folder.path()));
    EXPECT_FALSE(programFolderWritable(folder.path() + "/no-such-folder"));
    EXPECT_TRUE(programFolderNotWritableMessage(folder.path()).contains(folder.path()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "the probe leaves nothing behind";
}

} // namespace
} // namespace qm
