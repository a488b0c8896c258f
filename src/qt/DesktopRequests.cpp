#include "qt/DesktopRequests.h"

#include <wayland-client.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xdg-shell-client-protocol.h>

#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow_p.h>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace duvo {

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The X connection where the window has a native window on X11.
xcb_connection_t* connectionOf(const QWindow& window) {
    return window.handle() && onX11() ? x11Connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

void tellX11(QWindow& window, QWindow* parent) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (parent) {
        const auto parentId = static_cast<xcb_window_t>(parent->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &parentId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

xdg_toplevel* toplevelOf(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return window && native
               ? static_cast<xdg_toplevel*>(native->nativeResourceForWindow("xdg_toplevel", window))
               : nullptr;
}

void tellWayland(QWindow& window, QWindow* parent) {
    xdg_toplevel* toplevel = toplevelOf(&window);
    xdg_toplevel* parentToplevel = toplevelOf(parent);
    if (toplevel && (parentToplevel || !parent)) {
        xdg_toplevel_set_parent(toplevel, parentToplevel);
        // Sent now, so that it reaches the compositor before what the window does next.
        if (auto* display = static_cast<wl_display*>(
                QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"))) {
            wl_display_flush(display);
        }
    }
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether a window manager runs that takes the request (_NET_SUPPORTED).
bool managerTakes(xcb_connection_t* connection, xcb_atom_t request) {
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, rootOf(connection), supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    bool takes = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        takes = std::find(atoms, atoms + count, request) != atoms + count;
    }
    std::free(reply);
    return takes;
}

// Whether a window manager runs: it holds the screen's manager selection, or
// the window named on the root window as the manager's names itself (mutter,
// replacing another, is left without that name). One that ended without a
// word (a crash) leaves the names on the root window, and Qt goes on sending
// its requests there.
bool managerRuns(xcb_connection_t* connection) {
    xcb_get_selection_owner_reply_t* selection = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom(connection, "WM_S0")), nullptr);
    const bool owned = selection && selection->owner != XCB_NONE;
    std::free(selection);
    if (owned) {
        return true;
    }
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    auto named = [&](xcb_window_t window) {
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), &error);
        xcb_window_t found = XCB_NONE;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4) {
            found = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        }
        std::free(reply);
        std::free(error);
        return found;
    };
    const xcb_window_t manager = named(rootOf(connection));
    return manager != XCB_NONE && named(manager) == manager;
}

// Where no window manager runs, the X focus set directly, as Qt sets it where
// none ever ran; false where one runs.
bool focusWithoutManager(QWindow& window) {
    xcb_connection_t* connection = connectionOf(window);
    if (!connection || managerRuns(connection)) {
        return false;
    }
    // Checked: a window the manager left minimised is not mapped and takes no focus.
    std::free(xcb_request_check(
        connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
                                    static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME)));
    return true;
}

// _NET_ACTIVE_WINDOW with the source of a direct action of the person.
bool activateX11(QWindow& window) {
    xcb_connection_t* connection = connectionOf(window);
    const xcb_atom_t active = connection ? atom(connection, "_NET_ACTIVE_WINDOW") : xcb_atom_t{XCB_ATOM_NONE};
    if (active == XCB_ATOM_NONE || !managerTakes(connection, active)) {
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = active;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    return true;
}

// The X input extension, where the server has it.
const xcb_query_extension_reply_t* inputExtension(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* input =
        connection ? xcb_get_extension_data(connection, &xcb_input_id) : nullptr;
    return input && input->present ? input : nullptr;
}

}  // namespace

void watchPresses() {
    xcb_connection_t* connection = onX11() ? x11Connection() : nullptr;
    if (!inputExtension(connection)) {
        return;
    }
    // Raw events reach every client that asks, whoever grabs the pointer.
    struct {
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
    // Checked, so that a server that refuses does not put an error on Qt's queue.
    std::free(xcb_request_check(
        connection, xcb_input_xi_select_events_checked(connection, rootOf(connection), 1, &mask.head)));
}

bool isPress(const void* message) {
    const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_GE_GENERIC) {
        return false;
    }
    const xcb_query_extension_reply_t* input = inputExtension(x11Connection());
    if (!input || event->extension != input->major_opcode ||
        event->event_type != XCB_INPUT_RAW_BUTTON_PRESS) {
        return false;
    }
    const auto* press = static_cast<const xcb_input_raw_button_press_event_t*>(message);
    return press->detail >= 1 && press->detail <= 3;
}

QWindow* windowWithId(unsigned long id) {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->handle() && w->winId() == id) {
            return w;
        }
    }
    return nullptr;
}

KeysPlace desktopKeys() {
    xcb_connection_t* connection = onX11() ? x11Connection() : nullptr;
    if (!connection) {
        QWindow* focus = QGuiApplication::focusWindow();
        return {focus, focus == nullptr};
    }
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
    std::free(reply);
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || focus == rootOf(connection)) {
        return {nullptr, true};
    }
    return {windowWithId(focus), false};
}

void activateForPerson(QWindow& window) {
    if (!focusWithoutManager(window) && !activateX11(window)) {
        window.requestActivate();
    }
}

void withdrawn(QWindow& window) {
    xcb_connection_t* connection = connectionOf(window);
    if (connection && !managerRuns(connection)) {
        xcb_delete_property(connection, static_cast<xcb_window_t>(window.winId()),
                            atom(connection, "WM_STATE"));
        xcb_flush(connection);
    }
}

void giveKeys(QWindow& window) {
    if (!focusWithoutManager(window)) {
        window.requestActivate();
    }
}

void listWithProgramWindows(QWindow& window, bool listed) {
    using Xcb = QNativeInterface::Private::QXcbWindow;
    if (auto* xcb = window.nativeInterface<Xcb>()) {
        xcb->setWindowType(listed ? Xcb::Normal : Xcb::None);
    }
}

void tellDesktopParent(QWindow& window, QWindow* parent) {
    if (!window.handle() || (parent && !parent->handle())) {
        return;
    }
    if (onX11()) {
        tellX11(window, parent);
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        tellWayland(window, parent);
    }
}

}  // namespace duvo
