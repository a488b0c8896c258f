#pragma once
// The keys stay in the window a person sees and the program means. A window
// that a modal window blocks, given the keys by a click on it, sends them back
// to the window that takes them. After the program moved the keys itself (a
// window shown, or a modal window, box or dialog gone), a window manager's own
// pick of another window is undone (xfwm4 gives them to the main window),
// unless a person clicked (a window manager's frame or a panel included) or
// switched windows with the keyboard (Alt+Tab).

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

namespace duvo {

class WaylandActivation;

class KeysKeeper : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // rightful: the window that should hold the keys now (the model's active
    // form's, or a box's), or nullptr.
    explicit KeysKeeper(std::function<QWindow*()> rightful);
    ~KeysKeeper() override;

    // The program moved the keys to the rightful window.
    void programMoved();
    // A person clicked: where the keys went is the person's choice.
    void personClicked();
    // A window that a modal window blocks: its activation is not the
    // person's choice, and the keys go back.
    static bool blocked(const QWindow* window);

    // Qt takes an X window's focus for its modal window's without telling
    // the program, and asks for that window itself at once, which KWin
    // refuses while the click that gave the focus is under way. Presses on
    // no window of the program's and the window manager's keyboard grabs
    // are the person's too.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void focusChanged(QWindow* now);
    // forPerson: the person clicked a blocked window (see activateForPerson).
    void sendTo(QWindow* window, bool forPerson = false);
    void settle();

    std::function<QWindow*()> rightful_;
    // Where the program moved the keys, while the desktop may still move them on.
    QPointer<QWindow> target_;
    QTimer settling_;
    // Sends the keys to the target where the desktop left them nowhere, or
    // with the window that went.
    QTimer nudge_;
    // A window manager's pick is undone a moment later, unless a person's
    // click on it follows (the click reaches the program after the window
    // manager's activation).
    QTimer undo_;
    // Sends the keys back from a blocked window a moment later, once the
    // click that gave it them is over.
    QTimer giveBack_;
    int sent_ = 0;
    // Where the platform is Wayland and the compositor offers activation.
    std::unique_ptr<WaylandActivation> wayland_;
};

}  // namespace duvo
