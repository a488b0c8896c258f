#include "catalogue/CatalogueFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/InstallFolder.h"

namespace duvo {

namespace {

void cannotOpen() {
    std::fputs("Cannot open output file.\n", stderr);
}

void reportFailure(const char* what, const std::filesystem::path& file, int error) {
    std::fprintf(stderr, "%s %s: %s\n", what, file.c_str(), std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, so that the caller learns whether the close failed.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Reads up to `size` bytes into `data`; `got` tells how many came.
ReadStatus readBytes(const std::filesystem::path& file, char* data, std::size_t size, std::size_t& got) {
    // Non-blocking, so that a pipe in the file's place cannot hang the program.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        int error = errno;
        cannotOpen();
        return error == ENOENT ? ReadStatus::missing : ReadStatus::failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cannotOpen();
        return ReadStatus::failed;
    }
    got = 0;
    while (got < size) {
        ssize_t n = ::read(fd.get(), data + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            reportFailure("Cannot read", file, errno);
            return ReadStatus::failed;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got < size) {
        std::fprintf(stderr, "%s holds %zu of %zu bytes; the rest is read as free records.\n", file.c_str(),
                     got, size);
    }
    return ReadStatus::ok;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A fresh file beside the target, created with the usual permissions.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
    static unsigned counter = 0;
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::string stem = "." + file.filename().string() + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder / (stem + std::to_string(counter++) + ".tmp");
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Makes the rename itself survive a crash; the new file is in place already,
// so a failure here changes nothing for the caller.
void syncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeBytes(const std::filesystem::path& file, const char* data, std::size_t size) {
    struct stat old {};
    bool exists = ::stat(file.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        cannotOpen();
        return false;
    }
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)) {
        cannotOpen();
        return false;
    }

    std::filesystem::path temporary;
    Descriptor fd(createTemporary(file, temporary));
    if (fd.get() < 0) {
        cannotOpen();
        return false;
    }
    bool ok = (!exists || ::fchmod(fd.get(), old.st_mode & 07777) == 0) && writeAll(fd.get(), data, size) &&
              ::fsync(fd.get()) == 0;
    int error = errno;
    if (!fd.close() && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        reportFailure("Cannot write", file, error);
        return false;
    }
    syncFolder(file);
    return true;
}

template <class Image>
ReadStatus readImage(const std::filesystem::path& file, Image& image) {
    // Read into a spare image, so that a failure leaves the old one whole; what
    // a short file does not fill is cleared, so it never mixes with an earlier
    // read. The spare takes the old records and serves the next read: no fresh
    // zeroed image per read.
    static thread_local Image spare;
    std::size_t got = 0;
    ReadStatus status = readBytes(file, spare.bytes(), Image::kBytes, got);
    if (status == ReadStatus::ok) {
        std::memset(spare.bytes() + got, 0, Image::kBytes - got);
        image.swap(spare);
    }
    return status;
}

}  // namespace

std::filesystem::path zaworyPath(const std::filesystem::path& installFolder) {
    return includeFolder(installFolder) / "Zawory.tab";
}

std::filesystem::path silownikiPath(const std::filesystem::path& installFolder) {
    return includeFolder(installFolder) / "Silowniki.tab";
}

ReadStatus readCatalogue(const std::filesystem::path& file, ZaworyImage& image) {
    return readImage(file, image);
}

ReadStatus readCatalogue(const std::filesystem::path& file, SilownikiImage& image) {
    return readImage(file, image);
}

bool writeCatalogue(const std::filesystem::path& file, const ZaworyImage& image) {
    return writeBytes(file, image.bytes(), ZaworyImage::kBytes);
}

bool writeCatalogue(const std::filesystem::path& file, const SilownikiImage& image) {
    return writeBytes(file, image.bytes(), SilownikiImage::kBytes);
}

}  // namespace duvo
