// The order sheet through the real front: the pictures the order form saves
// and the page the template prints, read back and looked at pixel by pixel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "FileDialogSteps.h"
#include "QtFixture.h"
#include "common/InstallFolder.h"
#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "order/SheetCells.h"
#include "shell/WindowRegistry.h"
#include "support/ControlGeometry.h"

namespace duvo {
namespace {

namespace fs = std::filesystem;

// The darkest grey (0 black, 255 white) in a rectangle of a picture.
int darkest(const QImage& image, const QRect& area) {
    int least = 255;
    QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            least = std::min(least, qGray(image.pixel(x, y)));
        }
    }
    return least;
}

QRect boundsOf(const TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

using test::geometry;
using test::Geometry;

class OrderSheetOnScreen : public test::QtApp {
protected:
    void SetUp() override {
        QtApp::SetUp();
        forgetWindows();
        setCurrentInstallFolder(folder.path());
        app.CreateForm(Form36);
        app.CreateForm(Form37);
        Form37->Show();
    }
    void TearDown() override {
        forgetWindows();
        setCurrentInstallFolder(defaultInstallFolder());
    }

    // Saves through the dialog: the filter entry (from 0) and the name as a person chooses them.
    void saveAs(int filter, const fs::path& name, std::function<void()> afterwards = {}) {
        whenModal([=] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            test::chooseFilter(*d, filter);
            test::typeFileName(*d, name);
            if (afterwards) {
                afterwards();
            }
            QMetaObject::invokeMethod(d, "accept");
        });
        Form37->LMDSpeedButton1->clickByUser();
    }

    // Prints through the print dialog to a PDF file and gives its page as a picture of 100 dots per inch.
    QImage printPage(const fs::path& pdf, QPageLayout::Orientation orientation) {
        QPrinter& printer = platform.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        printer.setPageOrientation(orientation);
        whenModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
        Form37->Button1->clickByUser();
        fs::path png = pdf;
        png.replace_extension();
        std::string command =
            "pdftoppm -r 100 -singlefile -png '" + pdf.string() + "' '" + png.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0)
            << "pdftoppm (poppler-utils) turns the page into a picture";
        return QImage(QString::fromStdString(png.string() + ".png"));
    }
};

TEST_F(OrderSheetOnScreen, TheSavedPicturesAreTheSheetAtItsSizeWithItsCells) {
    writeCell(SheetRow::Kv, SheetColumn::nominal, "8,48");
    writeCell(SheetRow::valveType, SheetColumn::value, "ZK29");
    Form37->LMDEdit5->SetText("Ciepłownia");
    fs::path pictures = picturesFolder(folder.path());
    saveAs(0, pictures / "arkusz");
    saveAs(1, pictures / "arkusz");
    QImage jpeg(QString::fromStdString((pictures / "arkusz.jpg").string()), "JPEG");
    QImage bitmap(QString::fromStdString((pictures / "arkusz.bmp").string()), "BMP");
    ASSERT_FALSE(jpeg.isNull());
    ASSERT_FALSE(bitmap.isNull()) << "the bitmap entry writes a bitmap";
    for (const QImage& picture : {jpeg, bitmap}) {
        EXPECT_EQ(picture.size(), QSize(785, 1120));
        const TControl* kv = cellLabel(SheetForm::orderForm, SheetRow::Kv, SheetColumn::nominal);
        const TControl* valve = cellLabel(SheetForm::orderForm, SheetRow::valveType, SheetColumn::value);
        EXPECT_LT(darkest(picture, boundsOf(kv)), 80) << "the written Kv";
        EXPECT_LT(darkest(picture, boundsOf(valve)), 80) << "the written valve type";
        EXPECT_LT(darkest(picture, boundsOf(Form37->LMDEdit5).adjusted(4, 4, -4, -4)), 80)
            << "the client line";
        EXPECT_LT(darkest(picture, QRect(306, 600, 3, 1)), 200) << "the rule between captions and values";
        EXPECT_GT(darkest(picture, QRect(120, 1030, 150, 40)), 200) << "blank under NOTATKA";
        EXPECT_GT(darkest(picture, QRect(0, 0, 5, 5)), 200)
            << "the sheet starts at its own top, below the toolbar";
    }
}

TEST_F(OrderSheetOnScreen, AFileThatCannotBeWrittenIsReported) {
    QString said;
    saveAs(0, folder.path() / "brak" / "arkusz", [&] {
        whenModal([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            said = box->text();
            box->buttons().front()->click();
        });
    });
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("Nie można zapisać formularza do pliku")))
        << said.toStdString();
    EXPECT_FALSE(fs::exists(folder.path() / "brak"));
}

// The page's pixel for a point of the template's page panel, on a picture of 100 dots per inch.
struct PageMap {
    double x0;
    double y0;
    double sx;
    double sy;
    QPoint operator()(double x, double y) const { return QPoint(int(x0 + x * sx), int(y0 + y * sy)); }
};

PageMap pageMap(QPrinter& printer) {
    QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    double dots = 100.0 / printer.resolution();
    double sx = double(printer.width()) / 801.0;
    double sy = double(printer.height()) / 1128.0;
    return {(paint.left() + 1) * dots, (paint.top() + 1) * dots, sx * dots, sy * dots};
}

TEST_F(OrderSheetOnScreen, PrintingTwiceOnPagesOfOtherProportionsStretchesTheDesignEachTime) {
    Geometry design = geometry(*Form36);
    for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        QImage page = printPage(
            folder.path() / (orientation == QPageLayout::Portrait ? "pion.pdf" : "poziom.pdf"), orientation);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(geometry(*Form36), design) << "the template keeps its design";
        EXPECT_EQ(page.width() > page.height(), orientation == QPageLayout::Landscape);
        PageMap at = pageMap(platform.printer());
        // The rule between captions and values runs from under the header to the footer.
        for (int y = 115; y < 1090; y += 25) {
            QPoint p = at(304, y);
            EXPECT_LT(darkest(page, QRect(p.x() - 1, p.y(), 4, 1)), 200) << "the vertical rule at " << y;
        }
        QPoint above = at(304, 92);
        EXPECT_GT(darkest(page, QRect(above.x() - 1, above.y(), 4, 1)), 230) << "nothing above the table";
        // The rule between the two tables runs across the whole page.
        for (int x = 10; x < 790; x += 40) {
            QPoint p = at(x, 507);
            EXPECT_LT(darkest(page, QRect(p.x(), p.y() - 1, 1, 4)), 200) << "the horizontal rule at " << x;
        }
        auto* title = dynamic_cast<const TControl*>(Form36->FindComponent("Label1"));
        ASSERT_NE(title, nullptr);
        QPoint from = at(title->Left(), title->Top());
        QPoint to = at(title->Left() + title->Width(), title->Top() + title->Height());
        EXPECT_LT(darkest(page, QRect(from, to)), 80) << "the title on paper";
    }
}

}  // namespace
}  // namespace duvo
