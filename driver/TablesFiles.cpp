#include "driver/TablesFiles.h"

#include "core/Folders.h"
#include "core/Numbers.h"
#include "core/PhysicalRanges.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Units.h"

#include <array>
#include <cmath>

namespace zel {

namespace {

// Code of each check 1 to 12 of a family's row of TauxTravail; 0 for a check
// without a code of its own. Index 0 is not used.
using CodesFamille = std::array<int, 13>;

constexpr CodesFamille CodesAcier{0, 1, 2, 3, 0, 0, 4, 0, 0, 0, 10, 0, 0};
constexpr CodesFamille CodesConstruction{0, 21, 22, 23, 0, 0, 24, 0, 0, 0, 0, 0, 0};
constexpr CodesFamille CodesMixte{0, 1, 2, 3, 4, 5, 0, 0, 0, 0, 10, 0, 0};
constexpr CodesFamille CodesIntegree{0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 10, 0, 0};
constexpr CodesFamille CodesYLM{0, 1, 2, 3, 0, 5, 6, 7, 0, 0, 10, 0, 0};

// The row of TauxTravail and the codes of a family; nullptr for none.
const CodesFamille* codesFamille(int TypePoutre, int phase, int& rangee) {
    rangee = 1;
    switch (TypePoutre) {
    case 1: return &CodesAcier;
    case 2:
        if (phase != 0)
            return &CodesMixte;
        rangee = 0;
        return &CodesConstruction;
    case 3:
    case 4:
    case 5: return &CodesIntegree;
    case 6: return &CodesYLM;
    default: return nullptr;
    }
}

}  // namespace

std::string ValeurLigneControle(const std::string& ligne) {
    const size_t egal = ligne.find('=');
    return TrimField(egal == std::string::npos ? ligne : ligne.substr(egal + 1));
}

namespace {

// The number of a control-file line within its range, or a refusal naming the
// file and the line. The whole text after "=" is the one number: "1,000",
// "1.4 2" or "1.4 kN" are no value to take the start of, and n or N holding
// a fraction ("N=2.5") is no count to round. L / n with n below 1 admits no
// beam or every one, a load factor of 0 or below turns the deflection load
// round, a negative count ends the run with nothing done, and 1E+308 (or
// 1E+400) is no value at all.
double valeurBornee(TextReader& controle, const std::string& fichier, const PlagePhysique& plage,
                    bool entier, const char* quoi) {
    const std::string ligne = LireLigneControle(controle, fichier, quoi);
    const std::optional<double> lu = readWholeNumber(ValeurLigneControle(ligne));
    const double v = lu.value_or(std::nan(""));
    const bool fraction = entier && std::isfinite(v) && v != std::nearbyint(v);
    if (fraction || !plage.admet(v))
        raiseError(ErrorNumber::InvalidCall,
                   fichier + ", line " + std::to_string(controle.linesRead()) + ": " +
                       plage.attendu() + (fraction ? " (a whole number)" : "") +
                       " was expected, not \"" + ligne + "\"");
    return v;
}

}  // namespace

std::string LireLigneControle(TextReader& controle, const std::string& fichier,
                              const std::string& attendu) {
    if (controle.atEnd())
        raiseError(ErrorNumber::InputPastEndOfFile,
                   fichier + ", line " + std::to_string(controle.linesRead() + 1) + ": " +
                       attendu + " was expected after the last line");
    return controle.readLine();
}

EnteteControle LireEnteteControle(TextReader& controle, const std::string& fichier) {
    EnteteControle e;
    e.RepInstallation = avecSeparateurFinal(
        ValeurLigneControle(LireLigneControle(controle, fichier, "the installation folder")));
    e.RepProjets = avecSeparateurFinal(
        ValeurLigneControle(LireLigneControle(controle, fichier, "the folder of the projects")));
    e.LimiteFleche = CInt(valeurBornee(controle, fichier, Plages::LimiteFleche, true,
                                       "n of the deflection limit L / n"));
    e.FacteurCharge =
        valeurBornee(controle, fichier, Plages::FacteurCharge, false, "the load factor F");
    e.NombreFichiers = CInt(valeurBornee(controle, fichier, Plages::NombreFichiers, true,
                                         "the number of project files"));
    return e;
}

bool NomFichierSimple(const std::string& nom) {
    return !nom.empty() && nom.find('/') == std::string::npos &&
           nom.find('\\') == std::string::npos && nom.find("..") == std::string::npos;
}

std::string CheminResultatTable(const std::string& cheminProjet) {
    const size_t separateur = cheminProjet.rfind('/');
    const size_t debutNom = separateur == std::string::npos ? 0 : separateur + 1;
    const size_t zel = UCase(cheminProjet).find(".ZEL", debutNom);
    return cheminProjet.substr(0, zel) + ".ZLR";
}

namespace {

// A load written to 0.001 below, so that the load written is never above the
// load that was designed.
std::string chargeParDefaut(double q, const char* masque) {
    return FormaterValeur(std::floor(q * 1000) / 1000, masque);
}

}  // namespace

std::string TexteComposition(const CompositionCharge& c) {
    return " Q = " + Trim(chargeParDefaut(c.Q, "0.000")) + " kN/m added on the span; gammaQ = " +
           Trim(FormaterValeur(c.gammaQ, "0.00")) + "; gammaG = " + Trim(FormaterValeur(c.gammaG, "0.00")) +
           "; P = " + Trim(FormaterValeur(c.P, "0.000")) +
           " kN/m self and slab weight (qELU = gammaQ x Q + gammaG x P; the project's other loads act "
           "besides)";
}

void EcrireResultatTable(std::string& chemin, float q, int code, const std::string& statut,
                         const std::optional<CompositionCharge>& composition) {
    chemin = CheminResultatTable(chemin);
    // A link in the place of the result is replaced, never written through.
    TextWriter resultat(chemin, AtLink::ReplaceLink);
    // Lines 1 to 3 keep their fixed form (a reader takes the number after
    // "="); what the load counts follows them, so that such a reader is unaffected.
    resultat.writeLine(" qELU = " + chargeParDefaut(q, "######0.000"));
    resultat.writeLine(" Crit = " + FormaterValeur(code, "######0"));
    resultat.writeLine(statut);
    if (composition)
        resultat.writeLine(TexteComposition(*composition));
    resultat.commit();
}

void CritereDeterminant(int TypePoutre, const BoundedArray2<double>& TauxTravail, int phase,
                        double& ratio, int& code) {
    ratio = 0;
    code = 0;
    int rangee = 1;
    const CodesFamille* codes = codesFamille(TypePoutre, phase, rangee);
    if (!codes)
        return;
    for (int i = 1; i <= 12; ++i) {
        const double taux = TauxTravail(rangee, i);
        if (taux > ratio) {
            ratio = taux;
            code = (*codes)[static_cast<size_t>(i)];
        }
    }
}

}  // namespace zel
