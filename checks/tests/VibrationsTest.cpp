// The floor-vibration check on sections given outright: the first natural
// frequency against the exact one of a simple span and against the frequency
// equation of a beam with a cantilever, the lumped loads and the modal mass,
// the note lines, and the HiVoSS block against the published 1 % chart row at
// 20 Hz.

#include "checks/Vibrations.h"

#include "analysis/LoadCases.h"
#include "analysis/tests/AnalysisFixture.h"
#include "analysis/tests/NoteLines.h"
#include "core/Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace zel {
namespace {

using essai::Calcul;
using essai::lignes;
using essai::poutre;

TextesNote textes() {
    TextesNote t;
    for (int n = 1; n <= NombreTextesNote; ++n)
        t.Textes[n] = "T" + std::to_string(n);
    return t;
}

// Self weight 2 daN/cm (case 0), other permanent loads 1 daN/cm (case 1),
// variable loads 1 of 3 daN/cm (case 2) and, when asked, variable loads 2 of
// 2 daN/cm (case 3), over every part of the beam (tributary width 100 cm).
Calcul chargee(ProjectData p, bool variable2 = true) {
    for (int l = 0; l <= 2; ++l) {
        p.Chargements[1].ChargesSurfaciques(l, 2) = 0.01;
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03;
        if (variable2)
            p.Chargements[3].ChargesSurfaciques(l, 1) = 0.02;
    }
    p.Chargements[3].CasActif = variable2 ? -1 : 0;
    Calcul c(p);
    c.sections.poidsProfil = 2;
    return c;
}

// Runs the check with the final phase's load-case table, then `ajuster` on it.
int verifier(Calcul& c, std::string& note, void (*ajuster)(Results&) = nullptr) {
    ScopedPlatform installee(c.plateforme);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
    DefinirCasACalculer(c.projet, c.resultats, 1);
    if (ajuster)
        ajuster(c.resultats);
    EnvironnementAnalyse env{c.projet, c.reglages, c.etat, c.resultats, c.sections, c.modele,
                             c.textes, nullptr, [](int) { return 0; }, {}};
    std::ostringstream flux;
    const int r = CalculVibrations(env, textes(), flux);
    note = flux.str();
    return r;
}

void hivoss(ProjectData& p, int d1, int mobilier, int d2) {
    ParametresHIVOSS& h = p.DonneesHIVOSS;
    h = {-1, 2, 0, 4, 0, 0, d1, mobilier, d2, 0};
}

// Exact first frequency of a simple span under uniform load q (daN/cm):
// f = (pi / 2) sqrt(E I g / (q L^4)), E I = 2.1e6 x 10000 daN.cm2, g = 981 cm/s2.
double exacte(double q, double L) {
    return std::numbers::pi / 2 * std::sqrt(2.1e6 * essai::InertieAcier * 981 / (q * std::pow(L, 4)));
}

TEST(CalculVibrations, SimpleSpanAgainstTheExactFirstFrequency) {
    // The first eigenfrequency of the model with its masses lumped at nodes
    // 10 cm apart lies within 0.001 % of the continuous beam's (the Rayleigh
    // quotient of the static deflection lay 0.07 % above it).
    Calcul c = chargee(poutre());
    std::string note;
    ASSERT_EQ(verifier(c, note), -1);
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(c.resultats.FrequencesPropres(0, k) / exacte(3 + 0.3 * k, 600), 1, 1e-5);
        EXPECT_NEAR(c.resultats.FrequencesPropres(1, k) / exacte(3 + 0.2 * k, 600), 1, 1e-5);
    }
    EXPECT_TRUE(c.plateforme.messages.empty());
}

