#include "core/RuntimeError.h"
#include "core/Units.h"
#include "platform/headless/HeadlessPlatform.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

using namespace zel;

namespace {

DisplayUnits unitsIn(int force, int length) {
    DisplayUnits units;
    InitialiserUnites(units);
    units.UniteForce = force;
    units.UniteLongueur = length;
    return units;
}

}  // namespace

TEST(Units, TablesHoldTheThreeUnitsOfForceAndLength) {
    DisplayUnits units;
    InitialiserUnites(units);
    EXPECT_EQ(units.NomsUnitesForce.lower(), 0);
    EXPECT_EQ(units.NomsUnitesForce.upper(), 2);
    EXPECT_EQ(units.NomsUnitesForce[0], "N");
    EXPECT_EQ(units.NomsUnitesForce[2], "kN");
    EXPECT_EQ(units.NomsUnitesLongueur[0], "mm");
    EXPECT_EQ(units.NomsUnitesLongueur[2], "m");
    // 1 daN = 10 N = 0.01 kN; 1 cm = 10 mm = 0.01 m.
    EXPECT_EQ(units.FacteursUnitesForce[0], 10.0f);
    EXPECT_EQ(units.FacteursUnitesForce[1], 1.0f);
    EXPECT_EQ(units.FacteursUnitesLongueur[2], 0.01f);
    EXPECT_EQ(units.UniteForce, 2);
    EXPECT_EQ(units.UniteLongueur, 0);
}

TEST(Units, ConversionToDisplayAndBack) {
    struct Case {
        int force, length;
        float internal, pF, pL;
        const char* shown;
    } cases[] = {
        // A span of 600 cm: 6000 mm, 600 cm, 6 m.
        {2, 0, 600, 0, 1, "6000."},
        {2, 1, 600, 0, 1, "600."},
        {2, 2, 600, 0, 1, "6."},
        // A stress of 2350 daN/cm2: x 10 / 10^2 = 235 N/mm2; x 0.01 / 10^2 = 0.235 kN/mm2.
        {0, 0, 2350, 1, -2, "235."},
        {2, 0, 2350, 1, -2, "0.235"},
        // A moment of 1.5e6 daN.cm: x 0.01 x 0.01 = 150 kN.m.
        {2, 2, 1.5e6f, 1, 1, "150."},
        // A load of 25 daN/cm: x 0.01 / 0.01 = 25 kN/m.
        {2, 2, 25, 1, -1, "25."},
        // A force of 12.5 daN: 125 N.
        {0, 1, 12.5f, 1, 0, "125."},
    };
    for (const auto& c : cases) {
        DisplayUnits units = unitsIn(c.force, c.length);
        EXPECT_EQ(ConvertirUnites(units, c.internal, c.pF, c.pL), c.shown)
            << c.internal << " in units " << c.force << "," << c.length;
        float back = CINVERUNITES(units, static_cast<float>(Val(c.shown)), c.pF, c.pL);
        EXPECT_NEAR(back, c.internal, 1e-6 * c.internal) << c.shown;
    }
    // 235 N/mm2 back to daN/cm2: 235 / (10^-2 x 10) = 2350.
    EXPECT_FLOAT_EQ(CINVERUNITES(unitsIn(0, 0), 235, 1, -2), 2350);
}

TEST(Units, TablesNotFilledOrAnIndexOutOfRange) {
    HeadlessPlatform headless;
    ScopedPlatform scoped(headless);
    DisplayUnits empty;
    EXPECT_THROW(ConvertirUnites(empty, 1, 0, 1), RuntimeError);
    EXPECT_EQ(CINVERUNITES(empty, 1, 0, 1), 0.0f);
    DisplayUnits wrong = unitsIn(3, 0);
    EXPECT_THROW(ConvertirUnites(wrong, 1, 1, 0), RuntimeError);
    EXPECT_EQ(CINVERUNITES(wrong, 1, 1, 0), 0.0f);
    EXPECT_THROW(ConvertirUnites(unitsIn(0, 0), 1e300, 1, 0), RuntimeError);
    EXPECT_EQ(CINVERUNITES(unitsIn(0, 0), 1e300, 1, 0), 0.0f);
    ASSERT_EQ(headless.messages.size(), 3u);
    EXPECT_EQ(headless.messages[0].text, "[CINVERUNITES]:Subscript out of range");
    EXPECT_EQ(headless.messages[2].text, "[CINVERUNITES]:Overflow");
    EXPECT_EQ(headless.beeps, 3);
}

