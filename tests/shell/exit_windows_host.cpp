// The real program's exit on a real X server, chosen from the tray menu while the main window, the
// notice window, a message box, a dialog, a game's window and the tray menu itself are on the
// screen and a diary search reads the journal on its thread. At the moment the compaction is
// about to start (a job of the program's database workers, which the exit stops right before it,
// looks), the X server is asked which windows are mapped: none may be, so the user never sees a
// frozen window while a large database is rewritten. The search is stopped before the compaction,
// which finds no connection open on the journal and compacts it. Before all this a timed
// shutdown ran into a refused power-off: its windows stayed, and it left the exit able to stop
// the search. Run by tests/support/on_private_x.sh on a private Xvfb without a window manager.
#include "diary/forms/p_ri_zhi.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_power_off.h"
#include "reminders/forms/alarm_panel_driver.h"
#include "reminders/forms/p_clock.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/info_frm.h"
#include "shell/main_app.h"
#include "shell/qm_main.h"
#include "shell/qm_zi_yuan.h"
#include "tests/support/private_home.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/wait_until.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int failures = 0;

void check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    if (!ok)
        ++failures;
}

// The windows the X server shows (mapped top-level windows), asked on a connection of the
// test's own: what the user sees, whatever the program's widgets think of themselves. Under this
// Xvfb every window belongs to the program.
class XServer
{
public:
    XServer()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~XServer() { xcb_disconnect(m_connection); }
    bool ok() const { return !xcb_connection_has_error(m_connection); }

    QList<xcb_window_t> mappedWindows() const
    {
        QList<xcb_window_t> mapped;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr), &std::free);
        if (!tree)
            return mapped;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr),
                &std::free);
            if (attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED)
                mapped.append(children[i]);
        }
        return mapped;
    }

    bool mapped(QWidget* w) const { return mappedWindows().contains(xcb_window_t(w->winId())); }

private:
    xcb_connection_t* m_connection;
};