// The determinant of a small square matrix (rows of n terms), by elimination
// with partial pivoting.
double determinant(std::vector<std::vector<double>> a) {
    const size_t n = a.size();
    double d = 1;
    for (size_t c = 0; c < n; ++c) {
        size_t pivot = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (a[pivot][c] == 0)
            return 0;
        if (pivot != c) {
            std::swap(a[pivot], a[c]);
            d = -d;
        }
        d *= a[c][c];
        for (size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (size_t k = c; k < n; ++k)
                a[r][k] -= f * a[c][k];
        }
    }
    return d;
}

// First natural frequency (Hz) of a uniform beam (E I daN.cm2, mass m
// daN.s2/cm2) pinned at x = 0, on a roller at x = L and overhanging by a with a
// mass M (daN.s2/cm) at its free tip: the first root of the frequency equation
// of the continuous beam, beta^4 = m omega^2 / E I. In the span
// w = A sin(beta x) + B sinh(beta x) (no deflection or moment at x = 0); in
// the overhang, s from the support, w = P (cos - cosh)(beta s) + Q sin(beta s)
// + S sinh(beta s) (no deflection at the support). Rows: w(L) = 0; the same
// slope and moment on both sides of the support; no moment at the tip; and
// the tip's shear carrying its mass, E I w''' = -M omega^2 w.
double frequenceAvecConsole(double ei, double m, double L, double a, double masseBout) {
    auto equation = [&](double omega) {
        const double beta = std::pow(m * omega * omega / ei, 0.25);
        const double s = std::sin(beta * L), c = std::cos(beta * L);
        const double sh = std::sinh(beta * L), ch = std::cosh(beta * L);
        const double sa = std::sin(beta * a), ca = std::cos(beta * a);
        const double sha = std::sinh(beta * a), cha = std::cosh(beta * a);
        const double k = masseBout * omega * omega / (ei * beta * beta * beta);
        return determinant({{s, sh, 0, 0, 0},
                            {c, ch, 0, -1, -1},
                            {-s, sh, 2, 0, 0},
                            {0, 0, -ca - cha, -sa, sha},
                            {0, 0, sa - sha + k * (ca - cha), -ca + k * sa, cha + k * sha}});
    };
    // Up from 1 rad/s to the first change of sign, then bisection.
    double bas = 1;
    const double signe = equation(bas) > 0 ? 1 : -1;
    double haut = bas * 1.002;
    while (equation(haut) * signe > 0) {
        bas = haut;
        haut *= 1.002;
    }
    for (int i = 0; i < 100; ++i) {
        const double milieu = (bas + haut) / 2;
        (equation(milieu) * signe > 0 ? bas : haut) = milieu;
    }
    return (bas + haut) / 2 / (2 * std::numbers::pi);
}

TEST(CalculVibrations, BeamWithACantileverAgainstItsFrequencyEquation) {
    // Span 600 cm and right cantilever 180 cm, G = 2 + 1 = 3 daN/cm everywhere
    // and a permanent 1000 daN at the tip, Q1 = 3 and Q2 = 2 daN/cm. The
    // span's load lifts the tip while the first mode moves tip and span
    // against each other: the Rayleigh quotient of the static deflection gave
    // 9.61 Hz for G alone where the beam's first frequency is 6.559 Hz.
    // Expected: the frequency equation of the continuous beam, which the
    // model's lumped masses meet within 0.02 %.
    ProjectData p = poutre(1, 0, 600, 180);
    p.Chargements[1].FConcentrees(2, 1) = 1000;
    p.Chargements[1].XConcentrees(2, 1) = 180;
    Calcul c = chargee(p);
    std::string note;
    ASSERT_EQ(verifier(c, note), -1);
    const double ei = 2.1e6 * essai::InertieAcier;
    const double bout = 1000 / 981.0;
    // The routine itself on a simple span (no overhang, no tip mass): the
    // closed form (pi / 2) sqrt(E I g / (q L^4)).
    EXPECT_NEAR(frequenceAvecConsole(ei, 3 / 981.0, 600, 1e-6, 0) / exacte(3, 600), 1, 1e-9);
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const double psi = k / 10.0;
        const double f1 = frequenceAvecConsole(ei, (3 + 3 * psi) / 981, 600, 180, bout);
        const double f2 = frequenceAvecConsole(ei, (3 + 2 * psi) / 981, 600, 180, bout);
        EXPECT_NEAR(c.resultats.FrequencesPropres(0, k) / f1, 1, 2e-4);
        EXPECT_NEAR(c.resultats.FrequencesPropres(1, k) / f2, 1, 2e-4);
    }
    EXPECT_NEAR(c.resultats.FrequencesPropres(0, 0), 6.559, 0.001);
}

