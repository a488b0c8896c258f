#pragma once
// The whole program started as the administrator with the sizing window open
// over the sample catalogues, and what the engineer has settled on a tab
// before "Propozycja zaworu i siłownika": the nominal state's Kvs and
// diameter as a calculation leaves them, and a valve kind.

#include <string>

#include "proposal/Propozycja_zaworu.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"
#include "support/Picks.h"
#include "support/StartedProgram.h"

namespace duvo::test {

class HandOff : public StartedProgram {
protected:
    void SetUp() override {
        startAsAdmin();
        open("Form4");
        // The other-liquids hand-off waits in the proposal window until it closes.
        platform.onModal(Form5, [](TForm& form) { form.Close(); });
    }

    static void showTab(Tab tab) { Form4->PageControl1->pickTab(tab == Tab::Water ? 0 : 1); }

    // The nominal Kvs and diameter lists with the given texts picked; an
    // empty text leaves the list without a pick, as after a failed run.
    static void nominalResult(Tab tab, const std::string& kvs, const std::string& diameter) {
        StateControls c = stateControls(*Form4, tab, State::Nominal);
        offerOne(*c.kvs, kvs);
        offerOne(*c.diameters, diameter);
    }

    // The kind picked as the engineer picks it once a calculation has opened the list.
    static void chooseKind(Tab tab, const std::string& kind) {
        showTab(tab);
        TComboBox* list = tabControls(*Form4, tab).kind;
        list->SetEnabled(true);
        choose(list, kind);
    }

    // "Propozycja zaworu i siłownika" clicked by the engineer.
    static void handOff(Tab tab) {
        showTab(tab);
        TButton* proposal = tabControls(*Form4, tab).proposal;
        ASSERT_TRUE(proposal->Enabled());
        proposal->clickByUser();
    }

private:
    static void offerOne(TComboBox& list, const std::string& text) {
        list.Clear();
        list.Items().Add("");
        if (text.empty()) {
            return;
        }
        list.Items().Add(text);
        list.SetItemIndex(1);
    }
};

}  // namespace duvo::test
