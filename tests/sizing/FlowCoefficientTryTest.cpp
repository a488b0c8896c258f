// The Kv step's unchecked try against the checked step, on random inputs
// across the regimes and the failures: every cell, the texts, the messages,
// the failure and the math reports must come out the same.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

#include "sizing/FlowCoefficient.h"
#include "support/MathReports.h"

namespace duvo {
namespace {

struct Outcome {
    ZmienneObliczen z;
    FlowCoefficientResult out;
    std::optional<std::string> failure;
    std::vector<std::string> reports;
};

using Stepper = void (*)(ZmienneObliczen&, Tab, State, bool, FlowCoefficientResult&);

Outcome outcome(Stepper step, const ZmienneObliczen& start, Tab tab, State state) {
    Outcome o{start, {}, std::nullopt, {}};
    MathReports reports;
    try {
        step(o.z, tab, state, true, o.out);
    } catch (const FpFailure& e) {
        o.failure = e.what();
    }
    o.reports = reports.texts;
    return o;
}

// Every cell of the working quantities, bit for bit (NaNs included).
std::vector<std::uint64_t> cells(const ZmienneObliczen& z) {
    std::vector<std::uint64_t> bits;
    for (float v :
         {z.p1,           z.p2,          z.Q,        z.T,        z.FL,   z.Fd,        z.t,
          z.rho,          z.pv,          z.pc,       z.nu,       z.FF,   z.dP,        z.Rev,
          z.xF,           z.rhoRel,      z.dPmax,    z.KvSurowe, z.KvFR, z.RevNawias, z.RevPierwiastek,
          z.pierwiastekX, z.pvWykladnik, z.pvPotega, z.pvZ}) {
        bits.push_back(std::bit_cast<std::uint32_t>(v));
    }
    for (double v :
         {z.d, z.D1, z.D2, z.Kv, z.zaokr, z.rura1, z.rura2, z.KvD2, z.Xrury, z.pvZaokr, z.rho0Zaokr}) {
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    }
    return bits;
}

class Inputs {
public:
    explicit Inputs(unsigned seed) : rng_(seed) {}

    ZmienneObliczen next() {
        ZmienneObliczen z;
        z.p1 = pick(1, -50, 3000);
        z.p2 = pick(1, -50, 2500);
        z.Q = pick(8, 0, 600);
        z.rho = pick(1, 300, 1600);
        z.pv = pick(2, 0, 1200);
        z.FF = pick(1, 0.68f, 0.96f);
        z.nu = pick(4, 1e-8f, 1e-3f);
        z.FL = pick(4, 0.3f, 1);
        z.Fd = pick(2, 0.1f, 1);
        z.d = pick(8, 5, 300);
        z.D1 = chance(4) ? z.d : pick(8, 5, 400);
        z.D2 = chance(4) ? z.d : pick(8, 5, 400);
        return z;
    }

private:
    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(rng_) == 1; }

    // Mostly a value of the range; now and then a zero, a negative, an
    // infinity or a NaN, where the failures are.
    float pick(int oddOneIn, float low, float high) {
        if (chance(oddOneIn * 10)) {
            const float odd[] = {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(), 1e30f};
            return odd[std::uniform_int_distribution<int>(0, 4)(rng_)];
        }
        return std::uniform_real_distribution<float>(low, high)(rng_);
    }

    std::mt19937 rng_;
};

TEST(KvStepTry, ComesToTheSameEndAsTheCheckedStep) {
    Inputs inputs(20261212);
    int failures = 0;
    int reported = 0;
    int messages = 0;
    for (int i = 0; i < 40000; ++i) {
        const ZmienneObliczen start = inputs.next();
        const Tab tab = i % 2 ? Tab::Water : Tab::OtherLiquids;
        const State state = kStates[static_cast<std::size_t>(i % 3)];
        const Outcome fast = outcome(flowCoefficient, start, tab, state);
        const Outcome checked = outcome(flowCoefficientChecked, start, tab, state);
        SCOPED_TRACE("case " + std::to_string(i));
        ASSERT_EQ(cells(fast.z), cells(checked.z));
        ASSERT_EQ(fast.out.kvText, checked.out.kvText);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fast.out.workingKv),
                  std::bit_cast<std::uint64_t>(checked.out.workingKv));
        ASSERT_EQ(fast.out.messages, checked.out.messages);
        ASSERT_EQ(fast.out.diameterError, checked.out.diameterError);
        ASSERT_EQ(fast.failure, checked.failure);
        ASSERT_EQ(fast.reports, checked.reports);
        failures += checked.failure.has_value();
        reported += !checked.reports.empty();
        messages += !checked.out.messages.empty();
    }
    // The sample reaches the failures, the reports and the diameter messages.
    EXPECT_GT(failures, 500);
    EXPECT_GT(reported, 100);
    EXPECT_GT(messages, 500);
}

}  // namespace
}  // namespace duvo
