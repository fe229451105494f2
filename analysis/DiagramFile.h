#pragma once
// The diagram file: for every load case and span-loading pattern the analysis
// printed, the abscissa, shear and moment at every result point, one block
// per case and pattern after a directory of 30 entries. Binary, little-endian:
//
//   offset 0   Integer  N, result points of every block
//   offset 2   Integer  C, blocks written (0 to 30)
//   offset 4 + 8(k-1)   Long  1-based position of block k
//   offset 8 + 8(k-1)   Long  length of block k, 56 + 12 N bytes
//   block: 50 bytes of case name (Windows-1252, blank padded), two reserved
//   Integers 0, the pattern (Integer), then per point abscissa (cm), shear
//   (daN) and moment (daN.cm) as Singles.
//
// The first block starts at position 245, right after the directory.

#include "core/BinaryFile.h"
#include "core/Results.h"

#include <cstdint>

#include <functional>
#include <string>

namespace zel {

// Appends the block of a case and pattern of the result store to the file at
// `chemin`, creating it when missing. False, with nothing written, for a file
// of another point count, with a full directory (30 blocks) or whose
// directory is corrupt (a negative count, a last entry outside the file). A
// run-time error shows "[EcrireCasBIN]:" with its text and gives False; the
// file is replaced in one step, so its earlier blocks stay as they were.
bool EcrireCasBIN(const std::string& chemin, const Results& resultats, int cas, int disposition,
                  const std::string& nom);

// The diagram step of the analysis, appending every printed case to the file
// at `chemin` (the caller's per-user folder and its diagram file name).
std::function<void(int cas, int disposition, const std::string& nom)>
EtapeDiagrammes(std::string chemin, const Results& resultats);

// The diagram file of one calculation run, which starts without one: the
// blocks are gathered in memory as the analysis prints its cases, and the
// file is written once, at the end of the run, with the bytes EcrireCasBIN
// leaves after the same blocks.
class DiagrammesDuCalcul {
public:
    explicit DiagrammesDuCalcul(std::string chemin);

    // The block of a case and pattern; False, with nothing kept, for a block
    // of another point count than the first or beyond the 30th. A run-time
    // error shows "[EcrireCasBIN]:" with its text and gives False.
    bool ajouter(const Results& resultats, int cas, int disposition, const std::string& nom);
    // Writes the file when a block was kept; a failure shows "[EcrireCasBIN]:"
    // and gives false.
    bool ecrire();

private:
    std::string chemin_;
    BinaryWriter fichier_;
    int16_t points_ = 0;
    int16_t blocs_ = 0;
    int64_t suivant_ = 0;
};

}  // namespace zel
