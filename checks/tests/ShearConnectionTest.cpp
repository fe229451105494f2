#include "checks/ShearConnection.h"

#include "ConnectionFixtures.h"
#include "NoteFixture.h"
#include "analysis/LoadCases.h"
#include "analysis/tests/NoteLines.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

using essai::lignes;
using essai::poutreMixte;
using essai::storeVide;

// Minimum degree of EN 1994-1-1 6.6.1.2(1) worked by hand:
// (6.12) eta1 = 1 - (355 / fy)(0.75 - 0.03 Le), (6.13) eta3 = 1 - (355 / fy)(0.30 - 0.015 Le),
// both at least 0.4, linear between them for Af,inf / Af,sup from 1 to 3.
TEST(DegreConnexionMinimal, EquationsSixTwelveAndSixThirteen) {
    struct Case {
        double le, fy, r, eta;
        const char* quoi;
    } cases[] = {
        {1200, 3550, 1, 0.61, "1 - 0.39"},
        {1200, 3550, 2, 0.745, "0.61 + (0.88 - 0.61) / 2"},
        {1200, 3550, 3, 0.88, "eta3 = 1 - (0.30 - 0.18)"},
        {1200, 3550, 3.02, 1, "ratio above 3"},
        {1200, 2350, 1, 1 - 0.39 * 355 / 235.0, "S235"},
        {500, 3550, 1, 0.4, "1 - 0.60, exactly the floor"},
        {300, 3550, 1, 0.4, "1 - 0.66 = 0.34, raised to 0.4"},
        {2500, 2350, 1, 1, "Le 25 m: still (6.12), 1 - 0"},
        {2501, 2350, 1, 1, "Le 25.01 m: 1"},
        {2100, 3550, 2, 0.94, "eta1 = 0.88, eta3 = 1 beyond 20 m"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DegreConnexionMinimal(c.le, c.fy, c.r), c.eta, 1e-6) << c.quoi;
}

// The one section where the moment of the beam peaks, cm from the left
// support.
double sectionUnique(const ProjectData& p, const Results& r) {
    const std::vector<double> x = SectionsMomentMaximal(p, r, 1);
    EXPECT_EQ(x.size(), 1u);
    return x.empty() ? 0 : x.front();
}

// Abscissae of a beam with a 100 cm left cantilever and a 1200 cm span, three
// elements in the span: points 1-2 on the cantilever, 3-4, 5-6, 7-8 in the span.
const std::vector<double> PointsAvecConsole = {0, 100, 100, 400, 400, 700, 700, 1300};

// The moments stand at the result points (no shear: each peak is a node).
TEST(SectionsMomentMaximal, ThePeakOfEachActiveCombinationAndPattern) {
    struct Moment {
        int cas, disposition, point;
        double m;
    };
    struct Case {
        std::vector<Moment> moments;
        bool deuxiemeSeule;     // combination 1 off, combination 2 (G only) on
        std::vector<double> x;  // from the left support
        const char* quoi;
    } cases[] = {
        {{}, false, {600}, "no moment: mid-span"},
        {{{2, 1, 4, -5e5}, {2, 2, 6, -1e5}}, false, {600}, "hogging only: mid-span"},
        {{{2, 1, 4, 5e5}, {2, 2, 6, 1e5}}, false, {300, 600}, "each pattern its own peak"},
        {{{2, 1, 4, 5e5}, {2, 1, 6, 5e5}}, false, {300}, "a tie keeps the first point"},
        {{{2, 1, 4, 5e5}, {2, 2, 4, 7e5}, {2, 3, 6, 1e5}}, false, {300, 600}, "a section found again kept once"},
        {{{2, 1, 1, 9e5}, {2, 1, 4, 1e5}}, false, {300}, "the cantilever is not searched"},
        {{{2, 1, 8, 2e5}, {2, 1, 4, 1e5}}, false, {1200}, "the right support is in the span"},
        {{{2, 1, 4, 5e5}, {1, 1, 6, 1e5}}, true, {600}, "inactive combinations are skipped"},
    };
    for (const Case& c : cases) {
        ProjectData p = poutreMixte(1200, 100);
        if (c.deuxiemeSeule) {
            p.CombinaisonsELU[1].Active = FlagFalse;
            p.Chargements[3].CasActif = FlagTrue;  // row 2 is led by variable case n°2
            p.CombinaisonsELU[2].Active = FlagTrue;
            p.CombinaisonsELU[2].Facteurs[1] = 1;
        }
        Results r = storeVide(PointsAvecConsole);
        for (const Moment& m : c.moments)
            r.MomentsCas(m.cas, m.disposition, m.point) = m.m;
        EXPECT_EQ(SectionsMomentMaximal(p, r, 1), c.x) << c.quoi;
    }
    // Without a cantilever the analysis loads the first pattern alone: the
    // others hold no variable load and no peak of theirs is searched.
    ProjectData p = poutreMixte(1200);
    Results r = storeVide({0, 400, 400, 800, 800, 1200});
    r.MomentsCas(2, 1, 2) = 1e5;
    r.MomentsCas(2, 2, 4) = 9e5;
    EXPECT_EQ(SectionsMomentMaximal(p, r, 1), std::vector<double>{400});
}

TEST(EffortPlastiqueAcier, PlateCentredOnTheSpanCountsWhereItCoversTheSection) {
    ProjectData p = poutreMixte(1200);
    p.Coefficients.GammaM0 = 1.1;
    p.Renfort.RenfortPresent = FlagTrue;
    p.Renfort.LongueurRenfort = 400;  // 400 to 800 from the left support
    p.Renfort.EpaisseurRenfort = 1;
    p.Renfort.LargeurRenfort = 15;
    // (60 x 3550 + 15 x 2350) / 1.1 with the plate, 60 x 3550 / 1.1 without.
    const double avec = (213000 + 35250) / 1.1;
    const double sans = 213000 / 1.1;
    struct Case {
        double x, n;
    } cases[] = {{600, avec}, {400, avec}, {800, avec}, {399, sans}, {300, sans}};
    for (const Case& c : cases)
        EXPECT_NEAR(EffortPlastiqueAcier(p, c.x, 3550, 2350), c.n, 1e-6) << c.x;
    p.Renfort.RenfortPresent = FlagFalse;
    EXPECT_NEAR(EffortPlastiqueAcier(p, 600, 3550, 2350), sans, 1e-6);
}

TEST(EffortArmaturesEnrobage, IntermediateAndBottomLayersTwiceEachDiameter) {
    ProjectData p = poutreMixte();
    p.ArmaturesPoutre.DiametresLitSuperieur[0] = 2.0;  // never counted
    p.ArmaturesPoutre.DiametresLitIntermediaire[0] = 1.2;
    p.ArmaturesPoutre.DiametresLitInferieur[0] = 1.6;
    p.ArmaturesPoutre.DiametresLitInferieur[1] = 1.6;
    p.ArmaturesPoutre.NombresLitInferieur[1] = 5;  // counts do not enter
    EXPECT_EQ(EffortArmaturesEnrobage(p), 0);      // not encased
    p.PoutreEnrobee = FlagTrue;
    // 2 pi / 4 (1.2^2 + 1.6^2 + 1.6^2) = 10.304424 cm2 at 5000 / 1.25 daN/cm2.
    EXPECT_NEAR(EffortArmaturesEnrobage(p), 10.304424 * 4000, 0.01);
}

// The three-length layout counted by hand. Left cantilever 150 cm, zones from
// the tip: 90 cm at 30 cm, one row (3 connectors, 1000 daN each), then 60 cm
// at 20 cm, two rows (3 x 2, 1100 daN). Main span 600 cm: 200 cm at 20 cm,
// two rows (10 x 2, 2000 daN); 200 cm at 25 cm, one row (8, 2100 daN);
// 200 cm at 20 cm, two rows (10 x 2, 2200 daN). Right cantilever 100 cm at
// 25 cm, one row (4, 3000 daN).
struct TroisLongueurs {
    ProjectData p = poutreMixte(600, 150, 100);
    Results r;

    TroisLongueurs() {
        auto zone = [](ConnexionTravee& c, int j, double l, double s, int rangees, int n) {
            c.LongueursZones[j] = l;
            c.EspacementsZones[j] = s;
            c.NombresRangees[j] = rangees;
            c.NombresConnecteurs[j] = n;
        };
        p.Connexions[0].NombreZones = 2;
        zone(p.Connexions[0], 1, 90, 30, 1, 3);
        zone(p.Connexions[0], 2, 60, 20, 2, 3);
        p.Connexions[1].NombreZones = 3;
        zone(p.Connexions[1], 1, 200, 20, 2, 10);
        zone(p.Connexions[1], 2, 200, 25, 1, 8);
        zone(p.Connexions[1], 3, 200, 20, 2, 10);
        p.Connexions[2].NombreZones = 1;
        zone(p.Connexions[2], 1, 100, 25, 1, 4);
        p.PourcentageArmatures = 0;
        r.ResistancesConnecteurs(0, 1) = 1000;
        r.ResistancesConnecteurs(0, 2) = 1100;
        r.ResistancesConnecteurs(1, 1) = 2000;
        r.ResistancesConnecteurs(1, 2) = 2100;
        r.ResistancesConnecteurs(1, 3) = 2200;
        r.ResistancesConnecteurs(2, 1) = 3000;
    }
};

TEST(EffortConnexionAbscisse, ThreeLengthLayoutCountedByHand) {
    TroisLongueurs b;
    struct Case {
        double x, effort;
        const char* quoi;
    } cases[] = {
        {150, 0, "left support: on the cantilever, d = 0 counts (Int(-0.51) + 1) = 0"},
        {150.005, 0, "within 0.01 cm right of the support: still the cantilever"},
        {100, 4 * 1100, "50 cm from the support: (Int(2.5 - 0.51) + 1) x 2 = 4"},
        {139, 2 * 1100, "11 cm: (Int(0.55 - 0.51) + 1) x 2 = 2"},
        {20, 6 * 1100 + 2 * 1000, "130 cm: zone 2 whole, zone 1 (Int(70 / 30 - 0.51) + 1) = 2"},
        {150.02, 0, "main span, 0.02 cm: Int(0.001 + 0.5) = 0 on the left"},
        {200, 4 * 2000,
         "50 cm: the studs at 10 and 30 cm, x 2 = 4 left; the pair at 50 cm stands on the "
         "section and counts on neither side; right 44000 + 16800 + 7 x 2 x 2000"},
        {450, 40000 + 4 * 2100, "300 cm: left 40000 + 4 x 2100, right 44000 + 8400"},
        {750, 0, "right support: the main span, nothing on its right side"},
        {800, 2 * 3000, "right cantilever, 50 cm: Int(2 + 0.5) = 2"},
        {850, 4 * 3000, "tip: Int(4 + 0.5) = 4"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(b.p, b.r, c.x), c.effort) << c.quoi;
}

// One zone of 21 studs at s = 20 cm over L = 420 cm (L / 2s = 10.5), P_Rd =
// 1000 daN: the studs stand at 10, 30, ..., 410 cm and the eleventh at 210 cm,
// on the mid-span section. Ten lie on each side of it, so N_c = 10 x 1000 =
// 10000 daN; counting the eleventh on both sides would bring 22 studs into
// the slab of a beam that has 21.
TEST(EffortConnexionAbscisse, StudOnTheSectionIsCountedOnNeitherSide) {
    ProjectData p = essai::poutreMixte(420);
    p.Connexions[1] = essai::zoneUnique(420, 20);
    Results r;
    r.ResistancesConnecteurs(1, 1) = 1000;
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(p, r, 210), 10 * 1000);
    // 1 cm either side the stud lies on one side only: 10 on the short side.
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(p, r, 209), 10 * 1000);
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(p, r, 211), 10 * 1000);
    // At 205 cm the short side holds the ten studs of 10 .. 190 cm.
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(p, r, 205), 10 * 1000);
}

