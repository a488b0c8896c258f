// Picking another catalogue Kvs or diameter for a computed state: the Kvs
// pick lists the diameters of the valves offering it and redoes the velocity
// and the travel; the diameter pick redoes the velocity. Both work on the
// catalogue as the last calculation read it.
#include "common/NumberText.h"
#include "sizing/KvsOffer.h"
#include "sizing/SkokZaworu.h"
#include "sizing/ZmienneObliczen.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateControls.h"
#include "sizing_form/StateResults.h"
#include "ui/Application.h"

namespace duvo {

namespace {

void kvsPicked(TForm4& f, Tab tab, State state) {
    StateControls c = stateControls(f, tab, state);
    TabControls t = tabControls(f, tab);
    if (c.kvs->ItemIndex() == 0) {
        c.travel->SetText("");
        c.velocity->SetText("");
        c.diameters->Items().Clear();
        c.velocityLabel->SetColor(clActiveBorder);
        c.travelLabel->SetColor(clActiveBorder);
        t.kind->SetItemIndex(0);
        t.kind->SetEnabled(false);
        t.parameterCheck->SetEnabled(false);
        t.proposal->SetEnabled(false);
        return;
    }
    c.velocity->SetFontColor(clBlack);
    fillDiameters(c, diametersFor(f.Zawory, c.kvs->Text()));
    if (c.diameters->Items().Count() >= 1) {
        showVelocity(c, t, c.diameters->Items()[0]);
    } else {
        // No valve of the catalogue gives this Kvs a diameter: no velocity
        // either, as after a calculation.
        c.velocity->SetText("");
        c.velocityLabel->SetColor(clActiveBorder);
    }
    Skok travel = SkokZaworu(Zmienne, c.kvs->Text(), c.kv->Text());
    if (travel.outOfRange) {
        c.travel->SetText("---");
        c.travelLabel->SetColor(clRed);
        ShowMessage("Punkt pracy poza obszarem charakterystyki");
    } else {
        c.travel->SetText(FloatToStr(travel.h));
        t.kind->SetEnabled(true);
        c.travelLabel->SetColor(clActiveBorder);
    }
    // A kind restored by an open stays selected in a closed list; only a kind
    // that a run or a pick offered opens the proposal.
    if (t.kind->Enabled() && t.kind->ItemIndex() > 0) {
        t.proposal->SetEnabled(true);
    }
}

void diameterPicked(TForm4& f, Tab tab, State state) {
    StateControls c = stateControls(f, tab, state);
    showVelocity(c, tabControls(f, tab), c.diameters->Text());
}

}  // namespace

void TForm4::KVSChange(TObject*) {
    kvsPicked(*this, Tab::Water, State::Nominal);
}

void TForm4::KVSMINChange(TObject*) {
    kvsPicked(*this, Tab::Water, State::Minimal);
}

void TForm4::KVSMAXChange(TObject*) {
    kvsPicked(*this, Tab::Water, State::Maximal);
}

void TForm4::KVS1Change(TObject*) {
    kvsPicked(*this, Tab::OtherLiquids, State::Nominal);
}

void TForm4::KVSMIN1Change(TObject*) {
    kvsPicked(*this, Tab::OtherLiquids, State::Minimal);
}

void TForm4::KVSMAX1Change(TObject*) {
    kvsPicked(*this, Tab::OtherLiquids, State::Maximal);
}

void TForm4::SREDChange(TObject*) {
    diameterPicked(*this, Tab::Water, State::Nominal);
}

void TForm4::SREDMINChange(TObject*) {
    diameterPicked(*this, Tab::Water, State::Minimal);
}

void TForm4::SREDMAXChange(TObject*) {
    diameterPicked(*this, Tab::Water, State::Maximal);
}

void TForm4::SRED1Change(TObject*) {
    diameterPicked(*this, Tab::OtherLiquids, State::Nominal);
}

void TForm4::SREDMIN1Change(TObject*) {
    diameterPicked(*this, Tab::OtherLiquids, State::Minimal);
}

void TForm4::SREDMAX11Change(TObject*) {
    diameterPicked(*this, Tab::OtherLiquids, State::Maximal);
}

}  // namespace duvo
