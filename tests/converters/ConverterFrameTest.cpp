// The frame that the four converter windows share: the panels where each
// window places them, the title and divider under each window's own names, the
// unit lists, and a new window with the first unit on both sides and nothing
// typed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "support/HeadlessApp.h"

namespace duvo {
namespace {

struct Frame {
    const char* caption;
    std::function<ConverterWindow*(TApplication&)> create;
    int clientWidth;
    int clientHeight;
    std::array<int, 4> panel2;  // left, top, width, height
    const char* titleName;
    const char* title;
    const char* bevelName;
    std::vector<std::string> valueUnits;
    std::vector<std::string> resultUnits;
};

std::array<int, 4> bounds(const TControl* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

std::vector<std::string> items(const TComboBox* box) {
    std::vector<std::string> out;
    for (int i = 0; i < box->Items().Count(); ++i) {
        out.push_back(box->Items()[i]);
    }
    return out;
}

template <class T>
std::function<ConverterWindow*(TApplication&)> creator(T*& global) {
    return [&global](TApplication& app) -> ConverterWindow* {
        app.CreateForm(global);
        return global;
    };
}

class ConverterFrame : public test::HeadlessApp {
protected:
    void TearDown() override {
        Form32 = nullptr;
        Form33 = nullptr;
        Form34 = nullptr;
        Form35 = nullptr;
    }
};

TEST_F(ConverterFrame, EachWindowHasItsCaptionPanelsTitleAndUnits) {
    const std::vector<std::string> pressure{"Pa", "kPa", "MPa", "at", "bar"};
    const std::vector<std::string> temperature{"*C", "K", "F"};
    const std::vector<std::string> flow{"m3/h", "m3/min", "m3/s", "l/h", "l/min", "l/s"};
    const std::vector<std::string> viscosity{"m2/s", "cm2/s", "mm2/s"};
    std::vector<std::string> flowWithHeat = flow;
    flowWithHeat.push_back("kW");
    const Frame frames[] = {
        {"Przelicznik jednostek-Ciśnienie",
         creator(Form32),
         385,
         260,
         {29, 58, 327, 174},
         "Label3",
         "Ciśnienie",
         "Bevel1",
         pressure,
         pressure},
        {"Przelicznik jedostek-Temperatura",
         creator(Form33),
         395,
         277,
         {30, 69, 336, 178},
         "Label3",
         "Temperatura",
         "Bevel1",
         temperature,
         temperature},
        {"Przelicznik jednostek-Przepływ",
         creator(Form34),
         454,
         277,
         {69, 59, 316, 198},
         "Label5",
         "Przepływ",
         "Bevel2",
         flowWithHeat,
         flow},
        {"Przelicznik jednostek-Lepkość kinematyczna",
         creator(Form35),
         474,
         297,
         {79, 69, 316, 198},
         "Label3",
         "Lepkość kinematyczna",
         "Bevel1",
         viscosity,
         viscosity},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.caption);
        ConverterWindow* form = f.create(app);
        EXPECT_EQ(form->Caption(), f.caption);
        EXPECT_EQ(form->ClientWidth(), f.clientWidth);
        EXPECT_EQ(form->ClientHeight(), f.clientHeight);
        EXPECT_EQ(bounds(form->Panel1), (std::array<int, 4>{0, 0, f.clientWidth, f.clientHeight}));
        EXPECT_EQ(form->Panel2->Parent(), form->Panel1);
        EXPECT_EQ(bounds(form->Panel2), f.panel2);
        for (TPanel* panel : {form->Panel1, form->Panel2}) {
            EXPECT_EQ(panel->Color(), clMenuBar);
            EXPECT_EQ(panel->BevelInner(), TBevelCut::bvLowered);
            EXPECT_EQ(panel->BevelWidth(), 2);
        }
        auto* title = dynamic_cast<TLabel*>(form->FindComponent(f.titleName));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->Caption(), f.title);
        EXPECT_EQ(title->Parent(), form->Panel1);
        EXPECT_TRUE(dynamic_cast<TBevel*>(form->FindComponent(f.bevelName)));

        EXPECT_EQ(items(form->JEDN1), f.valueUnits);
        EXPECT_EQ(items(form->JEDN2), f.resultUnits);
        EXPECT_EQ(form->JEDN1->Style(), TComboBoxStyle::csDropDownList);
        EXPECT_EQ(form->JEDN1->ItemIndex(), 0);
        EXPECT_EQ(form->JEDN2->ItemIndex(), 0);
        EXPECT_EQ(form->Edit1->Text(), "");
        EXPECT_EQ(form->Edit2->Text(), "");
        EXPECT_TRUE(form->Edit2->ReadOnly());
        EXPECT_FALSE(form->Button1->Visible());
        EXPECT_EQ(form->Button1->Caption(), "Button1");
    }
    EXPECT_EQ(Form32->BorderStyle(), TFormBorderStyle::bsSingle);
    EXPECT_EQ(Form33->BorderStyle(), TFormBorderStyle::bsSizeable);
}

}  // namespace
}  // namespace duvo
