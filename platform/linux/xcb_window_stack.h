#pragma once

#include "platform/window_stack.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

namespace qm {

// Reads the stacking order of the root window's children from the X server. Changes are followed
// through the root window's substructure events (a child shown, hidden, moved, resized, restacked
// or reparented), which the X server sends once this object has selected them; each one makes a
// new generation. Made after the application object; without an X11 display it follows nothing.
class XcbWindowStack final : public WindowStack, private QAbstractNativeEventFilter
{
public:
    XcbWindowStack();
    ~XcbWindowStack() override;
    XcbWindowStack(const XcbWindowStack&) = delete;
    XcbWindowStack& operator=(const XcbWindowStack&) = delete;

    QList<Owner> ownersAt(const QList<QPoint>& points, const QList<WId>& own) const override;
    quint64 generation() const override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_rootMask = 0; // the root event mask we found, restored at the end
    bool m_watching = false;
    mutable quint64 m_generation = 0;
};

} // namespace qm
