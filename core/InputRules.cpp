#include "core/InputRules.h"

#include "core/Messages.h"
#include "core/PhysicalRanges.h"
#include "core/SettingsUpdates.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace zel {

std::string SaisieRefusee::texte() const { return boite + " = " + valeur + " " + plage; }

std::string LegendeDialogue(const char* section, int ligne, const char* defaut) {
    try {
        const std::shared_ptr<const TextLines> lignes = languageFileLines(languageFiles().path(false));
        const std::string marqueur = section;
        for (size_t i = 0; i < lignes->size(); ++i) {
            if (!std::string_view((*lignes)[i]).starts_with(marqueur))
                continue;
            const size_t n = i + static_cast<size_t>(ligne);
            if (n >= lignes->size())
                return defaut;
            const std::string texte = Trim(std::string((*lignes)[n]));
            return texte.empty() || texte.starts_with("#") ? defaut : texte;
        }
    } catch (const std::exception&) {
    }
    return defaut;
}

namespace {

// A value in the unit its box shows, with the unit: "-50 kN".
std::string valeurAffichee(const DisplayUnits& u, double v, float pF, float pL) {
    const std::string unite = nomUnite(u, pF, pL);
    return texteBorne(u, v, pF, pL) + (unite.empty() ? "" : " " + unite);
}

// The lines of the load dialog's section that name its boxes.
namespace Chargement {
constexpr const char* Section = "#CHARGEMENT";
std::string titre() { return LegendeDialogue(Section, 1, "Loads"); }
std::string construction() { return LegendeDialogue(Section, 5, "Construction stage"); }
std::string permanentes() { return LegendeDialogue(Section, 6, "Permanent loads"); }
std::string concentrees() { return LegendeDialogue(Section, 11, "Point loads"); }
std::string chargeConstruction() { return LegendeDialogue(Section, 18, "Construction load"); }
std::string longueur(int l) {
    static constexpr const char* defauts[] = {"Left cantilever", "Main span", "Right cantilever"};
    return LegendeDialogue(Section, 23 + l, defauts[l]);
}
}  // namespace Chargement

// A point-load cell of the construction table: the construction page's grid
// (g or Qc) of a beam with a construction stage, else column "F 1)" of the
// permanent page, where a beam without one takes its loads present at casting.
std::string boiteChargeCoulage(const DisplayUnits& u, bool phase, int l, int k, int colonne) {
    const std::string force = nomUnite(u, 1, 0);
    const std::string page = phase ? Chargement::construction() : Chargement::permanentes();
    const std::string cellule = !phase          ? "F 1) (" + force + ")"
                                : colonne == 2 ? "g : F (" + force + ")"
                                               : "Qc : F (" + force + ")";
    return Chargement::titre() + ", " + page + ", " + Chargement::longueur(l) + ", " +
           Chargement::concentrees() + " " + std::to_string(k) + ": " + cellule;
}

SaisieRefusee chargeRefusee(const DisplayUnits& u, std::string boite, double v, float pF,
                            float pL) {
    return {std::move(boite), valeurAffichee(u, v, pF, pL),
            textePlage(u, ChargeMin, Plages::Charge.max, pF, pL)};
}

}  // namespace

bool ChargeAdmise(double charge) { return charge >= ChargeMin && charge <= Plages::Charge.max; }

// The permanent case is always in use: the load dialog cannot switch it off,
// and a file that says otherwise must not lose the beam's permanent loads.
bool CasDeChargesUtilise(const ProjectData& p, int cas) {
    return cas == 1 || p.Chargements[cas].CasActif != 0;
}

bool PhaseConstructionCombinee(const ProjectData& p) {
    return p.TypePoutre == 2 && p.Etaiement.TypeEtaiement != 1;
}

