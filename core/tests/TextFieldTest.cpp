// A text field read from a file (a grade, a class, a name) is compared
// without the blanks and tabs around it, never without those inside it.

#include "core/FireClasses.h"
#include "core/InputRules.h"
#include "core/PhysicalRanges.h"
#include "core/Text.h"

#include <gtest/gtest.h>

#include <utility>

namespace zel {
namespace {

TEST(TrimField, BlanksAndTabsAtEitherEndGoThoseInsideStay) {
    const std::pair<const char*, const char*> cas[] = {
        {"S355", "S355"},           {"S355 ", "S355"},       {" S355", "S355"},
        {"S355\t", "S355"},         {"\tS355", "S355"},      {" \t S355 \t ", "S355"},
        {"/home/u/My Tables/", "/home/u/My Tables/"},        {"\t/a b\tc/ ", "/a b\tc/"},
        {"", ""},                   {" \t \t", ""},          {"\r", "\r"},
        // The no-break space (U+00A0) a word processor or a spreadsheet
        // leaves after a grade is a blank too; one inside a name stays.
        {"S355\xC2\xA0", "S355"},   {"\xC2\xA0 S355\t\xC2\xA0", "S355"},
        {"\xC2\xA0", ""},          {"Dalle\xC2\xA0" "20", "Dalle\xC2\xA0" "20"},
        {"alvéolée\xC2\xA0", "alvéolée"},  // a letter ending in the byte A0 stays whole
        {"\xC3\xA0", "\xC3\xA0"},  // "à": its second byte is no blank
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(TrimField(texte), attendu) << testing::PrintToString(texte);
    // The old platform's Trim takes blanks only, as the texts the program
    // writes are trimmed.
    EXPECT_EQ(Trim("\tS355 "), "\tS355");
}

// Where the project reader and the data check look a class or a grade up,
// a tab around it is a blank: "R60" and a tab was refused as no fire class.
TEST(TrimField, GradesAndClassesAreLookedUpWithoutTheTabsAroundThem) {
    for (const char* classe : {"C25/30", "C25/30\t", "\tC25/30 ", " C25/30"})
        EXPECT_TRUE(ClasseBetonBienFormee(classe)) << testing::PrintToString(classe);
    EXPECT_FALSE(ClasseBetonBienFormee("C25\t/30"));
    for (const char* classe : {"R60", "R60\t", " \tR60 ", "R60 "})
        EXPECT_EQ(MinutesClasseFeu(classe), 60) << testing::PrintToString(classe);
    EXPECT_EQ(MinutesClasseFeu("R 60"), 0);
    EXPECT_TRUE(ClasseBetonBienFormee("C25/30\xC2\xA0"));
    EXPECT_EQ(MinutesClasseFeu("\xC2\xA0R60"), 60);
    for (const char* nuance : {"S355", "\tS355", " S355\t", "S355\xC2\xA0"})
        EXPECT_EQ(FyNominalNuance(nuance).value_or(0), 355.0) << testing::PrintToString(nuance);
}

}  // namespace
}  // namespace zel
