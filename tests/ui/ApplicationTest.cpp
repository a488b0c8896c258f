// The application object: form creation, the main form, help, messages.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "common/MathFunctions.h"
#include "common/NumberText.h"
#include "support/HeadlessApp.h"
#include "ui/Edit.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class TProbeForm;
TProbeForm* ProbeForm = nullptr;
bool globalSetInConstructor = false;
bool failConstructor = false;
bool failOnCreate = false;

class TProbeForm : public TForm {
public:
    explicit TProbeForm(TComponent* owner) : TForm(owner, "ProbeForm") {
        globalSetInConstructor = ProbeForm == this;
        Edit1 = new TEdit(this, this, "Edit1");
        if (failConstructor) {
            throw std::runtime_error("Cannot open table");
        }
        OnCreate = bind(this, &TProbeForm::FormCreate);
    }
    TEdit* Edit1;
    void FormCreate(TObject*) {
        if (failOnCreate) {
            throw std::runtime_error("Cannot open table");
        }
        Edit1->SetText("created");
    }
};

class TOtherForm : public TForm {
public:
    explicit TOtherForm(TComponent* owner) : TForm(owner, "OtherForm") {}
};

class Creation : public HeadlessApp {
protected:
    void SetUp() override {
        ProbeForm = nullptr;
        failConstructor = false;
        failOnCreate = false;
        globalSetInConstructor = false;
    }
};

TEST_F(Creation, TheGlobalIsSetBeforeTheConstructorAndOnCreateRunsAfterIt) {
    app.CreateForm(ProbeForm);
    EXPECT_TRUE(globalSetInConstructor);
    ASSERT_NE(ProbeForm, nullptr);
    EXPECT_EQ(ProbeForm->Edit1->Text(), "created");
    EXPECT_EQ(app.MainForm(), ProbeForm);
    EXPECT_FALSE(ProbeForm->Visible());
    EXPECT_EQ(app.FindComponent("ProbeForm"), ProbeForm);
    EXPECT_EQ(ProbeForm->FindComponent("Edit1"), ProbeForm->Edit1);
}

TEST_F(Creation, AFailedConstructionOrOnCreateClearsTheGlobalAndIsNoMainForm) {
    for (bool inConstructor : {true, false}) {
        failConstructor = inConstructor;
        failOnCreate = !inConstructor;
        EXPECT_THROW(app.CreateForm(ProbeForm), std::runtime_error);
        EXPECT_EQ(ProbeForm, nullptr);
        EXPECT_EQ(app.MainForm(), nullptr);
        EXPECT_EQ(app.ComponentCount(), 0);
    }
    TOtherForm* other = nullptr;
    app.CreateForm(other);
    EXPECT_EQ(app.MainForm(), other);
}

TEST_F(Creation, ALaterCreationOfTheSameClassOverwritesTheGlobal) {
    TOtherForm* Form37 = nullptr;
    app.CreateForm(Form37);
    TOtherForm* first = Form37;
    app.CreateForm(Form37);
    EXPECT_NE(Form37, first);
    EXPECT_EQ(app.MainForm(), first);
    EXPECT_EQ(app.ComponentCount(), 2);
}

TEST_F(Creation, ClosingTheMainFormEndsTheApplicationAndOtherFormsOnlyHide) {
    TOtherForm* login = nullptr;
    TOtherForm* main = nullptr;
    app.CreateForm(login);
    app.CreateForm(main);
    app.Run();
    EXPECT_TRUE(login->Visible());
    EXPECT_EQ(platform.messageLoopRuns(), 1);
    main->Show();
    main->closeByUser();
    EXPECT_FALSE(main->Visible());
    EXPECT_FALSE(app.Terminated());
    login->Close();
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(platform.quitRequested());
}

TEST_F(Creation, ACloseActionOfFreeDeletesTheFormAfterTheEvent) {
    auto* temp = new TOtherForm(&app);
    new TOtherForm(&app);
    temp->OnClose = [](TObject*, TCloseAction& a) { a = TCloseAction::caFree; };
    temp->Show();
    temp->closeByUser();
    EXPECT_EQ(app.ComponentCount(), 1);
}

