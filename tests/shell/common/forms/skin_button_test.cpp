/*
 * Sends mouse, enter and leave events to a SkinButton and checks the face it shows and the signals
 * it gives. Most tests send events straight to a button that is never shown, so they must send the
 * leave event themselves; one test uses a shown window, where Qt works out from the pointer's
 * movement which widget is left.
 */
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

using Face = SkinButton::Face;

// Takes the position in the button's coordinates, also outside its area. A move is caused by no
// button, so the event's own button is NoButton and those kept down go in `held`.
void moveTo(QWidget* button, QPointF pos, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, pos, button->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
}

// A 54 x 24 button of the alarm panel, counting its clicks.
class SkinButtonTest : public testing::Test
{
protected:
    SkinButtonTest()
    {
        // The members are already built when the constructor's body runs, so the button can be
        // connected here. GoogleTest makes a new fixture for each test, so `clicks` starts at 0 in
        // each.
        QObject::connect(&button, &SkinButton::clicked, [this] { ++clicks; });
    }
    SkinButton button{10, 11, 12, QSize(54, 24)};
    int clicks = 0;
};

TEST_F(SkinButtonTest, MouseMovesPressesAndReleases)
{
    // On the right edge the pointer is still inside; one pixel further it is out.
    moveTo(&button, QPointF(54, 10));
    EXPECT_EQ(button.face(), Face::Hover);
    const QImage hoverFace = ImageList::imgLstImage(11).convertToFormat(QImage::Format_ARGB32);
    // The grab is cut to the size of the hover image, so only the area that image covers is
    // compared.
    EXPECT_EQ(button.grab().toImage().convertToFormat(QImage::Format_ARGB32).copy(hoverFace.rect()), hoverFace);
    // The pixels of a button 54 wide are 0 to 53, yet 54 still counts as inside; 55 is the first
    // position outside.
    moveTo(&button, QPointF(55, 10));
    EXPECT_EQ(button.face(), Face::Normal);
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.face(), Face::Normal);
    EXPECT_EQ(clicks, 0);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.face(), Face::Pressed);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    // After the click the face is Normal, not Hover, although the pointer is still over the
    // button.
    EXPECT_EQ(button.face(), Face::Normal);
}

TEST_F(SkinButtonTest, HoverFaceGoesWhenThePointerLeaves)
{
    moveTo(&button, QPointF(20, 10));
    ASSERT_EQ(button.face(), Face::Hover);
    QEvent leave(QEvent::Leave); // a pointer that jumps away sends no movement outside
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(button.face(), Face::Normal);

    // Pressed, then dragged off while the button is held.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // Outside in both directions, as the button is 54 by 24. The face has to change during the
    // drag, before the release.
    moveTo(&button, QPointF(80, 40), Qt::LeftButton);
    EXPECT_EQ(button.face(), Face::Normal);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 40));
    EXPECT_EQ(button.face(), Face::Normal);
}

TEST(SkinButtonInAWindow, LeavingInOneStepClearsTheHoverFace)
{
    QWidget window;
    window.resize(200, 100);
    // The window owns the button and deletes it, so the test does not.
    auto* button = new SkinButton(10, 11, 12, QSize(54, 24), &window);
    button->move(10, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The button covers 10 to 63 across and 10 to 33 down in the window, so this point is over it
    // and (190, 90) is well clear of it.
    QTest::mouseMove(&window, QPoint(30, 20));
    ASSERT_EQ(button->face(), Face::Hover);
    QTest::mouseMove(&window, QPoint(190, 90)); // no movement over the button's edge
    EXPECT_EQ(button->face(), Face::Normal);
}

TEST_F(SkinButtonTest, ReleaseOffTheButtonClicksNothing)
{
    QList<Qt::MouseButton> released;
    QObject::connect(&button, &SkinButton::released, [&](Qt::MouseButton b) { released.append(b); });
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 60 is beyond the width of 54. Such a release gives neither `clicked` nor `released`.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(released.isEmpty());
    EXPECT_EQ(button.face(), Face::Normal);
    // Any button released over it is told; only the left one clicks.
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(released, (QList<Qt::MouseButton>{Qt::RightButton, Qt::LeftButton}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkinButtonTest, CaptionTakesNoMouseInput)
{
    QPixmap caption(54, 23);
    caption.fill(Qt::transparent);
    button.setCaption(caption);
    // childAt passes over widgets that are transparent for the mouse, so null at the button's
    // middle means that no caption widget would catch the click.
    EXPECT_EQ(button.childAt(27, 12), nullptr);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(27, 12));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkinButtonTest, DisabledButtonKeepsTheFaceItsOwnerPainted)
{
    // Painted before the button is disabled; neither the enter, the leave nor the click that
    // follow may replace this face.
    button.paintFace(Face::Pressed); // the chosen tab
    button.setEnabled(false);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(&button, &enter);
    QApplication::sendEvent(&button, &leave);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.face(), Face::Pressed);
    EXPECT_EQ(clicks, 0);
}

TEST(SkinButtonOwnerFace, OwnerPaintsFromTheHoverSignal)
{
    SkinButton button;
    button.resize(21, 21);
    QList<bool> hovers;
    QObject::connect(&button, &SkinButton::hovered, [&](bool inside) { hovers.append(inside); });
    moveTo(&button, QPointF(21, 21));
    moveTo(&button, QPointF(22, 5));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    // The edge (21, 21) is inside, x = 22 is outside, and the leave event tells false once more:
    // the signal comes for each event, not just when the state changes.
    EXPECT_EQ(hovers, (QList<bool>{true, false, false}));

    QPixmap face(21, 21);
    face.fill(Qt::red);
    button.setFace(face);
    moveTo(&button, QPointF(5, 5));
    EXPECT_EQ(button.grab().toImage().pixelColor(10, 10), QColor(Qt::red)) << "the owner's face in every state";
}

} // namespace
} // namespace qm
