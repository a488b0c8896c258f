// One whole water "OBLICZ" with three states against a full valve catalogue:
// 300 valve types, each with a run of the standard Kvs series and its nominal
// diameters. Every computed state reads the whole catalogue file again, so
// three plain reads of that file are the floor of the calculation.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueFiles.h"
#include "common/InstallFolder.h"
#include "sizing_form/Dobor_zaworu.h"
#include "ui/Application.h"
#include "ui/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

const char* const kKvsSeries[] = {"0,1", "0,16", "0,25", "0,4", "0,63", "1",   "1,6", "2,5", "4",   "6,3",
                                  "10",  "16",   "25",   "40",  "63",   "100", "160", "250", "400", "630"};
const char* const kDiameters[] = {"15", "20", "25", "32", "40", "50", "65", "80", "100", "125", "150", "200"};

duvo::ZaworEntry valve(int seed) {
    duvo::ZaworEntry entry;
    entry.nazwa = "RZP-" + std::to_string(seed);
    entry.rodzaj = seed % 2 ? "Przelotowy" : "Trójdrogowy";
    const int first = seed % 8;
    for (int i = first; i < first + 12; ++i) {
        entry.kvs.push_back(kKvsSeries[i]);
    }
    for (int i = first / 2; i < first / 2 + 6; ++i) {
        entry.srednica.push_back(kDiameters[i]);
    }
    entry.przylacze = {"Kołnierzowe PN16", "Kołnierzowe PN40"};
    entry.silownik = {"SEL-10", "SEL-25"};
    return entry;
}

class InstallFolder {
public:
    InstallFolder() {
        std::string pattern = (fs::temp_directory_path() / "duvo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        folder_ = pattern;
        fs::create_directories(duvo::includeFolder(folder_));
        duvo::ZaworyImage image;
        for (int i = 0; i < 300; ++i) {
            duvo::appendTo(image, valve(i));
        }
        if (!duvo::writeCatalogue(duvo::zaworyPath(folder_), image)) {
            throw std::runtime_error("cannot write the valve file");
        }
        duvo::setCurrentInstallFolder(folder_);
    }
    ~InstallFolder() {
        duvo::setCurrentInstallFolder(duvo::defaultInstallFolder());
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    InstallFolder(const InstallFolder&) = delete;
    InstallFolder& operator=(const InstallFolder&) = delete;

    fs::path valveFile() const { return duvo::zaworyPath(folder_); }

private:
    fs::path folder_;
};

void enter(duvo::TCheckBox* box, duvo::TEdit* p1, duvo::TEdit* p2, duvo::TEdit* q, duvo::TEdit* t,
           const char* flow) {
    box->SetChecked(true);
    p1->SetText("600");
    p2->SetText("300");
    q->SetText(flow);
    t->SetText("20");
}

void WaterCalculationThreeStates(benchmark::State& state) {
    InstallFolder install;
    duvo::HeadlessPlatform platform;
    duvo::TApplication app(platform);
    duvo::TForm* main = nullptr;
    app.CreateForm(main);
    app.CreateForm(duvo::Form4);
    duvo::TForm4& f = *duvo::Form4;
    f.Edit28->SetText("0,9");
    f.Edit29->SetText("1");
    f.srednice->SetChecked(true);
    f.Edit13->SetText("50");
    f.Edit4->SetText("65");
    f.Edit5->SetText("65");
    f.LMDCheckBox1->SetChecked(true);
    f.Edit41->SetText("4");
    enter(f.TCB1, f.Edit1, f.Edit2, f.Edit3, f.Edit6, "20");
    enter(f.TCB2, f.Edit14, f.Edit15, f.Edit16, f.Edit19, "8");
    enter(f.TCB3, f.Edit20, f.Edit21, f.Edit22, f.Edit25, "30");
    for (auto _ : state) {
        f.BitBtn1->Click();
    }
    if (!platform.messages().empty() || f.Edit23->Text().empty()) {
        state.SkipWithError("the calculation did not complete");
    }
    duvo::Form4 = nullptr;
}

BENCHMARK(WaterCalculationThreeStates)->Unit(benchmark::kMillisecond);

// The file read as the calculation reads it, three times, without any work on
// what was read.
void ThreeCatalogueReads(benchmark::State& state) {
    InstallFolder install;
    const std::string file = install.valveFile().string();
    std::vector<char> buffer(duvo::ZaworyImage::kBytes);
    for (auto _ : state) {
        for (int read = 0; read < 3; ++read) {
            int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            std::size_t got = 0;
            while (fd >= 0 && got < buffer.size()) {
                ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
                if (n <= 0) {
                    break;
                }
                got += static_cast<std::size_t>(n);
            }
            if (fd < 0 || got != buffer.size()) {
                state.SkipWithError("cannot read the valve file");
            }
            ::close(fd);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(ThreeCatalogueReads)->Unit(benchmark::kMillisecond);

}  // namespace
