#pragma once
// Which controls of the sizing window hold the quantities of one operating
// state, and of one tab, so that a routine written once serves all six cases.

#include "sizing/TabState.h"
#include "sizing_form/Dobor_zaworu.h"

namespace duvo {

struct StateControls {
    TCheckBox* box;  // "Stan nominalny", "Stan minimalny", "Stan maksymalny"
    TEdit* p1;
    TEdit* p2;
    TEdit* Q;
    TEdit* T;
    // Results on the water tab, inputs on the other-liquids tab.
    TEdit* rho;
    TEdit* pv;
    TEdit* pc;
    TEdit* nu;  // 10^-6 m2/s
    TEdit* kv;
    TComboBox* kvs;
    TComboBox* kvsCover;
    TComboBox* catalogueKvs;  // hidden scratch list
    TComboBox* diameters;
    TComboBox* diametersCover;
    TEdit* velocity;
    TEdit* velocityCover;
    TLabel* velocityLabel;  // "<3m/s"
    TEdit* travel;
    TLabel* travelLabel;  // "%"
    TEdit* noise;
};

struct TabControls {
    TComboBox* p1Unit;
    TComboBox* p2Unit;
    TComboBox* flowUnit;
    TComboBox* temperatureUnit;
    TCheckBox* diametersKnown;  // "Znajomość średnic"
    TEdit* d;
    TEdit* D1;
    TEdit* D2;
    TEdit* FL;
    TEdit* Fd;
    TCheckBox* wallThicknessKnown;  // "Grubość ścianki na wylocie"
    TEdit* wallThickness;
    TMemo* regime;
    TMemo* cavitation;
    TComboBox* kind;
    TButton* parameterCheck;  // "Kontrola parametrów"
    TButton* proposal;        // "Propozycja zaworu i siłownika"
};

StateControls stateControls(TForm4& f, Tab tab, State state);
TabControls tabControls(TForm4& f, Tab tab);

}  // namespace duvo
