/*
 * Tests the settings panel from its tabs and buttons down to the files it writes and the timed
 * shutdown, with fakes for the clock, the random numbers, the message boxes and other services.
 * The rig makes the panel over a temporary program folder; a test changes files there, goes to a
 * page, sets off an action with a click or spnGoGo, and reads back widgets, files and messages.
 * Time is not waited for: the tests call the tick methods and move the fake clock. Folders are
 * listed when the panel is made, so files are written before that or sReadHJ is called to read the
 * environment again.
 */
#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_folder_browser.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_power_off.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_shell_open.h"
#include "reminders/notice_sink.h"
#include "settings/forms/p_set_up.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/sound/sound_queue.h"
#include "shell/common/storage/records/set_file.h"
#include "shell/exit_routine.h"
#include "shell/info_frm.h"
#include "shell/notice_window_sink.h"
#include "tests/settings/forms/set_up_rig.h"
#include "tests/support/temp_program_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace qm {
namespace {

// Replaces what was in the file; the bytes are written out when f is destroyed on return. A failed
// open ends this helper but not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using Rig = test::SetUpRig;

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture file of one colour.
void picture(const QString& path, const QColor& colour)
{
    // One flat colour means a single pixel tells which file a widget shows. The format comes from
    // the file name; the tests use bmp, which keeps colours exact.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

// Whether a label shows exactly this picture.
bool shows(const QLabel* label, const QImage& image)
{
    // The null check is needed because two null images compare equal. Both sides are turned into
    // one format, as images of different formats count as different even with the same colours.
    return !image.isNull() && label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
                                  image.convertToFormat(QImage::Format_ARGB32);
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Every row given must exist, as its item is used unchecked. The order of the rows has no effect,
// because a selection is a set.
void selectRows(QListWidget* list, std::initializer_list<int> rows)
{
    list->clearSelection();
    for (int r : rows)
        list->item(r)->setSelected(true);
}

// A left click as the window system delivers it: press, release over the button.
void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button, {}, QPoint(5, 5));
    QTest::mouseRelease(w, button, {}, QPoint(5, 5));
}

class SetUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel = rig.make();
        panel->show();
        // The window must be active for the focus to move between its widgets, which the time
        // boxes and the lock cover depend on.
        QApplication::setActiveWindow(panel.get());
    }
    // Gives the message told on leaving the box as title|text, or nothing if there was none. The
    // messages are cleared once the focus is in the box, so what is left comes from leaving it.
    std::optional<QString> leaveBox(QLineEdit* box)
    {
        box->setFocus();
        rig.messages.shown.clear();
        panel->sChk(0)->setFocus();
        if (rig.messages.shown.isEmpty())
            return std::nullopt;
        return rig.messages.shown.last().title + u'|' + rig.messages.shown.last().text;
    }
    // Declared before panel, so the panel is destroyed first, while the services it uses still
    // exist.
    Rig rig;
    std::unique_ptr<pSetUp> panel;
};

TEST_F(SetUpTest, CreationShowsTheToolsPageWithItsTabChosen)
{
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(panel->sbgPic(i)->isVisible(), i == 0) << i;
        // The chosen tab is disabled, so it cannot be chosen twice, and its pressed face marks it.
        EXPECT_EQ(panel->sbnPic(i)->isEnabled(), i != 0) << i;
        EXPECT_EQ(panel->sbnPic(i)->face(), i == 0 ? SkinButton::Face::Pressed : SkinButton::Face::Normal) << i;
    }
    EXPECT_FALSE(panel->sSevPic()->isVisible());
    EXPECT_TRUE(panel->sTimer1()->isActive());
    EXPECT_FALSE(panel->sTimer2()->isActive());
    EXPECT_EQ(panel->sFile1Folder(), rig.folder.paths().file("Music"));
    EXPECT_EQ(panel->svLab(0)->text(), "00:00.0");
    EXPECT_EQ(panel->sText(0)->text(), "18");
    EXPECT_EQ(panel->sText(1)->text(), "30");
    EXPECT_FALSE(panel->sChk(0)->isChecked());
    for (int i : {0, 2, 3, 5, 6, 7}) {
        ASSERT_NE(panel->sCmb(i), nullptr) << i;
        EXPECT_TRUE(shows(panel->sbiPic(i), ImageList::imgLstImage(13))) << i;
    }
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(panel->spnPic(i)->size(), i <= 4 ? QSize(75, 21) : QSize(54, 23)) << i;
}

