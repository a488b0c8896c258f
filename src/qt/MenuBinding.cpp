#include "qt/MenuBinding.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include "qt/ClassicStyle.h"
#include "qt/Pictures.h"
#include "qt/QtColors.h"
#include "qt/QtFront.h"
#include "qt/QtKeys.h"
#include "qt/QtText.h"
#include "ui/Colors.h"
#include "ui/Menu.h"

namespace duvo {

MenuItemBinding* menuItemBinding(QtFront& front, TMenuItem& item, QWidget* owner) {
    if (auto* b = dynamic_cast<MenuItemBinding*>(item.view())) {
        return b;
    }
    return new MenuItemBinding(front, item, owner);
}

namespace {

// Appends the actions of items that have none yet, each at its place.
void fillMenu(QtFront& front, QWidget* menu, const std::vector<TMenuItem*>& items) {
    QList<QAction*> present = menu->actions();
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItemBinding* b = menuItemBinding(front, *items[i], menu);
        QAction* a = b->action();
        if (!present.contains(a)) {
            QAction* before = nullptr;
            for (std::size_t j = i + 1; j < items.size() && !before; ++j) {
                auto* next = dynamic_cast<MenuItemBinding*>(items[j]->view());
                if (next && present.contains(next->action())) {
                    before = next->action();
                }
            }
            menu->insertAction(before, a);
        } else {
            b->reconcile();
        }
    }
}

}  // namespace

MenuItemBinding::MenuItemBinding(QtFront& front, TMenuItem& item, QWidget* owner)
    : QObject(owner), front_(front), item_(&item), action_(new QAction(owner)) {
    item.setView(this);
    connect(action_, &QAction::triggered, this, [this] {
        TMenuItem* it = item_;
        if (it) {
            front_.run([it] { it->clickByUser(); });
        }
        if (item_) {
            sync();
        }
    });
    connect(action_, &QAction::hovered, this, [this] {
        TMenuItem* it = item_;
        if (it) {
            front_.run([it] { it->hover(); });
        }
    });
    if (!item.items().empty()) {
        submenu_ = new QMenu(owner);
        action_->setMenu(submenu_);
        fillMenu(front_, submenu_, item.items());
    }
    sync();
}

MenuItemBinding::~MenuItemBinding() {
    if (item_ && item_->view() == this) {
        item_->setView(nullptr);
    }
}

void MenuItemBinding::reconcile() {
    if (item_ && !item_->items().empty()) {
        if (!submenu_) {
            submenu_ = new QMenu(qobject_cast<QWidget*>(parent()));
            action_->setMenu(submenu_);
        }
        fillMenu(front_, submenu_, item_->items());
    }
}

void MenuItemBinding::changed(TComponent&, Change what) {
    if (!item_ || !action_) {
        return;
    }
    if (what == Change::Destroyed) {
        item_ = nullptr;
        action_->deleteLater();
        if (submenu_) {
            submenu_->deleteLater();
        }
        deleteLater();
        return;
    }
    sync();
}

void MenuItemBinding::sync() {
    QSignalBlocker block(action_);
    action_->setSeparator(item_->IsLine());
    QString text = toQString(item_->Caption());
    QString keys = shortCutText(item_->ShortCut());
    action_->setText(keys.isEmpty() ? text : text + QChar('\t') + keys);
    action_->setEnabled(item_->Enabled());
    action_->setVisible(item_->Visible());
    action_->setCheckable(item_->Checked() || item_->RadioItem());
    action_->setChecked(item_->Checked());
    if (!(item_->Bitmap() == bitmap_)) {
        bitmap_ = item_->Bitmap();
        action_->setIcon(bitmap_.empty() ? QIcon() : QIcon(loadPicture(bitmap_)));
    }
}

MenuBinding::MenuBinding(QtFront& front, TMainMenu& menu, QWidget* window)
    : QObject(window), front_(front), menu_(menu), bar_(new QMenuBar(window)) {
    bar_->setNativeMenuBar(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    // A menu bar has the menu's colour and font, whatever its form's.
    QPalette pal = bar_->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Window, toQColor(clMenu));
        pal.setColor(g, QPalette::Button, toQColor(clMenu));
        if (g != QPalette::Disabled) {
            pal.setColor(g, QPalette::WindowText, toQColor(clMenuText));
            pal.setColor(g, QPalette::ButtonText, toQColor(clMenuText));
        }
    }
    bar_->setPalette(pal);
    bar_->setAutoFillBackground(true);
    bar_->setFont(classicFont());
    reconcile();
}

MenuBinding::~MenuBinding() {
    delete bar_;
}

void MenuBinding::reconcile() {
    fillMenu(front_, bar_, menu_.Items()->items());
}

}  // namespace duvo
