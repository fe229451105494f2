// The preview of the slim-floor sections (types 3 to 6) on the recording
// target: 8 pt text is 80 twips a character and 160 high ("X" is 80 x 160).
// Expected values are worked by hand from the drawing's rules beside them.

#include "ui/input/DessinSection.h"

#include "output/RecordingTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace zel;
using Kind = RecordedOperation::Kind;

namespace {

// A welded or rolled section with round numbers: h 200, b 200, tw 10,
// tf 15, r 18 mm; its T is 150 mm high; a plate 300 x 15 mm; a slab 250 mm.
ApercuSection gwx(int type = 3, int rive = 0) {
    ApercuSection a;
    a.TypePoutre = type;
    a.PoutreDeRive = rive;
    a.EpaisseurDalle = 25;
    ProfilAcier& p = a.profil;
    p.Hauteur = 20;
    p.Largeur = 20;
    p.LargeurSemelleSuperieure = 20;
    p.EpaisseurAme = 1;
    p.EpaisseurSemelle = 1.5;
    p.RayonRaccord = 1.8;
    p.HauteurTe = 15;
    a.renfort.RenfortPresent = -1;
    a.renfort.LargeurRenfort = 30;
    a.renfort.EpaisseurRenfort = 1.5;
    a.TexteLegendeCotes = "Cotes en";
    return a;
}

// YLM on an HE 300 B (h 300, b 300, tw 11, tf 19, r 27 mm) with a top
// flange of 200 mm (overhang 50 mm), in a slab of 350 mm.
ApercuSection ylm(int rive = 0) {
    ApercuSection a;
    a.TypePoutre = 6;
    a.PoutreDeRive = rive;
    a.EpaisseurDalle = 35;
    ProfilAcier& p = a.profil;
    p.Hauteur = 30;
    p.Largeur = 30;
    p.Debord = 5;
    p.LargeurSemelleSuperieure = 20;
    p.EpaisseurAme = 1.1;
    p.EpaisseurSemelle = 1.9;
    p.RayonRaccord = 2.7;
    return a;
}

RecordingTarget dessiner(const ApercuSection& a, double W = 6000, double H = 6000) {
    RecordingTarget cible(RecordedSurface{W, H});
    DessinerPoutreIntegree(cible, a);
    return cible;
}

std::vector<std::string> textes(const RecordingTarget& cible) {
    std::vector<std::string> t;
    for (const RecordedOperation& op : cible.operationsOf(Kind::Text))
        t.push_back(op.text);
    return t;
}

// The scale read back from the slab: its top lies s E above its underside.
// The last line is the slab edge of an edge beam, or the slab top after the
// underside of an internal one.
double echelleDeLaDalle(const RecordingTarget& cible, double E) {
    const auto lignes = cible.operationsOf(Kind::Line);
    const RecordedOperation& fin = lignes.back();
    if (fin.x1 == fin.x2)
        return (fin.y2 - fin.y1) / E;
    return (lignes[lignes.size() - 2].y1 - fin.y1) / E;
}

}  // namespace

TEST(DessinPoutreIntegree, ScaleFollowsTheTighterSide) {
    // s = 0.7 W/Bg when W/Bg < H/Hg, else 0.7 H/Hg. Bg = max(b, br) inside,
    // max(b, 2 br - b) at an edge; Hg = tr + h (3), tr + hT (4, 5), h (6).
    struct Cas {
        const char* nom;
        ApercuSection a;
        double W, H, s;
    };
    ApercuSection ylmSansPlat = ylm();
    ApercuSection ylmPlatLarge = ylm();
    ylmPlatLarge.renfort.LargeurRenfort = 40;  // a plate kept from a former type
    const std::vector<Cas> cas = {
        {"GWX by width", gwx(3), 6000, 6000, 0.7 * 6000 / 30},            // 200 < 279.1
        {"GWX by height", gwx(3), 6000, 4000, 0.7 * 4000 / 21.5},         // 200 > 186.0
        {"GWX edge", gwx(3, -1), 6000, 6000, 0.7 * 6000 / 40},            // Bg 40
        {"KZT-A by width", gwx(4), 6000, 6000, 0.7 * 6000 / 30},          // 200 < 363.6
        {"KZT-A by height", gwx(4), 6000, 3000, 0.7 * 3000 / 16.5},       // 200 > 181.8
        {"KZT-B edge by width", gwx(5, -1), 6000, 6000, 0.7 * 6000 / 40}, // 150 < 363.6
        {"KZT-B edge by height", gwx(5, -1), 6000, 2000, 0.7 * 2000 / 16.5},  // 150 > 121.2
        {"YLM equal quotients", ylmSansPlat, 6000, 6000, 0.7 * 6000 / 30},    // 200 = 200
        {"YLM wide plate by width", ylmPlatLarge, 6000, 6000, 0.7 * 6000 / 40},  // 150 < 200
        {"YLM wide plate by height", ylmPlatLarge, 6000, 3000, 0.7 * 3000 / 30},  // 150 > 100
        {"YLM edge", ylm(-1), 6000, 3000, 0.7 * 3000 / 30},
    };
    for (const Cas& c : cas) {
        ApercuSection a = c.a;
        a.cotation = false;
        const RecordingTarget cible = dessiner(a, c.W, c.H);
        EXPECT_NEAR(echelleDeLaDalle(cible, a.EpaisseurDalle), c.s, 1e-3 * c.s) << c.nom;
        EXPECT_TRUE(cible.operationsOf(Kind::Text).empty()) << c.nom;
        // The font is set all the same.
        EXPECT_EQ(cible.font(), (FontAttributes{"Arial", 8, false, false, false})) << c.nom;
    }
}

