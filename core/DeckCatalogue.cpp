#include "core/DeckCatalogue.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <cmath>

namespace zel {

namespace {

constexpr size_t ChampsParBac = 9;

std::vector<std::string_view> champs(std::string_view ligne) {
    std::vector<std::string_view> parts;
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
    const std::string t = Trim(champ);
    if (t.empty())
        return std::nullopt;
    try {
        const NumberReading lu = readLeadingNumber(t);
        if (!lu.whole || !std::isfinite(lu.value))
            return std::nullopt;
        return toSingle(lu.value);
    } catch (const RuntimeError&) {
        // Beyond the range of a Double or a Single: no deck.
        return std::nullopt;
    }
}

// The name of a catalogue line: the text before its first comma.
std::string_view nomDeLigne(std::string_view ligne) { return ligne.substr(0, ligne.find(',')); }

bool listee(std::string_view ligne) {
    return !Trim(ligne).empty() && ligne.find(',') != std::string_view::npos;
}

}  // namespace

std::vector<std::string> ListeBacs(const std::string& chemin) {
    const TextLines lignes = readTextFile(chemin);
    std::vector<std::string> noms;
    for (size_t i = 1; i < lignes.size(); ++i)
        if (listee(lignes[i]))
            noms.emplace_back(nomDeLigne(lignes[i]));
    return noms;
}

std::optional<BacAcier> BacDeLigne(std::string_view ligne) {
    const std::vector<std::string_view> f = champs(ligne);
    if (f.size() != ChampsParBac)
        return std::nullopt;
    double v[ChampsParBac] = {};
    for (size_t i = 1; i < ChampsParBac; ++i) {
        const std::optional<double> n = nombre(f[i]);
        if (!n)
            return std::nullopt;
        v[i] = *n;
    }
    // Lengths from mm to cm, fy from N/mm2 to daN/cm2; M stays in daN/m2.
    const auto cm = [](double mm) { return static_cast<double>(toSingle(mm / 10.0)); };
    BacAcier bac;
    bac.Nom = std::string(f[0]);
    bac.LargeurB1 = cm(v[1]);
    bac.LargeurB2 = cm(v[2]);
    bac.Entraxe = cm(v[3]);
    bac.Hauteur = cm(v[4]);
    bac.HauteurHpg = cm(v[5]);
    bac.Epaisseur = cm(v[6]);
    bac.Masse = v[7];
    bac.LimiteElastique = toSingle(v[8] * 10.0);
    return bac;
}

std::optional<BacAcier> LireBac(const std::string& chemin, const std::string& nom) {
    const TextLines lignes = readTextFile(chemin);
    const std::string cherche = Trim(nom);
    for (size_t i = 1; i < lignes.size(); ++i)
        if (listee(lignes[i]) && Trim(nomDeLigne(lignes[i])) == cherche)
            return BacDeLigne(lignes[i]);
    return std::nullopt;
}

}  // namespace zel
