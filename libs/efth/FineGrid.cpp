#include "libs/efth/FineGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>

namespace zel::efth {

namespace {

constexpr double Tolerance = 1e-9;  // m, on coordinates read from the same text
// A bound far above any section of a few decimetres cut at 1 mm, so that a
// damaged size never makes the grid exhaust the memory.
constexpr long MaxLinesPerAxis = 2000;

struct MeshView {
    const mesh::Mesh& m;
    const std::vector<int>& materials;
    int rows() const { return m.NombreRangeesNoeuds; }
    int columns() const { return m.NoeudsParRangee; }
    // -1 for a void and for a cell outside the mesh.
    int material(int row, int column) const {
        if (row < 0 || column < 0 || row >= rows() - 1 || column >= columns() - 1) return -1;
        return materials[static_cast<size_t>(row * (columns() - 1) + column)];
    }
    int nodeNumber(int row, int column) const { return row * columns() + column + 1; }
};

// The first group holding both nodes, -1 for none.
int groupOf(const std::vector<std::vector<char>>& members, int a, int b) {
    for (size_t g = 0; g < members.size(); ++g)
        if (members[g][static_cast<size_t>(a) - 1] && members[g][static_cast<size_t>(b) - 1]) return static_cast<int>(g);
    return -1;
}

// A surface edge of the mesh: from node (row, column) to the next node along
// the row (horizontal) or up the column (vertical).
struct SurfaceEdge {
    bool horizontal;
    int row, column, group;
};

std::vector<SurfaceEdge> surfaceEdges(const MeshView& v, const ThermalModel& model) {
    std::vector<std::vector<char>> members(model.groupes.size(), std::vector<char>(v.m.nodes.size(), 0));
    for (size_t g = 0; g < model.groupes.size(); ++g)
        for (int n : model.groupes[g].noeuds) members[g][static_cast<size_t>(n) - 1] = 1;
    std::vector<SurfaceEdge> edges;
    for (int r = 0; r < v.rows(); ++r)
        for (int c = 0; c < v.columns(); ++c) {
            if (c + 1 < v.columns() && (v.material(r - 1, c) >= 0) != (v.material(r, c) >= 0))
                edges.push_back({true, r, c, groupOf(members, v.nodeNumber(r, c), v.nodeNumber(r, c + 1))});
            if (r + 1 < v.rows() && (v.material(r, c - 1) >= 0) != (v.material(r, c) >= 0))
                edges.push_back({false, r, c, groupOf(members, v.nodeNumber(r, c), v.nodeNumber(r + 1, c))});
        }
    return edges;
}

// Cells per interval of one axis.
std::vector<int> cuts(const std::vector<double>& lines, const std::vector<bool>& fine,
                      const std::vector<double>& exposedFaces, const std::vector<std::pair<double, double>>& layers,
                      const Subdivision& s) {
    std::vector<int> n;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const double a = lines[i], b = lines[i + 1], length = b - a;
        double target = fine[i] ? std::min(s.steelCell, s.otherCell) : s.otherCell;
        for (double f : exposedFaces)
            if (f > a - s.exposedDepth + Tolerance && f < b + s.exposedDepth - Tolerance)
                target = std::min(target, s.exposedCell);
        double k = std::max(1.0, std::ceil(length / target - 1e-9));
        for (const auto& [lo, hi] : layers)
            if (a > lo - Tolerance && b < hi + Tolerance)
                k = std::max(k, std::ceil(s.cellsAcrossLayer * length / (hi - lo) - 1e-9));
        // Counted in double first: a damaged size of a model would overflow an int.
        if (!(k < MaxLinesPerAxis)) throw std::length_error("the computing grid would exceed its size");
        n.push_back(static_cast<int>(k));
    }
    return n;
}

// The grid lines of an axis and the grid line of each mesh line.
void cutAxis(const std::vector<double>& lines, const std::vector<int>& n, std::vector<double>& out,
             std::vector<int>& meshLine, std::vector<int>& owner) {
    long total = 0;
    for (int k : n) total += k;
    if (total >= MaxLinesPerAxis) throw std::length_error("the computing grid would exceed its size");
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        meshLine.push_back(static_cast<int>(out.size()));
        for (int k = 0; k < n[i]; ++k) {
            out.push_back(lines[i] + (lines[i + 1] - lines[i]) * k / n[i]);
            owner.push_back(static_cast<int>(i));
        }
    }
    meshLine.push_back(static_cast<int>(out.size()));
    out.push_back(lines.back());
}

