// The real program's main window with the diary docked, on a private X server: a throw-away
// copy of the built program folder (made by diary_shots.sh) gets fixture entries (articles in two categories, one with
// a photo, and diary entries), the start routine runs, the diary panel is chosen and pictured; then the search bar is
// opened and pictured, and last the editor with its format bar.
//   diary_shot_host <copy of a program folder> <out dir>
#include "diary/forms/p_ri_zhi.h"
#include "platform/fake/fake_message_box.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/security/scramble.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/main_app.h"
#include "shell/panel_registry.h"
#include "shell/qm_main.h"
#include "tests/support/item_views.h"
#include "tests/support/private_home.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>

#include <cstdio>
#include <functional>

namespace {

// main goes on after a failed check, so one run reports every failed check it reaches, and turns
// this count into the exit code at the end.
int failures = 0;

void check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++failures;
}

// Runs the event loop while it waits, because the program's timers, queued signals and repaints
// make progress only there. Each round handles events for at most about 20 ms before the condition
// is looked at again.
bool waitFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so that a condition met during the last round of events
    // still counts when the deadline has passed.
    return condition();
}

// The condition is never met, so this spends the full 300 ms on events. That gives layouts and
// repaints time to reach the screen before a picture is taken.
void settle()
{
    waitFor([] { return false; }, 300);
}

