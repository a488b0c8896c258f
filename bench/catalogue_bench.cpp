// Whole-file catalogue operations as the windows run them: every selection
// reads the valve file, every change reads it and rewrites it through a
// flushed temporary file; a first start installs the sample catalogues.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueOperations.h"
#include "catalogue/SampleCatalogues.h"
#include "catalogue/ValveLists.h"

namespace {

namespace fs = std::filesystem;

duvo::ZaworEntry valve(int seed) {
    duvo::ZaworEntry entry;
    entry.nazwa = "Z" + std::to_string(seed);
    entry.rodzaj = "Przelotowy";
    for (int i = 0; i < 12; ++i) {
        entry.srednica.push_back(std::to_string(15 + 10 * i));
        entry.kvs.push_back(std::to_string(i) + ",6");
        entry.przylacze.push_back("Kołnierzowe PN" + std::to_string(i));
        entry.silownik.push_back("SEL-" + std::to_string(i));
    }
    return entry;
}

// A folder holding a valve file of the given number of records.
class ValveFile {
public:
    explicit ValveFile(int records) {
        std::string pattern = (fs::temp_directory_path() / "duvo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        folder_ = pattern;
        for (int i = 0; i < records; ++i) {
            duvo::appendTo(image_, valve(i));
        }
        restore();
    }
    ~ValveFile() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    ValveFile(const ValveFile&) = delete;
    ValveFile& operator=(const ValveFile&) = delete;

    fs::path path() const { return folder_ / "Zawory.tab"; }
    void restore() const {
        if (!duvo::writeCatalogue(path(), image_)) {
            throw std::runtime_error("cannot write the valve file");
        }
    }

private:
    fs::path folder_;
    duvo::ZaworyImage image_;
};

void BM_ReadFullValveFile(benchmark::State& state) {
    ValveFile file(300);
    duvo::ZaworyImage image;
    for (auto _ : state) {
        benchmark::DoNotOptimize(duvo::readCatalogue(file.path(), image));
    }
}
BENCHMARK(BM_ReadFullValveFile)->Unit(benchmark::kMillisecond);

void BM_AppendValve(benchmark::State& state) {
    ValveFile file(299);
    duvo::ZaworyImage image;
    duvo::ZaworEntry entry = valve(299);
    for (auto _ : state) {
        if (duvo::appendZawor(file.path(), image, entry) != duvo::ChangeResult::done) {
            state.SkipWithError("append failed");
            break;
        }
        state.PauseTiming();
        file.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AppendValve)->Unit(benchmark::kMillisecond);

void BM_DeleteValve(benchmark::State& state) {
    ValveFile file(300);
    duvo::ZaworyImage image;
    for (auto _ : state) {
        if (duvo::deleteRecord(file.path(), image, std::string("Z150")) != duvo::ChangeResult::done) {
            state.SkipWithError("delete failed");
            break;
        }
        state.PauseTiming();
        file.restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteValve)->Unit(benchmark::kMillisecond);

// The proposal window's catalogue load as far as the valve catalogue goes:
// the file read and every list its valve filters offer.
void ProposalValveLists(benchmark::State& state) {
    ValveFile file(300);
    duvo::ZaworyImage image;
    for (auto _ : state) {
        duvo::readCatalogue(file.path(), image);
        benchmark::DoNotOptimize(duvo::valveLists(image));
    }
}
BENCHMARK(ProposalValveLists)->Unit(benchmark::kMillisecond);

void InstallSampleCatalogues(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "duvo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const fs::path folder = pattern;
    for (auto _ : state) {
        if (!duvo::installSampleCatalogues(folder)) {
            state.SkipWithError("install failed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(folder / "Include");
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(InstallSampleCatalogues)->Unit(benchmark::kMillisecond);

}  // namespace
