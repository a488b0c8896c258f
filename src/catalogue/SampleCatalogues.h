#pragma once
// The sample catalogues that a first start installs, kept as readable text in
// data/catalogue/ (the format is described at the top of each file) and
// compiled into the program.

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "catalogue/CatalogueEdits.h"
#include "catalogue/CatalogueImage.h"

namespace duvo {

// A malformed sample text; the message names the line.
class SampleCatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<ZaworEntry> parseSampleZawory(std::string_view text);
std::vector<SilownikEntry> parseSampleSilowniki(std::string_view text);

// The sample catalogues, every sample type appended to an empty image as a
// first start installs them. A sample that does not fit fails with
// SampleCatalogueError.
ZaworyImage sampleZawory();
SilownikiImage sampleSilowniki();

// Appends the sample valve and actuator types to Include/ of the install
// folder, creating the folder. A catalogue file that exists already is left as
// it is. For the first start only: the caller decides that it is one. False,
// with a line on the standard error stream, when something could not be
// installed.
bool installSampleCatalogues(const std::filesystem::path& installFolder);

}  // namespace duvo
