// The order sheet as a person gets it, to look at: the real program's windows
// on the display, the sheet filled as a sizing and a transfer fill it, then
//   form.png     the order form's window
//   sheet.jpg    the picture the save button writes (JPEG, quality 30)
//   sheet.bmp    the same as a bitmap
//   sheet.pdf    the printed page, through the print dialog (accepted by itself)
// in the folder given:
//   xvfb-run -s "-screen 0 1280x1024x24" build/dev/tests/duvo_order_sheet /tmp/shots [landscape]
// or, with "show" as the second argument, only shows the filled order form for
// a person to save and print with its own buttons.
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "order/Formularz.h"
#include "order/Formularz1.h"
#include "order/SheetCells.h"
#include "qt/ControlBinding.h"
#include "qt/QtFront.h"
#include "qt/QtPlatform.h"
#include "shell/StartApplication.h"

namespace {

using namespace duvo;
using R = SheetRow;

void fillSheet() {
    struct StateRow {
        SheetRow row;
        const char* minimal;
        const char* nominal;
        const char* maximal;
    };
    const StateRow rows[] = {
        {R::medium, " Woda", " Woda", " Woda"},
        {R::p1, "520", "500", "480"},
        {R::p2, "330", "300", "250"},
        {R::Q, "6", "12", "15"},
        {R::T1, "70", "80", "90"},
        {R::viscosity, "0,413", "0,365", "0,326"},
        {R::pv, "31,19", "47,39", "70,14"},
        {R::pc, "22064", "22064", "22064"},
        {R::density, "977,76", "971,79", "965,31"},
        {R::ap, "0,5", "0,5", "0,5"},
        {R::D1, "50", "50", "50"},
        {R::D2, "50", "50", "50"},
        {R::wall, "3,6", "3,6", "3,6"},
        {R::Kv, "4,36", "8,48", "9,93"},
        {R::velocity, "0,85", "1,7", "2,12"},
        {R::stroke, "44", "72", "81"},
        {R::noise, "41", "52", "58"},
        {R::authority, "0,41", "0,41", "0,41"},
        {R::valveDp, "140,21", "140,21", "140,21"},
    };
    for (const StateRow& r : rows) {
        writeCell(r.row, SheetColumn::minimal, r.minimal);
        writeCell(r.row, SheetColumn::nominal, r.nominal);
        writeCell(r.row, SheetColumn::maximal, r.maximal);
    }
    for (R row : {R::p1, R::p2, R::valveDp}) {
        writeCell(row, SheetColumn::unit, "kPa");
    }
    writeCell(R::Q, SheetColumn::unit, "m3/h");
    writeCell(R::T1, SheetColumn::unit, "*C");
    writeCell(R::valveType, SheetColumn::value, "ZK29");
    writeCell(R::DN, SheetColumn::value, "Średnica DN :");
    writeCell(R::DN, SheetColumn::secondValue, "32");
    writeCell(R::Kvs, SheetColumn::value, "10");
    writeCell(R::connection, SheetColumn::value, "kołnierzowe PN16");
    writeCell(R::valveKind, SheetColumn::value, "przelotowy");
    writeCell(R::actuatorType, SheetColumn::value, "SAR 16");
    writeCell(R::control, SheetColumn::value, "3-punktowe");
    writeCell(R::feedback, SheetColumn::value, "4-20 mA");
    writeCell(R::voltage, SheetColumn::value, "230 V AC");
    Form37->LMDEdit5->SetText("Ciepłownia Miejska Sp. z o.o.");
    Form37->LMDEdit6->SetText("Węzeł cieplny W-12, obieg grzewczy");
    Form37->LMDEdit1->SetText("Zawór z siłownikiem, dostawa do 30 dni.");
    Form37->LMDEdit2->SetText(std::string(120, 'X'));
}

// Accepts the print dialog once it is up.
void acceptDialogSoon() {
    QTimer::singleShot(500, [] {
        if (QWidget* up = QApplication::activeModalWidget()) {
            QMetaObject::invokeMethod(up, "accept");
        } else {
            acceptDialogSoon();
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    if (argc < 2) {
        return EXIT_FAILURE;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    QtPlatform platform(out / "install");
    std::unique_ptr<TApplication> app = startApplication(platform, out / "install");
    if (!app) {
        return EXIT_FAILURE;
    }
    fillSheet();
    Form37->Show();
    if (argc > 2 && std::string(argv[2]) == "show") {
        return QApplication::exec();
    }

    QPrinter& printer = platform.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((out / "sheet.pdf").string()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    if (argc > 2 && std::string(argv[2]) == "landscape") {
        printer.setPageOrientation(QPageLayout::Landscape);
    }

    QTimer::singleShot(800, [&] {
        QWidget* window = QtFront::bindingOf(Form37)->widget()->window();
        window->grab().save(QString::fromStdString((out / "form.png").string()));
        RgbImage picture = platform.renderControl(*Form37->Panel1);
        platform.writePicture(picture, (out / "sheet.jpg").string(), PictureFormat::Jpeg, 30);
        platform.writePicture(picture, (out / "sheet.bmp").string(), PictureFormat::Bmp, 0);
        acceptDialogSoon();
        Form37->Button1->Click();
        QApplication::exit(0);
    });
    return QApplication::exec();
}
