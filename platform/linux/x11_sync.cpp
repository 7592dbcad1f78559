#include "platform/linux/x11_sync.h"

#include "platform/linux/x11_connection.h"
#include "platform/linux/xcb_helpers.h"

namespace qm {

void syncWithX11Server()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // A request with a reply: the server answers it only after every request sent before it.
    XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace qm
