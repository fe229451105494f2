#pragma once
// The files of the tables mode and the governing check of a trial.
//
// Control file (text): five lines "key = value", then the project names.
//   1  the installation folder of the program that wrote it (read, not followed)
//   2  folder of the project files
//   3  n of the deflection limit L / n
//   4  F: the ULS line load divided by F is the load of the deflection check
//   5  N, the number of project files
//   6 .. 5 + N  one project file name a line, a bare name in the folder of line 2
//
// Result file of a project ("*.ZLR" beside it), three lines:
//   " qELU = " and the largest admissible ULS line load, daN/cm (kN/m), alone,
//   " Crit = " and the code of the governing check,
//   the status text: "OK", the data check's complaint or the failure;
// then, when a load was found, a fourth line of what it counts:
//   " Q = " and the uniform line load the search added on the main span, then
//   gammaQ, gammaG and P, the self and slab weight counted, with
//   q = gammaQ Q + gammaG P; the project's other loads act besides, not in q.

#include "core/BoundedArray.h"
#include "core/TextFile.h"

#include <optional>
#include <string>

namespace zel {

constexpr const char* NomFichierControleTables = "TABLESWQT.INI";

// Codes of the governing check (`CodeCritere`).
namespace CodeCritere {
constexpr int Flexion = 1;
constexpr int Cisaillement = 2;
constexpr int FlexionCisaillement = 3;
constexpr int PoutreDeRive = 7;          // the web of a slim-floor edge beam under its one-sided floor
constexpr int Fleche = 10;
constexpr int ConstructionFlexion = 21;  // 21 to 24: the construction phase of a composite beam
constexpr int ErreurExecution = 100;     // the project could not be read or calculated
constexpr int AucuneCharge = 102;        // no admissible load
}  // namespace CodeCritere

// Lines 1 to 5 of the control file.
struct EnteteControle {
    // With a final "/". Line 1 must be there and is read, never followed: a
    // run takes the files of its own installation (driver/TablesMode.cpp).
    std::string RepInstallation;
    std::string RepProjets;       // with a final "/"
    int LimiteFleche = 0;         // n
    // F as the file writes it: a Single would hold 0.01 as 0.00999999978,
    // which, written again, is below the bound it was read within.
    double FacteurCharge = 0;
    int NombreFichiers = 0;       // N
};

// The text after the first "=" of a control-file line (the whole line when
// it has none), without the blanks and tabs around it: a folder, a number.
std::string ValeurLigneControle(const std::string& ligne);

// The next line of the control file; past its last line, raises "Input past
// end of file" naming `fichier`, the line and what it should have held.
std::string LireLigneControle(TextReader& controle, const std::string& fichier,
                              const std::string& attendu);

// Reads lines 1 to 5. Each number is the whole text after the "=" of its
// line, one number and nothing else; n and N are whole numbers. A value
// outside its range (n from 1, F above 0, N from 0), or n or N holding a
// fraction, raises "Invalid procedure call or argument" naming `fichier` and
// the line; a short file raises "Input past end of file" naming them too.
EnteteControle LireEnteteControle(TextReader& controle,
                                  const std::string& fichier = NomFichierControleTables);

// True for a name that stays in its folder: not empty, no path separator,
// no "..".
bool NomFichierSimple(const std::string& nom);

// The result file of a project: its path with the ".ZEL" of its file name
// (any letter case) and all that follows replaced by ".ZLR"; ".ZLR" appended
// to a name without one. The rest of the path keeps its case.
std::string CheminResultatTable(const std::string& cheminProjet);

// What an admissible load counts: q = gammaQ Q + gammaG P (daN/cm).
struct CompositionCharge {
    float Q = 0;  // the uniform line load added on the main span
    float P = 0;  // the self and slab weight the search counted
    float gammaQ = 0;
    float gammaG = 0;
};

// The fourth line of the result file: what the load counts.
std::string TexteComposition(const CompositionCharge& c);

// Writes the result file of the project at `chemin` (it replaces the old one
// in one step, and a symbolic link of its name without writing through it)
// and sets `chemin` to its path. A load and its added part are
// written rounded down to 0.001, never above the load that was tried; with a
// composition a fourth line says what the load counts. Raises "Path/File
// access error" with the file and the reason when it cannot be written.
void EcrireResultatTable(std::string& chemin, float q, int code, const std::string& statut,
                         const std::optional<CompositionCharge>& composition = std::nullopt);

// The largest ratio of a beam family in its row of TauxTravail (phase 0: the
// construction phase of a composite beam) and the code of its check; the
// first of equal ratios wins. A ratio whose check has no code of its own
// gives code 0; beam types outside 1 to 6 give ratio 0 and code 0. Slim-floor
// beams read column 7 too, the edge-beam check (code 7). The ratio keeps the
// precision it was stored with: a check satisfied at 1.0 only.
void CritereDeterminant(int TypePoutre, const BoundedArray2<double>& TauxTravail, int phase,
                        double& ratio, int& code);

}  // namespace zel
