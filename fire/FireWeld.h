#pragma once
// The throat of the plate-to-profile fillet welds of a slim-floor beam in
// fire: the smallest throat, by steps of 0.01 cm from a start value, whose
// resistance at the weld temperature covers the force per metre one weld
// carries. EN 1993-1-8 4.5.3.3 (simplified method: f_vw,d = fu / (sqrt(3)
// beta_w gamma_M2)) with the strength reduction of welds k_w,theta of
// EN 1993-1-2 Annex D, Table D.1, and gamma_M,fi in place of gamma_M2.

#include "core/Records.h"

namespace zel {

struct SoudureFeu {
    double Gorge = 0;    // cm
    bool Suffit = true;  // false: no throat up to the thinner part joined carries the demand
};

// What the weld in fire reads of the project.
struct AssemblageSoudeFeu {
    int TypePoutre = 3;  // 3 GWX (plate under the bottom flange), 4 and 5 KZT (plate on the web)
    const ProfilAcier& profil;
    const PlatRenfort& plat;
    const CoefficientsPartiels& coefficients;
    int modeExpert = 0;
};

// demande: N per metre of one weld; gorgeDepart: cm (the callers pass 0.3);
// temperatureSoudure: degC. The search stops at the first throat whose
// resistance reaches the demand; a throat above the thinner part joined
// (the plate, or the flange of type 3 or the web of types 4 and 5), a weld
// factor of 0 under a demand, or a demand that is not finite, stops it at
// that bound, and the weld fails. A grade without tensile strength raises an error naming it.
SoudureFeu EpaisseurSoudureFeu(double demande, double gorgeDepart, double temperatureSoudure,
                               const AssemblageSoudeFeu& assemblage);

// The resistance per metre of one weld of throat `gorge` (cm) at the weld
// temperature, N/m, as the search above counts it.
double ResistanceSoudureFeu(double gorge, double temperatureSoudure, const AssemblageSoudeFeu& assemblage);

}  // namespace zel