TEST(CalculVibrations, IpeBeamWithACantileverAndATipLoad) {
    // IPE 300 (I = 8356 cm4, 0.414 kN/m), span 6.0 m, right cantilever 1.8 m,
    // G 5 / Q 2 kN/m everywhere and a permanent 10 kN at the tip. The model's
    // steel has I = 10000 cm4: every load is scaled by 10000 / 8356, which
    // leaves the frequency, sqrt(E I / m), as it is. The frequency equation
    // of the continuous beam (above) gives 5.301 Hz under G and 4.859 Hz under
    // G + Q; the static-shape quotient gave 12.41 and 10.22 Hz.
    const double s = essai::InertieAcier / 8356;
    ProjectData p = poutre(1, 0, 600, 180);
    for (int l = 0; l <= 2; ++l) {
        p.Chargements[1].ChargesSurfaciques(l, 2) = 0.05 * s;
        p.Chargements[2].ChargesSurfaciques(l, 1) = 0.02 * s;
    }
    p.Chargements[1].FConcentrees(2, 1) = 1000 * s;
    p.Chargements[1].XConcentrees(2, 1) = 180;
    p.Chargements[3].CasActif = 0;
    Calcul c(p);
    c.sections.poidsProfil = 0.414 * s;
    std::string note;
    ASSERT_EQ(verifier(c, note), -1);
    EXPECT_NEAR(c.resultats.FrequencesPropres(0, 0), 5.301, 0.005);
    EXPECT_NEAR(c.resultats.FrequencesPropres(0, 10), 4.859, 0.005);
}

TEST(CalculVibrations, FrequenciesKeptOnlyInTheAutomaticMode) {
    Calcul c = chargee(poutre());
    c.etat.ModeAutomatique = 0;
    c.resultats.FrequencesPropres(0, 3) = 77;
    std::string note;
    ASSERT_EQ(verifier(c, note), -1);
    EXPECT_EQ(c.resultats.FrequencesPropres(0, 3), 77);
    EXPECT_EQ(c.resultats.FrequencesPropres(1, 0), 0);
}

TEST(ChargeNodale, InteriorNodesCarryTheirElementsAndTheWholeSumsToTheLoad) {
    // Cantilever of 150 cm and span of 600 cm under 3 daN/cm of variable load:
    // with the support reactions added back the lumped loads sum to
    // 3 x 750 = 2250 daN.
    Calcul c = chargee(poutre(1, 150, 600, 0));
    ASSERT_EQ(c.analyser(1), 0);
    const int N = c.resultats.NombrePoints / 2 + 1;
    double somme = 0;
    for (int i = 1; i <= N; ++i)
        somme += ChargeNodale(c.resultats, N, 2, 1, i) + c.resultats.ReactionsCas(2, 1, i);
    EXPECT_NEAR(somme, 3.0 * 750, 1e-6);
    // A node carries 3 daN/cm over half of each element beside it; the free
    // tip of the cantilever half of its one element.
    const auto& x = c.modele.AbscissesNoeuds;
    EXPECT_NEAR(ChargeNodale(c.resultats, N, 2, 1, 30), 3.0 * (x[31] - x[29]) / 2, 1e-6);
    EXPECT_NEAR(ChargeNodale(c.resultats, N, 2, 1, 1), 3.0 * (x[2] - x[1]) / 2, 1e-6);
}

