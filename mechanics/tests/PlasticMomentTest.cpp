#include "mechanics/PlasticMoment.h"

#include "core/RuntimeError.h"

#include "mechanics/tests/SectionFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zel;

// Hand calculations use the rectangular stress blocks of EN 1994-1-1 6.2.1.2:
// the moment is the sum of |force| x |distance to the plastic axis|.
//
// IPE 300: h 30, b 15, tw 0.71, tf 1.07, r 1.5 cm. One pair of root fillets:
// (1 - pi/4) r^2 x 2 = 0.96571 cm2, centroid 0.33505 cm from the flange face.
// A = 2 x 15 x 1.07 + 27.86 x 0.71 + 2 x 0.96571 = 53.8120 cm2;
// with fy 2350: Ns = 126 458.2 daN.
// Wpl = 15 x 1.07 x 28.93 + 0.71 x 27.86^2 / 4 + 2 x 0.96571 x (15 - 1.07 - 0.33505)
//     = 464.327 + 137.772 + 26.258 = 628.356 cm3, fy Wpl = 1 476 636 daN.cm.

namespace {

constexpr double Fy = 2350;

// What one call describes; steel of 2350 daN/cm2, GammaM0 1, GammaC 1.5,
// GammaS 1.15, bars of 5000 daN/cm2 unless a case says otherwise.
struct Coupe {
    ProfilAcier profil = ipe300();
    PlatRenfort plat;
    double fy = Fy, fyAme = Fy;
    double largeurBeton = 0, coteSup = 0, coteInf = 0, fckDalle = 0, fckEnrobage = 0;
    double gammaC = 1.5, gammaS = 1.15, fyArmatures = 5000;
    ArmaturesEnrobage armatures;
    int enrobee = 0;
    double aireArmatures = 0, positionArmatures = 4;
};

struct Resultat {
    double z = 123, M = 456;
};

Resultat positif(const Coupe& c) {
    Resultat r;
    MomentPlastiquePositif(c.profil, c.fy, c.fyAme, c.plat, c.fy, 1.0, c.largeurBeton, c.coteSup,
                           c.coteInf, c.fckDalle, c.fckEnrobage, c.gammaC, c.armatures, c.enrobee,
                           c.fyArmatures, c.gammaS, r.z, r.M);
    return r;
}

Resultat negatif(const Coupe& c) {
    Resultat r;
    MomentPlastiqueNegatif(c.profil, c.fy, c.fyAme, c.plat, c.fy, 1.0, c.largeurBeton, c.coteSup,
                           c.coteInf, c.fckDalle, c.fckEnrobage, c.gammaC, c.aireArmatures,
                           c.positionArmatures, c.fyArmatures, c.gammaS, r.z, r.M);
    return r;
}

Coupe sansAme() {
    Coupe c;
    c.fyAme = 0;
    return c;
}

Coupe avecPlat(double largeur, double epaisseur) {
    Coupe c;
    c.plat = platRenfort(largeur, epaisseur);
    return c;
}

// Solid slab 12 cm thick of the given width, fck 250: fc = 0.85 x 250 / 1.5 = 141.667.
Coupe avecDalle(double largeur) {
    Coupe c;
    c.largeurBeton = largeur;
    c.coteSup = 12;
    c.fckDalle = 250;
    return c;
}

// Slab bars 12 cm above the steel, 4 cm below the top of the slab (z = 38),
// fs = 5000 / 1.15 = 4347.83.
Coupe avecBarres(double aire) {
    Coupe c;
    c.coteSup = 12;
    c.aireArmatures = aire;
    return c;
}

// Partially encased, fck 300 (fe = 0.85 x 300 / 1.5 = 170), a bottom layer of
// 2 bars of 12 mm each side of the web (A8 = 4 x pi x 1.2^2 / 4 = 4.5239 cm2,
// N8 = 19 669.1 daN) at tf + cover 3 + stirrup 0.8 + d/2 = 5.47 cm.
Coupe enrobee() {
    Coupe c;
    c.enrobee = -1;
    c.fckEnrobage = 300;
    c.armatures.EnrobageSemelles = 3;
    c.armatures.DiametreCadres = 0.8;
    c.armatures.DiametresLitInferieur[0] = 1.2;
    c.armatures.NombresLitInferieur[0] = 2;
    return c;
}

Coupe enrobeeAvecLitIntermediaire(double position) {
    Coupe c = enrobee();
    c.armatures.PositionLitIntermediaire = position;
    c.armatures.DiametresLitIntermediaire[1] = 1.0;
    c.armatures.NombresLitIntermediaire[1] = 1;
    return c;
}

Coupe enrobeeBasse() {
    Coupe c = enrobeeAvecLitIntermediaire(1);
    c.armatures.EnrobageSemelles = 15;
    return c;
}

// Encased bars with the concrete strength 0 (as in fire): a bottom layer of 2
// bars of 20 mm each side of the web (A8 = 4 x pi x 2^2 / 4 = 12.566 cm2,
// N8 = 54 636.4 daN) at tf + cover 3 + stirrup 0.8 + d/2 = 5.87 cm.
Coupe barresSansBeton() {
    Coupe c = enrobee();
    c.fckEnrobage = 0;
    c.armatures.DiametresLitInferieur[0] = 2.0;
    return c;
}

// Where the axis falls among the root fillets, the search stops once the
// forces balance within a thousandth of the fillets' yield force
// (0.8584 x 1.5^2 x 2350 / 1000 = 4.5 daN), which may leave the axis up to
// about 1e-3 cm and the moment about 100 daN.cm from the exact balance: those
// cases carry tolerances of 1.5e-3 cm and 150 daN.cm.
struct Cas {
    std::string nom;
    Coupe coupe;
    double z, toleranceZ, M, toleranceM;
};

void verifier(const std::vector<Cas>& cas, Resultat (*calcul)(const Coupe&)) {
    for (const Cas& c : cas) {
        const Resultat r = calcul(c.coupe);
        EXPECT_NEAR(r.z, c.z, c.toleranceZ) << c.nom;
        EXPECT_NEAR(r.M, c.M, c.toleranceM) << c.nom;
    }
}

}  // namespace

