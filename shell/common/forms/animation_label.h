#pragma once

#include "platform/screen_blitter.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>
#include <memory>
#include <set>

namespace qm {

// A picture box that shows the frames of an animation over whatever lies beneath it (a skin
// picture, a page). The frame is drawn at the top-left corner of the contents rectangle.
//
// A plain label with a see-through frame makes every widget under it paint again at each frame;
// this one keeps a copy of what lies beneath and paints just that copy and the frame. Given a
// blitter source, it goes further: each frame, composed over the copy, is sent straight to the
// window (and kept by the display server once it comes round again, so an animation's loop costs
// one small request a frame): nothing is painted, as long as nothing of the window lies over the
// box (otherwise it paints as before).
//
// The copy is taken again after anything else has made the box paint (the window exposed, a
// picture under it changed), and after the box was moved, resized or shown, so a frame never
// stands on a stale background.
class AnimationLabel : public QWidget
{
public:
    explicit AnimationLabel(QWidget* parent = nullptr);
    ~AnimationLabel() override;

    // Where the frames may go straight to the screen (null: always painted). The source must
    // outlive the box.
    void setBlitterSource(ScreenBlitterSource* source);

    // Shows `picture` at once (the first frame; no copy of what lies beneath is taken).
    void setPixmap(const QPixmap& picture);
    QPixmap pixmap() const { return m_pixmap; }

    // Shows the next frame of the animation.
    void showFrame(const QPixmap& frame);

    // Whether the next frame is drawn over the kept copy (for tests).
    bool hasBackdrop() const { return m_backdropValid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool copyToScreen();
    bool nothingLiesOver() const;
    bool haveBlitter();
    void watchExposures(QWindow* handle);
    void sendAgain();
    void forgetBackdrop();
    void captureBackdrop();
    void releaseScreenFrames();

    QPixmap m_pixmap;
    QPixmap m_backdrop;
    bool m_backdropValid = false;
    bool m_capturing = false; // paints nothing while the copy is taken

    ScreenBlitterSource* m_source = nullptr;
    std::unique_ptr<ScreenBlitter> m_blitter;
    WId m_blitterWindow = 0; // the native window m_blitter copies to (or was refused for)
    std::map<qint64, ScreenBlitter::Picture> m_screenFrames; // by the frame's cache key
    std::set<qint64> m_seenFrames; // cache keys of the frames shown so far
    bool m_aheadOfPaint = false; // the screen shows a frame sent after the box last painted
    QPointer<QWindow> m_watched; // the native window whose exposures resend the frame
};

} // namespace qm
