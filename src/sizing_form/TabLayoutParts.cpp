#include "sizing_form/TabLayoutParts.h"

namespace duvo::grid {

namespace {

const char* inputHint(State state) {
    switch (state) {
        case State::Nominal:
            return "Parametry wejściowe";
        case State::Minimal:
            return "Parametry wejściowe stanu minimalnego";
        case State::Maximal:
            return "Parametry wejściowe stanu maksymalnego";
    }
    return "";
}

// A unit built from parts, some of them raised ("10" "-6" " m" "2" "/s").
void unitLabel(Builder& b, const std::string& name, int row,
               std::initializer_list<std::pair<const char*, bool>> parts) {
    TLabel* last = nullptr;
    int i = 0;
    for (const auto& [text, raised] : parts) {
        std::string partName = name + std::to_string(i++);
        if (raised) {
            last = b.index(partName, text, last, true);
        } else {
            last = b.label(partName, text, last ? last->Left() + last->Width() + 1 : kUnitLeft, row);
        }
    }
}

}  // namespace

TEdit* tabInput(Builder& b, const std::string& name, int left, int row, int width, int maxLength) {
    TEdit* e = b.edit(name, left, row, width);
    e->SetEnabled(false);
    e->SetColor(cl3DLight);
    e->SetMaxLength(maxLength);
    return e;
}

TEdit* stateInput(Builder& b, const std::string& name, State state, int row, int maxLength) {
    TEdit* e = tabInput(b, name, columnLeft(state), row, kValueWidth, maxLength);
    e->SetHint(inputHint(state));
    return e;
}

TEdit* stateResult(Builder& b, const std::string& name, State state, int row, bool enabled, int width) {
    TEdit* e = b.edit(name, columnLeft(state), row, width);
    e->SetEnabled(enabled);
    e->SetReadOnly(true);
    e->SetTabStop(false);
    return e;
}

TComboBox* stateList(Builder& b, const std::string& name, State state, int row, bool enabled) {
    TComboBox* c = b.list(name, columnLeft(state), row);
    c->SetSorted(true);
    c->SetDropDownCount(12);
    c->SetEnabled(enabled);
    return c;
}

TComboBox* listCover(Builder& b, const std::string& name, State state, int row) {
    TComboBox* c = b.list(name, columnLeft(state), row);
    c->SetEnabled(false);
    return c;
}

TEdit* velocityCover(Builder& b, const std::string& name, State state) {
    TEdit* e = stateResult(b, name, state, 3, false);
    e->SetVisible(false);
    return e;
}

TLabel* besideResult(Builder& b, const std::string& name, const std::string& caption, State state, int row) {
    return b.label(name, caption, columnLeft(state) + kValueWidth + 4, row);
}

TComboBox* unitCombo(Builder& b, const std::string& name, int row, std::initializer_list<const char*> items,
                     const std::string& hint) {
    TComboBox* c = b.list(name, kUnitLeft, row, kUnitWidth);
    for (const char* item : items) {
        c->Items().Add(item);
    }
    c->SetHint(hint);
    return c;
}

TPanel* pressureMode(Builder& b, const std::string& name, const std::string& caption, bool absolute,
                     const std::string& hint) {
    TPanel* p = b.panel(name, caption, absolute ? kModeLeft : kModeLeft + 42, 0, absolute ? 40 : 46);
    const bool chosen = absolute;
    p->SetBevelInner(TBevelCut::bvLowered);
    p->SetBorderStyle(chosen ? TBorderStyle::bsSingle : TBorderStyle::bsNone);
    p->SetColor(chosen ? clLime : clSilver);
    p->SetTabStop(true);
    p->SetHint(hint);
    return p;
}

TCheckBox* stateBox(Builder& b, const std::string& name, const std::string& caption, State state) {
    int width = state == State::Maximal ? kModeLeft - 2 - columnLeft(state) : kColumnPitch - 2;
    return b.checkBox(name, caption, columnLeft(state), 0, width);
}

TComboBox* scratchList(Builder& b, const std::string& name, bool sorted) {
    TComboBox* c = b.list(name, 0, 0);
    c->SetSorted(sorted);
    c->SetVisible(false);
    return c;
}

TDBEdit* valveFactor(Builder& b, const std::string& name, int row, const std::string& field) {
    auto* e = new TDBEdit(b.owner(), b.parent(), name);
    e->SetBounds(kValveEditLeft, rowTop(row), 32, kRowHeight);
    e->SetEnabled(false);
    e->SetTabStop(false);
    e->SetDataSourceName("Form8.DataSource1");
    e->SetDataField(field);
    return e;
}

TSpeedButton* valveTypeButton(TComponent* owner, TWinControl* group, const std::string& name) {
    auto* s = new TSpeedButton(owner, group, name);
    s->SetBounds(kCaptionLeft, rowTop(8), 100, kRowHeight + 2);
    s->SetCaption("Typ zaworu");
    return s;
}

TPanel* characteristicPanel(Builder& b, const std::string& name, TPanel*& linear,
                            const std::string& linearName, TPanel*& equalPercentage,
                            const std::string& equalPercentageName) {
    TPanel* p = b.panel(name, "", kRightLeft, 0, kRightWidth);
    p->SetHeight(3 * kRowPitch - 1);
    p->SetVisible(false);
    Builder inside(b.owner(), p);
    linear = inside.panel(linearName, "Liniowa", 4, 0, kRightWidth - 8);
    equalPercentage = inside.panel(equalPercentageName, "Stałoprocentowa", 4, 1, kRightWidth - 8);
    for (TPanel* choice : {linear, equalPercentage}) {
        choice->SetTop(choice->Top() - 12);
    }
    return p;
}

TGroupBox* resultsGroup(Builder& b, const std::string& name, int top) {
    TGroupBox* g = b.group(name, "Wyniki obliczeń", top, kResultRows);
    g->SetHeight(g->Height() + kMemoExtra);
    return g;
}

void belowMemos(std::initializer_list<TControl*> controls) {
    for (TControl* c : controls) {
        c->SetTop(c->Top() + kMemoExtra);
    }
}

void inputCaptions(Builder& b, const std::string& suffix) {
    b.index("LabelP1" + suffix + "1", "1",
            b.label("LabelP1" + suffix, "Ciśnienie na wlocie p", kCaptionLeft, 1));
    b.index("LabelP2" + suffix + "2", "2",
            b.label("LabelP2" + suffix, "Ciśnienie na wylocie p", kCaptionLeft, 2));
    b.label("LabelQ" + suffix, "Przepływ Q", kCaptionLeft, 3);
    b.index("LabelT" + suffix + "1", "1", b.label("LabelT" + suffix, "Temperatura T", kCaptionLeft, 4));
    b.label("LabelD" + suffix, "Średnica nominalna zaworu: d", kDiameterCaptionLeft, 5);
    b.index("LabelD1" + suffix + "1", "1",
            b.label("LabelD1" + suffix, "Średnica wew. rur. na wlocie: D", kDiameterCaptionLeft, 6));
    b.index("LabelD2" + suffix + "2", "2",
            b.label("LabelD2" + suffix, "Średnica wew. rur. na wylocie: D", kDiameterCaptionLeft, 7));
    for (int row : {5, 6, 7}) {
        b.label("LabelMm" + suffix + std::to_string(row), "[mm]", kDiameterUnitLeft, row);
    }
    b.label("LabelZakres" + suffix, "Zakres temp.", kRightLeft, 2);
}

void propertyCaptions(Builder& b, const std::string& suffix) {
    b.label("LabelRho" + suffix, "Gęstość cieczy ro1", kCaptionLeft, 0);
    b.index("LabelPv" + suffix + "V", "v", b.label("LabelPv" + suffix, "Prężność pary p", kCaptionLeft, 1));
    b.index("LabelPc" + suffix + "C", "c",
            b.label("LabelPc" + suffix, "Ciśnienie krytyczne p", kCaptionLeft, 2));
    b.label("LabelNu" + suffix, "Lepkość cieczy  v", kCaptionLeft, 3);
    unitLabel(b, "LabelRhoJedn" + suffix, 0, {{"kg/m", false}, {"3", true}});
    unitLabel(b, "LabelPvJedn" + suffix, 1, {{"kPa", false}});
    unitLabel(b, "LabelPcJedn" + suffix, 2, {{"kPa", false}});
    unitLabel(b, "LabelNuJedn" + suffix, 3,
              {{"10", false}, {"-6", true}, {" m", false}, {"2", true}, {"/s", false}});
}

void resultCaptions(Builder& b, const std::string& suffix, const std::string& kvCaption) {
    b.index("LabelKv" + suffix + "V", "V", b.label("LabelKv" + suffix, kvCaption, kCaptionLeft, 0));
    b.index("LabelKvs" + suffix + "VS", "VS", b.label("LabelKvs" + suffix, "K", kCaptionLeft, 1));
    b.label("LabelSred" + suffix, "Średnica zaworu", kCaptionLeft, 2);
    b.label("LabelPredkosc" + suffix, "Prędkość przepływu c [m/s]", kCaptionLeft, 3);
    b.label("LabelSkok" + suffix, "Skok", kCaptionLeft, 4);
    b.label("LabelHalas" + suffix, "Poziom hałasu ", kCaptionLeft, 5);
    unitLabel(b, "LabelKvJedn" + suffix, 0, {{"m", false}, {"3", true}, {"/h", false}});
    unitLabel(b, "LabelKvsJedn" + suffix, 1, {{"m", false}, {"3", true}, {"/h", false}});
    unitLabel(b, "LabelSredJedn" + suffix, 2, {{"mm", false}});
    for (State s : {State::Minimal, State::Nominal, State::Maximal}) {
        besideResult(b, "LabelDbm" + suffix + std::to_string(static_cast<int>(s)), "dBm", s, 5);
    }
    b.label("LabelKawitacja" + suffix, "Kontrola Kawitacji", kCaptionLeft, 6);
    belowMemos({b.label("LabelRodzaj" + suffix, "Rodzaj zaworu regulacyjnego", kCaptionLeft, 7)});
    b.label("LabelCharakterystyka" + suffix, "Charakterystyka", kCharacteristicLeft, 3);
}

}  // namespace duvo::grid
