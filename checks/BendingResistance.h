#pragma once
// Class and design bending resistance of the steel section without slab
// (EN 1993-1-1 6.2.5): the rolled profile, the plate under its bottom flange
// where the plate reaches the section and, for a partially encased beam, the
// encasement concrete and its bars (EN 1994-1-1 6.2.1). Plastic for classes 1
// and 2, elastic for class 3, effective section (EN 1993-1-5 4.3) for class 4.
//
// Heights are measured upwards from the bottom fibre of the steel (the
// underside of the plate when one acts). Units daN, cm, daN/cm2, daN.cm. No
// error is trapped here: a run-time error goes to the caller's handler.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Records.h"

#include <ostream>

namespace zel {

// The plate acting at x (cm from the left end of the beam): a copy of the
// record when the plate is present and x lies strictly inside 0.999 of its
// length, centred in the main span; otherwise an empty record. The factor
// keeps a section at the very end of the plate outside it.
PlatRenfort RenfortAbscisse(const ProjectData& projet, const PlatRenfort& renfort, double x);

// Design resistance moment MRd (positive) of the steel section for the moment
// MEd, whose sign chooses sagging (positive) or hogging. GammaM0, GammaC and
// GammaS come from the factors given, so that the buckling check and the fire
// design pass their own. classe: 0 asks for the classification, which is
// written back; 1 to 4 is taken as it is. The encasement values fckEnrobage
// and ecmEnrobage count only when the beam is partially encased.
void MomentResistantAcier(const ProjectData& projet, const CoefficientsPartiels& coefficients,
                          double fy, const PlatRenfort& renfort, double fyRenfort,
                          double fckEnrobage, double ecmEnrobage, double MEd, int& classe,
                          double& MRd);

// The resistance line of a bare steel beam (type 1, not encased, no plate at
// the section given): M_c,Rd in kN.m and the class. Writes nothing otherwise.
void NoteResistanceAcier(std::ostream& note, const ProjectData& projet, const TextesNote& textes,
                         const CoefficientsPartiels& coefficients, double fy,
                         const PlatRenfort& renfort);

}  // namespace zel
