#pragma once
// The sizing window shown on its other-liquids tab, with the liquids and
// valve-type windows behind it (FL 0,9 and Fd 0,46 from the first valve type),
// and what a person does there: choosing a liquid, ticking a state and typing
// its inputs, retyping a field.

#include <string>

#include "sizing_form/SizingWithTables.h"

namespace duvo::test {

class OtherLiquidsTab : public SizingWithTables {
protected:
    void SetUp() override {
        SizingWithTables::SetUp();
        Form4->Show();
        Form4->PageControl1->SetActivePage(Form4->TabSheet3);
    }

    // Ticks the state by a click and types p1, p2 and Q.
    void typeState(State s, const std::string& p1, const std::string& p2, const std::string& q) {
        typeInputs(Tab::OtherLiquids, s, p1, p2, q);
    }

    // Types d, D1 and D2 after ticking "Znajomość średnic".
    void typeDiameters(const std::string& d, const std::string& d1, const std::string& d2) {
        TForm4& f = *Form4;
        f.srednice111->toggle();
        f.Edit65->typeText(d);
        f.Edit98->typeText(d1);
        f.Edit99->typeText(d2);
    }

    static bool calculationAvailable() { return Form4->BitBtn3->Enabled(); }

    // Water at 20 °C chosen, the nominal state ticked with 500 kPa, 300 kPa
    // and 10 m3/h: its range reaches 151,8 °C.
    void nominalReady() {
        chooseLiquid(0);
        typeState(State::Nominal, "500", "300", "10");
    }

    // The water tab with its nominal state typed, the diameters and the wall
    // thickness given, computed; the other-liquids page shown again after.
    void waterSized() {
        TForm4& f = *Form4;
        f.PageControl1->SetActivePage(f.TabSheet1);
        f.TCB1->toggle();
        f.Edit1->typeText("500");
        f.Edit2->typeText("300");
        f.Edit3->typeText("20");
        f.Edit6->typeText("20");
        f.srednice->toggle();
        f.Edit13->typeText("50");
        f.Edit4->typeText("80");
        f.Edit5->typeText("80");
        f.LMDCheckBox1->toggle();
        f.Edit41->typeText("4");
        f.BitBtn1->clickByUser();
        f.PageControl1->SetActivePage(f.TabSheet3);
    }

    // The other-liquids nominal state ready, with diameters and wall
    // thickness, computed.
    void otherSized() {
        TForm4& f = *Form4;
        nominalReady();
        typeDiameters("50", "80", "80");
        f.LMDCheckBox2->toggle();
        f.Edit42->typeText("4");
        f.BitBtn3->clickByUser();
    }
};

}  // namespace duvo::test
