#pragma once
// A form's window: the menu bar, then the client area, whose canvas holds the
// controls and scrolls under the model's vertical scroll position. The window
// follows the model's caption, size, constraints, border, stay-on-top,
// placement, window state and modality; a person's close box, resizing,
// moving, activation and mouse wheel go back to the model.

#include <QPointer>
#include <QWidget>

#include "qt/ControlBinding.h"

class QMenuBar;
class QScrollBar;

namespace duvo {

class MenuBinding;
class TForm;
class FormBinding;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(FormBinding& binding);

    QWidget* clientArea() const { return client_; }
    QWidget* canvas() const { return canvas_; }
    QScrollBar* scrollBar() const { return scroll_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void setMenuBar(QMenuBar* bar);
    int menuHeight() const;
    void layoutParts();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    FormBinding& binding_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_;
    QWidget* canvas_;
    QScrollBar* scroll_;
    int wheelRest_ = 0;
};

class FormBinding : public ControlBinding {
    Q_OBJECT
public:
    FormBinding(QtFront& front, TForm& form);
    ~FormBinding() override;

    TForm* form() const;
    FormWindow* window() const;
    bool built() const { return built_; }
    // Builds the widgets of every control (once; later calls add new ones).
    void build();

    QWidget* childContainer() const override;
    QWidget* paintedWidget() const override;
    QRect paintedArea() const override;
    void childGeometryChanged() override;
    void takeFocus() override {}

    // From the window.
    void closedByUser();
    void resizedByUser();
    void movedByUser();
    void activatedByUser();
    void wheelByUser(int steps);
    void scrolledByUser(int position);
    void stateChangedByUser();
    void applyZOrder() override;
    void applyFocus() override;
    // The modal window this one is kept above closed while this one stays:
    // it is kept above the window it belongs to now.
    void ownerHidden(const FormBinding& owner);
    // The desktop is told again that the shown window stands above its
    // owner (after it stood in a chain under a modal window).
    void standAboveOwner();

protected:
    void syncContent(Change what) override;
    void applyGeometry() override;
    void applyVisible() override;
    void applyFont() override;

private:
    void applyFrame();
    void applySize();
    void applyScroll();
    void applyMenu();
    void place();
    QRect screenArea() const;
    // Shows the window maximised, minimised or normal as the model says.
    void applyWindowState();
    // The window of the form this one is kept above, or nullptr.
    FormBinding* ownerBinding() const;
    // The desktop is told which window owner_ is (its transient parent).
    void keepAboveOwner();
    bool inModelState() const;
    // The model's bounds from before the window was maximised come back
    // when it is restored.
    void rememberNormalBounds();
    void restoreNormalBounds();
    // The model takes the client size the window got.
    void takeWindowSize();

    bool built_ = false;
    // The window this one is kept above while shown (it is then a dialog to
    // the window manager). Kept while hidden: the window stays a dialog, as a
    // change of type would make its native window anew, which xfwm4 then
    // places by another frame.
    QPointer<FormBinding> owner_;
    Qt::WindowFlags flags_;
    MenuBinding* menu_ = nullptr;
    const void* menuModel_ = nullptr;
    QRect normalBounds_;
    // The size the window manager first gave the window maximised, and
    // whether a report that it is no longer maximised, come while the window
    // still had that size or a frame as large as the screen's free area, waits
    // for another size.
    QSize maximizedSize_;
    bool restorePending_ = false;
    // The shown window's own size when it was last maximised from normal.
    QSize normalSize_;
};

}  // namespace duvo
