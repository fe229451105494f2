#pragma once
// The data check that opens every calculation: the project in memory against
// the limits of the design method and the consistency of its parts.
//
// A refusal is reported by the run mode: a keyed warning in the interactive
// and automatic modes (the automatic mode's platform writes it to the
// standard error stream), and in the tables mode an English status text in
// MessageTable instead of a box, except for the few refusals every mode shows.

#include "core/ProjectData.h"
#include "core/RunState.h"
#include "core/Settings.h"

namespace zel {

// True when every check passes. Changes nothing in the project; in the tables
// mode the text of the last refusal that has one is left in etat.MessageTable.
bool ControlerDonnees(const ProjectData& projet, const Settings& reglages, RunState& etat);
// The same, telling whether the refusal was shown in a box, which then said
// what is wrong: the run adds its general box only after a silent refusal.
bool ControlerDonnees(const ProjectData& projet, const Settings& reglages, RunState& etat,
                      bool& refusMontre);

// The props of the main span that exist: a project keeps its prop count when
// propping is turned off, and only propping with props defined (kind 2) has any.
int NombreEtaisEffectif(const ProjectData& projet);

}  // namespace zel