TEST(EffortConnexionAbscisse, SlabBarsOverACantileverSupportAreDeducted) {
    TroisLongueurs b;
    // 1 % of bars at 5000 / 1.25 over hc = 12 cm: over the left support b_eff =
    // 2 x 300 / 8 = 75 cm (EN 1994-1-1 5.4.1.2: Le = 2 x 150 for the
    // cantilever, no end factor over its support), force 0.01 x 75 x 12 x 4000
    // = 36000 daN; over the right support 2 x 200 / 8 = 50 cm, 24000 daN.
    b.p.PourcentageArmatures = 1;
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(b.p, b.r, 200), 0);  // 8000 - 36000 < 0
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(b.p, b.r, 450), 48400 - 36000);  // right 28400
    EXPECT_DOUBLE_EQ(EffortConnexionAbscisse(b.p, b.r, 100), 4 * 1100);  // cantilever: none
    EXPECT_THROW(EffortConnexionAbscisse(b.p, b.r, 850.02), RuntimeError);
}

TEST(TauxConnexionConsole, LargerRatioOfTheExistingCantilevers) {
    // Bars as in the deduction test: 36000 daN over b_eff 75 cm on the left
    // cantilever against 3 x 1000 + 6 x 1100 = 9600 daN; 24000 daN over 50 cm
    // on the right one against 4 x 3000 = 12000 daN.
    struct Case {
        double lg, ld, taux;
    } cases[] = {{150, 100, 36000 / 9600.0}, {150, 0, 36000 / 9600.0}, {0, 100, 2.0}, {0, 0, 7}};
    for (const Case& c : cases) {
        TroisLongueurs b;
        b.p.PourcentageArmatures = 1;
        b.p.Portees[0] = c.lg;
        b.p.Portees[2] = c.ld;
        double taux = 7;
        TauxConnexionConsole(b.p, b.r, taux);
        EXPECT_NEAR(taux, c.taux, 1e-9) << c.lg << " " << c.ld;
    }
}

TEST(TauxConnexionConsole, CantileverWithoutConnectorNamesItself) {
    TroisLongueurs b;
    b.p.PourcentageArmatures = 1;
    b.p.Connexions[2].NombresConnecteurs[1] = 0;  // a zone shorter than half its spacing
    double taux = 0;
    try {
        TauxConnexionConsole(b.p, b.r, taux);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
        EXPECT_NE(std::string(e.what()).find("right cantilever"), std::string::npos) << e.what();
    }
}

TEST(NoteResistancesConnecteurs, HeadingLabelsAndZonesShareTheirLines) {
    TroisLongueurs b;
    const TextesNote t = textesNumerotes();
    std::ostringstream note;
    EnvironnementConnexion env{b.p, b.r, t, note};
    NoteResistancesConnecteurs(env);
    const std::vector<std::string> attendu = {
        "\\GT211\\g\\T30T8\\T45P\\-Rd\\= = \\D55      10.00\\t kN   (Zone  1)", "",
        "\\T45P\\-Rd\\= = \\D55      11.00\\t kN   (Zone  2)", "",
        "\\T30T78\\T45P\\-Rd\\= = \\D55      20.00\\t kN   (Zone  1)", "",
        "\\T45P\\-Rd\\= = \\D55      21.00\\t kN   (Zone  2)", "",
        "\\T45P\\-Rd\\= = \\D55      22.00\\t kN   (Zone  3)", "",
        "\\T30T10\\T45P\\-Rd\\= = \\D55      30.00\\t kN", "",
        "",
    };
    EXPECT_EQ(lignes(note.str()), attendu);

    // Without cantilever the main span has no label.
    b.p.Portees[0] = b.p.Portees[2] = 0;
    b.p.Connexions[1].NombreZones = 1;
    std::ostringstream seule;
    EnvironnementConnexion env2{b.p, b.r, t, seule};
    NoteResistancesConnecteurs(env2);
    EXPECT_EQ(lignes(seule.str()), (std::vector<std::string>{
                                 "\\GT211\\g\\T45P\\-Rd\\= = \\D55      20.00\\t kN", "", ""}));
}

