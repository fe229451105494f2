#pragma once
// Display units. Every calculation works in daN and cm; the user chooses the
// unit of force and of length in which values are shown and typed.

#include "core/BoundedArray.h"
#include "core/Numbers.h"

#include <concepts>
#include <optional>
#include <string>

namespace zel {

struct DisplayUnits {
    // Tables indexed 0 to 2, filled by InitialiserUnites.
    BoundedArray<std::string> NomsUnitesForce;
    BoundedArray<float> FacteursUnitesForce;
    BoundedArray<std::string> NomsUnitesLongueur;
    BoundedArray<float> FacteursUnitesLongueur;
    int UniteForce = 2;     // 0 N, 1 daN, 2 kN
    int UniteLongueur = 0;  // 0 mm, 1 cm, 2 m
};

// Fills the four tables: N, daN, kN and mm, cm, m with the factors 10, 1, 0.01
// (Singles) that take daN and cm to each unit.
void InitialiserUnites(DisplayUnits& units);

// The display text of an internal value in the current display units: the
// value times the force factor to the power pF and the length factor to the
// power pL (force (1, 0), length (0, 1), stress (1, -2), moment (1, 1)), kept
// as a Single and written by FormaterNombre. The value is taken as a Single.
// An index outside 0..2 or tables not filled raise "Subscript out of range"
// to the caller, a value beyond the Single range "Overflow".
std::string ConvertirUnites(const DisplayUnits& units, double value, float pF, float pL);
// The internal value of a display value: value / (length factor^pL x force
// factor^pF), as a Single. On an error it beeps, shows "[CINVERUNITES]:" and
// the error text and returns 0.
float CINVERUNITES(const DisplayUnits& units, double value, float pF, float pL);

// The fixed-width text of every number written to a file: one blank, then the
// value formatted with the mask (see Format in core/Numbers.h), right-aligned
// in as many characters as the mask has (a longer text is written whole),
// with "." as decimal mark whatever the locale: 1.35 with "0.000" gives
// " 1.350", 7 with "###0" gives "    7".
std::string FormaterValeur(double value, const std::string& mask);
std::string FormaterValeur(float value, const std::string& mask);
template <std::integral T>
std::string FormaterValeur(T value, const std::string& mask) {
    return FormaterValeur(static_cast<double>(value), mask);
}

// The display text of a number with a precision that follows its magnitude:
// 0.5 -> "0.5", 3 -> "3.", 6000 -> "6000.", 0.0005 -> "5.E-04", 2000000 -> "2.E+06".
std::string FormaterNombre(double value);
std::string FormaterNombre(float value);
template <std::integral T>
std::string FormaterNombre(T value) {
    return FormaterNombre(static_cast<double>(value));
}

// The decimal mark of the current C locale ("," in French or German, ".").
std::string localeDecimalMark();

// The number typed in a box: the trimmed text, with "." or the locale's
// decimal mark, read whole; 0 for an empty text, a text that is not wholly a
// number ("1,500" in an English locale, "12 abc") and on any error. A typed
// number is never read as its leading part.
double LireValeur(const std::string& text);
// True when LireValeur reads the text whole as a number within the range of a
// Single: "1.5" in any locale, "1,5" where "," is the decimal mark; False for
// an empty or blank text and for "1E+39".
bool EstNumerique(const std::string& text);

// A bound of a message's detail in the display units (ConvertirUnites with
// the powers of force and length), without the point FormaterNombre leaves
// after a whole number: "200", not "200.".
std::string texteBorne(const DisplayUnits& unites, double valeur, float pF, float pL);

// The value a refusal names beside its range, as texteBorne writes it; when
// that text reads as a bound the value lies beyond (20.00001 m shown as
// "20000" against "(0 mm - 20000 mm)"), with every digit of the Single, so
// that the value shown is visibly outside: "20000.01".
std::string texteHorsPlage(const DisplayUnits& unites, double valeur, double min, double max,
                           float pF, float pL);

// The name of the display unit of the powers of force and length: "mm" for
// (0, 1), "kN/m2" for (1, -2), "kN" for (1, 0), "kN.m" for (1, 1), "" for a
// pure number.
std::string nomUnite(const DisplayUnits& unites, float pF, float pL);

// The range a refusal names, in the unit its box shows and with that unit
// after each bound: "(80 mm - 800 mm)" for 8 to 80 cm shown in mm. The
// bounds are in internal units; a box shown in its own units (a deck's
// sheet thickness in mm) passes those units. Every bound a refusal names is
// admitted, or marked excluded: a lower bound the value must lie above reads
// "(> 0 mm - 5 mm)". An infinite max gives a range with no upper bound:
// "(>= 0 kN/m2)", "(> 0 kN/m2)". Bounds that read the same name the one
// value admitted: "(40 mm)".
std::string textePlage(const DisplayUnits& unites, double min, double max, float pF, float pL,
                       bool minExclu = false);
// The same with bounds already written: "(0.2 % - 5 %)".
std::string textePlage(const std::string& min, const std::string& max, const std::string& unite,
                       bool minExclu = false);

// A typed value (internal units, as CINVERUNITES gives it) against the range
// textePlage names for the same units: the value, or nothing when the range
// refuses it. A bound typed as the refusal shows it comes back through the
// Single conversions a little beyond the bound (1.E-05 kN/mm2 is
// 0.100000001 daN/cm2): it is admitted, and given back as the bound itself,
// so that what is stored lies within the range exactly. An excluded lower
// bound is refused however it is typed.
std::optional<double> valeurDansPlage(const DisplayUnits& unites, double valeur, double min,
                                      double max, float pF, float pL, bool minExclu = false);

}  // namespace zel
