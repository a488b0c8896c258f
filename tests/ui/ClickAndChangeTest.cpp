// Reactions run from code: clicks, check marks and text writes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/HeadlessApp.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class ClickFromCode : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form1");
    TButton* hidden = new TButton(form, form, "Button9");
    int runs = 0;

    void SetUp() override {
        hidden->SetVisible(false);
        hidden->SetEnabled(false);
        hidden->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, hidden);
            ++runs;
        };
    }
};

TEST_F(ClickFromCode, RunsTheHandlerOfAHiddenDisabledButtonAtOnce) {
    hidden->Click();
    EXPECT_EQ(runs, 1);
    hidden->clickByUser();
    EXPECT_EQ(runs, 1) << "a person cannot click a hidden button";
}

TEST_F(ClickFromCode, LetsTheHandlersFailureReachTheCaller) {
    hidden->OnClick = [](TObject*) { throw std::runtime_error("'x' is not a valid floating point value"); };
    EXPECT_THROW(hidden->Click(), std::runtime_error);
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ClickFromCode, NestedRoutinesSeeEachOthersEffects) {
    auto* edit = new TEdit(form, form, "Edit1");
    auto* inner = new TButton(form, form, "Button8");
    inner->SetVisible(false);
    inner->OnClick = [edit](TObject*) { edit->SetText(edit->Text() + "inner;"); };
    std::string seenAfterInner;
    hidden->OnClick = [&](TObject*) {
        edit->SetText("outer;");
        inner->Click();
        seenAfterInner = edit->Text();
        edit->SetText(edit->Text() + "end");
    };
    hidden->Click();
    EXPECT_EQ(seenAfterInner, "outer;inner;");
    EXPECT_EQ(edit->Text(), "outer;inner;end");
}

class CheckedFromCode : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form1");
    TCheckBox* box = new TCheckBox(form, form, "TCB1");
    int clicks = 0;
    void SetUp() override {
        box->OnClick = [this](TObject*) { ++clicks; };
    }
};

TEST_F(CheckedFromCode, RunsOnClickOncePerChangeEvenWhenDisabled) {
    box->SetEnabled(false);
    struct Step {
        bool value;
        int clicksAfter;
    };
    for (Step s : {Step{true, 1}, Step{true, 1}, Step{false, 2}, Step{false, 2}, Step{true, 3}}) {
        box->SetChecked(s.value);
        EXPECT_EQ(box->Checked(), s.value);
        EXPECT_EQ(clicks, s.clicksAfter);
    }
}

TEST_F(CheckedFromCode, LetsTheReactionsFailureReachTheCallerWithTheStateChanged) {
    box->OnClick = [](TObject*) { throw std::runtime_error("boom"); };
    EXPECT_THROW(box->SetChecked(true), std::runtime_error);
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(platform.messages().empty());
}

class TextFromCode : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form1");
    TEdit* edit = new TEdit(form, form, "Edit14");
    std::vector<std::string> seen;
    void SetUp() override {
        edit->OnChange = [this](TObject* sender) { seen.push_back(static_cast<TEdit*>(sender)->Text()); };
    }
};

TEST_F(TextFromCode, RunsOnChangeOnlyWhenTheTextChanges) {
    edit->SetText("12");
    edit->SetText("12");
    edit->SetText("");
    edit->SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", ""}));
}

TEST_F(TextFromCode, ClearRunsOnChangeOnEveryCall) {
    edit->Clear();
    edit->Clear();
    edit->SetText("5");
    edit->Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "5", ""}));
}

TEST_F(TextFromCode, AFailingChangeReactionIsShownAndTheWriterGoesOn) {
    edit->OnChange = [](TObject*) {
        throw std::runtime_error("'1,2,3' is not a valid floating point value");
    };
    app.SetTitle("DUVO 2010");
    bool wentOn = false;
    auto* routine = new TButton(form, form, "Button2");
    routine->OnClick = [&](TObject*) {
        edit->SetText("1,2,3");
        edit->Clear();
        wentOn = true;
    };
    EXPECT_NO_THROW(routine->Click());
    EXPECT_TRUE(wentOn);
    ASSERT_EQ(platform.errors().size(), 2u);
    EXPECT_EQ(platform.errors()[0].text, "'1,2,3' is not a valid floating point value.");
    EXPECT_EQ(platform.errors()[0].caption, "DUVO 2010");
    EXPECT_EQ(platform.errors()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(edit->Text(), "");
}

}  // namespace
}  // namespace duvo
