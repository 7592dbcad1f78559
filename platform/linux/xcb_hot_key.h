#pragma once

#include "platform/hot_key.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

namespace qm {

// Alt+1 grabbed on the X11 root window; key presses arrive through a native event filter.
class XcbHotKey final : public GlobalHotKey, private QAbstractNativeEventFilter
{
public:
    XcbHotKey();
    ~XcbHotKey() override;
    bool grab() override;
    void release() override;
    bool isGrabbed() const override { return m_grabbed; }

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void ungrabAll();

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint8_t m_keycode = 0;
    bool m_grabbed = false;
    bool m_filterInstalled = false;
};

} // namespace qm