// The figure of a block line "\T10<label> : <what><value><unit>".
double valeurDeLigne(const std::vector<std::string>& l, const std::string& debut) {
    for (const std::string& s : l)
        if (s.rfind(debut, 0) == 0)
            return std::stod(s.substr(debut.size()));
    ADD_FAILURE() << "no line " << debut;
    return 0;
}

TEST(CalculVibrations, ModalMassIsHalfTheTotalMass) {
    // G + 0.2 Q1 = 3.6 daN/cm; M = 0.5 q L / 0.981: 600 cm: 1100.9 kg; with a
    // cantilever of 150 cm (its free tip carries no reaction): 750 cm: 1376.1 kg.
    for (const auto& [gauche, masse] : {std::pair{0.0, 1101.0}, std::pair{150.0, 1376.0}}) {
        SCOPED_TRACE(gauche);
        Calcul c = chargee(poutre(1, gauche, 600, 0));
        hivoss(c.projet, 1, 0, 2);
        std::string note;
        ASSERT_EQ(verifier(c, note), -1);
        EXPECT_EQ(valeurDeLigne(lignes(note), "\\T10T308 : M = "), masse);
    }
}

TEST(CalculVibrations, FrequencyTableLines) {
    Calcul c = chargee(poutre(), false);
    std::string note;
    ASSERT_EQ(verifier(c, note, [](Results& r) { r.CasACalculer(2, 1) = 0; }), -1);
    const std::vector<std::string> l = lignes(note);
    ASSERT_EQ(l.size(), 22u);
    // The heading on the k = 0 row's line; no Q1 column without case 2, no Q2
    // column without case 3; each row followed by an empty line.
    EXPECT_EQ(l[0], "\\G\\LT257\\l\\g\\T30-");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(l[2 * k], "\\T30-");
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(l[2 * k + 1], "");

    Calcul d = chargee(poutre());
    ASSERT_EQ(verifier(d, note), -1);
    const std::string f1 = FormaterValeur(d.resultats.FrequencesPropres(0, 2), "0.00");
    const std::string f2 = FormaterValeur(d.resultats.FrequencesPropres(1, 2), "0.00");
    EXPECT_EQ(lignes(note)[4], "\\T35G +  0.20 Q\\-1\\= :\\D48" + f1 + "\\t Hz\\T65G +  0.20 Q\\-2\\= :\\D78" +
                                   f2 + "\\t Hz");
    // The first row carries the permanent loads alone: "G", not "G + 0.00 Q".
    const std::string g1 = FormaterValeur(d.resultats.FrequencesPropres(0, 0), "0.00");
    const std::string g2 = FormaterValeur(d.resultats.FrequencesPropres(1, 0), "0.00");
    EXPECT_EQ(lignes(note)[0], "\\G\\LT257\\l\\g\\T35G :\\D48" + g1 + "\\t Hz\\T65G :\\D78" + g2 + "\\t Hz");
}

TEST(CalculVibrations, ClampsOfDampingAndFrequency) {
    // A 200 cm span: f = (pi/2) sqrt(2.1e10 x 981 / (3.6 x 200^4)) = 93.94 Hz, read at 20.00.
    struct Cas {
        int d1, d2;
        const char* D;
    };
    for (const Cas& k : {Cas{0, 0, " 1.00"}, Cas{7, 5, " 9.00"}}) {
        Calcul c = chargee(poutre(1, 0, 200, 0));
        hivoss(c.projet, k.d1, 7, k.d2);
        std::string note;
        ASSERT_EQ(verifier(c, note), -1);
        const std::vector<std::string> l = lignes(note);
        EXPECT_NE(std::find(l.begin(), l.end(), std::string("\\T10T322 : D = ") + k.D + " %"), l.end());
        EXPECT_NE(std::find(l.begin(), l.end(),
                            "\\T10T307 : f =  20.00 Hz (computed 93.94 Hz, lowered to the charts' highest)"),
                  l.end());
    }
}