// A walk over the tabs: the cover comes up in front of 4 and 5 with the focus in its box,
// the page behind it takes no focus, another tab takes it away, an unlock holds only for the page.
TEST_F(SetUpTest, LockCoverCoversThePersonalPages)
{
    click(panel->sbnPic(4));
    EXPECT_TRUE(panel->sbgPic(4)->isVisible());
    EXPECT_TRUE(panel->sSevPic()->isVisible());
    EXPECT_TRUE(panel->spdText()->hasFocus());
    EXPECT_FALSE(panel->sbgPic(4)->isEnabled()) << "the page below the cover is shut off";
    EXPECT_FALSE(panel->sCmb(6)->isEnabled());
    // A cover in front does not by itself keep the focus out of the page behind it. Disabling the
    // page does, as a disabled widget refuses the focus even when code asks for it.
    panel->sCmb(6)->setFocus();
    EXPECT_FALSE(panel->sCmb(6)->hasFocus());
    EXPECT_TRUE(shows(panel->spdImg(0), ImageList::gImgLstImage(33)));
    EXPECT_TRUE(shows(panel->spdImg(1), ImageList::gImgLstImage(34)));
    EXPECT_TRUE(shows(panel->spdImg(2), ImageList::gImgLstImage(35)));

    click(panel->sbnPic(5));
    EXPECT_TRUE(panel->sSevPic()->isVisible());
    EXPECT_TRUE(panel->spdText()->hasFocus());
    EXPECT_TRUE(panel->sbgPic(4)->isEnabled()) << "page 4, hidden, is given back";
    EXPECT_FALSE(panel->sbgPic(5)->isEnabled());
    EXPECT_TRUE(shows(panel->spdImg(3), ImageList::gImgLstImage(36)));
    EXPECT_FALSE(panel->sbgPic(5)->pixmap().isNull()) << "page background";

    panel->spdText()->setText("secret");
    // Called directly, without a password check. It also has to empty the box, so that the typed
    // text is not waiting there when the cover next comes up.
    panel->unlock();
    EXPECT_FALSE(panel->sSevPic()->isVisible());
    EXPECT_TRUE(panel->spdText()->text().isEmpty());
    EXPECT_TRUE(panel->sbgPic(5)->isEnabled());
    // Leaving the panel and coming back keeps the page unlocked.
    panel->hide();
    // Hiding the panel is not a change of page, so neither the unlocked page here nor the covered
    // one below changes its state.
    panel->show();
    EXPECT_FALSE(panel->sSevPic()->isVisible());
    click(panel->sbnPic(4));
    EXPECT_TRUE(panel->sSevPic()->isVisible()) << "the other personal page is covered again";
    // Hidden and shown again, the cover stays.
    panel->hide();
    panel->show();
    EXPECT_TRUE(panel->sSevPic()->isVisible());
    EXPECT_FALSE(panel->sbgPic(4)->isEnabled());

    for (int tab : {0, 1, 2, 3, 6}) {
        // Round one finds page 4 current already; later rounds come from an ordinary page and have
        // to bring the cover back first.
        click(panel->sbnPic(4));
        click(panel->sbnPic(tab));
        EXPECT_FALSE(panel->sSevPic()->isVisible()) << tab;
        EXPECT_TRUE(panel->sbgPic(4)->isEnabled()) << tab;
    }
    // Until the personal pages come, the cover's password opens nothing.
    click(panel->sbnPic(5));
    panel->spdText()->setText("806179");
    QTest::keyClick(panel->spdText(), Qt::Key_Return);
    click(panel->spbLab());
    EXPECT_TRUE(panel->sSevPic()->isVisible());
}

TEST_F(SetUpTest, TabsAndButtonsActOnALeftReleaseOverThemOnly)
{
    SkinButton* tab = panel->sbnPic(3);
    QTest::mousePress(tab, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(tab, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(panel->pages().page(), 0) << "the right button changes nothing";

    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tab->face(), SkinButton::Face::Pressed);
    // The button is still held, so the tab goes on getting moves outside its edge; x = -30 is left
    // of it.
    QTest::mouseMove(tab, QPoint(-30, 5));
    EXPECT_EQ(tab->face(), SkinButton::Face::Normal) << "no hover face left behind";
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(-30, 5));
    EXPECT_EQ(panel->pages().page(), 0) << "released off the tab";

    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(tab, QPoint(-30, 5));
    QTest::mouseMove(tab, QPoint(6, 6));
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(panel->pages().page(), 3) << "moved back over it first";
    EXPECT_EQ(tab->face(), SkinButton::Face::Pressed);
    EXPECT_FALSE(tab->isEnabled());

    // An action button: the normal face is painted before its action runs.
    SkinButton* save = panel->spnPic(15);
    // Starts as Pressed so that the check for Normal also fails if clicked is never emitted.
    SkinButton::Face faceDuringAction = SkinButton::Face::Pressed;
    QObject::connect(save, &SkinButton::clicked, save, [&] { faceDuringAction = save->face(); });
    QTest::mousePress(save, Qt::LeftButton, {}, QPoint(5, 5));
    // Button 15 is 54 pixels wide, so x = 100 is off it and the release must not save.
    QTest::mouseMove(save, QPoint(100, 5));
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(100, 5));
    EXPECT_TRUE(rig.messages.shown.isEmpty()) << "released off the button";
    click(save);
    EXPECT_EQ(faceDuringAction, SkinButton::Face::Normal);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].text, "保存成功！");

    // Numbers outside 0-16 do nothing.
    for (int action : {-1, 17, 100})
        panel->spnGoGo(action);
    EXPECT_EQ(rig.messages.shown.size(), 1);
}

