// The other-liquids tab: inputs, the liquid's properties (typed or taken
// from the liquids table) and the results. Windowed controls are created in
// focus order within a group.
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/TabLayoutParts.h"

namespace duvo {

using namespace grid;

namespace {

TEdit* liquidProperty(Builder& b, const char* name, State state, int row, int maxLength) {
    TEdit* e = b.edit(name, columnLeft(state), row);
    e->SetColor(clBtnHighlight);
    e->SetMaxLength(maxLength);
    return e;
}

}  // namespace

void TForm4::layoutOtherLiquids() {
    Builder sheet(this, TabSheet3);
    const int propertiesTop = groupHeight(kInputRows) + 2;
    const int resultsTop = propertiesTop + groupHeight(kPropertyRows) + 2;

    // Inputs.
    GroupBox6 = sheet.group("GroupBox6", "Dane wejściowe", 0, kInputRows);
    Builder in(this, GroupBox6);
    in.label("LabelMediumInne", "Medium :", kCaptionLeft, 0);
    DB111 = new TDBLookupComboBox(this, GroupBox6, "DB111");
    DB111->SetBounds(70, rowTop(0), 104, kRowHeight);
    DB111->SetListSourceName("Form6.DataSource1");
    DB111->SetListField("Nazwa Cieczy");
    DB111->SetKeyField("Nazwa Cieczy");
    DB111->SetDropDownCount(5);
    DB111->SetDropDownWidth(150);
    Panel4 = pressureMode(in, "Panel4", "abs.", true, "Ciśnienie absolutne");
    Panel3 = pressureMode(in, "Panel3", "nadc.", false, "Nadciśnienie");
    CB111 = unitCombo(in, "CB111", 1, {"kPa", "bar"}, "Zamiana jednostek ciśnienia");
    CB222 = unitCombo(in, "CB222", 2, {"kPa", "bar"}, "Zamiana jednostek ciśnienia");
    CB333 = unitCombo(in, "CB333", 3, {"m3/h", "l/min"}, "Zamiana jednostek przepływu");
    CB444 = unitCombo(in, "CB444", 4, {"*C"}, "Zamiana jednostek temperatury");
    Edit90 = stateInput(in, "Edit90", State::Nominal, 1, 5);
    Edit91 = stateInput(in, "Edit91", State::Nominal, 2, 5);
    Edit92 = stateInput(in, "Edit92", State::Nominal, 3, 5);
    Edit93 = stateInput(in, "Edit93", State::Nominal, 4, 3);
    Edit59 = stateInput(in, "Edit59", State::Minimal, 1, 5);
    Edit60 = stateInput(in, "Edit60", State::Minimal, 2, 5);
    Edit61 = stateInput(in, "Edit61", State::Minimal, 3, 5);
    Edit64 = stateInput(in, "Edit64", State::Minimal, 4, 3);
    Edit94 = stateInput(in, "Edit94", State::Maximal, 1, 5);
    Edit95 = stateInput(in, "Edit95", State::Maximal, 2, 5);
    Edit96 = stateInput(in, "Edit96", State::Maximal, 3, 5);
    Edit97 = stateInput(in, "Edit97", State::Maximal, 4, 3);
    Edit65 = tabInput(in, "Edit65", kDiameterEditLeft, 5, 40, 3);
    Edit98 = tabInput(in, "Edit98", kDiameterEditLeft, 6, 40, 3);
    Edit99 = tabInput(in, "Edit99", kDiameterEditLeft, 7, 40, 3);
    Edit42 = tabInput(in, "Edit42", kWallEditLeft, 5, 30, 3);
    srednice111 = in.checkBox("srednice111", "Znajomość średnic", kCaptionLeft, 5, 150);
    LMDCheckBox2 = in.checkBox("LMDCheckBox2", "Grubość ścianki na wylocie", kValveLeft, 5, 197);
    LMDCheckBox2->SetEnabled(false);
    BitBtn3 = in.bitBtn("BitBtn3", "OBLICZ", kRightLeft, 1, kRightWidth);
    BitBtn3->SetEnabled(false);
    TCB222 = stateBox(in, "TCB222", "Stan minimalny", State::Minimal);
    TCB222->SetEnabled(false);
    TCB111 = stateBox(in, "TCB111", "Stan nominalny", State::Nominal);
    TCB333 = stateBox(in, "TCB333", "Stan maksymalny", State::Maximal);
    TCB333->SetEnabled(false);
    // Over the text part only: the list's button stays within reach.
    Edit62 = in.edit("Edit62", 70, 0, 104 - kDropDownButtonWidth);
    Edit62->SetEnabled(false);
    Edit62->SetFont(TFont{"Arial", 10, {true, true, false, false}, clNavy});
    BitBtn5 = in.bitBtn("BitBtn5", "OBLICZ", kRightLeft, 1, kRightWidth);
    BitBtn5->SetEnabled(false);
    Edit68 = valveFactor(in, "Edit68", 6, "Wsp. Fl");
    Edit69 = valveFactor(in, "Edit69", 7, "Wsp. Fd");
    inputCaptions(in, "Inne");
    Label131 = in.label("Label131", "[mm]", kWallUnitLeft, 5);
    Label131->SetEnabled(false);
    Label50 = in.label("Label50", "Współczynnik odzysku ciśnienia F", kValveLeft, 6);
    Label161 = in.index("Label161", "l", Label50);
    Label51 = in.label("Label51", "Współczynnik ksztaltu zaworu F", kValveLeft, 7);
    Label162 = in.index("Label162", "d", Label51);
    Label164 = in.label("Label164", "*C", kRangeValueLeft + kRangeUnitOffset, 2);
    in.label("LabelMaxInne", "Max", kRightLeft, 4);
    Label89 = in.label("Label89", "110", kRangeValueLeft, 4);
    for (TLabel* l : {Label89, Label164}) {
        l->SetFontColor(clBlack);
        l->SetVisible(false);
    }
    LMDSpeedButton2 = valveTypeButton(this, GroupBox6, "LMDSpeedButton2");

    // The liquid's properties: typed, or copied from the liquids table.
    GroupBox7 = sheet.group("GroupBox7", "Właściwości medium", propertiesTop, kPropertyRows);
    GroupBox7->SetHint("Parametry fizykochemiczne zastosowanego medium");
    Builder props(this, GroupBox7);
    Edit73 = liquidProperty(props, "Edit73", State::Nominal, 0, 7);
    Edit74 = liquidProperty(props, "Edit74", State::Nominal, 1, 5);
    Edit75 = liquidProperty(props, "Edit75", State::Nominal, 2, 0);
    Edit80 = liquidProperty(props, "Edit80", State::Nominal, 3, 5);
    Edit70 = liquidProperty(props, "Edit70", State::Minimal, 0, 7);
    Edit71 = liquidProperty(props, "Edit71", State::Minimal, 1, 5);
    Edit72 = liquidProperty(props, "Edit72", State::Minimal, 2, 0);
    Edit79 = liquidProperty(props, "Edit79", State::Minimal, 3, 5);
    Edit76 = liquidProperty(props, "Edit76", State::Maximal, 0, 7);
    Edit77 = liquidProperty(props, "Edit77", State::Maximal, 1, 5);
    Edit78 = liquidProperty(props, "Edit78", State::Maximal, 2, 0);
    Edit81 = liquidProperty(props, "Edit81", State::Maximal, 3, 5);
    propertyCaptions(props, "Inne");
    Image3 = new TImage(this, GroupBox7, "Image3");
    Image3->SetBounds(kRightLeft, rowTop(0), kRightWidth, kPropertyRows * kRowPitch - 1);
    Image3->SetStretch(true);
    Image3->SetProportional(true);
    Image3->SetCenter(true);
    Image3->SetTransparent(true);
    Image3->LoadFromEmbedded("pictures/logo.png");

    // Results.
    GroupBox8 = resultsGroup(sheet, "GroupBox8", resultsTop);
    Builder out(this, GroupBox8);
    KVS1 = stateList(out, "KVS1", State::Nominal, 1, true);
    SRED1 = stateList(out, "SRED1", State::Nominal, 2, true);
    KVSMIN1 = stateList(out, "KVSMIN1", State::Minimal, 1, true);
    SREDMIN1 = stateList(out, "SREDMIN1", State::Minimal, 2, true);
    KVSMAX1 = stateList(out, "KVSMAX1", State::Maximal, 1, true);
    SREDMAX11 = stateList(out, "SREDMAX11", State::Maximal, 2, true);
    SREDMAX11->SetStyle(TComboBoxStyle::csDropDown);
    ComboBox1 = out.list("ComboBox1", 200, 7, 150);
    ComboBox1->SetSorted(true);
    ComboBox1->SetEnabled(false);
    LMDButton4 = out.button("LMDButton4", "Kontrola parametrów", 356, 7, 160);
    LMDButton4->SetEnabled(false);
    BitBtn4 = out.bitBtn("BitBtn4", "Propozycja zaworu i siłownika", 522, 7, 222);
    BitBtn4->SetEnabled(false);
    belowMemos({ComboBox1, LMDButton4, BitBtn4});
    Edit88 = stateResult(out, "Edit88", State::Nominal, 0, true, kColumnWidth - 4);
    Edit82 = stateResult(out, "Edit82", State::Minimal, 0, true, kColumnWidth - 4);
    Edit89 = stateResult(out, "Edit89", State::Maximal, 0, true, kColumnWidth - 4);
    Edit104 = stateResult(out, "Edit104", State::Nominal, 3, true);
    Edit36 = stateResult(out, "Edit36", State::Minimal, 3, true);
    Edit37 = stateResult(out, "Edit37", State::Maximal, 3, true);
    Edit39 = stateResult(out, "Edit39", State::Nominal, 4, true);
    Edit38 = stateResult(out, "Edit38", State::Minimal, 4, true);
    Edit40 = stateResult(out, "Edit40", State::Maximal, 4, true);
    Edit8 = stateResult(out, "Edit8", State::Nominal, 5, false);
    Edit7 = stateResult(out, "Edit7", State::Minimal, 5, false);
    Edit24 = stateResult(out, "Edit24", State::Maximal, 5, false);
    E15 = out.memo("E15", 132, 6, 170, kMemoExtra);
    E16 = out.memo("E16", 306, 6, 438, kMemoExtra);
    for (TMemo* m : {E15, E16}) {
        m->SetHint("Charakter przepływu medium");
    }
    Edit44 = tabInput(out, "Edit44", kCharacteristicLeft, 4, 150, 3);
    Edit44->SetText("Stałoprocentowa");
    Button7 = out.button("Button7", "Zamień", kCharacteristicLeft, 5, 80);
    Button7->SetEnabled(false);
    ComboBox11 = listCover(out, "ComboBox11", State::Nominal, 1);
    ComboBox9 = listCover(out, "ComboBox9", State::Minimal, 1);
    ComboBox13 = listCover(out, "ComboBox13", State::Maximal, 1);
    ComboBox12 = listCover(out, "ComboBox12", State::Nominal, 2);
    ComboBox10 = listCover(out, "ComboBox10", State::Minimal, 2);
    ComboBox14 = listCover(out, "ComboBox14", State::Maximal, 2);
    Edit49 = velocityCover(out, "Edit49", State::Nominal);
    Edit48 = velocityCover(out, "Edit48", State::Minimal);
    Edit50 = velocityCover(out, "Edit50", State::Maximal);
    Panel8 = characteristicPanel(out, "Panel8", Panel9, "Panel9", Panel10, "Panel10");
    resultCaptions(out, "Inne", "Wspólczynnik K");
    Label68 = besideResult(out, "Label68", "<3m/s", State::Nominal, 3);
    Label23 = besideResult(out, "Label23", "<3m/s", State::Minimal, 3);
    Label24 = besideResult(out, "Label24", "<3m/s", State::Maximal, 3);
    Label148 = besideResult(out, "Label148", "%", State::Nominal, 4);
    Label147 = besideResult(out, "Label147", "%", State::Minimal, 4);
    Label149 = besideResult(out, "Label149", "%", State::Maximal, 4);

    // The reset button stands in the inputs group, as on the water tab, but
    // comes last in the focus order, after the results.
    LMDButton2 = new TButton(this, TabSheet3, "LMDButton2");
    LMDButton2->SetBounds(GroupBox6->Left() + kCaptionLeft, GroupBox6->Top() + rowTop(7), 150, kRowHeight);
    LMDButton2->SetCaption("Anulowanie obliczeń");

    // Scratch lists and routines.
    ComboBox18 = scratchList(sheet, "ComboBox18", true);
    ComboBox19 = scratchList(sheet, "ComboBox19", true);
    ComboBox20 = scratchList(sheet, "ComboBox20", true);
    for (TComboBox* c : {ComboBox18, ComboBox19, ComboBox20}) {
        c->SetEnabled(false);
    }
    Button5 = sheet.routine("Button5");
    Button3 = sheet.routine("Button3");
    Button15 = sheet.routine("Button15");
    Button13 = sheet.routine("Button13");
    Button14 = sheet.routine("Button14");
    const char* const liquidFields[] = {"Gestosc", "Temperatura", "Lepkosc", "Cos"};
    TDBComboBox** liquidRecord[] = {&DBC1, &DBC2, &DBC3, &DBC4};
    for (int i = 0; i < 4; ++i) {
        auto* c = new TDBComboBox(this, TabSheet3, "DBC" + std::to_string(i + 1));
        c->SetVisible(false);
        c->SetDataSourceName("Form6.DataSource1");
        c->SetDataField(liquidFields[i]);
        *liquidRecord[i] = c;
    }
}

}  // namespace duvo
