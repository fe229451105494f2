#include "checks/ConstructionStage.h"

#include "checks/BendingResistance.h"
#include "checks/NoteLine.h"
#include "core/Units.h"

namespace zel {

bool MomentsNegatifsConstruction(const ProjectData& projet) {
    return projet.NombreTravees > 1 || projet.Portees[0] > 0 || projet.Portees[2] > 0 ||
           (projet.Etaiement.TypeEtaiement == 2 && projet.Etaiement.NombreEtais[1] > 0);
}

namespace {

// What one bending line states.
struct LigneFlexion {
    int texte = 0;      // note text of its label
    double M = 0;       // moment whose sign and size the classification sees
    bool plat = false;  // with the flange plate of the beam
};

void ecrireLigneFlexion(std::ostream& note, const ProjectData& projet, const TextesNote& textes,
                        double fy, double fyRenfort, double fckEnrobage, double ecmEnrobage,
                        const LigneFlexion& ligne) {
    const PlatRenfort renfort = ligne.plat ? projet.Renfort : PlatRenfort{};
    int classe = 0;
    double MRd = 0;
    MomentResistantAcier(projet, projet.Coefficients, fy, renfort, ligne.plat ? fyRenfort : 0,
                         fckEnrobage, ecmEnrobage, ligne.M, classe, MRd);
    note << textes[ligne.texte] << "\\T40" << textes[174] << FormaterValeur(classe, "0") << "\\T65"
         << "M\\-Rd\\= = \\D78" << FormaterValeur(MRd / 10000, "0.00") << "\\t kN.m";
    finLigne(note);
    finLigne(note);
}

void ecrireTitrePlat(std::ostream& note, const TextesNote& textes) {
    note << textes[173] << "...";
    finLigne(note);
    finLigne(note);
}

}  // namespace

void VerificationPhaseConstruction(std::ostream& note, const ProjectData& projet,
                                   const TextesNote& textes, double eta, double fy,
                                   double fyRenfort, double fckEnrobage, double ecmEnrobage,
                                   double VplRd, double VbRd) {
    const bool negatifs = MomentsNegatifsConstruction(projet);
    const bool plat = projet.Renfort.RenfortPresent != 0;
    auto ligne = [&](const LigneFlexion& l) {
        ecrireLigneFlexion(note, projet, textes, fy, fyRenfort, fckEnrobage, ecmEnrobage, l);
    };

    finLigne(note);
    note << "\\C50\\G\\L" << textes[158] << "\\l\\g\\t";
    finLigne(note);
    finLigne(note);
    finLigne(note);

    if (projet.PoutreEnrobee != 0) {
        // One tenth of the plastic moment of the profile: the classification
        // of an encased section depends on the size of the moment.
        const double M = projet.Profil.ModulePlastiqueY * fy / 10;
        for (const bool avecPlat : {false, true}) {
            if (avecPlat && !plat)
                break;
            if (avecPlat)
                ecrireTitrePlat(note, textes);
            ligne({168, M, avecPlat});
            if (negatifs)
                ligne({169, -M, avecPlat});
        }
    } else {
        ligne({165, 100, false});
        if (plat) {
            ecrireTitrePlat(note, textes);
            ligne({168, 100, true});
            if (negatifs)
                ligne({169, -100, true});
        }
    }

    note << textes.TexteResistanceCisaillement() << "\\T40V\\-pl.Rd\\= = \\D55"
         << FormaterValeur(VplRd / 100, "0.00") << "\\t kN" << "\\T60(\\Ph\\p = "
         << FormaterValeur(eta, "0.00") << ")";
    finLigne(note);
    finLigne(note);
    if (VbRd <= 0)
        note << textes.TexteSansVoilement() << " ( h\\-w\\= / t\\-w\\= < 72 \\Pe\\p / \\Ph\\p "
             << " EN 1993-1-1 § 6.2.6(6)";
    else
        note << textes.TexteResistanceVoilement() << "\\T40V\\-c.Rd\\= = \\D55"
             << FormaterValeur(VbRd / 100, "0.00") << "\\t kN";
    finLigne(note);
    finLigne(note);
}

}  // namespace zel
