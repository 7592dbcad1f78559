#include "shell/common/forms/animation_label.h"

#include <QPainter>
#include <QWindow>

namespace qm {

namespace {

// Frames kept by the display server per box; an animation has a handful.
constexpr std::size_t MaxScreenFrames = 32;
// Frames remembered as shown once, to tell an animation's loop from a sequence of new pictures.
constexpr std::size_t MaxSeenFrames = 64;

} // namespace

AnimationLabel::AnimationLabel(QWidget* parent)
    : QWidget(parent)
{
}

AnimationLabel::~AnimationLabel()
{
    releaseScreenFrames();
}

void AnimationLabel::setBlitterSource(ScreenBlitterSource* source)
{
    releaseScreenFrames();
    m_blitter.reset();
    m_blitterWindow = 0;
    m_source = source;
}

void AnimationLabel::setPixmap(const QPixmap& picture)
{
    m_pixmap = picture;
    update();
}

void AnimationLabel::showFrame(const QPixmap& frame)
{
    m_pixmap = frame;
    if (copyToScreen()) {
        m_aheadOfPaint = true;
        return;
    }
    if (!m_backdropValid && isVisible())
        captureBackdrop();
    // Opaque for this one paint: what lies beneath is in the copy. Any other cause of a paint
    // finds the box see-through again, so the widgets beneath paint as usual.
    if (m_backdropValid)
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    update();
}

void AnimationLabel::paintEvent(QPaintEvent*)
{
    if (m_capturing)
        return;
    m_aheadOfPaint = false; // what the toolkit keeps of the window now holds this frame
    QPainter p(this);
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        p.drawPixmap(0, 0, m_backdrop);
    } else {
        // Painted for another reason: what lies beneath may have changed.
        forgetBackdrop();
    }
    p.drawPixmap(contentsRect().topLeft(), m_pixmap);
}

void AnimationLabel::moveEvent(QMoveEvent* event)
{
    forgetBackdrop();
    QWidget::moveEvent(event);
}

void AnimationLabel::resizeEvent(QResizeEvent* event)
{
    forgetBackdrop();
    QWidget::resizeEvent(event);
}

void AnimationLabel::showEvent(QShowEvent* event)
{
    forgetBackdrop();
    QWidget::showEvent(event);
}

bool AnimationLabel::copyToScreen()
{
    if (!m_source || !isVisible() || m_pixmap.isNull() || devicePixelRatioF() != 1.0)
        return false;
    const QWindow* handle = window()->windowHandle();
    if (!handle || !handle->isExposed() || !nothingLiesOver() || !haveBlitter())
        return false;
    if (!m_backdropValid)
        captureBackdrop();
    const qint64 key = m_pixmap.cacheKey();
    const QPoint at = mapTo(window(), QPoint(0, 0));
    if (const auto kept = m_screenFrames.find(key); kept != m_screenFrames.end())
        return m_blitter->copy(kept->second, at);
    QImage composed = m_backdrop.toImage().convertToFormat(QImage::Format_RGB32);
    QPainter(&composed).drawPixmap(contentsRect().topLeft(), m_pixmap);
    // A frame shown again (an animation's loop) is kept by the server from then on; one shown for
    // the first time (a clock's next second) is sent as it is.
    if (m_seenFrames.contains(key)) {
        if (m_screenFrames.size() >= MaxScreenFrames)
            releaseScreenFrames();
        if (const ScreenBlitter::Picture picture = m_blitter->upload(composed); picture != 0) {
            m_screenFrames.emplace(key, picture);
            return m_blitter->copy(picture, at);
        }
    } else {
        if (m_seenFrames.size() >= MaxSeenFrames)
            m_seenFrames.clear();
        m_seenFrames.insert(key);
    }
    return m_blitter->put(composed, at);
}

// Whether the whole box is on its window with no widget over it: no child of its own, no later
// (higher) sibling of it or of a parent overlapping it, and no parent cutting it off.
bool AnimationLabel::nothingLiesOver() const
{
    for (const QObject* o : children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isVisible())
            return false;
    const QWidget* top = window();
    QRect area = geometry(); // in the parent's coordinates
    for (const QWidget* w = this; w != top; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(area))
            return false;
        bool above = false;
        for (const QObject* o : parent->children()) {
            if (o == w) {
                above = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(o);
            if (above && sibling && !sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().intersects(area))
                return false;
        }
        area.translate(parent->pos());
    }
    return true;
}

bool AnimationLabel::haveBlitter()
{
    const WId id = window()->internalWinId();
    if (id != m_blitterWindow) {
        watchExposures(window()->windowHandle());
        releaseScreenFrames();
        m_blitter = id != 0 ? m_source->blitterFor(id) : nullptr;
        m_blitterWindow = id;
    }
    return m_blitter != nullptr;
}

bool AnimationLabel::eventFilter(QObject* watched, QEvent* event)
{
    // An exposed window is put back on the screen from what the toolkit keeps of it, which holds
    // the frame last painted, not the frames sent since: send the current one again after it.
    if (event->type() == QEvent::Expose && m_aheadOfPaint)
        QMetaObject::invokeMethod(this, &AnimationLabel::sendAgain, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void AnimationLabel::sendAgain()
{
    if (!m_aheadOfPaint)
        return;
    if (!copyToScreen())
        update();
}

void AnimationLabel::watchExposures(QWindow* handle)
{
    if (m_watched == handle)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = handle;
    if (m_watched)
        m_watched->installEventFilter(this);
}

void AnimationLabel::forgetBackdrop()
{
    m_backdropValid = false;
}

void AnimationLabel::captureBackdrop()
{
    releaseScreenFrames(); // composed over the old copy
    QWidget* top = window();
    const qreal ratio = devicePixelRatioF();
    QPixmap copy(size() * ratio);
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::transparent);
    m_capturing = true;
    top->render(&copy,
                QPoint(),
                QRegion(QRect(mapTo(top, QPoint(0, 0)), size())),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    m_capturing = false;
    m_backdrop = copy;
    m_backdropValid = true;
}

void AnimationLabel::releaseScreenFrames()
{
    if (m_blitter)
        for (const auto& [key, picture] : m_screenFrames)
            m_blitter->release(picture);
    m_screenFrames.clear();
}

} // namespace qm