// A lake at dusk, 410 x 300, as a user's photo.
QImage photo()
{
    QImage img(410, 300, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 180);
    sky.setColorAt(0, QColor(0x3A, 0x5F, 0xA8));
    sky.setColorAt(1, QColor(0xF6, 0xB0, 0x7A));
    p.fillRect(0, 0, 410, 180, sky);
    p.setBrush(QColor(0xFF, 0xE0, 0x90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(300, 150), 26, 26);
    QPainterPath hills;
    // The outline starts and closes on y = 180, where the sky's rectangle ends and the lake's
    // begins, so the hills stand on the waterline.
    hills.moveTo(0, 180);
    hills.cubicTo(80, 110, 160, 150, 230, 130);
    hills.cubicTo(300, 110, 360, 160, 410, 140);
    hills.lineTo(410, 180);
    hills.closeSubpath();
    p.setBrush(QColor(0x2E, 0x4A, 0x3A));
    p.drawPath(hills);
    QLinearGradient lake(0, 180, 0, 300);
    lake.setColorAt(0, QColor(0xE8, 0x9E, 0x74));
    lake.setColorAt(1, QColor(0x23, 0x3B, 0x6E));
    p.fillRect(0, 180, 410, 120, lake);
    return img;
}

// RTF as the editor writes it: a bold first line, a paragraph, and optionally the photo.
QString articleRtf(const QString& heading, const QString& body, bool withPhoto)
{
    // The text goes through the same box the program edits with, so the stored RTF has the form
    // the viewer will meet. The box is a widget, so a QApplication must exist before this is
    // called.
    qm::RichTextBox box;
    QTextCursor c(box.document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(heading, bold);
    c.insertBlock();
    // The plain format is given explicitly: a new block keeps the cursor's character format, and
    // the body would come out bold like the heading.
    c.insertText(body, QTextCharFormat());
    box.setTextCursor(c);
    if (withPhoto) {
        c.insertBlock();
        // `c` is a cursor separate from the box's own. insertPicture takes no position, so the
        // box's cursor is first put into the new last block, which gives the photo a paragraph of
        // its own below the body.
        box.setTextCursor(c);
        box.insertPicture(photo());
    }
    return box.rtf();
}

// Writes the categories into the main database and the entries into the journal. It returns false
// at the first journal row that cannot be inserted, leaving the earlier rows in place.
bool addFixtures(const qm::AppPaths& paths)
{
    const qm::DataCycle mainDb(paths.mainDbPath());
    const qm::DataCycle journal(paths.journalDbPath());
    // The id is kept because an article names its category by that id written as text. Two of the
    // articles below belong to this one.
    const qint64 travel =
        mainDb
            .insert(QStringLiteral("Class"),
                    {{QStringLiteral("mfp"), QStringLiteral("1")}, {QStringLiteral("mclass"), QStringLiteral("游记")}})
            .id;
    mainDb.insert(
        QStringLiteral("Class"),
        {{QStringLiteral("mfp"), QStringLiteral("1")}, {QStringLiteral("mclass"), QStringLiteral("读书笔记")}});
    struct Article
    {
        QString title;
        QString author;
        QString wclass;
        QString wtime;
        QString rtf;
    };
    // Times are digits from year to minute: 201011011830 is 1 November 2010, 18:30. That is the
    // latest of the three, so this article heads the list and is the one main expects in the
    // viewer.
    const Article articles[] = {
        {QStringLiteral("湖边的黄昏"),
         QStringLiteral("小林"),
         QString::number(travel),
         QStringLiteral("201011011830"),
         articleRtf(QStringLiteral("湖边的黄昏"),
                    QStringLiteral("太阳落到山后面，湖面先是金黄，后来慢慢变成深蓝。我们沿着堤岸走了一圈。"),
                    true)},
        {QStringLiteral("读《城南旧事》"),
         QString(),
         QStringLiteral("00"),
         QStringLiteral("201010200930"),
         articleRtf(QStringLiteral("读后感"), QStringLiteral("童年的记忆总是带着一层柔和的光。"), false)},
        {QStringLiteral("秋天的银杏"),
         QStringLiteral("小林"),
         QString::number(travel),
         QStringLiteral("201010151400"),
         articleRtf(QStringLiteral("银杏"), QStringLiteral("满地金黄的叶子。"), false)},
    };
    for (const Article& a : articles) {
        if (!journal
                 .insert(QStringLiteral("Article"),
                         {{QStringLiteral("wtitle"), a.title},
                          {QStringLiteral("wzuozhe"), a.author},
                          {QStringLiteral("wclass"), a.wclass},
                          {QStringLiteral("wtime"), a.wtime},
                          {QStringLiteral("wtext"), a.rtf}})
                 .ok())
            return false;
    }
    // Plain char pointers: the day is ASCII, but the weather is UTF-8 and has to be converted with
    // fromUtf8 below.
    const std::pair<const char*, const char*> days[] = {{"20101030", "晴"}, {"20101031", "多云"}};
    for (const auto& [day, weather] : days) {
        const QString rtf =
            articleRtf(QStringLiteral("今天"), QStringLiteral("去图书馆还书，顺便借了两本游记。"), false);
        // Unlike an article's text, a diary text is stored scrambled. Mode 0 scrambles, and the
        // program undoes it when it reads the entry.
        if (!journal
                 .insert(QStringLiteral("Diary"),
                         {{QStringLiteral("ddate"), QString::fromLatin1(day)},
                          {QStringLiteral("dtianqi"), QString::fromUtf8(weather)},
                          {QStringLiteral("dtext"), qm::mdScramble(rtf, 0).value_or(QString())}})
                 .ok())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: diary_shot_host <program folder> <out dir>\n");
        // Exit code 2 stands for a run that could not be set up, 1 for a run in which a check
        // failed.
        return 2;
    }
    // Declared before the application and the program, so the folder is removed only after both
    // are destroyed.
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qm::test::usePrivateHome(home.path());
    // Qt reads this variable when QApplication is constructed, so it must be set first. The X11
    // platform is needed because the pictures are taken from the X screen.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    const qm::AppPaths paths(QString::fromLocal8Bit(argv[1]));
    // Comes after QApplication, because the RTF is made with a widget, and before the program
    // starts, so that its first list already holds the entries.
    check(addFixtures(paths), QStringLiteral("fixture entries written"));

    auto messages = std::make_unique<qm::FakeMessageBox>();
    // Ownership moves into the program on the next line. This plain pointer stays behind so that
    // the recorded messages can be checked at the end.
    qm::FakeMessageBox* shown = messages.get();
    qm::MainApp program(paths, std::move(messages));
    check(program.start() == qm::MainApp::Start::Running, QStringLiteral("program started"));
    check(waitFor([&] { return program.startFinished(); }, 10000), QStringLiteral("start finished"));
    qm::QmMain* main = program.mainWindow();
    // The panel must be chosen before the registry is asked, since existing() only looks one up.
    main->goTo(qm::Panel::Diary);
    auto* diary = qobject_cast<qm::pRiZhi*>(program.panels()->registry().existing(qm::Panel::Diary));
    check(diary != nullptr, QStringLiteral("diary panel docked"));
    // Everything below works through this pointer, so a missing panel ends the run here instead of
    // being counted and passed over.
    if (!diary)
        return 1;
    settle();
    const auto save = [&](const QString& name) {
        settle();
        // Window id 0 means the whole screen, cropped to the main window's rectangle. The picture
        // therefore shows what the X server displays there, not a separate rendering of the
        // widgets.
        const QPixmap shot = main->screen()->grabWindow(0, main->x(), main->y(), main->width(), main->height());
        check(shot.save(out + QLatin1Char('/') + name), QStringLiteral("saved ") + name);
    };
    // One of the three carries the category 00 and the others the travel category, so a count of
    // three shows that the list opens unfiltered.
    check(qm::test::rowCount(diary->rList()) == 3, QStringLiteral("three articles listed"));
    check(qm::test::currentText(diary->rList()) == QStringLiteral("湖边的黄昏"),
          QStringLiteral("the newest article shown"));
    check(diary->rvRtb()->verticalScrollBar()->value() == 0, QStringLiteral("the viewer shows the top of the text"));
    save(QStringLiteral("diary_viewer.png"));

    // The signal is emitted directly, so the step does not depend on where the button lies or on
    // the mouse pointer.
    emit diary->rbImg(1)->clicked();
    diary->rsText()->setText(QStringLiteral("黄昏 湖面"));
    diary->rsCmb(0)->setCurrentIndex(1);
    diary->rsText()->setFocus();
    save(QStringLiteral("diary_search_bar.png"));

    diary->rCmb()->setCurrentIndex(1);
    settle();
    save(QStringLiteral("diary_entries.png"));

    // Goes back from diary entries to articles first, because the new entry takes its kind from
    // this choice and the fields below are an article's title and author.
    diary->rCmb()->setCurrentIndex(0);
    emit diary->rbnPic(0)->clicked();
    diary->rmTxt(0)->setText(QStringLiteral("初冬的早晨"));
    diary->rmTxt(1)->setText(QStringLiteral("小林"));
    diary->rmRtb()->setFocus();
    diary->rmRtb()->insertPlainText(QStringLiteral("窗外起了薄雾，"));
    save(QStringLiteral("diary_editor.png"));
    // The fake records each box instead of showing it, so a complaint from any step above turns up
    // here.
    check(shown->shown.isEmpty(), QStringLiteral("no message box"));
    return failures == 0 ? 0 : 1;
}
