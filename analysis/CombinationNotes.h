#pragma once
// Two pieces of the calculation note that other writers place inside their
// own lines: the algebraic expression of a load combination and the support
// reactions of the combination last combined. Lines end in CR LF; a piece
// written without line end is continued by the next piece.
//
// The analysis cannot reach the store of note texts (it belongs to the checks,
// which come after it), so the two texts the reactions print are passed in by
// the caller from that store.

#include "core/ProjectData.h"
#include "core/Results.h"

#include <ostream>
#include <string>

namespace zel {

// The expression of a combination row: factors followed by the symbol of
// their case (G, Q1, Q2), with the psi factor of an accompanying case.
// phase 0 construction (the single construction row whatever `rangee`; the
// piece ends the line), 1 final, 3 fire; `table` "ELU", "ELS" or "FEU".
// Phase 1 and 3 write without line end; any other phase writes nothing. A row
// the named table does not hold raises "Subscript out of range".
void DescriptionCombinaison(std::ostream& note, const ProjectData& projet, int phase,
                            const std::string& table, int rangee);

// The reactions of ReactionsCombinaison, supports numbered along the beam
// among the nodes whose reaction exceeds 0.1 daN, in kN. `texteReactions`
// heads them (note text 225), `texteSoulevement` follows an uplift (note
// text 203). The heading is left without line end when no support carries
// a reaction.
void NoteReactions(std::ostream& note, const Results& resultats,
                   const std::string& texteReactions, const std::string& texteSoulevement);

}  // namespace zel
