#include "checks/Deflections.h"

#include "analysis/CombinationNotes.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/TextWrap.h"
#include "core/Units.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// message keys: AUCUNECOMBINAISONELS

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

void ligne(std::ostream& note, const std::string& texte = "") { note << texte << FinLigne; }

std::string f(double valeur, const std::string& masque) { return FormaterValeur(valeur, masque); }

// Displacement (cm) of a node.
using Deplacement = std::function<double(int noeud)>;

// Running extreme displacements of a part; both start at 0.
struct Extremes {
    double plusGrande = 0;
    double plusPetite = 0;
    void prendre(double d) {
        plusGrande = std::max(plusGrande, d);
        plusPetite = std::min(plusPetite, d);
    }
    double amplitude() const { return std::max(std::fabs(plusGrande), std::fabs(plusPetite)); }
};

int nombreNoeuds(const Results& r) { return r.NombrePoints / 2 + 1; }

// Node abscissa in the blocks of one case: the end point of the element that
// ends at the node.
double abscisseNoeudCas(const Results& r, int n) {
    return n == 1 ? r.AbscissesPoints[1] : r.AbscissesPoints[2 * n - 2];
}

// Node abscissa in the combination blocks: the start point of the element
// that starts at the node.
double abscisseNoeudCombinaison(const Results& r, int n) {
    return n == nombreNoeuds(r) ? r.AbscissesPoints[r.NombrePoints] : r.AbscissesPoints[2 * n - 1];
}

double longueurPartie(const ProjectData& p, int partie) { return p.Portees[partie]; }

bool avecConsole(const ProjectData& p) { return p.Portees[0] > 0 || p.Portees[2] > 0; }

// The label of a part; the main span's only where asked.
std::string etiquette(const ProjectData& p, const TextesNote& t, int partie, bool travee) {
    if (partie == 0)
        return t.TexteConsoleGauche();
    if (partie == 2)
        return t.TexteConsoleDroite();
    if (!travee)
        return "";
    return p.NombreTravees > 1 ? t[254] + f(partie, "#0") : t[254];
}

// The extremes of a displacement over every existing part, in the order of the
// parts. A part ends at the first node within 0.1 cm of its end, and the next
// part starts at that node.
struct ExtremesPartie {
    int partie;
    Extremes extremes;
};

std::vector<ExtremesPartie> extremesParParties(const ProjectData& p, const Results& r,
                                               const Deplacement& d) {
    std::vector<ExtremesPartie> parties;
    const int noeuds = nombreNoeuds(r);
    double fin = 0;
    int noeud = 1;
    for (int partie = 0; partie <= 2; ++partie) {
        if (!(longueurPartie(p, partie) > 0))
            continue;
        fin += longueurPartie(p, partie);
        Extremes e;
        for (; noeud <= noeuds; ++noeud) {
            e.prendre(d(noeud));
            if (std::fabs(abscisseNoeudCas(r, noeud) - fin) < 0.1)
                break;
        }
        parties.push_back({partie, e});
        noeud = std::min(noeud, noeuds);
    }
    return parties;
}

// "\T35\L" pattern w on its own line, when the case is analysed for
// pattern 2 or 3.
void etiquetteDisposition(std::ostream& note, const Results& r, const TextesNote& t, int cas,
                          int w) {
    if (r.CasACalculer(cas, 2) == 0 && r.CasACalculer(cas, 3) == 0)
        return;
    ligne(note, "\\T35\\L" + t.TexteDispositionELS() + f(w, "0") + "\\l");
    ligne(note);
}

void titre(std::ostream& note, const TextesNote& t) {
    ligne(note, "\\E");
    ligne(note);
    ligne(note, "\\G\\L\\C50" + t.TitreFleches() + "\\t\\l\\g");
}

