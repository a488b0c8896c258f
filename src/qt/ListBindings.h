#pragma once
// Lists: the list box (with check marks for a check list box) and the colour
// box. A click on an item is the model's pick (or, on a check mark, its
// toggle); the widget never changes its selection by itself.

#include <QComboBox>
#include <QListWidget>

#include "qt/ControlBinding.h"
#include "ui/ColorBox.h"
#include "ui/ListBox.h"

namespace duvo {

class ListBoxBinding : public ControlBinding {
    Q_OBJECT
public:
    ListBoxBinding(QtFront& front, TListBox& list, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    TListBox* list() const { return static_cast<TListBox*>(control_); }
    TCheckListBox* checkList() const { return dynamic_cast<TCheckListBox*>(control_); }
    void syncItems();
    void syncSelection();
    void syncScroll();
    QListWidget* view_;
    QWidget* viewport_;
};

class ColorBoxBinding : public ControlBinding {
    Q_OBJECT
public:
    ColorBoxBinding(QtFront& front, TColorBox& box, QWidget* parent);

protected:
    void syncContent(Change what) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    TColorBox* colorBox() const { return static_cast<TColorBox*>(control_); }
    QComboBox* box_;
};

}  // namespace duvo
