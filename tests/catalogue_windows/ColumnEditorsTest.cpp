// The nine column editors, driven by a table of their members: captions, keys,
// limits, add, delete and the save that rewrites one column of the file; and
// what a save does when it cannot be made or would change several records.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "catalogue_windows/CatalogueWindows.h"
#include "catalogue_windows/Dodatkied.h"
#include "catalogue_windows/Napiecieed.h"
#include "catalogue_windows/Przylaczeed.h"
#include "catalogue_windows/Rodzaj.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Sprzezenieed.h"
#include "catalogue_windows/Srednicaed.h"
#include "catalogue_windows/Sterowanieed.h"
#include "catalogue_windows/Typsilownikaed.h"
#include "catalogue_windows/Wspkvsed.h"
#include "catalogue_windows/Zawor.h"
#include "support/FileFaults.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;
using test::Strings;

enum class Selection { keep, none, noneAndAddDisabled };

struct Member {
    ColumnEditor* (*editor)();
    TBitBtn* (*edytuj)();
    TComboBox* (*target)();
    std::variant<ZaworColumn, SilownikColumn> column;
    const char* caption;
    const char* addCaption;
    const char* deleteCaption;
    std::size_t characters;
    bool numbers;
    Selection afterAdd;
    bool deleteDisables;
};

const Member kTextEditors[] = {
    {[]() -> ColumnEditor* { return Form23; }, [] { return Form15->Button1; },
     [] { return Form15->ComboBox5; }, ZaworColumn::srednica, "Średnica zaworu", "Dodaj średnicę",
     "Usuń średnicę", 5, true, Selection::keep, false},
    {[]() -> ColumnEditor* { return Form24; }, [] { return Form15->Button5; },
     [] { return Form15->ComboBox6; }, ZaworColumn::kvs, "Współczynnik Kvs", "Dodaj współczynnik",
     "Usuń współczynnik", 7, true, Selection::keep, false},
    {[]() -> ColumnEditor* { return Form25; }, [] { return Form15->Button6; },
     [] { return Form15->ComboBox7; }, ZaworColumn::przylacze, "Rodzaj przyłącza", "Dodaj przyłącze",
     "Usuń przyłącze", 24, false, Selection::none, false},
    {[]() -> ColumnEditor* { return Form31; }, [] { return Form15->Button4; },
     [] { return Form15->ComboBox2; }, ZaworColumn::rodzaj, "Rodzaj zaworu", "Dodaj wartość", "Usuń wartość",
     19, false, Selection::noneAndAddDisabled, true},
    {[]() -> ColumnEditor* { return Form27; }, [] { return Form17->Button2; },
     [] { return Form17->ComboBox5; }, SilownikColumn::sterowanie, "Sterowanie siłownika", "Dodaj sterowanie",
     "Usuń sterowanie", 29, false, Selection::noneAndAddDisabled, true},
    {[]() -> ColumnEditor* { return Form28; }, [] { return Form17->Button6; },
     [] { return Form17->ComboBox6; }, SilownikColumn::sprzezenie, "Sprzężenie zwrotne", "Dodaj sprzężenie",
     "Usuń sprzężenie", 29, false, Selection::noneAndAddDisabled, true},
    {[]() -> ColumnEditor* { return Form29; }, [] { return Form17->Button7; },
     [] { return Form17->ComboBox7; }, SilownikColumn::napiecie, "Napięcie zasilania", "Dodaj napięcie",
     "Usuń napięcie", 19, false, Selection::noneAndAddDisabled, true},
    {[]() -> ColumnEditor* { return Form30; }, [] { return Form17->Button8; },
     [] { return Form17->ComboBox8; }, SilownikColumn::dodatki, "Dodatkowe parametry siłownika",
     "Dodaj parametr", "Usuń parametr", 49, false, Selection::noneAndAddDisabled, true},
};

bool onValves(const Member& m) {
    return std::holds_alternative<ZaworColumn>(m.column);
}

class ColumnEditors : public test::CatalogueWindows {
protected:
    ZaworyImage valves = test::zaworyWith(3, 2);
    SilownikiImage actuators = test::silownikiWith(3, 2);

    void SetUp() override {
        CatalogueWindows::SetUp();
        store(valves);
        store(actuators);
        Form15->Button9->Click();
        Form15->Show();
        Form17->Button12->Click();
        Form17->Show();
    }

