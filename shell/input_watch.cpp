#include "shell/input_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace qm {

InputWatch::InputWatch(std::function<void()> onInput)
    : m_onInput(std::move(onInput))
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputWatch::~InputWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->spontaneous()) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            m_onInput();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qm
