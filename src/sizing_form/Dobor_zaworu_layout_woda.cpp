// The water tab: inputs, the water properties the calculation computes, and
// the results. Windowed controls are created in focus order within a group.
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/TabLayoutParts.h"

namespace duvo {

using namespace grid;

namespace {

TEdit* waterProperty(Builder& b, const char* name, State state, int row) {
    TEdit* e = stateResult(b, name, state, row, false);
    e->SetColor(cl3DLight);
    return e;
}

}  // namespace

void TForm4::layoutWater() {
    Builder sheet(this, TabSheet1);
    const int propertiesTop = groupHeight(kInputRows) + 2;
    const int resultsTop = propertiesTop + groupHeight(kPropertyRows) + 2;

    // Inputs.
    GroupBox1 = sheet.group("GroupBox1", "Dane wejściowe", 0, kInputRows);
    Builder in(this, GroupBox1);
    in.label("LabelMediumWoda", "Medium :", kCaptionLeft, 0);
    Medium = in.list("Medium", 70, 0, 104);
    Medium->Items().Add(" Woda");
    Medium->SetItemIndex(0);
    Panel1 = pressureMode(in, "Panel1", "abs.", true, "Ciśnienie absolutne");
    Panel2 = pressureMode(in, "Panel2", "nadc.", false, "Nadciśnienie");
    CB1 = unitCombo(in, "CB1", 1, {"kPa", "bar"}, "Zamiana jednostek ciśnienia");
    CB2 = unitCombo(in, "CB2", 2, {"kPa", "bar"}, "Zamiana jednostek ciśnienia");
    CB3 = unitCombo(in, "CB3", 3, {"m3/h", "l/min"}, "Zamiana jednostek przepływu");
    CB4 = unitCombo(in, "CB4", 4, {"K", "*C"}, "Zamiana jednostek temperatury");
    CB4->SetItemIndex(1);
    Edit1 = stateInput(in, "Edit1", State::Nominal, 1, 5);
    Edit2 = stateInput(in, "Edit2", State::Nominal, 2, 5);
    Edit3 = stateInput(in, "Edit3", State::Nominal, 3, 5);
    Edit6 = stateInput(in, "Edit6", State::Nominal, 4, 3);
    Edit14 = stateInput(in, "Edit14", State::Minimal, 1, 5);
    Edit15 = stateInput(in, "Edit15", State::Minimal, 2, 5);
    Edit16 = stateInput(in, "Edit16", State::Minimal, 3, 5);
    Edit19 = stateInput(in, "Edit19", State::Minimal, 4, 3);
    Edit20 = stateInput(in, "Edit20", State::Maximal, 1, 5);
    Edit21 = stateInput(in, "Edit21", State::Maximal, 2, 5);
    Edit22 = stateInput(in, "Edit22", State::Maximal, 3, 5);
    Edit25 = stateInput(in, "Edit25", State::Maximal, 4, 3);
    Edit13 = tabInput(in, "Edit13", kDiameterEditLeft, 5, 40, 3);
    Edit4 = tabInput(in, "Edit4", kDiameterEditLeft, 6, 40, 3);
    Edit5 = tabInput(in, "Edit5", kDiameterEditLeft, 7, 40, 3);
    Edit41 = tabInput(in, "Edit41", kWallEditLeft, 5, 30, 3);
    BitBtn1 = in.bitBtn("BitBtn1", "OBLICZ", kRightLeft, 1, kRightWidth);
    BitBtn1->SetEnabled(false);
    LMDButton1 = in.button("LMDButton1", "Anulowanie obliczeń", kCaptionLeft, 7, 150);
    LMDCheckBox1 = in.checkBox("LMDCheckBox1", "Grubość ścianki na wylocie", kValveLeft, 5, 197);
    LMDCheckBox1->SetEnabled(false);
    srednice = in.checkBox("srednice", "Znajomość średnic", kCaptionLeft, 5, 150);
    TCB1 = stateBox(in, "TCB1", "Stan nominalny", State::Nominal);
    TCB2 = stateBox(in, "TCB2", "Stan minimalny", State::Minimal);
    TCB2->SetEnabled(false);
    TCB3 = stateBox(in, "TCB3", "Stan maksymalny", State::Maximal);
    TCB3->SetEnabled(false);
    BitBtn2 = in.bitBtn("BitBtn2", "OBLICZ", kRightLeft, 1, kRightWidth);
    BitBtn2->SetEnabled(false);
    Edit28 = valveFactor(in, "Edit28", 6, "Wsp. Fl");
    Edit29 = valveFactor(in, "Edit29", 7, "Wsp. Fd");
    inputCaptions(in, "Woda");
    Label126 = in.label("Label126", "[mm]", kWallUnitLeft, 5);
    Label126->SetEnabled(false);
    Label86 = in.label("Label86", "Współczynnik odzysku ciśnienia F", kValveLeft, 6);
    Label116 = in.index("Label116", "l", Label86);
    Label87 = in.label("Label87", "Współczynnik kształtu zaworu F", kValveLeft, 7);
    Label117 = in.index("Label117", "d", Label87);
    Label26 = in.label("Label26", "*C", kRangeValueLeft + kRangeUnitOffset, 2);
    in.label("LabelMinWoda", "Min", kRightLeft, 3);
    Label75 = in.label("Label75", "+5", kRangeValueLeft, 3);
    in.label("LabelMaxWoda", "Max", kRightLeft, 4);
    Label156 = in.label("Label156", "110", kRangeValueLeft, 4);
    for (TLabel* l : {Label75, Label156, Label26}) {
        l->SetFontColor(clBlack);
        l->SetVisible(false);
    }
    LMDSpeedButton1 = valveTypeButton(this, GroupBox1, "LMDSpeedButton1");

    // Water properties, computed by the calculation.
    GroupBox5 = sheet.group("GroupBox5", "Właściwości medium", propertiesTop, kPropertyRows);
    GroupBox5->SetHint("Parametry fizykochemiczne zastosowanego medium");
    Builder props(this, GroupBox5);
    Edit9 = waterProperty(props, "Edit9", State::Nominal, 0);
    Edit10 = waterProperty(props, "Edit10", State::Nominal, 1);
    Edit11 = waterProperty(props, "Edit11", State::Nominal, 2);
    Edit30 = waterProperty(props, "Edit30", State::Nominal, 3);
    Edit51 = waterProperty(props, "Edit51", State::Minimal, 0);
    Edit52 = waterProperty(props, "Edit52", State::Minimal, 1);
    Edit53 = waterProperty(props, "Edit53", State::Minimal, 2);
    Edit57 = waterProperty(props, "Edit57", State::Minimal, 3);
    Edit54 = waterProperty(props, "Edit54", State::Maximal, 0);
    Edit55 = waterProperty(props, "Edit55", State::Maximal, 1);
    Edit56 = waterProperty(props, "Edit56", State::Maximal, 2);
    Edit58 = waterProperty(props, "Edit58", State::Maximal, 3);
    propertyCaptions(props, "Woda");
    Image1 = new TImage(this, GroupBox5, "Image1");
    Image1->SetBounds(kRightLeft, rowTop(0), kRightWidth, kPropertyRows * kRowPitch - 1);
    Image1->SetStretch(true);
    Image1->SetProportional(true);
    Image1->SetCenter(true);
    Image1->SetTransparent(true);
    Image1->LoadFromEmbedded("pictures/logo.png");

    // Results.
    GroupBox2 = resultsGroup(sheet, "GroupBox2", resultsTop);
    Builder out(this, GroupBox2);
    KVS = stateList(out, "KVS", State::Nominal, 1, false);
    SRED = stateList(out, "SRED", State::Nominal, 2, false);
    KVSMIN = stateList(out, "KVSMIN", State::Minimal, 1, false);
    SREDMIN = stateList(out, "SREDMIN", State::Minimal, 2, false);
    SREDMIN->Items().Add("");
    KVSMAX = stateList(out, "KVSMAX", State::Maximal, 1, false);
    SREDMAX = stateList(out, "SREDMAX", State::Maximal, 2, false);
    ComboBox2 = out.list("ComboBox2", 200, 7, 150);
    ComboBox2->SetSorted(true);
    ComboBox2->SetEnabled(false);
    LMDButton3 = out.button("LMDButton3", "Kontrola parametrów", 356, 7, 160);
    LMDButton3->SetEnabled(false);
    Button1 = out.button("Button1", "Propozycja zaworu i siłownika", 522, 7, 222);
    Button1->SetEnabled(false);
    belowMemos({ComboBox2, LMDButton3, Button1});
    Edit12 = stateResult(out, "Edit12", State::Nominal, 0, false, kColumnWidth - 4);
    Edit26 = stateResult(out, "Edit26", State::Minimal, 0, false, kColumnWidth - 4);
    Edit27 = stateResult(out, "Edit27", State::Maximal, 0, false, kColumnWidth - 4);
    ss = stateResult(out, "ss", State::Nominal, 3, false);
    Edit31 = stateResult(out, "Edit31", State::Minimal, 3, false);
    Edit32 = stateResult(out, "Edit32", State::Maximal, 3, false);
    Edit34 = stateResult(out, "Edit34", State::Nominal, 4, false);
    Edit33 = stateResult(out, "Edit33", State::Minimal, 4, false);
    Edit35 = stateResult(out, "Edit35", State::Maximal, 4, false);
    Edit18 = stateResult(out, "Edit18", State::Nominal, 5, false);
    Edit17 = stateResult(out, "Edit17", State::Minimal, 5, false);
    Edit23 = stateResult(out, "Edit23", State::Maximal, 5, false);
    E13 = out.memo("E13", 132, 6, 170, kMemoExtra);
    E14 = out.memo("E14", 306, 6, 438, kMemoExtra);
    for (TMemo* m : {E13, E14}) {
        m->SetHint("Charakter przepływu medium");
    }
    Edit43 = tabInput(out, "Edit43", kCharacteristicLeft, 4, 150, 3);
    Edit43->SetText("Stałoprocentowa");
    Button6 = out.button("Button6", "Zamień", kCharacteristicLeft, 5, 80);
    Button6->SetEnabled(false);
    ComboBox5 = listCover(out, "ComboBox5", State::Nominal, 1);
    ComboBox3 = listCover(out, "ComboBox3", State::Minimal, 1);
    ComboBox7 = listCover(out, "ComboBox7", State::Maximal, 1);
    ComboBox6 = listCover(out, "ComboBox6", State::Nominal, 2);
    ComboBox4 = listCover(out, "ComboBox4", State::Minimal, 2);
    ComboBox8 = listCover(out, "ComboBox8", State::Maximal, 2);
    Edit47 = velocityCover(out, "Edit47", State::Nominal);
    Edit46 = velocityCover(out, "Edit46", State::Minimal);
    Edit45 = velocityCover(out, "Edit45", State::Maximal);
    Panel5 = characteristicPanel(out, "Panel5", Panel6, "Panel6", Panel7, "Panel7");
    resultCaptions(out, "Woda", "Współczynnik K");
    Label80 = besideResult(out, "Label80", "<3m/s", State::Nominal, 3);
    Label21 = besideResult(out, "Label21", "<3m/s", State::Minimal, 3);
    Label22 = besideResult(out, "Label22", "<3m/s", State::Maximal, 3);
    Label216 = besideResult(out, "Label216", "%", State::Nominal, 4);
    Label214 = besideResult(out, "Label214", "%", State::Minimal, 4);
    Label215 = besideResult(out, "Label215", "%", State::Maximal, 4);

    // Scratch lists and routines.
    ComboBox16 = scratchList(sheet, "ComboBox16", false);
    ComboBox15 = scratchList(sheet, "ComboBox15", false);
    ComboBox17 = scratchList(sheet, "ComboBox17", false);
    Button2 = sheet.routine("Button2");
    Button16 = sheet.routine("Button16");
    Button8 = sheet.routine("Button8");
    Button9 = sheet.routine("Button9");
    Button10 = sheet.routine("Button10");
    Button17 = sheet.routine("Button17");
    Button4 = sheet.routine("Button4");
}

}  // namespace duvo
