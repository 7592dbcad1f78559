// Pictures of the thirteen pages of the lookups panel for a person to look at, drawn offscreen
// over a throw-away copy of the built program folder's databases and calendar library:
//   lookups_shot_host <program folder> <out folder>
// Page 4 after a search for 南昌, page 7 with 天蝎 chosen and scrolled, page 8 with 午马; page 1's
// other two views, a later page-5 topic and page 11's thank-you panel. Run by screenshots.sh.
#include "lookups/forms/cx_search_page.h"
#include "lookups/forms/p_cha_xun.h"
#include "platform/automation.h"
#include "platform/component_registry.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_message_box.h"
#include "shell/common/app_paths.h"
#include "tests/support/private_home.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <out folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    qm::test::usePrivateHome(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qm::AppPaths built(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir program;
    const qm::AppPaths paths(program.path());
    for (const QString& name : qm::AppPaths::folderNames())
        QDir(program.path()).mkpath(name);
    namespace ids = qm::automation::selvane1;
    const QString library = QString::fromLatin1(ids::kLibraryFileName);
    for (const auto& [from, to] : {std::pair{built.mainDbPath(), paths.mainDbPath()},
                                   std::pair{built.journalDbPath(), paths.journalDbPath()},
                                   std::pair{built.quizDbPath(), paths.quizDbPath()},
                                   std::pair{built.file(library), paths.file(library)}}) {
        if (!QFile::copy(from, to)) {
            std::fprintf(stderr, "lookups_shot_host: cannot copy %s\n", qPrintable(from));
            return 1;
        }
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qm::ComponentRegistry registry;
    registry.registerServer(paths.file(library));
    qm::FakeClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    qm::FakeMessageBox messages;
    qm::lookups::pChaXun panel(paths, clock, messages, registry);

    QDir().mkpath(out);
    panel.resize(640, 380);
    panel.show();
    bool saved = true;
    const auto shot = [&](const QString& name) {
        QApplication::processEvents();
        saved = panel.grab().save(out + u'/' + name + QStringLiteral(".png")) && saved;
    };
    for (int page = 0; page < 13; ++page) {
        panel.cxbnGoGo(page);
        if (page == 4) {
            panel.searchPage()->cxSTxt()->setText(QStringLiteral("南昌"));
            panel.searchPage()->cxDoSearch(0);
        }
        if (page == 7) {
            panel.topicClicked(23);
            panel.scrollPressed(2);
            for (int i = 0; i < 5; ++i)
                emit panel.cxTimer1().timeout({});
            panel.scrollReleased();
        }
        if (page == 8)
            panel.topicClicked(35);
        shot(QStringLiteral("page%1").arg(page, 2, 10, QLatin1Char('0')));
    }
    panel.cxbnGoGo(1);
    for (int view = 1; view < 3; ++view) {
        panel.viewTabClicked(view);
        shot(QStringLiteral("page01_view%1").arg(view));
    }
    panel.cxbnGoGo(5);
    panel.topicClicked(15);
    shot(QStringLiteral("page05_topic11"));
    panel.cxbnGoGo(11);
    panel.topicClicked(45);
    shot(QStringLiteral("page11_thanks"));
    for (const auto& m : messages.shown)
        std::fprintf(stderr, "lookups_shot_host: message %s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return saved ? 0 : 1;
}
