#pragma once
// The sizing window shown on its water tab, with what a person does there:
// ticking a state and typing its inputs, retyping a field. FL and Fd are
// written from code, as the valve-type table would show them.

#include <string>

#include "sizing_form/TemperatureLimits.h"
#include "support/SizingWindow.h"

namespace duvo::test {

class WaterTab : public SizingWindow {
protected:
    void SetUp() override {
        SizingWindow::SetUp();
        TempMaxWody = 0.0f;
        Form4->Show();
    }

    // Ticks the state by a click and types p1, p2, Q and T.
    void typeState(State s, const std::string& p1, const std::string& p2, const std::string& q,
                   const std::string& t) {
        typeInputs(Tab::Water, s, p1, p2, q, t);
    }

    bool calculationAvailable() const { return Form4->BitBtn1->Enabled() && Form4->Zapisz1->Enabled(); }
    bool calculationBlocked() const { return !Form4->BitBtn1->Enabled() && !Form4->Zapisz1->Enabled(); }

    bool rangeMarkedRed() const {
        TForm4& f = *Form4;
        return f.Label75->Font().Color == clRed && f.Label26->Font().Color == clRed &&
               f.Label156->Font().Color == clRed;
    }
    bool rangeBlack() const {
        TForm4& f = *Form4;
        return f.Label75->Font().Color == clBlack && f.Label26->Font().Color == clBlack &&
               f.Label156->Font().Color == clBlack;
    }
};

}  // namespace duvo::test