TEST(PlasticMomentTest, SaggingAxisInEveryZone) {
    const std::vector<Cas> cas = {
        // Symmetric: axis at h/2; M = fy Wpl = 2350 x 628.356.
        {"bare profile", Coupe{}, 15.0, 1e-9, 1.476636e6, 5},
        // Flanges alone: axis at the top face of the bottom flange,
        // M = b tf (h - tf) fy = 15 x 1.07 x 28.93 x 2350.
        {"web strength 0", sansAme(), 1.07, 1e-9, 1.091167e6, 1},
        // Plate 20 x 3 (60 cm2): half the area 113.812 / 2 = 56.906 lies
        // below the axis, inside the plate: z = 56.906 / 20 = 2.84530;
        // M/fy = 20 x 2.8453^2 / 2 + 20 x 0.1547^2 / 2 + 53.812 x (18 - 2.8453)
        //      = 80.957 + 0.239 + 815.506 = 896.70 cm3, x 2350.
        {"plate in the plastic axis", avecPlat(20, 3), 2.84530, 1e-5, 2.107249e6, 250},
        // Plate 20 x 1.5 (30 cm2): half of 83.812 is 41.906 = 30 + 15 (z - 1.5),
        // z = 2.29373 in the bottom flange; M/fy = 30 x (z - 0.75) + 15 x 0.79373^2 / 2
        // + 15 x 0.27627^2 / 2 + the rest of the profile about z = 820.23 cm3.
        {"plate, axis in the bottom flange", avecPlat(20, 1.5), 2.29373, 1e-5, 1.927541e6, 250},
        // Plate 20 x 1: axis among the bottom fillets. Balancing the blocks
        // with the fillet width 2 (r - sqrt(r^2 - (r - u)^2)) integrated across
        // the axis (u from the flange face) gives z = 2.43050, M = 1 875 064.
        {"plate, axis in the bottom fillets", avecPlat(20, 1), 2.43050, 1.5e-3, 1.875064e6, 150},
        // Slab 250 wide: x = Ns / (fc b) = 126 458.2 / (141.667 x 250) = 3.5706 cm,
        // z = 42 - 3.5706; M = Ns (42 - x/2 - 15) = 126 458.2 x 25.2147.
        {"axis in the slab", avecDalle(250), 38.42941, 1e-5, 3.188607e6, 300},
        // Slab 40 wide: Nc = 480 x 141.667 = 68 000; the flange depth d in
        // compression: 2 b fy d = Ns - Nc, d = 58 458.2 / 70 500 = 0.82919, z = 29.17081;
        // M = 68 000 x 6.82919 + 2350 x 15 x (0.82919^2 + 0.24081^2) / 2
        //   + tension of the fillets, web and bottom flange about z
        //   (1307 + 63 012 + 658 722 + 1 080 071) = 2.280637e6.
        {"axis in the top flange", avecDalle(40), 29.17081, 1e-5, 2.280637e6, 250},
        // Slab 30 wide: Nc = 51 000, Ns - Nc = 75 458 exceeds 2 N(flange) = 75 435
        // by 23 daN: the axis lies just under the flange, among the top
        // fillets; integrating the fillet outline as above gives z = 28.92864,
        // M = 2 162 491.
        {"axis in the top fillets", avecDalle(30), 28.92864, 1.5e-3, 2.162491e6, 150},
        // Slab 20 wide: Nc = 34 000; the flanges and fillets balance, the
        // web gives 2 tw fy z = Nc + h tw fy: z = (34 000 + 50 055) / 3337 = 25.18879;
        // M about z = 2.017427e6.
        {"axis in the web", avecDalle(20), 25.18879, 1e-5, 2.017427e6, 250},
        // Encased: D = (b - tw) fe + 2 tw fy = 2429.3 + 3337 = 5766.3;
        // z = (h tw fy + (h - tf)(b - tw) fe - N8) / D
        //   = (50 055 + 70 280.9 - 19 669.1) / 5766.3 = 17.45756, above the bars;
        // M = compression (top flange, fillets, web, concrete above z) 747 835.5
        //   + tension (web, fillets, bottom flange below z, bars) 1 134 530.9.
        {"encased, bars in tension", enrobee(), 17.45756, 1e-5, 1.882366e6, 250},
        // An intermediate layer above the axis (1.07 + 20 cm) counts neither in
        // the balance nor in the moment.
        {"intermediate layer above the axis", enrobeeAvecLitIntermediaire(20), 17.45756, 1e-5,
         1.882366e6, 250},
        // The same layer (1 bar of 10 mm each side, 1.5708 cm2, N9 = 6829.5) at
        // 1.07 + 10 cm, below the axis: z = (100 666.8 - 6829.5) / 5766.3 = 16.27317,
        // M about z = 1.921946e6.
        {"intermediate layer below the axis", enrobeeAvecLitIntermediaire(10), 16.27317, 1e-5,
         1.921946e6, 250},
        // The bottom layer raised to 1.07 + 15 + 0.8 + 0.6 = 17.47 and the
        // intermediate one lowered to 1.07 + 1 = 2.07: with both in tension the
        // axis would sit at 16.27317, under the bottom layer; without the
        // bottom layer it would sit at (120 335.9 - 6829.5) / 5766.3 = 19.68422,
        // above it, where the layer is in tension again. So the axis stays at
        // the layer, 17.47, which carries only the balance
        // 5766.3 x (19.68422 - 17.47) = 12 767.8 of its 19 669.1 daN; the
        // intermediate layer stays in tension; M about z = 1.751513e6.
        {"intermediate layer under the bottom one", enrobeeBasse(), 17.47, 1e-5, 1.751513e6, 250},
        // Without concrete: with the bars in tension 2 tw fy z = h tw fy - N8
        // gives z = 15 - 54 636.4 / 3337 = -1.373, under the layer; without
        // them z = 15, above it. The axis stays at the layer (5.87), which
        // carries 3337 x (15 - 5.87) = 30 466.8 daN. M about z: compression
        // 37 717.5 x 23.595 + 2269.4 x 22.7249 + 1668.5 x 23.06^2 / 2 =
        // 889 944.4 + 51 572.3 + 443 623.8; tension 1668.5 x 4.8^2 / 2 +
        // 2269.4 x 4.4649 + 37 717.5 x 5.335 = 19 221.1 + 10 132.8 + 201 222.9;
        // M = 1 615 717.3.
        {"bottom layer that holds the axis", barresSansBeton(), 5.87, 1e-5, 1.615717e6, 250},
    };
    verifier(cas, positif);
}

