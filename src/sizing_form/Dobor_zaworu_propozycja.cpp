// "Propozycja zaworu i siłownika" on either tab: the sizing's kind, nominal
// diameter and Kvs go to the proposal window as its valve filters, the
// sizing goes onto the order sheet, and the proposal window opens on the
// valves that fit.
#include <algorithm>
#include <string>

#include "proposal/Propozycja_zaworu.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/SheetCopy.h"
#include "sizing_form/StateControls.h"

namespace duvo {

namespace {

// Selects the item from the second on that reads exactly the text, the last
// one where several do. A text the filter does not offer, or an empty one,
// selects the empty item: no filter, rather than an earlier hand-off's.
void preselect(TComboBox& filter, const std::string& text) {
    filter.SetItemIndex(std::max(0, lastIndexOfExact(filter.Items(), text, 1)));
}

// Everything but showing the proposal window, which the two tabs do differently.
void handOff(TForm4& f, Tab tab) {
    TForm5& proposal = *Form5;
    proposal.CheckBox2->SetChecked(true);
    StateControls nominal = stateControls(f, tab, State::Nominal);
    const std::string kvs = nominal.kvs->Text();
    const std::string diameter = nominal.diameters->Text();
    const std::string kind = tabControls(f, tab).kind->Text();
    preselect(*proposal.KVS, kvs);
    preselect(*proposal.SRED, diameter);
    preselect(*proposal.ComboBox6, kind);
    copyToOrderSheet(f, tab);
    proposal.Button11->Click();
    // The sizing decided these three; the connection stays the engineer's.
    for (TComboBox* filter : {proposal.ComboBox6, proposal.SRED, proposal.KVS}) {
        filter->SetEnabled(false);
    }
}

}  // namespace

void TForm4::Button1Click(TObject*) {
    handOff(*this, Tab::Water);
    Form5->Show();
}

void TForm4::BitBtn4Click(TObject*) {
    handOff(*this, Tab::OtherLiquids);
    // TForm5's own ShowModal: a proposal window already on screen comes to the front.
    Form5->ShowModal();
}

}  // namespace duvo