QString names(const QList<xcb_window_t>& windows)
{
    QStringList ids;
    for (xcb_window_t w : windows)
        ids << QStringLiteral("0x%1").arg(w, 0, 16);
    return ids.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qm::test::usePrivateHome(home.path());
    QApplication application(argc, argv);
    XServer x;
    check(x.ok(), "the test's own connection to the X server");

    qm::test::TempProgramFolder folder(true);
    const qm::AppPaths& paths = folder.paths();
    QFile::link(qm::test::builtProgramDir() + QStringLiteral("/libselvane.so"), paths.file("libselvane.so"));
    // A journal of many diary entries, every second one deleted since: worth compacting, and long
    // enough to search (still after a quarter more are deleted) that the search still reads when
    // the exit comes.
    const qm::DataCycle journal(paths.journalDbPath());
    const qm::DbResult filled =
        journal.exec(QStringLiteral("WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 48000) "
                                    "INSERT INTO Diary (ddate, dtianqi, dtext) "
                                    "SELECT '20260101', 'w' || i, replace(hex(zeroblob(1500)), '00', 'ab') FROM k"));
    check(filled.ok() && journal.exec(QStringLiteral("DELETE FROM Diary WHERE id % 2 = 0")).ok(),
          "a journal with free pages made " + filled.error);

    {
        auto messages = std::make_unique<qm::FakeMessageBox>();
        qm::FakeMessageBox* told = messages.get();
        auto powerOff = std::make_unique<qm::FakePowerOff>();
        qm::FakePowerOff* refusing = powerOff.get();
        refusing->answer = {false, qm::PowerOff::Refusal::NoService};
        // The check of the databases after the first paint reads the journal too: it waits for a
        // day of idleness here.
        qm::MainApp program(paths, std::move(messages), std::move(powerOff), std::chrono::hours(24));
        check(program.start() == qm::MainApp::Start::Running, "the program started");
        check(qm::test::waitUntil([&] { return program.startFinished(); }, 20000), "the start finished");
        qm::QmMain* main = program.mainWindow();

        // The notice window: an interval alarm of one minute is due at once.
        main->goTo(qm::Panel::Alarms);
        auto* alarms = qobject_cast<qm::pClock*>(main->panel(qm::Panel::Alarms));
        alarms->cgTxt(0)->setText(QStringLiteral("1"));
        alarms->cvTxt(1)->setText(QStringLiteral("喝水"));
        alarms->csChk(4)->setChecked(true);
        program.panels()->alarms().tick();
        program.panels()->alarms().tick();
        check(program.notice() != nullptr, "the notice window was made");
        if (!program.notice())
            return 1;

        // The timed shutdown's end, refused: the program runs on, its windows on the screen.
        emit program.notice()->shutdownDue();
        check(refusing->requests == 1, "the power-off was asked for");
        check(!told->shown.isEmpty() &&
                  told->shown.last().text == QStringLiteral("无法关闭本计算机：系统的关机服务不可用"),
              "the refusal was told");
        check(x.mapped(main), "the main window stayed on the screen through the timed shutdown");
        // It compacted the journal; what the user deletes next is worth compacting again.
        check(journal.exec(QStringLiteral("DELETE FROM Diary WHERE id % 4 = 1")).ok(), "more entries deleted");

        // A message box, a dialog and a game's window of their own.
        auto* box = new QMessageBox(
            QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("保存成功！"), QMessageBox::Ok, main);
        box->setModal(false);
        box->show();
        auto* dialog = new QDialog(main);
        dialog->resize(300, 200);
        dialog->show();
        auto game = std::make_unique<QWidget>();
        game->setWindowTitle(QStringLiteral("点灯"));
        game->resize(320, 240);
        game->show();
        // The tray menu, where 退出 is chosen.
        QMenu* menu = program.ziYuan()->menu1();
        menu->popup(QPoint(700, 500));

        const QList<QWidget*> windows{main, program.notice(), box, dialog, game.get(), menu};
        check(qm::test::waitUntil(
                  [&] { return std::all_of(windows.begin(), windows.end(), [&](QWidget* w) { return x.mapped(w); }); },
                  10000),
              "every window is on the screen before the exit");

        // A diary search reads the journal on its thread.
        main->goTo(qm::Panel::Diary);
        auto* diary = qobject_cast<qm::pRiZhi*>(main->panel(qm::Panel::Diary));
        const auto click = [](QWidget* w) {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        };
        click(diary->rbImg(1));
        diary->rsCmb(0)->setCurrentIndex(2);
        diary->rsText()->setText(QStringLiteral("找不到的字"));
        click(diary->rbnPic(4));
        check(qm::test::waitUntil([&] { return qm::DataCycle::hasOpenConnection(paths.journalDbPath()); }, 10000),
              "the search opened its connection");

        // Right before the compaction the exit stops the database workers: this one looks.
        QList<xcb_window_t> mappedAtCompaction{0};
        bool searchOpenAtLook = false;
        const qm::DbWorkers::Job look = program.dbWorkers().add([&] {
            mappedAtCompaction = x.mappedWindows();
            searchOpenAtLook = qm::DataCycle::hasOpenConnection(paths.journalDbPath());
        });
        QAction* exitItem = menu->actions().constLast();
        check(exitItem->text() == QStringLiteral("退出(&X)"), "the menu's last item is 退出: " + exitItem->text());
        exitItem->trigger();

        check(searchOpenAtLook, "the search still read when the exit began");
        check(mappedAtCompaction.isEmpty(),
              "no window of the program is mapped when the compaction starts: " + names(mappedAtCompaction));
        check(!diary->model().searching(), "the search was stopped");
        const QList<qm::DbCompactor::Compaction> compactions = program.databaseCompactions();
        const bool journalCompacted =
            compactions.size() == 2 && compactions[1].status == qm::DbCompactor::Compaction::Compacted;
        check(journalCompacted,
              "the journal was compacted with no connection open" +
                  (compactions.size() == 2 ? QStringLiteral(": ") + compactions[1].error : QString()));
    }
    std::printf("exit_windows: %d passed, %d failed\n", failures ? 0 : 1, failures ? 1 : 0);
    return failures ? 1 : 0;
}
