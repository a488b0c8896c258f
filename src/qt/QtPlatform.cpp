#include "qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QImageWriter>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <stdexcept>
#include <system_error>

#include "common/InstallFolder.h"
#include "qt/ClassicStyle.h"
#include "qt/CupsDocument.h"
#include "qt/DetachedLaunch.h"
#include "qt/FileFilters.h"
#include "qt/FormBinding.h"
#include "qt/HelpPages.h"
#include "qt/PagePainting.h"
#include "qt/QtFonts.h"
#include "qt/QtFront.h"
#include "qt/QtText.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"

namespace duvo {

namespace {

QTranslator* polishTranslator() {
    static QTranslator* translator = [] {
        auto* t = new QTranslator(qApp);
        if (t->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t);
        }
        return t;
    }();
    return translator;
}

struct BoxButton {
    MsgResult result;
    const char* text;
    QMessageBox::ButtonRole role;
};

std::vector<BoxButton> boxButtons(MsgButtons buttons) {
    const BoxButton ok{MsgResult::Ok, "OK", QMessageBox::AcceptRole};
    const BoxButton cancel{MsgResult::Cancel, "Anuluj", QMessageBox::RejectRole};
    const BoxButton yes{MsgResult::Yes, "Tak", QMessageBox::YesRole};
    const BoxButton no{MsgResult::No, "Nie", QMessageBox::NoRole};
    const BoxButton abort{MsgResult::Abort, "Przerwij", QMessageBox::RejectRole};
    const BoxButton retry{MsgResult::Retry, "Ponów próbę", QMessageBox::AcceptRole};
    const BoxButton ignore{MsgResult::Ignore, "Ignoruj", QMessageBox::AcceptRole};
    switch (buttons) {
        case MsgButtons::OkCancel:
            return {ok, cancel};
        case MsgButtons::AbortRetryIgnore:
            return {abort, retry, ignore};
        case MsgButtons::YesNoCancel:
            return {yes, no, cancel};
        case MsgButtons::YesNo:
            return {yes, no};
        case MsgButtons::RetryCancel:
            return {retry, cancel};
        default:
            return {ok};
    }
}

QMessageBox::Icon boxIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Stop:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

QtPlatform::QtPlatform(std::filesystem::path installFolder)
    : installFolder_(std::move(installFolder)), launches_(std::make_unique<QObject>()) {
    applyClassicLook();
    polishTranslator();
    QApplication::setQuitOnLastWindowClosed(false);
    front_ = std::make_unique<QtFront>();
}

QtPlatform::~QtPlatform() {
    for (auto& [id, t] : timers_) {
        delete t.timer;
    }
    if (painter_ && painter_->isActive()) {
        painter_->end();
    }
}

QPrinter& QtPlatform::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

void QtPlatform::formCreated(TForm& form) {
    front_->attach(form);
}

MsgResult QtPlatform::messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                                 MsgIcon icon) {
    QMessageBox box(boxIcon(icon), toQString(caption), toQLines(text), QMessageBox::NoButton,
                    front_->activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    std::vector<BoxButton> list = boxButtons(buttons);
    std::vector<std::pair<QPushButton*, MsgResult>> made;
    for (const BoxButton& b : list) {
        made.emplace_back(box.addButton(QString::fromUtf8(b.text), b.role), b.result);
    }
    box.setDefaultButton(made.front().first);
    // The box sizes itself to its text and buttons; its caption needs room too.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(captionWidth(box.windowTitle()), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
    for (const auto& [button, result] : made) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    // Closed without a button: the cancelling one, else the only one.
    for (const BoxButton& b : list) {
        if (b.result == MsgResult::Cancel) {
            return b.result;
        }
    }
    return list.size() == 1 ? list.front().result : list.back().result;
}

void QtPlatform::errorBox(const std::string& caption, const std::string& text) {
    messageBox(caption, text, MsgButtons::Ok, MsgIcon::Stop);
}

void QtPlatform::runModal(TForm& form) {
    QEventLoop loop;
    modalLoops_.push_back({&form, &loop});
    while (!form.modalEnded() && !quitting_) {
        loop.exec();
    }
    modalLoops_.erase(std::remove_if(modalLoops_.begin(), modalLoops_.end(),
                                     [&](const ModalLoop& m) { return m.loop == &loop; }),
                      modalLoops_.end());
}

void QtPlatform::endModal(TForm& form) {
    for (const ModalLoop& m : modalLoops_) {
        if (m.form == &form) {
            m.loop->quit();
        }
    }
}

void QtPlatform::runMessageLoop() {
    if (quitting_) {
        return;
    }
    inMessageLoop_ = true;
    QApplication::exec();
    inMessageLoop_ = false;
}

void QtPlatform::quit() {
    quitting_ = true;
    for (const ModalLoop& m : modalLoops_) {
        m.loop->quit();
    }
    // Qt's quit first asks every window to close and gives up when one stays
    // shown; the program ends whatever its other windows do, so every loop
    // ends at once, dialogs' loops included.
    if (inMessageLoop_) {
        QCoreApplication::exit(0);
    }
}

void QtPlatform::holdEvents(bool hold) {
    held_ = hold;
    front_->setInputHeld(hold);
    if (hold) {
        return;
    }
    // A timer that fell due meanwhile fires once now.
    for (auto& [id, t] : timers_) {
        if (t.missed) {
            t.missed = false;
            QMetaObject::invokeMethod(t.timer, "timeout", Qt::QueuedConnection);
        }
    }
}

void QtPlatform::repaintNow(TForm& form) {
    FormBinding* b = front_->ensureBuilt(form);
    QWidget* w = b->widget();
    if (!w || !w->isVisible()) {
        return;
    }
    holdEvents(true);
    QElapsedTimer waited;
    waited.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
    w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    holdEvents(false);
}

std::optional<FileDialogAnswer> QtPlatform::fileDialog(const FileDialogRequest& request) {
    QString title = toQString(request.title);
    if (title.isEmpty()) {
        title = request.save ? QStringLiteral("Zapisywanie jako") : QStringLiteral("Otwieranie");
    }
    QFileDialog dialog(front_->activeWindow(), title, toQString(request.initialDir));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (request.save && !request.overwritePrompt) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    // A name typed without an extension takes the chosen filter's, so that
    // the replace question asks about the file that will be written.
    auto suffixFor = [&](int index) {
        std::string ext = filterExtension(request.filter, index);
        if (ext.empty()) {
            ext = request.defaultExt;
        }
        if (!ext.empty() && ext.front() == '.') {
            ext.erase(0, 1);
        }
        return toQString(ext);
    };
    dialog.setDefaultSuffix(suffixFor(request.filterIndex));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& selected) {
        dialog.setDefaultSuffix(suffixFor(static_cast<int>(filters.indexOf(selected)) + 1));
    });
    if (!request.fileName.empty()) {
        dialog.selectFile(toQString(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    FileDialogAnswer answer;
    answer.fileName = toStd(dialog.selectedFiles().front());
    answer.filterIndex =
        filters.isEmpty() ? 1 : static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    answer.filterIndex = std::max(1, answer.filterIndex);
    return answer;
}

int QtPlatform::startTimer(int intervalMs, std::function<void()> tick) {
    int id = nextTimer_++;
    auto* timer = new QTimer;
    timer->setInterval(std::max(1, intervalMs));
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, tick = std::move(tick)] {
        auto it = timers_.find(id);
        if (it == timers_.end()) {
            return;
        }
        if (held_) {
            it->second.missed = true;
            return;
        }
        front_->run(tick);
    });
    timers_[id] = Timer{timer};
    timer->start();
    return id;
}

