#pragma once
// The platform for tests: nothing is shown, everything is recorded.
//
// - Message boxes and error boxes are recorded and answered from a queue
//   (OK, or the first button, when the queue is empty).
// - ShowModal runs the script registered for that form; a form without one,
//   or a script that leaves its form open, throws HarnessError.
// - File dialogs answer from a queue (cancel when empty).
// - Time is virtual: advance(ms) fires due timers in time order; sleep(ms)
//   moves the clock without firing any, and a timer that fell due meanwhile
//   fires once at the next advance.
// - Help, web and mail requests are recorded. The single-instance lock is the
//   data folder's real lock, so two platforms starting on one folder exclude
//   each other as two programs do; it can also be marked as held by another
//   process.
// - The printer records what was painted and at what scale; it can be set to
//   fail at a step of the next document. Pictures are blank images of the
//   control's size; written pictures are recorded, not written, and a write
//   can be set to fail.
// - A text measures, per line, half the font's pixel height (rounded up) per
//   character in width and the pixel height in height; the pixel height is the
//   size in points at 96 pixels per inch.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/FolderLock.h"
#include "ui/Platform.h"

namespace duvo {

class TControl;

class HeadlessPlatform : public Platform {
public:
    struct Message {
        std::string caption;
        std::string text;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        bool errorBox = false;
    };
    struct HelpRequest {
        std::string file;
        int command = 0;
        long data = 0;
    };
    // One control as the printer or a picture got it: its place relative to
    // the painted area and the text it shows.
    struct PaintedControl {
        std::string name;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::string text;
        int fontSize = 0;
    };
    struct PaintedArea {
        std::string control;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<PaintedControl> contents;
        double scaleX = 1;
        double scaleY = 1;
    };
    struct PrintedDocument {
        std::string title;
        std::vector<PaintedArea> areas;
        bool ended = false;
        bool aborted = false;
    };
    enum class PrinterStep { Begin, Paint, End };
    struct WrittenPicture {
        std::string fileName;
        PictureFormat format = PictureFormat::Bmp;
        int quality = 0;
        int width = 0;
        int height = 0;
    };
    using ModalScript = std::function<void(TForm& form)>;

    HeadlessPlatform() = default;

    // Message boxes.
    const std::vector<Message>& messages() const { return messages_; }
    std::vector<Message> errors() const;
    // The texts of every message box, and of the error boxes alone, in the order shown.
    std::vector<std::string> messageTexts() const;
    std::vector<std::string> errorTexts() const;
    void clearMessages() { messages_.clear(); }
    void queueAnswer(MsgResult answer) { answers_.push_back(answer); }

    // Modal windows.
    void onModal(const TForm* form, ModalScript script);
    const std::vector<std::string>& modalShown() const { return modalShown_; }

    // File dialogs: an answer, or nullopt for a cancel.
    void queueFileAnswer(std::optional<FileDialogAnswer> answer) {
        fileAnswers_.push_back(std::move(answer));
    }
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }

    // Virtual time in milliseconds.
    long long now() const { return now_; }
    void advance(long long ms);
    const std::vector<int>& sleeps() const { return sleeps_; }
    int activeTimers() const;

    const std::vector<HelpRequest>& helpRequests() const { return helpRequests_; }
    const std::vector<std::string>& urls() const { return urls_; }
    const std::vector<std::string>& mails() const { return mails_; }

    void setInstanceLockTaken(bool taken) { lockTaken_ = taken; }
    const std::vector<std::string>& locks() const { return locks_; }

    // Printer.
    void setPrinterSetupAnswer(bool confirm) { printerConfirm_ = confirm; }
    void setPageSize(int width, int height);
    // The printer fails once, at this step of a document.
    void failPrinterAt(PrinterStep step) { printerFault_ = step; }
    const std::vector<PrintedDocument>& documents() const { return documents_; }
    const std::vector<PaintedArea>& renders() const { return renders_; }
    void setPictureWritesFail(bool fail) { pictureWritesFail_ = fail; }
    const std::vector<WrittenPicture>& pictures() const { return pictures_; }

    bool quitRequested() const { return quit_; }
    int messageLoopRuns() const { return loopRuns_; }
    int repaints() const { return repaints_; }
    void setToday(TDate today) { today_ = today; }

    // Platform.
    MsgResult messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                         MsgIcon icon) override;
    void errorBox(const std::string& caption, const std::string& text) override;
    void runModal(TForm& form) override;
    void endModal(TForm& form) override;
    void runMessageLoop() override;
    void quit() override { quit_ = true; }
    void repaintNow(TForm&) override { ++repaints_; }
    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest& request) override;
    int startTimer(int intervalMs, std::function<void()> tick) override;
    void stopTimer(int id) override;
    void sleep(int ms) override;
    void showHelp(const std::string& file, int command, long data) override;
    void openUrl(const std::string& url) override { urls_.push_back(url); }
    void openMail(const std::string& link) override { mails_.push_back(link); }
    bool acquireInstanceLock(const std::filesystem::path& folder, const std::string& name) override;
    bool printerSetupDialog() override { return printerConfirm_; }
    void beginDoc(const std::string& title) override;
    void endDoc() override;
    void abortDoc() override;
    int pageWidth() override { return pageWidth_; }
    int pageHeight() override { return pageHeight_; }
    void printControl(TWinControl& control, int x, int y, double sx, double sy) override;
    RgbImage renderControl(TWinControl& control) override;
    bool writePicture(const RgbImage& image, const std::string& fileName, PictureFormat format,
                      int quality) override;
    TextExtent measureText(const std::string& text, const TFont& font) override;
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    TDate today() override { return today_; }

private:
    struct Timer {
        int interval = 0;
        long long due = 0;
        std::function<void()> tick;
    };
    PaintedArea paint(TWinControl& control, int x, int y) const;
    PrintedDocument& openDocument();
    void failAt(PrinterStep step);

    std::vector<Message> messages_;
    std::deque<MsgResult> answers_;
    std::map<const TForm*, ModalScript> scripts_;
    std::vector<std::string> modalShown_;
    std::deque<std::optional<FileDialogAnswer>> fileAnswers_;
    std::vector<FileDialogRequest> fileRequests_;
    long long now_ = 0;
    std::map<int, Timer> timers_;
    int nextTimer_ = 1;
    std::vector<int> sleeps_;
    std::vector<HelpRequest> helpRequests_;
    std::vector<std::string> urls_;
    std::vector<std::string> mails_;
    bool lockTaken_ = false;
    std::vector<std::string> locks_;
    FolderLock lock_;
    bool printerConfirm_ = true;
    int pageWidth_ = 4960;
    int pageHeight_ = 7016;
    std::optional<PrinterStep> printerFault_;
    std::vector<PrintedDocument> documents_;
    std::vector<PaintedArea> renders_;
    bool pictureWritesFail_ = false;
    std::vector<WrittenPicture> pictures_;
    bool quit_ = false;
    int loopRuns_ = 0;
    int repaints_ = 0;
    std::string clipboard_;
    TDate today_{2010, 1, 4};
};

// The text a control shows (caption, edit text, selected item), for records and fronts.
std::string shownText(const TControl& control);

}  // namespace duvo
