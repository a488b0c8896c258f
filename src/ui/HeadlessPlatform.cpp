#include "ui/HeadlessPlatform.h"

#include <algorithm>

#include "common/Utf8.h"
#include "ui/Application.h"
#include "ui/Errors.h"
#include "ui/Form.h"

namespace duvo {

std::vector<HeadlessPlatform::Message> HeadlessPlatform::errors() const {
    std::vector<Message> out;
    std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(out),
                 [](const Message& m) { return m.errorBox; });
    return out;
}

std::vector<std::string> HeadlessPlatform::messageTexts() const {
    std::vector<std::string> out;
    for (const Message& m : messages_) {
        out.push_back(m.text);
    }
    return out;
}

std::vector<std::string> HeadlessPlatform::errorTexts() const {
    std::vector<std::string> out;
    for (const Message& m : errors()) {
        out.push_back(m.text);
    }
    return out;
}

MsgResult HeadlessPlatform::messageBox(const std::string& caption, const std::string& text,
                                       MsgButtons buttons, MsgIcon icon) {
    messages_.push_back({caption, text, buttons, icon, false});
    if (!answers_.empty()) {
        MsgResult r = answers_.front();
        answers_.pop_front();
        return r;
    }
    switch (buttons) {
        case MsgButtons::AbortRetryIgnore:
            return MsgResult::Abort;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        case MsgButtons::RetryCancel:
            return MsgResult::Retry;
        default:
            return MsgResult::Ok;
    }
}

void HeadlessPlatform::errorBox(const std::string& caption, const std::string& text) {
    messages_.push_back({caption, text, MsgButtons::Ok, MsgIcon::Stop, true});
}

void HeadlessPlatform::onModal(const TForm* form, ModalScript script) {
    scripts_[form] = std::move(script);
}

void HeadlessPlatform::runModal(TForm& form) {
    auto it = scripts_.find(&form);
    if (it == scripts_.end()) {
        throw HarnessError("no modal script for the window " + form.Name());
    }
    modalShown_.push_back(form.Name());
    ModalScript script = it->second;
    if (Application) {
        Application->runScript([&] { script(form); });
    } else {
        script(form);
    }
    if (!form.modalEnded()) {
        throw HarnessError("the modal script for the window " + form.Name() + " left it open");
    }
}

void HeadlessPlatform::endModal(TForm&) {}

void HeadlessPlatform::runMessageLoop() {
    ++loopRuns_;
}

std::optional<FileDialogAnswer> HeadlessPlatform::fileDialog(const FileDialogRequest& request) {
    fileRequests_.push_back(request);
    if (fileAnswers_.empty()) {
        return std::nullopt;
    }
    std::optional<FileDialogAnswer> answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

int HeadlessPlatform::startTimer(int intervalMs, std::function<void()> tick) {
    int id = nextTimer_++;
    timers_[id] = Timer{intervalMs, now_ + intervalMs, std::move(tick)};
    return id;
}

void HeadlessPlatform::stopTimer(int id) {
    timers_.erase(id);
}

int HeadlessPlatform::activeTimers() const {
    return static_cast<int>(timers_.size());
}

void HeadlessPlatform::advance(long long ms) {
    long long target = now_ + ms;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == timers_.end()) {
            break;
        }
        now_ = std::max(now_, next->second.due);
        next->second.due = now_ + std::max(1, next->second.interval);
        std::function<void()> tick = next->second.tick;
        tick();
    }
    now_ = target;
}

void HeadlessPlatform::sleep(int ms) {
    sleeps_.push_back(ms);
    now_ += ms;
}

void HeadlessPlatform::showHelp(const std::string& file, int command, long data) {
    helpRequests_.push_back({file, command, data});
}

bool HeadlessPlatform::acquireInstanceLock(const std::filesystem::path& folder, const std::string& name) {
    locks_.push_back(name);
    return !lockTaken_ && lock_.take(folder, name);
}

