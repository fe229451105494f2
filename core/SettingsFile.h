#pragma once
// The settings file "WQT365.INI" of the per-user folder: its reader with the
// first-run dialogs and the terms-of-use notice, its whole-file writer and the
// one-line rewriter of the work folder.
//
// The file is never deleted: a file of an older version, a foreign or damaged
// one is replaced only when the first-run dialog writes the new one (in one
// step), and that dialog proposes the folders, company and user the old file
// holds; quitting or cancelling leaves it as it was. A file that is there but
// cannot be read is reported by name and reason and left alone.

#include "core/Records.h"

#include <string>
#include <vector>

namespace zel {

struct RunState;
struct Settings;
class TextLines;

constexpr const char* NomFichierINI = "WQT365.INI";

// The national partial factors built into the program.
CoefficientsPartiels CoefficientsPartielsIntegres();

// Reads the settings into `settings` and the folders and language of `run`,
// going through the first-run dialogs when there is no valid file (in the
// automatic mode the proposed folders are created without a question). The
// installation folder is the program's own (DossierProgramme), in every mode:
// a file naming another one has that line rewritten, the others kept in their
// order. `coefficients` (the
// project's factors) receives a copy of the built-in defaults. Returns false
// after "[LireINI]:" and "PBINITIALISATION"; throws FinProgramme when the user
// quits the notice or cancels the dialog.
bool LireINI(Settings& settings, RunState& run, CoefficientsPartiels& coefficients);

// What reading the key lines found besides the values: keys the reader does
// not know and values beyond the range of their type (their defaults are
// used), each key once, in file order.
struct LectureINI {
    std::vector<std::string> clesInconnues;
    std::vector<std::string> valeursHorsLimites;
    bool langueLue = false;  // a "LANGUE" line set the language
    // The folders the installation lines name, in file order: noted, never
    // taken, since a run reads the files of its own installation alone.
    std::vector<std::string> installationsLues;
};
// Reads every line but the first by the rules of the settings reader into
// `settings` and `run`, over the values they hold. Shows nothing.
LectureINI lireLignesINI(const TextLines& lines, Settings& settings, RunState& run);

// The 22 lines of a settings file written for these values.
std::vector<std::string> lignesINI(const Settings& settings, const RunState& run,
                                   const CoefficientsPartiels& coefficients);
// Rewrites the whole settings file (22 lines). An error shows "[EcrireINI]:".
void EcrireINI(const Settings& settings, const RunState& run,
               const CoefficientsPartiels& coefficients);

// Replaces the "RepApp=" line of the settings file by the folder, or appends
// it; nothing happens when the file does not exist.
void ModifierINI(const RunState& run, const std::string& folder);

// The language of a new settings file: that of the user's locale (LC_ALL,
// then LC_MESSAGES, then LANG) when it is French "F", German "D" or Spanish
// "E", else English "UK".
std::string langueDuSysteme();

}  // namespace zel
