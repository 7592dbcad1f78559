// Tells whether an X selection has an owner, for the scripts that must wait until another program
// holds one (the notification area's _NET_SYSTEM_TRAY_S0 once trayer has taken it). Prints the
// owner's window id and ends with 0; ends with 1 when nobody owns the selection, 2 when no X
// server answers. Usage: selection_owner <selection name>
#include "platform/linux/xcb_helpers.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct Disconnect
{
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <selection name>\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<xcb_connection_t, Disconnect> c(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(c.get())) {
        std::fprintf(stderr, "selection_owner: no X server\n");
        return 2;
    }
    const char* name = argv[1];
    const qm::XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        c.get(), xcb_intern_atom(c.get(), 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    if (!atom)
        return 2;
    const qm::XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), atom->atom), nullptr));
    if (!owner)
        return 2;
    if (owner->owner == XCB_NONE)
        return 1;
    std::printf("0x%x\n", owner->owner);
    return 0;
}
