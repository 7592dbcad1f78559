#include "contacts/forms/contact_card_view.h"
#include "contacts/forms/p_tong_xun.h"
#include "diary/forms/p_ri_zhi.h"
#include "platform/component_registry.h"
#include "platform/fake/fake_autostart.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_folder_browser.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "platform/fake/fake_shell_open.h"
#include "platform/fake/fake_window_stack.h"
#include "platform/power_off.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/f_head.h"
#include "reminders/forms/p_clock.h"
#include "reminders/notice_sink.h"
#include "reminders/reminder_records.h"
#include "settings/forms/p_set_up.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"
#include "shell/common/sound/music_player.h"
#include "shell/common/storage/data_cycle.h"
#include "shell/common/storage/set_file.h"
#include "shell/exit_routine.h"
#include "shell/info_frm.h"
#include "shell/lock_flags.h"
#include "shell/main_app.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"
#include "shell/s_pass_word.h"
#include "shell/uncover_rule.h"
#include "tests/support/temp_program_folder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStringEncoder>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QmZiYuan::Players fakePlayers()
{
    return {
        std::make_unique<FakeMediaPlayer>(), std::make_unique<FakeMediaPlayer>(), std::make_unique<FakeMediaPlayer>()};
}

// Notes the notices the alarms show: date line and message.
class RecordingNotices final : public NoticeSink
{
public:
    void showNotice(const QString& dateLine, const QString& message) override { shown.append({dateLine, message}); }
    QList<QStringList> shown;
};

// The main window and the panels as the start routine wires them, over a temporary program
// folder, with fakes for every desktop service.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ziYuan = std::make_unique<QmZiYuan>(folder.paths(), registry, fakePlayers());
        MainPanels::Services p;
        p.paths = &folder.paths();
        p.clock = &clock;
        p.messages = &messages;
        p.autostart = &autostart;
        p.random = &random;
        p.ziYuan = ziYuan.get();
        p.notices = &notices;
        p.shellOpen = &shellOpen;
        p.folders = &folders;
        p.programPath = folder.paths().file("QmOrbel");
        p.initialPassword = QStringLiteral("806179");
        panels = std::make_unique<MainPanels>(p);
        QmMain::Services s;
        s.clock = &clock;
        s.lockFlags = &flags;
        s.passwordCheck = &check;
        s.messages = &messages;
        s.windowStack = &stack;
        s.ziYuan = ziYuan.get();
        s.panels = &panels->registry();
        s.eventList = &panels->eventList();
        s.playList = &panels->playList();
        s.environment = &panels->environment();
        s.initialPassword = QStringLiteral("806179");
        main = std::make_unique<QmMain>(std::move(s));
        panels->attach(*main);
    }
    FHead* homePanel() const { return qobject_cast<FHead*>(main->panel(Panel::Home)); }
    pClock* clockPanel() const { return qobject_cast<pClock*>(main->panel(Panel::Alarms)); }
    pSetUp* setUpPanel() const { return qobject_cast<pSetUp*>(main->panel(Panel::Settings)); }
    void setPasswordRecord(const QString& lockFlags, const QString& user)
    {
        SetRec rec;
        rec.sFlag = lockFlags;
        rec.sText50 = user.isEmpty() ? QString() : verifier.hash(user);
        ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    }

    test::TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2010, 12, 5), QTime(23, 59, 59, 900))};
    LockFlags flags{folder.paths().setFilePath()};
    PasswordVerifier verifier{QStringLiteral("806179")};
    PasswordCheck check{folder.paths().setFilePath(), verifier};
    FakeMessageBox messages;
    RecordingNotices notices;
    FakeWindowStack stack;
    FakeAutostart autostart;
    FakeRandom random;
    FakeShellOpen shellOpen;
    FakeFolderBrowser folders;
    ComponentRegistry registry;
    std::unique_ptr<QmZiYuan> ziYuan;
    std::unique_ptr<MainPanels> panels;
    std::unique_ptr<QmMain> main;
};

TEST_F(MainWindowTest, StartUpDocksHomeReadsPlayListAndFollowsTheDay)
{
    const QString song = folder.paths().file("Music/a.mp3");
    writeFile(song, "x");
    writeFile(folder.paths().playListPath(), "; comment\r\n" + song.toUtf8() + "\r\n/gone/b.mp3\r\n");
    // One skin picture per folder: background red, bookmarks green, front page blue.
    for (const auto& [skin, colour] : {std::pair{"Skins/Bgimg/a.bmp", Qt::red},
                                       std::pair{"Skins/Label/a.bmp", Qt::green},
                                       std::pair{"Skins/Fpage/a.bmp", Qt::blue}}) {
        QImage picture(40, 173, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder.paths().file(QString::fromLatin1(skin))));
    }

    main->MInitMain();
    EXPECT_EQ(main->state().mfp(MainState::Today), "2010-12-5");
    EXPECT_EQ(main->MbLab(2)->text(), "5");
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0");
    ASSERT_NE(homePanel(), nullptr);
    EXPECT_TRUE(homePanel()->isVisibleTo(main->MainPic()));
    EXPECT_EQ(homePanel()->parentWidget(), main->MainPic());
    for (Panel panel : {Panel::Home, Panel::Alarms, Panel::Settings})
        EXPECT_FALSE(main->panel(panel)->isWindow()) << panelName(panel) << ": docked, not a window of its own";
    EXPECT_FALSE(clockPanel()->isVisibleTo(main->MainPic())) << "the alarm panel is loaded hidden";
    EXPECT_FALSE(setUpPanel()->isVisibleTo(main->MainPic()));
    EXPECT_EQ(main->prompt(), nullptr) << "no start-up lock: no prompt";
    EXPECT_EQ(setUpPanel()->playList().paths(), QStringList{song});
    EXPECT_EQ(static_cast<const FakeMediaPlayer&>(ziYuan->MMc1()).openFile(), song)
        << "the music opens the first song of the settings panel's list";
    // The skins were read once the home panel was there: each picture reaches its place.
    main->show();
    const QImage window = main->grab().toImage();
    EXPECT_EQ(window.pixelColor(8, 34), QColor(Qt::red)) << "background";
    EXPECT_EQ(window.pixelColor(233, 79), QColor(Qt::green)) << "bookmarks";
    EXPECT_EQ(homePanel()->fBgPic0()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue)) << "front page";
    EXPECT_FALSE(main->MbtPic(0)->isEnabled());
    EXPECT_TRUE(main->MTime().isActive());
    // The upcoming-events list was built for today (no calendar control here: no lunar text).
    QLabel* listDate = clockPanel()->cvLab(1);
    EXPECT_EQ(listDate->text(), "2010年12月05日[]");
    EXPECT_FALSE(clockPanel()->clbPic()->pixmap().isNull());

    listDate->setText(QStringLiteral("-"));
    main->MTimeTick();
    EXPECT_EQ(listDate->text(), "-") << "the same day: no rebuild";
    clock.advanceMs(100);
    main->MTimeTick();
    EXPECT_EQ(main->state().mfp(MainState::Today), "2010-12-6");
    EXPECT_EQ(main->MbLab(2)->text(), "6");
    EXPECT_EQ(main->MbLab(3)->text(), "星期一");
    EXPECT_EQ(listDate->text(), "2010年12月06日[]") << "a new day rebuilds the list";
}

