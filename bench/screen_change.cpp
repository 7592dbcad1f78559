// Times how long a part of a window takes to show the answer to an input: takes a picture of the
// part (asked of the X server), runs the command that gives the input (xdotool, whose own start is
// counted), and takes the picture again about every 2 ms until it has changed and then stayed as
// it is for <settle> ms. bench/check_open.sh runs it.
//
//   screen_change <window id> <x> <y> <width> <height> <settle ms> <timeout ms> -- <command...>
//
// Prints "first_change_ms=… settled_ms=…": from just before the command until the first picture
// that differs from the one before it, and until the last change. Exits 1 when nothing changed or
// the part did not settle within the timeout.
#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Part
{
    xcb_window_t window = 0;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

std::vector<uint8_t> picture(xcb_connection_t* connection, const Part& part)
{
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, part.window, part.x, part.y, part.width, part.height, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const uint8_t* data = xcb_get_image_data(reply.get());
    return {data, data + xcb_get_image_data_length(reply.get())};
}

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 10 || std::strcmp(argv[8], "--") != 0) {
        std::fprintf(stderr,
                     "usage: screen_change <window id> <x> <y> <width> <height> <settle ms> <timeout ms> -- "
                     "<command...>\n");
        return 2;
    }
    Part part;
    part.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    part.x = static_cast<int16_t>(std::atoi(argv[2]));
    part.y = static_cast<int16_t>(std::atoi(argv[3]));
    part.width = static_cast<uint16_t>(std::atoi(argv[4]));
    part.height = static_cast<uint16_t>(std::atoi(argv[5]));
    const auto settle = std::chrono::milliseconds(std::atoi(argv[6]));
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[7]));

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "screen_change: no X server\n");
        return 2;
    }
    std::vector<uint8_t> last = picture(connection, part);
    if (last.empty()) {
        std::fprintf(stderr, "screen_change: no picture of window %s\n", argv[1]);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    pid_t command = 0;
    if (posix_spawnp(&command, argv[9], nullptr, nullptr, argv + 9, environ) != 0) {
        std::fprintf(stderr, "screen_change: cannot run %s\n", argv[9]);
        return 2;
    }
    Clock::time_point firstChange{};
    Clock::time_point lastChange{};
    bool changed = false;
    for (Clock::time_point now = start; now - start < timeout; now = Clock::now()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::vector<uint8_t> seen = picture(connection, part);
        const Clock::time_point taken = Clock::now();
        if (seen != last) {
            if (!changed)
                firstChange = taken;
            changed = true;
            lastChange = taken;
            last = std::move(seen);
        } else if (changed && taken - lastChange >= settle) {
            break;
        }
    }
    int status = 0;
    waitpid(command, &status, 0);
    xcb_disconnect(connection);
    if (!changed || Clock::now() - start >= timeout) {
        std::fprintf(stderr,
                     "screen_change: %s within %lld ms\n",
                     changed ? "no settled picture" : "no change",
                     static_cast<long long>(timeout.count()));
        return 1;
    }
    std::printf("first_change_ms=%.1f settled_ms=%.1f\n", msSince(start, firstChange), msSince(start, lastChange));
    return 0;
}