// The beam of the fixture with its largest sagging moment at mid-span. At
// x = 600 cm the connectors on either side are Int(600 / 20 + 0.5) = 30, so
// N_c = 30 P_Rd; b_eff = 200 cm, N_c,slab = 0.85 x 250 x 12 x 200 / 1.5 =
// 340000 daN; Le = 12 m.
struct DegreMiTravee {
    ProjectData p = poutreMixte(1200);
    Results r = storeVide({0, 600, 600, 1200});
    TextesNote t = textesNumerotes();
    std::ostringstream note;

    DegreMiTravee() { r.MomentsCas(2, 1, 2) = r.MomentsCas(2, 1, 3) = 1e6; }
    bool calculer(double fy, double fyPlat = 0, double fck = 250, double ecm = 324000) {
        EnvironnementConnexion env{p, r, t, note};
        return DegreConnexion(env, 1, fy, fyPlat, fck, ecm);
    }
    std::vector<std::string> suite() const {  // the lines after the P_Rd list
        std::vector<std::string> l = lignes(note.str());
        return std::vector<std::string>(l.begin() + 3, l.end());
    }
};

// The lines after the P_Rd list of a degree compared with its minimum:
// eta_min, N_pl,a (kN), eta and the comparison, the plastic route refused.
void attendreRefus(const std::vector<std::string>& l, const std::string& etaMin,
                   const std::string& acier, const std::string& eta) {
    ASSERT_GT(l.size(), 12u);
    EXPECT_EQ(l[2], "\\T30T213 =  " + etaMin);
    EXPECT_EQ(l[4], "\\T30F\\-T214\\= \\T40=\\D55 " + acier + "\\t kN");
    EXPECT_EQ(l[8], "\\T30T217 =  " + eta + "   <  " + etaMin);
    EXPECT_EQ(l[12], "\\T30\\GT221\\g");
}

// fy = 2500: N_pl,a = 60 x 2500 = 150000 daN governs, eta = 30 P / 150000, and
// eta_min = 1 - 0.39 x 3550 / 2500 = 0.4462.
TEST(DegreConnexion, EachComparisonOfEtaWithTheMinimum) {
    struct Case {
        double p;
        double eta;
        const char* ligneEta;
        const char* conclusion;
        bool admis;
    } cases[] = {
        {6000, 1.2, "\\T30T217 =  1.200   > 1", "\\T30\\GT219\\g", true},
        {5000, 1.0, "\\T30T217 =  1.000   >  0.446", "\\T30\\GT220\\g", true},
        {4000, 0.8, "\\T30T217 =  0.800   >  0.446", "\\T30\\GT220\\g", true},
        {2000, 0.4, "\\T30T217 =  0.400   <  0.446", "\\T30\\GT221\\g", false},
    };
    for (const Case& c : cases) {
        DegreMiTravee d;
        d.p.Connecteur = essai::connecteurCloue(c.p);
        EXPECT_EQ(d.calculer(2500), c.admis) << c.p;
        EXPECT_NEAR(d.r.EtaConnexion, c.eta, 1e-6);
        EXPECT_DOUBLE_EQ(d.r.ResistancesConnecteurs(1, 1), c.p);
        std::vector<std::string> attendu = {
            "\\GT212\\g", "",
            "\\T30T213 =  0.446", "",
            "\\T30F\\-T214\\= \\T40=\\D55 1500.00\\t kN", "",
            "\\T30F\\-T216\\= \\T40=\\D55 3400.00\\t kN", "",
            c.ligneEta, "",
            "\\T30T218", "",
            c.conclusion, ""};
        if (!c.admis) {
            attendu.push_back("\\T30\\ICONNEXIONVOIEELASTIQUE\\i");
            attendu.push_back("");
        }
        attendu.push_back(" ");
        EXPECT_EQ(d.suite(), attendu) << c.p;
    }
}

// fy = 3550, steel area 66 cm2: N_pl,a = 234300 daN. A stud 19 x 74.1 mm
// (h / d = 3.9, alpha = 0.2 (3.9 + 1) = 0.98) in C25/30 with Ecm 32400 N/mm2:
// P_Rd = 0.29 x 0.98 x 1.9^2 x sqrt(250 x 324000) / 1.25 = 7386.93 daN
// (EN 1994-1-1 (6.19); the steel (6.18) gives 8165.6), eta = 30 x 7386.93 /
// 234300 = 0.946.
TEST(DegreConnexion, ShortStudBelowFullConnectionIsRefusedNailedConnectorGoesOn) {
    DegreMiTravee goujon;
    goujon.p.Profil.Aire = 66;
    goujon.p.Connecteur.NomConnecteur = "Goujon";
    goujon.p.Connecteur.DiametreConnecteur = 1.9;
    goujon.p.Connecteur.HauteurConnecteur = 7.41;
    goujon.p.Connecteur.FuConnecteur = 4500;
    EXPECT_FALSE(goujon.calculer(3550));
    EXPECT_NEAR(goujon.r.ResistancesConnecteurs(1, 1), 7386.93, 0.01);
    EXPECT_NEAR(goujon.r.EtaConnexion, 0.94583, 1e-5);
    EXPECT_EQ(lignes(goujon.note.str())[0], "\\GT211\\g\\T45P\\-Rd\\= = \\D55      73.87\\t kN");
    EXPECT_EQ(goujon.suite(), (std::vector<std::string>{
                                  "\\T45\\GT217 =  0.946 < 1.0\\g", "",
                                  "\\T45\\GT222 EN 1994-1-1 §6.6.1.2(1)\\g", "",
                                  "\\T45\\ICONNEXIONVOIEELASTIQUE\\i", ""}));

    // A nailed connector of 7400 daN: eta = 222000 / 234300 = 0.948 against
    // eta_min = 0.61 (Le 12 m, S355).
    DegreMiTravee cloue;
    cloue.p.Profil.Aire = 66;
    cloue.p.Connecteur = essai::connecteurCloue(7400);
    cloue.p.Connecteur.DiametreConnecteur = 1.9;
    cloue.p.Connecteur.HauteurConnecteur = 7.41;
    EXPECT_TRUE(cloue.calculer(3550));
    EXPECT_EQ(cloue.suite()[2], "\\T30T213 =  0.610");
    EXPECT_EQ(cloue.suite()[8], "\\T30T217 =  0.948   >  0.610");
}

// A plate under the bottom flange over the whole span (no end inside it to
// check). tp bp = tf b = 15 cm2 gives Af,inf / Af,sup = 2 and eta_min = 0.745
// (Le 12 m, S355); N_pl,a = 60 x 3550 + 15 x 3550 = 266250 daN and with P_Rd
// 7100 daN eta = 213000 / 266250 = 0.8.
TEST(DegreConnexion, FlangePlateRaisesTheMinimumAndTheSteelForce) {
    DegreMiTravee d;
    d.p.Renfort.RenfortPresent = FlagTrue;
    d.p.Renfort.LongueurRenfort = 1200;
    d.p.Renfort.EpaisseurRenfort = 1;
    d.p.Renfort.LargeurRenfort = 15;
    d.p.Connecteur = essai::connecteurCloue(7100);
    EXPECT_TRUE(d.calculer(3550, 3550));
    const std::vector<std::string> l = d.suite();
    EXPECT_EQ(l[2], "\\T30T213 =  0.745");
    EXPECT_EQ(l[4], "\\T30F\\-T214\\= \\T40=\\D55 2662.50\\t kN");
    EXPECT_EQ(l[8], "\\T30T217 =  0.800   >  0.745");
}

