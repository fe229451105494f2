#pragma once
// Constants of the rolled-section formulas, written once so that every section
// routine takes the root fillets the same way.

namespace zel {

// pi as the section formulas write it.
constexpr double PiSection = 3.1415926;
// Area of the four root fillets together, over r^2: 4 - pi.
constexpr double AireCongesR2 = 0.8584074;
// 12 - 3 pi, three times the fillet area factor.
constexpr double DouzeMoinsTroisPi = 2.5752222;
// Height of a fillet's centroid above the flange face, over r, in the gross
// properties: 1 - 2 / (12 - 3 pi).
constexpr double CentreCongeExact = 0.2233679874303659;
// The same, as the elastic and analysis properties round it.
constexpr double CentreConge = 0.223368;
// Second moment of the four fillets about their own axes, over r^4.
constexpr double InertiePropreCongesR4 = 0.0301804;

// Modulus of structural steel, daN/cm2, and its shear modulus E / 2.6.
constexpr double ModuleAcier = 2.1e6;
constexpr double ModuleCisaillementAcier = ModuleAcier / 2.6;

}  // namespace zel
