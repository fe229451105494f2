// The beams, labels, dimension lines and effective width of the
// cross-section view. Positions worked by hand from (X0 + s u, Y0 + s d),
// s = 20 (CrossSectionFixture.h); texts of 8 points, 80 twips a character
// and 160 a line.

#include "drawing/CrossSectionBeams.h"

#include "drawing/tests/CrossSectionFixture.h"
#include "drawing/tests/Primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace zel;
using namespace zel::testing;
using Kind = RecordedOperation::Kind;

const QColor Bleu(0, 0, 255);
const QColor RougeFonce(192, 0, 0);

struct PoutresCoupe : VueCoupe {
    // The four lines from the one drawn from (x1, y1) to (x2, y2) on.
    std::vector<RecordedOperation> quatreDepuis(double x1, double y1, double x2, double y2) const {
        const std::vector<RecordedOperation> ops = lignes();
        const RecordedOperation* premiere = ligne(x1, y1, x2, y2);
        if (!premiere)
            return {};
        for (size_t i = 0; i + 4 <= ops.size(); ++i)
            if (ops[i].x1 == premiere->x1 && ops[i].y1 == premiere->y1 && ops[i].x2 == premiere->x2 &&
                ops[i].y2 == premiere->y2)
                return {ops.begin() + i, ops.begin() + i + 4};
        return {};
    }
    int fois(const std::string& texte) const {
        const std::vector<std::string> t = textes();
        return static_cast<int>(std::count(t.begin(), t.end(), texte));
    }
};

TEST_F(PoutresCoupe, ThreeBeamsOfAnIntermediateBeamAndTwoOfAnEdgeBeam) {
    // Each profile begins with its top flange, 300 wide at the slab
    // underside (4350): axes 450, 6450 (blue), 12450.
    dessiner(coupeMixte());
    for (double axe : {450.0, 6450.0, 12450.0}) {
        const RecordedOperation* semelle = ligne(axe - 150, 4350, axe + 150, 4350);
        ASSERT_NE(semelle, nullptr) << axe;
        EXPECT_EQ(semelle->color, axe == 6450 ? Bleu : QColor(0, 0, 0)) << axe;
    }
    // Edge beam: xc = X0 + 20 x 300, xd = xc + 6000, nothing left of it.
    cible.forget();
    ProjectData p = coupeMixte();
    p.PoutreDeRive = -1;
    dessiner(p);
    EXPECT_TRUE(trace(5850, 4350, 6150, 4350));
    EXPECT_TRUE(trace(11850, 4350, 12150, 4350));
    EXPECT_FALSE(trace(300, 4350, 600, 4350));
}

TEST_F(PoutresCoupe, SectionLabelRightOfTheDesignedBeamInBlueBold) {
    // (xc + 20 x 7.5 + 80, yb - 80), yb = 4050 + 20 x 30.
    dessiner(coupeMixte());
    const RecordedOperation& etiquette = cible.textOperation("IPE 300 - S355");
    EXPECT_DOUBLE_EQ(etiquette.x1, 6680);
    EXPECT_DOUBLE_EQ(etiquette.y1, 4570);
    EXPECT_TRUE(etiquette.lineEnd);
    EXPECT_TRUE(etiquette.font.bold);
    EXPECT_EQ(etiquette.color, Bleu);
    EXPECT_EQ(fois("IPE 300 - S355"), 1);  // never on a neighbour
}

struct CasPlat {
    double consoleGauche, abscisse;
    bool dessine;
};

