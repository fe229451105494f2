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
    // A lone CR is a character of its line (shown as "?"), never a line end
    // that would split a record, unless the file ends its lines with CR.
    std::vector<std::string> brutes, lignes;
    forEachLine(octets, LineEnds::OfTheText, [&](std::string_view brute) {
        brutes.emplace_back(brute);
        lignes.push_back(decodeText(brute));
    });
    return LectureSequentielle(std::move(lignes), std::move(brutes));
}

bool LectureSequentielle::resteVide() const {
    for (size_t i = ligne_; i < lignes_.size(); ++i)
        if (!blanche(i))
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

bool LectureSequentielle::debutEnregistrement(size_t position,
                                              const FormeEnregistrement& forme) const {
    if (position >= lignes_.size())
        return false;
    const std::optional<Suite> lue = lireSuite(position + 1, forme.tailles);
    if (!lue || lue->fin + forme.textes > lignes_.size())
        return false;
    for (size_t i = lue->fin; i < lue->fin + forme.textes; ++i)
        if (ligneDeNombres(lignes_[i]))
            return false;
    return true;
}

size_t LectureSequentielle::prochainDebut(size_t position,
                                          const FormeEnregistrement& forme) const {
    if (depuis_ && position >= *depuis_ && position <= debut_)
        return debut_;
    size_t debut = position;
    while (debut < lignes_.size() && !debutEnregistrement(debut, forme))
        ++debut;
    depuis_ = position;
    debut_ = debut;
    return debut;
}

bool LectureSequentielle::blanche(size_t position) const {
    return TrimField(lignes_[position]).empty();
}

void LectureSequentielle::passerLignesVides(const FormeEnregistrement& forme) {
    while (ligne_ < lignes_.size() && blanche(ligne_) && !debutEnregistrement(ligne_, forme))
        ++ligne_;
}

std::optional<size_t> LectureSequentielle::debutApresRefus(size_t titre, size_t positionRefusee,
                                                           const FormeEnregistrement& forme) const {
    // The first text line after the numbers where the reading stopped: a
    // record short of lines has read the next title before it.
    size_t texte = ligne_;
    while (texte < lignes_.size() && ligneDeNombres(lignes_[texte]))
        ++texte;
    // The first line after the title, blanks aside, is the record's first
    // field, or a number too many of it, and a blank line among its first
    // lines is one of its lines: neither is a title.
    size_t premier = titre + 1;
    while (premier < lignes_.size() && blanche(premier))
        ++premier;
    for (size_t i = std::max(positionRefusee, premier + 1); i < texte; ++i)
        if ((!blanche(i) || i >= titre + forme.lignesMinimales) && debutEnregistrement(i, forme))
            return i;
    return std::nullopt;
}

std::optional<size_t> LectureSequentielle::allerAuSuivant(size_t titre,
                                                          std::optional<size_t> positionRefusee,
                                                          const FormeEnregistrement& forme) {
    const size_t arret = ligne_;
    if (finDeFichier() || debutEnregistrement(arret, forme))
        return std::nullopt;
    if (positionRefusee)
        if (const std::optional<size_t> debut = debutApresRefus(titre, *positionRefusee, forme)) {
            ligne_ = *debut;
            return std::nullopt;
        }
    const size_t suivant = prochainDebut(arret, forme);
    size_t texte = arret;
    while (texte < suivant && (blanche(texte) || ligneDeNombres(lignes_[texte])))
        ++texte;
    // Lines from a text line on are a record, damaged from its title on, when
    // they run to the end of the file (which ends inside it), are as many as
    // a record's, or, after a record read whole, hold numbers right after
    // that line: a title followed by its first fields, the record cut short.
    const bool enregistrement =
        suivant == lignes_.size() || suivant - texte >= forme.lignesMinimales ||
        (!positionRefusee && texte + 1 < suivant && ligneDeNombres(lignes_[texte + 1]));
    ligne_ = enregistrement ? texte : suivant;
    for (size_t i = arret; i < ligne_; ++i)
        if (!blanche(i))
            return i;
    return std::nullopt;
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
