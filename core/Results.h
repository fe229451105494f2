#pragma once
// The results a calculation shares between its parts. They are meaningful only
// while RunState::ResultatsValides is set; the project file neither saves nor
// reads them and a new project leaves them as they are.

#include "core/BoundedArray.h"

#include <string>
#include <vector>

namespace zel {

// The governing case of the longitudinal-shear check of the slab over a
// calculation: the segment, the shear surface and the strut of the largest
// ratio v_Ed / v_Rd (EN 1994-1-1 6.6.6, EN 1992-1-1 6.2.4).
struct CisaillementDeterminant {
    int NumeroCombinaison = 0;      // ULS combination 1..4
    int NumeroDisposition = 0;      // span-loading pattern 1..3
    std::string Methode;            // "PLASTIC" or "ELASTIC"
    int IndiceTroncon = 0;          // length: 0 left cantilever, 1 main span, 2 right; -1 none
    std::string SurfaceCisaillement;  // "a-a" or "b-b"
    double EffortDeltaF = 0;        // daN, change of the slab force over the segment
    double AirePlaqueBac = 0;       // cm2/cm, A_pe of a continuous deck
    double ResistanceBac = 0;       // daN/cm2, f_yp,d
    double EffortResistantBac = 0;  // daN/cm, A_pe f_yp,d
    double ContrainteVEd = 0;       // daN/cm2, v_Ed
    double FacteurNu = 0;           // strength reduction nu of cracked concrete
    double ResistanceVRd = 0;       // daN/cm2, crushing resistance of the strut
    double LongueurSegment = 0;     // cm
    // cm: from the start of the length (plastic route) or from the left end
    // of the beam (elastic route).
    double AbscisseDebut = 0;
    double AbscisseFin = 0;
    int AngleBielle = 0;            // degrees
    double HauteurSurface = 0;      // cm, depth of the shear surface
    double TauxTravailVh = 0;       // |v_Ed| / v_Rd

    bool operator==(const CisaillementDeterminant&) const = default;
};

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
    // Elastic stresses of a section superposed stage by stage at its eight
    // fibres (1 top of the slab .. 8 underside of the plate), daN/cm2,
    // compression positive; Singles (1 To 8).
    BoundedArray<double> ContraintesFibres{1, 8};
    double EtaConnexion = 0;  // degree of shear connection
    // P_Rd of one connector, daN, by length (0 To 2) and zone (1 To 3);
    // re-created by the degree of shear connection.
    BoundedArray2<double> ResistancesConnecteurs{0, 2, 1, 3};
    // Transverse reinforcement of the slab, % of the depth of the concrete
    // (EN 1992-1-1 9.2.2(5) minimum; the top and bottom layers a requirement
    // that only grows over the combinations, and their largest values).
    double TauxArmaturesMin = 0;
    double TauxArmaturesSup = 0;
    double TauxArmaturesInf = 0;
    double TauxArmaturesSupMax = 0;
    double TauxArmaturesInfMax = 0;
    CisaillementDeterminant CasCisaillementDeterminant;
    // Critical sections of the elastic connection and slab checks of one
    // combination and pattern, cm from the left end: entries 0 (the left end)
    // to NombreSectionsCritiques, ascending; Singles (0 To NombrePoints).
    BoundedArray<double> AbscissesSectionsCritiques;
    int NombreSectionsCritiques = 0;
    // Utilisation ratios by phase (0 construction, 1 final) and check, for the
    // batch and tables output: 1 bending, 2 shear, 3 bending-shear (the local
    // bending of a slim-floor outstand), 4 shear connection (the plate weld),
    // 5 longitudinal shear (the slim-floor SLS stresses), 6 lateral-torsional
    // buckling (the slim-floor bearing-edge deflection), 7 the slim-floor
    // edge-beam check, 10 the deflection of the tables mode.
    BoundedArray2<double> TauxTravail{0, 1, 1, 12};
    BoundedArray2<double> FlechesResultats{0, 1, 0, 3};    // cm, by phase and deflection case
    BoundedArray2<double> FrequencesPropres{0, 1, 0, 10};  // Hz
    double GorgeSoudure = 0;  // cm, throat of the plate weld of slim-floor beams
    // The warnings of the fire part that its verdict does not carry (a
    // requirement of the fire class the design found unmet but does not
    // check, as the least effective thickness of the slab), in the note's
    // language: the conclusions give them beside the fire verdict.
    std::vector<std::string> ReservesFeu;
};

}  // namespace zel
