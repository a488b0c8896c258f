#include "support/OtherSession.h"

#include <cstdlib>

namespace duvo::test {

namespace {

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

OtherSession::OtherSession(const std::filesystem::path& base, Variables variables)
    : runtime_(variable("XDG_RUNTIME_DIR")), tmp_(variable("TMPDIR")), cwd_(std::filesystem::current_path()) {
    std::filesystem::create_directories(base / "run");
    std::filesystem::create_directories(base / "tmp");
    std::filesystem::create_directories(base / "cwd");
    if (variables == Variables::Fresh) {
        setenv("XDG_RUNTIME_DIR", (base / "run").c_str(), 1);
        setenv("TMPDIR", (base / "tmp").c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("TMPDIR");
    }
    std::filesystem::current_path(base / "cwd");
}

OtherSession::~OtherSession() {
    restore("XDG_RUNTIME_DIR", runtime_);
    restore("TMPDIR", tmp_);
    std::error_code ec;
    std::filesystem::current_path(cwd_, ec);
}

}  // namespace duvo::test
