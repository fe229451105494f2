// The preview of a steel or composite section (types 1 and 2) on the
// recording target: 8 pt text is 80 twips a character and 160 twips high, so
// "X" is 80 x 160. Every expected value is worked by hand from the drawing's
// rules beside it; the sections are EN 10365 profiles.

#include "ui/input/DessinSection.h"

#include "drawing/tests/Sections.h"
#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace zel;
using Kind = RecordedOperation::Kind;

namespace {

// IPE 270: h 270, b 135, tw 6.6, tf 10.2, r 15 mm.
ProfilAcier ipe270() {
    ProfilAcier p;
    p.Hauteur = 27;
    p.Largeur = 13.5;
    p.LargeurSemelleSuperieure = 13.5;
    p.EpaisseurAme = 0.66;
    p.EpaisseurSemelle = 1.02;
    p.RayonRaccord = 1.5;
    return p;
}

// Encasement of the HE 300 B: stirrups of 8 mm, covers 20 mm to the face and
// 30 mm to the flanges, 16 mm bars at the top and bottom.
ArmaturesEnrobage enrobage() {
    ArmaturesEnrobage ar;
    ar.DiametreCadres = 0.8;
    ar.EnrobageParement = 2;
    ar.EnrobageSemelles = 3;
    ar.DiametresLitSuperieur[0] = 1.6;
    ar.NombresLitSuperieur[0] = 1;
    ar.DiametresLitInferieur[0] = 1.6;
    ar.NombresLitInferieur[0] = 1;
    return ar;
}

struct Texte {
    std::string texte;
    double x, y;
};

void attendreTextes(const RecordingTarget& cible, const std::vector<Texte>& attendus) {
    const auto textes = cible.operationsOf(Kind::Text);
    ASSERT_EQ(textes.size(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(textes[i].text, attendus[i].texte) << "text " << i + 1;
        EXPECT_NEAR(textes[i].x1, attendus[i].x, 1e-6) << attendus[i].texte;
        EXPECT_NEAR(textes[i].y1, attendus[i].y, 1e-6) << attendus[i].texte;
    }
}

bool aLigne(const RecordingTarget& cible, double x1, double y1, double x2, double y2) {
    for (const RecordedOperation& op : cible.operationsOf(Kind::Line))
        if (std::abs(op.x1 - x1) < 1e-6 && std::abs(op.y1 - y1) < 1e-6 &&
            std::abs(op.x2 - x2) < 1e-6 && std::abs(op.y2 - y2) < 1e-6)
            return true;
    return false;
}

RecordingTarget surface(double W, double H) { return RecordingTarget(RecordedSurface{W, H}); }

}  // namespace

TEST(DessinSection, NarrowSectionInATallPictureIsScaledByItsWidth) {
    // b 15, h 20 without plate in 3000 x 6000: W/b = 200 < H/h = 300, so
    // k = 0.6 W / 15 = 120. The outline starts at the top-left corner of the
    // top flange, (xc - k b/2, yc - k h/2) = (1500 - 900, 3000 - 1200).
    ApercuSection a;
    a.profil = ipe270();
    a.profil.Largeur = 15;
    a.profil.Hauteur = 20;
    a.cotation = false;
    RecordingTarget cible = surface(3000, 6000);
    DessinerSectionAcier(cible, a);
    const auto lignes = cible.operationsOf(Kind::Line);
    ASSERT_FALSE(lignes.empty());
    EXPECT_NEAR(lignes[0].x1, 600, 1e-6);
    EXPECT_NEAR(lignes[0].y1, 1800, 1e-6);
    EXPECT_NEAR(lignes[0].x2, 2400, 1e-6);
    // Without dimensions: no text, no rectangle (no plate).
    EXPECT_TRUE(cible.operationsOf(Kind::Text).empty());
    EXPECT_TRUE(cible.operationsOf(Kind::Rectangle).empty());
}

TEST(DessinSection, DimensionsOfAProfileWithItsPlateInMillimetres) {
    // IPE 270 with a plate 200 x 10 mm, in 6000 x 7000: Bmax 20, Htot 28;
    // W/Bmax = 300 >= H/Htot = 250, so k = 0.6 x 250 = 150; xc 3000,
    // yc 3500, m 400.
    ApercuSection a;
    a.profil = ipe270();
    a.renfort.LargeurRenfort = 20;
    a.renfort.EpaisseurRenfort = 1;
    a.TexteLegendeCotes = "Cotes en";
    RecordingTarget cible = surface(6000, 7000);
    DessinerSectionAcier(cible, a);

    // The plate hangs under the bottom flange, yc + k h/2 = 5525.
    const auto plats = cible.operationsOf(Kind::Rectangle);
    ASSERT_EQ(plats.size(), 1u);
    EXPECT_NEAR(plats[0].x1, 1500, 1e-6);
    EXPECT_NEAR(plats[0].y1, 5525, 1e-6);
    EXPECT_NEAR(plats[0].x2, 4500, 1e-6);
    EXPECT_NEAR(plats[0].y2, 5675, 1e-6);

    attendreTextes(cible, {
        // h: column xc - k Bmax/2 - 2 Xw = 1340; 1340 - Tw(" 270.0X") = 780; yc - 80.
        {" 270.0", 780, 3420},
        // b: line at yc - k h/2 - Xh = 1315; centred: 3000 - 240, 1315 - 160.
        {" 135.0", 2760, 1155},
        // tf: xR = xc + k b/2 + Xw = 4092.5; yc - k (h/2 - tf/2) = 1551.5, less 80.
        {" 10.2", 4092.5, 1471.5},
        // tw: xc + k tw/2 + 1.1 m = 3000 + 49.5 + 440; yc - 80.
        {" 6.6", 3489.5, 3420},
        // r: fillet centre (3000 - 150 x 1.83, 3500 - 150 x 10.98) = (2725.5, 1853);
        // ends Tw(" 15.0 ") = 480 left of it.
        {" 15.0", 2245.5, 1853},
        // br: line at yc + k (h/2 + tr) + 2 Xh = 5995; centred.
        {" 200.0", 2760, 5835},
        // tr: xc + k Bmax/2 + 3 Xw = 4740; yc + k (tr + h)/2 = 5600, less 80.
        {" 10.0", 4740, 5520},
        // Legend "Cotes en mm", 880 wide, centred on the bottom edge.
        {"Cotes en mm", 2560, 6840},
    });
    // The leader of r runs from the fillet centre up and right by 0.707 k r.
    EXPECT_TRUE(aLigne(cible, 2725.5, 1853, 2725.5 + 0.707 * 225, 1853 - 0.707 * 225));
}

TEST(DessinSection, EncasedSectionShowsItsCoversAndGreyFaces) {
    // HE 300 B in 6000 x 6000: k = 0.6 x 6000 / 30 = 120 (equal quotients use
    // the height); xc = yc = 3000, m = 400, xR = 3000 + 1800 + 80 = 4880.
    ApercuSection a;
    a.profil = zel::testing::heb300();
    a.PoutreEnrobee = -1;
    a.armatures = enrobage();
    RecordingTarget cible = surface(6000, 6000);
    DessinerSectionAcier(cible, a);

    // Faces at xc -+ k b/2, from yc - k (h/2 - tf) = 1428 to 4572, in grey.
    bool gris = false;
    for (const RecordedOperation& op : cible.operationsOf(Kind::Line))
        if (std::abs(op.x1 - 1200) < 1e-6 && std::abs(op.x2 - 1200) < 1e-6 &&
            std::abs(op.y1 - 1428) < 1e-6 && std::abs(op.y2 - 4572) < 1e-6)
            gris = op.color == QColor(128, 128, 128);
    EXPECT_TRUE(gris);
    EXPECT_FALSE(cible.operationsOf(Kind::Circle).empty());  // the bars

    // The column under the top flange: yT = 1200 to yC = yT + k (tf + cs) = 1788.
    EXPECT_TRUE(aLigne(cible, 4880, 1200, 4880, 1788));
    // The cover to the face: a line k cf = 240 long plus m each side, centred on
    // (xc + k (b/2 - cf/2), yc - k h/5) = (4680, 2280).
    EXPECT_TRUE(aLigne(cible, 4160, 2280, 5200, 2280));
    const auto textes = cible.operationsOf(Kind::Text);
    std::vector<std::string> ordre;
    for (const auto& t : textes)
        ordre.push_back(t.text);
    EXPECT_EQ(ordre, (std::vector<std::string>{" 300.0", " 300.0", " 19.0", " 20.0", " 30.0",
                                               " 11.0", " 27.0", " mm"}));
    // tf beside the column at xR + Xw, yT + k tf/2 - 80; cf at yc - k h/5 - 160;
    // cs at yC - k cs/2 - 80.
    EXPECT_NEAR(cible.textOperation(" 19.0").x1, 4960, 1e-6);
    EXPECT_NEAR(cible.textOperation(" 19.0").y1, 1234, 1e-6);
    EXPECT_NEAR(cible.textOperation(" 20.0").y1, 2120, 1e-6);
    EXPECT_NEAR(cible.textOperation(" 30.0").x1, 4960, 1e-6);
    EXPECT_NEAR(cible.textOperation(" 30.0").y1, 1528, 1e-6);
    // The pen is black again after the encasement.
    EXPECT_EQ(textes.back().color, QColor(Qt::black));
}

TEST(DessinSection, IntermediateLayerPositionOnlyWithIntermediateBars) {
    ApercuSection a;
    a.profil = zel::testing::heb300();
    a.PoutreEnrobee = -1;
    a.armatures = enrobage();
    a.armatures.PositionLitIntermediaire = 7.5;
    RecordingTarget sans = surface(6000, 6000);
    DessinerSectionAcier(sans, a);
    EXPECT_EQ(sans.operationsOf(Kind::Text).size(), 8u);

    // With one bar: the position from the inner face of the bottom flange,
    // yB = yc + k (h/2 - tf) = 4572, up by k p = 900, labelled at its middle.
    a.armatures.DiametresLitIntermediaire[1] = 1.2;
    RecordingTarget avec = surface(6000, 6000);
    DessinerSectionAcier(avec, a);
    EXPECT_TRUE(aLigne(avec, 4880, 3672, 4880, 4572));
    EXPECT_NEAR(avec.textOperation(" 75.0").x1, 4960, 1e-6);
    EXPECT_NEAR(avec.textOperation(" 75.0").y1, 3672 + 450 - 80, 1e-6);
}

TEST(DessinSection, BarsOptionUncheckedKeepsTheFacesOnly) {
    ApercuSection a;
    a.profil = zel::testing::heb300();
    a.PoutreEnrobee = -1;
    a.armatures = enrobage();
    a.armaturesVisibles = false;
    RecordingTarget cible = surface(6000, 6000);
    DessinerSectionAcier(cible, a);
    EXPECT_TRUE(cible.operationsOf(Kind::Circle).empty());
    EXPECT_TRUE(aLigne(cible, 1200, 1428, 1200, 4572));
}

TEST(DessinSection, SectionWithoutWidthOrHeightDrawsNothing) {
    // No scale can be formed (the last so small both ways that it overflows):
    // nothing at all, and no coordinate that is not a number.
    for (const auto& [b, h, br, tr] : std::vector<std::array<double, 4>>{
             {0, 27, 0, 0}, {13.5, 0, 0, 0}, {-5, 27, -1, 0}, {13.5, -30, 20, 1},
             {1e-320, 1e-320, 0, 0}}) {
        ApercuSection a;
        a.profil = ipe270();
        a.profil.Largeur = b;
        a.profil.Hauteur = h;
        a.renfort.LargeurRenfort = br;
        a.renfort.EpaisseurRenfort = tr;
        RecordingTarget cible = surface(6000, 6000);
        DessinerSectionAcier(cible, a);
        EXPECT_TRUE(cible.operations().empty()) << b << " " << h;
    }
}
