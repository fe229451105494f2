#pragma once
// The records of the project data, with their fields in stored order. Every
// record is copied whole (the input dialogs edit a copy and write it back).
// Units are the internal ones: daN, cm, cm2, daN.cm, daN/cm2; Singles are held
// as double, Integers and flags (-1 / 0) as int.
//
// The length index of every per-length array runs 0 to 2: 0 the left
// cantilever, 1 the main span, 2 the right cantilever.

#include "core/BoundedArray.h"

#include <string>

namespace zel {

// Partial safety factors, all dimensionless.
struct CoefficientsPartiels {
    double GammaGSup = 0;        // unfavourable permanent actions
    double GammaGInf = 0;        // favourable permanent actions
    double GammaQ = 0;           // variable actions
    double GammaM0 = 0;          // resistance of steel cross-sections
    double GammaM1 = 0;          // member buckling
    double GammaM2 = 0;          // welds and net sections
    double GammaC = 0;           // concrete
    double GammaV1 = 0;          // shear connection, first value
    double GammaV2 = 0;          // shear connection, second value
    double GammaS = 0;           // reinforcing steel
    double GammaAP = 0;          // profiled steel sheeting
    double GammaMfi = 0;         // structural steel in fire
    double GammaMfis = 0;        // reinforcing steel in fire
    double GammaMfic = 0;        // concrete in fire
    double GammaMElastique = 0;  // divisor of fy in the elastic stress limits of slim-floor beams

    bool operator==(const CoefficientsPartiels&) const = default;
};

// One thickness step of a grade: it covers the thicknesses above its own
// Epaisseur up to the next step's, the last one up to EpaisseurMax.
struct PalierEpaisseur {
    double Epaisseur = 0;  // cm, lower bound of the step
    double fy = 0;         // N/mm2
    double fu = 0;         // N/mm2

    bool operator==(const PalierEpaisseur&) const = default;
};

// The thickness steps of one grade under one standard.
struct CourbeReduction {
    std::string Nom;                     // standard of the curve ("EN 10025-2", "EC3", ...)
    int NombrePaliers = 0;
    BoundedArray<PalierEpaisseur> Paliers;  // resizable, 1 To NombrePaliers, increasing thickness
    double EpaisseurMax = 0;             // cm, upper bound of the last step
    int IndiceNorme = 0;                 // code of the standard
    int CodeDisponibilite = 0;           // catalogue code (1 = available)

    bool operator==(const CourbeReduction&) const = default;
};

// The steel section of the beam with its grade and computed properties.
struct ProfilAcier {
    std::string Serie;             // "IPE", "HE", ...
    std::string Nom;               // "IPE 270", ...
    std::string VersionCatalogue;  // exactly 7 characters in the project file
    std::string Nuance;            // "S355", ...
    std::string Qualite;           // "JR/J0/J2/K2", ...
    std::string Norme;             // "EN 10025-2", ...
    CourbeReduction Courbe;
    int ValeursImposees = 0;  // flag: fy and fu imposed by the user (expert mode only)
    double fyImpose = 0;      // daN/cm2
    double fuImpose = 0;      // daN/cm2
    double Hauteur = 0;       // h
    double Largeur = 0;       // b (the bottom flange of a YLM section)
    double Debord = 0;        // YLM: overhang of the bottom flange beyond the top flange, each side
    double LargeurSemelleSuperieure = 0;  // Largeur - 2 Debord for YLM, else Largeur
    double EpaisseurAme = 0;              // tw
    double EpaisseurSemelle = 0;          // tf
    double RayonRaccord = 0;              // r
    // Computed before each use, not saved:
    double Aire = 0;
    double AireCisaillement = 0;
    double CentreGravite = 0;  // above the bottom fibre
    double InertieY = 0;
    double InertieZ = 0;
    double InertieTorsion = 0;
    double InertieGauchissement = 0;  // cm6
    double ModuleElastiqueSup = 0;
    double ModuleElastiqueInf = 0;
    double ModulePlastiqueY = 0;
    double ModulePlastiqueZ = 0;
    double HauteurTe = 0;  // height of the T (half profile) of the KZT beams

