#pragma once
// The text of an edit field as a person changes it: a caret, a selection, the
// control characters of the clipboard and undo, a length limit counted in
// characters. Positions count characters, not bytes.

#include <string>

namespace duvo {

struct EditBuffer {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    std::string undoText;
    bool multiLine = false;

    // Applies a typed character; true when the text changed.
    bool typeChar(char32_t key, int maxLength, bool readOnly);
    // The Delete key: removes the selection, or the character after the caret.
    bool deleteForward(bool readOnly);
    // Inserts a text at the caret (paste); cut to what maxLength leaves room for.
    bool insert(const std::string& text, int maxLength, bool readOnly);
    // Text set from code: the caret goes to the end.
    void reset(std::string newText);
    void select(int start, int length);
    std::string selectedText() const;
    int length() const;
};

}  // namespace duvo
