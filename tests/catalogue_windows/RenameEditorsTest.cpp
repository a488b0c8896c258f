// The two rename editors: a new name reaches the file and the catalogue window
// lists and selects the type under it; an empty or taken name is never written.
#include <gtest/gtest.h>

#include <cstring>

#include "catalogue/CatalogueLists.h"
#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Nazwa_zaworu.h"
#include "catalogue_windows/Nazwaed.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"
#include "support/FileFaults.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::Strings;

class RenameEditors : public test::CatalogueWindows {
protected:
    ZaworyImage valves = test::zaworyWith(3, 2);

    void SetUp() override {
        CatalogueWindows::SetUp();
        setCellText(valves[1].rows[1], ZaworColumn::nazwa, "Z1-bis");
        ZaworEntry user = test::zaworEntry(5);
        user.silownik = {"S1"};
        appendTo(valves, user);
        store(valves);
        store(test::silownikiWith(3));
        Form15->Button9->Click();
        Form15->Show();
        Form17->Button12->Click();
        Form17->Show();
    }

    static void rename(RenameEditor& e, const std::string& name) {
        e.Edit1->typeText(name);
        e.Edit1->typeKey(kCharEnter);
    }
};

TEST_F(RenameEditors, ARenamedValveIsListedAndSelectedUnderItsNewName) {
    TForm15& w = *Form15;
    pickItem(w.ListBox1, "Z1");
    platform.onModal(Form38, [&](TForm&) {
        TForm38& e = *Form38;
        EXPECT_EQ(e.Caption(), "Typ zaworu");
        EXPECT_EQ(items(e.ListBox1), (Strings{"Z1", "Z1-bis"}));
        e.Edit1->typeText("Pierwsza");
        e.Button1->clickByUser();
        rename(e, "Aaa zawór");
        EXPECT_EQ(items(e.ListBox1), Strings{"Aaa zawór"}) << "only the last name";
        EXPECT_FALSE(e.Button1->Enabled());
        e.Button4->clickByUser();
        EXPECT_FALSE(e.Button4->Enabled());
        EXPECT_EQ(items(w.ComboBox1), Strings{"Aaa zawór"});
        e.Button2->clickByUser();
    });
    w.Button10->clickByUser();

    ZaworyImage expected = valves;
    setCellText(expected[1].rows[0], ZaworColumn::nazwa, "Aaa zawór");
    EXPECT_EQ(test::imageBytes(valvesInFile()), test::imageBytes(expected));
    EXPECT_EQ(items(w.ListBox1), (Strings{"Aaa zawór", "Z0", "Z2", "Z5"}));
    EXPECT_EQ(w.ListBox1->ItemIndex(), 0);
    EXPECT_TRUE(items(Form38->ListBox1).empty());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(RenameEditors, ARenamedActuatorStaysNamedInTheValvesAndTheFrameCloseReloadsToo) {
    TForm17& w = *Form17;
    pickItem(w.ListBox1, "S1");
    platform.onModal(Form19, [&](TForm&) {
        TForm19& e = *Form19;
        EXPECT_EQ(e.Caption(), "Nazwa siłownika");
        e.Edit1->typeText("Siłownik 19 znaków!!");
        EXPECT_EQ(e.Edit1->Text(), "Siłownik 19 znaków!");
        e.Button1->clickByUser();
        e.Button4->clickByUser();
        e.closeByUser();
    });
    w.Button9->clickByUser();
    EXPECT_EQ(namesInUse(actuatorsInFile()), (Strings{"S0", "Siłownik 19 znaków!", "S2"}));
    EXPECT_EQ(columnEntries(valvesInFile()[3], ZaworColumn::silownik), Strings{"S1"});
    EXPECT_EQ(selected(w.ListBox1), "Siłownik 19 znaków!");
}

TEST_F(RenameEditors, AnEmptyNameIsNeverWrittenAndATakenNameIsRefused) {
    TForm15& w = *Form15;
    const std::string bytes = test::readFileBytes(zawory());
    pickItem(w.ListBox1, "Z2");
    platform.onModal(Form38, [&](TForm&) {
        TForm38& e = *Form38;
        e.Edit1->typeKey(kCharEnter);
        EXPECT_TRUE(items(e.ListBox1).empty());
        EXPECT_FALSE(e.Button4->Enabled()) << "no name to save";
        e.Button4->Click();
        EXPECT_EQ(test::readFileBytes(zawory()), bytes);

        rename(e, "Z0");
        e.Button4->clickByUser();
        EXPECT_TRUE(e.Button4->Enabled());
        EXPECT_EQ(items(w.ComboBox1), Strings{"Z2"});
        e.Button2->clickByUser();
    });
    w.Button10->clickByUser();
    ASSERT_EQ(platform.messageTexts().size(), 1u);
    EXPECT_EQ(platform.messageTexts()[0], "Typ \"Z0\" jest już w katalogu. Podaj inną nazwę.");
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);
    EXPECT_EQ(selected(w.ListBox1), "Z2") << "selected again under its name";
}

