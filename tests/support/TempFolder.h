#pragma once
// A fresh folder under the system's temporary folder (or under the one given),
// removed with its contents when the fixture ends.

#include <filesystem>

namespace duvo::test {

class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace duvo::test
