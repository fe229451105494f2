#include "analysis/NoteTables.h"

#include "AnalysisFixture.h"
#include "NoteLines.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace zel {
namespace {

using essai::lignes;

std::string f(double valeur, const char* masque) { return FormaterValeur(valeur, masque); }

TextesAnalyse textes() {
    TextesAnalyse t;
    for (int i = 1; i <= 22; ++i)
        t.Textes[i] = "T" + std::to_string(i);
    return t;
}

// Three nodes at 0, 300 and 600 cm, supported at nodes 1 and 3.
ModeleAnalyse petitModele() {
    ModeleAnalyse m;
    m.NombreNoeuds = 3;
    m.NombreElements = 2;
    m.AbscissesNoeuds.redim(1, 3);
    m.OrdonneesNoeuds.redim(1, 3);
    DimensionnerTableaux(m, 3, 2);
    for (int n = 1; n <= 3; ++n)
        m.AbscissesNoeuds[n] = 300 * (n - 1);
    m.RessortsNoeuds(2, 1) = RessortAppui;
    m.RessortsNoeuds(2, 3) = RessortAppui;
    for (int e = 1; e <= 2; ++e) {
        m.NoeudsElements(1, e) = e;
        m.NoeudsElements(2, e) = e + 1;
        m.LongueursElements[e] = 300;
        m.AiresElements[e] = 53.8;
        m.InertiesElements[e] = 8356;
    }
    return m;
}

Settings options(bool donnees, bool resultats) {
    Settings s;
    s.OptionsResultats[0] = donnees ? -1 : 0;
    s.OptionsResultats[1] = resultats ? -1 : 0;
    return s;
}

TEST(NoteTables, ModelTable) {
    std::ostringstream note;
    AfficherModele(note, options(true, false), textes(), petitModele());
    const auto l = lignes(note.str());
    // Blank, heading, blank, captions, blank, 3 nodes (the first closing line
    // ends the last), blank.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "\\G" + f(3, "###0") + " T1 - " + f(2, "###0") + " T2\\g");
    EXPECT_EQ(l[1], "\\G    3 T1 -     2 T2\\g");
    EXPECT_EQ(l[3], "\\G\\D08T3\\t \\D17X (mm)\\t \\D26Y (mm)\\t\\D50T4\\t \\D57T6\\t \\D65T7"
                    "\\t \\D72L (mm)\\t \\D79A (cm\\+2\\=)\\t \\D86I\\-y\\= (cm\\+4\\=)\\t\\g");
    // Node 2 at 300 cm = 3000 mm, no support; element 2 from node 2 to 3,
    // 3000 mm long.
    EXPECT_EQ(l[6], "\\D08\\G" + f(2, "##0") + "\\g\\t\\D17" + f(3000, "######0.") + "\\t\\D26" +
                        f(0, "######0.") + "\\t\\D35-\\t\\D50\\G" + f(2, "##0") + "\\g\\t\\D57" +
                        f(2, "####0") + "\\t\\D65" + f(3, "####0") + "\\t\\D72" +
                        f(3000, "#####0.") + "\\t\\D79" + f(53.8, "#####0.00") + "\\t\\D86" +
                        f(8356, "#########0.") + "\\t");
    EXPECT_NE(l[6].find("    53.80"), std::string::npos);
    // The last node carries the support mark and no element.
    EXPECT_EQ(l[7], "\\D08\\G" + f(3, "##0") + "\\g\\t\\D17" + f(6000, "######0.") + "\\t\\D26" +
                        f(0, "######0.") + "\\t\\D35T5\\t");
    EXPECT_EQ(l[8], "");
}

TEST(NoteTables, LoadTablesOnlyForLoadedNodesAndElements) {
    ModeleAnalyse m = petitModele();
    std::ostringstream vide;
    AfficherChargesNodales(vide, options(true, true), textes(), m);
    AfficherChargesElements(vide, options(true, true), textes(), m);
    EXPECT_TRUE(vide.str().empty());  // no table, not even its title

    m.ForcesNodales[5] = -1500;  // vertical load at node 2, daN
    m.ChargesTransversalesElements(2, 0) = -2.5;
    m.ChargesTransversalesElements(2, 1) = -4;
    std::ostringstream note;
    AfficherChargesNodales(note, options(true, false), textes(), m);
    AfficherChargesElements(note, options(true, false), textes(), m);
    const auto l = lignes(note.str());
    const std::vector<std::string> attendu = {
        "\\GT10",
        "",
        "\\D10T3\\t\\D20F (kN)\\t\\g",
        "",
        // -1500 daN = -15 kN
        "\\D10\\G" + f(2, "###0") + "\\g\\t\\D20" + f(-15, "####0.000") + "\\t",
        "",
        "\\G",
        "T11",
        "",
        "\\D10T4\\t\\D20q\\-o\\= (kN/m)\\t\\D30q\\-e\\= (kN/m)\\t",
        "\\g",
        // daN/cm printed as they are, being kN/m
        "\\D10\\G" + f(2, "###0") + "\\g\\t\\D20" + f(-2.5, "####0.0000") + "\\t\\D30" +
            f(-4, "####0.0000") + "\\t",
        "",
    };
    EXPECT_EQ(l, attendu);
    EXPECT_EQ(f(-15, "####0.000"), "   -15.000");

    std::ostringstream sansDonnees;
    AfficherChargesNodales(sansDonnees, options(false, true), textes(), m);
    AfficherModele(sansDonnees, options(false, true), textes(), m);
    EXPECT_TRUE(sansDonnees.str().empty());
}

TEST(NoteTables, ResultsTable) {
    ModeleAnalyse m = petitModele();
    m.Deplacements[5] = -0.5;     // node 2 down 5 mm
    m.Deplacements[3] = -0.002;   // node 1 turns by -2e-3 rad
    m.ReactionsNodales[2] = 1500; // node 1: 15 kN
    m.ReactionsNodales[5] = 0.005;  // under 0.01 daN: "-", not in the total
    m.ReactionsNodales[8] = 0.02;   // printed 0.00 and counted
    m.TranchantsElements(1, 1) = -1500;
    m.TranchantsElements(2, 1) = 1500;
    m.MomentsElements(1, 1) = 0;
    m.MomentsElements(2, 1) = 450000;  // 45 kN.m
    std::ostringstream note;
    AfficherResultatsAnalyse(note, options(false, true), textes(), m);
    const auto l = lignes(note.str());
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "\\G\\D72T12\\t");
    // The headings' names on the first line, direction and unit on the second.
    EXPECT_EQ(l[3], "\\D11T3\\t\\D24T13\\t\\D34T14\\t\\D44T15\\t\\D52T4\\t"
                    "\\D67V\\-Ed\\= (kN)\\t\\D82M\\-Ed\\= (kN.m)\\t");
    EXPECT_EQ(l[4], "\\D24Y (mm)\\t\\D34Z (10\\+-3\\= rad)\\t\\D44Y (kN)\\t\\D60T6\\t\\D68T7\\t"
                    "\\D76T6\\t\\D84T7\\t");
    EXPECT_EQ(l[5], "\\g");
    // Node 1 with element 1: rotation -2e-3 rad = -2 x 10^-3, reaction 15 kN,
    // shears -15 and 15 kN, moments 0 and 45 kN.m.
    EXPECT_EQ(l[6], "\\D11\\G" + f(1, "###0") + "\\g\\t\\D24" + f(0, "####0.0") + "\\t\\D34" +
                        f(-2, "####0.000") + "\\t\\D44" + f(15, "####0.00") + "\\t\\D52\\G" +
                        f(1, "###0") + "\\g\\t\\D60" + f(-15, "#######0.00") + "\\t\\D68" +
                        f(15, "#######0.00") + "\\t\\D76" + f(0, "#########0.000") + "\\t\\D84" +
                        f(45, "#########0.000") + "\\t");
    // Node 2: 5 mm down, reaction below 0.01 daN shown as "-".
    EXPECT_EQ(l[7].substr(0, l[7].find("\\D52")),
              "\\D11\\G" + f(2, "###0") + "\\g\\t\\D24" + f(-5, "####0.0") + "\\t\\D34" +
                  f(0, "####0.000") + "\\t\\D43-\\t");
    // The third node has the node columns only.
    EXPECT_EQ(l[8], "\\D11\\G" + f(3, "###0") + "\\g\\t\\D24" + f(0, "####0.0") + "\\t\\D34" +
                        f(0, "####0.000") + "\\t\\D44" + f(0.0002, "####0.00") + "\\t");
    EXPECT_EQ(l[9], "");
    // Total (1500 + 0.02) daN = 15.0002 kN.
    EXPECT_EQ(l[10], "\\G\\T10\\PS\\p R\\-Y\\= = " + f(15.0002, "####0.000") + " kN\\g");
    EXPECT_EQ(l[10], "\\G\\T10\\PS\\p R\\-Y\\= =     15.000 kN\\g");
    EXPECT_EQ(l[11], "");
    EXPECT_EQ(l[12], "");

