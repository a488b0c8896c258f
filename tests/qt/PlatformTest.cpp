// The Qt platform's services: message boxes, file dialogs, timers, sleeping,
// help and links, pictures, printing and measuring text.
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <set>

#include "QtFixture.h"
#include "common/InstallFolder.h"

namespace duvo::test {
namespace {

class Services : public QtApp {};

TEST_F(Services, AMessageBoxShowsCaptionTextIconAndReturnsTheChosenButton) {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == "Nie") {
                b->click();
            }
        }
    });
    MsgResult r = platform.messageBox("Uwaga", "Czy zapisać dobór?", MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(r, MsgResult::No);
    EXPECT_EQ(title, "Uwaga");
    EXPECT_EQ(text, QString::fromUtf8("Czy zapisać dobór?"));
    EXPECT_EQ(icon, QMessageBox::Question);
}

TEST_F(Services, TheErrorBoxOfAPersonsActionHasAStopIcon) {
    window->LMDButton1->OnClick = [](TObject*) {
        throw std::runtime_error("'abc' is not a valid floating point value");
    };
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        icon = box->icon();
        box->buttons().front()->click();
    });
    qobject_cast<QPushButton*>(widgetOf(window->LMDButton1))->click();
    EXPECT_EQ(text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(Services, AFileDialogTranslatesTheFilterAndAnswersTheChosenFile) {
    QStringList filters;
    QString suffix;
    whenModal([&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        filters = d->nameFilters();
        suffix = d->defaultSuffix();
        d->selectFile(QString::fromStdString((folder.path() / "dobor").string()));
        QMetaObject::invokeMethod(d, "accept");
    });
    FileDialogRequest request;
    request.save = true;
    request.filter = "Plik tekstowy (*.txt)|*.txt";
    request.defaultExt = ".txt";
    request.initialDir = folder.path().string();
    std::optional<FileDialogAnswer> answer = platform.fileDialog(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(filters, QStringList{"Plik tekstowy (*.txt)"});
    EXPECT_EQ(suffix, "txt");
    EXPECT_EQ(answer->fileName, (folder.path() / "dobor.txt").string());
    EXPECT_EQ(answer->filterIndex, 1);
    whenModal([] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(platform.fileDialog(request).has_value()) << "cancelled";
}

TEST_F(Services, TimersTickBetweenEventsAndASleepHoldsThem) {
    window->Timer1->SetInterval(20);
    int ticks = 0;
    window->Timer1->OnTimer = [&](TObject*) {
        ++ticks;
        window->Timer1->SetEnabled(false);
    };
    window->Timer1->SetEnabled(true);
    platform.sleep(60);
    EXPECT_EQ(ticks, 0) << "no timer while asleep";
    QElapsedTimer waited;
    waited.start();
    while (ticks == 0 && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(ticks, 1);
    QTest::qWait(60);
    EXPECT_EQ(ticks, 1) << "the first tick stopped the timer";
}

TEST_F(Services, HelpWebPagesAndMailGoToTheDesktop) {
    std::vector<QUrl> opened;
    platform.setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    platform.showHelp("C:\\Program Files\\DUVO 2010\\Help\\DUVO2010.HLP", 3, 0);
    platform.openUrl("www.example.com");
    platform.openMail("biuro@example.com");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(
                             QString::fromStdString((helpFolder(folder.path()) / "DUVO2010.html").string())));
    EXPECT_EQ(opened[1].host(), "www.example.com");
    EXPECT_EQ(opened[2].toString(), "mailto:biuro@example.com");
}

TEST_F(Services, ARenderedFormHasItsClientSizeAndShowsItsControls) {
    RgbImage image = platform.renderControl(*window);
    EXPECT_EQ(image.width, 792);
    EXPECT_EQ(image.height, 534);
    ASSERT_EQ(image.pixels.size(), 792u * 534u * 3u);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
        colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 10u) << "not blank";
    EXPECT_TRUE(colours.count(0xFF0000)) << "the red result label is in the picture";
    RgbImage hidden = platform.renderControl(*dialog);
    EXPECT_EQ(hidden.width, 300);
    EXPECT_EQ(hidden.height, 110);
    std::set<std::uint8_t> shades(hidden.pixels.begin(), hidden.pixels.end());
    EXPECT_GT(shades.size(), 3u) << "a window never shown paints too";
    RgbImage panel = platform.renderControl(*window->GroupBox1);
    EXPECT_EQ(panel.width, window->GroupBox1->Width());
}

TEST_F(Services, PrintingPaintsOntoThePageAndMeasuresItInDevicePixels) {
    QPrinter& printer = platform.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    std::string file = (folder.path() / "zamowienie.pdf").string();
    printer.setOutputFileName(QString::fromStdString(file));
    EXPECT_THROW(platform.printControl(*window, 0, 0, 1, 1), PrinterError);
    platform.beginDoc();
    EXPECT_GT(platform.pageWidth(), 3000) << "device pixels of a high-resolution page";
    EXPECT_GT(platform.pageHeight(), platform.pageWidth());
    platform.printControl(*window->GroupBox1, 100, 100, 1, 1);
    platform.endDoc();
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(Services, TextIsMeasuredInTheFontsPixels) {
    TFont arial;
    arial.Name = "Arial";
    arial.Size = 10;
    TextExtent one = platform.measureText("Dobór", arial);
    TextExtent longer = platform.measureText("Dobór zaworu", arial);
    TextExtent lines = platform.measureText("Dobór\r\nzaworu", arial);
    EXPECT_GT(one.width, 20);
    EXPECT_GT(longer.width, one.width);
    EXPECT_GE(one.height, 13);
    EXPECT_GT(lines.height, one.height);
    window->Label1->SetCaption("Ciśnienie na wlocie p1");
    EXPECT_EQ(window->Label1->Width(),
              platform.measureText("Ciśnienie na wlocie p1", window->Label1->Font()).width)
        << "a label sizes itself by the screen's measure";
}

}  // namespace
}  // namespace duvo::test
