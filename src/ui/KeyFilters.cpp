#include "ui/KeyFilters.h"

namespace duvo {

namespace {

constexpr char32_t kBackspace = 8;

bool accepted(KeyKind kind, char32_t key) {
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
