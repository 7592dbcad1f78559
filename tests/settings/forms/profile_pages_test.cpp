/*
 * Drives the profile, notes and password pages of a settings panel through their own widgets and
 * checks what the user sees against what is stored. A test goes to a page, passes the cover with a
 * password, fills boxes and starts one of the actions 11 to 14 through spnGoGo. The outcome is
 * then read from three places: the message boxes collected by the rig, the settings file or
 * database opened afresh, and the calls the host received. The fixture has to build the panel
 * before any page is touched, and the notes tests also put a database in place before that.
 */
#include "settings/forms/notes_view.h"
#include "settings/forms/password_page.h"
#include "settings/forms/personal_pages_set.h"
#include "settings/forms/profile_pages.h"
#include "settings/forms/profile_view.h"
#include "settings/forms/settings_host.h"
#include "settings/note_store.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/image_list.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/settings/forms/set_up_rig.h"
#include "tests/support/plain_png.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace qm {
namespace {

using Rig = test::SetUpRig;

// The other panels as the profile save reaches them; each call notes how many message boxes had
// been shown and what record 16 held at that moment.
class RecordingHost final : public SettingsHost
{
public:
    RecordingHost(const FakeMessageBox& messages, QString setFile)
        : m_messages(messages)
        , m_setFile(std::move(setFile))
    {
    }
    void rbnPicReset() override { note(QStringLiteral("diary")); }
    void tbnPicReset() override { note(QStringLiteral("contacts")); }
    void setAvatarPicture(const QPixmap& picture) override
    {
        // The picture is kept as an image so that a test can compare its pixels and size after the
        // save.
        avatar = picture.toImage();
        note(QStringLiteral("avatar"));
    }
    void setSexPicture(const QPixmap& picture) override
    {
        sex = picture.toImage();
        note(QStringLiteral("sex"));
    }
    void cGetJieri() override { note(QStringLiteral("events")); }

    QStringList calls; // "name:<boxes shown>:<name stored in record 16>"
    QImage avatar;
    QImage sex;

private:
    // Opens the settings file anew on each call, so the entry shows what was on disk at that
    // moment and not what the page held. "avatar:0:张三" therefore means that the name was already
    // stored and no message box had been shown yet. Blanks around the stored name are trimmed off.
    void note(const QString& what)
    {
        calls << QStringLiteral("%1:%2:%3")
                     .arg(what)
                     .arg(m_messages.shown.size())
                     .arg(SetFile(m_setFile).read(RecProfile).sText50.trimmed());
    }
    // A reference, because the count has to be current at each call; the message box object must
    // outlive this host.
    const FakeMessageBox& m_messages;
    QString m_setFile;
};

// Compares pixels whatever the storage format: both sides become ARGB32 first, since images of
// different formats do not compare equal. A null first image gives false, so two pictures that
// both failed to load do not pass as the same; a null second image then differs from the first
// anyway.
bool sameImage(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

class ProfilePagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel = rig.make();
        // The services point at the rig and at this fixture, and the lambda captures this, so the
        // pages must not be used after the fixture is gone. The initial password is what the cover
        // accepts as long as no top-level password is stored.
        const PersonalServices ps{
            .paths = rig.folder.paths(),
            .clock = rig.clock,
            .messages = rig.messages,
            .shellOpen = rig.shell,
            .host = host,
            .initialPassword = QStringLiteral("806179"),
            .attachEditMenu = [this](RichTextBox* box, EditMenuState::Box kind) { editMenus.emplace_back(box, kind); },
        };
        auto pages = std::make_unique<ProfilePages>(*panel, ps);
        // The plain pointer is taken before ownership moves into the page set and from there into
        // the panel. After the moves it is the fixture's way to reach the pages.
        profile = pages.get();
        panel->setPersonalPages(std::make_unique<PersonalPagesSet>(std::move(pages), nullptr));
        panel->show();
        // A widget reports focus only inside the active window, so the hasFocus checks in the
        // tests depend on this.
        QApplication::setActiveWindow(panel.get());
    }

