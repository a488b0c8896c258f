#include "sizing_form/LayoutGrid.h"

namespace duvo::grid {

namespace {

// The captions sit on the text line of the edits beside them.
constexpr int kCaptionDrop = 3;

}  // namespace

TGroupBox* Builder::group(const std::string& name, const std::string& caption, int top, int rows) {
    auto* g = new TGroupBox(owner_, parent_, name);
    g->SetBounds(kGroupLeft, top, kGroupWidth, groupHeight(rows));
    g->SetCaption(caption);
    g->SetColor(clActiveBorder);
    return g;
}

TLabel* Builder::label(const std::string& name, const std::string& caption, int left, int row) {
    auto* l = new TLabel(owner_, parent_, name);
    l->SetLeft(left);
    l->SetTop(rowTop(row) + kCaptionDrop);
    l->SetCaption(caption);
    return l;
}

TLabel* Builder::index(const std::string& name, const std::string& text, TLabel* base, bool raised) {
    auto* l = new TLabel(owner_, parent_, name);
    TFont f = base->Font();
    f.Size = 7;
    l->SetFont(f);
    l->SetLeft(base->Left() + base->Width() + 1);
    l->SetTop(base->Top() + (raised ? -3 : 6));
    l->SetCaption(text);
    return l;
}

TEdit* Builder::edit(const std::string& name, int left, int row, int width) {
    auto* e = new TEdit(owner_, parent_, name);
    e->SetBounds(left, rowTop(row), width, kRowHeight);
    return e;
}

TComboBox* Builder::list(const std::string& name, int left, int row, int width) {
    auto* c = new TComboBox(owner_, parent_, name);
    c->SetBounds(left, rowTop(row), width, kRowHeight);
    c->SetStyle(TComboBoxStyle::csDropDownList);
    return c;
}

TCheckBox* Builder::checkBox(const std::string& name, const std::string& caption, int left, int row,
                             int width) {
    auto* c = new TCheckBox(owner_, parent_, name);
    c->SetBounds(left, rowTop(row), width, kRowHeight);
    c->SetCaption(caption);
    return c;
}

TButton* Builder::button(const std::string& name, const std::string& caption, int left, int row, int width) {
    auto* b = new TButton(owner_, parent_, name);
    b->SetBounds(left, rowTop(row), width, kRowHeight);
    b->SetCaption(caption);
    return b;
}

TBitBtn* Builder::bitBtn(const std::string& name, const std::string& caption, int left, int row, int width,
                         int rows) {
    auto* b = new TBitBtn(owner_, parent_, name);
    b->SetBounds(left, rowTop(row), width, kRowHeight + (rows - 1) * kRowPitch);
    b->SetCaption(caption);
    return b;
}

TPanel* Builder::panel(const std::string& name, const std::string& caption, int left, int row, int width) {
    auto* p = new TPanel(owner_, parent_, name);
    p->SetBounds(left, rowTop(row), width, kRowHeight);
    p->SetCaption(caption);
    return p;
}

TMemo* Builder::memo(const std::string& name, int left, int row, int width, int extraHeight) {
    auto* m = new TMemo(owner_, parent_, name);
    m->SetBounds(left, rowTop(row), width, kRowHeight + extraHeight);
    m->SetReadOnly(true);
    m->SetTabStop(false);
    return m;
}

TButton* Builder::routine(const std::string& name) {
    auto* b = new TButton(owner_, parent_, name);
    b->SetVisible(false);
    return b;
}

}  // namespace duvo::grid