TEST_F(PoutresCoupe, FlangePlateOnlyWithinHalfItsLengthOfMidSpan) {
    // Span 600, plate 400 long: mid-span at the left cantilever + 300, the
    // plate reaches 200 either side, both ends included.
    const CasPlat cas[] = {
        {0, 100, true}, {0, 99.9, false}, {0, 300, true}, {0, 500, true}, {0, 500.1, false},
        {150, 250, true}, {150, 249.9, false}, {150, 650, true}, {150, 650.1, false},
    };
    for (const CasPlat& c : cas) {
        SCOPED_TRACE(std::to_string(c.consoleGauche) + " " + std::to_string(c.abscisse));
        cible.forget();
        ProjectData p = coupeMixte();
        p.Portees[0] = c.consoleGauche;
        p.Portees[1] = 600;
        p.Renfort.RenfortPresent = -1;
        p.Renfort.LongueurRenfort = 400;
        p.Renfort.LargeurRenfort = 20;
        p.Renfort.EpaisseurRenfort = 1.5;
        dessiner(p, c.abscisse);
        // The underside of a plate 20 x 20 = 400 wide under the bottom
        // flange (4950), 30 deep; never under the neighbours.
        EXPECT_EQ(trace(6250, 4980, 6650, 4980), c.dessine);
        for (const RecordedOperation& op : lignes())
            if (op.y1 == 4980 && op.y2 == 4980) {
                EXPECT_EQ(op.x1, 6250);
            }
    }
}

TEST_F(PoutresCoupe, FlangePlateRectangleHasNoLabelAndAnAbsentPlateIsNotDrawn) {
    ProjectData p = coupeMixte();
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LongueurRenfort = 400;
    p.Renfort.LargeurRenfort = 20;
    p.Renfort.EpaisseurRenfort = 1.5;
    p.Renfort.NuanceRenfort = "S355";
    dessiner(p);
    // Top, left end, underside, right end.
    expectPrimitives(quatreDepuis(6250, 4950, 6650, 4950), {
        line(6250, 4950, 6650, 4950), line(6250, 4950, 6250, 4980), line(6250, 4980, 6650, 4980),
        line(6650, 4950, 6650, 4980)});
    EXPECT_EQ(fois(" - S355"), 0);

    cible.forget();
    p.Renfort.RenfortPresent = 0;
    dessiner(p);
    EXPECT_FALSE(trace(6250, 4980, 6650, 4980));
}

TEST_F(PoutresCoupe, EncasementFacesAndBarsOnAllThreeBeams) {
    // HE 300 B: b = 30, axes 20 x 45 = 900, 6900, 12900; yb = 4050 + 20 x 30,
    // faces 300 either side of each axis from 4350 to 4950.
    ProjectData p = coupeMixte();
    p.Profil = heb300();
    p.PoutreEnrobee = -1;
    p.ArmaturesPoutre = armaturesHeb300();
    dessiner(p);
    for (double axe : {900.0, 6900.0, 12900.0}) {
        SCOPED_TRACE(axe);
        for (double face : {axe - 300, axe + 300}) {
            const RecordedOperation* op = ligne(face, 4350, face, 4950);
            ASSERT_NE(op, nullptr) << face;
            EXPECT_EQ(op->color, axe == 6900 ? Bleu : QColor(0, 0, 0));
        }
        const auto bars = cible.operationsOf(Kind::Circle);
        EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [axe](const RecordedOperation& c) {
            return c.x1 > axe - 300 && c.x1 < axe + 300;
        }));
    }
}

TEST_F(PoutresCoupe, GwxPlatesOfAnIntermediateAndOfAnEdgeBeam) {
    // yb = 1000 + 20 (32 - 15) = 1340: plate from 1340 + 300 = 1640 to 1670.
    garder(1000);
    dessiner(coupeIntegree(3));
    // Centred, 20 x 40 = 800 wide: top, underside, left end, right end.
    expectPrimitives(quatreDepuis(6500, 1640, 7300, 1640), {
        line(6500, 1640, 7300, 1640), line(6500, 1670, 7300, 1670), line(6500, 1640, 6500, 1670),
        line(7300, 1640, 7300, 1670)});
    expectPrimitives(quatreDepuis(500, 1640, 1300, 1640), {
        line(500, 1640, 1300, 1640), line(500, 1670, 1300, 1670), line(500, 1640, 500, 1670),
        line(1300, 1640, 1300, 1670)});

    // Edge beam, xc = 6000: from the left flange tip 5700, 800 to the right
    // (top, right end, underside, left end); its neighbour at 12000 centred,
    // 20 (2 x 40 - 30) = 1000 wide.
    cible.forget();
    ProjectData p = coupeIntegree(3);
    p.PoutreDeRive = -1;
    dessiner(p);
    expectPrimitives(quatreDepuis(5700, 1640, 6500, 1640), {
        line(5700, 1640, 6500, 1640), line(6500, 1640, 6500, 1670), line(5700, 1670, 6500, 1670),
        line(5700, 1640, 5700, 1670)});
    expectPrimitives(quatreDepuis(11500, 1640, 12500, 1640), {
        line(11500, 1640, 12500, 1640), line(12500, 1640, 12500, 1670), line(11500, 1670, 12500, 1670),
        line(11500, 1640, 11500, 1670)});
}

