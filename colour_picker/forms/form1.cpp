#include "colour_picker/forms/form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace qm {

namespace {

constexpr QSize clientSize(137, 34);

// The picker's pictures, drawn with the program into its own resources.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pickhue/icons/app_%1.png").arg(size), QSize(size, size));
    return icon;
}

QWidget* filled(QWidget* parent, const QRect& geometry, const QColor& color, const QString& name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    return widget;
}

QLabel* label(QWidget* parent, QPoint at, int width, const QString& text, const QColor& color)
{
    auto* lbl = new QLabel(text, parent);
    lbl->setGeometry(QRect(at, QSize(width, 12)));
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::WindowText, color);
    lbl->setPalette(pal);
    return lbl;
}

} // namespace

Form1::Form1(const ScreenSampler& screen, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_sampler(screen)
{
    setFixedSize(clientSize);
    setWindowTitle(QStringLiteral("Chromelle(Orbel)"));
    setWindowIcon(programIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 192, 192));
    setPalette(pal);
    // 宋体 9 points, as the labels are measured for, in crisp pixels as the system draws it.
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"), QStringLiteral("SimSun")});
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    setFont(font);

    // The panel for the values takes no mouse input: presses on it reach the window.
    m_picture1 = filled(this, QRect(1, 1, 135, 32), Qt::white, QStringLiteral("Picture1"));
    m_picture1->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shape1 = filled(m_picture1, QRect(0, 0, 25, 33), Qt::white, QStringLiteral("Shape1"));
    filled(m_picture1, QRect(24, 0, 1, 32), Qt::black, QStringLiteral("Line5"));
    label(m_picture1, QPoint(28, 4), 12, QStringLiteral("R:"), Qt::black);
    label(m_picture1, QPoint(64, 4), 12, QStringLiteral("G:"), Qt::black);
    label(m_picture1, QPoint(101, 4), 12, QStringLiteral("B:"), Qt::black);
    label(m_picture1, QPoint(28, 17), 24, QStringLiteral("Hex:"), Qt::black);
    const ColourTexts start = ColourTexts::atStart();
    m_lbDat[0] = label(m_picture1, QPoint(40, 4), 22, start.lbDat(2), QColor(255, 0, 0));
    m_lbDat[1] = label(m_picture1, QPoint(77, 4), 22, start.lbDat(3), QColor(0, 128, 0));
    m_lbDat[2] = label(m_picture1, QPoint(114, 4), 21, start.lbDat(4), QColor(0, 0, 255));
    // The three bytes, kept out of sight.
    for (int i = 5; i <= 7; ++i) {
        m_lbDat[static_cast<std::size_t>(i - 2)] = label(this, QPoint(-40, 0), 14, start.lbDat(i), Qt::black);
        m_lbDat[static_cast<std::size_t>(i - 2)]->hide();
    }
    QLabel* hex = label(m_picture1, QPoint(52, 17), 44, start.lbDat(8), QColor(192, 0, 192));
    hex->setAutoFillBackground(true);
    QPalette hexPal = hex->palette();
    hexPal.setColor(QPalette::Window, Qt::white);
    hex->setPalette(hexPal);
    m_lbDat[6] = hex;

    // The frame lines: top, left, bottom, right.
    filled(this, QRect(0, 0, 137, 1), Qt::black, QStringLiteral("Line1"));
    filled(this, QRect(0, 0, 1, 34), Qt::black, QStringLiteral("Line2"));
    filled(this, QRect(0, 33, 137, 1), Qt::black, QStringLiteral("Line3"));
    filled(this, QRect(136, 0, 1, 34), Qt::black, QStringLiteral("Line4"));

    // The exit button over the panel, with its two faces, which take no mouse input.
    m_picExit = filled(this, QRect(100, 17, 32, 16), Qt::white, QStringLiteral("Pic_exit"));
    m_picExit->setCursor(Qt::PointingHandCursor);
    m_picExit->setMouseTracking(true);
    m_picExit->installEventFilter(this);
    const QString faces[] = {QStringLiteral(":/pickhue/icons/exit_normal.png"),
                             QStringLiteral(":/pickhue/icons/exit_hover.png")};
    for (std::size_t i = 0; i < m_img.size(); ++i) {
        m_img[i] = new QLabel(m_picExit);
        m_img[i]->setGeometry(2, 0, 28, 15);
        m_img[i]->setPixmap(QPixmap(faces[i]));
        m_img[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_img[1]->hide();

    centreOnScreen();
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &Form1::tick);
    m_timer.start();
}

QLabel* Form1::LbDat(int index) const
{
    return m_lbDat.at(static_cast<std::size_t>(index - ColourTexts::first));
}

void Form1::tick()
{
    if (m_sampler.tick())
        showColour(m_sampler.colour(), ColourTexts::of(m_sampler.colour()));
}

void Form1::showColour(ColourValue c, const ColourTexts& texts)
{
    for (int i = ColourTexts::first; i <= ColourTexts::last; ++i)
        LbDat(i)->setText(texts.lbDat(i));
    const ColourChannels channels = splitColour(c);
    QPalette pal = m_shape1->palette();
    pal.setColor(QPalette::Window, QColor(channels.red, channels.green, channels.blue));
    m_shape1->setPalette(pal);
}

void Form1::showHover(bool hover)
{
    m_img[1]->setVisible(hover);
    m_img[0]->setVisible(!hover);
}

void Form1::centreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect whole = screen->geometry();
        move(whole.x() + (whole.width() - width()) / 2, whole.y() + (whole.height() - height()) / 2);
    }
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The window manager moves the window when it can; else the window follows the mouse itself.
    if (QWindow* window = windowHandle(); window && window->startSystemMove())
        return;
    m_dragOffset = event->globalPosition().toPoint() - pos();
}

void Form1::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_dragOffset);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset.reset();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit exitRequested();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_picExit)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        showHover(true);
        break;
    case QEvent::Leave:
        showHover(false);
        break;
    case QEvent::MouseMove: {
        // While a button is held the moves keep coming outside too: the bounds count as inside.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        showHover(at.x() >= 0 && at.x() <= m_picExit->width() && at.y() >= 0 && at.y() <= m_picExit->height());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true; // never a drag of the window
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_picExit->rect().contains(mouse->position().toPoint()))
            emit exitRequested();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
