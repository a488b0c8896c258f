// What a program's windows are on Wayland, read from its own log of what it
// asked of the compositor and heard back (WAYLAND_DEBUG=client), since no
// compositor tells a client about others. $1 is the log. Prints a line for
// each shown window, then the window holding the keys and the one under the
// pointer, fields apart by tabs:
//   window  TITLE  WIDTH  HEIGHT  PARENT'S TITLE (or "-")
//   keys    TITLE (or "-")
//   pointer TITLE (or "-")  X  Y   (the pointer's place in that window)
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

struct Toplevel {
    std::string surface;
    std::string title;
    std::string parent;
    int width = 0;
    int height = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WAYLAND_DEBUG.log\n", argv[0]);
        return 2;
    }
    std::ifstream log(argv[1]);
    if (!log) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const std::regex getSurface(
        R"re(-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))re");
    const std::regex getToplevel(R"re(-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))re");
    const std::regex setTitle(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re");
    const std::regex setParent(R"re(-> xdg_toplevel@(\d+)\.set_parent\((?:xdg_toplevel@(\d+)|nil)\))re");
    const std::regex destroy(R"re(-> xdg_toplevel@(\d+)\.destroy\(\))re");
    const std::regex geometry(
        R"re(-> xdg_surface@(\d+)\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\))re");
    const std::regex keyboard(R"re( wl_keyboard@\d+\.(enter|leave)\(\d+, wl_surface@(\d+))re");
    const std::regex pointerEnter(
        R"re( wl_pointer@\d+\.enter\(\d+, wl_surface@(\d+), ([-\d.]+), ([-\d.]+)\))re");
    const std::regex pointerMotion(R"re( wl_pointer@\d+\.motion\(\d+, ([-\d.]+), ([-\d.]+)\))re");

    std::map<std::string, std::string> surfaceOfXdg;  // xdg_surface id -> wl_surface id
    std::map<std::string, std::string> xdgOfToplevel;
    std::map<std::string, Toplevel> toplevels;  // by xdg_toplevel id
    std::map<std::string, std::pair<int, int>> sizeOfXdg;
    std::string keys;
    std::string pointerSurface;
    double px = 0, py = 0;
    std::string line;
    std::smatch m;
    while (std::getline(log, line)) {
        // Most lines are buffers and frames: only these few are looked at closely.
        const bool request = line.find("-> xdg_") != std::string::npos;
        if (!request && line.find(" wl_keyboard@") == std::string::npos &&
            line.find(" wl_pointer@") == std::string::npos) {
            continue;
        }
        if (request) {
            if (std::regex_search(line, m, getSurface)) {
                surfaceOfXdg[m[1]] = m[2];
            } else if (std::regex_search(line, m, getToplevel)) {
                xdgOfToplevel[m[2]] = m[1];
                toplevels[m[2]] = Toplevel{surfaceOfXdg[m[1]], {}, {}, 0, 0};
            } else if (std::regex_search(line, m, setTitle)) {
                toplevels[m[1]].title = m[2];
            } else if (std::regex_search(line, m, setParent)) {
                toplevels[m[1]].parent = m[2];
            } else if (std::regex_search(line, m, destroy)) {
                toplevels.erase(m[1]);
            } else if (std::regex_search(line, m, geometry)) {
                sizeOfXdg[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
            }
        } else if (std::regex_search(line, m, keyboard)) {
            keys = m[1] == "enter" ? std::string(m[2]) : std::string();
        } else if (std::regex_search(line, m, pointerEnter)) {
            pointerSurface = m[1];
            px = std::stod(m[2]);
            py = std::stod(m[3]);
        } else if (std::regex_search(line, m, pointerMotion)) {
            px = std::stod(m[1]);
            py = std::stod(m[2]);
        } else if (line.find(".leave(") != std::string::npos &&
                   line.find(" wl_pointer@") != std::string::npos) {
            pointerSurface.clear();
        }
    }
    auto titleOf = [&](const std::string& surface) {
        for (const auto& [id, t] : toplevels) {
            if (!surface.empty() && t.surface == surface) {
                return t.title;
            }
        }
        return std::string("-");
    };
    for (const auto& [id, t] : toplevels) {
        const auto size = sizeOfXdg[xdgOfToplevel[id]];
        auto parent = toplevels.find(t.parent);
        std::printf("window\t%s\t%d\t%d\t%s\n", t.title.c_str(), size.first, size.second,
                    parent == toplevels.end() ? "-" : parent->second.title.c_str());
    }
    std::printf("keys\t%s\n", titleOf(keys).c_str());
    std::printf("pointer\t%s\t%d\t%d\n", titleOf(pointerSurface).c_str(), static_cast<int>(px),
                static_cast<int>(py));
    return 0;
}