std::optional<SaisieRefusee> ChargesConstructionRefusees(const ProjectData& p,
                                                         const DisplayUnits& u) {
    const bool phase = PhaseConstructionCombinee(p);
    if (phase && !ChargeAdmise(p.ChargeConstruction)) {
        const std::string boite = Chargement::titre() + ", " + Chargement::construction() + ": " +
                                  Chargement::chargeConstruction() + " (Qc - " + nomUnite(u, 1, -2) +
                                  ")";
        return chargeRefusee(u, boite, p.ChargeConstruction, 1, -2);
    }
    for (int l = 0; l <= 2; ++l) {
        if (!(p.Portees[l] > 0))
            continue;
        for (int k = 1; k <= 10; ++k)
            for (int colonne : {2, 3}) {
                // Qc acts only in the construction stage.
                if (colonne == 3 && !phase)
                    continue;
                const double v = p.ChargesConcentreesConstruction(l, k, colonne);
                if (!ChargeAdmise(v))
                    return chargeRefusee(u, boiteChargeCoulage(u, phase, l, k, colonne), v, 1, 0);
            }
    }
    return std::nullopt;
}

namespace {

// The caption of a dialog, line 1 of its section.
std::string titreDialogue(const char* section) {
    static constexpr std::pair<const char*, const char*> titres[] = {
        {"#PARAMETRESGENERAUX", "General parameters"},
        {"#DALLE", "Slab"},
        {"#SECTION", "Beam cross-section"},
        {"#SELPROF", "Choice of the rolled profile and its steel"},
        {"#MATERIAUX", "Materials"},
        {"#CONNECTEUR", "Shear connectors"},
        {"#CONNEXION", "Connector layout"},
        {"#MAINTIENS", "Lateral restraints"},
        {"#ETAIEMENT", "Propping"},
        {"#FEU", "Fire resistance"},
    };
    for (const auto& [marqueur, titre] : titres)
        if (std::string_view(marqueur) == section)
            return LegendeDialogue(section, 1, titre);
    return LegendeDialogue(section, 1, "");
}

}  // namespace

std::string NomBoite(const BoiteChamp& b) {
    std::string nom = titreDialogue(b.section);
    const auto ajouter = [&nom](const std::string& texte, const char* separateur) {
        if (!texte.empty())
            nom += (nom.empty() ? "" : separateur) + texte;
    };
    if (b.longueur >= 0) {
        static constexpr const char* longueurs[] = {"Left cantilever", "Main span",
                                                    "Right cantilever"};
        ajouter(LegendeDialogue(b.section, b.ligneLongueur + b.longueur, longueurs[b.longueur]),
                ", ");
    }
    ajouter(b.ligne > 0 ? LegendeDialogue(b.section, b.ligne, b.defaut) : b.defaut, ": ");
    if (*b.element)
        ajouter(std::string(b.element) + " " + std::to_string(b.indice), *b.defaut ? ", " : ": ");
    if (*b.quoi)
        ajouter(b.quoi, ", ");
    return nom;
}

SaisieRefusee ChampRefuse(const ChampAvecPlage& c, const DisplayUnits& u) {
    const BoiteChamp& b = c.boite;
    const PlagePhysique& r = c.plage;
    if (b.pF == 0 && b.pL == 0)
        return {NomBoite(b), plainText(c.valeur) + (*r.unite ? std::string(" ") + r.unite : ""),
                "(" + r.attendu() + ")"};
    const auto borne = [&](double v) { return texteBorne(u, v * b.echelle, b.pF, b.pL); };
    const std::string unite = nomUnite(u, b.pF, b.pL);
    const std::string bornes =
        r.min == r.max ? " of " + borne(r.min) : " from " + borne(r.min) + " to " + borne(r.max);
    return {NomBoite(b), valeurAffichee(u, c.valeur * b.echelle, b.pF, b.pL),
            "(" + std::string(r.quoi) + bornes + " " + unite + ")"};
}

// --- Combinations -----------------------------------------------------------

double FacteurPermanentMin() {
    return CoefficientMinimum(IndexCoefficient(&CoefficientsPartiels::GammaGInf));
}

namespace {
double facteurMin(int j, bool permanentRequis) {
    return j == 1 && permanentRequis ? FacteurPermanentMin() : 0.0;
}
}  // namespace

