#include "support/ReadRace.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <future>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace duvo::test {

namespace {

constexpr int kCannotHold = 125;

// A listener told of every read(2) of the calling thread, which waits for its
// answer; -1 when the process cannot filter so. Threads started before keep
// their calls free.
int holdReads() {
#if defined(__x86_64__) || defined(__aarch64__)
#ifdef __x86_64__
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#else
    constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif
    // A call made as another architecture ends the process.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_read, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return -1;
    }
    return static_cast<int>(
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
#else
    return -1;
#endif
}

// Lets every held read go on, the first one once `meanwhile` has run.
void answerReads(int listener, const std::function<void()>& meanwhile) {
    bool first = true;
    for (;;) {
        seccomp_notif read{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &read) != 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (first) {
            first = false;
            meanwhile();
        }
        seccomp_notif_resp goOn{};
        goOn.id = read.id;
        goOn.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &goOn);
    }
}

int childBody(const std::function<void()>& meanwhile, const std::function<int()>& body) {
    std::promise<int> listener;
    std::thread answering([&meanwhile, got = listener.get_future()]() mutable {
        const int fd = got.get();
        if (fd >= 0) {
            answerReads(fd, meanwhile);
        }
    });
    const int fd = holdReads();
    listener.set_value(fd);
    if (fd < 0) {
        answering.join();
        return kCannotHold;
    }
    // The answering thread ends with the process.
    answering.detach();
    return body();
}

}  // namespace

std::optional<int> withFirstReadAfter(const std::function<void()>& meanwhile,
                                      const std::function<int()>& body) {
    pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        ::_exit(childBody(meanwhile, body));
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    if (WEXITSTATUS(status) == kCannotHold) {
        return std::nullopt;
    }
    return WEXITSTATUS(status);
}

}  // namespace duvo::test
