#pragma once
// Every window of the program in one table: its class, its global, its place
// in the creation order that the creation reactions rely on, and how its
// global (with the data its unit keeps outside the controls) is reset.

#include <span>

#include "ui/Application.h"
#include "ui/Form.h"

namespace duvo {

struct WindowEntry {
    const char* global;     // "Form4"
    const char* className;  // "TForm4"
    void (*create)(TApplication& application);
    TForm* (*instance)();  // what the global points at
    void (*reset)();       // the global points at nothing, the unit's data is back at its start
};

// The 43 creations in order, the login window first so that it is the main
// form. TForm37 is created three times and TForm40 twice: the globals name
// the last instances, the earlier ones stay hidden until the end.
std::span<const WindowEntry> windowRegistry();

// The entry of a global ("Form15"), or nullptr.
const WindowEntry* findWindow(const char* global);

void createWindows(TApplication& application);

// Resets every window global (the windows are gone or not made yet).
void forgetWindows();

}  // namespace duvo
