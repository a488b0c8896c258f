#include "ui/FileDialog.h"

#include <filesystem>

#include "ui/Application.h"

namespace duvo {

TOpenDialog::TOpenDialog(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

bool TOpenDialog::Execute() {
    if (!Application) {
        return false;
    }
    FileDialogRequest request{saving(), title_, filter_, filterIndex_, initialDir_, fileName_, defaultExt_};
    std::optional<FileDialogAnswer> answer = Application->GetPlatform().fileDialog(request);
    if (!answer) {
        return false;
    }
    fileName_ = answer->fileName;
    filterIndex_ = answer->filterIndex;
    std::string ext = defaultExt_;
    if (!ext.empty() && ext.front() == '.') {
        ext.erase(0, 1);
    }
    if (!ext.empty() && !fileName_.empty() && std::filesystem::path(fileName_).extension().empty()) {
        fileName_ += "." + ext;
    }
    return true;
}

}  // namespace duvo
