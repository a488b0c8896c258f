#pragma once
// The one observer a component may have: the front's widget. The model tells it
// what changed and the view reads the new state from the component itself.
// Headless use attaches none.

namespace duvo {

class TComponent;

enum class Change {
    Text,       // edit text, combo text, memo lines, status text
    Caption,    // labels, buttons, panels, forms, menu items, tabs
    Items,      // list and combo items, check marks of a check list
    ItemIndex,  // selected item, active page, selected colour, date
    Checked,    // check box, menu item
    Bounds,     // position or size
    Visible,
    Enabled,
    Color,
    Font,
    ZOrder,  // stacking order among siblings
    Hint,
    Focus,      // the form's focused control
    Children,   // a child control (or, on the application, a form) came or went
    Property,   // any other property (read-only, styles, picture, position, ...)
    Destroyed,  // the component is going away; the view must drop it
};

class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void changed(TComponent& sender, Change what) = 0;
};

}  // namespace duvo