// What the settings panel tells the shell: a play-list entry to play now reaches the music player
// (the now-playing label and the play face follow), and the main timer stands still while the
// folder browser is open.
TEST_F(MainWindowTest, SettingsPanelPlaysAnEntryAndStopsTheMainTimerWhileBrowsing)
{
    const QString a = folder.paths().file("Music/a.mp3");
    const QString b = folder.paths().file("Music/b.mp3");
    writeFile(a, "x");
    writeFile(b, "x");
    writeFile(folder.paths().playListPath(), a.toUtf8() + "\r\n" + b.toUtf8() + "\r\n");
    main->MInitMain();
    pSetUp* settings = setUpPanel();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isBuilt()) << "the play list is read at start, the pages are built when shown";
    main->goTo(Panel::Settings);
    ASSERT_EQ(settings->sList(0)->count(), 2);
    settings->sList(0)->setCurrentRow(1);
    emit settings->sList(0)->itemDoubleClicked(settings->sList(0)->item(1));
    const auto& music = static_cast<const FakeMediaPlayer&>(ziYuan->MMc1());
    EXPECT_EQ(music.openFile(), b);
    EXPECT_EQ(music.mode(), MediaPlayer::ModePlaying);
    EXPECT_EQ(main->music()->position(), 1);
    EXPECT_EQ(main->mLab(1)->toolTip().isEmpty() ? main->mLab(1)->text() : main->mLab(1)->toolTip(),
              "[正在播放- b.mp3]");

    bool timerDuringBrowse = true;
    folders.answer = QString();
    folders.onChoose = [&] { timerDuringBrowse = main->MTime().isActive(); };
    settings->spnGoGo(0);
    EXPECT_FALSE(timerDuringBrowse);
    EXPECT_TRUE(main->MTime().isActive()) << "running again afterwards";
}

TEST_F(MainWindowTest, DiaryGroupRefreshMakesTheDiaryFirstAndListsTheNewGroup)
{
    for (const QString& db : {QStringLiteral("msdao64.dll"), QStringLiteral("msjt60.dll")})
        ASSERT_TRUE(QFile::copy(test::builtProgramDir() + QLatin1Char('/') + db, folder.paths().file(db)));
    const DataCycle mainDb(folder.paths().mainDbPath());
    const auto addGroup = [&](const QString& name) {
        ASSERT_TRUE(mainDb
                        .insert(QStringLiteral("Class"),
                                {{QStringLiteral("mfp"), QStringLiteral("1")}, {QStringLiteral("mclass"), name}})
                        .ok());
    };
    addGroup(QStringLiteral("游记"));
    main->MInitFirst();
    ASSERT_EQ(panels->registry().existing(Panel::Diary), nullptr);
    panels->refreshDiaryGroups();
    auto* diary = qobject_cast<pRiZhi*>(panels->registry().existing(Panel::Diary));
    ASSERT_NE(diary, nullptr);
    EXPECT_FALSE(diary->isVisible());
    EXPECT_EQ(diary->rCmb()->count(), 3);
    addGroup(QStringLiteral("书评"));
    diary->rCmb()->setCurrentIndex(2);
    panels->refreshDiaryGroups();
    EXPECT_EQ(diary->rCmb()->count(), 4);
    EXPECT_EQ(diary->rCmb()->currentIndex(), 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

// The group page of the settings panel edits the groups the other panels show: over the real
// panels, each change reaches its owner, made first when it was never shown.
class GroupEditEndToEndTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const QString& db : {QStringLiteral("msdao64.dll"), QStringLiteral("msjt60.dll")})
            ASSERT_TRUE(QFile::copy(test::builtProgramDir() + QLatin1Char('/') + db, folder.paths().file(db)));
    }
    qint64 addGroup(const QString& owner, const QString& name)
    {
        return mainDb.insert(QStringLiteral("Class"), {{"mfp", owner}, {"mclass", name}}).id;
    }
    // The settings panel's group page on owner option `option`, made and shown as the user does.
    pSetUp* groupPage(int option)
    {
        pSetUp* settings = setUpPanel();
        settings->sbnGoGo(6);
        auto* owner = settings->findChild<QRadioButton*>(QStringLiteral("scOpt%1").arg(option));
        EXPECT_NE(owner, nullptr);
        if (owner && !owner->isChecked())
            QTest::mouseClick(owner, Qt::LeftButton);
        return settings;
    }
    // Renames the owner's group `name` to `newName` (action 9).
    void rename(int option, const QString& name, const QString& newName)
    {
        pSetUp* settings = groupPage(option);
        settings->sCmb(3)->setCurrentIndex(settings->sCmb(3)->findText(name));
        settings->findChild<QLineEdit*>(QStringLiteral("sTxt5"))->setText(newName);
        settings->spnGoGo(9);
    }
    // Deletes the owner's group `name` (action 10, answered Yes).
    void remove(int option, const QString& name)
    {
        pSetUp* settings = groupPage(option);
        settings->sCmb(5)->setCurrentIndex(settings->sCmb(5)->findText(name));
        settings->spnGoGo(10);
    }

    DataCycle mainDb{folder.paths().mainDbPath()};
    DataCycle journalDb{folder.paths().journalDbPath()};
};

TEST_F(GroupEditEndToEndTest, ARenamedCategoryShowsInTheDiarysSelectorMadeForIt)
{
    addGroup("1", "游记");
    main->MInitFirst();
    ASSERT_EQ(panels->registry().existing(Panel::Diary), nullptr);
    rename(0, "游记", "旅行");
    auto* diary = qobject_cast<pRiZhi*>(panels->registry().existing(Panel::Diary));
    ASSERT_NE(diary, nullptr) << "the diary is made for the refresh";
    EXPECT_NE(diary->rCmb()->findText("旅行"), -1);
    EXPECT_EQ(diary->rCmb()->findText("游记"), -1);
    EXPECT_EQ(messages.shown.last().text, "编辑成功！");
}

