#pragma once
// Throat of the fillet welds that join the flange plate to the bottom flange
// (EN 1993-1-8 4.5.3.3, simplified method): the larger of the throat that
// anchors the plastic force of the plate over its length and a minimum that
// grows with the thicker of the joined parts.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"

#include <ostream>
#include <string>

namespace zel {

// Correlation factor beta_w of EN 1993-1-8 Table 4.1 by the strength family
// the grade name begins with, whatever its delivery suffix: S235 0.8, S275
// 0.85, S355 0.9, S420 and S460 1.0. A grade outside the table raises a
// run-time error naming it and the clause.
double CorrelationSoudure(const std::string& nuance);

// Writes the throat a (mm) of the plate weld; nothing without a plate. fu and
// fy of the plate come from its grade, fu of the profile from its own grade
// (imposed in expert mode). The weaker fu governs, with its grade's beta_w.
// A grade without beta_w or an fu of 0 raises a run-time error naming the
// grade and the clause.
void VerificationSoudureRenfort(std::ostream& note, const ProjectData& projet, int modeExpert,
                                const TextesNote& textes);

}  // namespace zel