// A plate over the whole span with tp bp = 2.5 tf b gives Af,inf / Af,sup =
// 3.5: eta_min = 1. N_pl,a = 213000 + 37.5 x 3550 = 346125 daN exceeds
// N_c,slab = 340000, which governs.
TEST(DegreConnexion, BottomFlangeThreeTimesTheTopNeedsFullConnection) {
    struct Case {
        double p;
        bool admis;
    } cases[] = {{10000, false}, {12000, true}};  // eta 300000 / 340000, 360000 / 340000
    for (const Case& c : cases) {
        DegreMiTravee d;
        d.p.Renfort.RenfortPresent = FlagTrue;
        d.p.Renfort.LongueurRenfort = 1200;
        d.p.Renfort.EpaisseurRenfort = 2.5;
        d.p.Renfort.LargeurRenfort = 15;
        d.p.Connecteur = essai::connecteurCloue(c.p);
        EXPECT_EQ(d.calculer(3550, 3550), c.admis);
        const std::vector<std::string> l = d.suite();
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[2], "\\T45A\\-f.inf\\= / A\\-f.sup\\= > 3");
        if (c.admis) {
            EXPECT_EQ(l[4], "\\T30T213 =  1.000");
            EXPECT_EQ(l[8], "\\T30F\\-T216\\= \\T40=\\D55 3400.00\\t kN");
            EXPECT_EQ(l[10], "\\T30T217 =  1.059   > 1");
            EXPECT_EQ(l[14], "\\T30\\GT219\\g");
        } else {
            EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.end()),
                      (std::vector<std::string>{"\\T45\\GT224 :\\g", "",
                                                "\\T45\\GT217 =  0.882 < 1.0\\g", "",
                                                "\\T45\\ICONNEXIONVOIEELASTIQUE\\i", ""}));
        }
    }
}

// Encasement bars of 10.304424 cm2 at 4000 daN/cm2 add 41217.7 daN to N_pl,a
// and print their own line.
TEST(DegreConnexion, EncasementBarsAddTheirForceAndLine) {
    DegreMiTravee d;
    d.p.PoutreEnrobee = FlagTrue;
    d.p.ArmaturesPoutre.DiametresLitIntermediaire[0] = 1.2;
    d.p.ArmaturesPoutre.DiametresLitInferieur[0] = 1.6;
    d.p.ArmaturesPoutre.DiametresLitInferieur[1] = 1.6;
    d.p.Connecteur = essai::connecteurCloue(5000);
    EXPECT_TRUE(d.calculer(2500));
    EXPECT_NEAR(d.r.EtaConnexion, 150000 / (150000 + 41217.70), 1e-6);
    const std::vector<std::string> l = d.suite();
    EXPECT_EQ(l[6], "\\T30F\\-T215\\= \\T40=\\D55 412.18\\t kN");
    EXPECT_EQ(l[8], "\\T30F\\-T216\\= \\T40=\\D55 3400.00\\t kN");
}

TEST(DegreConnexion, ZeroFullConnectionForceNamesItsCause) {
    struct Case {
        double fy, fck;
        const char* cause;
    } cases[] = {{0, 250, "steel section"}, {2500, 0, "slab"}};
    for (const Case& c : cases) {
        DegreMiTravee d;
        try {
            d.calculer(c.fy, 0, c.fck);
            ADD_FAILURE() << "no error for " << c.cause;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
    }
}

// Span 790 cm under the ULS load of a 3 m strip of solid slab 3.5, finishes
// 1.0 and offices 3.0 kN/m2 on an IPE 400 (0.650 kN/m), q = 1.35 (13.5 +
// 0.650) + 1.5 x 9.0 = 32.603 kN/m, and a variable point load of 1.5 x 107.6
// = 161.4 kN at a = 570 cm. R1 = q L / 2 + P (L - a) / L = 128.782 + 44.947
// = 173.729 kN: the shear changes sign and the moment peaks at x = R1 / q =
// 532.86 cm, between the nodes of the model (every 790 / 60 = 13.17 cm) at
// 526.67 cm, whose moment is the largest of the nodes, and 539.83 cm.
// Studs SD 19 x 100 every 150 mm, P_Rd = 0.8 x 450 x pi x 19^2 / 4 / 1.25 =
// 81.66 kN (EN 1994-1-1 (6.18)). Right of the peak (790 - 532.86) / 15 =
// 17.14: 17 studs, where 18 stand right of the node at 526.67 cm. N_pl,a =
// 84.464 x 355 = 2998.46 kN (N_c,slab = 0.85 x 25 / 1.5 x 197.5 x 12 =
// 3357.5 kN); eta = 17 x 81.66 / 2998.46 = 0.463 < eta_min = 1 - (0.75 -
// 0.03 x 7.9) = 0.487: partial connection is not allowed (with 18 studs
// eta was 0.490).
TEST(DegreConnexion, StudsCountedFromThePeakOfTheMomentBetweenNodes) {
    const double L = 790, a = 570, q = 32.603, P = 16140;
    const double R1 = q * L / 2 + P * (L - a) / L;
    std::vector<double> noeuds;
    for (int i = 0; i <= 60; ++i)
        noeuds.push_back(L * i / 60);
    noeuds.insert(std::upper_bound(noeuds.begin(), noeuds.end(), a), a);
    std::vector<double> points;
    for (size_t e = 0; e + 1 < noeuds.size(); ++e) {
        points.push_back(noeuds[e]);
        points.push_back(noeuds[e + 1]);
    }
    DegreMiTravee d;
    d.p = poutreMixte(L);
    d.p.Connexions[1] = essai::zoneUnique(L, 15);
    d.p.Connecteur = essai::connecteurCloue(8166);
    d.p.Profil.Aire = 84.464;
    d.r = storeVide(points);
    for (int i = 1; i <= d.r.NombrePoints; ++i) {
        // The point load acts on the elements right of it; V = -dM/dx.
        const double x = points[static_cast<size_t>(i - 1)];
        const double milieu = (points[static_cast<size_t>(i % 2 == 1 ? i - 1 : i - 2)] +
                               points[static_cast<size_t>(i % 2 == 1 ? i : i - 1)]) / 2;
        const double charge = milieu > a ? P : 0;
        d.r.MomentsCas(2, 1, i) = R1 * x - q * x * x / 2 - charge * (x - a);
        d.r.EffortsTranchantsCas(2, 1, i) = -(R1 - q * x - charge);
    }
    EXPECT_NEAR(sectionUnique(d.p, d.r), R1 / q, 1e-6);
    EXPECT_NEAR(R1 / q, 532.86, 0.01);

    EXPECT_FALSE(d.calculer(3550));
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, R1 / q), 17 * 8166, 1e-6);
    EXPECT_NEAR(d.r.EtaConnexion, 17 * 8166 / 299847.2, 1e-6);
    const std::vector<std::string> l = d.suite();
    EXPECT_EQ(l[2], "\\T30T213 =  0.487");
    EXPECT_EQ(l[8], "\\T30T217 =  0.463   <  0.487");
}

// A point load: abscissa from the left support, cm, and value, daN.
struct Charge {
    double a, P;
};

