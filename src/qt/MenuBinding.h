#pragma once
// A form's main menu as a menu bar: one action per item, a submenu for an
// item with items. Choosing an entry is the item's user action and
// highlighting one its hover (the hint). The shortcuts are shown beside the
// captions but not given to Qt: keys reach the model, which runs them first.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <vector>

#include "ui/ControlView.h"
#include "ui/Picture.h"

class QWidget;

namespace duvo {

class QtFront;
class TMainMenu;
class TMenuItem;

class MenuItemBinding : public QObject, public ControlView {
    Q_OBJECT
public:
    MenuItemBinding(QtFront& front, TMenuItem& item, QWidget* owner);
    ~MenuItemBinding() override;

    QAction* action() const { return action_; }
    TMenuItem* item() const { return item_; }
    void changed(TComponent& sender, Change what) override;
    // Actions for items added to the submenu since.
    void reconcile();

private:
    void sync();

    QtFront& front_;
    TMenuItem* item_;
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
    TPicture bitmap_;
};

class MenuBinding : public QObject {
    Q_OBJECT
public:
    MenuBinding(QtFront& front, TMainMenu& menu, QWidget* window);
    ~MenuBinding() override;

    QMenuBar* bar() const { return bar_; }
    void reconcile();

private:
    QtFront& front_;
    TMainMenu& menu_;
    QPointer<QMenuBar> bar_;
};

// The action of an item, creating it (and its submenu) under owner when new.
MenuItemBinding* menuItemBinding(QtFront& front, TMenuItem& item, QWidget* owner);

}  // namespace duvo
