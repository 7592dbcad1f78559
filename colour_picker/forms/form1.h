#pragma once

#include "colour_picker/colour_sampler.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace qm {

class ScreenSampler;

// The picker's window: a frameless, always-on-top strip of 137 x 34 pixels without a taskbar
// entry, centred on the screen, that shows the colour under the mouse pointer as red, green and
// blue in decimal, as six hexadecimal digits and as a swatch. Its 50 ms sampler runs from the
// start. A left press anywhere but on the exit button moves the window with the mouse; a click on
// the exit button, or a close by the window manager, asks for the end of the program.
class Form1 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(const ScreenSampler& screen, QWidget* parent = nullptr);

    // One tick of the sampler (Timer1's timeout): the labels and the swatch show a newly read colour.
    void tick();

    QTimer& Timer1() { return m_timer; }
    const ColourSampler& sampler() const { return m_sampler; }
    QWidget* Picture1() const { return m_picture1; }
    QWidget* Shape1() const { return m_shape1; }
    // LbDat(2) to LbDat(8).
    QLabel* LbDat(int index) const;
    QWidget* Pic_exit() const { return m_picExit; }
    // Img(0) the normal face, Img(1) the hover face of the exit button.
    QLabel* Img(int index) const { return m_img.at(static_cast<std::size_t>(index)); }

signals:
    // The exit button was clicked or the window closed: the program ends.
    void exitRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showColour(ColourValue c, const ColourTexts& texts);
    void showHover(bool hover);
    void centreOnScreen();

    ColourSampler m_sampler;
    QTimer m_timer;
    QWidget* m_picture1;
    QWidget* m_shape1;
    std::array<QLabel*, 7> m_lbDat{};
    QWidget* m_picExit;
    std::array<QLabel*, 2> m_img{};
    // Where a drag without the window manager's help holds the window: the pointer's offset
    // from the window's top-left corner while the left button is down.
    std::optional<QPoint> m_dragOffset;
};

} // namespace qm