TEST_F(SetUpTest, EnvironmentAppliesSavesAndResets)
{
    const AppPaths& paths = rig.folder.paths();
    // Pictures that come with the folder are removed, so that row 0 is a.bmp and row 1 is b.bmp.
    for (const QString& f : QDir(paths.file("Skins/Bgimg")).entryList(QDir::Files))
        QFile::remove(paths.file("Skins/Bgimg/") + f);
    picture(paths.file("Skins/Bgimg/a.bmp"), Qt::red);
    picture(paths.file("Skins/Bgimg/b.bmp"), Qt::green);
    picture(paths.file("Skins/Fpage/f1.bmp"), Qt::blue);
    picture(paths.file("Skins/Fpage/f2.bmp"), Qt::yellow);
    // Made after the panel, so it holds what sReadHJ and the later choices send: slot number
    // first, picture second.
    QSignalSpy chosen(panel.get(), &pSetUp::pictureChosen);
    rig.autostart.value = QStringLiteral("/elsewhere/QmOrbel");
    panel->sReadHJ();
    // The entry names another path and the box is ticked all the same: that there is an entry is
    // what counts.
    EXPECT_TRUE(panel->sbChk(3)->isChecked());
    EXPECT_EQ(texts(panel->sbFile(0)), (QStringList{"a.bmp", "b.bmp"}));
    EXPECT_EQ(panel->sbFile(0)->currentRow(), 0);
    ASSERT_GE(chosen.size(), 2);
    EXPECT_EQ(chosen[0][0].toInt(), 0);
    EXPECT_EQ(chosen[0][1].value<QPixmap>().toImage().pixelColor(1, 1), QColor(Qt::red));

    // A click in a list applies its slot at once, the preview too.
    chosen.clear();
    panel->sbFile(2)->setCurrentRow(1);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
    EXPECT_EQ(panel->svImage()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::yellow));
    // A random box shuts its list at once.
    click(panel->sbChk(1));
    EXPECT_FALSE(panel->sbFile(1)->isEnabled());
    click(panel->sbChk(1));
    EXPECT_TRUE(panel->sbFile(1)->isEnabled());

    panel->sbFile(0)->setCurrentRow(1);
    panel->sbChk(1)->setChecked(true);
    panel->sbChk(3)->setChecked(true);
    panel->spnGoGo(15);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].title, "提示");
    EXPECT_EQ(rig.messages.shown[0].text, "保存成功！");
    const SetRec skin = SetFile(paths.setFilePath()).read(RecSkin);
    // Trimmed because the record pads the name with spaces to the full width of the field.
    EXPECT_EQ(skin.sText50.trimmed(), "b.bmp");
    // Random box 1, ticked above, gives the leading 1; without it the flag is twelve zeros.
    EXPECT_EQ(skin.sFlag, "100000000000");
    EXPECT_EQ(SetFile(paths.setFilePath()).read(RecFrontPage).sText50.trimmed(), "f2.bmp");
    EXPECT_EQ(rig.autostart.value, "/elsewhere/QmOrbel") << "an entry with another path stays";

    // Clicked away and reset: the stored files come back.
    panel->sbFile(0)->setCurrentRow(0);
    panel->sbFile(2)->setCurrentRow(0);
    chosen.clear();
    panel->spnGoGo(16);
    EXPECT_EQ(rig.messages.shown.size(), 1) << "no message";
    EXPECT_EQ(panel->sbFile(0)->currentRow(), 1);
    EXPECT_EQ(panel->sbFile(2)->currentRow(), 1);
    EXPECT_EQ(panel->svImage()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::yellow));
    EXPECT_FALSE(panel->sbFile(1)->isEnabled()) << "the random slot";

    // The box cleared removes the entry.
    panel->sbChk(3)->setChecked(false);
    panel->spnGoGo(15);
    // Saving with the box cleared removes an entry of any path, though saving with it ticked left
    // that same entry alone.
    EXPECT_TRUE(rig.autostart.value.isEmpty());
}