TEST_F(GroupEditEndToEndTest, ACategoryRenamedWhileTheDiaryEditsAnArticleKeepsTheArticleInIt)
{
    addGroup("1", "游记");
    const qint64 reviews = addGroup("1", "书评");
    main->MInitMain();
    main->show();
    main->MbtPicGoGo(1);
    auto* diary = qobject_cast<pRiZhi*>(main->panel(Panel::Diary));
    ASSERT_NE(diary, nullptr);
    // An article in the second category, written and then opened again for editing.
    emit diary->rbnPic(0)->clicked();
    diary->rmTxt(0)->setText("读后感");
    diary->rsCmb(1)->setCurrentIndex(diary->rsCmb(1)->findText("书评"));
    diary->rmRtb()->setPlainText("正文");
    emit diary->rbnPic(6)->clicked();
    const QStringList stored = [&] {
        QStringList out;
        for (const QSqlRecord& r : journalDb.query("SELECT id, wclass FROM Article").rows)
            out.append(r.value(0).toString() + u'|' + r.value(1).toString());
        return out;
    }();
    ASSERT_EQ(stored.size(), 1);
    ASSERT_EQ(stored[0].section(u'|', 1), QString::number(reviews));
    emit diary->rbnPic(1)->clicked();
    ASSERT_TRUE(diary->model().editor().open);

    rename(0, "书评", "读书");
    EXPECT_TRUE(diary->model().editor().open) << "the refresh lists behind the editor";
    diary->rmTxt(0)->setText("读后感二");
    emit diary->rbnPic(6)->clicked();
    const DbRows after = journalDb.query("SELECT id, wtitle, wclass FROM Article");
    ASSERT_EQ(after.rows.size(), 1);
    EXPECT_EQ(after.rows[0].value(0).toString(), stored[0].section(u'|', 0, 0)) << "the same article";
    EXPECT_EQ(after.rows[0].value(1).toString(), "读后感二");
    EXPECT_EQ(after.rows[0].value(2).toString(), QString::number(reviews)) << "still in the renamed category";
    EXPECT_EQ(diary->rvLab(2)->text(), "|分类：读书");
}

TEST_F(GroupEditEndToEndTest, ADeletedContactGroupShowsAsNoGroupOnTheCard)
{
    const qint64 colleagues = addGroup("2", "同事");
    ASSERT_TRUE(mainDb.insert("Tongxun", {{"tname", "张三"}, {"tclass", QString::number(colleagues)}}).ok());
    main->MInitMain();
    main->show();
    main->MbtPicGoGo(4);
    auto* contacts = qobject_cast<pTongXun*>(main->panel(Panel::Contacts));
    ASSERT_NE(contacts, nullptr);
    contacts->tList()->setCurrentRow(0);
    ASSERT_EQ(contacts->card()->rowText(5), "同事");

    remove(1, "同事");
    main->MbtPicGoGo(4);
    contacts->tList()->setCurrentRow(-1);
    contacts->tList()->setCurrentRow(0);
    EXPECT_EQ(contacts->card()->rowText(5), "未分组");
    EXPECT_EQ(mainDb.query("SELECT tclass FROM Tongxun").rows.value(0).value(0).toString(), QString::number(colleagues))
        << "the contact keeps its group field";
}

TEST_F(GroupEditEndToEndTest, ADeletedFavouritesGroupShowsAsUnknownBesideItsSite)
{
    const qint64 news = addGroup("3", "新闻");
    ASSERT_TRUE(mainDb
                    .insert("Favorite",
                            {{"fname", "新闻站"}, {"fclass", QString::number(news)}, {"fadd", "http://news.example"}})
                    .ok());
    main->MInitFirst();
    setUpPanel()->sbnGoGo(2);
    auto* sites = setUpPanel()->findChild<QTreeWidget*>(QStringLiteral("sLstView"));
    ASSERT_NE(sites, nullptr);
    ASSERT_EQ(sites->topLevelItemCount(), 1);
    EXPECT_EQ(sites->topLevelItem(0)->text(1), "新闻");
    remove(2, "新闻");
    ASSERT_EQ(sites->topLevelItemCount(), 1);
    EXPECT_EQ(sites->topLevelItem(0)->text(1), "未知分组");
    EXPECT_EQ(setUpPanel()->sCmb(0)->count(), 1) << "the filter holds only all sites";
}

TEST_F(MainWindowTest, AlarmPanelTickShowsTheClockFiresNoticesAndUnticksOneShots)
{
    main->MInitMain();
    pClock* panel = clockPanel();
    ASSERT_NE(panel, nullptr);
    // The alarm at a time, 23:59, on the fixture's clock of 23:59:59.9.
    panel->csTxt(4)->setText(QStringLiteral("23"));
    panel->csTxt(5)->setText(QStringLiteral("59"));
    panel->cvTxt(3)->clear();
    panel->csChk(6)->setChecked(true);

    panels->alarms().tick();
    EXPECT_EQ(panel->ctvLab()->text(), "23点59分59秒");
    EXPECT_TRUE(notices.shown.isEmpty()) << "an alarm fires on the second tick of its minute";
    panels->alarms().tick();
    ASSERT_EQ(notices.shown.size(), 1);
    EXPECT_EQ(notices.shown[0], (QStringList{"12月5日 星期日", "您设定的时间到了！"}));
    EXPECT_FALSE(panel->csChk(6)->isChecked()) << "the one-shot alarm unticks its box";
    // The window is hidden: the animations keep the pictures the panel was made with.
    EXPECT_EQ(panel->cbPic(0)->pixmap().cacheKey(), ImageList::gImgLst(7).cacheKey());
    EXPECT_EQ(panel->cbPic(1)->pixmap().cacheKey(), ImageList::gImgLst(15).cacheKey());

    main->show();
    main->MbtPicGoGo(3);
    clock.advanceMs(100);
    panels->alarms().tick();
    EXPECT_EQ(panel->ctvLab()->text(), "00点00分00秒");
    EXPECT_EQ(notices.shown.size(), 1);
    EXPECT_EQ(panel->cbPic(0)->pixmap().cacheKey(), ImageList::gImgLst(9).cacheKey());
    EXPECT_EQ(panel->cbPic(1)->pixmap().cacheKey(), ImageList::gImgLst(17).cacheKey());
}