    std::ostringstream sansResultats;
    AfficherResultatsAnalyse(sansResultats, options(true, false), textes(), m);
    EXPECT_TRUE(sansResultats.str().empty());
}

TEST(NoteTables, CaseHeading) {
    std::ostringstream note;
    AfficherEnteteCas(note, options(false, true), textes(), "Casting", 1, false);
    AfficherEnteteCas(note, options(true, false), textes(), "Variable loads n°1", 2, true);
    AfficherEnteteCas(note, options(false, false), textes(), "Shrinkage", 1, false);
    const std::vector<std::string> attendu = {"\\G\\LT8 : Casting\\l\\g", "",
                                              "\\G\\LT8 : Variable loads n°1\\l\\g - T9 2", ""};
    EXPECT_EQ(lignes(note.str()), attendu);
}

TEST(NoteTables, PrintedAnalysisOfASpanWithACantilever) {
    // Variable load case 1 analysed for the three patterns: every heading has
    // its pattern; uniform loads only, so no nodal-load table before solving.
    ProjectData p = essai::poutre(1, 150);
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    essai::Calcul c(p);
    c.reglages.OptionsResultats[0] = -1;
    c.reglages.OptionsResultats[1] = -1;
    ASSERT_EQ(c.analyser(1, true), 0);
    const std::string note = c.note.str();
    EXPECT_NE(note.find("\\G\\LLoad case : Variable loads n°1\\l\\g - Pattern 1\r\n"),
              std::string::npos);
    EXPECT_NE(note.find("\\G\\LLoad case : Variable loads n°1\\l\\g - Pattern 3\r\n"),
              std::string::npos);
    // Case 0 is analysed for pattern 1 only: no pattern in its heading.
    EXPECT_NE(note.find("\\G\\LLoad case : Self weight\\l\\g\r\n"), std::string::npos);
    EXPECT_EQ(note.find("\\GNodal loads"), std::string::npos);
    // Pattern 2 of the variable case: R = qL/2 = 3 x 600 / 2 = 900 daN at each
    // support, 18 kN in all.
    EXPECT_NE(note.find("R\\-Y\\= =     18.000 kN"), std::string::npos);
    // Tables of a case in order: model, element loads, results.
    const size_t cas = note.find("Variable loads n°1\\l\\g - Pattern 1");
    const size_t modele = note.find(" nodes - ", cas);
    const size_t charges = note.find("Distributed loads on the elements", cas);
    const size_t resultats = note.find("Analysis results", cas);
    EXPECT_LT(cas, modele);
    EXPECT_LT(modele, charges);
    EXPECT_LT(charges, resultats);
    EXPECT_NE(resultats, std::string::npos);
}

}  // namespace
}  // namespace zel
