#include "support/FileFaults.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace duvo::test {

namespace {

constexpr uid_t kNobody = 65534;

#if defined(__x86_64__) || defined(__aarch64__)
#define DUVO_TEST_CALL_FILTER
#ifdef __x86_64__
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#else
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif
#endif

#ifdef DUVO_TEST_CALL_FILTER
// The low word, little-endian, of a call's argument.
constexpr std::uint32_t argumentWord(int index) {
    return offsetof(seccomp_data, args) + index * sizeof(std::uint64_t);
}

// The call fails with the error.
void refuse(std::vector<sock_filter>& filter, int call, int error) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error));
}

// The call fails with the error where one of the bits is set in the argument;
// otherwise it is allowed.
void refuseWithBits(std::vector<sock_filter>& filter, int call, int argument, std::uint32_t bits, int error) {
    const sock_filter check[] = {
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentWord(argument)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bits, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | error),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    filter.insert(filter.end(), std::begin(check), std::end(check));
}
#endif

// From now on, the refused calls fail as on such file systems: an open of a
// file without a name with EOPNOTSUPP, or the naming of one with ENOENT, as
// where /proc is not mounted; a hard link with EPERM, and so on. False when
// the process cannot filter its calls. It cannot be undone, so only a child
// process calls it.
bool filterCalls(const RefusedCalls& refused) {
    if (refused.unnamed == UnnamedFiles::AsTheFileSystemDoes && !refused.hardLinks &&
        !refused.renameNoReplace && !refused.extendedAttributes) {
        return true;
    }
#ifdef DUVO_TEST_CALL_FILTER
    // The numbers are those of the architecture built for; a call made as
    // another one ends the process.
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    if (refused.unnamed == UnnamedFiles::Refused) {
        // openat(folder, path, flags, mode)
        refuseWithBits(filter, __NR_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP);
    }
    if (refused.hardLinks) {
#ifdef __NR_link
        refuse(filter, __NR_link, EPERM);
#endif
        refuse(filter, __NR_linkat, EPERM);
    } else if (refused.unnamed == UnnamedFiles::Unnameable) {
        // An unnamed file is named by linking /proc/self/fd/<n>, which only
        // AT_SYMLINK_FOLLOW does; a link of a named file stays, also where the
        // C library makes link() a linkat (aarch64).
        // linkat(folder, path, folder, path, flags)
        refuseWithBits(filter, __NR_linkat, 4, AT_SYMLINK_FOLLOW, ENOENT);
    }
    if (refused.renameNoReplace) {
        // renameat2(folder, path, folder, path, flags)
        refuseWithBits(filter, __NR_renameat2, 4, RENAME_NOREPLACE, EINVAL);
    }
    if (refused.extendedAttributes) {
        for (int call : {__NR_setxattr, __NR_lsetxattr, __NR_fsetxattr, __NR_removexattr, __NR_lremovexattr,
                         __NR_fremovexattr}) {
            refuse(filter, call, EOPNOTSUPP);
        }
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
}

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

// Runs the body in a child process once `prepare` made the child ready (exit
// status 125 when it could not). Gives the child's wait status.
std::optional<int> childStatus(const std::function<bool()>& prepare, const std::function<int()>& body) {
    pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (child == 0) {
        ::_exit(prepare() ? body() : 125);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return std::nullopt;
    }
    return status;
}

int exitStatus(std::optional<int> status) {
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

}  // namespace

std::string callFilterMissing() {
#ifdef DUVO_TEST_CALL_FILTER
    static const std::string why = [] {
        std::optional<int> status = childStatus(
            [] { return true; }, [] { return filterCalls({.unnamed = UnnamedFiles::Refused}) ? 0 : errno; });
        if (!status || !WIFEXITED(*status)) {
            return std::string("the system-call filter ended its process");
        }
        int error = WEXITSTATUS(*status);
        return error == 0 ? std::string()
                          : "the system calls cannot be filtered here: " + std::string(std::strerror(error));
    }();
    return why;
#else
    return "no system-call filter for this architecture";
#endif
}

int runAsOwnerOf(const std::filesystem::path& folder, const std::function<int()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    giveAway(folder);
    return runAsNobody(body);
}

int runAsNobody(const std::function<int()>& body, const std::vector<gid_t>& groups) {
    return exitStatus(childStatus(
        [&groups] {
            return ::setgroups(groups.size(), groups.data()) == 0 && ::setgid(kNobody) == 0 &&
                   ::setuid(kNobody) == 0;
        },
        body));
}

int onReadOnlyMount(const std::filesystem::path& folder, const std::function<int()>& body) {
    return exitStatus(childStatus(
        [&folder] {
            return ::unshare(CLONE_NEWNS) == 0 &&
                   ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        },
        body));
}

bool killedWhileWriting(rlim_t bytes, const std::function<void()>& body, UnnamedFiles unnamed) {
    auto prepare = [&] {
        if (!filterCalls({.unnamed = unnamed})) {
            return false;
        }
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit noCore{};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    std::optional<int> status = childStatus(prepare, [&] {
        body();
        return 0;
    });
    return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGXFSZ;
}

int withUnnamedFiles(UnnamedFiles unnamed, const std::function<int()>& body) {
    return withRefusedCalls({.unnamed = unnamed}, body);
}

int withRefusedCalls(const RefusedCalls& refused, const std::function<int()>& body) {
    return exitStatus(childStatus([&refused] { return filterCalls(refused); }, body));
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