    // Picks the type in its catalogue window and opens the member's editor there.
    void inEditor(const Member& m, const std::string& type, const std::function<void(ColumnEditor&)>& body) {
        pickItem(onValves(m) ? Form15->ListBox1 : Form17->ListBox1, type);
        ColumnEditor* e = m.editor();
        platform.onModal(e, [&, e](TForm&) {
            body(*e);
            if (e->Visible()) {
                e->Button2->clickByUser();
            }
        });
        m.edytuj()->clickByUser();
    }

    static void add(ColumnEditor& e, const std::string& text) {
        e.Edit1->typeText(text);
        e.Edit1->typeKey(kCharEnter);
    }

    // The stored image with the column of record 1 holding the list, row by row.
    template <class Image, class Column>
    static Image withColumn(Image image, Column column, const Strings& list) {
        for (std::size_t r = 0; r < Image::Record::kRows; ++r) {
            setCellText(image[1].rows[r], column, r < list.size() ? list[r] : "");
        }
        return image;
    }
};

TEST_F(ColumnEditors, EachTextEditorTakesItsKeysUpToItsLimitsAndRewritesItsColumn) {
    for (const Member& m : kTextEditors) {
        SCOPED_TRACE(m.caption);
        Strings saved;
        inEditor(m, onValves(m) ? "Z1" : "S1", [&](ColumnEditor& e) {
            EXPECT_EQ(e.Caption(), m.caption);
            EXPECT_EQ(e.Button1->Caption(), m.addCaption);
            EXPECT_EQ(e.Button3->Caption(), m.deleteCaption);
            const Strings shown = items(m.target());
            EXPECT_EQ(items(e.ListBox1), shown);
            for (TBitBtn* b : {e.Button1, e.Button3, e.Button4}) {
                EXPECT_FALSE(b->Enabled()) << b->Name();
            }

            e.Edit1->typeText("a");
            EXPECT_EQ(e.Edit1->Text(), m.numbers ? "" : "a");
            e.Edit1->Clear();
            e.Edit1->typeText(std::string(m.characters + 3, '9'));
            EXPECT_EQ(e.Edit1->Text(), std::string(m.characters, '9'));
            e.Edit1->typeKey(kCharEnter);
            EXPECT_TRUE(e.Button4->Enabled());
            int added = e.ListBox1->Items().IndexOf(std::string(m.characters, '9'));
            ASSERT_GE(added, 0);
            EXPECT_EQ(e.ListBox1->ItemIndex(), m.afterAdd == Selection::keep ? added : -1);
            EXPECT_EQ(e.Button1->Enabled(), m.afterAdd != Selection::noneAndAddDisabled);

            e.ListBox1->pick(0);
            EXPECT_TRUE(e.Button3->Enabled());
            e.Button3->clickByUser();
            EXPECT_EQ(e.Button3->Enabled(), !m.deleteDisables);
            saved = items(e.ListBox1);
            ASSERT_EQ(saved.size(), shown.size());

            e.Button4->clickByUser();
            EXPECT_FALSE(e.Button4->Enabled());
            EXPECT_TRUE(e.Visible()) << "the editor stays open";
        });
        EXPECT_EQ(items(m.target()), saved);
        EXPECT_EQ(m.target()->ItemIndex(), 0);
        EXPECT_TRUE(items(m.editor()->ListBox1).empty());
        if (const auto* column = std::get_if<ZaworColumn>(&m.column)) {
            valves = withColumn(valves, *column, saved);
            EXPECT_EQ(test::imageBytes(valvesInFile()), test::imageBytes(valves));
        } else {
            actuators = withColumn(actuators, std::get<SilownikColumn>(m.column), saved);
            EXPECT_EQ(test::imageBytes(actuatorsInFile()), test::imageBytes(actuators));
        }
        EXPECT_TRUE(platform.messages().empty());
    }
}

