#include "checks/SectionNotes.h"

#include "checks/BendingResistance.h"
#include "checks/NoteLine.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Materials.h"
#include "mechanics/SlabStiffness.h"

namespace zel {

namespace {

// Left cantilever, main span and right cantilever, 0 where absent.
struct Longueurs {
    double Lg = 0, L = 0, Ld = 0;
};

Longueurs longueurs(const ProjectData& projet) {
    return {projet.Portees[0], projet.Portees[1], projet.Portees[2]};
}

// Column of the right support: beside the span, or after the left support.
const char* colonneDroite(const Longueurs& l) { return l.Lg > 0 ? "\\D85" : "\\D65"; }

// Modular ratios of one line of second moments, -1 where the material is absent.
struct RapportsModulaires {
    double nDalle = -1, nEnrobage = -1;
};

// One second moment of the line: the transformed section at x with the slab
// of width beff, uncracked without slab bars (etat 1) or cracked with them
// (etat -1), and the plate where it reaches x (never over a support).
void ecrireInertie(std::ostream& note, const ProjectData& projet, int developpement,
                   const RapportsModulaires& n, double x, double beff, double etat,
                   const char* colonne) {
    const double couche = projet.TypePoutre == 2 ? EpaisseurCoucheInferieure(projet) : 0;
    double As = 0;
    if (etat < 0)
        As = checkedDivide(EffortArmaturesDalle(projet, beff),
                           checkedDivide(projet.FyArmatures, projet.Coefficients.GammaS));
    const DalleSection dalle{beff, projet.EpaisseurDalle, couche, As, projet.PositionArmatures,
                             n.nDalle};
    double z = 0, I = 0;
    InertieMixte(projet.Profil, RenfortAbscisse(projet, projet.Renfort, x), dalle,
                 projet.ArmaturesPoutre, n.nEnrobage, etat, z, I);
    note << colonne << FormaterValeur(I, "0") << " cm\\+4\\=\\t";
    if (developpement != 0)
        note << " (z\\-ANE\\= = " << FormaterValeur(z, "0.00") << " cm)";
}

void ecrireInerties(std::ostream& note, const ProjectData& projet, int developpement,
                    const RapportsModulaires& n, bool courtTerme) {
    const Longueurs l = longueurs(projet);
    const double milieu = l.Lg + l.L / 2;
    const double beffTravee =
        courtTerme && projet.TypePoutre == 1 ? 0 : LargeurParticipante(projet, milieu);
    ecrireInertie(note, projet, developpement, n, milieu, beffTravee, 1, "\\D40");
    if (l.Lg > 0)
        ecrireInertie(note, projet, developpement, n, l.Lg, LargeurParticipante(projet, l.Lg), -1,
                      "\\D65");
    if (l.Ld > 0)
        ecrireInertie(note, projet, developpement, n, l.Lg + l.L,
                      LargeurParticipante(projet, l.Lg + l.L), -1, colonneDroite(l));
}

}  // namespace

void NoteInertiesMixtes(std::ostream& note, const ProjectData& projet, const TextesNote& textes,
                        int developpement, double fckDalle, double ecmDalle, double fckEnrobage,
                        double ecmEnrobage) {
    const bool enrobee = projet.PoutreEnrobee != 0;
    if (projet.TypePoutre >= 3 || (projet.TypePoutre == 1 && !enrobee))
        return;
    const Longueurs l = longueurs(projet);
    const bool mixte = projet.TypePoutre == 2;

    note << "\\G\\L" << textes[205] << "\\l\\g" << "\\D40" << "..." << textes[206] << "\\t";
    if (l.Lg > 0)
        note << "\\D65..." << textes[209] << "\\t";
    if (l.Ld > 0)
        note << colonneDroite(l) << "..." << textes[210] << "\\t";
    finLigne(note);
    finLigne(note);

    // EN 1994-1-1 5.4.2.2: permanent loads with creep, then short term.
    for (const bool courtTerme : {false, true}) {
        const int duree = courtTerme ? 0 : 1;
        const char* charge = courtTerme ? "" : "G";
        RapportsModulaires n;
        if (mixte)
            n.nDalle = CoefficientEquivalence(projet, "DALLE", duree, charge, fckDalle, ecmDalle,
                                              projet.DensiteBeton);
        if (enrobee)
            n.nEnrobage = CoefficientEquivalence(projet, "ENROBAGE", duree, charge, fckEnrobage,
                                                 ecmEnrobage, 25);
        note << "\\T10" << textes[courtTerme ? 208 : 207];
        ecrireInerties(note, projet, developpement, n, courtTerme);
        finLigne(note);
        finLigne(note);
    }
    finLigne(note);
}

void NoteLargeursParticipantes(std::ostream& note, const ProjectData& projet,
                               const TextesNote& textes) {
    if (projet.TypePoutre != 2)
        return;
    const Longueurs l = longueurs(projet);
    auto largeur = [&](double x) {
        return FormaterValeur(LargeurParticipante(projet, x) / 100, "0.000") + " m\\t";
    };
    auto finLigneVide = [&] {
        finLigne(note);
        finLigne(note);
    };

    note << "\\G\\L" << textes[19] << "\\l\\g";
    if (l.Lg > 0) {
        note << "\\T30" << textes.TexteConsoleGauche() << "\\D70" << largeur(l.Lg / 2);
        finLigneVide();
    }
    if (l.Lg > 0 || l.Ld > 0)
        note << "\\T30" << textes.TexteTravee();
    note << "\\T45" << textes[209] << "\\D70" << largeur(l.Lg);
    finLigneVide();
    // The middle half of the span has one width (EN 1994-1-1 Figure 5.1):
    // 3 L / 4 repeats the value at L / 4.
    const std::string quart = largeur(l.Lg + l.L / 4);
    note << "\\T45L / 4 (= " << FormaterValeur(l.L / 4 / 100, "0.000") << " m)" << "\\D70"
         << quart;
    finLigneVide();
    note << "\\T453 L / 4 (= " << FormaterValeur(3 * l.L / 4 / 100, "0.000") << " m)" << "\\D70"
         << quart;
    finLigneVide();
    note << "\\T45" << textes[210] << "\\D70" << largeur(l.Lg + l.L);
    finLigneVide();
    if (l.Ld > 0) {
        note << "\\T30" << textes.TexteConsoleDroite() << "\\D70" << largeur(l.Lg + l.L + l.Ld / 2);
        finLigneVide();
    }
    finLigne(note);
}

void NoteEffortArmatures(std::ostream& note, const ProjectData& projet, const TextesNote& textes) {
    const Longueurs l = longueurs(projet);
    if (projet.TypePoutre != 2 || !(l.Lg + l.Ld > 0))
        return;
    auto effort = [&](int texte, double x) {
        note << "\\T30" << textes[texte] << "...\\D55"
             << FormaterValeur(EffortArmaturesDalle(projet, LargeurParticipante(projet, x)) / 100,
                               "0.00")
             << "\\t kN";
        finLigne(note);
        finLigne(note);
    };
    note << "\\G\\L" << textes[204] << "\\l\\g";
    if (l.Lg > 0)
        effort(209, l.Lg);
    if (l.Ld > 0)
        effort(210, l.Lg + l.L);
    finLigne(note);
}

void NoteLigneSection(std::ostream& note, const Settings& reglages, const Results& resultats,
                      int point, int classe, double M, double V, double /*beta*/, double MRd,
                      double tauxM, double tauxV, double tauxMV) {
    if (reglages.OptionsResultats[2] == 0)
        return;
    if (point == 1) {
        note << "\\G" << "\\D10" << "s" << "\\t" << "\\D15" << "x (m)" << "\\t" << "\\D20"
             << "Clas." << "\\t" << "\\D30" << "M\\-Ed\\= (kN.m)" << "\\t" << "\\D40"
             << "V\\-Ed\\= (kN)" << "\\t" << "\\D52" << "M\\-pl.Rd\\= (kN.m)" << "\\t" << "\\D60"
             << "\\PG\\p\\-M\\=" << "\\t" << "\\D68" << "\\PG\\p\\-V\\=" << "\\t" << "\\D76"
             << "\\PG\\p\\-MV\\=" << "\\t";
        finLigne(note);
        note << "\\g";
        finLigne(note);
    }
    note << "\\D10\\G" << FormaterValeur(point, "0") << "\\g\\t" << "\\D15"
         << FormaterValeur(resultats.AbscissesPoints[point] / 100, "0.00") << "\\t" << "\\D20"
         << FormaterValeur(classe, "0") << "\\t" << "\\D30" << FormaterValeur(M / 10000, "0.00")
         << "\\t" << "\\D40" << FormaterValeur(V / 100, "0.00") << "\\t";
    if (classe == 1 || classe == 2)
        note << "\\D52" << FormaterValeur(MRd / 10000, "0.00") << "\\t";
    else
        note << "\\D52 " << "Class" << FormaterValeur(classe, "0") << " !\\t";
    // A ratio above 1, compared in single precision, is bold.
    auto taux = [&](const char* colonne, double valeur) {
        const bool gras = static_cast<float>(valeur) > 1.0f;
        note << colonne << (gras ? "\\G" : "") << FormaterValeur(valeur, "0.000")
             << (gras ? "\\g" : "") << "\\t";
    };
    taux("\\D60", tauxM);
    taux("\\D68", tauxV);
    taux("\\D76", tauxMV);
    finLigne(note);
    if (point == resultats.NombrePoints)
        finLigne(note);
}

}  // namespace zel