TEST(CalculVibrations, StiffBeamAgainstThePublished1PercentRowAt20Hz) {
    // 200 cm span, G + 0.2 Q1 = 3.6 daN/cm: M = 0.5 x 720 / 0.981 = 366.97 kg;
    // D = 1 + 0 + 0 = 1 %. The 1 % row at 20 Hz: 157.5 kg at 12.8 mm/s, 584.9 kg
    // at 3.2 mm/s: class E, 10^(log 3.2 + (log 12.8 - log 3.2) / (log 157.5 -
    // log 584.9) x (log 366.97 - log 584.9)) = 5.2367 mm/s.
    Calcul c = chargee(poutre(1, 0, 200, 0));
    hivoss(c.projet, 1, 1, 0);
    std::string note;
    ASSERT_EQ(verifier(c, note), -1);
    const std::vector<std::string> l = lignes(note);
    const std::vector<std::string> bloc(l.begin() + 22, l.end());
    const std::vector<std::string> attendu{
        "\\G\\LT293\\l\\g", "",
        "\\T10T295 : T300", "",
        "\\T10T306 : G +  0.20 Q1", "",
        "\\T10T307 : f =  20.00 Hz (computed 93.94 Hz, lowered to the charts' highest)", "",
        "\\T10T308 : M =  367 kg", "",
        "\\T10T309 : 1 %", "",
        "\\T10T313 (T315) : 0 %", "",
        "\\T10T310 : 0 %", "",
        "\\T10T322 : D =  1.00 %", "",
        "\\T10T324 : OS-RMS\\-90\\= =  5.24 mm/s", "",
        "\\T10T323 : E", "",
        // The source's sentence cut at a blank into lines that fit from 10 %.
        "\\T10OS-RMS90 and class read from the HiVoSS design charts: their 22 published rows as printed,",
        "\\T10every other row computed from the walking model of the method.", "",
        "\\T10T325 : T327", "",
    };
    EXPECT_EQ(bloc, attendu);
}

// The charts run from 1.0 to 20.0 Hz (their first and last rows, every
// damping) and from 100 to 100000 kg. A beam outside them is read at their
// end, and its line says so with the beam's own value. Hand values for
// G + 0.2 Q1 = 3.6 daN/cm times `facteur` on a simple span L (I = 10000 cm4):
// f = (pi/2) sqrt(2.1e10 x 981 / (q L^4)) and M = 0.5 q L / 0.981 kg.
// The frequency table keeps the beam's own value (its G + 0.20 Q1 row).
TEST(CalculVibrations, AValueOutsideTheChartsIsReadAtTheirEndAndSaidSo) {
    const struct Cas {
        double L, facteur;
        const char* frequence;  // the line of f
        const char* masse;      // the line of M
        const char* table;      // the value of the table's G + 0.20 Q1 row
    } cas[] = {
        // 0.9394 Hz, 3669.7 kg
        {2000, 1, "f =  1.00 Hz (computed 0.94 Hz, raised to the charts' lowest)", "M =  3670 kg", " 0.94"},
        // 0.9984 Hz, 3559.6 kg: raised, but printed as it was computed
        {1940, 1, "f =  1.00 Hz", "M =  3560 kg", " 1.00"},
        // 10.44 Hz, 1100.9 kg: within the charts, no remark
        {600, 1, "f =  10.44 Hz", "M =  1101 kg", " 10.44"},
        // q = 360 daN/cm: 1.044 Hz, 110092 kg
        {600, 100, "f =  1.04 Hz", "M =  100000 kg (computed 110092 kg, lowered to the charts' highest)", " 1.04"},
        // q = 0.72 daN/cm: 210.06 Hz, 73.4 kg
        {200, 0.2, "f =  20.00 Hz (computed 210.06 Hz, lowered to the charts' highest)",
         "M =  100 kg (computed 73 kg, raised to the charts' lowest)", " 210.06"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.frequence);
        ProjectData p = poutre(1, 0, k.L, 0);
        for (int l = 0; l <= 2; ++l) {
            p.Chargements[1].ChargesSurfaciques(l, 2) = 0.01 * k.facteur;
            p.Chargements[2].ChargesSurfaciques(l, 1) = 0.03 * k.facteur;
        }
        Calcul c(p);
        c.sections.poidsProfil = 2 * k.facteur;
        hivoss(c.projet, 1, 0, 2);
        std::string note;
        ASSERT_EQ(verifier(c, note), -1);
        const std::vector<std::string> l = lignes(note);
        for (const std::string& ligne :
             {std::string("\\T10T307 : ") + k.frequence, std::string("\\T10T308 : ") + k.masse})
            EXPECT_NE(std::find(l.begin(), l.end(), ligne), l.end()) << ligne;
        const std::string rangee = std::string("\\T35G +  0.20 Q\\-1\\= :\\D48") + k.table + "\\t Hz";
        EXPECT_EQ(l.at(4).substr(0, rangee.size()), rangee);
    }
}

