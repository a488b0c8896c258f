#include "case_file/CaseFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace duvo {

namespace {

void cannotOpen() {
    std::fputs("Cannot open output file.\n", stderr);
}

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }
    bool closeNow() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

bool writeWhole(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            errno = n == 0 ? ENOSPC : errno;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// A new file beside the chosen one.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folderOf(file) / ("." + file.filename().string() + "." + std::to_string(::getpid()) +
                                      "." + std::to_string(counter++) + ".tmp");
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

CaseReadStatus readCaseFile(const std::filesystem::path& file, DoborRec& rec) {
    // Non-blocking, so that a pipe in the file's place cannot hang the program.
    OpenFile in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (in.fd() < 0) {
        cannotOpen();
        return CaseReadStatus::cannotOpen;
    }
    struct stat st {};
    if (::fstat(in.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cannotOpen();
        return CaseReadStatus::cannotOpen;
    }
    // One byte more than a record shows a longer file.
    char bytes[kDoborRecBytes + 1] = {};
    ssize_t got = readUpTo(in.fd(), bytes, sizeof bytes);
    if (got < 0) {
        std::fprintf(stderr, "Cannot read %s: %s\n", file.c_str(), std::strerror(errno));
        return CaseReadStatus::cannotOpen;
    }
    if (static_cast<std::size_t>(got) != kDoborRecBytes) {
        std::fprintf(stderr, "%s holds %zd bytes, not one case of %zu.\n", file.c_str(), got, kDoborRecBytes);
        return CaseReadStatus::wrongSize;
    }
    DoborRec fresh{};
    std::memcpy(fresh.data(), bytes, kDoborRecBytes);
    rec = fresh;
    return CaseReadStatus::ok;
}

bool writeCaseFile(const std::filesystem::path& file, const DoborRec& rec) {
    struct stat old {};
    bool exists = ::stat(file.c_str(), &old) == 0;
    if ((!exists && errno != ENOENT) ||
        (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0))) {
        cannotOpen();
        return false;
    }
    std::filesystem::path temporary;
    OpenFile out(createTemporary(file, temporary));
    if (out.fd() < 0) {
        cannotOpen();
        return false;
    }
    struct stat written {};
    bool ok = (!exists || ::fchmod(out.fd(), old.st_mode & 07777) == 0) &&
              writeWhole(out.fd(), rec.data(), rec.size()) && ::fstat(out.fd(), &written) == 0;
    if (ok && static_cast<std::size_t>(written.st_size) != rec.size()) {
        ok = false;
        errno = EIO;
    }
    ok = ok && ::fsync(out.fd()) == 0;
    int error = errno;
    if (!out.closeNow() && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        std::fprintf(stderr, "Cannot write %s: %s\n", file.c_str(), std::strerror(error));
        return false;
    }
    // The rename itself survives a crash once the folder is on disk too.
    int folder = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace duvo
