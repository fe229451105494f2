// The first GWX thermal model (a bare HE 200 B on a 420 x 20 mm plate under a
// 240 mm solid slab) run for R120, and the independence study of the grid and
// the time step: the monitoring temperatures at 120 min with the defaults,
// with every time-step limit halved and with every cell size halved.
//
//   zel_efth_benchmark [--no-study] [--benchmark_...]   prints the study, then times the run
//   (--no-study: the timed run alone, for a profile of it)

#include "libs/efth/Efth.h"
#include "thermal/GwxModels.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace zel;

struct Setup {
    std::string folder;
    thermal::ResultatsModele model;
};

const Setup& setup() {
    static const Setup s = [] {
        Setup r;
        r.folder = (std::filesystem::temp_directory_path() / "zel-efth-bench/").string();
        std::filesystem::create_directories(r.folder);
        thermal::EntreeGWX e;
        e.bp = 42, e.tp = 2, e.hs = 24;
        e.h = 20, e.b = 20, e.tw = 0.9f, e.tf = 1.5f, e.Ls = 7;
        const thermal::StatutModele st = thermal::EcrireFichierEFTpGWXt1conf1(
            e, 0, std::string(ZEL_SHARE_DIR) + "/" + thermal::NomBaseMateriauxThermiques, r.folder, r.model);
        if (!st.ok) {
            std::fprintf(stderr, "%s\n", st.erreur.c_str());
            std::exit(1);
        }
        return r;
    }();
    return s;
}

efth::ThermalRunRequest requestR120() {
    efth::ThermalRunRequest rq;
    rq.modelPath = setup().folder + thermal::NomFichierModele;
    rq.endTimeHours = (120.0 + 3) / 60;
    rq.NombreRangeesNoeuds = setup().model.NombreRangeesNoeuds;
    rq.NoeudsParRangee = setup().model.NoeudsParRangee;
    return rq;
}

efth::ThermalRun run(const efth::ThermalRunRequest& rq) {
    efth::ThermalRun r;
    if (efth::EFTHERMIQUE(rq, r) != efth::ThermalStatus::Ok) {
        std::fprintf(stderr, "%s: %s\n", efth::describeThermalStatus(r.status), r.message.c_str());
        std::exit(1);
    }
    return r;
}

double at(const efth::ThermalRun& r, int node, int step) {
    const int d = r.NoeudsParRangee;
    return r.temperature((node - 1) / d + 1, (node - 1) % d + 1, step);
}

void study() {
    const efth::ThermalRunRequest base = requestR120();
    efth::ThermalRunRequest halfStep = base, halfCell = base;
    halfStep.options.stepChange /= 2, halfStep.options.maxStep /= 2, halfStep.options.firstStep /= 2;
    efth::Subdivision& c = halfCell.options.cells;
    c.steelCell /= 2, c.exposedCell /= 2, c.otherCell /= 2;
    const efth::ThermalRun a = run(base), b = run(halfStep), f = run(halfCell);
    std::printf("GWX t1 conf1, R120: %d x %d mesh nodes, %zu grid nodes (%d x %d); halved cells %zu grid nodes\n",
                a.NombreRangeesNoeuds, a.NoeudsParRangee, a.fine.temperatures[0].size(), a.fine.columns(), a.fine.rows(),
                f.fine.temperatures[0].size());
    std::printf("time steps %d / %d / %d, iterations %d / %d / %d, factorizations %d / %d / %d, CG iterations %d / %d / %d\n",
                a.timeSteps, b.timeSteps, f.timeSteps, a.iterations, b.iterations, f.iterations, a.factorizations,
                b.factorizations, f.factorizations, a.cgIterations, b.cgIterations, f.cgIterations);
    std::printf("energy: in %.6e J/m, stored %.6e J/m, difference %.2e of the heat in\n\n", a.energy.heatIn,
                a.energy.stored, std::fabs(a.energy.heatIn - a.energy.stored) / a.energy.heatIn);
    std::printf("| point | node | 120 min (degC) | step halved | change (%% of rise) | cells halved | change (%% of rise) |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    const int step = 41;
    double worst = 0;
    auto row = [&](const char* name, int node) {
        const double t = at(a, node, step), ts = at(b, node, step), tc = at(f, node, step);
        const double ds = 100 * (ts - t) / (t - 20), dc = 100 * (tc - t) / (t - 20);
        worst = std::max({worst, std::fabs(ds), std::fabs(dc)});
        std::printf("| %s | %d | %.1f | %.1f | %+.2f | %.1f | %+.2f |\n", name, node, t, ts, ds, tc, dc);
    };
    const thermal::ResultatsModele& m = setup().model;
    for (int i = 1; i <= 3; ++i) row(("weld " + std::to_string(i)).c_str(), m.NoeudsSoudure[static_cast<size_t>(i)]);
    for (int i = 1; i <= 6; ++i) row(("section " + std::to_string(i)).c_str(), m.NoeudsSection[static_cast<size_t>(i)]);
    std::printf("\nlargest change %.2f %% of the rise (%s 1 %%)\n\n", worst, worst < 1 ? "below" : "NOT below");
}

void R120(benchmark::State& state) {
    const efth::ThermalRunRequest rq = requestR120();
    for (auto _ : state) {
        efth::ThermalRun r = run(rq);
        benchmark::DoNotOptimize(r.field.data());
    }
}
BENCHMARK(R120)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--no-study")
        argv[1] = argv[0], --argc, ++argv;
    else
        study();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
