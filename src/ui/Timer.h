#pragma once
// A timer: while Enabled with an Interval above 0 it runs OnTimer every
// Interval milliseconds through the platform, between events. A tick is an
// event of its own: its failure goes to the error box.

#include <string>

#include "ui/Component.h"
#include "ui/Events.h"

namespace duvo {

class TTimer : public TComponent {
public:
    TTimer(TComponent* owner, std::string name);
    ~TTimer() override;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TNotifyEvent OnTimer;

private:
    void restart();
    void stop();

    int interval_ = 1000;
    bool enabled_ = true;
    int platformId_ = 0;
};

}  // namespace duvo
