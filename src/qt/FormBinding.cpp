#include "qt/FormBinding.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <utility>

#include "qt/DesktopRequests.h"
#include "qt/KeysKeeper.h"
#include "qt/MenuBinding.h"
#include "qt/QtFront.h"
#include "qt/QtText.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Menu.h"

namespace duvo {

FormWindow::FormWindow(FormBinding& binding)
    : QWidget(nullptr, Qt::Window),
      binding_(binding),
      client_(new QWidget(this)),
      canvas_(new QWidget(client_)),
      scroll_(new QScrollBar(Qt::Vertical, client_)) {
    scroll_->hide();
    scroll_->setFocusPolicy(Qt::NoFocus);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) { binding_.scrolledByUser(value); });
}

void FormWindow::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        bar->show();
    }
    layoutParts();
}

int FormWindow::menuHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void FormWindow::layoutParts() {
    int top = menuHeight();
    if (menuBar_) {
        menuBar_->setGeometry(0, 0, width(), top);
    }
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
    int bar = scroll_->sizeHint().width();
    scroll_->setGeometry(client_->width() - bar, 0, bar, client_->height());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    binding_.closedByUser();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
    binding_.resizedByUser();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    binding_.movedByUser();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        binding_.activatedByUser();
    } else if (event->type() == QEvent::WindowStateChange) {
        binding_.stateChangedByUser();
    }
}

void FormWindow::wheelEvent(QWheelEvent* event) {
    // Positive steps turn towards the person (down), 120 units a step.
    wheelRest_ -= event->angleDelta().y();
    int steps = wheelRest_ / 120;
    wheelRest_ -= steps * 120;
    if (steps != 0) {
        binding_.wheelByUser(steps);
    }
    event->accept();
}

FormBinding::FormBinding(QtFront& front, TForm& form) : ControlBinding(front, form, new FormWindow(*this)) {
    widget_->setFocusPolicy(Qt::StrongFocus);
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    widget_->setWindowTitle(toQString(form.Caption()));
}

FormBinding::~FormBinding() = default;

TForm* FormBinding::form() const {
    return static_cast<TForm*>(control_);
}

FormWindow* FormBinding::window() const {
    return static_cast<FormWindow*>(widget_.data());
}

QWidget* FormBinding::childContainer() const {
    return window() ? window()->canvas() : nullptr;
}

QWidget* FormBinding::paintedWidget() const {
    return childContainer();
}

QRect FormBinding::paintedArea() const {
    TForm* f = form();
    return f ? QRect(0, f->VertScrollPosition(), f->ClientWidth(), f->ClientHeight()) : QRect();
}

void FormBinding::build() {
    TForm* f = form();
    if (!f || !window()) {
        return;
    }
    SyncScope scope(*this);
    if (built_) {
        front_.reconcile(*f);
        applyMenu();
        return;
    }
    built_ = true;
    for (TControl* c : f->controls()) {
        front_.build(*c, window()->canvas());
    }
    restackChildren();
    applyMenu();
    applyFont();
    applyColors();
    applyHint();
    syncContent(Change::Property);
    applyGeometry();
}

void FormBinding::applyFont() {
    if (built_) {
        ControlBinding::applyFont();
    }
}

void FormBinding::syncContent(Change what) {
    TForm* f = form();
    if (!built_ || !f) {
        if (f && what == Change::Caption) {
            widget_->setWindowTitle(toQString(f->Caption()));
        }
        return;
    }
    widget_->setWindowTitle(toQString(f->Caption()));
    if (what != Change::Property) {
        return;
    }
    applyMenu();
    applyFrame();
    applySize();
    applyScroll();
    if (widget_->isVisible() && !inModelState()) {
        applyWindowState();
    }
}

void FormBinding::applyFrame() {
    TForm* f = form();
    // A window kept above another is a dialog to the window manager: only
    // those get their owner as WM_TRANSIENT_FOR on X11.
    Qt::WindowFlags flags = owner_ ? Qt::Dialog : Qt::Window;
    TFormBorderStyle border = f->BorderStyle();
    switch (border) {
        case TFormBorderStyle::bsNone:
            flags |= Qt::FramelessWindowHint;
            break;
        case TFormBorderStyle::bsToolWindow:
        case TFormBorderStyle::bsSizeToolWin:
            flags = Qt::Tool;
            break;
        case TFormBorderStyle::bsDialog:
            flags = Qt::Dialog;
            break;
        default:
            break;
    }
    if (border != TFormBorderStyle::bsNone) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const TBorderIcons& icons = f->BorderIcons();
        bool plain = border == TFormBorderStyle::bsSingle || border == TFormBorderStyle::bsSizeable;
        if (icons.SystemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (icons.Minimize && plain) {
                flags |= Qt::WindowMinimizeButtonHint;
            }
            if (icons.Maximize && plain) {
                flags |= Qt::WindowMaximizeButtonHint;
            }
        }
    }
    if (flags != flags_) {
        bool shown = widget_->isVisible();
        flags_ = flags;
        widget_->setWindowFlags(flags);
        if (shown) {
            widget_->show();
        }
    }
}

