#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/Silownik.h"

namespace duvo {

TForm17* Form17 = nullptr;

namespace {

constexpr int kListsLeft = 204;
constexpr int kListWidth = 230;
constexpr int kEditLeft = kListsLeft + kListWidth + 8;
constexpr layout::RowTops rowTop{52};

}  // namespace

TForm17::TForm17(TComponent* Owner) : TForm(Owner, "Form17") {
    layout();
}

void TForm17::layout() {
    using namespace layout;
    catalogueWindow(this, "DUVO 2010-Siłownik");
    SetHint("Lista dostępnych typów siłownika");
    SetClientSize(533, rowTop(5) + 4 + kButtonHeight + 12);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel2 = header(this, Panel1, "Panel2", "Label1", "Charakterystyka siłownika", 8, 8, 460, Label1);
    Image1 = picture(this, Panel1, "Image1", 476, 4, 49, 41);

    Label2 = caption(this, Panel1, "Label2", "Typ siłownika", 16, rowTop(0));
    ListBox1 = list(this, Panel1, "ListBox1", 16, rowTop(0) + kCaptionToBox, 172,
                    rowTop(4) + kBoxHeight - rowTop(0));

    const ListRows rows{this, Panel1, kListsLeft, kListWidth, false, "Edytuj", 75, false};
    rows.add(rowTop(0), "Label3", "Nazwa siłownika", "ComboBox1", "Button9", Label3, ComboBox1, Button9);
    rows.add(rowTop(1), "Label4", "Rodzaj sterowania siłownika", "ComboBox5", "Button2", Label4, ComboBox5,
             Button2);
    rows.add(rowTop(2), "Label5", " Sprzężenie zwrotne", "ComboBox6", "Button6", Label5, ComboBox6, Button6);
    rows.add(rowTop(3), "Label6", "Napięcie zasilania", "ComboBox7", "Button7", Label6, ComboBox7, Button7);
    rows.add(rowTop(4), "Label7", "Dodatkowe parametry siłownika", "ComboBox8", "Button8", Label7, ComboBox8,
             Button8);

    const int commandsTop = rowTop(5) + 4;
    Button5 = button(this, Panel1, "Button5", "Dodaj nowy siłownik", 16, commandsTop, 140);
    Button1 = button(this, Panel1, "Button1", "Usuń siłownik", 164, commandsTop, 110, false);
    Button4 = button(this, Panel1, "Button4", "Zamknij", kEditLeft, commandsTop, 75);
    Button12 = routine(this, Panel1, "Button12");
    Button11 = routine(this, Panel1, "Button11");

    OnCreate = bind(this, &TForm17::FormCreate);
    OnClose = bind(this, &TForm17::FormClose);
    OnKeyDown = bind(this, &TForm17::FormKeyDown);
    Button12->OnClick = bind(this, &TForm17::Button12Click);
    Button11->OnClick = bind(this, &TForm17::Button11Click);
    ListBox1->OnClick = bind(this, &TForm17::ListBox1Click);
    Button1->OnClick = bind(this, &TForm17::Button1Click);
    Button5->OnClick = bind(this, &TForm17::Button5Click);
    Button4->OnClick = bind(this, &TForm17::Button4Click);
    Button9->OnClick = bind(this, &TForm17::Button9Click);
    Button2->OnClick = bind(this, &TForm17::Button2Click);
    Button6->OnClick = bind(this, &TForm17::Button6Click);
    Button7->OnClick = bind(this, &TForm17::Button7Click);
    Button8->OnClick = bind(this, &TForm17::Button8Click);
}

}  // namespace duvo
