#pragma once
// The sizing case file: exactly one DoborRec, nothing else.
//
// A read takes a regular file of exactly 335 bytes; anything else is refused
// and the record stays as it was. A write rewrites the file whole through a
// temporary file (common/FileRewrite.h), so a failure leaves an earlier file
// as it was.
//
// A file that cannot be opened or created writes "Cannot open output file.\n"
// to the standard error stream; other failures write a line of their own.

#include <filesystem>

#include "case_file/DoborRec.h"

namespace duvo {

enum class CaseReadStatus {
    ok,
    cannotOpen,
    wrongSize,  // not a file of one record
};

CaseReadStatus readCaseFile(const std::filesystem::path& file, DoborRec& rec);

// True when the file now holds the record.
bool writeCaseFile(const std::filesystem::path& file, const DoborRec& rec);

}  // namespace duvo
