#pragma once
// Two checks of a slim-floor section at a point: the root of the web of an
// edge beam under the one-sided slab load (von Mises, EN 1993-1-1 6.2.1(5)),
// and the two fillet welds joining the plate to the profile (directional
// method, EN 1993-1-8 4.5.3.2), whose throat is raised until they suffice.
// Units: cm, daN, daN.cm, daN/cm, daN/cm2.

#include "slimfloor/CheckedSection.h"

namespace zel {

// Edge beam: raises `taux` to the ratio of either face of the web root under
// the bending stress M (z0 - zG)/I, the shear V S/(tw I), the transverse
// bending of the web by the slab load P at q/2 from the axis and its
// transverse compression. gammaM0 divides fy.
void VerificationLocalePoutreRive(const SectionVerifiee& s, double q, double V, double M, double P,
                                  double fy, double gammaM0, double& taux);

// The level of the web root that check examines, above the underside of the
// steel section (cm): the top of the lower fillets, or of the plate of a KZT A.
double NiveauRacineAme(const SectionVerifiee& s);

// Ultimate strengths and partial factor of the weld check.
struct ResistanceSoudure {
    double fuProfil = 0;  // of the profile at the flange (type 3) or web thickness
    double gammaM2 = 1.25;
};

// Types 3 to 5: raises the throat `a` (cm) by 0.01 cm until the weld ratio is
// at most 1, at most up to the thinner of the two parts joined, where the
// ratio then stays above 1; returns the ratio of the last throat. The weld
// carries the longitudinal shear of the plate and, for types 3 and 4, the
// transverse forces the slab loads P1 and P2 put on its two lines. The weaker
// fu of the profile and the plate governs, with the smaller beta_w of the two
// grades. An fu of 0 (a thickness beyond the grade's steps) or a grade
// without beta_w raises an error naming the grade.
double VerificationSoudurePoutreIntegree(const SectionVerifiee& s, const ResistanceSoudure& r,
                                         double q, double w, double V, double P1, double P2,
                                         double& a);

// The weld ratio of the same check at the throat a, which stays as it is.
double TauxSoudurePoutreIntegree(const SectionVerifiee& s, const ResistanceSoudure& r, double q,
                                 double w, double V, double P1, double P2, double a);

// The largest throat the check can reach from aDepart by its 0.01 cm steps
// without passing the thinner part joined.
double GorgeMaximaleSoudure(const SectionVerifiee& s, double aDepart);

}  // namespace zel