TEST(DessinPoutreIntegree, KztOutlinesAndPlates) {
    // 6000 x 6000, s = 140, xc = yc = 3000: the T of 15 cm runs from
    // yt = 1950 to yb = 4050; web faces at xc -+ 70, fillet centres at
    // xc -+ s (tw/2 + r) = xc -+ 322, radius s r = 252, flange tips xc -+ 1400.
    struct Primitive {
        RecordedOperation::Kind kind;
        double x1, y1, x2, y2;  // arc: centre, radius, start, end
    };
    const auto ligne = [](double x1, double y1, double x2, double y2) {
        return Primitive{Kind::Line, x1, y1, x2, y2};
    };
    const auto arc = [](double x, double y, double debut, double fin) {
        return Primitive{Kind::Arc, x, y, debut, fin};
    };
    // Type 4: flange on top, fillets centred s (tf + r) = 462 under it, its
    // underside at 1950 + 210; the plate under the T, centred, 4200 x 210.
    const std::vector<Primitive> kztA = {
        ligne(2930, 4050, 2930, 2412), ligne(3070, 4050, 3070, 2412),
        arc(2678, 2412, 0, 1.5707963), arc(3322, 2412, 1.5707963, 3.1415925),
        ligne(2678, 2160, 1600, 2160), ligne(1600, 2160, 1600, 1950),
        ligne(1600, 1950, 4400, 1950), ligne(4400, 1950, 4400, 2160),
        ligne(4400, 2160, 3322, 2160), {Kind::Rectangle, 900, 4050, 5100, 4260},
    };
    // Type 5: the mirror about the T's middle, the plate on the web's end.
    const std::vector<Primitive> kztB = {
        ligne(2930, 1950, 2930, 3588), ligne(3070, 1950, 3070, 3588),
        arc(2678, 3588, 4.7123889, 6.2831852), arc(3322, 3588, 3.1415925, 4.7123889),
        ligne(2678, 3840, 1600, 3840), ligne(1600, 3840, 1600, 4050),
        ligne(1600, 4050, 4400, 4050), ligne(4400, 4050, 4400, 3840),
        ligne(4400, 3840, 3322, 3840), {Kind::Rectangle, 900, 1740, 5100, 1950},
    };
    for (const auto& [type, attendus] : {std::pair{4, kztA}, std::pair{5, kztB}}) {
        ApercuSection a = gwx(type);
        a.cotation = false;
        const auto ops = dessiner(a).operations();
        ASSERT_GE(ops.size(), attendus.size());
        for (size_t i = 0; i < attendus.size(); ++i) {
            const Primitive& e = attendus[i];
            const RecordedOperation& op = ops[i];
            ASSERT_EQ(op.kind, e.kind) << type << " " << i;
            EXPECT_NEAR(op.x1, e.x1, 1e-6) << type << " " << i;
            EXPECT_NEAR(op.y1, e.y1, 1e-6) << type << " " << i;
            if (e.kind == Kind::Arc) {
                EXPECT_NEAR(op.radius, 252, 1e-6);
                EXPECT_DOUBLE_EQ(op.start, e.x2);
                EXPECT_DOUBLE_EQ(op.end, e.y2);
            } else {
                EXPECT_NEAR(op.x2, e.x2, 1e-6) << type << " " << i;
                EXPECT_NEAR(op.y2, e.y2, 1e-6) << type << " " << i;
            }
        }
    }
}

