// The sizing window's own handlers: creation, closing, keyboard, help and
// the busy-panel timer.
#include "sizing_form/Dobor_zaworu.h"

#include "ui/Application.h"
#include "ui/Help.h"

namespace duvo {

int Nadcisnienie = 0;

void TForm4::FormCreate(TObject*) {
    Edit28->SetText("");
    Edit29->SetText("");
    CB1->SetItemIndex(0);
    CB2->SetItemIndex(0);
    CB3->SetItemIndex(0);
    CB4->SetItemIndex(1);
    CB111->SetItemIndex(0);
    CB222->SetItemIndex(0);
    CB333->SetItemIndex(0);
    CB444->SetItemIndex(0);
}

void TForm4::FormClose(TObject*, TCloseAction&) {
    // The other-liquids tab starts empty each time the window opens again;
    // the water tab keeps its sizing. A reset stopped by a text that is not a
    // number shows its error and the window closes all the same.
    Application->runPosted([this] { LMDButton2->Click(); });
    Panel5->Hide();
    Panel8->Hide();
}

void TForm4::FormKeyDown(TObject*, std::uint16_t& Key, TShiftState) {
    switch (Key) {
        case VK_DOWN:
        case VK_UP: {
            // The arrows move between the fields instead of acting inside one:
            // a code no control acts on takes the key's place.
            bool forward = Key == VK_DOWN;
            Key = 1;
            SelectNext(ActiveControl(), forward, true);
            break;
        }
        case VK_F1:
            showHelp();
            break;
        default:
            break;
    }
}

void TForm4::PlikPomocy1Click(TObject*) {
    showHelp();
}

void TForm4::Zamknij2Click(TObject*) {
    Close();
}

void TForm4::Timer1Timer(TObject*) {
    Panel11->Hide();
    Timer1->SetEnabled(false);
}

}  // namespace duvo
