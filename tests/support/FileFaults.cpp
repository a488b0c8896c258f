#include "support/FileFaults.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace duvo::test {

namespace {

constexpr uid_t kNobody = 65534;

void giveAway(const std::filesystem::path& folder) {
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0) {
        throw std::runtime_error("cannot give away " + folder.string());
    }
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (::lchown(item.path().c_str(), kNobody, kNobody) != 0) {
            throw std::runtime_error("cannot give away " + item.path().string());
        }
    }
}

}  // namespace

int runAsOwnerOf(const std::filesystem::path& folder, const std::function<int()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    giveAway(folder);
    pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(125);
        }
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

bool killedWhileWriting(rlim_t bytes, const std::function<void()>& body) {
    pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit noCore{};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(125);
        }
        body();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("cannot limit the file size");
    }
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

}  // namespace duvo::test
