#include "parameter_check/Kontrola.h"
#include "sizing_form/Dobor_zaworu.h"
#include "sizing_form/LayoutGrid.h"

namespace duvo {

TForm39* Form39 = nullptr;

namespace {

constexpr int kCaptionLeft = 12;
constexpr int kEditLeft = 252;
constexpr int kEditWidth = 81;
constexpr int kUnitLeft = 340;
constexpr int kMemoLeft = 52;
constexpr int kMemoWidth = 384;
constexpr int kMemoHeight = 36;

// Places the controls of one group at their tops; captions sit on the text
// line of the edits beside them.
class Rows {
public:
    Rows(TComponent* owner, TWinControl* parent) : owner_(owner), parent_(parent), b_(owner, parent) {}

    TLabel* label(const std::string& name, const std::string& caption, int left, int top) {
        auto* l = new TLabel(owner_, parent_, name);
        l->SetLeft(left);
        l->SetTop(top + 3);
        l->SetCaption(caption);
        return l;
    }
    // A caption with a lowered (subscript) or raised (superscript) part after it.
    TLabel* caption(const std::string& name, const std::string& text, const std::string& index, int top,
                    bool raised = false) {
        TLabel* base = label(name, text, kCaptionLeft, top);
        if (!index.empty()) {
            b_.index(name + "Index", index, base, raised);
        }
        return base;
    }
    TEdit* edit(const std::string& name, int top, bool enabled) {
        auto* e = new TEdit(owner_, parent_, name);
        e->SetBounds(kEditLeft, top, kEditWidth, 21);
        e->SetEnabled(enabled);
        return e;
    }
    // A result shown on grey that Tab skips.
    TEdit* result(const std::string& name, int top) {
        TEdit* e = edit(name, top, false);
        e->SetColor(clBtnFace);
        e->SetTabStop(false);
        return e;
    }
    TMemo* memo(const std::string& name, int left, int top, int width) {
        auto* m = new TMemo(owner_, parent_, name);
        m->SetBounds(left, top, width, kMemoHeight);
        m->SetReadOnly(true);
        m->SetTabStop(false);
        m->SetFontColor(clGreen);
        return m;
    }
    // "m /h" with its raised "3" in the blank.
    TLabel* cubicMetresPerHour(const std::string& name, const std::string& raisedName, int top,
                               TLabel*& raised) {
        TLabel* unit = label(name, "m /h", kUnitLeft, top);
        raised = b_.index(raisedName, "3", unit, true);
        int m = 0;
        int height = 0;
        if (measureCaption("m", unit->Font(), m, height)) {
            raised->SetLeft(unit->Left() + m);
        }
        return unit;
    }

private:
    TComponent* owner_;
    TWinControl* parent_;
    grid::Builder b_;
};

TButton* button(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
                int top, int width) {
    auto* b = new TButton(owner, parent, name);
    b->SetBounds((465 - width) / 2, top, width, 25);
    b->SetCaption(caption);
    return b;
}

}  // namespace

TForm39::TForm39(TComponent* Owner) : TForm(Owner, "Form39") {
    layout();
    Edit1->SetText(Form4->Edit1->Text());
}

void TForm39::layout() {
    SetCaption("DUVO 2010-Kontrola parametrów");
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetBorderIcons(TBorderIcons{true, true, false, false});
    SetClientSize(465, 620);
    SetFont(TFont{"Arial", 10, {true, false, false, false}, clBlack});

    Panel1 = new TPanel(this, this, "Panel1");
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetColor(clActiveBorder);

    GroupBox1 = new TGroupBox(this, Panel1, "GroupBox1");
    GroupBox1->SetBounds(8, 6, 449, 334);
    GroupBox1->SetCaption("Dane wejściowe");
    Rows in(this, GroupBox1);
    in.caption("LabelP1", "Ciśnienie na wlocie p", "1", 22);
    Edit1 = in.edit("Edit1", 22, false);
    Label13 = in.label("Label13", "kPa", kUnitLeft, 22);
    in.caption("LabelP2", "Ciśnienie na wylocie p", "2", 48);
    Edit2 = in.edit("Edit2", 48, false);
    Label5 = in.label("Label5", "kPa", kUnitLeft, 48);
    in.caption("LabelQ", "Przepływ Q", "", 74);
    Edit3 = in.edit("Edit3", 74, false);
    Label218 = in.cubicMetresPerHour("Label218", "Label19", 74, Label19);
    in.caption("LabelT", "Temperatura T", "1", 100);
    Edit6 = in.edit("Edit6", 100, false);
    Label7 = in.label("Label7", "*C", kUnitLeft, 100);
    in.caption("LabelKvs", "Dobrana wartość K", "VS", 126);
    KVSk = new TComboBox(this, GroupBox1, "KVSk");
    KVSk->SetBounds(kEditLeft, 126, kEditWidth, 21);
    TLabel* kvsRaised = nullptr;
    in.cubicMetresPerHour("LabelKvsJedn", "LabelKvsJedn3", 126, kvsRaised);
    in.caption("LabelDp", "deltap =", "", 152);
    Edit7 = in.result("Edit7", 152);
    Label8 = in.label("Label8", "kPa", kUnitLeft, 152);
    in.caption("LabelAp", "Autorytet projektowy zaworu a", "p", 178);
    Edit9 = in.edit("Edit9", 178, true);
    Edit9->SetMaxLength(5);
    const char* states[] = {"nom", "min", "max"};
    TMemo** memos[] = {&E13, &E14, &E15};
    for (int i = 0; i < 3; ++i) {
        int top = 210 + i * 40;
        in.caption(std::string("LabelR") + states[i], "r", states[i], top + 6);
        *memos[i] = in.memo(i == 0 ? "E13" : i == 1 ? "E14" : "E15", kMemoLeft, top, kMemoWidth);
    }

    LMDButton3 = button(this, Panel1, "LMDButton3", "Oblicz spadek napięcia", 346, 220);

    GroupBox2 = new TGroupBox(this, Panel1, "GroupBox2");
    GroupBox2->SetBounds(8, 378, 449, 204);
    GroupBox2->SetCaption("Wynik obliczeń");
    Rows out(this, GroupBox2);
    out.label("LabelPoDoborze", "Ciśnienie po doborze zaworu", kCaptionLeft, 18);
    out.label("LabelSpadek", "Spadek ciśnienia zaworu", kCaptionLeft, 42);
    out.label("LabelDpVd", "deltapVd", kCaptionLeft + 24, 58);
    Edit4 = out.result("Edit4", 46);
    Label15 = out.label("Label15", "kPa", kUnitLeft, 46);
    Label15->SetVisible(false);
    out.caption("LabelP2Po", "Ciśnienie na wylocie p", "2", 80);
    Edit5 = out.result("Edit5", 80);
    Label16 = out.label("Label16", "kPa", kUnitLeft, 80);
    Label16->SetVisible(false);
    LMDButton2 = button(this, GroupBox2, "LMDButton2", "Oblicz autorytet zaworu dobranego", 108, 300);
    LMDButton2->SetLeft((449 - 300) / 2);
    LMDButton2->SetEnabled(false);
    out.caption("LabelA", "Autorytet zaworu dobrangeo a", "d", 140);
    Edit8 = out.edit("Edit8", 140, true);
    Edit8->SetReadOnly(true);
    Edit8->SetColor(clBtnFace);
    Edit8->SetTabStop(false);
    E16 = out.memo("E16", kCaptionLeft, 164, 449 - 2 * kCaptionLeft);

    LMDButton1 = button(this, Panel1, "LMDButton1", "Zamknij", 588, 120);

    OnClose = bind(this, &TForm39::FormClose);
    LMDButton3->OnClick = bind(this, &TForm39::LMDButton3Click);
    LMDButton2->OnClick = bind(this, &TForm39::LMDButton2Click);
    Edit9->OnChange = bind(this, &TForm39::Edit9Change);
    Edit9->OnKeyPress = bind(this, &TForm39::Edit9KeyPress);
    KVSk->OnChange = bind(this, &TForm39::KVSkChange);
    LMDButton1->OnClick = bind(this, &TForm39::LMDButton1Click);
}

}  // namespace duvo
