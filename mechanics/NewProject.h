#pragma once
// The state of a new project, and the group defaults that the input dialogs
// apply again when a choice makes the current values meaningless. They only
// assign constants and values derived from other variables; none fails.

#include "core/ProjectData.h"
#include "core/RunState.h"
#include "core/Settings.h"

namespace zel {

// Resets the project to a new one: neither saved nor calculated, no data group
// confirmed, the company and designer and the partial factors taken from the
// settings, Eta set back to 1.2. The run modes, folders, connector, precast
// floor product, computed section fields and results keep their values.
void InitialiserDonnees(ProjectData& p, RunState& run, Settings& settings);

// Slab and deck defaults of a beam type (DallePresente is not touched).
void InitialiserDalle(ProjectData& p, int typePoutre);
// Section and plate defaults of a beam type; the grade and the plate length stay.
void InitialiserProfil(ProjectData& p, int typePoutre);
// Default reinforcement of the encasement (its intermediate layer position stays).
void InitialiserArmaturesEnrobage(ProjectData& p);
// Factors of the twelve combinations from the current Coefficients; the active
// flags and MuCr stay.
void InitialiserCombinaisons(ProjectData& p);
// One zone of connectors over length i (0 to 2), at the deck rib pitch or 25 cm.
void InitialiserConnexionTravee(ProjectData& p, int i);

}  // namespace zel
