#pragma once
// File-system faults for tests, made so that they also bite when the tests run
// as root, who may write any file.

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace duvo::test {

// Runs the body as an ordinary user, who owns the folder and everything in it
// (as root: in a child process under the "nobody" ids; otherwise in place).
// Gives the body's result, or -1 when the child did not end normally.
int runAsOwnerOf(const std::filesystem::path& folder, const std::function<int()>& body);

// As root: runs the body in a child process under the "nobody" ids, which own
// nothing, as a member of the groups given besides. Gives the body's result,
// 125 when the ids could not be taken, or -1 when the child did not end
// normally.
int runAsNobody(const std::function<int()>& body, const std::vector<gid_t>& groups = {});

// As root: runs the body in a child process that sees the folder on a file
// system mounted read-only (a mount of its own, which nobody else sees).
// Gives the body's result, 125 when the folder could not be mounted so, or -1
// when the child did not end normally.
int onReadOnlyMount(const std::filesystem::path& folder, const std::function<int()>& body);

// The faults of unnamed files below filter the system calls of a child
// process; the filter knows the calls of x86-64 and aarch64. Why a child
// process cannot be given the filter here (another architecture, or a kernel
// or sandbox that refuses it), or nothing where it can; a test that needs it
// then skips, saying why.
std::string callFilterMissing();

#define SKIP_WITHOUT_CALL_FILTER()                                                     \
    do {                                                                               \
        if (const std::string why = ::duvo::test::callFilterMissing(); !why.empty()) { \
            GTEST_SKIP() << why;                                                       \
        }                                                                              \
    } while (false)

// How the file systems of a child process take a file opened without a name
// (O_TMPFILE): refused, as by file systems that keep no unnamed files; taken,
// but never given a name, as where /proc is not mounted; or as the file
// system at hand takes it.
enum class UnnamedFiles { Refused, Unnameable, AsTheFileSystemDoes };

// Runs the body in a child process that the kernel kills once a file it
// writes grows past the given size, as a program killed halfway through a
// write. With unnamed files refused, a rewrite is killed while its temporary
// file has a name. True when the child ended so.
bool killedWhileWriting(rlim_t bytes, const std::function<void()>& body,
                        UnnamedFiles unnamed = UnnamedFiles::Refused);

// Runs the body in a child process whose file systems take unnamed files so.
// Gives the body's result, or -1 when the child did not end normally.
int withUnnamedFiles(UnnamedFiles unnamed, const std::function<int()>& body);

// What the file systems of a child process refuse, as some file systems do.
struct RefusedCalls {
    UnnamedFiles unnamed = UnnamedFiles::AsTheFileSystemDoes;
    // link and linkat fail with EPERM, as on FAT and exFAT, which keep no
    // hard links.
    bool hardLinks = false;
    // A rename that must not replace (renameat2 with RENAME_NOREPLACE) fails
    // with EINVAL, as on file systems that cannot tell (many FUSE ones).
    bool renameNoReplace = false;
    // Extended attributes, access lists among them, cannot be set or removed
    // (EOPNOTSUPP), as on file systems that keep none.
    bool extendedAttributes = false;
};

// Runs the body in a child process whose file systems refuse those calls.
// Gives the body's result, or -1 when the child did not end normally.
int withRefusedCalls(const RefusedCalls& refused, const std::function<int()>& body);

// While it lives, no file can grow past the given size: a write that would
// pass it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

}  // namespace duvo::test