// The alarms go on behind the locked window: a one-shot alarm fires and unticks its box although
// the panel takes no input from the user.
TEST_F(MainWindowTest, OneShotAlarmsUntickBehindTheLockedWindow)
{
    setPasswordRecord(QStringLiteral("100000000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    ASSERT_TRUE(main->isPromptVisible());
    pClock* panel = clockPanel();
    panel->csTxt(4)->setText(QStringLiteral("23"));
    panel->csTxt(5)->setText(QStringLiteral("59"));
    panel->csChk(6)->setChecked(true);
    panel->cgTxt(1)->setText(QStringLiteral("1"));
    panel->csvLab()->setText(QStringLiteral("23:58:59"));
    panel->csChk(5)->setChecked(true);
    ASSERT_FALSE(panel->csChk(6)->isEnabled()) << "shut off behind the prompt";

    panels->alarms().tick();
    panels->alarms().tick();
    EXPECT_EQ(notices.shown.size(), 2);
    EXPECT_FALSE(panel->csChk(5)->isChecked());
    EXPECT_FALSE(panel->csChk(6)->isChecked());
    EXPECT_EQ(panel->csvLab()->text(), "23:59:59") << "the once-after box's click action ran";
}

TEST_F(MainWindowTest, StartLockDocksPromptThatOpensWithTheUserPassword)
{
    setPasswordRecord(QStringLiteral("100100000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    ASSERT_NE(main->prompt(), nullptr);
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::LockMark), "999");
    main->MbtPicGoGo(5);
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0") << "whole window locked: no switch";

    sPassWord* prompt = main->prompt();
    prompt->PwdFp();
    prompt->pText()->setText(QStringLiteral("secret-2"));
    prompt->PwdFp();
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].title, "错误");
    EXPECT_EQ(messages.shown[0].text, "请输入密码！");
    EXPECT_EQ(messages.shown[1].text, "密码不正确！");
    EXPECT_TRUE(prompt->pText()->text().isEmpty());
    EXPECT_TRUE(main->isPromptVisible());

    prompt->pText()->setText(QStringLiteral("0123456789abcdefg"));
    EXPECT_EQ(prompt->pText()->text(), "0123456789abcde") << "at most 15 characters";
    prompt->pText()->setText(QStringLiteral("secret-1"));
    emit prompt->pText()->returnPressed(); // Enter does what "Login" does
    EXPECT_FALSE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::LockMark), "0");
    EXPECT_EQ(messages.shown.size(), 2);

    main->MbtPicGoGo(3); // the alarm panel has its own lock
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "3");
}

// The now-playing label of the title bar has a fixed width and keeps its text's right end in
// place: a long song name is cut so "[正在播放- " and "]" both show, and the whole text is its tip.
TEST_F(MainWindowTest, NowPlayingLabelCutsALongSongNameAndKeepsItsEnds)
{
    const QString shortSong = folder.paths().file("Music/a.mp3");
    const QString longSong = folder.paths().file("Music/月亮代表我的心 - 邓丽君 经典老歌珍藏版 Remastered.mp3");
    writeFile(shortSong, "x");
    writeFile(longSong, "x");
    QStringEncoder gb18030("GB18030"); // the play list's encoding
    writeFile(folder.paths().playListPath(), gb18030(shortSong + "\r\n" + longSong + "\r\n"));
    main->MInitMain();
    QLabel* label = main->mLab(1);
    const int width = label->width();

    main->music()->playEntry(1);
    const QString shown = label->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("[正在播放- 月亮"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…]"))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), width);
    EXPECT_EQ(label->width(), width);
    EXPECT_EQ(label->toolTip(), main->music()->label());

    main->music()->playEntry(0);
    EXPECT_EQ(label->text(), QStringLiteral("[正在播放- a.mp3]"));
    EXPECT_TRUE(label->toolTip().isEmpty());
}

// Every typed character shows as one "*", drawn as a box showing "***" draws it.
TEST(sPassWordTest, TypedCharactersShowAsStars)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const PasswordCheck check(folder.paths().setFilePath(), verifier);
    MainState state;
    FakeMessageBox messages;
    sPassWord prompt(check, state, messages, QStringLiteral("806179"), QStringLiteral("v10.12.1"));
    prompt.show();
    QLineEdit* box = prompt.pText();
    box->insert(QStringLiteral("a1密"));
    EXPECT_EQ(box->text(), QStringLiteral("a1密"));
    EXPECT_EQ(box->displayText(), QStringLiteral("***"));

    QLineEdit plain(QStringLiteral("***"), box->parentWidget());
    plain.setGeometry(box->geometry().translated(0, -30));
    plain.setFrame(false);
    plain.setFont(box->font());
    plain.setStyleSheet(QStringLiteral("background:white; border:none;"));
    plain.show();
    EXPECT_EQ(box->grab().toImage(), plain.grab().toImage());

    box->insert(QStringLiteral("bcdefghijklmnopq"));
    EXPECT_EQ(box->displayText(), QString(15, QLatin1Char('*'))) << "at most 15 characters";
}

// What the controls of a form hold: ticks, texts, chosen items.
QStringList valuesOf(const QWidget* form)
{
    QStringList values;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            values << QString::number(b->isChecked());
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            values << e->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            values << QString::number(c->currentIndex());
    }
    return values;
}

// Which widgets of a form are enabled, the form first.
QList<bool> enabledOf(const QWidget* form)
{
    QList<bool> enabled{form->isEnabled()};
    for (const QWidget* w : form->findChildren<QWidget*>())
        enabled << w->isEnabled();
    return enabled;
}

// The shown controls of a form that a click could work: buttons, boxes, lists, skinned buttons
// and the labels that work as links.
QList<QWidget*> clickableIn(const QWidget* form)
{
    QList<QWidget*> found;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<SkinButton*>(w) ||
                             w->cursor().shape() == Qt::PointingHandCursor;
        if (control && w->isVisible())
            found << w;
    }
    return found;
}

bool inside(const QWidget* outer, const QWidget* w)
{
    return outer && w && (outer == w || outer->isAncestorOf(w));
}

enum class Lock { StartUp, ShownAgain, Panel };

struct LockCase
{
    const char* name;
    Lock lock;
    int tab; // the alarm panel's tab shown before the lock
};

void PrintTo(const LockCase& c, std::ostream* os)
{
    *os << c.name;
}

// The prompt in front of what it locks, under each kind of lock.
class PromptCoverTest : public MainWindowTest, public testing::WithParamInterface<LockCase>
{
protected:
    void showActive()
    {
        main->show();
        QApplication::setActiveWindow(main.get());
    }
    void typePassword(const QString& password)
    {
        main->prompt()->pText()->setText(password);
        emit main->prompt()->pText()->returnPressed();
    }
    QStringList playerLogs() const
    {
        QStringList logs;
        for (const MediaPlayer* p : {&ziYuan->MMc1(), &ziYuan->MMc2(), &ziYuan->MMc3()})
            logs += static_cast<const FakeMediaPlayer*>(p)->log();
        return logs;
    }
};

