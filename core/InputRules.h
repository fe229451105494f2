#pragma once
// The rules the input dialogs hold what they accept to, written once over the
// data model: the dialog asks them of what is typed, the data check of a
// calculation asks them of the project in memory, whatever brought it (a
// project file, a batch record, the tables mode). A rule the data check finds
// broken comes back as the box the dialog would have refused, named in the
// dialog's words and in the unit the box shows, with the value found and what
// the box admits.

#include "core/ProjectData.h"
#include "core/ProjectFields.h"
#include "core/Units.h"

#include <optional>
#include <string>

namespace zel {

// A value a dialog would not have taken.
struct SaisieRefusee {
    std::string boite;   // the box as its dialog names it: "Loads - Construction stage - ..."
    std::string valeur;  // the value found, in the unit the box shows: "-50 kN"
    std::string plage;   // what the box admits, as textePlage writes it: "(0 kN - 1.E+05 kN)"

    // "<box> = <value> <range>", the detail of the refusal.
    std::string texte() const;
};

// A caption line of a dialog's section of the current language file, the
// English text given when the file cannot be read or lacks the line: the
// refusal names the box as the dialog the user opens names it. Reads the
// file silently: a refusal is no place for a second box about the file.
std::string LegendeDialogue(const char* section, int ligne, const char* defaut);

// The box of a field the project file holds with a range, as its dialog
// names it: "Connector layout, Main span: Zone length, zone 2".
std::string NomBoite(const BoiteChamp& boite);
// A field outside that range, named by its box, in the unit the box shows.
SaisieRefusee ChampRefuse(const ChampAvecPlage& champ, const DisplayUnits& unites);

// --- Loads (load dialog) ---------------------------------------------------

// Downward loads are positive: a load cell admits 0 up to what a project file
// holds (daN, daN/cm or daN/cm2).
inline constexpr double ChargeMin = 0;
bool ChargeAdmise(double charge);

// A variable load case switched off (the load dialog switches a case off when
// it holds no load) loads nothing: the data check does not read its loads and no
// combination row takes them, whatever a file left in its cells.
bool CasDeChargesUtilise(const ProjectData& p, int cas);

// The loads of casting the slab: the construction load Qc over the whole
// beam, and the point loads G (present from casting on, which a steel beam
// carries in its final stage) and Qc of every existing length. Their
// positions are those of the load cases, checked with them.
std::optional<SaisieRefusee> ChargesConstructionRefusees(const ProjectData& p,
                                                         const DisplayUnits& unites);

// --- Load positions (load dialog) -------------------------------------------

// The least distance of a point load from a support of the main span, and
// between two point loads: 50 cm, or L/25 on spans above 1250 cm.
double DistanceMinimaleCharges(double portee);

// The rounding of a typed Single of magnitude `grandeur`, converted from the
// display units by a Single factor (0.01 for m is not exact in binary): each
// conversion is within half a unit of the Single's last place, so a value
// within a few such units of its bound was typed on the bound.
double ArrondiSingle(double grandeur);

// A point load's position x (cm from the start of its length) as the load
// dialog takes it. On the main span a load lies at least dmin from both
// supports, or at no position (|x| <= 0.01 cm), where it stands on the
// support and goes into its reaction. On a cantilever it lies on it, from
// -0.01 to L + 0.01 cm. A position typed on a bound passes.
bool PositionConcentreeAdmise(float x, double portee, bool traveePrincipale);

// An end of a partial line load, as the load dialog takes it: within
// [-0.001, 1.001 L] (cm).
bool AbscisseLineiqueAdmise(float x, double portee);

// The first load the analysis would place elsewhere than the dialog admits:
// a point load of an active case, or of casting (g, or Qc when the beam has
// a construction stage), within dmin of a support of the main span or off
// its length, or the end of a partial line load off its length. A slot that
// carries no load is not looked at. A point load
// between a support and the next node of the mesh would reach the support
// without passing through the beam: counted in the reaction, lost in V_Ed.
std::optional<SaisieRefusee> PositionsChargesRefusees(const ProjectData& p,
                                                      const DisplayUnits& unites);

// --- Combinations (combination editor) -------------------------------------

// Every factor of a row in use lies within [0, 2].
inline constexpr double FacteurCombinaisonMax = 2.0;
// Permanent loads act in every ultimate combination, the construction and the
// accidental (fire) ones included (EN 1990 6.4.3.2, 6.4.3.3): the factor of G
// of such a row in use is no lower than the least gamma G,inf the
// partial-factors dialog admits. A row of factors 0 designs the beam without
// its loads.
double FacteurPermanentMin();
// The factor j (1 G, 2 and 3 the variable loads) of a row in use; the
// permanent loads are required in every row but the serviceability ones.
bool FacteurCombinaisonAdmis(int j, double facteur, bool permanentRequis);
// A serviceability row may leave G out, for the deflection under the variable
// loads alone (w3 of EN 1990 A1.4.3), but it must load something: one of its
// validated factors above 0.
bool LigneServiceCharge(double g, double q1, double q2);

// The rows the combination editor shows and validates: rows 1 and 3 always
// (fire rows 1 and 3), rows 2 and 4 (fire row 2) only when variable case n°2
// is in use; column 3 only then too.
bool LigneCombinaisonMontree(int ligne, bool q2);
bool ColonneCombinaisonValidee(int colonne, bool q2);

// The rows a calculation designs, and the only ones the data check reads: in
// use and shown by the editor. A row the editor hides is led by variable case
// n°2 while that case is switched off: it has nothing to lead, whatever its
// factors and its flag.
bool LigneCombinaisonUtilisee(const ProjectData& p, const BoundedArray<Combinaison>& table,
                              int ligne);
// Some row of the table is in use: without one the calculation checks none
// of the limit states the table combines, and says so instead of a verdict.
bool CombinaisonUtilisee(const ProjectData& p, const BoundedArray<Combinaison>& table);

// The ULS, SLS, fire (when fire is asked) and construction (when the beam has
// a construction stage) rows in use, against the two rules above.
std::optional<SaisieRefusee> CombinaisonsRefusees(const ProjectData& p);

// The beam has a construction stage the construction combination checks: a
// composite or YLM beam that is not fully propped.
bool PhaseConstructionCombinee(const ProjectData& p);

// --- Propping (propping dialog) ----------------------------------------------

// The propping as the construction stage is calculated: props in the span and
// under a cantilever tip only when props are defined (kind 2), and a tip only
// under a cantilever that exists. The dialog's OK clears the count and the
// tips of the other kinds; a project file or a batch record of those kinds
// leaves whatever the project held, which must not decide a span pattern.
EtaiementConstruction EtaiementEnVigueur(const ProjectData& p);

// --- Plate (general parameters, project file) ------------------------------

// A YLM beam (type 6) has no plate: its design ignores one, and the project
// file holds its bearing width Ls where a plate's lines would stand. A beam
// that becomes a YLM, or that a file gives as a YLM with a plate, loses it as
// a file without a plate reads one (flag cleared, sizes 0, the grade kept for
// a plate of a later type). Any other beam is left as it is.
void AccorderRenfortAuType(ProjectData& p);

// --- Steel grade (profile and grade chooser) -------------------------------

// The grades the design rules of this program cover: EN 1993-1-1 Table 3.1
// and EN 1994-1-1 3.3(2) go from S235 to S460, and the grade chooser offers
// no other (N/mm2).
inline constexpr double FyNuanceMin = 235;
inline constexpr double FyNuanceMax = 460;
// The least yield strength of a step of those grades: S235 from 100 to
// 150 mm (EN 10025-2 Table 7), the lowest the grade catalogue lists (N/mm2).
inline constexpr double FyPalierMin = 195;
// A grade's name that gives its nominal yield strength within those grades:
// "S355", "S460 M". A name without one ("X355", "S 355") bounds no step, and
// the weld and plate checks find no factor for it.
bool NuanceAdmise(const std::string& nuance);
// A thickness step's yield strength: from FyPalierMin up to the number of
// the grade's name, within the grades covered (N/mm2).
bool FyPalierAdmis(const std::string& nuance, double fy);

// A concrete class written as EN 1992-1-1 Table 3.1 names one: "C", the
// cylinder strength, "/", the cube strength, in digits ("C25/30"), then the
// end or a blank before a remark ("C25/30 béton léger"), blanks at either
// end aside. The strength is read from the text: "C25/30/45" or "C25/3O"
// names no class, and is refused rather than designed as C25/30.
bool ClasseBetonBienFormee(const std::string& classe);

// The profile's grade whose name gives no grade covered, else the first step
// whose fy breaks that rule.
std::optional<SaisieRefusee> PaliersNuanceRefuses(const ProjectData& p, const DisplayUnits& unites);

}  // namespace zel
