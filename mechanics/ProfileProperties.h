#pragma once
// Gross properties of a doubly symmetric rolled I or H profile with its four
// root fillets and an optional plate under the bottom flange. Heights are
// measured from the bottom fibre (the underside of the plate, else of the
// bottom flange); units cm, cm2, cm3, cm4, cm6.

#include "core/Records.h"

namespace zel {

// Fills Aire, AireCisaillement, CentreGravite, InertieY, InertieZ,
// InertieTorsion, InertieGauchissement, ModuleElastiqueSup / Inf and
// ModulePlastiqueY / Z of the profile from its dimensions, with a plate of
// width br and thickness tr (0 and 0 for none). eta is the factor of the
// shear area (EN 1993-1-1 6.2.6(3)). On a run-time error the record keeps its
// old computed values.
void CaracteristiquesProfil(ProfilAcier& profil, double br, double tr, double eta);

// Torsion constant of the rolled profile with the circle inscribed at the
// web-flange junction: 2 (tw / tf) (0.145 + 0.1 r / tf) D^4 for the two
// junctions, plus the flanges and the web as thin rectangles.
double InertieTorsionLaminee(double h, double b, double tw, double tf, double r);

// Warping constant of a profile whose bottom flange carries a plate br x tr:
// I1 I2 / (I1 + I2) times the squared distance of the flange centroids.
double InertieGauchissementPlat(double h, double b, double tf, double br, double tr);

}  // namespace zel
