#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/Dodanie_zaworu.h"

namespace duvo {

TForm16* Form16 = nullptr;

namespace {

constexpr layout::RowTops rowTop{20};

}  // namespace

TForm16::TForm16(TComponent* Owner) : TForm(Owner, "Form16") {
    layout();
}

void TForm16::layout() {
    using namespace layout;
    catalogueWindow(this, "DUVO 2010-Dodanie nowego typu zaworu");
    SetClientSize(474, 376);

    Panel1 = header(this, this, "Panel1", "Label1", "Dodanie typu zaworu", 8, 8, 400, Label1);
    Image1 = picture(this, this, "Image1", 416, 4, 49, 41);

    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetBounds(8, 48, 170, 320);
    Label2 = caption(this, Panel2, "Label2", "Dostępne zawory", 8, 8);
    ListBox1 = list(this, Panel2, "ListBox1", 8, 24, 154, 224);
    ListBox1->SetTabStop(false);
    ListBox1->SetHint("Lista dostępnych typów zaworu");
    ListBox1->SetShowHint(true);
    Button9 = button(this, Panel2, "Button9", "Zapisz zmiany", 8, 256, 154, false);
    Button11 = button(this, Panel2, "Button11", "Zamknij", 8, 287, 154);

    GroupBox1 = new TGroupBox(this, this, "GroupBox1");
    GroupBox1->SetBounds(186, 48, 280, 320);
    GroupBox1->SetCaption("Wprowadzanie danych");
    Label3 = caption(this, GroupBox1, "Label3", " Typ zaworu ", 12, rowTop(0));
    Edit1 = entryBox(this, GroupBox1, "Edit1", 12, rowTop(0) + kCaptionToBox, 180);
    Label4 = caption(this, GroupBox1, "Label4", "Rodzaj zaworu", 12, rowTop(1));
    Edit2 = entryBox(this, GroupBox1, "Edit2", 12, rowTop(1) + kCaptionToBox, 180);
    const ListRows rows{this, GroupBox1, 12, 180, true, "Dodaj", 68, true};
    rows.add(rowTop(2), "Label5", " Średnica zaworu", "ComboBox5", "Button1", Label5, ComboBox5, Button1);
    rows.add(rowTop(3), "Label6", "Współczynnik przepływu Kv", "ComboBox6", "Button2", Label6, ComboBox6,
             Button2);
    rows.add(rowTop(4), "Label7", " Przyłącze", "ComboBox7", "Button3", Label7, ComboBox7, Button3);
    rows.add(rowTop(5), "Label8", "Typ siłownika", "ComboBox8", "Button4", Label8, ComboBox8, Button4);
    for (TComboBox* c : {ComboBox5, ComboBox6, ComboBox7, ComboBox8}) {
        c->SetTabStop(false);
    }

    OnKeyDown = bind(this, &TForm16::FormKeyDown);
    Edit1->OnChange = bind(this, &TForm16::Edit1Change);
    Edit1->OnKeyPress = bind(this, &TForm16::Edit1KeyPress);
    Edit2->OnChange = bind(this, &TForm16::Edit2Change);
    Edit2->OnKeyPress = bind(this, &TForm16::Edit2KeyPress);
    Button1->OnClick = bind(this, &TForm16::Button1Click);
    Button2->OnClick = bind(this, &TForm16::Button2Click);
    Button3->OnClick = bind(this, &TForm16::Button3Click);
    Button4->OnClick = bind(this, &TForm16::Button4Click);
    Button9->OnClick = bind(this, &TForm16::Button9Click);
    Button11->OnClick = bind(this, &TForm16::Button11Click);
}

}  // namespace duvo
