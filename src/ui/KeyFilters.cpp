#include "ui/KeyFilters.h"

#include "common/Cp1250.h"
#include "common/Utf8.h"

namespace duvo {

namespace {

constexpr char32_t kBackspace = 8;

bool codePageHolds(char32_t key) {
    return key == U'?' || utf8ToCp1250(encodeUtf8(key)) != "?";
}

bool accepted(KeyKind kind, char32_t key) {
    if (kind == KeyKind::CodePageText) {
        return key < 32 || codePageHolds(key);
    }
    if (key >= U'0' && key <= U'9') {
        return true;
    }
    if (key == U',' && kind != KeyKind::WholeNumber) {
        return true;
    }
    if (key == U'-' && kind == KeyKind::SignedDecimal) {
        return true;
    }
    return key == kBackspace;
}

}  // namespace

char32_t filterKey(KeyKind kind, char32_t key) {
    return accepted(kind, key) ? key : 0;
}

}  // namespace duvo
