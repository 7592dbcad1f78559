// Shows the leisure centre on a throw-away program folder with a fixture quiz bank whose first
// question is as long as the layout allows, and saves these pictures:
//   leisure_overview.png   the centre's overview
//   quiz_intro.png         the traffic quiz's introduction
//   quiz_intro_knowledge.png  the knowledge quiz's introduction
//   quiz_longest.png       the traffic quiz asking its longest question (80 characters, options of 28)
//   quiz_wrong.png         a wrong answer with the right letter shown
//   quiz_statistics.png    the centre with the quiz open: the quiz's statistics page
// and, with --cards (a folder of card pictures), the wheel of chores:
//   wheel_load.png         the window as it opens: the cards face up, pointer lamp 0 red
//   wheel_stopped.png      after a spin has stopped on entry 6 and blinked once, the cards
//                          shuffled with the middle card turned, two more turned, one under the pointer
//   wheel_centre.png       the whole centre with the wheel open
//
//   leisure_host --out-dir DIR [--shipped QUIZ_DB] [--cards DIR]
//
// With --shipped, also prints how long reading each shipped bank takes.

#include "leisure/forms/p_xiu_xian.h"
#include "leisure/forms/quiz_window.h"
#include "leisure/forms/wheel_window.h"
#include "leisure/quiz/quiz_bank.h"
#include "leisure/quiz/quiz_engine.h"
#include "leisure/wheel/wheel_game.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/storage/records/set_file.h"
#include "tests/leisure/quiz_fixture.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

bool save(QWidget* w, const QString& path)
{
    QApplication::processEvents();
    return w->grab().save(path);
}

// The wheel of chores with the card pictures of `cards` copied into the program folder.
bool wheelShots(qm::pXiuXian& panel, qm::FakeRandom& random, const QString& cards, const QString& qmpt, const QDir& out)
{
    QDir().mkpath(qmpt);
    const QDir source(cards);
    for (const QString& name : source.entryList({QStringLiteral("*.qdk")}, QDir::Files))
        QFile::copy(source.filePath(name), qmpt + QLatin1Char('/') + name);
    random.script({0.3, 0.05, 0.6, 0.8, 0.1, 0.45, 0.9, 0.2, 0.7});
    panel.xStartGame(4);
    auto* wheel = qobject_cast<qm::WheelWindow*>(panel.game());
    if (!wheel)
        return false;
    std::printf("card pictures: %d\n", wheel->game().deck().pictures().count());
    bool ok = save(wheel, out.filePath(QStringLiteral("wheel_load.png")));
    // A spin of 125 steps (125 mod 8 = 5: entry 6), its stop and one blink.
    random.script({5.5 / 40, 0.3, 0.7, 0.1, 0.9, 0.5, 0.2});
    wheel->goGo(1);
    while (wheel->game().spin().spinTimerOn())
        wheel->game().spinTick();
    wheel->game().blinkTick();
    random.script({0.42, 0.13, 0.77, 0.05, 0.61, 0.29, 0.93, 0.48, 0.18});
    wheel->shuffle();
    wheel->game().releaseCard(0);
    wheel->game().releaseCard(8);
    wheel->game().hoverCard(2, true);
    ok = save(wheel, out.filePath(QStringLiteral("wheel_stopped.png"))) && ok;
    ok = save(&panel, out.filePath(QStringLiteral("wheel_centre.png"))) && ok;
    wheel->goGo(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ok;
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
    const QCommandLineOption shipped(
        QStringLiteral("shipped"), QStringLiteral("A quiz database to time."), QStringLiteral("file"));
    const QCommandLineOption cards(
        QStringLiteral("cards"), QStringLiteral("Card pictures for the wheel of chores."), QStringLiteral("dir"));
    parser.addOption(outDir);
    parser.addOption(shipped);
    parser.addOption(cards);
    parser.process(app);
    const QDir out(parser.value(outDir));
    QDir().mkpath(out.path());

    if (parser.isSet(shipped)) {
        for (const qm::QuizConfig* config : {&qm::QuizConfig::traffic(), &qm::QuizConfig::knowledge()}) {
            QElapsedTimer watch;
            watch.start();
            const qm::QuizBank bank = qm::QuizBank::load(parser.value(shipped), *config);
            std::printf("%s: %lld questions read in %lld ms\n",
                        qPrintable(config->table),
                        static_cast<long long>(bank.questions.size()),
                        static_cast<long long>(watch.elapsed()));
        }
    }
    qm::installFontSubstitutions();
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("Source"));
    const qm::AppPaths paths(program.path());
    if (!qm::test::makeQuizFixture(paths.quizDbPath(), 20)) {
        std::fprintf(stderr, "leisure_host: cannot make the quiz fixture\n");
        return 1;
    }
    // A player with a few points and answers behind them.
    qm::SetFile(paths.setFilePath())
        .update({qm::RecLeisure, qm::RecTrafficQuiz},
                [](qm::SetFile::Records& r) {
                    r[qm::RecLeisure].sFlag = QStringLiteral("268");
                    r[qm::RecLeisure].sText50 = QStringLiteral("200");
                    r[qm::RecLeisure].sText100 = QString(30, u'-');
                    r[qm::RecTrafficQuiz].sText50 = QStringLiteral("41");
                    r[qm::RecTrafficQuiz].sFlag = QStringLiteral("33");
                    r[qm::RecTrafficQuiz].nVal = 80;
                    r[qm::RecTrafficQuiz].sText100 = QStringLiteral("27");
                })
        .ok();

    qm::FakeClock clock;
    qm::FakeMessageBox messages;
    qm::FakeRandom random({0.0});
    qm::pXiuXian panel({.paths = paths, .clock = clock, .messages = messages, .random = random});
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    bool ok = save(&panel, out.filePath(QStringLiteral("leisure_overview.png")));

    panel.xStartGame(0);
    auto* quiz = qobject_cast<qm::QuizWindow*>(panel.game());
    if (!quiz)
        return 1;
    std::printf("bank load: %lld ms\n", static_cast<long long>(quiz->bankLoadMs()));
    ok = save(quiz, out.filePath(QStringLiteral("quiz_intro.png"))) && ok;
    quiz->goGo(0);
    ok = save(quiz, out.filePath(QStringLiteral("quiz_longest.png"))) && ok;
    const int answer = quiz->engine().question().answer;
    quiz->engine().choose(answer == 1 ? 1 : 0);
    ok = save(quiz, out.filePath(QStringLiteral("quiz_wrong.png"))) && ok;
    ok = save(&panel, out.filePath(QStringLiteral("quiz_statistics.png"))) && ok;

    quiz->goGo(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    panel.xStartGame(1);
    ok = panel.game() && save(panel.game(), out.filePath(QStringLiteral("quiz_intro_knowledge.png"))) && ok;
    if (parser.isSet(cards)) {
        panel.leaveGame();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ok = wheelShots(panel, random, parser.value(cards), paths.file(QStringLiteral("Source/qmpt")), out) && ok;
    }
    return ok ? 0 : 1;
}
