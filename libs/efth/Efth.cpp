#include "libs/efth/Efth.h"

#include "libs/efth/HeatSystem.h"
#include "libs/efth/MaterialCurves.h"
#include "libs/mesh/Mesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>
#include <stdexcept>

namespace zel::efth {

namespace {

constexpr double MarkSeconds = 180;          // results every 3 minutes
constexpr double LongestExposure = 4.05;     // h: R240 and one more step, the field's 82 marks
constexpr double BoundsMargin = 0.5;         // degC beyond 20 degC and the highest gas
constexpr double LeastCell = 1e-4;           // m

struct Failure {
    ThermalStatus status;
    std::string message;
    int line = 0;
};

void checkRequest(const ThermalRunRequest& rq) {
    const ThermalOptions& o = rq.options;
    if (!(rq.endTimeHours >= 0 && rq.endTimeHours <= LongestExposure + 1e-9))
        throw Failure{ThermalStatus::BadRequest, "the end time is not from 0 to 4.05 h"};
    if (!rq.gas) throw Failure{ThermalStatus::BadRequest, "no gas temperature is given"};
    const Subdivision& s = o.cells;
    const bool cells = s.steelCell >= LeastCell && s.exposedCell >= LeastCell && s.otherCell >= LeastCell &&
                       s.exposedDepth >= 0 && s.thinPart >= 0 &&
                       std::isfinite(s.steelCell + s.exposedCell + s.otherCell + s.exposedDepth + s.thinPart) &&
                       s.cellsAcrossLayer >= 1 && s.cellsAcrossLayer <= 100;
    const bool steps = o.stepChange > 0 && o.firstStep > 0 && o.minStep > 0 && o.maxStep >= o.minStep &&
                       std::isfinite(o.stepChange + o.firstStep + o.maxStep) && o.tolerance > 0 &&
                       o.maxIterations >= 1;
    if (!cells || !steps) throw Failure{ThermalStatus::BadRequest, "a cell size or a time-step option is out of range"};
}

ThermalModel readModel(const std::string& path) {
    ModelReading r = readThermalModel(path);
    switch (r.status) {
        case ModelReadStatus::Ok: return std::move(r.model);
        case ModelReadStatus::BadTable: throw Failure{ThermalStatus::BadTable, r.raison, r.ligne};
        case ModelReadStatus::Unreadable: break;
    }
    throw Failure{ThermalStatus::ModelUnreadable,
                  r.ligne > 0 ? "line " + std::to_string(r.ligne) + ": " + r.raison : r.raison, r.ligne};
}

mesh::Mesh meshOf(const ThermalModel& model, const ThermalRunRequest& rq) {
    mesh::MeshRequest m;
    m.width = model.W;
    m.height = model.H;
    m.domainMaterial = model.materiaux.front().nom;
    for (const ModelRegion& g : model.regions)
        m.regions.push_back({g.x1, g.y1, g.x2, g.y2, g.vide ? mesh::RegionKind::Void : mesh::RegionKind::Material,
                             g.vide ? "" : model.materiaux[static_cast<size_t>(g.materiau)].nom});
    m.linesX = model.lignesX;
    m.linesY = model.lignesY;
    mesh::Mesh out;
    if (const mesh::MeshStatus s = mesh::WQT_MESH(m, out); s != mesh::MeshStatus::Ok)
        throw Failure{ThermalStatus::ModelUnreadable, std::string("the model's section cannot be meshed: ") +
                                                          mesh::describeMeshStatus(s)};
    if (out.NombreRangeesNoeuds != rq.NombreRangeesNoeuds || out.NoeudsParRangee != rq.NoeudsParRangee)
        throw Failure{ThermalStatus::MeshMismatch,
                      "the model meshes to " + std::to_string(out.NombreRangeesNoeuds) + " rows of " +
                          std::to_string(out.NoeudsParRangee) + " nodes, the writer's mesh has " +
                          std::to_string(rq.NombreRangeesNoeuds) + " rows of " + std::to_string(rq.NoeudsParRangee)};
    for (const BoundaryGroup& g : model.groupes)
        for (int n : g.noeuds)
            if (n > static_cast<int>(out.nodes.size()))
                throw Failure{ThermalStatus::ModelUnreadable,
                              "line " + std::to_string(g.ligne) + ": group " + std::to_string(g.numero) +
                                  " names node " + std::to_string(n) + ", beyond the mesh's " +
                                  std::to_string(out.nodes.size()),
                              g.ligne};
    return out;
}

// A section with no material, or cells whose areas underflow (a damaged
// size), would leave the heat balance with no unknown or no capacity.
void checkCells(const FineGrid& grid) {
    bool material = false;
    for (int r = 0; r + 1 < grid.rows(); ++r)
        for (int c = 0; c + 1 < grid.columns(); ++c) {
            if (grid.material(r, c) < 0) continue;
            material = true;
            const double area = (grid.x[static_cast<size_t>(c) + 1] - grid.x[static_cast<size_t>(c)]) *
                                (grid.y[static_cast<size_t>(r) + 1] - grid.y[static_cast<size_t>(r)]);
            if (!std::isnormal(area))
                throw Failure{ThermalStatus::ModelUnreadable, "the model's cells are too small to compute on"};
        }
    if (!material) throw Failure{ThermalStatus::ModelUnreadable, "the model's section holds no material"};
}

// The time stepping of one run.
class Stepper {
public:
    Stepper(const ThermalRunRequest& rq, const FineGrid& grid, HeatSystem& system, ThermalRun& run)
        : rq_(rq), o_(rq.options), grid_(grid), system_(system), run_(run) {
        const Eigen::Index n = system.size();
        T_ = HeatSystem::Vector::Constant(n, AmbientTemperature);
        E_.resize(n);
        for (int i = 0; i < system.size(); ++i) E_[i] = system.energy(i, AmbientTemperature);
        E0_ = E_;
    }

