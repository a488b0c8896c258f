// The add-actuator window: an actuator type put together in the option list
// dialogs and appended; the refusals; the refresh of the catalogue window.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "catalogue/CatalogueLists.h"
#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Dodatki.h"
#include "catalogue_windows/Napiecie.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Sprzezenie.h"
#include "catalogue_windows/Sterowanie.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::Strings;

class AddActuatorWindow : public test::CatalogueWindows {
protected:
    void SetUp() override {
        CatalogueWindows::SetUp();
        store(test::silownikiWith(2));
        Form17->Button12->Click();
        Form17->Show();
        Form17->Button5->clickByUser();
    }

    void typeList(TBitBtn* dodaj, OptionListDialog* dialog, TBitBtn* zamknij, const Strings& entries) {
        platform.onModal(dialog, [=](TForm&) {
            for (const std::string& e : entries) {
                dialog->Edit1->typeText(e);
                dialog->Edit1->typeKey(kCharEnter);
            }
            zamknij->clickByUser();
        });
        dodaj->clickByUser();
    }

    void fillLists() {
        TForm18& f = *Form18;
        typeList(f.Button1, Form7, Form7->Button2, {"Trójpunktowe", "Analogowe 0-10 V"});
        typeList(f.Button2, Form20, Form20->Button2, {"Brak"});
        typeList(f.Button3, Form21, Form21->Button2, {"24 V AC", "230 V AC"});
        typeList(f.Button4, Form22, Form22->Button11, {"Pokrętło ręczne"});
    }
};

TEST_F(AddActuatorWindow, AnAdministratorAddsAnActuatorTypeAndTheCatalogueWindowFollows) {
    TForm18& f = *Form18;
    EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S1"}));
    f.Edit1->typeText("SEL-100");
    fillLists();
    EXPECT_EQ(items(f.ComboBox5), (Strings{"Analogowe 0-10 V", "Trójpunktowe"})) << "in the dialog's order";
    ASSERT_TRUE(f.Button9->Enabled());
    f.Button9->clickByUser();

    SilownikRec expected{};
    setCellText(expected.rows[0], SilownikColumn::nazwa, "SEL-100");
    setCellText(expected.rows[0], SilownikColumn::sterowanie, "Analogowe 0-10 V");
    setCellText(expected.rows[1], SilownikColumn::sterowanie, "Trójpunktowe");
    setCellText(expected.rows[0], SilownikColumn::sprzezenie, "Brak");
    setCellText(expected.rows[0], SilownikColumn::napiecie, "230 V AC");
    setCellText(expected.rows[1], SilownikColumn::napiecie, "24 V AC");
    setCellText(expected.rows[0], SilownikColumn::dodatki, "Pokrętło ręczne");
    SilownikiImage file = actuatorsInFile();
    EXPECT_EQ(std::memcmp(&file[2], &expected, sizeof(SilownikRec)), 0);
    EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S1", "SEL-100"}));
    EXPECT_EQ(f.Edit1->Text(), "");
    EXPECT_FALSE(f.Button9->Enabled());

    // A close by the frame refreshes the list and the lists but not the name box.
    TForm17& catalogue = *Form17;
    pickItem(catalogue.ListBox1, "S1");
    f.closeByUser();
    EXPECT_EQ(items(catalogue.ListBox1), (Strings{"S0", "S1", "SEL-100"}));
    EXPECT_EQ(catalogue.ListBox1->ItemIndex(), -1);
    EXPECT_TRUE(items(catalogue.ComboBox5).empty());
    EXPECT_EQ(items(catalogue.ComboBox1), Strings{"S1"});
    EXPECT_TRUE(catalogue.Button1->Enabled());

    // "Zamknij" also empties the name box and disables the catalogue window's buttons.
    catalogue.Button5->clickByUser();
    pickItem(catalogue.ListBox1, "S0");
    f.Button11->clickByUser();
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(items(catalogue.ComboBox1).empty());
    EXPECT_FALSE(catalogue.Button1->Enabled());
    EXPECT_FALSE(catalogue.Button9->Enabled());
}

TEST_F(AddActuatorWindow, AnEntryThatCannotBeStoredKeepsEveryFieldAndSaysWhy) {
    struct Case {
        const char* name;
        const char* typed;
        std::function<void(const fs::path& file)> prepare;
        const char* message;
    };
    const Case cases[] = {
        {"no name", "", [](const fs::path&) {}, "Typ siłownika nie został zapisany: podaj typ siłownika"},
        {"name in the catalogue", "S1", [](const fs::path&) {}, "Typ \"S1\" jest już w katalogu."},
        {"file that cannot be read", "S9",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         },
         "Nie można odczytać pliku katalogu:"},
    };
    TForm18& f = *Form18;
    fillLists();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.Edit1->SetText(c.typed);
        c.prepare(silowniki());
        Strings voltages = items(f.ComboBox7);
        platform.clearMessages();
        testing::internal::CaptureStderr();
        f.Button9->Click();
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(platform.messageTexts().size(), 1u);
        EXPECT_EQ(platform.messageTexts()[0].find(c.message), 0u) << platform.messageTexts()[0];
        EXPECT_EQ(f.Edit1->Text(), c.typed);
        EXPECT_EQ(items(f.ComboBox7), voltages);
        EXPECT_EQ(items(f.ComboBox5), (Strings{"Analogowe 0-10 V", "Trójpunktowe"}));
        EXPECT_EQ(items(f.ListBox1), (Strings{"S0", "S1"}));
    }
    EXPECT_TRUE(fs::is_directory(silowniki()));
}

}  // namespace
}  // namespace duvo
