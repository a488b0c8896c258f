// Modal showing, modal results and closing.
#include <gtest/gtest.h>

#include "support/HeadlessApp.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Errors.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class Modal : public HeadlessApp {
protected:
    TForm* owner = new TForm(&app, "Form16");
    TEdit* ownerEdit = new TEdit(owner, owner, "Edit1");
    TForm* dialog = new TForm(&app, "Form14");
    TEdit* entry = new TEdit(dialog, dialog, "Edit1");
    TButton* ok = new TButton(dialog, dialog, "OKButton");
    TButton* close = new TButton(dialog, dialog, "Button2");
    std::vector<std::string> closes;

    void SetUp() override {
        ok->SetBounds(10, 40, 75, 25);
        ok->SetModalResult(mrOk);
        close->SetBounds(100, 40, 75, 25);
        close->OnClick = [this](TObject*) { dialog->Close(); };
        dialog->OnClose = [this](TObject*, TCloseAction&) { closes.push_back(entry->Text()); };
        owner->Show();
    }
};

TEST_F(Modal, TheScriptRunsWhileTheWindowIsShownAndItsResultComesBack) {
    bool wasVisible = false;
    platform.onModal(dialog, [&](TForm& f) {
        wasVisible = f.Visible();
        entry->typeText("25");
        ok->clickByUser();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(closes, (std::vector<std::string>{"25"}));
    EXPECT_EQ(platform.modalShown(), (std::vector<std::string>{"Form14"}));
}

TEST_F(Modal, CloseFromAHandlerEndsTheShowingWithCancelAndRunsOnCloseOnce) {
    platform.onModal(dialog, [&](TForm&) { close->clickByUser(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(Modal, TheFramesCloseBoxEndsItToo) {
    platform.onModal(dialog, [&](TForm& f) { f.closeByUser(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(Modal, OnCloseCanRefuseAndTheWindowStaysModal) {
    int attempts = 0;
    dialog->OnClose = [&](TObject*, TCloseAction& action) {
        if (++attempts == 1) {
            action = TCloseAction::caNone;
        }
    };
    platform.onModal(dialog, [&](TForm& f) {
        f.closeByUser();
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.ModalResult(), mrNone);
        ok->clickByUser();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(attempts, 2);
}

TEST_F(Modal, OtherWindowsTakeNoInputWhileAModalWindowIsUp) {
    platform.onModal(dialog, [&](TForm&) {
        ownerEdit->typeText("1");
        ok->clickByUser();
    });
    dialog->ShowModal();
    EXPECT_EQ(ownerEdit->Text(), "");
    ownerEdit->typeText("1");
    EXPECT_EQ(ownerEdit->Text(), "1");
}

TEST_F(Modal, AWindowShownFromTheModalWindowTakesInputBesideItUntilAnotherModalWindowComesUp) {
    TForm* beside = new TForm(&app, "Form18");
    TEdit* besideEdit = new TEdit(beside, beside, "Edit1");
    TForm* inner = new TForm(&app, "Form7");
    platform.onModal(inner, [&](TForm& f) {
        besideEdit->typeText("x");
        entry->typeText("x");
        f.Close();
    });
    platform.onModal(dialog, [&](TForm&) {
        beside->Show();
        besideEdit->typeText("12");
        entry->typeText("3");
        ownerEdit->typeText("4");
        inner->ShowModal();
        besideEdit->typeText("5");
        ok->clickByUser();
    });
    dialog->ShowModal();
    EXPECT_EQ(besideEdit->Text(), "125") << "blocked only while the inner window is up";
    EXPECT_EQ(entry->Text(), "3");
    EXPECT_EQ(ownerEdit->Text(), "") << "shown before the dialog: blocked while it is up";
    besideEdit->typeText("6");
    EXPECT_EQ(besideEdit->Text(), "1256");
}

TEST_F(Modal, AModalShowingFromAPersonsActionReturnsIntoThatHandler) {
    auto* add = new TButton(owner, owner, "Button1");
    add->SetBounds(200, 0, 75, 25);
    std::string handed;
    add->OnClick = [&](TObject*) {
        if (dialog->ShowModal() == mrOk) {
            handed = entry->Text();
        }
    };
    platform.onModal(dialog, [&](TForm&) {
        entry->typeText("DN50");
        entry->pressKey(VK_RETURN);
    });
    ok->SetDefault(true);
    add->clickByUser();
    EXPECT_EQ(handed, "DN50");
    EXPECT_TRUE(platform.errorTexts().empty());
}

TEST_F(Modal, TheWindowUnderADialogIsActivatedAgainWhenItCloses) {
    int activations = 0;
    owner->OnActivate = [&](TObject*) { ++activations; };
    platform.onModal(dialog, [&](TForm&) {
        EXPECT_EQ(app.ActiveForm(), dialog);
        ok->clickByUser();
    });
    dialog->ShowModal();
    EXPECT_EQ(app.ActiveForm(), owner);
    EXPECT_EQ(activations, 1);
    ownerEdit->typeText("1");
    owner->Show();
    EXPECT_EQ(activations, 1) << "a window already active is not activated again";
}

TEST_F(Modal, ShowingAVisibleWindowModallyIsAnError) {
    dialog->Show();
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    try {
        dialog->ShowModal();
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Cannot make a visible window modal");
    }
}

TEST_F(Modal, AWindowWithoutAScriptOrAScriptThatLeavesItOpenFailsTheTest) {
    EXPECT_THROW(dialog->ShowModal(), HarnessError);
    EXPECT_FALSE(dialog->Visible());
    platform.onModal(dialog, [](TForm&) {});
    EXPECT_THROW(dialog->ShowModal(), HarnessError);
    auto* open = new TButton(owner, owner, "Button3");
    open->SetBounds(300, 0, 75, 25);
    open->OnClick = [&](TObject*) { dialog->ShowModal(); };
    EXPECT_THROW(open->clickByUser(), HarnessError) << "never hidden in the error box";
    EXPECT_TRUE(platform.errorTexts().empty());
}

TEST_F(Modal, AFailureInsideTheModalWindowIsShownAndTheWindowStaysUsable) {
    ok->OnClick = [](TObject*) { throw std::runtime_error("Floating point division by zero"); };
    ok->SetModalResult(mrNone);
    platform.onModal(dialog, [&](TForm& f) {
        ok->clickByUser();
        entry->typeText("8");
        f.closeByUser();
    });
    dialog->ShowModal();
    EXPECT_EQ(platform.errorTexts().size(), 1u);
    EXPECT_EQ(closes, (std::vector<std::string>{"8"}));
}

}  // namespace
}  // namespace duvo
