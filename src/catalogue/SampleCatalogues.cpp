#include "catalogue/SampleCatalogues.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "catalogue/CatalogueFiles.h"
#include "common/Cp1250.h"
#include "common/EmbeddedData.h"
#include "common/FileChangeLock.h"
#include "common/FileRewrite.h"
#include "common/InstallFolder.h"

namespace duvo {

namespace {

constexpr const char* kZaworyKey = "catalogue/zawory.txt";
constexpr const char* kSilownikiKey = "catalogue/silowniki.txt";

// One line of a block: its key names either a single text or a list of the entry.
template <class Entry, class Column>
struct Field {
    const char* key;
    Column column;
    std::string Entry::*text;
    std::vector<std::string> Entry::*list;
};

constexpr Field<ZaworEntry, ZaworColumn> kZaworFields[] = {
    {"nazwa", ZaworColumn::nazwa, &ZaworEntry::nazwa, nullptr},
    {"rodzaj", ZaworColumn::rodzaj, &ZaworEntry::rodzaj, nullptr},
    {"srednica", ZaworColumn::srednica, nullptr, &ZaworEntry::srednica},
    {"kvs", ZaworColumn::kvs, nullptr, &ZaworEntry::kvs},
    {"przylacze", ZaworColumn::przylacze, nullptr, &ZaworEntry::przylacze},
    {"silownik", ZaworColumn::silownik, nullptr, &ZaworEntry::silownik},
};

constexpr Field<SilownikEntry, SilownikColumn> kSilownikFields[] = {
    {"nazwa", SilownikColumn::nazwa, &SilownikEntry::nazwa, nullptr},
    {"sterowanie", SilownikColumn::sterowanie, nullptr, &SilownikEntry::sterowanie},
    {"sprzezenie", SilownikColumn::sprzezenie, nullptr, &SilownikEntry::sprzezenie},
    {"napiecie", SilownikColumn::napiecie, nullptr, &SilownikEntry::napiecie},
    {"dodatki", SilownikColumn::dodatki, nullptr, &SilownikEntry::dodatki},
};

std::string trim(std::string_view s) {
    std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    std::size_t end = s.find_last_not_of(" \t\r");
    return std::string(s.substr(begin, end - begin + 1));
}

std::vector<std::string> splitList(std::string_view value) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        std::size_t end = value.find(';', start);
        entries.push_back(trim(value.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) {
            return entries;
        }
        start = end + 1;
    }
}

// Reads the blocks of one sample text. Every text must be stored exactly as
// written: no empty entry, none longer than its cell, none outside CP1250.
template <class Entry, class Column, std::size_t N>
class SampleParser {
public:
    SampleParser(std::string_view text, std::string_view name, const Field<Entry, Column> (&fields)[N],
                 std::size_t rows)
        : text_(text), name_(name), fields_(fields), rows_(rows) {}

    std::vector<Entry> parse() {
        std::size_t start = 0;
        while (start < text_.size()) {
            std::size_t end = text_.find('\n', start);
            std::string_view line = text_.substr(start, end == std::string_view::npos ? end : end - start);
            ++lineNumber_;
            parseLine(line);
            start = end == std::string_view::npos ? text_.size() : end + 1;
        }
        finishBlock();
        return entries_;
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw SampleCatalogueError(std::string(name_) + " line " + std::to_string(lineNumber_) + ": " +
                                   message);
    }

