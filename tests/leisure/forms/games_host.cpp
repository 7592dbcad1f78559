// Shows the sliding puzzle and box pushing inside the leisure centre on a throw-away program
// folder and saves these pictures:
//   puzzle_play.png        a puzzle round in play: grid on, the blank marker on the board
//   boxes_band2.png        level 24 (grey walls) in play after a few moves
//   boxes_certificate.png  the certificate after the first clear of level 52
//
//   games_host OUT_DIR PICTURES_DIR
//
// The puzzle pictures are the "*.qpv" files of PICTURES_DIR (the built program folder's); without
// any, a picture of coloured bands stands in. While the shipped table lacks level 52, a small
// level of three boxes takes its place.

#include "leisure/box_pushing/box_game.h"
#include "leisure/box_pushing/box_level.h"
#include "leisure/forms/box_window.h"
#include "leisure/forms/game_table.h"
#include "leisure/forms/p_xiu_xian.h"
#include "leisure/forms/puzzle_window.h"
#include "leisure/puzzle/puzzle_game.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/random.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/leisure/forms/row_levels.h"
#include "tools/box_levels/box_solver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// The same long run of draws on every run of the host, spread over [0, 1).
class SequenceRandom final : public qm::Random
{
public:
    double uniform() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    quint64 m_state = 20261217;
};

bool save(QWidget* w, const QString& path)
{
    QApplication::processEvents();
    return w->grab().save(path);
}

bool fail(const char* what)
{
    std::fprintf(stderr, "games_host: %s\n", what);
    return false;
}

void putPictures(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList({QStringLiteral("*.qpv")}, QDir::Files))
        QFile::copy(source.filePath(name), QDir(to).filePath(name));
    if (!QDir(to).entryList({QStringLiteral("*.qpv")}, QDir::Files).isEmpty())
        return;
    QImage image(240, 312, QImage::Format_RGB32);
    QPainter p(&image);
    for (int i = 0; i < 16; ++i)
        p.fillRect(0, i * 20, 240, 20, QColor::fromHsv(i * 22, 160, 230));
    p.setPen(QPen(Qt::darkBlue, 6));
    p.drawEllipse(QPoint(120, 156), 100, 130);
    p.drawLine(0, 0, 240, 312);
    p.end();
    image.save(QDir(to).filePath(QStringLiteral("stand_in.qpv")), "PNG");
}

// The shipped levels, with a small level 52 while the table has none.
qm::BoxLevelTable levelTable()
{
    const qm::BoxLevelTable& shipped = qm::BoxLevelTable::shipped();
    QString text;
    for (int n = 1; n <= shipped.count(); ++n) {
        const qm::BoxLevel l = shipped.level(n);
        text += QStringLiteral("%1 %2 %3 %4 %5\n").arg(n).arg(l.col).arg(l.row).arg(l.boxes).arg(l.layout);
    }
    text += qm::test::rowLevelLines(shipped.count() + 1, 52);
    QString error;
    qm::BoxLevelTable table = qm::BoxLevelTable::parse(text, &error);
    if (!error.isEmpty())
        std::fprintf(stderr, "games_host: %s\n", qPrintable(error));
    return table;
}

bool puzzleShot(qm::pXiuXian& panel, const QDir& out)
{
    panel.xStartGame(2);
    auto* puzzle = qobject_cast<qm::PuzzleWindow*>(panel.game());
    if (!puzzle)
        return fail("no puzzle window");
    puzzle->goGo(2);
    // Rounds until the shuffle leaves the blank on the board (the marker shows).
    for (int round = 0; round < 5 && puzzle->game().board().blankInSpare(); ++round) {
        for (int t = 0; t < 6000; ++t)
            puzzle->game().tick();
        puzzle->goGo(1);
    }
    if (puzzle->game().board().blankInSpare() || !puzzle->game().option(qm::PuzzleGame::Grid))
        return fail("no round with the blank on the board");
    puzzle->game().tick();
    const bool ok = save(&panel, out.filePath(QStringLiteral("puzzle_play.png")));
    puzzle->goGo(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
}

qm::BoxWindow* openBoxes(qm::pXiuXian& panel, int level)
{
    panel.xStartGame(3);
    auto* boxes = qobject_cast<qm::BoxWindow*>(panel.game());
    if (!boxes)
        return nullptr;
    boxes->xText()->setText(QString::number(level));
    boxes->goGo(2);
    return boxes->game().level() == level ? boxes : nullptr;
}

void leave(qm::BoxWindow* boxes)
{
    boxes->goGo(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool boxShots(qm::pXiuXian& panel, const qm::BoxLevelTable& table, const QDir& out)
{
    qm::BoxWindow* boxes = openBoxes(panel, 24);
    if (!boxes)
        return fail("level 24 did not start");
    const qm::BoxLevel l24 = table.level(24);
    const auto solution24 = qm::boxsolver::solve(l24.layout.toStdString(), l24.col, l24.row);
    for (std::size_t k = 0; k < 6 && k < solution24.solution.size(); ++k)
        boxes->game().move(solution24.solution[k]);
    for (int t = 0; t < 5; ++t)
        boxes->game().tick();
    bool ok = save(&panel, out.filePath(QStringLiteral("boxes_band2.png")));
    leave(boxes);

    boxes = openBoxes(panel, 52);
    if (!boxes)
        return fail("level 52 did not start");
    const qm::BoxLevel l52 = table.level(52);
    for (const int d : qm::boxsolver::solve(l52.layout.toStdString(), l52.col, l52.row).solution)
        boxes->game().move(d);
    boxes->game().tick();
    if (!boxes->game().certificateShown())
        return fail("no certificate");
    ok = save(&panel, out.filePath(QStringLiteral("boxes_certificate.png"))) && ok;
    leave(boxes);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: games_host OUT_DIR PICTURES_DIR\n");
        return 2;
    }
    const QDir out(args.at(1));
    QDir().mkpath(out.path());

    qm::installFontSubstitutions();
    QTemporaryDir program;
    const qm::AppPaths paths(program.path());
    putPictures(args.at(2), paths.file(QStringLiteral("Source/qmpt")));
    // A player with points enough, 51 levels cleared, the bonus not yet paid.
    if (!qm::SetFile(paths.setFilePath())
             .update({qm::RecLeisure, qm::RecBoxGame},
                     [](qm::SetFile::Records& r) {
                         r[qm::RecLeisure].sFlag = QStringLiteral("2000");
                         r[qm::RecLeisure].sText50 = QStringLiteral("200");
                         r[qm::RecBoxGame].nVal = 51;
                     })
             .ok())
        return 1;

    const qm::BoxLevelTable table = levelTable();
    qm::GameFactories games = qm::leisureGames();
    games[3] = [&table](const qm::GameContext& c, QWidget* area) -> std::unique_ptr<QWidget> {
        return std::make_unique<qm::BoxWindow>(c, table, area);
    };
    qm::FakeClock clock;
    qm::FakeMessageBox messages;
    SequenceRandom random;
    qm::pXiuXian panel({.paths = paths, .clock = clock, .messages = messages, .random = random}, games);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    const bool ok = puzzleShot(panel, out) && boxShots(panel, table, out);
    for (const auto& m : messages.shown)
        std::fprintf(stderr, "games_host: message %s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return ok && messages.shown.isEmpty() ? 0 : 1;
}