TEST_P(PromptCoverTest, NothingBehindThePromptTakesKeysOrClicksAndTheRightPasswordGivesItBack)
{
    const LockCase c = GetParam();
    const QString song = folder.paths().file("Music/a.mp3");
    writeFile(song, "x");
    writeFile(folder.paths().playListPath(), song.toUtf8() + "\r\n");
    const QString password = QStringLiteral("secret-1");
    setPasswordRecord(c.lock == Lock::Panel ? QStringLiteral("000100000000") : QStringLiteral("100100000000"),
                      password);
    main->MInitMain();
    showActive();

    QWidget* covered = homePanel();
    QWidget* focusBefore = nullptr;
    QStringList valuesBefore;
    QList<bool> enabledBefore;
    if (c.lock != Lock::StartUp) {
        if (c.lock == Lock::ShownAgain)
            typePassword(password);
        main->MbtPicGoGo(3);
        typePassword(password); // the alarm panel's own lock, opened once
        ASSERT_FALSE(main->isPromptVisible());
        covered = clockPanel();
        clockPanel()->cbnGoGo(c.tab);
        focusBefore = c.tab == 2 ? clockPanel()->cgTxt(0) : clockPanel()->csTxt(0);
        focusBefore->setFocus();
        ASSERT_TRUE(focusBefore->hasFocus());
        valuesBefore = valuesOf(covered);
        enabledBefore = enabledOf(covered);
        if (c.lock == Lock::ShownAgain) {
            main->mnShowToggle(); // to the tray, locked
            main->mnShowToggle();
            showActive();
        } else {
            main->MbtPicGoGo(0);
            main->MbtPicGoGo(3); // coming back: the lock asks again
        }
    }
    const bool whole = c.lock != Lock::Panel;
    ASSERT_TRUE(main->isPromptVisible());
    sPassWord* prompt = main->prompt();
    const QString shownPanel = main->state().mfp(MainState::ShownPanel);
    const QStringList logsBefore = playerLogs();
    EXPECT_FALSE(covered->isEnabled());
    for (int i = 0; i < PanelSwitch::ButtonCount; ++i)
        EXPECT_EQ(main->MbtPic(i)->isEnabled(), !whole && i != 3) << c.name << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(main->pyImg(i)->isEnabled(), !whole) << c.name << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(main->btnPic(i)->isEnabled()) << c.name << ": the title bar stays usable";

    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : main.get(), Qt::Key_Tab);
        ASSERT_TRUE(inside(prompt, QApplication::focusWidget())) << c.name << ": Tab " << i + 1;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
    QList<QWidget*> clicks = clickableIn(covered);
    ASSERT_FALSE(c.lock != Lock::StartUp && clicks.size() < 10) << c.name << ": the panel's controls are there";
    for (int i = 0; whole && i < 4; ++i)
        clicks << main->pyImg(i);
    for (int i = 0; whole && i < PanelSwitch::ButtonCount; ++i)
        clicks << main->MbtPic(i); // a panel lock leaves them to switch away
    for (QWidget* w : clicks) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        ASSERT_TRUE(inside(prompt, QApplication::focusWidget())) << c.name << ": a click took the focus";
    }
    EXPECT_EQ(prompt->pText()->text(), " 50") << c.name << ": the keys went to the prompt";
    if (c.lock != Lock::StartUp) {
        EXPECT_EQ(valuesOf(covered), valuesBefore) << c.name;
        EXPECT_EQ(clockPanel()->currentTab(), c.tab) << c.name;
    }
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), shownPanel) << c.name;
    EXPECT_EQ(playerLogs(), logsBefore) << c.name << ": no music or sound button worked";
    EXPECT_TRUE(messages.shown.isEmpty()) << c.name;
    EXPECT_TRUE(main->isPromptVisible()) << c.name;

    typePassword(password);
    EXPECT_FALSE(main->isPromptVisible()) << c.name;
    EXPECT_FALSE(inside(prompt, main->focusWidget())) << c.name << ": the hidden prompt keeps no focus";
    EXPECT_TRUE(covered->isEnabled()) << c.name;
    if (c.lock != Lock::StartUp) {
        EXPECT_EQ(enabledOf(covered), enabledBefore) << c.name << ": every control as it was";
        EXPECT_FALSE(clockPanel()->cbnPic(c.tab)->isEnabled()) << c.name << ": the shown tab stays disabled";
        EXPECT_EQ(valuesOf(covered), valuesBefore) << c.name;
    }
    if (c.lock == Lock::ShownAgain) {
        EXPECT_EQ(QApplication::focusWidget(), focusBefore) << c.name << ": the focus is back in its box";
    }
    const int chosen = main->state().mfp(MainState::ShownPanel).toInt();
    for (int i = 0; i < PanelSwitch::ButtonCount; ++i)
        EXPECT_EQ(main->MbtPic(i)->isEnabled(), i != chosen) << c.name << ": the chosen panel's button stays disabled";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(main->pyImg(i)->isEnabled()) << c.name;
}

std::string lockCaseName(const testing::TestParamInfo<LockCase>& info)
{
    switch (info.param.lock) {
    case Lock::StartUp:
        return "StartUp";
    case Lock::ShownAgain:
        return "ShownAgain";
    case Lock::Panel:
        break;
    }
    return "PanelLock";
}

INSTANTIATE_TEST_SUITE_P(EveryLock,
                         PromptCoverTest,
                         testing::Values(LockCase{"whole window at start", Lock::StartUp, 0},
                                         LockCase{"whole window shown again from the tray", Lock::ShownAgain, 1},
                                         LockCase{"alarm panel opened once and come back to", Lock::Panel, 2}),
                         lockCaseName);

TEST_F(MainWindowTest, SwitchingAwayFromALockedPanelTakesThePromptAndItsCoverAway)
{
    setPasswordRecord(QStringLiteral("000100000000"), QStringLiteral("secret-1"));
    main->MInitMain();
    main->show();
    QApplication::setActiveWindow(main.get());
    main->MbtPicGoGo(3);
    ASSERT_TRUE(main->isPromptVisible());
    pClock* alarms = clockPanel();
    EXPECT_FALSE(alarms->isEnabled());

    QTest::mouseClick(main->MbtPic(0), Qt::LeftButton);
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "0");
    EXPECT_FALSE(main->isPromptVisible()) << "the prompt went with its panel";
    EXPECT_TRUE(alarms->isEnabled());
    EXPECT_TRUE(homePanel()->isEnabled());
    EXPECT_FALSE(inside(main->prompt(), main->focusWidget())) << "a hidden prompt keeps no focus";

    main->MbtPicGoGo(3); // locked again on the way back
    EXPECT_TRUE(main->isPromptVisible());
    EXPECT_FALSE(alarms->isEnabled());
}

