#pragma once
// The note and the diagram file of a calculation live in the per-user folder,
// which every program of the user shares. Each process has files of its own
// there: two programs computing at once (two windows, two unattended runs)
// never write, read back or delete each other's note or diagrams.

#include "core/RunState.h"

#include <string>

namespace zel {

// The paths of this process's note and diagram file in etat.RepApplicationData:
// the names ReserverFichiersResultats chose, else names made of the process id.
std::string CheminNote(const RunState& etat);
std::string CheminDiagrammes(const RunState& etat);

// Creates this process's note file exclusively in etat.RepApplicationData
// (never through a link, never a file already there, so never one another
// process holds) and records its name and that of the diagram file beside it
// in etat; the diagram file starts absent. Throws, naming the folder, when the
// folder accepts no file.
void ReserverFichiersResultats(RunState& etat);

// Removes the note and diagram file ReserverFichiersResultats reserved;
// nothing without a reservation, nothing else. Never throws: it runs as the
// program ends.
void LibererFichiersResultats(const RunState& etat);

}  // namespace zel
