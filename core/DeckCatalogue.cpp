#include "core/DeckCatalogue.h"

#include "core/Numbers.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/TextCatalogue.h"

namespace zel {

namespace {

constexpr size_t ChampsParBac = 9;

bool listee(std::string_view ligne) {
    return !Trim(ligne).empty() && ligne.find(',') != std::string_view::npos;
}

}  // namespace

std::vector<std::string> ListeBacs(const std::string& chemin) {
    return nomsListes(readTextFile(chemin), listee);
}

std::optional<BacAcier> BacDeLigne(std::string_view ligne) {
    const std::optional<std::vector<double>> v = nombresDeLigne(ligne, ChampsParBac);
    const std::optional<double> fy = v ? simpleConverti((*v)[8], 10.0) : std::nullopt;
    if (!fy)
        return std::nullopt;
    // Lengths from mm to cm, fy from N/mm2 to daN/cm2; M stays in daN/m2.
    // Each value as the project file holds it, the deck going into projects.
    const auto cm = [](double mm) { return SimpleEnregistrable(toSingle(mm / 10.0)); };
    BacAcier bac;
    bac.Nom = std::string(nomDeLigne(ligne));
    bac.LargeurB1 = cm((*v)[1]);
    bac.LargeurB2 = cm((*v)[2]);
    bac.Entraxe = cm((*v)[3]);
    bac.Hauteur = cm((*v)[4]);
    bac.HauteurHpg = cm((*v)[5]);
    bac.Epaisseur = cm((*v)[6]);
    bac.Masse = ValeurEnregistrable((*v)[7]);
    bac.LimiteElastique = *fy;
    // A deck the project file could not hold gives no entry, as a damaged line.
    if (ValeurBacNonEnregistrable(bac))
        return std::nullopt;
    return bac;
}

std::optional<BacAcier> LireBac(const std::string& chemin, const std::string& nom) {
    const TextLines lignes = readTextFile(chemin);
    const std::optional<std::string_view> ligne = ligneDuNom(lignes, nom, listee);
    return ligne ? BacDeLigne(*ligne) : std::nullopt;
}

}  // namespace zel