// A visit to the music page reads the play list file again; the environment page is read once, so
// a choice not yet saved is still there after a visit elsewhere.
TEST_F(SetUpTest, AVisitReadsThePlayListAgainAndLeavesTheEnvironmentAsItWasLeft)
{
    const AppPaths& paths = rig.folder.paths();
    for (const QString& f : QDir(paths.file("Skins/Bgimg")).entryList(QDir::Files))
        QFile::remove(paths.file("Skins/Bgimg/") + f);
    picture(paths.file("Skins/Bgimg/a.bmp"), Qt::red);
    picture(paths.file("Skins/Bgimg/b.bmp"), Qt::green);
    panel->sReadHJ();
    click(panel->sbnPic(3));
    panel->sbFile(0)->setCurrentRow(1);
    panel->sbChk(1)->setChecked(true);

    const QString song = paths.file("Music/new.mp3");
    // The song has to exist, since the list drops entries whose file is gone.
    writeFile(song, "x");
    // Written while the panel is already open, so a list kept from its creation would not have the
    // song.
    writeFile(paths.playListPath(), song.toUtf8() + "\r\n");
    click(panel->sbnPic(1));
    EXPECT_EQ(texts(panel->sList(0)), QStringList{"new.mp3"}) << "the file as it is now";

    click(panel->sbnPic(3));
    // Row 1 and the random box were not saved, so reading the environment again on this visit
    // would have lost them.
    EXPECT_EQ(panel->sbFile(0)->currentRow(), 1);
    EXPECT_TRUE(panel->sbChk(1)->isChecked());
    EXPECT_TRUE(rig.messages.shown.isEmpty());
}

TEST_F(SetUpTest, EnvironmentSaveFailuresAreToldWithoutSuccess)
{
    const AppPaths& paths = rig.folder.paths();
    // Empty folders: three blank names, and the save succeeds.
    for (const char* f : {"Skins/Bgimg", "Skins/Label", "Skins/Fpage"})
        QDir(paths.file(f)).removeRecursively();
    // Read again, as the panel was made while the folders still existed.
    panel->sReadHJ();
    panel->spnGoGo(15);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].text, "保存成功！");
    const SetRec skin = SetFile(paths.setFilePath()).read(RecSkin);
    EXPECT_EQ(skin.sText50, QString(50, u' '));
    EXPECT_EQ(skin.sText100, QString(100, u' '));

    // The autostart entry refused.
    rig.autostart.answer = false;
    panel->sbChk(3)->setChecked(true);
    rig.messages.shown.clear();
    panel->spnGoGo(15);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].title, "错误");
    EXPECT_TRUE(rig.messages.shown[0].text.contains("QmOrbel.desktop"));

    // The settings file cannot be written.
    rig.autostart.answer = true;
    QFile::remove(paths.setFilePath());
    // A folder under the file's name cannot be opened for writing, which makes the save fail
    // without touching permissions.
    QDir().mkpath(paths.setFilePath());
    rig.messages.shown.clear();
    panel->spnGoGo(15);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].title, "错误");
    EXPECT_TRUE(rig.messages.shown[0].text.contains("msado32.qrs"));

    // A settings file that is a link round in a ring: the reason in Chinese, not the system's words.
    QDir(paths.setFilePath()).removeRecursively();
    // A link that points at itself: following it ends in an error from the system, unlike a file
    // that is just missing.
    ASSERT_TRUE(QFile::link(paths.setFilePath(), paths.setFilePath()));
    rig.messages.shown.clear();
    panel->spnGoGo(15);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].title, "错误");
    EXPECT_EQ(rig.messages.shown[0].text.toStdString(),
              QStringLiteral("无法保存设置文件“%1”：文件的路径无法使用").arg(paths.setFilePath()).toStdString());
}

// Puts four songs and a text file into the music folder and starts on the music page, page 1. The
// song function turns a name into its full path there.
class MusicPageTest : public SetUpTest
{
protected:
    void SetUp() override
    {
        // The music folder is listed when the panel is made.
        for (const char* name : {"a.mp3", "B.WAV", "c.Mid", "d.wma", "notes.txt"})
            writeFile(rig.folder.paths().file("Music/") + QString::fromLatin1(name), "x");
        SetUpTest::SetUp();
        song = [this](const char* name) { return rig.folder.paths().file("Music/") + QString::fromLatin1(name); };
        click(panel->sbnPic(1));
    }
    std::function<QString(const char*)> song;
};