// A simple span meshed in 60 equal elements, as the analysis meshes it when
// each point load stands within a fifth of an element of a node: no node is
// added, and a load less than 0.1 cm from a node goes on the node, farther it
// is shared by the lever rule between the two nodes of its element.
// charger() gives a load case, pattern 1, the statics of that model under a
// uniform load w (daN/cm) on the span and point loads, and names the loads in
// the case's record, where the analysis finds them. An unloaded left
// cantilever of lg cm in n0 elements may come first: its nodes, and the
// span's after them, are summed one element after another as the mesh sums
// them, and the loads of the span stand from the support's node, as the
// analysis places them.
struct PoutreMaillee {
    DegreMiTravee d;
    std::vector<double> noeuds, points;
    size_t appui = 0;  // the left support's node

    explicit PoutreMaillee(double L, double lg = 0, int n0 = 0) {
        d.p = poutreMixte(L, lg);
        noeuds.push_back(0);
        for (int i = 1; i <= n0; ++i)
            noeuds.push_back(noeuds.back() + lg / n0);
        appui = noeuds.size() - 1;
        for (int i = 1; i <= 60; ++i)
            noeuds.push_back(n0 == 0 ? L * i / 60 : noeuds.back() + L / 60);
        for (size_t e = 0; e + 1 < noeuds.size(); ++e) {
            points.push_back(noeuds[e]);
            points.push_back(noeuds[e + 1]);
        }
        d.r = storeVide(points);
    }

    void charger(int cas, double w, const std::vector<Charge>& charges) {
        const double L = d.p.Portees[1], h = L / 60, x0 = noeuds[appui];
        CasDeCharges& chargement = d.p.Chargements[cas];
        chargement.CasActif = FlagTrue;
        std::vector<double> nodales(noeuds.size(), 0.0);
        double R1 = w * L / 2;
        for (size_t k = 0; k < charges.size(); ++k) {
            const Charge& c = charges[k];
            chargement.FConcentrees(1, static_cast<int>(k + 1)) = c.P;
            chargement.XConcentrees(1, static_cast<int>(k + 1)) = c.a;
            R1 += c.P * (L - c.a) / L;
            const double x = x0 + c.a;
            const size_t n = appui + static_cast<size_t>(c.a / h);
            if (std::fabs(x - noeuds[n]) < 0.1) {
                nodales[n] += c.P;
            } else if (std::fabs(x - noeuds[n + 1]) < 0.1) {
                nodales[n + 1] += c.P;
            } else {  // the lever rule
                nodales[n] += c.P * (noeuds[n + 1] - x) / h;
                nodales[n + 1] += c.P * (x - noeuds[n]) / h;
            }
        }
        for (int i = 1; i <= d.r.NombrePoints; ++i) {
            // A nodal load acts on the elements right of its node; V = -dM/dx.
            const double x = points[static_cast<size_t>(i - 1)];
            const auto debut = static_cast<size_t>((i - 1) / 2);
            if (debut < appui)
                continue;  // the unloaded cantilever
            const double u = x - x0;
            double m = R1 * u - w * u * u / 2, v = R1 - w * u;
            for (size_t k = appui; k <= debut; ++k) {
                m -= nodales[k] * (x - noeuds[k]);
                v -= nodales[k];
            }
            d.r.MomentsCas(cas, 1, i) = m;
            d.r.EffortsTranchantsCas(cas, 1, i) = -v;
        }
        DefinirCasACalculer(d.p, d.r, 1);
    }
};

// Span 960 cm (elements of 16 cm), g (daN/cm) and one point load P (daN) at
// a, both in the permanent case, combination 1 taking it with 1.35.
struct PoutreChargeEntreNoeuds : PoutreMaillee {
    PoutreChargeEntreNoeuds(double g, double P, double a) : PoutreMaillee(960) {
        d.p.CombinaisonsELU[1].Facteurs[1] = 1.35;
        charger(1, g, {{a, P}});
    }
};

// The IPE 400 beam of the cases below: span 770 cm (elements of 12.833 cm,
// a fifth of one 2.567 cm), A = 84.464 cm2, flange 180 x 13.5 mm, S355,
// 1.35 G + 1.5 Q with G = 14.15 kN/m (slab, finishes, steel) and Q = 9.0
// kN/m: q = 1.35 x 14.15 + 1.5 x 9.0 = 32.6025 kN/m = daN/cm. Studs SD 19 x
// 100, P_Rd = 0.8 x 450 x pi x 19^2 / 4 / 1.25 = 81.66 kN (EN 1994-1-1
// (6.18)), one zone at spacing s. N_pl,a = 84.464 x 355 = 2998.47 kN below
// N_c,slab = 0.85 x 25 / 1.5 x 2 x 770 / 8 x 12 = 3272.5 kN; eta_min = 1 -
// (0.75 - 0.03 x 7.7) = 0.481 (EN 1994-1-1 (6.12)).
struct PoutreIPE400 : PoutreMaillee {
    PoutreIPE400(double s, const std::vector<Charge>& variables) : PoutreMaillee(770) {
        d.p.Profil.Aire = 84.464;
        d.p.Profil.Largeur = 18;
        d.p.Profil.EpaisseurSemelle = 1.35;
        d.p.Connexions[1] = essai::zoneUnique(770, s);
        d.p.Connecteur = essai::connecteurCloue(8166);
        d.p.CombinaisonsELU[1].Facteurs[1] = 1.35;
        d.p.CombinaisonsELU[1].Facteurs[2] = 1.5;
        charger(1, 14.15, {});
        charger(2, 9.0, variables);
    }
};

// Where the moment really peaks, by hand: R1 = q L / 2 + sum P (L - a) / L,
// the shear T = R1 - q x - (the loads left of x) changes sign under a load or
// at its zero between them (design values: x 1.35 on the 960 cm span, 1.35
// and 1.5 on the IPE 400).
TEST(SectionsMomentMaximal, WhereTheRealShearChangesSign) {
    struct Case {
        double g, P, a;
        double x;
        const char* quoi;
    } cases[] = {
        // R1 = 13680 + 963.48: T = 14643.48 - 28.5 x 511 = 79.98 left of the
        // load, -1980.02 right of it. The model, the load shared between 496
        // and 512, has its zero of shear at 509.289.
        {28.5, 2060, 511, 511, "the shear changes sign across a load off the nodes"},
        // R1 = 13680 + 2806.25: T = 1922.75 left of the load, -4077.25 right;
        // the model's peak is the node 512, which holds 5625 of the load.
        {28.5, 6000, 511, 511, "the load beside the node of the model's peak"},
        // R1 = 13680 + 1199.52; the load at 401 is shared by 400 and 416 and
        // T = R1 - 2060 - 28.5 x is 0 at 449.808, two elements away.
        {28.5, 2060, 401, 12819.520833 / 28.5, "a load away from the peak"},
        // 512.05 is within 0.1 cm of the node 512, where the model applies
        // it: R1 = 13680 + 961.23, T = 49.2 left of it and -2010.8 right.
        {28.5, 2060, 512.05, 512, "a load on a node"},
    };
    for (const Case& c : cases) {
        PoutreChargeEntreNoeuds b(c.g, c.P, c.a);
        EXPECT_NEAR(sectionUnique(b.d.p, b.d.r), c.x, 1e-4) << c.quoi;
    }
}

