#include "analysis/NoteTables.h"

#include "core/Text.h"
#include "core/Units.h"

#include <cmath>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

void ligne(std::ostream& note, const std::string& texte = "") { note << texte << FinLigne; }

std::string f(double valeur, const std::string& masque) { return FormaterValeur(valeur, masque); }

bool donneesDetaillees(const Settings& r) { return r.OptionsResultats[0] != 0; }
bool resultatsDetailles(const Settings& r) { return r.OptionsResultats[1] != 0; }

}  // namespace

void AfficherEnteteCas(std::ostream& note, const Settings& reglages, const TextesAnalyse& t,
                       const std::string& nomCas, int disposition, bool avecDisposition) {
    if (!donneesDetaillees(reglages) && !resultatsDetailles(reglages))
        return;
    note << "\\G\\L" << t[8] << " : " << nomCas << "\\l\\g";
    if (avecDisposition)
        note << " - " << t[9] << f(disposition, "0");
    ligne(note);
    ligne(note);
}

void AfficherModele(std::ostream& note, const Settings& reglages, const TextesAnalyse& t,
                    const ModeleAnalyse& m) {
    if (!donneesDetaillees(reglages))
        return;
    const int noeuds = m.NombreNoeuds;
    ligne(note);
    ligne(note, "\\G" + f(noeuds, "###0") + " " + t[1] + " - " + f(m.NombreElements, "###0") +
                    " " + t[2] + "\\g");
    ligne(note);
    // The element's columns stand 7 to 8 hundredths apart, so that the
    // longest captions of the four languages ("Extrémité" after "Origine")
    // keep the gap of two headings side by side on an A4 page.
    ligne(note, "\\G\\D08" + t[3] + "\\t \\D17X (mm)\\t \\D26Y (mm)\\t" + "\\D50" + t[4] +
                    "\\t \\D57" + t[6] + "\\t \\D65" + t[7] +
                    "\\t \\D72L (mm)\\t \\D79A (cm\\+2\\=)\\t \\D86I\\-y\\= (cm\\+4\\=)\\t\\g");
    ligne(note);
    for (int n = 1; n <= noeuds; ++n) {
        note << "\\D08\\G" << f(n, "##0") << "\\g\\t"
             << "\\D17" << f(m.AbscissesNoeuds[n] * 10, "######0.") << "\\t"
             << "\\D26" << f(m.OrdonneesNoeuds[n] * 10, "######0.") << "\\t";
        if (m.RessortsNoeuds(2, n) > 0)
            note << "\\D35" << t[5] << "\\t";
        else
            note << "\\D35-\\t";
        if (n < noeuds) {
            note << "\\D50\\G" << f(n, "##0") << "\\g\\t"
                 << "\\D57" << f(m.NoeudsElements(1, n), "####0") << "\\t"
                 << "\\D65" << f(m.NoeudsElements(2, n), "####0") << "\\t"
                 << "\\D72" << f(m.LongueursElements[n] * 10, "#####0.") << "\\t"
                 << "\\D79" << f(m.AiresElements[n], "#####0.00") << "\\t"
                 << "\\D86" << f(m.InertiesElements[n], "#########0.") << "\\t";
            ligne(note);
        }
    }
    // The first closing line ends the last node's line.
    ligne(note);
    ligne(note);
}

void AfficherChargesNodales(std::ostream& note, const Settings& reglages, const TextesAnalyse& t,
                            const ModeleAnalyse& m) {
    if (!donneesDetaillees(reglages))
        return;
    auto charge = [&](int n) { return m.ForcesNodales[3 * n - 1]; };
    bool chargee = false;
    for (int n = 1; n <= m.NombreNoeuds; ++n)
        chargee = chargee || std::fabs(charge(n)) > 0;
    if (!chargee)
        return;
    ligne(note, "\\G" + t[10]);
    ligne(note);
    ligne(note, "\\D10" + t[3] + "\\t\\D20F (kN)\\t\\g");
    ligne(note);
    for (int n = 1; n <= m.NombreNoeuds; ++n)
        if (charge(n) != 0)
            ligne(note, "\\D10\\G" + f(n, "###0") + "\\g\\t" + "\\D20" +
                            f(charge(n) / 100, "####0.000") + "\\t");
    ligne(note);
}

