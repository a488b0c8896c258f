// The valve catalogue window: the names, the lists of a picked type, the
// delete, the reload after a rename, closing and help.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Zawor.h"
#include "shell/Czolowka.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/FileFaults.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::Strings;
using ::testing::UnorderedElementsAre;

class ValveCatalogueWindow : public test::CatalogueWindows {
protected:
    // As the main window's "Nowy zawór" opens it, but modeless, so that the test acts in it.
    void open() {
        Form15->Button9->Click();
        Form15->Show();
    }

    std::vector<TBitBtn*> typeButtons() const {
        TForm15& f = *Form15;
        return {f.Button10, f.Button4, f.Button1, f.Button5, f.Button6, f.Button8, f.Button2};
    }
    bool typeButtonsEnabled(bool enabled) const {
        for (TBitBtn* b : typeButtons()) {
            if (b->Enabled() != enabled) {
                return false;
            }
        }
        return true;
    }
};

// Records Z0, Z1, Z2, a second Z1, and a named record after free ones.
ZaworyImage valves() {
    ZaworyImage image = test::zaworyWith(3, 2);
    ZaworEntry again = test::zaworEntry(7, 1);
    again.nazwa = "Z1";
    appendTo(image, again);
    ZaworRec& z1 = image[1];
    setCellText(z1.rows[5], ZaworColumn::silownik, std::string(20, ' '));
    setCellText(z1.rows[6], ZaworColumn::silownik, std::string(19, ' '));
    setCellText(z1.rows[9], ZaworColumn::silownik, "S-daleko");
    setCellText(image[10].rows[0], ZaworColumn::nazwa, "Za przerwą");
    return image;
}

TEST_F(ValveCatalogueWindow, APickedTypeShowsTheListsOfEveryRecordOfItsName) {
    store(valves());
    open();
    TForm15& f = *Form15;
    EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1", "Z1", "Z2", "Za przerwą"})) << "all 300 records";
    EXPECT_TRUE(typeButtonsEnabled(false));
    EXPECT_TRUE(f.Button7->Enabled());

    pickItem(f.ListBox1, "Z1");
    EXPECT_EQ(items(f.ComboBox1), (Strings{"Z1", "Z1"}));
    EXPECT_EQ(items(f.ComboBox2), (Strings{"Rodzaj 1", "Rodzaj 7"}));
    EXPECT_EQ(items(f.ComboBox5), (Strings{"100", "101", "700"}));
    EXPECT_EQ(items(f.ComboBox6), (Strings{"1,0", "1,1", "7,0"}));
    EXPECT_EQ(items(f.ComboBox7), (Strings{"Przyłącze 1/0", "Przyłącze 1/1", "Przyłącze 7/0"}));
    // Every actuator row of the record but the empty ones and those of 20 spaces.
    EXPECT_THAT(items(f.ComboBox8),
                UnorderedElementsAre("S1/0", "S1/1", std::string(19, ' '), "S-daleko", "S7/0"));
    for (TComboBox* c : {f.ComboBox1, f.ComboBox2, f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
        EXPECT_EQ(c->ItemIndex(), 0) << c->Name();
    }
    EXPECT_TRUE(typeButtonsEnabled(true));

    // A type whose file record is gone since the list was read shows nothing.
    store(test::zaworyWith(1));
    pickItem(f.ListBox1, "Z2");
    EXPECT_TRUE(items(f.ComboBox5).empty());
    EXPECT_EQ(f.ComboBox5->ItemIndex(), -1);
}

TEST_F(ValveCatalogueWindow, TheReloadListsTheRecordsInUseAndSelectsTheTypeOfTheNameBox) {
    store(valves());
    open();
    TForm15& f = *Form15;
    pickItem(f.ListBox1, "Z2");
    // As the rename editor leaves it after renaming Z1 to "Nowy".
    ZaworyImage renamed = valves();
    renameIn(renamed, "Z1", "Nowy");
    store(renamed);
    f.ComboBox1->Items().Clear();
    f.ComboBox1->Items().Add("Nowy");

    f.Button11->Click();
    EXPECT_EQ(items(f.ListBox1), (Strings{"Nowy", "Nowy", "Z0", "Z2"})) << "up to the first free record";
    EXPECT_EQ(f.ListBox1->ItemIndex(), 1) << "the last item of the name";
    EXPECT_EQ(items(f.ComboBox5), (Strings{"200", "201"})) << "the lists stay as they were";

    f.ComboBox1->Items().Clear();
    f.ComboBox1->Items().Add("Z9");
    f.Button11->Click();
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    f.ComboBox1->Items().Clear();
    f.Button11->Click();
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);

    // A file that cannot be read leaves the list empty.
    f.ComboBox1->Items().Add("Z0");
    fs::remove(zawory());
    fs::create_directory(zawory());
    testing::internal::CaptureStderr();
    f.Button11->Click();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
    EXPECT_TRUE(items(f.ListBox1).empty());
}

