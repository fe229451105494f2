#pragma once
// The ten independent terms of the 6 x 6 stiffness matrix of a straight
// two-node plane-frame element (axial, transverse and rotation at each end).

#include "core/BoundedArray.h"

namespace zel {

// Terms 1..10 in the element's own axes for Young's modulus e, area a,
// second moment i and length l.
void RigiditeElement(double e, double a, double i, double l, BoundedArray<double>& k);

// The same terms turned to global axes for an element of direction cosine c and sine s.
void RotationRigiditeElement(double c, double s, const BoundedArray<double>& k,
                             BoundedArray<double>& g);

}  // namespace zel
