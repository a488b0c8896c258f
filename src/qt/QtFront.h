#pragma once
// The generic front: for every form of the model a window, for every control
// a widget (ControlBinding), built when the form first shows or is painted.
// An application-wide event filter sends a person's keys to the model (menu
// shortcuts, key preview, key filters and focus order all stay the model's),
// follows the mouse for the hints, and keeps clicks off controls the model
// would not let a person use.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "qt/KeysKeeper.h"
#include "ui/Control.h"

class QKeyEvent;

namespace duvo {

class ControlBinding;
class FormBinding;
class TForm;

class QtFront : public QObject {
    Q_OBJECT
public:
    // Makes the widget of a control, or nullptr when the control is not of
    // its kind. parent is where the widget lies.
    using Factory = std::function<ControlBinding*(QtFront& front, TControl& control, QWidget* parent)>;

    QtFront();
    ~QtFront() override;

    // Factories added later are asked first (data-aware controls add theirs).
    void addFactory(Factory factory);

    // The form's window is made now and filled when first needed.
    void attach(TForm& form);
    // The window of the form with every widget built.
    FormBinding* ensureBuilt(TForm& form);
    // Builds the widget of a control and its children under parent.
    ControlBinding* build(TControl& control, QWidget* parent);
    // Builds the widgets of children added since.
    void reconcile(TWinControl& parent);

    static ControlBinding* bindingOf(const TControl* control);
    // The binding whose widget is w or holds it, within w's window.
    ControlBinding* bindingAt(QWidget* w) const;
    FormBinding* formBindingAt(QWidget* w) const;
    void registerWidget(QWidget* w, ControlBinding* b);
    void forgetWidget(QWidget* w);

    // Runs a call into the model from Qt: nothing may escape into Qt.
    void run(const std::function<void()>& call);
    // After a person's action: the keyboard focus follows the model's.
    void syncFocus(TForm* form);
    // The top window a message box belongs to: the active form's.
    QWidget* activeWindow() const;
    // The program gave the keys to the active form's window (see KeysKeeper).
    void keysMoved() { keeper_.programMoved(); }
    // The shown windows kept above a modal window that closed are kept above
    // the windows they belong to now.
    void ownerHidden(const FormBinding& owner);

    // While set, the forms take no input (a paint before a long wait).
    void setInputHeld(bool held) { inputHeld_ = held; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window that should hold the keys: a box or dialog that is up, else
    // the active form's.
    QWindow* keysWindow() const;
    // While a modal window is up, the program's other shown windows stand in
    // one chain under it, in the order they were last used: a window manager
    // that raises a window with those it stands above (KWin), or a click on
    // one of them, cannot put one over the modal window or its opener. They
    // stand above their owners again when no modal window is up.
    void standUnder(const QWidget& modal);
    void standAboveOwners();
    bool keyPress(QWidget* w, QKeyEvent* event);
    void hoverAt(QWidget* w);
    bool wheelForForm(QWidget* w, QEvent* event);

    std::vector<Factory> factories_;
    QHash<QWidget*, ControlBinding*> widgets_;
    std::vector<QPointer<FormBinding>> forms_;
    QPointer<ControlBinding> hovered_;
    KeysKeeper keeper_;
    bool forwarding_ = false;
    bool inputHeld_ = false;
};

}  // namespace duvo
