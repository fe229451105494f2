#pragma once
// The tables mode, for pre-design tables: for every project listed in a
// control file, the largest uniformly distributed ULS line load on the main
// span that the beam carries with all its checks satisfied, and the code of
// the governing check, written into a result file beside the project
// (driver/TablesFiles.h). The search is a bisection on the imposed load
// (driver/TablesSearch.h) in which each trial load is a whole calculation,
// run in English whatever the language of the session.
//
// Two settings: mode 0 from the command line ("\TABLE" and the control file),
// unattended, its progress and messages on the platform, its runs on the
// program's built-in settings (no settings file is read); mode 1 from the
// tables dialog, which hands in its progress bar and shows one closing
// message naming the projects that failed.
//
// The mode works on the instance it is given, which the dialog keeps apart
// from the user's session: each listed project replaces the project of that
// instance. The note and the diagram file of its runs go to a private
// temporary folder, removed at the end; the language of the instance and of
// the process-wide language files is "UK" during the run and put back on
// every exit path. The run reads the language texts, catalogues and
// databases of the program's own installation folder (DossierProgramme),
// whatever folder line 1 of the control file names. A project that cannot be
// read or calculated gets its result file (q 0, code 100 and the reason) and
// the next project follows.

#include "core/Application.h"
#include "driver/CalculationRun.h"

#include <functional>
#include <string>

namespace zel {

// The caption of the progress of mode 0.
constexpr const char* LegendeTables = "WQT - Calculations in progress...";

// Runs the mode on the control file with the instance's ModeTables set (else
// nothing is done and the status is 1). `barre` receives the progress, 0 to
// 100, in mode 1; mode 0 shows it on the platform. Returns the exit status:
// 0 when every listed project was calculated and its result file written
// (whatever load was found), 1 after any failure (the control file, a
// project that cannot be read or calculated, a result file not written), else
// 2 when a calculation needed a part of the program not available yet.
int TraitementTables(Application& tables, const std::string& fichierControle, int mode,
                     const ServicesCalcul& services,
                     const std::function<void(int)>& barre = {});

}  // namespace zel
