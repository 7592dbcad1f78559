// Animation frames copied straight to an X11 window, on a private X server (on_private_x.sh):
// the blitter's pictures on the screen, and the picture box that uses it only while nothing of its
// window lies over it.
#include "platform/linux/xcb_screen_blitter.h"
#include "shell/common/forms/animation_label.h"
#include "tests/shell/common/forms/animation_fixture.h"
#include "tests/support/private_home.h"

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::Backdrop;
using test::expected;
using test::frame;
using test::onScreen;

// The X11 blitters, counting the frames they send: kept pictures copied and pictures put.
class CountingSource final : public ScreenBlitterSource
{
public:
    struct Sent
    {
        int copies = 0;
        int puts = 0;
        int frames() const { return copies + puts; }
    } sent;

    std::unique_ptr<ScreenBlitter> blitterFor(WId window) override
    {
        auto real = m_real.blitterFor(window);
        return real ? std::make_unique<Counting>(std::move(real), sent) : nullptr;
    }

private:
    class Counting final : public ScreenBlitter
    {
    public:
        Counting(std::unique_ptr<ScreenBlitter> real, Sent& sent)
            : m_real(std::move(real))
            , m_sent(sent)
        {
        }
        Picture upload(const QImage& picture) override { return m_real->upload(picture); }
        void release(Picture picture) override { m_real->release(picture); }
        bool copy(Picture picture, QPoint at) override
        {
            ++m_sent.copies;
            return m_real->copy(picture, at);
        }
        bool put(const QImage& picture, QPoint at) override
        {
            ++m_sent.puts;
            return m_real->put(picture, at);
        }

    private:
        std::unique_ptr<ScreenBlitter> m_real;
        Sent& m_sent;
    };

    XcbScreenBlitterSource m_real;
};

// Counts the paint events a widget receives.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QImage quarters()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 15, Qt::red);
    p.fillRect(20, 15, 20, 15, QColor(10, 200, 30));
    return image;
}

TEST(XcbScreenBlitter, KeptPicturesAreCopiedOntoTheWindowUntilReleased)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    XcbScreenBlitterSource source;
    EXPECT_EQ(source.blitterFor(0), nullptr);
    const auto blitter = source.blitterFor(window.winId());
    ASSERT_NE(blitter, nullptr);
    const ScreenBlitter::Picture picture = blitter->upload(quarters());
    ASSERT_NE(picture, 0U);
    ASSERT_TRUE(blitter->copy(picture, QPoint(50, 20)));
    EXPECT_EQ(onScreen(window, QRect(50, 20, 40, 30)), quarters());
    EXPECT_EQ(onScreen(window, QRect(49, 19, 1, 1)).pixel(0, 0), qRgb(255, 255, 255)); // untouched

    blitter->release(picture);
    EXPECT_FALSE(blitter->copy(picture, QPoint(0, 0)));
    // More than one request can carry is not kept.
    QImage huge(4096, 4096, QImage::Format_RGB32);
    huge.fill(Qt::black);
    EXPECT_EQ(blitter->upload(huge), 0U);
    EXPECT_FALSE(blitter->put(huge, QPoint(0, 0)));

    // A picture shown once goes straight onto the window.
    const QImage once = quarters().mirrored(true, false);
    ASSERT_TRUE(blitter->put(once, QPoint(120, 40)));
    EXPECT_EQ(onScreen(window, QRect(120, 40, 40, 30)), once);
}

struct AnimatedWindow
{
    CountingSource source;
    Backdrop window;
    AnimationLabel* label = new AnimationLabel(&window);
    PaintCounter labelPaints;

