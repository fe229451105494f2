#include "driver/SequentialInput.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>
#include <string_view>

// message keys: LOTNOMBREUNIQUE LOTLISTECOMPTE LOTLIGNEVIDE LOTELEMENTVIDE
// message keys: LOTNONNUMERIQUE LOTELEMENTNONNUMERIQUE LOTENCODAGE

namespace zel {

namespace {

// The lines of a file's bytes as they stand, split as text files are (CR LF,
// LF or a lone CR; no empty line after a final line end), UTF-8 byte-order
// marks at the start dropped.
std::vector<std::string> lignesBrutes(std::string_view octets) {
    while (octets.starts_with("\xEF\xBB\xBF"))
        octets.remove_prefix(3);
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t i = 0; i < octets.size(); ++i) {
        if (octets[i] != '\r' && octets[i] != '\n')
            continue;
        lignes.emplace_back(octets.substr(debut, i - debut));
        if (octets[i] == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    if (debut < octets.size())
        lignes.emplace_back(octets.substr(debut));
    return lignes;
}

}  // namespace

LectureSequentielle::LectureSequentielle(std::vector<std::string> lignes)
    : lignes_(std::move(lignes)), brutes_(lignes_) {}

LectureSequentielle::LectureSequentielle(std::vector<std::string> lignes,
                                         std::vector<std::string> brutes)
    : lignes_(std::move(lignes)), brutes_(std::move(brutes)) {}

LectureSequentielle LectureSequentielle::depuisFichier(const std::string& chemin) {
    const std::vector<uint8_t> octets = readAllBytes(chemin, MaxTextFileBytes);
    return depuisOctets(
        std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), chemin);
}

LectureSequentielle LectureSequentielle::depuisOctets(std::string_view octets,
                                                      const std::string& chemin) {
    if (const char* encodage = wideEncoding(octets))
        raiseError(ErrorNumber::PathFileAccessError,
                   TexteMessageDetails("LOTENCODAGE", {chemin, encodage}));
    std::vector<std::string> brutes = lignesBrutes(octets);
    std::vector<std::string> lignes;
    lignes.reserve(brutes.size());
    for (const std::string& brute : brutes)
        lignes.push_back(decodeText(brute));
    return LectureSequentielle(std::move(lignes), std::move(brutes));
}

bool LectureSequentielle::resteVide() const {
    for (size_t i = ligne_; i < lignes_.size(); ++i)
        if (lignes_[i].find_first_not_of(" \t") != std::string::npos)
            return false;
    return true;
}

std::string LectureSequentielle::ligne() {
    if (finDeFichier())
        raiseError(ErrorNumber::InputPastEndOfFile);
    return lignes_[ligne_++];
}

namespace {

// The items of a line between its commas: "1,,2" has three, the second empty.
std::vector<std::string> elements(const std::string& ligne) {
    std::vector<std::string> items;
    size_t debut = 0;
    for (;;) {
        const size_t virgule = ligne.find(',', debut);
        items.push_back(ligne.substr(debut, virgule == std::string::npos ? std::string::npos
                                                                         : virgule - debut));
        if (virgule == std::string::npos)
            return items;
        debut = virgule + 1;
    }
}

bool vide(const std::string& item) { return TrimField(item).empty(); }

// The numbers of a line when every item between its commas is one number,
// and whether it ends in a comma, which continues its list on the next line.
struct LigneDeNombres {
    std::vector<LectureSequentielle::NombreLu> nombres;
    bool continuee = false;
};

std::optional<LigneDeNombres> nombresDe(const std::string& ligne) {
    std::vector<std::string> items = elements(ligne);
    LigneDeNombres lus;
    if (items.size() > 1 && vide(items.back())) {
        items.pop_back();
        lus.continuee = true;
    }
    for (const std::string& item : items) {
        const std::string element = TrimField(item);
        const std::optional<double> nombre = readWholeNumber(element);
        if (!nombre)
            return std::nullopt;
        lus.nombres.push_back({*nombre, element});
    }
    return lus;
}

// A line of numbers, sound or damaged by an empty item ("600,,0"): no title.
bool ligneDeNombres(const std::string& ligne) {
    bool nombre = false;
    for (const std::string& item : elements(ligne)) {
        if (vide(item))
            continue;
        if (!readWholeNumber(TrimField(item)))
            return false;
        nombre = true;
    }
    return nombre;
}

}  // namespace

std::optional<LectureSequentielle::Suite> LectureSequentielle::lireSuite(
    size_t position, const std::vector<size_t>& tailles) const {
    // The counts read at the end of each list.
    std::vector<size_t> bornes;
    size_t total = 0;
    for (size_t taille : tailles)
        bornes.push_back(total += taille);
    Suite lue;
    lue.fin = position;
    while (lue.nombres.size() < total && lue.fin < lignes_.size()) {
        const auto ligne = nombresDe(lignes_[lue.fin]);
        if (!ligne)
            break;
        lue.nombres.insert(lue.nombres.end(), ligne->nombres.begin(), ligne->nombres.end());
        ++lue.fin;
        // A comma after a list's last number is an empty item, not a
        // continuation: the line does not hold its list.
        if (ligne->continuee &&
            std::find(bornes.begin(), bornes.end(), lue.nombres.size()) != bornes.end())
            return std::nullopt;
    }
    if (lue.nombres.size() == total && (lue.fin == lignes_.size() || !nombresDe(lignes_[lue.fin])))
        return lue;
    return std::nullopt;
}

std::optional<std::vector<LectureSequentielle::NombreLu>> LectureSequentielle::suite(
    const std::vector<size_t>& tailles) {
    std::optional<Suite> lue = lireSuite(ligne_, tailles);
    if (!lue)
        return std::nullopt;
    ligne_ = lue->fin;
    return std::move(lue->nombres);
}

bool LectureSequentielle::debutEnregistrement(size_t position, const std::vector<size_t>& tailles,
                                              size_t textes) const {
    if (position >= lignes_.size())
        return false;
    const std::optional<Suite> lue = lireSuite(position + 1, tailles);
    if (!lue || lue->fin + textes > lignes_.size())
        return false;
    for (size_t i = lue->fin; i < lue->fin + textes; ++i)
        if (ligneDeNombres(lignes_[i]))
            return false;
    return true;
}

void LectureSequentielle::reprendreApresRefus(size_t positionRefusee,
                                              const std::vector<size_t>& tailles, size_t textes) {
    if (finDeFichier() || debutEnregistrement(ligne_, tailles, textes))
        return;
    // The first text line after the numbers where the reading stopped: the
    // search goes no further, so a file of damaged records is read once.
    size_t texte = ligne_;
    while (texte < lignes_.size() && ligneDeNombres(lignes_[texte]))
        ++texte;
    for (size_t i = positionRefusee; i < texte; ++i)
        if (debutEnregistrement(i, tailles, textes)) {
            ligne_ = i;
            return;
        }
    ligne_ = texte;
}

LectureSequentielle::ListeLue LectureSequentielle::liste(size_t compte, const std::string& nom) {
    ListeLue lu;
    lu.position = ligne_;
    const std::string ou = std::to_string(ligne_ + 1);
    std::vector<std::string> items = elements(ligne());
    while (items.size() > 1 && vide(items.back()) && items.size() - 1 < compte && !finDeFichier() &&
           nombresDe(lignes_[ligne_])) {
        items.pop_back();
        const std::vector<std::string> suivants = elements(ligne());
        items.insert(items.end(), suivants.begin(), suivants.end());
    }
    const bool seul = compte == 1;
    if (items.size() != compte) {
        lu.refus = seul ? TexteMessageDetails("LOTNOMBREUNIQUE", {ou, nom, std::to_string(items.size())})
                        : TexteMessageDetails("LOTLISTECOMPTE", {ou, nom, std::to_string(compte),
                                                                 std::to_string(items.size())});
        return lu;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string element = TrimField(items[i]);
        const std::string rang = std::to_string(i + 1);
        if (element.find_first_not_of(" \t") == std::string::npos) {
            lu.refus = seul ? TexteMessageDetails("LOTLIGNEVIDE", {ou, nom})
                            : TexteMessageDetails("LOTELEMENTVIDE", {ou, nom, rang});
            return lu;
        }
        const std::optional<double> nombre = readWholeNumber(element);
        if (!nombre) {
            lu.refus = seul ? TexteMessageDetails("LOTNONNUMERIQUE", {ou, nom, element})
                            : TexteMessageDetails("LOTELEMENTNONNUMERIQUE", {ou, nom, rang, element});
            return lu;
        }
        lu.nombres.push_back({*nombre, element});
    }
    return lu;
}

}  // namespace zel