bool FacteurCombinaisonAdmis(int j, double facteur, bool permanentRequis) {
    return facteur >= facteurMin(j, permanentRequis) && facteur <= FacteurCombinaisonMax;
}

bool LigneServiceCharge(double g, double q1, double q2) { return g > 0 || q1 > 0 || q2 > 0; }

bool LigneCombinaisonMontree(int ligne, bool q2) { return ligne % 2 == 1 || q2; }
bool ColonneCombinaisonValidee(int colonne, bool q2) { return colonne <= 2 || q2; }

bool LigneCombinaisonUtilisee(const ProjectData& p, const BoundedArray<Combinaison>& table,
                              int ligne) {
    return table[ligne].Active != 0 && LigneCombinaisonMontree(ligne, CasDeChargesUtilise(p, 3));
}

namespace {

namespace Combinaisons {
constexpr const char* Section = "#COMBINAISON";
std::string titre() { return LegendeDialogue(Section, 1, "Combinations"); }
std::string onglet(int i) {
    static constexpr const char* defauts[] = {"Ultimate Limit States", "Serviceability Limit States",
                                              "Construction stage", "Fire"};
    return LegendeDialogue(Section, 4 + i, defauts[i]);
}
// The check box of a row, numbered among the rows shown as the editor numbers
// it; the fire rows keep "Comb. n°" in every language.
std::string ligne(int onglet, int f, bool q2) {
    int n = 0;
    for (int i = 1; i <= f; ++i)
        n += LigneCombinaisonMontree(i, q2) ? 1 : 0;
    const std::string tige = onglet == 3 ? "Comb. n°" : LegendeDialogue(Section, 8, "Comb. no.");
    return tige + std::to_string(n);
}
}  // namespace Combinaisons

// The load case column j of a shown row of the final stage multiplies: 1
// the permanent loads, 2 and 3 the variable cases, the leading one first.
int casColonne(int f, int j) {
    if (j == 1)
        return 1;
    const bool q1Premier = f % 2 == 1;
    return (j == 2) == q1Premier ? 2 : 3;
}

std::string nomCas(int cas) { return cas == 1 ? "G" : cas == 2 ? "Q1" : "Q2"; }

// The load label of column j of a row, as the editor writes it.
std::string terme(bool construction, int f, int j, bool q2) {
    if (j == 1)
        return construction ? "g" : "G";
    if (construction)
        return "Qc";
    const bool q1Premier = f % 2 == 1;
    if (j == 2)
        return q1Premier || !q2 ? "Q1" : "Q2";
    return q1Premier ? "Q2" : "Q1";
}

// The serviceability tab is the one whose rows may leave G out.
constexpr int OngletService = 1;

std::string nomLigne(int onglet, const std::string& ligne) {
    return Combinaisons::titre() + ", " + Combinaisons::onglet(onglet) + ", " + ligne;
}

SaisieRefusee facteurRefuse(int onglet, const std::string& ligne, const std::string& charge,
                            int j, double v) {
    const double min = facteurMin(j, onglet != OngletService);
    return {nomLigne(onglet, ligne) + ": factor of " + charge, plainText(v),
            textePlage(plainText(min), plainText(FacteurCombinaisonMax), "")};
}

// A serviceability row that loads nothing: its factors all 0, or those above
// 0 on a variable case switched off, which holds no load.
std::optional<SaisieRefusee> ligneVideRefusee(const ProjectData& p, const Combinaison& c, int f) {
    const bool q2 = CasDeChargesUtilise(p, 3);
    double facteurs[4] = {0, 0, 0, 0};  // by load case
    std::string charges, valeurs, eteints;
    for (int j = 1; j <= 3; ++j) {
        if (!ColonneCombinaisonValidee(j, q2))
            continue;
        const int cas = casColonne(f, j);
        if (CasDeChargesUtilise(p, cas))
            facteurs[cas] = c.Facteurs[j];
        else if (c.Facteurs[j] > 0)
            eteints += "; " + nomCas(cas) + " is not in use";
        charges += (j > 1 ? ", " : "") + terme(false, f, j, q2);
        valeurs += (j > 1 ? ", " : "") + plainText(c.Facteurs[j]);
    }
    if (LigneServiceCharge(facteurs[1], facteurs[2], facteurs[3]))
        return std::nullopt;
    return SaisieRefusee{nomLigne(OngletService, Combinaisons::ligne(OngletService, f, q2)) +
                             ": factors of " + charges,
                         valeurs, "(at least one above 0" + eteints + ")"};
}

std::optional<SaisieRefusee> tableauRefuse(const ProjectData& p,
                                           const BoundedArray<Combinaison>& lignes, int onglet) {
    const bool q2 = CasDeChargesUtilise(p, 3);
    for (int f = lignes.lower(); f <= lignes.upper(); ++f) {
        if (!LigneCombinaisonUtilisee(p, lignes, f))
            continue;
        const Combinaison& c = lignes[f];
        for (int j = 1; j <= 3; ++j)
            if (ColonneCombinaisonValidee(j, q2) &&
                !FacteurCombinaisonAdmis(j, c.Facteurs[j], onglet != OngletService))
                return facteurRefuse(onglet, Combinaisons::ligne(onglet, f, q2),
                                     terme(false, f, j, q2), j, c.Facteurs[j]);
        if (onglet == OngletService)
            if (auto refus = ligneVideRefusee(p, c, f))
                return refus;
    }
    return std::nullopt;
}

}  // namespace

