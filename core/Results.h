#pragma once
// The results a calculation shares between its parts. They are meaningful only
// while RunState::ResultatsValides is set; the project file neither saves nor
// reads them and a new project leaves them as they are.

#include "core/BoundedArray.h"

#include <string>

namespace zel {

struct Results {
    // Analysis result store, re-created by each analysis.
    int NombrePoints = 0;                  // result points, two per element
    BoundedArray<double> AbscissesPoints;  // (1 To NombrePoints), cm from the left end
    BoundedArray2<int> CasACalculer;       // flag per (load case, span-loading pattern)
    BoundedArray<std::string> NomsCas;     // names of the analysed load cases
    // Per (load case, span-loading pattern, node or result point):
    BoundedArray3<double> ReactionsCas;          // support reactions by node, daN
    BoundedArray3<double> EffortsTranchantsCas;  // shears by result point, daN
    BoundedArray3<double> MomentsCas;            // moments by result point, daN.cm
    BoundedArray3<double> FlechesCas;            // displacements by node, cm
    // Construction stage, kept for the final phase.
    BoundedArray<double> MomentsConstruction;    // by result point
    BoundedArray<double> FlechesConstruction;    // by node
    BoundedArray<double> ReactionsConstruction;  // by node

    // Combined vertical reaction at every node of the last combination asked,
    // daN, uplift negative; (1 To nodes), re-created after each analysis.
    BoundedArray<double> ReactionsCombinaison;

    // Check results.
    double EtaConnexion = 0;  // degree of shear connection
    // Utilisation ratios by phase (0 construction, 1 final) and check, for the
    // batch and tables output.
    BoundedArray2<double> TauxTravail{0, 1, 1, 12};
    BoundedArray2<double> FlechesResultats{0, 1, 0, 3};    // cm, by phase and deflection case
    BoundedArray2<double> FrequencesPropres{0, 1, 0, 10};  // Hz
    double GorgeSoudure = 0;  // cm, throat of the plate weld of slim-floor beams
};

}  // namespace zel