// Construction stage: casting (case 1) and construction loads (case 2), the
// latter also added to the casting.
void blocConstruction(std::ostream& note, const ProjectData& p, Results& r, const TextesNote& t) {
    titre(note, t);
    ligne(note, "\\C50(" + t[158] + ")\\t");
    ligne(note);
    ligne(note);
    ligne(note, "\\G\\L" + t[246] + "\\l\\g");
    ligne(note);
    for (int cas = 1; cas <= 2; ++cas)
        for (int w = 1; w <= 3; ++w) {
            if (r.CasACalculer(cas, w) == 0)
                continue;
            note << "\\G" << t[249] << " "
                 << (cas == 1 ? "'" + t[251] + "'" : "'" + t[252] + "' (Q\\-c\\=)") << "\\g";
            if (cas == 2)
                etiquetteDisposition(note, r, t, cas, w);
            const auto seul = extremesParParties(p, r, [&](int n) { return r.FlechesCas(cas, w, n); });
            const auto avecCoulage = extremesParParties(
                p, r, [&](int n) { return r.FlechesCas(1, 1, n) + r.FlechesCas(2, w, n); });
            for (size_t k = 0; k < seul.size(); ++k) {
                const ExtremesPartie& e = seul[k];
                note << "\\T35" << etiquette(p, t, e.partie, true);
                NoteFleche(note, p, e.partie, e.extremes.plusGrande, e.extremes.plusPetite);
                if (cas == 2) {
                    // At the part labels' stop: the longest label of the
                    // block, it needs their room before the deflection.
                    const Extremes& c = avecCoulage[k].extremes;
                    note << "\\T35" << t[247];
                    NoteFleche(note, p, e.partie, c.plusGrande, c.plusPetite);
                }
                if (e.partie == 1 && w == 1)
                    r.FlechesResultats(0, cas) = e.extremes.amplitude();
            }
            ligne(note);
        }
}

// The permanent displacement of the final stage: for a composite beam not
// fully propped the self weight and slab acted on the steel beam alone during
// construction (plus, with props, the prop reactions released on the
// composite beam); otherwise the final-stage self-weight case.
Deplacement poidsPropreFinal(const ProjectData& p, const Results& r, int w) {
    const int etaiement = p.Etaiement.TypeEtaiement;
    if (p.TypePoutre == 2 && etaiement != 1) {
        if (etaiement == 2)
            return [&r, w](int n) { return r.FlechesConstruction[n] + r.FlechesCas(-1, w, n); };
        return [&r](int n) { return r.FlechesConstruction[n]; };
    }
    return [&r, w](int n) { return r.FlechesCas(0, w, n); };
}

std::string nomCasFinal(const TextesNote& t, int cas) {
    switch (cas) {
    case 0: return " '" + t[251] + "'";
    case 1: return " '" + t[255] + "'";
    case 2: return " 'Q\\-1\\='";
    case 3: return " 'Q\\-2\\='";
    default: return " '" + t.TexteRetrait() + "'";
    }
}

bool analyse(const Results& r, int cas) {
    for (int w = 1; w <= 3; ++w)
        if (r.CasACalculer(cas, w) != 0)
            return true;
    return false;
}

// Final stage, one block per analysed load case 0 to 4.
void casFinaux(std::ostream& note, const ProjectData& p, Results& r, const TextesNote& t) {
    const bool etiquetteTravee = avecConsole(p) || p.NombreTravees > 1;
    for (int cas = 0; cas <= 4; ++cas) {
        if (!analyse(r, cas))
            continue;
        note << "\\G" << t[249] << nomCasFinal(t, cas) << "\\g";
        for (int w = 1; w <= 3; ++w) {
            if (r.CasACalculer(cas, w) == 0)
                continue;
            if (cas > 1)
                etiquetteDisposition(note, r, t, cas, w);
            const Deplacement d = cas == 0 ? poidsPropreFinal(p, r, w)
                                           : [&r, cas, w](int n) { return r.FlechesCas(cas, w, n); };
            for (const ExtremesPartie& e : extremesParParties(p, r, d)) {
                note << "\\T35" << etiquette(p, t, e.partie, etiquetteTravee);
                NoteFleche(note, p, e.partie, e.extremes.plusGrande, e.extremes.plusPetite);
                if (e.partie == 1 && w == 1 && cas <= 2)
                    r.FlechesResultats(1, cas) = e.extremes.amplitude();
            }
            ligne(note);
        }
    }
}

// Combined displacement of a serviceability row at pattern w:
// F1 (G + G2 + S) + F2 Q_lead + F3 psi_0 Q_acc, S the shrinkage of a
// composite beam (EN 1990 6.5.3 a), EN 1994-1-1 7.3.1 (8)).
Deplacement deplacementCombine(const ProjectData& p, const Results& r, int rangee, int w) {
    const auto& facteurs = p.CombinaisonsELS[rangee].Facteurs;
    const double f1 = facteurs[1], f2 = facteurs[2], f3 = facteurs[3];
    const bool premierMeneur = rangee == 1 || rangee == 3;
    const int meneur = premierMeneur ? 2 : 3;
    const int accompagnant = premierMeneur ? 3 : 2;
    const double psi0 = premierMeneur ? p.Chargements[3].Psi0 : p.Chargements[2].Psi0;
    const bool retrait = p.TypePoutre == 2;
    const Deplacement g = poidsPropreFinal(p, r, 1);
    return [=, &r](int n) {
        const double s = retrait ? r.FlechesCas(4, 1, n) : 0;
        return f1 * (g(n) + r.FlechesCas(1, 1, n) + s) + f2 * r.FlechesCas(meneur, w, n) +
               f3 * psi0 * r.FlechesCas(accompagnant, w, n);
    };
}

