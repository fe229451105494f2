#include "core/Units.h"

#include "core/ErrorBox.h"
#include "core/Text.h"

#include <cassert>
#include <clocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zel {

void InitialiserUnites(DisplayUnits& units) {
    units.NomsUnitesForce.redim(0, 2);
    units.FacteursUnitesForce.redim(0, 2);
    units.NomsUnitesLongueur.redim(0, 2);
    units.FacteursUnitesLongueur.redim(0, 2);
    const char* forces[] = {"N", "daN", "kN"};
    const char* lengths[] = {"mm", "cm", "m"};
    const float factors[] = {10.0f, 1.0f, 0.01f};
    for (int i = 0; i <= 2; ++i) {
        units.NomsUnitesForce[i] = forces[i];
        units.NomsUnitesLongueur[i] = lengths[i];
        units.FacteursUnitesForce[i] = factors[i];
        units.FacteursUnitesLongueur[i] = factors[i];
    }
}

namespace {

// Force factor^pF x length factor^pL in double precision.
double conversionFactor(const DisplayUnits& units, float pF, float pL) {
    double force = units.FacteursUnitesForce[units.UniteForce];
    double length = units.FacteursUnitesLongueur[units.UniteLongueur];
    return checkedPow(length, pL) * checkedPow(force, pF);
}

// Right-aligns a text in the width of its mask.
std::string fixedWidth(std::string text, const std::string& mask) {
    if (text.size() < mask.size())
        text.insert(0, mask.size() - text.size(), ' ');
    return " " + text;
}

// Removes the final zeros of a text that holds a point (the point stays).
std::string withoutTrailingZeros(std::string text) {
    if (text.find('.') != std::string::npos)
        while (!text.empty() && text.back() == '0')
            text.pop_back();
    return text;
}

// Removes the zero of each "0E" pair, one after the other ("5.00000E-04" -> "5.E-04").
std::string withoutZerosBeforeExponent(std::string text) {
    for (size_t at; (at = text.find("0E")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

template <class Number>
std::string formatNumber(Number value) {
    double a = std::fabs(static_cast<double>(value));
    struct Band {
        double below;
        const char* mask;
        bool exponentForm;
    };
    static const Band bands[] = {
        {0.001, "0.00000E+00", true}, {0.01, "0.00000000", false}, {0.1, "0.0000000", false},
        {1, "0.000000", false},       {10, "0.00000", false},      {100, "0.0000", false},
        {1000, "0.000", false},       {10000, "0.00", false},      {100000, "0.0", false},
        {1000000, "0.", true}};
    const char* mask = "0.00000E+00";
    bool exponentForm = true;
    if (a == 0) {
        mask = "0";
    } else {
        for (const Band& band : bands) {
            if (a < band.below) {
                mask = band.mask;
                exponentForm = band.exponentForm;
                break;
            }
        }
    }
    std::string text = Trim(FormaterValeur(value, mask));
    return exponentForm ? withoutZerosBeforeExponent(text) : withoutTrailingZeros(text);
}

// The typed text with the locale's decimal mark turned into ".", read whole.
std::optional<double> typedNumber(const std::string& text) {
    std::string t = replaceFirst(Trim(text), localeDecimalMark(), ".");
    NumberReading r = readLeadingNumber(t);
    if (!r.whole)
        return std::nullopt;
    return r.value;
}

}  // namespace

std::string ConvertirUnites(const DisplayUnits& units, double value, float pF, float pL) {
    float display = toSingle(toSingle(value) * conversionFactor(units, pF, pL));
    return FormaterNombre(display);
}

float CINVERUNITES(const DisplayUnits& units, double value, float pF, float pL) {
    return guarded("CINVERUNITES", 0.0f, [&] {
        return toSingle(checkedDivide(toSingle(value), conversionFactor(units, pF, pL)));
    });
}

std::string FormaterValeur(double value, const std::string& mask) {
    return fixedWidth(Format(value, mask), mask);
}

std::string FormaterValeur(float value, const std::string& mask) {
    return fixedWidth(Format(value, mask), mask);
}

std::string FormaterNombre(double value) { return formatNumber(value); }
std::string FormaterNombre(float value) { return formatNumber(value); }

std::string localeDecimalMark() {
    const std::lconv* conventions = std::localeconv();
    if (!conventions || !conventions->decimal_point || !*conventions->decimal_point)
        return ".";
    return conventions->decimal_point;
}

double LireValeur(const std::string& text) {
    try {
        return typedNumber(text).value_or(0.0);
    } catch (const std::exception&) {
        return 0.0;
    }
}

bool EstNumerique(const std::string& text) {
    try {
        // Every typed value is kept as a Single: one beyond its range is
        // refused as letters are, not stored as the 0 of a failed conversion.
        const std::optional<double> value = typedNumber(text);
        return value && std::fabs(*value) <= std::numeric_limits<float>::max();
    } catch (const std::exception&) {
        return false;
    }
}

std::string texteBorne(const DisplayUnits& unites, double valeur, float pF, float pL) {
    std::string t = ConvertirUnites(unites, valeur, pF, pL);
    if (t.ends_with('.'))
        t.pop_back();
    return t;
}

std::string texteHorsPlage(const DisplayUnits& unites, double valeur, double min, double max,
                           float pF, float pL) {
    const std::string texte = texteBorne(unites, valeur, pF, pL);
    const bool auBas = valeur < min && texte == texteBorne(unites, min, pF, pL);
    const bool auHaut = valeur > max && texte == texteBorne(unites, max, pF, pL);
    if (!auBas && !auHaut)
        return texte;
    return plainText(toSingle(toSingle(valeur) * conversionFactor(unites, pF, pL)));
}

std::string nomUnite(const DisplayUnits& unites, float pF, float pL) {
    assert(pF == 0 || pF == 1);
    assert(pL == std::trunc(pL));
    const std::string force = pF == 1 ? unites.NomsUnitesForce[unites.UniteForce] : "";
    const std::string longueur = unites.NomsUnitesLongueur[unites.UniteLongueur];
    const auto puissance = [&](float p) { return longueur + (p == 1 ? "" : std::to_string(static_cast<int>(p))); };
    if (pL == 0)
        return force;
    if (pL < 0)
        return force + "/" + puissance(-pL);
    return force.empty() ? puissance(pL) : force + "." + puissance(pL);
}

std::string textePlage(const DisplayUnits& unites, double min, double max, float pF, float pL,
                       bool minExclu) {
    const std::string bas = texteBorne(unites, min, pF, pL);
    if (std::isinf(max)) {
        const std::string unite = nomUnite(unites, pF, pL);
        return std::string(minExclu ? "(> " : "(>= ") + bas + (unite.empty() ? "" : " " + unite) +
               ")";
    }
    return textePlage(bas, texteBorne(unites, max, pF, pL), nomUnite(unites, pF, pL), minExclu);
}

std::string textePlage(const std::string& min, const std::string& max, const std::string& unite,
                       bool minExclu) {
    const std::string u = unite.empty() ? "" : " " + unite;
    // A range that admits one value names it once: "(40 mm)".
    if (min == max && !minExclu)
        return "(" + min + u + ")";
    return std::string(minExclu ? "(> " : "(") + min + u + " - " + max + u + ")";
}

namespace {

// A bound as it comes back when its text in a refusal is typed in the same units.
double borneRelue(const DisplayUnits& unites, double borne, float pF, float pL) {
    if (!std::isfinite(borne))
        return borne;
    const double tapee = LireValeur(texteBorne(unites, borne, pF, pL));
    return pF == 0 && pL == 0 ? tapee : static_cast<double>(CINVERUNITES(unites, tapee, pF, pL));
}

}  // namespace

std::optional<double> valeurDansPlage(const DisplayUnits& unites, double valeur, double min,
                                      double max, float pF, float pL, bool minExclu) {
    if (minExclu ? !(valeur > min) : !(valeur >= std::min(min, borneRelue(unites, min, pF, pL))))
        return std::nullopt;
    if (!(valeur <= std::max(max, borneRelue(unites, max, pF, pL))))
        return std::nullopt;
    return std::clamp(valeur, min, max);
}

}  // namespace zel
