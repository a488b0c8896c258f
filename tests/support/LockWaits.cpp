#include "support/LockWaits.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fstream>
#include <string>

#include "common/FileChangeLock.h"
#include "common/FileDescriptor.h"
#include "support/CatalogueFixtures.h"

namespace duvo::test {

namespace {

// True once the process waits for an flock that another holds.
bool waitsForALock(pid_t process) {
    std::ifstream locks("/proc/locks");
    const std::string waiter = " " + std::to_string(process) + " ";
    for (std::string line; std::getline(locks, line);) {
        if (line.find("-> FLOCK") != std::string::npos && line.find(waiter) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool endsWithoutWaitingForALock(pid_t child, int& status) {
    while (!waitsForALock(child)) {
        if (::waitpid(child, &status, WNOHANG) == child) {
            return true;
        }
    }
    return false;
}

OtherProgramsChange::OtherProgramsChange(const std::filesystem::path& file) {
    int held[2];
    int go[2];
    if (::pipe(held) != 0) {
        return;
    }
    if (::pipe(go) != 0) {
        ::close(held[0]);
        ::close(held[1]);
        return;
    }
    process_ = ::fork();
    if (process_ == 0) {
        ::close(held[0]);
        ::close(go[1]);
        FileChangeLock lock(file);
        char c = lock.held() ? 'y' : 'n';
        // The bytes come through the pipe after their count: the pipe's end
        // cannot tell, as every process forked meanwhile holds it too.
        std::size_t size = 0;
        if (::write(held[1], &c, 1) != 1 || ::read(go[0], &size, sizeof size) != sizeof size) {
            ::_exit(1);
        }
        std::string bytes(size, '\0');
        for (std::size_t got = 0; got < size;) {
            const ssize_t n = ::read(go[0], bytes.data() + got, size - got);
            if (n <= 0) {
                ::_exit(1);
            }
            got += static_cast<std::size_t>(n);
        }
        writeFileBytes(file, bytes);
        ::_exit(0);
    }
    ::close(held[1]);
    ::close(go[0]);
    go_ = go[1];
    char c = 0;
    held_ = process_ > 0 && ::read(held[0], &c, 1) == 1 && c == 'y';
    ::close(held[0]);
}

OtherProgramsChange::~OtherProgramsChange() {
    if (go_ >= 0) {
        ::close(go_);
    }
    if (process_ > 0) {
        ::kill(process_, SIGKILL);
        int status = 0;
        ::waitpid(process_, &status, 0);
    }
}

bool OtherProgramsChange::finish(const std::string& bytes) {
    const std::size_t size = bytes.size();
    const bool sent = ::write(go_, &size, sizeof size) == sizeof size && writeAll(go_, bytes.data(), size);
    ::close(go_);
    go_ = -1;
    int status = 0;
    const bool ended = ::waitpid(process_, &status, 0) == process_;
    process_ = -1;
    return sent && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace duvo::test
