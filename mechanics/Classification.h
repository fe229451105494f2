#pragma once
// Cross-section classes (EN 1993-1-1 5.5 and Table 5.2, EN 1994-1-1 5.5) of a
// rolled beam, bare, with a plate welded under its bottom flange, or partially
// encased, for one bending moment at one section.
//
// Heights are measured upwards from the bottom fibre of the steel section (the
// underside of the plate when there is one); stresses are positive in
// compression; epsilon = sqrt(2350 / fy) with fy in daN/cm2. A slenderness
// exactly on a limit gets the better class. Classes are 1 to 4, 0 where a part
// is not classified.

#include "core/ProjectData.h"
#include "core/Records.h"

namespace zel {

// Outstand flange of a rolled section: limits 9, 10 and 14 epsilon.
int ClasseSemelleLaminee(double epsilon, double elancement);

// Outstand flange of a partially encased section: limits 9, 14 and 20 epsilon
// (EN 1994-1-1 Table 5.2).
int ClasseSemelleEnrobee(double epsilon, double elancement);

// Top flange held by the shear connectors (EN 1994-1-1 6.6.5.5): lowers the
// class to 2 when the connector zone holding the abscissa x (cm from the left
// end of the beam) has at least two rows and a spacing within 22 tf epsilon
// (15 over a deck whose ribs cross the beam), 80 cm and six slab thicknesses.
// A zone with a single row is passed over for the next one of its length.
void ClasseSemelleConnecteurs(const ProjectData& projet, double x, double fy, int& classe);

// Classes of the compressed flange, the web, the plate and the whole section.
// phase: 1 lets the connectors restrain the top flange, 3 (fire) multiplies
// epsilon by 0.85. M >= 0 is sagging. zpl is the plastic neutral axis; zpl <= 0
// makes the web follow the elastic stresses sigmaSup and sigmaInf at the top
// and bottom fibres of the steel.
void ClasserSection(const ProjectData& projet, int phase, double x, const ProfilAcier& profil,
                    double fy, const PlatRenfort& renfort, double fyRenfort, double moment,
                    double zpl, double sigmaSup, double sigmaInf, int& classeSemelle,
                    int& classeAme, int& classeRenfort, int& classeSection);

}  // namespace zel
