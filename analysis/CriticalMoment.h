#pragma once
// The elastic critical load factor for lateral-torsional buckling of every
// combination row and span pattern of a phase: the beam model of the phase
// just analysed handed to the solver, its factor stored as MuCr of the row
// (the critical moment is the factor times the acting moments).

#include "analysis/GlobalAnalysis.h"
#include "core/BoundedArray.h"
#include "core/Records.h"

namespace zel {

// Results of MomentCritique.
namespace ResultatMomentCritique {
constexpr int Succes = 0;
constexpr int EchecSolveur = 1;     // the solver refused the model or failed
constexpr int ErreurExecution = -1;  // a run-time error, reported by its box
}  // namespace ResultatMomentCritique

// The combination tables whose factors MomentCritique writes.
struct TablesCombinaisons {
    BoundedArray<Combinaison>& Construction;
    BoundedArray<Combinaison>& ELU;
    BoundedArray<Combinaison>& FEU;
};
TablesCombinaisons tablesCombinaisons(ProjectData& projet);

// Phase 0 (construction row, the analysed patterns), 1 (active ULS rows) or 3
// (active fire rows). Every MuCr of the phase's table is first set to 0, so a
// factor is either this run's or 0. A refused model or a failed solution
// shows the solver's text with its code and ends the phase; a model file is
// written into the per-user folder only at a non-zero debug level, and a
// failure to write it is a warning. Any other phase builds the model and
// returns Succes.
int MomentCritique(EnvironnementAnalyse& env, TablesCombinaisons tables, int phase);

}  // namespace zel