TEST_F(ColumnEditors, AFullListTakesNoMoreAndAnEmptyListEmptiesTheWholeColumn) {
    for (const Member& m : {kTextEditors[0], kTextEditors[4]}) {
        SCOPED_TRACE(m.caption);
        const std::size_t rows = onValves(m) ? 50 : 15;
        inEditor(m, onValves(m) ? "Z2" : "S2", [&](ColumnEditor& e) {
            for (std::size_t i = 0; e.ListBox1->Items().Count() < static_cast<int>(rows); ++i) {
                add(e, std::to_string(1000 + i));
            }
            add(e, "7");
            EXPECT_EQ(items(e.ListBox1).size(), rows);
            EXPECT_EQ(e.Edit1->Text(), "7") << "the text stays in the box";
            e.Button4->clickByUser();
            EXPECT_EQ(items(m.target()).size(), rows);

            while (e.ListBox1->Items().Count() > 0) {
                e.ListBox1->pick(0);
                e.Button3->clickByUser();
            }
            e.Button4->clickByUser();
        });
        EXPECT_TRUE(items(m.target()).empty());
        EXPECT_EQ(m.target()->ItemIndex(), -1);
    }
    ZaworyImage file = valvesInFile();
    for (const ZaworRow& row : file[2].rows) {
        EXPECT_TRUE(cellEmpty(row, ZaworColumn::srednica));
    }
    EXPECT_EQ(cellText(file[2].rows[0], ZaworColumn::kvs), "2,0") << "no other column changes";
}

TEST_F(ColumnEditors, DiametersAndKvsValuesAreTakenOnlyAsNumbersAndTextsFitTheirCells) {
    for (const Member& m : kTextEditors) {
        SCOPED_TRACE(m.caption);
        inEditor(m, onValves(m) ? "Z0" : "S0", [&](ColumnEditor& e) {
            platform.clearMessages();
            add(e, "6,,3");
            if (m.numbers) {
                EXPECT_EQ(e.Edit1->Text(), "6,,3");
                EXPECT_EQ(items(e.ListBox1).size(), 2u);
                EXPECT_EQ(platform.messageTexts().size(), 1u);
                e.Edit1->Clear();
                add(e, "6,30");
                EXPECT_GE(e.ListBox1->Items().IndexOf("6,30"), 0) << "kept as typed";
            } else {
                EXPECT_GE(e.ListBox1->Items().IndexOf("6,,3"), 0);
            }
            e.Edit1->pasteText(std::string(60, '5') + "日");
            EXPECT_EQ(e.Edit1->Text(), std::string(m.characters, '5'));
            e.Edit1->SetText("日" + std::string(60, '4'));
            EXPECT_EQ(e.Edit1->Text(), std::string(m.characters, '4'));
        });
    }
}

