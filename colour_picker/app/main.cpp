// Pickhue: the screen colour picker. No arguments, no settings, no single-instance check: every
// start opens another window.
#include "colour_picker/forms/form1.h"
#include "platform/linux/qt_chinese_texts.h"
#include "platform/linux/x11_screen_sampler.h"
#include "platform/linux/x11_taskbar.h"

#include <QApplication>

// The product data, where an ELF file can carry them: a section of its own, listed by
// "objcopy --dump-section pickhue_product=/dev/stdout Pickhue /dev/null" (Qt knows the name,
// version and organisation too).
[[gnu::used, gnu::section("pickhue_product")]] static const char productSection[] = {
    "ProductName=Chromelle 2.0\0"
    "FileDescription=屏幕取色器 2.0版\0"
    "CompanyName=Tamsel\0"
    "FileVersion=2.00\0"
    "ProductVersion=2.00"};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chromelle"));
    QApplication::setApplicationVersion(QStringLiteral("2.00"));
    QApplication::setOrganizationName(QStringLiteral("Tamsel"));
    qm::installQtChineseTexts(app); // Qt's own texts in Chinese, as the program's are

    qm::X11ScreenSampler screen;
    qm::Form1 form(screen);
    QObject::connect(&form, &qm::Form1::exitRequested, &app, &QCoreApplication::quit, Qt::DirectConnection);
    form.winId(); // the native window, so its state can be set before it is shown
    qm::keepOffTaskbar(*form.windowHandle());
    form.show();
    return app.exec();
}