TEST(Units, FormaterValeurWritesAFixedWidthFieldWithAPoint) {
    // One blank, then the text right-aligned to the width of the mask.
    struct Case { double value; const char* mask; const char* expected; } cases[] = {
        {1.35, "0.000", " 1.350"},
        {7, "###0", "    7"},
        {12.5, "0.000", " 12.500"},         // wider than the mask: not cut
        {-1.5, "0.00", " -1.50"},           // the sign inside the field
        {-12.5, "0.000", " -12.500"},
        {2, "0", " 2"},
        {12, "@@@@@@@@", "       12"},   // 9 characters: blank + 8
        {0.0005, "0.000000E+00", " 5.000000E-04"},
        {3.65, "0.00", " 3.65"},
        {20, "0.#", " 20."},
        {5, "00", " 05"},
    };
    for (const char* name : test::TestLocales) {
        test::ScopedLocale locale(name);
        ASSERT_TRUE(locale.active()) << name << " is not generated";
        for (const auto& c : cases)
            EXPECT_EQ(FormaterValeur(c.value, c.mask), c.expected)
                << c.value << " " << c.mask << " in " << name;
        EXPECT_EQ(FormaterValeur(int16_t{7}, "###0"), "    7");
        EXPECT_EQ(FormaterValeur(2.5f, "0.00"), " 2.50");
    }
}

TEST(Units, FormaterNombreFollowsTheMagnitude) {
    struct Case { double value; const char* expected; } cases[] = {
        {0, "0"},
        {0.0005, "5.E-04"},
        {0.00123, "0.00123"},      // the 0.001..0.01 band, as 0.005 below
        {0.001, "0.001"},          // band limit: 0.001 is in the "0.00000000" band
        {0.005, "0.005"},
        {0.01, "0.01"},
        {0.5, "0.5"},
        {1, "1."},
        {2.5, "2.5"},
        {3, "3."},
        {12.25, "12.25"},
        {6000, "6000."},
        {12345.67, "12345.7"},
        {123456.7, "123457."},     // rounded to a whole number, point kept
        {999999.4, "999999."},
        {1000000, "1.E+06"},
        {2000000, "2.E+06"},
        {2345678, "2.34568E+06"},
        {-2.5, "-2.5"},
        {-0.0005, "-5.E-04"},
        {1.0 / 3.0, "0.333333"},
    };
    for (const char* name : test::TestLocales) {
        test::ScopedLocale locale(name);
        ASSERT_TRUE(locale.active()) << name;
        for (const auto& c : cases)
            EXPECT_EQ(FormaterNombre(c.value), c.expected) << c.value << " in " << name;
    }
}

TEST(Units, TypedNumbersAreReadWholeOrRefused) {
    struct Case {
        const char* locale;
        const char* text;
        bool numeric;
        double value;
    } cases[] = {
        {"C", "", false, 0},
        {"C", "   ", false, 0},
        {"C", " 1.5 ", true, 1.5},
        {"C", "-2", true, -2},
        {"C", "1e3", true, 1000},
        {"C", "abc", false, 0},
        {"C", "12 abc", false, 0},        // never read as its leading part
        {"en_US.UTF-8", "1.5", true, 1.5},
        {"en_US.UTF-8", "1,500", false, 0},  // not 1, not 1.5: refused
        {"en_US.UTF-8", "1,5", false, 0},
        {"fr_FR.UTF-8", "1,5", true, 1.5},
        {"fr_FR.UTF-8", "1.5", true, 1.5},
        {"fr_FR.UTF-8", "-0,25", true, -0.25},
        {"fr_FR.UTF-8", "1 500,5", true, 1500.5},  // blanks inside are skipped
        {"fr_FR.UTF-8", "1,5,3", false, 0},
        {"fr_FR.UTF-8", "1.500,5", false, 0},
        {"de_DE.UTF-8", "2,75", true, 2.75},
        {"de_DE.UTF-8", "2.75", true, 2.75},
        {"de_DE.UTF-8", "", false, 0},
        {"C", "1e999", false, 0},          // overflow: refused silently
        // Typed values are Singles: beyond FLT_MAX = 3.4028235E+38 a number
        // is refused like letters (its reading alone is no test).
        {"C", "3.4e38", true, 3.4e38},
        {"C", "1e39", false, 1e39},
        {"fr_FR.UTF-8", "-1E+39", false, -1e39},
    };
    for (const auto& c : cases) {
        test::ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.active()) << c.locale;
        EXPECT_EQ(EstNumerique(c.text), c.numeric) << '"' << c.text << "\" in " << c.locale;
        EXPECT_DOUBLE_EQ(LireValeur(c.text), c.value) << '"' << c.text << "\" in " << c.locale;
    }
}

TEST(Units, LocaleDecimalMark) {
    struct Case { const char* locale; const char* mark; } cases[] = {
        {"C", "."}, {"en_US.UTF-8", "."}, {"fr_FR.UTF-8", ","}, {"de_DE.UTF-8", ","}};
    for (const auto& c : cases) {
        test::ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.active()) << c.locale;
        EXPECT_EQ(localeDecimalMark(), c.mark) << c.locale;
    }
}

