#pragma once

#include <QPixmap>
#include <QWidget>

namespace qm {

// A picture box used as a button: faces from the main window's image list `ImgLst` (normal,
// hover, pressed) painted at its top-left, a caption picture laid over them that takes no mouse
// input. A movement over the button (bounds included) paints the hover face, leaving it paints
// the normal face; a left press paints the pressed face. A left release inside is reported; what
// is painted then is the owner's choice. A disabled button takes no mouse input.
class SkinButton final : public QWidget
{
    Q_OBJECT
public:
    SkinButton(int normalFace, int hoverFace, int pressedFace, QSize size, QWidget* parent = nullptr);

    void setCaption(const QPixmap& caption);
    enum class Face { Normal, Hover, Pressed };
    void paintFace(Face face);
    Face face() const { return m_face; }

signals:
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool inside(const QPointF& pos) const;

    int m_faces[3];
    Face m_face = Face::Normal;
    QPixmap m_caption;
};

} // namespace qm
