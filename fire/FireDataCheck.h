#pragma once
// The fire data a design cannot work with, refused before anything is
// computed or written: a keyed message (OK only) and false.

#include "core/ProjectData.h"

namespace zel {

// The exposed faces must be 0 (three) or 1 (four). A generic protection
// material that the method may use must have property curves of at least two
// points, temperatures strictly rising and values above 0 (a conductivity or
// heat capacity of 0 would leave the steel cold).
bool ControlerDonneesFeu(const ProjectData& projet);

// True when the curve, laid out (0 To 1, 0 To n - 1), is one the heating can read.
bool CourbeMateriauValide(const BoundedArray2<double>& courbe);

// The fire resistance of the beam can be worked out at all: some fire row is
// in use and, for a slim-floor beam, whose thermal model runs to the required
// class, that class is one of R15 to R240. Otherwise the note says the fire
// resistance is not checked, and gives it no verdict.
bool ResistanceFeuVerifiable(const ProjectData& projet);

}  // namespace zel
