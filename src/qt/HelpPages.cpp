#include "qt/HelpPages.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace duvo {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

std::filesystem::path helpPage(const std::filesystem::path& helpFolder, const std::string& helpFile) {
    std::string name = helpFile.substr(
        helpFile.find_last_of("/\\") == std::string::npos ? 0 : helpFile.find_last_of("/\\") + 1);
    std::size_t dot = name.rfind('.');
    std::string page = (dot == std::string::npos ? name : name.substr(0, dot)) + ".html";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(helpFolder, ec)) {
        if (lower(entry.path().filename().string()) == lower(page)) {
            return entry.path();
        }
    }
    return helpFolder / page;
}

}  // namespace duvo
