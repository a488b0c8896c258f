// The proposal window's own handlers: creation, closing, showing, keys, the
// menu and the toolbar.
#include "proposal/Propozycja_zaworu.h"

#include <string>

#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"
#include "shell/Maker.h"
#include "ui/Application.h"
#include "ui/Help.h"

namespace duvo {

void TForm5::FormCreate(TObject*) {
    Button2->Click();
}

void TForm5::FormClose(TObject*, TCloseAction&) {
    CheckBox1->SetChecked(false);
    for (TListBox* result : {ListBox2, ListBox3, ListBox4}) {
        result->SetVisible(false);
    }
    CheckListBox1->Clear();
    PG1->SetVisible(false);
    for (TControl* option :
         std::initializer_list<TControl*>{CBP1, CBP2, CBP3, CBP5, Label9, Label3, Label106, Label8, Label93,
                                          Label224, Label227, Label6, SpeedButton1}) {
        option->SetEnabled(false);
    }
    for (TComboBox* combo :
         {ComboBox1, ComboBox2, ComboBox3, CBP1, CBP2, CBP3, CBP5, ComboBox7, ComboBox8, ComboBox9}) {
        combo->Clear();
    }
    ListBox5->SetItemIndex(-1);
    kolejnoscFiltrow.clear();
}

TModalResult TForm5::ShowModal() {
    // The water tab's hand-off shows the window modeless, the other-liquids
    // tab's modal: either may find it on screen already.
    if (Visible()) {
        Show();
        return mrNone;
    }
    return TForm::ShowModal();
}

void TForm5::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    if (Key == VK_F1) {
        showHelp();
    }
}

void TForm5::Zamknij2Click(TObject*) {
    Form5->Close();
}

void TForm5::ZaworClick(TObject*) {
    Form15->Button9->Click();
    Form15->ShowModal();
}

void TForm5::SilownikClick(TObject*) {
    Form17->ShowModal();
}

void TForm5::LMDSpeedButton3Click(TObject*) {
    Application->GetPlatform().openUrl(kMakerWebPage);
}

void TForm5::LMDSpeedButton2Click(TObject*) {
    Application->GetPlatform().openMail(std::string("mailto:") + kMakerMail);
}

void TForm5::LMDSpeedButton1Click(TObject*) {
    showHelp();
}

}  // namespace duvo
