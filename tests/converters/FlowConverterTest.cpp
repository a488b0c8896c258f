// The flow converter's heat load: picking "kW" brings the temperature-drop row
// and moves the result row down; a result needs both the load and a drop
// above 0, and follows every change of either and of the result's unit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "converters/Przeplyw.h"
#include "shell/Czolowka.h"
#include "support/StartedProgram.h"
#include "units/FlowUnits.h"

namespace duvo {
namespace {

constexpr char32_t kBackspace = 8;
enum { m3h, m3min, m3s, lh, lmin, ls };

class FlowConverter : public test::StartedProgram {
protected:
    void SetUp() override {
        startAsAdmin();
        Form1->Przepyw1->clickByUser();
        ASSERT_TRUE(Form34->Visible());
    }

    bool dropRowShown() const {
        return Form34->Label3->Visible() && Form34->Edit3->Visible() && Form34->Label4->Visible();
    }
    bool dropRowHidden() const {
        return !Form34->Label3->Visible() && !Form34->Edit3->Visible() && !Form34->Label4->Visible();
    }
    // Tops of the divider, the result's caption, field and unit.
    std::array<int, 4> resultRow() const {
        return {Form34->Bevel2->Top(), Form34->Label2->Top(), Form34->Edit2->Top(), Form34->JEDN2->Top()};
    }
    void heatLoad(const char* load, const char* drop) {
        Form34->JEDN1->pick(kHeatLoad);
        Form34->Edit1->typeText(load);
        Form34->Edit3->typeText(drop);
    }
    static void clear(TEdit* edit) {
        while (!edit->Text().empty()) {
            edit->typeKey(kBackspace);
        }
    }
};

TEST_F(FlowConverter, PickingKWBringsTheDropRowAndMovesTheResultRowDown) {
    EXPECT_TRUE(dropRowHidden());
    EXPECT_EQ(resultRow(), (std::array<int, 4>{85, 103, 126, 126}));
    EXPECT_EQ(Form34->Label3->Caption(), "Spadek temperatury na odbiorniku");
    EXPECT_EQ(Form34->Label4->Caption(), "*K");

    Form34->Edit1->typeText("10");
    Form34->JEDN2->pick(lmin);
    ASSERT_EQ(Form34->Edit2->Text(), "166,666666666667");

    Form34->JEDN1->pick(kHeatLoad);
    EXPECT_TRUE(dropRowShown());
    EXPECT_EQ(resultRow(), (std::array<int, 4>{121, 135, 158, 158}));
    EXPECT_EQ(Form34->Edit2->Text(), "");
    EXPECT_EQ(Form34->Edit3->Text(), "");
    EXPECT_EQ(Form34->Edit1->Text(), "10");
    EXPECT_EQ(Form34->Label3->Top(), 62);
    EXPECT_EQ(Form34->Edit3->Top(), 84);

    Form34->Edit3->typeText("20");
    EXPECT_EQ(Form34->Edit2->Text(), "7,1599045346062");

    // A volume unit again: the row goes, the drop is emptied and the value
    // is read as a flow in the picked unit.
    Form34->JEDN1->pick(m3min);
    EXPECT_TRUE(dropRowHidden());
    EXPECT_EQ(resultRow(), (std::array<int, 4>{85, 103, 126, 126}));
    EXPECT_EQ(Form34->Edit3->Text(), "");
    EXPECT_EQ(Form34->Edit2->Text(), "10000");
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(FlowConverter, AHeatLoadShowsAFlowOnlyWhileLoadAndDropAreBothTyped) {
    Form34->JEDN1->pick(kHeatLoad);
    Form34->Edit1->typeText("10");
    EXPECT_EQ(Form34->Edit2->Text(), "") << "no drop yet";
    Form34->JEDN2->pick(lh);
    EXPECT_EQ(Form34->Edit2->Text(), "") << "a result unit picked without a drop converts nothing";

    Form34->Edit3->typeText("20");
    EXPECT_EQ(Form34->Edit2->Text(), "429,594272076372");
    Form34->JEDN2->pick(m3h);
    EXPECT_EQ(Form34->Edit2->Text(), "0,429594272076372");
    Form34->Edit1->typeText("0");
    EXPECT_EQ(Form34->Edit2->Text(), "4,29594272076372");

    clear(Form34->Edit3);
    EXPECT_EQ(Form34->Edit2->Text(), "");
    Form34->Edit3->typeText("1");
    EXPECT_EQ(Form34->Edit2->Text(), "85,9188544152745");
    clear(Form34->Edit1);
    EXPECT_EQ(Form34->Edit2->Text(), "");
    Form34->Edit1->typeText("4,19");
    EXPECT_EQ(Form34->Edit2->Text(), "3,6");
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(FlowConverter, TheDropTakesDigitsTheCommaAndBackspaceOnly) {
    Form34->JEDN1->pick(kHeatLoad);
    Form34->Edit1->typeText("1");
    Form34->Edit3->typeText("-5.a x");
    EXPECT_EQ(Form34->Edit3->Text(), "5");
    Form34->Edit3->typeText(",");
    EXPECT_EQ(Form34->Edit3->Text(), "5,");
    EXPECT_EQ(Form34->Edit2->Text(), "0,171837708830549");
    EXPECT_TRUE(platform.errors().empty());
}

TEST_F(FlowConverter, ADropThatIsNoNumberOrNotAboveZeroGivesNoResult) {
    struct Case {
        const char* load;
        const char* drop;     // pasted over the earlier drop
        const char* message;  // "": none
    } cases[] = {
        {"10", "0", "Floating point division by zero."},
        {"10", ",", "Floating point division by zero."},
        {"0", "0", "Invalid floating point operation."},
        {"10", "-5", ""},
        {"10", "2,5,", "'2,5,' is not a valid floating point value."},
        {"10", "2.5", "'2.5' is not a valid floating point value."},
        {"10", "abc", "'abc' is not a valid floating point value."},
    };
    Form34->JEDN1->pick(kHeatLoad);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.load) + " kW, drop " + c.drop);
        clear(Form34->Edit1);
        Form34->Edit1->typeText(c.load);
        clear(Form34->Edit3);
        Form34->Edit3->typeText("20");
        ASSERT_FALSE(Form34->Edit2->Text().empty());
        platform.clearMessages();

        Form34->Edit3->selectByUser(0, 2);
        Form34->Edit3->pasteText(c.drop);
        EXPECT_EQ(Form34->Edit3->Text(), c.drop);
        EXPECT_EQ(Form34->Edit2->Text(), "");
        std::vector<std::string> expected;
        if (*c.message) {
            expected.push_back(c.message);
        }
        EXPECT_EQ(platform.errorTexts(), expected);
    }
    EXPECT_TRUE(Form34->Visible());
}

TEST_F(FlowConverter, ALongPastedDropGivesTheErrorBoxAndNoResult) {
    Form34->JEDN1->pick(kHeatLoad);
    Form34->Edit1->typeText("10");
    for (const std::string& drop : {std::string(100000, 'x'), std::string(400, '9')}) {
        SCOPED_TRACE(drop.substr(0, 10));
        Form34->Edit3->selectByUser(0, static_cast<int>(Form34->Edit3->Text().size()));
        Form34->Edit3->pasteText("20");
        ASSERT_FALSE(Form34->Edit2->Text().empty());
        platform.clearMessages();
        Form34->Edit3->selectByUser(0, 2);
        Form34->Edit3->pasteText(drop);
        EXPECT_EQ(Form34->Edit2->Text(), "");
        EXPECT_EQ(platform.errorTexts().size(), 1u);
    }
}

TEST_F(FlowConverter, AResultIsNeverMinusZero) {
    Form34->Edit1->pasteText("-0");
    EXPECT_EQ(Form34->Edit2->Text(), "0");
    Form34->JEDN1->pick(kHeatLoad);
    Form34->Edit3->typeText("5");
    EXPECT_EQ(Form34->Edit2->Text(), "0");
    clear(Form34->Edit1);
    Form34->Edit1->pasteText("-0");
    EXPECT_EQ(Form34->Edit2->Text(), "0");
}

}  // namespace
}  // namespace duvo
