// Heating runs of the fire designs, which repeat them hundreds of times: a
// protected IPE 300 heated for 240 min (2880 steps of 5 s); and a whole
// method-0 design of a steel beam with two cantilevers (three combinations of
// three patterns) under a generic paint of 74 candidates.

#include "fire/SteelFireDesign.h"
#include "fire/SteelHeating.h"
#include "mechanics/ProfileProperties.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

namespace {

using namespace zel;

BoundedArray2<double> constante(double v) {
    BoundedArray2<double> c(0, 1, 0, 1);
    c(0, 0) = 20;
    c(0, 1) = 1200;
    c(1, 0) = v;
    c(1, 1) = v;
    return c;
}

void ProtectedRun240(benchmark::State& state) {
    ProfilAcier profil;
    profil.Hauteur = 30;
    profil.Largeur = 15;
    profil.EpaisseurAme = 0.71;
    profil.EpaisseurSemelle = 1.07;
    profil.RayonRaccord = 1.5;
    profil.Aire = 53.81;
    ParametresFeu feu;
    const BoundedArray2<double> cp = constante(1000), lambda = constante(0.12), rho = constante(300);
    const DonneesEchauffement donnees{profil, feu, cp, lambda, rho};
    EtatFeu etat;
    for (auto _ : state) {
        EchauffementAcier(etat, donnees, 20, 240, 0);
        benchmark::DoNotOptimize(etat.TemperatureAcierFeu);
    }
}
BENCHMARK(ProtectedRun240)->Unit(benchmark::kMicrosecond);

// An IPE 300 in S235, 1.5 m cantilevers each side of a 6 m span, result
// points every 25 cm; every load case gives the moment of a uniform load of
// 10 daN/cm (33.75 kN.m at mid-span, -11.25 kN.m over the supports); each
// combination adds G, Q1 and Q2 with psi 0.5 (84.4 kN.m at mid-span), MuCr
// 20. R60 asks for 1550 um of a paint of 0.01 W/mK: the 25th candidate.
ProjectData poutreConsoles() {
    ProjectData p;
    p.TypePoutre = 1;
    p.NombreTravees = 1;
    p.Portees[0] = p.Portees[2] = 150;
    p.Portees[1] = 600;
    p.Profil.Hauteur = 30;
    p.Profil.Largeur = 15;
    p.Profil.EpaisseurAme = 0.71;
    p.Profil.EpaisseurSemelle = 1.07;
    p.Profil.RayonRaccord = 1.5;
    p.Profil.Nuance = "S235";
    p.Profil.Courbe.NombrePaliers = 1;
    p.Profil.Courbe.Paliers.redim(1, 1);
    p.Profil.Courbe.Paliers[1] = {0, 235, 360};
    p.Profil.Courbe.EpaisseurMax = 10;
    CaracteristiquesProfil(p.Profil, 0, 0, 1.0);
    p.Coefficients.GammaM0 = p.Coefficients.GammaM1 = p.Coefficients.GammaMfi = 1;
    p.Coefficients.GammaC = 1.5;
    p.Coefficients.GammaS = 1.15;
    ParametresFeu& f = p.DonneesFeu;
    f.CalculFeu = -1;
    f.ChoixMethode = 0;
    f.DureeExigee = "R60";
    f.TypeMateriau = 1;
    p.CourbeCp = constante(1200);
    p.CourbeLambda = constante(0.01);
    p.CourbeRho = constante(1000);
    for (int c = 1; c <= 3; ++c) {
        p.CombinaisonsFEU[c].Active = -1;
        p.CombinaisonsFEU[c].Facteurs[1] = 1;
        p.CombinaisonsFEU[c].Facteurs[2] = 1;
        for (int d = 1; d <= 3; ++d)
            p.CombinaisonsFEU[c].MuCr[d] = 20;
    }
    p.Chargements[2].Psi1 = p.Chargements[2].Psi2 = 0.5;
    p.Chargements[3].Psi1 = p.Chargements[3].Psi2 = 0.5;
    return p;
}

Results resultatsConsoles(const ProjectData& p) {
    Results r;
    const double L = p.Portees[0] + p.Portees[1] + p.Portees[2], pas = 25, w = 10;
    const int elements = static_cast<int>(L / pas);
    r.NombrePoints = 2 * elements;
    r.AbscissesPoints.redim(1, r.NombrePoints);
    r.MomentsCas.redim(0, 4, 1, 3, 1, r.NombrePoints);
    r.EffortsTranchantsCas.redim(0, 4, 1, 3, 1, r.NombrePoints);
    const int noeuds = elements + 1;
    r.ReactionsCas.redim(0, 4, 1, 3, 1, noeuds);
    r.ReactionsCombinaison.redim(1, noeuds);
    const double a = p.Portees[0], b = p.Portees[0] + p.Portees[1];
    const double R = w * L / 2;
    for (int i = 1; i <= r.NombrePoints; ++i) {
        const double x = (i / 2) * pas;
        r.AbscissesPoints[i] = x;
        double M = -w * x * x / 2, V = -w * x;
        if (x > a) {
            M += R * (x - a);
            V += R;
        }
        if (x > b) {
            M += R * (x - b);
            V += R;
        }
        for (int cas = 0; cas <= 3; ++cas)
            for (int d = 1; d <= 3; ++d) {
                r.MomentsCas(cas, d, i) = M;
                r.EffortsTranchantsCas(cas, d, i) = V;
            }
    }
    return r;
}

// The figure of the note: one whole design, nine critical-temperature
// searches and thickness searches.
void DesignMethod0Paint(benchmark::State& state) {
    ProjectData modele = poutreConsoles();
    const Settings reglages = [] {
        Settings s;
        s.Eta = 1;
        return s;
    }();
    RunState etat;
    etat.ModeAutomatique = -1;
    TextesNote textesNote;
    const CatalogueProduitsProtection produits{CatalogueProtection{}};
    double epaisseur = 0;
    bool verdict = false;
    for (auto _ : state) {
        ProjectData p = modele;
        Results r = resultatsConsoles(p);
        TextesFeu textes;
        EtatFeu feu;
        std::ostringstream note;
        EnvironnementFeu env{p, reglages, etat, r, textesNote, textes, note, feu, produits};
        const IssueIncendieAcier issue = ConceptionIncendieAcier(env);
        epaisseur = p.DonneesFeu.EpaisseurProtection;
        verdict = issue.verdict;
        benchmark::DoNotOptimize(issue.verdict);
    }
    state.counters["paint_um"] = epaisseur;
    state.counters["verdict"] = verdict ? 1 : 0;
}
BENCHMARK(DesignMethod0Paint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