TEST(CalculVibrations, FinishesAndIndexesOutsideTheirLists) {
    Calcul c = chargee(poutre(1, 0, 200, 0));
    hivoss(c.projet, 1, 9, 0);
    c.projet.DonneesHIVOSS.Utilisation = 12;
    c.projet.DonneesHIVOSS.FauxPlafond = -1;
    c.projet.DonneesHIVOSS.ChapeFlottante = -1;
    c.projet.DonneesHIVOSS.AmortissementD3 = 2;
    std::string note;
    ASSERT_EQ(verifier(c, note), -1);
    const std::vector<std::string> l = lignes(note);
    for (const char* s : {"\\T10T295 : ", "\\T10T313 () : 0 %", "\\T10T310 (T311 & T312)  : 2 %",
                          "\\T10T325 : "})
        EXPECT_NE(std::find(l.begin(), l.end(), s), l.end()) << s;
}

TEST(TexteRecommandation, ByClassAndUse) {
    struct Cas {
        const char* classe;
        int utilisation, texte;
    } cas[] = {
        {"A", 0, 326}, {"A", 12, 326}, {"B", 0, 327}, {"B", 1, 326}, {"C", 0, 328},
        {"D", 2, 327}, {"D", 3, 326}, {"E", 2, 328}, {"E", 7, 327}, {"E", 8, 326},
        {"F", 7, 328}, {"F", 9, 327}, {"B", 10, 0},
        // A boundary pair takes its first, worse letter; "!" takes the row of F.
        {"F & E", 0, 328}, {"C & B", 0, 328}, {"B & A", 0, 327}, {"!", 3, 328}, {"!", 8, 327},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TexteRecommandation(k.classe, k.utilisation), k.texte)
            << k.classe << " " << k.utilisation;
}

TEST(CalculVibrations, FailuresSayWhyAndEndTheCheck) {
    // No load at all: the table shows no frequency, and the HiVoSS combination
    // has no displacement.
    Calcul vide(poutre());
    hivoss(vide.projet, 1, 0, 2);
    std::string note;
    EXPECT_EQ(verifier(vide, note), 0);
    ASSERT_EQ(vide.plateforme.messages.size(), 1u);
    EXPECT_NE(vide.plateforme.messages[0].text.find("the floor-vibration check is stopped"),
              std::string::npos)
        << vide.plateforme.messages[0].text;
    // A variable case index the file reader let through: a run-time error.
    Calcul c = chargee(poutre());
    hivoss(c.projet, 1, 0, 2);
    c.projet.DonneesHIVOSS.CasQ = 5;
    EXPECT_EQ(verifier(c, note), 0);
    ASSERT_FALSE(c.plateforme.messages.empty());
    EXPECT_EQ(c.plateforme.messages.back().text.rfind("[CalculVibrations]:", 0), 0u)
        << c.plateforme.messages.back().text;
}

}  // namespace
}  // namespace zel
