#pragma once
// Everything the program needs from the desktop, in one interface: the Qt
// front implements it for people, HeadlessPlatform for tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Date.h"
#include "ui/Font.h"

namespace duvo {

class TForm;
class TWinControl;

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Stop, Question, Warning, Information };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;   // "text|pattern|text|pattern"
    int filterIndex = 1;  // 1 for the first entry
    std::string initialDir;
    std::string fileName;
    std::string defaultExt;
    bool overwritePrompt = false;  // a save asks before it replaces a file
};

struct FileDialogAnswer {
    std::string fileName;
    int filterIndex = 1;
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

// Three bytes (red, green, blue) per pixel, rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

enum class PictureFormat { Bmp, Jpeg };

// The printer failed: the document cannot go on.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Platform {
public:
    virtual ~Platform() = default;

    // A form was created, before its controls: a front attaches its view here.
    virtual void formCreated(TForm&) {}

    // A message box; the result is the button chosen.
    virtual MsgResult messageBox(const std::string& caption, const std::string& text, MsgButtons buttons,
                                 MsgIcon icon) = 0;
    // The application's error box: stop icon, OK button.
    virtual void errorBox(const std::string& caption, const std::string& text) = 0;

    // Runs a modal loop for the form; returns once form.modalEnded(). The model
    // calls endModal when the form's modal result has closed it.
    virtual void runModal(TForm& form) = 0;
    virtual void endModal(TForm& form) = 0;
    // The application's message loop; returns after quit().
    virtual void runMessageLoop() = 0;
    virtual void quit() = 0;
    // Paints the form now (a window that must show before a long wait).
    virtual void repaintNow(TForm& form) = 0;

    // Open and save dialogs; nothing when cancelled.
    virtual std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest& request) = 0;

    // A periodic timer; tick runs on the GUI thread between events.
    virtual int startTimer(int intervalMs, std::function<void()> tick) = 0;
    virtual void stopTimer(int id) = 0;
    // Blocks the thread; no event or timer is handled meanwhile.
    virtual void sleep(int ms) = 0;

    // The help viewer with a help file, a command (3: contents) and its data.
    virtual void showHelp(const std::string& file, int command, long data) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void openMail(const std::string& link) = 0;
    // Takes the named lock of a data folder, held for the life of the platform
    // (a platform takes one at a time); false when another running program
    // holds it. A lock that cannot be taken for any other reason throws
    // FolderLockError, whose message says why.
    virtual bool acquireInstanceLock(const std::filesystem::path& folder, const std::string& name) = 0;

    // Printing: the setup dialog (false when cancelled), one document under a
    // title (the name a print queue shows), the page size in device pixels, and
    // a control painted with its visible children at an offset in device
    // pixels, stretched by sx across and sy down; the control itself stays as
    // it is. A printer that fails, or a print server that refuses the document,
    // raises PrinterError; abortDoc then drops the document, so that nothing of
    // it is printed.
    virtual bool printerSetupDialog() = 0;
    virtual void beginDoc(const std::string& title) = 0;
    virtual void endDoc() = 0;
    virtual void abortDoc() = 0;
    virtual int pageWidth() = 0;
    virtual int pageHeight() = 0;
    virtual void printControl(TWinControl& control, int x, int y, double sx, double sy) = 0;

    // A control with its children as a picture of its client size.
    virtual RgbImage renderControl(TWinControl& control) = 0;
    // Writes a picture file whole or not at all (a JPEG at a quality from 1 to
    // 100): false when it could not, with no file left behind and a file of that
    // name as it was.
    virtual bool writePicture(const RgbImage& image, const std::string& fileName, PictureFormat format,
                              int quality) = 0;
    // Size of a text (lines split at "\r\n" or "\n") in a font, in pixels.
    virtual TextExtent measureText(const std::string& text, const TFont& font) = 0;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    virtual TDate today() = 0;
};

}  // namespace duvo
