#pragma once
// The global stiffness matrix in skyline form: the upper triangle stored
// column by column from the diagonal up to the highest non-zero row, factorised
// in place as L D L^T (active-column method).

#include "analysis/AnalysisModel.h"
#include "core/BoundedArray.h"

#include <cstdint>

namespace zel {

// The larger (a when a > b, else b) and smaller (a when a < b, else b) value,
// rounded to a 16-bit integer half to even; "Overflow" outside its range.
int16_t MaxEntier(double a, double b);
int16_t MinEntier(double a, double b);

// Column heights of the nodes and positions of the diagonal terms from the
// element connectivity; returns the term count of the matrix.
int ProfilSkyline(int nombreNoeuds, int nombreElements, const BoundedArray2<int>& noeudsElements,
                  BoundedArray<int>& hauteursColonnes, BoundedArray<int>& adressesDiagonale);

// Position of K(i, j) in the skyline store, i and j in either order.
int AdresseSkyline(const BoundedArray<int>& adressesDiagonale, int i, int j);

// Writes the support springs onto the diagonal of the freshly zeroed matrix.
void RessortsAppuis(ModeleAnalyse& modele, int nombreNoeuds);

// Adds the 6 x 6 matrix of an element between nodes a and b, given by its ten
// terms in global axes (g(1..10)).
void AssemblerElement(int a, int b, const BoundedArray<int>& adressesDiagonale,
                      const BoundedArray<double>& g, BoundedArray<double>& matrice);

// Assembles the stiffness matrix (termes terms, as ProfilSkyline counted them)
// of the sections the model holds: the support springs, then every element,
// whose local terms it keeps in RigiditesElements for the element forces.
void AssemblerRigidite(ModeleAnalyse& modele, int termes);

// Mode 1 factorises the matrix and gives its determinant as mantissa (0.1 to 1)
// and power of ten, or mantissa -1 at the first pivot that is not positive;
// a pivot that is not finite (NaN or infinite) raises "Overflow".
// Any other mode reduces and back-substitutes v in place.
void ResoudreSkyline(BoundedArray<double>& matrice, BoundedArray<double>& v,
                     const BoundedArray<int>& adressesDiagonale, int nombreEquations, int mode,
                     double& mantisse, int& puissance);

}  // namespace zel
