// The OS-RMS90 lookup on charts built from published rows, against log-log
// interpolation worked by hand, and on the shipped charts.

#include "core/RuntimeError.h"
#include "vibration/EvaluationOSRMS90.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel::vibration {
namespace {

// Published rows: 1 % at 1.0 and 1.579 Hz; 9 % at 7.668 and 20.0 Hz.
AbaqueOSRMS90 chart1Percent() {
    AbaqueOSRMS90 a;
    AjouterFrequence(a, 1.0);
    AjouterFrequence(a, 1.579);
    DefinirLigneAbaque(a, 0, 426.1, 1727, 6174, 25947, -1, -1, -1, 0.2);
    DefinirLigneAbaque(a, 1, 1431, 6090, 23855, 100000, -1, -1, -1, 0.8);
    return a;
}

AbaqueOSRMS90 chart9Percent() {
    AbaqueOSRMS90 a;
    AjouterFrequence(a, 7.668);
    AjouterFrequence(a, 20.0);
    DefinirLigneAbaque(a, 0, 100.0, 430.3, 1730, 6487, 26102, 51536, 51.2, -1);
    DefinirLigneAbaque(a, 1, -1, -1, 200.0, 813.6, 3226, 6426, 6.4, -1);
    return a;
}

struct Case {
    const char* what;
    AbaqueOSRMS90 (*chart)();
    double f, M;
    const char* classe;
    double valeur;
};

TEST(Lookup, AgainstHandInterpolation) {
    const Case cases[] = {
        // On the 1.0 Hz row, exactly on boundary 1 (12.8 mm/s).
        {"on boundary 1", chart1Percent, 1.0, 1727, "F & E", 12.8},
        // Below boundary 0, and exactly on it: beyond F.
        {"below boundary 0", chart1Percent, 1.0, 300, "!", 51.2},
        {"on boundary 0", chart1Percent, 1.0, 426.1, "!", 51.2},
        // On boundary 5 of the 9 % 20 Hz row.
        {"on boundary 5", chart9Percent, 20.0, 6426, "B & A", 0.1},
        {"above boundary 5", chart9Percent, 20.0, 8000, "A", 0.1},
        // Inside the 1.0 Hz row: 10^(log 12.8 + (log 51.2 - log 12.8) /
        // (log 426.1 - log 1727) x (log 1000 - log 1727)) = 21.9922.
        {"inside a row", chart1Percent, 1.0, 1000, "F", 21.9922},
        // Beyond the last boundary, to the value at 100000 kg: (25947, 0.8) to
        // (100000, 0.2) at 50000 kg gives 0.407714.
        {"heavy end of a row", chart1Percent, 1.0, 50000, "C", 0.407714},
        {"M = 100000 on a row", chart1Percent, 1.0, 100000, "C", 0.2},
        // Leading absent boundaries: (100, 6.4) to (200, 3.2) at 150 kg: 4.26667.
        {"light end of a row", chart9Percent, 20.0, 150, "E", 4.266667},
        // Between 1.0 and 1.579 Hz at 1.3 Hz: E(k) = 10^(log hi + (log lo - log hi) /
        // (log 1 - log 1.579) x (log 1.3 - log 1.579)): E(0) = 854.48, E(1) = 3561.69,
        // E(2) = 13419.15 kg. 5000 kg between E(1) and E(2): 10^(log 3.2 + (log 12.8 -
        // log 3.2) / (log E1 - log E2) x (log 5000 - log E2)) = 8.97944; 3000 kg
        // between E(0) and E(1), from 51.2 to 12.8: 15.1214.
        {"between rows", chart1Percent, 1.3, 5000, "E", 8.979437},
        {"between rows, class F", chart1Percent, 1.3, 3000, "F", 15.121426},
        // M = 100000 between rows: the class of boundary 4, the first on the heavy
        // edge; value 10^(log 0.8 + (log 0.2 - log 0.8) / (log 1 - log 1.579) x
        // (log 1.3 - log 1.579)) = 0.443436.
        {"M = 100000 between rows", chart1Percent, 1.3, 100000, "C", 0.443436},
        // Between 7.668 and 20 Hz at 10 Hz, 150 kg: E(0) = E(1) = 100, E(2) = 951.74;
        // Y1 from the values at 100 kg (51.2 and 6.4): 19.3847.
        {"light edge between rows", chart9Percent, 10.0, 150, "E", 19.38473},
        // Clamps: a frequency below 1 Hz is 1 Hz, a mass above 100000 kg is 100000 kg.
        {"f below 1 Hz", chart1Percent, 0.5, 1727, "F & E", 12.8},
        {"f above 20 Hz", chart9Percent, 25.0, 6426, "B & A", 0.1},
        {"M below 100 kg", chart9Percent, 20.0, 20, "E", 6.4},
        {"M above 100000 kg", chart1Percent, 1.0, 3e5, "C", 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultatOSRMS90 r = evaluerSurAbaque(c.chart(), c.f, c.M);
        EXPECT_EQ(r.classe, c.classe);
        EXPECT_NEAR(r.valeur, c.valeur, 1e-5 * c.valeur);
    }
}

TEST(Lookup, DampingOutsideTheChartsFailsWithNothingWritten) {
    for (double D : {0.0, 10.0, 2.5}) {
        SCOPED_TRACE(D);
        std::string classe = "unchanged";
        double valeur = -7;
        int numero = 0;
        std::string texte;
        try {
            EvaluerOSRMS90(D, 5.0, 1000.0, classe, valeur);
        } catch (const RuntimeError& e) {
            numero = e.number();
            texte = e.what();
        }
        EXPECT_EQ(numero, ErrorNumber::SubscriptOutOfRange);
        EXPECT_NE(texte.find("damping"), std::string::npos) << texte;
        EXPECT_EQ(classe, "unchanged");
        EXPECT_EQ(valeur, -7);
    }
    AbaqueOSRMS90 vide;
    LoadVibrationChart(2.5, vide);
    EXPECT_EQ(vide.NombreFrequences, 0);
    EXPECT_THROW(evaluerSurAbaque(vide, 5.0, 1000.0), RuntimeError);
}

TEST(Lookup, ShippedChartsAtTheHeavyEdge) {
    // D = 1 %, M = 100000 kg: about "D" 2.07 mm/s at 1.8 Hz and "C" 0.22 mm/s at
    // 1.1 Hz. By hand on the shipped rows' values at 100000 kg:
    // 1.8 Hz is a row: 2.2 mm/s, 6 % over 2.07 (boundaries 3 to 5 beyond
    // 100000 kg, so "D");
    // 1.85 Hz between 1.8 Hz (2.2) and 1.889 Hz (3.17), log-log: 2.2 x (3.17 /
    // 2.2)^(ln(1.85 / 1.8) / ln(1.889 / 1.8)) = 2.7070 mm/s;
    // 1.1 Hz between 1.0 Hz (0.2) and 1.246 Hz (0.257): 0.2 x (0.257 / 0.2)^
    // (ln 1.1 / ln 1.246) = 0.22296 mm/s, 1.3 % over 0.22.
    // Where the published value is known, within the charts' stated accuracy
    // (typically 10 %).
    struct Point {
        double f;
        const char* classe;
        double main, publie;  // publie 0: none known
    };
    for (const Point& p : {Point{1.8, "D", 2.2, 2.07}, Point{1.85, "D", 2.7070, 0},
                           Point{1.1, "C", 0.22296, 0.22}}) {
        SCOPED_TRACE(p.f);
        std::string classe;
        double valeur = 0;
        EvaluerOSRMS90(1.0, p.f, 100000.0, classe, valeur);
        EXPECT_EQ(classe, p.classe);
        EXPECT_NEAR(valeur, p.main, 0.0001);
        if (p.publie > 0) {
            EXPECT_NEAR(valeur, p.publie, 0.10 * p.publie);
        }
    }
    // On a published row the shipped chart gives the published boundary.
    std::string classe;
    double valeur = 0;
    EvaluerOSRMS90(1.0, 1.0, 1727.0, classe, valeur);
    EXPECT_EQ(classe, "F & E");
    EXPECT_EQ(valeur, 12.8);
}

}  // namespace
}  // namespace zel::vibration