    void parseLine(std::string_view raw) {
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') {
            return;
        }
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            fail("expected \"column: entries\"");
        }
        std::string key = trim(std::string_view(line).substr(0, colon));
        std::string value = trim(std::string_view(line).substr(colon + 1));
        std::size_t f = 0;
        while (f < N && key != fields_[f].key) {
            ++f;
        }
        if (f == N) {
            fail("unknown column \"" + key + "\"");
        }
        if (f == 0) {
            finishBlock();
            entries_.emplace_back();
            seen_.assign(N, false);
        } else if (entries_.empty()) {
            fail("\"" + key + "\" before the first \"" + fields_[0].key + "\"");
        }
        if (seen_[f]) {
            fail("\"" + key + "\" given twice");
        }
        seen_[f] = true;
        store(fields_[f], value);
    }

    void store(const Field<Entry, Column>& field, const std::string& value) {
        Entry& entry = entries_.back();
        if (field.text) {
            check(field, value);
            entry.*field.text = value;
            return;
        }
        std::vector<std::string> list = splitList(value);
        if (list.size() > rows_) {
            fail("more than " + std::to_string(rows_) + " entries");
        }
        for (const std::string& item : list) {
            check(field, item);
        }
        entry.*field.list = std::move(list);
    }

    void check(const Field<Entry, Column>& field, const std::string& text) {
        if (text.empty()) {
            fail("an empty entry in \"" + std::string(field.key) + "\"");
        }
        std::string bytes = utf8ToCp1250(text);
        if (cp1250ToUtf8(bytes) != text) {
            fail("\"" + text + "\" holds a character that the catalogue cannot store");
        }
        if (bytes.size() > cellCapacity(field.column)) {
            fail("\"" + text + "\" is longer than " + std::to_string(cellCapacity(field.column)) +
                 " characters");
        }
    }

    void finishBlock() {
        for (std::size_t f = 0; f < seen_.size(); ++f) {
            if (!seen_[f]) {
                fail("the block of \"" + entries_.back().nazwa + "\" has no \"" + fields_[f].key + "\"");
            }
        }
    }

    std::string_view text_;
    std::string_view name_;
    const Field<Entry, Column> (&fields_)[N];
    std::size_t rows_;
    std::size_t lineNumber_ = 0;
    std::vector<Entry> entries_;
    std::vector<bool> seen_;
};

std::string_view embedded(const char* key) {
    auto it = embeddedFiles().find(key);
    if (it == embeddedFiles().end()) {
        throw SampleCatalogueError(std::string(key) + " is not compiled into the program");
    }
    return it->second;
}

bool present(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found;
}

// Every entry appended to an empty image.
template <class Image, class Entry>
Image imageOf(const std::vector<Entry>& entries) {
    Image image;
    for (const Entry& entry : entries) {
        if (appendTo(image, entry) != ChangeResult::done) {
            throw SampleCatalogueError("Cannot install the sample type " + entry.nazwa);
        }
    }
    return image;
}

// Written once: the file is new, so there is nothing to read first. That it
// is new is seen again under the file's change lock, so that a file that a
// change of another program creates meanwhile is kept.
template <class Image>
bool installInto(const std::filesystem::path& file, Image (*sample)()) {
    if (present(file)) {
        return true;
    }
    FileChangeLock lock(file);
    if (present(file)) {
        return true;
    }
    if (!lock.held()) {
        reportCannotOpenOutput();
        return false;
    }
    return writeCatalogue(file, sample());
}

}  // namespace

std::vector<ZaworEntry> parseSampleZawory(std::string_view text) {
    return SampleParser(text, "zawory.txt", kZaworFields, ZaworRec::kRows).parse();
}

std::vector<SilownikEntry> parseSampleSilowniki(std::string_view text) {
    return SampleParser(text, "silowniki.txt", kSilownikFields, SilownikRec::kRows).parse();
}

ZaworyImage sampleZawory() {
    return imageOf<ZaworyImage>(parseSampleZawory(embedded(kZaworyKey)));
}

SilownikiImage sampleSilowniki() {
    return imageOf<SilownikiImage>(parseSampleSilowniki(embedded(kSilownikiKey)));
}

bool installSampleCatalogues(const std::filesystem::path& installFolder) {
    std::error_code ec;
    std::filesystem::create_directories(includeFolder(installFolder), ec);
    if (ec) {
        std::fprintf(stderr, "Cannot create %s: %s\n", includeFolder(installFolder).c_str(),
                     ec.message().c_str());
        return false;
    }
    try {
        bool valves = installInto(zaworyPath(installFolder), sampleZawory);
        bool actuators = installInto(silownikiPath(installFolder), sampleSilowniki);
        return valves && actuators;
    } catch (const SampleCatalogueError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
}

}  // namespace duvo
