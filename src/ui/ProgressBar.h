#pragma once
// A progress bar; the position stays within Min and Max.

#include <string>

#include "ui/Control.h"

namespace duvo {

class TProgressBar : public TWinControl {
public:
    TProgressBar(TComponent* owner, TWinControl* parent, std::string name);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    int Position() const { return position_; }
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    void StepIt() { SetPosition(position_ + step_); }
    void StepBy(int delta) { SetPosition(position_ + delta); }

private:
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int step_ = 10;
};

// A status bar showing one simple text.
class TStatusBar : public TWinControl {
public:
    TStatusBar(TComponent* owner, TWinControl* parent, std::string name);

    const std::string& SimpleText() const { return simpleText_; }
    void SetSimpleText(std::string text);
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool on);

private:
    std::string simpleText_;
    bool simplePanel_ = true;
};

}  // namespace duvo