TEST_F(ColumnEditors, ASaveThatCannotBeMadeLeavesTheListItShowedAndSaysWhy) {
    const Member& kvs = kTextEditors[1];
    Strings before = {"1,0", "1,1"};
    // A file that cannot be read.
    fs::remove(zawory());
    fs::create_directory(zawory());
    inEditor(kvs, "Z1", [&](ColumnEditor& e) {
        add(e, "5");
        testing::internal::CaptureStderr();
        e.Button4->clickByUser();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot open output file.\n");
        EXPECT_TRUE(e.Button4->Enabled());
    });
    ASSERT_EQ(platform.messageTexts().size(), 1u);
    EXPECT_EQ(platform.messageTexts()[0].find("Nie można odczytać pliku katalogu:"), 0u);
    EXPECT_EQ(items(Form15->ComboBox6), before);

    // A file that cannot be written.
    fs::remove(zawory());
    store(valves);
    fs::permissions(zawory(), fs::perms::owner_read);
    int status = test::runAsOwnerOf(temp.path(), [&] {
        bool kept = false;
        inEditor(kvs, "Z1", [&](ColumnEditor& e) {
            add(e, "5");
            testing::internal::CaptureStderr();
            e.Button4->clickByUser();
            testing::internal::GetCapturedStderr();
            kept = e.Button4->Enabled() && items(Form15->ComboBox6) == before;
        });
        bool told = platform.messageTexts().size() == 2 &&
                    platform.messageTexts()[1].find("Nie można zapisać pliku katalogu:") == 0;
        return (kept ? 0 : 1) | (told ? 0 : 2);
    });
    EXPECT_EQ(status, 0);
    fs::permissions(zawory(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(test::imageBytes(valvesInFile()), test::imageBytes(valves));
}

TEST_F(ColumnEditors, ASaveForANameThatTwoRecordsBearAsksFirst) {
    setCellText(valves[2].rows[0], ZaworColumn::nazwa, "Z1");
    store(valves);
    Form15->Button9->Click();
    const Member& przylacze = kTextEditors[2];
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        platform.clearMessages();
        platform.queueAnswer(answer);
        inEditor(przylacze, "Z1", [&](ColumnEditor& e) {
            EXPECT_EQ(items(e.ListBox1).size(), 4u) << "the lists of both records";
            add(e, "Gwintowane");
            e.Button4->clickByUser();
            EXPECT_EQ(e.Button4->Enabled(), answer == MsgResult::No);
        });
        ASSERT_EQ(platform.messages().size(), 1u);
        EXPECT_EQ(platform.messages()[0].buttons, MsgButtons::YesNo);
        EXPECT_NE(platform.messages()[0].text.find("(2)"), std::string::npos);
    }
    ZaworyImage file = valvesInFile();
    EXPECT_EQ(cellText(file[1].rows[0], ZaworColumn::przylacze), "Gwintowane");
    EXPECT_EQ(cellText(file[2].rows[0], ZaworColumn::przylacze), "Gwintowane");
    EXPECT_EQ(cellText(file[1].rows[4], ZaworColumn::przylacze), "Przyłącze 2/1");
    EXPECT_EQ(items(Form15->ComboBox7).size(), 5u);

    // No type selected in the catalogue window: the save does nothing.
    std::string bytes = test::readFileBytes(zawory());
    platform.onModal(Form25, [&](TForm&) {
        Form15->ListBox1->SetItemIndex(-1);
        add(*Form25, "Nowe");
        Form25->Button4->clickByUser();
        EXPECT_TRUE(Form25->Button4->Enabled());
        Form25->Button2->clickByUser();
    });
    Form15->Button6->clickByUser();
    EXPECT_EQ(test::readFileBytes(zawory()), bytes);
}

TEST_F(ColumnEditors, TheActuatorTypeEditorPicksNamesAndNeverHoldsMoreThanARecordKeeps) {
    store(test::silownikiWith(60, 1));
    TForm26& e = *Form26;
    pickItem(Form15->ListBox1, "Z0");
    platform.onModal(Form26, [&](TForm&) {
        EXPECT_EQ(items(e.ListBox1), (Strings{"S0/0", "S0/1"}));
        ASSERT_EQ(items(e.ListBox2).size(), 60u);
        pickItem(e.ListBox2, "S5");
        e.Button1->clickByUser();
        EXPECT_FALSE(e.Button1->Enabled());
        EXPECT_TRUE(e.Button4->Enabled());
        EXPECT_EQ(items(e.ListBox1), (Strings{"S0/0", "S0/1", "S5"}));

        e.BitBtn1->clickByUser();
        Strings offered = items(e.ListBox2);
        EXPECT_EQ(items(e.ListBox1), Strings(offered.begin(), offered.begin() + 50));
        ASSERT_EQ(platform.messageTexts().size(), 1u);
        EXPECT_EQ(platform.messageTexts()[0],
                  "Lista mieści najwyżej 50 typów siłowników: dodano pierwsze 50 z 60.");
        pickItem(e.ListBox2, "S59");
        EXPECT_FALSE(e.Button1->Enabled()) << "a full list takes no more";

        e.ListBox1->pick(0);
        e.Button3->clickByUser();
        EXPECT_FALSE(e.Button3->Enabled());
        e.Button4->clickByUser();
        e.BitBtn2->clickByUser();
        EXPECT_TRUE(items(e.ListBox1).empty());
        e.closeByUser();
    });
    Form15->Button8->clickByUser();
    Strings stored = items(Form15->ComboBox8);
    EXPECT_EQ(stored.size(), 49u);
    Strings inFile;
    ZaworyImage file = valvesInFile();
    for (const ZaworRow& row : file[0].rows) {
        if (!cellEmpty(row, ZaworColumn::silownik)) {
            inFile.push_back(cellText(row, ZaworColumn::silownik));
        }
    }
    EXPECT_EQ(inFile, stored) << "the list shows what the file holds";
    EXPECT_FALSE(e.Button4->Enabled());
}

}  // namespace
}  // namespace duvo
