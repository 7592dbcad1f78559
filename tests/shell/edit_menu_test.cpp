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

#include <array>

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

// Cut, copy, paste and select all for the diary editor, the diary viewer and the notes editor,
// with and without a selection, for each thing the clipboard may hold.
TEST(EditMenuTest, ItemsPerBoxSelectionAndClipboard)
{
    ZiYuan z;
    using B = EditMenuState::Box;
    const Clip clips[] = {Clip::Text, Clip::EmptyText, Clip::Picture, Clip::Nothing};
    const struct
    {
        B box;
        bool cutWhenSelected, copyWhenSelected;
        std::array<bool, 4> paste; // per clip above
    } boxes[] = {
        {B::EditorWithPictures, true, true, {true, false, true, false}},
        {B::Viewer, false, true, {false, false, false, false}},
        {B::Editor, true, true, {true, false, false, false}},
    };
    for (const auto& b : boxes) {
        for (const bool selected : {false, true}) {
            for (int k = 0; k < 4; ++k) {
                RichTextBox box;
                box.setPlainText("some text");
                box.setViewer(b.box == B::Viewer);
                box.setSelection(2, selected ? 3 : 0);
                putOnClipboard(clips[k]);
                z.ziYuan.setEditMenu(&box, b.box);
                const QList<bool> expected{selected && b.cutWhenSelected,
                                           selected && b.copyWhenSelected,
                                           b.paste[static_cast<std::size_t>(k)],
                                           true};
                EXPECT_EQ(z.enabled(), expected)
                    << "box " << static_cast<int>(b.box) << ", selected " << selected << ", clip " << k;
            }
        }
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
