#pragma once
// Working data of the plane-frame analysis of the beam: the mesh, the element
// properties, the stiffness matrix in skyline form, the load vector and the
// element end forces of the load case being analysed. Rebuilt at every analysis.
//
// Units daN, cm, daN.cm, radians; x along the beam from its left end, y upward.
// Node n carries the degrees of freedom 3(n-1)+1 (horizontal), 3(n-1)+2
// (vertical) and 3(n-1)+3 (rotation).

#include "core/BoundedArray.h"

namespace zel {

// Young's modulus of every element; concrete counts through steel-equivalent
// section properties.
constexpr double ModuleYoungAnalyse = 2.1e6;  // daN/cm2

// Stiffness of a restrained degree of freedom.
constexpr double RessortAppui = 1e20;

struct ModeleAnalyse {
    int NombreNoeuds = 0;
    int NombreElements = 0;
    int NombreEquations = 0;

    // First and last node of the left cantilever (0), main span (1) and right
    // cantilever (2); both 0 when the length does not exist.
    BoundedArray2<int> NoeudsTravees{0, 2, 1, 2};

    double LongueurElement = 0;  // target element length, cm

    BoundedArray<double> AbscissesNoeuds;  // (1 To NombreNoeuds)
    BoundedArray<double> OrdonneesNoeuds;  // (1 To NombreNoeuds), all 0

    BoundedArray2<double> RessortsNoeuds;  // (0 To 3, 0 To NombreNoeuds)

    BoundedArray<double> LongueursElements, CosinusElements, SinusElements;  // (0 To NombreElements)
    BoundedArray2<int> NoeudsElements;  // (0 To 2, 0 To NombreElements)

    BoundedArray<double> AiresElements, InertiesElements;
    BoundedArray<double> InertiesZElements, TorsionElements, GauchissementElements, BetaZElements;

    BoundedArray<int> NombreChargesElements;                    // (0 To NombreElements)
    BoundedArray2<double> ChargesAxialesElements;               // (1 To NombreElements, 0 To 1)
    BoundedArray2<double> ChargesTransversalesElements;         // (1 To NombreElements, 0 To 1)
    BoundedArray2<double> RigiditesElements;                    // (0 To 10, 0 To NombreElements)
    BoundedArray2<double> ForcesEncastrementElements;           // (0 To 6, 0 To NombreElements)
    BoundedArray2<double> MomentsElements, TranchantsElements;  // (1 To 2, 1 To NombreElements)

    BoundedArray<int> HauteursColonnes;   // (0 To NombreNoeuds)
    BoundedArray<int> AdressesDiagonale;  // (0 To NombreEquations + 1)
    BoundedArray<double> MatriceRigidite;  // (1 To term count)

    BoundedArray<double> ForcesNodales;     // (0 To NombreEquations)
    BoundedArray<double> Deplacements;      // (0 To NombreEquations)
    BoundedArray<double> ReactionsNodales;  // (0 To NombreEquations)
};

// Allocates every array of the model but the node coordinates, the length
// table and the matrix, all zero, and sets NombreEquations.
void DimensionnerTableaux(ModeleAnalyse& modele, int nombreNoeuds, int nombreElements);

}  // namespace zel
