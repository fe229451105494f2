// The solver against solutions computed independently of it: closed forms of
// conduction (Carslaw and Jaeger), the lumped heating of a thin steel plate
// (EN 1993-1-2 4.2.5.1), an explicit finite-difference code of a concrete slab
// written here from the clauses of EN 1992-1-2, and the series resistance of a
// wall. Each case runs on a small grid.

#include "libs/efth/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zel::efth {
namespace {

using test::Model;
using test::constantMaterial;
using test::lineAt;
using test::uniformCells;

constexpr double Sigma = 5.67e-8;

// A concrete-like solid: k 1 W/m K, rho c 2e6 J/m3 K (alpha 5e-7 m2/s).
constexpr double K = 1.0, RhoC = 2e6, Alpha = K / RhoC, H = 25, Gas = 1000;

// Rise fraction of a semi-infinite solid at depth x and time t after its
// surface meets a gas through a film h (Carslaw and Jaeger, 2.7 (1)).
double semiInfinite(double x, double t) {
    const double s = std::sqrt(Alpha * t), b = H * s / K, X = x / (2 * s);
    return std::erfc(X) - std::exp(H * x / K + b * b) * std::erfc(X + b);
}

ThermalRun runOk(ThermalRunRequest rq) {
    ThermalRun run;
    EXPECT_EQ(EFTHERMIQUE(rq, run), ThermalStatus::Ok) << run.message;
    return run;
}

// A bar 0.3 m long heated at x = 0, adiabatic elsewhere.
Model bar() {
    Model m;
    m.W = 0.3, m.H = 0.01;
    m.materials = {constantMaterial("SOLID", K, RhoC)};
    m.groups = {{[](double x, double) { return x == 0; }, 0, H, true}};
    return m;
}

// Largest error over four depths and three times, as a fraction of the gas rise.
double barError(const ThermalRun& run) {
    double worst = 0;
    for (double minutes : {30, 60, 90})
        for (double depth : {0.01, 0.02, 0.03, 0.05}) {
            const int step = static_cast<int>(minutes / 3) + 1;
            const double T = run.fine.temperature(step, 0, lineAt(run.fine.x, depth));
            const double expected = 20 + (Gas - 20) * semiInfinite(depth, minutes * 60);
            worst = std::max(worst, std::fabs(T - expected) / (Gas - 20));
        }
    return worst;
}

TEST(ReferenceCases, SemiInfiniteSolidMeetsTheErfcSolutionAndConvergesInTheSquareOfTheCell) {
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = bar().request(folder, 1.5);
    rq.gas = [](double) { return Gas; };
    const double byDefault = barError(runOk(rq));
    EXPECT_LT(byDefault, 0.01);

    // Time steps fine enough that the grid's error shows alone.
    rq.options.stepChange = 0.5;
    rq.options.maxStep = 10;
    rq.options.cells = uniformCells(0.01);
    const double coarse = barError(runOk(rq));
    rq.options.cells = uniformCells(0.005);
    const double fine = barError(runOk(rq));
    EXPECT_LT(coarse, 0.01);
    EXPECT_GT(coarse / fine, 3.0) << coarse << " " << fine;
    EXPECT_LT(coarse / fine, 5.5) << coarse << " " << fine;
}

TEST(ReferenceCases, AFaceWhoseNodesLieInTwoGroupsExchangesWithTheFirstOnly) {
    // The heated end of the bar also listed in a group of air at 20 degC:
    // listed after the fire's group it changes nothing (the erfc solution, not
    // a film twice as strong towards a mean of gas and air); listed first,
    // the end faces the air alone and the bar stays at 20 degC.
    const test::Group air{[](double x, double) { return x == 0; }, 0, H, false};
    for (bool fireFirst : {true, false}) {
        Model m = bar();
        m.groups.insert(fireFirst ? m.groups.end() : m.groups.begin(), air);
        zel::test::ScratchFolder folder;
        ThermalRunRequest rq = m.request(folder, 0.5);
        rq.gas = [](double) { return Gas; };
        const ThermalRun run = runOk(rq);
        for (double depth : {0.0, 0.01, 0.02}) {
            const double T = run.fine.temperature(11, 0, lineAt(run.fine.x, depth));
            const double expected = fireFirst ? 20 + (Gas - 20) * semiInfinite(depth, 1800) : 20;
            EXPECT_NEAR(T, expected, fireFirst ? 0.01 * (expected - 20) : 1e-9)
                << (fireFirst ? "fire first" : "air first") << ", " << depth;
        }
    }
}

TEST(ReferenceCases, QuarterInfiniteCornerIsTheProductOfTwoSlabs) {
    Model m;
    m.W = m.H = 0.15;
    m.materials = {constantMaterial("SOLID", K, RhoC)};
    m.groups = {{[](double x, double y) { return x == 0 || y == 0; }, 0, H, true}};
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = m.request(folder, 0.5);
    rq.gas = [](double) { return Gas; };
    const ThermalRun run = runOk(rq);
    for (double minutes : {15, 30})
        for (auto [x, y] : {std::pair{0.01, 0.01}, {0.02, 0.03}, {0.05, 0.02}, {0.0, 0.04}}) {
            const double t = minutes * 60;
            // Carslaw and Jaeger 2.10: the unheated fractions multiply.
            const double expected = 20 + (Gas - 20) * (1 - (1 - semiInfinite(x, t)) * (1 - semiInfinite(y, t)));
            const double T = run.fine.temperature(static_cast<int>(minutes / 3) + 1, lineAt(run.fine.y, y),
                                                  lineAt(run.fine.x, x));
            EXPECT_NEAR(T, expected, 0.01 * (expected - 20)) << minutes << " min at " << x << ", " << y;
        }
}

// A steel plate 10 mm thick heated on both faces, its edges adiabatic.
Model plate(const test::Material& steel, double emissivity) {
    Model m;
    m.W = 0.02, m.H = 0.01;
    m.materials = {steel};
    m.groups = {{[](double, double y) { return y == 0; }, emissivity, 25, true},
                {[](double, double y) { return y == 0.01; }, emissivity, 25, true}};
    return m;
}

TEST(ReferenceCases, ThinPlateUnderAConstantGasHeatsExponentially) {
    // Bi = h d / 2 k = 25 x 0.01 / 100 = 0.0025: the plate heats as one body,
    // theta = theta_g - (theta_g - 20) exp(-2 h t / (rho c d)).
    const double rhoC = 7850 * 600;
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = plate(constantMaterial("STEEL_BPT", 50, rhoC), 0).request(folder, 1);
    rq.gas = [](double) { return Gas; };
    const ThermalRun run = runOk(rq);
    for (int step = 2; step <= run.steps; ++step) {
        const double t = 180.0 * (step - 1);
        const double expected = Gas - (Gas - 20) * std::exp(-2 * 25 * t / (rhoC * 0.01));
        EXPECT_NEAR(run.temperature(1, 1, step), expected, 0.005 * (expected - 20)) << t << " s";
        EXPECT_NEAR(run.temperature(2, 2, step), expected, 0.005 * (expected - 20)) << t << " s";
    }
}

TEST(ReferenceCases, ALatentHeatAtOneTemperatureHoldsThePlateThereForItsWholeDuration) {
    // A repeated temperature in the heat table is a step of the enthalpy: the
    // thin plate stops at 100 degC until the film has brought in L d. Lumped
    // body with tau = rho c d / 2 h: 20 -> 100 degC by t1 = tau ln(480 / 400),
    // at 100 degC for L d / (2 h 400) = 600 s, then
    // theta = 500 - 400 exp(-(t - t1 - 600) / tau).
    // The face runs ahead of the lumped body by at most the drop across half
    // the plate, q (d / 2) / k with q = h (500 - 100) (0.1 K at k 500, 1 K at
    // k 50); at k 50 the faces finish their share of the step long before the
    // middle, the case where too long a step once overshot by 7 K.
    const double rhoC = 7850 * 600, L = 1.2e9, tau = rhoC * 0.01 / (2 * 25);
    const double t1 = tau * std::log(480.0 / 400), t2 = t1 + L * 0.01 / (2 * 25 * 400);
    ASSERT_NEAR(t2 - t1, 600, 1e-9);
    // The last case ends during the hold, its heat part way through the step.
    for (auto [k, hours] : {std::pair{500.0, 0.5}, {50.0, 0.5}, {50.0, 0.2}}) {
        const test::Material wet{"STEEL_BPT",
                                 {{0, k}, {1200, k}},
                                 {{0, 0}, {100, rhoC * 100 / 3600}, {100, L / 3600}, {1200, rhoC * 1100 / 3600}}};
        zel::test::ScratchFolder folder;
        ThermalRunRequest rq = plate(wet, 0).request(folder, hours);
        rq.gas = [](double) { return 500.0; };
        const ThermalRun run = runOk(rq);
        const double gradient = 25 * 400 * 0.005 / k;
        for (int step = 2; step <= run.steps; ++step) {
            const double t = 180.0 * (step - 1);
            const double expected = t < t1   ? 500 - 480 * std::exp(-t / tau)
                                    : t < t2 ? 100
                                             : 500 - 400 * std::exp(-(t - t2) / tau);
            EXPECT_NEAR(run.temperature(1, 1, step), expected, 0.01 * (expected - 20) + gradient)
                << "k " << k << ", " << t << " s";
        }
        EXPECT_NEAR(run.energy.stored, run.energy.heatIn, 1e-4 * run.energy.heatIn) << "k " << k << ", " << hours << " h";
    }
}

TEST(ReferenceCases, TwoLatentHeatsInOneTableHoldThePlateAtEachInTurn) {
    // Steps of H at 100 and 150 degC. Lumped body as above: 20 -> 100 by t1,
    // held L1 d / (2 h 400) = 600 s, 100 -> 150 by t3 = t2 + tau ln(400 / 350),
    // held L2 d / (2 h 350) = 342.9 s, then 500 - 350 exp(-(t - t4) / tau).
    const double rhoC = 7850 * 600, tau = rhoC * 0.01 / (2 * 25), L1 = 1.2e9, L2 = 0.6e9;
    const double t1 = tau * std::log(480.0 / 400), t2 = t1 + L1 * 0.01 / (50 * 400);
    const double t3 = t2 + tau * std::log(400.0 / 350), t4 = t3 + L2 * 0.01 / (50 * 350);
    for (double k : {500.0, 50.0}) {
        const test::Material wet{"STEEL_BPT",
                                 {{0, k}, {1200, k}},
                                 {{0, 0},
                                  {100, rhoC * 100 / 3600},
                                  {100, L1 / 3600},
                                  {150, rhoC * 50 / 3600},
                                  {150, L2 / 3600},
                                  {1200, rhoC * 1050 / 3600}}};
        zel::test::ScratchFolder folder;
        ThermalRunRequest rq = plate(wet, 0).request(folder, 0.6);
        rq.gas = [](double) { return 500.0; };
        const ThermalRun run = runOk(rq);
        for (int step = 2; step <= run.steps; ++step) {
            const double t = 180.0 * (step - 1);
            const double expected = t < t1   ? 500 - 480 * std::exp(-t / tau)
                                    : t < t2 ? 100
                                    : t < t3 ? 500 - 400 * std::exp(-(t - t2) / tau)
                                    : t < t4 ? 150
                                             : 500 - 350 * std::exp(-(t - t4) / tau);
            EXPECT_NEAR(run.temperature(1, 1, step), expected, 0.01 * (expected - 20) + 25 * 400 * 0.005 / k)
                << "k " << k << ", " << t << " s";
        }
        EXPECT_NEAR(run.energy.stored, run.energy.heatIn, 1e-4 * run.energy.heatIn) << "k " << k;
    }
}

TEST(ReferenceCases, ALatentHeatGivenBackInACoolingGasHoldsThePlateUntilItIsSpent) {
    // The gas at 500 degC to 720 s, then at 20 degC: the lumped plate takes in
    // latent heat at 100 degC from t1 to 720 s at the rate 2 h 400 / d and
    // gives it back at 2 h 80 / d, so it stays at 100 degC until
    // t3 = 720 + 5 (720 - t1), then theta = 20 + 80 exp(-(t - t3) / tau).
    // Nodes leaving the step's bottom used to swing between the step and
    // far below it until the least time step gave up. Steps of 30 s at most
    // keep the decay's backward Euler error (which grows relative to the
    // falling rise) below 1 % of the 80 K it falls.
    const double rhoC = 7850 * 600, tau = rhoC * 0.01 / (2 * 25), L = 1.2e9;
    const double t1 = tau * std::log(480.0 / 400), t3 = 720 + 5 * (720 - t1);
    for (double k : {500.0, 50.0}) {
        const test::Material wet{"STEEL_BPT",
                                 {{0, k}, {1200, k}},
                                 {{0, 0}, {100, rhoC * 100 / 3600}, {100, L / 3600}, {1200, rhoC * 1100 / 3600}}};
        zel::test::ScratchFolder folder;
        ThermalRunRequest rq = plate(wet, 0).request(folder, 1.5);
        rq.options.maxStep = 30;
        rq.gas = [](double t) { return t < 720 ? 500.0 : 20.0; };
        const ThermalRun run = runOk(rq);
        for (int step = 2; step <= run.steps; ++step) {
            const double t = 180.0 * (step - 1);
            const bool heating = t <= 720;
            const double expected = t < t1 ? 500 - 480 * std::exp(-t / tau)
                                    : t < t3 ? 100
                                             : 20 + 80 * std::exp(-(t - t3) / tau);
            const double tolerance =
                heating ? 0.01 * (expected - 20) + 25 * 400 * 0.005 / k : 0.01 * 80 + 25 * 80 * 0.005 / k;
            EXPECT_NEAR(run.temperature(1, 1, step), expected, tolerance) << "k " << k << ", " << t << " s";
        }
        // Against the heat the plate held at its warmest (L times the
        // share of the hold spent heating, and rho c 80 K), per m of plate.
        const double held = 0.02 * 0.01 * (rhoC * 80 + L * (720 - t1) / 600);
        EXPECT_NEAR(run.energy.stored, run.energy.heatIn, 1e-4 * held) << "k " << k;
    }
}

TEST(ReferenceCases, ThinPlateInTheStandardFireFollowsTheIncrementalMethodOfEN1993) {
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = plate(test::shipped("STEEL_BPT"), 0.7).request(folder, 2);
    const ThermalRun run = runOk(rq);
    // EN 1993-1-2 4.2.5.1 (4.25): k_sh 1, A_m/V = 2/d, h_net of (3.1) to
    // (3.3) with alpha_c 25, eps_m 0.7, eps_f 1, Phi 1, stepped at 1 s.
    double theta = 20;
    int checked = 0;
    bool crossed = false;
    for (int second = 1; second <= 7200; ++second) {
        const double g = temperatureISO834(second - 1);
        const double hnet = 25 * (g - theta) + 0.7 * Sigma * (std::pow(g + 273, 4) - std::pow(theta + 273, 4));
        theta += (2 / 0.01) / (test::steelSpecificHeat(theta) * 7850) * hnet * 1;
        if (second % 180 == 0) {
            const int step = second / 180 + 1;
            // In the first minutes the standard fire rises by up to 20 degC/s
            // over a rise of the plate still small: 2 degC there, 1 % of the
            // rise from 5 min on.
            EXPECT_NEAR(run.temperature(1, 1, step), theta, second < 300 ? 2.0 : 0.01 * (theta - 20)) << second << " s";
            crossed = crossed || theta > 735;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 40);
    EXPECT_TRUE(crossed);
}

// EN 1992-1-2 3.3: normal-weight concrete, siliceous, moisture 1.5 % of weight,
// 2300 kg/m3 at 20 degC, conductivity at its upper limit.
double concreteHeat(double t) {  // 3.3.2 (1), (2) and its Note: J/kg K
    if (t <= 100) return 900;
    if (t <= 115) return 1470;
    if (t <= 200) return 1470 - (1470 - 1000) * (t - 115) / 85;
    if (t <= 400) return 1000 + (t - 200) / 2;
    return 1100;
}
double concreteDensity(double t) {  // 3.3.2 (3)
    if (t <= 115) return 2300;
    if (t <= 200) return 2300 * (1 - 0.02 * (t - 115) / 85);
    if (t <= 400) return 2300 * (0.98 - 0.03 * (t - 200) / 200);
    return 2300 * (0.95 - 0.07 * (t - 400) / 800);
}
double concreteConductivity(double t) { return 2 - 0.2451 * (t / 100) + 0.0107 * (t / 100) * (t / 100); }  // 3.3.3

// A slab 100 mm thick, ISO 834 below (alpha_c 25), air at 20 degC above
// (alpha_c 4), eps 0.7 on both faces, stepped explicitly on 1 mm cells: the
// temperatures at 10 to 50 mm above the exposed face at 30 to 120 min.
std::vector<std::vector<double>> slabByFiniteDifferences() {
    constexpr int N = 100;
    constexpr double dx = 0.001, dt = 0.2;
    std::vector<double> T(N + 1, 20), next(N + 1);
    std::vector<std::vector<double>> out;
    auto radiation = [](double env, double t) { return 0.7 * Sigma * (std::pow(env + 273, 4) - std::pow(t + 273, 4)); };
    for (int n = 1; n * dt <= 7200 + 1e-9; ++n) {
        const double g = temperatureISO834((n - 1) * dt);
        for (int i = 0; i <= N; ++i) {
            double q = 0;
            if (i > 0) q += (concreteConductivity(T[i - 1]) + concreteConductivity(T[i])) / 2 * (T[i - 1] - T[i]) / dx;
            if (i < N) q += (concreteConductivity(T[i + 1]) + concreteConductivity(T[i])) / 2 * (T[i + 1] - T[i]) / dx;
            if (i == 0) q += 25 * (g - T[i]) + radiation(g, T[i]);
            if (i == N) q += 4 * (20 - T[i]) + radiation(20, T[i]);
            const double volume = (i == 0 || i == N) ? dx / 2 : dx;
            next[i] = T[i] + dt * q / (concreteDensity(T[i]) * concreteHeat(T[i]) * volume);
        }
        T.swap(next);
        const double seconds = n * dt;
        if (std::fabs(seconds / 1800 - std::round(seconds / 1800)) < 1e-9)
            out.push_back({T[10], T[20], T[30], T[40], T[50]});
    }
    return out;
}

TEST(ReferenceCases, ConcreteSlabMatchesAnExplicitFiniteDifferenceCode) {
    Model m;
    m.W = 0.01, m.H = 0.1;
    m.materials = {test::shipped("CONCRETE_N")};
    m.groups = {{[](double, double y) { return y == 0; }, 0.7, 25, true},
                {[](double, double y) { return y == 0.1; }, 0.7, 4, false}};
    zel::test::ScratchFolder folder;
    const ThermalRun run = runOk(m.request(folder, 2));
    const std::vector<std::vector<double>> reference = slabByFiniteDifferences();
    ASSERT_EQ(reference.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        for (int d = 0; d < 5; ++d) {
            const double expected = reference[k][static_cast<size_t>(d)];
            const double T = run.fine.temperature(static_cast<int>(10 * (k + 1)) + 1, lineAt(run.fine.y, 0.01 * (d + 1)), 0);
            EXPECT_NEAR(T, expected, 0.01 * (expected - 20)) << 30 * (k + 1) << " min, " << 10 * (d + 1) << " mm";
        }
}

TEST(ReferenceCases, TwoMaterialWallReachesTheSeriesResistanceFlux) {
    // 50 mm of k 1 then 50 mm of k 0.2, film 25 at 500 degC, film 4 at 20 degC:
    // q = 480 / (1/25 + 0.05/1 + 0.05/0.2 + 1/4) = 813.56 W/m2.
    Model m;
    m.W = 0.1, m.H = 0.01;
    m.materials = {constantMaterial("A", 1, 2000), constantMaterial("B", 0.2, 2000)};
    m.regions = {{false, 0.05, 0, 0.1, 0.01, 1}};
    m.groups = {{[](double x, double) { return x == 0; }, 0, 25, true},
                {[](double x, double) { return x == 0.1; }, 0, 4, false}};
    zel::test::ScratchFolder folder;
    ThermalRunRequest rq = m.request(folder, 1);
    rq.gas = [](double) { return 500.0; };
    const ThermalRun run = runOk(rq);
    const double q = 480 / (1.0 / 25 + 0.05 + 0.25 + 0.25);
    const double face = 500 - q / 25, joint = face - q * 0.05, back = 20 + q / 4;
    EXPECT_NEAR(run.temperature(1, 1, run.steps), face, 0.001 * 480);
    EXPECT_NEAR(run.temperature(1, 2, run.steps), joint, 0.001 * 480);
    EXPECT_NEAR(run.temperature(1, 3, run.steps), back, 0.001 * 480);
}

}  // namespace
}  // namespace zel::efth
