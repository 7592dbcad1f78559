#include "shell/common/forms/cover.h"
#include "shell/common/forms/skin_button.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Counts the left releases on a label that works as a button through an event filter.
class LabelClicks final : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++clicks;
        return false;
    }
    int clicks = 0;
};

// A window with a panel host holding a panel and a prompt docked beside it, and a row of buttons
// outside the host. The panel has disabled one of its own controls.
class CoverTest : public testing::Test
{
protected:
    CoverTest()
    {
        window.resize(400, 300);
        host->setGeometry(0, 40, 400, 260);
        panel->setGeometry(0, 0, 400, 260);
        prompt->setGeometry(0, 0, 400, 260);
        buttons->setGeometry(0, 0, 400, 40);
        box->setGeometry(10, 10, 100, 20);
        check->setGeometry(10, 40, 100, 20);
        ownDisabled->setGeometry(10, 70, 100, 20);
        ownDisabled->setEnabled(false);
        label->setGeometry(10, 100, 100, 20);
        label->installEventFilter(&labelClicks);
        promptBox->setGeometry(10, 200, 100, 20);
        outside->setGeometry(0, 0, 64, 21);
        QObject::connect(outside, &SkinButton::clicked, [this] { ++outsideClicks; });
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // The panel's controls: enabled, text, ticked.
    QList<QVariantList> panelState() const
    {
        QList<QVariantList> state;
        for (const QWidget* w : panel->findChildren<QWidget*>())
            state.append({w->objectName(), w->isEnabled()});
        state.append({box->text(), check->isChecked()});
        return state;
    }
    static void pressTab(int times)
    {
        for (int i = 0; i < times; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : QApplication::activeWindow(), Qt::Key_Tab);
        }
    }
    bool inPanel(const QWidget* w) const { return w && (w == panel || panel->isAncestorOf(w)); }

    QWidget window;
    QWidget* buttons = new QWidget(&window);
    SkinButton* outside = new SkinButton(buttons);
    QWidget* host = new QWidget(&window);
    QWidget* panel = new QWidget(host);
    QLineEdit* box = new QLineEdit(QStringLiteral("17"), panel);
    QCheckBox* check = new QCheckBox(QStringLiteral("开启"), panel);
    QCheckBox* ownDisabled = new QCheckBox(QStringLiteral("x"), panel);
    QLabel* label = new QLabel(QStringLiteral("现在报时"), panel);
    QWidget* prompt = new QWidget(host);
    QLineEdit* promptBox = new QLineEdit(prompt);
    LabelClicks labelClicks;
    int outsideClicks = 0;
};

TEST_F(CoverTest, CoveredPanelTakesNoFocusKeysOrClicksAndComesBackAsItWas)
{
    box->setFocus();
    ASSERT_TRUE(box->hasFocus());
    const QList<QVariantList> before = panelState();
    Cover cover;
    cover.cover(host, prompt); // the prompt beside the panel in the host: the panel is covered
    EXPECT_TRUE(cover.covers(check));
    EXPECT_FALSE(cover.covers(promptBox));
    EXPECT_FALSE(cover.covers(outside));
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_TRUE(promptBox->hasFocus()) << "the focus left the covered box for the prompt";

    for (int i = 0; i < 40; ++i) {
        pressTab(1);
        ASSERT_FALSE(inPanel(QApplication::focusWidget())) << "Tab " << i + 1;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    // Input sent straight at the covered controls, as an event filter of theirs would see it.
    QTest::keyClicks(box, QStringLiteral("99"));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, label->mapTo(&window, QPoint(5, 10)));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(box->text(), "17");
    EXPECT_EQ(labelClicks.clicks, 0);
    EXPECT_EQ(promptBox->text(), " 12") << "what was typed went to the prompt";

    // What lies outside the cover works on.
    QTest::mouseClick(outside, Qt::LeftButton);
    EXPECT_EQ(outsideClicks, 1);

    // The panel's own code enables its control while covered: it stays shut off until the cover
    // goes, and stays enabled after.
    ownDisabled->setEnabled(true);
    EXPECT_FALSE(ownDisabled->isEnabled());
    ownDisabled->setEnabled(false);

    prompt->hide(); // the prompt took the password
    EXPECT_FALSE(cover.isCovering());
    EXPECT_EQ(panelState(), before);
    EXPECT_FALSE(ownDisabled->isEnabled()) << "what the panel disabled itself stays disabled";
    EXPECT_TRUE(box->hasFocus()) << "the focus is back where it was";
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(check->isChecked());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(labelClicks.clicks, 1);
}

TEST_F(CoverTest, ManyPartsAndAPartDisabledByItsFormStayAsTheyWere)
{
    buttons->setEnabled(false); // the form had shut off its buttons itself
    Cover cover;
    cover.cover({host, buttons}, prompt);
    EXPECT_TRUE(cover.covers(outside));
    EXPECT_FALSE(buttons->isEnabled());
    cover.uncover();
    EXPECT_FALSE(buttons->isEnabled());
    EXPECT_TRUE(panel->isEnabled());

    buttons->setEnabled(true);
    {
        Cover scoped;
        scoped.cover({host, buttons}, prompt);
        EXPECT_FALSE(outside->isEnabled());
    } // going out of scope takes it away
    EXPECT_TRUE(outside->isEnabled());
    EXPECT_TRUE(panel->isEnabled());
}

TEST_F(CoverTest, HidingTheCoveredPanelEndsTheCoverButHidingTheWindowDoesNot)
{
    auto* otherPanel = new QWidget(host); // made before, hidden: not watched
    otherPanel->hide();
    Cover cover;
    int partHidden = 0;
    QObject::connect(&cover, &Cover::partHidden, [&] {
        EXPECT_FALSE(cover.isCovering()) << "the cover has gone when it tells";
        ++partHidden;
    });
    cover.cover(host, prompt);
    EXPECT_TRUE(cover.covers(otherPanel));

    window.hide(); // to the tray: the lock stays
    window.show();
    EXPECT_TRUE(cover.isCovering());
    EXPECT_FALSE(panel->isEnabled());

    panel->hide(); // another panel is shown
    EXPECT_EQ(partHidden, 1);
    EXPECT_FALSE(cover.isCovering());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(otherPanel->isEnabled());

    // Covered again, the prompt destroyed: the cover goes with it.
    panel->show();
    cover.cover(host, prompt);
    delete prompt;
    EXPECT_FALSE(cover.isCovering());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_EQ(partHidden, 1);
}

} // namespace
} // namespace qm