// A month box of the schedule holding "13" is left in every way the window offers: each attempt
// shows the month message once, brings the focus back and does nothing else; the settings file
// keeps its record 7. With a month that passes, the same action runs.
TEST_F(MainWindowTest, RejectedMonthBoxKeepsTheFocusAgainstEveryAction)
{
    main->MInitMain();
    main->show();
    QApplication::setActiveWindow(main.get());
    const QString setFile = folder.paths().setFilePath();
    const auto fileBytes = [&] {
        QFile f(setFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    pClock* alarms = nullptr;
    QLineEdit* month = nullptr;
    const auto typeMonth = [&](const QString& text) {
        month->setFocus();
        month->selectAll();
        QTest::keyClicks(month, text);
    };
    const struct
    {
        const char* name;
        std::function<void()> act;
        std::function<bool()> ran;
    } actions[] = {
        {"click 保存",
         [&] { QTest::mouseClick(alarms->cbmPic(2), Qt::LeftButton); },
         [&] { return alarms->currentTab() == 0; }},
        {"a save run without a click (a menu, a key)",
         [&] { alarms->cRunPageButton(2); },
         [&] { return alarms->currentTab() == 0; }},
        {"click a page tab",
         [&] { QTest::mouseClick(alarms->cbnPic(1), Qt::LeftButton); },
         [&] { return alarms->currentTab() == 1; }},
        {"click a panel button",
         [&] { QTest::mouseClick(main->MbtPic(0), Qt::LeftButton); },
         [&] { return main->state().mfp(MainState::ShownPanel) == "0"; }},
        {"Tab", [&] { QTest::keyClick(month, Qt::Key_Tab); }, [&] { return !month->hasFocus(); }},
        {"click another box",
         [&] { QTest::mouseClick(alarms->csTxt(11), Qt::LeftButton); },
         [&] { return alarms->csTxt(11)->hasFocus(); }},
        {"click a check box",
         [&] { QTest::mouseClick(alarms->csChk(9), Qt::LeftButton, {}, QPoint(4, 8)); },
         [&] { return alarms->csChk(9)->isChecked(); }},
    };
    for (const auto& a : actions) {
        main->MbtPicGoGo(3);
        alarms = clockPanel();
        alarms->cbnGoGo(2);
        alarms->csChk(9)->setChecked(false);
        month = alarms->csTxt(10); // schedule row 3: record 7
        typeMonth(QStringLiteral("13"));
        ASSERT_TRUE(month->hasFocus()) << a.name;
        messages.shown.clear();
        const QByteArray before = fileBytes();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            a.act();
            ASSERT_EQ(messages.shown.size(), attempt) << a.name << ": one message each attempt";
            EXPECT_EQ(messages.shown.last().title, "错误") << a.name;
            EXPECT_EQ(messages.shown.last().text, "请输入正确的月份！") << a.name;
            EXPECT_TRUE(month->hasFocus()) << a.name;
            EXPECT_FALSE(a.ran()) << a.name;
            EXPECT_EQ(month->text(), "13") << a.name;
            EXPECT_EQ(alarms->currentTab(), 2) << a.name;
            EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "3") << a.name;
            EXPECT_EQ(fileBytes(), before) << a.name << ": nothing written";
        }
        typeMonth(QStringLiteral("12"));
        a.act();
        EXPECT_TRUE(a.ran()) << a.name << ": a month that passes lets the action run";
        EXPECT_EQ(messages.shown.size(), 2) << a.name;
    }
    EXPECT_EQ(ScheduleRecord::fromRec(SetFile(setFile).read(7)).month, "12") << "the save that ran wrote the month";
}

// Whatever is typed into the prompt (up to its 15 characters, Chinese included) ends in one of
// the three outcomes, leaves the box empty and writes nothing.
TEST(sPassWordTest, AnyTypedTextGivesOneOfThreeOutcomes)
{
    test::TempProgramFolder folder;
    const PasswordVerifier verifier(QStringLiteral("806179"));
    const QString password = QStringLiteral("我的密码一二三四五六七八九十啊"); // 15 characters
    SetRec rec;
    rec.sFlag = QStringLiteral("000100000000");
    rec.sText50 = verifier.hash(password);
    ASSERT_TRUE(SetFile(folder.paths().setFilePath()).write({{RecPassword, rec}}).ok());
    QFile file(folder.paths().setFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const PasswordCheck check(folder.paths().setFilePath(), verifier);

    enum Outcome { Unlocked, Empty, Wrong };
    const struct
    {
        QString typed;
        Outcome outcome;
    } cases[] = {
        {QString(), Empty},
        {QStringLiteral(" "), Wrong},
        {password, Unlocked},
        {password + QStringLiteral("多"), Unlocked}, // a sixteenth character is not taken
        {QStringLiteral("我的密码一二三四五六七八九十吗"), Wrong},
        {QStringLiteral("我的密码"), Wrong},
        {QStringLiteral("806179"), Wrong}, // the user password is set
        {QStringLiteral("'; DROP TABLE x"), Wrong},
        {QStringLiteral("ＡＢＣ１２３，。、"), Wrong},
        {QStringLiteral("\t\r\n%s%n\\"), Wrong},
        {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), Wrong},
        {QString(15, QChar(0x3000)), Wrong},
    };
    for (const auto& c : cases) {
        MainState state;
        FakeMessageBox messages;
        QWidget host;
        sPassWord prompt(check, state, messages, QStringLiteral("806179"), QStringLiteral("v10.12.1"), &host);
        prompt.show();
        prompt.pText()->setText(c.typed);
        EXPECT_LE(prompt.pText()->text().size(), 15);
        emit prompt.pText()->returnPressed();
        const std::string name = c.typed.toStdString();
        EXPECT_TRUE(prompt.pText()->text().isEmpty()) << name;
        EXPECT_EQ(prompt.isVisibleTo(&host), c.outcome != Unlocked) << name;
        if (c.outcome == Unlocked) {
            EXPECT_TRUE(messages.shown.isEmpty()) << name;
            EXPECT_EQ(state.mfp(MainState::LockMark), "0") << name;
        } else {
            ASSERT_EQ(messages.shown.size(), 1) << name;
            EXPECT_EQ(messages.shown[0].title, "错误") << name;
            EXPECT_EQ(messages.shown[0].text, c.outcome == Empty ? "请输入密码！" : "密码不正确！") << name;
        }
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "checking writes nothing";
}

TEST_F(MainWindowTest, TrayMenuItemsAndShowHideCaption)
{
    main->MInitMain();
    main->show();
    QMenu* menu = ziYuan->menu1();
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions,
              (QStringList{"隐藏窗口",
                           "-",
                           "首页(&H)",
                           "休闲(&L)",
                           "闹铃(&C)",
                           "通讯录(&T)",
                           "查询(&I)",
                           "设置(&S)",
                           "-",
                           "退出(&X)"}));
    int exits = 0;
    QObject::connect(ziYuan.get(), &QmZiYuan::showClicked, main.get(), &QmMain::mnShowToggle);
    QObject::connect(ziYuan.get(), &QmZiYuan::panelChosen, main.get(), &QmMain::goTo);
    QObject::connect(ziYuan.get(), &QmZiYuan::exitClicked, [&] { ++exits; });

    menu->actions()[0]->trigger();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ziYuan->mnShow()->text(), "显示窗口");
    menu->actions()[7]->trigger(); // settings: the window comes back and switches
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ziYuan->mnShow()->text(), "隐藏窗口");
    EXPECT_EQ(main->state().mfp(MainState::ShownPanel), "6");
    menu->actions()[9]->trigger();
    EXPECT_EQ(exits, 1);
}

