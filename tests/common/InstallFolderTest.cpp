#include "common/InstallFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace duvo {
namespace {

class Environment {
public:
    explicit Environment(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            saved_ = v;
        }
    }
    ~Environment() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(InstallFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    Environment xdg("XDG_DATA_HOME");
    Environment home("HOME");
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(defaultInstallFolder(), std::filesystem::path("/data/home/DUVO 2010"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/inz", 1);
    EXPECT_EQ(defaultInstallFolder(), std::filesystem::path("/home/inz/.local/share/DUVO 2010"));
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(defaultInstallFolder(), std::filesystem::path("/home/inz/.local/share/DUVO 2010"));

    std::filesystem::path install = "/x/DUVO 2010";
    EXPECT_EQ(includeFolder(install), install / "Include");
    EXPECT_EQ(tablesFolder(install), install / "Tabele");
    EXPECT_EQ(helpFolder(install), install / "Help");
    EXPECT_EQ(picturesFolder(install), install / "Zamowienie");
}

}  // namespace
}  // namespace duvo
