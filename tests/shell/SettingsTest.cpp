// The settings window: each row's check box shows its colour box; a colour
// picked there recolours every area of its row at once, in windows shown or
// not, and is copied unchanged, system colours included; F9 seeds the boxes
// from the colours on show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_windows/Dodanie_silownika.h"
#include "catalogue_windows/Dodanie_zaworu.h"
#include "catalogue_windows/Silownik.h"
#include "catalogue_windows/Zawor.h"
#include "converters/Cisnienie.h"
#include "converters/Lepkosc.h"
#include "converters/Przeplyw.h"
#include "converters/Temperatura.h"
#include "proposal/Propozycja_zaworu.h"
#include "shell/Czolowka.h"
#include "shell/Ustawienia.h"
#include "sizing_form/Dobor_zaworu.h"
#include "support/StartedProgram.h"
#include "ui/Keys.h"

namespace duvo {
namespace {

struct Row {
    const char* caption;
    TCheckBox* TForm40::*check;
    TColorBox* TForm40::*box;
    std::vector<TControl*> (*areas)();
};

const Row kRows[] = {
    {"Kolor tła strony tytułowej", &TForm40::CheckBox1, &TForm40::ColorBox1,
     [] { return std::vector<TControl*>{Form1->Panel3}; }},
    {"Kolor tła strony doboru zaworów", &TForm40::CheckBox2, &TForm40::ColorBox2,
     [] {
         return std::vector<TControl*>{Form4->GroupBox1, Form4->GroupBox2, Form4->GroupBox5,
                                       Form4->GroupBox6, Form4->GroupBox7, Form4->GroupBox8};
     }},
    {"Kolor tła strony propozycji zaworów", &TForm40::CheckBox3, &TForm40::ColorBox3,
     [] {
         return std::vector<TControl*>{Form5->GroupBox1, Form5->GroupBox2, Form5->Panel1};
     }},
    {"Kolor tła stron przeliczenia jednostek", &TForm40::CheckBox6, &TForm40::ColorBox5,
     [] {
         return std::vector<TControl*>{Form32->Panel1, Form32->Panel2, Form33->Panel1, Form33->Panel2,
                                       Form34->Panel1, Form34->Panel2, Form35->Panel1, Form35->Panel2};
     }},
    {"Kolor tła strony zaworu", &TForm40::CheckBox7, &TForm40::ColorBox6,
     [] {
         return std::vector<TControl*>{Form15->Panel1, Form15->Panel2, Form16->Panel1, Form16->Panel2,
                                       Form16->GroupBox1};
     }},
    {"Kolor tła strony siłownika", &TForm40::CheckBox8, &TForm40::ColorBox7,
     [] {
         return std::vector<TControl*>{Form17->Panel1, Form17->Panel2, Form18->Panel1, Form18->Panel2,
                                       Form18->GroupBox1};
     }},
};

int indexOf(const TColorBox* box, TColor color) {
    for (int i = 0; i < static_cast<int>(box->colors().size()); ++i) {
        if (box->colors()[static_cast<std::size_t>(i)].color == color) {
            return i;
        }
    }
    return -1;
}

std::vector<TColor> colours(const std::vector<TControl*>& areas) {
    std::vector<TColor> out;
    for (const TControl* c : areas) {
        out.push_back(c->Color());
    }
    return out;
}

class Settings : public test::StartedProgram {
protected:
    void SetUp() override {
        startAsAdmin();
        Form1->pressKey(VK_F9);
        ASSERT_TRUE(Form40->Visible());
    }
};

TEST_F(Settings, EachCheckBoxShowsItsColourBoxWhileItIsChecked) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.caption);
        TCheckBox* check = Form40->*r.check;
        TColorBox* box = Form40->*r.box;
        EXPECT_EQ(check->Caption(), r.caption);
        EXPECT_FALSE(check->Checked());
        EXPECT_FALSE(box->Visible());
        check->toggle();
        EXPECT_TRUE(box->Visible());
        for (const Row& other : kRows) {
            if (&other != &r) {
                EXPECT_FALSE((Form40->*other.box)->Visible());
            }
        }
        check->toggle();
        EXPECT_FALSE(box->Visible());
    }
}

