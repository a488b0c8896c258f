#include "qt/QtFront.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTabBar>
#include <QWindow>
#include <cstdio>

#include "qt/ButtonBindings.h"
#include "qt/CalendarBinding.h"
#include "qt/ContainerBindings.h"
#include "qt/DesktopRequests.h"
#include "qt/FormBinding.h"
#include "qt/ListBindings.h"
#include "qt/QtKeys.h"
#include "qt/StaticBindings.h"
#include "qt/TextBindings.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace duvo {

namespace {

template <class Model, class Binding>
QtFront::Factory factory() {
    return [](QtFront& front, TControl& control, QWidget* parent) -> ControlBinding* {
        auto* model = dynamic_cast<Model*>(&control);
        return model ? new Binding(front, *model, parent) : nullptr;
    };
}

// Whether the window manager keeps w above owner: owner is among the windows
// w is kept above, one above the other.
bool keptAbove(const QWindow* w, const QWindow* owner) {
    for (const QWindow* p = w ? w->transientParent() : nullptr; p; p = p->transientParent()) {
        if (p == owner) {
            return true;
        }
    }
    return false;
}

}  // namespace

QtFront::QtFront() : keeper_([this] { return keysWindow(); }) {
    // The more particular kinds first: a check list is a list, a bit button a button.
    factories_ = {
        factory<TCheckListBox, ListBoxBinding>(),
        factory<TListBox, ListBoxBinding>(),
        factory<TBitBtn, ButtonBinding>(),
        factory<TButton, ButtonBinding>(),
        factory<TSpeedButton, SpeedButtonBinding>(),
        factory<TCheckBox, CheckBoxBinding>(),
        factory<TEdit, EditBinding>(),
        factory<TComboBox, ComboBoxBinding>(),
        factory<TMemo, MemoBinding>(),
        factory<TColorBox, ColorBoxBinding>(),
        factory<TLabel, LabelBinding>(),
        factory<TStaticText, StaticTextBinding>(),
        factory<TImage, ImageBinding>(),
        factory<TBevel, BevelBinding>(),
        factory<TProgressBar, ProgressBarBinding>(),
        factory<TStatusBar, StatusBarBinding>(),
        factory<TMonthCalendar, CalendarBinding>(),
        factory<TTabSheet, TabSheetBinding>(),
        factory<TPageControl, PageControlBinding>(),
        factory<TGroupBox, GroupBoxBinding>(),
        factory<TPanel, PanelBinding>(),
        factory<TScrollBox, ScrollBoxBinding>(),
        factory<TWinControl, ContainerBinding>(),
        factory<TControl, ContainerBinding>(),
    };
    qApp->installEventFilter(this);
}

QtFront::~QtFront() {
    qApp->removeEventFilter(this);
    for (const QPointer<FormBinding>& f : forms_) {
        if (f) {
            delete f->widget();
        }
    }
}

void QtFront::addFactory(Factory factory) {
    factories_.insert(factories_.begin(), std::move(factory));
}

void QtFront::attach(TForm& form) {
    forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [](const auto& f) { return f.isNull(); }),
                 forms_.end());
    forms_.push_back(new FormBinding(*this, form));
}

FormBinding* QtFront::ensureBuilt(TForm& form) {
    auto* b = dynamic_cast<FormBinding*>(form.view());
    if (!b) {
        attach(form);
        b = dynamic_cast<FormBinding*>(form.view());
    }
    b->build();
    return b;
}

ControlBinding* QtFront::build(TControl& control, QWidget* parent) {
    if (ControlBinding* existing = bindingOf(&control)) {
        return existing;
    }
    ControlBinding* b = nullptr;
    for (const Factory& f : factories_) {
        if ((b = f(*this, control, parent)) != nullptr) {
            break;
        }
    }
    if (!b) {
        return nullptr;
    }
    b->syncAll();
    if (auto* w = dynamic_cast<TWinControl*>(&control)) {
        for (TControl* c : w->controls()) {
            build(*c, b->childContainer());
        }
        b->childrenBuilt();
        b->restackChildren();
    }
    return b;
}

