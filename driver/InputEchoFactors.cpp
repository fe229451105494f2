// Input echo of the partial safety factors, of the active load combinations
// with the load arrangements, and the heading of the floor-vibration data.
#include "driver/InputEcho.h"

#include "analysis/CombinationNotes.h"
#include "core/InputRules.h"
#include "driver/InputEchoLines.h"

#include <cmath>

namespace zel {

using echo::f;
using echo::ligne;

namespace {

// A factor at tab 75 under its text at tab 45 (resistances column).
std::string resistance(const std::string& texte, const char* symbole, double gamma) {
    return "\\T45" + texte + "\\T75\\Pg\\p\\-" + symbole + "\\= \\T79= " + f(gamma, "0.00");
}

// gamma_V of the connectors: one value, or the two of EN 1994-1-1 6.6.3.1
// when they differ.
void facteursConnecteurs(std::ostream& note, const TextesNote& t, const CoefficientsPartiels& c) {
    if (std::fabs(static_cast<float>(c.GammaV1) - static_cast<float>(c.GammaV2)) < 0.001f) {
        ligne(note, resistance(t[143], "v", c.GammaV1));
        ligne(note);
        return;
    }
    ligne(note, resistance(t[143] + " (EN 1994-1-1 Eq. 6.18)", "v", c.GammaV1));
    ligne(note);
    ligne(note, resistance(t[143] + " (EN 1994-1-1 Eq. 6.19)", "v", c.GammaV2));
    ligne(note);
}

// The active rows of one combination table, the first on the heading's line.
void lignesCombinaisons(std::ostream& note, const ProjectData& p,
                        const BoundedArray<Combinaison>& rangees, int phase, const char* table) {
    for (int j = rangees.lower(); j <= rangees.upper(); ++j) {
        if (!LigneCombinaisonUtilisee(p, rangees, j))
            continue;
        note << "\\T45";
        DescriptionCombinaison(note, p, phase, table, j);
        ligne(note);
        ligne(note);
    }
    ligne(note);
}

}  // namespace

void NoteCoefficientsPartiels(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const CoefficientsPartiels& c = p.Coefficients;
    const bool feu = p.DonneesFeu.CalculFeu != 0;
    // Concrete and reinforcing steel take part in the resistance.
    const bool beton = p.TypePoutre == 2 || p.PoutreEnrobee != 0;

    ligne(note, "\\G\\L" + t[134] + "\\l\\g");
    ligne(note);
    ligne(note, "\\T05" + t[135] + "\\T30\\Pg\\p\\-G.sup\\= \\T34= " + f(c.GammaGSup, "0.00") +
                    resistance(t[137], "M0", c.GammaM0));
    ligne(note);
    ligne(note, "\\T30\\Pg\\p\\-G.inf\\= \\T34= " + f(c.GammaGInf, "0.00") +
                    resistance(t[138], "M1", c.GammaM1));
    ligne(note);
    // The gamma_Q line stays open for the first factor of the resistances column.
    note << "\\T05" << t[136] << "\\T30\\Pg\\p\\-Q\\= \\T34= " << f(c.GammaQ, "0.00");
    if (feu) {
        ligne(note, resistance(t[139], "M,fi", c.GammaMfi));
        if (beton) {
            ligne(note, resistance(t[139], "M,fis", c.GammaMfis));
            ligne(note, resistance(t[139], "M,fic", c.GammaMfic));
        }
    }
    if (beton) {
        ligne(note, resistance(t[141], "c", c.GammaC));
        ligne(note);
        ligne(note, resistance(t[142], "s", c.GammaS));
        ligne(note);
        if (p.TypePoutre == 2)
            facteursConnecteurs(note, t, c);
    } else {
        ligne(note);
        ligne(note);
    }
    // gamma_M2 for the welds of a plate and the slim-floor sections.
    const bool plat = p.Renfort.RenfortPresent != 0 &&
                      (p.TypePoutre == 1 || p.TypePoutre == 2 || p.TypePoutre == 6);
    if ((p.TypePoutre >= 3 && p.TypePoutre <= 5) || plat) {
        ligne(note, resistance(t[140], "M2", c.GammaM2));
        ligne(note);
    }
    if (p.TypePoutre == 2 && p.TypeDalle == 2) {
        ligne(note, resistance(t[144], "ap", c.GammaAP));
        ligne(note);
    }
    ligne(note);
}

void NoteCombinaisons(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    ligne(note, "\\G\\L" + t[145] + "\\l\\g");
    ligne(note);
    if (p.TypePoutre == 2 && p.Etaiement.TypeEtaiement != 1) {
        // The construction expression ends its line itself.
        note << "\\T10\\G" << t[146] << "\\g\\T45";
        DescriptionCombinaison(note, p, 0, "ELU", 1);
        ligne(note);
        ligne(note);
    }
    note << "\\T10\\G" << t[147] << "\\g";
    lignesCombinaisons(note, p, p.CombinaisonsELU, 1, "ELU");
    if (p.DonneesFeu.CalculFeu != 0) {
        note << "\\T10\\G" << t[148] << "\\g";
        lignesCombinaisons(note, p, p.CombinaisonsFEU, 3, "FEU");
    }
    note << "\\T10\\G" << t[149] << "\\g";
    lignesCombinaisons(note, p, p.CombinaisonsELS, 1, "ELS");

    // The arrangements of the variable loads matter only with a cantilever.
    if (echo::avecConsole(p)) {
        note << "\\G\\L" << t[150] << "\\l\\g :";
        for (int i = 1; i <= 3; ++i) {
            ligne(note, "\\T45" + t.TexteDisposition() + f(i, "0") + "\\T65" +
                            t.TextesDispositions(i));
            ligne(note);
        }
    }
}

void NoteVibrations(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    if (p.DonneesHIVOSS.ApplicationHIVOSS == 0)
        return;
    ligne(note, "\\G\\L" + t[155] + "\\l\\g");
    ligne(note);
}

}  // namespace zel
