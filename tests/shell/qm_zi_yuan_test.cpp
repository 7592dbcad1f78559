/*
 * Builds the program's shared resources against a component registry holding the real control
 * library, then checks the created control's colours, the music caption and the edit menu working
 * on a text box.
 */
#include "tests/shell/main_window_rig.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>

namespace qm {
namespace {

using test::fakePlayers;
using test::inside;
using test::MainWindowTest;
using test::writeFile;

TEST(QmZiYuanTest, CalculatorCreatedFromTheProgramFolderLibraryWithItsColours)
{
    test::TempProgramFolder folder;
    ComponentRegistry registry;
    // Registered first, since the control is created through this registry.
    ASSERT_TRUE(registry.registerServer(test::builtProgramDir() + "/libselvane.so").ok);
    QmZiYuan ziYuan(folder.paths(), registry, fakePlayers());
    ASSERT_NE(ziYuan.mSelvane(), nullptr) << ziYuan.selvaneError().toStdString();
    namespace ids = automation::selvane1;
    const auto colour = ziYuan.mSelvane()->invoke(ids::DateBackColor, automation::InvokeKind::PropertyGet);
    ASSERT_TRUE(colour.ok());
    EXPECT_EQ(colour.value.toInt(), 0xC0FFFF);
    EXPECT_EQ(ziYuan.mSelvane()->invoke(ids::WeekBackColor, automation::InvokeKind::PropertyGet).value.toInt(),
              0xFFC0C0);
    EXPECT_EQ(ziYuan.Pyfp(), "暂停音乐");

    // The edit menu acts on the box that asked for it.
    QTextEdit box;
    box.setPlainText(QStringLiteral("abc"));
    ziYuan.setEditMenu(&box, EditMenuState::Box::Viewer);
    const QList<QAction*> items = ziYuan.menu2()->actions();
    ASSERT_EQ(items.size(), 5);
    // A viewer with nothing selected offers neither cut nor copy, and it takes no paste whatever
    // the clipboard holds.
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());
    // Selecting all must reach the box last given to setEditMenu.
    items[4]->trigger();
    EXPECT_EQ(box.textCursor().selectedText(), "abc");
}

} // namespace
} // namespace qm
