#pragma once
// The slab self-weight as surface load 1 of the permanent load case: the
// slab and materials dialogs rewrite it on every length when the slab or its
// concrete density changes, after asking when the user had put another value
// there.

#include "core/ProjectData.h"

namespace zel {

// The main span's surface load 1 of the permanent case differs from the
// weight of the slab as the project describes it now by more than
// 0.00001 daN/cm2 (0.1 daN/m2): the user gave the load another value.
bool PoidsDalleDifferentDeCharge(const ProjectData& p);

// Surface load 1 of the permanent case = PoidsPropreDalle on every length
// that exists (Portees above 0); the other loads stay.
void EcrirePoidsDalle(ProjectData& p);

}  // namespace zel
