// The summary and conclusion lines of the note, against lines written by hand
// from their layout; the note texts are "T<n>".

#include "driver/NoteSummaries.h"

#include "mechanics/tests/KeyedMessageRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zel {
namespace {

TextesNote textesNumerotes() {
    TextesNote t;
    for (int n = 1; n <= NombreTextesNote; ++n)
        t.Textes[n] = "T" + std::to_string(n);
    return t;
}

const TextesNote T = textesNumerotes();

ProjectData poutre(int type) {
    ProjectData p;
    p.TypePoutre = type;
    return p;
}

std::string muCr(const ProjectData& p, int phase, double valeur) {
    ProjectData q = p;
    (phase == 0 ? q.CombinaisonsConstruction[1] : q.CombinaisonsELU[1]).MuCr[2] = valeur;
    std::ostringstream note;
    NoteMuCr(note, T, q, phase, 1, 2);
    return note.str();
}

TEST(NoteSummaries, MuCrLineAndItsWarning) {
    const std::string tete = "\\T30\\GT201\\g \r\n\r\n";
    EXPECT_EQ(muCr(poutre(1), 1, 1.0), tete + "\\T55\\I\\Pm\\p\\i\\-cr\\= =  1.00 (T202)\r\n\r\n\r\n");
    EXPECT_EQ(muCr(poutre(1), 1, 0.999),
              tete + "\\T55\\I\\Pm\\p\\i\\-cr\\= =  1.00 \\G< 1 !!!\\g (T202)\r\n\r\n\r\n");
    // The construction phase of a composite beam reads its one combination.
    EXPECT_EQ(muCr(poutre(2), 0, 12.345), tete + "\\T55\\I\\Pm\\p\\i\\-cr\\= =  12.35 (T202)\r\n\r\n\r\n");
    // No block in the final phase of a composite beam, nor with a flange
    // held all along.
    EXPECT_EQ(muCr(poutre(2), 1, 0.5), "");
    ProjectData tenue = poutre(1);
    tenue.MaintienContinu = -1;
    EXPECT_EQ(muCr(tenue, 0, 0.5), "");
}

std::string syntheseCombinaison(int type, const SyntheseCombinaison& s) {
    std::ostringstream note;
    NoteSyntheseCombinaison(note, type, s);
    return note.str();
}

TEST(NoteSummaries, CombinationSummary) {
    // 12345678 daN.cm = 1234.57 kN.m at 300 cm; -2500000 = -250.00 kN.m;
    // 4567.8 daN = 45.68 kN.
    SyntheseCombinaison s;
    s.Mplus = 12345678;
    s.Mmoins = -2500000;
    s.Vmax = -4567.8;
    s.GammaM = 0.9876;
    s.xM = 300;
    s.GammaV = 0.5;
    s.xV = 0;
    s.GammaMV = 0.25;
    s.xMV = 612.5;
    s.GammaLT = 0.01;
    s.GammaS = 0.7;
    s.GammaVh = 0.0101;
    const std::string attendu =
        "\\T06M\\-Ed,max\\=(+) =\\D23 1234.57\\t kN.m\\T30M\\-Ed,max\\=(-) =\\D45 -250.00\\t kN.m"
        "\\T55\\PG\\p\\-M\\= =\\D66 0.988\\t\\T70(x =  3.000 m)\r\n\r\n"
        "\\T06V\\-Ed,max\\= =\\D23 -45.68\\t kN\\T55\\PG\\p\\-V\\= =\\D66 0.500\\t\\T70(x =  0.000 m)\r\n\r\n"
        "\\T55\\PG\\p\\-MV\\= =\\D66 0.250\\t\\T70(x =  6.125 m)\r\n\r\n";
    // A buckling ratio of 0.01 is left out; the slab ratios show on a
    // composite beam only, each above 0.01.
    EXPECT_EQ(syntheseCombinaison(2, s), attendu +
                                             "\\T55\\PG\\p\\-s\\= =\\D66 0.700\\t\r\n\r\n"
                                             "\\T55\\PG\\p\\-Vh\\= =\\D66 0.010\\t\r\n\r\n"
                                             "\r\n\r\n");
    EXPECT_EQ(syntheseCombinaison(1, s), attendu + "\r\n\r\n");
    s.GammaLT = 0.0101;
    EXPECT_NE(syntheseCombinaison(1, s).find("\\T55\\PG\\p\\-LT\\= =\\D66 0.010\\t\r\n\r\n"),
              std::string::npos);
}

TEST(NoteSummaries, NegativeMomentShownOnlyWhenNotNegligible) {
    SyntheseCombinaison s;
    s.Mplus = 1e6;
    s.Mmoins = -1;  // exactly -Mplus / 1e6: negligible
    EXPECT_EQ(syntheseCombinaison(1, s).find("(-)"), std::string::npos);
    s.Mmoins = -1.01;
    EXPECT_NE(syntheseCombinaison(1, s).find("(-) =\\D45 0.00\\t kN.m"), std::string::npos);
    s.Mplus = 0;
    s.Mmoins = -0.001;
    EXPECT_NE(syntheseCombinaison(1, s).find("(-)"), std::string::npos);
    s.Mmoins = 0;
    EXPECT_EQ(syntheseCombinaison(1, s).find("(-)"), std::string::npos);
}

std::string syntheseGenerale(int type, const SyntheseGenerale& s) {
    std::ostringstream note;
    NoteSyntheseGenerale(note, T, type, s);
    return note.str();
}

TEST(NoteSummaries, PhaseSummaryMarksRatiosAbove1_0001) {
    SyntheseGenerale s;
    s.GammaM = 1.0001;
    s.GammaV = 1.0002;
    s.GammaMV = 0.5;
    EXPECT_EQ(syntheseGenerale(1, s),
              "\\GT177\\T55\\PG\\p\\-M.max\\= = \\D70 1.000\\t\\g\r\n\r\n"
              "\\GT178\\T55\\PG\\p\\-V.max\\= = \\D70 1.000\\t\\T72> 1 !\\g\r\n\r\n"
              "\\GT179\\T55\\PG\\p\\-MV.max\\= = \\D70 0.500\\t\\g\r\n\r\n");
    // 23456789 daN.cm at mid-span: 2345.68 kN.m; buckling above 0.01; the
    // slab ratios of a composite beam above 0.
    s.MplMilieu = 23456789;
    s.GammaLT = 1.2;
    s.GammaS = 0.001;
    s.GammaVh = 0;
    const std::string composite = syntheseGenerale(2, s);
    EXPECT_TRUE(composite.starts_with("\\GT176\\T55M\\-pl.Rd\\= = \\D70 2345.68\\t kN.m\\g\r\n\r\n\r\n"))
        << composite;
    EXPECT_NE(composite.find("\\GT180\\T55\\PG\\p\\-LT.max\\= = \\D70 1.200\\t\\T72> 1 !\\g\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(composite.find("\\GT181\\T55\\PG\\p\\-s.max\\= = \\D70 0.001\\t\\g\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(composite.find("T182"), std::string::npos);
    EXPECT_EQ(syntheseGenerale(1, s).find("T181"), std::string::npos);
    s.GammaLT = 0.01;
    EXPECT_EQ(syntheseGenerale(1, s).find("T180"), std::string::npos);
}

TEST(NoteSummaries, ConnectionBelowTheMinimumDegreeTellsItsElasticRoute) {
    // Below the minimum degree the connection is checked elastically: the
    // summary names that route with its ratio, and asks for more connectors
    // only where the route fails or gave no ratio (the texts' keys stand in
    // for a language file).
    SyntheseGenerale s;
    s.GammaM = s.GammaV = s.GammaMV = 0.5;
    s.connexionElastique = true;
    const std::string route = "\\GSYNTHESECONNEXIONELASTIQUE : \\T55\\PG\\p\\-s.max\\= = \\D70";
    const std::string instruction = "\\G>>> \\LT223\\l\\g\r\n\r\n";
    struct Cas {
        double GammaS;
        std::string attendu;
        bool admise;
    } cas[] = {
        {0.853, route + " 0.853\\t\\g\r\n\r\n", true},
        {1.2, route + " 1.200\\t\\T72> 1 !\\g\r\n\r\n" + instruction, true},
        {0, route + " 0.000\\t\\g\r\n\r\n" + instruction, false},
    };
    for (const Cas& c : cas) {
        s.GammaS = c.GammaS;
        const std::string note = syntheseGenerale(2, s);
        EXPECT_TRUE(note.ends_with(c.attendu)) << note;
        EXPECT_EQ(note.find("T181"), std::string::npos);
        EXPECT_EQ(s.connexionAdmise(), c.admise);
    }
}

std::string conclusions(const ProjectData& p, const Verdicts& v, const std::vector<std::string>& reserves = {}) {
    std::ostringstream note;
    NoteConclusions(note, T, p, v, reserves);
    return note.str();
}

TEST(NoteSummaries, Conclusions) {
    const std::string regle = "\\G\\C50----------------------------\\t\r\n\r\n";
    ProjectData mixte = poutre(2);
    EXPECT_EQ(conclusions(mixte, {true, false, false, false}),
              regle + "\\GT329\r\n\r\n\\GT332\r\n\r\n\r\n\\g\r\n");
    // Fully propped: no construction verdict. Fire: its addition and verdict.
    mixte.Etaiement.TypeEtaiement = 1;
    mixte.DonneesFeu.CalculFeu = -1;
    EXPECT_EQ(conclusions(mixte, {false, true, false, true}),
              regle + "\\GT331, T337\r\n\r\n\\GT338\r\n\r\n\\g\r\n");
    // The warnings of the fire part under the fire verdict, whatever it is.
    EXPECT_EQ(conclusions(mixte, {false, true, false, false}, {"R1", "R2"}),
              regle + "\\GT331, T337\r\n\r\n\\GT339\r\n\\GR1\r\n\\GR2\r\n\r\n\\g\r\n");
    EXPECT_EQ(conclusions(poutre(1), {false, true, false, false}), regle + "\\GT333\r\n\r\n\r\n\\g\r\n");
    ProjectData integree = poutre(4);
    integree.DonneesFeu.CalculFeu = -1;
    EXPECT_EQ(conclusions(integree, {false, false, true, false}),
              regle + "\\GT334, T337\r\n\r\n\\GT335\r\n\r\n\\GT339\r\n\r\n\\g\r\n");
}

// A check the run did not make gets neither verdict: no serviceability row
// in use (every beam type says so, a slim-floor beam in place of its SLS
// verdict), or a fire resistance not worked out.
TEST(NoteSummaries, ConclusionsOfChecksNotMade) {
    KeyedMessageRecorder messages({"ELSNONVERIFIES", "FEUNONVERIFIE"});
    const std::string regle = "\\G\\C50----------------------------\\t\r\n\r\n";
    const std::string sansELS = "\\GELSNONVERIFIES|\r\n\r\n";
    const std::string sansFeu = "\\GFEUNONVERIFIE|\r\n";
    Verdicts v{true, true, true, true, false, false};
    ProjectData mixte = poutre(2);
    mixte.DonneesFeu.CalculFeu = -1;
    EXPECT_EQ(conclusions(mixte, v), regle + "\\GT329\r\n\r\n\\GT331, T337\r\n\r\n" + sansELS + sansFeu + "\r\n\\g\r\n");
    EXPECT_EQ(conclusions(poutre(1), v), regle + "\\GT333\r\n\r\n" + sansELS + "\r\n\\g\r\n");
    ProjectData integree = poutre(3);
    integree.DonneesFeu.CalculFeu = -1;
    EXPECT_EQ(conclusions(integree, v), regle + "\\GT333, T337\r\n\r\n" + sansELS + sansFeu + "\r\n\\g\r\n");
    // Only the fire resistance not worked out.
    v.serviceVerifie = true;
    EXPECT_EQ(conclusions(integree, v), regle + "\\GT333, T337\r\n\r\n\\GT335\r\n\r\n" + sansFeu + "\r\n\\g\r\n");
    EXPECT_TRUE(messages.vus().empty());
}

TEST(NoteSummaries, ARatioOfOneSatisfiesItsCheck) {
    EXPECT_TRUE(RatioSatisfait(1.0));
    EXPECT_TRUE(RatioSatisfait(1.00000001));  // the same Single as 1.0
    EXPECT_FALSE(RatioSatisfait(1.00001));
    EXPECT_TRUE(RatioSatisfait(0));
}

}  // namespace
}  // namespace zel
