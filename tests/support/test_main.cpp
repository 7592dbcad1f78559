#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs with an offscreen QApplication, whatever environment it is started in
// (test discovery starts the binary without the test's environment).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