TEST_F(Creation, ATitlePageLivesOnlyThroughStartUp) {
    auto* title = NewForm<TOtherForm>(&app);
    title->Show();
    title->Update();
    app.CreateForm(ProbeForm);
    platform.sleep(2000);
    delete title;
    EXPECT_EQ(app.MainForm(), ProbeForm) << "a form made outside CreateForm is no main form";
    EXPECT_EQ(app.ComponentCount(), 1);
    EXPECT_EQ(app.ActiveForm(), nullptr);
    EXPECT_EQ(platform.repaints(), 1);
    EXPECT_EQ(platform.now(), 2000);
}

TEST_F(HeadlessApp, HelpUsesTheActiveFormsOwnFileFirst) {
    app.SetHelpFile("C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.HLP");
    auto* withFile = new TForm(&app, "Form4");
    withFile->SetHelpFile("C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.hlp");
    auto* without = new TForm(&app, "Form9");
    app.HelpCommand(3, 0);
    withFile->Show();
    app.SetHelpFile("DUVO 2010.hlp");
    app.HelpCommand(3, -1);
    without->Show();
    app.HelpCommand(3, 0);
    ASSERT_EQ(platform.helpRequests().size(), 3u);
    EXPECT_EQ(platform.helpRequests()[0].file, "C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.HLP");
    EXPECT_EQ(platform.helpRequests()[1].file, "C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.hlp");
    EXPECT_EQ(platform.helpRequests()[1].data, -1);
    EXPECT_EQ(platform.helpRequests()[2].file, "DUVO 2010.hlp");
    EXPECT_EQ(app.ActiveForm(), without);
}

TEST_F(HeadlessApp, MessagesAndMathErrorsUseThePlatformsMessageBox) {
    app.SetTitle("DUVO 2010");
    platform.queueAnswer(MsgResult::No);
    ShowMessage("Błędnie podano hasło");
    EXPECT_EQ(app.MessageBox("Program otwarty!", "Error"), MsgResult::Ok);
    (void)m_log(-1.0);
    ASSERT_EQ(platform.messages().size(), 3u);
    EXPECT_EQ(platform.messages()[0].caption, "DUVO 2010");
    EXPECT_EQ(platform.messages()[0].text, "Błędnie podano hasło");
    EXPECT_EQ(platform.messages()[1].caption, "Error");
    EXPECT_EQ(platform.messages()[2].text, "log: DOMAIN error");
    EXPECT_TRUE(platform.errors().empty());
}

// A box's text may quote a pasted text or a file name: it shows each invalid
// sequence and each NUL as "?", and the whole text.
TEST_F(HeadlessApp, BoxesShowTheirTextsAsValidUtf8WholeAfterANul) {
    struct Case {
        const char* what;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"a NUL inside",
         std::string("12\0"
                     "5",
                     4),
         "12?5"},
        {"overlong",
         "1\xC0\xAE"
         "5",
         "1?5"},
        {"surrogate",
         "\xED\xB0\x80"
         "7",
         "?7"},
        {"truncated at the end", "3,5\xE2\x82", "3,5?"},
        {"stray continuation bytes",
         "\x80\x80"
         "1",
         "??1"},
        {"valid Polish text", "ściśle", "ściśle"},
    };
    app.SetTitle("DUVO 2010");
    auto* form = new TForm(&app, "Form1");
    auto* edit = new TEdit(form, form, "Edit1");
    edit->OnChange = [edit](TObject*) {
        if (!edit->Text().empty()) {
            StrToFloat(edit->Text());
        }
    };
    form->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit->SetText("");
        edit->pasteText(c.text);
        ASSERT_FALSE(platform.errors().empty());
        EXPECT_EQ(platform.errors().back().text, "'" + c.shown + "' is not a valid floating point value.");
        ShowMessage("Nie można odczytać pliku:\n" + c.text);
        EXPECT_EQ(platform.messages().back().text, "Nie można odczytać pliku:\n" + c.shown);
    }
    EXPECT_EQ(platform.errors().size(), std::size(cases));
}

}  // namespace
}  // namespace duvo