TEST_F(MainWindowTest, KeepUncoveredAsksTheStackOnlyForTheShownWindowAndSkipsOffScreenCorners)
{
    main->MInitMain();
    EXPECT_FALSE(main->MKeepUncovered()) << "hidden: nothing to keep uncovered";
    EXPECT_EQ(stack.queries, 0);

    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The window's right edge beyond the screen: only its left corners count.
    main->show();
    main->move(screen->geometry().right() - 500, 0);
    const QList<QPoint> corners = UncoverRule::corners(main->frameGeometry());
    const QList<bool> usable = UncoverRule::usable(main->frameGeometry(), screen->geometry().size(), 0);
    ASSERT_EQ(usable, (QList<bool>{false, false, true, true}));
    const struct
    {
        const char* name;
        QList<QPoint> covered;
        bool unknown;
        bool raised;
    } cases[] = {
        {"nothing covered", {}, false, false},
        {"off-screen corners covered", {corners[0], corners[1]}, false, false},
        {"top-left covered", {corners[2]}, false, true},
        {"bottom-left covered", {corners[0], corners[3]}, false, true},
        {"stack unknown", {corners[2]}, true, false},
    };
    for (const auto& c : cases) {
        stack.others = c.covered;
        stack.unknown = c.unknown;
        EXPECT_EQ(main->MKeepUncovered(), c.raised) << c.name;
    }

    // The timer's tick skips the look-up while the window is minimised.
    const int before = stack.queries;
    main->showMinimized();
    main->MTimeTick();
    EXPECT_EQ(stack.queries, before);
}

TEST_F(MainWindowTest, KeepUncoveredNeverRaisesOverTheProgramsOwnNotice)
{
    main->MInitMain();
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    main->show();
    main->move(screen->geometry().right() - 500, 0); // only the left corners count
    const QList<QPoint> corners = UncoverRule::corners(main->frameGeometry());
    InfoFrm notice(clock);
    notice.request(InfoFrm::dateLine(clock.today()), QStringLiteral("该开会了"));
    ASSERT_TRUE(notice.isVisible());
    const WId noticeId = notice.winId();
    const WId foreignId = noticeId + 0x100000;

    const struct
    {
        const char* name;
        QHash<QPoint, WId> windowAt;
        bool raised;
    } cases[] = {
        {"the notice over the top-left corner", {{corners[2], noticeId}}, false},
        {"the notice over both left corners", {{corners[2], noticeId}, {corners[3], noticeId}}, false},
        {"another program's window over the top-left corner", {{corners[2], foreignId}}, true},
        {"the notice and another program's window", {{corners[2], noticeId}, {corners[3], foreignId}}, true},
    };
    for (const auto& c : cases) {
        stack.windowAt = c.windowAt;
        EXPECT_EQ(main->MKeepUncovered(), c.raised) << c.name;
    }
}

TEST_F(MainWindowTest, KeepUncoveredAsksTheStackAgainOnlyAfterAChange)
{
    main->MInitMain();
    main->show();
    main->move(0, 0);
    main->MTimeTick();
    const struct
    {
        const char* name;
        std::function<void()> change;
        bool asks;
    } cases[] = {
        {"nothing changed", [] {}, false},
        {"another window moved or was restacked", [this] { stack.restack(); }, true},
        {"nothing changed since", [] {}, false},
        {"the window itself moved", [this] { main->move(0, 10); }, true},
        {"a corner became covered", [this] { stack.others = {UncoverRule::corners(main->frameGeometry())[2]}; }, true},
    };
    for (const auto& c : cases) {
        const int before = stack.queries;
        c.change();
        for (int i = 0; i < 10; ++i)
            main->MTimeTick();
        EXPECT_EQ(stack.queries - before, c.asks ? 1 : 0) << c.name;
    }
}

TEST(QmZiYuanTest, CalculatorCreatedFromTheProgramFolderLibraryWithItsColours)
{
    test::TempProgramFolder folder;
    ComponentRegistry registry;
    ASSERT_TRUE(registry.registerServer(test::builtProgramDir() + "/libselvane.so").ok);
    QmZiYuan ziYuan(folder.paths(), registry, fakePlayers());
    ASSERT_NE(ziYuan.mSelvane(), nullptr) << ziYuan.selvaneError().toStdString();
    namespace sv = automation::selvane1;
    const auto colour = ziYuan.mSelvane()->invoke(sv::DateBackColor, automation::InvokeKind::PropertyGet);
    ASSERT_TRUE(colour.ok());
    EXPECT_EQ(colour.value.toInt(), 0xC0FFFF);
    EXPECT_EQ(ziYuan.mSelvane()->invoke(sv::WeekBackColor, automation::InvokeKind::PropertyGet).value.toInt(),
              0xFFC0C0);
    EXPECT_EQ(ziYuan.Pyfp(), "暂停音乐");

    // The edit menu acts on the box that asked for it.
    QTextEdit box;
    box.setPlainText(QStringLiteral("abc"));
    ziYuan.setEditMenu(&box, EditMenuState::Box::Viewer);
    const QList<QAction*> items = ziYuan.menu2()->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(items[2]->isEnabled());
    items[4]->trigger();
    EXPECT_EQ(box.textCursor().selectedText(), "abc");
}

// Message boxes that note whether the notice was still counting when one came up.
class WatchingMessageBox final : public MessageBoxService
{
public:
    explicit WatchingMessageBox(InfoFrm& notice)
        : m_notice(notice)
    {
    }
    void inform(const QString& title, const QString& text) override
    {
        shown.append({title, text, false});
        timerActiveAtBox.append(m_notice.Timer1().isActive());
    }
    bool askYesNo(const QString& title, const QString& text) override
    {
        shown.append({title, text, true});
        timerActiveAtBox.append(m_notice.Timer1().isActive());
        return true;
    }
    QList<FakeMessageBox::Shown> shown;
    QList<bool> timerActiveAtBox;

private:
    InfoFrm& m_notice;
};

