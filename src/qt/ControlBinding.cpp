#include "qt/ControlBinding.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>

#include "qt/FormBinding.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "qt/QtFront.h"
#include "qt/QtText.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace duvo {

SyncScope::SyncScope(ControlBinding& binding, std::initializer_list<QObject*> extra) : binding_(binding) {
    ++binding_.syncing_;
    if (binding_.widget_) {
        blocked_.emplace_back(binding_.widget_.data(), binding_.widget_->blockSignals(true));
    }
    for (QObject* o : extra) {
        if (o) {
            blocked_.emplace_back(o, o->blockSignals(true));
        }
    }
}

SyncScope::~SyncScope() {
    for (auto it = blocked_.rbegin(); it != blocked_.rend(); ++it) {
        it->first->blockSignals(it->second);
    }
    --binding_.syncing_;
}

ControlBinding::ControlBinding(QtFront& front, TControl& control, QWidget* widget)
    : QObject(widget), front_(front), control_(&control), widget_(widget) {
    control.setView(this);
    front_.registerWidget(widget, this);
    widget->setAttribute(Qt::WA_InputMethodEnabled, false);
    widget->setFocusPolicy(control.isWindowed() ? Qt::ClickFocus : Qt::NoFocus);
}

ControlBinding::~ControlBinding() {
    if (control_ && control_->view() == this) {
        control_->setView(nullptr);
    }
    if (widget_) {
        front_.forgetWidget(widget_);
    }
}

QRect ControlBinding::paintedArea() const {
    return widget_ ? widget_->rect() : QRect();
}

void ControlBinding::detach() {
    control_ = nullptr;
    if (widget_) {
        front_.forgetWidget(widget_);
        widget_->hide();
        widget_->deleteLater();
    }
}

void ControlBinding::changed(TComponent&, Change what) {
    if (!control_ || !widget_) {
        return;
    }
    if (what == Change::Destroyed) {
        detach();
        return;
    }
    SyncScope scope(*this);
    switch (what) {
        case Change::Bounds:
            applyGeometry();
            break;
        case Change::Visible:
            applyVisible();
            break;
        case Change::Enabled:
            applyEnabled();
            break;
        case Change::Color:
            applyColors();
            break;
        case Change::Font:
            applyFont();
            applyColors();
            break;
        case Change::Hint:
            applyHint();
            break;
        case Change::ZOrder:
            applyZOrder();
            break;
        case Change::Focus:
            applyFocus();
            break;
        case Change::Property:
            reparentIfMoved();
            applyHint();
            syncContent(what);
            break;
        default:
            syncContent(what);
            break;
    }
}

void ControlBinding::syncAll() {
    if (!control_ || !widget_) {
        return;
    }
    SyncScope scope(*this);
    applyFont();
    applyColors();
    applyGeometry();
    applyEnabled();
    applyHint();
    syncContent(Change::Property);
    applyVisible();
}

void ControlBinding::applyGeometry() {
    widget_->setGeometry(control_->Left(), control_->Top(), std::max(0, control_->Width()),
                         std::max(0, control_->Height()));
    if (ControlBinding* parent = QtFront::bindingOf(control_->Parent())) {
        parent->childGeometryChanged();
    }
}

void ControlBinding::applyVisible() {
    widget_->setVisible(control_->Visible());
    if (ControlBinding* parent = QtFront::bindingOf(control_->Parent())) {
        parent->childGeometryChanged();
    }
}

void ControlBinding::applyColors() {
    QPalette pal = widget_->palette();
    QColor back = toQColor(control_->Color());
    QColor text = toQColor(control_->Font().Color);
    QColor gray = toQColor(clGrayText);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, backgroundRole(), back);
        bool off = g == QPalette::Disabled;
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            pal.setColor(g, r, off ? gray : text);
        }
    }
    widget_->setPalette(pal);
    widget_->setBackgroundRole(backgroundRole());
    widget_->setAutoFillBackground(fillsBackground());
}

void ControlBinding::applyEnabled() {
    widget_->setEnabled(control_->Enabled());
}

void ControlBinding::applyZOrder() {
    if (ControlBinding* parent = QtFront::bindingOf(control_->Parent())) {
        parent->restackChildren();
    }
}

void ControlBinding::applyFont() {
    widget_->setFont(toQFont(control_->Font()));
}

