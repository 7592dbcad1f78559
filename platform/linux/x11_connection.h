#pragma once

#include <QGuiApplication>

struct xcb_connection_t;

namespace qm {

// The application's connection to the X server, or null where there is none (offscreen, Wayland).
inline xcb_connection_t* x11Connection()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

} // namespace qm
