#include "db/TDBNavigator.h"

#include "db/RecordDeletion.h"

namespace duvo {

namespace {

struct ButtonLook {
    const char* name;
    const char* caption;
    const char* hint;
};

constexpr ButtonLook kLooks[kNavigatorButtons] = {
    {"nbFirst", "|◄", "First record"},  {"nbPrior", "◄", "Prior record"},
    {"nbNext", "►", "Next record"},     {"nbLast", "►|", "Last record"},
    {"nbInsert", "+", "Insert record"}, {"nbDelete", "−", "Delete record"},
    {"nbEdit", "▲", "Edit record"},     {"nbPost", "✔", "Post edit"},
    {"nbCancel", "✖", "Cancel edit"},   {"nbRefresh", "↻", "Refresh data"},
};

}  // namespace

TDBNavigator::TDBNavigator(TComponent* owner, TWinControl* parent, std::string name)
    : TPanel(owner, parent, std::move(name)) {
    SetBevelOuter(TBevelCut::bvNone);
    for (int i = 0; i < kNavigatorButtons; ++i) {
        auto* button = new TSpeedButton(this, this, kLooks[i].name);
        button->SetCaption(kLooks[i].caption);
        button->OnClick = [this, i](TObject*) { BtnClick(static_cast<TNavigateBtn>(i)); };
        buttons_[static_cast<size_t>(i)] = button;
    }
    hints_.setOnChange([this](StringsChange, int) { updateHints(); });
    updateHints();
    SetBounds(Left(), Top(), 240, 25);
    link_.onActiveChanged = [this] { updateButtons(); };
    link_.onRowMoved = [this] { updateButtons(); };
    link_.onDataChanged = [this](const TField*) { updateButtons(); };
    link_.onStateChanged = [this] { updateButtons(); };
    updateButtons();
}

void TDBNavigator::SetFlat(bool on) {
    flat_ = on;
    for (TSpeedButton* button : buttons_) {
        button->SetFlat(on);
    }
}

void TDBNavigator::SetBounds(int left, int top, int width, int height) {
    TPanel::SetBounds(left, top, width, height);
    layoutButtons();
}

// The buttons share the width; the pixels left over go to the first ones.
void TDBNavigator::layoutButtons() {
    if (!buttons_[0]) {
        return;
    }
    int width = Width() / kNavigatorButtons;
    int extra = Width() % kNavigatorButtons;
    int left = 0;
    for (int i = 0; i < kNavigatorButtons; ++i) {
        int w = width + (i < extra ? 1 : 0);
        buttons_[static_cast<size_t>(i)]->SetBounds(left, 0, w, Height());
        left += w;
    }
}

void TDBNavigator::updateHints() {
    for (int i = 0; i < kNavigatorButtons; ++i) {
        std::string hint = i < hints_.Count() ? hints_[i] : std::string();
        buttons_[static_cast<size_t>(i)]->SetHint(hint.empty() ? kLooks[i].hint : hint);
    }
}

void TDBNavigator::updateButtons() {
    TTable* table = link_.Active() ? link_.DataSet() : nullptr;
    bool editing = table && (table->State() == dsEdit || table->State() == dsInsert);
    bool up = table && !table->Bof();
    bool down = table && !table->Eof();
    const bool enabled[kNavigatorButtons] = {
        up,
        up,
        down,
        down,
        table != nullptr,
        table && !table->IsEmpty(),
        table && !editing,
        editing,
        editing,
        table != nullptr,
    };
    for (int i = 0; i < kNavigatorButtons; ++i) {
        buttons_[static_cast<size_t>(i)]->SetEnabled(enabled[i]);
    }
}

void TDBNavigator::BtnClick(TNavigateBtn which) {
    TTable* table = link_.DataSet();
    if (!table) {
        return;
    }
    switch (which) {
        case nbFirst:
            table->First();
            break;
        case nbPrior:
            table->Prior();
            break;
        case nbNext:
            table->Next();
            break;
        case nbLast:
            table->Last();
            break;
        case nbInsert:
            table->Insert();
            break;
        case nbDelete:
            if (!confirmDelete_ || confirmRecordDelete()) {
                table->Delete();
            }
            break;
        case nbEdit:
            table->Edit();
            break;
        case nbPost:
            table->Post();
            break;
        case nbCancel:
            table->Cancel();
            break;
        case nbRefresh:
            table->Refresh();
            break;
    }
}

}  // namespace duvo
