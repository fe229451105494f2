#pragma once
// Reduction factors of material strengths and stiffness at elevated
// temperature, one copy for the whole program: the simplified fire design and
// the resistance of the heated slim-floor section read the same rows.
//
// Each row holds the factor at the 13 temperatures of TemperaturesReduction
// (20 degC, then every 100 degC from 100 to 1200 degC). Between two of them a
// factor is linear; above 1200 degC it keeps its 1200 degC value.

#include <array>

namespace zel::rth {

constexpr int NombreTemperaturesReduction = 13;
using LigneReduction = std::array<double, NombreTemperaturesReduction>;

constexpr LigneReduction TemperaturesReduction = {20,  100, 200, 300, 400,  500, 600,
                                                   700, 800, 900, 1000, 1100, 1200};

// k_y,theta = f_y,theta / f_y, effective yield strength of carbon steel:
// EN 1993-1-2 Table 3.1.
constexpr LigneReduction LimiteElastiqueAcier = {1.00, 1.00, 1.00, 1.00, 1.00, 0.78, 0.47,
                                                 0.23, 0.11, 0.06, 0.04, 0.02, 0.00};

// k_E,theta = E_a,theta / E_a, slope of the linear elastic range of carbon
// steel: EN 1993-1-2 Table 3.1.
constexpr LigneReduction ModuleAcier = {1.00, 1.00,   0.90,  0.80,   0.70, 0.60, 0.31,
                                        0.13, 0.09, 0.0675, 0.045, 0.0225, 0.00};

// k_p0.2,theta = f_p0.2,theta / f_y, 0.2 % proof strength of carbon steel for
// class 4 sections: EN 1993-1-2 Annex E, Table E.1.
constexpr LigneReduction LimiteConventionnelleAcier = {1.00, 1.00, 0.89, 0.78, 0.65, 0.53, 0.30,
                                                       0.13, 0.07, 0.05, 0.03, 0.02, 0.00};

// k_u,theta = f_au,theta / f_ay, ultimate strength of structural steel with
// strain hardening: EN 1994-1-2 3.2.1, Table 3.2.
constexpr LigneReduction ResistanceUltimeAcier = {1.25, 1.25, 1.25, 1.25, 1.00, 0.78, 0.47,
                                                  0.23, 0.11, 0.06, 0.04, 0.02, 0.00};

// k_c,theta = f_c,theta / f_c,20, compressive strength of normal-weight
// concrete: EN 1994-1-2 3.2.2, Table 3.3.
constexpr LigneReduction ResistanceBeton = {1.00, 1.00, 0.95, 0.85, 0.75, 0.60, 0.45,
                                            0.30, 0.15, 0.08, 0.04, 0.01, 0.00};

// k_s,theta = f_sy,theta / f_yk, cold-worked reinforcing steel of class N:
// EN 1992-1-2 Table 3.2a.
constexpr LigneReduction ResistanceArmaturesEcrouies = {1.00, 1.00, 1.00, 1.00, 0.94, 0.67, 0.40,
                                                        0.12, 0.11, 0.08, 0.05, 0.03, 0.00};

// k_s,theta = f_sy,theta / f_yk, hot-rolled reinforcing steel of class N:
// EN 1992-1-2 Table 3.2a, whose column holds the values of k_y,theta above.
inline constexpr const LigneReduction& ResistanceArmaturesLaminees = LimiteElastiqueAcier;

// k_w,theta, strength of fillet and butt welds: EN 1993-1-2 Annex D, Table
// D.1, which ends at 0 at 1000 degC; the row keeps 0 beyond. A weld with no
// strength left has no throat that carries a force: its check fails.
constexpr LigneReduction ResistanceSoudures = {1.000, 1.000, 1.000, 1.000, 0.876, 0.627, 0.378,
                                               0.130, 0.074, 0.018, 0.000, 0.000, 0.000};

}  // namespace zel::rth

namespace zel::rth {

// The factor of a row at theta (degC): linear between the table's
// temperatures, its first value below 20 degC, its last from 1200 degC.
double FacteurReduction(const LigneReduction& ligne, double theta);

// The row of a selector of the fire design: 1 k_y, 2 k_E, 3 k_p0.2, 4 k_u,
// 5 k_c, 6 k_s, 7 k_w. Any other selector raises "Subscript out of range".
const LigneReduction& LigneReductionSelecteur(int selecteur);

}  // namespace zel::rth
