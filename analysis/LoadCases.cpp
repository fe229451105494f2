#include "analysis/LoadCases.h"

#include "core/Flag.h"
#include "core/InputRules.h"

namespace zel {

void DefinirCasACalculer(const ProjectData& p, Results& r, int phase) {
    if (phase != 0 && phase != 1)
        return;
    const bool console = p.Portees[0] > 0 || p.Portees[2] > 0;
    auto& cas = r.CasACalculer;
    if (phase == 0) {
        cas.redim(1, 4, 1, 3);
        const bool etais = p.Etaiement.TypeEtaiement == 2 && p.Etaiement.NombreEtais[1] > 0;
        cas(1, 1) = FlagTrue;
        cas(2, 1) = FlagTrue;
        cas(2, 2) = toFlag(console || etais);
        cas(2, 3) = toFlag(console);
        return;
    }
    cas.redim(-1, 4, 1, 3);
    cas(-1, 1) = toFlag(p.TypePoutre == 2 && p.Etaiement.TypeEtaiement == 2);
    cas(0, 1) = FlagTrue;
    cas(1, 1) = FlagTrue;
    cas(2, 1) = FlagTrue;
    cas(2, 2) = toFlag(console);
    cas(2, 3) = toFlag(console);
    const bool variable2 = p.Chargements[3].CasActif == FlagTrue;
    cas(3, 1) = toFlag(variable2);
    cas(3, 2) = toFlag(variable2 && console);
    cas(3, 3) = toFlag(variable2 && console);
    cas(4, 1) = toFlag(p.TypePoutre == 2);
}

void ConserverResultatsConstruction(Results& r) {
    const int points = r.NombrePoints;
    const int noeuds = points / 2 + 1;
    r.MomentsConstruction.redim(1, points);
    r.FlechesConstruction.redim(1, noeuds);
    r.ReactionsConstruction.redim(1, noeuds);
    for (int i = 1; i <= points; ++i)
        r.MomentsConstruction[i] = r.MomentsCas(1, 1, i);
    for (int i = 1; i <= noeuds; ++i) {
        r.FlechesConstruction[i] = r.FlechesCas(1, 1, i);
        r.ReactionsConstruction[i] = r.ReactionsCas(1, 1, i);
    }
}

void TronconCharge(const ProjectData& p, int disposition, double& debut, double& fin) {
    const double p0 = p.Portees[0], p1 = p.Portees[1], p2 = p.Portees[2];
    const double total = p0 + p1 + p2;
    // The propping in effect: a kind without props leaves no count or tip
    // behind it, whatever road brought the project.
    const EtaiementConstruction etaiement = EtaiementEnVigueur(p);
    const int n = etaiement.NombreEtais[1];
    const int type = etaiement.TypeEtaiement;
    const bool gaucheEtayee = etaiement.ConsoleGaucheEtayee != 0;
    const bool droiteEtayee = etaiement.ConsoleDroiteEtayee != 0;
    switch (disposition) {
    case 1:
        if (p0 <= 0 && p2 <= 0) {
            debut = 0;
            fin = n > 0 ? 2 * p1 / (n + 1) : p1;
        } else if (p0 >= p2) {
            debut = 0;
            fin = type == 0 ? p0 + p1 : p0 + p1 / (n + 1);
        } else {
            debut = type == 0 ? p0 : p0 + n * p1 / (n + 1);
            fin = total;
        }
        break;
    case 2: {
        int cote;
        if (p0 <= 0)
            cote = -1;
        else if (p2 <= 0)
            cote = 1;
        else if (gaucheEtayee && droiteEtayee)
            cote = p0 < p2 ? 1 : -1;
        else if (gaucheEtayee)
            cote = 1;
        else if (droiteEtayee)
            cote = -1;
        else
            cote = p0 <= p2 ? -1 : 1;
        if (cote == -1) {
            debut = p0;
            fin = p0 + p1 / (n + 1);
        } else {
            debut = p0 + n * p1 / (n + 1);
            fin = p0 + p1;
        }
        break;
    }
    case 3: {
        // One cantilever loaded alone, the span left bare: the hogging of an
        // unpropped cantilever then reaches furthest into the span and lifts
        // it. An unpropped cantilever goes before a propped one, whose tip
        // prop carries its load; of two alike, the longer.
        const bool droite =
            p2 > 0 && (p0 <= 0 || (gaucheEtayee != droiteEtayee ? gaucheEtayee : p0 < p2));
        if (droite) {
            debut = p0 + p1;
            fin = total;
        } else {
            debut = 0;
            fin = p0;
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace zel
