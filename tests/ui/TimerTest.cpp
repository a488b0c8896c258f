// Timers on the virtual clock.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/HeadlessApp.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

namespace duvo {
namespace {

using test::HeadlessApp;

class Timers : public HeadlessApp {
protected:
    TForm* form = new TForm(&app, "Form4");
    TPanel* busy = new TPanel(form, form, "Panel11");
    TTimer* timer = new TTimer(form, "Timer1");
    std::vector<long long> ticks;

    void SetUp() override {
        timer->SetInterval(1200);
        timer->OnTimer = [this](TObject* sender) {
            EXPECT_EQ(sender, timer);
            ticks.push_back(platform.now());
        };
    }
};

TEST_F(Timers, FireAfterTheirIntervalOfVirtualTime) {
    platform.advance(1199);
    EXPECT_TRUE(ticks.empty());
    platform.advance(1);
    platform.advance(2400);
    EXPECT_EQ(ticks, (std::vector<long long>{1200, 2400, 3600}));
}

TEST_F(Timers, AHandlerThatStopsItsTimerTicksOnce) {
    timer->OnTimer = [this](TObject*) {
        busy->SetVisible(false);
        timer->SetEnabled(false);
        ticks.push_back(platform.now());
    };
    platform.advance(10000);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(busy->Visible());
    EXPECT_EQ(platform.activeTimers(), 0);
    timer->SetEnabled(true);
    platform.advance(1200);
    EXPECT_EQ(ticks, (std::vector<long long>{1200, 11200}));
}

TEST_F(Timers, SleepFiresNothingAndAnOverdueTimerTicksOnceAfterwards) {
    platform.sleep(5000);
    EXPECT_TRUE(ticks.empty());
    platform.advance(0);
    EXPECT_EQ(ticks, (std::vector<long long>{5000}));
    platform.advance(1200);
    EXPECT_EQ(ticks, (std::vector<long long>{5000, 6200}));
    EXPECT_EQ(platform.sleeps(), (std::vector<int>{5000}));
}

TEST_F(Timers, ChangingTheIntervalRestartsTheCountAndZeroStopsIt) {
    platform.advance(1000);
    timer->SetInterval(500);
    platform.advance(499);
    EXPECT_TRUE(ticks.empty());
    platform.advance(1);
    timer->SetInterval(0);
    platform.advance(5000);
    EXPECT_EQ(ticks, (std::vector<long long>{1500}));
}

TEST_F(Timers, ATickThatFailsShowsTheErrorAndTheTimerGoesOn) {
    timer->OnTimer = [this](TObject*) {
        ticks.push_back(platform.now());
        throw std::runtime_error("Floating point overflow");
    };
    platform.advance(2400);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(platform.errorTexts(),
              (std::vector<std::string>{"Floating point overflow.", "Floating point overflow."}));
}

TEST_F(Timers, ADeletedTimerStopsWithIt) {
    delete timer;
    platform.advance(5000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(platform.activeTimers(), 0);
}

}  // namespace
}  // namespace duvo
