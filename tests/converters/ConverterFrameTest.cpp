// The frame that the four converter windows share: the outer panel fills the
// client area and the inner panel sits where each window places it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "support/HeadlessApp.h"

namespace duvo {
namespace {

struct Frame {
    const char* caption;
    std::function<TForm*(TApplication&)> create;
    int clientWidth;
    int clientHeight;
    std::array<int, 4> panel2;          // left, top, width, height
    std::function<TPanel*(int)> panel;  // 1 or 2
};

std::array<int, 4> bounds(const TControl* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

template <class T>
std::function<TForm*(TApplication&)> creator(T*& global) {
    return [&global](TApplication& app) -> TForm* {
        app.CreateForm(global);
        return global;
    };
}

template <class T>
std::function<TPanel*(int)> panels(T*& global) {
    return [&global](int n) { return n == 1 ? global->Panel1 : global->Panel2; };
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

TEST_F(ConverterFrame, EachWindowHasItsCaptionClientAreaAndPanels) {
    const Frame frames[] = {
        {"Przelicznik jednostek-Ciśnienie", creator(Form32), 385, 260, {29, 58, 327, 174}, panels(Form32)},
        {"Przelicznik jedostek-Temperatura", creator(Form33), 395, 277, {30, 69, 336, 178}, panels(Form33)},
        {"Przelicznik jednostek-Przepływ", creator(Form34), 454, 277, {69, 59, 316, 198}, panels(Form34)},
        {"Przelicznik jednostek-Lepkość kinematyczna",
         creator(Form35),
         474,
         297,
         {79, 69, 316, 198},
         panels(Form35)},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.caption);
        TForm* form = f.create(app);
        EXPECT_EQ(form->Caption(), f.caption);
        EXPECT_EQ(form->ClientWidth(), f.clientWidth);
        EXPECT_EQ(form->ClientHeight(), f.clientHeight);
        EXPECT_EQ(bounds(f.panel(1)), (std::array<int, 4>{0, 0, f.clientWidth, f.clientHeight}));
        EXPECT_EQ(f.panel(2)->Parent(), f.panel(1));
        EXPECT_EQ(bounds(f.panel(2)), f.panel2);
        for (int n : {1, 2}) {
            EXPECT_EQ(f.panel(n)->Color(), clMenuBar);
            EXPECT_EQ(f.panel(n)->BevelInner(), TBevelCut::bvLowered);
            EXPECT_EQ(f.panel(n)->BevelWidth(), 2);
        }
    }
}

}  // namespace
}  // namespace duvo
