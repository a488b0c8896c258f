#include "db/FieldDef.h"

#include <vector>

namespace duvo {

namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) {
        return {};
    }
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Type names are ASCII; the C library's toupper follows the desktop's locale,
// where "i" need not become "I" (Turkish).
std::string upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

// "(32, 10)" -> {32, 10}; nothing when an argument is not a small whole number.
std::optional<std::vector<int>> parseArguments(const std::string& inner) {
    std::vector<int> args;
    size_t start = 0;
    while (true) {
        size_t comma = inner.find(',', start);
        std::string part =
            trim(inner.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        args.push_back(std::stoi(part));
        if (comma == std::string::npos) {
            return args;
        }
        start = comma + 1;
    }
}

}  // namespace

std::optional<FieldDef> parseFieldDef(const std::string& name, const std::string& declaredType) {
    std::string type = upper(trim(declaredType));
    std::string base = type;
    std::vector<int> args;
    size_t open = type.find('(');
    if (open != std::string::npos) {
        if (type.back() != ')') {
            return std::nullopt;
        }
        auto parsed = parseArguments(type.substr(open + 1, type.size() - open - 2));
        if (!parsed) {
            return std::nullopt;
        }
        args = *parsed;
        base = trim(type.substr(0, open));
    }

    if (base == "VARCHAR" || base == "CHAR" || base == "TEXT") {
        if (args.size() > 1) {
            return std::nullopt;
        }
        return FieldDef{name, ftString, args.empty() ? 0 : args[0]};
    }
    if (base == "DECIMAL" || base == "NUMERIC") {
        if (args.size() > 2) {
            return std::nullopt;
        }
        int scale = args.empty() ? -1 : args.size() == 1 ? 0 : args[1];
        return FieldDef{name, ftBCD, scale};
    }
    if ((base == "REAL" || base == "FLOAT" || base == "DOUBLE" || base == "DOUBLE PRECISION") &&
        args.empty()) {
        return FieldDef{name, ftBCD, -1};
    }
    return std::nullopt;
}

}  // namespace duvo