void HeadlessPlatform::setPageSize(int width, int height) {
    pageWidth_ = width;
    pageHeight_ = height;
}

void HeadlessPlatform::failAt(PrinterStep step) {
    if (printerFault_ == step) {
        printerFault_.reset();
        throw PrinterError("The printer failed");
    }
}

HeadlessPlatform::PrintedDocument& HeadlessPlatform::openDocument() {
    if (documents_.empty() || documents_.back().ended || documents_.back().aborted) {
        throw HarnessError("no document is open");
    }
    return documents_.back();
}

void HeadlessPlatform::beginDoc(const std::string& title) {
    if (!documents_.empty() && !documents_.back().ended && !documents_.back().aborted) {
        throw HarnessError("a document began while another was open");
    }
    failAt(PrinterStep::Begin);
    documents_.push_back({title, {}});
}

void HeadlessPlatform::endDoc() {
    PrintedDocument& doc = openDocument();
    failAt(PrinterStep::End);
    doc.ended = true;
}

void HeadlessPlatform::abortDoc() {
    if (!documents_.empty() && !documents_.back().ended) {
        documents_.back().aborted = true;
    }
}

HeadlessPlatform::PaintedArea HeadlessPlatform::paint(TWinControl& control, int x, int y) const {
    PaintedArea area{control.Name(), x, y, control.ClientWidth(), control.ClientHeight(), {}};
    std::function<void(const TWinControl&, int, int)> walk = [&](const TWinControl& parent, int dx, int dy) {
        for (const TControl* c : parent.controls()) {
            if (!c->Visible()) {
                continue;
            }
            area.contents.push_back({c->Name(), dx + c->Left(), dy + c->Top(), c->Width(), c->Height(),
                                     shownText(*c), c->Font().Size});
            if (c->isWindowed()) {
                walk(static_cast<const TWinControl&>(*c), dx + c->Left(), dy + c->Top());
            }
        }
    };
    walk(control, 0, 0);
    return area;
}

void HeadlessPlatform::printControl(TWinControl& control, int x, int y, double sx, double sy) {
    PrintedDocument& doc = openDocument();
    failAt(PrinterStep::Paint);
    PaintedArea area = paint(control, x, y);
    area.scaleX = sx;
    area.scaleY = sy;
    doc.areas.push_back(std::move(area));
}

RgbImage HeadlessPlatform::renderControl(TWinControl& control) {
    renders_.push_back(paint(control, 0, 0));
    RgbImage image;
    image.width = control.ClientWidth();
    image.height = control.ClientHeight();
    TColor c = control.Color();
    std::uint8_t r = 0xF0;
    std::uint8_t g = 0xF0;
    std::uint8_t b = 0xF0;
    if (!isSystemColor(c)) {
        r = c & 0xFF;
        g = (c >> 8) & 0xFF;
        b = (c >> 16) & 0xFF;
    }
    image.pixels.reserve(static_cast<std::size_t>(std::max(0, image.width * image.height)) * 3);
    for (int i = 0; i < image.width * image.height; ++i) {
        image.pixels.push_back(r);
        image.pixels.push_back(g);
        image.pixels.push_back(b);
    }
    return image;
}

bool HeadlessPlatform::writePicture(const RgbImage& image, const std::string& fileName, PictureFormat format,
                                    int quality) {
    if (pictureWritesFail_) {
        return false;
    }
    pictures_.push_back({fileName, format, quality, image.width, image.height});
    return true;
}

TextExtent HeadlessPlatform::measureText(const std::string& text, const TFont& font) {
    int pixels = (font.Size * 96 + 36) / 72;
    int charWidth = (pixels + 1) / 2;
    int lines = 1;
    std::size_t longest = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        longest = std::max(longest, charCount(line));
        if (end == std::string::npos) {
            break;
        }
        ++lines;
        start = end + 1;
    }
    return {static_cast<int>(longest) * charWidth, lines * pixels};
}

}  // namespace duvo
