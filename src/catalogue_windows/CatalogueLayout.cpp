#include "catalogue_windows/CatalogueLayout.h"

namespace duvo::layout {

namespace {

void centredWindow(TForm* form, const std::string& text, TBorderIcons icons) {
    form->SetCaption(text);
    form->SetBorderIcons(icons);
    form->SetPosition(TPosition::poScreenCenter);
    form->SetAutoSize(true);
}

}  // namespace

void catalogueWindow(TForm* form, const std::string& text) {
    centredWindow(form, text, TBorderIcons{true, true, false, false});
}

TPanel* smallWindow(TForm* form, const std::string& text, TFormBorderStyle style) {
    centredWindow(form, text, TBorderIcons{true, false, false, false});
    form->SetBorderStyle(style);
    auto* panel = new TPanel(form, form, "Panel1");
    panel->SetBevelInner(TBevelCut::bvLowered);
    return panel;
}

TLabel* caption(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& text,
                int left, int top) {
    auto* l = new TLabel(owner, parent, name);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(text);
    return l;
}

TListBox* list(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
               int height) {
    auto* l = new TListBox(owner, parent, name);
    l->SetBounds(left, top, width, height);
    l->SetSorted(true);
    return l;
}

TComboBox* dropDownList(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                        int width, bool sorted) {
    auto* c = new TComboBox(owner, parent, name);
    c->SetBounds(left, top, width, kBoxHeight);
    c->SetStyle(TComboBoxStyle::csDropDownList);
    c->SetSorted(sorted);
    return c;
}

TEdit* entryBox(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                int width) {
    auto* e = new TEdit(owner, parent, name);
    e->SetBounds(left, top, width, kBoxHeight);
    return e;
}

TBitBtn* button(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& text,
                int left, int top, int width, bool enabled) {
    auto* b = new TBitBtn(owner, parent, name);
    b->SetBounds(left, top, width, kButtonHeight);
    b->SetCaption(text);
    b->SetEnabled(enabled);
    return b;
}

void ListRows::add(int top, const std::string& labelName, const std::string& text,
                   const std::string& comboName, const std::string& buttonName, TLabel*& label,
                   TComboBox*& combo, TBitBtn*& rowButton) const {
    label = caption(owner, parent, labelName, text, left, top);
    combo = dropDownList(owner, parent, comboName, left, top + kCaptionToBox, comboWidth, sorted);
    rowButton = button(owner, parent, buttonName, buttonText, left + comboWidth + 8, top + kCaptionToBox - 2,
                       buttonWidth, buttonEnabled);
}

void unitCaption(TComponent* owner, TWinControl* parent, const std::string& unitName,
                 const std::string& threeName, const char* unit, bool raisedThree, int left, int top,
                 TLabel*& unitLabel, TLabel*& three) {
    if (unit) {
        unitLabel = caption(owner, parent, unitName, unit, left, top);
    }
    if (raisedThree) {
        three = caption(owner, parent, threeName, "3", left + 11, top - 4);
        three->SetFont(TFont{"MS Sans Serif", 6, {}, clWindowText});
    }
}

namespace listWindow {

void sizePanel(TPanel* panel, bool pickList) {
    int right = pickList ? kChosenLeft + 150 : kRightLeft + kRightWidth;
    panel->SetBounds(0, 0, right + 12, kListTop + kListHeight + 12);
}

TEdit* entryBox(TComponent* owner, TPanel* panel, const char* unit, bool raisedThree,
                const std::string& unitName, const std::string& threeName, TLabel*& unitLabel,
                TLabel*& three) {
    TEdit* box = layout::entryBox(owner, panel, "Edit1", kRightLeft, kListTop, unit ? 100 : kRightWidth);
    unitCaption(owner, panel, unitName, threeName, unit, raisedThree, kRightLeft + 106, kListTop + 3,
                unitLabel, three);
    return box;
}

}  // namespace listWindow

TButton* routine(TComponent* owner, TWinControl* parent, const std::string& name) {
    auto* b = new TButton(owner, parent, name);
    b->SetBounds(0, 0, 75, kButtonHeight);
    b->SetCaption(name);
    b->SetVisible(false);
    return b;
}

TPanel* header(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& labelName,
               const std::string& text, int left, int top, int width, TLabel*& label) {
    auto* p = new TPanel(owner, parent, name);
    p->SetBounds(left, top, width, 33);
    p->SetBevelInner(TBevelCut::bvLowered);
    label = caption(owner, p, labelName, text, 12, 9);
    label->SetFont(TFont{"MS Sans Serif", 10, TFontStyles{true, false, false, false}, clNavy});
    return p;
}

TImage* picture(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
                int height) {
    auto* i = new TImage(owner, parent, name);
    i->SetBounds(left, top, width, height);
    i->SetStretch(true);
    i->SetProportional(true);
    i->SetCenter(true);
    i->LoadFromEmbedded("pictures/zawor.png");
    return i;
}

}  // namespace duvo::layout