TEST_F(MusicPageTest, AddRemoveAndTheVisitReload)
{
    // The endings match in capitals or small letters, but B.WAV sorts before a.mp3, so capitals
    // come first; notes.txt is left out.
    EXPECT_EQ(texts(panel->sFile1()), (QStringList{"B.WAV", "a.mp3", "c.Mid", "d.wma"})) << "any letter case";
    EXPECT_FALSE(panel->sbgPic(1)->pixmap().isNull());
    // Selected as 3 then 1, but added in list order: a.mp3 (row 1) before d.wma (row 3).
    selectRows(panel->sFile1(), {3, 1});
    panel->spnGoGo(1);
    selectRows(panel->sFile1(), {1});
    // A double-click adds its item as well, and a song already in the list is added again.
    emit panel->sFile1()->itemDoubleClicked(panel->sFile1()->item(1));
    selectRows(panel->sFile1(), {0, 2});
    panel->spnGoGo(1);
    EXPECT_EQ(texts(panel->sList(0)), (QStringList{"a.mp3", "d.wma", "a.mp3", "B.WAV", "c.Mid"}));
    // The list widget holds names and playList the paths; both have to change together, as a row
    // number stands for the same entry in either.
    EXPECT_EQ(panel->playList().paths(),
              (QStringList{song("a.mp3"), song("d.wma"), song("a.mp3"), song("B.WAV"), song("c.Mid")}));

    // Both rows count in the list as it was: [a d a B c] without rows 1 and 3 is [a a c]. Removing
    // row 1 first and then row 3 of the shorter list would take c.Mid instead of B.WAV.
    selectRows(panel->sList(0), {1, 3});
    panel->spnGoGo(2);
    EXPECT_EQ(texts(panel->sList(0)), (QStringList{"a.mp3", "a.mp3", "c.Mid"}));
    EXPECT_EQ(panel->playList().paths(), (QStringList{song("a.mp3"), song("a.mp3"), song("c.Mid")}));

    // A click shows the path.
    panel->sList(0)->setCurrentRow(2);
    emit panel->sList(0)->itemClicked(panel->sList(0)->item(2));
    EXPECT_EQ(panel->sTxt(0)->text(), song("c.Mid"));

    // Not saved: leaving the page and coming back reads the file again.
    click(panel->sbnPic(0));
    click(panel->sbnPic(1));
    EXPECT_TRUE(panel->playList().isEmpty());
    EXPECT_EQ(panel->sList(0)->count(), 0);
}

TEST_F(MusicPageTest, SaveShuffleAndFailedWrites)
{
    const QString file = rig.folder.paths().playListPath();
    selectRows(panel->sFile1(), {0, 1, 3});
    panel->spnGoGo(1);
    panel->spnGoGo(4);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].title, "保存");
    EXPECT_EQ(rig.messages.shown[0].text, "播放列表保存成功！");
    // One full path per line, with CR LF after the last one too.
    EXPECT_EQ(fileBytes(file), (song("B.WAV") + "\r\n" + song("a.mp3") + "\r\n" + song("d.wma") + "\r\n").toUtf8());

    // Random order: 0.0, 0.0 turns [B a d] into [a d B]; written, then read back.
    rig.random.script({0.0, 0.0});
    panel->spnGoGo(3);
    EXPECT_EQ(rig.messages.shown.size(), 1) << "no message";
    EXPECT_EQ(fileBytes(file), (song("a.mp3") + "\r\n" + song("d.wma") + "\r\n" + song("B.WAV") + "\r\n").toUtf8());
    EXPECT_EQ(texts(panel->sList(0)), (QStringList{"a.mp3", "d.wma", "B.WAV"}));

    // A write that fails leaves the file and the lists, says why, and shows no success.
    const QByteArray saved = fileBytes(file);
    selectRows(panel->sList(0), {0});
    // The unsaved removal leaves [d.wma, B.WAV], which differs from the saved file and so shows
    // whether a failing action touches the lists.
    panel->spnGoGo(2);
    QFile::remove(file);
    QDir().mkpath(file); // a folder in the file's place
    rig.messages.shown.clear();
    for (int action : {4, 3}) {
        panel->spnGoGo(action);
        ASSERT_EQ(rig.messages.shown.size(), 1) << action;
        EXPECT_EQ(rig.messages.shown[0].title, "错误");
        EXPECT_TRUE(rig.messages.shown[0].text.contains("PyList.qpx"));
        // Action 3 fails at its write and the list keeps its old order: a shuffled order must not
        // appear unless it was stored.
        EXPECT_EQ(texts(panel->sList(0)), (QStringList{"d.wma", "B.WAV"})) << action;
        rig.messages.shown.clear();
    }
    QDir(file).removeRecursively();
    EXPECT_FALSE(saved.isEmpty());
}

