#include "shell/common/forms/input_block.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

// While on, the block keeps clicks and keys from the widgets it holds and all on them, without
// disabling anything; a widget beside them is left alone, and once off all answer again.
TEST(InputBlock, RefusesInputWithoutDisabling)
{
    QWidget window;
    window.resize(200, 100);
    auto* blocked = new QWidget(&window);
    blocked->setGeometry(0, 0, 100, 100);
    auto* button = new QPushButton(QStringLiteral("开"), blocked);
    button->setGeometry(0, 0, 80, 24);
    auto* edit = new QLineEdit(blocked);
    edit->setGeometry(0, 40, 80, 20);
    auto* beside = new QPushButton(QStringLiteral("旁"), &window);
    beside->setGeometry(110, 0, 80, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy besideClicked(beside, &QPushButton::clicked);

    InputBlock block({blocked});
    block.setBlocking(true);
    EXPECT_TRUE(block.isBlocking());
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::mouseClick(beside, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(besideClicked.size(), 1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(edit->isEnabled());

    block.setBlocking(false);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

// A block destroyed while on leaves nothing behind.
TEST(InputBlock, EndsWithItsLife)
{
    QWidget window;
    auto* button = new QPushButton(&window);
    button->setGeometry(0, 0, 80, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);
    {
        InputBlock block({&window});
        block.setBlocking(true);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
}

} // namespace
} // namespace qm
