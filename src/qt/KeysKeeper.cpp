#include "qt/KeysKeeper.h"

#include "qt/DesktopRequests.h"
#include "qt/WaylandActivation.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

namespace duvo {

namespace {

// How long after the program moved the keys a window manager's pick of
// another window counts as its own fallback rather than a person's choice.
constexpr int kSettleMs = 1000;
// How long a window manager's pick, or a blocked window's click, waits.
constexpr int kWaitMs = 100;
// Sendings in a row that the desktop may refuse before the keeper gives up.
constexpr int kMaxSent = 4;

// Menus and tool tips hold the keys for a moment on some platforms; they
// belong to their window.
bool ownWindow(const QWindow* window) {
    return window && window->isTopLevel() && window->type() != Qt::Popup && window->type() != Qt::ToolTip;
}

}  // namespace

KeysKeeper::KeysKeeper(std::function<QWindow*()> rightful)
    : rightful_(std::move(rightful)), wayland_(WaylandActivation::open()) {
    for (QTimer* timer : {&settling_, &nudge_, &undo_, &giveBack_}) {
        timer->setSingleShot(true);
    }
    settling_.setInterval(kSettleMs);
    nudge_.setInterval(0);
    undo_.setInterval(kWaitMs);
    giveBack_.setInterval(kWaitMs);
    // Not where the keys are with another program.
    auto backToTarget = [this] {
        const KeysPlace keys = desktopKeys();
        if (target_ && settling_.isActive() && keys.window != target_ && (keys.window || keys.nowhere)) {
            sendTo(target_);
        }
    };
    connect(&nudge_, &QTimer::timeout, this, backToTarget);
    connect(&undo_, &QTimer::timeout, this, backToTarget);
    connect(&giveBack_, &QTimer::timeout, this, [this] { sendTo(rightful_(), true); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeysKeeper::focusChanged);
    qApp->installNativeEventFilter(this);
    watchPresses();
}

KeysKeeper::~KeysKeeper() {
    qApp->removeNativeEventFilter(this);
}

bool KeysKeeper::blocked(const QWindow* window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !ownWindow(window) || window == modal) {
        return false;
    }
    for (const QWindow* p = window->transientParent(); p; p = p->transientParent()) {
        if (p == modal) {
            return false;
        }
    }
    return true;
}

void KeysKeeper::programMoved() {
    target_ = rightful_();
    sent_ = 0;
    undo_.stop();
    settling_.start();
    nudge_.start();
}

void KeysKeeper::personClicked() {
    settle();
}

bool KeysKeeper::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    if (isPress(message)) {
        settle();
        return true;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_FOCUS_OUT) {
        // The window manager took the keyboard from the program's window for
        // a key of its own (Alt+Tab): the person picks the next window.
        const auto* focus = static_cast<const xcb_focus_out_event_t*>(message);
        if (focus->mode == XCB_NOTIFY_MODE_GRAB && windowWithId(focus->event)) {
            settle();
        }
    }
    if ((event->response_type & 0x7f) == XCB_FOCUS_IN) {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        QWindow* window = focus->detail != XCB_NOTIFY_DETAIL_POINTER ? windowWithId(focus->event) : nullptr;
        if (blocked(window)) {
            giveBack_.start();
        } else if (window && window == rightful_()) {
            // The keys came back, which Qt does not report when it never saw
            // them go: the next click on a blocked window is sent back anew.
            sent_ = 0;
        }
    }
    return false;
}

void KeysKeeper::focusChanged(QWindow* now) {
    if (!ownWindow(now)) {
        return;
    }
    if (blocked(now)) {
        giveBack_.start();
    } else if (now != target_ && target_ && settling_.isActive()) {
        undo_.start();
    } else {
        sent_ = 0;
    }
}

void KeysKeeper::sendTo(QWindow* window, bool forPerson) {
    if (!window || !window->isVisible() || sent_ >= kMaxSent) {
        return;
    }
    ++sent_;
    if (wayland_) {
        wayland_->activate(*window);
    } else if (forPerson) {
        activateForPerson(*window);
    } else {
        giveKeys(*window);
    }
}

void KeysKeeper::settle() {
    target_ = nullptr;
    settling_.stop();
    nudge_.stop();
    undo_.stop();
    sent_ = 0;
}

}  // namespace duvo
