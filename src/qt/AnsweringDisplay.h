#pragma once
// Whether a display that Qt's X or Wayland platform could use answers.

namespace duvo {

// True when the X display in DISPLAY, or the Wayland display, accepts a
// connection or refuses it with a reason (an X display asking for an
// authorization the program lacks). The Wayland display is the descriptor in
// WAYLAND_SOCKET where that is set (answering when it is connected as a
// compositor's socket is), otherwise the one in WAYLAND_DISPLAY (or the
// default one). Writes nothing, and leaves every descriptor and variable as it
// was. Asked through the client libraries that Qt's platforms use, so that it
// answers as they would; a library that is missing counts as no answer.
bool aDisplayAnswers();

// True when `name`, the value of WAYLAND_SOCKET, names a descriptor that is a
// connected local stream socket whose other end is open, as a compositor's
// socket is. Sends nothing, and leaves the descriptor as it was.
bool waylandSocketAnswers(const char* name);

}  // namespace duvo