TEST_F(PoutresCoupe, GwxLabelsOfTheSectionAndOfThePlate) {
    garder(1000);
    dessiner(coupeIntegree(3));
    // Section at (6900 + 300 + 80, 1340 - 80); plate at (6900 + 400 + 80,
    // 1340 + 20 x 16.5), its grade after its 8 characters.
    const RecordedOperation& section = cible.textOperation("HE 300 B - S355");
    EXPECT_DOUBLE_EQ(section.x1, 7280);
    EXPECT_DOUBLE_EQ(section.y1, 1260);
    const RecordedOperation& taille = cible.textOperation(" 400x 15");
    EXPECT_DOUBLE_EQ(taille.x1, 7380);
    EXPECT_DOUBLE_EQ(taille.y1, 1670);
    EXPECT_FALSE(taille.lineEnd);
    const RecordedOperation& nuance = cible.textOperation(" - S355");
    EXPECT_DOUBLE_EQ(nuance.x1, 7380 + 8 * 80);
    EXPECT_TRUE(nuance.lineEnd);
    EXPECT_EQ(nuance.color, Bleu);
}

TEST(EtiquettePlat, WidthAndThicknessInMillimetresWithTheGrade) {
    RecordingTarget cible;
    PlatRenfort plat;
    plat.LargeurRenfort = 20;
    plat.EpaisseurRenfort = 1.5;
    plat.NuanceRenfort = "S355";
    ecrireEtiquettePlat(cible, 100, 200, plat);
    const auto textes = cible.operationsOf(Kind::Text);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].x1, 100);
    EXPECT_EQ(textes[0].y1, 200);
    EXPECT_EQ(textes[0].text + textes[1].text, " 200x 15 - S355");
    EXPECT_FALSE(textes[0].lineEnd);
    EXPECT_TRUE(textes[1].lineEnd);
}

struct CasEtiquetteIntegree {
    int type;
    double x, yNom;       // section label
    bool etiquettePlat;   // type 4: the plate label at (x, yPlat)
    double yPlat;
};

TEST_F(PoutresCoupe, SlimFloorLabelsRightOfTheSteel) {
    // xl = 6900 + 20 max(b, bp) / 2 + 80. Top of the steel yb: type 4
    // 1000 + 20 (32 - 15); type 5 1000 + 20 (32 - 15 + 1.9 - 1.5); type 6
    // (no plate) 1000 + 20 (32 - 30 + 1.9). The lower label at yb + 20 (tp + hT).
    garder(1000);
    const CasEtiquetteIntegree cas[] = {
        {4, 7380, 1340, true, 1670},
        {5, 7380, 1348 + 330, false, 0},
        {6, 7280, 1078 + 300, false, 0},
    };
    for (const CasEtiquetteIntegree& c : cas) {
        SCOPED_TRACE(c.type);
        cible.forget();
        dessiner(coupeIntegree(c.type));
        const RecordedOperation& nom = cible.textOperation("HE 300 B - S355");
        EXPECT_NEAR(nom.x1, c.x, 1e-9);
        EXPECT_NEAR(nom.y1, c.yNom, 1e-9);
        EXPECT_EQ(fois(" 400x 15"), c.etiquettePlat ? 1 : 0);
        if (c.etiquettePlat) {
            EXPECT_NEAR(cible.textOperation(" 400x 15").x1, c.x, 1e-9);
            EXPECT_NEAR(cible.textOperation(" 400x 15").y1, c.yPlat, 1e-9);
        }
    }
}

