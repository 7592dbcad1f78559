#include "app_paths.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QmOrbel"));
    const qm::AppPaths paths = qm::AppPaths::fromApplication();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillmoor"));
    window.resize(941, 562);
    window.show();
    return app.exec();
}
