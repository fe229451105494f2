#include "core/TextCatalogue.h"

#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/Text.h"

#include <cmath>

namespace zel {

namespace {

std::vector<std::string_view> champs(std::string_view ligne) {
    std::vector<std::string_view> parts;
    // Each comma ends a field, so "a,,b," gives four fields, the last one empty. A line without a
    // comma is one field.
    for (size_t debut = 0;;) {
        const size_t virgule = ligne.find(',', debut);
        parts.push_back(ligne.substr(debut, virgule == std::string_view::npos
                                                ? std::string_view::npos
                                                : virgule - debut));
        if (virgule == std::string_view::npos)
            return parts;
        debut = virgule + 1;
    }
}

// A field that is a whole number with "." as decimal mark, kept as a Single.
std::optional<double> nombre(std::string_view champ) {
    // Trim removes spaces only, so an empty or all-space field is no number.
    const std::string t = Trim(champ);
    if (t.empty())
        return std::nullopt;
    try {
        const NumberReading lu = readLeadingNumber(t);
        // A field read only in part, or an infinite or NaN value, gives no entry.
        if (!lu.whole || !std::isfinite(lu.value))
            return std::nullopt;
        return toSingle(lu.value);
    } catch (const RuntimeError&) {
        // Beyond the range of a Double or a Single: no entry.
        return std::nullopt;
    }
}

}  // namespace

std::string_view nomDeLigne(std::string_view ligne) { return ligne.substr(0, ligne.find(',')); }

// Index 1 skips the header, so a file holding only a header lists nothing.
std::vector<std::string> nomsListes(const TextLines& lignes, const LigneListee& listee) {
    std::vector<std::string> noms;
    for (size_t i = 1; i < lignes.size(); ++i)
        if (listee(lignes[i]))
            noms.emplace_back(nomDeLigne(lignes[i]));
    return noms;
}

std::optional<std::string_view> ligneDuNom(const TextLines& lignes, const std::string& nom,
                                           const LigneListee& listee) {
    // Both names are trimmed of spaces only, so " S355" and "S355 " match.
    const std::string cherche = Trim(nom);
    for (size_t i = 1; i < lignes.size(); ++i)
        if (listee(lignes[i]) && Trim(nomDeLigne(lignes[i])) == cherche)
            return lignes[i];
    return std::nullopt;
}

std::optional<double> nombreDuChamp(std::string_view ligne, size_t champ) {
    const std::vector<std::string_view> f = champs(ligne);
    // A field past the last one gives nothing: "a,1" has fields 0 and 1, so champ 2 gives nothing.
    return champ < f.size() ? nombre(f[champ]) : std::nullopt;
}

std::optional<double> simpleConverti(double valeur, double facteur) {
    try {
        // The product is formed as a Double, and toSingle raises when it exceeds a Single: 3.4E+38
        // x 10 gives nothing.
        return SimpleEnregistrable(toSingle(valeur * facteur));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<std::vector<double>> nombresDeLigne(std::string_view ligne, size_t nombreChamps) {
    const std::vector<std::string_view> f = champs(ligne);
    // An exact count means a missing or extra comma rejects the whole line.
    if (f.size() != nombreChamps)
        return std::nullopt;
    std::vector<double> valeurs(nombreChamps, 0.0);
    // Index 1 skips the name: "HI,1.5,2" with 3 fields gives {0, 1.5, 2}.
    for (size_t i = 1; i < nombreChamps; ++i) {
        const std::optional<double> n = nombre(f[i]);
        if (!n)
            return std::nullopt;
        valeurs[i] = *n;
    }
    return valeurs;
}

}  // namespace zel
