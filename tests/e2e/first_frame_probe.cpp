// Watches an X screen for top-level windows being mapped and unmapped and
// tells, for each, whether the first picture the screen showed of its area
// was the settled one: it reads the area the moment the change is reported,
// then every few milliseconds until it has settled, and compares the first
// reading with the last. For a map that is the window's own first frame;
// for an unmap, what lay beneath it, uncovered.
//
//   first_frame_probe SECONDS     (on $DISPLAY; one line per map and unmap)
//
// Line: "WxH first|after=own|black|foreign black=P% same=P%", P the share of
// the first reading's pixels that are black / equal to the settled reading.
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSampleEvery = std::chrono::milliseconds(3);
constexpr auto kSettledAfter = std::chrono::milliseconds(400);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Watch {
    const char *what = "first";
    xcb_window_t window = 0; // follows the window's moves while it is mapped
    Rect rect;
    Clock::time_point mapped;
    Clock::time_point nextSample;
    bool gone = false; // unmapped: later readings would show what lies beneath
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> last;
};

// The window's area as the screen shows it, 0x00RRGGBB per pixel; empty when
// the area lies off the screen or the server refuses.
std::vector<std::uint32_t> readArea(xcb_connection_t *c, xcb_window_t root, const xcb_screen_t *screen,
                                    Rect r)
{
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > screen->width_in_pixels ||
        r.y + r.h > screen->height_in_pixels)
        return {};
    const auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(r.x),
                                      static_cast<std::int16_t>(r.y), static_cast<std::uint16_t>(r.w),
                                      static_cast<std::uint16_t>(r.h), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(c, cookie, nullptr), &std::free);
    // 24-bit screens here keep a pixel in 32 bits.
    if (!reply || xcb_get_image_data_length(reply.get()) != r.w * r.h * 4)
        return {};
    const auto *data = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(reply.get()));
    std::vector<std::uint32_t> pixels(data, data + r.w * r.h);
    for (std::uint32_t &p : pixels)
        p &= 0xffffffu;
    return pixels;
}

void report(const Watch &w)
{
    if (w.first.empty() || w.first.size() != w.last.size()) {
        std::printf("%dx%d %s=unread\n", w.rect.w, w.rect.h, w.what);
        return;
    }
    std::size_t black = 0, same = 0;
    for (std::size_t i = 0; i < w.first.size(); ++i) {
        black += w.first[i] == 0;
        same += w.first[i] == w.last[i];
    }
    const double n = static_cast<double>(w.first.size());
    const double blackShare = 100.0 * static_cast<double>(black) / n;
    const double sameShare = 100.0 * static_cast<double>(same) / n;
    const char *verdict = sameShare >= 90.0 ? "own" : blackShare >= 25.0 ? "black" : "foreign";
    std::printf("%dx%d %s=%s black=%.0f%% same=%.0f%%\n", w.rect.w, w.rect.h, w.what, verdict, blackShare,
                sameShare);
    std::fflush(stdout);
}

// Whether the window, and the program's window inside a window manager's
// frame, are still on the screen. Asked right after a reading, it tells
// whether that reading still showed the window: the server answers requests
// in order.
bool stillShown(xcb_connection_t *c, std::initializer_list<xcb_window_t> windows)
{
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (xcb_window_t window : windows) {
        if (window != 0)
            cookies.push_back(xcb_get_window_attributes(c, window));
    }
    bool shown = true;
    for (const auto &cookie : cookies) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(c, cookie, nullptr), &std::free);
        shown = shown && reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    return shown;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SECONDS\n", argv[0]);
        return 2;
    }
    const auto end = Clock::now() + std::chrono::milliseconds(static_cast<long>(std::atof(argv[1]) * 1000));
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, Rect> where;          // every top-level window's outer rectangle
    std::map<xcb_window_t, xcb_window_t> framed; // a window manager's frame -> the window in it
    std::map<long, Watch> watching;
    long watches = 0;
    const auto watch = [&](const char *what, xcb_window_t window, Rect rect) {
        // Read at once: the request reaches the server right after the change.
        Watch w;
        w.what = what;
        w.window = window;
        w.rect = rect;
        w.first = readArea(c, root, screen, w.rect);
        if (w.first.empty() && window != 0) {
            // The events may have left the rectangle behind: ask the server.
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
            if (g) {
                w.rect = {g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
                where[window] = w.rect;
                w.first = readArea(c, root, screen, w.rect);
            }
        }
        w.mapped = Clock::now();
        w.nextSample = w.mapped + kSampleEvery;
        watching[++watches] = std::move(w);
    };
    const auto finishMapped = [&](xcb_window_t window) {
        for (auto it = watching.begin(); it != watching.end(); ++it) {
            if (it->second.window == window) {
                report(it->second);
                watching.erase(it);
                return;
            }
        }
    };
    while (Clock::now() < end) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (e->parent == root)
                    where[e->window] = {e->x, e->y, e->width + 2 * e->border_width,
                                        e->height + 2 * e->border_width};
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *e = reinterpret_cast<xcb_configure_notify_event_t *>(event);
                if (e->event == root) {
                    const Rect r{e->x, e->y, e->width + 2 * e->border_width, e->height + 2 * e->border_width};
                    where[e->window] = r;
                    for (auto &[key, w] : watching) {
                        if (w.window == e->window)
                            w.rect = r;
                    }
                }
                break;
            }
            case XCB_REPARENT_NOTIFY: {
                const auto *e = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
                if (e->parent != root) {
                    where.erase(e->window);
                    framed[e->parent] = e->window;
                }
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (e->event == root && where.count(e->window))
                    watch("first", e->window, where[e->window]);
                break;
            }
            case XCB_UNMAP_NOTIFY:
            case XCB_DESTROY_NOTIFY: {
                const auto *e = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
                finishMapped(e->window);
                if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY && e->event == root &&
                    where.count(e->window))
                    watch("after", 0, where[e->window]);
                if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
                    where.erase(e->window);
                    framed.erase(e->window);
                }
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
        const auto now = Clock::now();
        for (auto it = watching.begin(); it != watching.end();) {
            Watch &w = it->second;
            if (now >= w.nextSample && !w.gone) {
                auto pixels = readArea(c, root, screen, w.rect);
                const auto inFrame = framed.find(w.window);
                // A window going away can be read before its unmap is reported.
                w.gone = w.window != 0 &&
                         !stillShown(c, {w.window, inFrame == framed.end() ? 0 : inFrame->second});
                if (!w.gone && pixels.size() == w.first.size())
                    w.last = std::move(pixels);
                w.nextSample = now + kSampleEvery;
            }
            if (now - w.mapped >= kSettledAfter) {
                report(w);
                it = watching.erase(it);
            } else {
                ++it;
            }
        }
        if (xcb_connection_has_error(c))
            return 1;
        // Wake at the next event, or soon enough for the next reading.
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 1);
    }
    for (auto &[key, w] : watching)
        report(w);
    xcb_disconnect(c);
    return 0;
}
