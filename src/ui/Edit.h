#pragma once
// A one-line edit box. Writing Text runs OnChange only when the text changes;
// Clear runs it on every call. A failure of OnChange run from code is shown in
// the error box and the writer goes on. MaxLength limits typing and pasting
// only, never text set from code.

#include <cstdint>
#include <string>

#include "ui/Control.h"
#include "ui/TextEditing.h"

namespace duvo {

class TEdit : public TWinControl {
public:
    TEdit(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& Text() const { return buffer_.text; }
    void SetText(std::string text);
    void Clear();

    int MaxLength() const { return maxLength_; }  // characters; 0: no limit
    void SetMaxLength(int n);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    char32_t PasswordChar() const { return passwordChar_; }  // 0: text shown
    void SetPasswordChar(char32_t c);

    int SelStart() const { return buffer_.selStart; }
    int SelLength() const { return buffer_.selLength; }
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const { return buffer_.selectedText(); }
    void SelectAll();

    TNotifyEvent OnChange;

    // User actions besides typing: a paste from the context menu (no key
    // filter, MaxLength cuts it) and placing the caret or selection.
    void pasteText(const std::string& text);
    void selectByUser(int start, int length);

protected:
    void keyDownDefault(std::uint16_t& key, TShiftState shift) override;
    void keyPressDefault(char32_t key) override;
    void changed();

private:
    EditBuffer buffer_;
    int maxLength_ = 0;
    bool readOnly_ = false;
    char32_t passwordChar_ = 0;
};

}  // namespace duvo
