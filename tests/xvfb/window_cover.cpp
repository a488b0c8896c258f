// What a person sees of a window under a window manager: the share of it that
// the windows stacked above it cover (from the manager's stacking order and
// every window's place with its frame), and whether it holds the keyboard
// focus. Prints "covered=<percent, rounded up> focus=<yes|no>". $1 is the
// window's id; with $2 and $3, a point inside the window, it prints instead
// whether that point is covered ("covered=yes" or "covered=no").
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<unsigned long> cardinals(Display* display, Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        auto* longs = reinterpret_cast<unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data) {
        XFree(data);
    }
    return values;
}

// The window's place on the screen, its frame included when it has one.
bool placeOf(Display* display, Window window, bool withFrame, Box& box) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    box = {x, y, x + attributes.width, y + attributes.height};
    if (withFrame) {
        std::vector<unsigned long> frame = cardinals(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
        if (frame.size() == 4) {
            box.left -= static_cast<int>(frame[0]);
            box.right += static_cast<int>(frame[1]);
            box.top -= static_cast<int>(frame[2]);
            box.bottom += static_cast<int>(frame[3]);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <window id> [x y]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Window target = std::strtoul(argv[1], nullptr, 0);
    std::vector<unsigned long> stacking =
        cardinals(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    auto at = std::find(stacking.begin(), stacking.end(), target);
    Box seen;
    if (at == stacking.end() || !placeOf(display, target, false, seen)) {
        std::fprintf(stderr, "window %s is not shown by the window manager\n", argv[1]);
        return 1;
    }
    const int width = seen.right - seen.left;
    const int height = seen.bottom - seen.top;
    std::vector<char> covered(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (auto above = at + 1; above != stacking.end(); ++above) {
        Box box;
        if (!placeOf(display, *above, true, box)) {
            continue;
        }
        for (int y = std::max(box.top, seen.top); y < std::min(box.bottom, seen.bottom); ++y) {
            for (int x = std::max(box.left, seen.left); x < std::min(box.right, seen.right); ++x) {
                covered[static_cast<std::size_t>(y - seen.top) * width + (x - seen.left)] = 1;
            }
        }
    }
    if (argc == 4) {
        const int x = std::atoi(argv[2]);
        const int y = std::atoi(argv[3]);
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        std::printf("covered=%s\n",
                    !inside || covered[static_cast<std::size_t>(y) * width + x] ? "yes" : "no");
        XCloseDisplay(display);
        return 0;
    }
    const auto hidden = std::count(covered.begin(), covered.end(), 1);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    std::printf(
        "covered=%ld focus=%s\n",
        covered.empty() ? 0L : static_cast<long>((hidden * 100 + covered.size() - 1) / covered.size()),
        focus == target ? "yes" : "no");
    XCloseDisplay(display);
    return 0;
}
