#include "tests/support/private_home.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef QM_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Every test binary runs with an offscreen application (a QApplication for the tests of widgets,
// a QGuiApplication for the tests of logic, which link no widgets), whatever environment it is
// started in (test discovery starts the binary without the test's environment), and with a
// throw-away home folder, so nothing a test runs (Qt, GStreamer, autostart entries) can write
// into the real one.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qm::test::usePrivateHome(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
