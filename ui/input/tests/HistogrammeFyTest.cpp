// The strength-step chart and the section preview of the profile chooser,
// recorded: the steps of a curve of the shipped catalogue against EN 10025-2,
// the profile thickness marked in its step, curves that cannot be scaled,
// and the preview's scale and labels.

#include "ui/input/ApercuSection.h"
#include "ui/input/HistogrammeFy.h"

#include "core/SteelGradeCatalogue.h"
#include "mechanics/tests/SectionFixtures.h"
#include "output/RecordingTarget.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zel;
using Kind = RecordedOperation::Kind;

namespace {

// A chart 6000 by 4000 twips: margins f = 360, e = 480, thickness axis at
// y = 3520; text of 8 points: 80 twips a character, 160 a line.
constexpr double W = 6000, H = 4000, F = 360, E = 480, AxeY = H - E;

RecordingTarget cible() { return RecordingTarget(RecordedSurface{W, H, 0, false, 1024}); }

// EN 10025-2 Table 7, S355: minimum yield strength by nominal thickness,
// from 3 mm up to 150 mm.
const double BornesMm[] = {3, 16, 40, 63, 80, 100, 150};
const double FyS355[] = {355, 345, 335, 325, 315, 295};

CourbeReduction courbeS355Livree() {
    HeadlessPlatform headless;
    ScopedPlatform installed(headless);
    BaseAciers base;
    InitialiseBaseAciers(ZEL_TEST_SHARE_DIR, base);
    const CourbeReduction* c = chercherCourbe(base, "S355", "JR/J0/J2/K2", "EN 10025-2");
    if (!c)
        throw std::runtime_error("no S355 curve in the shipped catalogue");
    return *c;
}

double xDe(double tMm) { return F + tMm / 10 * (W - 3 * F) / 15.0; }
double yDe(double fy) { return AxeY - fy * (H - 3 * E) / 355.0; }

std::vector<RecordedOperation> lignes(const RecordingTarget& t, QColor couleur) {
    std::vector<RecordedOperation> choisies;
    for (const RecordedOperation& op : t.operationsOf(Kind::Line))
        if (op.color == couleur)
            choisies.push_back(op);
    return choisies;
}

std::vector<std::string> textes(const RecordingTarget& t, QColor couleur) {
    std::vector<std::string> choisis;
    for (const RecordedOperation& op : t.operationsOf(Kind::Text))
        if (op.color == couleur)
            choisis.push_back(op.text);
    return choisis;
}

}  // namespace

TEST(HistogrammeFy, PlateausOfTheS355CurveAtTheStepsOfTheStandard) {
    RecordingTarget t = cible();
    DessinerHistogrammefy(t, "S355", "JR/J0/J2/K2", courbeS355Livree(), 0.2);
    const auto plateaux = lignes(t, CouleurPaliers());
    ASSERT_EQ(plateaux.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(plateaux[i].x1, xDe(BornesMm[i]), 1e-6);
        EXPECT_NEAR(plateaux[i].x2, xDe(BornesMm[i + 1]), 1e-6);
        EXPECT_NEAR(plateaux[i].y1, yDe(FyS355[i]), 1e-6);
        EXPECT_EQ(plateaux[i].y1, plateaux[i].y2);
    }
    EXPECT_EQ(textes(t, CouleurPaliers()),
              (std::vector<std::string>{" 355", " 345", " 335", " 325", " 315", " 295"}));
    // The lower bound of each step, then the end of the last one.
    const auto noirs = textes(t, Qt::black);
    const std::vector<std::string> bornes{" 3", " 16", " 40", " 63", " 80", " 100", " 150"};
    for (const std::string& b : bornes)
        EXPECT_NE(std::find(noirs.begin(), noirs.end(), b), noirs.end()) << b;
    // The label of a bound starts just right of it (a fifth of an "X").
    EXPECT_NEAR(t.textOperation(" 40").x1, xDe(40) + 16, 1e-6);
    EXPECT_NEAR(t.textOperation(" 40").y1, AxeY - 1.2 * 160, 1e-6);
    // Nothing in dark red but the title: 2 mm is below every step.
    EXPECT_TRUE(lignes(t, CouleurProfil()).empty());
    EXPECT_EQ(textes(t, CouleurProfil()), std::vector<std::string>{"S355 - JR/J0/J2/K2"});
}