void QtFront::reconcile(TWinControl& parent) {
    ControlBinding* pb = bindingOf(&parent);
    if (!pb) {
        return;
    }
    bool added = false;
    for (TControl* c : parent.controls()) {
        if (!bindingOf(c)) {
            build(*c, pb->childContainer());
            added = true;
        } else if (auto* w = dynamic_cast<TWinControl*>(c)) {
            reconcile(*w);
        }
    }
    if (added) {
        pb->childrenBuilt();
        pb->restackChildren();
    }
}

ControlBinding* QtFront::bindingOf(const TControl* control) {
    return control ? dynamic_cast<ControlBinding*>(control->view()) : nullptr;
}

ControlBinding* QtFront::bindingAt(QWidget* w) const {
    for (; w; w = w->parentWidget()) {
        auto it = widgets_.constFind(w);
        if (it != widgets_.constEnd()) {
            return it.value();
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

FormBinding* QtFront::formBindingAt(QWidget* w) const {
    return w ? dynamic_cast<FormBinding*>(bindingAt(w->window())) : nullptr;
}

void QtFront::registerWidget(QWidget* w, ControlBinding* b) {
    widgets_.insert(w, b);
    connect(w, &QObject::destroyed, this, [this, w] { widgets_.remove(w); });
}

void QtFront::forgetWidget(QWidget* w) {
    widgets_.remove(w);
}

void QtFront::run(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "DUVO 2010: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "DUVO 2010: unknown failure\n");
    }
}

void QtFront::syncFocus(TForm* form) {
    if (auto* b = form ? dynamic_cast<FormBinding*>(form->view()) : nullptr) {
        b->applyFocus();
    }
}

QWidget* QtFront::activeWindow() const {
    TForm* active = Application ? Application->ActiveForm() : nullptr;
    if (auto* b = active ? dynamic_cast<FormBinding*>(active->view()) : nullptr) {
        if (b->widget() && b->widget()->isVisible()) {
            return b->widget();
        }
    }
    return QApplication::activeWindow();
}

QWindow* QtFront::keysWindow() const {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !formBindingAt(modal)) {
        return modal->windowHandle();
    }
    TForm* active = Application ? Application->ActiveForm() : nullptr;
    if (auto* b = active ? dynamic_cast<FormBinding*>(active->view()) : nullptr) {
        if (b->widget() && b->widget()->isVisible()) {
            return b->widget()->windowHandle();
        }
    }
    return modal ? modal->windowHandle() : nullptr;
}

void QtFront::standUnder(const QWidget& modal) {
    if (!Application) {
        return;
    }
    const QWindow* top = modal.windowHandle();
    std::vector<QWindow*> chain;
    auto add = [&](TForm* form) {
        auto* b = form ? dynamic_cast<FormBinding*>(form->view()) : nullptr;
        QWidget* w = b ? b->widget() : nullptr;
        QWindow* handle = w && w->isVisible() && w != &modal ? w->windowHandle() : nullptr;
        if (handle && !keptAbove(handle, top) &&
            std::find(chain.begin(), chain.end(), handle) == chain.end()) {
            chain.push_back(handle);
        }
    };
    add(Application->programWindow());
    for (TForm* f : Application->activationOrder()) {
        add(f);
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        tellDesktopParent(*chain[i], chain[i - 1]);
    }
}

void QtFront::standAboveOwners() {
    for (const QPointer<FormBinding>& f : forms_) {
        if (f) {
            f->standAboveOwner();
        }
    }
}

void QtFront::ownerHidden(const FormBinding& owner) {
    for (const QPointer<FormBinding>& f : forms_) {
        if (f) {
            f->ownerHidden(owner);
        }
    }
}

bool QtFront::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // Keys go to the model first; only Alt with a key opens the menu bar.
            auto* ke = static_cast<QKeyEvent*>(event);
            bool menuKey =
                ke->modifiers().testFlag(Qt::AltModifier) && !ke->modifiers().testFlag(Qt::ControlModifier);
            if (!forwarding_ && !menuKey && formBindingAt(w) && !qobject_cast<QMenuBar*>(w)) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress:
            return keyPress(w, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            return !forwarding_ && formBindingAt(w) && !qobject_cast<QMenuBar*>(w) &&
                   static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt;
        case QEvent::Enter:
            hoverAt(w);
            return false;
        case QEvent::Leave:
            hoverAt(QApplication::widgetAt(QCursor::pos()));
            return false;
        case QEvent::Show:
            if (w->isWindow() && w->isModal()) {
                standUnder(*w);
            }
            return false;
        case QEvent::Hide:
            // Hidden by the program, not minimised; menus and tool tips are no
            // window manager's.
            if (w->isWindow() && w->windowHandle() && !event->spontaneous() && w->windowType() != Qt::Popup &&
                w->windowType() != Qt::ToolTip) {
                withdrawn(*w->windowHandle());
            }
            if (w->isWindow() && w->isModal()) {
                if (QWidget* outer = QApplication::activeModalWidget()) {
                    standUnder(*outer);
                } else {
                    standAboveOwners();
                }
                keeper_.programMoved();
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            if (event->type() == QEvent::MouseButtonPress) {
                keeper_.personClicked();
            }
            FormBinding* form = formBindingAt(w);
            if (!form) {
                return false;
            }
            if (inputHeld_) {
                return true;
            }
            ControlBinding* b = bindingAt(w);
            TControl* c = b ? b->control() : nullptr;
            // A control the model keeps from a person (covered, behind a modal window) takes no click.
            return b && b != form && c && !c->usableByUser();
        }
        case QEvent::Wheel:
            return wheelForForm(w, event);
        default:
            return false;
    }
}

