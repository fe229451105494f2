#pragma once
// The fields of the project file whose range depends on another field, and
// the walk of the data model over the fields the file holds with a range of
// core/PhysicalRanges that no keyed check of the data check bounds already.
// The project reader refuses a field outside its range with its line; the
// data check refuses the same field of a project that did not come from a
// file (a batch record), so that a project saved never fails to open again.
// The walk lists the fields in file order as the reader reads them: a field
// given a range in one is given it in the other. The restraints on the
// supports are the one rule of the data check alone (see below).

#include "core/PhysicalRanges.h"
#include "core/ProjectData.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

// The range raised to at least `min` (fu no lower than its fy).
PlagePhysique PlageAuMoins(PlagePhysique plage, double min);

// The yield strength of a thickness step of the grade named `nuance`: no
// higher than the nominal value its name gives (fy 2000 N/mm2 under "S355" is
// no S355).
PlagePhysique PlageFyPalier(const std::string& nuance);

// The connectors of one row that a zone of `longueur` holds at `espacement`
// (cm): one at each end and one every spacing between.
PlagePhysique PlageNombreConnecteurs(double longueur, double espacement);

// The restraint j of n of the length `longueur` (0 left cantilever, 1 main
// span, 2 right cantilever) of a beam whose length exists and whose buckling
// model is built from them: on a support, at the support's end of the length
// and holding both flanges. The data check holds them to it; a project file
// only to the plain ranges, so that a file with a support left free opens
// and is put right in the restraint dialog.
bool MaintienSurAppui(int longueur, int j, int n);
PlagePhysique PlagePositionMaintien(bool existe, int longueur, int j, int n);
PlagePhysique PlageTypeMaintien(bool existe, int longueur, int j, int n);
// An existing length of such a beam has a restraint at each of its ends.
inline constexpr int MaintiensMinimum = 2;

// A field of the project with the range the file holds it to: its name in
// the data model, the range expected and the value found.
struct ChampAvecPlage {
    std::string nom;  // "Connexions(1).NombresRangees(2)"
    PlagePhysique plage;
    double valeur;
};
// The fields the walk visits, in file order, up to and including the first
// outside its range (the fields after it may be sized by it).
std::vector<ChampAvecPlage> ChampsAvecPlage(const ProjectData& p);
// The last of those when it is outside its range.
std::optional<ChampAvecPlage> PremierChampHorsPlage(const ProjectData& p);

}  // namespace zel
