#pragma once
// The checks of one page of the load dialog, on the values read from its
// grids: surface loads, partial line loads and point loads of one length.
// Plain C++: the dialog reads the cells, these routines judge them and name
// the first cell refused with the key of its warning.
//
// Values arrive as Singles, as they are read, converted from the display
// units: a value, or a distance between two values, that lies within the
// Single's rounding of its bound was typed on the bound and passes.

#include "core/BoundedArray.h"
#include "core/InputRules.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// A data cell of a load grid as the page save reads it.
struct CelluleLue {
    bool numerique = false;
    float valeur = 0;  // internal units (daN, cm)
};
// The data cells of a grid, (row, column) numbered from 1 as on the grid.
using GrilleLue = BoundedArray2<CelluleLue>;

// What a refused cell admits, for its message: a range [min, max] (max
// infinite when the value is only bounded below), the least loaded length
// xe - xo of a line load (min), or the least distance between two point
// loads (min). Nominal values, in internal units: the checks allow the
// rounding of a typed Single beyond them.
enum class Regle { Plage, LongueurChargee, Espacement };

// The first cell a check refused, the key of the message that says why, and
// what the cell admits.
struct Refus {
    int ligne = 0;
    int colonne = 0;
    std::string cle;
    Regle regle = Regle::Plage;
    double min = 0;
    double max = std::numeric_limits<double>::infinity();
};

// Surface loads, rows 1-2 of column 1: numbers, at least 0 (downward loads
// are positive; an uplift cannot be entered).
std::optional<Refus> verifierSurfaciques(const GrilleLue& grille);

// Line loads, rows 1-3 of columns xo, qo, xe, qe: numbers, xo and xe within
// [-0.001, 1.001 L], qo and qe at least 0, and a loaded length xe - xo of at
// least L/10 (refused on the xe cell).
std::optional<Refus> verifierLineiques(const GrilleLue& grille, double portee);

// Point loads, rows 1-10: column 1 the position x, the other columns forces.
// A position within 0.01 cm of 0 is "no load" and passes. On the main span a
// load keeps dmin from both supports; on a cantilever it lies on it. Each load
// keeps dmin from the loads of the rows above, and from the positions of the
// other load cases stored in `autresCas` (rows 1-10 each) except its own row,
// which is the same shared slot. Forces are at least 0.
std::optional<Refus> verifierConcentrees(const GrilleLue& grille, double portee,
                                         bool traveePrincipale,
                                         const std::vector<BoundedArray<double>>& autresCas);

}  // namespace zel
