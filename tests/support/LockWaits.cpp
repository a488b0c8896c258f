#include "support/LockWaits.h"

#include <sys/wait.h>

#include <fstream>
#include <string>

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

}  // namespace duvo::test
