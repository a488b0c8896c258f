#pragma once
// The frame the four unit converters share: a value with its unit, a result
// with its unit, recomputed at every change of either by the hidden Button1.
// Each window is a member of this family with its own class and global; a
// table of its layout, units and conversion makes the difference.

#include <span>

#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "units/ConverterInput.h"

namespace duvo {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// One member of the family, as its window description gives it. Controls on
// the inner panel are placed relative to it; labels size themselves.
struct ConverterLayout {
    const char* caption;
    TFormBorderStyle borderStyle;
    TFont font;
    int clientWidth;
    int clientHeight;
    const char* titleName;  // the title label's name
    const char* title;
    TPoint titlePlace;
    Bounds panel2;
    TPoint label1;
    Bounds edit1;
    Bounds jedn1;
    const char* bevelName;  // the divider's name
    Bounds bevel;
    TPoint label2;
    Bounds edit2;
    Bounds jedn2;
    std::span<const char* const> valueUnits;
    std::span<const char* const> resultUnits;
    ConverterResult result;
};

class ConverterWindow : public TForm {
public:
    TPanel* Panel1;
    TPanel* Panel2;
    // The value row.
    TLabel* Label1;
    TEdit* Edit1;
    TComboBox* JEDN1;
    // The result row.
    TLabel* Label2;
    TEdit* Edit2;
    TComboBox* JEDN2;
    TButton* Button1;  // hidden: the conversion

    void FormCreate(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);

    // Every change converts again.
    void Edit1Change(TObject* Sender);
    void JEDN1Change(TObject* Sender);
    void JEDN2Change(TObject* Sender);

    void Button1Click(TObject* Sender);

protected:
    ConverterWindow(TComponent* Owner, std::string name);

    // Builds the window from its layout; the title label and the divider keep
    // each member's own names.
    void frame(const ConverterLayout& layout, TLabel*& title, TBevel*& divider);
    // The result field shows the conversion of the value, or nothing when it
    // fails, before the failure goes on to the error box.
    void convert(const std::string& drop);
    // Edits and unit lists are bold Arial, 15 pixels, whatever the window's font.
    static const TFont kFieldFont;

private:
    ConverterResult result_ = nullptr;
};

}  // namespace duvo
