#pragma once
// The project file "*.ZEL": every design variable in a fixed order of titled
// blocks, one value per line, then the calculation note after "RESULTATS"
// when the results are valid. Beside it, "*.RST" is a byte copy of the
// diagram file of the last calculation.

#include "core/PhysicalRanges.h"
#include "core/ProjectData.h"
#include "core/Records.h"
#include "core/ResultFiles.h"
#include "core/RunState.h"
#include "core/Settings.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

// Writes the project (with the note when state.ResultatsValides) to path and
// copies the diagram file beside it. The old file at path is replaced only once
// the new one is complete. True when written; on failure shows "[EcrireZEL]:",
// sets state.DonneesEnregistrees false and returns false.
bool EcrireZEL(const std::string& path, const ProjectData& project, const Settings& settings,
               RunState& state);
// The lines EcrireZEL writes for the project's data, up to the line before
// "RESULTATS" or "FIN DES DONNEES".
std::vector<std::string> LignesProjet(const ProjectData& project, const Settings& settings,
                                      const RunState& state);

// A value as the project file holds it: the number the reader takes back from
// the line the writer gives v (six decimals), so that writing and reading it
// again is the identity. Every value that enters a project from a source of
// other precision (the Singles of a catalogue, a length converted from mm, a
// typed value of more decimals, a value derived from an older file's) goes
// through it, so that a project saved and opened again gives the note it gave
// before, to the last digit. A value that is no number is returned as it is,
// for its range to refuse.
double ValeurEnregistrable(double v);
// A catalogue's Single, divided by `diviseur` (a change of unit), as the
// project file holds the decimal it stands for: the decimal first, so that
// 297 mm is 29.7 cm and not the Single's 29.700001.
double SimpleEnregistrable(float v, double diviseur = 1);
// The same for a restraint's position, a fraction of its length, which the
// file holds to 8 decimals.
double PositionMaintienEnregistrable(double v);

// Every value of `project` the file holds, other than the values `avant`
// (the project before an edit) held, held as the file holds it: read back
// from the text of the mask the writer gives its field. A dialog commits its
// edit through it, so that the project saved and opened again gives the note
// it gave before; a value the edit did not type (a new project's default) is
// kept to the last bit, and what the file does not hold (a view's cut, a
// value the reader derives) is left as it is.
void TenirCommeLeFichier(ProjectData& project, const ProjectData& avant);

// The project as saving it and opening the file again give it: every value
// the file holds taken with the writer's own mask for its field (six
// decimals, two, a whole number...), every value the reader derives from
// them derived again, the rest kept. A project computed on it gives the note
// its saved file gives. Raises, saying why, when the saved file would not
// open again.
ProjectData ProjetEnregistre(const ProjectData& project, const Settings& settings,
                             const RunState& state);

// Reads the project file at path, of the current or of any earlier version,
// into a copy of nouveauProjet, a project set to the new-project defaults by
// the caller: what the file of an older version does not hold takes its
// default, never a value of the project read before. That copy replaces the
// project, and the file's display units those of the settings, only when the
// whole file was read; a file that holds a note restores it and the diagram
// file. False when the file is missing (no message), the user declines a newer
// version, or the file is not a readable project (after its message); the
// project in memory is then as it was.
// When champsLus is given, every number read against a range is added to it,
// in file order, with the range it was held to (narrowed where another field
// bounds it), as far as the file was read.
struct ChampLu {
    PlagePhysique plage;
    size_t ligne;     // from 1
    size_t colonne;   // where the number stands on its line, from 0
    size_t longueur;  // its characters
    double valeur;
};
bool LireZEL(const std::string& path, ProjectData& project, Settings& settings, RunState& state,
             const ProjectData& nouveauProjet, std::vector<ChampLu>* champsLus = nullptr);

// The project in memory is the one of its file, after a save as after a read:
// saved, and every data group counts as confirmed by the user, so that each
// dialog asks before it drops or replaces what the file holds.
void MarquerProjetDuFichier(RunState& state);

// Mode "W": the diagram file to the companion ".RST" of the project file at
// path, kept on disk; a run without a diagram file leaves no companion. A
// companion that cannot be replaced (read-only, not a file) or written raises
// "Path/File access error" naming it: the save of a project with its note
// fails with it. Mode "R": the companion to the diagram file, or no diagram
// file when it cannot be read; never reports.
void CopierResultats(const std::string& path, const std::string& mode, const RunState& state);

// Completes the grade data of a section read from a file older than 3.19.
void ConvertirNuanceAcier(ProfilAcier& profil);

}  // namespace zel