    bool operator==(const ProfilAcier&) const = default;
};

// The plate of the beam: under the bottom flange of types 1 and 2, the bottom
// plate of types 3 to 5 (type 6 has none).
struct PlatRenfort {
    int RenfortPresent = 0;       // flag
    double LongueurRenfort = 0;   // centred in the span
    double LargeurRenfort = 0;
    double EpaisseurRenfort = 0;
    std::string NuanceRenfort;    // "S235", "S275", "S355", "S460"

    bool operator==(const PlatRenfort&) const = default;
};

// Reinforcement of the encasement of a partially encased beam. Per-position
// arrays run 0 exterior, 1 interior, 2 central; a diameter of 0 means no bar.
struct ArmaturesEnrobage {
    double DiametreCadres = 0;
    double EnrobageParement = 0;
    double EnrobageSemelles = 0;
    double PositionLitIntermediaire = 0;
    BoundedArray<double> DiametresLitSuperieur{0, 2};
    BoundedArray<int> NombresLitSuperieur{0, 2};
    BoundedArray<double> DiametresLitIntermediaire{0, 2};
    BoundedArray<int> NombresLitIntermediaire{0, 2};
    BoundedArray<double> DiametresLitInferieur{0, 2};
    BoundedArray<int> NombresLitInferieur{0, 2};

    bool operator==(const ArmaturesEnrobage&) const = default;
};

// A profiled steel deck.
struct BacAcier {
    std::string Nom;
    double LargeurB1 = 0;        // rib width b1
    double LargeurB2 = 0;        // rib width b2
    double Entraxe = 0;          // rib pitch e
    double Hauteur = 0;          // deck height h
    double HauteurHpg = 0;       // further height deducted with h above a perpendicular deck
    double Epaisseur = 0;        // sheet thickness t
    double Masse = 0;            // daN/m2
    double LimiteElastique = 0;  // daN/cm2
    int PrePerce = 0;            // flag: pre-punched deck

    bool operator==(const BacAcier&) const = default;
};

// A precast floor product laid on a slim-floor beam.
struct ProduitBacIntegre {
    std::string Nom;
    double Epaisseur = 0;
    double Poids = 0;  // daN/cm2

    bool operator==(const ProduitBacIntegre&) const = default;
};

// The lateral restraints of one length during construction.
struct MaintiensTravee {
    int NombreMaintiens = 0;                     // at most 12
    BoundedArray<double> PositionsMaintiens{1, 12};  // fraction 0 to 1 of the length
    BoundedArray<int> TypesMaintiens{1, 12};     // 2 both flanges, 1 top, -1 bottom, 0 none

    bool operator==(const MaintiensTravee&) const = default;
};

// The connector layout of one length in up to three zones.
struct ConnexionTravee {
    int NombreZones = 0;                          // 1 to 3
    BoundedArray<double> LongueursZones{1, 3};    // they add up to the length
    BoundedArray<double> EspacementsZones{1, 3};  // longitudinal spacing
    BoundedArray<int> NombresRangees{1, 3};       // connectors side by side
    BoundedArray<int> NombresConnecteurs{1, 3};   // connectors along the zone
    BoundedArray<int> OrientationsHILTI{1, 3};    // 0 longitudinal, 1 transverse

    bool operator==(const ConnexionTravee&) const = default;
};

// One load case; the load arrays have the length index first.
struct CasDeCharges {
    int CasActif = 0;  // flag
    std::string NomCas;
    double Psi0 = 0;
    double Psi1 = 0;
    double Psi2 = 0;
    // Two uniform surface loads per length, daN/cm2 (case 1, load 1: the slab weight).
    BoundedArray2<double> ChargesSurfaciques{0, 2, 1, 2};
    // Three partial trapezoidal line loads per length (case 1, load 1: the self-weight).
    BoundedArray2<double> XoLineiques{0, 2, 1, 3};  // start abscissa, cm
    BoundedArray2<double> QoLineiques{0, 2, 1, 3};  // intensity at the start, daN/cm
    BoundedArray2<double> XeLineiques{0, 2, 1, 3};  // end abscissa, cm
    BoundedArray2<double> QeLineiques{0, 2, 1, 3};  // intensity at the end, daN/cm
    // Ten point loads per length (a position of 0 marks an empty entry).
    BoundedArray2<double> XConcentrees{0, 2, 1, 10};  // cm
    BoundedArray2<double> FConcentrees{0, 2, 1, 10};  // daN

