#include "colour_picker/forms/form1.h"
#include "platform/fake/fake_screen_sampler.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace qm {

namespace {

QColor swatch(const Form1& form)
{
    return form.Shape1()->palette().color(QPalette::Window);
}

class Form1Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Timer1().stop(); // the test ticks by hand
    }

    QWindow* window() { return form.windowHandle(); }

    FakeScreenSampler screen;
    Form1 form{screen};
    QSignalSpy exits{&form, &Form1::exitRequested};
};

} // namespace

TEST_F(Form1Test, OpensAsTheStripCentredOnTopWithTheStartValues)
{
    EXPECT_EQ(form.size(), QSize(137, 34));
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.geometry().center(), whole.center()) << form.geometry().x() << "," << form.geometry().y();
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Chromelle(Orbel)"));
    EXPECT_FALSE(form.windowIcon().isNull());

    // The sampler runs from the start, every 50 ms.
    Form1 fresh(screen);
    EXPECT_TRUE(fresh.Timer1().isActive());
    EXPECT_EQ(fresh.Timer1().interval(), 50);

    const char* start[] = {"255", "255", "255", "00", "00", "00", "FFFFFF"};
    for (int i = 2; i <= 8; ++i)
        EXPECT_EQ(form.LbDat(i)->text(), QString::fromLatin1(start[i - 2])) << "LbDat(" << i << ")";
    EXPECT_EQ(swatch(form), QColor(Qt::white));
    for (int i = 5; i <= 7; ++i)
        EXPECT_TRUE(form.LbDat(i)->isHidden());
    EXPECT_TRUE(form.Img(0)->isVisible());
    EXPECT_FALSE(form.Img(1)->isVisible());
    for (int i = 0; i < 2; ++i) {
        const QImage face = form.Img(i)->pixmap().toImage();
        EXPECT_EQ(face.size(), QSize(28, 15)) << "Img(" << i << ")";
        EXPECT_EQ(face.pixelColor(0, 0).alpha(), 0) << "Img(" << i << ") is transparent";
    }
}

TEST_F(Form1Test, LabelsAndSwatchFollowTheSampler)
{
    const struct
    {
        QPoint at;
        QRgb rgb;
        const char* texts[3];
        const char* hex;
    } moves[] = {
        {{300, 200}, qRgb(255, 0, 0), {"255", "0", "0"}, "FF0000"},
        {{301, 200}, qRgb(10, 0, 5), {"10", "0", "5"}, "0A0005"},
        {{10, 700}, qRgb(0, 128, 255), {"0", "128", "255"}, "0080FF"},
    };
    for (const auto& m : moves) {
        screen.pointer = m.at;
        screen.pixels.insert(m.at, m.rgb);
        form.tick();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form.LbDat(2 + i)->text(), QString::fromLatin1(m.texts[i]));
        EXPECT_EQ(form.LbDat(8)->text(), QString::fromLatin1(m.hex));
        EXPECT_EQ(swatch(form), QColor(m.rgb));
    }

    // The pointer resting, the pixel changing under it: nothing is read, nothing changes.
    const int reads = screen.reads;
    screen.pixels.insert(QPoint(10, 700), qRgb(1, 1, 1));
    form.tick();
    EXPECT_EQ(screen.reads, reads);
    // A move whose read fails keeps the last colour shown.
    screen.failing = true;
    screen.pointer = QPoint(11, 700);
    form.tick();
    EXPECT_EQ(form.LbDat(8)->text(), QStringLiteral("0080FF"));
    EXPECT_EQ(swatch(form), QColor(0, 128, 255));
}

TEST_F(Form1Test, ExitFacesSwapOnHoverWithTheBoundsInside)
{
    QWidget* exit = form.Pic_exit();
    const QPoint onExit = exit->geometry().center();
    QTest::mouseMove(window(), onExit);
    EXPECT_TRUE(form.Img(1)->isVisible());
    EXPECT_FALSE(form.Img(0)->isVisible());
    QTest::mouseMove(window(), QPoint(40, 10));
    EXPECT_TRUE(form.Img(0)->isVisible());
    EXPECT_FALSE(form.Img(1)->isVisible());

    // With a button held the moves keep coming to the button: its right and bottom bounds still
    // count as inside, one pixel beyond does not.
    const struct
    {
        QPoint at;
        bool hover;
    } held[] = {{{32, 16}, true}, {{0, 0}, true}, {{33, 5}, false}, {{5, 17}, false}, {{-1, 5}, false}};
    for (const auto& h : held) {
        QMouseEvent move(QEvent::MouseMove, h.at, exit->mapToGlobal(h.at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(exit, &move);
        EXPECT_EQ(form.Img(1)->isVisible(), h.hover) << h.at.x() << "," << h.at.y();
        EXPECT_EQ(form.Img(0)->isVisible(), !h.hover) << h.at.x() << "," << h.at.y();
    }
}

TEST_F(Form1Test, OnlyALeftClickOnTheExitButtonEnds)
{
    const QPoint onExit = form.Pic_exit()->geometry().center();
    QTest::mouseClick(window(), Qt::RightButton, {}, onExit);
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(60, 10));
    // Pressed on the button, released off it.
    QTest::mousePress(window(), Qt::LeftButton, {}, onExit);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_EQ(exits.count(), 0);
    QTest::mouseClick(window(), Qt::LeftButton, {}, onExit);
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(Form1Test, LeftDragOnTheBodyMovesTheWindowOtherButtonsDoNothing)
{
    const QPoint start = form.pos();
    // A press on the white panel reaches the window (the panel takes no mouse input).
    QTest::mousePress(window(), Qt::RightButton, {}, QPoint(70, 10));
    QTest::mouseMove(window(), QPoint(90, 25));
    QTest::mouseRelease(window(), Qt::RightButton, {}, QPoint(90, 25));
    EXPECT_EQ(form.pos(), start);

    QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(70, 10));
    QTest::mouseMove(window(), QPoint(90, 25));
    EXPECT_EQ(form.pos(), start + QPoint(20, 15));
    // The window has come along: the pointer lies where it was pressed in the window.
    QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(70, 10));
    EXPECT_EQ(form.pos(), start + QPoint(20, 15));
    // After the release the window stays where it is.
    QTest::mouseMove(window(), QPoint(10, 10));
    EXPECT_EQ(form.pos(), start + QPoint(20, 15));

    // A press on the exit button never drags.
    const QPoint moved = form.pos();
    const QPoint onExit = form.Pic_exit()->geometry().center();
    QTest::mousePress(window(), Qt::LeftButton, {}, onExit);
    QTest::mouseMove(window(), onExit + QPoint(-50, 0));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, onExit + QPoint(-50, 0));
    EXPECT_EQ(form.pos(), moved);
    EXPECT_EQ(exits.count(), 0);
}

TEST_F(Form1Test, ClosedByTheWindowManagerEnds)
{
    form.close();
    EXPECT_EQ(exits.count(), 1);
}

} // namespace qm
