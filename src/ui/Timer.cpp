#include "ui/Timer.h"

#include "ui/Application.h"

namespace duvo {

TTimer::TTimer(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {
    restart();
}

TTimer::~TTimer() {
    stop();
}

void TTimer::SetInterval(int ms) {
    if (ms == interval_) {
        return;
    }
    interval_ = ms;
    restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    restart();
}

void TTimer::stop() {
    if (platformId_ != 0 && Application) {
        Application->GetPlatform().stopTimer(platformId_);
    }
    platformId_ = 0;
}

void TTimer::restart() {
    stop();
    if (!enabled_ || interval_ <= 0 || !Application) {
        return;
    }
    platformId_ = Application->GetPlatform().startTimer(interval_, [this] {
        Application->runEvent([this] {
            if (OnTimer) {
                OnTimer(this);
            }
        });
    });
}

}  // namespace duvo
