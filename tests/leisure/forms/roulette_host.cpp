// Opens the roulette in the leisure centre on a throw-away program folder, plays a scripted round
// with stakes placed by clicks on the board, and saves these pictures:
//   roulette_wheel_spinning.png  the centre with the wheel page while the ball runs (the tabs,
//                             flowers and result line in their colours, not greyed)
//   roulette_wheel_stop.png   the centre with the wheel page after the stop (ball, trail, panel,
//                             history, result line and stake summary)
//   roulette_board_box.png    the betting board page with the stake box open
//   roulette_exchange.png     the exchange page
//
//   roulette_host --out-dir DIR

#include "leisure/forms/p_xiu_xian.h"
#include "leisure/forms/roulette_board.h"
#include "leisure/forms/roulette_stake_box.h"
#include "leisure/forms/roulette_window.h"
#include "leisure/roulette/roulette_game.h"
#include "leisure/roulette/roulette_slots.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/storage/records/set_file.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

bool save(QWidget* w, const QString& path)
{
    QApplication::processEvents();
    return w->grab().save(path);
}

void click(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

// Places `amount` on `slot` by a click on its area and Enter in the stake box.
void stake(qm::RouletteWindow* window, int slot, const QString& amount)
{
    click(window->board(), qm::roulette::betSlot(slot).area.center());
    QLineEdit* box = window->stakeBox()->xText();
    box->selectAll();
    QTest::keyClicks(box, amount);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption outDir(QStringLiteral("out-dir"),
                                    QStringLiteral("Folder for the pictures."),
                                    QStringLiteral("dir"),
                                    QStringLiteral("."));
    parser.addOption(outDir);
    parser.process(app);
    const QDir out(parser.value(outDir));
    QDir().mkpath(out.path());

    qm::installFontSubstitutions();
    QTemporaryDir program;
    const qm::AppPaths paths(program.path());
    // A player with some points and a history of eight numbers, the last one 26.
    if (!qm::SetFile(paths.setFilePath())
             .update({qm::RecLeisure},
                     [](qm::SetFile::Records& r) {
                         r[qm::RecLeisure].sFlag = QStringLiteral("1268");
                         r[qm::RecLeisure].sText50 = QStringLiteral("500");
                         r[qm::RecLeisure].nVal = 26;
                         r[qm::RecLeisure].sText100 = QStringLiteral("0719003211052426") + QString(14, u'-');
                     })
             .ok())
        return 1;

    qm::FakeClock clock;
    qm::FakeMessageBox messages;
    qm::FakeRandom random;
    qm::pXiuXian panel({.paths = paths, .clock = clock, .messages = messages, .random = random});
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    panel.xStartGame(5);
    auto* window = qobject_cast<qm::RouletteWindow*>(panel.game());
    if (!window)
        return 1;
    qm::RouletteGame& game = window->game();

    // Stakes by clicks on the board: 20 on 23号, 10 on 中门黑, 15 on 红色, 5 on 八行, 10 on 大.
    click(window->xbLab(1), {15, 6});
    stake(window, 23, QStringLiteral("20"));
    stake(window, 43, QStringLiteral("10"));
    stake(window, 51, QStringLiteral("15"));
    stake(window, 61, QStringLiteral("5"));
    stake(window, 0, QStringLiteral("10"));
    click(window->xbLab(0), {15, 6});

    // A spin that stops on 23.
    using namespace qm::roulette;
    const int k = ((wheelPosition(23) - game.ballPosition() - MinSteps) % Pockets + Pockets) % Pockets;
    random.script({(k + 0.5) / Pockets});
    window->goGo(1);
    for (int step = 0; step < 20; ++step)
        game.tick();
    bool ok = save(&panel, out.filePath(QStringLiteral("roulette_wheel_spinning.png")));
    while (game.spinning())
        game.tick();
    game.blink();
    game.blink();
    ok = save(&panel, out.filePath(QStringLiteral("roulette_wheel_stop.png"))) && ok;
    std::printf("drawn %s, net %s, tax %s, coins %s\n",
                qPrintable(window->xvLab(0)->text()),
                qPrintable(window->xzLab(4)->text()),
                qPrintable(window->xzLab(5)->text()),
                qPrintable(window->xzLab(3)->text()));

    click(window->xbLab(1), {15, 6});
    click(window->board(), betSlot(22).area.center());
    QTest::keyClicks(window->stakeBox()->xText(), QStringLiteral("25"));
    QTest::mouseMove(window->board(), betSlot(47).area.center());
    ok = save(window, out.filePath(QStringLiteral("roulette_board_box.png"))) && ok;

    click(window->xbLab(2), {15, 6});
    ok = save(window, out.filePath(QStringLiteral("roulette_exchange.png"))) && ok;
    return ok && messages.shown.isEmpty() ? 0 : 1;
}
