#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proposal/Propozycja_zaworu.h"
#include "shell/Czolowka.h"
#include "shell/Haslo.h"
#include "shell/Ustawienia.h"
#include "support/StartedProgram.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

class Login : public test::StartedProgram {
protected:
    void SetUp() override { start(); }

    bool loggedIn() const { return Form1->Visible() && !Form3->Visible(); }
    bool restricted() const {
        return !Form1->Dodaj1->Visible() && !Form1->Z1->Enabled() && !Form1->Nowysiownik1->Enabled() &&
               !Form5->Zawor->Visible() && !Form5->Silownik->Visible();
    }
    bool unrestricted() const {
        return Form1->Dodaj1->Visible() && Form1->Z1->Enabled() && Form1->Nowysiownik1->Enabled() &&
               Form5->Zawor->Visible() && Form5->Silownik->Visible();
    }
};

struct Attempt {
    const char* what;
    int pickedAccount;      // -1: the name is typed instead
    const char* typedName;  // typed over the account box
    const char* password;
    bool admitted;
    bool asUser;
};

const Attempt kAttempts[] = {
    {"Admin with its password", 0, "", "@mivako", true, false},
    {"User with its password", 1, "", "kuna", true, true},
    {"Admin with the User's password", 0, "", "kuna", false, false},
    {"User with the Admin's password", 1, "", "@mivako", false, false},
    {"one letter in another case", 0, "", "@Mivako", false, false},
    {"a trailing blank", 1, "", "kuna ", false, false},
    {"the account typed exactly", -1, "User", "kuna", true, true},
    {"the account typed in another case", -1, "admin", "@mivako", false, false},
    {"the account typed with a trailing blank", -1, "Admin ", "@mivako", false, false},
    {"an account that does not exist", -1, "Gość", "@mivako", false, false},
};

TEST_F(Login, AdmitsExactlyTheTwoAccountsWithTheirPasswords) {
    for (const Attempt& a : kAttempts) {
        SCOPED_TRACE(a.what);
        app.reset();
        platform.clearMessages();
        start();
        if (a.pickedAccount >= 0) {
            Form3->Uzytkownik->pick(a.pickedAccount);
        } else {
            Form3->Uzytkownik->focusByUser();
            Form3->Uzytkownik->selectByUser(0, 100);
            Form3->Uzytkownik->typeText(a.typedName);
        }
        Form3->Haslo->typeText(a.password);
        Form3->BitBtn1->clickByUser();

        EXPECT_EQ(loggedIn(), a.admitted);
        if (a.admitted) {
            EXPECT_TRUE(platform.messages().empty());
            EXPECT_EQ(restricted(), a.asUser);
            EXPECT_EQ(unrestricted(), !a.asUser);
        } else {
            EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{"Błędnie podano hasło"});
            EXPECT_EQ(platform.messages()[0].caption, "DUVO 2010");
            EXPECT_TRUE(Form3->Visible());
            EXPECT_EQ(Form3->Haslo->Text(), a.password);  // kept for another try
            EXPECT_TRUE(unrestricted());
        }
    }
}

TEST_F(Login, EnterInThePasswordBoxLogsIn) {
    Form3->Haslo->typeText("@mivako");
    Form3->Haslo->typeKey(kCharEnter);
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(Form3->Haslo->Text(), "@mivako");  // the Enter itself is dropped
}

TEST_F(Login, WchodzeIsEnabledExactlyWhileThereIsAPasswordButEnterStillTries) {
    EXPECT_FALSE(Form3->BitBtn1->Enabled());
    Form3->BitBtn1->clickByUser();
    EXPECT_TRUE(platform.messages().empty());

    Form3->Haslo->typeText("ku");
    EXPECT_TRUE(Form3->BitBtn1->Enabled());
    Form3->Haslo->typeKey(kCharBackspace);
    EXPECT_TRUE(Form3->BitBtn1->Enabled());
    Form3->Haslo->typeKey(kCharBackspace);
    EXPECT_FALSE(Form3->BitBtn1->Enabled());

    Form3->Haslo->typeKey(kCharEnter);
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>{"Błędnie podano hasło"});
    EXPECT_FALSE(loggedIn());
}

TEST_F(Login, AnyNumberOfFailedAttemptsThenASuccess) {
    logIn(0, "zle");
    logIn(1, "");  // the refused password stays in the box
    EXPECT_EQ(platform.messageTexts(), std::vector<std::string>(2, "Błędnie podano hasło"));
    Form3->Haslo->selectByUser(0, 3);
    logIn(0, "@mivako");
    EXPECT_EQ(platform.messageTexts().size(), 2u);
    EXPECT_TRUE(loggedIn());
}

TEST_F(Login, EveryAttemptSeedsTheTitlePanelColourIntoTheSettings) {
    Form1->Panel3->SetColor(clMoneyGreen);
    logIn(1, "zle");
    EXPECT_EQ(Form40->ColorBox1->Selected(), clMoneyGreen);
    Form1->Panel3->SetColor(clInfoBk);
    Form3->Haslo->Clear();
    logIn(1, "kuna");
    EXPECT_EQ(Form40->ColorBox1->Selected(), clInfoBk);
}

TEST_F(Login, TheUserCannotReachTheCatalogueWindowsByMenuOrShortcut) {
    logIn(1, "kuna");
    ASSERT_TRUE(loggedIn());
    // An unscripted modal window would fail the test: none may open.
    Form1->Z1->clickByUser();
    Form1->Nowysiownik1->clickByUser();
    Form1->pressKey(vkOf('Z'), ssCtrl);
    Form1->pressKey(vkOf('S'), ssCtrl);
    EXPECT_TRUE(platform.modalShown().empty());
}

TEST_F(Login, ZamknijEndsTheProgram) {
    Form3->BitBtn2->clickByUser();
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(platform.quitRequested());
}

}  // namespace
}  // namespace duvo
