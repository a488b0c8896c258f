// The add-valve window: a valve type put together list by list in the option
// list dialogs and appended to the catalogue; what happens when it cannot be.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "catalogue/CatalogueLists.h"
#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue_windows/Rodzaj_przylacza.h"
#include "catalogue_windows/Srednica_zaworu.h"
#include "catalogue_windows/Typsilownika.h"
#include "catalogue_windows/Wspkvs.h"
#include "catalogue_windows/Zawor.h"
#include "support/FileFaults.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::Strings;

class AddValveWindow : public test::CatalogueWindows {
protected:
    void SetUp() override {
        CatalogueWindows::SetUp();
        store(test::zaworyWith(2));
        store(test::silownikiWith(3));
        Form15->Button9->Click();
        Form15->Show();
    }

    // "Dodaj nowy zawór", the body in the add window, then its "Zamknij".
    void inAddWindow(const std::function<void()>& body) {
        platform.onModal(Form16, [&](TForm&) {
            body();
            Form16->Button11->clickByUser();
        });
        Form15->Button7->clickByUser();
    }

    // "Dodaj" beside a list; the dialog takes the entries as typed, Enter
    // after each, and "Zamknij" hands them over.
    void typeList(TBitBtn* dodaj, OptionListDialog* dialog, const Strings& entries) {
        platform.onModal(dialog, [=](TForm&) {
            for (const std::string& e : entries) {
                dialog->Edit1->typeText(e);
                dialog->Edit1->typeKey(kCharEnter);
            }
            dialog->Button2->clickByUser();
        });
        dodaj->clickByUser();
    }

    void pickActuators(const Strings& names) {
        platform.onModal(Form10, [=](TForm&) {
            for (const std::string& name : names) {
                pickItem(Form10->ListBox2, name);
                Form10->Button1->clickByUser();
            }
            Form10->Button2->clickByUser();
        });
        Form16->Button4->clickByUser();
    }