// A load exactly 0.1 cm from a node, behind a left cantilever: the span of
// 1200 cm (elements of 20 cm) starts at the node the mesh sums from six
// elements of 100 / 6 cm, 1e-14 cm beyond 100, and the analysis places the
// load at 100.1 cm from that node, 0.1 cm and a few 1e-14 cm from the node
// 100: shared by the lever rule, 9950 daN to the node 100 and 50 daN to the
// node 120 (P = 10000 daN, w = 1.62 daN/cm, both x 1.35). By hand R1 = 1.62 x
// 600 + 10000 x 1099.9 / 1200 = 10137.83 daN, T = R1 - 1.62 x 100.1 =
// +9975.67 left of the load and -24.33 right of it: the moment peaks under
// the load. The model's shear right of the node 100, 10137.83 - 162 - 9950 =
// 25.83, is 0 at 100 + 25.83 / 1.62 = 115.95, which the section would be if
// the load were taken on the node 100, as 100 + 100.1 from the end puts it.
TEST(SectionsMomentMaximal, ALoadAtTheOnNodeToleranceBehindACantilever) {
    PoutreMaillee b(1200, 100, 6);
    ASSERT_NE(b.noeuds[b.appui], 100.0);  // the sum of the cantilever's elements
    b.d.p.CombinaisonsELU[1].Facteurs[1] = 1.35;
    b.charger(1, 1.62, {{100.1, 10000}});
    EXPECT_NEAR(sectionUnique(b.d.p, b.d.r), 100.1, 1e-6);
}

// The studs counted up to where the moment really peaks, on the IPE 400 beam:
//
// One variable point load of 50 kN, 75 kN designed, at 373.07 cm, 0.903 cm
// right of the node 372.167 (no node of its own; 6972.1 daN go to 372.167
// and 527.9 daN to 385). R1 = 32.6025 x 385 + 7500 x 396.93 / 770 = 12551.96 +
// 3866.20 = 16418.16 daN; T = R1 - 32.6025 x 373.07 = +42.55 kN left of the
// load and 42.55 - 75 = -32.45 kN right of it: the moment peaks under the
// load. The model's shear changes sign at the node 372.167 (R1 - 32.6025 x
// 372.167 = 4284.6 left of it, 4284.6 - 6972.1 right). Studs every 213 mm
// stand at 10.65 + 21.3 k cm: the 18th at 372.75, between the node and the
// load, counts from the left up to the load, Int(373.07 / 21.3 - 0.51) + 1 =
// 18 (from the right Int(396.93 / 21.3 - 0.51) + 1 = 19). eta = 18 x 81.66 /
// 2998.47 = 0.490 >= 0.481: the plastic route is allowed, where the 17 studs
// up to the node gave 0.463 and the elastic route.
//
// Two variable point loads either side of the peak, both shared between the
// nodes 308 and 320.833: 55 kN (8250 daN designed) at 308.4 and 10 kN (1500
// daN) at 320.5. R1 = 12551.96 + 8250 x 461.6 / 770 + 1500 x 449.5 / 770 =
// 12551.96 + 4945.71 + 875.65 = 18373.33 daN; between the loads T = R1 - 8250
// - 32.6025 x = 10123.33 - 32.6025 x, +68.7 at 308.4 and -325.8 at 320.5, 0
// at x* = 310.508, where the moment peaks. Studs every 176.7 mm stand at
// 8.835 + 17.67 k: the 18th at 309.225, between the first load and the peak.
// Up to the peak Int(310.508 / 17.67 - 0.51) + 1 = 18 from the left,
// Int(459.492 / 17.67 - 0.51) + 1 = 26 from the right: eta = 18 x 81.66 /
// 2998.47 = 0.490 >= 0.481. Under the first load only 17 studs stand on its
// left (0.463), under the second 25 on its right.
TEST(DegreConnexion, StudsCountedUpToWhereTheRealShearChangesSign) {
    struct Case {
        double s;
        std::vector<Charge> charges;
        double x;
        const char* quoi;
    } cases[] = {
        {21.3, {{373.07, 5000}}, 373.07, "under a load off the nodes"},
        {17.67, {{308.4, 5500}, {320.5, 1000}}, 10123.326136 / 32.6025, "between two loads"},
    };
    EXPECT_NEAR(cases[1].x, 310.508, 1e-3);
    for (const Case& c : cases) {
        PoutreIPE400 b(c.s, c.charges);
        DegreMiTravee& d = b.d;
        EXPECT_NEAR(sectionUnique(d.p, d.r), c.x, 1e-6) << c.quoi;
        EXPECT_TRUE(d.calculer(3550)) << c.quoi;
        EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, c.x), 18 * 8166, 1e-6) << c.quoi;
        EXPECT_NEAR(d.r.EtaConnexion, 18 * 8166 / 299847.2, 1e-6) << c.quoi;
        const std::vector<std::string> l = d.suite();
        ASSERT_GT(l.size(), 12u) << c.quoi;
        EXPECT_EQ(l[2], "\\T30T213 =  0.481") << c.quoi;
        EXPECT_EQ(l[4], "\\T30F\\-T214\\= \\T40=\\D55 2998.47\\t kN") << c.quoi;
        EXPECT_EQ(l[6], "\\T30F\\-T216\\= \\T40=\\D55 3272.50\\t kN") << c.quoi;
        EXPECT_EQ(l[8], "\\T30T217 =  0.490   >  0.481") << c.quoi;
        EXPECT_EQ(l[12], "\\T30\\GT220\\g") << c.quoi;
    }
}

// The IPE 400 beam with studs every 213 mm under two combinations: 1, its
// uniform q = 32.6025 daN/cm, peaking at mid-span with q L^2 / 8 = 241.63
// kN.m; 2, 1.35 G = 19.1025 daN/cm and a second variable point load of
// 1.5 x 34 = 51 kN at 300 cm (shared by the nodes 295.17 and 308). By hand
// for combination 2: R1 = 19.1025 x 385 + 5100 x 470 / 770 = 7354.46 +
// 3112.99 = 10467.45 daN, the shear 10467.45 - 19.1025 x 300 = +4736.7 left
// of the load and -363.3 right of it, so it peaks under the load with
// 10467.45 x 300 - 19.1025 x 300^2 / 2 = 228.06 kN.m, below combination 1's
// largest moment. Studs at 10.65 + 21.3 k: up to 385 cm Int(385 / 21.3 -
// 0.51) + 1 = 18 on either side, eta = 18 x 81.66 / 2998.47 = 0.490 >=
// 0.481; up to 300 cm Int(300 / 21.3 - 0.51) + 1 = 14 (22 from the right),
// eta = 14 x 81.66 / 2998.47 = 0.381 < 0.481. The smaller degree governs:
// the elastic route, where the largest moment alone allowed the plastic one.
TEST(DegreConnexion, TheSmallestDegreeOfThePeaksOfEveryCombinationGoverns) {
    PoutreIPE400 b(21.3, {});
    DegreMiTravee& d = b.d;
    Combinaison& deux = d.p.CombinaisonsELU[2];
    deux.Active = FlagTrue;
    deux.Facteurs[1] = 1.35;
    deux.Facteurs[2] = 1.5;
    b.charger(3, 0, {{300, 3400}});
    const std::vector<double> sections = SectionsMomentMaximal(d.p, d.r, 1);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_NEAR(sections[0], 385, 1e-6);
    EXPECT_NEAR(sections[1], 300, 1e-6);

    EXPECT_FALSE(d.calculer(3550));
    EXPECT_NEAR(d.r.EtaConnexion, 14 * 8166 / 299847.2, 1e-6);
    const std::vector<std::string> l = d.suite();
    ASSERT_GT(l.size(), 12u);
    EXPECT_EQ(l[2], "\\T30T213 =  0.481");
    EXPECT_EQ(l[8], "\\T30T217 =  0.381   <  0.481");
    EXPECT_EQ(l[12], "\\T30\\GT221\\g");
}

