// A small window written the way every window of the program is written:
// controls as public members, a layout that builds them and binds the
// handlers, a hidden button as a named routine, a modal dialog.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "support/HeadlessApp.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/Panel.h"

namespace duvo {
namespace {

class TSampleDialog : public TForm {
public:
    explicit TSampleDialog(TComponent* Owner) : TForm(Owner, "SampleDialog") { layout(); }

    TComboBox* Decimals;
    TBitBtn* OK;
    TBitBtn* Anuluj;

private:
    void layout() {
        SetCaption("Opcje");
        SetBorderStyle(TFormBorderStyle::bsDialog);
        SetClientSize(200, 80);
        Decimals = new TComboBox(this, this, "Decimals");
        Decimals->SetBounds(8, 8, 60, 21);
        Decimals->SetStyle(TComboBoxStyle::csDropDownList);
        for (const char* s : {"0", "1", "2"}) {
            Decimals->Items().Add(s);
        }
        Decimals->SetItemIndex(2);
        OK = new TBitBtn(this, this, "OK");
        OK->SetBounds(8, 40, 75, 25);
        OK->SetCaption("OK");
        OK->SetModalResult(mrOk);
        OK->SetDefault(true);
        Anuluj = new TBitBtn(this, this, "Anuluj");
        Anuluj->SetBounds(100, 40, 75, 25);
        Anuluj->SetCaption("Anuluj");
        Anuluj->SetModalResult(mrCancel);
    }
};

TSampleDialog* SampleDialog = nullptr;

class TSampleForm : public TForm {
public:
    explicit TSampleForm(TComponent* Owner) : TForm(Owner, "SampleForm") { layout(); }

    TMainMenu* MainMenu1;
    TMenuItem* Plik1;
    TMenuItem* Opcje1;
    TGroupBox* GroupBox1;
    TEdit* Edit1;
    TEdit* Edit2;
    TComboBox* CB1;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TButton* Button2;
    TLabel* Label1;

