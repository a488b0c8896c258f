// Printing the order sheet: the template's page stretched onto the printer's
// page with the lines typed on the order form, and never changed itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "order/OrderSheetForms.h"
#include "support/ControlGeometry.h"

namespace duvo {
namespace {

using R = SheetRow;
using C = SheetColumn;
using Step = HeadlessPlatform::PrinterStep;
using test::geometry;
using test::Geometry;

class SheetPrinting : public test::OrderSheetForms {
protected:
    void SetUp() override {
        OrderSheetForms::SetUp();
        Form37->Show();
    }
    void typeLines() {
        Form37->LMDEdit5->typeText("Ciepłownia Miejska");
        Form37->LMDEdit6->typeText("Węzeł W-12");
        Form37->LMDEdit1->typeText("Dostawa do 30 dni");
        Form37->LMDEdit4->typeText("Uwagi końcowe");
    }
    const HeadlessPlatform::PaintedArea& lastPage() const { return platform.documents().back().areas.at(0); }
    static const HeadlessPlatform::PaintedControl* painted(const HeadlessPlatform::PaintedArea& area,
                                                           const std::string& name) {
        for (const auto& c : area.contents) {
            if (c.name == name) {
                return &c;
            }
        }
        return nullptr;
    }
};

TEST_F(SheetPrinting, ThePageIsTheTemplateWithTheTypedLinesStretchedToThePrintersPage) {
    typeLines();
    platform.setPageSize(4960, 7016);
    Form37->Button1->clickByUser();
    ASSERT_EQ(platform.documents().size(), 1u);
    EXPECT_TRUE(platform.documents()[0].ended);
    EXPECT_EQ(platform.documents()[0].title, "DUVO 2010-Formularz zamówienia")
        << "the queue shows the form's title";
    ASSERT_EQ(platform.documents()[0].areas.size(), 1u) << "one page";
    const auto& page = lastPage();
    EXPECT_EQ(page.control, "Panel1");
    EXPECT_EQ(page.x, 1);
    EXPECT_EQ(page.y, 1);
    EXPECT_DOUBLE_EQ(page.scaleX, 4960.0 / 801.0);
    EXPECT_DOUBLE_EQ(page.scaleY, 7016.0 / 1128.0);
    const std::pair<const char*, const char*> lines[] = {
        {"Label100", "Ciepłownia Miejska"},
        {"Label101", "Węzeł W-12"},
        {"Label102", "Dostawa do 30 dni"},
        {"Label103", ""},
        {"Label104", ""},
        {"Label105", "Uwagi końcowe"},
    };
    for (const auto& [name, text] : lines) {
        EXPECT_EQ(caption(SheetForm::printTemplate, name), text) << name;
        ASSERT_NE(painted(page, name), nullptr) << name;
        EXPECT_EQ(painted(page, name)->text, text) << name;
    }
    for (const char* hidden : {"Drukuj", "Memo1", "Label19"}) {
        EXPECT_EQ(painted(page, hidden), nullptr) << hidden << " is not printed";
    }
    EXPECT_EQ(Form37->LMDEdit5->Text(), "Ciepłownia Miejska") << "the order form keeps its lines";
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(SheetPrinting, EveryPrintStartsFromTheDesignWhateverThePagesProportions) {
    Geometry design = geometry(*Form36);
    const std::pair<int, int> pages[] = {{4960, 7016}, {7016, 4960}, {2400, 3300}, {4960, 7016}};
    for (const auto& [w, h] : pages) {
        platform.setPageSize(w, h);
        Form37->Button1->clickByUser();
        EXPECT_DOUBLE_EQ(lastPage().scaleX, w / 801.0);
        EXPECT_DOUBLE_EQ(lastPage().scaleY, h / 1128.0);
        EXPECT_EQ(geometry(*Form36), design) << "after a page of " << w << " by " << h;
        const auto* rule = painted(lastPage(), "Bevel3");
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->height, 994) << "the vertical rule runs down the whole table";
    }
    EXPECT_EQ(platform.documents().size(), std::size(pages));
}

TEST_F(SheetPrinting, CancellingThePrinterDialogPrintsAndCopiesNothing) {
    typeLines();
    platform.setPrinterSetupAnswer(false);
    Form37->Button1->clickByUser();
    EXPECT_TRUE(platform.documents().empty());
    EXPECT_EQ(caption(SheetForm::printTemplate, "Label100"), "");
}

TEST_F(SheetPrinting, APrinterFailureAbortsThePrintSaysSoAndTheNextPrintWorks) {
    for (Step step : {Step::Begin, Step::Paint, Step::End}) {
        platform.clearMessages();
        std::size_t before = platform.documents().size();
        platform.failPrinterAt(step);
        Form37->Button1->clickByUser();
        ASSERT_EQ(platform.messages().size(), 1u);
        EXPECT_EQ(platform.messages()[0].text, "Błąd drukarki: wydruk formularza został przerwany.");
        EXPECT_EQ(platform.messages()[0].icon, MsgIcon::Stop);
        EXPECT_TRUE(platform.errors().empty());
        if (step != Step::Begin) {
            ASSERT_EQ(platform.documents().size(), before + 1);
            EXPECT_TRUE(platform.documents().back().aborted);
            EXPECT_FALSE(platform.documents().back().ended) << "nothing half-printed is done";
        }
        Form37->Button1->clickByUser();
        EXPECT_TRUE(platform.documents().back().ended);
        EXPECT_EQ(platform.messages().size(), 1u);
    }
}

TEST_F(SheetPrinting, CellsNamedCrosswiseShowInTheRowOfTheirCaptionOnScreenInThePictureAndOnPaper) {
    writeCell(R::p1, C::maximal, "480");
    writeCell(R::p2, C::maximal, "250");
    writeCell(R::feedback, C::value, "4-20 mA");
    writeCell(R::voltage, C::value, "230 V AC");
    platform.queueFileAnswer(FileDialogAnswer{(temp.path() / "arkusz").string(), 1});
    Form37->LMDSpeedButton1->clickByUser();
    Form37->Button1->clickByUser();
    struct Seen {
        const char* text;
        const char* caption;
    };
    const Seen values[] = {
        {"480", "Label30"}, {"250", "Label31"}, {"4-20 mA", "Label15"}, {"230 V AC", "Label17"}};
    const HeadlessPlatform::PaintedArea* areas[] = {&platform.renders().at(0), &lastPage()};
    for (const auto* area : areas) {
        for (const Seen& v : values) {
            const HeadlessPlatform::PaintedControl* value = nullptr;
            for (const auto& c : area->contents) {
                if (c.text == v.text) {
                    value = &c;
                }
            }
            ASSERT_NE(value, nullptr) << v.text;
            const auto* caption = painted(*area, v.caption);
            ASSERT_NE(caption, nullptr);
            EXPECT_LE(std::abs(value->top - caption->top), 4) << v.text << " beside " << caption->text;
        }
    }
}

TEST_F(SheetPrinting, AVeryLongLineIsCutAtThePagesEdge) {
    std::string line(400, 'W');
    Form37->LMDEdit6->typeText(line);
    Form37->Button1->clickByUser();
    const auto* project = painted(lastPage(), "Label101");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->text, line);
    EXPECT_LE(project->left + project->width, 801) << "within the page";
    EXPECT_GT(project->width, 400) << "as wide as the page leaves it";
}

}  // namespace
}  // namespace duvo
