#include "libs/rth/MaterialReductionTables.h"

#include "core/RuntimeError.h"

#include <cmath>

namespace zel::rth {

double FacteurReduction(const LigneReduction& ligne, double theta) {
    if (std::isnan(theta)) return theta;  // the caller finds a result that is not finite
    if (theta <= TemperaturesReduction.front()) return ligne.front();
    for (size_t k = 1; k < TemperaturesReduction.size(); ++k)
        if (theta <= TemperaturesReduction[k]) {
            const double t0 = TemperaturesReduction[k - 1], t1 = TemperaturesReduction[k];
            return ligne[k - 1] + (ligne[k] - ligne[k - 1]) * (theta - t0) / (t1 - t0);
        }
    return ligne.back();
}

const LigneReduction& LigneReductionSelecteur(int selecteur) {
    static constexpr const LigneReduction* lignes[] = {
        &LimiteElastiqueAcier, &ModuleAcier,     &LimiteConventionnelleAcier,
        &ResistanceUltimeAcier, &ResistanceBeton, &ResistanceArmaturesEcrouies,
        &ResistanceSoudures};
    if (selecteur < 1 || selecteur > 7)
        raiseError(ErrorNumber::SubscriptOutOfRange);
    return *lignes[selecteur - 1];
}

}  // namespace zel::rth
