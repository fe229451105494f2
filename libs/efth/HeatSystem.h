#pragma once
// The discrete heat balance of the fine grid: one unknown per grid node that
// touches material, a five-point conductance between neighbours (bilinear
// rectangles integrated at their corners), the capacity lumped at the nodes
// and the surface exchange at the nodes of the boundary edges. A step of
// backward Euler solves
//   C (T - T_old) / dt + K(T) T = q(T)
// with C the chord capacity dH/dT from the node's enthalpy at the start of the
// step to its enthalpy at the iterate; the iterations update K, C and the
// tangent of the radiation until the temperatures stop moving. A node whose
// enthalpy lies inside a step of H (a latent heat) is linearised about its
// own enthalpy with the step's steep slope instead: its temperature stays at
// the step and its enthalpy takes what its neighbours and the surface bring.

#include "libs/efth/FineGrid.h"
#include "libs/efth/MaterialCurves.h"

#include "libs/efth/SparseLdlt.h"

#include <Eigen/SparseCore>

#include <vector>

namespace zel::efth {

struct GroupExchange {
    double convection = 0;  // W/m2 K
    double radiation = 0;   // eps Phi sigma (W/m2 K4)
    bool exposed = false;   // with the gas, else with air at 20 degC
};

// Absolute zero in the radiation law, as EN 1991-1-2 (3.3) writes it.
constexpr double KelvinOffset = 273;
constexpr double StefanBoltzmann = 5.67e-8;
constexpr double AmbientTemperature = 20;
// A node inside a step of H is linearised with the slope up to this far
// (degC) past the end of the step it heads for: its solved temperature stays within it of the step,
// and a solution's error of a millionth of a degree stores no more than a
// ten-thousandth of the step's heat in error.
constexpr double LatentSpan = 1e-2;

class HeatSystem {
public:
    using Vector = Eigen::VectorXd;

    HeatSystem(const FineGrid& grid, const std::vector<MaterialCurves>& materials, std::vector<GroupExchange> groups);

    int size() const { return static_cast<int>(gridNode_.size()); }
    int gridNode(int unknown) const { return gridNode_[static_cast<size_t>(unknown)]; }
    // Enthalpy of an unknown's node at T (J/m of member).
    double energy(int unknown, double temperature) const;

    // The linear system of one iteration: temperatures and enthalpies of the
    // iterate `Tk`, `Ek`, temperatures and enthalpies at the start of the
    // step, its length and the gas temperature.
    void assemble(const Vector& Tk, const Vector& Ek, const Vector& Told, const Vector& Eold, double dt, double gas);
    // Whether an enthalpy lies inside a step of H at the temperature (H
    // gives there the value after the step).
    bool insideStep(int unknown, double temperature, double enthalpy) const;
    // Solves the last assembled system; `x` holds a first guess. False when the
    // solution is not finite.
    bool solve(Vector& x);

    // After solving: the heat that came in over the step at the solution `T`,
    // by the linearised exchange the system held (J/m), and the capacities.
    double heatIn(const Vector& T, double dt) const;
    const Vector& capacity() const { return capacity_; }
    // The enthalpy the solution `Tstar` of the last system stores (on the
    // line of each node's linearisation) and the temperature that holds it:
    // the temperature of H(T) = E nearest `Tstar` (a node inside a step of H,
    // such as a latent heat, stays at the step's temperature).
    void enthalpyAndTemperature(const Vector& Tstar, Vector& E, Vector& T) const;
    // The temperature of H(T) = `enthalpy` nearest `near` for an unknown.
    double temperatureOf(int unknown, double enthalpy, double near) const;
    // Whether the last assembly linearised the unknown inside a step of H.
    bool linearisedInStep(int unknown) const { return inStep_[static_cast<size_t>(unknown)] != 0; }
    int factorizations() const { return factorizations_; }
    int solves() const { return solves_; }
    int cgIterations() const { return cgIterations_; }

private:
    struct Slot {
        int material;
        double weight;  // m2: a quarter of each cell of that material around the node
    };
    struct Cell {
        double a, b;           // width and height (m)
        int material;
        int slot[4];           // slots of the corners: lower left, lower right, upper left, upper right
        int edge[4];           // conductances: bottom, top, left, right
    };
    struct Edge {
        int i, j;              // unknowns
        Eigen::Index position; // of the entry (max, min) in the matrix's lower part
    };
    struct Exchange {
        int unknown, group;
        double area;           // m2 per m: half of each boundary edge at the node
    };

    // The temperature holding `target` walking up from `a` (enthalpy `Ha`
    // below it), or down from `a` (enthalpy above it).
    double temperatureAbove(int unknown, double target, double a, double Ha) const;
    double temperatureBelow(int unknown, double target, double a) const;
    // Of the node's H: the slope just above a temperature, and its nearest
    // corners strictly above and below.
    double slopeFrom(int unknown, double temperature) const;
    double pointAbove(int unknown, double temperature) const;
    double pointBelow(int unknown, double temperature) const;
    void build(const FineGrid& grid);
    void allocateMatrix();
    void factorize();
    bool preconditionedCG(Vector& x, int maxIterations);
    void multiply(const Vector& x, Vector& y) const;

    const std::vector<MaterialCurves>& materials_;
    std::vector<GroupExchange> groups_;
    std::vector<int> gridNode_;
    std::vector<char> stepped_;  // per unknown: a material around it has a step of H
    std::vector<char> inStep_;   // per unknown: linearised inside a step by the last assembly
    std::vector<size_t> slotStart_;  // slots of unknown i: [slotStart_[i], slotStart_[i + 1])
    std::vector<Slot> slots_;
    std::vector<int> slotUnknown_;
    std::vector<Cell> cells_;
    std::vector<Edge> edges_;
    std::vector<Exchange> exchanges_;

    // State of the last assembly.
    std::vector<double> slotConductivity_, conductance_;
    Vector capacity_, rhs_;
    Vector intercept_;  // the enthalpy of each node, intercept_ + capacity_ T
    std::vector<double> exchangeFlux_, exchangeSlope_, exchangeAt_;
    double gas_ = AmbientTemperature;
    double dt_ = 1;

    Eigen::SparseMatrix<double> matrix_;  // lower part, diagonal included
    std::vector<Eigen::Index> diagonal_;
    // The matrix whole, by rows: entries [rowStart_[i], rowStart_[i + 1]) of
    // row i, their columns and their positions in `matrix_`.
    std::vector<size_t> rowStart_;
    std::vector<int> rowColumn_;
    std::vector<Eigen::Index> rowSource_;
    std::vector<double> rowValue_;
    Vector r_, z_, p_, Ap_;  // work of the conjugate gradients
    SparseLdlt factor_;
    bool factored_ = false;
    int factorizations_ = 0;
    int solves_ = 0, cgIterations_ = 0;
};

}  // namespace zel::efth
