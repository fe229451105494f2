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
// An existing length of such a beam has a restraint at each of its ends, and
// as many as the restraint dialog adds: 4 on a cantilever, 12 on the main span.
inline constexpr int MaintiensMinimum = 2;
PlagePhysique PlageNombreMaintiens(int longueur);

// The box of a dialog in which a field is typed or chosen, for a refusal to
// name it as the dialog does: the dialog's section of the language file, the
// line of the box's caption (0: the English words alone name it), what places
// the box (the length of a beam whose dialog has one page per length, the
// row), and the unit it shows the field in.
struct BoiteChamp {
    const char* section = "";
    int ligne = 0;
    const char* defaut = "";  // the caption's English text, or the box's words
    int longueur = -1;        // 0 left cantilever, 1 main span, 2 right cantilever; -1 none
    int ligneLongueur = 0;    // line of the left cantilever's name in the section
    const char* element = ""; // "zone", "restraint": a row of the box, numbered `indice`
    int indice = 0;
    const char* quoi = "";    // what of the row: "position", "kind"
    // Powers of force and length of the display unit the box shows the field
    // in, and the factor from the field's unit to the program's (N/mm2 to
    // daN/cm2: 10); both powers 0: the field is shown in its range's unit.
    float pF = 0;
    float pL = 0;
    double echelle = 1;
};

// A field of the project with the range the file holds it to: its name in
// the data model, the range expected, the value found and its box.
struct ChampAvecPlage {
    std::string nom;  // "Connexions(1).NombresRangees(2)"
    PlagePhysique plage;
    double valeur;
    BoiteChamp boite;
};
// The fields the walk visits, in file order, up to and including the first
// outside its range (the fields after it may be sized by it).
std::vector<ChampAvecPlage> ChampsAvecPlage(const ProjectData& p);
// The last of those when it is outside its range.
std::optional<ChampAvecPlage> PremierChampHorsPlage(const ProjectData& p);

}  // namespace zel
