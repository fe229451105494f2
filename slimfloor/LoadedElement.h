#pragma once
// Plastic longitudinal forces of the steel element that carries the slab
// units of a slim-floor beam (the bottom plate, or the flange the units bear
// on), cut horizontally at a trial depth.
//
// The slab presses on the element with one line load per side of the beam.
// Each load bends its outstand transversally and shears it: the element
// keeps a band at each face for the transverse moment and a band at
// mid-depth for the transverse shear, and carries longitudinal stress with
// the rest (widths given by the band rules). The steel carries the full
// stress f, above the cut +f in sagging (compression) and -f in hogging.
// The widths are at most quadratic in the depth, so each band is integrated
// exactly (the limit of summing it in thin strips).
//
// Units: cm, daN, daN/cm2, daN/cm. Heights of the resultants are measured up
// from the underside of the element.

#include <string>

namespace zel {

struct EffortsElement {
    double Fpos = 0;  // sum of the positive strip forces
    double zpos = 0;  // height of their resultant
    double Fneg = 0;  // sum of the other strip forces (0 or below)
    double zneg = 0;  // height of their resultant
};

// The element as the section lays it out.
struct ElementCharge {
    double W1 = 0, W2 = 0;  // widths of the two halves, each side of the beam axis
    double t = 0;           // thickness
    double m = 0;           // width between the points where the two line loads act
    double w = 0;           // width of the part resting on the element
    double P1 = 0, P2 = 0;  // line loads on halves 1 and 2, daN/cm
    double f = 0;           // yield strength of the element
    std::string nom;        // names the element in an error ("bottom plate", ...)
};

// The forces of the element cut at depth h below its top face (0: the whole
// element below the cut; t or more: all of it above). M gives the sign only:
// M > 0 sagging.
//
// Each transverse bending band carries the whole moment of its outstand,
// Pk (m - w)/2 at the root: f z (t - z) = Pk (m - w)/2. A load too large for
// the outstand (no real z) raises "Invalid procedure call" naming the element
// and the half. A negative line load (an upward force, as the weld of an
// edge beam hands its flange) bends the outstand the other way: the bands
// are reduced under the opposite stress.
EffortsElement EffortsPlatSousCharge(double h, const ElementCharge& e, double M);

}  // namespace zel

namespace zel {

// Line forces that the two welds of a plate hand to the part resting on it
// (the bottom flange of a GWX beam), by the statics of the plate on its two
// weld lines d apart: the plate carries P1 and P2 at q/2 each side of the
// beam axis. Weld 1 lies on side 1. An edge beam (P1 = 0) pulls its side-1
// weld down: R1 is then negative. R1 + R2 = P1 + P2.
struct ForcesSoudures {
    double R1 = 0, R2 = 0;
};
ForcesSoudures ReactionsSoudures(double q, double d, double P1, double P2);

}  // namespace zel