// The intervals of an axis that lie across a thin part of steel, weld or
// protection (a plate, a flange, a web, a layer): cut at the steel size
// there. Along a part the steel conducts the heat on with gentle gradients,
// and the cells near an exposed face are cut finer anyway.
std::vector<bool> acrossThinParts(const std::vector<double>& lines, const ThermalModel& model, const Subdivision& s,
                                  bool xAxis) {
    std::vector<bool> fine(lines.size() - 1, false);
    std::vector<ModelRegion> parts = model.regions;
    parts.push_back({false, 0, 0, model.W, model.H, 0, 0});  // the domain's own material
    for (const ModelRegion& g : parts) {
        if (g.vide || !isFineMaterial(model.materiaux[static_cast<size_t>(g.materiau)].nom)) continue;
        const double lo = xAxis ? g.x1 : g.y1, hi = xAxis ? g.x2 : g.y2;
        if (hi - lo > s.thinPart) continue;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] > lo - Tolerance && lines[i + 1] < hi + Tolerance) fine[i] = true;
    }
    return fine;
}

}  // namespace

std::vector<int> meshCellMaterials(const mesh::Mesh& m, const ThermalModel& model) {
    std::vector<int> r;
    r.reserve(m.cellRegion.size());
    for (int k : m.cellRegion) {
        if (k == 0) {
            r.push_back(0);
        } else {
            const ModelRegion& g = model.regions[static_cast<size_t>(k) - 1];
            r.push_back(g.vide ? -1 : g.materiau);
        }
    }
    return r;
}

bool isFineMaterial(const std::string& name) {
    return name.rfind("STEEL_", 0) == 0 || name == "WELD" || name == "PROTECTION";
}

FineGrid subdivide(const mesh::Mesh& m, const ThermalModel& model, const std::vector<int>& meshMaterials,
                   const Subdivision& s) {
    const MeshView v{m, meshMaterials};
    const std::vector<SurfaceEdge> edges = surfaceEdges(v, model);

    std::vector<double> exposedX, exposedY;
    for (const SurfaceEdge& e : edges)
        if (e.group >= 0 && model.groupes[static_cast<size_t>(e.group)].expose)
            (e.horizontal ? exposedY : exposedX).push_back(e.horizontal ? m.linesY[static_cast<size_t>(e.row)]
                                                                        : m.linesX[static_cast<size_t>(e.column)]);
    const std::vector<bool> fineColumn = acrossThinParts(m.linesX, model, s, true);
    const std::vector<bool> fineRow = acrossThinParts(m.linesY, model, s, false);
    std::vector<std::pair<double, double>> layersX, layersY;
    for (const ModelRegion& g : model.regions)
        if (!g.vide && g.x2 > g.x1 && g.y2 > g.y1) {
            layersX.emplace_back(g.x1, g.x2);
            layersY.emplace_back(g.y1, g.y2);
        }

    FineGrid grid;
    std::vector<int> columnOwner, rowOwner;
    cutAxis(m.linesX, cuts(m.linesX, fineColumn, exposedX, layersX, s), grid.x, grid.meshColumn, columnOwner);
    cutAxis(m.linesY, cuts(m.linesY, fineRow, exposedY, layersY, s), grid.y, grid.meshRow, rowOwner);

    grid.cellMaterial.reserve(rowOwner.size() * columnOwner.size());
    for (int r : rowOwner)
        for (int c : columnOwner) grid.cellMaterial.push_back(v.material(r, c));

    for (const SurfaceEdge& e : edges) {
        if (e.group < 0) continue;  // adiabatic
        if (e.horizontal) {
            const int r = grid.meshRow[static_cast<size_t>(e.row)];
            for (int c = grid.meshColumn[static_cast<size_t>(e.column)]; c < grid.meshColumn[static_cast<size_t>(e.column) + 1]; ++c)
                grid.boundary.push_back({grid.node(r, c), grid.node(r, c + 1),
                                         grid.x[static_cast<size_t>(c) + 1] - grid.x[static_cast<size_t>(c)], e.group});
        } else {
            const int c = grid.meshColumn[static_cast<size_t>(e.column)];
            for (int r = grid.meshRow[static_cast<size_t>(e.row)]; r < grid.meshRow[static_cast<size_t>(e.row) + 1]; ++r)
                grid.boundary.push_back({grid.node(r, c), grid.node(r + 1, c),
                                         grid.y[static_cast<size_t>(r) + 1] - grid.y[static_cast<size_t>(r)], e.group});
        }
    }
    return grid;
}

}  // namespace zel::efth
