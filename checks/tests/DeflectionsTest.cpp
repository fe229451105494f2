#include "checks/Deflections.h"

#include "analysis/LoadCases.h"
#include "analysis/tests/AnalysisFixture.h"
#include "analysis/tests/NoteLines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

using essai::Calcul;
using essai::poutre;

// Note text n reads "T<n>", so every line is compared exactly.
TextesNote textes() {
    TextesNote t;
    for (int n = 1; n <= NombreTextesNote; ++n)
        t.Textes[n] = "T" + std::to_string(n);
    return t;
}

using essai::lignes;

int compter(const std::vector<std::string>& l, const std::string& texte) {
    return static_cast<int>(std::count(l.begin(), l.end(), texte));
}

std::string noteFleche(const ProjectData& p, int partie, double g, double q) {
    std::ostringstream note;
    NoteFleche(note, p, partie, g, q);
    return note.str();
}

TEST(NoteFleche, GoverningValueSpanRatioAndOppositeValue) {
    // Left cantilever 150 cm, span 600 cm, right cantilever 100 cm.
    const ProjectData p = poutre(1, 150, 600, 100);
    struct Cas {
        const char* why;
        int partie;
        double plusGrande, plusPetite;  // cm, upward positive
        const char* attendu;
    } cas[] = {
        {"0.04 mm in a 6 m span, below L/10000 = 0.6 mm: no ratio", 1, 0, -0.004,
         "\\T52v\\-max\\= = \\D65 0.0 mm\\t\r\n\r\n"},
        {"exactly L/10000: no ratio", 1, 0, -0.06, "\\T52v\\-max\\= = \\D65 0.6 mm\\t\r\n\r\n"},
        {"20 mm down with 3 mm up: L/v = 600/2 = 300 and the uplift", 1, 0.3, -2.0,
         "\\T52v\\-max\\= = \\D65 20.0 mm\\t   (L / 300)\\T75(v\\+-\\= = \\D88 -3.0 mm)\\t"
         "\r\n\r\n"},
        {"an uplift of 0.1 mm is not shown", 1, 0.01, -2.0,
         "\\T52v\\-max\\= = \\D65 20.0 mm\\t   (L / 300)\r\n\r\n"},
        {"upward governs on the left cantilever: 150/0.5 = 300, 2 mm down opposite", 0, 0.5,
         -0.2,
         "\\T52v\\-max\\= = \\D65 -5.0 mm\\t   (L\\-g\\= / 300)\\T75(v\\++\\= = \\D88 2.0 mm)\\t"
         "\r\n\r\n"},
        {"a downward opposite of 0.1 mm is not shown", 0, 0.5, -0.01,
         "\\T52v\\-max\\= = \\D65 -5.0 mm\\t   (L\\-g\\= / 300)\r\n\r\n"},
        {"equal magnitudes: the downward value governs; right cantilever 100/0.2", 2, 0.2, -0.2,
         "\\T52v\\-max\\= = \\D65 2.0 mm\\t   (L\\-d\\= / 500)\\T75(v\\+-\\= = \\D88 -2.0 mm)\\t"
         "\r\n\r\n"},
        {"no displacement at all", 1, 0, 0, "\\T52v\\-max\\= = \\D65 0.0 mm\\t\r\n\r\n"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(noteFleche(p, c.partie, c.plusGrande, c.plusPetite), c.attendu) << c.why;
}

// Uniform loads over the tributary width of 100 cm: self weight 2 daN/cm
// (case 0), other permanent loads 0.01 daN/cm2 = 1 daN/cm (case 1), variable
// load 0.03 daN/cm2 = 3 daN/cm (case 2) on the lengths given.
ProjectData chargee(ProjectData p, std::initializer_list<int> longueurs) {
    for (int l : longueurs) {
        p.Chargements[1].ChargesSurfaciques(l, 2) = 0.01;
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03;
    }
    Combinaison& els = p.CombinaisonsELS[1];
    els.Active = -1;
    els.Facteurs[1] = 1;
    els.Facteurs[2] = 1;
    els.Facteurs[3] = 0;
    return p;
}

std::string fleches(Calcul& c, int phase) {
    std::ostringstream note;
    CalculFleches(note, c.projet, c.resultats, textes(), phase);
    return note.str();
}

TEST(CalculFleches, SimpleSpanFinalStage) {
    // Steel beam, L = 600 cm, EI = 2.1e6 x 10000 daN.cm2; mid-span deflection
    // 5 q L^4 / 384 EI: self weight q = 2: 0.160714 cm (L/3733), permanent
    // q = 1: 0.080357 cm (L/7467), variable q = 3: 0.241071 cm (L/2489);
    // the combination G + Q1, q = 6: 0.482143 cm (L/1244).
    Calcul c(chargee(poutre(), {1}));
    c.sections.poidsProfil = 2;
    ASSERT_EQ(c.analyser(1), 0);
    EXPECT_EQ(fleches(c, 1),
              "\\E\r\n"
              "\r\n"
              "\\G\\L\\C50T226\\t\\l\\g\r\n"
              "\r\n"
              "\r\n"
              "\\G\\LT246\\l\\g\r\n"
              "\r\n"
              // No cantilever: no span label.
              "\\GT249 'T251'\\g\\T35\\T52v\\-max\\= = \\D65 1.6 mm\\t   (L / 3733)\r\n"
              "\r\n"
              "\r\n"
              "\\GT249 'T255'\\g\\T35\\T52v\\-max\\= = \\D65 0.8 mm\\t   (L / 7467)\r\n"
              "\r\n"
              "\r\n"
              "\\GT249 'Q\\-1\\='\\g\\T35\\T52v\\-max\\= = \\D65 2.4 mm\\t   (L / 2489)\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\\G\\LT248\\l\\g\r\n"
              "\r\n"
              "\\GT250 ' G +  Q\\-1\\='\\g\\T35\\T52v\\-max\\= = \\D65 4.8 mm\\t   (L / 1244)\r\n"
              "\r\n"
              "\r\n"
              "\r\n");
    const auto& f = c.resultats.FlechesResultats;
    EXPECT_NEAR(f(1, 0), 0.160714, 1e-6);
    EXPECT_NEAR(f(1, 1), 0.080357, 1e-6);
    EXPECT_NEAR(f(1, 2), 0.241071, 1e-6);
}

// Composite beam, L = 600 cm, not propped: casting 0.5 + 0.025 x 100 = 3 daN/cm
// on the steel beam, construction load 0.0075 x 100 = 0.75 daN/cm.
Calcul compositeNonEtayee(double consoleGauche = 0) {
    ProjectData p = chargee(poutre(2, consoleGauche), {0, 1});
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.025;
    p.ChargeConstruction = 0.0075;
    Calcul c(p);
    c.sections.poidsProfil = 0.5;
    c.sections.retrait = 1e5;
    return c;
}

TEST(CalculFleches, ConstructionStageOfASimpleSpan) {
    // Steel section, 5 q L^4 / 384 EI: casting q = 3: 0.241071 cm (L/2489);
    // construction load q = 0.75: 0.060268 cm (L/9956); both together
    // q = 3.75: 0.301339 cm (L/1991).
    Calcul c = compositeNonEtayee();
    ASSERT_EQ(c.analyser(0), 0);
    EXPECT_EQ(fleches(c, 0),
              "\\E\r\n"
              "\r\n"
              "\\G\\L\\C50T226\\t\\l\\g\r\n"
              "\\C50(T158)\\t\r\n"
              "\r\n"
              "\r\n"
              "\\G\\LT246\\l\\g\r\n"
              "\r\n"
              // The construction stage labels the span even without cantilevers.
              "\\GT249 'T251'\\g\\T35T254\\T52v\\-max\\= = \\D65 2.4 mm\\t   (L / 2489)\r\n"
              "\r\n"
              "\r\n"
              "\\GT249 'T252' (Q\\-c\\=)\\g\\T35T254\\T52v\\-max\\= = \\D65 0.6 mm\\t   (L / 9956)"
              "\r\n"
              "\r\n"
              "\\T35T247\\T52v\\-max\\= = \\D65 3.0 mm\\t   (L / 1991)\r\n"
              "\r\n"
              "\r\n"
              "\r\n");
    const auto& f = c.resultats.FlechesResultats;
    EXPECT_NEAR(f(0, 1), 0.241071, 1e-6);
    EXPECT_NEAR(f(0, 2), 0.060268, 1e-6);
}

TEST(CalculFleches, ServiceabilityCombinationOfAnUnproppedCompositeBeam) {
    // F1 (G + G2 + S) + F2 Q1 + F3 psi_0,2 Q2 at mid-span, F = 1, 1, 0.8 and
    // psi_0,2 = 0.6, each term by hand (5 q L^4 / 384 EI, L = 600):
    // G, the casting on the steel beam (I = 10000), q = 3: 0.2410714 cm;
    // G2, q = 1 with creep (n = 21, I = 57619.05): 0.0139463 cm;
    // S, end moments 1e5 daN.cm, M L^2 / 8EI with n = 21: 0.0371901 cm;
    // Q1, q = 3 short term (n = 7, I = 152857.14): 0.0157710 cm;
    // Q2, q = 2 short term: 0.0105140 cm.
    // d = 0.2922078 + 0.0157710 + 0.48 x 0.0105140 = 0.3130255 cm (L/1917).
    Calcul c = compositeNonEtayee();
    c.projet.Chargements[3].CasActif = -1;
    c.projet.Chargements[3].Psi0 = 0.6;
    c.projet.Chargements[3].ChargesSurfaciques(1, 1) = 0.02;
    c.projet.CombinaisonsELS[1].Facteurs[3] = 0.8;
    ASSERT_EQ(c.analyser(0), 0);
    ConserverResultatsConstruction(c.resultats);
    ASSERT_EQ(c.analyser(1), 0);
    const auto l = lignes(fleches(c, 1));
    EXPECT_EQ(compter(l, "\\GT250 ' G + R +  Q\\-1\\= +  0.80 (\\Py\\p\\-0\\= =  0.60) Q\\-2\\='"
                         "\\g\\T35\\T52v\\-max\\= = \\D65 3.1 mm\\t   (L / 1917)"),
              1);
    // The self-weight line shows the construction deflection.
    EXPECT_EQ(compter(l, "\\GT249 'T251'\\g\\T35\\T52v\\-max\\= = \\D65 2.4 mm\\t   (L / 2489)"),
              1);
    // Shrinkage, 0.37 mm, is below L/10000 = 0.6 mm: no ratio.
    EXPECT_EQ(compter(l, "\\GT249 'T256'\\g\\T35\\T52v\\-max\\= = \\D65 0.4 mm\\t"), 1);
    const auto& f = c.resultats.FlechesResultats;
    EXPECT_NEAR(f(1, 0), 0.2410714, 1e-6);
    EXPECT_NEAR(f(1, 1), 0.0139463, 1e-6);
    EXPECT_NEAR(f(1, 2), 0.0157710, 1e-6);
}

TEST(CalculFleches, CantileverTipAndTheSpanLiftedByIt) {
    // Left cantilever a = 150, span L = 600, variable load q = 3 on both.
    // Cantilever alone loaded (pattern 3): tip q a^4 / 8EI + theta a with
    // theta = M L / 3EI, M = q a^2 / 2 = 33750: 0.0090402 + 0.0482143
    // = 0.0572545 cm down (a/v = 2620); the span lifts by
    // M x (L - x)(2L - x) / 6EIL, largest at the node x = 250 from the root:
    // 0.0371094 cm, below L/10000 = 0.06 cm, so without ratio.
    ProjectData p = chargee(poutre(1, 150), {0, 1});
    for (int l = 0; l <= 1; ++l)
        p.Chargements[1].ChargesSurfaciques(l, 2) = 0;  // no permanent load
    Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    const auto l = lignes(fleches(c, 1));
    const std::vector<std::string> attendues = {
        "\\T35\\LT253 3\\l", "",
        "\\T35T8\\T52v\\-max\\= = \\D65 0.6 mm\\t   (L\\-g\\= / 2620)", "",
        "\\T35T254\\T52v\\-max\\= = \\D65 -0.4 mm\\t", ""};
    // Once for the variable case, once for the combination G + Q1 (G is 0).
    int trouvees = 0;
    for (size_t i = 0; i + attendues.size() <= l.size(); ++i)
        if (std::equal(attendues.begin(), attendues.end(), l.begin() + static_cast<long>(i)))
            ++trouvees;
    EXPECT_EQ(trouvees, 2);
}

TEST(CalculFleches, ConstructionLoadsWithACantileverGiveThreePatternGroups) {
    Calcul c = compositeNonEtayee(150);
    ASSERT_EQ(c.analyser(0), 0);
    const auto l = lignes(fleches(c, 0));
    for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(compter(l, "\\GT249 'T252' (Q\\-c\\=)\\g\\T35\\LT253 " + std::to_string(w) +
                                 "\\l"),
                  1)
            << w;
    // Each group: the two parts, each with its line with the casting.
    int combinees = 0;
    for (const std::string& s : l)
        combinees += s.rfind("\\T35T247\\T52", 0) == 0;
    EXPECT_EQ(combinees, 6);
    // Casting is analysed for pattern 1 only: no pattern label. Its tip rises
    // by the span's end rotation q L^3 / 24EI x a = 0.1928571 less
    // q a^4 / 8EI = 0.0090402 and (q a^2 / 2) L / 3EI x a = 0.0482143:
    // 0.1356027 cm up, shown negative (a/v = 1106).
    EXPECT_EQ(compter(l, "\\GT249 'T251'\\g\\T35T8\\T52v\\-max\\= = \\D65 -1.4 mm\\t"
                         "   (L\\-g\\= / 1106)"),
              1);
}

TEST(CalculFleches, OtherPhaseWritesOnlyTheClosingLine) {
    Calcul c(poutre());
    EXPECT_EQ(fleches(c, 2), "\r\n");
}

}  // namespace
}  // namespace zel