TEST(PlasticMomentTest, HoggingWithSlabBars) {
    const std::vector<Cas> cas = {
        {"bare profile", Coupe{}, 15.0, 1e-9, 1.476636e6, 5},
        {"web strength 0", sansAme(), 1.07, 1e-9, 1.091167e6, 1},
        // Bars pull F = 20 x 4347.83 = 86 956.5: the top flange depth d in
        // tension: 2 b fy d = Ns - F, d = 39 501.7 / 70 500 = 0.56031, z = 29.43969;
        // M = F (38 - z) + 2350 x 15 x (0.56031^2 + 0.50969^2) / 2 + the
        // compression of the fillets, web and bottom flange about z = 2.581459e6.
        {"20 cm2 of bars, axis in the top flange", avecBarres(20), 29.43969, 1e-5, 2.581459e6, 250},
        // 10 cm2: the axis among the top fillets; integrating the fillet
        // outline (quarter circles of radius r) across the axis gives
        // z = 27.97688, M = 2 193 422.
        {"axis in the top fillets", avecBarres(10), 27.97688, 1.5e-3, 2.193422e6, 150},
        // Without bars a plate behaves as in sagging (same blocks mirrored).
        {"plate in the plastic axis", avecPlat(20, 3), 2.84530, 1e-5, 2.107249e6, 250},
        {"plate, axis in the bottom fillets", avecPlat(20, 1), 2.43050, 1.5e-3, 1.875064e6, 150},
    };
    verifier(cas, negatif);

    // Encased (fe 170), 1 cm plate, 1.4 cm2 of bars 39 cm up: the axis among
    // the bottom fillets; integrating the fillet outline, with the concrete
    // (b - tw) wide compressed from the flange up to the axis only, gives
    // z = 3.06057, M = 2 096 310.
    Coupe c = avecPlat(20, 1);
    c.fckEnrobage = 300;
    c.coteSup = 12;
    c.aireArmatures = 1.4;
    const Resultat r = negatif(c);
    EXPECT_NEAR(r.z, 3.06057, 1.5e-3);
    EXPECT_NEAR(r.M, 2.096310e6, 150);
}

