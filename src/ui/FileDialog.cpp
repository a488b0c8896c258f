#include "ui/FileDialog.h"

#include <filesystem>

#include "ui/Application.h"

namespace duvo {

TOpenDialog::TOpenDialog(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

bool TOpenDialog::Execute() {
    if (!Application) {
        return false;
    }
    FileDialogRequest request{saving(),    title_,    filter_,     filterIndex_,
                              initialDir_, fileName_, defaultExt_, overwritePrompt()};
    std::optional<FileDialogAnswer> answer = Application->GetPlatform().fileDialog(request);
    if (!answer) {
        return false;
    }
    fileName_ = answer->fileName;
    filterIndex_ = answer->filterIndex;
    std::string ext = filterExtension(filter_, filterIndex_);
    if (ext.empty()) {
        ext = defaultExt_;
    }
    if (!ext.empty() && ext.front() == '.') {
        ext.erase(0, 1);
    }
    if (!ext.empty() && !fileName_.empty() && std::filesystem::path(fileName_).extension().empty()) {
        fileName_ += "." + ext;
    }
    return true;
}

std::string filterExtension(const std::string& filter, int index) {
    if (index < 1) {
        return "";
    }
    // Entry i is the pair of fields 2i-2 (its text) and 2i-1 (its patterns).
    std::size_t start = 0;
    for (int field = 1; field < 2 * index; ++field) {
        start = filter.find('|', start);
        if (start == std::string::npos) {
            return "";
        }
        ++start;
    }
    std::string patterns = filter.substr(start, filter.find('|', start) - start);
    std::size_t first = patterns.find_first_not_of(' ');
    std::size_t last = patterns.find_last_not_of(' ');
    if (first == std::string::npos || patterns.find(';') != std::string::npos) {
        return "";
    }
    patterns = patterns.substr(first, last - first + 1);
    if (patterns.size() < 3 || patterns.compare(0, 2, "*.") != 0 ||
        patterns.find_first_of("*?", 2) != std::string::npos) {
        return "";
    }
    return patterns.substr(2);
}

}  // namespace duvo