TEST(DessinPoutreIntegree, GwxDimensionsTheirOrderAndPlaces) {
    // 6000 x 6000: Bg 30, Hg 21.5, s = 0.7 x 200 = 140; xc = yc = 3000, e 400.
    const RecordingTarget cible = dessiner(gwx(3));
    const auto ops = cible.operationsOf(Kind::Text);
    struct Texte {
        std::string texte;
        double x, y;
    };
    const std::vector<Texte> attendus = {
        // h: xL = xc - s (b + br)/4 = 1250; 1250 - Tw(" 200.0X") = 690; yc - 80.
        {" 200.0", 690, 2920},
        // Slab above the steel, E - h = 5 cm: centred on yc - s E/2 = 1250.
        {" 50.0", 770, 1170},
        // b: the slab top yc + s (h/2 - E) = 900 is higher than the steel top
        // 1600: line at 900 - Xh = 740, label centred above it.
        {" 200.0", 2760, 580},
        // br: line at yc + s (h/2 + tr) + 2 Xh = 4930.
        {" 300.0", 2760, 4770},
        // tf: xR = xc + s br/2 + Xw = 5180 (br > b); yc - s (h - tf)/2 = 1705.
        {" 15.0", 5180, 1625},
        // tr: yc + s (h + tr)/2 = 4505.
        {" 15.0", 5180, 4425},
        // tw: xc + s tw/2 + 1.1 e = 3510.
        {" 10.0", 3510, 2920},
        // r: fillet centre (xc - s (tw/2 + r), yc - s (h/2 - tf - r)) = (2678, 2062).
        {" 18.0", 2198, 2062},
        {"Cotes en mm", 2560, 5840},
    };
    ASSERT_EQ(ops.size(), attendus.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].text, attendus[i].texte) << i;
        EXPECT_NEAR(ops[i].x1, attendus[i].x, 1e-6) << i;
        EXPECT_NEAR(ops[i].y1, attendus[i].y, 1e-6) << i;
    }
    // The plate centred under the profile, from yc + s h/2 = 4400, 4200 x 210.
    const auto plats = cible.operationsOf(Kind::Rectangle);
    ASSERT_EQ(plats.size(), 1u);
    EXPECT_NEAR(plats[0].x1, 900, 1e-6);
    EXPECT_NEAR(plats[0].y1, 4400, 1e-6);
    EXPECT_NEAR(plats[0].x2, 5100, 1e-6);
    EXPECT_NEAR(plats[0].y2, 4610, 1e-6);
}

TEST(DessinPoutreIntegree, LabelsInTheirOrderForEachType) {
    struct Cas {
        const char* nom;
        ApercuSection a;
        std::vector<std::string> labels;
    };
    std::vector<Cas> cas = {
        // hT 150, the slab 250 - 150 above it, b, br, tf, tr, tw, r.
        {"KZT-A", gwx(4),
         {" 150.0", " 100.0", " 200.0", " 300.0", " 15.0", " 15.0", " 10.0", " 18.0",
          "Cotes en mm"}},
        // Type 5 never shows the slab above it.
        {"KZT-B", gwx(5),
         {" 150.0", " 200.0", " 300.0", " 15.0", " 15.0", " 10.0", " 18.0", "Cotes en mm"}},
        // h, the slab above the steel 350 - (300 - 19) = 69, b, b2 (inside
        // only), tf, tw, r; no plate.
        {"YLM internal", ylm(),
         {" 300.0", " 69.0", " 300.0", " 200.0", " 19.0", " 11.0", " 27.0", " mm"}},
        {"YLM edge", ylm(-1), {" 300.0", " 69.0", " 300.0", " 19.0", " 11.0", " 27.0", " mm"}},
    };
    // A flange 1.25 cm thick is labelled in mm with one decimal; the slab
    // above the steel is 35 - (30 - 1.25) = 6.25 cm.
    ApercuSection mince = ylm(-1);
    mince.profil.EpaisseurSemelle = 1.25;
    cas.push_back({"YLM tf 12.5", mince,
                   {" 300.0", " 62.5", " 300.0", " 12.5", " 11.0", " 27.0", " mm"}});
    for (const Cas& c : cas)
        EXPECT_EQ(textes(dessiner(c.a)), c.labels) << c.nom;
}

