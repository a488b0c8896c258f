// The Kv step of one water state (20 m3/h of water at 20 °C through 500 → 300
// kPa, FL 0.9): without diameters, with a pipe the size of the valve, and
// with reducers, where the piping correction iterates.

#include <benchmark/benchmark.h>

#include "sizing/FlowCoefficient.h"
#include "sizing/WaterProperties.h"

namespace {

struct Pipe {
    bool known;
    double d, D1, D2;
};

duvo::ZmienneObliczen water20(const Pipe& pipe) {
    duvo::ZmienneObliczen z;
    z.p1 = 500;
    z.p2 = 300;
    z.Q = 20;
    z.T = 293;
    z.FL = 0.9f;
    z.Fd = 1;
    z.d = pipe.d;
    z.D1 = pipe.D1;
    z.D2 = pipe.D2;
    duvo::WaterPropertyTexts shown;
    duvo::waterProperties(z, shown);
    return z;
}

void kvStep(benchmark::State& state, const Pipe& pipe) {
    // The step reads only cells it does not write, so every pass sees the
    // same inputs, as each run of the sizing window does.
    duvo::ZmienneObliczen z = water20(pipe);
    for (auto _ : state) {
        duvo::FlowCoefficientResult out;
        duvo::flowCoefficient(z, duvo::Tab::Water, duvo::State::Nominal, pipe.known, out);
        benchmark::DoNotOptimize(out);
    }
}

void KvStepWithoutDiameters(benchmark::State& state) {
    kvStep(state, {false, 0, 0, 0});
}
BENCHMARK(KvStepWithoutDiameters)->Unit(benchmark::kMicrosecond);

void KvStepPipeOfValveSize(benchmark::State& state) {
    kvStep(state, {true, 50, 50, 50});
}
BENCHMARK(KvStepPipeOfValveSize)->Unit(benchmark::kMicrosecond);

void KvStepWithReducers(benchmark::State& state) {
    kvStep(state, {true, 50, 80, 80});
}
BENCHMARK(KvStepWithReducers)->Unit(benchmark::kMicrosecond);

}  // namespace
