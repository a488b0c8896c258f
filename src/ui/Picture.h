#pragma once
// Where a picture comes from: a file, or a file compiled in from data/. The
// model keeps only the reference; the front loads and draws it.

#include <string>
#include <utility>

namespace duvo {

struct TPicture {
    enum class Source { None, File, Embedded };
    Source source = Source::None;
    std::string path;  // a file path, or a path relative to data/

    bool empty() const { return source == Source::None; }
    bool operator==(const TPicture&) const = default;

    static TPicture fromFile(std::string path) { return {Source::File, std::move(path)}; }
    static TPicture embedded(std::string path) { return {Source::Embedded, std::move(path)}; }
};

}  // namespace duvo
