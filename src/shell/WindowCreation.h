#pragma once
// Every window of the program, created once at start-up in the order that
// their creation reactions rely on.

#include "ui/Application.h"

namespace duvo {

// The 43 creations, the login window first so that it is the main form.
// TForm37 is created three times and TForm40 twice: the globals name the
// last instances, the earlier ones stay hidden until the end.
void createWindows(TApplication& application);

// Empties every window global (the windows are gone or not made yet).
void forgetWindows();

}  // namespace duvo
