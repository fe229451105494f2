// The chart record, its row operations and the nine builders: every row set
// from 1.0 to 20.0 Hz, the published rows and summary, and the invariants the
// lookup relies on.

#include "core/RuntimeError.h"
#include "data/generator/SourceTable.h"
#include "vibration/AbaqueOSRMS90.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zel::vibration {
namespace {

using Remplir = void (*)(AbaqueOSRMS90&);
const std::array<Remplir, 9> Builders{RemplirAbaqueD1, RemplirAbaqueD2, RemplirAbaqueD3,
                                      RemplirAbaqueD4, RemplirAbaqueD5, RemplirAbaqueD6,
                                      RemplirAbaqueD7, RemplirAbaqueD8, RemplirAbaqueD9};

AbaqueOSRMS90 chart(int D) {
    AbaqueOSRMS90 a;
    Builders[D - 1](a);
    return a;
}

int errorOf(auto&& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(ChartRecord, BuildersSetEveryRowOfTheirTableFrom1To20Hz) {
    for (int D = 1; D <= 9; ++D) {
        SCOPED_TRACE(D);
        const AbaqueOSRMS90 a = chart(D);
        EXPECT_EQ(a.NombreFrequences, TablesAbaques[D - 1].nombreLignes);
        for (const auto* v : {&a.Frequences, &a.ValeurMasseMin, &a.ValeurMasseMax})
            EXPECT_EQ(static_cast<int>(v->size()), a.NombreFrequences);
        EXPECT_EQ(a.Frequences.front(), 1.0);
        EXPECT_EQ(a.Frequences.back(), 20.0);
        for (const LigneAbaque& l : a.Lignes) {
            EXPECT_EQ(l.NombreMasses, 6);
            EXPECT_EQ(l.MassesLimites.size(), 6u);
        }
    }
}

TEST(ChartRecord, AFreshChartReplacesTheOneHeld) {
    AbaqueOSRMS90 a = chart(1);
    const int lignes = TablesAbaques[8].nombreLignes;
    ASSERT_LT(lignes, TablesAbaques[0].nombreLignes);
    RemplirAbaqueD9(a);
    EXPECT_EQ(a.NombreFrequences, lignes);
    EXPECT_EQ(a.Lignes.size(), static_cast<size_t>(lignes));
    // The 1 % chart's 1.0 Hz row is 426.1 kg on boundary 0; the 9 % one 430.6 kg.
    EXPECT_EQ(a.Lignes[0].MassesLimites[0], 430.6);
    EXPECT_EQ(a.Lignes.back().MassesLimites[5], 6426);
}

TEST(ChartRecord, AppendToAnEmptyRecord) {
    AbaqueOSRMS90 a;
    AjouterFrequence(a, 3.5);
    ASSERT_EQ(a.NombreFrequences, 1);
    EXPECT_EQ(a.Frequences, std::vector<double>{3.5});
    EXPECT_EQ(a.Lignes[0].NombreMasses, 0);
    EXPECT_TRUE(a.Lignes[0].MassesLimites.empty());
    EXPECT_EQ(a.ValeurMasseMin, std::vector<double>{0.0});
    EXPECT_EQ(a.ValeurMasseMax, std::vector<double>{0.0});
}

TEST(ChartRecord, RowOnePastTheLastIsRefusedRecordUnchanged) {
    AbaqueOSRMS90 a;
    AjouterCinqFrequences(a, 1, 2, 3, 4, 5);
    DefinirLigneAbaque(a, 4, 1, 2, 3, 4, 5, 6, -1, 0.5);
    const AbaqueOSRMS90 avant = a;
    for (int ligne : {5, -1}) {
        EXPECT_EQ(errorOf([&] { DefinirLigneAbaque(a, ligne, 1, 2, 3, 4, 5, 6, 7, 8); }),
                  ErrorNumber::SubscriptOutOfRange);
        EXPECT_EQ(a.NombreFrequences, avant.NombreFrequences);
        EXPECT_EQ(a.Lignes[4].MassesLimites, avant.Lignes[4].MassesLimites);
        EXPECT_EQ(a.ValeurMasseMax, avant.ValeurMasseMax);
    }
}

TEST(ChartRecord, RowCountBeyond32767Overflows) {
    AbaqueOSRMS90 a;
    for (int i = 0; i < 32767; ++i)
        AjouterFrequence(a, i);
    EXPECT_EQ(errorOf([&] { AjouterFrequence(a, 1e6); }), ErrorNumber::Overflow);
    EXPECT_EQ(a.NombreFrequences, 32767);
    EXPECT_EQ(a.Frequences.size(), 32767u);
}

// The invariants of every row, read off the record itself.
void checkInvariants(const AbaqueOSRMS90& a) {
    const std::array<double, 6> level{51.2, 12.8, 3.2, 0.8, 0.2, 0.1};
    for (int i = 0; i < a.NombreFrequences; ++i) {
        SCOPED_TRACE(a.Frequences[i]);
        const std::vector<double>& m = a.Lignes[i].MassesLimites;
        if (i > 0) {
            EXPECT_GT(a.Frequences[i], a.Frequences[i - 1]);
        }
        int first = -1, last = -1;
        for (int k = 0; k < 6; ++k)
            if (m[k] != -1) {
                if (first < 0)
                    first = k;
                last = k;
            }
        ASSERT_GE(last - first, 1);
        for (int k = first; k <= last; ++k) {
            ASSERT_NE(m[k], -1) << "gap at boundary " << k;
            EXPECT_GE(m[k], 100.0);
            EXPECT_LE(m[k], 100000.0);
            if (k > first) {
                EXPECT_GT(m[k], m[k - 1]);
            }
        }
        const double vmin = a.ValeurMasseMin[i], vmax = a.ValeurMasseMax[i];
        EXPECT_EQ(vmin != -1, first > 0 || m[0] == 100.0);
        if (m[first] == 100.0) {
            EXPECT_EQ(vmin, level[first]);
        } else if (first > 0) {
            EXPECT_TRUE(vmin > level[first] && vmin < level[first - 1]) << vmin;
        }
        EXPECT_EQ(vmax != -1, last < 5 || m[5] == 100000.0);
        if (m[last] == 100000.0) {
            EXPECT_EQ(vmax, level[last]);
        } else if (last < 5) {
            EXPECT_TRUE(vmax >= level[last + 1] && vmax < level[last]) << vmax;
        }
        if (i == 0)
            continue;
        // A boundary entering or leaving the window does so on an edge row.
        const std::vector<double>& p = a.Lignes[i - 1].MassesLimites;
        for (int k = 0; k < 6; ++k) {
            if ((p[k] == -1) == (m[k] == -1))
                continue;
            const double given = p[k] == -1 ? m[k] : p[k];
            const std::vector<double>& missing = p[k] == -1 ? p : m;
            bool leading = true;
            for (int j = 0; j < k; ++j)
                leading = leading && missing[j] == -1;
            EXPECT_EQ(given, leading ? 100.0 : 100000.0) << "boundary " << k;
        }
    }
}

TEST(Charts, EveryRowKeepsTheInvariants) {
    for (int D = 1; D <= 9; ++D) {
        SCOPED_TRACE(D);
        checkInvariants(chart(D));
    }
}

TEST(Charts, NoFlatTops) {
    for (int D = 1; D <= 9; ++D) {
        const AbaqueOSRMS90 a = chart(D);
        for (int i = 1; i < a.NombreFrequences; ++i) {
            SCOPED_TRACE(std::to_string(D) + " %, " + std::to_string(a.Frequences[i]) + " Hz");
            const std::vector<double>& p = a.Lignes[i - 1].MassesLimites;
            const std::vector<double>& m = a.Lignes[i].MassesLimites;
            // Two equal neighbours only where both are pinned on an edge: a row
            // computed between them never lies on one.
            if (m == p) {
                EXPECT_TRUE(std::find_if(m.begin(), m.end(), [](double x) {
                                return x == 100.0 || x == 100000.0;
                            }) != m.end());
            }
        }
    }
}

int rowAt(const AbaqueOSRMS90& a, double f) {
    for (int i = 0; i < a.NombreFrequences; ++i)
        if (a.Frequences[i] == f)
            return i;
    ADD_FAILURE() << "no row at " << f << " Hz";
    return 0;
}

TEST(Charts, SummaryOfEachChart) {
    // The published summary: masses and value at 100000 kg at 2.0 Hz, value
    // at 100 kg at 20 Hz; and 0.2 at 100000 kg in every 1.0 Hz row. (Where a
    // boundary enters or leaves the mass window follows the walking model,
    // raised to the published stretches where it lies lower.)
    struct Summary {
        std::array<double, 6> masses;
        double vmax, vmin20;
    };
    const std::array<Summary, 9> summary{{
        {{7760, 31230, -1, -1, -1, -1}, 3.8, 18.5},
        {{4928, 20000, 78799, -1, -1, -1}, 2.5, 12.5},
        {{3520, 15508, 55842, -1, -1, -1}, 1.75, 11.5},
        {{2818, 12030, 45100, -1, -1, -1}, 1.42, 9.0},
        {{2357, 9319, 38025, -1, -1, -1}, 1.19, 8.3},
        {{1968, 7820, 31819, -1, -1, -1}, 1.0, 7.6},
        {{1816, 6724, 27867, -1, -1, -1}, 0.84, 7.2},
        {{1709, 6149, 25663, 99085, -1, -1}, 0.795, 6.8},
        {{1571, 5565, 23121, 88894, -1, -1}, 0.72, 6.4},
    }};
    for (int D = 1; D <= 9; ++D) {
        SCOPED_TRACE(D);
        const AbaqueOSRMS90 a = chart(D);
        const Summary& s = summary[D - 1];
        const int i2 = rowAt(a, 2.0);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(a.Lignes[i2].MassesLimites[k], s.masses[k]);
        EXPECT_EQ(a.ValeurMasseMax[i2], s.vmax);
        EXPECT_EQ(a.ValeurMasseMin.back(), s.vmin20);
        EXPECT_EQ(a.ValeurMasseMax.front(), 0.2);
        // Boundaries 0 and 1 are heaviest at the first resonance: 2.0 to 2.26 Hz
        // in the published charts, from 1.958 Hz in the walking model's rows.
        for (int k : {0, 1}) {
            int heaviest = 0;
            for (int i = 0; i < a.NombreFrequences; ++i)
                if (a.Lignes[i].MassesLimites[k] > a.Lignes[heaviest].MassesLimites[k])
                    heaviest = i;
            EXPECT_GE(a.Frequences[heaviest], 1.95);
            EXPECT_LE(a.Frequences[heaviest], 2.26);
        }
    }
}

// The published rows as the station table transcribes them.
TEST(Charts, PublishedRowsHold) {
    const catalogues::SourceTable t =
        catalogues::SourceTable::read(std::string(ZEL_SOURCE_DIR) + "/data/vibration/stations.txt");
    int printed = 0;
    for (const catalogues::SourceLine& line : t.lines()) {
        if (line.key != "printed")
            continue;
        const AbaqueOSRMS90 a = chart(std::stoi(line.fields[0]));
        SCOPED_TRACE(line.value);
        ++printed;
        const int i = rowAt(a, std::stod(line.fields[1]));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(a.Lignes[i].MassesLimites[k], std::stod(line.fields[2 + k]));
        EXPECT_EQ(a.ValeurMasseMin[i], std::stod(line.fields[8]));
        EXPECT_EQ(a.ValeurMasseMax[i], std::stod(line.fields[9]));
    }
    EXPECT_EQ(printed, 22);
}

}  // namespace
}  // namespace zel::vibration
