#pragma once
// Self-weights derived from the project data, the default permanent loads of
// a new project, and two small load tests. Slab weight in daN/cm2, the other
// weights in daN/cm. None of them traps errors: an index outside its bounds
// raises to the caller.

#include "core/ProjectData.h"

namespace zel {

// Weight per unit area of the slab (0 without a slab), rounded to a whole daN/m2
// before the deck mass is added.
double PoidsPropreDalle(const ProjectData& p);
// Weight of the concrete of a partially encased profile (0 when not encased).
double PoidsPropreEnrobage(const ProjectData& p);
// Weight of the steel section of the beam type (with the bottom plate of types 3 to 5).
double PoidsPropreProfil(const ProjectData& p);
// Weight of the plate; the caller tests Renfort.RenfortPresent first.
double PoidsPropreTole(const ProjectData& p);

// The slab weight per area that every length carries, daN/cm2: surface load
// 1 of the permanent case on the main span, 0 when not above 0. The lengths'
// own slots of that load are for display: one a cantilever added after the
// slab changed keeps an older value, which no load of the beam reads.
double PoidsDalleSurfacique(const ProjectData& p);

// Fills surface load 1 (slab weight) and line load 1 (self-weight of the steel
// and encasement) of load case 1 on every length, and makes case 1 active.
void InitialiserChargesPermanentes(ProjectData& p);

// -1 when load case `cas` (1 to 3) puts a load on length `partie` (0 to 2),
// leaving out the slab weight and self-weight entries of case 1; else 0.
int TraveeChargee(const ProjectData& p, int partie, int cas);
// -1 when the span-loading pattern applies to the beam: pattern 1 always, any
// other only when a cantilever exists; else 0.
int DispositionActive(const ProjectData& p, int dispositionCharges);

}  // namespace zel
