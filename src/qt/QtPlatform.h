#pragma once
// The platform for people: real windows through the generic front, Qt's
// message boxes, file and print dialogs, timers, the desktop's launcher
// (xdg-open) for help, web pages and mail, the data folder's lock for the
// single instance, and the printer. Construct it after the QApplication and
// before the TApplication.

#include <QPointer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/FolderLock.h"
#include "ui/Platform.h"

class QEventLoop;
class QPainter;
class QPrinter;
class QTimer;

namespace duvo {

class CupsDocument;
class QtFront;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(std::filesystem::path installFolder);
    ~QtPlatform() override;

    QtFront& front() { return *front_; }
    // The printer the print dialog sets up (tests print to a file).
    QPrinter& printer();
    // Opens web pages, mail links and help pages instead of the desktop's
    // launcher. When it answers false, a message names what could not be
    // opened, as when the launcher fails.
    void setUrlOpener(std::function<bool(const QUrl&)> opener) { openUrl_ = std::move(opener); }

    void formCreated(TForm& form) override;
    MsgResult messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                         MsgIcon icon) override;
    void errorBox(const std::string& caption, const std::string& text) override;
    void runModal(TForm& form) override;
    void endModal(TForm& form) override;
    void runMessageLoop() override;
    void quit() override;
    void repaintNow(TForm& form) override;
    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest& request) override;
    int startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(int id) override;
    void sleep(int ms) override;
    void showHelp(const std::string& file, int command, long data) override;
    void openUrl(const std::string& url) override;
    void openMail(const std::string& link) override;
    bool acquireInstanceLock(const std::filesystem::path& folder, const std::string& name) override;
    bool printerSetupDialog() override;
    void beginDoc(const std::string& title) override;
    void endDoc() override;
    void abortDoc() override;
    int pageWidth() override;
    int pageHeight() override;
    void printControl(TWinControl& control, int x, int y, double sx, double sy) override;
    RgbImage renderControl(TWinControl& control) override;
    bool writePicture(const RgbImage& image, const std::string& fileName, PictureFormat format,
                      int quality) override;
    TextExtent measureText(const std::string& text, const TFont& font) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    TDate today() override;

private:
    struct ModalLoop {
        TForm* form;
        QEventLoop* loop;
    };
    struct Timer {
        QTimer* timer;
        bool missed = false;
    };
    // Holds timers and input while the thread may not handle them.
    void holdEvents(bool hold);
    // Opens a page or an address; the failure text names it.
    void open(const QUrl& target, const std::string& failure);
    // A plain message that a page or an address could not be opened.
    void cannotOpen(const std::string& text);
    // Raises PrinterError when the printer reports a failure.
    void checkPrinter();
    // The open document's painter, while the printer is well.
    QPainter& printing();

    std::filesystem::path installFolder_;
    std::unique_ptr<QtFront> front_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    // The open document's pages on their way to a CUPS queue.
    std::unique_ptr<CupsDocument> cupsDocument_;
    std::vector<ModalLoop> modalLoops_;
    std::map<int, Timer> timers_;
    int nextTimer_ = 1;
    bool held_ = false;
    bool quitting_ = false;
    bool inMessageLoop_ = false;
    FolderLock lock_;
    std::function<bool(const QUrl&)> openUrl_;
    // Owner of the launches whose status has not come back yet.
    std::unique_ptr<QObject> launches_;
};

}  // namespace duvo
