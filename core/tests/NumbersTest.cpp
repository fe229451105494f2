#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zel;

TEST(Numbers, IntFloorsFixTruncatesRoundingGoesToTheEven) {
    struct Case { double x, floor, trunc, even; } cases[] = {
        {2.5, 2, 2, 2}, {3.5, 3, 3, 4}, {-2.5, -3, -2, -2}, {-3.5, -4, -3, -4},
        {0.5, 0, 0, 0}, {1.5, 1, 1, 2}, {2.6, 2, 2, 3}, {-0.4, -1, -0, -0}, {7, 7, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Int(c.x), c.floor) << c.x;
        EXPECT_EQ(Fix(c.x), c.trunc) << c.x;
        EXPECT_EQ(roundHalfEven(c.x), c.even) << c.x;
    }
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CLng(-3.5), -4);
    EXPECT_THROW(toSingle(1e39), RuntimeError);
    EXPECT_EQ(toSingle(0.1), 0.1f);
}

TEST(Numbers, FormatMasksRoundHalfAwayFromZero) {
    // Expected texts worked by hand from the decimal value of each number.
    struct Case { double value; const char* mask; const char* expected; } cases[] = {
        {1.35, "0.000", "1.350"},
        {1.35, "0.0", "1.4"},          // half away from zero, not to the even (1.4)
        {1.25, "0.0", "1.3"},          // to the even would give 1.2
        {-1.25, "0.0", "-1.3"},
        {2.675, "0.00", "2.68"},       // binary 2.67499999... but decimal 2.675
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {-0.001, "0.00", "0.00"},      // rounds to zero: no sign
        {7, "###0", "7"},
        {0, "#0", "0"},
        {12345, "#0", "12345"},
        {3, "00", "03"},
        {7, "0000", "0007"},
        {5.5, "00.000000", "05.500000"},
        {123.456, "00.000000", "123.456000"},
        {20, "0.#", "20."},            // the point of the mask is always written
        {20.26, "0.#", "20.3"},
        {3, "0.", "3."},
        {0.5, "#.00", ".50"},
        {99.996, "0.00", "100.00"},    // carry into a new digit
        {1234567.891, "######0.00", "1234567.89"},
        {0.0005, "0.00000E+00", "5.00000E-04"},
        {123456, "0.000000E+00", "1.234560E+05"},
        {-0.00123, "0.000000E+00", "-1.230000E-03"},
        {0, "0.000000E+00", "0.000000E+00"},
        {9.9999996, "0.00000E+00", "1.00000E+01"},  // mantissa carry moves the exponent
        {2e-300, "0.0E+00", "2.0E-300"},
        {1500, "0.0E-00", "1.5E03"},   // "E-" signs only a negative exponent
        {12, "@@@@@@@@", "      12"},
        {-0.5, "@@@@@@@@", "    -0.5"},
        {123456789, "@@@@@@@@", "123456789"},  // longer than the mask: whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " " << c.mask;
}

TEST(Numbers, FormatOfASingleUsesItsSevenDigits) {
    // 2.675f is 2.67499995... in binary; as a Single its text is 2.675, which
    // rounds half away to 2.68. As a Double of the same bits it stays below.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(Format(0.1f, "0.000000000"), "0.100000000");
    EXPECT_EQ(Format(42, "###0"), "42");
}

// A catalogue's Single taken as the decimal of its table: 297 mm in cm is
// the Single 29.70000076.., whose six decimals (29.700001) are not 29.7.
TEST(Numbers, ASingleStandsForItsShortestDecimal) {
    const struct {
        float single;
        double decimal;
    } cases[] = {{12.7f, 12.7}, {1.27f, 1.27}, {29.7f, 29.7}, {55.33f, 55.33}, {0.1f, 0.1},
                 {16.0f, 16.0}, {-0.38f, -0.38}, {1.2345678f, 1.2345678}};
    for (const auto& c : cases)
        EXPECT_EQ(decimalOfSingle(c.single), c.decimal) << c.decimal;
    EXPECT_TRUE(std::isnan(decimalOfSingle(std::numeric_limits<float>::quiet_NaN())));
}

TEST(Numbers, FormatRefusesWhatIsNotANumber) {
    EXPECT_THROW(Format(std::numeric_limits<double>::quiet_NaN(), "0.00"), RuntimeError);
    EXPECT_THROW(Format(std::numeric_limits<double>::infinity(), "0"), RuntimeError);
}

TEST(Numbers, PlainTextAsTheOldConversion) {
    struct Case { double value; const char* expected; } cases[] = {
        {0, "0"}, {0.5, "0.5"}, {-3, "-3"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},
        {123456789012345, "123456789012345"}, {1e15, "1E+15"}, {1.5e-7, "1.5E-07"},
        {0.1 + 0.2, "0.3"}};  // 15 significant digits hide the binary error
    for (const auto& c : cases)
        EXPECT_EQ(plainText(c.value), c.expected) << c.value;
    EXPECT_EQ(plainText(0.1f), "0.1");
    EXPECT_EQ(plainText(1e7f), "1E+07");
}

TEST(Numbers, FormatIsTheSameInEveryLocale) {
    for (const char* name : test::TestLocales) {
        test::ScopedLocale locale(name);
        ASSERT_TRUE(locale.active()) << name << " is not generated";
        EXPECT_EQ(Format(1234.5, "######0.00"), "1234.50") << name;
        EXPECT_EQ(Format(0.00123, "0.000000E+00"), "1.230000E-03") << name;
        EXPECT_EQ(Format(-0.5, "@@@@@@@@"), "    -0.5") << name;
        EXPECT_DOUBLE_EQ(Val("1.5"), 1.5) << name;
    }
}

TEST(Numbers, ValReadsTheLeadingNumberWithAPointOnly) {
    struct Case { const char* text; double value; bool whole; } cases[] = {
        {"", 0, false},
        {"   ", 0, false},
        {"abc", 0, false},
        {"12", 12, true},
        {"  -3.25  ", -3.25, true},
        {"+.5", 0.5, true},
        {"5.", 5, true},
        {"1 2 3", 123, true},        // blanks inside the number are skipped
        {"\t4\t2", 42, true},
        {"12abc", 12, false},
        {"1,5", 1, false},           // "," is no decimal mark for Val
        {"1.5.3", 1.5, false},
        {"2E3", 2000, true},
        {"2.5e-2", 0.025, true},
        {"1D2", 100, true},
        {"1e", 1, false},            // an exponent without digits is not read
        {"-", 0, false},
        {".", 0, false},
        {"1e-400", 0, true},         // below the range of a Double: 0
        {"3.65 - v", 3.65, false},
    };
    for (const auto& c : cases) {
        NumberReading r = readLeadingNumber(c.text);
        EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(r.whole, c.whole) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_THROW(Val("1e400"), RuntimeError);
}

// A value a file brings is one number or none: what Val would read from
// the start of a longer text is refused.
TEST(Numbers, AWholeNumberIsTheWholeText) {
    const std::pair<const char*, double> nombres[] = {
        {"1000", 1000}, {"  1.4\t", 1.4}, {"-3.25", -3.25}, {"+.5", 0.5}, {"5.", 5},
        {"2E3", 2000}, {"1D2", 100}, {"1e-400", 0},
        // A no-break space (U+00A0) around a number is a blank, as a
        // spreadsheet leaves it after a value.
        {"9\xC2\xA0", 9}, {"\xC2\xA0" "9", 9}, {"\xC2\xA0 9\t\xC2\xA0", 9}};
    for (const auto& [texte, valeur] : nombres) {
        const std::optional<double> lu = readWholeNumber(texte);
        ASSERT_TRUE(lu.has_value()) << '"' << texte << '"';
        EXPECT_DOUBLE_EQ(*lu, valeur) << '"' << texte << '"';
    }
    for (const char* texte : {"", "  ", "1,000", "0,03", "1.4 2", "1 000", "0.03 0.01", "12abc",
                              "0x4", "1e", "-", ".", "1.5.3", "nan", "inf", "1000 !",
                              // one inside splits two numbers; "à" ends in the byte A0
                              "1\xC2\xA0" "000", "\xC2\xA0", "9\xC3\xA0"})
        EXPECT_FALSE(readWholeNumber(texte).has_value()) << '"' << texte << '"';
    // Beyond a Double: an infinity for the caller's range to refuse.
    EXPECT_EQ(readWholeNumber("1e400"), HUGE_VAL);
    EXPECT_EQ(readWholeNumber("-1E+400"), -HUGE_VAL);
}

TEST(Numbers, VersionsCompareAsExactDecimals) {
    struct Case { const char* a; const char* b; int sign; } cases[] = {
        {"3.65", "3.65", 0},
        {"3.65", "3.650", 0},
        {"3.205", "3.65", -1},   // 3.205 < 3.650, though 205 > 65 as whole numbers
        {"3.7", "3.65", 1},
        {"1.31", "3.65", -1},
        {"10.1", "9.99", 1},
        {"03.65", "3.65", 0},
        {"", "0", 0},
        {"-1", "0.5", -1},
        {"-1.5", "-1.25", -1},
        {"3.65", "3.6500000000000001", -1},  // equal as Doubles, not as decimals
    };
    for (const auto& c : cases) {
        int r = compareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        int back = compareVersions(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}