void ControlBinding::applyHint() {
    // Controls follow their parent's choice to show hints, as they do by default.
    bool show = false;
    for (const TControl* c = control_; c && !show; c = c->Parent()) {
        show = c->ShowHint();
    }
    widget_->setToolTip(show ? toQString(GetShortHint(control_->Hint())) : QString());
}

void ControlBinding::restackChildren() {
    auto* parent = dynamic_cast<TWinControl*>(control_);
    if (!parent) {
        return;
    }
    for (bool windowed : {false, true}) {
        for (TControl* c : parent->controls()) {
            ControlBinding* b = QtFront::bindingOf(c);
            if (c->isWindowed() == windowed && b && b->widget()) {
                b->widget()->raise();
            }
        }
    }
}

void ControlBinding::reparentIfMoved() {
    ControlBinding* parent = QtFront::bindingOf(control_->Parent());
    QWidget* container = parent ? parent->childContainer() : nullptr;
    if (container && widget_->parentWidget() != container && !widget_->isWindow()) {
        widget_->setParent(container);
        applyGeometry();
        applyVisible();
        parent->restackChildren();
    }
}

void ControlBinding::takeFocus() {
    if (widget_ && widget_->focusPolicy() != Qt::NoFocus) {
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

void ControlBinding::act(const std::function<void()>& action) {
    if (!control_) {
        return;
    }
    TForm* form = control_->parentForm();
    front_.run(action);
    if (control_ && widget_) {
        SyncScope scope(*this);
        syncContent(Change::Property);
    }
    front_.syncFocus(form);
}

void ControlBinding::takeClicks(QWidget* from) {
    clickOnRelease_.push_back(from);
    from->installEventFilter(this);
}

void ControlBinding::clickOnPress(QWidget* from) {
    clickOnPress_.push_back(from);
    from->installEventFilter(this);
}

void ControlBinding::focusOnPress(QWidget* from) {
    focusOnPress_.push_back(from);
    from->installEventFilter(this);
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    bool release = event->type() == QEvent::MouseButtonRelease && clickOnRelease_.contains(watched);
    bool press = event->type() == QEvent::MouseButtonPress && clickOnPress_.contains(watched);
    bool focus = event->type() == QEvent::MouseButtonPress && focusOnPress_.contains(watched);
    if (!(release || press || focus) || !control_) {
        return false;
    }
    auto* me = static_cast<QMouseEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    if (me->button() != Qt::LeftButton || !w->rect().contains(me->position().toPoint())) {
        return false;
    }
    TControl* c = control_;
    if (focus) {
        if (auto* wc = dynamic_cast<TWinControl*>(c)) {
            front_.run([wc] { wc->focusByUser(); });
            front_.syncFocus(wc->parentForm());
        }
    } else {
        act([c] { c->clickByUser(); });
    }
    return false;
}

void ControlBinding::showEditMenu(const QPoint& globalPos, const EditMenuActions& a) {
    QMenu menu(widget_);
    std::string clipboard = toStd(QApplication::clipboard()->text());
    QAction* cut = menu.addAction(QStringLiteral("Wytnij"));
    QAction* copy = menu.addAction(QStringLiteral("Kopiuj"));
    QAction* paste = menu.addAction(QStringLiteral("Wklej"));
    QAction* remove = menu.addAction(QStringLiteral("Usuń"));
    menu.addSeparator();
    QAction* all = menu.addAction(QStringLiteral("Zaznacz wszystko"));
    cut->setEnabled(!a.readOnly && a.hasSelection && a.removeSelection);
    copy->setEnabled(a.hasSelection);
    paste->setEnabled(!a.readOnly && !clipboard.empty() && a.paste);
    remove->setEnabled(!a.readOnly && a.hasSelection && a.removeSelection);
    QAction* chosen = menu.exec(globalPos);
    if (!chosen || !control_) {
        return;
    }
    if (chosen == cut || chosen == copy) {
        QApplication::clipboard()->setText(toQString(a.selected()));
    }
    if (chosen == cut || chosen == remove) {
        act(a.removeSelection);
    } else if (chosen == paste) {
        act([&] { a.paste(clipboard); });
    } else if (chosen == all) {
        act(a.selectAll);
    }
}

}  // namespace duvo
