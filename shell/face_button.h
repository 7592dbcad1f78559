#pragma once

#include <QPixmap>
#include <QWidget>

namespace qm {

// A picture used as a button. Every mouse movement over it tells whether the pointer is inside
// (bounds included) so the owner can paint the hover or the normal face; a release counts only
// while the pointer is still over the button.
class FaceButton final : public QWidget
{
    Q_OBJECT
public:
    explicit FaceButton(QWidget* parent = nullptr);

    void setFace(const QPixmap& face);
    // The caption picture drawn over the face (transparent background).
    void setCaption(const QPixmap& caption);

signals:
    void hovered(bool inside);
    void released(Qt::MouseButton button);
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool inside(const QPoint& pos) const;

    QPixmap m_face;
    QPixmap m_caption;
};

} // namespace qm