    void FormCreate(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char32_t& Key);
    void CB1Change(TObject* Sender);
    void Button2Click(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void Opcje1Click(TObject* Sender);

    int decimals = 2;
    int routineRuns = 0;
    bool coverSeenDuringRoutine = false;

private:
    void layout();
};

TSampleForm* SampleForm = nullptr;

void TSampleForm::layout() {
    SetCaption("DUVO 2010-Spadek ciśnienia");
    SetClientSize(400, 200);
    SetKeyPreview(false);
    MainMenu1 = new TMainMenu(this, "MainMenu1");
    SetMenu(MainMenu1);
    Plik1 = new TMenuItem(this, MainMenu1->Items(), "Plik1");
    Plik1->SetCaption("Plik");
    Opcje1 = new TMenuItem(this, Plik1, "Opcje1");
    Opcje1->SetCaption("Opcje");
    Opcje1->SetShortCut(ShortCut(vkOf('O'), ssCtrl));
    GroupBox1 = new TGroupBox(this, this, "GroupBox1");
    GroupBox1->SetBounds(8, 8, 250, 120);
    GroupBox1->SetColor(clActiveBorder);
    Edit1 = new TEdit(this, GroupBox1, "Edit1");
    Edit1->SetBounds(10, 20, 60, 21);
    Edit1->SetMaxLength(5);
    Edit2 = new TEdit(this, GroupBox1, "Edit2");
    Edit2->SetBounds(10, 50, 60, 21);
    Edit2->SetMaxLength(5);
    CB1 = new TComboBox(this, GroupBox1, "CB1");
    CB1->SetBounds(100, 20, 60, 21);
    CB1->SetStyle(TComboBoxStyle::csDropDownList);
    CB1->Items().Add("kPa");
    CB1->Items().Add("bar");
    Label1 = new TLabel(this, GroupBox1, "Label1");
    Label1->SetBounds(10, 90, 100, 13);
    BitBtn1 = new TBitBtn(this, this, "BitBtn1");
    BitBtn1->SetBounds(300, 20, 75, 25);
    BitBtn1->SetCaption("OBLICZ");
    BitBtn1->SetEnabled(false);
    BitBtn2 = new TBitBtn(this, this, "BitBtn2");
    BitBtn2->SetBounds(300, 20, 75, 25);
    BitBtn2->SetCaption("OBLICZ");
    BitBtn2->SetEnabled(false);
    BitBtn2->SetVisible(false);
    Button2 = new TButton(this, this, "Button2");
    Button2->SetVisible(false);

    OnCreate = bind(this, &TSampleForm::FormCreate);
    Edit1->OnChange = bind(this, &TSampleForm::Edit1Change);
    Edit2->OnChange = bind(this, &TSampleForm::Edit1Change);
    Edit1->OnKeyPress = bind(this, &TSampleForm::Edit1KeyPress);
    Edit2->OnKeyPress = bind(this, &TSampleForm::Edit1KeyPress);
    CB1->OnChange = bind(this, &TSampleForm::CB1Change);
    Button2->OnClick = bind(this, &TSampleForm::Button2Click);
    BitBtn1->OnClick = bind(this, &TSampleForm::BitBtn1Click);
    Opcje1->OnClick = bind(this, &TSampleForm::Opcje1Click);
}

void TSampleForm::FormCreate(TObject*) {
    CB1->SetItemIndex(0);
}

void TSampleForm::Edit1Change(TObject*) {
    Button2->Click();
}

void TSampleForm::Edit1KeyPress(TObject*, char32_t& Key) {
    if (!((Key >= U'0' && Key <= U'9') || Key == U',' || Key == kCharBackspace)) {
        Key = 0;
    }
}

void TSampleForm::CB1Change(TObject*) {
    for (TEdit* e : {Edit1, Edit2}) {
        if (!e->Text().empty()) {
            X v = StrToFloat(e->Text());
            e->SetText(FloatToStr(CB1->ItemIndex() == 1 ? v / 100 : v * 100));
        }
    }
}

// The input rules: "OBLICZ" is enabled while both pressures are filled.
void TSampleForm::Button2Click(TObject*) {
    ++routineRuns;
    BitBtn2->SetVisible(true);
    coverSeenDuringRoutine = BitBtn2->Visible();
    BitBtn1->SetEnabled(!Edit1->Text().empty() && !Edit2->Text().empty());
    BitBtn2->SetVisible(false);
}

void TSampleForm::BitBtn1Click(TObject*) {
    X dp = StrToFloat(Edit1->Text()) - StrToFloat(Edit2->Text());
    Label1->SetCaption(FloatToStr(dp));
    Label1->SetColor(dp < 0 ? clRed : clActiveBorder);
}

void TSampleForm::Opcje1Click(TObject*) {
    if (SampleDialog->ShowModal() == mrOk) {
        decimals = SampleDialog->Decimals->ItemIndex();
    }
}

class SampleWindow : public test::HeadlessApp {
protected:
    void SetUp() override {
        app.SetTitle("DUVO 2010");
        app.CreateForm(SampleForm);
        app.CreateForm(SampleDialog);
        SampleForm->Show();
    }
};

TEST_F(SampleWindow, StartsAsItsLayoutAndOnCreateLeaveIt) {
    EXPECT_EQ(app.MainForm(), SampleForm);
    EXPECT_EQ(SampleForm->CB1->Text(), "kPa");
    EXPECT_FALSE(SampleForm->BitBtn1->Enabled());
    EXPECT_EQ(SampleForm->routineRuns, 0) << "selecting a unit from code ran no rule";
    EXPECT_EQ(SampleForm->ActiveControl(), SampleForm->Edit1);
    EXPECT_EQ(SampleForm->Label1->Color(), clActiveBorder);
}

TEST_F(SampleWindow, TypingRunsTheRoutineAndEnablesTheCalculation) {
    SampleForm->Edit1->typeText("5a00");
    EXPECT_EQ(SampleForm->Edit1->Text(), "500");
    EXPECT_FALSE(SampleForm->BitBtn1->Enabled());
    SampleForm->pressKey(VK_TAB);
    SampleForm->Edit2->typeText("120,5");
    EXPECT_EQ(SampleForm->Edit2->Text(), "120,5");
    EXPECT_TRUE(SampleForm->BitBtn1->Enabled());
    EXPECT_TRUE(SampleForm->coverSeenDuringRoutine);
    EXPECT_FALSE(SampleForm->BitBtn2->Visible());
    SampleForm->BitBtn1->clickByUser();
    EXPECT_EQ(SampleForm->Label1->Caption(), "379,5");
    SampleForm->Edit2->typeKey(kCharBackspace);
    SampleForm->Edit2->selectByUser(0, 5);
    SampleForm->Edit2->typeKey(kCharBackspace);
    EXPECT_FALSE(SampleForm->BitBtn1->Enabled());
    SampleForm->BitBtn1->clickByUser();
    EXPECT_EQ(SampleForm->Label1->Caption(), "379,5");
}

TEST_F(SampleWindow, APickedUnitConvertsTheInputsThroughTheRoutine) {
    SampleForm->Edit1->typeText("250");
    SampleForm->Edit2->typeText("100");
    int runs = SampleForm->routineRuns;
    SampleForm->CB1->pick(1);
    EXPECT_EQ(SampleForm->Edit1->Text(), "2,5");
    EXPECT_EQ(SampleForm->Edit2->Text(), "1");
    EXPECT_EQ(SampleForm->routineRuns, runs + 2);
}

TEST_F(SampleWindow, ANonNumberIsAnsweredByTheErrorBoxAndTheWindowStaysUsable) {
    SampleForm->Edit1->typeText("1,2,3");
    SampleForm->Edit2->typeText("1");
    SampleForm->BitBtn1->clickByUser();
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"'1,2,3' is not a valid floating point value."}));
    EXPECT_EQ(platform.errors()[0].caption, "DUVO 2010");
    SampleForm->Edit1->selectByUser(0, 5);
    SampleForm->Edit1->typeText("0");
    SampleForm->BitBtn1->clickByUser();
    EXPECT_EQ(SampleForm->Label1->Caption(), "-1");
    EXPECT_EQ(SampleForm->Label1->Color(), clRed);
}

TEST_F(SampleWindow, TheModalDialogHandsItsChoiceBackOnlyWhenConfirmed) {
    platform.onModal(SampleDialog, [](TForm&) {
        SampleDialog->Decimals->pick(0);
        SampleDialog->Decimals->pressKey(VK_RETURN);
    });
    SampleForm->pressKey(vkOf('O'), ssCtrl);
    EXPECT_EQ(SampleForm->decimals, 0);
    platform.onModal(SampleDialog, [](TForm&) {
        SampleForm->Edit1->typeText("9");
        SampleDialog->Decimals->pick(1);
        SampleDialog->Anuluj->clickByUser();
    });
    SampleForm->Opcje1->clickByUser();
    EXPECT_EQ(SampleForm->decimals, 0);
    EXPECT_EQ(SampleForm->Edit1->Text(), "") << "the window under the dialog took no keys";
    EXPECT_EQ(platform.modalShown().size(), 2u);
    EXPECT_TRUE(platform.errors().empty());
}

}  // namespace
}  // namespace duvo
