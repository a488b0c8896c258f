#pragma once
// A start as from another login (a desktop session and an ssh login): its own
// XDG_RUNTIME_DIR and TMPDIR, or none at all, and another working folder.
// Everything is put back when it goes.

#include <filesystem>
#include <optional>
#include <string>

namespace duvo::test {

class OtherSession {
public:
    enum class Variables { Fresh, Unset };

    // Fresh: XDG_RUNTIME_DIR and TMPDIR name new folders under `base`; Unset:
    // neither is set. The working folder becomes a new folder under `base`.
    OtherSession(const std::filesystem::path& base, Variables variables);
    ~OtherSession();
    OtherSession(const OtherSession&) = delete;
    OtherSession& operator=(const OtherSession&) = delete;

private:
    std::optional<std::string> runtime_;
    std::optional<std::string> tmp_;
    std::filesystem::path cwd_;
};

}  // namespace duvo::test
