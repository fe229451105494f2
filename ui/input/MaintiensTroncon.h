#pragma once
// The restraints of one part of the beam against lateral-torsional buckling,
// as the lateral-restraint dialog edits them: how many each part may hold,
// where their markers stand, how a spacing typed by the user is shared with
// the free ones, and the kind a pair of markers stands for. Plain C++ beside
// the dialog (ui/input/Frm_Maintiens.h).

#include "core/Records.h"

#include <vector>

namespace zel {

// Restraint kinds (TypesMaintiens).
constexpr int MaintienDeuxSemelles = 2;
constexpr int MaintienSemelleSup = 1;
constexpr int MaintienSemelleInf = -1;
constexpr int MaintienAucun = 0;

// 2 to 4 restraints on a cantilever, 2 to 12 on the main span.
constexpr int MaintiensMin = 2;
int maintiensMax(int troncon);

// Two restraints of both flanges at the ends of the part: a new project's,
// and what a part holding fewer than two is shown with.
MaintiensTravee maintiensParDefaut();

// Adds (sens 1) or removes (sens -1) a restraint within the part's bounds,
// then spreads them evenly with both flanges restrained; false, nothing
// changed, at a bound.
bool ajouterOuSupprimer(MaintiensTravee& m, int troncon, int sens);

// Each flange's marker is red where it is restrained.
struct SemellesMaintenues {
    bool inferieure, superieure;
};
SemellesMaintenues marqueursDuType(int type);
int typeDesMarqueurs(SemellesMaintenues m);

// Left edge of the markers of each restraint j = 1 to n (index j - 1), on a
// beam drawn from xB, W wide, with markers w wide. Inner restraints are
// spaced by rank, not by position; the end ones sit on the beam's ends,
// half outside where a support stands under them.
std::vector<double> abscissesMarqueurs(const MaintiensTravee& m, int troncon, double xB, double W,
                                       double w);

// The bounds of a spacing as fractions of the part with n restraints:
// dmin = 1 / (n - 1) / 10, dmax = 1 - (n - 2) dmin.
struct BornesEspacement {
    double dmin, dmax;
};
BornesEspacement bornesEspacement(int n);

// A spacing typed for label i, the others shared equally among the free ones.
enum class RefusEspacement { Aucun, SousMinimum, SurMaximum, AucunLibre };
struct Repartition {
    RefusEspacement refus = RefusEspacement::Aucun;
    double libre = 0;  // the fraction each free spacing then takes
};
// espacements and fixes: labels 1 to n - 1 (index m - 1); v the fraction typed.
Repartition repartirEspacement(const std::vector<double>& espacements,
                               const std::vector<bool>& fixes, int i, double v);

// Positions 0 to 1 of restraints 1 to n from the n - 1 spacings in cm of a
// part L long: the first at 0, the last at 1.
void positionsDesEspacements(MaintiensTravee& m, const std::vector<double>& espacementsCm,
                             double L);

}  // namespace zel
