#include "converters/ConverterWindow.h"

#include "ui/KeyFilters.h"

namespace duvo {

void ConverterWindow::FormCreate(TObject*) {
    JEDN1->SetItemIndex(0);
    JEDN2->SetItemIndex(0);
}

void ConverterWindow::Edit1KeyPress(TObject*, char32_t& Key) {
    Key = filterKey(KeyKind::Decimal, Key);
}

void ConverterWindow::Edit1Change(TObject*) {
    Button1->Click();
}

void ConverterWindow::JEDN1Change(TObject*) {
    Button1->Click();
}

void ConverterWindow::JEDN2Change(TObject*) {
    Button1->Click();
}

void ConverterWindow::Button1Click(TObject*) {
    convert("");
}

void ConverterWindow::convert(const std::string& drop) {
    Edit2->Clear();
    Edit2->SetText(result_(ConverterInput{Edit1->Text(), JEDN1->ItemIndex(), JEDN2->ItemIndex(), drop}));
}

}  // namespace duvo
