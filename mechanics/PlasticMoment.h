#pragma once
// Plastic resistance moment of a rolled beam section by rectangular stress
// blocks (EN 1994-1-1 6.2.1.2, EN 1993-1-1 6.2.5): every steel part at its
// design yield strength, concrete in compression at 0.85 fck / gammaC,
// concrete in tension ignored, bars at their design yield strength in tension.
//
// One routine per sign of the moment covers the bare profile, the profile with
// a plate under its bottom flange, the partially encased profile and the
// composite section. Heights are measured upwards from the bottom fibre of the
// steel: the underside of the plate, or of the bottom flange when the plate
// record is empty (zero width and thickness; RenfortPresent is not read).
//
// Units: cm, cm2, daN/cm2, daN.cm. A division by zero or a result that is not
// a finite number raises a run-time error for the caller's handler; the two
// outputs are set to -1 and 0 first, so that no stale value survives it.

#include "core/Records.h"

namespace zel {

// Sagging. The slab concrete zone lies between CoteInferieureBeton and
// CoteSuperieureBeton above the top of the steel, LargeurBeton wide; a steel
// section passes the width, both levels and FckDalle as 0. The encasement
// concrete and its bottom and intermediate bar layers count when Enrobee is
// not 0. Outputs: the height of the plastic neutral axis and the (positive)
// plastic moment.
void MomentPlastiquePositif(const ProfilAcier& Profil, double FySemelles, double FyAme,
                            const PlatRenfort& Renfort, double FyRenfort, double GammaM0,
                            double LargeurBeton, double CoteSuperieureBeton,
                            double CoteInferieureBeton, double FckDalle, double FckEnrobage,
                            double GammaC, const ArmaturesEnrobage& Armatures, int Enrobee,
                            double FyArmatures, double GammaS, double& PositionAxeNeutre,
                            double& MomentPlastique);

// Hogging. The slab bars of area AireArmatures lie PositionArmatures below the
// top of the slab, CoteSuperieureBeton above the top of the steel; the slab
// concrete and the encasement bars take no part (LargeurBeton,
// CoteInferieureBeton and FckDalle have no effect). Outputs: the height of the
// plastic neutral axis and the plastic moment as a positive magnitude, or -1
// and 0 when the bars pull more than the whole steel section and encasement
// concrete can resist (no plastic equilibrium).
void MomentPlastiqueNegatif(const ProfilAcier& Profil, double FySemelles, double FyAme,
                            const PlatRenfort& Renfort, double FyRenfort, double GammaM0,
                            double LargeurBeton, double CoteSuperieureBeton,
                            double CoteInferieureBeton, double FckDalle, double FckEnrobage,
                            double GammaC, double AireArmatures, double PositionArmatures,
                            double FyArmatures, double GammaS, double& PositionAxeNeutre,
                            double& MomentPlastique);

}  // namespace zel