bool QtFront::keyPress(QWidget* w, QKeyEvent* ke) {
    if (forwarding_) {
        return false;
    }
    FormBinding* fb = formBindingAt(w);
    if (!fb || !fb->form() || qobject_cast<QMenuBar*>(w)) {
        return false;
    }
    if (inputHeld_) {
        return true;
    }
    KeyStroke stroke = keyStroke(ke->key(), ke->modifiers(), ke->text());
    KeyResult result = KeyResult::Passed;
    if (stroke.key != 0) {
        TForm* form = fb->form();
        run([&] { result = form->pressKey(stroke.key, stroke.shift); });
    }
    if (ke->key() == Qt::Key_Alt) {
        // The menu bar watches a lone Alt to open itself, as the desktop's do.
        return false;
    }
    TForm* form = fb->form();
    if (form && result == KeyResult::Passed) {
        ControlBinding* target = bindingOf(form->ActiveControl());
        if (target && target->takesNativeKey(*ke)) {
            QKeyEvent copy(ke->type(), ke->key(), ke->modifiers(), ke->text(), ke->isAutoRepeat(),
                           static_cast<ushort>(ke->count()));
            forwarding_ = true;
            QCoreApplication::sendEvent(target->nativeKeyReceiver(*ke), &copy);
            forwarding_ = false;
            target->afterNativeKey();
        }
    }
    form = fb->form();
    if (form && stroke.character != 0 && result != KeyResult::ShortCut && result != KeyResult::Ignored) {
        run([&] { form->typeKey(stroke.character); });
    }
    syncFocus(fb->form());
    return true;
}

void QtFront::hoverAt(QWidget* w) {
    ControlBinding* b = w ? bindingAt(w) : nullptr;
    if (!b || b == hovered_ || !formBindingAt(w) || inputHeld_) {
        return;
    }
    hovered_ = b;
    if (TControl* c = b->control()) {
        run([c] { c->hover(); });
    }
}

bool QtFront::wheelForForm(QWidget* w, QEvent* event) {
    FormBinding* fb = formBindingAt(w);
    if (!fb) {
        return false;
    }
    if (inputHeld_) {
        return true;
    }
    // Lists and text scroll themselves; a choice never changes under the wheel.
    for (QWidget* p = w; p && p != fb->widget(); p = p->parentWidget()) {
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
            qobject_cast<QCalendarWidget*>(p)) {
            QCoreApplication::sendEvent(fb->widget(), event);
            return true;
        }
    }
    return false;
}

}  // namespace duvo
