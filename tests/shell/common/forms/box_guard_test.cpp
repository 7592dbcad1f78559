#include "platform/fake/fake_message_box.h"
#include "shell/common/forms/box_guard.h"
#include "shell/common/forms/skin_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

// A number box check: above `most` is rejected with `message`; a single digit gets a leading 0.
BoxGuard::Check numberRule(QLineEdit* box, int most, const QString& message)
{
    return [box, most, message]() -> std::optional<QString> {
        if (box->text().toInt() > most)
            return message;
        if (box->text().size() == 1)
            box->setText(QStringLiteral("0") + box->text());
        return std::nullopt;
    };
}

const QString kMonth = QStringLiteral("请输入正确的月份！");
const QString kDay = QStringLiteral("请输入正确的日期！");

// A shown, active form: a month box and a day box on a page, a check box, a skinned button that
// takes no focus, and a box of another form in the same window.
class BoxGuardTest : public testing::Test
{
protected:
    BoxGuardTest()
    {
        window.resize(400, 300);
        form->setGeometry(0, 0, 400, 200);
        page->setGeometry(0, 0, 400, 100);
        month->setGeometry(10, 10, 40, 20);
        day->setGeometry(60, 10, 40, 20);
        check->setGeometry(10, 110, 100, 20);
        save->setGeometry(10, 140, 54, 24);
        elsewhere->setGeometry(10, 220, 100, 20);
        guard->add(month, numberRule(month, 12, kMonth));
        guard->add(day, numberRule(day, 31, kDay));
        QObject::connect(save, &SkinButton::clicked, [this] { ++saves; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    FakeMessageBox messages;
    QWidget window;
    QWidget* form = new QWidget(&window);
    QWidget* page = new QWidget(form);
    QLineEdit* month = new QLineEdit(QStringLiteral("11"), page);
    QLineEdit* day = new QLineEdit(QStringLiteral("01"), page);
    QCheckBox* check = new QCheckBox(QStringLiteral("开启"), form);
    SkinButton* save = new SkinButton(form);
    QLineEdit* elsewhere = new QLineEdit(&window);
    BoxGuard* guard = new BoxGuard(messages, form);
    int saves = 0;
};

TEST_F(BoxGuardTest, EveryWayOutOfARejectedBoxShowsTheMessageAndStops)
{
    const struct
    {
        const char* name;
        std::function<void()> leave;
        std::function<bool()> done; // whether the action ran
    } ways[] = {
        {"Tab", [&] { QTest::keyClick(month, Qt::Key_Tab); }, [&] { return day->hasFocus(); }},
        {"Shift+Tab",
         [&] { QTest::keyClick(month, Qt::Key_Backtab, Qt::ShiftModifier); },
         [&] { return !month->hasFocus(); }},
        {"click another box", [&] { QTest::mouseClick(day, Qt::LeftButton); }, [&] { return day->hasFocus(); }},
        {"click a check box",
         [&] { QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 10)); },
         [&] { return check->isChecked(); }},
        {"click a button without focus", [&] { QTest::mouseClick(save, Qt::LeftButton); }, [&] { return saves > 0; }},
        {"click a check box through the window system",
         [&] { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, check->mapTo(&window, QPoint(5, 10))); },
         [&] { return check->isChecked(); }},
        {"an action that asks",
         [&] {
             if (guard->allowLeave())
                 ++saves;
         },
         [&] { return saves > 0; }},
    };
    for (const auto& w : ways) {
        check->setChecked(false);
        saves = 0;
        typeInto(month, QStringLiteral("13"));
        messages.shown.clear();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            w.leave();
            ASSERT_EQ(messages.shown.size(), attempt) << w.name << ": one message each attempt";
            EXPECT_EQ(messages.shown.last().title, "错误") << w.name;
            EXPECT_EQ(messages.shown.last().text, kMonth) << w.name;
            EXPECT_TRUE(month->hasFocus()) << w.name;
            EXPECT_FALSE(w.done()) << w.name;
            EXPECT_EQ(month->text(), "13") << w.name;
        }
        typeInto(month, QStringLiteral("4"));
        w.leave();
        EXPECT_EQ(messages.shown.size(), 2) << w.name;
        EXPECT_TRUE(w.done()) << w.name << ": a value that passes lets the action run";
        EXPECT_EQ(month->text(), "04") << w.name << ": the check's correction";
    }
}

TEST_F(BoxGuardTest, CheckAllNamesTheFirstRejectionAndFocusesIt)
{
    // What the form loaded stands as it came: an empty or old value is no rejection.
    check->setFocus();
    month->setText(QStringLiteral("13"));
    day->setText(QStringLiteral("45"));
    EXPECT_TRUE(guard->checkAll());
    EXPECT_TRUE(messages.shown.isEmpty());

    // Typed in, both are checked, in the order they were added.
    month->setModified(true);
    day->setModified(true);
    EXPECT_FALSE(guard->checkAll());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, kMonth);
    EXPECT_TRUE(month->hasFocus());

    typeInto(month, QStringLiteral("5"));
    EXPECT_FALSE(guard->checkAll(page));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].text, kDay);
    EXPECT_TRUE(day->hasFocus());
    EXPECT_EQ(month->text(), "05");

    day->setText(QStringLiteral("45")); // loaded, but the box being typed in is checked
    EXPECT_FALSE(guard->checkAll(page));
    EXPECT_EQ(messages.shown.size(), 3);
    typeInto(day, QStringLiteral("9"));
    EXPECT_TRUE(guard->checkAll(page));
    EXPECT_EQ(day->text(), "09");
    EXPECT_EQ(messages.shown.size(), 3);
}

TEST_F(BoxGuardTest, NoCheckWhenTheBoxGoesOrItsWindowLosesTheFocus)
{
    typeInto(month, QStringLiteral("13"));
    // Another window comes up, or a menu opens: nobody left the box.
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(month, &out);
    }
    EXPECT_TRUE(messages.shown.isEmpty());

    // Outside the form nobody asks; a form around asks through its guards.
    EXPECT_TRUE(BoxGuard::allowLeaving(elsewhere));
    EXPECT_FALSE(BoxGuard::allowLeaving(&window));
    EXPECT_EQ(messages.shown.size(), 1);

    month->setEnabled(false); // a cover came
    page->hide(); // its page went
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(guard->allowLeave()) << "a box that is not shown holds nobody";
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(messages.shown.size(), 1);
}

} // namespace
} // namespace qm
