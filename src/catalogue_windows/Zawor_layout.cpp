#include "catalogue_windows/CatalogueLayout.h"
#include "catalogue_windows/Zawor.h"

namespace duvo {

TForm15* Form15 = nullptr;

namespace {

constexpr int kListsLeft = 204;
constexpr int kListWidth = 210;
constexpr int kEditLeft = kListsLeft + kListWidth + 8;
constexpr layout::RowTops rowTop{52};

}  // namespace

TForm15::TForm15(TComponent* Owner) : TForm(Owner, "Form15") {
    layout();
}

void TForm15::layout() {
    using namespace layout;
    catalogueWindow(this, "DUVO 2010-Zawór");
    SetClientSize(513, rowTop(6) + 4 + kButtonHeight + 12);

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel2 = header(this, Panel1, "Panel2", "Label1", "Charakterystyka zaworu", 8, 8, 440, Label1);
    Image1 = picture(this, Panel1, "Image1", 456, 4, 49, 41);

    Label2 = caption(this, Panel1, "Label2", "Typ zaworu", 16, rowTop(0));
    ListBox1 = list(this, Panel1, "ListBox1", 16, rowTop(0) + kCaptionToBox, 172,
                    rowTop(5) + kBoxHeight - rowTop(0));
    ListBox1->SetHint("Lista dostępnych typów zaworu");
    ListBox1->SetShowHint(true);

    const ListRows rows{this, Panel1, kListsLeft, kListWidth, true, "Edytuj", 75, false};
    rows.add(rowTop(0), "Label3", "Typ zaworu", "ComboBox1", "Button10", Label3, ComboBox1, Button10);
    rows.add(rowTop(1), "Label4", "Rodzaj zaworu", "ComboBox2", "Button4", Label4, ComboBox2, Button4);
    rows.add(rowTop(2), "Label5", "Średnica zaworu", "ComboBox5", "Button1", Label5, ComboBox5, Button1);
    rows.add(rowTop(3), "Label6", "Współczynnik przepływu Kvs", "ComboBox6", "Button5", Label6, ComboBox6,
             Button5);
    rows.add(rowTop(4), "Label7", " Rodzaj przyłącza", "ComboBox7", "Button6", Label7, ComboBox7, Button6);
    rows.add(rowTop(5), "Label8", "Typ siłownika", "ComboBox8", "Button8", Label8, ComboBox8, Button8);

    const int commandsTop = rowTop(6) + 4;
    Button7 = button(this, Panel1, "Button7", "Dodaj nowy zawór", 16, commandsTop, 140);
    Button2 = button(this, Panel1, "Button2", "Usuń zawór", 164, commandsTop, 110, false);
    Button3 = button(this, Panel1, "Button3", "Zamknij", kEditLeft, commandsTop, 75);
    Button9 = routine(this, Panel1, "Button9");
    Button11 = routine(this, Panel1, "Button11");

    OnCreate = bind(this, &TForm15::FormCreate);
    OnClose = bind(this, &TForm15::FormClose);
    OnKeyDown = bind(this, &TForm15::FormKeyDown);
    Button9->OnClick = bind(this, &TForm15::Button9Click);
    Button11->OnClick = bind(this, &TForm15::Button11Click);
    ListBox1->OnClick = bind(this, &TForm15::ListBox1Click);
    Button2->OnClick = bind(this, &TForm15::Button2Click);
    Button7->OnClick = bind(this, &TForm15::Button7Click);
    Button3->OnClick = bind(this, &TForm15::Button3Click);
    Button10->OnClick = bind(this, &TForm15::Button10Click);
    Button4->OnClick = bind(this, &TForm15::Button4Click);
    Button1->OnClick = bind(this, &TForm15::Button1Click);
    Button5->OnClick = bind(this, &TForm15::Button5Click);
    Button6->OnClick = bind(this, &TForm15::Button6Click);
    Button8->OnClick = bind(this, &TForm15::Button8Click);
}

}  // namespace duvo
