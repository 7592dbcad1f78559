/*
 * Sends real-looking input, a repaint and a self-made key event to two windows and checks which of
 * them reach the watch's callback, and that none do once the watch is destroyed.
 */
#include "shell/input_watch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

// The user's keys and clicks count wherever they go; what the program does itself does not.
TEST(InputWatchTest, CountsOnlyTheUsersInputToAnyWindow)
{
    QWidget window;
    window.resize(120, 80);
    window.show();
    QLineEdit field; // a second window, named to nobody
    field.show();
    int inputs = 0;
    {
        const InputWatch watch([&inputs] { ++inputs; });
        const struct
        {
            const char* name;
            std::function<void()> send;
            bool counts;
        } cases[] = {
            {"a key", [&] { QTest::keyClick(&field, Qt::Key_A); }, true},
            {"a click", [&] { QTest::mouseClick(&window, Qt::LeftButton); }, true},
            {"a double click", [&] { QTest::mouseDClick(&field, Qt::LeftButton); }, true},
            {"a repaint", [&] { window.repaint(); }, false},
            {"a key the program sends itself",
             [&] {
                 // QTest marks its events as spontaneous, as if they came from the window system;
                 // sendEvent clears that mark, which is what sets this key apart from the first
                 // case.
                 QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
                 QCoreApplication::sendEvent(&field, &key);
             },
             false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            inputs = 0;
            c.send();
            QCoreApplication::processEvents();
            // One click or key is several events, so only zero or more than zero is compared.
            EXPECT_EQ(inputs > 0, c.counts) << inputs;
        }
    }
    // The windows outlive the block, so this key still arrives; only the watch is gone.
    inputs = 0;
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(inputs, 0) << "nothing after the watch is gone";
}

} // namespace
} // namespace qm