void QtPlatform::stopTimer(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) {
        return;
    }
    it->second.timer->stop();
    it->second.timer->deleteLater();
    timers_.erase(it);
}

void QtPlatform::sleep(int ms) {
    holdEvents(true);
    QThread::msleep(static_cast<unsigned long>(std::max(0, ms)));
    holdEvents(false);
}

void QtPlatform::showHelp(const std::string& file, int, long) {
    std::filesystem::path page = helpPage(helpFolder(installFolder_), file);
    std::string failure = "Nie można otworzyć pliku pomocy \"" + page.string() + "\".";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec)) {
        cannotOpen(failure);
        return;
    }
    open(QUrl::fromLocalFile(toQString(page.string())), failure);
}

void QtPlatform::openUrl(const std::string& url) {
    open(QUrl::fromUserInput(toQString(url)), "Nie można otworzyć strony \"" + url + "\".");
}

void QtPlatform::openMail(const std::string& link) {
    QString target = toQString(link);
    if (!target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        target.prepend(QStringLiteral("mailto:"));
    }
    open(QUrl(target), "Nie można otworzyć adresu \"" + toStd(target) + "\".");
}

void QtPlatform::open(const QUrl& target, const std::string& failure) {
    if (openUrl_) {
        if (!openUrl_(target)) {
            cannotOpen(failure);
        }
        return;
    }
    launchDetached(
        target.toString(QUrl::FullyEncoded).toUtf8(), [this, failure] { cannotOpen(failure); },
        launches_.get());
}

