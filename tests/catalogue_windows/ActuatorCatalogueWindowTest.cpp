// The actuator catalogue window: the names up to the first free record, the
// lists of a picked type, the delete beside the modeless add window, closing.
#include <gtest/gtest.h>

#include <cstring>

#include "catalogue/CatalogueLists.h"
#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Silownik.h"
#include "proposal/Propozycja_zaworu.h"
#include "shell/Czolowka.h"
#include "support/FileFaults.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::Strings;

class ActuatorCatalogueWindow : public test::CatalogueWindows {
protected:
    // As the window was loaded at start-up, with the files of the test.
    void open() {
        Form17->Button12->Click();
        Form17->Show();
    }
    bool editButtonsEnabled() const {
        TForm17& f = *Form17;
        return f.Button9->Enabled() && f.Button2->Enabled() && f.Button6->Enabled() && f.Button7->Enabled() &&
               f.Button8->Enabled();
    }
};

TEST_F(ActuatorCatalogueWindow, TheNamesStopAtTheFirstFreeRecordAndAPickShowsTheListsInFileOrder) {
    SilownikiImage image = test::silownikiWith(4, 2);
    setCellText(image[3].rows[0], SilownikColumn::nazwa, "S1");
    setCellText(image[3].rows[1], SilownikColumn::sterowanie, "A pierwsze w pliku");
    setCellText(image[3].rows[2], SilownikColumn::sterowanie, "   ");
    setCellText(image[6].rows[0], SilownikColumn::nazwa, "Za przerwą");
    store(image);
    open();
    TForm17& f = *Form17;
    EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S1", "S1", "S2"}));

    pickItem(f.ListBox1, "S1");
    EXPECT_EQ(items(f.ComboBox1), Strings{"S1"});
    EXPECT_EQ(items(f.ComboBox5),
              (Strings{"Sterowanie 1/0", "Sterowanie 1/1", "Sterowanie 3/0", "A pierwsze w pliku", "   "}));
    EXPECT_EQ(items(f.ComboBox6),
              (Strings{"Sprzężenie 1/0", "Sprzężenie 1/1", "Sprzężenie 3/0", "Sprzężenie 3/1"}));
    EXPECT_EQ(items(f.ComboBox8).back(), "Dodatek 3/1");
    for (TComboBox* c : {f.ComboBox1, f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
        EXPECT_EQ(c->ItemIndex(), 0) << c->Name();
    }
    EXPECT_TRUE(f.Button1->Enabled());
    EXPECT_TRUE(editButtonsEnabled());
}

TEST_F(ActuatorCatalogueWindow, ADeleteChangesTheFileAndTheListAndDisablesItself) {
    store(test::silownikiWith(4));
    open();
    TForm17& f = *Form17;
    pickItem(f.ListBox1, "S1");
    f.Button1->clickByUser();
    EXPECT_EQ(namesInUse(actuatorsInFile()), (Strings{"S0", "S3", "S2"}));
    EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S2", "S3"}));
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(items(f.ComboBox1).empty());
    EXPECT_TRUE(items(f.ComboBox5).empty());
    EXPECT_FALSE(f.Button1->Enabled());
    EXPECT_TRUE(editButtonsEnabled());

    // Nothing selected: the file stays and the button is disabled again.
    f.Button1->SetEnabled(true);
    std::string before = test::readFileBytes(silowniki());
    f.Button1->clickByUser();
    EXPECT_EQ(test::readFileBytes(silowniki()), before);
    EXPECT_FALSE(f.Button1->Enabled());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ActuatorCatalogueWindow, AFailedDeleteSaysWhyAndLeavesTheListAndTheFile) {
    const std::string bytes = test::imageBytes(test::silownikiWith(3));
    test::writeFileBytes(silowniki(), bytes);
    open();
    TForm17& f = *Form17;
    fs::permissions(silowniki(), fs::perms::owner_read);
    int status = test::runAsOwnerOf(temp.path(), [&] {
        pickItem(f.ListBox1, "S2");
        testing::internal::CaptureStderr();
        f.Button1->clickByUser();
        testing::internal::GetCapturedStderr();
        bool told = platform.messageTexts().size() == 1 &&
                    platform.messageTexts()[0].find("Nie można zapisać pliku katalogu") == 0;
        bool kept = items(f.ListBox1) == Strings{"S0", "S1", "S2"} && f.ListBox1->ItemIndex() == 2 &&
                    f.Button1->Enabled() && items(f.ComboBox1) == Strings{"S2"};
        return (told ? 0 : 1) | (kept ? 0 : 2);
    });
    EXPECT_EQ(status, 0);
    fs::permissions(silowniki(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::readFileBytes(silowniki()), bytes);
}

TEST_F(ActuatorCatalogueWindow, TheAddWindowStaysUsableBesideItAndNoRecordIsLost) {
    store(test::silownikiWith(5));
    TForm17& f = *Form17;
    TForm18& add = *Form18;
    platform.onModal(Form17, [&](TForm&) {
        f.Button5->clickByUser();
        EXPECT_TRUE(add.Visible());
        EXPECT_FALSE(add.modal());
        EXPECT_EQ(items(add.ListBox1), (Strings{"S0", "S1", "S2", "S3", "S4"}));

        // Both windows take input: a delete here, a new type there.
        pickItem(f.ListBox1, "S1");
        f.Button1->clickByUser();
        add.Edit1->typeText("S9");
        for (TComboBox* c : {add.ComboBox5, add.ComboBox6, add.ComboBox7, add.ComboBox8}) {
            c->Items().Add("x");
        }
        add.entryChanged();
        add.Button9->clickByUser();
        f.Button4->clickByUser();
    });
    f.Button12->Click();  // as start-up loaded it, from the test's file
    Form1->Nowysiownik1->clickByUser();
    EXPECT_EQ(namesInUse(actuatorsInFile()), (Strings{"S0", "S4", "S2", "S3", "S9"}));
    EXPECT_TRUE(add.Visible()) << "the add window outlives the catalogue window";
    EXPECT_EQ(items(add.ListBox1), (Strings{"S0", "S1", "S2", "S3", "S4", "S9"}))
        << "it does not follow the delete";

    // Closing the add window refreshes the catalogue window's list.
    add.closeByUser();
    EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S2", "S3", "S4", "S9"}));
}

TEST_F(ActuatorCatalogueWindow, ClosingEmptiesTheListsAndKeepsTheNamesWithoutASelection) {
    store(test::silownikiWith(3));
    open();
    TForm17& f = *Form17;
    pickItem(f.ListBox1, "S1");
    f.Button4->clickByUser();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S1", "S2"}));
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    for (TComboBox* c : {f.ComboBox1, f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
        EXPECT_TRUE(items(c).empty()) << c->Name();
    }
    EXPECT_FALSE(f.Button1->Enabled());
    EXPECT_FALSE(f.Button9->Enabled());
    EXPECT_EQ(items(Form5->ListBox1), (Strings{"S0", "S1", "S2"})) << "the proposal window reloaded";
}

}  // namespace
}  // namespace duvo