void AfficherChargesElements(std::ostream& note, const Settings& reglages, const TextesAnalyse& t,
                             const ModeleAnalyse& m) {
    if (!donneesDetaillees(reglages))
        return;
    auto q = [&](int e, int bout) { return m.ChargesTransversalesElements(e, bout); };
    auto chargee = [&](int e) { return std::fabs(q(e, 0)) + std::fabs(q(e, 1)) > 0; };
    bool une = false;
    for (int e = 1; e <= m.NombreElements; ++e)
        une = une || chargee(e);
    if (!une)
        return;
    ligne(note, "\\G");
    ligne(note, t[11]);
    ligne(note);
    ligne(note, "\\D10" + t[4] + "\\t" + "\\D20q\\-o\\= (kN/m)\\t" + "\\D30q\\-e\\= (kN/m)\\t");
    ligne(note, "\\g");
    // Stored in daN/cm, which is kN/m.
    for (int e = 1; e <= m.NombreElements; ++e)
        if (chargee(e))
            ligne(note, "\\D10\\G" + f(e, "###0") + "\\g\\t" + "\\D20" +
                            f(q(e, 0), "####0.0000") + "\\t" + "\\D30" +
                            f(q(e, 1), "####0.0000") + "\\t");
    ligne(note);
}

void AfficherResultatsAnalyse(std::ostream& note, const Settings& reglages,
                              const TextesAnalyse& t, const ModeleAnalyse& m) {
    if (!resultatsDetailles(reglages))
        return;
    const int noeuds = m.NombreNoeuds;
    ligne(note);
    ligne(note, "\\G\\D72" + t[12] + "\\t");
    ligne(note);
    // Each heading stands right-aligned over its figures: its name on the
    // first caption line, its direction and unit on the second, so that the
    // longest names of the four languages keep clear of the heading before.
    ligne(note, "\\D11" + t[3] + "\\t" + "\\D24" + Trim(t[13]) + "\\t" + "\\D34" + Trim(t[14]) + "\\t" +
                    "\\D44" + Trim(t[15]) + "\\t" + "\\D52" + t[4] + "\\t" +
                    "\\D67V\\-Ed\\= (kN)\\t" + "\\D82M\\-Ed\\= (kN.m)\\t");
    ligne(note, "\\D24Y (mm)\\t\\D34Z (10\\+-3\\= rad)\\t\\D44Y (kN)\\t\\D60" + t[6] + "\\t\\D68" + t[7] +
                    "\\t\\D76" + t[6] + "\\t\\D84" + t[7] + "\\t");
    ligne(note, "\\g");
    double total = 0;
    for (int n = 1; n <= noeuds; ++n) {
        note << "\\D11\\G" << f(n, "###0") << "\\g\\t"
             << "\\D24" << f(m.Deplacements[3 * n - 1] * 10, "####0.0") << "\\t"
             << "\\D34" << f(m.Deplacements[3 * n] * 1000, "####0.000") << "\\t";
        const double reaction = m.ReactionsNodales[3 * n - 1];
        if (std::fabs(reaction) <= 0.01) {
            note << "\\D43-\\t";
        } else {
            note << "\\D44" << f(reaction / 100, "####0.00") << "\\t";
            total += reaction;
        }
        if (n < noeuds) {
            note << "\\D52\\G" << f(n, "###0") << "\\g\\t"
                 << "\\D60" << f(m.TranchantsElements(1, n) / 100, "#######0.00") << "\\t"
                 << "\\D68" << f(m.TranchantsElements(2, n) / 100, "#######0.00") << "\\t"
                 << "\\D76" << f(m.MomentsElements(1, n) / 10000, "#########0.000") << "\\t"
                 << "\\D84" << f(m.MomentsElements(2, n) / 10000, "#########0.000") << "\\t";
            ligne(note);
        }
    }
    // The first closing line ends the last node's line.
    ligne(note);
    ligne(note);
    ligne(note, "\\G\\T10\\PS\\p R\\-Y\\= = " + f(total / 100, "####0.000") + " kN\\g");
    ligne(note);
    ligne(note);
}

}  // namespace zel