void QtPlatform::cannotOpen(const std::string& text) {
    messageBox(Application ? Application->Title() : std::string(), text, MsgButtons::Ok, MsgIcon::None);
}

bool QtPlatform::acquireInstanceLock(const std::filesystem::path& folder, const std::string& name) {
    return lock_.take(folder, name);
}

bool QtPlatform::printerSetupDialog() {
    QPrintDialog dialog(&printer(), front_->activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtPlatform::beginDoc(const std::string& title) {
    if (painter_) {
        throw PrinterError("Printing in progress");
    }
    printer().setDocName(toQString(title));
    std::unique_ptr<CupsDocument> cups = CupsDocument::divert(printer());
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer())) {
        throw PrinterError("There is no default printer currently selected");
    }
    painter_ = std::move(painter);
    cupsDocument_ = std::move(cups);
}

void QtPlatform::checkPrinter() {
    if (printer().printerState() == QPrinter::Error) {
        throw PrinterError("Printer error");
    }
}

QPainter& QtPlatform::printing() {
    if (!painter_) {
        throw PrinterError("Printer is not currently printing");
    }
    checkPrinter();
    return *painter_;
}

void QtPlatform::endDoc() {
    QPainter& painter = printing();
    bool ended = painter.end();
    painter_.reset();
    std::unique_ptr<CupsDocument> cups = std::move(cupsDocument_);
    if (!ended) {
        throw PrinterError("Printer error");
    }
    checkPrinter();
    if (cups) {
        cups->submit();
    }
}

void QtPlatform::abortDoc() {
    if (!painter_) {
        return;
    }
    printer().abort();
    painter_->end();
    painter_.reset();
    if (cupsDocument_) {
        // The pages never reach the queue.
        cupsDocument_.reset();
        return;
    }
    // A document printed to a file leaves no half-written file behind.
    QString file = printer().outputFileName();
    if (!file.isEmpty()) {
        QFile::remove(file);
    }
}

int QtPlatform::pageWidth() {
    return printer().width();
}

int QtPlatform::pageHeight() {
    return printer().height();
}

void QtPlatform::printControl(TWinControl& control, int x, int y, double sx, double sy) {
    QPainter& painter = printing();
    TForm* form = control.parentForm();
    if (!form) {
        return;
    }
    front_->ensureBuilt(*form);
    if (ControlBinding* b = QtFront::bindingOf(&control)) {
        painter.save();
        painter.translate(x, y);
        painter.scale(sx, sy);
        paintOnPage(painter, *b->paintedWidget(), b->paintedArea());
        painter.restore();
    }
    checkPrinter();
}

RgbImage QtPlatform::renderControl(TWinControl& control) {
    RgbImage out;
    out.width = std::max(0, control.ClientWidth());
    out.height = std::max(0, control.ClientHeight());
    QImage image(out.width, out.height, QImage::Format_RGB888);
    image.fill(Qt::white);
    TForm* form = control.parentForm();
    if (form && out.width > 0 && out.height > 0) {
        front_->ensureBuilt(*form);
        if (ControlBinding* b = QtFront::bindingOf(&control)) {
            b->paintedWidget()->render(&image, QPoint(), QRegion(b->paintedArea()),
                                       QWidget::DrawChildren | QWidget::DrawWindowBackground);
        }
    }
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
    for (int row = 0; row < out.height; ++row) {
        std::copy_n(image.constScanLine(row), out.width * 3,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * out.width * 3);
    }
    return out;
}

bool QtPlatform::writePicture(const RgbImage& image, const std::string& fileName, PictureFormat format,
                              int quality) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        return false;
    }
    QImage picture(image.pixels.data(), image.width, image.height, image.width * 3, QImage::Format_RGB888);
    // The picture goes to a file beside the target and takes its name only when whole.
    QSaveFile file(toQString(fileName));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QImageWriter writer(&file, format == PictureFormat::Jpeg ? "jpeg" : "bmp");
    if (format == PictureFormat::Jpeg) {
        writer.setQuality(quality);
    }
    if (!writer.write(picture)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

TextExtent QtPlatform::measureText(const std::string& text, const TFont& font) {
    QFontMetrics metrics(toQFont(font));
    QStringList lines = toQLines(text).split(QChar('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    int height = metrics.height() + static_cast<int>(lines.size() - 1) * metrics.lineSpacing();
    return {width, height};
}

std::string QtPlatform::clipboardText() {
    return toStd(QGuiApplication::clipboard()->text());
}

void QtPlatform::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

TDate QtPlatform::today() {
    QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

}  // namespace duvo
