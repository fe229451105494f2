#pragma once
// The grid the solver computes on: each cell of the writer's mesh cut into
// equal smaller cells, so that every mesh line stays a line of the grid and
// every mesh node a node. Being a tensor grid, a column (or row) of mesh cells
// is cut as finely as its finest cell needs.

#include "libs/efth/ThermalModel.h"
#include "libs/mesh/Mesh.h"

#include <vector>

namespace zel::efth {

// Largest cell sizes (m).
struct Subdivision {
    double steelCell = 0.005;     // across thin parts of steel, weld and protection (`thinPart`)
    double exposedCell = 0.005;   // across the first `exposedDepth` from an exposed face
    double exposedDepth = 0.050;
    double otherCell = 0.010;
    // A region of steel, weld or protection is cut at `steelCell` across
    // its thickness on each axis where that is at most this (m).
    double thinPart = 0.050;
    int cellsAcrossLayer = 3;     // least cells across a material region
};

// A stretch of the section's surface between two neighbouring grid nodes
// that exchanges heat with a boundary group.
struct BoundaryEdge {
    int p = 0, q = 0;      // grid nodes (index row * columns + column)
    double length = 0;     // m
    int group = 0;         // index among the model's groups
};

struct FineGrid {
    std::vector<double> x, y;             // grid lines (m), ascending
    std::vector<int> meshColumn, meshRow; // the grid line of each mesh line
    std::vector<int> cellMaterial;        // per cell, row by row from the bottom; -1 a void
    std::vector<BoundaryEdge> boundary;

    int columns() const { return static_cast<int>(x.size()); }
    int rows() const { return static_cast<int>(y.size()); }
    int node(int row, int column) const { return row * columns() + column; }
    int material(int row, int column) const { return cellMaterial[static_cast<size_t>(row * (columns() - 1) + column)]; }
};

// Material of each mesh cell as the model gives it (index of the block, -1 a
// void), row by row from the bottom.
std::vector<int> meshCellMaterials(const mesh::Mesh& m, const ThermalModel& model);

// Whether a material is cut at the steel size: steel parts, welds, protection.
bool isFineMaterial(const std::string& name);

// The grid of the mesh. A mesh edge of the surface (material on one side
// only) exchanges with the first group that holds both of its nodes; group
// node numbers must lie on the mesh (the caller checks them). Raises
// std::length_error for a grid of more than 2000 lines on an axis.
FineGrid subdivide(const mesh::Mesh& m, const ThermalModel& model, const std::vector<int>& meshMaterials,
                   const Subdivision& s);

}  // namespace zel::efth