TEST_F(MusicPageTest, FolderChoiceAndPlayingAnEntry)
{
    // The browser: cancelled or unlistable changes nothing; the main timer stands still meanwhile.
    QSignalSpy browsing(panel.get(), &pSetUp::folderBrowserOpen);
    // A null string stands for a cancelled browser; the second answer is a folder that does not
    // exist.
    rig.folders.answer = QString();
    panel->spnGoGo(0);
    rig.folders.answer = rig.folder.paths().file("no such folder");
    panel->spnGoGo(0);
    EXPECT_EQ(panel->sFile1Folder(), rig.folder.paths().file("Music"));
    EXPECT_EQ(rig.folders.prompts.first(), "选择音乐文件所在目录：");
    QDir().mkpath(rig.folder.paths().file("Other"));
    writeFile(rig.folder.paths().file("Other/x.MP3"), "x");
    rig.folders.answer = rig.folder.paths().file("Other");
    panel->spnGoGo(0);
    EXPECT_EQ(texts(panel->sFile1()), QStringList{"x.MP3"});
    // Three calls of the browser give two signals apiece, true at the start and false at the end,
    // so a cancelled one also lets the main timer go on.
    ASSERT_EQ(browsing.size(), 6);
    EXPECT_TRUE(browsing[0][0].toBool());
    EXPECT_FALSE(browsing[1][0].toBool());

    // A double-click plays the entry on the music player that reads the page's list.
    selectRows(panel->sFile1(), {0});
    panel->spnGoGo(1);
    FakeMediaPlayer music;
    MusicPlayer player(music, panel->playList());
    // The player is the receiver, so the connection ends with it when this test returns, before
    // the fixture's panel is destroyed.
    QObject::connect(panel.get(), &pSetUp::playEntryRequested, &player, &MusicPlayer::playEntry);
    panel->sList(0)->setCurrentRow(0);
    emit panel->sList(0)->itemDoubleClicked(panel->sList(0)->item(0));
    EXPECT_EQ(music.openFile(), rig.folder.paths().file("Other/x.MP3"));
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.label(), "[正在播放- x.MP3]");
    EXPECT_EQ(player.buttonImage(), MusicPlayer::PlayingImage);

    // A position left past the end of a list the page shortened plays nothing; the next song
    // comes from there.
    selectRows(panel->sFile1(), {0});
    panel->spnGoGo(1);
    panel->spnGoGo(1);
    player.playEntry(2);
    // Leaves one entry of three while the player stands at 2, past the end.
    selectRows(panel->sList(0), {1, 2});
    panel->spnGoGo(2);
    EXPECT_EQ(panel->playList().count(), 1);
    EXPECT_EQ(player.position(), 2) << "the page leaves the position alone";
    music.clearLog();
    player.playPause();
    EXPECT_TRUE(music.fileNames().isEmpty() || music.fileNames().last().isEmpty()) << "nothing to play there";
    // From position 2 the next song in a list of one can just be entry 0.
    player.next();
    EXPECT_EQ(music.openFile(), rig.folder.paths().file("Other/x.MP3"));
}

TEST_F(SetUpTest, ToolsPageLinksAndStopwatch)
{
    panel->sBtnLabClick(2);
    ASSERT_EQ(rig.messages.shown.size(), 1);
    EXPECT_EQ(rig.messages.shown[0].title, "错误");
    EXPECT_EQ(rig.messages.shown[0].text, "找不到[屏幕取色器]程序！");
    // An existing file is all that the link needs, as the fake shell notes the program and does
    // not start it.
    writeFile(rig.folder.paths().pickerPath(), "x");
    panel->sBtnLabClick(2);
    ASSERT_EQ(rig.shell.programs.size(), 1);
    EXPECT_EQ(rig.shell.programs[0].program, rig.folder.paths().pickerPath());
    EXPECT_TRUE(rig.shell.programs[0].arguments.isEmpty());

    // A real click on the link.
    QTest::mouseClick(panel->sBtnLab(1), Qt::LeftButton);
    EXPECT_TRUE(panel->sTimer2()->isActive());
    EXPECT_EQ(panel->sBtnLab(1)->text(), "停止");
    // Called by hand instead of waiting: a tick is a tenth of a second, so 15 make 00:01.5.
    for (int i = 0; i < 15; ++i)
        panel->sTimer2Tick();
    panel->sBtnLabClick(1);
    EXPECT_FALSE(panel->sTimer2()->isActive());
    EXPECT_EQ(panel->sBtnLab(1)->text(), "开始");
    EXPECT_EQ(panel->svLab(0)->text(), "00:01.5");
    panel->sBtnLabClick(1);
    panel->sTimer2Tick();
    EXPECT_EQ(panel->svLab(0)->text(), "00:01.6");
    panel->sBtnLabClick(0);
    EXPECT_EQ(panel->svLab(0)->text(), "00:00.0");
    EXPECT_TRUE(panel->sTimer2()->isActive()) << "reset keeps it running";
    EXPECT_EQ(panel->sBtnLab(1)->text(), "停止");
}

