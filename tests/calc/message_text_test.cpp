// The user's text inside error messages: whole, visible, capped.
#include "message_text.h"

#include <gtest/gtest.h>

#include <string>

#include "numeric.h"

using namespace honegumi;
using namespace std::string_literals;

namespace {
const std::string kEllipsis = "\xe2\x80\xa6";
const std::string kReplacement = "\xef\xbf\xbd";
}  // namespace

TEST(ShownText, ControlCharactersAreVisibleAndNothingIsCutAtANul) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"1\0"s
         "2",
         "1\\x002"},
        {"\0"s, "\\x00"},
        {"\x1b[2J\x1b]0;x\x07", "\\x1B[2J\\x1B]0;x\\x07"},  // terminal escapes stay inert
        {"a\rb\nc\x7f", "a\\x0Db\\x0Ac\\x7F"},
        {"\t1", "\t1"},  // a tab reads as the blank it is
        {"\xc2\x9b"
         "31m",
         "\\u009B31m"},            // the one-character CSI
        {"\xc2\xa0", "\xc2\xa0"},  // U+00A0 is no control
        {"\xff\xfe"
         "1",
         kReplacement + kReplacement + "1"},                           // bytes that are no UTF-8
        {"\xe3\x81", kReplacement + kReplacement},                     // a character cut short
        {"\xed\xa0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate
        {"門形 1,5", "門形 1,5"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(texts::shownText(c.in), c.out) << c.in;
}

TEST(ShownText, LongTextsAreCutAfterEightyCharacters) {
    EXPECT_EQ(texts::shownText(std::string(80, 'x')), std::string(80, 'x'));
    EXPECT_EQ(texts::shownText(std::string(81, 'x')), std::string(80, 'x') + kEllipsis);
    EXPECT_EQ(texts::shownText(std::string(10'000'000, '7')), std::string(80, '7') + kEllipsis);
    // Characters count, not bytes; an escaped character counts once.
    std::string kanji;
    for (int i = 0; i < 81; ++i) kanji += "門";
    EXPECT_EQ(texts::shownText(kanji), kanji.substr(0, 80 * 3) + kEllipsis);
    EXPECT_EQ(texts::shownText(std::string(100, '\0')), [] {
        std::string s;
        for (int i = 0; i < 80; ++i) s += "\\x00";
        return s + kEllipsis;
    }());
    EXPECT_EQ(texts::shownText(std::string(5, 'x'), 3), "xxx" + kEllipsis);
}

TEST(ShownText, ConversionMessagesKeepTheirFormWithTheShownText) {
    EXPECT_EQ(texts::notAFloat("1\0"s
                               "2"),
              "'1\\x002' は浮動小数点数ではありません.");
    EXPECT_EQ(texts::notAnInteger("\x1b[31m"), "''\\x1B[31m'' は整数ではありません.");
    EXPECT_EQ(texts::notAFloat(std::string(10'000'000, 'x')),
              "'" + std::string(80, 'x') + kEllipsis + "' は浮動小数点数ではありません.");
    try {
        parseNumber(
            "1\0"s
            "2");
        ADD_FAILURE() << "accepted";
    } catch (const CommandError& e) {
        // what() is all a caller gets: it holds the whole message.
        EXPECT_STREQ(e.what(), "'1\\x002' は浮動小数点数ではありません.");
    }
}