// The two combinations of the beam above, studs every 165 mm, and a flange
// plate 15 x 200 mm, 100 cm long, centred on the span (335 to 435 cm): it
// covers combination 1's peak at 385 cm, not combination 2's at 300. By hand
// (P_Rd = 81.66 kN, Le = 7.7 m, eta_min = 0.481 without the plate):
// - at 300, Int(300 / 16.5 - 0.51) + 1 = 18 studs, eta = 18 x 81.66 /
//   2998.47 = 0.490 >= 0.481;
// - at 385, 23 studs; N_pl,a = (84.464 + 30) x 355 = 4063.47 kN above N_c,slab
//   = 3272.5 kN, eta = 23 x 81.66 / 3272.5 = 0.574; Af,inf / Af,sup = (30 +
//   24.3) / 24.3 = 2.2346, eta_min = 0.481 + (0.8155 - 0.481) x 1.2346 / 2 =
//   0.687 (EN 1994-1-1 (6.13)), so 0.574 < 0.687;
// - at the plate's ends, where the moment sags in both combinations, with
//   the plate's force and minimum: at 335 Int(335 / 16.5 - 0.51) + 1 = 20
//   studs from the left (26 from the right), eta = 20 x 81.66 / 3272.5 =
//   0.499 < 0.687, the least margin; at 435 the same 20 from the right.
// The smaller degree, 0.490, passes its minimum; the sections under the
// plate do not reach their own and refuse the plastic route.
TEST(DegreConnexion, ASectionUnderAFlangePlateFailingItsOwnMinimumGoverns) {
    PoutreIPE400 b(16.5, {});
    DegreMiTravee& d = b.d;
    Combinaison& deux = d.p.CombinaisonsELU[2];
    deux.Active = FlagTrue;
    deux.Facteurs[1] = 1.35;
    deux.Facteurs[2] = 1.5;
    b.charger(3, 0, {{300, 3400}});
    d.p.Renfort.RenfortPresent = FlagTrue;
    d.p.Renfort.LongueurRenfort = 100;
    d.p.Renfort.EpaisseurRenfort = 1.5;
    d.p.Renfort.LargeurRenfort = 20;
    ASSERT_EQ(SectionsMomentMaximal(d.p, d.r, 1), (std::vector<double>{385, 300}));
    ASSERT_EQ(SectionsCritiquesConnexion(d.p, d.r, 1), (std::vector<double>{385, 300, 335, 435}));

    EXPECT_FALSE(d.calculer(3550, 3550));
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 300), 18 * 8166, 1e-6);
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 385), 23 * 8166, 1e-6);
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 335), 20 * 8166, 1e-6);
    EXPECT_NEAR(d.r.EtaConnexion, 20 * 8166 / 327250.0, 1e-6);
    attendreRefus(d.suite(), "0.687", "4063.47", "0.499");
}

// The two-load beam with a flange plate 5 x 80 mm, 152 cm long, centred on
// the span: its ends at 309 and 461 cm. The left end stands between the
// first load (308.4) and the peak (310.508), with the 18th stud (309.225)
// between the end and the peak. Under the plate Af,inf / Af,sup = (4.0 +
// 24.3) / 24.3 = 1.165, eta_min = 0.481 + (0.8155 - 0.481) x 0.165 / 2 =
// 0.509 (eta3 = 1 - (0.30 - 0.015 x 7.7) = 0.8155, EN 1994-1-1 (6.13));
// N_pl,a = (84.464 + 4.0) x 355 = 3140.47 kN, below N_c,slab = 3272.5 kN. At
// the peak eta = 18 x 81.66 / 3140.47 = 0.468 < 0.509. The plate's end is a
// critical section of its own (EN 1994-1-1 6.1.1(4)) with the same minimum
// and force and one stud fewer, Int(309 / 17.67 - 0.51) + 1 = 17 (26 from
// the right; the end at 461 has 17 from the right): eta = 17 x 81.66 /
// 3140.47 = 0.442 < 0.509 sets the degree. The first load, outside the
// plate, with 17 studs, 17 x 81.66 / 2998.47 = 0.463 < 0.481, does not.
TEST(DegreConnexion, PlateEndingBetweenALoadAndThePeakSetsTheDegree) {
    PoutreIPE400 b(17.67, {{308.4, 5500}, {320.5, 1000}});
    DegreMiTravee& d = b.d;
    d.p.Renfort.RenfortPresent = FlagTrue;
    d.p.Renfort.LongueurRenfort = 152;
    d.p.Renfort.EpaisseurRenfort = 0.5;
    d.p.Renfort.LargeurRenfort = 8;
    EXPECT_FALSE(d.calculer(3550, 3550));
    EXPECT_NEAR(d.r.EtaConnexion, 17 * 8166 / 314047.2, 1e-6);
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 309), 17 * 8166, 1e-6);
    attendreRefus(d.suite(), "0.509", "3140.47", "0.442");
}

// The beam of the findings: IPE 400 S355 (A = 84.464 cm2, flange 180 x 13.5
// mm) over 8.4 m (elements of 14 cm), a flange plate 200 x 20 mm, 120 cm
// long, centred (its ends at 360 and 480 cm), studs every 180 mm (at 9 +
// 18 k), a slab of 14 cm C30/37. 1.35 G + 1.5 Q with G = 14.15 kN/m, Q =
// 9.0 kN/m and a variable point load of 80 kN at a: q = 32.6025 daN/cm, P =
// 12000 daN. At a = 480.3, just beyond the plate, R1 = 32.6025 x 420 + 12000
// x 359.7 / 840 = 18831.62 daN, the shear +3172.6 left of the load and
// -8827.4 right of it: the moment peaks under the load, outside the plate.
// By hand (P_Rd = 81.66 kN, EN 1994-1-1 (6.18); Le = 8.4 m):
// - the peak: Int(359.7 / 18 - 0.51) + 1 = 20 studs from the right (27 from
//   the left); N_pl,a = 84.464 x 355 = 2998.47 kN below N_c,slab = 0.85 x 30
//   / 1.5 x 200 x 14 = 4760 kN (b_eff the fixture's 2 x 100 cm, below 2 x
//   840 / 8); eta = 20 x 81.66 / 2998.47 = 0.545 >= eta_min = 1 - (0.75 -
//   0.03 x 8.4) = 0.502 (6.12);
// - the plate's ends, where the moment sags (at 480, 0.3 cm from the peak,
//   99.9 % of its moment): 20 studs each (Int(360 / 18 - 0.51) + 1 from the
//   nearer support, 27 from the farther); with the plate's fy passed as 355
//   (the run with the project takes 345 at 20 mm, EN 10025-2), N_pl,a =
//   2998.47 + 40 x 355 = 4418.47 kN (< 4760);
//   eta = 20 x 81.66 / 4418.47 = 0.370; Af,inf / Af,sup = (40 + 24.3) / 24.3
//   = 2.646, eta3 = 1 - (0.30 - 0.015 x 8.4) = 0.826, eta_min = 0.502 +
//   (0.826 - 0.502) x 1.646 / 2 = 0.769 (6.13): the plastic route is refused.
// With the load at 479.7, inside the plate, the peak itself has those
// figures. Either side of the end, the same verdict.
TEST(DegreConnexion, APlateEndWhereTheMomentSagsMustReachThePlatesMinimum) {
    for (double a : {480.3, 479.7}) {
        SCOPED_TRACE(a);
        PoutreMaillee b(840);
        DegreMiTravee& d = b.d;
        d.p.Profil.Aire = 84.464;
        d.p.Profil.Largeur = 18;
        d.p.Profil.EpaisseurSemelle = 1.35;
        d.p.EpaisseurDalle = 14;
        d.p.Connexions[1] = essai::zoneUnique(840, 18);
        d.p.Connecteur = essai::connecteurCloue(8166);
        d.p.Renfort.RenfortPresent = FlagTrue;
        d.p.Renfort.LongueurRenfort = 120;
        d.p.Renfort.EpaisseurRenfort = 2;
        d.p.Renfort.LargeurRenfort = 20;
        d.p.CombinaisonsELU[1].Facteurs[1] = 1.35;
        d.p.CombinaisonsELU[1].Facteurs[2] = 1.5;
        b.charger(1, 14.15, {});
        b.charger(2, 9.0, {{a, 8000}});
        EXPECT_EQ(SectionsCritiquesConnexion(d.p, d.r, 1), (std::vector<double>{a, 360, 480}));

        EXPECT_FALSE(d.calculer(3550, 3550, 300, 330000));
        EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, a), 20 * 8166, 1e-6);
        EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 360), 20 * 8166, 1e-6);
        EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 480), 20 * 8166, 1e-6);
        EXPECT_NEAR(d.r.EtaConnexion, 20 * 8166 / 441847.2, 1e-6);
        attendreRefus(d.suite(), "0.769", "4418.47", "0.370");
        EXPECT_EQ(d.suite().at(6), "\\T30F\\-T216\\= \\T40=\\D55 4760.00\\t kN");
    }
}

