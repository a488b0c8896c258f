// Key filters of the sizing window's numeric inputs. The two lower
// temperature boxes of the water tab also bring the range into view as soon
// as a key is typed there.
#include "sizing_form/Dobor_zaworu.h"
#include "ui/KeyFilters.h"

namespace duvo {

namespace {

void decimal(char32_t& key) {
    key = filterKey(KeyKind::Decimal, key);
}

void signedDecimal(char32_t& key) {
    key = filterKey(KeyKind::SignedDecimal, key);
}

void wholeNumber(char32_t& key) {
    key = filterKey(KeyKind::WholeNumber, key);
}

}  // namespace

// Water: pressures and flow.
void TForm4::Edit1KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::s(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit3KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit14KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit15KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit16KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit20KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit21KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit22KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}

// Water: temperatures.
void TForm4::Edit6KeyPress(TObject*, char32_t& Key) {
    signedDecimal(Key);
}
void TForm4::Edit19KeyPress(TObject*, char32_t& Key) {
    signedDecimal(Key);
    Label75->Show();
    Label156->Show();
}
void TForm4::Edit25KeyPress(TObject*, char32_t& Key) {
    signedDecimal(Key);
    Label75->Show();
    Label26->Show();
    Label156->Show();
}

// Millimetres on both tabs: d, D1, D2, the wall thickness, the characteristic.
void TForm4::Edit13KeyPress(TObject*, char32_t& Key) {
    wholeNumber(Key);
}
void TForm4::Edit4KeyPress(TObject*, char32_t& Key) {
    wholeNumber(Key);
}
void TForm4::Edit5KeyPress(TObject*, char32_t& Key) {
    wholeNumber(Key);
}
void TForm4::Edit65KeyPress(TObject*, char32_t& Key) {
    wholeNumber(Key);
}
void TForm4::Edit98KeyPress(TObject*, char32_t& Key) {
    wholeNumber(Key);
}
void TForm4::Edit99KeyPress(TObject*, char32_t& Key) {
    wholeNumber(Key);
}

// Other liquids: pressures and flow.
void TForm4::Edit90KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit91KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit92KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit59KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit60KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit61KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit94KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit95KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit96KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}

// Other liquids: temperatures.
void TForm4::Edit93KeyPress(TObject*, char32_t& Key) {
    signedDecimal(Key);
}
void TForm4::Edit64KeyPress(TObject*, char32_t& Key) {
    signedDecimal(Key);
}
void TForm4::Edit97KeyPress(TObject*, char32_t& Key) {
    signedDecimal(Key);
}

// Other liquids: density, vapour pressure and viscosity (the critical
// pressure takes any key).
void TForm4::Edit73KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit74KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit80KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit70KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit71KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit79KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit76KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit77KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}
void TForm4::Edit81KeyPress(TObject*, char32_t& Key) {
    decimal(Key);
}

}  // namespace duvo