TEST_F(Settings, APickedColourRecoloursEveryAreaOfItsRowOnlyInHiddenWindowsToo) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.caption);
        std::vector<std::vector<TColor>> before;
        for (const Row& other : kRows) {
            before.push_back(colours(other.areas()));
        }
        (Form40->*r.check)->toggle();
        (Form40->*r.box)->pick(indexOf(Form40->*r.box, clAqua));
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            if (&kRows[i] == &r) {
                EXPECT_EQ(colours(r.areas()), std::vector<TColor>(r.areas().size(), clAqua));
            } else {
                EXPECT_EQ(colours(kRows[i].areas()), before[i]) << kRows[i].caption;
            }
        }
        // Unchecking hides the box and keeps the colour.
        (Form40->*r.check)->toggle();
        EXPECT_EQ(colours(r.areas()), std::vector<TColor>(r.areas().size(), clAqua));
    }
    EXPECT_FALSE(Form4->Visible());
    EXPECT_FALSE(Form32->Visible());
}

TEST_F(Settings, ASystemColourIsAppliedAndSeededAsThatSystemColour) {
    Form40->CheckBox6->toggle();
    Form40->ColorBox5->pick(indexOf(Form40->ColorBox5, clInfoBk));
    EXPECT_EQ(Form33->Panel2->Color(), clInfoBk);

    Form40->closeByUser();
    Form40->ColorBox5->SetSelected(clBlack);
    Form1->pressKey(VK_F9);
    EXPECT_EQ(Form40->ColorBox5->Selected(), clInfoBk);
    EXPECT_TRUE(Form40->CheckBox6->Checked()) << "the check boxes keep their state";
    EXPECT_TRUE(Form40->ColorBox5->Visible());
}

TEST_F(Settings, SeedingRecoloursNothing) {
    Form4->GroupBox1->SetColor(clCream);
    Form1->pressKey(VK_F9);
    EXPECT_EQ(Form40->ColorBox2->Selected(), clCream);
    EXPECT_NE(Form4->GroupBox2->Color(), clCream);
}

TEST_F(Settings, F9SeedsEachBoxFromTheFirstAreaOfItsRow) {
    EXPECT_EQ(Form40->ColorBox5->Selected(), clMenuBar) << "the converters' system colour as it is";
    struct Seed {
        TColorBox* TForm40::*box;
        TControl* area;   // the one the box is seeded from
        TControl* other;  // an area of the same row the box does not read
        TColor color;
    } seeds[] = {
        {&TForm40::ColorBox5, Form34->Panel1, Form32->Panel1, clTeal},
        {&TForm40::ColorBox6, Form15->Panel1, Form16->Panel1, clOlive},
        {&TForm40::ColorBox2, Form4->GroupBox1, Form4->GroupBox2, clCream},
        {&TForm40::ColorBox3, Form5->GroupBox1, Form5->Panel1, clSkyBlue},
        {&TForm40::ColorBox7, Form17->Panel1, Form18->Panel1, clMoneyGreen},
    };
    Form40->closeByUser();
    for (const Seed& s : seeds) {
        s.area->SetColor(s.color);
        s.other->SetColor(clFuchsia);
    }
    Form1->pressKey(VK_F9);
    for (const Seed& s : seeds) {
        SCOPED_TRACE((Form40->*s.box)->Name());
        EXPECT_EQ((Form40->*s.box)->Selected(), s.color);
    }
}

TEST_F(Settings, TheTitlePanelsBoxShowsTheLastColourChosenForIt) {
    EXPECT_EQ(Form40->ColorBox1->Selected(), Form1->Panel3->Color()) << "seeded at the login";
    Form40->CheckBox1->toggle();
    Form40->ColorBox1->pick(indexOf(Form40->ColorBox1, clMoneyGreen));
    EXPECT_EQ(Form1->Panel3->Color(), clMoneyGreen);
    Form40->closeByUser();
    Form1->pressKey(VK_F9);
    EXPECT_EQ(Form40->ColorBox1->Selected(), clMoneyGreen);
}

TEST_F(Settings, ANewStartShowsTheColoursOfTheWindowDescriptions) {
    Form40->CheckBox6->toggle();
    Form40->ColorBox5->pick(indexOf(Form40->ColorBox5, clRed));
    app.reset();
    forgetWindows();
    startAsAdmin();
    EXPECT_EQ(Form34->Panel1->Color(), clMenuBar);
    EXPECT_EQ(Form32->Panel2->Color(), clMenuBar);
}

}  // namespace
}  // namespace duvo
