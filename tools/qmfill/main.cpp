// qmfill [options] <program folder> <new folder>
// Copies a built program folder to a new folder and fills its databases with a long-time user's
// data through the program's own stores; see bench/README.md.
#include "shell/common/app_paths.h"
#include "tools/qmfill/folder_copy.h"
#include "tools/qmfill/user_data_filler.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool readCount(const QCommandLineParser& args, const QString& name, int* value)
{
    if (!args.isSet(name))
        return true;
    bool ok = false;
    const int n = args.value(name).toInt(&ok);
    if (!ok || n < 0)
        return false;
    *value = n;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Documents are laid out with fonts, which need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);

    QCommandLineParser args;
    args.setApplicationDescription(
        QStringLiteral("Copies a built program folder and fills its databases with diary entries, articles and "
                       "contacts through the program's own stores."));
    args.addHelpOption();
    args.addOptions({
        {QStringLiteral("rows"), QStringLiteral("Rows of each kind (default 1000)."), QStringLiteral("n")},
        {QStringLiteral("diary"), QStringLiteral("Diary entries (default: --rows)."), QStringLiteral("n")},
        {QStringLiteral("articles"), QStringLiteral("Articles (default: --rows)."), QStringLiteral("n")},
        {QStringLiteral("contacts"), QStringLiteral("Contacts (default: --rows)."), QStringLiteral("n")},
        {QStringLiteral("photo-every"),
         QStringLiteral("Every n-th article shows a 410 x 300 photo; 0 for none (default 20)."),
         QStringLiteral("n")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the made-up texts (default 1)."), QStringLiteral("n")},
        {QStringLiteral("batch"), QStringLiteral("Rows per transaction (default 500)."), QStringLiteral("n")},
    });
    args.addPositionalArgument(QStringLiteral("program"), QStringLiteral("A built program folder (build/QmOrbel)."));
    args.addPositionalArgument(QStringLiteral("target"), QStringLiteral("The new folder to make; must not exist."));
    args.process(app);
    if (args.positionalArguments().size() != 2) {
        err << "usage: qmfill [options] <program folder> <new folder> (qmfill --help)\n";
        return 2;
    }

    qm::fill::FillPlan plan;
    int rows = 1000;
    int seed = 1;
    const bool countsRead = readCount(args, QStringLiteral("rows"), &rows);
    plan.diary = plan.articles = plan.contacts = rows;
    if (!countsRead || !readCount(args, QStringLiteral("diary"), &plan.diary) ||
        !readCount(args, QStringLiteral("articles"), &plan.articles) ||
        !readCount(args, QStringLiteral("contacts"), &plan.contacts) ||
        !readCount(args, QStringLiteral("photo-every"), &plan.photoEvery) ||
        !readCount(args, QStringLiteral("seed"), &seed) || !readCount(args, QStringLiteral("batch"), &plan.batch) ||
        plan.batch < 1) {
        err << "qmfill: counts are whole numbers of 0 or more (a batch at least 1)\n";
        return 2;
    }
    plan.seed = quint32(seed);

    const QString from = args.positionalArguments().at(0);
    const QString to = args.positionalArguments().at(1);
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!qm::fill::copyFolder(from, to, &error)) {
        err << "qmfill: " << error << '\n';
        return 1;
    }
    const qm::AppPaths paths(to);
    error = qm::fill::UserDataFiller(paths, plan).fill([&](const QString& step) {
        err << step << " (" << timer.elapsed() / 1000 << " s)\n";
        err.flush();
    });
    if (!error.isEmpty()) {
        err << "qmfill: " << error << '\n';
        return 1;
    }
    err << "qmfill: " << to << " filled in " << timer.elapsed() / 1000 << " s\n";
    return 0;
}