TEST_F(PoutresCoupe, AvailableWidthsDimensionedBelowTheSteel) {
    // yd = yb + 20 x 45 / 2 + 3 x 160 = 4650 + 450 + 480; the L0 line spans
    // xa to xc (no extension), its label "3000. mm" (8 characters) centred
    // 1.2 lines above.
    dessiner(coupeMixte());
    EXPECT_TRUE(trace(450, 5580, 6450, 5580));
    EXPECT_TRUE(trace(6450, 5580, 12450, 5580));
    std::vector<double> xs;
    for (const RecordedOperation& op : cible.operationsOf(Kind::Text))
        if (op.text == "3000. mm") {
            xs.push_back(op.x1);
            EXPECT_DOUBLE_EQ(op.y1, 5580 - 192);
            EXPECT_FALSE(op.lineEnd);
        }
    EXPECT_EQ(xs, (std::vector<double>{3450 - 320, 9450 - 320}));
}

TEST_F(PoutresCoupe, LengthLabelsInTheDisplayUnitOfLengths) {
    const std::pair<int, const char*> cas[] = {{0, "3000. mm"}, {1, "300. cm"}, {2, "3. m"}};
    for (const auto& [unite, texte] : cas) {
        unites.UniteLongueur = unite;
        EXPECT_EQ(etiquetteLongueur(unites, 300), texte);
    }
}

TEST_F(PoutresCoupe, EdgeBeamWidthDimensions) {
    // Types 1 and 2 dimension L0 from the slab edge X0 to the axis 6000; a
    // slim-floor edge beam has no L0 dimension.
    ProjectData p = coupeMixte();
    p.PoutreDeRive = -1;
    dessiner(p);
    EXPECT_TRUE(trace(0, 5580, 6000, 5580));
    EXPECT_EQ(fois("3000. mm"), 2);

    cible.forget();
    garder(1000);
    p = coupeIntegree(4);
    p.PoutreDeRive = -1;
    dessiner(p);
    EXPECT_EQ(fois("3000. mm"), 1);
}

TEST_F(PoutresCoupe, SlabAndSteelHeightsOfACompositeBeam) {
    // x = 6450 + 0.75 x 6000. Slab: centre 4050 + 150, length 300, extended
    // by 9000 / 30 = 300 each way, barbs outside; its label above the slab.
    // Steel: centre yb = 4650, length 600.
    dessiner(coupeMixte());
    EXPECT_TRUE(trace(10950, 4650, 10950, 3750));
    const RecordedOperation& dalle = cible.textOperation("150. mm");
    EXPECT_DOUBLE_EQ(dalle.x1, 10950 + 280);
    EXPECT_DOUBLE_EQ(dalle.y1, 4050 - 192);
    EXPECT_TRUE(dalle.lineEnd);
    EXPECT_TRUE(trace(10950, 4950, 10950, 4350));
    const RecordedOperation& acier = cible.textOperation("300. mm");
    EXPECT_DOUBLE_EQ(acier.x1, 10950 + 280);
    EXPECT_DOUBLE_EQ(acier.y1, 4650 - 80);

    // Without a slab only the steel, still below depth e.
    cible.forget();
    ProjectData p = coupeMixte();
    p.TypePoutre = 1;
    p.DallePresente = 0;
    dessiner(p);
    EXPECT_EQ(fois("150. mm"), 0);
    EXPECT_TRUE(trace(10950, 4950, 10950, 4350));
}

struct CasHauteurTe {
    int type;
    bool rive;
    double x, yCentre;  // hand values; 0: no T height dimension
};

