// The thermal models through the solver, on the fixture's sections: the fire
// reaches the section only through the groups the writers expose, a deck
// leaves the bearing zones of the bottom part open to it, a protection layer
// keeps the bottom part cooler, a paint modelled ten times thicker heats the
// steel as the coat at its own thickness, and the weld of a KZT type B is read
// at its own nodes. Short exposures on a coarse grid: each run compares two
// models computed alike, or reads the solver's own field. Last, the block of
// a protection through the solver against EN 1993-1-2 (4.27).

#include "fire/SteelHeating.h"
#include "libs/efth/Efth.h"
#include "libs/efth/tests/ModelFixture.h"
#include "thermal/GwxModels.h"
#include "thermal/KztYlmModels.h"
#include "thermal/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zel::thermal {
namespace {

using namespace fixture;

// Coarse cells and long steps: each check compares two models computed
// alike, or reads the solver's own field, so neither needs the default accuracy.
efth::ThermalOptions rapide() {
    efth::ThermalOptions o;
    o.cells.steelCell = 0.02, o.cells.exposedCell = 0.02, o.cells.exposedDepth = 0.02, o.cells.otherCell = 0.05;
    o.cells.cellsAcrossLayer = 2;
    o.stepChange = 100, o.firstStep = 10, o.maxStep = 180;
    return o;
}

struct Passe {
    ResultatsModele modele;
    efth::ThermalRun run;
};

Passe calculer(const DonneesModele& d, double minutes, const std::string& base = Base,
               const efth::ThermalOptions& options = rapide()) {
    ::zel::test::ScratchFolder dossier;
    Passe p;
    const StatutModele s = EcrireModele(d, base, dossier.folder(), p.modele);
    EXPECT_TRUE(s.ok) << s.erreur;
    if (!s.ok) return p;
    efth::ThermalRunRequest rq;
    rq.modelPath = dossier.folder() + NomFichierModele;
    rq.endTimeHours = minutes / 60;
    rq.NombreRangeesNoeuds = p.modele.NombreRangeesNoeuds;
    rq.NoeudsParRangee = p.modele.NoeudsParRangee;
    rq.options = options;
    EXPECT_EQ(efth::EFTHERMIQUE(rq, p.run), efth::ThermalStatus::Ok) << d.ecrivain << ": " << p.run.message;
    return p;
}

int indiceMateriau(const efth::FineField& f, const std::string& nom) {
    const auto i = std::find(f.materials.begin(), f.materials.end(), nom);
    EXPECT_NE(i, f.materials.end()) << nom;
    return static_cast<int>(i - f.materials.begin());
}

// Each cell of the material at the mean of its corners, weighted by its area.
double moyenne(const efth::FineField& f, const std::string& nom, int step) {
    const int m = indiceMateriau(f, nom);
    double somme = 0, aire = 0;
    for (int r = 0; r + 1 < f.rows(); ++r)
        for (int c = 0; c + 1 < f.columns(); ++c) {
            if (f.material(r, c) != m) continue;
            const double a = (f.x[c + 1] - f.x[c]) * (f.y[r + 1] - f.y[r]);
            const double t = (f.temperature(step, r, c) + f.temperature(step, r, c + 1) +
                              f.temperature(step, r + 1, c) + f.temperature(step, r + 1, c + 1)) / 4;
            somme += a * t, aire += a;
        }
    EXPECT_GT(aire, 0) << nom;
    return somme / aire;
}

// The grid line standing at a coordinate.
int ligne(const std::vector<double>& lignes, double v) {
    for (size_t i = 0; i < lignes.size(); ++i)
        if (std::abs(lignes[i] - v) < 1e-6) return static_cast<int>(i);
    ADD_FAILURE() << "no grid line at " << v;
    return 0;
}

// The fine grid's temperature at a mesh node's coordinates.
double auNoeud(const Passe& p, int numero, int step) {
    const mesh::MeshNode& n = noeud(p.modele, numero);
    return p.run.fine.temperature(step, ligne(p.run.fine.y, n.y), ligne(p.run.fine.x, n.x));
}

// The solver's temperature of a mesh node, by the mesher's numbering (row by
// row from the bottom, left to right).
double parNumero(const Passe& p, int numero, int step) {
    const int d = p.run.NoeudsParRangee;
    return p.run.temperature((numero - 1) / d + 1, (numero - 1) % d + 1, step);
}

TEST(ModelRuns, WithGroupsOneToThreeUnexposedTheSectionStaysAt20) {
    struct Cas {
        DonneesModele d;
        std::string base;
    };
    const Cas cas[] = {
        {donneesGWXt3conf1(gwx(), 0), Base},
        {donneesGWXt4conf1(gwx(), 0), Base},
        {donneesGWXt1conf2(gwx(), 0, spray(20)), Base},
        {donneesKZTABt1conf1(avecBarres(kzt(4))), Base},
        {donneesKZTABt3conf1(kzt(5)), Base},
        {donneesKZTABt4conf2(kzt(6), spray(20)), Base},
    };
    for (Cas c : cas) {
        c.d.expose = {false, false, false, false};
        const Passe p = calculer(c.d, 9, c.base);
        const efth::FineField& f = p.run.fine;
        ASSERT_EQ(p.run.steps, 4) << c.d.ecrivain;
        double plusBas = 1e9, plusHaut = -1e9;
        for (int r = 0; r + 1 < f.rows(); ++r)
            for (int col = 0; col + 1 < f.columns(); ++col)
                if (f.material(r, col) >= 0)
                    for (int dr = 0; dr < 2; ++dr)
                        for (int dc = 0; dc < 2; ++dc) {
                            const double t = f.temperature(p.run.steps, r + dr, col + dc);
                            plusBas = std::min(plusBas, t), plusHaut = std::max(plusHaut, t);
                        }
        EXPECT_NEAR(plusBas, 20, 1e-6) << c.d.ecrivain;
        EXPECT_NEAR(plusHaut, 20, 1e-6) << c.d.ecrivain;
    }
}

TEST(ModelRuns, OnADeckTheBottomPartHeatsFasterThanUnderASolidSlab) {
    // The deck's voids reach the bearings' ends: the bottom part's top face
    // between its edge and the bearing faces the fire (7 cm each side of the
    // GWX plate, 6 cm of the type 4 plate), under a solid slab it is covered.
    struct Cas {
        const char* quoi;
        DonneesModele dalle, deck;
        const char* partieBasse;
    };
    const Cas cas[] = {
        {"GWX", donneesGWXt1conf1(gwx(), 0), donneesGWXt3conf1(gwx(), 0), "STEEL_BPT"},
        {"KZT type A", donneesKZTABt1conf1(kzt(4)), donneesKZTABt3conf1(kzt(4)), "STEEL_BFL"},
    };
    for (const Cas& c : cas) {
        const Passe dalle = calculer(c.dalle, 12), deck = calculer(c.deck, 12);
        const double tDalle = moyenne(dalle.run.fine, c.partieBasse, dalle.run.steps);
        const double tDeck = moyenne(deck.run.fine, c.partieBasse, deck.run.steps);
        // Physics only, no figure to match: about 80 and 100 degC hotter here.
        EXPECT_GT(tDeck, tDalle + 30) << c.quoi << ": slab " << tDalle << ", deck " << tDeck;
    }
}

// A protected model and its bare twin, 9 min: 10 mm at 0.1 W/m K leaves the
// protected bottom part about a quarter of the bare one's rise.
struct Jumeaux {
    const char* quoi;
    DonneesModele nu, protege;
    const char* partieBasse;
    std::string base;
};

void plusFroidQueLeNu(const Jumeaux& c) {
    const Passe nu = calculer(c.nu, 9, c.base), protege = calculer(c.protege, 9, c.base);
    const double tNu = moyenne(nu.run.fine, c.partieBasse, nu.run.steps);
    const double tProtege = moyenne(protege.run.fine, c.partieBasse, protege.run.steps);
    EXPECT_LT(tProtege - 20, (tNu - 20) / 2) << c.quoi << ": bare " << tNu << ", protected " << tProtege;
}

TEST(ModelRuns, EveryProtectedGwxPlateStaysCoolerThanItsBareTwin) {
    const EntreeProtection p = spray(10);
    for (const Jumeaux& c : {
             Jumeaux{"solid slab", donneesGWXt1conf1(gwx(), 0), donneesGWXt1conf2(gwx(), 0, p), "STEEL_BPT", Base},
             Jumeaux{"deck", donneesGWXt3conf1(gwx(), 0), donneesGWXt3conf2(gwx(), 0, p), "STEEL_BPT", Base},
             Jumeaux{"precast", donneesGWXt4conf1(gwx(), 0), donneesGWXt4conf2(gwx(), 0, p), "STEEL_BPT",
                     Base},
         })
        plusFroidQueLeNu(c);
}

TEST(ModelRuns, EveryProtectedKztOrYlmBottomPartStaysCoolerThanItsBareTwin) {
    const EntreeProtection p = spray(10);
    for (const Jumeaux& c : {
             Jumeaux{"type 4, solid slab", donneesKZTABt1conf1(kzt(4)), donneesKZTABt1conf2(kzt(4), p), "STEEL_BFL",
                     Base},
             Jumeaux{"type 5, deck", donneesKZTABt3conf1(kzt(5)), donneesKZTABt3conf2(kzt(5), p), "STEEL_BFL", Base},
             Jumeaux{"type 6, precast", donneesKZTABt4conf1(kzt(6)), donneesKZTABt4conf2(kzt(6), p), "STEEL_BFL",
                     Base},
         })
        plusFroidQueLeNu(c);
}

// The four writers of a beam on precast floor units, through the solver for
// 30 minutes: the exposed bottom part heats most, the web less, the top part
// in the floor least, and each part of the protected model stays cooler than
// the same part of the bare one. Physics only, no figure to match.
TEST(ModelRuns, OnPrecastUnitsTheSteelHeatsFromTheBottomUpAndLessWhenProtected) {
    const EntreeProtection p = spray(10);
    for (const Jumeaux& c : {
             Jumeaux{"GWX", donneesGWXt4conf1(gwx(), 0), donneesGWXt4conf2(gwx(), 0, p), "STEEL_BPT", Base},
             Jumeaux{"type 4", donneesKZTABt4conf1(kzt(4)), donneesKZTABt4conf2(kzt(4), p), "STEEL_BFL",
                     Base},
             Jumeaux{"type 5", donneesKZTABt4conf1(kzt(5)), donneesKZTABt4conf2(kzt(5), p), "STEEL_BFL",
                     Base},
             Jumeaux{"type 6", donneesKZTABt4conf1(kzt(6)), donneesKZTABt4conf2(kzt(6), p), "STEEL_BFL",
                     Base},
         }) {
        const Passe nu = calculer(c.nu, 30, c.base), protege = calculer(c.protege, 30, c.base);
        std::array<double, 3> tNu{}, tProtege{};
        const std::array<const char*, 3> parties = {c.partieBasse, "STEEL_WEB", "STEEL_TFL"};
        for (size_t i = 0; i < parties.size(); ++i) {
            tNu[i] = moyenne(nu.run.fine, parties[i], nu.run.steps);
            tProtege[i] = moyenne(protege.run.fine, parties[i], protege.run.steps);
            EXPECT_LT(tProtege[i], tNu[i]) << c.quoi << " " << parties[i];
        }
        for (const auto& [quoi, t] : {std::pair{"bare", tNu}, std::pair{"protected", tProtege}}) {
            EXPECT_GT(t[0], t[1]) << c.quoi << ", " << quoi << ": bottom part " << t[0] << ", web " << t[1];
            EXPECT_GT(t[1], t[2]) << c.quoi << ", " << quoi << ": web " << t[1] << ", top part " << t[2];
        }
    }
}

TEST(ModelRuns, PaintModelledTenTimesThickerHeatsThePlateAsTheCoatAtItsOwnThickness) {
    // Across a layer, x' = 10 x with k' = 10 k and rho' = rho / 10 leaves
    // rho c dT/dt = d/dx (k dT/dx) unchanged: the same resistance and heat per
    // area, so the plate behind it sees the same flux. Only the section's
    // edges and its 9 mm rise differ: within 1 % of the rise. Both layers are
    // cut into the same number of cells, so the coarse grid serves.
    const EntreeProtection peinture = protection(1, 1000);  // 1000 microns, modelled 10 mm
    const EntreeProtection couche = protection(0, 1);       // the coat itself, 1 mm
    ASSERT_NEAR(epaisseurModelee(peinture), 0.01, 1e-12);
    ASSERT_NEAR(epaisseurModelee(couche), 0.001, 1e-12);
    const Passe p = calculer(donneesGWXt1conf2(gwx(), 0, peinture), 30);
    const Passe c = calculer(donneesGWXt1conf2(gwx(), 0, couche), 30);
    const double tPeinture = moyenne(p.run.fine, "STEEL_BPT", p.run.steps);
    const double tCouche = moyenne(c.run.fine, "STEEL_BPT", c.run.steps);
    EXPECT_NEAR(tPeinture, tCouche, 0.01 * (tCouche - 20)) << "coat " << tCouche << ", paint " << tPeinture;
}

TEST(ModelRuns, TheWeldOfAKztTypeBIsReadAtItsOwnNodes) {
    // The plate of a type B is welded on top of the T's web (yw = 12.5 cm):
    // its weld nodes are the root (xwR, yw), the next node along the plate's
    // underside and the next down the web face, far from the fire, while the
    // web's foot sits on the exposed flange.
    const Passe p = calculer(donneesKZTABt1conf1(kzt(5)), 30);
    const CotesKZTYLM c = cotesKZTYLM(kzt(5), 0);
    const int pas = p.run.steps;
    const std::array<int, 4>& s = p.modele.NoeudsSoudure;
    // By hand: the fine field read at the three nodes' own coordinates.
    const mesh::MeshNode &racine = noeud(p.modele, s[1]), &n2 = noeud(p.modele, s[2]), &n3 = noeud(p.modele, s[3]);
    EXPECT_NEAR(racine.x, c.xwR, 1e-6);
    EXPECT_NEAR(racine.y, c.yw, 1e-6);
    EXPECT_NEAR(n2.y, c.yw, 1e-6);
    EXPECT_GT(n2.x, racine.x);
    EXPECT_NEAR(n3.x, c.xwR, 1e-6);
    EXPECT_LT(n3.y, racine.y);
    const double parMain = (auNoeud(p, s[1], pas) + auNoeud(p, s[2], pas) + auNoeud(p, s[3], pas)) / 3;
    const double parNumeros = (parNumero(p, s[1], pas) + parNumero(p, s[2], pas) + parNumero(p, s[3], pas)) / 3;
    EXPECT_NEAR(parNumeros, parMain, 1e-9);
    // The node the frame read before: the web's foot, on the exposed flange.
    const int pied = noeudEn(p.modele, c.xwR, c.y1);
    ASSERT_NE(pied, 0);
    EXPECT_LT(parNumeros - 20, (parNumero(p, pied, pas) - 20) / 4) << "weld " << parNumeros;
}

TEST(ModelRuns, APlateBehindALightLayerFollowsTheIncrementalMethodOfEN1993) {
    // A 10 mm plate of the shipped steel behind 20 mm of a generic spray
    // (k 0.12 W/m K, c 1000 J/kg K, 300 kg/m3), its "PROTECTION" block built
    // as the writers build it; fire below, the layer's face held at the gas
    // temperature as (4.27) assumes (no radiation, convection 5000 W/m2 K),
    // adiabatic behind and at the sides.
    const double dp = 0.02, da = 0.01, k = 0.12, c = 1000, rho = 300;
    const EntreeProtection layer = entreeProtection(feu(0, 20), courbe({{20, c}, {1200, c}}),
                                                   courbe({{20, k}, {1200, k}}), courbe({{20, rho}, {1200, rho}}));
    DonneesModele d;
    preparerProtection(layer, d);
    ASSERT_TRUE(d.protection) << d.refus;
    efth::test::Model m;
    m.W = 0.01, m.H = dp + da;
    m.materials = {efth::test::shipped("STEEL_BPT"),
                   {NomProtection, d.protection->TableConductivite, d.protection->TableChaleur}};
    m.regions = {{false, 0, 0, m.W, dp, 1}};
    m.linesY = {dp};
    m.groups = {{[](double, double y) { return y == 0; }, 0, 5000, true}};
    ::zel::test::ScratchFolder dossier;
    efth::ThermalRunRequest rq = m.request(dossier, 2);
    rq.options.cells = efth::test::uniformCells(0.001);
    efth::ThermalRun run;
    ASSERT_EQ(efth::EFTHERMIQUE(rq, run), efth::ThermalStatus::Ok) << run.message;

    // EN 1993-1-2 4.2.5.2 (4.27), A_p/V = 1/da, stepped at 5 s: within 5 % of
    // the rise from 60 to 120 min (2.5 % at 60 min, 1 % at 120: the layer's
    // own transient is what (4.27) lumps into phi / 3). c_a of 3.4.1.2 (its
    // own tests check it against the formula).
    const double phi = c * rho * dp / da / (ChaleurSpecifiqueAcier(20) * 7850);
    double theta = 20;
    for (int pas = 1; pas <= 1440; ++pas) {
        const double t = 5.0 * (pas - 1), g0 = efth::temperatureISO834(t), g1 = efth::temperatureISO834(t + 5);
        const double ca = ChaleurSpecifiqueAcier(theta);
        const double phiT = c * rho * dp / da / (ca * 7850);
        const double dTheta = k / dp / da / (ca * 7850) * (g0 - theta) * 5 / (1 + phiT / 3) -
                              (std::exp(phiT / 10) - 1) * (g1 - g0);
        theta += std::max(dTheta, 0.0);
        const int seconde = 5 * pas;
        if (seconde >= 3600 && seconde % 180 == 0) {
            const double modele = run.temperature(run.NombreRangeesNoeuds, 1, seconde / 180 + 1);
            EXPECT_NEAR(modele, theta, 0.05 * (theta - 20)) << seconde << " s";
        }
    }
    EXPECT_GT(phi, 0.1);  // a light layer, yet one whose heat (4.27) counts
}

}  // namespace
}  // namespace zel::thermal