std::optional<SaisieRefusee> CombinaisonsRefusees(const ProjectData& p) {
    if (auto refus = tableauRefuse(p, p.CombinaisonsELU, 0))
        return refus;
    if (auto refus = tableauRefuse(p, p.CombinaisonsELS, OngletService))
        return refus;
    if (p.DonneesFeu.CalculFeu != 0)
        if (auto refus = tableauRefuse(p, p.CombinaisonsFEU, 3))
            return refus;
    if (PhaseConstructionCombinee(p)) {
        const Combinaison& c = p.CombinaisonsConstruction[1];
        for (int j = 1; j <= 2; ++j)
            if (!FacteurCombinaisonAdmis(j, c.Facteurs[j], true))
                return facteurRefuse(2, LegendeDialogue(Combinaisons::Section, 11,
                                                        "Combination of the construction stage "
                                                        "(Ultimate Limit State)"),
                                     terme(true, 1, j, false), j, c.Facteurs[j]);
    }
    return std::nullopt;
}

// --- Steel grade ------------------------------------------------------------

bool FyPalierAdmis(const std::string& nuance, double fy) {
    const double max = std::min(FyNuanceMax, FyNominalNuance(nuance).value_or(FyNuanceMax));
    return fy > 0 && fy <= max;
}

std::optional<SaisieRefusee> PaliersNuanceRefuses(const ProjectData& p, const DisplayUnits& u) {
    const ProfilAcier& s = p.Profil;
    const CourbeReduction& c = s.Courbe;
    for (int i = 1; i <= c.NombrePaliers; ++i) {
        const PalierEpaisseur& palier = c.Paliers[i];
        if (FyPalierAdmis(s.Nuance, palier.fy))
            continue;
        constexpr const char* Section = "#SELPROF";
        const std::string boite =
            LegendeDialogue(Section, 1, "Choice of the rolled profile and its steel") + ", " +
            LegendeDialogue(Section, 8, "Steels") + ": " +
            Trim(LegendeDialogue(Section, 9, "Grade") + " " + s.Nuance + " " + s.Qualite) +
            ", fy (t > " + valeurAffichee(u, palier.Epaisseur, 0, 1) + ")";
        // Steps are held in N/mm2; a box shows stresses from daN/cm2.
        const double max = std::min(FyNuanceMax, FyNominalNuance(s.Nuance).value_or(FyNuanceMax));
        return SaisieRefusee{boite, valeurAffichee(u, 10 * palier.fy, 1, -2),
                             textePlage(u, 0, 10 * max, 1, -2, true)};
    }
    return std::nullopt;
}

}  // namespace zel
