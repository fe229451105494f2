// Time of a calculation on the example projects: the run alone, in process,
// on each example; the whole program in its automatic mode on the unpropped
// composite beam (both phases, critical moments, every check, the note),
// start included, launched 20 times, beside an empty C program's process as
// the yardstick; and the batch of the example's two records repeated to 100
// and 1,000 records, with the time and the bytes written per record. Build with
// ZEL_BENCHMARKS in an optimised build and pin it to one core:
//   taskset -c 0 build/bench/bin/zel_examples_benchmark

#include "analysis/AnalysisTexts.h"
#include "analysis/MechanicsServices.h"
#include "core/Application.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/ProcessWrites.h"
#include "driver/CalculationRun.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace zel;

const std::string Installation = ZEL_BENCH_SHARE_DIR;

// A scratch folder of the process, removed at the end.
class Dossier {
public:
    Dossier() : chemin_(fs::temp_directory_path() / ("zel-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(chemin_);
    }
    ~Dossier() {
        std::error_code ignoree;
        fs::remove_all(chemin_, ignoree);
    }
    std::string chemin() const { return chemin_.string() + "/"; }

private:
    fs::path chemin_;
};

Dossier& dossier() {
    static Dossier d;
    return d;
}

// The program's state after reading the example as the automatic mode does.
Application lireExemple(const std::string& nom) {
    Application app;
    app.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
    app.settings.Eta = 1.2;
    InitialiserUnites(app.settings.Unites);
    app.run.VersionProgramme = "3.65";
    app.run.Langue = "UK";
    app.run.ModeAutomatique = FlagTrue;
    app.run.RepInstallation = Installation;
    app.run.RepApplicationData = dossier().chemin();
    Application neuf = app;
    InitialiserDonnees(neuf.project, neuf.run, neuf.settings);
    if (!LireZEL(Installation + "examples/" + nom, app.project, app.settings, app.run, neuf.project))
        std::abort();
    return app;
}

// ExecuterCalculs on a fresh copy of the example, as the automatic mode
// calls it: the texts of the note read by the run, the note written to the
// per-user folder.
void calcul(benchmark::State& state, const std::string& nom) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee(plateforme);
    ScopedLanguageFiles langue(Installation, "UK");
    const Application exemple = lireExemple(nom);
    for (auto _ : state) {
        Application app = exemple;
        TextesNote textes;
        TextesAnalyse textesAnalyse;
        SectionsMecanique sections;
        EnvironnementCalcul env{app.project, app.settings, app.run, app.results, textes,
                                textesAnalyse, sections, CheminNote(app.run),
                                CheminDiagrammes(app.run), {}};
        if (ExecuterCalculs(env) != IssueCalcul::Valide) {
            state.SkipWithError("the calculation did not end");
            break;
        }
        benchmark::DoNotOptimize(app.results.TauxTravail);
    }
}
BENCHMARK_CAPTURE(calcul, SteelSupportsOnly, std::string("Steel_LTB_supports.ZEL"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcul, SteelThirdPoints, std::string("Steel_third_point_restraints.ZEL"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcul, CompositeDeckUnpropped, std::string("Composite_deck_unpropped.ZEL"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcul, CompositeSolidSlabPropped, std::string("Composite_solid_slab_propped.ZEL"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calcul, CompositeCantilever, std::string("Composite_cantilever.ZEL"))
    ->Unit(benchmark::kMillisecond);

// What the launches of a benchmark came to, all together.
struct Totaux {
    double secondes = 0;  // wall time
    double octets = 0;    // bytes written, where the system counts them
    int lancements = 0;
};

// Launches of a program with the arguments and environment given, each timed
// from the start of the process to its end (wall time, the benchmark's time)
// with the processor time of the child (counter cpu_ms) and the bytes it
// wrote (counter written_kB); the statistics give median, minimum and
// maximum. `avant` runs untimed before each launch.
template <class Avant>
Totaux lancements(benchmark::State& state, std::string programme, std::vector<std::string> arguments,
                  std::vector<std::string> environnement, Avant avant) {
    std::vector<char*> envp, argv{programme.data()};
    for (std::string& e : environnement)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t sorties;
    posix_spawn_file_actions_init(&sorties);
    posix_spawn_file_actions_addopen(&sorties, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&sorties, 2, "/dev/null", O_WRONLY, 0);

    double processeur = 0;
    Totaux totaux;
    for (auto _ : state) {
        avant();
        const auto debut = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int statut = -1;
        rusage usage{};
        siginfo_t fini{};
        // The bytes written are read before the process is reaped.
        std::optional<zel::test::Writes> ecrit;
        if (posix_spawn(&pid, programme.c_str(), &sorties, nullptr, argv.data(), envp.data()) == 0 &&
            waitid(P_PID, static_cast<id_t>(pid), &fini, WEXITED | WNOWAIT) == 0)
            ecrit = zel::test::writesOf(pid);
        if (pid <= 0 || wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) ||
            WEXITSTATUS(statut) != 0) {
            state.SkipWithError((programme + " did not end with status 0").c_str());
            break;
        }
        const auto fin = std::chrono::steady_clock::now();
        const double secondes = std::chrono::duration<double>(fin - debut).count();
        state.SetIterationTime(secondes);
        const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        processeur += ms(usage.ru_utime) + ms(usage.ru_stime);
        totaux.secondes += secondes;
        totaux.octets += ecrit ? static_cast<double>(ecrit->bytes) : 0;
        ++totaux.lancements;
    }
    posix_spawn_file_actions_destroy(&sorties);
    state.counters["cpu_ms"] = benchmark::Counter(processeur, benchmark::Counter::kAvgIterations);
    state.counters["written_kB"] =
        benchmark::Counter(totaux.octets / 1e3, benchmark::Counter::kAvgIterations);
    return totaux;
}

// The yardstick of a process: an empty C program, started and waited for as
// zel is.
void processusVide(benchmark::State& state) {
    lancements(state, ZEL_EMPTY_PROGRAM, {}, {}, [] {});
}

// The environment of a launch of zel in the home folder `home` (a per-user
// folder with its settings file) with the installation folder given.
std::vector<std::string> environnementZel(const std::string& home, const std::string& installation) {
    const std::string parUtilisateur = home + "data/Ostravik WQT/";
    fs::create_directories(parUtilisateur);
    fs::create_directories(home + "work");
    writeTextLines(parUtilisateur + "WQT365.INI",
                   std::vector<std::string>{"Orvelle - v3.65", "RepTravail=" + home + "work/",
                                            "RepCatalogues=" + Installation, "Langue=UK"});
    return {"HOME=" + home, "XDG_DATA_HOME=" + home + "data", "ZEL_INSTALL_DIR=" + installation,
            "QT_QPA_PLATFORM=offscreen"};
}

// One launch of "zel /AUTO:" on a copy of the example in a home folder of
// its own, timed from the start of the process to its end; the program is
// this build's, or the one ZEL_BENCH_PROGRAM names.
void programme(benchmark::State& state, const std::string& exemple) {
    const std::string home = dossier().chemin() + "home/";
    const std::string projet = home + "work/" + exemple;
    // Another build's zel may be timed beside this one's.
    const char* autre = std::getenv("ZEL_BENCH_PROGRAM");
    lancements(state, autre ? autre : ZEL_PROGRAM, {"/AUTO:" + projet},
               environnementZel(home, Installation), [&] {
                   fs::copy_file(Installation + "examples/" + exemple, projet,
                                 fs::copy_options::overwrite_existing);
               });
}

// The batch "zel /AUTO" on the example's two records (a steel and a
// composite beam) repeated to `state.range(0)` records, titled "Record k of
// n (steel)" and "(composite)", in a copy of the installation folder (the
// batch writes its output there). Counters: the wall time and the bytes
// written per record, which stay the same from 100 to 1,000 records when the
// output is written once.
void lot(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string installation = dossier().chemin() + "batch-share/";
    fs::remove_all(installation);
    fs::copy(Installation, installation, fs::copy_options::recursive);
    const std::vector<std::string> exemple =
        readTextLines(Installation + "examples/VDX_IN.TXT");
    const size_t moitie = exemple.size() / 2;
    std::vector<std::string> entree;
    for (int k = 1; k <= n; ++k) {
        const bool acier = k % 2 == 1;
        entree.push_back("Record " + std::to_string(k) + " of " + std::to_string(n) +
                         (acier ? " (steel)" : " (composite)"));
        const auto debut = exemple.begin() + static_cast<std::ptrdiff_t>(acier ? 1 : moitie + 1);
        entree.insert(entree.end(), debut, debut + static_cast<std::ptrdiff_t>(moitie - 1));
    }
    writeTextLines(installation + "VDX_IN.TXT", entree);
    const char* autre = std::getenv("ZEL_BENCH_PROGRAM");
    const Totaux t = lancements(state, autre ? autre : ZEL_PROGRAM, {"/AUTO"},
                                environnementZel(dossier().chemin() + "batch-home/", installation),
                                [] {});
    const double lances = std::max(t.lancements, 1);
    state.counters["ms_per_record"] = t.secondes * 1e3 / lances / n;
    state.counters["bytes_per_record"] = t.octets / lances / n;
}

double plusPetit(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double plusGrand(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Twenty launches each, for the median, the minimum and the maximum.
void vingtLancements(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(20)
        ->ComputeStatistics("min", plusPetit)
        ->ComputeStatistics("max", plusGrand)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(processusVide)->Apply(vingtLancements);
BENCHMARK_CAPTURE(programme, CompositeDeckUnpropped, std::string("Composite_deck_unpropped.ZEL"))
    ->Apply(vingtLancements);
BENCHMARK_CAPTURE(programme, CompositeCantilever, std::string("Composite_cantilever.ZEL"))
    ->Apply(vingtLancements);
// Three launches each: a launch of 1,000 records takes half a minute.
BENCHMARK(lot)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