TEST_F(SetUpTest, HourAndMinuteBoxesRules)
{
    // Box 0 is the hour and box 1 the minute. 24 is taken as midnight and becomes 00, a single
    // digit gets a zero in front, and an empty box becomes a lone 0.
    const struct
    {
        int box;
        QString typed;
        QString shown; // the box's text afterwards
        bool refused;
    } cases[] = {
        {0, "25", "25", true},
        {0, "24", "00", false},
        {0, "7", "07", false},
        {0, "", "0", false},
        {1, "60", "60", true},
        {1, "59", "59", false},
        {1, "7", "07", false},
        {1, "", "0", false},
    };
    for (const auto& c : cases) {
        QLineEdit* box = panel->sText(c.box);
        box->setFocus();
        box->setText(c.typed);
        const std::optional<QString> message = leaveBox(box);
        EXPECT_EQ(box->text(), c.shown) << c.box << " " << c.typed.toStdString();
        if (c.refused) {
            EXPECT_EQ(message, QString("错误|请输入正确的时间！"));
            EXPECT_TRUE(box->hasFocus()) << "the focus comes back";
            // The refusal put the focus back, so the box is given a value valid for hour and
            // minute alike and left again; the next case then starts with no refusal pending.
            box->setText("18");
            leaveBox(box);
        } else {
            EXPECT_EQ(message, std::nullopt);
        }
    }
    // Letters never reach the boxes, typed or pasted.
    QLineEdit* minute = panel->sText(1);
    minute->setFocus();
    minute->clear();
    QTest::keyClicks(minute, "a1b");
    EXPECT_EQ(minute->text(), "1");
    minute->clear();
    minute->insert("x9y");
    EXPECT_EQ(minute->text(), "9");
}

// The whole road of a timed shutdown: the panel's tick, the bell, the real notice window, its
// countdown, the exit's housekeeping and one power-off request.
TEST_F(SetUpTest, TimedShutdownRoadToOnePowerOffRequest)
{
    FakePowerOff powerOff;
    FakeMediaPlayer game;
    int quits = 0;
    ExitRoutine::Parts parts;
    parts.players = {&rig.musicPlayer, &rig.alarmPlayer, &game};
    parts.quit = [&quits] { ++quits; };
    ExitRoutine exit(parts);
    // The program's own sink, its window wired to the exit as the program wires it.
    NoticeWindowSink sink([&] {
        auto window = std::make_unique<InfoFrm>(rig.clock);
        // The lambda holds references to exit and powerOff. Both are declared above sink, so they
        // outlive the window that sink keeps.
        QObject::connect(window.get(), &InfoFrm::shutdownDue, [&] { exit.powerOffAndExit(powerOff, rig.messages); });
        return window;
    });

    // The rig's notices are recorded; this panel sends them to the real window.
    writeFile(rig.folder.paths().file("Sound/SCHOOLBE.WAV"), "RIFF");
    pSetUp road(pSetUp::Services{.paths = rig.folder.paths(),
                                 .clock = rig.clock,
                                 .random = rig.random,
                                 .messages = rig.messages,
                                 .autostart = rig.autostart,
                                 .shellOpen = rig.shell,
                                 .folders = rig.folders,
                                 .alarmSounds = rig.sounds,
                                 .notices = sink});
    // With the real timer stopped, the ticks made by hand are the only ones and the count of bells
    // is exact.
    road.sTimer1()->stop();
    road.sChk(0)->setChecked(true);
    // Three ticks 100 ms apart all fall within 18:30:00, yet the bell must ring once.
    for (int i = 0; i < 3; ++i) {
        road.sTimer1Tick();
        rig.clock.advanceMs(100);
    }
    EXPECT_EQ(road.svLab(1)->text(), "[18点30分00秒]");
    EXPECT_EQ(rig.sounds.entries(), QStringList{rig.folder.paths().file("Sound/SCHOOLBE.WAV")})
        << "the bell rings (the program folder's own)";
    ASSERT_NE(sink.window(), nullptr);
    InfoFrm& notice = *sink.window();
    ASSERT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.countdown().shutdownPending());
    // 600 ticks of 100 ms are a full minute, which takes the clock past 18:30; a second shutdown
    // set off on the way would show in the counts below.
    for (int i = 0; i < 600; ++i) {
        road.sTimer1Tick();
        rig.clock.advanceMs(100);
    }
    // The countdown belongs to the notice window, so it is the window's own tick that is called
    // here, up to the count at which the shutdown falls due.
    for (int i = 0; i < NoticeCountdown::EndTick; ++i)
        notice.tick();
    EXPECT_EQ(powerOff.requests, 1);
    EXPECT_EQ(quits, 1);
}

