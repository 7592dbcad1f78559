// Shows the leisure centre on a throw-away program folder with a fixture quiz bank whose first
// question is as long as the layout allows, and saves these pictures:
//   leisure_overview.png   the centre's overview
//   quiz_intro.png         the traffic quiz's introduction
//   quiz_intro_knowledge.png  the knowledge quiz's introduction
//   quiz_longest.png       the traffic quiz asking its longest question (80 characters, options of 28)
//   quiz_wrong.png         a wrong answer with the right letter shown
//   quiz_statistics.png    the centre with the quiz open: the quiz's statistics page
//
//   leisure_host --out-dir DIR [--shipped QUIZ_DB]
//
// With --shipped, also prints how long reading each shipped bank takes.

#include "leisure/forms/p_xiu_xian.h"
#include "leisure/forms/quiz_window.h"
#include "leisure/quiz/quiz_bank.h"
#include "leisure/quiz/quiz_engine.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "platform/fake/fake_random.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/set_file.h"
#include "tests/leisure/quiz_fixture.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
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
    parser.addOption(outDir);
    parser.addOption(shipped);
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
    qm::pXiuXian panel({&paths, &clock, &messages, &random, nullptr});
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
    return ok ? 0 : 1;
}
