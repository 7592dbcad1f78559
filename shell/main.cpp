#include "app_paths.h"
#include "main_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QmOrbel"));
    // The window hides to the notification area; only the exit item ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    qm::MainApp program(qm::AppPaths::fromApplication());
    switch (program.start()) {
    case qm::MainApp::Start::SecondInstance:
        return 0;
    case qm::MainApp::Start::Failed:
        return 1;
    case qm::MainApp::Start::Running:
        break;
    }
    return app.exec();
}
