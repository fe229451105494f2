#pragma once
// The fire designs of steel and composite beams lie below the driver: the run
// reaches them by default through its calculation context.

#include "driver/CalculationRun.h"
#include "fire/FireEnvironment.h"

#include <functional>

namespace zel {

// Builds the fire environment of the run (fresh fire texts and state, the
// protection catalogue of the installation folder) and runs `design` in it.
void AvecEnvironnementFeu(ContexteCalcul& contexte,
                          const std::function<void(EnvironnementFeu&)>& design);

// The fire design of a beam that is not partially encased (CalculIncendie):
// a steel beam by CalculIncendieAcier, a composite one by CalculIncendieMixte.
void CalculIncendieDuCalcul(ContexteCalcul& contexte, bool& verdict);

// The fire design of a partially encased beam (steel or composite).
void CalculIncendieEnrobeeDuCalcul(ContexteCalcul& contexte, bool& verdict);

}  // namespace zel