// The thickness of the profile is marked in the step whose range holds it:
// above the step's bound, up to the next bound included.
TEST(HistogrammeFy, TheProfileThicknessIsMarkedInTheStepThatEndsAtOrAboveIt) {
    struct Cas {
        double tpCm;
        int palier;  // 0: no mark
        const char* etiquette;
    } cas[] = {
        {1.07, 1, " 10.7 mm"},   // IPE 300 flange
        {1.6, 1, " 16.0 mm"},    // on the 16 mm bound: the step that ends there
        {1.61, 2, " 16.1 mm"},
        {4.0, 2, " 40.0 mm"},
        {15.0, 6, " 150.0 mm"},  // the maximum thickness: the last step
        {0.3, 0, nullptr},       // on the first bound: no step holds it
        {0.1, 0, nullptr},
    };
    const CourbeReduction courbe = courbeS355Livree();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tpCm);
        RecordingTarget t = cible();
        DessinerHistogrammefy(t, "S355", "JR/J0/J2/K2", courbe, c.tpCm);
        const auto marques = lignes(t, CouleurProfil());
        std::vector<std::string> rouges = textes(t, CouleurProfil());
        rouges.erase(std::remove(rouges.begin(), rouges.end(), "S355 - JR/J0/J2/K2"), rouges.end());
        if (c.palier == 0) {
            EXPECT_TRUE(marques.empty());
            EXPECT_TRUE(rouges.empty());
            continue;
        }
        ASSERT_EQ(marques.size(), 1u);
        EXPECT_NEAR(marques[0].x1, xDe(10 * c.tpCm), 1e-6);
        EXPECT_NEAR(marques[0].y1, yDe(FyS355[c.palier - 1]), 1e-6);
        EXPECT_NEAR(marques[0].y2, AxeY, 1e-6);
        // The label, and the maximum thickness too when the mark is in the last step.
        std::vector<std::string> attendus{c.etiquette};
        if (c.palier == 6)
            attendus.push_back(" 150");
        EXPECT_EQ(rouges, attendus);
    }
}

TEST(HistogrammeFy, ASingleStepDrawsOnePlateauWithBothVerticalsAndTwoBounds) {
    CourbeReduction c;
    c.Nom = "EN X";
    c.NombrePaliers = 1;
    c.Paliers.redim(1, 1);
    c.Paliers[1] = {0.3, 235, 360};
    c.EpaisseurMax = 4;
    RecordingTarget t = cible();
    DessinerHistogrammefy(t, "S235", "JR", c, 1.0);
    EXPECT_EQ(lignes(t, CouleurPaliers()).size(), 1u);
    EXPECT_EQ(textes(t, CouleurPaliers()), std::vector<std::string>{" 235"});
    // Six lines of the axes and their arrows, the vertical at each end.
    const auto noires = lignes(t, Qt::black);
    ASSERT_EQ(noires.size(), 8u);
    EXPECT_NEAR(noires[6].x1, F + 0.3 * (W - 3 * F) / 4, 1e-6);
    EXPECT_NEAR(noires[7].x1, W - 2 * F, 1e-6);
    const auto noirs = textes(t, Qt::black);
    EXPECT_EQ(noirs, (std::vector<std::string>{"t (mm)", "fy (MPa)", " 3"}));
    // The end of the plateau takes the colour the step left: the mark's.
    EXPECT_EQ(textes(t, CouleurProfil()),
              (std::vector<std::string>{" 10.0 mm", " 40", "S235 - JR"}));
}

