// The fire calculation of the first GWX beam (a bare HE 200 B on a 420 x 20
// mm plate under a 240 mm solid slab of C30/37, S355, 6.0 m simply supported)
// at R120, through the program's solver and resistance of the heated section,
// beside the solver's run alone.
//
//   zel_thermal_benchmark [--benchmark_...]

#include "libs/efth/Efth.h"
#include "platform/headless/HeadlessPlatform.h"
#include "thermal/SlimFloorFire.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

using namespace zel;

const std::string Base = std::string(ZEL_SHARE_DIR) + "/" + thermal::NomBaseMateriauxThermiques;

ProjectData beam() {
    ProjectData p;
    p.TypePoutre = 3;
    p.EpaisseurDalle = 24;
    p.BetonDalle = "C30/37";
    p.NombreTravees = 1;
    p.Portees[1] = 600;
    p.Profil.Nuance = "S355";
    p.Profil.Courbe.NombrePaliers = 1;
    p.Profil.Courbe.Paliers.redim(1, 1);
    p.Profil.Courbe.Paliers[1] = {0, 355, 470};
    p.Profil.Courbe.EpaisseurMax = 4;
    p.Profil.Hauteur = 20, p.Profil.Largeur = 20, p.Profil.LargeurSemelleSuperieure = 20;
    p.Profil.EpaisseurAme = 0.9, p.Profil.EpaisseurSemelle = 1.5;
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LargeurRenfort = 42, p.Renfort.EpaisseurRenfort = 2, p.Renfort.NuanceRenfort = "S355";
    p.PoutreIntegree.LargeurAppui = 7;
    p.DonneesFeu.CalculFeu = -1;
    p.DonneesFeu.DureeExigee = "R120";
    p.Coefficients.GammaMfi = p.Coefficients.GammaMfis = p.Coefficients.GammaMfic = 1;
    p.Coefficients.GammaM2 = 1.25;
    p.CombinaisonsFEU[1].Active = -1;
    p.CombinaisonsFEU[1].Facteurs[1] = 1;
    return p;
}

// 100 kN.m at mid-span, 66.7 kN at the ends (a uniform 22.2 kN/m), 13 points.
Results forces() {
    Results r;
    r.NombrePoints = 12;
    r.AbscissesPoints.redim(1, 12);
    for (int e = 1; e <= 6; ++e)
        r.AbscissesPoints[2 * e - 1] = 100.0 * (e - 1), r.AbscissesPoints[2 * e] = 100.0 * e;
    r.MomentsCas.redim(0, 4, 1, 3, 1, 12);
    r.EffortsTranchantsCas.redim(0, 4, 1, 3, 1, 12);
    r.ReactionsCas.redim(0, 4, 1, 3, 1, 7);
    r.ReactionsCombinaison.redim(1, 7);
    for (int i = 1; i <= 12; ++i) {
        const double x = r.AbscissesPoints[i];
        r.MomentsCas(1, 1, i) = 1e6 * x * (600 - x) / 90000;
        r.EffortsTranchantsCas(1, 1, i) = 6667 * (300 - x) / 300;
    }
    return r;
}

void SlimFloorFireR120(benchmark::State& state) {
    HeadlessPlatform headless;
    ScopedPlatform scope(headless);
    const std::string folder = (std::filesystem::temp_directory_path() / "zel-thermal-bench/").string();
    std::filesystem::create_directories(folder);
    TextesNote textesNote;
    TextesFeu textes;
    for (int n = 1; n <= NombreTextesNote; ++n)
        textesNote.Textes[n] = "T" + std::to_string(n);
    for (int n = 1; n <= NombreTextesFeu; ++n)
        textes.Textes[n] = "F" + std::to_string(n);
    const MotsNoteFeu mots{"Time", "minute"};
    Settings settings;
    RunState run;
    run.RepApplicationData = folder;
    run.ModeAutomatique = -1;
    for (auto _ : state) {
        ProjectData p = beam();
        Results r = forces();
        std::ostringstream note;
        thermal::EtatCalculThermique thermal;
        const auto engine = thermal::moteurThermiqueProgramme();
        thermal::EnvironnementIncendieIntegre env{p, settings, run, r, textesNote, textes, mots,
                                                  note, thermal, *engine, Base};
        bool verdict = false;
        const thermal::IssueIncendieIntegre issue = thermal::CalculIncendieKZTGWXYLM(env, verdict);
        if (issue.code != 0 || !issue.indisponible.empty()) {
            state.SkipWithError("the fire calculation failed");
            return;
        }
        benchmark::DoNotOptimize(verdict);
    }
}
BENCHMARK(SlimFloorFireR120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