// Which plate ends are checked: on a 1200 cm span (points every 300 cm, the
// moments given at them, linear between), a plate of 400 cm has its ends at
// 400 and 800 cm; the moment there is 1/3 of the way from the value at 300
// to that at 600 (or from 900 to 600).
TEST(SectionsCritiquesConnexion, ThePlatesEndsWhereTheMomentSags) {
    struct Case {
        double longueur;         // of the plate, 0 = none
        std::vector<double> m;   // at 300, 600, 900 cm, combination 1 (G + Q1)
        std::vector<double> m2;  // the same, combination 2 (G alone; empty = inactive)
        std::vector<double> x;
        const char* quoi;
    } cases[] = {
        {400, {5e5, 8e5, 5e5}, {}, {600, 400, 800}, "sagging at both ends"},
        {400, {-2e5, 1e5, -2e5}, {}, {600}, "hogging at both ends: -1e5"},
        {400, {-2e5, 1e5, -0.2e5}, {}, {600, 800}, "sagging at one end: +0.2e5 at 800"},
        {400, {-2e5, 1e5, -2e5}, {-0.2e5, 1e5, -0.2e5}, {600, 400, 800},
         "sagging (+0.2e5) under the second combination only"},
        {1200, {5e5, 8e5, 5e5}, {}, {600}, "a plate over the whole span has no end in it"},
        {0, {5e5, 8e5, 5e5}, {}, {600}, "no plate"},
    };
    for (const Case& c : cases) {
        ProjectData p = poutreMixte(1200);
        p.Renfort.RenfortPresent = toFlag(c.longueur > 0);
        p.Renfort.LongueurRenfort = c.longueur;
        Results r = storeVide({0, 300, 300, 600, 600, 900, 900, 1200});
        const std::vector<double> g = c.m2.empty() ? std::vector<double>(3, 0.0) : c.m2;
        for (int i = 0; i < 3; ++i) {
            // Points 2, 4, 6 end the elements and 3, 5, 7 start the next ones.
            for (int point : {2 * i + 2, 2 * i + 3}) {
                r.MomentsCas(1, 1, point) = g[static_cast<size_t>(i)];
                r.MomentsCas(2, 1, point) = c.m[static_cast<size_t>(i)] - g[static_cast<size_t>(i)];
            }
        }
        if (!c.m2.empty()) {
            // Row 2 leads the second variable case: it is designed only while that case is on.
            p.Chargements[3].CasActif = FlagTrue;
            p.CombinaisonsELU[2].Active = FlagTrue;
            p.CombinaisonsELU[2].Facteurs[1] = 1;
            p.CombinaisonsELU[2].Facteurs[2] = 0;
            p.CombinaisonsELU[2].Facteurs[3] = 0;
        }
        EXPECT_EQ(SectionsCritiquesConnexion(p, r, 1), c.x) << c.quoi;
    }
}

// IPE 450 S355 (A = 0.8584 x 2.1^2 + 42.08 x 0.94 + 2 x 19 x 1.46 = 98.8208
// cm2, N_pl,a = 98.8208 x 355 = 3508.14 kN; N_c,slab = 0.85 x 25 / 1.5 x 200 x
// 14 = 3966.7 kN), span 9.6 m, g = 28.5 kN/m and a permanent point load of 20.6
// kN at 5.11 m, 1.35 on both: the model's shear is 0 at 509.289 cm, the moment
// really peaks under the load (the shear 1.35 (14643.48 - 28.5 x 511) > 0 left
// of it, 1.35 (79.98 - 2060) < 0 right of it). Zones from the left: 237 cm at
// 15.8 (15 studs), 528 cm at 17.6 (30), 195 cm at 15 (13); P_Rd = 69.41 kN. The
// stud of zone 2 at 765 - 8.8 - 14 x 17.6 = 509.8 cm stands between the two
// sections. From the right: 13 + Int((960 - 509.289 - 195) / 17.6 - 0.51) + 1 =
// 13 + 15 = 28 studs, under the load 13 + Int(254 / 17.6 - 0.51) + 1 = 27; from
// the left 15 + 15 = 30 and 15 + 16 = 31. eta = 27 x 69.41 / 3508.14 = 0.534 <
// eta_min = 1 - (0.75 - 0.03 x 9.6) = 0.538 (EN 1994-1-1 (6.12)): counted from
// the model's zero of the shear, 28 studs gave 0.554 and the plastic route.
TEST(DegreConnexion, StudsCountedUnderAPointLoadSharedBetweenTwoNodes) {
    PoutreChargeEntreNoeuds b(28.5, 2060, 511);
    DegreMiTravee& d = b.d;
    EXPECT_NEAR(sectionUnique(d.p, d.r), 511, 1e-6);
    d.p.EpaisseurDalle = 14;
    d.p.Profil.Aire = 98.8208;
    d.p.Connecteur = essai::connecteurCloue(6941);
    ConnexionTravee& c = d.p.Connexions[1];
    c.NombreZones = 3;
    const struct {
        double longueur, espacement;
        int nombre;
    } zones[] = {{237, 15.8, 15}, {528, 17.6, 30}, {195, 15, 13}};
    for (int j = 1; j <= 3; ++j) {
        c.LongueursZones[j] = zones[j - 1].longueur;
        c.EspacementsZones[j] = zones[j - 1].espacement;
        c.NombresRangees[j] = 1;
        c.NombresConnecteurs[j] = zones[j - 1].nombre;
    }

    EXPECT_FALSE(d.calculer(3550));
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 14514.729167 / 28.5), 28 * 6941, 1e-6);
    EXPECT_NEAR(EffortConnexionAbscisse(d.p, d.r, 511), 27 * 6941, 1e-6);
    EXPECT_NEAR(d.r.EtaConnexion, 27 * 6941 / 350813.84, 1e-6);
    // After the P_Rd list of the three zones (seven lines).
    const std::vector<std::string> l = d.suite();
    ASSERT_GT(l.size(), 12u);
    EXPECT_EQ(l[4], "\\GT212\\g");
    EXPECT_EQ(l[6], "\\T30T213 =  0.538");
    EXPECT_EQ(l[8], "\\T30F\\-T214\\= \\T40=\\D55 3508.14\\t kN");
    EXPECT_EQ(l[12], "\\T30T217 =  0.534   <  0.538");
}

}  // namespace
}  // namespace zel
