#pragma once
// On Wayland a window gets the keys only through xdg-activation, with a token
// that names the latest press of a button or key and the surface that the
// pointer or the keys are on when the token is used. Qt asks for its tokens
// with the latest event of any kind, a release, which GNOME's mutter does not
// count as a person's action; this keeps its own watch of the presses and of
// where the pointer and the keys are, and asks with them.

#include <QObject>
#include <memory>
#include <string>

class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_seat;
struct wl_pointer;
struct wl_keyboard;
struct wl_surface;
struct xdg_activation_v1;

namespace duvo {

class WaylandActivation : public QObject {
    Q_OBJECT
public:
    // nullptr where the platform is not Wayland or the compositor offers no
    // activation (weston).
    static std::unique_ptr<WaylandActivation> open();
    ~WaylandActivation() override;

    // Asks the compositor to give the window the keys.
    void activate(QWindow& window);

    // For the protocol's listeners.
    void globalAnnounced(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    void seatCapabilities(uint32_t capabilities);
    void pointerEntered(wl_surface* surface) { pointerSurface_ = surface; }
    void keyboardEntered(wl_surface* surface) { keyboardSurface_ = surface; }
    void pointerPressed(uint32_t serial) { pressed(serial, &pointerSurface_); }
    void keyPressed(uint32_t serial) { pressed(serial, &keyboardSurface_); }

private:
    explicit WaylandActivation(wl_display* display);
    void pressed(uint32_t serial, wl_surface** device);
    // The events read for this object's queue, handled now.
    void catchUp();
    // A token for the latest press, or "" where the compositor gives none.
    std::string token();

    wl_display* display_;
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    xdg_activation_v1* activation_ = nullptr;
    wl_seat* seat_ = nullptr;
    wl_pointer* pointer_ = nullptr;
    wl_keyboard* keyboard_ = nullptr;
    wl_surface* pointerSurface_ = nullptr;
    wl_surface* keyboardSurface_ = nullptr;
    // The latest press, and where the device it came from is now.
    uint32_t pressSerial_ = 0;
    wl_surface** pressDevice_ = nullptr;
};

}  // namespace duvo
