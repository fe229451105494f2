#pragma once
// EFTHERMIQUE: the temperatures of a slim-floor section in fire, by
// two-dimensional transient heat conduction over the thermal model file.
//
// The section is the model's domain less its voids, 20 degC at the start. A
// surface edge whose two mesh nodes lie in a boundary group exchanges heat
// with it by convection and radiation (EN 1991-1-2 3.1): a group facing the
// fire with the gas, a group on the unexposed side with air at 20 degC; the
// other surface edges are adiabatic. Each mesh cell is cut into smaller cells
// (FineGrid.h) on which bilinear rectangles with lumped capacity and
// conductivity integrated at the nodes (a five-point stencil, so stretched
// cells never create heat) are stepped by backward Euler on the enthalpy,
// the exposure taken at the middle of each step.
//
// Results: the temperature of every mesh node by (row, position) at every
// 3-minute mark of the exposure, the field of the fine grid for the
// resistance of the heated section, and the energy balance. A failure is a
// status, never a field.

#include "libs/efth/FineGrid.h"

#include <functional>
#include <string>
#include <vector>

namespace zel::efth {

// Standard temperature-time curve, EN 1991-1-2 3.2.1 (3.4):
// theta_g = 20 + 345 log10(8 t + 1), t in minutes (here given in seconds).
double temperatureISO834(double seconds);

struct ThermalOptions {
    Subdivision cells;
    // Time steps (s): each aims at a largest nodal change of `stepChange`
    // degC, between `minStep` (the floor of halving on non-convergence) and
    // `maxStep`, and lands on every 3-minute mark.
    double stepChange = 10;
    double firstStep = 1;
    double maxStep = 180;
    double minStep = 1e-3;
    // Iterations on conductivity, capacity and radiation within a step stop
    // when no node moves by more than this (degC).
    double tolerance = 0.01;
    int maxIterations = 40;
};

struct ThermalRunRequest {
    std::string modelPath;               // the model file
    double endTimeHours = 0;             // (R + 3) / 60 for a duration R (min)
    int NombreRangeesNoeuds = 0;         // the mesh sizes the writer reported
    int NoeudsParRangee = 0;
    std::function<double(double seconds)> gas = temperatureISO834;  // degC
    std::function<void(double fraction)> progress;  // 0 to 1, at each 3-minute mark
    ThermalOptions options;
};

enum class ThermalStatus {
    Ok,
    BadRequest,       // end time not from 0 to 4.05 h, or options out of range
    ModelUnreadable,  // no model file, a line departing from the layout, a model the mesher refuses
    MeshMismatch,     // the model's mesh is not the writer's
    BadTable,         // a material table under 2 points, with a negative value or falling temperatures
    NoConvergence,    // no convergence at the least time step
    NotFinite,        // a temperature or a gas temperature not finite
    OutOfBounds,      // a temperature outside 20 degC to the highest gas temperature
};

// The fine grid and its temperatures, for the resistance of the heated section.
struct FineField {
    std::vector<double> x, y;             // grid lines (m)
    std::vector<int> cellMaterial;        // per cell, row by row from the bottom; -1 a void
    std::vector<std::string> materials;   // names of the model's materials, the domain's first
    std::vector<int> meshColumn, meshRow; // the grid line of each mesh line
    // Per 3-minute step, the temperature of every grid node (row by row from
    // the bottom; a node on no material carries the gas temperature).
    std::vector<std::vector<double>> temperatures;

    int columns() const { return static_cast<int>(x.size()); }
    int rows() const { return static_cast<int>(y.size()); }
    // Step from 1 (minute 0), row and column from 0.
    double temperature(int step, int row, int column) const;
    int material(int row, int column) const;  // of a cell, from 0
};

// Heat per metre of member since the start (J/m).
struct EnergyBalance {
    double heatIn = 0;   // through the surface
    double stored = 0;   // enthalpy of the section at the last step less at the start
};

struct ThermalRun {
    ThermalStatus status = ThermalStatus::BadRequest;
    std::string message;  // what failed, in English
    int line = 0;         // the model line at fault, when there is one

    int NombreRangeesNoeuds = 0, NoeudsParRangee = 0;
    int steps = 0;        // 3-minute marks computed, minute 0 included
    FineField fine;
    EnergyBalance energy;
    // Work done, for the benchmark.
    int timeSteps = 0, iterations = 0, factorizations = 0, solves = 0, cgIterations = 0;

    // Step k holds minute 3 (k - 1); row and position from 1, as the mesh
    // numbers its nodes.
    double temperature(int row, int position, int step) const;

    std::vector<double> field;  // (row, position, step), the row varying fastest
};

ThermalStatus EFTHERMIQUE(const ThermalRunRequest& request, ThermalRun& run);

const char* describeThermalStatus(ThermalStatus status);

}  // namespace zel::efth
