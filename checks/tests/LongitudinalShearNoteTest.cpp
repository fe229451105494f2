#include "checks/LongitudinalShearNote.h"

#include "ConnectionFixtures.h"
#include "NoteFixture.h"
#include "analysis/tests/NoteLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

using essai::lignes;
using essai::poutreMixte;

using Lignes = std::vector<std::string>;

// A 12 cm slab, rho_w,min 0.2 %, the largest requirements 0.25 % on top and
// 0.125 % at the bottom of a solid slab (a percentage of a depth in cm is
// cm2/m: 12 x 0.1 = 1.20, 12 x 0.25 = 3.00, 12 x 0.125 = 1.50).
struct Note {
    ProjectData p = poutreMixte(1500);
    Results r;
    TextesNote textes = textesNumerotes();
    std::ostringstream note;
    EnvironnementConnexion env{p, r, textes, note};
    Note() {
        r.TauxArmaturesMin = 0.2;
        r.TauxArmaturesSupMax = 0.25;
        r.TauxArmaturesInfMax = 0.125;
    }
    Lignes ecrire(bool detail) {
        NoteCisaillementLongitudinal(env, detail);
        return lignes(note.str());
    }
};

// The lines after the requirement: texts 264 to 266, the picture, the nine
// explanatory texts 267 to 275.
Lignes explications(const std::string& image) {
    Lignes l = {"\\T10T264", "\\T10T265", "\\T10T266", "", "\\B035:" + image, ""};
    for (int n = 267; n <= 275; ++n)
        l.push_back("\\T10T" + std::to_string(n));
    l.push_back("");
    return l;
}

Lignes entete() {
    return {"\\E", "\\GT260\\g", "", "\\T10T263 : \\T50\\Pr\\p\\-w,min\\= =  0.20 %",
            "\\T10(EN 1994-1-1 §6.6.6.3 & EN 1992-1-1 §9.2.2(5))"};
}

Lignes joindre(Lignes a, const Lignes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NoteCisaillementLongitudinal, SolidSlabWithoutDetailedChecksEndsAfterTheFixedLines) {
    Note n;
    n.r.CasCisaillementDeterminant.Methode = "ELASTIC";
    const Lignes attendu = joindre(
        joindre(entete(),
                {"\\T50A\\-s,top\\=/s\\-f\\= >  1.20 cm\\+2\\=/m", "",
                 "\\T50A\\-s,bot\\=/s\\-f\\= >  1.20 cm\\+2\\=/m", "",
                 "\\T10T262 (EN 1992-1-1 §6.2.4) : \\T50A\\-s,top\\=/s\\-f\\= >  3.00 cm\\+2\\=/m",
                 "", "\\T50A\\-s,bot\\=/s\\-f\\= >  1.50 cm\\+2\\=/m",
                 // 0.25 + 0.125 = 0.375, rounded half away from zero
                 "\\T50\\Pr\\p\\-w\\= >  0.38 %", ""}),
        explications("SECTDALPLEI"));
    EXPECT_EQ(n.ecrire(false), attendu);
}

TEST(NoteCisaillementLongitudinal, SlabOnPlanksCountsTheConcreteAboveThem) {
    // 12 cm slab on 4 cm planks: 8 x 0.2 = 1.60; 8 x 0.30823 = 2.47 cm2/m.
    Note n;
    n.p.TypeDalle = 1;
    n.p.EpaisseurPredalle = 4;
    n.r.TauxArmaturesSupMax = 0;
    n.r.TauxArmaturesInfMax = 0.30823;
    const Lignes attendu =
        joindre(joindre(entete(), {"\\T50A\\-s\\=/s\\-f\\= >  1.60 cm\\+2\\=/m", "",
                                   "\\T10T262 (EN 1992-1-1 §6.2.4) : \\T50A\\-s\\=/s\\-f\\=  >  "
                                   "2.47 cm\\+2\\=/m (\\Pr\\p\\-w\\= >  0.31 %)",
                                   ""}),
                explications("SECTDALPRED"));
    EXPECT_EQ(n.ecrire(false), attendu);
}

TEST(NoteCisaillementLongitudinal, PictureOfEachSlabKind) {
    struct Cas {
        int type, orientation, interrompu;
        const char* image;
    } cas[] = {
        {0, 0, 0, "SECTDALPLEI"},  {1, 0, 0, "SECTDALPRED"},   {2, 0, 0, "SECTDALBACL"},
        {2, 0, -1, "SECTDALBACL"}, {2, 1, -1, "SECTDALBACTI"}, {2, 1, 0, "SECTDALBACTC"},
        {3, 0, 0, "SECTDALRENFO"},
    };
    for (const Cas& c : cas) {
        ProjectData p;
        p.TypeDalle = c.type;
        p.OrientationBac = c.orientation;
        p.BacInterrompu = c.interrompu;
        EXPECT_EQ(ImageDalleCisaillement(p), c.image) << c.type << c.orientation << c.interrompu;
    }
}

// The elastic route's case: no change of slab force recorded, abscissae from
// the left end of the beam. hf 8 cm, dx 50 cm from 100 to 150 cm, v_Ed 24.1976
// daN/cm2, 27 degrees, nu 0.54, v_Rd 36.4058 daN/cm2, ratio 0.66466.
CisaillementDeterminant casElastique() {
    CisaillementDeterminant c;
    c.NumeroCombinaison = 2;
    c.NumeroDisposition = 3;
    c.Methode = "ELASTIC";
    c.IndiceTroncon = 1;
    c.SurfaceCisaillement = "a-a";
    c.ContrainteVEd = 24.1976;
    c.FacteurNu = 0.54;
    c.ResistanceVRd = 36.4058;
    c.LongueurSegment = 50;
    c.AbscisseDebut = 100;
    c.AbscisseFin = 150;
    c.AngleBielle = 27;
    c.HauteurSurface = 8;
    c.TauxTravailVh = 0.66466;
    return c;
}

