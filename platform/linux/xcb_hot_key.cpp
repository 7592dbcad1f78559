#include "platform/linux/xcb_hot_key.h"

#include "platform/linux/x11_connection.h"
#include "platform/log.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <initializer_list>

namespace qm {
namespace {

constexpr std::uint32_t kKeysymDigitOne = 0x31;
constexpr std::uint16_t kAlt = XCB_MOD_MASK_1;
// Num Lock and Caps Lock must not keep the hot key from working.
constexpr std::uint16_t kNumLock = XCB_MOD_MASK_2;
constexpr std::uint16_t kCapsLock = XCB_MOD_MASK_LOCK;
constexpr std::uint16_t kRelevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

std::uint8_t keycodeOf(xcb_connection_t* c, std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto cookie = xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count));
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(c, cookie, nullptr);
    if (!reply)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perCode = reply->keysyms_per_keycode;
    std::uint8_t found = 0;
    for (int i = 0; i < count && !found; ++i) {
        for (int j = 0; j < perCode; ++j) {
            if (syms[i * perCode + j] == keysym) {
                found = static_cast<std::uint8_t>(setup->min_keycode + i);
                break;
            }
        }
    }
    std::free(reply);
    return found;
}

} // namespace

XcbHotKey::XcbHotKey() = default;

XcbHotKey::~XcbHotKey()
{
    release();
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool XcbHotKey::grab()
{
    if (m_grabbed)
        return true;
    m_connection = x11Connection();
    if (!m_connection) {
        qCInfo(qmPlatform) << "no X11 display: the program runs without the hot key Alt+1";
        return false; // offscreen, Wayland
    }
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem) {
        qCWarning(qmPlatform) << "the X server has no screen: the program runs without the hot key Alt+1";
        return false;
    }
    m_root = screens.data->root;
    m_keycode = keycodeOf(m_connection, kKeysymDigitOne);
    if (!m_keycode) {
        qCWarning(qmPlatform) << "no key of the keyboard gives 1: the program runs without the hot key Alt+1";
        return false;
    }

    bool refused = false;
    for (std::uint16_t extra : {std::uint16_t(0), kNumLock, kCapsLock, std::uint16_t(kNumLock | kCapsLock)}) {
        auto cookie = xcb_grab_key_checked(m_connection,
                                           1,
                                           m_root,
                                           static_cast<std::uint16_t>(kAlt | extra),
                                           m_keycode,
                                           XCB_GRAB_MODE_ASYNC,
                                           XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            refused = true; // BadAccess: another program holds the key
            std::free(error);
        }
    }
    if (refused) {
        qCWarning(qmPlatform) << "another program holds the hot key Alt+1: the program runs without it";
        ungrabAll();
        return false;
    }
    if (!m_filterInstalled) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filterInstalled = true;
    }
    m_grabbed = true;
    return true;
}

void XcbHotKey::ungrabAll()
{
    for (std::uint16_t extra : {std::uint16_t(0), kNumLock, kCapsLock, std::uint16_t(kNumLock | kCapsLock)})
        xcb_ungrab_key(m_connection, m_keycode, m_root, static_cast<std::uint16_t>(kAlt | extra));
    xcb_flush(m_connection);
}

void XcbHotKey::release()
{
    if (!m_grabbed)
        return;
    ungrabAll();
    m_grabbed = false;
}

bool XcbHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_grabbed || eventType != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    if (key->detail != m_keycode || key->event != m_root || (key->state & kRelevant) != kAlt)
        return false;
    if (onPressed)
        onPressed();
    return true;
}

} // namespace qm