TEST_F(PoutresCoupe, HeightOfTheTJustLeftOfTheSteel) {
    // x' = xc - J / 2: J = 1.2 x 20 x max(30, 40) = 960 (intermediate), 1.1 x
    // 20 x 30 = 660 (edge, xc = 6000). Centre: type 4 at 1000 + 20 (32 - 7.5),
    // type 5 at 1000 + 20 (32 + 1.9 - 7.5). Label "150. mm" 1.1 x 560 left.
    garder(1000);
    const CasHauteurTe cas[] = {
        {4, false, 6420, 1490}, {5, false, 6420, 1528}, {4, true, 5670, 1490},
        {3, false, 0, 0}, {6, false, 0, 0},
    };
    for (const CasHauteurTe& c : cas) {
        SCOPED_TRACE(std::to_string(c.type) + (c.rive ? " edge" : ""));
        cible.forget();
        ProjectData p = coupeIntegree(c.type);
        p.PoutreDeRive = c.rive ? -1 : 0;
        dessiner(p);
        EXPECT_EQ(fois("300. mm"), 0);  // no steel height for slim floors
        if (c.x == 0) {
            EXPECT_EQ(fois("150. mm"), 0);
            continue;
        }
        EXPECT_TRUE(trace(c.x, c.yCentre + 150, c.x, c.yCentre - 150));
        const RecordedOperation& t = cible.textOperation("150. mm");
        EXPECT_NEAR(t.x1, c.x - 616, 1e-9);
        EXPECT_NEAR(t.y1, c.yCentre - 80, 1e-9);
    }
}

struct CasLargeurEfficace {
    const char* nom;
    double abscisse;
    double be;  // each side, cm: the hand value rounded down to 1 mm
    const char* etiquette;
};

TEST_F(PoutresCoupe, EffectiveWidthOfACompositeBeam) {
    // EN 1994-1-1 5.4.1.2, span Le = 800, bi = 150 each side: at mid-span
    // min(800 / 8, 150) = 100; at the end support beta = 0.55 + 0.025 x 800 /
    // 100 = 0.75, 75 cm, growing linearly to 100 at L / 4: at x = 50,
    // 75 + 25 x 50 / 200 = 81.25, shown as 81.2.
    const CasLargeurEfficace cas[] = {
        {"mid-span", 400, 100, "1000. mm"},
        {"near the end support", 50, 81.2, "812. mm"},
    };
    for (const CasLargeurEfficace& c : cas) {
        SCOPED_TRACE(c.nom);
        cible.forget();
        dessiner(coupeMixte(), c.abscisse);
        const double gauche = 6450 - 20 * c.be, droite = 6450 + 20 * c.be;
        // Limits in the slab, dimension lines 1.5 lines above it, labels
        // centred 1.2 lines above those.
        const double yw = 4050 - 240;
        const std::vector<RecordedOperation> rouges = lignesEn(RougeFonce);
        ASSERT_EQ(rouges.size(), 12u);  // two limits, two dimension lines of five
        expectPrimitives({rouges.begin(), rouges.begin() + 2}, {
            line(gauche, 4050, gauche, 4350), line(droite, 4050, droite, 4350),
        }, 1e-3);
        EXPECT_TRUE(trace(gauche, yw, 6450, yw));
        EXPECT_TRUE(trace(6450, yw, droite, yw));
        std::vector<double> xs;
        for (const RecordedOperation& op : cible.operationsOf(Kind::Text))
            if (op.text == c.etiquette) {
                xs.push_back(op.x1);
                EXPECT_EQ(op.color, RougeFonce);
                EXPECT_NEAR(op.y1, yw - 192, 1e-9);
            }
        const double demiTexte = 40.0 * static_cast<double>(std::string(c.etiquette).size());
        ASSERT_EQ(xs.size(), 2u);
        EXPECT_NEAR(xs[0], (gauche + 6450) / 2 - demiTexte, 1e-3);
        EXPECT_NEAR(xs[1], (6450 + droite) / 2 - demiTexte, 1e-3);
    }
}

TEST_F(PoutresCoupe, EffectiveWidthStopsAtTheHaunchTopAndOnlyForCompositeBeams) {
    ProjectData p = coupeMixte();
    p.TypeDalle = 3;
    p.HauteurRenformis = 5;
    dessiner(p);
    const std::vector<RecordedOperation> rouges = lignesEn(RougeFonce);
    ASSERT_GE(rouges.size(), 2u);
    expectPrimitives({rouges.begin(), rouges.begin() + 2},
                     {line(4450, 4050, 4450, 4250), line(8450, 4050, 8450, 4250)}, 1e-3);

    cible.forget();
    p = coupeMixte();
    p.TypePoutre = 1;
    dessiner(p);
    EXPECT_TRUE(lignesEn(RougeFonce).empty());
}

}  // namespace
