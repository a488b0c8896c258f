#include "converters/ConverterWindow.h"

namespace duvo {

namespace {

// A lowered panel in the menu colour, as both panels of every converter are.
TPanel* loweredPanel(TForm* form, TWinControl* parent, const char* name) {
    auto* panel = new TPanel(form, parent, name);
    panel->SetBevelInner(TBevelCut::bvLowered);
    panel->SetBevelWidth(2);
    panel->SetColor(clMenuBar);
    return panel;
}

void place(TControl* control, const Bounds& b) {
    control->SetBounds(b.left, b.top, b.width, b.height);
}

TLabel* label(TForm* form, TWinControl* parent, const char* name, const char* caption, TPoint at,
              const TFont& font) {
    auto* l = new TLabel(form, parent, name);
    l->SetLeft(at.X);
    l->SetTop(at.Y);
    l->SetFont(font);
    l->SetCaption(caption);
    return l;
}

TComboBox* unitList(TForm* form, TWinControl* parent, const char* name, const Bounds& b,
                    std::span<const char* const> units, const TFont& font) {
    auto* list = new TComboBox(form, parent, name);
    place(list, b);
    list->SetStyle(TComboBoxStyle::csDropDownList);
    list->SetFont(font);
    for (const char* unit : units) {
        list->Items().Add(unit);
    }
    return list;
}

// 18 pixels: 13 points at 96 pixels per inch.
const TFont kRowLabelFont{"Arial", 13, TFontStyles{true, false, false, false}, clWindowText};
// 28 pixels: 21 points.
const TFont kTitleFont{"Times New Roman", 21, TFontStyles{true, false, false, false}, clWindowText};

}  // namespace

// 15 pixels: 11 points.
const TFont ConverterWindow::kFieldFont{"Arial", 11, TFontStyles{true, false, false, false}, clWindowText};

ConverterWindow::ConverterWindow(TComponent* Owner, std::string name) : TForm(Owner, std::move(name)) {}

void ConverterWindow::frame(const ConverterLayout& layout, TLabel*& title, TBevel*& divider) {
    SetCaption(layout.caption);
    SetBorderStyle(layout.borderStyle);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetFont(layout.font);
    SetAutoSize(true);
    SetClientSize(layout.clientWidth, layout.clientHeight);

    Panel1 = loweredPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    title = label(this, Panel1, layout.titleName, layout.title, layout.titlePlace, kTitleFont);
    title->SetTransparent(true);

    Panel2 = loweredPanel(this, Panel1, "Panel2");
    place(Panel2, layout.panel2);
    Label1 = label(this, Panel2, "Label1", "Wartość", layout.label1, kRowLabelFont);
    Edit1 = new TEdit(this, Panel2, "Edit1");
    place(Edit1, layout.edit1);
    Edit1->SetFont(kFieldFont);
    JEDN1 = unitList(this, Panel2, "JEDN1", layout.jedn1, layout.valueUnits, kFieldFont);
    divider = new TBevel(this, Panel2, layout.bevelName);
    place(divider, layout.bevel);
    divider->SetShape(TBevelShape::bsFrame);
    Label2 = label(this, Panel2, "Label2", "Wynik", layout.label2, kRowLabelFont);
    Edit2 = new TEdit(this, Panel2, "Edit2");
    place(Edit2, layout.edit2);
    Edit2->SetFont(kFieldFont);
    Edit2->SetReadOnly(true);
    JEDN2 = unitList(this, Panel2, "JEDN2", layout.jedn2, layout.resultUnits, kFieldFont);

    Button1 = new TButton(this, Panel1, "Button1");
    Button1->SetCaption("Button1");
    Button1->SetVisible(false);
    result_ = layout.result;

    OnCreate = bind(this, &ConverterWindow::FormCreate);
    Edit1->OnKeyPress = bind(this, &ConverterWindow::Edit1KeyPress);
    Edit1->OnChange = bind(this, &ConverterWindow::Edit1Change);
    JEDN1->OnChange = bind(this, &ConverterWindow::JEDN1Change);
    JEDN2->OnChange = bind(this, &ConverterWindow::JEDN2Change);
    Button1->OnClick = bind(this, &ConverterWindow::Button1Click);
}

}  // namespace duvo