// The one form of every range a refusal names: both bounds admitted, "(> "
// before a lower bound the value must lie above, "(>= " or "(> " before the
// only bound of a range open upwards.
TEST(Units, ARangeMarksTheBoundItExcludes) {
    const DisplayUnits mm = unitsIn(2, 0);
    const double infini = std::numeric_limits<double>::infinity();
    // A deck sheet 0 to 0.5 cm thick, above 0: (> 0 mm - 5 mm).
    EXPECT_EQ(textePlage(mm, 0, 0.5, 0, 1), "(0 mm - 5 mm)");
    EXPECT_EQ(textePlage(mm, 0, 0.5, 0, 1, true), "(> 0 mm - 5 mm)");
    // A stress from 0 daN/cm2 up: 0 kN/mm2.
    EXPECT_EQ(textePlage(mm, 0, infini, 1, -2), "(>= 0 kN/mm2)");
    EXPECT_EQ(textePlage(mm, 0, infini, 1, -2, true), "(> 0 kN/mm2)");
    EXPECT_EQ(textePlage("0", "1", ""), "(0 - 1)");
    // One value admitted: named once.
    EXPECT_EQ(textePlage(mm, 4, 4, 0, 1), "(40 mm)");
    EXPECT_EQ(textePlage("2", "2", ""), "(2)");
    EXPECT_EQ(textePlage("0", "1000", "daN/m2", true), "(> 0 daN/m2 - 1000 daN/m2)");
}

// Every bound a refusal names is admitted when it is typed as the refusal
// shows it, in every display unit, and is given back within the range
// exactly (a value the conversion takes a Single's rounding beyond the bound
// is the bound), so that what is stored never lies outside it; an excluded
// bound is refused, and values beyond the bounds are refused.
TEST(Units, ABoundARefusalNamesIsAdmittedWhenTypedAsShown) {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    struct Plage {
        const char* quoi;
        double min, max;  // internal units
        float pF, pL;
        bool minExclu;
    } plages[] = {
        // A precast unit of at most 0.1 daN/cm2 = 1 N/cm2 = 1E-05 kN/mm2: typed
        // so, it came back 0.100000001 daN/cm2 and was refused.
        {"precast unit weight", 0, 0.1, 1, -2, false},
        // What a project file holds of a load: 1E+07 daN, daN/cm, daN/cm2.
        {"point load", 0, 1e7, 1, 0, false},
        {"line load", 0, 1e7, 1, -1, false},
        {"surface load", 0, 1e7, 1, -2, false},
        // The deck and stud boxes: above 0 and within the physical ranges.
        {"deck sheet", 0, 0.5, 0, 1, true},
        {"deck dimension", 0, 100, 0, 1, true},
        {"yield strength", 0, 20000, 1, -2, true},
        {"stud height", 0, 50, 0, 1, true},
        // Slab depth 8 to 80 cm, stud diameter 1.55 to 2.25 cm, bar strength.
        {"slab depth", 8, 80, 0, 1, false},
        {"stud diameter", 1.55, 2.25, 0, 1, false},
        {"bar strength", 4000, 6000, 1, -2, false},
        {"reinforcement ratio", 0.2, 5, 0, 0, false},
    };
    for (const Plage& p : plages)
        for (int force = 0; force <= 2; ++force)
            for (int longueur = 0; longueur <= 2; ++longueur) {
                const DisplayUnits u = unitsIn(force, longueur);
                SCOPED_TRACE(std::string(p.quoi) + " " + textePlage(u, p.min, p.max, p.pF, p.pL, p.minExclu));
                // A bound's text typed back, as a box reads it.
                const auto tapee = [&](double borne) {
                    const double v = Val(texteBorne(u, borne, p.pF, p.pL));
                    return p.pF == 0 && p.pL == 0 ? v : static_cast<double>(CINVERUNITES(u, v, p.pF, p.pL));
                };
                const auto admise = [&](double v) {
                    return valeurDansPlage(u, v, p.min, p.max, p.pF, p.pL, p.minExclu);
                };
                // Within the range exactly, and the bound within the Single's
                // rounding of the conversion.
                const auto surLaBorne = [&](double borne) {
                    const std::optional<double> v = admise(tapee(borne));
                    ASSERT_TRUE(v.has_value());
                    EXPECT_GE(*v, p.min);
                    EXPECT_LE(*v, p.max);
                    EXPECT_NEAR(*v, borne, 1e-6 * p.max);
                };
                surLaBorne(p.max);
                if (p.minExclu) {
                    EXPECT_EQ(admise(tapee(p.min)), std::nullopt);
                } else {
                    surLaBorne(p.min);
                }
                EXPECT_EQ(admise((p.min + p.max) / 2), std::optional<double>((p.min + p.max) / 2));
                EXPECT_EQ(admise(p.max * 1.0001), std::nullopt);
                EXPECT_EQ(admise(p.min - 0.0001 * p.max), std::nullopt);
            }
    EXPECT_TRUE(headless.messages.empty());
}
