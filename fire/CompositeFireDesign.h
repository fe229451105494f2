#pragma once
// Fire design of a composite beam that is not partially encased, by the
// simple calculation models of EN 1994-1-2 4.3.4: for every active fire
// combination and load pattern, the steel parts heated under the standard
// fire and every result point checked with the composite section resistance
// in fire. Depending on ChoixMethode it searches the duration reached with
// the protection given (1) or bare (2), or the protection thickness the
// required class needs (0), and writes the fire part of the note.

#include "core/ProtectionCatalogue.h"
#include "fire/FireEnvironment.h"

#include <optional>

namespace zel {

// The fire design of a beam that is not partially encased: nothing unless
// fire design is asked; a steel beam (type 1) by CalculIncendieAcier, any
// other by CalculIncendieMixte.
void CalculIncendie(EnvironnementFeu& env, bool& verdict);

// verdict: true when every search of every active combination and pattern
// found a passing state without failure and, in methods 1 and 2, a duration
// at least the required one; false when one fails or nothing could be checked. A design that ends before any search (texts, data or a
// commercial product out of its range) sets it false too.
void CalculIncendieMixte(EnvironnementFeu& env, bool& verdict);

// The thicknesses a commercial product's search tries, in mm, within the
// product's range: a spray starts at Int(minimum) and takes its minimum when
// that is not whole, then whole steps; a paint starts one step below its
// minimum; past the last whole step the maximum is tried once. A range 0 to 0
// (no data) tries 0 once.
class SuiteEpaisseursProduit {
public:
    SuiteEpaisseursProduit(const PlageProduit& plage, bool spray);
    // The next thickness to try; none once the maximum has been tried.
    std::optional<double> suivante();

private:
    PlageProduit plage_;
    bool spray_;
    double courante_;
    bool maximumEssaye_ = false;
};

}  // namespace zel
