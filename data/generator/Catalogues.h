#pragma once
// The catalogues the program reads from its installation folder, built from
// the source tables of data/catalogues/. Each builder checks its table and
// raises SourceError with the file and line of a fault, so that a wrong table
// stops the build instead of shipping a wrong catalogue.

#include "core/SteelGradeCatalogue.h"
#include "data/generator/SourceTable.h"

#include <string>

namespace zel::catalogues {

// The source table of each catalogue, in data/catalogues/.
constexpr const char* SourceAciers = "steel-grades.txt";

SteelGradeCatalogueContents steelGrades(const SourceTable& table);

// Reads every source table of the folder and writes the catalogues into the
// output folder (each file replaced whole); the bytes depend on the tables only.
void generate(const std::string& sourceFolder, const std::string& outputFolder);

}  // namespace zel::catalogues
