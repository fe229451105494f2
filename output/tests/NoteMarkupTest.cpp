#include "output/NoteMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

struct Attendu {
    bool code;
    char caractere;
    std::string texte;
    std::string suite;
};

void verifier(const std::string& ligne, const std::vector<Attendu>& attendus) {
    const std::vector<ElementNote> elements = elementsNote(ligne);
    ASSERT_EQ(elements.size(), attendus.size()) << ligne;
    for (size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(elements[i].code, attendus[i].code) << ligne << " element " << i;
        EXPECT_EQ(elements[i].caractere, attendus[i].caractere) << ligne << " element " << i;
        EXPECT_EQ(elements[i].texte, attendus[i].texte) << ligne << " element " << i;
        EXPECT_EQ(elements[i].suite, attendus[i].suite) << ligne << " element " << i;
    }
    EXPECT_TRUE(elements.back().finDeLigne) << ligne;
}

TEST(NoteMarkup, ParametersAreWholeCharacters) {
    verifier("\\T40V", {{true, 'T', "40", ""}, {false, 0, "V", ""}});
    // A parameter that is a letter of two or three bytes is the whole letter.
    verifier("\\T\xC3\xA9" "5x", {{true, 'T', "\xC3\xA9" "5", ""}, {false, 0, "x", ""}});
    verifier("\\C5\xE2\x82\xAC" "abc", {{true, 'C', "5\xE2\x82\xAC", "abc"}, {false, 0, "abc", ""}});
    verifier("\\B\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC" "N.BMP",
             {{true, 'B', "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", "N.BMP"}});
    // A line that ends inside the parameters, on a whole letter.
    verifier("\\D\xC3\xA0", {{true, 'D', "\xC3\xA0", ""}});
    // A code character that is a letter of two bytes is one unknown code.
    verifier("\\\xC3\xA9" "abc", {{true, '\xC3', "", ""}, {false, 0, "abc", ""}});
}

// The codes of a line as drawing reads them, its blanks around trimmed: a
// parameter is no code, nothing after a picture's colon is, a backslash
// ending the trimmed line is the code 0.
TEST(NoteMarkup, CodesOfALine) {
    const struct {
        std::string ligne, codes;
    } cas[] = {
        {"   ", ""},
        {"  \\G text\\g  ", "Gg"},
        {"\\D10\\G    1\\g\\t\\T\\G5x", "DGgtT"},  // \T takes "\G" as its two characters
        {"\\I\\B035:\\Gname\\g", "IB"},
        {"a \\   ", std::string("\0", 1)},
    };
    for (const auto& c : cas)
        EXPECT_EQ(codesNote(c.ligne), c.codes) << c.ligne;
}

}  // namespace
}  // namespace zel