    void run() {
        const int marks = static_cast<int>(std::floor(rq_.endTimeHours * 3600 / MarkSeconds + 1e-9));
        run_.steps = marks + 1;
        run_.field.assign(static_cast<size_t>(run_.NombreRangeesNoeuds) * static_cast<size_t>(run_.NoeudsParRangee) *
                              static_cast<size_t>(run_.steps), 0.0);
        double t = 0, dt = o_.firstStep;
        const double g0 = gasAt(0);
        lowest_ = std::min(AmbientTemperature, g0);
        highest_ = std::max(AmbientTemperature, g0);
        record(1, g0);
        for (int k = 2; k <= run_.steps; ++k) {
            const double mark = MarkSeconds * (k - 1);
            while (t < mark) step(t, dt, mark);
            t = mark;
            record(k, gasAt(t));
            if (rq_.progress) rq_.progress(static_cast<double>(k - 1) / marks);
        }
        double stored = 0;
        // A node part way through a latent heat holds more than H gives at
        // its temperature (the value after the step).
        for (int i = 0; i < system_.size(); ++i)
            stored += (system_.insideStep(i, T_[i], E_[i]) ? E_[i] : system_.energy(i, T_[i])) - E0_[i];
        run_.energy.stored = stored;
        run_.energy.heatIn = heatIn_;
        run_.factorizations = system_.factorizations();
        run_.solves = system_.solves();
        run_.cgIterations = system_.cgIterations();
    }

private:
    double gasAt(double t) const {
        const double g = rq_.gas(t);
        if (!std::isfinite(g))
            throw Failure{ThermalStatus::NotFinite, "the gas temperature at " + std::to_string(t) + " s is not finite"};
        return g;
    }

