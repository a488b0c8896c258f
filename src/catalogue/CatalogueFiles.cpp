#include "catalogue/CatalogueFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/FileDescriptor.h"
#include "common/FileRewrite.h"
#include "common/InstallFolder.h"

namespace duvo {

namespace {

void reportFailure(const char* what, const std::filesystem::path& file, int error) {
    std::fprintf(stderr, "%s %s: %s\n", what, file.c_str(), std::strerror(error));
}

// Reads up to `size` bytes into `data`; `got` tells how many came.
ReadStatus readBytes(const std::filesystem::path& file, char* data, std::size_t size, std::size_t& got) {
    // Non-blocking, so that a pipe in the file's place cannot hang the program.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        int error = errno;
        reportCannotOpenOutput();
        return error == ENOENT ? ReadStatus::missing : ReadStatus::failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        reportCannotOpenOutput();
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
    return rewriteFile(file, image.bytes(), ZaworyImage::kBytes);
}

bool writeCatalogue(const std::filesystem::path& file, const SilownikiImage& image) {
    return rewriteFile(file, image.bytes(), SilownikiImage::kBytes);
}

}  // namespace duvo
