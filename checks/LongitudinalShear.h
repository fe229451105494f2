#pragma once
// Longitudinal shear in the concrete flange of a composite beam
// (EN 1994-1-1 6.6.6) with the strut model of EN 1992-1-1 6.2.4: for each
// segment of slab the strut angle is searched on the shear surfaces a-a
// (around the connectors, the whole depth hc of the concrete) and b-b (through
// the thickness of a solid slab), the transverse reinforcement the segment
// needs raises the requirement of the calculation, and the segment of the
// largest ratio v_Ed / v_Rd becomes the governing case.
//
// The check of one segment, the deck contribution and the requirement
// bookkeeping serve both the plastic route below and the elastic route, which
// takes its segments and forces from the elastic shear flow instead.
//
// Units: daN, cm, daN/cm2; a requirement A_sf / s_f in cm2 per cm of beam.
// Nothing here traps run-time errors.

#include "checks/ShearConnection.h"
#include "core/BoundedArray.h"
#include "core/ProjectData.h"
#include "core/Results.h"

#include <string>

namespace zel {

// The slab as the strut check sees it.
struct DalleCisaillement {
    bool pleine = false;   // solid slab: a-a and b-b; any other slab: a-a only
    double hc = 0;         // depth of surface a-a: the concrete above the plank, deck or haunch
    double epaisseur = 0;  // slab thickness, depth of surface b-b
    double nu = 0;         // 0.6 (1 - fck / 250), fck in N/mm2 (EN 1992-1-1 6.2.2(6))
    double fck = 0;        // daN/cm2
    double gammaC = 0;
    double fyd = 0;        // transverse bars, FyArmatures / GammaS
    double pd = 0;         // deck contribution A_pe f_yp,d, daN/cm
};

// The transverse reinforcement the slab needs, cm2 per cm of beam: Ab the
// bottom layer (the only one of a slab that is not solid), At the top layer.
struct ArmaturesTransversales {
    double Ab = 0;
    double At = 0;
};

// One segment of slab: where it lies, the change of the slab force over it,
// the share of that force each surface carries and the first strut angle.
struct SegmentDalle {
    int troncon = 0;         // length: 0 left cantilever, 1 main span, 2 right cantilever
    double debut = 0;        // abscissae kept in the governing case, cm
    double fin = 0;
    double longueur = 0;     // dx, cm
    double effort = 0;       // dF, daN
    double effortRetenu = 0; // EffortDeltaF kept in the governing case (0 on the elastic route)
    double partAA = 0;       // share of dF crossing surface a-a
    double partBB = 0;       // share of dF crossing surface b-b
    int angleDepart = 27;    // degrees: 27 in sagging, 39 over a support with hogging
};

// The strut at the angle where the search stopped.
struct ResultatSegment {
    int angle = 0;       // theta, degrees
    double vRd = 0;      // nu fck sin theta cos theta / gamma_C, daN/cm2
    double vEdAA = 0;    // daN/cm2
    double tauxAA = 0;   // |v_Ed| / v_Rd on a-a
    double vEdBB = 0;    // b-b, solid slab only
    double tauxBB = 0;
    double requisAA = 0; // bars the segment needs across a-a at that angle, cm2/cm
    double requisBB = 0; // across b-b
};

// What a longitudinal-shear call works with: its own candidate for the
// governing case, the slab and the requirement carried in from the last call.
struct PreparationCisaillement {
    CisaillementDeterminant travail;
    DalleCisaillement dalle;
    ArmaturesTransversales exigence;
    double tauxMax = 0;  // largest ratio of the call so far
};

// The effective width of the slab at x (cm from the left end) and its wider
// side, max(be1, be2): the side whose flow crosses the shear surfaces.
struct LargeursDalle {
    double beff = 0;
    double bmax = 0;
};
LargeursDalle LargeursCotes(const ProjectData& projet, double x);

// Fills the deck fields of `cas` (all 0 first) and returns A_pe f_yp,d in
// daN/cm (EN 1994-1-1 6.6.6.4(4)): non-zero only for a deck laid across the
// beam and running on over it.
double ContributionBac(const ProjectData& projet, CisaillementDeterminant& cas);

// The working record of a call (combination, pattern, method "PLASTIC" or
// "ELASTIC", no length yet, nu), the slab with the deck contribution, and
// the requirement from the percentages TauxArmaturesInf / TauxArmaturesSup.
PreparationCisaillement PreparerCisaillement(const ProjectData& projet, const Results& resultats,
                                            int combinaison, int disposition,
                                            const std::string& methode, double fck);

// The check of one segment. From the start angle, theta grows by one degree
// until the strut of a-a holds or 45 degrees is reached; a solid slab then
// checks b-b at that angle and, while b-b fails below 45 degrees, goes on at
// the next angle from a-a. Every angle tried raises the requirement: a-a
// needs (h_f v_Ed / cot theta - P_d) / f_yd (EN 1992-1-1 (6.21),
// EN 1994-1-1 6.6.6.4(4)), b-b its share of dF / (dx f_yd cot theta) without
// the deck. A surface whose ratio exceeds tauxMax becomes the working
// record's case.
ResultatSegment VerifierSegmentDalle(const DalleCisaillement& dalle, const SegmentDalle& segment,
                                     ArmaturesTransversales& exigence,
                                     CisaillementDeterminant& travail, double& tauxMax);

// End of a call: the requirement line of the note, the requirement back into
// TauxArmaturesInf / TauxArmaturesSup, the working record as the governing
// case when its ratio exceeds the governing one, and the two maxima raised.
void TerminerCisaillement(EnvironnementConnexion& env, const PreparationCisaillement& calcul);

// The distinct point-load abscissae of a length (from its start), in the order
// found: the construction loads with a permanent value, then the point loads
// of the load cases 1 to 3; only inside 0.01 L .. 0.99 L and not within
// L / 1000 of one already taken. positions is re-created (1 To 15).
void PositionsChargesConcentrees(const ProjectData& projet, int longueur, int& nombre,
                                 BoundedArray<double>& positions);

// Plastic route for one ULS combination and span pattern: the cantilevers
// over their whole length with the slab-bar force over their support, the
// main span from each support to each point load (to L/4, L/2 and 3L/4
// without point loads) with the plastic slab force the connectors can bring
// there. taux receives the ratio of the governing case over the calculation.
void VerificationPlastiqueDalle(EnvironnementConnexion& env, int combinaison, int disposition,
                                double fy, double fyPlat, double fck, double& taux);

}  // namespace zel
