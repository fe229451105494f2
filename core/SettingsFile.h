#pragma once
// The settings file "WQT365.INI" of the per-user folder: its reader with the
// first-run dialogs and the terms-of-use notice, its whole-file writer and the
// one-line rewriter of the work folder.

#include "core/Records.h"

#include <string>

namespace zel {

struct RunState;
struct Settings;

constexpr const char* NomFichierINI = "WQT365.INI";

// The national partial factors built into the program.
CoefficientsPartiels CoefficientsPartielsIntegres();

// Reads the settings into `settings` and the folders and language of `run`,
// replacing a foreign, older, empty or unreadable file through the first-run
// dialogs. `coefficients` (the project's factors) receives a copy of the
// built-in defaults. Returns false after "[LireINI]:" and "PBINITIALISATION";
// throws FinProgramme when the user quits the notice or cancels the dialog.
bool LireINI(Settings& settings, RunState& run, CoefficientsPartiels& coefficients);

// Rewrites the whole settings file (22 lines). An error shows "[EcrireINI]:".
void EcrireINI(const Settings& settings, const RunState& run,
               const CoefficientsPartiels& coefficients);

// Replaces the "RepApp=" line of the settings file by the folder, or appends
// it; nothing happens when the file does not exist.
void ModifierINI(const RunState& run, const std::string& folder);

}  // namespace zel