    bool operator==(const CasDeCharges&) const = default;
};

// One load combination.
struct Combinaison {
    int Active = 0;  // flag
    // (1) permanent loads, (2) leading variable case, (3) accompanying variable case.
    BoundedArray<double> Facteurs{1, 3};
    // Critical load factor for lateral-torsional buckling per span-loading
    // pattern, stored by the analysis; never saved.
    BoundedArray<double> MuCr{1, 3};

    bool operator==(const Combinaison&) const = default;
};

// The chosen shear connector: a welded headed stud, or a nailed connector
// when its name contains "HILTI".
struct ConnecteurCisaillement {
    std::string NomConnecteur;
    double DiametreConnecteur = 0;  // shank diameter d (0 for a nailed connector)
    double HauteurConnecteur = 0;   // total height
    double FyConnecteur = 0;        // daN/cm2
    double FuConnecteur = 0;        // daN/cm2
    // daN, one nailed connector: (1) density >= 24 kN/m3 longitudinal, (2) the
    // same transverse, (3) density < 24 longitudinal, (4) below 24 transverse.
    BoundedArray<double> ResistancesHILTI{1, 4};

    bool operator==(const ConnecteurCisaillement&) const = default;
};

// The propping during construction.
struct EtaiementConstruction {
    int TypeEtaiement = 0;                 // 0 not propped, 1 fully propped, 2 props defined
    BoundedArray<int> NombreEtais{1, 1};   // props evenly spaced in the main span
    int ConsoleGaucheEtayee = 0;           // flag: left cantilever propped at its tip
    int ConsoleDroiteEtayee = 0;           // flag: right cantilever propped at its tip

    bool operator==(const EtaiementConstruction&) const = default;
};

// The section of a slim-floor beam. Only LargeurAppui is input data; the
// other fields are computed before each use and neither reset nor saved.
struct SectionIntegree {
    double LargeurAppui = 0;  // bearing width of the slab on the bottom plate
    double Aire = 0;
    double AireCisaillement = 0;
    double CentreGravite = 0;
    double InertieY = 0;
    double InertieZ = 0;
    double ModuleElastiqueSup = 0;
    double ModuleElastiqueInf = 0;
    double ModulePlastiqueY = 0;

    bool operator==(const SectionIntegree&) const = default;
};

// The fire-resistance input.
struct ParametresFeu {
    int CalculFeu = 0;        // flag: fire resistance requested
    int EstimationDuree = 0;  // flag: slim-floor beams, estimate the duration
    int ChoixMethode = 0;     // 0 duration given, thickness found; 1 thickness given; 2 no protection
    double EpaisseurProtection = 0;  // mm for spray and board, microns for paint
    std::string DureeExigee;         // "R15" .. "R240"
    std::string MateriauProtection;
    std::string FabricantProtection;  // empty for a generic material
    int TypeMateriau = 0;             // 0 spray, 1 intumescent paint, 2 board
    int OrigineMateriau = 0;          // 0 generic material, 1 commercial product
    double ParametreMateriau = 0;
    int NombrePointsCp = 0;
    int NombrePointsLambda = 0;
    int NombrePointsRho = 0;
    int ConfigProtection = 0;       // 0 three faces, 1 four faces
    int CoefficientConvection = 0;  // W/m2K
    int NombreArmaturesFeu = 0;     // fire bars of a slim-floor beam (0 none)
    double XArmaturesFeu = 0;
    double YArmaturesFeu = 0;
    double DiametreArmaturesFeu = 0;

    bool operator==(const ParametresFeu&) const = default;
};

// The floor-vibration input: ten Integers in this order.
struct ParametresHIVOSS {
    int ApplicationHIVOSS = 0;  // flag: assessment requested
    int IndiceCombinaison = 0;  // 0 to 5: mass combination G + (index / 10) Q
    int CasQ = 0;               // 0 variable loads no. 1, 1 variable loads no. 2
    int Utilisation = 0;        // 0 to 9, floor use
    int FauxPlafond = 0;        // flag
    int ChapeFlottante = 0;     // flag
    int AmortissementD1 = 0;    // %, structure
    int IndiceMobilier = 0;     // 0 to 7, furniture
    int AmortissementD2 = 0;    // %, furniture
    int AmortissementD3 = 0;    // %, finishes

    bool operator==(const ParametresHIVOSS&) const = default;
};

}  // namespace zel