void FormBinding::applySize() {
    TForm* f = form();
    FormWindow* w = window();
    int menu = w->menuHeight();
    QSize client(std::max(0, f->ClientWidth()), std::max(0, f->ClientHeight()));
    TFormBorderStyle border = f->BorderStyle();
    bool fixedBorder = border != TFormBorderStyle::bsSizeable && border != TFormBorderStyle::bsSizeToolWin;
    // Minimised from maximised, the window stays maximised underneath: a fixed
    // size would have the window manager restore it to its normal size.
    bool maximized = f->WindowState() == TWindowState::wsMaximized || widget_->isMaximized();
    const TSizeConstraints& c = f->Constraints();
    QSize min(std::max(0, c.MinWidth - f->frameWidth()), std::max(0, c.MinHeight - f->frameHeight()) + menu);
    QSize max(c.MaxWidth > 0 ? c.MaxWidth - f->frameWidth() : QWIDGETSIZE_MAX,
              c.MaxHeight > 0 ? c.MaxHeight - f->frameHeight() + menu : QWIDGETSIZE_MAX);
    if (fixedBorder && !maximized) {
        w->setFixedSize(client.width(), client.height() + menu);
        return;
    }
    w->setMinimumSize(min);
    w->setMaximumSize(max);
    if (!maximized && w->size() != QSize(client.width(), client.height() + menu)) {
        w->resize(client.width(), client.height() + menu);
    }
}

void FormBinding::applyScroll() {
    TForm* f = form();
    FormWindow* w = window();
    int range = f->AutoScroll() ? f->VertScrollRange() : 0;
    int position = f->VertScrollPosition();
    QWidget* client = w->clientArea();
    w->canvas()->setGeometry(0, -position, client->width(),
                             std::max(client->height(), f->ClientHeight() + range));
    QScrollBar* bar = w->scrollBar();
    bar->setRange(0, range);
    bar->setPageStep(std::max(1, f->ClientHeight()));
    bar->setSingleStep(10);
    bar->setValue(position);
    bar->setVisible(range > 0);
    bar->raise();
}

void FormBinding::applyMenu() {
    TForm* f = form();
    TMainMenu* menu = f->Menu();
    if (menu == menuModel_ && (menu == nullptr) == (menu_ == nullptr)) {
        if (menu_) {
            menu_->reconcile();
        }
        return;
    }
    menuModel_ = menu;
    delete menu_;
    menu_ = nullptr;
    if (menu) {
        menu_ = new MenuBinding(front_, *menu, window());
    }
    window()->setMenuBar(menu_ ? menu_->bar() : nullptr);
}

void FormBinding::applyGeometry() {
    TForm* f = form();
    if (!built_ || !f) {
        return;
    }
    applySize();
    FormWindow* w = window();
    if (f->WindowState() == TWindowState::wsNormal && w->pos() != QPoint(f->Left(), f->Top())) {
        w->move(f->Left(), f->Top());
    }
    w->layoutParts();
    applyScroll();
}

void FormBinding::childGeometryChanged() {
    if (built_) {
        applyScroll();
    }
}

