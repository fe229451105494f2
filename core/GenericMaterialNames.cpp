#include "core/GenericMaterialNames.h"

#include "core/Messages.h"
#include "core/Text.h"

// message section: #MATERIAUXPROTECTION 10

namespace zel {

namespace {

std::string cle(const std::string& nom) { return UCase(Trim(nom)); }

}  // namespace

std::string NomsMateriauxGeneriques::affiche(const std::string& nomCatalogue) const {
    for (const std::string& ligne : lignes) {
        const size_t barre = ligne.find('|');
        if (barre != std::string::npos && cle(ligne.substr(0, barre)) == cle(nomCatalogue)) {
            const std::string nom = Trim(ligne.substr(barre + 1));
            return nom.empty() ? nomCatalogue : nom;
        }
    }
    return nomCatalogue;
}

NomsMateriauxGeneriques LireNomsMateriauxGeneriques() {
    return {LireSectionMSG("#MATERIAUXPROTECTION", GenericMaterialNameLines, "LireMSG").lines};
}

}  // namespace zel
