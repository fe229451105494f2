#include "checks/SectionFibres.h"

namespace zel {

double DiametreLitInferieur(const ArmaturesEnrobage& armatures) {
    double plusPetit = 0;
    for (int k = 0; k <= 2; ++k) {
        const double d = armatures.DiametresLitInferieur[k];
        if (d != 0 && (plusPetit == 0 || d < plusPetit))
            plusPetit = d;
    }
    return plusPetit;
}

double HauteurLitInferieur(const ArmaturesEnrobage& armatures, double tf, double tp) {
    return tf + tp + armatures.EnrobageSemelles + armatures.DiametreCadres +
           DiametreLitInferieur(armatures) / 2;
}

}  // namespace zel