QRect FormBinding::screenArea() const {
    QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

void FormBinding::place() {
    TForm* f = form();
    QRect area = screenArea();
    int x = f->Left();
    int y = f->Top();
    auto centreOn = [&](int left, int top, int width, int height) {
        x = left + (width - f->Width()) / 2;
        y = top + (height - f->Height()) / 2;
    };
    switch (f->Position()) {
        case TPosition::poScreenCenter:
        case TPosition::poDesktopCenter:
            centreOn(area.x(), area.y(), area.width(), area.height());
            break;
        case TPosition::poMainFormCenter:
        case TPosition::poOwnerFormCenter: {
            const TForm* centre = Application ? Application->MainForm() : nullptr;
            if (f->Position() == TPosition::poOwnerFormCenter && dynamic_cast<TForm*>(f->Owner())) {
                centre = static_cast<TForm*>(f->Owner());
            }
            if (centre && centre != f) {
                centreOn(centre->Left(), centre->Top(), centre->Width(), centre->Height());
            } else {
                centreOn(area.x(), area.y(), area.width(), area.height());
            }
            break;
        }
        default:
            return;
    }
    x = std::max(x, area.x());
    y = std::max(y, area.y());
    f->SetBounds(x, y, f->Width(), f->Height());
}

void FormBinding::applyVisible() {
    TForm* f = form();
    FormWindow* w = window();
    if (!f || !w) {
        return;
    }
    if (!f->Visible()) {
        const bool hadKeys = w->isActiveWindow();
        w->hide();
        w->setWindowModality(Qt::NonModal);
        if (w->windowHandle()) {
            w->windowHandle()->setTransientParent(nullptr);
        }
        if (f->modal()) {
            // A window opened beside it may stay open.
            front_.ownerHidden(*this);
        }
        if (hadKeys) {
            front_.keysMoved();
        }
        return;
    }
    build();
    SyncScope scope(*this);
    owner_ = ownerBinding();
    applyFrame();
    w->setWindowModality(f->modal() ? Qt::ApplicationModal : Qt::NonModal);
    place();
    applyGeometry();
    // Only now: placed before its native window exists, a window's frame goes
    // where the model says, as a window manager's frame size is not yet known.
    keepAboveOwner();
    applyWindowState();
    w->raise();
    w->activateWindow();
    front_.keysMoved();
    applyFocus();
}

// The window this one is kept above while shown (see TApplication::ownerOf);
// a window shown beside a modal one is thereby let take input by Qt, which
// blocks all but the modal window and the windows kept above it.
FormBinding* FormBinding::ownerBinding() const {
    TForm* owner = Application ? Application->ownerOf(*form()) : nullptr;
    auto* binding = owner ? dynamic_cast<FormBinding*>(owner->view()) : nullptr;
    if (!binding || !binding->window()) {
        return nullptr;
    }
    binding->window()->winId();
    return binding;
}

void FormBinding::keepAboveOwner() {
    widget_->winId();
    widget_->windowHandle()->setTransientParent(owner_ ? owner_->window()->windowHandle() : nullptr);
    listWithProgramWindows(*widget_->windowHandle(), !form()->modal());
}

void FormBinding::standAboveOwner() {
    if (widget_->isVisible() && widget_->windowHandle()) {
        tellDesktopParent(*widget_->windowHandle(), owner_ ? owner_->window()->windowHandle() : nullptr);
    }
}

void FormBinding::ownerHidden(const FormBinding& owner) {
    if (owner_ != &owner || !widget_->isVisible()) {
        return;
    }
    SyncScope scope(*this);
    owner_ = ownerBinding();
    applyFrame();
    keepAboveOwner();
    standAboveOwner();
}

bool FormBinding::inModelState() const {
    Qt::WindowStates s = widget_->windowState();
    switch (form()->WindowState()) {
        case TWindowState::wsMaximized:
            return s.testFlag(Qt::WindowMaximized);
        case TWindowState::wsMinimized:
            return s.testFlag(Qt::WindowMinimized);
        default:
            return !s.testFlag(Qt::WindowMaximized) && !s.testFlag(Qt::WindowMinimized);
    }
}

void FormBinding::applyWindowState() {
    TForm* f = form();
    FormWindow* w = window();
    switch (f->WindowState()) {
        case TWindowState::wsMaximized:
            if (!w->isMaximized()) {
                rememberNormalBounds();
                maximizedSize_ = QSize();
            }
            // Without a window manager nothing maximises the window: it takes
            // the screen's free area itself.
            w->setGeometry(screenArea());
            w->showMaximized();
            takeWindowSize();
            break;
        case TWindowState::wsMinimized:
            w->showMinimized();
            break;
        default:
            w->showNormal();
            restoreNormalBounds();
            break;
    }
}

void FormBinding::rememberNormalBounds() {
    TForm* f = form();
    normalBounds_ = QRect(f->Left(), f->Top(), f->Width(), f->Height());
    normalSize_ = widget_->isVisible() ? widget_->size() : QSize();
}

void FormBinding::restoreNormalBounds() {
    TForm* f = form();
    if (normalBounds_.isValid()) {
        QRect r = std::exchange(normalBounds_, QRect());
        front_.run([&] { f->SetBounds(r.x(), r.y(), r.width(), r.height()); });
    }
}

void FormBinding::takeWindowSize() {
    TForm* f = form();
    QWidget* client = window()->clientArea();
    if (client->width() != f->ClientWidth() || client->height() != f->ClientHeight()) {
        front_.run([&] { f->SetClientSize(client->width(), client->height()); });
    }
}

void FormBinding::applyZOrder() {
    if (widget_ && widget_->isVisible()) {
        widget_->raise();
        widget_->activateWindow();
        front_.keysMoved();
    }
}

void FormBinding::applyFocus() {
    TForm* f = form();
    if (!built_ || !f) {
        return;
    }
    ControlBinding* b = QtFront::bindingOf(f->ActiveControl());
    if (b) {
        b->takeFocus();
    } else if (widget_->isVisible()) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

void FormBinding::closedByUser() {
    TForm* f = form();
    if (f) {
        act([f] { f->closeByUser(); });
    }
}

void FormBinding::resizedByUser() {
    TForm* f = form();
    if (!f || !built_ || syncing() || !widget_->isVisible()) {
        return;
    }
    if (widget_->isMaximized() && !maximizedSize_.isValid()) {
        maximizedSize_ = widget_->size();
    } else if (restorePending_) {
        stateChangedByUser();
    }
    takeWindowSize();
    applyScroll();
}

void FormBinding::movedByUser() {
    TForm* f = form();
    if (!f || !built_ || syncing() || !widget_->isVisible() || widget_->isMaximized()) {
        return;
    }
    QPoint p = widget_->pos();
    if (p != QPoint(f->Left(), f->Top())) {
        SyncScope scope(*this);
        front_.run([&] { f->SetBounds(p.x(), p.y(), f->Width(), f->Height()); });
    }
}

void FormBinding::activatedByUser() {
    TForm* f = form();
    // A window a modal window blocks is not the person's choice: the keys go back.
    if (!f || syncing() || KeysKeeper::blocked(widget_->windowHandle())) {
        return;
    }
    act([f] { f->activateByUser(); });
}

void FormBinding::wheelByUser(int steps) {
    TForm* f = form();
    if (f) {
        act([f, steps] { f->wheelByUser(steps); });
    }
}

void FormBinding::scrolledByUser(int position) {
    TForm* f = form();
    if (f && !syncing()) {
        front_.run([&] { f->SetVertScrollPosition(position); });
    }
}

void FormBinding::stateChangedByUser() {
    TForm* f = form();
    if (!f || syncing() || !widget_->isVisible()) {
        return;
    }
    Qt::WindowStates s = widget_->windowState();
    TWindowState state = s.testFlag(Qt::WindowMinimized)   ? TWindowState::wsMinimized
                         : s.testFlag(Qt::WindowMaximized) ? TWindowState::wsMaximized
                                                           : TWindowState::wsNormal;
    // Mutter reports a window it maximises as normal for a moment, at the size
    // it first gave it maximised, at one whose frame fills the screen's free
    // area (its place may lag behind) or, under load, before it gave any, at
    // the program's own: it is restored only when it gets another size. A
    // window manager restores a window first maximised by the program to that
    // size of the program's, larger with its frame than the free area, and
    // one a person sized to fill the screen to the size it had.
    const QSize frame = widget_->frameGeometry().size();
    const QSize area = screenArea().size();
    const bool fills = frame.width() >= area.width() && frame.height() >= area.height();
    // The maximised size came while the window was reported normal: it is
    // the one the maximised state comes back with.
    if (state == TWindowState::wsMaximized && f->WindowState() == TWindowState::wsMaximized &&
        !maximizedSize_.isValid() && fills) {
        maximizedSize_ = widget_->size();
    }
    restorePending_ = state == TWindowState::wsNormal && f->WindowState() == TWindowState::wsMaximized &&
                      (widget_->size() == maximizedSize_ || (fills && widget_->size() != normalSize_ &&
                                                             (!maximizedSize_.isValid() || frame == area)));
    if (state == f->WindowState() || restorePending_) {
        return;
    }
    SyncScope scope(*this);
    if (state == TWindowState::wsMaximized && f->WindowState() == TWindowState::wsNormal) {
        rememberNormalBounds();
        // The size it had maximised before the program restored it is not this one's.
        maximizedSize_ = QSize();
    }
    front_.run([&] { f->SetWindowState(state); });
    if (state == TWindowState::wsNormal) {
        maximizedSize_ = QSize();
        restoreNormalBounds();
    }
    applySize();
}

}  // namespace duvo
