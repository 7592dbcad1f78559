#pragma once

#include <QPixmap>
#include <QWidget>

namespace qm {

// A picture drawn at its own size from the box's top-left corner, like a picture label, that
// stays cheap to repaint in parts: what needs painting is drawn one rectangle at a time. A label
// given a region of several rectangles (two small widgets over it changing in the same frame)
// would blend its whole picture span by span, and Qt hands long span runs to its thread pool.
class PictureBox final : public QWidget
{
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& picture);
    const QPixmap& pixmap() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace qm
