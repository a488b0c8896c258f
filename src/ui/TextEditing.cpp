#include "ui/TextEditing.h"

#include <algorithm>

#include "common/Utf8.h"
#include "ui/Application.h"
#include "ui/Keys.h"

namespace duvo {

int EditBuffer::length() const {
    return static_cast<int>(charCount(text));
}

void EditBuffer::reset(std::string newText) {
    text = std::move(newText);
    selStart = length();
    selLength = 0;
    undoText.clear();
}

void EditBuffer::select(int start, int len) {
    int n = length();
    selStart = std::clamp(start, 0, n);
    selLength = std::clamp(len, 0, n - selStart);
}

std::string EditBuffer::selectedText() const {
    std::size_t a = utf8Offset(text, selStart);
    std::size_t b = utf8Offset(text, selStart + selLength);
    return text.substr(a, b - a);
}

namespace {

std::string clipboard() {
    return Application ? Application->GetPlatform().clipboardText() : std::string();
}

void setClipboard(const std::string& t) {
    if (Application) {
        Application->GetPlatform().setClipboardText(t);
    }
}

// Replaces the selection by piece, leaving the caret after it.
void replaceSelection(EditBuffer& b, const std::string& piece) {
    std::size_t a = utf8Offset(b.text, b.selStart);
    std::size_t e = utf8Offset(b.text, b.selStart + b.selLength);
    b.text.replace(a, e - a, piece);
    b.selStart += static_cast<int>(charCount(piece));
    b.selLength = 0;
}

}  // namespace

bool EditBuffer::insert(const std::string& piece, int maxLength, bool readOnly) {
    if (readOnly) {
        return false;
    }
    std::string add = piece;
    if (!multiLine) {
        add = add.substr(0, add.find_first_of("\r\n"));
    }
    if (maxLength > 0) {
        int room = std::max(0, maxLength - (length() - selLength));
        add = add.substr(0, utf8Offset(add, room));
    }
    if (add.empty() && selLength == 0) {
        return false;
    }
    std::string before = text;
    replaceSelection(*this, add);
    if (text == before) {
        return false;
    }
    undoText = before;
    return true;
}

bool EditBuffer::deleteForward(bool readOnly) {
    if (readOnly || (selLength == 0 && selStart >= length())) {
        return false;
    }
    undoText = text;
    if (selLength == 0) {
        selLength = 1;
    }
    replaceSelection(*this, {});
    return true;
}

bool EditBuffer::typeChar(char32_t key, int maxLength, bool readOnly) {
    switch (key) {
        case kCharCopy:
            if (selLength > 0) {
                setClipboard(selectedText());
            }
            return false;
        case kCharCut:
            if (selLength > 0 && !readOnly) {
                setClipboard(selectedText());
                undoText = text;
                replaceSelection(*this, {});
                return true;
            }
            return false;
        case kCharPaste:
            return insert(clipboard(), maxLength, readOnly);
        case kCharUndo:
            if (readOnly || undoText == text) {
                return false;
            }
            std::swap(text, undoText);
            selStart = length();
            selLength = 0;
            return true;
        case kCharBackspace:
            if (readOnly || (selLength == 0 && selStart == 0)) {
                return false;
            }
            undoText = text;
            if (selLength == 0) {
                --selStart;
                selLength = 1;
            }
            replaceSelection(*this, {});
            return true;
        case kCharEnter:
            if (!multiLine) {
                return false;
            }
            return insert("\r\n", 0, readOnly);
        default:
            break;
    }
    if (key < 32 || readOnly) {
        return false;
    }
    if (maxLength > 0 && length() - selLength + 1 > maxLength) {
        return false;
    }
    undoText = text;
    replaceSelection(*this, encodeUtf8(key));
    return true;
}

}  // namespace duvo
