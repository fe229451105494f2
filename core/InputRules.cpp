#include "core/InputRules.h"

#include "core/Flag.h"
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
std::string lineiques() { return LegendeDialogue(Section, 10, "Line loads"); }
std::string concentrees() { return LegendeDialogue(Section, 11, "Point loads"); }
// The page of load case c (1 permanent, 2 and 3 the variable cases).
std::string cas(int c) {
    static constexpr const char* defauts[] = {"Permanent loads", "Variable loads (case no. 1)",
                                              "Variable loads (case no. 2)"};
    return LegendeDialogue(Section, 5 + c, defauts[c - 1]);
}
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

EtaiementConstruction EtaiementEnVigueur(const ProjectData& p) {
    EtaiementConstruction e = p.Etaiement;
    const bool etais = e.TypeEtaiement == 2;
    if (!etais)
        e.NombreEtais[1] = 0;
    e.ConsoleGaucheEtayee = toFlag(etais && p.Portees[0] > 0 && e.ConsoleGaucheEtayee != 0);
    e.ConsoleDroiteEtayee = toFlag(etais && p.Portees[2] > 0 && e.ConsoleDroiteEtayee != 0);
    return e;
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

// --- Load positions ---------------------------------------------------------

double DistanceMinimaleCharges(double portee) { return std::max(50.0, portee / 25.0); }

double ArrondiSingle(double grandeur) {
    return 4 * std::numeric_limits<float>::epsilon() * std::abs(grandeur);
}

namespace {

// A typed value within [min, max], a Single's rounding beyond a bound allowed.
bool dansArrondi(float v, double min, double max) {
    const auto arrondi = [v](double borne) {
        return ArrondiSingle(std::max(std::abs(double{v}), std::abs(borne)));
    };
    return v >= min - arrondi(min) && v <= max + arrondi(max);
}

// A position within 0.01 cm of 0 carries no load.
bool sansPosition(float x) { return std::abs(x) <= 0.01f; }

// The length a point load lies on, in cm: [dmin, L - dmin] on the main span,
// [0, L] on a cantilever (the dialog's 0.01 cm either side aside).
std::pair<double, double> plageConcentree(double L, bool traveePrincipale) {
    if (!traveePrincipale)
        return {0, L};
    const double dmin = DistanceMinimaleCharges(L);
    return {dmin, L - dmin};
}

SaisieRefusee positionRefusee(const DisplayUnits& u, std::string boite, double x, double L,
                              bool traveePrincipale) {
    const auto [min, max] = plageConcentree(L, traveePrincipale);
    const std::string unite = nomUnite(u, 0, 1);
    std::string plage = textePlage(u, min, max, 0, 1);
    // On the main span 0 is "no position" too: the load stands on the support.
    if (traveePrincipale)
        plage = "(" + texteBorne(u, 0, 0, 1) + " " + unite + ", or " + plage.substr(1);
    return {std::move(boite), texteHorsPlage(u, x, min, max, 0, 1) + " " + unite, plage};
}

// The position cell of a point-load slot, or an end of a line load, on the
// page of its case and length.
std::string boitePosition(const DisplayUnits& u, const std::string& page, int l,
                          const std::string& grille, int k, const char* cellule) {
    return Chargement::titre() + ", " + page + ", " + Chargement::longueur(l) + ", " + grille +
           " " + std::to_string(k) + ": " + cellule + " (" + nomUnite(u, 0, 1) + ")";
}

// Only the loads the analysis places are held to their positions: a slot
// without a load keeps whatever position it had (the ends of an empty line
// load stay on the span it was typed on when the span changes). Line load 1
// of the permanent case is the self-weight row, which the analysis builds
// from the section over the whole length.
std::optional<SaisieRefusee> positionsCasRefusees(const CasDeCharges& cas, int c, int l, double L,
                                                  const DisplayUnits& u) {
    const bool principale = l == 1;
    for (int k = c == 1 ? 2 : 1; k <= 3; ++k) {
        if (std::abs(cas.QoLineiques(l, k)) + std::abs(cas.QeLineiques(l, k)) == 0)
            continue;
        for (const auto& [x, cellule] : {std::pair{cas.XoLineiques(l, k), "xo"},
                                         std::pair{cas.XeLineiques(l, k), "xe"}})
            if (!AbscisseLineiqueAdmise(static_cast<float>(x), L))
                return SaisieRefusee{
                    boitePosition(u, Chargement::cas(c), l, Chargement::lineiques(), k, cellule),
                    texteHorsPlage(u, x, 0, L, 0, 1) + " " + nomUnite(u, 0, 1),
                    textePlage(u, 0, L, 0, 1)};
    }
    for (int k = 1; k <= 10; ++k) {
        const double x = cas.XConcentrees(l, k);
        if (std::abs(cas.FConcentrees(l, k)) > 0.01 &&
            !PositionConcentreeAdmise(static_cast<float>(x), L, principale))
            return positionRefusee(
                u, boitePosition(u, Chargement::cas(c), l, Chargement::concentrees(), k, "x"), x, L,
                principale);
    }
    return std::nullopt;
}

// The point loads of casting that load the beam: g always (a steel beam
// carries it in its final stage), Qc in the construction stage.
std::optional<SaisieRefusee> positionsCoulageRefusees(const ProjectData& p, int l, double L,
                                                      const DisplayUnits& u) {
    const bool phase = PhaseConstructionCombinee(p);
    for (int k = 1; k <= 10; ++k) {
        const bool charge = std::abs(p.ChargesConcentreesConstruction(l, k, 2)) > 0.01 ||
                            (phase && std::abs(p.ChargesConcentreesConstruction(l, k, 3)) > 0.01);
        const double x = p.ChargesConcentreesConstruction(l, k, 1);
        if (charge && !PositionConcentreeAdmise(static_cast<float>(x), L, l == 1)) {
            const std::string page = phase ? Chargement::construction() : Chargement::permanentes();
            return positionRefusee(
                u, boitePosition(u, page, l, Chargement::concentrees(), k, "x"), x, L, l == 1);
        }
    }
    return std::nullopt;
}

}  // namespace

bool PositionConcentreeAdmise(float x, double L, bool traveePrincipale) {
    if (traveePrincipale && sansPosition(x))
        return true;
    const auto [min, max] = plageConcentree(L, traveePrincipale);
    const double tolerance = traveePrincipale ? 0 : 0.01;
    return dansArrondi(x, min - tolerance, max + tolerance);
}

bool AbscisseLineiqueAdmise(float x, double L) { return dansArrondi(x, -0.001, 1.001 * L); }

std::optional<SaisieRefusee> PositionsChargesRefusees(const ProjectData& p, const DisplayUnits& u) {
    for (int l = 0; l <= 2; ++l) {
        const double L = p.Portees[l];
        if (!(L > 0))
            continue;
        for (int c = 1; c <= 3; ++c)
            if (p.Chargements[c].CasActif != 0)
                if (auto refus = positionsCasRefusees(p.Chargements[c], c, l, L, u))
                    return refus;
        if (auto refus = positionsCoulageRefusees(p, l, L, u))
            return refus;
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

bool CombinaisonUtilisee(const ProjectData& p, const BoundedArray<Combinaison>& table) {
    for (int ligne = table.lower(); ligne <= table.upper(); ++ligne)
        if (LigneCombinaisonUtilisee(p, table, ligne))
            return true;
    return false;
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

// --- Plate ------------------------------------------------------------------

void AccorderRenfortAuType(ProjectData& p) {
    if (p.TypePoutre != 6)
        return;
    PlatRenfort& plat = p.Renfort;
    plat.RenfortPresent = FlagFalse;
    plat.LongueurRenfort = plat.LargeurRenfort = plat.EpaisseurRenfort = 0;
}

// --- Steel grade ------------------------------------------------------------

bool NuanceAdmise(const std::string& nuance) {
    const std::optional<double> nominal = FyNominalNuance(nuance);
    return nominal && *nominal >= FyNuanceMin && *nominal <= FyNuanceMax;
}

bool ClasseBetonBienFormee(const std::string& classe) {
    const std::string t = TrimField(classe);
    const std::string name = t.substr(0, t.find(' '));
    const auto digits = [&name](size_t from, size_t to) {
        return to > from && std::all_of(name.begin() + static_cast<long>(from),
                                        name.begin() + static_cast<long>(to),
                                        [](char c) { return c >= '0' && c <= '9'; });
    };
    const size_t slash = name.find('/');
    return name.size() > 1 && name[0] == 'C' && slash != std::string::npos &&
           digits(1, slash) && digits(slash + 1, name.size());
}

namespace {
double fyPalierMax(const std::string& nuance) {
    return std::min(FyNuanceMax, FyNominalNuance(nuance).value_or(FyNuanceMax));
}
}  // namespace

bool FyPalierAdmis(const std::string& nuance, double fy) {
    return NuanceAdmise(nuance) && fy >= FyPalierMin && fy <= fyPalierMax(nuance);
}

std::optional<SaisieRefusee> PaliersNuanceRefuses(const ProjectData& p, const DisplayUnits& u) {
    const ProfilAcier& s = p.Profil;
    const CourbeReduction& c = s.Courbe;
    constexpr const char* Section = "#SELPROF";
    const std::string aciers =
        LegendeDialogue(Section, 1, "Choice of the rolled profile and its steel") + ", " +
        LegendeDialogue(Section, 8, "Steels") + ": " + LegendeDialogue(Section, 9, "Grade");
    if (!NuanceAdmise(s.Nuance))
        return SaisieRefusee{
            aciers, "'" + s.Nuance + "'",
            textePlage("S" + plainText(FyNuanceMin), "S" + plainText(FyNuanceMax), "")};
    for (int i = 1; i <= c.NombrePaliers; ++i) {
        const PalierEpaisseur& palier = c.Paliers[i];
        if (FyPalierAdmis(s.Nuance, palier.fy))
            continue;
        const std::string boite = Trim(aciers + " " + s.Nuance + " " + s.Qualite) + ", fy (t > " +
                                  valeurAffichee(u, palier.Epaisseur, 0, 1) + ")";
        // Steps are held in N/mm2; a box shows stresses from daN/cm2.
        return SaisieRefusee{boite, valeurAffichee(u, 10 * palier.fy, 1, -2),
                             textePlage(u, 10 * FyPalierMin, 10 * fyPalierMax(s.Nuance), 1, -2)};
    }
    return std::nullopt;
}

}  // namespace zel