    // One step from t towards the mark; on success t and dt move on.
    void step(double& t, double& dt, double mark) {
        // Equal steps up to the mark, so that no sliver of a step changes the
        // matrix the preconditioner was made for.
        const double h = (mark - t) / std::ceil((mark - t) / dt - 1e-9);
        // The exposure at the middle of the step: a fast-rising fire (the
        // standard curve's first minutes) would otherwise heat ahead of time.
        const double gas = gasAt(t + h / 2);
        // The first iterate goes on from the last step's change.
        HeatSystem::Vector Tk = T_, Ek = E_;
        if (previousStep_ > 0) {
            Tk += (h / previousStep_) * (T_ - previous_);
            for (int i = 0; i < system_.size(); ++i)
                if (Tk[i] != T_[i]) Ek[i] = system_.energy(i, Tk[i]);
        }
        bool converged = false;
        HeatSystem::Vector solved, stored, corrected;
        for (int it = 0; it < o_.maxIterations && !converged; ++it) {
            system_.assemble(Tk, Ek, T_, E_, h, gas);
            solved = Tk;
            if (!system_.solve(solved))
                throw Failure{ThermalStatus::NotFinite, "a temperature at " + std::to_string(t + h) + " s is not finite"};
            system_.enthalpyAndTemperature(solved, stored, corrected);
            if (!corrected.allFinite())
                throw Failure{ThermalStatus::NotFinite, "a temperature at " + std::to_string(t + h) + " s is not finite"};
            // Settled when the next iterate and the solution itself (which
            // for a node inside a step of H may differ from the temperature
            // its enthalpy holds) both stay with the iterate.
            converged = std::max((corrected - Tk).cwiseAbs().maxCoeff(), (solved - Tk).cwiseAbs().maxCoeff()) <=
                        o_.tolerance;
            if (!converged)
                for (int i = 0; i < system_.size(); ++i)
                    if (system_.linearisedInStep(i) && std::fabs(solved[i] - Tk[i]) > LatentSpan) {
                        // Past the end of the step its line was drawn to: the
                        // line's enthalpy there overshoots (the latent slope
                        // runs on past the step), and the temperature that
                        // holds it would swing to the far side of the
                        // balance. The next chord goes through the solution.
                        corrected[i] = solved[i];
                        stored[i] = system_.energy(i, solved[i]);
                    }
            Tk = std::move(corrected);
            Ek = stored;
            ++run_.iterations;
        }
        if (!converged) {
            if (h / 2 < o_.minStep)
                throw Failure{ThermalStatus::NoConvergence, "no convergence at " + std::to_string(t) +
                                                                " s with the least time step"};
            dt = h / 2;
            return;
        }
        const double change = (Tk - T_).cwiseAbs().maxCoeff();
        const double ratio = o_.stepChange / std::max(change, 1e-12);
        if (ratio < 0.5 && h / 2 >= o_.minStep) {  // too coarse a step: again, shorter
            dt = std::max(o_.minStep, h * ratio);
            return;
        }
        heatIn_ += system_.heatIn(solved, h);
        E_ = std::move(stored);
        previous_ = std::move(T_);
        previousStep_ = h;
        T_ = std::move(Tk);
        t += h;
        ++run_.timeSteps;
        highest_ = std::max(highest_, gas);
        lowest_ = std::min(lowest_, gas);
        checkBounds(t);
        // A step changed only by a quarter or more, for the same reason.
        const double next = std::clamp(h * std::min(2.0, ratio), o_.minStep, o_.maxStep);
        if (next > 1.25 * dt || next < 0.8 * dt) dt = next;
    }

    // The discrete maximum principle: no temperature beyond those of the start and the gas.
    void checkBounds(double t) const {
        for (int i = 0; i < system_.size(); ++i)
            if (T_[i] < lowest_ - BoundsMargin || T_[i] > highest_ + BoundsMargin) {
                const int node = system_.gridNode(i);
                throw Failure{ThermalStatus::OutOfBounds,
                              "the temperature " + std::to_string(T_[i]) + " degC at (" +
                                  std::to_string(grid_.x[static_cast<size_t>(node % grid_.columns())]) + ", " +
                                  std::to_string(grid_.y[static_cast<size_t>(node / grid_.columns())]) + ") m, " +
                                  std::to_string(t) + " s, lies outside " + std::to_string(lowest_) + " to " +
                                  std::to_string(highest_) + " degC"};
            }
    }

    void record(int k, double gas) {
        std::vector<double> all(static_cast<size_t>(grid_.rows()) * static_cast<size_t>(grid_.columns()), gas);
        for (int i = 0; i < system_.size(); ++i) all[static_cast<size_t>(system_.gridNode(i))] = T_[i];
        const size_t rows = static_cast<size_t>(run_.NombreRangeesNoeuds), positions = static_cast<size_t>(run_.NoeudsParRangee);
        for (size_t r = 0; r < rows; ++r)
            for (size_t p = 0; p < positions; ++p)
                run_.field[r + rows * p + rows * positions * static_cast<size_t>(k - 1)] =
                    all[static_cast<size_t>(grid_.node(grid_.meshRow[r], grid_.meshColumn[p]))];
        run_.fine.temperatures.push_back(std::move(all));
    }

