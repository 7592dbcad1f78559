#include "platform/component_registry.h"
#include "platform/fake/fake_media_player.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/qm_zi_yuan.h"
#include "tests/support/temp_program_folder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <gtest/gtest.h>

namespace qm {
namespace {

struct ZiYuan
{
    ZiYuan()
        : ziYuan(folder.paths(),
                 registry,
                 {std::make_unique<FakeMediaPlayer>(),
                  std::make_unique<FakeMediaPlayer>(),
                  std::make_unique<FakeMediaPlayer>()})
    {
    }
    QList<bool> enabled() const
    {
        QList<bool> items;
        for (QAction* a : ziYuan.menu2()->actions())
            if (!a->isSeparator())
                items.append(a->isEnabled());
        return items;
    }

    test::TempProgramFolder folder;
    ComponentRegistry registry;
    QmZiYuan ziYuan;
};

enum class Clip { Text, EmptyText, Picture, Nothing };

void putOnClipboard(Clip clip)
{
    auto* mime = new QMimeData;
    if (clip == Clip::Text)
        mime->setText("x");
    if (clip == Clip::EmptyText)
        mime->setText(QString());
    if (clip == Clip::Picture) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        mime->setImageData(picture);
    }
    QApplication::clipboard()->setMimeData(mime);
}

// Cut, copy, paste, select all for the diary editor, the diary viewer and the notes editor.
TEST(EditMenuTest, ItemsPerBoxSelectionAndClipboard)
{
    ZiYuan z;
    using B = EditMenuState::Box;
    const struct
    {
        B box;
        bool selected;
        Clip clip;
        QList<bool> items;
    } cases[] = {
        {B::EditorWithPictures, true, Clip::Text, {true, true, true, true}},
        {B::EditorWithPictures, true, Clip::EmptyText, {true, true, false, true}},
        {B::EditorWithPictures, false, Clip::Picture, {false, false, true, true}},
        {B::EditorWithPictures, false, Clip::Nothing, {false, false, false, true}},
        {B::Viewer, true, Clip::Text, {false, true, false, true}},
        {B::Viewer, false, Clip::EmptyText, {false, false, false, true}},
        {B::Viewer, true, Clip::Picture, {false, true, false, true}},
        {B::Viewer, false, Clip::Nothing, {false, false, false, true}},
        {B::Editor, false, Clip::Text, {false, false, true, true}},
        {B::Editor, true, Clip::EmptyText, {true, true, false, true}},
        {B::Editor, true, Clip::Picture, {true, true, false, true}},
        {B::Editor, false, Clip::Nothing, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        RichTextBox box;
        box.setPlainText("some text");
        box.setViewer(c.box == B::Viewer);
        box.setSelection(2, c.selected ? 3 : 0);
        putOnClipboard(c.clip);
        z.ziYuan.setEditMenu(&box, c.box);
        EXPECT_EQ(z.enabled(), c.items) << static_cast<int>(c.box) << " " << c.selected << " "
                                        << static_cast<int>(c.clip);
    }
}

// A right click in an attached box pops the menu up for that box; its items act on it.
TEST(EditMenuTest, AttachedBoxPopsTheMenuUpAndItsItemsActOnIt)
{
    ZiYuan z;
    RichTextBox box;
    box.setPlainText("abc def");
    z.ziYuan.attachEditMenu(&box, EditMenuState::Box::Viewer);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3), QPoint(40, 40));
    QApplication::sendEvent(box.viewport(), &click);
    EXPECT_TRUE(z.ziYuan.menu2()->isVisible());
    EXPECT_EQ(z.enabled(), QList<bool>({false, false, false, true}));
    z.ziYuan.menu2()->hide();
    z.ziYuan.menu2()->actions().last()->trigger();
    EXPECT_EQ(box.selLength(), 7);
}

} // namespace
} // namespace qm
