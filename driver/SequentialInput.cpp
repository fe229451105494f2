#include "driver/SequentialInput.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Tokenizer.h"

#include <algorithm>
#include <string_view>

// message keys: LOTNOMBREUNIQUE LOTLISTECOMPTE LOTLIGNEVIDE LOTELEMENTVIDE
// message keys: LOTNONNUMERIQUE LOTELEMENTNONNUMERIQUE LOTENCODAGE

namespace zel {

LectureSequentielle::LectureSequentielle(std::vector<std::string> lignes)
    : lignes_(std::move(lignes)), brutes_(lignes_), limite_(lignes_.size()) {}

LectureSequentielle::LectureSequentielle(std::vector<std::string> lignes,
                                         std::vector<std::string> brutes)
    : lignes_(std::move(lignes)), brutes_(std::move(brutes)), limite_(lignes_.size()) {}

LectureSequentielle LectureSequentielle::depuisFichier(const std::string& chemin) {
    const std::vector<uint8_t> octets = readAllBytes(chemin, MaxTextFileBytes);
    return depuisOctets(
        std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), chemin);
}

namespace {

bool finDeLigne(char c) { return c == '\r' || c == '\n'; }

// The bytes of the file before its tail of control bytes (the Ctrl-Z that
// older tools append as the end of a text, a block of NULs), line ends
// among them: no line of a record, even when one follows the last number
// on its line. The line ends before the tail stay, so that the lines end
// as the file ends them.
std::string_view sansQueueDeControle(std::string_view octets) {
    size_t debutQueue = octets.size();
    while (debutQueue > 0 && isControlCharacter(octets[debutQueue - 1]))
        --debutQueue;
    size_t fin = debutQueue;
    while (fin < octets.size() && finDeLigne(octets[fin]))
        ++fin;
    return octets.substr(0, fin);
}

}  // namespace

LectureSequentielle LectureSequentielle::depuisOctets(std::string_view octets,
                                                      const std::string& chemin) {
    if (const char* encodage = wideEncoding(octets))
        raiseError(ErrorNumber::PathFileAccessError,
                   TexteMessageDetails("LOTENCODAGE", {chemin, encodage}));
    octets = sansQueueDeControle(octets);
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

// A line holding no field: nothing but blanks (as TrimField knows them:
// blanks, tabs, no-break spaces) and control characters (a NUL, a Ctrl-Z,
// a lone CR), which no field holds. The one rule of the cut and of the
// reading: such a line is no line of a record.
bool sansChamp(const std::string& ligne) {
    for (size_t i = 0; i < ligne.size();) {
        if (const size_t blanc = fieldBlankAt(ligne, i)) {
            i += blanc;
            continue;
        }
        if (!isControlCharacter(ligne[i]))
            return false;
        ++i;
    }
    return true;
}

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
    while (lue.nombres.size() < total && lue.fin < limite_) {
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
    if (lue.nombres.size() == total && (lue.fin == limite_ || !nombresDe(lignes_[lue.fin])))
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

bool LectureSequentielle::blanche(size_t position) const { return sansChamp(lignes_[position]); }

namespace {

SorteLigne sorteDe(const std::string& ligne) {
    if (sansChamp(ligne))
        return {SorteLigne::Blanche};
    if (!ligneDeNombres(ligne))
        return {SorteLigne::Texte};
    std::vector<std::string> items = elements(ligne);
    const bool continuee = items.size() > 1 && vide(items.back());
    if (continuee)
        items.pop_back();  // a list continued on the next line
    return {SorteLigne::Nombres, items.size(), continuee};
}

// True when the pieces of a line between its lone CRs hold the beginning of
// a record: a piece followed by the numbers of the first run, then the text
// lines after it. A title holding a CR, or a list split by one, does not.
bool lignesFinissantParCR(const std::string& ligne, const std::vector<ElementEnregistrement>& forme) {
    if (ligne.find('\r') == std::string::npos)
        return false;
    std::vector<SorteLigne> morceaux;
    size_t debut = 0;
    for (size_t cr = ligne.find('\r');; cr = ligne.find('\r', debut)) {
        morceaux.push_back(sorteDe(ligne.substr(debut, cr == std::string::npos ? cr : cr - debut)));
        if (cr == std::string::npos)
            break;
        debut = cr + 1;
    }
    const size_t premiers = NombresElement(forme[0]);
    for (size_t i = 0; i < morceaux.size(); ++i) {
        size_t j = i + 1, nombres = 0;
        while (j < morceaux.size() && morceaux[j].sorte == SorteLigne::Nombres && nombres < premiers)
            nombres += morceaux[j++].nombres;
        bool textes = nombres == premiers;
        for (size_t k = 1; textes && k < forme.size() && forme[k].empty(); ++k, ++j)
            textes = j < morceaux.size() && morceaux[j].sorte != SorteLigne::Nombres;
        if (textes)
            return true;
    }
    return false;
}

}  // namespace

void LectureSequentielle::decouper(const std::vector<ElementEnregistrement>& forme) {
    std::vector<SorteLigne> sortes;
    for (size_t i = 0; i < lignes_.size() && !arret_; ++i) {
        if (lignesFinissantParCR(lignes_[i], forme))
            arret_ = i;
        else
            sortes.push_back(sorteDe(lignes_[i]));
    }
    bornes_ = DecouperEnregistrements(sortes, forme);
}

LectureSequentielle::Enregistrement LectureSequentielle::ouvrir(
    const std::vector<ElementEnregistrement>& forme) {
    if (!bornes_)
        decouper(forme);
    while (suivant_ < bornes_->size() && (*bornes_)[suivant_].debut < ligne_)
        ++suivant_;
    Enregistrement e;
    if (suivant_ < bornes_->size()) {
        const BornesEnregistrement& b = (*bornes_)[suivant_++];
        e = {b.debut, b.fin, b.titre, false};
    } else if (arret_ && *arret_ >= ligne_) {
        e = {*arret_, *arret_ + 1, true, true};
    } else {
        e = {lignes_.size(), lignes_.size(), true, false};
    }
    ligne_ = e.debut;
    limite_ = e.fin;
    return e;
}

void LectureSequentielle::fermer() {
    ligne_ = std::max(ligne_, limite_);
    limite_ = lignes_.size();
}

std::optional<size_t> LectureSequentielle::ligneEnTrop() const {
    for (size_t i = ligne_; i < limite_; ++i)
        if (!blanche(i))
            return i;
    return std::nullopt;
}

LectureSequentielle::ListeLue LectureSequentielle::liste(size_t compte, const std::string& nom) {
    ListeLue lu;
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
