#pragma once
// A multi-line text box whose lines are a TStrings.

#include <functional>
#include <string>

#include "ui/Control.h"
#include "ui/Panel.h"
#include "ui/Strings.h"
#include "ui/TextEditing.h"

namespace duvo {

class TMemo : public TWinControl {
public:
    TMemo(TComponent* owner, TWinControl* parent, std::string name);

    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }
    // The lines joined by "\r\n".
    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);

    TNotifyEvent OnChange;

    void pasteText(const std::string& text);

protected:
    void keyPressDefault(char32_t key) override;

private:
    void linesChanged();
    void edit(const std::function<bool(EditBuffer&)>& change);

    TStrings lines_;
    bool readOnly_ = false;
    int maxLength_ = 0;
    bool wordWrap_ = true;
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
    bool editing_ = false;
};

}  // namespace duvo
