#include "common/Collation.h"

#include <unicode/ucol.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

#include "common/Utf8.h"

namespace duvo {
namespace {

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};

UCollator* polishCollator() {
    static std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("pl", &status);
        if (U_FAILURE(status)) {
            throw std::runtime_error("the Polish collation is not available");
        }
        // Secondary strength: accents count, letter case does not.
        ucol_setStrength(c, UCOL_SECONDARY);
        return std::unique_ptr<UCollator, CollatorCloser>(c);
    }();
    return collator.get();
}

// Through the program's decoder, so that an invalid sequence is the one
// character it counts as everywhere else.
icu::UnicodeString toUnicode(std::string_view text) {
    std::u32string chars = decodeUtf8(text);
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(chars.data()),
                                         static_cast<int32_t>(chars.size()));
}

}  // namespace

int polishCompare(std::string_view a, std::string_view b) {
    icu::UnicodeString ua = toUnicode(a);
    icu::UnicodeString ub = toUnicode(b);
    UCollationResult r =
        ucol_strcoll(polishCollator(), ua.getBuffer(), ua.length(), ub.getBuffer(), ub.length());
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    return toUnicode(a).caseCompare(toUnicode(b), U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace duvo
