#include "common/InstallFolder.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Neither a relative XDG_DATA_HOME nor a relative or missing HOME may make the
// data folder follow the working folder.
TEST(InstallFolder, ARelativeOrMissingPathFallsBackToTheAccountsHomeFolder) {
    Environment xdg("XDG_DATA_HOME");
    Environment home("HOME");
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const std::filesystem::path accountFolder =
        std::filesystem::path(account->pw_dir) / ".local" / "share" / "DUVO 2010";

    setenv("XDG_DATA_HOME", "dane", 1);
    setenv("HOME", "/home/inz", 1);
    EXPECT_EQ(defaultInstallFolder(), std::filesystem::path("/home/inz/.local/share/DUVO 2010"));
    unsetenv("HOME");
    EXPECT_EQ(defaultInstallFolder(), accountFolder);
    setenv("HOME", "", 1);
    EXPECT_EQ(defaultInstallFolder(), accountFolder);
    setenv("HOME", "inz", 1);
    EXPECT_EQ(defaultInstallFolder(), accountFolder);
}

TEST(InstallFolder, AUserWithoutAnAccountEntryOrHomeHasNoDataFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can become a user that has no account entry";
    }
    constexpr uid_t kNoAccount = 4'242'424;
    ASSERT_EQ(::getpwuid(kNoAccount), nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        ::_exit(::setuid(kNoAccount) == 0 && defaultInstallFolder().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace duvo
