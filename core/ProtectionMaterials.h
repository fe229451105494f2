#pragma once
// The catalogue of generic fire-protection materials "MATERIAUPROTECTION.DB"
// of the catalogue folder, text: a header line, then per material a line "#"
// and its name, a line with its kind ("FLOCAGE" spray, "INTUMESCENTE"
// intumescent paint, "CAISSON" board box, in any case), then numbers
// separated by commas, blanks or line ends, "." as decimal mark: the material
// parameter P, the point counts of its specific-heat, conductivity and
// density curves, then the (temperature degC, value) pairs of each curve in
// that order. Number lines never begin with "#".

#include "core/ProjectData.h"

#include <string>
#include <vector>

namespace zel {

constexpr const char* NomCatalogueMateriauxProtection = "MATERIAUPROTECTION.DB";

// TypeMateriau of a kind word (0 spray, 1 paint, 2 board), -1 for another word.
int typeMateriauDuMot(const std::string& mot);

// The names of the materials of a kind (TypeMateriau), in file order, each the
// whole rest of its "#" line. A record whose kind word is none of the three
// is not listed, nor one holding a number beyond a Single or outside its
// physical range (temperature, c_p, lambda_p, rho_p). Raises
// when the file cannot be read; a missing file has none.
std::vector<std::string> NomsMateriauxProtection(const std::string& repCatalogues, int typeMateriau);

// Reads the named material (trimmed, without regard to case) into
// ParametreMateriau, the three point counts and the curves CourbeCp,
// CourbeLambda and CourbeRho (0 To 1, 0 To n - 1), all together or none.
// False without a message for a missing catalogue or material, a count of 0
// or less, counts beyond the numbers the record holds, or temperatures of a
// curve not ascending. A damaged record shows "[LireMateriau]:" with the
// error text, which names the file and the line (beep first), and gives false.
bool LireMateriau(const std::string& repCatalogues, const std::string& nom, ProjectData& projet);

}  // namespace zel