// The lines the detailed checks add after the fixed part of the section.
Lignes casDeterminant(Note& n) {
    n.note.str("");
    const size_t fixes = n.ecrire(false).size();
    n.note.str("");
    const Lignes l = n.ecrire(true);
    return Lignes(l.begin() + static_cast<long>(fixes), l.end());
}

// The lines from F_Ed on, with nu = 0.54.
Lignes finCas(const std::string& effort, const std::string& vEd, const std::string& angle,
              const std::string& vRd, const std::string& taux) {
    return {"\\T08T287\\T50\\PD\\pF\\-Ed\\= = " + effort + " kN", "",
            "\\T08T288\\T50v\\-Ed\\= = " + vEd + " N/mm\\+2\\=", "",
            "\\T08T289\\T50\\Pq\\p\\-f\\= = " + angle + "°", "",
            "\\T08T290 (EN 1992-1-1 §6.2.2(6))", "\\T50\\Pn\\p =  0.54", "",
            "\\T08T291 (EN 1992-1-1 §6.2.4) \\T50v\\-Rd\\= = \\Pn\\p f\\-ck\\= sin\\Pq\\p\\-f\\= "
            "cos\\Pq\\p\\-f\\= / \\Pg\\p\\-c\\= = " + vRd + " N/mm\\+2\\=",
            "", "\\T08T292\\T50\\PG\\p\\-Vh\\= = " + taux, "", "", "\\B050:CISLONGIT", ""};
}

TEST(NoteCisaillementLongitudinal, ElasticCaseWithoutCantileverGivesTheCombinationAlone) {
    Note n;
    n.r.CasCisaillementDeterminant = casElastique();
    // hf 80.0 mm; dx 500.0 mm from 1.00 m to 1.50 m of the beam; F_Ed 0.00 kN
    // (the elastic route records no change of slab force); v_Ed 2.42 N/mm2;
    // v_Rd 3.641 N/mm2.
    const Lignes attendu = joindre(
        {"\\E", "\\GT276\\g", "", "\\T08T277 2", "", "\\T08T280", "",
         "\\T08T281\\T50h\\-f\\= =  80.0 mm", "",
         "\\T08T282\\T50\\PD\\px =  500.0 mm  [1.00 m ;  1.50 m]", "", "\\T08T283\\T50a-a", ""},
        finCas(" 0.00", " 2.42", " 27", " 3.641", " 0.665"));
    EXPECT_EQ(casDeterminant(n), attendu);
}

TEST(NoteCisaillementLongitudinal, PlasticCaseOnAContinuousDeckWithACantilever) {
    // Deck across the beam, running on over it: A_pe 0.105210 cm2/cm (10.52
    // cm2/m), f_yp,d 3181.818 daN/cm2 (318.18 N/mm2), A_pe f_yp,d 334.759
    // daN/cm = kN/m. The left cantilever from its start, 150 cm, dF 250000
    // daN = 2500.00 kN, b-b at 39 degrees, v_Rd 44.0166 daN/cm2.
    Note n;
    n.p = poutreMixte(1500, 150);
    n.p.TypeDalle = 2;
    n.p.OrientationBac = 1;
    n.p.BacInterrompu = 0;
    n.p.Bac.Hauteur = 5.8;
    CisaillementDeterminant c = casElastique();
    c.Methode = "PLASTIC";
    c.IndiceTroncon = 0;
    c.SurfaceCisaillement = "b-b";
    c.HauteurSurface = 12;
    c.LongueurSegment = 150;
    c.AbscisseDebut = 0;
    c.AbscisseFin = 150;
    c.EffortDeltaF = 250000;
    c.AngleBielle = 39;
    c.ResistanceVRd = 44.0166;
    c.AirePlaqueBac = 0.105210;
    c.ResistanceBac = 3181.818;
    c.EffortResistantBac = 334.759;
    n.r.CasCisaillementDeterminant = c;
    const Lignes attendu = joindre(
        {"\\E", "\\GT276\\g", "", "\\T08T277 2 / T278 3", "", "\\T08T279", "",
         "\\T08T281\\T50h\\-f\\= =  120.0 mm", "",
         "\\T08T282\\T50\\PD\\px =  1500.0 mm  [0.00 m ;  1.50 m]", "", "\\T08T283\\T50b-b", "",
         "\\T08T284\\T50A\\-pe\\= =  10.52 cm\\+2\\=/m", "",
         "\\T08T285\\T50f\\-yp.d\\= =  318.18 N/mm\\+2\\=", "",
         "\\T08T286\\T50A\\-pe\\= f\\-yp,d\\= =  334.76 kN/m", ""},
        finCas(" 2500.00", " 2.42", " 39", " 4.402", " 0.665"));
    EXPECT_EQ(casDeterminant(n), attendu);

    // Interrupted over the beam, the deck lines go.
    n.p.BacInterrompu = -1;
    EXPECT_EQ(casDeterminant(n).size(), attendu.size() - 6);
}

TEST(NoteCisaillementLongitudinal, UnknownMethodPrintsNoMethodLine) {
    Note n;
    CisaillementDeterminant c = casElastique();
    c.Methode = "";
    n.r.CasCisaillementDeterminant = c;
    const Lignes l = casDeterminant(n);
    ASSERT_GT(l.size(), 6u);
    EXPECT_EQ(l[3], "\\T08T277 2");
    EXPECT_EQ(l[5], "\\T08T281\\T50h\\-f\\= =  80.0 mm");
}

}  // namespace
}  // namespace zel
