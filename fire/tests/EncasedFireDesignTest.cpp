#include "fire/EncasedFireDesign.h"

#include "core/Units.h"
#include "fire/EncasedSteelFireResistance.h"
#include "fire/tests/FireDesignFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zel {
namespace {

// A partially encased steel beam (HE 300 A, S355, C25/30 encasement, one
// 20 mm bar at the bottom exterior position each side of the web) over a
// simple span of 10 m under M_Ed = w L^2 / 8 at mid-span, R60.
struct Enrobee : ConceptionFeuEssai {
    explicit Enrobee(double w, const ProfilAcier& profil = profilLamine(29, 30, 0.85, 1.4, 2.7))
        : ConceptionFeuEssai(poutreMixteFeu(0), w) {
        p.TypePoutre = 1;
        p.PoutreEnrobee = -1;
        p.Profil = profil;
        nuanceProfil(p.Profil, 355);
        p.BetonEnrobage = "C25/30";
        p.DonneesFeu.DureeExigee = "R60";
        armaturesEnrobageEssai(p.ArmaturesPoutre);
    }
    bool concevoir(bool depart = true) {
        bool verdict = depart;
        EnvironnementFeu e = env();
        CalculIncendieEnrobee(e, verdict);
        return verdict;
    }
    std::string n() const { return note.str(); }
};

// Annex F's minimum dimensions: each failing limit its own box (height,
// width, area in that order), its lines in the note, no check, verdict false.
TEST(CalculIncendieEnrobee, SectionBelowTheLimitsOfItsClass) {
    struct Cas {
        const char* classe;
        double h, b, tf;  // cm
        std::vector<std::string> boites;
    } cas[] = {
        // 120 x 120 at R30: height and width are not below 120; the area 14400 < 17500.
        {"R30", 12, 12, 0.8, {"T78\r\nT79 R30 :17500 mm2 \r\nT80 :14400 mm\xC2\xB2 < 17500 mm\xC2\xB2"}},
        // 140 x 160 at R60: height 140 < 150 and area 22400 < 24000, height first.
        {"R60", 14, 16, 0.8,
         {"T72\r\nT73 R60 :150 mm \r\nT74 :140 mm < 150 mm",
          "T78\r\nT79 R60 :24000 mm2 \r\nT80 :22400 mm\xC2\xB2 < 24000 mm\xC2\xB2"}},
        // R15 has no limits; a 100 x 100 section passes to the checks.
        {"R15", 10, 10, 0.6, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        Enrobee e(1, profilLamine(c.h, c.b, 0.6, c.tf, 1));
        e.p.DonneesFeu.DureeExigee = c.classe;
        const bool verdict = e.concevoir();
        EXPECT_EQ(e.boites(), c.boites);
        if (!c.boites.empty()) {
            EXPECT_FALSE(verdict);
            EXPECT_NE(e.n().find(">>> " + c.boites[0].substr(0, 3)), std::string::npos);
            EXPECT_EQ(e.n().find("T1\\l"), std::string::npos);  // no fire title, no check
        } else {
            EXPECT_NE(e.n().find("T1\\l"), std::string::npos);
        }
    }
}

// R240 and a flange of h/8 or more are refused the same way.
TEST(CalculIncendieEnrobee, R240AndThickFlangesRefused) {
    struct Cas {
        const char* classe;
        double tf;
        std::string boite;
    } cas[] = {
        {"R240", 1.4, "T84"},
        {"R60", 3.625, "T81\r\nT82 : 0.13 = 1/8"},  // 36.25 / 290 = 1/8 exactly
        {"R60", 4.0, "T81\r\nT82 : 0.14 > 1/8"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite);
        Enrobee e(1, profilLamine(29, 30, 0.85, c.tf, 2.7));
        e.p.DonneesFeu.DureeExigee = c.classe;
        EXPECT_FALSE(e.concevoir());
        EXPECT_EQ(e.boites(), std::vector<std::string>{c.boite});
        EXPECT_NE(e.n().find("\\T08 \\G>>> " + c.boite.substr(0, 3) + "\\g"), std::string::npos) << e.n();
    }
}

// The ratios of the checks: M_Ed = 8 x 1000^2 / 8 = 1e6 daN.cm = 100 kN.m at
// mid-span against the reduced section's sagging resistance, V_Ed = 4000 daN
// at the supports against the web's (both tested by hand on their own), and
// the summary with them.
TEST(CalculIncendieEnrobee, RatiosOfTheReducedSection) {
    Enrobee e(8);
    EXPECT_TRUE(e.concevoir(false));
    const ResistanceEnrobeeFeu r = ResistancePoutreEnrobeeFeu(e.p, e.p.Coefficients, 355, 0, 500, 1);
    const double GM = 1e5 / r.MfiRd, GV = 40000 / r.VfiRd;
    ASSERT_LT(GM, 1);
    EXPECT_NE(e.n().find(FormaterValeur(GM, "0.000")), std::string::npos) << e.n();
    EXPECT_NE(e.n().find(FormaterValeur(GV, "0.000")), std::string::npos);
    EXPECT_TRUE(e.boites().empty());
}

// A 300 x 45 mm plate of S355 under the lower flange: the design gives the
// reduced section's resistance (its plate part b_p t_p k_a f_yp, tested by
// hand on its own) the plate's f_yp for its thickness, 335 N/mm2 by EN 10025-2
// Table 7 (over 40 mm), not the nominal 355; 20 mm of S355 gives 345.
TEST(CalculIncendieEnrobee, ThePlateTakesItsYieldStrengthForItsThickness) {
    struct Cas {
        double tp;   // cm
        double fyp;  // N/mm2
    };
    for (const Cas& k : {Cas{4.5, 335}, Cas{2.0, 345}}) {
        SCOPED_TRACE(k.tp);
        Enrobee e(8);
        e.p.Renfort = platRenfort(30, k.tp);
        e.p.Renfort.LongueurRenfort = 1000;
        e.p.Renfort.NuanceRenfort = "S355";
        e.concevoir(false);
        const double MRd = ResistancePoutreEnrobeeFeu(e.p, e.p.Coefficients, 355, k.fyp, 500, 1).MfiRd;
        const double nominal = ResistancePoutreEnrobeeFeu(e.p, e.p.Coefficients, 355, 355, 500, 1).MfiRd;
        const std::string GM = FormaterValeur(1e5 / MRd, "0.000");
        ASSERT_NE(GM, FormaterValeur(1e5 / nominal, "0.000"));
        EXPECT_NE(e.n().find(GM), std::string::npos) << e.n();
        EXPECT_EQ(e.n().find(FormaterValeur(1e5 / nominal, "0.000")), std::string::npos);
    }
}

// Verdicts: a hogging point beyond its resistance; a first combination
// failing and a second passing; no active combination; a point whose hogging
// model gives no resistance (its reason in the note).
TEST(CalculIncendieEnrobee, Verdicts) {
    {
        Enrobee e(-20);  // 250 kN.m hogging at mid-span
        const ResistanceEnrobeeFeu r = ResistancePoutreEnrobeeFeu(e.p, e.p.Coefficients, 355, 0, 500, -1);
        ASSERT_LT(-r.MfiRd, 2.5e5);
        EXPECT_FALSE(e.concevoir());
    }
    {
        Enrobee e(8);
        e.p.CombinaisonsFEU[1].Facteurs[1] = 10;
        e.p.Chargements[3].CasActif = -1;  // row 2 is led by variable case n°2
        e.p.CombinaisonsFEU[2].Active = -1;
        e.p.CombinaisonsFEU[2].Facteurs[1] = 0.5;
        EXPECT_FALSE(e.concevoir());
    }
    {
        Enrobee e(8);
        e.p.CombinaisonsFEU[1].Active = 0;
        EXPECT_FALSE(e.concevoir());
        EXPECT_EQ(e.boites(), std::vector<std::string>{"AUCUNECOMBINAISONFEU|$"});
        EXPECT_NE(e.n().find("AUCUNECOMBINAISONFEU|"), std::string::npos);
    }
    {
        // 400 x 300 x 8 mm flanges, no bars: more than h/2 of concrete not needed in hogging.
        Enrobee e(-0.1, profilLamine(40, 30, 0.85, 0.8, 2.7));
        e.p.ArmaturesPoutre.DiametresLitInferieur[0] = 0;
        ASSERT_TRUE(ResistancePoutreEnrobeeFeu(e.p, e.p.Coefficients, 355, 0, 500, -1).refus);
        EXPECT_FALSE(e.concevoir());
        EXPECT_NE(e.n().find("\\T08\\GT37 (x =  5.00 m)\\g"), std::string::npos) << e.n();
    }
}

// A combination whose first load pattern fails and whose last two pass
// fails: 100 kN.m of permanent load everywhere, 400 kN.m more in pattern 1
// only, beyond the reduced section's sagging resistance (by hand above).
TEST(CalculIncendieEnrobee, AnEarlierFailingPatternFailsTheCombination) {
    for (const double MQ : {0.0, 4e6}) {
        SCOPED_TRACE(MQ);
        Enrobee e(8);
        premiereDispositionChargee(e.p, e.r, MQ);
        const double MRd = ResistancePoutreEnrobeeFeu(e.p, e.p.Coefficients, 355, 0, 500, 1).MfiRd;
        ASSERT_LT(1e5, MRd);
        ASSERT_GT(0.1 * (1e6 + 4e6), MRd);
        EXPECT_EQ(e.concevoir(), MQ == 0) << e.n();
        EXPECT_NE(e.n().find("T3  3"), std::string::npos);  // pattern 3 was checked
    }
}

}  // namespace
}  // namespace zel
