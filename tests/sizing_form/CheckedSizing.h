#pragma once
// The sizing window's water tab with the parameter-check window and the two
// order-sheet forms, created in start-up's order, and both kind lists filled as
// the proposal window's catalogue load fills them.

#include <initializer_list>
#include <string>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "parameter_check/Kontrola.h"
#include "sizing_form/WaterTab.h"

namespace duvo::test {

class CheckedSizing : public WaterTab {
protected:
    void SetUp() override {
        WaterTab::SetUp();
        app.CreateForm(Form36);
        app.CreateForm(Form39);
        app.CreateForm(Form37);
        kinds({"", "Kątowy", "Przelotowy", "Trójdrogowy"});
    }

    static void kinds(std::initializer_list<const char*> items) {
        for (TComboBox* list : {Form4->ComboBox2, Form4->ComboBox1}) {
            list->Items().Clear();
            for (const char* item : items) {
                list->Items().Add(item);
            }
        }
    }

    // The tab's nominal state as a run leaves it: ticked, its inputs, the
    // density, one Kvs offered and chosen, and Kv.
    void nominal(Tab t, const std::string& p1, const std::string& p2, const std::string& q,
                 const std::string& rho, const std::string& kvs, const std::string& kv) {
        enter(t, State::Nominal, p1, p2, q);
        StateControls c = state(t, State::Nominal);
        c.rho->SetText(rho);
        offer(t, State::Nominal, kvs, kv);
    }

    // The state's Kvs list with one value, chosen, and its Kv; an empty Kvs
    // leaves the list without a choice.
    void offer(Tab t, State s, const std::string& kvs, const std::string& kv) {
        StateControls c = state(t, s);
        c.kvs->Items().Clear();
        c.kvs->Items().Add("");
        if (!kvs.empty()) {
            c.kvs->Items().Add(kvs);
            c.kvs->SetItemIndex(1);
        }
        c.kv->SetText(kv);
    }

    // The kind at that position of the tab's list, with the kind's reaction,
    // which opens the check and the proposal; the list need not be offered.
    void chooseKind(Tab t, int position) {
        TComboBox* kind = tab(t).kind;
        kind->SetItemIndex(position);
        kind->OnChange(kind);
    }

    // "Kontrola parametrów" on the tab, clicked by the engineer.
    void check(Tab t) {
        Form4->PageControl1->pickTab(t == Tab::Water ? 0 : 1);
        if (tab(t).kind->ItemIndex() <= 0) {
            chooseKind(t, 1);
        }
        tab(t).parameterCheck->clickByUser();
    }
};

}  // namespace duvo::test
