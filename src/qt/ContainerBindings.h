#pragma once
// Controls that hold others: panels, group boxes, scroll boxes, page
// controls with their tab sheets, and any other control the front has no
// particular widget for.

#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>

#include "qt/ControlBinding.h"
#include "qt/PaintedWidgets.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"

namespace duvo {

class PanelBinding : public ControlBinding {
    Q_OBJECT
public:
    PanelBinding(QtFront& front, TPanel& panel, QWidget* parent);

protected:
    void syncContent(Change what) override;

private:
    PanelWidget* panel_;
};

class GroupBoxBinding : public ControlBinding {
    Q_OBJECT
public:
    GroupBoxBinding(QtFront& front, TGroupBox& box, QWidget* parent);

protected:
    void syncContent(Change what) override;

private:
    QGroupBox* box_;
};

class ScrollBoxBinding : public ControlBinding {
    Q_OBJECT
public:
    ScrollBoxBinding(QtFront& front, TScrollBox& box, QWidget* parent);

    QWidget* childContainer() const override { return inner_; }
    void childGeometryChanged() override;

protected:
    void syncContent(Change what) override;
    void applyGeometry() override;

private:
    QScrollArea* area_;
    QWidget* inner_;
};

class PageControlBinding : public ControlBinding {
    Q_OBJECT
public:
    PageControlBinding(QtFront& front, TPageControl& pages, QWidget* parent);

    void childrenBuilt() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void syncContent(Change what) override;
    bool fillsBackground() const override { return false; }

private:
    TPageControl* pages() const { return static_cast<TPageControl*>(control_); }
    void syncTabs();
    void syncActive();
    QTabWidget* tabs_;
    QWidget* tabBar_;
};

// A page of a page control: the page control places and shows it.
class TabSheetBinding : public ControlBinding {
    Q_OBJECT
public:
    TabSheetBinding(QtFront& front, TTabSheet& sheet, QWidget* parent);

protected:
    void applyGeometry() override;
    void applyVisible() override;
    void syncContent(Change what) override;
};

class ContainerBinding : public ControlBinding {
    Q_OBJECT
public:
    ContainerBinding(QtFront& front, TControl& control, QWidget* parent);

protected:
    bool fillsBackground() const override { return control_->isWindowed(); }
};

}  // namespace duvo