TEST(HistogrammeFy, ACurveWithoutScaleDrawsTheAxesAndTheTitleOnly) {
    CourbeReduction normale;
    normale.NombrePaliers = 2;
    normale.Paliers.redim(1, 2);
    normale.Paliers[1] = {0.3, 355, 470};
    normale.Paliers[2] = {1.6, 345, 470};
    normale.EpaisseurMax = 4;
    CourbeReduction sansPalier = normale;
    sansPalier.NombrePaliers = 0;
    sansPalier.Paliers = {};
    CourbeReduction sansEpaisseur = normale;
    sansEpaisseur.EpaisseurMax = 0;
    CourbeReduction sansFy = normale;
    sansFy.Paliers[1].fy = 0;
    for (const CourbeReduction* c : {&sansPalier, &sansEpaisseur, &sansFy}) {
        RecordingTarget t = cible();
        DessinerHistogrammefy(t, "S355", "J2", *c, 1.0);
        EXPECT_EQ(t.operationsOf(Kind::Line).size(), 6u);
        std::vector<std::string> tous;
        for (const RecordedOperation& op : t.operationsOf(Kind::Text))
            tous.push_back(op.text);
        EXPECT_EQ(tous, (std::vector<std::string>{"t (mm)", "fy (MPa)", "S355 - J2"}));
    }
}

TEST(HistogrammeFy, OnlyTheTitleIsBold) {
    RecordingTarget t = cible();
    DessinerHistogrammefy(t, "S355", "JR/J0/J2/K2", courbeS355Livree(), 1.07);
    for (const RecordedOperation& op : t.operationsOf(Kind::Text))
        EXPECT_EQ(op.font.bold, op.text == "S355 - JR/J0/J2/K2") << op.text;
}

// IPE 300 in a picture twice as wide as high: the height governs, s = 0.6 x
// 3000 / 30 = 60 twips per cm.
TEST(ApercuSection, TheProfileIsCentredAtTheScaleOfItsGoverningSide) {
    const ProfilAcier p = ipe300();
    RecordingTarget t(RecordedSurface{6000, 3000, 0, false, 1024});
    DessinerSection(t, p);
    const auto arcs = t.operationsOf(Kind::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    double xMin = 1e9, yMin = 1e9;
    for (const RecordedOperation& a : arcs) {
        EXPECT_NEAR(a.radius, 60 * 1.5, 1e-9);
        xMin = std::min(xMin, a.x1);
        yMin = std::min(yMin, a.y1);
    }
    // The upper-left fillet's centre, which the radius line also starts from.
    const double x0 = 3000 - 60 * (0.355 + 1.5);
    const double y0 = 1500 - 60 * (15 - 1.07 - 1.5);
    EXPECT_NEAR(xMin, x0, 1e-9);
    EXPECT_NEAR(yMin, y0, 1e-9);
    const auto traits = t.operationsOf(Kind::Line);
    EXPECT_TRUE(std::any_of(traits.begin(), traits.end(), [&](const RecordedOperation& l) {
        return std::abs(l.x1 - x0) < 1e-9 && std::abs(l.y1 - y0) < 1e-9 &&
               std::abs(l.x2 - (x0 + 0.707 * 90)) < 1e-9;
    }));
    for (const char* etiquette : {" 300.0", " 150.0", " 10.7", " 7.1", " 15.0", " mm"})
        EXPECT_NO_THROW(t.textOperation(etiquette)) << etiquette;
    // " mm" centred at the foot of the picture.
    EXPECT_NEAR(t.textOperation(" mm").x1, (6000 - 3 * 80) / 2.0, 1e-9);
    EXPECT_NEAR(t.textOperation(" mm").y1, 3000 - 160, 1e-9);
}

TEST(ApercuSection, AProfileWithoutHeightOrWidthDrawsNothing) {
    for (auto [h, b] : {std::pair{0.0, 15.0}, {30.0, 0.0}, {0.0, 0.0}, {-1.0, 15.0}}) {
        const ProfilAcier p = profilLamine(h, b, 0.71, 1.07, 1.5);
        RecordingTarget t;
        DessinerSection(t, p);
        ASSERT_EQ(t.operations().size(), 1u);
        EXPECT_EQ(t.operations()[0].kind, Kind::Clear);
    }
}