// Made at start without its pages: the skins are applied all the same, the pages come with the
// play list (or with the panel shown) and show what was read.
TEST(SetUpPanelTest, PagesBuiltLaterShowWhatWasReadBefore)
{
    for (bool byShowing : {false, true}) {
        Rig rig;
        picture(rig.folder.paths().file("Skins/Fpage/a.bmp"), Qt::blue);
        auto panel = rig.make(true);
        EXPECT_FALSE(panel->isBuilt());
        // Before the pages exist this accessor returns null, so code that runs early has to reckon
        // with that.
        EXPECT_EQ(panel->sbFile(2), nullptr);
        QSignalSpy chosen(panel.get(), &pSetUp::pictureChosen);
        panel->sReadHJ();
        EXPECT_FALSE(panel->isBuilt());
        ASSERT_FALSE(chosen.isEmpty());
        // The pictures are sent though no page exists yet, and slot 2 is the last of them.
        EXPECT_EQ(chosen.last()[0].toInt(), 2);
        panel->sTimer1Tick();
        EXPECT_FALSE(panel->isBuilt()) << "the tick waits for the pages";
        panel->sGetPyList();
        EXPECT_FALSE(panel->isBuilt()) << "the play list is read without the pages";

        if (byShowing)
            panel->show();
        else
            panel->sbnGoGo(0);
        ASSERT_TRUE(panel->isBuilt());
        EXPECT_EQ(panel->sbFile(2)->currentItem()->text(), "a.bmp");
        // The picture was sent before the preview label existed, so building the pages has to put
        // that same picture into it.
        EXPECT_TRUE(shows(panel->svImage(), chosen.last()[1].value<QPixmap>().toImage()));
        EXPECT_EQ(panel->pages().page(), 0);
        // isVisible is false for a child of a hidden parent, so these checks make sense just in
        // the round that shows the panel.
        if (byShowing) {
            panel->show();
            EXPECT_TRUE(panel->sbgPic(0)->isVisible());
            EXPECT_TRUE(panel->sbnPic(3)->isVisible());
            EXPECT_FALSE(panel->sbgPic(3)->isVisible());
            EXPECT_FALSE(panel->sSevPic()->isVisible());
        }
    }
}

TEST(SetUpPanelTest, PlayListReadingRules)
{
    Rig rig;
    const test::TempProgramFolder& folder = rig.folder;
    auto panel = rig.make();
    pSetUp& setUp = *panel;
    setUp.sGetPyList();
    EXPECT_TRUE(setUp.playList().isEmpty()) << "no play-list file: an empty list";

    // The Chinese letter and the space test that a line is decoded as GB18030 and not cut at the
    // blank.
    const QString a = folder.paths().file("Music/歌 一.mp3");
    const QString b = folder.paths().file("Music/b.wav");
    writeFile(a, "x");
    writeFile(b, "x");
    QByteArray list;
    QStringEncoder gb18030("GB18030");
    for (const QString& line : {QStringLiteral("#") + a,
                                b,
                                QString(),
                                QStringLiteral(";x"),
                                QStringLiteral("[x]"),
                                QStringLiteral("@") + b,
                                folder.paths().file("Music/gone.mp3"),
                                a})
        list += QByteArray(gb18030.encode(line)) + "\r\n";
    writeFile(folder.paths().playListPath(), list);
    setUp.sGetPyList();
    // Out of eight lines two are left, in file order: b and the last a. The lines that start with
    // #, ;, [ or @, the empty one and the one whose file is missing drop out.
    EXPECT_EQ(setUp.playList().paths(), (QStringList{b, a}));
    EXPECT_EQ(setUp.playList().names(), (QStringList{"b.wav", "歌 一.mp3"}));
}

} // namespace
} // namespace qm
