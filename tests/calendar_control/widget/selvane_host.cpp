// A small host for the calendar control: registers libselvane.so from a program folder, creates
// "Selvane.Selvane1" by its programmatic identifier and shows it with Value = 2004-01-22.
//
//   selvane_host [--program-dir DIR] [--screenshot FILE.png]
//
// With --screenshot the host saves a picture of the control once it is shown, then quits.

#include "platform/automation.h"
#include "platform/component_registry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("program-dir"), QStringLiteral("Program folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Save a PNG and quit"), QStringLiteral("file")});
    parser.process(app);

    namespace ids = qm::automation::selvane1;
    const QString programDir =
        parser.isSet(QStringLiteral("program-dir")) ? parser.value(QStringLiteral("program-dir")) : QM_PROGRAM_DIR;
    const QString library = QDir(QDir(programDir).absolutePath()).filePath(QLatin1String(ids::kLibraryFileName));

    qm::ComponentRegistry registry;
    if (const auto registered = registry.registerServer(library); !registered.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(registered.error));
        return 1;
    }
    auto created = registry.createInstance(QLatin1String(ids::kProgId));
    if (!created.control) {
        std::fprintf(stderr, "%s\n", qPrintable(created.error));
        return 1;
    }
    auto& control = *created.control;
    control.initProperties();
    control.invoke(ids::Value, qm::automation::InvokeKind::PropertyPut, {QDate(2004, 1, 22)});
    QWidget* widget = control.widget();
    widget->setWindowTitle(QStringLiteral("Selvane"));
    widget->move(20, 20);
    widget->show();

    if (parser.isSet(QStringLiteral("screenshot"))) {
        const QString file = parser.value(QStringLiteral("screenshot"));
        QTimer::singleShot(500, widget, [widget, file] {
            const bool saved = widget->grab().save(file);
            QApplication::exit(saved ? 0 : 2);
        });
    }
    return app.exec();
}
