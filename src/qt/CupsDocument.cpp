#include "qt/CupsDocument.h"

#include <cups/cups.h>

#include <QDir>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <string>

#include "ui/Platform.h"

namespace duvo {

namespace {

// Where Qt's print dialog leaves the CUPS options it chose beyond the printer's
// own settings (pages per sheet, page ranges, a held job, banners), as name and
// value one after the other.
constexpr auto kDialogOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

class JobOptions {
public:
    ~JobOptions() { cupsFreeOptions(count_, list_); }
    void add(const QString& name, const QString& value) {
        count_ = cupsAddOption(name.toUtf8().constData(), value.toUtf8().constData(), count_, &list_);
    }
    int count() const { return count_; }
    cups_option_t* list() const { return list_; }

private:
    int count_ = 0;
    cups_option_t* list_ = nullptr;
};

// The options Qt's engine sends with its own submission: the page, copies,
// sides and orientation, then what the dialog added.
void addPrinterOptions(QPrinter& printer, JobOptions& options) {
    const QPageLayout layout = printer.pageLayout();
    options.add("media", layout.pageSize().key());
    if (printer.copyCount() > 1) {
        options.add("copies", QString::number(printer.copyCount()));
        if (printer.collateCopies()) {
            options.add("Collate", "True");
        }
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
        case QPrinter::DuplexNone:
            options.add("sides", "one-sided");
            break;
        case QPrinter::DuplexAuto:
            options.add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide:
            options.add("sides", "two-sided-long-edge");
            break;
        case QPrinter::DuplexShortSide:
            options.add("sides", "two-sided-short-edge");
            break;
    }
    if (!portrait) {
        options.add("landscape", "");
    }
    const QStringList chosen = printer.printEngine()->property(kDialogOptions).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
        options.add(chosen[i], chosen[i + 1]);
    }
}

PrinterError refused(const char* step) {
    return PrinterError(std::string("The print server refused the document (") + step +
                        "): " + cupsLastErrorString());
}

bool accepted(ipp_status_t status) {
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

}  // namespace

std::unique_ptr<CupsDocument> CupsDocument::divert(QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty() ||
        printer.printerName().isEmpty()) {
        return nullptr;
    }
    std::unique_ptr<CupsDocument> document(new CupsDocument(printer));
    if (!document->pages_.open()) {
        throw PrinterError("Cannot create a temporary file for the printer");
    }
    // A name without the ".pdf" suffix keeps the printer on its queue: the
    // engine then writes its pages into the file and submits nothing.
    printer.setOutputFileName(document->pages_.fileName());
    return document;
}

CupsDocument::CupsDocument(QPrinter& printer)
    : printer_(printer), pages_(QDir::tempPath() + QStringLiteral("/duvo-druk-XXXXXX")) {}

CupsDocument::~CupsDocument() {
    printer_.setOutputFileName(QString());
}

void CupsDocument::submit() {
    if (!whole()) {
        renewEngine();
        throw PrinterError("The pages could not be written whole to " + pages_.fileName().toStdString());
    }
    // An instance ("queue/copy") names the settings; the job goes to its queue.
    const QByteArray queue = printer_.printerName().section(QChar('/'), 0, 0).toUtf8();
    const QByteArray title = printer_.docName().toUtf8();
    JobOptions options;
    addPrinterOptions(printer_, options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), options.count(),
                                  options.list());
    if (job == 0) {
        throw refused("Create-Job");
    }
    const char* step = "Send-Document";
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
                sendPages();
    if (sent) {
        step = "the document's end";
        sent = accepted(cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()));
    }
    if (!sent) {
        PrinterError error = refused(step);
        // A job without its whole document must not print.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        throw error;
    }
}

bool CupsDocument::whole() {
    // "%%EOF" and its line end close a whole PDF file.
    constexpr qint64 kTail = 16;
    return pages_.seek(std::max<qint64>(0, pages_.size() - kTail)) && pages_.read(kTail).contains("%%EOF");
}

void CupsDocument::renewEngine() {
    // Qt passes the printer's settings on to the engine it makes for another
    // output format, and back.
    const QString queue = printer_.printerName();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setPrinterName(queue);
}

bool CupsDocument::sendPages() {
    if (!pages_.seek(0)) {
        return false;
    }
    char buffer[65536];
    qint64 read = 0;
    while ((read = pages_.read(buffer, sizeof buffer)) > 0) {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, static_cast<size_t>(read)) !=
            HTTP_STATUS_CONTINUE) {
            return false;
        }
    }
    return read == 0;
}

}  // namespace duvo
