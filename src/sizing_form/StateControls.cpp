#include "sizing_form/StateControls.h"

namespace duvo {

namespace {

StateControls waterState(TForm4& f, State state) {
    switch (state) {
        case State::Nominal:
            return {.box = f.TCB1,
                    .p1 = f.Edit1,
                    .p2 = f.Edit2,
                    .Q = f.Edit3,
                    .T = f.Edit6,
                    .rho = f.Edit9,
                    .pv = f.Edit10,
                    .pc = f.Edit11,
                    .nu = f.Edit30,
                    .kv = f.Edit12,
                    .kvs = f.KVS,
                    .kvsCover = f.ComboBox5,
                    .catalogueKvs = f.ComboBox16,
                    .diameters = f.SRED,
                    .diametersCover = f.ComboBox6,
                    .velocity = f.ss,
                    .velocityCover = f.Edit47,
                    .velocityLabel = f.Label80,
                    .travel = f.Edit34,
                    .travelLabel = f.Label216,
                    .noise = f.Edit18};
        case State::Minimal:
            return {.box = f.TCB2,
                    .p1 = f.Edit14,
                    .p2 = f.Edit15,
                    .Q = f.Edit16,
                    .T = f.Edit19,
                    .rho = f.Edit51,
                    .pv = f.Edit52,
                    .pc = f.Edit53,
                    .nu = f.Edit57,
                    .kv = f.Edit26,
                    .kvs = f.KVSMIN,
                    .kvsCover = f.ComboBox3,
                    .catalogueKvs = f.ComboBox15,
                    .diameters = f.SREDMIN,
                    .diametersCover = f.ComboBox4,
                    .velocity = f.Edit31,
                    .velocityCover = f.Edit46,
                    .velocityLabel = f.Label21,
                    .travel = f.Edit33,
                    .travelLabel = f.Label214,
                    .noise = f.Edit17};
        case State::Maximal:
            break;
    }
    return {.box = f.TCB3,
            .p1 = f.Edit20,
            .p2 = f.Edit21,
            .Q = f.Edit22,
            .T = f.Edit25,
            .rho = f.Edit54,
            .pv = f.Edit55,
            .pc = f.Edit56,
            .nu = f.Edit58,
            .kv = f.Edit27,
            .kvs = f.KVSMAX,
            .kvsCover = f.ComboBox7,
            .catalogueKvs = f.ComboBox17,
            .diameters = f.SREDMAX,
            .diametersCover = f.ComboBox8,
            .velocity = f.Edit32,
            .velocityCover = f.Edit45,
            .velocityLabel = f.Label22,
            .travel = f.Edit35,
            .travelLabel = f.Label215,
            .noise = f.Edit23};
}

StateControls otherLiquidsState(TForm4& f, State state) {
    switch (state) {
        case State::Nominal:
            return {.box = f.TCB111,
                    .p1 = f.Edit90,
                    .p2 = f.Edit91,
                    .Q = f.Edit92,
                    .T = f.Edit93,
                    .rho = f.Edit73,
                    .pv = f.Edit74,
                    .pc = f.Edit75,
                    .nu = f.Edit80,
                    .kv = f.Edit88,
                    .kvs = f.KVS1,
                    .kvsCover = f.ComboBox11,
                    .catalogueKvs = f.ComboBox18,
                    .diameters = f.SRED1,
                    .diametersCover = f.ComboBox12,
                    .velocity = f.Edit104,
                    .velocityCover = f.Edit49,
                    .velocityLabel = f.Label68,
                    .travel = f.Edit39,
                    .travelLabel = f.Label148,
                    .noise = f.Edit8};
        case State::Minimal:
            return {.box = f.TCB222,
                    .p1 = f.Edit59,
                    .p2 = f.Edit60,
                    .Q = f.Edit61,
                    .T = f.Edit64,
                    .rho = f.Edit70,
                    .pv = f.Edit71,
                    .pc = f.Edit72,
                    .nu = f.Edit79,
                    .kv = f.Edit82,
                    .kvs = f.KVSMIN1,
                    .kvsCover = f.ComboBox9,
                    .catalogueKvs = f.ComboBox19,
                    .diameters = f.SREDMIN1,
                    .diametersCover = f.ComboBox10,
                    .velocity = f.Edit36,
                    .velocityCover = f.Edit48,
                    .velocityLabel = f.Label23,
                    .travel = f.Edit38,
                    .travelLabel = f.Label147,
                    .noise = f.Edit7};
        case State::Maximal:
            break;
    }
    return {.box = f.TCB333,
            .p1 = f.Edit94,
            .p2 = f.Edit95,
            .Q = f.Edit96,
            .T = f.Edit97,
            .rho = f.Edit76,
            .pv = f.Edit77,
            .pc = f.Edit78,
            .nu = f.Edit81,
            .kv = f.Edit89,
            .kvs = f.KVSMAX1,
            .kvsCover = f.ComboBox13,
            .catalogueKvs = f.ComboBox20,
            .diameters = f.SREDMAX11,
            .diametersCover = f.ComboBox14,
            .velocity = f.Edit37,
            .velocityCover = f.Edit50,
            .velocityLabel = f.Label24,
            .travel = f.Edit40,
            .travelLabel = f.Label149,
            .noise = f.Edit24};
}

}  // namespace

StateControls stateControls(TForm4& f, Tab tab, State state) {
    return tab == Tab::Water ? waterState(f, state) : otherLiquidsState(f, state);
}

TabControls tabControls(TForm4& f, Tab tab) {
    if (tab == Tab::Water) {
        return {.p1Unit = f.CB1,
                .p2Unit = f.CB2,
                .flowUnit = f.CB3,
                .temperatureUnit = f.CB4,
                .diametersKnown = f.srednice,
                .d = f.Edit13,
                .D1 = f.Edit4,
                .D2 = f.Edit5,
                .FL = f.Edit28,
                .Fd = f.Edit29,
                .wallThicknessKnown = f.LMDCheckBox1,
                .wallThickness = f.Edit41,
                .regime = f.E13,
                .cavitation = f.E14,
                .kind = f.ComboBox2,
                .parameterCheck = f.LMDButton3,
                .proposal = f.Button1};
    }
    return {.p1Unit = f.CB111,
            .p2Unit = f.CB222,
            .flowUnit = f.CB333,
            .temperatureUnit = f.CB444,
            .diametersKnown = f.srednice111,
            .d = f.Edit65,
            .D1 = f.Edit98,
            .D2 = f.Edit99,
            .FL = f.Edit68,
            .Fd = f.Edit69,
            .wallThicknessKnown = f.LMDCheckBox2,
            .wallThickness = f.Edit42,
            .regime = f.E15,
            .cavitation = f.E16,
            .kind = f.ComboBox1,
            .parameterCheck = f.LMDButton4,
            .proposal = f.BitBtn4};
}

}  // namespace duvo
