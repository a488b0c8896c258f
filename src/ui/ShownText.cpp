#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace duvo {

std::string shownText(const TControl& c) {
    if (auto* x = dynamic_cast<const TLabel*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TStaticText*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TEdit*>(&c)) {
        return x->Text();
    }
    if (auto* x = dynamic_cast<const TMemo*>(&c)) {
        return x->Text();
    }
    if (auto* x = dynamic_cast<const TButton*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TSpeedButton*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TCheckBox*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TComboBox*>(&c)) {
        return x->Text();
    }
    if (auto* x = dynamic_cast<const TListBox*>(&c)) {
        return x->ItemIndex() >= 0 ? x->Items()[x->ItemIndex()] : std::string();
    }
    if (auto* x = dynamic_cast<const TPanel*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TGroupBox*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TTabSheet*>(&c)) {
        return x->Caption();
    }
    if (auto* x = dynamic_cast<const TStatusBar*>(&c)) {
        return x->SimpleText();
    }
    if (auto* x = dynamic_cast<const TForm*>(&c)) {
        return x->Caption();
    }
    return {};
}

}  // namespace duvo
