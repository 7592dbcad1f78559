// The picker's window with the real X11 screen reading, beside a window painting known colours,
// on a private X server without a window manager (run by picker_x11.sh). The pointer is moved with
// xdotool onto each colour and onto the picker itself, and the labels and the swatch are read.
//   picker_x11_host          the checks; prints one line per check, fails when one fails
//   picker_x11_host colours  only the colour window, until it is ended (for the real program)
#include "colour_picker/forms/form1.h"
#include "platform/linux/x11_screen_sampler.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace {

int failures = 0;

void check(bool ok, const QString& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

void pause(int ms)
{
    waitFor([] { return false; }, ms);
}

void movePointer(QPoint to)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

// Blocks of 60 x 60 pixels in a row at (300, 290), just above the picker centred on a 1024 x 768
// screen; no frame; block i can be repainted.
class ColourWindow final : public QWidget
{
public:
    static constexpr int block = 60;

    explicit ColourWindow(QList<QColor> colours)
        : QWidget(nullptr, Qt::FramelessWindowHint)
        , m_colours(std::move(colours))
    {
        setWindowTitle(QStringLiteral("colours"));
        setGeometry(300, 290, block * static_cast<int>(m_colours.size()), block);
    }
    QPoint centreOf(int i) const { return geometry().topLeft() + QPoint(i * block + block / 2, block / 2); }
    void recolour(int i, const QColor& colour)
    {
        m_colours[i] = colour;
        repaint();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < m_colours.size(); ++i)
            p.fillRect(i * block, 0, block, block, m_colours[i]);
    }

private:
    QList<QColor> m_colours;
};

QString labels(const qm::Form1& form)
{
    QStringList texts;
    for (int i = 2; i <= 8; ++i)
        texts << form.LbDat(i)->text();
    return texts.join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QList<QColor> colours{QColor(255, 0, 0), QColor(10, 0, 5), QColor(0, 128, 0), QColor(255, 255, 255)};
    ColourWindow window(colours);
    window.show();
    if (argc > 1 && QByteArrayView(argv[1]) == "colours")
        return app.exec();

    qm::X11ScreenSampler screen;
    qm::Form1 form(screen);
    form.show();
    check(waitFor([&] { return form.isVisible() && window.isVisible(); }, 5000), QStringLiteral("windows shown"));
    pause(300);

    const struct
    {
        const char* texts;
    } expected[] = {{"255 0 0 FF 00 00 FF0000"},
                    {"10 0 5 0A 00 05 0A0005"},
                    {"0 128 0 00 80 00 008000"},
                    {"255 255 255 FF FF FF FFFFFF"}};
    for (int i = 0; i < colours.size(); ++i) {
        movePointer(window.centreOf(i));
        const QString want = QString::fromLatin1(expected[i].texts);
        const bool shown = waitFor([&] { return labels(form) == want; }, 2000);
        check(shown, QStringLiteral("colour %1 reads as %2 (labels: %3)").arg(i).arg(want, labels(form)));
        check(form.Shape1()->palette().color(QPalette::Window) == colours[i],
              QStringLiteral("the swatch shows colour %1").arg(i));
    }

    // The pointer resting while the pixel under it changes: the labels stay.
    window.recolour(3, QColor(0, 0, 255));
    pause(400);
    check(labels(form) == QStringLiteral("255 255 255 FF FF FF FFFFFF"),
          QStringLiteral("a resting pointer keeps its colour (labels: %1)").arg(labels(form)));
    // The next move reads the new colour.
    movePointer(window.centreOf(3) + QPoint(1, 0));
    const bool blue = waitFor([&] { return form.LbDat(8)->text() == QStringLiteral("0000FF"); }, 2000);
    check(blue, QStringLiteral("a move reads the new colour (labels: %1)").arg(labels(form)));

    // The picker samples its own pixels: its swatch (the last colour again), its white panel and
    // its black frame.
    movePointer(window.centreOf(0));
    waitFor([&] { return form.LbDat(8)->text() == QStringLiteral("FF0000"); }, 2000);
    const QPoint origin = form.geometry().topLeft();
    movePointer(origin + QPoint(10, 16));
    pause(300);
    check(form.LbDat(8)->text() == QStringLiteral("FF0000"),
          QStringLiteral("its own swatch reads as its colour (labels: %1)").arg(labels(form)));
    const struct
    {
        QPoint at;
        const char* hex;
        const char* what;
    } own[] = {{{90, 14}, "FFFFFF", "its white panel"}, {{70, 0}, "000000", "its top frame line"}};
    for (const auto& o : own) {
        movePointer(origin + o.at);
        const QString want = QString::fromLatin1(o.hex);
        const bool read = waitFor([&] { return form.LbDat(8)->text() == want; }, 2000);
        check(read, QStringLiteral("%1 reads as %2 (labels: %3)").arg(QString::fromLatin1(o.what), want, labels(form)));
    }

    // The reader itself: a pixel off the screen cannot be read, one on it reads its colour.
    check(!screen.pixelAt(QPoint(5000, 100)).has_value(), QStringLiteral("a pixel off the screen is not read"));
    check(screen.pixelAt(window.centreOf(2)) == qRgb(0, 128, 0), QStringLiteral("the reader reads a pixel directly"));
    check(screen.pointerPosition() == origin + QPoint(70, 0), QStringLiteral("the reader reads the pointer"));

    std::printf("picker_x11_host: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
