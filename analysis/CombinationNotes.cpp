#include "analysis/CombinationNotes.h"

#include "core/InputRules.h"
#include "core/Units.h"

#include <cmath>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

std::string f(double valeur, const std::string& masque) { return FormaterValeur(valeur, masque); }

// The psi factor of a variable load record (2 or 3) in brackets before the
// symbol of its case, as one piece: " (psi_0 = 0.70) Q2".
std::string termePsi(const std::string& indice, double psi, const std::string& cas) {
    return " (\\Py\\p\\-" + indice + "\\= = " + f(psi, "0.00") + ") Q\\-" + cas + "\\=";
}

// The symbol of term i (1 permanent, 2 leading, 3 accompanying) of a final-
// phase row: rows 1 and 3 lead with the first variable case, 2 and 4 with
// the second; the accompanying case carries its psi_0 (EN 1990 6.4.3.2).
std::string symboleFinal(const ProjectData& p, int rangee, int i) {
    const bool premierMeneur = rangee == 1 || rangee == 3;
    if (i == 1)
        return " G";
    if (i == 2)
        return premierMeneur ? " Q\\-1\\=" : " Q\\-2\\=";
    return premierMeneur ? termePsi("0", p.Chargements[3].Psi0, "2")
                         : termePsi("0", p.Chargements[2].Psi0, "1");
}

// The same for a fire row: the leading case with psi_1 (or psi_2 in row 3),
// the accompanying one with psi_2 (EN 1990 6.4.3.3).
std::string symboleFeu(const ProjectData& p, int rangee, int i) {
    const CasDeCharges& q1 = p.Chargements[2];
    const CasDeCharges& q2 = p.Chargements[3];
    if (i == 1)
        return " G";
    switch (rangee) {
    case 1:
        return i == 2 ? termePsi("1,1", q1.Psi1, "1") : termePsi("2,2", q2.Psi2, "2");
    case 2:
        return i == 2 ? termePsi("1,2", q2.Psi1, "2") : termePsi("2,1", q1.Psi2, "1");
    case 3:
        return i == 2 ? termePsi("2,1", q1.Psi2, "1") : termePsi("2,2", q2.Psi2, "2");
    default:
        return "";
    }
}

// The factor table the name points to, or none.
const BoundedArray<Combinaison>* tableNommee(const ProjectData& p, int phase,
                                             const std::string& table) {
    if (table == "ELS")
        return &p.CombinaisonsELS;
    if (table == "ELU")
        return &p.CombinaisonsELU;
    if (phase == 3 && table == "FEU")
        return &p.CombinaisonsFEU;
    return nullptr;
}

void descriptionConstruction(std::ostream& note, const ProjectData& p) {
    const Combinaison& c = p.CombinaisonsConstruction[1];
    note << f(c.Facteurs[1], "0.00") << " G + " << f(c.Facteurs[2], "0.00") << " Q\\-c\\="
         << FinLigne;
}

// Phases 1 and 3. A factor of at most 0.001 or an inactive load record drops
// its term with its " + ". Ultimate (phase 1) and fire (phase 3) factors are
// always written; another table omits a factor of 1.
void descriptionTermes(std::ostream& note, const ProjectData& p, int phase,
                       const std::string& table, int rangee) {
    const BoundedArray<Combinaison>* facteurs = tableNommee(p, phase, table);
    const std::string toujoursEcrite = phase == 3 ? "FEU" : "ELU";
    for (int i = 1; i <= 3; ++i) {
        if (!CasDeChargesUtilise(p, i) || facteurs == nullptr)
            continue;
        const double facteur = (*facteurs)[rangee].Facteurs[i];
        if (!(facteur > 0.001))
            continue;
        if (i > 1)
            note << " + ";
        if (!(std::fabs(facteur - 1) <= 0.001 && table != toujoursEcrite))
            note << f(facteur, "0.00");
        note << (phase == 3 ? symboleFeu(p, rangee, i) : symboleFinal(p, rangee, i));
        // The shrinkage term of the serviceability expression of a composite beam.
        if (i == 1 && table == "ELS" && p.TypePoutre == 2)
            note << " + R";
    }
}

}  // namespace

void DescriptionCombinaison(std::ostream& note, const ProjectData& projet, int phase,
                            const std::string& table, int rangee) {
    if (phase == 0)
        descriptionConstruction(note, projet);
    else if (phase == 1 || phase == 3)
        descriptionTermes(note, projet, phase, table, rangee);
}

void NoteReactions(std::ostream& note, const Results& resultats,
                   const std::string& texteReactions, const std::string& texteSoulevement) {
    note << "\\T30\\G" << texteReactions << "\\g";
    const int noeuds = resultats.NombrePoints / 2 + 1;
    int appui = 0;
    for (int i = 1; i <= noeuds; ++i) {
        const double reaction = resultats.ReactionsCombinaison[i];
        if (!(std::fabs(reaction) > 0.1))
            continue;
        ++appui;
        // Always in kN, whatever the display unit.
        note << "\\T55R\\-V" << f(appui, "0") << "\\= = \\D66" << f(reaction / 100, "0.00")
             << "\\t kN";
        if (reaction < 0)
            note << "\\T75\\G" << texteSoulevement << "\\g";
        note << FinLigne << FinLigne;
    }
}

}  // namespace zel
