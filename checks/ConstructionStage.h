#pragma once
// The block of the note that states the resistances of the bare steel section
// used by the construction-stage checks of a composite beam: bending with its
// class (sagging, and hogging where the construction stage can produce it),
// without and with the flange plate, and the shear resistances.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"

#include <ostream>

namespace zel {

// Hogging moments are possible during construction over a support of a
// cantilever, of a further span or of a prop in the span.
bool MomentsNegatifsConstruction(const ProjectData& projet);

// Writes the block. VplRd and VbRd (daN) come from the shear resistances of
// the web, VbRd <= 0 when shear buckling need not be checked; eta is the
// factor of the shear area, printed beside V_pl,Rd.
void VerificationPhaseConstruction(std::ostream& note, const ProjectData& projet,
                                   const TextesNote& textes, double eta, double fy,
                                   double fyRenfort, double fckEnrobage, double ecmEnrobage,
                                   double VplRd, double VbRd);

}  // namespace zel