    const ThermalRunRequest& rq_;
    const ThermalOptions& o_;
    const FineGrid& grid_;
    HeatSystem& system_;
    ThermalRun& run_;
    HeatSystem::Vector T_, E_, E0_, previous_;
    double previousStep_ = 0;
    double heatIn_ = 0, lowest_ = AmbientTemperature, highest_ = AmbientTemperature;
};

void compute(const ThermalRunRequest& rq, ThermalRun& run) {
    checkRequest(rq);
    const ThermalModel model = readModel(rq.modelPath);
    const mesh::Mesh m = meshOf(model, rq);
    run.NombreRangeesNoeuds = m.NombreRangeesNoeuds;
    run.NoeudsParRangee = m.NoeudsParRangee;

    std::vector<MaterialCurves> curves;
    for (const ModelMaterial& mat : model.materiaux) curves.emplace_back(mat.conductivite, mat.chaleur);
    FineGrid grid;
    try {
        grid = subdivide(m, model, meshCellMaterials(m, model), rq.options.cells);
    } catch (const std::length_error& e) {
        throw Failure{ThermalStatus::BadRequest, e.what()};
    }
    checkCells(grid);
    std::vector<GroupExchange> groups;
    for (const BoundaryGroup& g : model.groupes)
        // The fire's emissivity is 1, EN 1991-1-2 3.1(6): eps = eps_m.
        groups.push_back({g.convection, g.emissivite * g.facteurVue * StefanBoltzmann, g.expose});
    HeatSystem system(grid, curves, std::move(groups));

    run.fine.x = grid.x;
    run.fine.y = grid.y;
    run.fine.cellMaterial = grid.cellMaterial;
    run.fine.meshColumn = grid.meshColumn;
    run.fine.meshRow = grid.meshRow;
    for (const ModelMaterial& mat : model.materiaux) run.fine.materials.push_back(mat.nom);
    Stepper(rq, grid, system, run).run();
}

}  // namespace

double temperatureISO834(double seconds) { return 20 + 345 * std::log10(8 * seconds / 60 + 1); }

double FineField::temperature(int step, int row, int column) const {
    assert(step >= 1 && row >= 0 && column >= 0 && row < rows() && column < columns());
    return temperatures.at(static_cast<size_t>(step) - 1).at(static_cast<size_t>(row * columns() + column));
}

int FineField::material(int row, int column) const {
    assert(row >= 0 && column >= 0 && row < rows() - 1 && column < columns() - 1);
    return cellMaterial.at(static_cast<size_t>(row * (columns() - 1) + column));
}

double ThermalRun::temperature(int row, int position, int step) const {
    assert(row >= 1 && row <= NombreRangeesNoeuds && position >= 1 && position <= NoeudsParRangee && step >= 1 &&
           step <= steps);
    const size_t rows = static_cast<size_t>(NombreRangeesNoeuds);
    return field.at(static_cast<size_t>(row - 1) + rows * static_cast<size_t>(position - 1) +
                    rows * static_cast<size_t>(NoeudsParRangee) * static_cast<size_t>(step - 1));
}

ThermalStatus EFTHERMIQUE(const ThermalRunRequest& request, ThermalRun& run) {
    run = ThermalRun{};
    try {
        compute(request, run);
        run.status = ThermalStatus::Ok;
    } catch (const Failure& f) {
        run = ThermalRun{};
        run.status = f.status;
        run.message = f.message;
        run.line = f.line;
    } catch (const std::bad_alloc&) {
        run = ThermalRun{};
        run.status = ThermalStatus::BadRequest;
        run.message = "the computing grid does not fit in memory";
    }
    return run.status;
}

const char* describeThermalStatus(ThermalStatus status) {
    switch (status) {
        case ThermalStatus::Ok: return "computed";
        case ThermalStatus::BadRequest: return "the request is out of range";
        case ThermalStatus::ModelUnreadable: return "the thermal model cannot be read";
        case ThermalStatus::MeshMismatch: return "the thermal model's mesh differs from the writer's";
        case ThermalStatus::BadTable: return "a material table cannot serve";
        case ThermalStatus::NoConvergence: return "the heat conduction does not converge";
        case ThermalStatus::NotFinite: return "a temperature is not finite";
        case ThermalStatus::OutOfBounds: return "a temperature lies outside 20 degC to the highest gas temperature";
    }
    return "";
}

}  // namespace zel::efth
