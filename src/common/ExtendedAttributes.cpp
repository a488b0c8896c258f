#include "common/ExtendedAttributes.h"

#include <sys/types.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duvo {

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

// What the call gives: asked for its size first, and again while it grows
// meanwhile. Nothing, with errno set, when it fails.
template <typename Call>
std::optional<std::string> readGrowing(const Call& call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t read = call(bytes.data(), bytes.size());
        if (read >= 0) {
            bytes.resize(static_cast<std::size_t>(read));
            return bytes;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> attribute(const std::filesystem::path& file, const char* name) {
    return readGrowing(
        [&](char* value, std::size_t size) { return ::getxattr(file.c_str(), name, value, size); });
}

std::vector<std::string> attributeNames(const std::filesystem::path& file) {
    const std::optional<std::string> list =
        readGrowing([&](char* names, std::size_t size) { return ::listxattr(file.c_str(), names, size); });
    std::vector<std::string> names;
    if (!list) {
        return names;
    }
    std::string_view rest = *list;
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find('\0'));
        names.emplace_back(name);
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    }
    return names;
}

}  // namespace

void copyUserAttributes(const std::filesystem::path& from, int to) {
    for (const std::string& name : attributeNames(from)) {
        if (!name.starts_with("user.")) {
            continue;
        }
        if (const std::optional<std::string> value = attribute(from, name.c_str())) {
            ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0);
        }
    }
}

void copyAccessList(const std::filesystem::path& from, int to) {
    if (const std::optional<std::string> list = attribute(from, kAccessList)) {
        ::fsetxattr(to, kAccessList, list->data(), list->size(), 0);
    } else if (errno == ENODATA) {
        ::fremovexattr(to, kAccessList);
    }
}

}  // namespace duvo
