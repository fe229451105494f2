#pragma once
// What OK of the general-parameters dialog decides from the values typed, kept
// apart from the controls: the bounds of the spans and widths, then what a
// change of a length or of the beam type does to the loads, the connector
// layout, the profile, the slab and the encasement of the project.
//
// The dialog reads its boxes into a SaisieParametresGeneraux (cm), has it
// checked, then applied to its working copy of the project.

#include "core/BoundedArray.h"
#include "core/ProjectData.h"
#include "core/RunState.h"
#include "core/Units.h"

#include <array>
#include <optional>
#include <string>

namespace zel {

// The values of the dialog, all lengths in cm.
struct SaisieParametresGeneraux {
    int TypePoutre = 0;          // 1 to 6, of the selected option
    bool PoutreDeRive = false;   // the edge option is selected
    bool Enrobee = false;        // the encased option is selected
    bool Tremie = false;         // the opening box is ticked
    std::array<bool, 2> Consoles{};  // left, right cantilever ticked
    // Left cantilever, main span, right cantilever; a cantilever not ticked is 0.
    BoundedArray<double> Portees{0, 2};
    BoundedArray<double> LargeursDisponibles{0, 1};    // L1, L2
    BoundedArray<double> LargeursParticipantes{0, 1};  // L'1, L'2 typed, or derived by the check
};

// A value out of its bounds: the box to put the focus on, the message key and
// its insert (the bounds in the display unit of length).
struct RefusSaisie {
    std::string boite;
    std::string cle;
    std::string insertion;
};

// Checks the values against their bounds in the dialog's order (span,
// cantilevers, L1, L2, L'1, L'2) and stops at the first refusal. `b` is the
// flange width of the project's profile. Where the participating widths are
// not typed (no opening, or not a composite beam) it sets them to the widths
// without an opening: L1 of an edge beam, else L1/2, and L2/2.
std::optional<RefusSaisie> ControlerParametresGeneraux(SaisieParametresGeneraux& s, double b,
                                                       const DisplayUnits& unites);

// True when a length or width differs from the project's by more than
// 0.05 cm, or the type, the encasement (types 1 and 2) or the edge option
// differs.
bool ParametresModifies(const ProjectData& p, const SaisieParametresGeneraux& s);

// Applies the checked values to the project when they differ from it. It asks
// first, before writing anything, about the loads and the connector zones of
// the lengths that change and about a reset of the section for the new type;
// a Cancel to one of the first two ends it with the project as it was. A slab
// that the new type replaces brings its weight into the permanent load case
// when that case held the weight of the old slab.
enum class IssueParametres { Inchanges, Annules, Modifies };
IssueParametres AppliquerParametresGeneraux(ProjectData& p, const RunState& run,
                                            const SaisieParametresGeneraux& s);

}  // namespace zel