TEST_F(ValveCatalogueWindow, ADeleteMovesTheLastRecordIntoThePlaceOfTheFirstOfTheName) {
    ZaworyImage stored = test::zaworyWith(5, 3);
    setCellText(stored[3].rows[0], ZaworColumn::nazwa, "Z1");
    store(stored);
    open();
    TForm15& f = *Form15;
    pickItem(f.ListBox1, "Z1");
    f.Button2->clickByUser();

    ZaworyImage expected = stored;
    expected[1] = stored[4];
    std::memset(&expected[4], 0, sizeof(ZaworRec));
    EXPECT_EQ(test::imageBytes(valvesInFile()), test::imageBytes(expected));
    EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1", "Z2", "Z4"})) << "the other Z1 stays";
    EXPECT_EQ(f.ListBox1->ItemIndex(), -1);
    for (TComboBox* c : {f.ComboBox1, f.ComboBox2, f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
        EXPECT_TRUE(items(c).empty()) << c->Name();
    }
    EXPECT_TRUE(typeButtonsEnabled(true)) << "the buttons keep their state";

    // Nothing selected: the file stays, and only the name and kind boxes are emptied.
    pickItem(f.ListBox1, "Z4");
    f.ListBox1->SetItemIndex(-1);
    std::string before = test::readFileBytes(zawory());
    f.Button2->clickByUser();
    EXPECT_EQ(test::readFileBytes(zawory()), before);
    EXPECT_TRUE(items(f.ComboBox1).empty());
    EXPECT_TRUE(items(f.ComboBox2).empty());
    EXPECT_FALSE(items(f.ComboBox5).empty());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(ValveCatalogueWindow, AFailedDeleteSaysWhyAndTheListStaysAsTheFileIs) {
    const std::string bytes = test::imageBytes(test::zaworyWith(3));
    test::writeFileBytes(zawory(), bytes);
    open();
    TForm15& f = *Form15;

    // A file that cannot be written: read-only.
    fs::permissions(zawory(), fs::perms::owner_read);
    int status = test::runAsOwnerOf(temp.path(), [&] {
        pickItem(f.ListBox1, "Z1");
        testing::internal::CaptureStderr();
        f.Button2->clickByUser();
        testing::internal::GetCapturedStderr();
        bool told = platform.messageTexts().size() == 1 &&
                    platform.messageTexts()[0].find("Nie można zapisać pliku katalogu") == 0;
        bool listed = items(f.ListBox1) == Strings{"Z0", "Z1", "Z2"} && f.ListBox1->ItemIndex() == 1;
        bool shown = items(f.ComboBox5) == Strings{"100", "101", "102"};
        return (told ? 0 : 1) | (listed ? 0 : 2) | (shown ? 0 : 4);
    });
    EXPECT_EQ(status, 0);
    fs::permissions(zawory(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);

    // A file that cannot be read.
    fs::remove(zawory());
    fs::create_directory(zawory());
    pickItem(f.ListBox1, "Z1");
    testing::internal::CaptureStderr();
    f.Button2->clickByUser();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform.messageTexts().size(), 1u);
    EXPECT_EQ(platform.messageTexts()[0].find("Nie można odczytać pliku katalogu"), 0u);
    EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1", "Z2"}));
    EXPECT_TRUE(fs::is_directory(zawory()));
}

TEST_F(ValveCatalogueWindow, ATypeBehindAFreeRecordIsNotDeletedAndStaysListed) {
    store(valves());
    open();
    TForm15& f = *Form15;
    const std::string bytes = test::readFileBytes(zawory());
    pickItem(f.ListBox1, "Za przerwą");
    f.Button2->clickByUser();
    ASSERT_EQ(platform.messageTexts().size(), 1u);
    EXPECT_EQ(platform.messageTexts()[0].find("Typu \"Za przerwą\" nie można usunąć"), 0u);
    EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1", "Z1", "Z2", "Za przerwą"}));
    EXPECT_EQ(selected(f.ListBox1), "Za przerwą");
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);

    // A type the file no longer holds at all leaves the list without a word.
    store(test::zaworyWith(2));
    pickItem(f.ListBox1, "Z2");
    platform.clearMessages();
    f.Button2->clickByUser();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1", "Z1", "Za przerwą"}));
}

TEST_F(ValveCatalogueWindow, NowyZaworOpensItWithFreshNamesAndClosingEmptiesItsList) {
    store(test::zaworyWith(2));
    ASSERT_EQ(Form4->ComboBox1->Items().IndexOf("Rodzaj 1"), -1);
    TForm15& f = *Form15;
    platform.onModal(Form15, [&](TForm&) {
        EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1"}));
        pickItem(f.ListBox1, "Z1");
        f.pressKey(VK_F1);  // the list has the focus and takes the key
        EXPECT_TRUE(platform.helpRequests().empty());
        f.SetActiveControl(nullptr);
        f.pressKey(VK_F1);
        f.Button3->clickByUser();
    });
    Form1->Z1->clickByUser();
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(items(f.ListBox1).empty());
    EXPECT_TRUE(typeButtonsEnabled(false));
    EXPECT_EQ(items(f.ComboBox5), (Strings{"100", "101", "102"})) << "kept until the next load";
    ASSERT_EQ(platform.helpRequests().size(), 1u);
    EXPECT_EQ(platform.helpRequests()[0].file, (install / "Help" / "DUVO2010.html").string());
    EXPECT_EQ(platform.helpRequests()[0].command, 3);

    // The closing made the proposal window reload, and with it the sizing window's kinds.
    EXPECT_GE(Form4->ComboBox1->Items().IndexOf("Rodzaj 1"), 0);

    // The next opening starts from the file again.
    store(test::zaworyWith(3));
    platform.onModal(Form15, [&](TForm& w) {
        EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1", "Z2"}));
        EXPECT_TRUE(items(f.ComboBox5).empty());
        w.closeByUser();
    });
    Form1->Z1->clickByUser();
}

}  // namespace
}  // namespace duvo
