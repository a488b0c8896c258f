// "Anulowanie obliczeń" on each tab, and the water results reset that a
// change of the flow or temperature unit runs. The tab resets empty fields by
// their clear operation, so the tab's input rules decide again along the way.
#include "common/Zaokraglij.h"
#include "sizing/ZmienneObliczen.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/StateResults.h"
#include "sizing_form/TemperatureLimits.h"

namespace duvo {

namespace {

void showCovers(std::initializer_list<TComboBox*> covers) {
    for (TComboBox* c : covers) {
        c->Show();
        c->SetEnabled(false);
    }
}

void clearAll(std::initializer_list<TEdit*> edits) {
    for (TEdit* e : edits) {
        e->Clear();
    }
}

void clearLists(std::initializer_list<TComboBox*> lists) {
    for (TComboBox* l : lists) {
        l->Clear();
    }
}

void startingColour(std::initializer_list<TLabel*> labels) {
    for (TLabel* l : labels) {
        l->SetColor(clActiveBorder);
    }
}

}  // namespace

// The nominal state keeps its tick; the medium is water again.
void TForm4::LMDButton1Click(TObject*) {
    srednice->SetChecked(false);
    LMDCheckBox1->SetChecked(false);
    ComboBox2->SetItemIndex(0);
    showCovers({ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8});
    LMDButton3->SetEnabled(false);
    Button1->SetEnabled(false);
    TCB2->SetChecked(false);
    TCB3->SetChecked(false);
    Button9->Click();
    Button10->Click();
    E13->Clear();
    E14->Clear();
    clearAll({ss,     Edit34, Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit9,  Edit10,
              Edit11, Edit12, Edit13, Edit17, Edit18, Edit20, Edit21, Edit22, Edit23, Edit25,
              Edit26, Edit27, Edit30, Edit31, Edit32, Edit33, Edit35, Edit41, Edit14, Edit15,
              Edit16, Edit19, Edit51, Edit52, Edit53, Edit54, Edit55, Edit56, Edit58, Edit57});
    Medium->SetItemIndex(0);
    clearLists({SRED, SREDMIN, SREDMAX, KVS, KVSMIN, KVSMAX});
    startingColour({Label80, Label21, Label22});
}

// The nominal state, the options and the wall thickness keep their state; the
// liquid stays chosen under its cover.
void TForm4::LMDButton2Click(TObject*) {
    Edit62->Show();
    showCovers({ComboBox11, ComboBox12, ComboBox9, ComboBox10, ComboBox13, ComboBox14});
    ComboBox1->SetItemIndex(0);
    LMDButton4->SetEnabled(false);
    BitBtn4->SetEnabled(false);
    TCB222->SetChecked(false);
    TCB333->SetChecked(false);
    E15->Clear();
    E16->Clear();
    clearAll({Edit7,  Edit8,  Edit24, Edit91, Edit92, Edit93, Edit90, Edit59, Edit60,  Edit61,
              Edit64, Edit94, Edit95, Edit96, Edit97, Edit73, Edit74, Edit75, Edit80,  Edit70,
              Edit71, Edit72, Edit79, Edit76, Edit77, Edit78, Edit81, Edit88, Edit104, Edit39,
              Edit89, Edit37, Edit40, Edit82, Edit36, Edit38, Edit65, Edit98, Edit99});
    clearLists({SRED1, SREDMIN1, SREDMAX11, KVS1, KVSMIN1, KVSMAX1});
    startingColour({Label68, Label23, Label24});
    Button13->Click();
    Button14->Click();
    Button15->Click();
}

// The range labels are written again in the temperature unit now selected,
// from the limit the watcher last computed; whether they show stays as it was.
void TForm4::Button4Click(TObject*) {
    clearResults(*this, Tab::Water);
    const bool kelvin = CB4->ItemIndex() == 0;
    Zmienne.zaokr = Zaokraglij(TempMaxWody, 1);
    Label75->SetCaption(lowerLimitText(kelvin));
    Label26->SetCaption(kelvin ? "K" : "*C");
    Label156->SetCaption(upperLimitText(Zmienne.zaokr, kelvin));
}

}  // namespace duvo
