// The order sheet through the real front: the pictures the order form saves
// and the page the template prints, read back and looked at pixel by pixel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "FileDialogSteps.h"
#include "PrintServer.h"
#include "QtFixture.h"
#include "common/InstallFolder.h"
#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "order/SheetCells.h"
#include "shell/WindowRegistry.h"
#include "support/ControlGeometry.h"
#include "support/FileFaults.h"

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

// The title in a PDF file's information, as pdfinfo (poppler-utils) reads it.
std::string pdfTitle(const fs::path& pdf) {
    std::string command = "pdfinfo '" + pdf.string() + "'";
    std::string info;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) {
            info.append(buffer, n);
        }
        pclose(out);
    }
    const std::string key = "Title:";
    std::size_t at = info.find(key);
    if (at == std::string::npos) {
        return {};
    }
    std::size_t from = info.find_first_not_of(' ', at + key.size());
    return info.substr(from, info.find('\n', from) - from);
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

    // Prints through the print dialog to the queue of the test's print server,
    // with what `choose` sets in the dialog besides. Gives the message the
    // print ends with when it is refused.
    QString printToQueue(bool refused, const std::function<void(QPrintDialog&)>& choose = {}) {
        QString said;
        whenModal([&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(printers, nullptr);
            int q = printers->findText(test::PrintServer::queue);
            ASSERT_GE(q, 0) << "the dialog lists the server's queue";
            printers->setCurrentIndex(q);
            if (choose) {
                choose(*dialog);
            }
            if (refused) {
                whenModal([&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_NE(box, nullptr);
                    said = box->text();
                    box->buttons().front()->click();
                });
            }
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Form37->Button1->clickByUser();
        return said;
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
        fs::path pdf = folder.path() / (orientation == QPageLayout::Portrait ? "pion.pdf" : "poziom.pdf");
        QImage page = printPage(pdf, orientation);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(pdfTitle(pdf), "DUVO 2010-Formularz zamówienia") << "the file carries the form's title";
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

// The print server's answer reaches the person: a queue that does not take
// the job, a server gone by the time of the print, or one that takes the job
// but not its pages, is the printer's error and leaves nothing to print (a job
// without its pages is cancelled); a stopped queue holds the job, which is no
// error. A job carries the form's title and the dialog's copies.
TEST_F(OrderSheetOnScreen, APrintTheServerRefusesIsReportedAndOneItTakesCarriesTheFormsTitle) {
    enum class Server { Accepts, Rejects, Holds, StopsDuringTheDialog, TakesNoPages };
    struct Case {
        const char* what;
        Server server;
        bool refused;
    };
    const Case cases[] = {
        {"a queue that prints", Server::Accepts, false},
        {"a queue that does not accept jobs (cupsreject)", Server::Rejects, true},
        {"a stopped queue, which holds the job (cupsdisable)", Server::Holds, false},
        {"a server that stops while the print dialog is open", Server::StopsDuringTheDialog, true},
        {"a server that takes the job but not its pages (too large)", Server::TakesNoPages, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PrintServer server(c.server == Server::TakesNoPages ? "MaxRequestSize 8k\n" : "");
        if (!server.unavailable().empty()) {
            GTEST_SKIP() << server.unavailable();
        }
        if (c.server == Server::Rejects) {
            ASSERT_TRUE(server.administer("cupsreject"));
        }
        if (c.server == Server::Holds) {
            ASSERT_TRUE(server.administer("cupsdisable"));
        }
        QString said = printToQueue(c.refused, [&](QPrintDialog& dialog) {
            auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
            ASSERT_NE(copies, nullptr);
            copies->setValue(2);
            if (c.server == Server::StopsDuringTheDialog) {
                server.stop();
            }
        });
        if (c.refused) {
            EXPECT_EQ(said, QString::fromUtf8("Błąd drukarki: wydruk formularza został przerwany."));
        }
        if (c.server == Server::StopsDuringTheDialog) {
            continue;
        }
        auto jobs = server.jobs();
        ASSERT_TRUE(jobs.has_value()) << "the server answers";
        if (c.refused) {
            for (const auto& job : *jobs) {
                EXPECT_EQ(job.state, IPP_JSTATE_CANCELED) << "a job without its pages is cancelled";
            }
            EXPECT_EQ(jobs->size(), c.server == Server::TakesNoPages ? 1u : 0u);
            continue;
        }
        ASSERT_EQ(jobs->size(), 1u);
        EXPECT_EQ(jobs->front().name, "DUVO 2010-Formularz zamówienia");
        EXPECT_EQ(jobs->front().copies, 2) << "the dialog's copies";
        if (c.server == Server::Holds) {
            EXPECT_EQ(jobs->front().state, IPP_JSTATE_PENDING) << "held until the queue starts again";
        } else {
            EXPECT_NE(jobs->front().state, IPP_JSTATE_CANCELED);
            EXPECT_NE(jobs->front().state, IPP_JSTATE_ABORTED);
        }
    }
}

// Qt's engine writes the pages to a temporary file and says nothing when the
// file system takes only part of them (a full temporary folder), and then
// writes no page of that printer again. The half document is the printer's
// error and goes to no queue; once there is room, the next print is whole.
TEST_F(OrderSheetOnScreen, APrintWhosePagesCouldNotBeWrittenWholeIsReportedAndTheNextOneGoesThrough) {
    test::PrintServer server;
    if (!server.unavailable().empty()) {
        GTEST_SKIP() << server.unavailable();
    }
    {
        test::FileSizeLimit full(4096);
        EXPECT_EQ(printToQueue(true),
                  QString::fromUtf8("Błąd drukarki: wydruk formularza został przerwany."));
    }
    auto jobs = server.jobs();
    ASSERT_TRUE(jobs.has_value()) << "the server answers";
    EXPECT_TRUE(jobs->empty()) << "no part of the document reaches the queue";

    EXPECT_EQ(printToQueue(false), QString()) << "no message";
    jobs = server.jobs();
    ASSERT_TRUE(jobs.has_value());
    ASSERT_EQ(jobs->size(), 1u) << "the next print reaches the queue";
    EXPECT_NE(jobs->front().state, IPP_JSTATE_CANCELED);
    EXPECT_NE(jobs->front().state, IPP_JSTATE_ABORTED);
}

}  // namespace
}  // namespace duvo
