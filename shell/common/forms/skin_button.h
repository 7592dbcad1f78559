#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

namespace qm {

// A picture box used as a button: its faces (normal, hover, pressed) come from the skin's image
// list `ImgLst`, or are one picture that the owner sets and changes itself (setFace). A caption
// picture is drawn centred over the face; it takes no mouse input of its own.
//
// Moving over the button (its bounds included) paints the hover face; moving off it or leaving it
// paints the normal face. A left press paints the pressed face; the left release paints the normal
// face and, over the button only, clicks it. A disabled button takes no mouse input and keeps the
// face its owner painted.
class SkinButton final : public QWidget
{
    Q_OBJECT
public:
    enum class Face { Normal, Hover, Pressed };

    // A button whose owner sets the size and the face (setGeometry, setFace).
    explicit SkinButton(QWidget* parent = nullptr);
    // A button of `size` with faces by their numbers in `ImgLst`.
    SkinButton(int normalFace, int hoverFace, int pressedFace, QSize size, QWidget* parent = nullptr);

    // Draws the faces stretched to the button's size (54 x 20 faces on a 50- or 64-wide button)
    // instead of at their own size from the top-left corner.
    void stretchFaces();
    // One picture for every face, for an owner that paints the faces itself from hovered().
    void setFace(const QPixmap& face);
    void setCaption(const QPixmap& caption);

    void paintFace(Face face);
    Face face() const { return m_face; }

signals:
    // Each movement over the button: whether the pointer is inside; false when it leaves.
    void hovered(bool inside);
    void pressed(Qt::MouseButton button);
    // A mouse button released over the button.
    void released(Qt::MouseButton button);
    // The left button released over the button.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool inside(const QPointF& pos) const;

    std::array<QPixmap, 3> m_faces;
    Face m_face = Face::Normal;
    QPixmap m_caption;
};

} // namespace qm
