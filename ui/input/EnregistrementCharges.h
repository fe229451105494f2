#pragma once
// What OK of the load dialog decides once its pages are saved: whether the
// loads changed beyond the tolerances of the dialog, which variable load cases
// are active, and, while the user has not edited the combinations, which ULS
// and SLS combination rows are active. Plain C++ on the project data.

#include "core/ProjectData.h"

namespace zel {

// The load data the dialog edits, internal units (daN, cm).
struct DonneesCharges {
    BoundedArray<CasDeCharges> Chargements{1, 3};
    BoundedArray3<double> ChargesConcentreesConstruction{0, 2, 1, 10, 1, 3};
    double ChargeConstruction = 0;
};

// A stored line load whose end abscissa is 0 or less is read as ending at
// the end of its length: an empty line load then reads xo = 0, xe = the span,
// qo = qe = 0.
void FinsLineiquesSurPortees(BoundedArray<CasDeCharges>& chargements,
                             const BoundedArray<double>& portees);

// The project's loads as the dialog reads them, line-load ends included.
DonneesCharges chargesLues(const ProjectData& p);

// True when the edited loads differ from the stored ones beyond the dialog's
// tolerances, on the lengths that exist (Portees above 0).
bool ChargesModifiees(const DonneesCharges& saisies, const DonneesCharges& stockees,
                      const BoundedArray<double>& portees);

// Writes the edited loads into the project: the construction load, the
// construction point loads of the lengths that exist, and the three load
// cases whole (every length, names included).
void EcrireCharges(const DonneesCharges& saisies, ProjectData& p);

// Case 1 is always active; a variable case is active when it loads an
// existing length (TraveeChargee).
void ActiverCasDeCharges(ProjectData& p);

// The default combination rows follow the active variable cases: row 1
// always; row 2 with case 3 (variable n°2); rows 3 and 4 with both variable
// cases, and kept as they are without case 3. ULS and SLS alike; only the
// Active flags change.
void ActiverCombinaisons(ProjectData& p);

// Which variable cases are active: q1 is Chargements(2), q2 Chargements(3).
struct CasVariables {
    bool q1 = false;
    bool q2 = false;
};
CasVariables CasVariablesActifs(const ProjectData& p);

// Combinations the user has set keep their rows, save that a variable case
// OK has just switched on (inactive in `avant`, active in p) gets the default
// rows in which it leads: q1 row 1, and row 3 with q2; q2 row 2, and row 4
// with q1. Without them it would only ever accompany with psi0, and the
// combinations where it leads (EN 1990 6.4.3.2, expression 6.10, each
// variable action in turn leading) would go unchecked.
// Rows are only switched on, ULS and SLS alike.
void CompleterCombinaisons(ProjectData& p, CasVariables avant);

}  // namespace zel
