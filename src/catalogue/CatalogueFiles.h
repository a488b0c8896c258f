#pragma once
// The two catalogue files, read and written whole as raw bytes.
//
// A read fills the image from the file's start; a shorter file leaves the rest
// of the image zero (free records), a longer one gives its first image-size
// bytes. A failed read leaves the image as it was.
//
// A write rewrites the file whole through a temporary file (see
// common/FileRewrite.h): a failed write leaves the old file as it was, a file
// that the program may not write is not replaced, and the leftovers of killed
// rewrites of the file go before it is written.
//
// A file that cannot be opened writes "Cannot open output file.\n" to the
// standard error stream; other failures write a line of their own there.

#include <filesystem>

#include "catalogue/CatalogueImage.h"

namespace duvo {

// Include/Zawory.tab and Include/Silowniki.tab under the install folder.
std::filesystem::path zaworyPath(const std::filesystem::path& installFolder);
std::filesystem::path silownikiPath(const std::filesystem::path& installFolder);

enum class ReadStatus {
    ok,       // the image holds the file
    missing,  // there is no such file; the image is unchanged
    failed,   // the file exists but could not be read; the image is unchanged
};

ReadStatus readCatalogue(const std::filesystem::path& file, ZaworyImage& image);
ReadStatus readCatalogue(const std::filesystem::path& file, SilownikiImage& image);

// True when the file now holds the image.
bool writeCatalogue(const std::filesystem::path& file, const ZaworyImage& image);
bool writeCatalogue(const std::filesystem::path& file, const SilownikiImage& image);

}  // namespace duvo