TEST(DessinPoutreIntegree, SlabAboveTheSteelShownFromMoreThanTwoCentimetres) {
    // GWX of h 20: E - h is compared as Singles and must exceed 2 cm.
    for (const auto& [E, montre] : std::vector<std::pair<double, bool>>{
             {22.0, false}, {22.01, true}, {30.0, true}}) {
        ApercuSection a = gwx(3);
        a.EpaisseurDalle = E;
        const auto t = textes(dessiner(a));
        EXPECT_EQ(t.size(), montre ? 9u : 8u) << E;
        if (montre && E == 22.01) {
            EXPECT_EQ(t[1], " 20.1");
        }
    }
    ApercuSection b = gwx(5);
    b.EpaisseurDalle = 100;
    EXPECT_EQ(textes(dessiner(b)).size(), 8u);
}

TEST(DessinPoutreIntegree, EdgeBeamPlateAndSlabEdge) {
    // Edge beams in 6000 x 6000: Bg = 2 br - b = 40, s = 0.7 x 150 = 105.
    // Types 3 and 4: the plate starts at the left flange tip xc - s b/2 = 1950
    // and its width dimension is centred on it, xc + s (br - b)/2 = 3525.
    for (int type : {3, 4}) {
        const RecordingTarget cible = dessiner(gwx(type, -1));
        const auto plats = cible.operationsOf(Kind::Rectangle);
        ASSERT_EQ(plats.size(), 1u) << type;
        EXPECT_NEAR(plats[0].x1, 1950, 1e-3) << type;
        EXPECT_NEAR(plats[0].x2, 1950 + 105 * 30, 1e-3) << type;
        EXPECT_NEAR(cible.textOperation(" 300.0").x1, 3525 - 240, 1e-3) << type;
        // The slab starts at the plate's left edge, its edge a vertical line
        // there, the last line without dimensions.
        ApercuSection sansCotes = gwx(type, -1);
        sansCotes.cotation = false;
        const auto lignes = dessiner(sansCotes).operationsOf(Kind::Line);
        EXPECT_NEAR(lignes.back().x1, 1950, 1e-3) << type;
        EXPECT_NEAR(lignes.back().x2, 1950, 1e-3) << type;
    }
    // Type 5: the plate stays centred on the web, xc - s br/2 = 1425; the
    // slab starts at the flange tip with nothing to the left of the section.
    const RecordingTarget b = dessiner(gwx(5, -1));
    const auto plats = b.operationsOf(Kind::Rectangle);
    ASSERT_EQ(plats.size(), 1u);
    EXPECT_NEAR(plats[0].x1, 1425, 1e-3);
    // At the flange top yc + s (hT/2 - tf) = 3630 nothing lies left of the
    // flange tip xc - s b/2 = 1950.
    for (const RecordedOperation& op : b.operationsOf(Kind::Line))
        if (op.y1 == op.y2 && std::abs(op.y1 - 3630) < 1e-3) {
            EXPECT_GE(std::min(op.x1, op.x2), 1950 - 1e-3);
        }
}

TEST(DessinPoutreIntegree, FlangeWidthAboveTheSteelWhenItRisesAboveTheSlab) {
    // GWX of h 20 in a slab of 15 (an invalid geometry, drawn as entered):
    // the b line sits one text height above the steel top, yc - s h/2 = 1600.
    ApercuSection a = gwx(3);
    a.EpaisseurDalle = 15;
    const auto t = dessiner(a).operationsOf(Kind::Text);
    ASSERT_GE(t.size(), 2u);
    EXPECT_NEAR(t[1].y1, 1600 - 160 - 160, 1e-6);
}

TEST(DessinPoutreIntegree, SectionThatCannotBeScaledDrawsNothing) {
    // A T height and a plate thickness both 0 (types 4 and 5), or no width.
    ApercuSection kzt = gwx(4);
    kzt.profil.HauteurTe = 0;
    kzt.renfort.EpaisseurRenfort = 0;
    ApercuSection plat = gwx(5);
    plat.profil.HauteurTe = -2;
    ApercuSection etroit = gwx(3);
    etroit.profil.Largeur = 0;
    etroit.renfort.LargeurRenfort = 0;
    // A section so small both ways that the scale overflows a Single.
    ApercuSection minuscule = gwx(6);
    minuscule.profil.Largeur = 1e-40;
    minuscule.profil.Hauteur = 1e-40;
    minuscule.renfort.LargeurRenfort = 0;
    for (const ApercuSection& a : {kzt, plat, etroit, minuscule})
        EXPECT_TRUE(dessiner(a).operations().empty()) << a.TypePoutre;
}
