#pragma once
// The automatic mode of the switch "/AUTO", unattended: no window, every box
// on the platform of the run.
//
// Single project ("/AUTO:" and a path): the project is read, calculated and
// written back with its note.
//
// Batch ("/AUTO" alone): every record of "VDX_IN.TXT" is read into a new
// project (driver/BatchFiles.h), calculated (a composite beam by the full run,
// a steel beam by the short note of driver/SimplifiedNote.h), reported in
// "VDX_OUT.TXT" and saved as "VDX_OUT_nnnn.ZEL" (nnnn the record number, four
// digits at least). A record that is not designed gets the status -2 and a
// line naming it, the reason and whether its data were saved: only a project
// that opens again is, and none of a record that makes no whole beam; the
// batch goes on, the last record too when the file ends inside it. It stops
// at a line holding a record's lines ended by lone CRs (naming the record and
// the line), where a catalogue cannot be read at all, and before record
// 32768. The three kinds of file are in the installation folder when
// the program may write there, else in the per-user folder; the projects of
// an earlier batch there go as soon as the output file that named them is
// replaced, so that every "VDX_OUT_nnnn.ZEL" after a run is this run's; a
// batch started in a folder where another runs is refused, touching
// nothing. A symbolic link in the place of an output is replaced by the
// output, never written through.

#include "core/Application.h"
#include "driver/CalculationRun.h"

#include <string>

namespace zel {

constexpr const char* NomFichierLotEntree = "VDX_IN.TXT";
constexpr const char* NomFichierLotSortie = "VDX_OUT.TXT";
// The records of a batch are counted in a 16-bit Integer: the batch stops,
// naming the record, before one more.
constexpr int MaxEnregistrementsLot = 32767;

// The folder of the batch files: the installation folder when it is writable,
// else the per-user folder.
std::string DossierLot(const RunState& etat);

// Runs the mode on the project at cheminProjet, or on the batch file when the
// path is empty, and returns the exit status of the program: 0 when every
// project or record was calculated and written, whatever its verdicts; 1 after
// any failure (a file missing or unreadable, a calculation abandoned, a record
// refused or not calculated, an output not written, a run-time error); else 2
// when a calculation needed a part of the program not available yet.
int TraitementAutomatique(Application& app, const std::string& cheminProjet,
                          const ServicesCalcul& services);

}  // namespace zel
