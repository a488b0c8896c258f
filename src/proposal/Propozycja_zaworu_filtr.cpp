// The valve filter: valve-selection mode, the filter run by "Pokaż", its
// reset, the filters' change reactions and the click on a valve.
#include "catalogue/CatalogueFiles.h"
#include "catalogue/NamedRecords.h"
#include "catalogue/ValveFilter.h"
#include "common/InstallFolder.h"
#include "proposal/ListFilling.h"
#include "proposal/PageTabs.h"
#include "proposal/Propozycja_zaworu.h"

namespace duvo {

namespace {

bool anyValveFilterSet(const TForm5& f) {
    for (const TComboBox* filter : {f.ComboBox6, f.SRED, f.KVS, f.Przylacze}) {
        if (filter->ItemIndex() > 0) {
            return true;
        }
    }
    return false;
}

void enableValveFilters(TForm5& f, bool on) {
    for (TControl* filter :
         std::initializer_list<TControl*>{f.ComboBox6, f.SRED, f.Przylacze, f.KVS, f.Label18, f.Label77,
                                          f.Label196, f.Label76, f.Label208, f.Label211, f.Label100}) {
        filter->SetEnabled(on);
    }
}

}  // namespace

void TForm5::Button11Click(TObject*) {
    CoversShown cover({ListBox7});
    SpeedButton1->SetEnabled(false);
    if (anyValveFilterSet(*this)) {
        SpeedButton4->SetEnabled(true);
    }
    PG1->SetVisible(false);
    ValveFilter filter{ComboBox6->Text(), SRED->Text(), KVS->Text(), Przylacze->Text()};
    setItems(ListBox5->Items(), filterValves(Zawory, filter));
}

void TForm5::CheckBox2Click(TObject*) {
    if (CheckBox2->Checked()) {
        ListBox7->SetVisible(false);
        if (anyValveFilterSet(*this)) {
            SpeedButton4->SetEnabled(true);
        }
        PG1->SetVisible(true);
        setTabShown(*PG11, true);
        enableValveFilters(*this, true);
        Button11->SetEnabled(true);
        ListBox5->SetItemIndex(-1);
        for (TComboBox* option : {CBP1, CBP2, CBP3, CBP5}) {
            option->Clear();
        }
        for (TControl* option :
             std::initializer_list<TControl*>{CBP1, CBP2, CBP3, CBP5, Label9, Label3, Label106, Label8,
                                              Label93, Label224, Label227, Label6, SpeedButton1}) {
            option->SetEnabled(false);
        }
        PG1->SetActivePage(PG11);
    } else {
        ListBox5->SetItemIndex(-1);
        Button1->Click();
        ListBox7->SetVisible(true);
        enableValveFilters(*this, false);
        setTabShown(*PG11, false);
        for (TControl* button : std::initializer_list<TControl*>{Button11, SpeedButton1, SpeedButton4}) {
            button->SetEnabled(false);
        }
    }
    if (!CheckBox1->Checked()) {
        setTabShown(*TabSheet1, false);
    }
}

void TForm5::SpeedButton4Click(TObject*) {
    for (TComboBox* filter : {ComboBox6, SRED, KVS, Przylacze}) {
        filter->SetItemIndex(0);
    }
    CheckBox1->SetChecked(false);
    Button11->Click();
    for (TComboBox* filter : {ComboBox6, KVS, SRED}) {
        filter->SetEnabled(true);
    }
    SpeedButton4->SetEnabled(false);
}

void TForm5::ComboBox6Change(TObject*) {
    if (ComboBox6->ItemIndex() < 1 && SRED->ItemIndex() < 1 && KVS->ItemIndex() < 1) {
        SpeedButton1->SetEnabled(false);
    }
}

void TForm5::SREDChange(TObject* Sender) {
    ComboBox6Change(Sender);
}

void TForm5::KVSChange(TObject* Sender) {
    ComboBox6Change(Sender);
}

void TForm5::ListBox5Click(TObject*) {
    Button3->Click();
}

void TForm5::Button10Click(TObject*) {
    ListBox6->Clear();
    readCatalogue(zaworyPath(currentInstallFolder()), Zawory);
    setItems(ListBox5->Items(), NamedRecords<ZaworRec>(Zawory).names());
}

}  // namespace duvo
