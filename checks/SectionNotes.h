#pragma once
// Note lines of the section data of a composite beam and the table of the
// section checks: second moments of the composite section (long and short
// term, in the span and over the supports of the cantilevers), effective
// widths of the slab along the beam, design force of the slab bars over the
// supports of the cantilevers, and one line of the check table per result
// point. Each writer prints only under its own condition.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/Settings.h"

#include <ostream>

namespace zel {

// Type 2, and an encased type 1: uncracked in the span, cracked over the
// supports of the cantilevers, with the long-term (permanent loads) and the
// short-term modular ratios. developpement adds the height of each neutral
// axis. Concrete values in daN/cm2.
void NoteInertiesMixtes(std::ostream& note, const ProjectData& projet, const TextesNote& textes,
                        int developpement, double fckDalle, double ecmDalle, double fckEnrobage,
                        double ecmEnrobage);

// Type 2: the effective width over the cantilevers, at the supports, and at
// L / 4 and 3 L / 4 of the span, the middle half of the span having one width.
void NoteLargeursParticipantes(std::ostream& note, const ProjectData& projet,
                               const TextesNote& textes);

// Type 2 with a cantilever: the design force of the slab bars over the
// effective width at each cantilever support, kN.
void NoteEffortArmatures(std::ostream& note, const ProjectData& projet, const TextesNote& textes);

// One row of the section-check table (detailed checks only), the head before
// the first point and an empty line after the last. M in daN.cm, V in daN,
// MRd the plastic resistance moment, shown for classes 1 and 2; a ratio
// above 1 is bold. beta is not shown.
void NoteLigneSection(std::ostream& note, const Settings& reglages, const Results& resultats,
                      int point, int classe, double M, double V, double beta, double MRd,
                      double tauxM, double tauxV, double tauxMV);

}  // namespace zel
