// What the solver guarantees besides its accuracy: the heat balance, the
// bounds of every temperature on stretched cells, the gas temperature of the
// nodes on no material, the layout of its results, and a status for every
// failure.

#include "libs/efth/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace zel::efth {
namespace {

using test::Model;

// Concrete 0.2 x 0.06 m on a steel plate 0.1 x 0.006 m standing out below it,
// voids beside the plate; the plate's underside and sides and the concrete's
// underside face the fire, the top faces air.
Model plateUnderSlab() {
    Model m;
    m.W = 0.2, m.H = 0.06;
    m.materials = {test::shipped("CONCRETE_N"), test::shipped("STEEL_BPT")};
    m.regions = {{false, 0.05, 0, 0.15, 0.006, 1}, {true, 0, 0, 0.05, 0.006, 0}, {true, 0.15, 0, 0.2, 0.006, 0}};
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    m.groups = {{[=](double x, double y) {
                     return (near(y, 0) && x > 0.05 - 1e-9 && x < 0.15 + 1e-9) ||
                            (near(y, 0.006) && (x < 0.05 + 1e-9 || x > 0.15 - 1e-9)) ||
                            ((near(x, 0.05) || near(x, 0.15)) && y < 0.006 + 1e-9);
                 },
                 0.7, 25, true},
                {[=](double, double y) { return near(y, 0.06); }, 0.7, 4, false}};
    return m;
}

TEST(Solver, HeatInEqualsEnthalpyStoredAndStretchedCellsStayInBounds) {
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = plateUnderSlab().request(folder, 1);
    // 20 mm cells along the plate, 2 mm across it (three across its 6 mm): 10 to 1.
    rq.options.cells = test::uniformCells(0.02);
    ThermalRun run;
    ASSERT_EQ(EFTHERMIQUE(rq, run), ThermalStatus::Ok) << run.message;
    EXPECT_GT(run.energy.heatIn, 0);
    EXPECT_NEAR(run.energy.stored, run.energy.heatIn, 1e-4 * run.energy.heatIn);

    const int plate = test::lineAt(run.fine.y, 0.006);
    EXPECT_EQ(plate, 3);
    const size_t c = static_cast<size_t>(run.fine.meshColumn[1]);
    const double ratio = (run.fine.x[c + 1] - run.fine.x[c]) / (run.fine.y[1] - run.fine.y[0]);
    EXPECT_NEAR(ratio, 10, 1e-6);
    double highest = 20;
    for (int step = 1; step <= run.steps; ++step) {
        highest = std::max(highest, temperatureISO834(180.0 * (step - 1)));
        for (double T : run.fine.temperatures[static_cast<size_t>(step) - 1]) {
            EXPECT_GE(T, 19.5);
            EXPECT_LE(T, highest + 0.5);
        }
    }
}

TEST(Solver, NodesOnNoMaterialCarryTheGasAndTheFieldIsLaidOutByRowAndPosition) {
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = plateUnderSlab().request(folder, 0.55);  // R30: (30 + 3) / 60 h
    std::vector<double> progress;
    rq.progress = [&](double f) { progress.push_back(f); };
    ThermalRun run;
    ASSERT_EQ(EFTHERMIQUE(rq, run), ThermalStatus::Ok) << run.message;
    // Mesh lines x 0, 0.05, 0.15, 0.2 and y 0, 0.006, 0.06.
    ASSERT_EQ(run.NombreRangeesNoeuds, 3);
    ASSERT_EQ(run.NoeudsParRangee, 4);
    EXPECT_EQ(run.steps, 12);  // minutes 0 to 33; minute 30 is step 11
    EXPECT_EQ(run.field.size(), 3u * 4u * 12u);
    ASSERT_EQ(progress.size(), 11u);
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    for (int step = 1; step <= run.steps; ++step) {
        // Node 1 at (0, 0) lies in the void only.
        EXPECT_DOUBLE_EQ(run.temperature(1, 1, step), temperatureISO834(180.0 * (step - 1)));
        // The field is the fine field at the mesh nodes.
        EXPECT_DOUBLE_EQ(run.temperature(2, 3, step),
                         run.fine.temperature(step, run.fine.meshRow[1], run.fine.meshColumn[2]));
    }
    EXPECT_DOUBLE_EQ(run.temperature(3, 4, 1), 20);
    // The plate's underside is hotter than the slab's top at 30 min.
    EXPECT_GT(run.temperature(1, 2, 11), run.temperature(3, 2, 11) + 100);
    EXPECT_EQ(run.fine.materials, (std::vector<std::string>{"CONCRETE_N", "STEEL_BPT"}));
    EXPECT_EQ(run.fine.material(0, 0), -1);
    EXPECT_EQ(run.fine.material(0, run.fine.meshColumn[1]), 1);
    EXPECT_EQ(run.fine.material(run.fine.meshRow[1], 0), 0);
}

TEST(Solver, EveryFailureIsAStatusAndNoField) {
    zel::test::ScratchFolder folder;
    const Model model = plateUnderSlab();
    const ThermalRunRequest good = model.request(folder, 0.1);
    struct Case {
        const char* what;
        std::function<void(ThermalRunRequest&)> change;
        ThermalStatus status;
    };
    const std::string damaged = folder.file("damaged.dat"), badTable = folder.file("table.dat"),
                      farNode = folder.file("node.dat");
    const std::string text = model.text();
    std::ofstream(damaged, std::ios::binary) << text.substr(0, text.size() / 2);
    Model negative = model;
    negative.materials[1].conductivity[0].valeur = -1;
    std::ofstream(badTable, std::ios::binary) << negative.text();
    // The first node of group 1 (on the line after the group's, which alone ends so) becomes 99.
    std::string far = text;
    const size_t nodes = far.find("1.000000\r\n") + 10;
    const size_t first = far.find_first_not_of(' ', nodes);
    far.replace(first, far.find(' ', first) - first, "99");
    std::ofstream(farNode, std::ios::binary) << far;
    // A damaged width of 1e12 m: more cells than an int counts.
    Model wide;
    wide.W = 1e12, wide.H = 0.01;
    wide.materials = {test::constantMaterial("SOLID", 1, 2e6)};
    wide.groups = {{[](double x, double) { return x == 0; }, 0, 25, true}};
    const std::string huge = folder.file("huge.dat");
    std::ofstream(huge, std::ios::binary) << wide.text();
    // A damaged size of 1e-160 m: the areas of its cells underflow to 0.
    Model tiny = wide;
    tiny.W = tiny.H = 1e-160;
    tiny.groups = {{[](double, double) { return true; }, 0, 25, true}};
    const std::string small = folder.file("tiny.dat");
    std::ofstream(small, std::ios::binary) << tiny.text();
    const Case cases[] = {
        {"no model file", [&](ThermalRunRequest& r) { r.modelPath = folder.file("none.dat"); }, ThermalStatus::ModelUnreadable},
        {"a file cut in half", [&](ThermalRunRequest& r) { r.modelPath = damaged; }, ThermalStatus::ModelUnreadable},
        {"a negative conductivity", [&](ThermalRunRequest& r) { r.modelPath = badTable; }, ThermalStatus::BadTable},
        {"a group node beyond the mesh", [&](ThermalRunRequest& r) { r.modelPath = farNode; }, ThermalStatus::ModelUnreadable},
        {"another row count", [](ThermalRunRequest& r) { r.NombreRangeesNoeuds += 1; }, ThermalStatus::MeshMismatch},
        {"another row length", [](ThermalRunRequest& r) { r.NoeudsParRangee -= 1; }, ThermalStatus::MeshMismatch},
        {"a domain too wide to cut",
         [&](ThermalRunRequest& r) {
             r.modelPath = huge;
             r.NombreRangeesNoeuds = r.NoeudsParRangee = 2;
         },
         ThermalStatus::BadRequest},
        {"a domain too small to compute on",
         [&](ThermalRunRequest& r) {
             r.modelPath = small;
             r.NombreRangeesNoeuds = r.NoeudsParRangee = 1;
         },
         ThermalStatus::ModelUnreadable},
        {"a negative end time", [](ThermalRunRequest& r) { r.endTimeHours = -0.05; }, ThermalStatus::BadRequest},
        {"beyond R240", [](ThermalRunRequest& r) { r.endTimeHours = 4.1; }, ThermalStatus::BadRequest},
        {"an end time not a number", [](ThermalRunRequest& r) { r.endTimeHours = std::nan(""); }, ThermalStatus::BadRequest},
        {"no gas curve", [](ThermalRunRequest& r) { r.gas = nullptr; }, ThermalStatus::BadRequest},
        {"a cell of 0", [](ThermalRunRequest& r) { r.options.cells.otherCell = 0; }, ThermalStatus::BadRequest},
        {"a grid beyond its size", [](ThermalRunRequest& r) { r.options.cells = test::uniformCells(1e-4); }, ThermalStatus::BadRequest},
        {"a gas not finite", [](ThermalRunRequest& r) { r.gas = [](double t) { return t > 30 ? INFINITY : 20.0; }; },
         ThermalStatus::NotFinite},
        {"no convergence at the least step",
         [](ThermalRunRequest& r) {
             r.options.maxIterations = 1, r.options.tolerance = 1e-12;
             r.options.minStep = r.options.firstStep = r.options.maxStep = 1;
         },
         ThermalStatus::NoConvergence},
    };
    for (const Case& c : cases) {
        ThermalRunRequest rq = good;
        c.change(rq);
        ThermalRun run;
        EXPECT_EQ(EFTHERMIQUE(rq, run), c.status) << c.what << ": " << run.message;
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_FALSE(run.message.empty()) << c.what;
        EXPECT_TRUE(run.field.empty() && run.fine.temperatures.empty()) << c.what;
        EXPECT_STRNE(describeThermalStatus(c.status), "") << c.what;
    }
    ThermalRun run;
    EXPECT_EQ(EFTHERMIQUE(good, run), ThermalStatus::Ok) << run.message;
}

TEST(Solver, StandardFireCurve) {
    // EN 1991-1-2 (3.4): 20 + 345 log10(8 t + 1), t in minutes.
    EXPECT_DOUBLE_EQ(temperatureISO834(0), 20);
    EXPECT_NEAR(temperatureISO834(30 * 60), 841.80, 0.01);
    EXPECT_NEAR(temperatureISO834(120 * 60), 1049.0, 0.1);
}

}  // namespace
}  // namespace zel::efth
