#include "qt/WaylandActivation.h"

#include <unistd.h>
#include <wayland-client.h>
#include <xdg-activation-v1-client-protocol.h>

#include <qpa/qplatformnativeinterface.h>
#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <string>

namespace duvo {

namespace {

// The seat version whose events the listeners below cover.
constexpr uint32_t kSeatVersion = 5;

WaylandActivation* self(void* data) {
    return static_cast<WaylandActivation*>(data);
}

template <typename... Arguments>
void ignoreEvent(void*, Arguments...) {}

const wl_registry_listener registryListener = {
    [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
        self(data)->globalAnnounced(registry, name, interface, version);
    },
    ignoreEvent<wl_registry*, uint32_t>,
};

const wl_seat_listener seatListener = {
    [](void* data, wl_seat*, uint32_t capabilities) { self(data)->seatCapabilities(capabilities); },
    ignoreEvent<wl_seat*, const char*>,
};

const wl_pointer_listener pointerListener = {
    [](void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t, wl_fixed_t) {
        self(data)->pointerEntered(surface);
    },
    [](void* data, wl_pointer*, uint32_t, wl_surface*) { self(data)->pointerEntered(nullptr); },
    ignoreEvent<wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t>,
    [](void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
        if (state == WL_POINTER_BUTTON_STATE_PRESSED) {
            self(data)->pointerPressed(serial);
        }
    },
    ignoreEvent<wl_pointer*, uint32_t, uint32_t, wl_fixed_t>,
    ignoreEvent<wl_pointer*>,
    ignoreEvent<wl_pointer*, uint32_t>,
    ignoreEvent<wl_pointer*, uint32_t, uint32_t>,
    ignoreEvent<wl_pointer*, uint32_t, int32_t>,
    ignoreEvent<wl_pointer*, uint32_t, int32_t>,
};

const wl_keyboard_listener keyboardListener = {
    [](void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { ::close(fd); },
    [](void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*) {
        self(data)->keyboardEntered(surface);
    },
    [](void* data, wl_keyboard*, uint32_t, wl_surface*) { self(data)->keyboardEntered(nullptr); },
    [](void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
        if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
            self(data)->keyPressed(serial);
        }
    },
    ignoreEvent<wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>,
    ignoreEvent<wl_keyboard*, int32_t, int32_t>,
};

const xdg_activation_token_v1_listener tokenListener = {
    [](void* data, xdg_activation_token_v1*, const char* token) { *static_cast<std::string*>(data) = token; },
};

QPlatformNativeInterface* native() {
    return QGuiApplication::platformNativeInterface();
}

wl_surface* surfaceOf(QWindow* window) {
    return window && window->handle() && native()
               ? static_cast<wl_surface*>(native()->nativeResourceForWindow("surface", window))
               : nullptr;
}

// Whether the surface is still one of the program's windows' (a window's
// surface goes when it hides).
bool liveSurface(const wl_surface* surface) {
    const QWindowList windows = QGuiApplication::allWindows();
    return surface && std::any_of(windows.begin(), windows.end(), [surface](QWindow* w) {
               return w->isVisible() && surfaceOf(w) == surface;
           });
}

}  // namespace

std::unique_ptr<WaylandActivation> WaylandActivation::open() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !native()) {
        return nullptr;
    }
    auto* display = static_cast<wl_display*>(native()->nativeResourceForIntegration("wl_display"));
    if (!display) {
        return nullptr;
    }
    std::unique_ptr<WaylandActivation> activation(new WaylandActivation(display));
    return activation->activation_ && activation->seat_ ? std::move(activation) : nullptr;
}

WaylandActivation::WaylandActivation(wl_display* display) : display_(display) {
    queue_ = wl_display_create_queue(display_);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
    registry_ = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry_, &registryListener, this);
    // The globals, then the seat's capabilities.
    wl_display_roundtrip_queue(display_, queue_);
    wl_display_roundtrip_queue(display_, queue_);
    // The presses are read along with Qt's events and taken in whenever the
    // program's event loop wakes up.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, &WaylandActivation::catchUp);
    }
}

WaylandActivation::~WaylandActivation() {
    if (pointer_) {
        wl_pointer_release(pointer_);
    }
    if (keyboard_) {
        wl_keyboard_release(keyboard_);
    }
    if (seat_) {
        wl_seat_release(seat_);
    }
    if (activation_) {
        xdg_activation_v1_destroy(activation_);
    }
    if (registry_) {
        wl_registry_destroy(registry_);
    }
    wl_display_flush(display_);
    wl_event_queue_destroy(queue_);
}

void WaylandActivation::globalAnnounced(wl_registry* registry, uint32_t name, const char* interface,
                                        uint32_t version) {
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !activation_) {
        activation_ = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat_ && version >= kSeatVersion) {
        seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, kSeatVersion));
        wl_seat_add_listener(seat_, &seatListener, this);
    }
}

void WaylandActivation::seatCapabilities(uint32_t capabilities) {
    if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &pointerListener, this);
    }
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !keyboard_) {
        keyboard_ = wl_seat_get_keyboard(seat_);
        wl_keyboard_add_listener(keyboard_, &keyboardListener, this);
    }
}

void WaylandActivation::pressed(uint32_t serial, wl_surface** device) {
    pressSerial_ = serial;
    pressDevice_ = device;
}

void WaylandActivation::catchUp() {
    wl_display_dispatch_queue_pending(display_, queue_);
}

std::string WaylandActivation::token() {
    catchUp();
    std::string answer;
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation_);
    xdg_activation_token_v1_add_listener(token, &tokenListener, &answer);
    if (pressDevice_ && liveSurface(*pressDevice_)) {
        xdg_activation_token_v1_set_serial(token, pressSerial_, seat_);
        xdg_activation_token_v1_set_surface(token, *pressDevice_);
    }
    xdg_activation_token_v1_commit(token);
    // The answer comes with the next round trip; a compositor that fails to
    // send it is not waited for.
    for (int trip = 0; trip < 3 && answer.empty() && wl_display_roundtrip_queue(display_, queue_) >= 0;
         ++trip) {
    }
    xdg_activation_token_v1_destroy(token);
    return answer;
}

void WaylandActivation::activate(QWindow& window) {
    wl_surface* target = surfaceOf(&window);
    if (!target) {
        return;
    }
    const std::string given = token();
    if (!given.empty()) {
        xdg_activation_v1_activate(activation_, given.c_str(), target);
        wl_display_flush(display_);
    }
}

}  // namespace duvo
