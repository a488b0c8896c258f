// Runs every benchmark in repetitions and ends with the medians and the ratio
// of a whole calculation to the file reads it cannot avoid.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The calculation and its floor, both measured in this run.
constexpr const char* kCalculation = "WaterCalculationThreeStates";
constexpr const char* kFloor = "ThreeCatalogueReads";

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" && !run.error_occurred) {
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime() / unitsPerMicrosecond(run);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nMedians (real time):\n");
        for (const auto& [name, micros] : medians_) {
            std::printf("  %-32s %12.3f us\n", name.c_str(), micros);
        }
        auto calculation = medians_.find(kCalculation);
        auto floor = medians_.find(kFloor);
        if (calculation != medians_.end() && floor != medians_.end() && floor->second > 0) {
            std::printf("  %s / %s = %.2f\n", kCalculation, kFloor, calculation->second / floor->second);
        }
    }

private:
    static double unitsPerMicrosecond(const Run& run) {
        switch (run.time_unit) {
            case benchmark::kNanosecond:
                return 1e3;
            case benchmark::kMicrosecond:
                return 1;
            case benchmark::kMillisecond:
                return 1e-3;
            case benchmark::kSecond:
                return 1e-6;
        }
        return 1;
    }

    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    // Medians need repetitions; flags given on the command line come later and win.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=15";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions.data(), aggregatesOnly.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
