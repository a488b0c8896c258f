#pragma once
// The Qt application on the desktop's display (X or Wayland, as Qt chooses).

#include <QApplication>
#include <memory>

namespace duvo {

inline constexpr const char* kNoDisplayMessage =
    "Nie znaleziono ekranu: ustaw DISPLAY lub WAYLAND_DISPLAY (program potrzebuje pulpitu graficznego).";

// Makes the application. When no display answers (none is named, or the one
// named does not answer), the process ends with kNoDisplayMessage as the one
// line on the error stream and status 1. When the Qt platform fails otherwise
// (its plugin is missing or broken, or it cannot use the display that
// answers), it ends with status 1 after a Polish line naming the platform and
// Qt's own lines saying why. Otherwise what Qt said on the way is passed on as
// it would have been. A WAYLAND_SOCKET that names no compositor's socket names
// no Wayland display, as one that is no number does, and its descriptor is
// left to the program.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

}  // namespace duvo
