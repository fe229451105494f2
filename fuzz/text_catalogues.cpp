// The text catalogues (steel decks, welded studs, nailed connectors): any
// lines are read line by line, never a crash; a damaged line gives no entry,
// never an entry with a number beyond a Single, one the project file would
// not give back as it is, or one taken from another line:
// every entry found holds the values of a line of its name, and every deck
// found is one a project file holds.

#include "core/ConnectorCatalogues.h"
#include "core/DeckCatalogue.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFile.h"
#include "core/TextCatalogue.h"
#include "core/Text.h"
#include "fuzz/Common.h"

#include <cmath>
#include <limits>

using namespace zel;

namespace {

// A number a catalogue can give a project: within the Single range, and held
// as the project file holds it, so a saved project reopens with it.
bool tenable(double v) {
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max() &&
           ValeurEnregistrable(v) == v;
}

template <class Entree, class Lire, class DeLigne, class Valeurs>
void verifier(const std::string& chemin, const TextLines& lignes,
              std::vector<std::string> (*lister)(const std::string&), Lire lireNom,
              DeLigne deLigne, Valeurs valeurs) {
    for (const std::string& nom : lister(chemin)) {
        const std::optional<Entree> lue = lireNom(chemin, nom);
        if (!lue)
            continue;
        const std::vector<double> v = valeurs(*lue);
        for (double x : v)
            if (!tenable(x))
                fuzz::failed("an entry holds a number that is no Single or that a project file would change", nom);
        // The values are those of a line of that name, whole.
        bool trouvee = false;
        for (size_t i = 1; i < lignes.size() && !trouvee; ++i) {
            if (Trim(nomDeLigne(lignes[i])) != Trim(nom))
                continue;
            const std::optional<Entree> ligne = deLigne(lignes[i]);
            trouvee = ligne && valeurs(*ligne) == v;
        }
        if (!trouvee)
            fuzz::failed("an entry holds values of no line of its name", nom);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::headless();
    const std::string chemin = fuzz::scratchFolder() + "catalogue.DB";
    writeAllBytes(chemin, std::string(fuzz::bytesOf(data, size)));
    const TextLines lignes = readTextFile(chemin);
    verifier<BacAcier>(chemin, lignes, ListeBacs, LireBac, BacDeLigne, [](const BacAcier& b) {
        return std::vector<double>{b.LargeurB1, b.LargeurB2, b.Entraxe,   b.Hauteur,
                                   b.HauteurHpg, b.Epaisseur, b.Masse, b.LimiteElastique};
    });
    for (const std::string& nom : ListeBacs(chemin))
        if (const std::optional<BacAcier> bac = LireBac(chemin, nom);
            bac && ValeurBacNonEnregistrable(*bac))
            fuzz::failed("a deck the project file would refuse", nom);
    verifier<ConnecteurCisaillement>(
        chemin, lignes, ListeGoujons, LireGoujon, GoujonDeLigne, [](const ConnecteurCisaillement& c) {
            return std::vector<double>{c.HauteurConnecteur, c.DiametreConnecteur, c.FyConnecteur,
                                       c.FuConnecteur};
        });
    verifier<ConnecteurCisaillement>(chemin, lignes, ListeConnecteursHILTI, LireConnecteurHILTI,
                                     ConnecteurHILTIDeLigne, [](const ConnecteurCisaillement& c) {
                                         std::vector<double> v{c.HauteurConnecteur};
                                         for (int k = 1; k <= 4; ++k)
                                             v.push_back(c.ResistancesHILTI[k]);
                                         return v;
                                     });
    return 0;
}
