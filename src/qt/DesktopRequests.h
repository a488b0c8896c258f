#pragma once
// What the program asks of the desktop for a shown window beyond what Qt asks.

class QWindow;

namespace duvo {

// Which window the shown window stands above, told at once: on X11 its
// WM_TRANSIENT_FOR, on Wayland its toplevel's parent; parent nullptr stands
// it above none. Qt tells it only when a window is mapped; the program
// changes it for shown windows while a modal window is up
// (QtFront::standUnder). Nothing on other platforms, or while either window
// has no native window.
void tellDesktopParent(QWindow& window, QWindow* parent);

// Where the desktop has put the keys: a window of the program's (Qt may
// believe another, as the window manager can give them elsewhere after
// promising them to it), or none, with nowhere set when no window of any
// program holds them.
struct KeysPlace {
    QWindow* window = nullptr;
    bool nowhere = false;
};
KeysPlace desktopKeys();

// The program's top-level window that the desktop knows by id, or nullptr.
QWindow* windowWithId(unsigned long id);

// Whether the window manager lists the window among the program's windows
// (Alt+Tab) though it stands above another: on X11 it is named a normal
// window before a dialog, which xfwm4 otherwise leaves out. A window that
// must be answered is named a dialog only. Read when the window is mapped.
void listWithProgramWindows(QWindow& window, bool listed);

// Asks the X server for the person's presses of a pointer button anywhere on
// the screen, which Qt does not see where they reach no window of the
// program's: a window manager's frame, a panel, another program's window.
void watchPresses();
// Whether the X event is such a press, of one of the first three buttons.
bool isPress(const void* event);

// The window, hidden, is no longer one a window manager shows. Where none
// runs, the state the last one left on it goes with it: a window manager that
// starts later (mutter) would show it again, while the program has it closed.
void withdrawn(QWindow& window);

// Gives the window the keys as Qt asks. On X11 where no window manager runs
// any more (one that ended without a word leaves its names on the root
// window, and Qt asks it still), the focus is set directly.
void giveKeys(QWindow& window);

// Gives the window the keys for the person who clicked another one: on X11
// asked as a direct action of the person, which a window manager does not
// weigh against the click it has just handled (KWin refuses the
// application's own request then); elsewhere as giveKeys.
void activateForPerson(QWindow& window);

}  // namespace duvo
