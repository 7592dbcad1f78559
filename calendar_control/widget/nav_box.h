#pragma once

#include <QColor>
#include <QWidget>

namespace qm::selvane {

// A year or month box of the calendar control (64 x 20): back, forward and drop-down buttons
// around the year or month label. It paints itself and reports presses and releases.
class NavBox final : public QWidget
{
    Q_OBJECT
public:
    explicit NavBox(QWidget* parent);

    void setBackground(const QColor& color);
    // 0: all three buttons raised; 1 or 2: that button drawn pressed.
    void setPressedButton(int button);
    int pressedButton() const { return m_pressed; }

signals:
    // A press on button 1, 2 or 3 (any mouse button); presses elsewhere in the box are ignored.
    void buttonPressed(int button);
    // A press on one of the box's labels.
    void labelPressed();
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_background;
    int m_pressed = 0;
};

} // namespace qm::selvane