TEST_F(RenameEditors, ARenameThatCannotBeWrittenLeavesTheNameBoxAndSaysWhy) {
    TForm15& w = *Form15;
    const std::string bytes = test::readFileBytes(zawory());
    fs::permissions(zawory(), fs::perms::owner_read);
    int status = test::runAsOwnerOf(temp.path(), [&] {
        pickItem(w.ListBox1, "Z0");
        bool kept = false;
        platform.onModal(Form38, [&](TForm&) {
            rename(*Form38, "Nowy");
            testing::internal::CaptureStderr();
            Form38->Button4->clickByUser();
            testing::internal::GetCapturedStderr();
            kept = Form38->Button4->Enabled() && items(w.ComboBox1) == Strings{"Z0"};
            Form38->Button2->clickByUser();
        });
        w.Button10->clickByUser();
        bool told = platform.messageTexts().size() == 1 &&
                    platform.messageTexts()[0].find("Nie można zapisać pliku katalogu:") == 0;
        bool listed = selected(w.ListBox1) == "Z0";
        return (kept ? 0 : 1) | (told ? 0 : 2) | (listed ? 0 : 4);
    });
    EXPECT_EQ(status, 0);
    fs::permissions(zawory(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);
}

TEST_F(RenameEditors, ATypeBehindAFreeRecordIsListedButNotRenamed) {
    // The valve window lists every record's name, so it shows a type that
    // stands behind a free record, which no change of types in use reaches.
    setCellText(valves[10].rows[0], ZaworColumn::nazwa, "Za przerwą");
    store(valves);
    TForm15& w = *Form15;
    w.Button9->Click();
    const std::string bytes = test::readFileBytes(zawory());
    pickItem(w.ListBox1, "Za przerwą");
    platform.onModal(Form38, [&](TForm&) {
        rename(*Form38, "Nowy");
        testing::internal::CaptureStderr();
        Form38->Button4->clickByUser();
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(Form38->Button4->Enabled());
        Form38->Button2->clickByUser();
    });
    w.Button10->clickByUser();
    EXPECT_EQ(platform.messageTexts(),
              Strings{"Typu \"Za przerwą\" nie ma wśród typów w użyciu w pliku katalogu. Nic nie zostało "
                      "zmienione."});
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);
}

TEST_F(RenameEditors, ARenameOfANameThatTwoRecordsBearAsksFirst) {
    setCellText(valves[2].rows[0], ZaworColumn::nazwa, "Z0");
    store(valves);
    Form15->Button9->Click();
    TForm15& w = *Form15;
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        platform.queueAnswer(answer);
        pickItem(w.ListBox1, "Z0");
        platform.onModal(Form38, [&](TForm&) {
            rename(*Form38, "Nowy");
            Form38->Button4->clickByUser();
            Form38->Button2->clickByUser();
        });
        w.Button10->clickByUser();
    }
    ASSERT_EQ(platform.messages().size(), 2u);
    EXPECT_EQ(platform.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(namesInUse(valvesInFile()), (Strings{"Nowy", "Z1", "Nowy", "Z5"}));
}

}  // namespace
}  // namespace duvo
