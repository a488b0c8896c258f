#include "common/Utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Collation.h"

namespace duvo {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string chars;
};

// Expected values from the encoding's definition (RFC 3629), worked by hand.
const DecodeCase kDecodeCases[] = {
    {"ASCII and a real NUL", std::string("a\0b", 3), {U'a', 0, U'b'}},
    {"two bytes", "\xC4\x85", {U'ą'}},
    {"three bytes", "\xE2\x82\xAC", {U'€'}},
    {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
    {"the replacement character itself", "\xEF\xBF\xBD", {R}},
    {"last before the surrogates", "\xED\x9F\xBF", {0xD7FF}},
    {"first after the surrogates", "\xEE\x80\x80", {0xE000}},
    {"the last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    {"overlong NUL", "\xC0\x80", {R}},
    {"overlong tab before a name", "\xC0\x89Zawór", {R, U'Z', U'a', U'w', U'ó', U'r'}},
    {"overlong slash in three bytes", "\xE0\x80\xAF", {R}},
    {"overlong in four bytes", "\xF0\x80\x80\x80", {R}},
    {"C1 lead", "\xC1\xBF", {R}},
    {"high surrogate", "\xED\xA0\x80", {R}},
    {"low surrogate", "\xED\xBF\xBF", {R}},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {R}},
    {"F5 lead", "\xF5\x80\x80\x80", {R}},
    {"lone continuation bytes",
     "a\x80\xBF"
     "b",
     {U'a', R, R, U'b'}},
    {"bytes no sequence starts with", "\xF8\xFE\xFF", {R, R, R}},
    {"truncated before a letter",
     "\xE2\x82"
     "A",
     {R, U'A'}},
    {"truncated at the end", "x\xF0\x9F\x98", {U'x', R}},
    {"two-byte lead before a lead", "\xC3\xC4\x85", {R, U'ą'}},
};

TEST(Utf8, DecodesStrictlyAndAnInvalidSequenceIsOneReplacement) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8(c.bytes), c.chars);
        EXPECT_EQ(charCount(c.bytes), c.chars.size());
    }
}

// What the program shows of a text from outside: every invalid sequence and
// every NUL is one "?", valid characters keep their bytes.
TEST(Utf8, AValidTextHasAQuestionMarkForEachInvalidSequenceAndNul) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"valid Polish text", "Gęsty olej", "Gęsty olej"},
        {"four bytes and a real replacement character", "\xF0\x9F\x98\x80\xEF\xBF\xBD",
         "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
        {"a NUL inside", std::string("Wo\0da", 5), "Wo?da"},
        {"overlong NUL", "a\xC0\x80z", "a?z"},
        {"overlong slash in three bytes", "\xE0\x80\xAF", "?"},
        {"overlong in four bytes", "\xF0\x82\x82\xAC!", "?!"},
        {"surrogates", "\xED\xA0\x80\xED\xBF\xBF", "??"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "?"},
        {"truncated before a letter",
         "\xE2\x82"
         "A",
         "?A"},
        {"truncated at the end", "Woda\xC5", "Woda?"},
        {"stray continuation bytes",
         "1\x80\xBF"
         "0",
         "1??0"},
        {"bytes no sequence starts with", "\xFE\xFF", "??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validUtf8(c.bytes), c.shown);
    }
}

TEST(Utf8, OffsetsStepOverWholeSequencesValidOrNot) {
    const std::string text =
        "a\xC0\x80ż\xE2\x82"
        "b";
    struct Case {
        int index;
        std::size_t offset;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 5}, Case{4, 7}, Case{5, 8}, Case{9, 8}}) {
        EXPECT_EQ(utf8Offset(text, c.index), c.offset) << c.index;
    }
}

TEST(Utf8, EncodesEveryCodePointAndNeverAnInvalidSequence) {
    struct Case {
        char32_t c;
        std::string bytes;
    };
    const Case cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeUtf8(c.c), c.bytes) << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(decodeUtf8(c.bytes), std::u32string(1, c.bytes == "\xEF\xBF\xBD" ? R : c.c));
    }
}

TEST(Utf8, SortedListsSeeAnInvalidSequenceAsTheOneCharacterItCountsAs) {
    EXPECT_TRUE(sameTextIgnoringCase("\xC0\x80", "\xEF\xBF\xBD"));
    EXPECT_FALSE(sameTextIgnoringCase("\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"));
    EXPECT_EQ(polishCompare("a\xED\xA0\x80", "a\xEF\xBF\xBD"), 0);
    EXPECT_LT(polishCompare("a\xED\xA0\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD"), 0);
}

}  // namespace
}  // namespace duvo
