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
