#include "case_file/CaseFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/FileDescriptor.h"
#include "common/FileRewrite.h"

namespace duvo {

namespace {

// Reads up to size bytes; the count read, or -1 on a failure.
ssize_t readUpTo(int fd, char* data, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

CaseReadStatus readCaseFile(const std::filesystem::path& file, DoborRec& rec) {
    // Non-blocking, so that a pipe in the file's place cannot hang the program.
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (in.get() < 0 || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        reportCannotOpenOutput();
        return CaseReadStatus::cannotOpen;
    }
    // One byte more than a record shows a longer file.
    char bytes[kDoborRecBytes + 1] = {};
    ssize_t got = readUpTo(in.get(), bytes, sizeof bytes);
    if (got < 0) {
        std::fprintf(stderr, "Cannot read %s: %s\n", file.c_str(), std::strerror(errno));
        return CaseReadStatus::cannotOpen;
    }
    if (static_cast<std::size_t>(got) != kDoborRecBytes) {
        // A short read counted the whole file; a long one stopped at the extra
        // byte, so the file's status after the read tells its size, also when
        // another program changed the file meanwhile.
        long long size = got;
        if (got > static_cast<ssize_t>(kDoborRecBytes) && ::fstat(in.get(), &st) == 0) {
            size = std::max<long long>(st.st_size, got);
        }
        std::fprintf(stderr, "%s holds %lld bytes, not one case of %zu.\n", file.c_str(), size,
                     kDoborRecBytes);
        return CaseReadStatus::wrongSize;
    }
    DoborRec fresh{};
    std::memcpy(fresh.data(), bytes, kDoborRecBytes);
    rec = fresh;
    return CaseReadStatus::ok;
}

bool writeCaseFile(const std::filesystem::path& file, const DoborRec& rec) {
    return rewriteFile(file, rec.data(), rec.size());
}

}  // namespace duvo
