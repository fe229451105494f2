#include "driver/SequentialInput.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

// message keys: LOTNOMBREUNIQUE LOTLISTECOMPTE LOTLIGNEVIDE LOTELEMENTVIDE
// message keys: LOTNONNUMERIQUE LOTELEMENTNONNUMERIQUE

namespace zel {

LectureSequentielle::LectureSequentielle(std::vector<std::string> lignes)
    : lignes_(std::move(lignes)) {}

LectureSequentielle LectureSequentielle::depuisFichier(const std::string& chemin) {
    return LectureSequentielle(readTextLines(chemin));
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

// The numbers of a line when every item between its commas is one number.
std::optional<std::vector<LectureSequentielle::NombreLu>> nombresDe(const std::string& ligne) {
    std::vector<LectureSequentielle::NombreLu> lus;
    for (const std::string& item : elements(ligne)) {
        const std::string element = Trim(item);
        const std::optional<double> nombre = readWholeNumber(element);
        if (!nombre)
            return std::nullopt;
        lus.push_back({*nombre, element});
    }
    return lus;
}

}  // namespace

std::optional<std::vector<LectureSequentielle::NombreLu>> LectureSequentielle::suite(size_t compte) {
    const size_t debut = ligne_;
    std::vector<NombreLu> lus;
    while (lus.size() < compte && !finDeFichier()) {
        const auto nombres = nombresDe(lignes_[ligne_]);
        if (!nombres)
            break;
        lus.insert(lus.end(), nombres->begin(), nombres->end());
        ++ligne_;
    }
    if (lus.size() == compte && (finDeFichier() || !nombresDe(lignes_[ligne_])))
        return lus;
    ligne_ = debut;
    return std::nullopt;
}

LectureSequentielle::ListeLue LectureSequentielle::liste(size_t compte, const std::string& nom) {
    const std::string texte = ligne();
    const std::string ou = std::to_string(ligne_);
    const std::vector<std::string> items = elements(texte);
    const bool seul = compte == 1;
    ListeLue lu;
    if (items.size() != compte) {
        lu.refus = seul ? TexteMessageDetails("LOTNOMBREUNIQUE", {ou, nom, std::to_string(items.size())})
                        : TexteMessageDetails("LOTLISTECOMPTE", {ou, nom, std::to_string(compte),
                                                                 std::to_string(items.size())});
        return lu;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string element = Trim(items[i]);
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
