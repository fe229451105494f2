#include "core/Tokenizer.h"

#include <gtest/gtest.h>

using namespace zel;

TEST(Tokenizer, SplitsLinesByMode) {
    struct Case {
        const char* name;
        std::string line;
        int mode;
        std::vector<std::string> tokens;
    } cases[] = {
        {"key = value ! comment", "Portee = 600 ! en cm", 1, {"Portee", "600"}},
        {"rest of the line after #", "Titre # Poutre de rive  ! ok = #", 1,
         {"Titre", " Poutre de rive  ! ok = #"}},
        {"# at the end: no empty rest", "Titre #", 1, {"Titre"}},
        {"# glued to a token", "a#b c", 1, {"a", "b c"}},
        {"! glued to a token", "a!b c", 1, {"a"}},
        {"tabs and runs of separators", "\t a\t\t=  b== c ", 1, {"a", "b", "c"}},
        {"last character ends a token", "x", 1, {"x"}},
        {"only separators", " = \t ", 1, {}},
        {"comment first", "! all comment", 1, {}},
        {"empty line", "", 1, {}},
        {"path into folders", "/home/user/Projets/Poutre 1.ZEL", 2,
         {"home", "user", "Projets", "Poutre 1.ZEL"}},
        {"network share: no empty tokens", "//serveur/partage/a.ZEL", 2, {"serveur", "partage", "a.ZEL"}},
        {"blanks are no separators in a path", "a b/c=d", 2, {"a b", "c=d"}},
    };
    DecoupeurLigne tokenizer;
    for (const auto& c : cases) {
        BoundedArray<std::string> tokens;
        int count = -1;
        tokenizer.DecouperLigne(c.line, c.mode, tokens, count);
        ASSERT_EQ(count, static_cast<int>(c.tokens.size())) << c.name;
        if (count > 0) {
            EXPECT_EQ(tokens.lower(), 1) << c.name;
            EXPECT_EQ(tokens.upper(), count) << c.name;
        }
        for (int i = 1; i <= count; ++i)
            EXPECT_EQ(tokens[i], c.tokens[static_cast<size_t>(i - 1)]) << c.name << " token " << i;
    }
}

TEST(Tokenizer, NoTokenLeavesTheCallersArrayAndOtherModesKeepTheSet) {
    DecoupeurLigne tokenizer;
    BoundedArray<std::string> tokens(1, 2);
    tokens[1] = "kept";
    int count = 5;
    tokenizer.DecouperLigne("", 1, tokens, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tokens.upper(), 2);
    EXPECT_EQ(tokens[1], "kept");

    // Mode 7 keeps the path set of the previous call: blanks do not separate.
    tokenizer.DecouperLigne("a/b", 2, tokens, count);
    tokenizer.DecouperLigne("x y/z", 7, tokens, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tokens[1], "x y");
    EXPECT_EQ(tokenizer.NombreSeparateurs(), 1);

    DecoupeurLigne fresh;
    EXPECT_EQ(fresh.NombreSeparateurs(), 0);
    fresh.DecouperLigne("a b", 9, tokens, count);  // no set yet: one token
    ASSERT_EQ(count, 1);
    EXPECT_EQ(tokens[1], "a b");
    EXPECT_EQ(tokens.upper(), 1);  // the array grows to exactly the count
}

// The fields of a line of numbers: a comma or blanks between two, an empty
// field wherever a comma has nothing on one side.
TEST(Tokenizer, SplitsALineOfNumbersIntoFields) {
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> fields;
    } cases[] = {
        {"one number, right-aligned", "        0.030000", {"0.030000"}},
        {"empty line", "", {}},
        {"blanks alone", "   \t ", {}},
        {"two numbers", "0.03 0.01", {"0.03", "0.01"}},
        {"a decimal comma makes two", "0,030000", {"0", "030000"}},
        {"a tab separates", "0.0\t3", {"0.0", "3"}},
        {"commas with blanks around", "   0.300000,      355.000000 ,470", {"0.300000", "355.000000", "470"}},
        {"two commas", "1,,2", {"1", "", "2"}},
        {"a comma first", ",1", {"", "1"}},
        {"a comma last", "1,2, ", {"1", "2", ""}},
        {"text after a number", "600 kN", {"600", "kN"}},
        // A no-break space (U+00A0) is a blank as TrimField takes it; the
        // letter "à" (C3 A0) ends in its second byte and is no blank.
        {"a no-break space after", "  900.000000\xC2\xA0", {"900.000000"}},
        {"a no-break space before", "\xC2\xA0" "900.0", {"900.0"}},
        {"no-break spaces around a comma", "1\xC2\xA0,\xC2\xA0" "2", {"1", "2"}},
        {"a no-break space separates", "1\xC2\xA0" "2", {"1", "2"}},
        {"no-break spaces alone", "\xC2\xA0 \xC2\xA0", {}},
        {"a letter ending in A0 stays", "900\xC3\xA0", {"900\xC3\xA0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> fields;
        for (const LineField& f : splitLineFields(c.line))
            fields.push_back(f.text);
        EXPECT_EQ(fields, c.fields);
    }
    // Each field says where it stands, for a refusal to point at it.
    const std::vector<LineField> f = splitLineFields("  1 ,22");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].column, 2u);
    EXPECT_EQ(f[1].column, 5u);
}
