// The four converters as the engineer uses them: opened from "Tablice" >
// "Przelicznik jednostek", a value typed, units picked, the result read at
// once; keys the value takes; a value that is no number gives the error box
// and no result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "shell/Czolowka.h"
#include "support/StartedProgram.h"

namespace duvo {
namespace {

constexpr char32_t kBackspace = 8;

struct Converter {
    const char* name;
    TMenuItem* TForm1::*item;
    ConverterWindow* (*window)();
};

const Converter kConverters[] = {
    {"pressure", &TForm1::Cinienie1, []() -> ConverterWindow* { return Form32; }},
    {"temperature", &TForm1::Temperatura1, []() -> ConverterWindow* { return Form33; }},
    {"flow", &TForm1::Przepyw1, []() -> ConverterWindow* { return Form34; }},
    {"viscosity", &TForm1::Lepkokinematyczna1, []() -> ConverterWindow* { return Form35; }},
};

class Converters : public test::StartedProgram {
protected:
    void SetUp() override { startAsAdmin(); }

    ConverterWindow* open(const Converter& c) {
        (Form1->*c.item)->clickByUser();
        return c.window();
    }

    // The person selects the whole value and pastes over it.
    static void pasteOver(TEdit* edit, const std::string& text) {
        edit->selectByUser(0, static_cast<int>(edit->Text().size()));
        edit->pasteText(text);
    }
};

TEST_F(Converters, EachOpensFromTheMenuAndConvertsAtEveryChange) {
    struct Case {
        const Converter& converter;
        const char* value;
        int from;
        int to;
        const char* result;
    } cases[] = {
        {kConverters[0], "1", 4, 2, "0,1"},    // bar in MPa
        {kConverters[0], "1", 3, 1, "100"},    // at in kPa
        {kConverters[0], "1", 0, 2, "1E-6"},   // Pa in MPa
        {kConverters[1], "100", 0, 2, "212"},  // *C in F
        {kConverters[1], "32", 2, 1, "273,157777777778"},
        {kConverters[2], "1", 4, 0, "0,06"},  // l/min in m3/h
        {kConverters[2], "1", 3, 1, "1,66666666666667E-5"},
        {kConverters[3], "2,5", 1, 2, "250"},  // cm2/s in mm2/s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.converter.name) + " " + c.value);
        ConverterWindow* form = open(c.converter);
        ASSERT_TRUE(form->Visible());
        form->Edit1->typeText(c.value);
        EXPECT_EQ(form->Edit2->Text(), c.value) << "the same unit on both sides";
        form->JEDN1->pick(c.from);
        form->JEDN2->pick(c.to);
        EXPECT_EQ(form->Edit2->Text(), c.result);

        form->JEDN2->pick(c.from);
        EXPECT_EQ(form->Edit2->Text(), c.value) << "another unit converts again at once";
        form->Close();
        form->JEDN1->SetItemIndex(0);
        form->JEDN2->SetItemIndex(0);
        form->Edit1->SetText("");
    }
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(Converters, TheValueIsReadWithTheCommaAloneAtEitherEnd) {
    ConverterWindow* form = open(kConverters[0]);
    struct Case {
        const char* typed;
        int from;
        int to;
        const char* result;
    } cases[] = {
        {",", 4, 4, "0"}, {"1,", 4, 4, "1"}, {",5", 1, 0, "500"}, {"007", 0, 0, "7"}, {"2,50", 0, 0, "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form->JEDN1->pick(c.from);
        form->JEDN2->pick(c.to);
        pasteOver(form->Edit1, "");
        form->Edit1->typeText(c.typed);
        EXPECT_EQ(form->Edit2->Text(), c.result);
    }
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(Converters, DeletingTheLastCharacterEmptiesTheResult) {
    for (const Converter& c : kConverters) {
        SCOPED_TRACE(c.name);
        ConverterWindow* form = open(c);
        form->Edit1->typeText("5");
        EXPECT_EQ(form->Edit2->Text(), "5");
        form->Edit1->typeKey(kBackspace);
        EXPECT_EQ(form->Edit1->Text(), "");
        EXPECT_EQ(form->Edit2->Text(), "");
    }
}

TEST_F(Converters, TheValueTakesDigitsTheCommaAndBackspaceOnly) {
    // Ctrl+C and Ctrl+V arrive as the characters 3 and 22.
    const std::u32string refused = U".- aE+\t\x03\x16";
    for (const Converter& c : kConverters) {
        SCOPED_TRACE(c.name);
        ConverterWindow* form = open(c);
        form->Edit1->typeText("12");
        for (char32_t key : refused) {
            form->Edit1->typeKey(key);
        }
        EXPECT_EQ(form->Edit1->Text(), "12");
        form->Edit1->typeText(",5");
        EXPECT_EQ(form->Edit1->Text(), "12,5");
        EXPECT_EQ(form->Edit2->Text(), "12,5");
    }
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(Converters, APastedNegativeTemperatureConverts) {
    ConverterWindow* form = open(kConverters[1]);
    form->JEDN2->pick(2);
    form->Edit1->pasteText("-40");
    EXPECT_EQ(form->Edit2->Text(), "-40");
    form->JEDN1->pick(1);
    EXPECT_EQ(form->Edit2->Text(), "-531,67");
}

TEST_F(Converters, ASecondCommaGivesTheErrorBoxAndNoResultUntilItIsDeleted) {
    for (const Converter& c : kConverters) {
        SCOPED_TRACE(c.name);
        platform.clearMessages();
        ConverterWindow* form = open(c);
        form->Edit1->typeText("1,2");
        EXPECT_EQ(form->Edit2->Text(), "1,2");
        form->Edit1->typeText(",");
        EXPECT_EQ(form->Edit1->Text(), "1,2,");
        EXPECT_EQ(form->Edit2->Text(), "") << "no result of the earlier value stays";
        EXPECT_EQ(platform.errorTexts(),
                  std::vector<std::string>{"'1,2,' is not a valid floating point value."});
        form->Edit1->typeKey(kBackspace);
        EXPECT_EQ(form->Edit2->Text(), "1,2");
    }
}

TEST_F(Converters, AnyPastedTextThatIsNoNumberGivesTheErrorBoxAndNoResult) {
    const std::string pasted[] = {
        "abc", "1.5", "--1", "1E400", std::string(100000, 'x'), std::string(400, '9')};
    for (const Converter& c : kConverters) {
        ConverterWindow* form = open(c);
        for (const std::string& text : pasted) {
            SCOPED_TRACE(std::string(c.name) + " " + text.substr(0, 10));
            platform.clearMessages();
            pasteOver(form->Edit1, "7");
            ASSERT_EQ(form->Edit2->Text(), "7");
            pasteOver(form->Edit1, text);
            EXPECT_EQ(form->Edit1->Text(), text);
            EXPECT_EQ(form->Edit2->Text(), "");
            EXPECT_EQ(platform.errorTexts().size(), 1u);
        }
        EXPECT_TRUE(form->Visible());
    }
}

TEST_F(Converters, ClosingHidesTheWindowWithItsValueUnitsAndResult) {
    ConverterWindow* form = open(kConverters[3]);
    form->Edit1->typeText("1");
    form->JEDN1->pick(2);
    form->JEDN2->pick(1);
    form->closeByUser();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(open(kConverters[3]), form);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(form->Edit1->Text(), "1");
    EXPECT_EQ(form->JEDN1->ItemIndex(), 2);
    EXPECT_EQ(form->JEDN2->ItemIndex(), 1);
    EXPECT_EQ(form->Edit2->Text(), "0,01");
}

}  // namespace
}  // namespace duvo