    // Enters `page` and opens the cover with `password`.
    void enter(int page, const QString& password = QStringLiteral("806179"))
    {
        // Takes the user's route: the page change first, then the password and Return in the
        // cover's box. Nothing is reported back, so a test that passes a wrong password has to
        // look at sSevPic itself.
        panel->sbnGoGo(page);
        panel->spdText()->setText(password);
        QTest::keyClick(panel->spdText(), Qt::Key_Return);
    }
    // Joins title and text as "title|text", so one comparison covers both; it is empty when no box
    // has been shown yet.
    QString lastMessage() const
    {
        return rig.messages.shown.isEmpty() ? QString()
                                            : rig.messages.shown.last().title + u'|' + rig.messages.shown.last().text;
    }
    QString path() const { return rig.folder.paths().setFilePath(); }
    void avatarFile(const QString& name, const QColor& colour)
    {
        // The format is given outright because the names end in .jpg or .gif while the bytes are
        // PNG. PNG is lossless, so the picture can be compared pixel by pixel later.
        QImage image(158, 135, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/") + name), "PNG"));
    }
    ProfileView& view() { return *profile->profile(); }
    PasswordPage& passwords() { return *profile->passwords(); }

    // The order of these members matters: host takes a reference into rig, so rig comes first.
    // Destruction runs backwards, so the panel goes before the host and the rig that its pages
    // refer to.
    Rig rig;
    RecordingHost host{rig.messages, rig.folder.paths().setFilePath()};
    std::unique_ptr<pSetUp> panel;
    // Not owned; it is valid as long as the panel is.
    ProfilePages* profile = nullptr;
    // The boxes handed to attachEditMenu with their kind, in the order they came.
    std::vector<std::pair<RichTextBox*, EditMenuState::Box>> editMenus;
};

// The cover on a fresh file: nothing typed, a wrong text, then the initial password.
TEST_F(ProfilePagesTest, CoverChecksTheTopLevelPassword)
{
    panel->sbnGoGo(4);
    // The refused texts are nothing at all, a text that differs in its last digit, and the right
    // password with a blank behind it. The last one shows that the typed text is compared
    // untrimmed.
    const struct
    {
        const char16_t* typed;
        const char16_t* message;
    } cases[] = {{u"", u"错误|请输入密码！"}, {u"806178", u"错误|密码不正确！"}, {u"806179 ", u"错误|密码不正确！"}};
    for (const auto& c : cases) {
        panel->spdText()->setText(QString::fromUtf16(c.typed));
        QTest::keyClick(panel->spdText(), Qt::Key_Return);
        EXPECT_EQ(lastMessage(), QString::fromUtf16(c.message));
        EXPECT_TRUE(panel->sSevPic()->isVisible());
        EXPECT_TRUE(panel->spdText()->text().isEmpty());
        EXPECT_TRUE(panel->spdText()->hasFocus());
    }
    // The count is taken before the right password is typed, so that an unwanted box on success
    // would show up as a difference.
    const qsizetype shown = rig.messages.shown.size();
    panel->spdText()->setText(QStringLiteral("806179"));
    QTest::keyClick(panel->spdText(), Qt::Key_Return);
    EXPECT_FALSE(panel->sSevPic()->isVisible());
    EXPECT_TRUE(panel->spdText()->text().isEmpty());
    EXPECT_EQ(rig.messages.shown.size(), shown);
    EXPECT_FALSE(QFile::exists(path())) << "checking writes nothing";

    // Page 5 of a fresh file: no flag ticked.
    enter(5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(passwords().sChk(i)->isChecked()) << i;
}

// A settings file that cannot be read keeps the cover and says so, naming the file.
TEST_F(ProfilePagesTest, CoverOnAnUnreadableSettingsFile)
{
    // A directory at the file's own path makes reading it as a file fail, with no need to change
    // permissions.
    ASSERT_TRUE(QDir().mkpath(path()));
    // The password typed here is the right one, so the cover stays because of the failed read and
    // not because of a refusal.
    enter(5);
    EXPECT_TRUE(panel->sSevPic()->isVisible());
    EXPECT_EQ(rig.messages.shown.last().title, "错误");
    EXPECT_TRUE(rig.messages.shown.last().text.contains(QStringLiteral("msado32.qrs")));
}

// Actions 11 and 12 on page 5: a refusal clears and focuses the box at fault and stores nothing;
// saves clear both boxes; a top-level password then replaces the initial one at the cover, and the
// user password never opens it.
TEST_F(ProfilePagesTest, PasswordActions)
{
    enter(5);
    // The rows run one after another on the same file, so their order counts. The two flags are
    // ticked before the loop, yet the fifth row leaves record 20 unchanged: action 12 does not
    // store them. The sixth row, action 11 with both boxes empty, is what writes them and so
    // counts as a change. In the fourth row the two texts differ only in the case of one letter.
    const struct
    {
        int action;
        const char16_t* fresh;
        const char16_t* repeat;
        const char16_t* message;
        int cleared; // the box cleared and focused; 0: both cleared
        bool changed; // record 20
    } cases[] = {
        {11, u"12345", u"12345", u"错误|请正确输入密码！", 6, false},
        {11, u"123456", u"", u"错误|两次密码不相同！", 7, false},
        {11, u"", u"abcdef", u"错误|两次密码不相同！", 7, false},
        {12, u"Abcdef", u"abcdef", u"错误|两次密码不相同！", 13, false},
        {12, u"", u"", u"提示|保存成功！", 0, false},
        {11, u"", u"", u"提示|保存成功！", 0, true}, // the flags alone
        {11, u"user-pass", u"user-pass", u"提示|保存成功！", 0, true},
        {12, u"Top密码 15 chars", u"Top密码 15 chars", u"提示|保存成功！", 0, true},
    };
    passwords().sChk(2)->setChecked(true);
    passwords().sChk(5)->setChecked(true);
    for (const auto& c : cases) {
        const int boxes[] = {c.action == 11 ? 6 : 12, c.action == 11 ? 7 : 13};
        const QString typed[] = {QString::fromUtf16(c.fresh), QString::fromUtf16(c.repeat)};
        // Read from disk before and after the action, so the comparison covers the stored record
        // and not the state of the page.
        const SetRec before = SetFile(path()).read(RecPassword);
        for (int i : {0, 1})
            passwords().sTxt(boxes[i])->setText(typed[i]);
        panel->spnGoGo(c.action);
        EXPECT_EQ(lastMessage(), QString::fromUtf16(c.message)) << c.action << typed[0].toStdString();
        EXPECT_EQ(SetFile(path()).read(RecPassword) != before, c.changed) << c.action << typed[0].toStdString();
        for (int i : {0, 1}) {
            // On a refusal the other box must keep its text. In the first row box 6 is emptied
            // while box 7 still holds 12345; after a save, with 0 in the row, both are empty.
            const bool cleared = c.cleared == 0 || c.cleared == boxes[i];
            EXPECT_EQ(passwords().sTxt(boxes[i])->text(), cleared ? QString() : typed[i]) << boxes[i];
        }
        if (c.cleared != 0) {
            EXPECT_TRUE(passwords().sTxt(c.cleared)->hasFocus()) << c.cleared;
        }
    }
    // Flag n is the nth character: the ticks at 2 and 5 give 01001, followed by zeros up to twelve
    // characters.
    EXPECT_EQ(SetFile(path()).read(RecPassword).sFlag, QStringLiteral("010010000000"));

    // A new entry shows the flags as stored, and asks for the new top-level password.
    passwords().sChk(1)->setChecked(true);
    // The row that opens comes last, so that the page is uncovered when its flags are checked
    // below. The third row differs from the stored password only in its first letter, so the
    // comparison heeds case.
    const struct
    {
        const char16_t* typed;
        bool opens;
    } cover[] = {{u"806179", false}, {u"user-pass", false}, {u"top密码 15 chars", false}, {u"Top密码 15 chars", true}};
    for (const auto& c : cover) {
        enter(5, QString::fromUtf16(c.typed));
        EXPECT_EQ(panel->sSevPic()->isVisible(), !c.opens) << QString::fromUtf16(c.typed).toStdString();
    }
    // Flag 1 was ticked after the last save, so the new entry drops it, while 2 and 5 come back
    // from the record.
    EXPECT_FALSE(passwords().sChk(1)->isChecked());
    EXPECT_TRUE(passwords().sChk(2)->isChecked());
    EXPECT_TRUE(passwords().sChk(5)->isChecked());
}

// No password box takes a 16th character; each shows "*".
TEST_F(ProfilePagesTest, PasswordBoxesTakeFifteenCharacters)
{
    enter(5);
    for (QLineEdit* box :
         {passwords().sTxt(6), passwords().sTxt(7), passwords().sTxt(12), passwords().sTxt(13), panel->spdText()}) {
        box->clear();
        box->setFocus();
        // Seventeen characters are typed one by one; the first fifteen stay and the last two, f
        // and g, are dropped.
        QTest::keyClicks(box, QStringLiteral("1234567890abcdefg"));
        EXPECT_EQ(box->text(), QStringLiteral("1234567890abcde"));
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        // With this attribute off, Qt sends the box no input method text, so characters come in as
        // plain key presses.
        EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    }
}

// A failed save says "错误" with the file, shows no success and keeps what was typed.
TEST_F(ProfilePagesTest, FailedSavesKeepTheInput)
{
    enter(5);
    // The directory is created only after the page has been opened; done earlier, the cover's own
    // read would fail and the page would stay covered.
    ASSERT_TRUE(QDir().mkpath(path()));
    passwords().sTxt(6)->setText(QStringLiteral("abcdef"));
    passwords().sTxt(7)->setText(QStringLiteral("abcdef"));
    panel->spnGoGo(11);
    EXPECT_EQ(rig.messages.shown.last().title, "错误");
    EXPECT_TRUE(rig.messages.shown.last().text.contains(QStringLiteral("msado32.qrs")));
    EXPECT_EQ(passwords().sTxt(7)->text(), QStringLiteral("abcdef"));

    // The typed password cannot be checked while the file is unreadable, so unlock takes the place
    // of enter here. It is called again after the page change, because the entry brings the cover
    // back.
    panel->unlock();
    panel->sbnGoGo(4);
    panel->unlock();
    view().sTxt(8)->setText(QStringLiteral("张三"));
    panel->spnGoGo(13);
    EXPECT_EQ(rig.messages.shown.last().title, "错误");
    EXPECT_EQ(view().sTxt(8)->text(), QStringLiteral("张三"));
    // The host hears nothing, which shows that the store comes first and that its failure stops
    // the steps after it.
    EXPECT_TRUE(host.calls.isEmpty());
}

// What page 4 shows of records 16 and 17.
TEST_F(ProfilePagesTest, ProfileLoadTable)
{
    avatarFile(QStringLiteral("boy.jpg"), Qt::blue);
    avatarFile(QStringLiteral("Girl.gif"), Qt::red);
    // The sex value works as an index into the list: 0, 1 and 2 pick the three entries, and -1
    // leaves the choice empty. The birthday is the first eight of the flag's twelve digits, so
    // 200001020000 shows as 20000102. A missing record empties the box (1999 goes), while a flag
    // of zeros leaves it alone (1234 stays). The stored avatar name is matched without regard to
    // case or trailing blanks, and an unknown one falls back to the first picture listed.
    const struct
    {
        const char* label;
        bool written;
        const char16_t* avatar;
        qint16 sex;
        const char16_t* flag;
        const char16_t* typedBirthday; // in the box before the entry
        const char16_t* avatarShown;
        const char16_t* sexShown;
        const char16_t* birthdayShown;
    } cases[] = {
        {"fresh file", false, u"", 0, u"", u"1999", u"boy.jpg", u"男", u""},
        {"letter case", true, u"GIRL.GIF  ", 1, u"200001020000", u"", u"Girl.gif", u"女", u"20000102"},
        {"vanished avatar", true, u"gone.jpg", 2, u"200001020000", u"", u"boy.jpg", u"另类", u"20000102"},
        {"no birthday keeps the box", true, u"boy.jpg", -1, u"000000000000", u"1234", u"boy.jpg", u"", u"1234"},
    };
    for (const auto& c : cases) {
        // Each row starts without a settings file, so nothing carries over from the row before.
        QFile::remove(path());
        if (c.written) {
            SetRec rec;
            rec.nVal = c.sex;
            rec.sFlag = QString::fromUtf16(c.flag);
            rec.sText50 = QStringLiteral("张三");
            rec.sText100 = QString::fromUtf16(c.avatar);
            ASSERT_TRUE(SetFile(path()).write({{RecProfile, rec}}).ok());
        }
        // These texts are set before the entry to show what loading does with leftovers: box 11
        // follows the table, and box 9 is emptied in each row.
        view().sTxt(11)->setText(QString::fromUtf16(c.typedBirthday));
        view().sTxt(9)->setText(QStringLiteral("typed"));
        // Going to page 0 and back makes a new entry. No password is typed, so the boxes are
        // filled by the entry itself and not by the opening of the cover.
        panel->sbnGoGo(0);
        panel->sbnGoGo(4);
        EXPECT_EQ(view().sTxt(8)->text(), c.written ? QStringLiteral("张三") : QString()) << c.label;
        EXPECT_EQ(panel->sCmb(6)->currentText(), QString::fromUtf16(c.avatarShown)) << c.label;
        EXPECT_TRUE(sameImage(
            view().sfImg()->pixmap().toImage(),
            QImage(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/") + QString::fromUtf16(c.avatarShown)))))
            << c.label;
        EXPECT_EQ(panel->sCmb(7)->currentText(), QString::fromUtf16(c.sexShown)) << c.label;
        EXPECT_EQ(view().sTxt(11)->text(), QString::fromUtf16(c.birthdayShown)) << c.label;
        EXPECT_TRUE(view().sTxt(9)->text().isEmpty()) << c.label;
    }
    // A choice shows its picture; an avatar folder without pictures shows none.
    panel->sCmb(6)->setCurrentIndex(1);
    EXPECT_TRUE(sameImage(view().sfImg()->pixmap().toImage(),
                          QImage(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/Girl.gif")))));
    for (const QString& f : QDir(rig.folder.paths().file(QStringLiteral("Skins/Gravatar"))).entryList(QDir::Files))
        QFile::remove(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/") + f));
    // The avatar list is built from the folder on entry, so the emptied folder shows only after
    // the page is entered again.
    panel->sbnGoGo(0);
    panel->sbnGoGo(4);
    EXPECT_EQ(panel->sCmb(6)->count(), 0);
    EXPECT_TRUE(view().sfImg()->pixmap().isNull());
}

// Action 13: the name, then the birthday; letters never reach the birthday box.
TEST_F(ProfilePagesTest, ProfileValidation)
{
    enter(4);
    QLineEdit* birthday = view().sTxt(11);
    birthday->setFocus();
    // The letters are dropped and the digits stay in order, so 19a9x0 becomes 1990.
    QTest::keyClicks(birthday, QStringLiteral("19a9x0"));
    EXPECT_EQ(birthday->text(), QStringLiteral("1990"));
    QApplication::clipboard()->setText(QStringLiteral("ab0c1"));
    // Puts the cursor at the end with nothing selected, so the paste is appended: ab0c1 loses its
    // letters and 1990 becomes 199001.
    birthday->end(false);
    QTest::keySequence(birthday, QKeySequence::Paste);
    EXPECT_EQ(birthday->text(), QStringLiteral("199001"));

    // The first row has both inputs wrong: the name is reported and the birthday stays as typed,
    // so the name is checked first. With a name present, seven digits or one digit are refused and
    // the birthday box is emptied.
    const struct
    {
        const char16_t* name;
        const char16_t* birthday;
        const char16_t* message;
        int focus;
        const char16_t* birthdayAfter;
    } cases[] = {
        {u"", u"1234567", u"错误|请输入您的姓名！", 8, u"1234567"},
        {u"张 三", u"1234567", u"错误|生日输入不正确！", 11, u""},
        {u"张 三", u"1", u"错误|生日输入不正确！", 11, u""},
    };
    for (const auto& c : cases) {
        view().sTxt(8)->setText(QString::fromUtf16(c.name));
        birthday->setText(QString::fromUtf16(c.birthday));
        panel->spnGoGo(13);
        EXPECT_EQ(lastMessage(), QString::fromUtf16(c.message));
        EXPECT_TRUE(view().sTxt(c.focus)->hasFocus()) << c.focus;
        EXPECT_EQ(birthday->text(), QString::fromUtf16(c.birthdayAfter));
        // Holds after each row, since a refused profile is not written, not even in part.
        EXPECT_FALSE(QFile::exists(path()));
    }
    EXPECT_TRUE(host.calls.isEmpty());
}

// Action 13 in its order: stored first, then the home page's pictures, the message, the event
// list.
TEST_F(ProfilePagesTest, ProfileSaveOrder)
{
    avatarFile(QStringLiteral("boy.jpg"), Qt::blue);
    enter(4);
    view().sTxt(8)->setText(QStringLiteral("张三"));
    panel->sCmb(7)->setCurrentIndex(1);
    // Eight digits are enough for the save, and they are stored as typed; month 13 and day 99 are
    // not held against the calendar.
    view().sTxt(11)->setText(QStringLiteral("19991399"));
    panel->spnGoGo(13);
    // The middle number places the message: the two pictures arrive with no box shown, the event
    // list after the one success box.
    EXPECT_EQ(
        host.calls,
        (QStringList{QStringLiteral("avatar:0:张三"), QStringLiteral("sex:0:张三"), QStringLiteral("events:1:张三")}));
    EXPECT_EQ(lastMessage(), QStringLiteral("提示|保存成功！"));
    EXPECT_TRUE(sameImage(host.avatar, QImage(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/boy.jpg")))));
    EXPECT_TRUE(sameImage(host.sex, ImageList::gImgLstImage(2)));
    // The eight digits are filled up with zeros to twelve characters.
    EXPECT_EQ(SetFile(path()).read(RecProfile).sFlag, QStringLiteral("199913990000"));

    // No picture that loads and no sex chosen: the home page keeps both.
    host.calls.clear();
    // The page still lists and has chosen boy.jpg, because the list is not rebuilt without a new
    // entry. The save thus meets a name whose picture is gone.
    QFile::remove(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/boy.jpg")));
    panel->sCmb(7)->setCurrentIndex(-1);
    panel->spnGoGo(13);
    // The calls were cleared but the message boxes were not, so the count is 2 after the second
    // success.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("events:2:张三")});
}

// The saved avatar reaches the home page at the size its frame shows, whatever the picture's own:
// a small one stretched, a camera-sized one decoded straight to it (read whole, Qt refuses it).
// One that cannot be read at all leaves the home page's picture, and the save still succeeds.
TEST_F(ProfilePagesTest, TheSavedAvatarReachesTheHomePageAtItsFramesSize)
{
    const auto write = [this](const QString& name, const QByteArray& bytes) {
        // The file is closed, and so fully written, when this object goes out of scope at the end
        // of the lambda.
        QFile file(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // PNG under the names the page lists (the reader goes by content).
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(QColor(200, 40, 40));
    ASSERT_TRUE(small.save(rig.folder.paths().file(QStringLiteral("Skins/Gravatar/small.jpg")), "PNG"));
    // The last argument is one pixel, repeated over the whole picture; its three bytes are the
    // colour expected below. At four bytes a pixel in memory, 8000 by 6000 comes to 192 million
    // bytes.
    write(QStringLiteral("camera.jpg"), test::plainPng({8000, 6000}, 2, 8, QByteArray("\x20\x50\xc0", 3)));
    // Six bytes a pixel over 8000 by 8000 pixels come to 384 million bytes unpacked. This is the
    // picture that yields nothing for the home page.
    write(QStringLiteral("scan.jpg"), test::plainPng({8000, 8000}, 2, 16, QByteArray(6, '\x7f')));
    // The files have to exist before this entry, which reads the folder into the avatar list.
    enter(4);
    // A name and eight birthday digits are needed here, or the save would be refused before it
    // reaches the pictures.
    view().sTxt(8)->setText(QStringLiteral("张三"));
    view().sTxt(11)->setText(QStringLiteral("19991399"));

    const struct
    {
        const char* avatar;
        QColor colour; // invalid: the home page keeps its picture
    } cases[] = {{"small.jpg", QColor(200, 40, 40)}, {"camera.jpg", QColor(0x20, 0x50, 0xc0)}, {"scan.jpg", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avatar);
        panel->sCmb(6)->setCurrentText(QString::fromLatin1(c.avatar));
        // A list that is not editable ignores a text it does not contain, so this makes sure the
        // choice was really made.
        ASSERT_EQ(panel->sCmb(6)->currentText(), QString::fromLatin1(c.avatar));
        // Cleared for each row; otherwise the avatar of the row before could satisfy the checks.
        host.calls.clear();
        host.avatar = QImage();
        panel->spnGoGo(13);
        EXPECT_EQ(lastMessage(), QStringLiteral("提示|保存成功！"));
        if (!c.colour.isValid()) {
            EXPECT_FALSE(host.calls.join(u' ').contains(QStringLiteral("avatar")))
                << host.calls.join(u' ').toStdString();
            continue;
        }
        ASSERT_TRUE(host.calls.join(u' ').contains(QStringLiteral("avatar"))) << host.calls.join(u' ').toStdString();
        // The picture of 40 by 30 is stretched to the frame without keeping its proportions.
        EXPECT_EQ(host.avatar.size(), QSize(158, 135));
        // The pixel in the middle of 158 by 135, away from edges that scaling could blend.
        EXPECT_EQ(host.avatar.pixelColor(79, 67), c.colour);
    }
}

// The view switch keeps its state across entries; the note's editor has the shared edit menu.
TEST_F(ProfilePagesTest, ImportanceSwitchesViews)
{
    ASSERT_EQ(editMenus.size(), 1U);
    EXPECT_EQ(editMenus.front().first, profile->notes()->sRtb());
    EXPECT_EQ(editMenus.front().second, EditMenuState::Box::Editor);
    enter(4);
    EXPECT_FALSE(profile->notes()->isVisible());
    // The label's text colour tells which view is on: (255, 255, 128) for the profile, (128, 255,
    // 255) for the notes.
    EXPECT_EQ(profile->sbnLab()->palette().color(QPalette::WindowText), QColor(255, 255, 128));
    QTest::mouseClick(profile->sbnLab(), Qt::LeftButton);
    EXPECT_TRUE(profile->notes()->isVisible());
    EXPECT_EQ(profile->sbnLab()->palette().color(QPalette::WindowText), QColor(128, 255, 255));
    enter(0);
    enter(4);
    EXPECT_TRUE(profile->notes()->isVisible());
    QTest::mouseClick(profile->sbnLab(), Qt::LeftButton);
    EXPECT_FALSE(profile->notes()->isVisible());
    EXPECT_EQ(profile->sbnLab()->palette().color(QPalette::WindowText), QColor(255, 255, 128));
}

// Starts each test on page 4 with the notes view already open, over a copy of the database from
// the built program.
class NotesTest : public ProfilePagesTest
{
protected:
    void SetUp() override
    {
        // Copied before the base SetUp, so that the database is in place when the pages are made.
        QFile::copy(test::builtProgramDir() + QStringLiteral("/msdao64.dll"), rig.folder.paths().mainDbPath());
        ProfilePagesTest::SetUp();
        enter(4);
        QTest::mouseClick(profile->sbnLab(), Qt::LeftButton);
    }
    NotesView& notes() { return *profile->notes(); }
    // Reads the row through a connection object of its own, apart from the page. A missing row and
    // an empty text both give an empty string, so a test that has to tell them apart must look at
    // the rows themselves.
    QString stored(qint64 row) const
    {
        const DbRows r = DataCycle(rig.folder.paths().mainDbPath()).findById(QStringLiteral("XinXiang"), row);
        return r.rows.isEmpty() ? QString() : r.rows.first().value(QStringLiteral("xtext")).toString();
    }
    // Replaces the editor's content with one bold, red, centred paragraph. The alignment belongs
    // to the block and not to the characters, so it is merged separately after the text is in.
    void typeFormatted(const QString& text)
    {
        notes().sRtb()->clear();
        QTextCursor cursor(notes().sRtb()->document());
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setForeground(QColor(255, 0, 0));
        f.setFontPointSize(15);
        cursor.insertText(text, f);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.mergeBlockFormat(centred);
    }
};

// The line beside the tabs shows whole inside the view.
TEST_F(NotesTest, TheLineBesideTheTabsShowsWhole)
{
    const QString musing = QStringLiteral("很多时候，总想留下点什么，结果却什么也没留下…… ");
    QLabel* line = nullptr;
    // The label is found by its whole text, including the blank at the end.
    for (QLabel* label : notes().findChildren<QLabel*>())
        if (label->text() == musing)
            line = label;
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(notes().rect().contains(line->geometry())) << line->geometry().right();
    const QFontMetrics metrics(line->font());
    // Measured in the label's own font; a narrower label would cut the line off.
    EXPECT_GE(line->width(), metrics.horizontalAdvance(musing));
    EXPECT_GE(line->height(), metrics.height());
    // Asks for the font really in use, so that the line cannot be made to fit by shrinking it
    // below ten pixels.
    EXPECT_GE(QFontInfo(line->font()).pixelSize(), 10);
}

// Note C goes to row 27 alone, after a Yes; a No stores nothing and keeps the editor.
TEST_F(NotesTest, SaveWritesTheChosenRowAfterYes)
{
    const QString row1 = stored(1);
    // The tabs count from 0 and their notes start at row 25, so tab 2 belongs to row 27.
    QTest::mouseClick(notes().sPvLab(2), Qt::LeftButton);
    EXPECT_EQ(notes().sPvLab(2)->palette().color(QPalette::Window), QColor(192, 0, 192));
    EXPECT_EQ(notes().sPvLab(0)->palette().color(QPalette::Window), QColor(0, 192, 0));
    typeFormatted(QStringLiteral("银行卡密码"));
    // One No is laid up, and the first save uses it; the second save below goes through without a
    // further answer being set.
    rig.messages.answers = {false};
    panel->spnGoGo(14);
    EXPECT_EQ(rig.messages.shown.last().title, "重要提示");
    EXPECT_EQ(rig.messages.shown.last().text, "此为重要资料内容！\r\n是否确认此次修改？");
    EXPECT_TRUE(rig.messages.shown.last().question);
    EXPECT_TRUE(stored(27).isEmpty());
    EXPECT_EQ(notes().sRtb()->plainText(), QStringLiteral("银行卡密码"));

    panel->spnGoGo(14);
    EXPECT_EQ(lastMessage(), QStringLiteral("提示|保存成功！"));
    // The row holds the scrambled rich text, so it is turned back before it is compared with the
    // editor. If that fails, the empty string cannot match the editor's text.
    EXPECT_EQ(mdScramble(stored(27), 1).value_or(QString()), notes().sRtb()->rtf());
    for (qint64 row : {25, 26, 28, 29, 30})
        EXPECT_TRUE(stored(row).isEmpty()) << row;
    EXPECT_EQ(stored(1), row1);

    // A new entry shows note C again, read afresh, with its formatting.
    enter(0);
    enter(4);
    EXPECT_EQ(notes().chosen(), 2);
    EXPECT_EQ(notes().sRtb()->plainText(), QStringLiteral("银行卡密码"));
    // The first run of characters in the first paragraph, which is all that typeFormatted
    // inserted.
    const QTextCharFormat f = notes().sRtb()->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.foreground().color(), QColor(255, 0, 0));
    // The mask leaves out vertical flags, which may be set beside the horizontal ones.
    EXPECT_EQ(notes().sRtb()->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
}

// Edits are dropped on a tab click (its own tab included) and on a new entry.
TEST_F(NotesTest, TabClickAndNewEntryDropEdits)
{
    notes().sRtb()->setPlainText(QStringLiteral("unsaved"));
    QTest::mouseClick(notes().sPvLab(1), Qt::LeftButton);
    EXPECT_TRUE(notes().sRtb()->plainText().isEmpty());
    notes().sRtb()->setPlainText(QStringLiteral("unsaved"));
    // Tab 1 is already chosen here, and the click still loads its note again and drops the text.
    QTest::mouseClick(notes().sPvLab(1), Qt::LeftButton);
    EXPECT_TRUE(notes().sRtb()->plainText().isEmpty());
    notes().sRtb()->setPlainText(QStringLiteral("unsaved"));
    enter(5);
    enter(4);
    // The chosen tab outlives the visit to page 5, although the unsaved text does not.
    EXPECT_EQ(notes().chosen(), 1);
    EXPECT_TRUE(notes().sRtb()->plainText().isEmpty());
}

// A missing row is told and not created; the editor keeps its text.
TEST_F(NotesTest, MissingRowIsTold)
{
    // Row 30 belongs to the last tab, 5, and is removed while the notes view is open.
    ASSERT_TRUE(DataCycle(rig.folder.paths().mainDbPath()).deleteById(QStringLiteral("XinXiang"), 30).ok());
    QTest::mouseClick(notes().sPvLab(5), Qt::LeftButton);
    // Typed after the tab click, because a click would drop it.
    notes().sRtb()->setPlainText(QStringLiteral("kept"));
    panel->spnGoGo(14);
    EXPECT_EQ(rig.messages.shown.last().title, "错误");
    EXPECT_TRUE(rig.messages.shown.last().text.contains(QStringLiteral("msdao64.dll")));
    EXPECT_EQ(notes().sRtb()->plainText(), QStringLiteral("kept"));
    // The rows are checked directly, to prove that the save did not insert the missing one.
    EXPECT_TRUE(DataCycle(rig.folder.paths().mainDbPath()).findById(QStringLiteral("XinXiang"), 30).rows.isEmpty());
}

} // namespace
} // namespace qm