// A power-off that notes what the players had been told when it was asked.
class OrderedPowerOff final : public PowerOff
{
public:
    explicit OrderedPowerOff(const FakeMediaPlayer& music)
        : m_music(music)
    {
    }
    Result request() override
    {
        ++requests;
        playersClosedFirst = m_music.log().contains(QStringLiteral("close"));
        return answer;
    }
    Result answer{true, {}};
    int requests = 0;
    bool playersClosedFirst = false;

private:
    const FakeMediaPlayer& m_music;
};

// The notice window wired to the exit routine as the program does it, with a fake power-off.
struct NoticeRig
{
    FakeClock clock{QDateTime(QDate(2010, 11, 1), QTime(8, 5))};
    InfoFrm notice{clock};
    FakeMediaPlayer music, alarm, game;
    OrderedPowerOff powerOff{music};
    WatchingMessageBox messages{notice};
    int quits = 0;
    int shutdowns = 0;
    std::unique_ptr<ExitRoutine> exit;

    NoticeRig()
    {
        ExitRoutine::Parts parts;
        parts.players = {&music, &alarm, &game};
        parts.quit = [this] { ++quits; };
        exit = std::make_unique<ExitRoutine>(parts);
        QObject::connect(&notice, &InfoFrm::shutdownDue, [this] {
            ++shutdowns;
            exit->powerOffAndExit(powerOff, messages);
        });
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            notice.tick();
    }
};

TEST(InfoFrmTest, PlacementCaptionAndASecondAlarmKeepsTheCountdown)
{
    NoticeRig rig;
    InfoFrm& notice = rig.notice;
    EXPECT_EQ(InfoFrm::dateLine(rig.clock.today()), "11月1日 星期一");

    notice.request(InfoFrm::dateLine(rig.clock.today()), QStringLiteral("开会"));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.Timer1().isActive());
    EXPECT_EQ(notice.windowTitle(), "08点05分");
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(notice.frameGeometry().right(), screen->geometry().right()) << "touches the right edge";
    EXPECT_EQ(notice.frameGeometry().bottom(), screen->availableGeometry().bottom()) << "sits on the taskbar";
    rig.ticks(150);
    EXPECT_EQ(notice.secondsLabel()->text(), "15");
    rig.clock.advanceMs(60 * 1000);
    notice.request(QStringLiteral("11月2日 星期二"), QStringLiteral("吃饭"));
    EXPECT_EQ(notice.ifLab(0)->text(), "11月2日 星期二");
    EXPECT_EQ(notice.ifLab(1)->text(), "吃饭") << "the new lines show at once";
    EXPECT_EQ(notice.countdown().ticks(), 150) << "an alarm request does not restart the countdown";
    EXPECT_EQ(notice.windowTitle(), "08点05分") << "nor change the caption";
    rig.ticks(149);
    EXPECT_TRUE(notice.isVisible());
    rig.ticks(1);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(notice.Timer1().isActive());
    EXPECT_EQ(rig.shutdowns, 0);

    notice.request(QStringLiteral("x"), QStringLiteral("即将关闭本计算机*"));
    EXPECT_EQ(notice.windowTitle(), "08点06分") << "placed again with the new time";
    EXPECT_EQ(notice.secondsLabel()->text(), "30") << "a new notice counts a full 30 seconds";
    rig.ticks(NoticeCountdown::EndTick);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(rig.shutdowns, 0) << "only the exact shutdown text shuts down";
}

TEST(InfoFrmTest, ShutdownSurvivesAlarmsAndRestartsOnItsOwnRequest)
{
    NoticeRig rig;
    InfoFrm& notice = rig.notice;
    const QString shutdown = NoticeCountdown::shutdownMessage();

    // An alarm notice is showing; the timed shutdown arrives and gets its full 30 seconds.
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("开会"));
    rig.ticks(150);
    notice.request(QStringLiteral("11月1日 星期一"), shutdown);
    EXPECT_EQ(notice.countdown().ticks(), 0);
    EXPECT_EQ(notice.secondsLabel()->text(), "30");
    // An alarm arrives during the shutdown's countdown: its lines show, the shutdown stays.
    rig.ticks(100);
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("好好上班，天天回家！"));
    EXPECT_EQ(notice.ifLab(1)->text(), "好好上班，天天回家！");
    EXPECT_EQ(notice.countdown().ticks(), 100);
    EXPECT_TRUE(notice.countdown().shutdownPending());
    rig.ticks(199);
    EXPECT_EQ(rig.shutdowns, 0);
    rig.ticks(1);
    EXPECT_EQ(rig.shutdowns, 1);
    EXPECT_EQ(rig.powerOff.requests, 1);
    EXPECT_EQ(rig.quits, 1) << "accepted: the program exits";
    EXPECT_TRUE(rig.powerOff.playersClosedFirst) << "housekeeping ran before the power-off";
    EXPECT_TRUE(rig.messages.shown.isEmpty());
}

TEST(InfoFrmTest, RefusedShutdownIsToldWithTheTimerStoppedAndTheProgramRuns)
{
    NoticeRig rig;
    InfoFrm& notice = rig.notice;
    rig.powerOff.answer = {false, QStringLiteral("Interactive authentication required.")};
    notice.request(QStringLiteral("11月1日 星期一"), NoticeCountdown::shutdownMessage());
    rig.ticks(NoticeCountdown::EndTick);
    EXPECT_EQ(rig.powerOff.requests, 1);
    ASSERT_EQ(rig.messages.shown.size(), 1) << "the refusal is told";
    EXPECT_EQ(rig.messages.shown[0].title, "错误");
    EXPECT_EQ(rig.messages.timerActiveAtBox, QList<bool>{false}) << "no countdown under the message box";
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(rig.quits, 0) << "the program keeps running";

    // Closing a shutdown notice with its close box shuts nothing down.
    notice.request(QStringLiteral("11月1日 星期一"), NoticeCountdown::shutdownMessage());
    rig.ticks(10);
    notice.close();
    EXPECT_FALSE(notice.Timer1().isActive());
    EXPECT_FALSE(notice.countdown().shutdownPending());
    notice.request(QStringLiteral("11月1日 星期一"), QStringLiteral("开会"));
    rig.ticks(NoticeCountdown::EndTick);
    EXPECT_EQ(rig.powerOff.requests, 1);
}

} // namespace
} // namespace qm
