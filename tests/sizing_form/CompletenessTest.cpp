// The completeness rule over the three states, in the order nominal, minimal,
// maximal: what it leaves "OBLICZ" at.
#include <gtest/gtest.h>

#include "sizing_form/Completeness.h"

namespace duvo {
namespace {

constexpr StateMarks off{false, false};
constexpr StateMarks offFilled{false, true};
constexpr StateMarks ticked{true, false};
constexpr StateMarks tickedFilled{true, true};

struct Row {
    const char* what;
    std::array<StateMarks, 3> states;
    std::optional<bool> enabled;
};

TEST(CompletenessDecision, ATickedIncompleteStateAlwaysWins) {
    const Row rows[] = {
        {"nothing ticked or filled", {off, off, off}, std::nullopt},
        {"nothing ticked, the nominal texts filled", {offFilled, off, off}, false},
        {"nothing ticked, the maximal texts filled", {off, off, offFilled}, false},
        {"the nominal state ready", {tickedFilled, off, off}, true},
        {"the nominal ready, the minimal missing an input", {tickedFilled, ticked, off}, false},
        {"the maximal ready, the nominal filled but not ticked", {offFilled, off, tickedFilled}, true},
        {"the nominal ready, the minimal filled but not ticked", {tickedFilled, offFilled, off}, true},
        {"all three ready", {tickedFilled, tickedFilled, tickedFilled}, true},
        {"the maximal missing an input", {tickedFilled, tickedFilled, ticked}, false},
        {"the nominal missing an input, the others ready", {ticked, tickedFilled, tickedFilled}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(completenessDecision(r.states), r.enabled);
    }
}

}  // namespace
}  // namespace duvo
