#pragma once
// Reading the diagram file of the last calculation (written by
// analysis/DiagramFile.h) for the internal-force diagram viewer. The file is
// taken as untrusted input: its counts, its directory and its blocks are
// checked against its size before anything is sized or read.

#include "core/BoundedArray.h"

#include <string>

namespace zel {

// The header of the diagram file and the block read last.
struct CasDiagramme {
    int N = 0;  // result points of every block
    int C = 0;  // blocks in the file
    std::string nom;                    // the block's load-case name, trimmed
    BoundedArray<float> x{1, 0};        // abscissa, cm from the left end of the beam
    BoundedArray<float> V{1, 0};        // shear force, daN
    BoundedArray<float> M{1, 0};        // bending moment, daN.cm

    // The points of the block held. A read of the header alone takes N from
    // the file as it is now, which another run may have rewritten with
    // another point count since the block was read.
    int points() const { return x.upper(); }
};

// The most blocks a diagram file holds.
constexpr int BlocsDiagrammeMax = 30;

// Reads the header of the file and, for an index from 1 to C, that block.
// True when done; an index of 0 or less reads the header only. False without
// a message when there is no file or the index is beyond C. A damaged file
// (N below 1, C outside 0 to 30, a directory entry or a block beyond the end
// of the file, a value that is not a finite number) or a read failure beeps,
// shows "[LireCasBIN]:" with the error text and gives False; `cas` then keeps
// what it held.
bool LireCasBIN(const std::string& chemin, int index, CasDiagramme& cas);

}  // namespace zel
