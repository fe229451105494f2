#include "core/TextWrap.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using Lines = std::vector<std::string>;

// Cut at the last blank that keeps a line within its width, the blanks at
// the cuts dropped; accented letters count as one character; a word longer
// than the line is cut within itself.
TEST(TextWrap, LinesCutAtBlanksWithinTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        Lines lines;
    } cases[] = {
        {"fits", "a short line", 20, {"a short line"}},
        {"exactly the width", "abcde fghij", 11, {"abcde fghij"}},
        {"cut at the last blank", "abc def ghi jkl", 10, {"abc def", "ghi jkl"}},
        {"blank on the limit", "abcde fghij klm", 5, {"abcde", "fghij", "klm"}},
        {"blanks around and doubled", "  abc   def  ", 5, {"abc", "def"}},
        {"accents count once", "\xc3\xa9t\xc3\xa9 \xc3\xa0 l'\xc3\xa9gout", 7,
         {"\xc3\xa9t\xc3\xa9 \xc3\xa0", "l'\xc3\xa9gout"}},
        {"a word longer than a line", "/a/very/long/path x", 6, {"/a/ver", "y/long", "/path", "x"}},
        {"empty", "", 5, {}},
        {"blank only", "   ", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wrapText(c.text, c.width), c.lines);
    }
}

}  // namespace
}  // namespace zel