    AnimatedWindow()
    {
        window.resize(200, 100);
        label->setGeometry(60, 30, 40, 30);
        label->setBlitterSource(&source);
        label->setPixmap(frame(Qt::green));
        label->installEventFilter(&labelPaints);
    }
    // Shows the frame of `colour` (the same picture each time, as an animation's loop does) and
    // lets the window process what it caused.
    void step(const QColor& colour)
    {
        if (!frames.contains(colour.rgb()))
            frames.insert(colour.rgb(), frame(colour));
        label->showFrame(frames.value(colour.rgb()));
        QTest::qWait(20);
    }
    QHash<QRgb, QPixmap> frames;
    QImage shown() { return onScreen(window, label->geometry()); }
};

TEST(AnimationLabelOnX11, FramesGoStraightToTheScreenOverWhatLiesBeneath)
{
    AnimatedWindow w;
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    QTest::qWait(50);

    // The first frame takes the copy of what lies beneath (the window renders it without the box).
    w.step(Qt::red);
    const int paintsBefore = w.labelPaints.paints;
    const QColor colours[] = {Qt::yellow, Qt::cyan, Qt::magenta, Qt::yellow, Qt::cyan};
    for (const QColor& c : colours) {
        w.step(c);
        EXPECT_EQ(w.shown(), expected(w.window, w.label->geometry(), frame(c))) << c.name().toStdString();
    }
    EXPECT_EQ(w.source.sent.frames(), 6);
    EXPECT_EQ(w.source.sent.copies, 2); // the frames that came round again were kept
    EXPECT_EQ(w.labelPaints.paints, paintsBefore); // nothing painted for the frames

    // The picture beneath changes: the next frames stand on the new one.
    w.window.left = Qt::white;
    w.window.right = Qt::black;
    w.window.update();
    QTest::qWait(50);
    for (const QColor c : {Qt::yellow, Qt::magenta}) {
        w.step(c);
        EXPECT_EQ(w.shown(), expected(w.window, w.label->geometry(), frame(c))) << c.name().toStdString();
    }
    EXPECT_EQ(w.source.sent.frames(), 8);
    EXPECT_EQ(w.source.sent.copies, 4);
}

TEST(AnimationLabelOnX11, AnExposedWindowShowsTheCurrentFrame)
{
    AnimatedWindow w;
    w.window.move(100, 100);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    QTest::qWait(50);
    for (const QColor c : {Qt::yellow, Qt::cyan, Qt::magenta})
        w.step(c);
    ASSERT_EQ(w.source.sent.frames(), 3);

    // Another program's window over the box, then gone: the X server asks for the area again.
    QWidget other(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    other.setAutoFillBackground(true);
    other.setPalette(QPalette(Qt::darkGreen));
    other.setGeometry(QRect(w.window.mapToGlobal(w.label->pos()), QSize(60, 50)));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::qWait(50);
    other.hide();
    QTest::qWait(100);
    EXPECT_EQ(w.shown(), expected(w.window, w.label->geometry(), frame(Qt::magenta)));
}

TEST(AnimationLabelOnX11, AWidgetOverTheBoxIsNeverDrawnOver)
{
    AnimatedWindow w;
    // A prompt docked over the lower-right part of the box.
    auto* cover = new QWidget(&w.window);
    cover->setAutoFillBackground(true);
    cover->setPalette(QPalette(QColor(200, 0, 0)));
    cover->setGeometry(80, 45, 100, 50);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    QTest::qWait(50);

    for (const QColor c : {Qt::yellow, Qt::cyan}) {
        w.step(c);
        QImage want = expected(w.window, w.label->geometry(), frame(c));
        QPainter(&want).fillRect(QRect(20, 15, 20, 15), QColor(200, 0, 0));
        EXPECT_EQ(w.shown(), want) << c.name().toStdString();
    }
    EXPECT_EQ(w.source.sent.frames(), 0);

    // Once the cover is gone the frames go straight to the screen again.
    cover->hide();
    QTest::qWait(50);
    w.step(Qt::magenta);
    EXPECT_EQ(w.shown(), expected(w.window, w.label->geometry(), frame(Qt::magenta)));
    EXPECT_EQ(w.source.sent.frames(), 1);
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qm::test::usePrivateHome(home.path());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
