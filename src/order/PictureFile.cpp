#include "order/PictureFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace duvo {

namespace {

std::string lowerExtension(const std::string& fileName) {
    std::string ext = std::filesystem::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

PictureTarget pictureTarget(const std::string& fileName, int filterIndex) {
    std::string ext = lowerExtension(fileName);
    switch (filterIndex) {
        case 1:
            return {ext == ".jpg" || ext == ".jpeg" ? fileName : fileName + ".jpg", PictureFormat::Jpeg};
        case 2:
            return {ext == ".bmp" ? fileName : fileName + ".bmp", PictureFormat::Bmp};
        default:
            return {fileName, ext == ".bmp" ? PictureFormat::Bmp : PictureFormat::Jpeg};
    }
}

const char* pictureExtension(PictureFormat format) {
    return format == PictureFormat::Bmp ? "bmp" : "jpg";
}

}  // namespace duvo
