#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/Dodanie_silownika.h"

namespace duvo {

TForm18* Form18 = nullptr;

namespace {

constexpr layout::RowTops rowTop{20};

}  // namespace

TForm18::TForm18(TComponent* Owner) : TForm(Owner, "Form18") {
    layout();
}

void TForm18::layout() {
    using namespace layout;
    catalogueWindow(this, "DUVO 2010-Dodanie nowego typu siłownika");
    SetClientSize(494, 330);

    Panel1 = header(this, this, "Panel1", "Label1", "Dodanie typu siłownika", 8, 8, 420, Label1);
    Image1 = picture(this, this, "Image1", 436, 4, 49, 41);

    Panel2 = new TPanel(this, this, "Panel2");
    Panel2->SetBounds(8, 48, 170, 274);
    Label2 = caption(this, Panel2, "Label2", "Dostępne siłowniki", 8, 8);
    ListBox1 = list(this, Panel2, "ListBox1", 8, 24, 154, 178);
    ListBox1->SetHint("Lista dostępnych typów siłownika");
    ListBox1->SetShowHint(true);
    Button9 = button(this, Panel2, "Button9", "Zapisz zmiany", 8, 210, 154, false);
    Button11 = button(this, Panel2, "Button11", "Zamknij", 8, 241, 154);

    GroupBox1 = new TGroupBox(this, this, "GroupBox1");
    GroupBox1->SetBounds(186, 48, 300, 274);
    GroupBox1->SetCaption("Wprowadzanie danych");
    Label3 = caption(this, GroupBox1, "Label3", "Typ siłownika", 12, rowTop(0));
    Edit1 = entryBox(this, GroupBox1, "Edit1", 12, rowTop(0) + kCaptionToBox, 200);
    const ListRows rows{this, GroupBox1, 12, 200, false, "Dodaj", 68, true};
    rows.add(rowTop(1), "Label4", "Rodzaj sterowania siłownika", "ComboBox5", "Button1", Label4, ComboBox5,
             Button1);
    rows.add(rowTop(2), "Label5", "Sprzężenie zwrotne", "ComboBox6", "Button2", Label5, ComboBox6, Button2);
    rows.add(rowTop(3), "Label6", "Napięcie zasilania", "ComboBox7", "Button3", Label6, ComboBox7, Button3);
    rows.add(rowTop(4), "Label7", "Dodatkowe parametry siłownika", "ComboBox8", "Button4", Label7, ComboBox8,
             Button4);

    OnClose = bind(this, &TForm18::FormClose);
    OnKeyDown = bind(this, &TForm18::FormKeyDown);
    Edit1->OnChange = bind(this, &TForm18::Edit1Change);
    Edit1->OnKeyPress = bind(this, &TForm18::Edit1KeyPress);
    Button1->OnClick = bind(this, &TForm18::Button1Click);
    Button2->OnClick = bind(this, &TForm18::Button2Click);
    Button3->OnClick = bind(this, &TForm18::Button3Click);
    Button4->OnClick = bind(this, &TForm18::Button4Click);
    Button9->OnClick = bind(this, &TForm18::Button9Click);
    Button11->OnClick = bind(this, &TForm18::Button11Click);
}

}  // namespace duvo
