#include "platform/linux/malloc_arenas.h"
#include "platform/linux/midi_sound_font.h"
#include "platform/linux/qt_chinese_texts.h"
#include "shell/common/app_paths.h"
#include "shell/first_paint_report.h"
#include "shell/main_app.h"
#include "shell/qm_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    qm::FirstPaintReport::mark("main");
    // Before other threads allocate: what one song's streaming threads free, the next song uses.
    qm::MallocArenas::useOne();
    // Standard error tells who said what: "qm.storage warning: 无法保存设置文件…".
    qSetMessagePattern(QStringLiteral("%{category} %{type}: %{message}"));
    // Before anything starts GStreamer: MIDI songs find their sound font.
    qm::MidiSoundFont::prepare();
    QApplication app(argc, argv);
    qm::FirstPaintReport::mark("application");
    QApplication::setApplicationName(QStringLiteral("QmOrbel"));
    qm::installQtChineseTexts(app); // before any window: message boxes and dialogs speak Chinese
    // The window hides to the notification area; only the exit item ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    qm::MainApp program(qm::AppPaths::fromApplication());
    const qm::MainApp::Start started = program.start();
    if (started == qm::MainApp::Start::Running && qm::FirstPaintReport::wanted())
        new qm::FirstPaintReport(*program.mainWindow()); // owned by the window
    switch (started) {
    case qm::MainApp::Start::SecondInstance:
        return 0;
    case qm::MainApp::Start::Failed:
        return 1;
    case qm::MainApp::Start::Running:
        break;
    }
    return app.exec();
}
