#pragma once
// Between the slim-floor fire calculation and the thermal model: the state of
// one thermal run (the monitoring nodes and mesh sizes the writer leaves, the
// temperatures of the time step last examined), the solver's model code, the
// choice of the one writer that fits the beam, slab and protection, and the
// pick-up of the monitoring nodes' temperatures from one plane of the field.

#include "core/BoundedArray.h"
#include "core/ProjectData.h"
#include "fire/FireNotes.h"
#include "thermal/GwxModels.h"
#include "thermal/KztYlmModels.h"
#include "thermal/ModelWriter.h"
#include "thermal/ProtectionLayer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zel::thermal {

// The state of one fire calculation's thermal run, made afresh for each
// calculation so that nothing of an earlier project (a bar temperature, a
// node list) is ever printed with this one.
struct EtatCalculThermique {
    BoundedArray<int> NoeudsSoudure{1, 3};    // root, toe on the plate, toe on the other part
    BoundedArray<int> NoeudsSection{1, 6};    // the six section points of the note
    BoundedArray<int> NoeudsArmatures{1, 4};  // fire bars, when modelled
    int NombreRangeesNoeuds = 0, NoeudsParRangee = 0;
    int NombreLignesX = 0, NombreLignesY = 0;
    bool PoutreProtegee = false;
    bool RaffinementProtection = true;
    // Temperatures of the last time step examined, as the note writers read
    // them; ArmaturesIncendie (-1 with fire bars) is set by the calculation.
    EtatThermiqueFeu temperatures;
};

// The section family code of the solver: 10/11 GWX, 20/21 KZT type A, 30/31
// KZT type B and YLM (the second with fire bars); 0 for any other beam.
int CodeModeleThermique(int typePoutre, bool armatures);

// Whether a thermal model is written for this beam and slab: beam types 3 to
// 6 under a solid slab, planks, a deck or precast floor units. A slab with a
// haunch (3) or another code has no model, so no solver may run.
bool ModeleThermiquePrevu(int typePoutre, int typeDalle);

// The protection thickness the model is given (m): 0 for a bare beam,
// EpaisseurProtection in mm for a spray or a board, in microns for a paint.
double EpaisseurProtectionModele(const ParametresFeu& feu);

// The concrete the bending resistance of the heated section counts in
// compression, by abscissa of the model (m), whose beam axis lies at the
// width of the plate or flange the slab bears on and whose edge beam has its
// free side at the left: over precast floor units (slab type 4) only the
// infill w0 cast with the beam between their ends, the strip the self weight
// carries; under a floor cast with the beam, an edge beam's concrete from the
// free tip of its flange (that of the profile or T, with which a GWX or KZT
// type A plate is flush; the bottom flange of a KZT type B or YLM) to the
// model's end on the slab side, an inner beam's the whole model (none given).
std::optional<std::pair<double, double>> BetonCompteModele(const ProjectData& projet);

// The width of that concrete (cm), as the note names it: the whole model's
// width when no band limits it.
double LargeurBetonCompte(const ProjectData& projet);

// The real section of the fire bars, n on each side of the web (m2): 2 n pi D^2 / 4.
double AireArmaturesFeu(const ParametresFeu& feu);

// The inputs of the writer that fits, taken from the project, and its name.
struct PreparationModele {
    std::string ecrivain;  // "EcrireFichierEFTp..." of the writer chosen
    bool gwx = true;       // a GWX writer, else a KZT/YLM one
    int dalle = 1;         // 1 solid slab or planks, 3 steel deck, 4 precast floor units
    bool protegee = false;
    EntreeGWX gwxEntree;
    EntreeKZTYLM kztEntree;
    EntreeProtection protection;  // argument: ten times the thickness in m
};

// Raises "Invalid procedure call" for a beam and slab without a model
// (ModeleThermiquePrevu false). `epaisseur`: the protection in m, 0 bare.
PreparationModele preparerModele(const ProjectData& projet, bool armatures, bool protegee,
                                 double epaisseur, bool raffinement);

// The writer's data (a GWX writer takes a gap of 0).
DonneesModele donneesModele(const PreparationModele& preparation);

// Deletes "efth.dat", "efth.res" and "cpth.res" of `dossier`, then writes the
// model of the project there and leaves its nodes and mesh sizes in `etat`.
// A beam and slab without a model write nothing and refuse (their status
// names them); a deletion that fails raises.
StatutModele EcrireModeleThermique(const ProjectData& projet, bool protegee, double epaisseur,
                                   const std::string& baseMateriaux, const std::string& dossier,
                                   EtatCalculThermique& etat);

// The temperatures of one time step of the field, by mesh row and position
// (both from 1).
class PlanTemperatures {
public:
    PlanTemperatures(int rangees, int parRangee);
    int rangees() const { return rangees_; }
    int parRangee() const { return parRangee_; }
    double& operator()(int rangee, int position);
    // Raises "Subscript out of range" outside the plane.
    double operator()(int rangee, int position) const;

private:
    size_t indice(int rangee, int position) const;
    int rangees_, parRangee_;
    std::vector<double> valeurs_;
};

// Where mesh node n lies, nodes numbered row by row, `parRangee` to a row.
struct PositionNoeud {
    int rangee = 0, position = 0;
};
PositionNoeud positionNoeud(int n, int parRangee);

// The weld (mean of its three nodes), section and, with fire bars, bar (mean
// of four) temperatures of `plan` into etat.temperatures; for a KZT type A
// section point 2 reports the weld. A node outside the plane raises.
void LireTemperaturesNoeuds(const PlanTemperatures& plan, int typePoutre, EtatCalculThermique& etat);

}  // namespace zel::thermal
