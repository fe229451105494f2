#pragma once
// The design data of the one beam project in memory: everything the project
// file holds, with the few working values that belong to it. A procedure
// receives the project it reads or writes by reference, so that two projects
// can live side by side.

#include "core/BoundedArray.h"
#include "core/Records.h"

#include <string>

namespace zel {

struct ProjectData {
    // Partial safety factors of the project (saved in the project file).
    CoefficientsPartiels Coefficients;

    // Project references: texts of the page frame and of the file header.
    std::string SocieteProjet;
    std::string NomAffaire;
    std::string ReferenceAffaire;
    std::string ReferenceElement;
    std::string NomCalculateur;

    // Beam geometry.
    int TypePoutre = 0;  // 1 steel, 2 composite, 3 GWX, 4 KZT type A, 5 KZT type B, 6 YLM
    int NombreTravees = 0;  // always 1
    // Left cantilever (0 when none), main span, right cantilever (0 when none).
    BoundedArray<double> Portees{0, 2};
    int PoutreDeRive = 0;   // flag: edge beam
    int PoutreEnrobee = 0;  // flag: partially encased profile (types 1 and 2)
    // Available width left (0) and right (1): to the next beam or to the slab edge.
    BoundedArray<double> LargeursDisponibles{0, 1};
    // Width on each side that may take part in the composite section.
    BoundedArray<double> LargeursParticipantes{0, 1};
    double AbscisseCoupe = 0;  // cm from the left end: section shown in the section view

    // Slab and deck.
    int DallePresente = 0;  // flag (may be false only for beam type 1)
    int TypeDalle = 0;  // 0 solid, 1 precast planks, 2 steel deck, 3 haunch, 4 precast floor units
    double EpaisseurDalle = 0;        // total thickness
    double EpaisseurPredalle = 0;     // plank thickness (TypeDalle 1)
    double HauteurRenformis = 0;      // haunch height (TypeDalle 3)
    double PourcentageArmatures = 0;  // % of the concrete area, longitudinal bars
    double PositionArmatures = 0;     // cm below the top face
    BacAcier Bac;                     // TypeDalle 2
    int OrientationBac = 0;           // 1 perpendicular to the beam, 0 parallel
    int BacInterrompu = 0;            // flag: perpendicular deck interrupted over the beam
    ProduitBacIntegre BacIntegre;     // TypeDalle 4

    // Section, plates and reinforcement of the beam.
    ProfilAcier Profil;
    ProfilAcier ProfilEchange;  // copy exchanged between the section and profile dialogs
    SectionIntegree PoutreIntegree;
    PlatRenfort Renfort;
    ArmaturesEnrobage ArmaturesPoutre;

    // Materials.
    std::string BetonDalle;     // "C20/25" .. "C50/60"; fck is taken from the text
    std::string BetonEnrobage;  // same list
    double DensiteBeton = 0;    // kN/m3
    double RetraitBeton = 0;    // free shrinkage strain, 1e-6
    double HumiditeRelative = 0;  // %
    std::string ClasseCiment;     // one character: "S", "N" or "R"
    double FyArmatures = 0;       // daN/cm2
    double FckDalle = 0;          // recomputed by its users before each use
    double EcmDalle = 0;          // recomputed by its users before each use

    // Shear connection.
    ConnecteurCisaillement Connecteur;
    BoundedArray<ConnexionTravee> Connexions{0, 2};

    // Lateral restraints during construction.
    int MaintienContinu = 0;  // flag: Maintiens then not used
    BoundedArray<MaintiensTravee> Maintiens{0, 2};

    // Propping.
    EtaiementConstruction Etaiement;

    // Loads: 1 permanent, 2 variable no. 1, 3 variable no. 2.
    BoundedArray<CasDeCharges> Chargements{1, 3};
    double ChargeConstruction = 0;  // daN/cm2, uniform load of the construction stage
    // Length, load number, then 1 position (cm), 2 permanent point load at
    // casting (daN), 3 construction point load (daN); position 0 = empty entry.
    BoundedArray3<double> ChargesConcentreesConstruction{0, 2, 1, 10, 1, 3};

    // Load combinations.
    BoundedArray<Combinaison> CombinaisonsELU{1, 4};
    BoundedArray<Combinaison> CombinaisonsELS{1, 4};
    BoundedArray<Combinaison> CombinaisonsFEU{1, 3};
    BoundedArray<Combinaison> CombinaisonsConstruction{1, 1};

    // Fire: the input and the curves of a generic protection material,
    // resizable (0 To 1, 0 To n - 1): (0, i) temperature in degrees C, (1, i) value.
    ParametresFeu DonneesFeu;
    BoundedArray2<double> CourbeCp;      // n = DonneesFeu.NombrePointsCp
    BoundedArray2<double> CourbeLambda;  // n = DonneesFeu.NombrePointsLambda
    BoundedArray2<double> CourbeRho;     // n = DonneesFeu.NombrePointsRho

    // Floor vibrations.
    ParametresHIVOSS DonneesHIVOSS;

    bool operator==(const ProjectData&) const = default;
};

}  // namespace zel