// The parts of one combination and pattern, the nodes walked once.
void partiesCombinaison(std::ostream& note, const ProjectData& p, const Results& r,
                        const TextesNote& t, const Deplacement& d) {
    const double lg = p.Portees[0], l = p.Portees[1], ld = p.Portees[2];
    const bool etiquetteTravee = avecConsole(p) || p.NombreTravees > 1;
    const int noeuds = nombreNoeuds(r);
    double fin = lg > 0.001 ? lg : l;
    Extremes e;
    for (int n = 1; n <= noeuds; ++n) {
        e.prendre(d(n));
        const double x = abscisseNoeudCombinaison(r, n);
        if (lg > 0 && std::fabs(x - lg) < 0.001) {
            note << "\\T35" << t.TexteConsoleGauche();
            NoteFleche(note, p, 0, e.plusGrande, e.plusPetite);
            e = Extremes{};
            fin = lg + l;
        } else if (n == noeuds && ld > 0) {
            note << "\\T35" << t.TexteConsoleDroite();
            NoteFleche(note, p, 2, e.plusGrande, e.plusPetite);
        } else if (std::fabs(x - fin) < 0.001) {
            note << "\\T35" << etiquette(p, t, 1, etiquetteTravee);
            NoteFleche(note, p, 1, e.plusGrande, e.plusPetite);
            e = Extremes{};
        }
    }
}

void combinaisonsELS(std::ostream& note, const ProjectData& p, const Results& r,
                     const TextesNote& t) {
    ligne(note);
    ligne(note, "\\G\\L" + t[248] + "\\l\\g");
    ligne(note);
    if (!CombinaisonUtilisee(p, p.CombinaisonsELS)) {
        note << LignesItaliquesNote(TexteMessage("AUCUNECOMBINAISONELS", ""));
        ligne(note);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        if (!LigneCombinaisonUtilisee(p, p.CombinaisonsELS, k))
            continue;
        note << "\\G" << t.TexteCombinaisonELS() << " '";
        DescriptionCombinaison(note, p, 1, "ELS", k);
        note << "'\\g";
        for (int w = 1; w <= 3; ++w) {
            if (r.CasACalculer(2, w) == 0)
                continue;
            etiquetteDisposition(note, r, t, 2, w);
            partiesCombinaison(note, p, r, t, deplacementCombine(p, r, k, w));
            ligne(note);
        }
    }
}

void blocFinal(std::ostream& note, const ProjectData& p, Results& r, const TextesNote& t) {
    titre(note, t);
    ligne(note);
    ligne(note);
    ligne(note, "\\G\\L" + t[246] + "\\l\\g");
    ligne(note);
    casFinaux(note, p, r, t);
    combinaisonsELS(note, p, r, t);
}

}  // namespace

void NoteFleche(std::ostream& note, const ProjectData& projet, int partie, double plusGrande,
                double plusPetite) {
    const bool versLeHaut = std::fabs(plusGrande) > std::fabs(plusPetite);
    const double v = versLeHaut ? plusGrande : plusPetite;
    // Shown in mm, a downward deflection positive.
    note << "\\T52v\\-max\\= = \\D65" << f(-v * 10, "0.0") << " mm\\t";
    const double longueur = longueurPartie(projet, partie);
    if (std::fabs(v) > longueur / 10000) {
        note << (partie == 0 ? "   (L\\-g\\= /" : partie == 2 ? "   (L\\-d\\= /" : "   (L /")
             << f(checkedDivide(longueur, std::fabs(v)), "0") << ")";
    }
    if (!versLeHaut && plusGrande > 0.01)
        note << "\\T75(v\\+-\\= = \\D88" << f(-plusGrande * 10, "0.0") << " mm)\\t";
    else if (versLeHaut && plusPetite < -0.01)
        note << "\\T75(v\\++\\= = \\D88" << f(-plusPetite * 10, "0.0") << " mm)\\t";
    ligne(note);
    ligne(note);
}

void CalculFleches(std::ostream& note, const ProjectData& projet, Results& resultats,
                   const TextesNote& textes, int phase) {
    if (phase == 0)
        blocConstruction(note, projet, resultats, textes);
    else if (phase == 1)
        blocFinal(note, projet, resultats, textes);
    ligne(note);
}

}  // namespace zel