TEST(PlasticMomentTest, HoggingBarsStrongerThanTheSteelHaveNoAxis) {
    // 30 cm2 pull 130 435 daN > Ns = 126 458: no equilibrium.
    const Resultat r = negatif(avecBarres(30));
    EXPECT_EQ(r.z, -1);
    EXPECT_EQ(r.M, 0);
}

namespace {

// A section whose forces are exact in binary: h 20, b 10, tw 0.5, tf 1, no
// fillets, fy 1700: Ns = 1700 x (2 x 10 + 18 x 0.5) = 49 300 daN, centroid at 10.
Coupe coupeExacte() {
    Coupe c;
    c.profil.Hauteur = 20;
    c.profil.Largeur = 10;
    c.profil.EpaisseurAme = 0.5;
    c.profil.EpaisseurSemelle = 1;
    c.profil.RayonRaccord = 0;
    c.fy = c.fyAme = 1700;
    return c;
}

}  // namespace

TEST(PlasticMomentTest, TieGoesToTheLowerAxis) {
    // Slab 29 x 1 at fc = 0.85 x 2000 / 1 = 1700: Nc = 49 300 = T. The axis
    // sits at the top of the steel, H = 20; M = 49 300 x (20.5 - 10) = 517 650.
    Coupe sag = coupeExacte();
    sag.largeurBeton = 29;
    sag.coteSup = 1;
    sag.fckDalle = 2000;
    sag.gammaC = 1;
    const Resultat p = positif(sag);
    EXPECT_EQ(p.z, 20);
    EXPECT_NEAR(p.M, 517650, 1e-6);

    // Bars pulling exactly Ns (29 cm2 at 1700 / 1) still balance, with the
    // axis at H = 20; M = 49 300 x (28 - 10) = 887 400.
    Coupe hog = coupeExacte();
    hog.coteSup = 12;
    hog.aireArmatures = 29;
    hog.fyArmatures = 1700;
    hog.gammaS = 1;
    const Resultat n = negatif(hog);
    EXPECT_EQ(n.z, 20);
    EXPECT_NEAR(n.M, 887400, 1e-6);
    hog.aireArmatures = 29.001;
    EXPECT_EQ(negatif(hog).z, -1);
}

TEST(PlasticMomentTest, DegenerateSectionRaisesWithoutStaleOutputs) {
    // A profile of zero sizes: the axis divides by a zero width; the outputs
    // hold the "no axis" values, not what the caller had in them.
    Coupe vide;
    vide.profil = ProfilAcier{};
    double z = 123, M = 456;
    EXPECT_THROW(MomentPlastiquePositif(vide.profil, Fy, Fy, vide.plat, Fy, 1, 0, 0, 0, 0, 0, 1.5,
                                        vide.armatures, 0, 5000, 1.15, z, M),
                 RuntimeError);
    EXPECT_EQ(z, -1);
    EXPECT_EQ(M, 0);
    z = 123;
    M = 456;
    EXPECT_THROW(MomentPlastiqueNegatif(vide.profil, Fy, Fy, vide.plat, Fy, 1, 0, 0, 0, 0, 0, 1.5, 0,
                                        0, 5000, 1.15, z, M),
                 RuntimeError);
    EXPECT_EQ(z, -1);
    EXPECT_EQ(M, 0);
    // A zero partial factor is a division by zero too.
    EXPECT_THROW(MomentPlastiquePositif(ipe300(), Fy, Fy, vide.plat, Fy, 0, 0, 0, 0, 0, 0, 1.5,
                                        vide.armatures, 0, 5000, 1.15, z, M),
                 RuntimeError);
}