    // A complete entry, set from code.
    void fillEntry(const std::string& name) {
        TForm16& f = *Form16;
        f.Edit1->SetText(name);
        f.Edit2->SetText("Przelotowy");
        for (TComboBox* c : {f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
            c->Items().Clear();
            c->Items().Add("1");
        }
        f.entryChanged();
    }
};

TEST_F(AddValveWindow, AnAdministratorAddsAValveTypeListByList) {
    TForm16& f = *Form16;
    inAddWindow([&] {
        EXPECT_EQ(items(f.ListBox1), (Strings{"Z0", "Z1"}));
        f.Edit1->typeText("Nowy DN");
        f.Edit2->typeText("Przelotowy");
        typeList(f.Button1, Form14, {"25", "15", "100"});
        typeList(f.Button2, Form11, {"6,30", "2,5"});
        typeList(f.Button3, Form12, {"Gwintowane"});
        EXPECT_FALSE(f.Button9->Enabled());
        pickActuators({"S2", "S0"});
        EXPECT_EQ(items(f.ComboBox5), (Strings{"100", "15", "25"}));
        ASSERT_TRUE(f.Button9->Enabled());
        f.Button9->clickByUser();

        EXPECT_EQ(items(f.ListBox1), (Strings{"Nowy DN", "Z0", "Z1"}));
        EXPECT_EQ(f.Edit1->Text(), "");
        EXPECT_EQ(f.Edit2->Text(), "");
        EXPECT_TRUE(items(f.ComboBox8).empty());
        EXPECT_FALSE(f.Button9->Enabled());
    });

    ZaworRec expected{};
    setCellText(expected.rows[0], ZaworColumn::nazwa, "Nowy DN");
    setCellText(expected.rows[0], ZaworColumn::rodzaj, "Przelotowy");
    const Strings srednica{"100", "15", "25"}, kvs{"2,5", "6,30"}, silownik{"S0", "S2"};
    for (std::size_t r = 0; r < 3; ++r) {
        setCellText(expected.rows[r], ZaworColumn::srednica, srednica[r]);
    }
    for (std::size_t r = 0; r < 2; ++r) {
        setCellText(expected.rows[r], ZaworColumn::kvs, kvs[r]);
        setCellText(expected.rows[r], ZaworColumn::silownik, silownik[r]);
    }
    setCellText(expected.rows[0], ZaworColumn::przylacze, "Gwintowane");
    ZaworyImage file = valvesInFile();
    EXPECT_EQ(std::memcmp(&file[2], &expected, sizeof(ZaworRec)), 0);
    EXPECT_EQ(inUseCount(file), 3u);

    // "Zamknij" refreshed the catalogue window.
    EXPECT_EQ(items(Form15->ListBox1), (Strings{"Nowy DN", "Z0", "Z1"}));
    EXPECT_FALSE(Form15->Button2->Enabled());
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(AddValveWindow, ZapiszZmianyIsEnabledExactlyWhileTheEntryIsComplete) {
    TForm16& f = *Form16;
    inAddWindow([&] {
        typeList(f.Button1, Form14, {"25"});
        typeList(f.Button2, Form11, {"4"});
        typeList(f.Button3, Form12, {"Kołnierzowe"});
        pickActuators({"S1"});
        EXPECT_FALSE(f.Button9->Enabled()) << "no name, no kind";
        f.Edit1->typeText("Nowy");
        EXPECT_FALSE(f.Button9->Enabled()) << "no kind";
        f.Edit2->typeText("K");
        EXPECT_TRUE(f.Button9->Enabled());
        f.Edit1->typeKey(kCharBackspace);
        f.Edit1->typeText("owy");
        EXPECT_TRUE(f.Button9->Enabled());
        f.Edit2->typeKey(kCharBackspace);
        EXPECT_FALSE(f.Button9->Enabled()) << "the kind was emptied";
        f.Edit2->typeText("Kątowy");
        EXPECT_TRUE(f.Button9->Enabled());
        // An empty list handed over, after "Dodaj" emptied the old one.
        typeList(f.Button2, Form11, {});
        EXPECT_FALSE(f.Button9->Enabled());
        typeList(f.Button2, Form11, {"4"});
        EXPECT_TRUE(f.Button9->Enabled());
    });
}

TEST_F(AddValveWindow, AnEntryThatCannotBeStoredKeepsEveryFieldAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> prepare;
        const char* typeName;
        const char* message;
    };
    const Case cases[] = {
        {"incomplete", [](const fs::path&) { Form16->Edit2->SetText(""); }, "Nowy",
         "Typ zaworu nie został zapisany: podaj typ i rodzaj zaworu"},
        {"name in the catalogue", [](const fs::path&) {}, "Z1", "Typ \"Z1\" jest już w katalogu."},
        {"full catalogue",
         [](const fs::path& file) { test::writeFileBytes(file, test::imageBytes(test::zaworyWith(300, 1))); },
         "Nowy", "Katalog jest pełny (300 typów)."},
        {"file that cannot be read",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         "Nowy", "Nie można odczytać pliku katalogu:"},
    };
    TForm16& f = *Form16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(test::zaworyWith(2));
        fillEntry(c.typeName);
        c.prepare(zawory());
        std::string before = fs::is_directory(zawory()) ? "" : test::readFileBytes(zawory());
        platform.clearMessages();
        testing::internal::CaptureStderr();
        f.Button9->Click();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(platform.messageTexts().size(), 1u);
        EXPECT_EQ(platform.messageTexts()[0].find(c.message), 0u) << platform.messageTexts()[0];
        EXPECT_EQ(f.Edit1->Text(), c.typeName);
        for (TComboBox* combo : {f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
            EXPECT_EQ(items(combo), Strings{"1"});
        }
        EXPECT_TRUE(items(f.ListBox1).empty()) << "nothing was added";
        if (!before.empty()) {
            EXPECT_EQ(test::readFileBytes(zawory()), before);
        }
        fs::remove_all(zawory());
    }
}

TEST_F(AddValveWindow, AReadOnlyCatalogueFileTakesNothingAndTheEntryStays) {
    const std::string bytes = test::imageBytes(test::zaworyWith(2));
    test::writeFileBytes(zawory(), bytes);
    fillEntry("Nowy");
    fs::permissions(zawory(), fs::perms::owner_read);
    TForm16& f = *Form16;
    f.Show();
    int status = test::runAsOwnerOf(temp.path(), [&] {
        testing::internal::CaptureStderr();
        f.Button9->clickByUser();
        testing::internal::GetCapturedStderr();
        bool told = platform.messageTexts().size() == 1 &&
                    platform.messageTexts()[0].find("Nie można zapisać pliku katalogu:") == 0;
        bool kept = f.Edit1->Text() == "Nowy" && f.Edit2->Text() == "Przelotowy" &&
                    items(f.ComboBox5) == Strings{"1"} && f.Button9->Enabled() && items(f.ListBox1).empty();
        return (told ? 0 : 1) | (kept ? 0 : 2);
    });
    EXPECT_EQ(status, 0);
    fs::permissions(zawory(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);
}

TEST_F(AddValveWindow, NameAndKindHoldAtMostTheirCellHoweverTheTextGetsIn) {
    TForm16& f = *Form16;
    f.Show();
    f.Edit1->typeText("ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(f.Edit1->Text(), "ABCDEFGHIJKLMNO");
    f.Edit1->typeKey(kCharBackspace);
    f.Edit1->typeText("ŻŹ");
    EXPECT_EQ(f.Edit1->Text(), "ABCDEFGHIJKLMNŻ");

    f.Edit1->Clear();
    f.Edit1->pasteText("Zawór regulacyjny DN50");
    EXPECT_EQ(f.Edit1->Text(), "Zawór regulacyj");
    f.Edit1->SetText("Przelotowy kołnierzowy");
    EXPECT_EQ(f.Edit1->Text(), "Przelotowy kołn");

    // A character the file cannot keep does not get in.
    f.Edit1->Clear();
    f.Edit1->typeText("Zawór日本");
    EXPECT_EQ(f.Edit1->Text(), "Zawór");
    f.Edit1->pasteText(" №5");
    EXPECT_EQ(f.Edit1->Text(), "Zawór 5");

    f.Edit2->typeText("Trójdrogowy mieszający");
    EXPECT_EQ(f.Edit2->Text(), "Trójdrogowy mieszaj");
    f.Edit2->Clear();
    f.Edit2->pasteText("Trójdrogowy rozdzielający");
    EXPECT_EQ(f.Edit2->Text(), "Trójdrogowy rozdzie");

    // What the list shows is what the file holds.
    f.Edit1->Clear();
    f.Edit1->pasteText("Zawór regulacyjny DN50");
    for (TComboBox* c : {f.ComboBox5, f.ComboBox6, f.ComboBox7, f.ComboBox8}) {
        c->Items().Add("1");
    }
    f.entryChanged();
    f.Button9->clickByUser();
    EXPECT_EQ(namesInUse(valvesInFile()), (Strings{"Z0", "Z1", "Zawór regulacyj"}));
    EXPECT_EQ(items(f.ListBox1), Strings{"Zawór regulacyj"});
}

TEST_F(AddValveWindow, DodajEmptiesItsListFirstAndTheActuatorDialogOffersEveryActuator) {
    store(test::silownikiWith(150, 1));
    TForm16& f = *Form16;
    f.ComboBox7->Items().Add("Stare");
    std::size_t offered = 0;
    platform.onModal(Form12, [&](TForm&) {
        EXPECT_TRUE(items(f.ComboBox7).empty());
        EXPECT_EQ(Form12->Edit1->TabOrder(), 0);
        Form12->closeByUser();
    });
    platform.onModal(Form10, [&](TForm&) {
        offered = items(Form10->ListBox2).size();
        Form10->closeByUser();
    });
    f.Show();
    f.Button3->clickByUser();
    f.Button4->clickByUser();
    EXPECT_EQ(offered, 150u);
}

}  // namespace
}  // namespace duvo
