#pragma once
// Shear connection of a composite beam, plastic route: the degree of shear
// connection at the governing section of the main span against the minimum
// of EN 1994-1-1 6.6.1.2(1), the force the connectors can bring into the slab
// at a section, and the ratio of the connection on the cantilevers.
//
// Units: daN, cm, daN/cm2. Abscissae run from the left end of the beam unless
// said otherwise. Nothing here traps run-time errors: a division by zero or an
// index out of bounds goes up to the handler of the calculation run.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Results.h"

#include <ostream>
#include <vector>

namespace zel {

// What the connection checks read and write during a calculation.
struct EnvironnementConnexion {
    const ProjectData& projet;
    Results& resultats;
    const TextesNote& textes;
    std::ostream& note;  // the open calculation note; lines end in CR LF
};

// Decides whether the plastic route may be used: fills ResistancesConnecteurs
// and EtaConnexion, writes the connection part of the note and returns true
// when eta reaches the minimum degree. eta counts the connectors up to each
// section SectionsCritiquesConnexion gives; the section whose eta stands
// least above the degree it must reach there governs (the smallest eta
// unless a flange plate covers some of the sections only). `phase` is the
// combination kind of the moments searched (1, the ULS combinations); fy,
// fyPlat (0 without plate), fck and ecm in daN/cm2. A full-connection force
// N_c,f of 0 or less raises "Division by zero" with its cause.
bool DegreConnexion(EnvironnementConnexion& env, int phase, double fy, double fyPlat, double fck,
                    double ecm);

// The sections where the sagging moment of the main span really peaks, cm
// from the left support: one for each active ULS combination and each
// pattern the analysis loads (the first alone without a cantilever), in that
// order, a section found again kept once; mid-span alone when the moment
// sags under none. Under each the first maximum found among the result
// points wins; where the moment really peaks higher inside an element beside
// it, the section is that peak: where the combined shear, with the point
// loads the model shares between two nodes put back where they stand,
// changes sign, under a point load when it changes sign across it, else at
// the zero of the shear between them.
std::vector<double> SectionsMomentMaximal(const ProjectData& projet, const Results& resultats,
                                          int phase);

// The sections whose degree of shear connection is checked, cm from the
// left support: those of SectionsMomentMaximal, then each end of a flange
// plate that stops inside the main span (a critical section, EN 1994-1-1
// 6.1.1(4), where the minimum degree of (6.13) steps) where the combined
// moment sags under at least one active combination and pattern; a section
// found again kept once. Every such end is checked, even where the plate
// changes the moment resistance by 1.2 times or less (which 6.1.1(5) would
// not count as critical): on the safe side, the elastic route.
std::vector<double> SectionsCritiquesConnexion(const ProjectData& projet,
                                               const Results& resultats, int phase);

// Minimum degree of shear connection, EN 1994-1-1 6.6.1.2(1): (6.12) for equal
// flanges, (6.13) when the bottom flange is three times the top one, linear in
// between. le cm, fy daN/cm2, rapportSemelles = Af,inf / Af,sup.
double DegreConnexionMinimal(double le, double fy, double rapportSemelles);

// Design plastic axial resistance of the steel section at x, cm from the left
// support of the main span, with the flange plate where it covers x.
double EffortPlastiqueAcier(const ProjectData& projet, double x, double fy, double fyPlat);

// Design force of the bars of the intermediate and bottom layers of the
// encasement; 0 for a beam that is not encased.
double EffortArmaturesEnrobage(const ProjectData& projet);

// The P_Rd lines of every zone of every length.
void NoteResistancesConnecteurs(EnvironnementConnexion& env);

// Design resistance of the connectors that can bring the longitudinal force to
// the section x: on a cantilever those between the support and the section,
// in the main span the smaller of the two sides, each less the force of the
// slab bars over a support with a cantilever. A connector standing on the
// section counts on neither side (the right cantilever, walked once, counts
// it). A section on a support, or up
// to 0.01 cm right of it, belongs to the length on its left. An abscissa
// beyond the right end raises "Subscript out of range".
double EffortConnexionAbscisse(const ProjectData& projet, const Results& resultats, double x);

// Ratio of the slab-bar force at mid-cantilever to the resistance of all the
// connectors of the cantilever; taux receives the larger ratio of the
// existing cantilevers and is left as it was without cantilever. A cantilever
// without connector raises "Division by zero" naming the cantilever.
void TauxConnexionConsole(const ProjectData& projet, const Results& resultats, double& taux);

}  // namespace zel
