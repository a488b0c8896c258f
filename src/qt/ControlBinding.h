#pragma once
// One widget for one control of the model. The binding is the control's view:
// it pushes every change of the model to the widget with the widget's signals
// blocked, and turns what a person does with the widget into the control's
// user actions, after which it brings the widget back in step with the model.
// The widget keeps no state of its own that the model does not have.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/Control.h"
#include "ui/ControlView.h"

class QKeyEvent;
class QMenu;

namespace duvo {

class QtFront;

class ControlBinding : public QObject, public ControlView {
    Q_OBJECT
public:
    ControlBinding(QtFront& front, TControl& control, QWidget* widget);
    ~ControlBinding() override;

    // What an edit box's context menu does with its control.
    struct EditMenuActions {
        bool readOnly = false;
        bool hasSelection = false;
        std::function<std::string()> selected;
        std::function<void(const std::string&)> paste;
        std::function<void()> removeSelection;
        std::function<void()> selectAll;
    };

    // nullptr once the control is gone.
    TControl* control() const { return control_; }
    QWidget* widget() const { return widget_; }
    QtFront& front() const { return front_; }
    // Where the children of the control lie.
    virtual QWidget* childContainer() const { return widget_; }
    // What a picture or a printout of the control paints, and which part of it.
    virtual QWidget* paintedWidget() const { return widget_; }
    virtual QRect paintedArea() const;

    void changed(TComponent& sender, Change what) final;
    // Reads the whole state of the control.
    void syncAll();
    // Stacks the children as the model does: graphic controls under windowed
    // ones, each kind in the model's order.
    void restackChildren();
    // The children are built: containers that hold them in their own way
    // (pages of a page control) take them now.
    virtual void childrenBuilt() {}
    // A child moved, was resized, shown or hidden.
    virtual void childGeometryChanged() {}

    // Keys the widget handles itself once the model let them pass: caret
    // moves. The receiver is the widget that moves its caret.
    virtual bool takesNativeKey(const QKeyEvent&) const { return false; }
    virtual QWidget* nativeKeyReceiver(const QKeyEvent&) const { return widget_; }
    // After a native key or a mouse action: tell the model where the caret is.
    virtual void afterNativeKey() {}
    // The model focused the control.
    virtual void takeFocus();
    // The model changed the stacking order (of a form: brought it to the front).
    virtual void applyZOrder();
    // A form's focused control changed.
    virtual void applyFocus() {}

protected:
    // Content: texts, items, selection, check marks, kind-specific properties.
    // Property means "everything of the control's own kind".
    virtual void syncContent(Change what) { (void)what; }
    virtual void applyGeometry();
    virtual void applyVisible();
    virtual void applyColors();
    virtual void applyFont();
    virtual void applyEnabled();
    void applyHint();
    // The palette role the control's colour paints, and whether the widget
    // fills its background with it.
    virtual QPalette::ColorRole backgroundRole() const { return QPalette::Window; }
    virtual bool fillsBackground() const { return true; }

    // Runs a person's action in the model, then syncs this widget's content
    // and the keyboard focus again.
    void act(const std::function<void()>& action);
    // A left click released over the widget is a click of the control
    // (labels, images, panels: widgets without a click of their own).
    void takeClicks(QWidget* from);
    // A left button pressed on the widget is a click of the control, which
    // focuses it; the widget then handles the press itself (caret placement).
    void clickOnPress(QWidget* from);
    // A left button pressed on the widget only focuses the control (a combo
    // box opening its list); the widget then handles the press itself.
    void focusOnPress(QWidget* from);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // True while the model's state is being pushed to the widget.
    bool syncing() const { return syncing_ > 0; }

    // An edit box's context menu: cut, copy, paste, delete, select all, the
    // way the desktop offers them. Paste is not filtered by the key reactions.
    void showEditMenu(const QPoint& globalPos, const EditMenuActions& actions);

    QtFront& front_;
    TControl* control_;
    QPointer<QWidget> widget_;

private:
    void reparentIfMoved();
    void detach();
    int syncing_ = 0;
    QObjectList clickOnRelease_;
    QObjectList clickOnPress_;
    QObjectList focusOnPress_;
    friend class SyncScope;
};

// Marks a push of the model's state: signals of the widget and of the given
// extra objects are blocked meanwhile.
class SyncScope {
public:
    explicit SyncScope(ControlBinding& binding, std::initializer_list<QObject*> extra = {});
    ~SyncScope();
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;

private:
    ControlBinding& binding_;
    std::vector<std::pair<QObject*, bool>> blocked_;
};

}  // namespace duvo
