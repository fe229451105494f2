#pragma once
// The catalogues the program reads from its installation folder, built from
// the source tables of data/catalogues/. Each builder checks its table and
// raises SourceError with the file and line of a fault, so that a wrong table
// stops the build instead of shipping a wrong catalogue.

#include "core/ProfileCatalogue.h"
#include "core/SteelGradeCatalogue.h"
#include "data/generator/SourceTable.h"

#include <string>

namespace zel::catalogues {

// The source table of each catalogue, in data/catalogues/.
constexpr const char* SourceAciers = "steel-grades.txt";
constexpr const char* SourceProfils = "profiles.txt";

SteelGradeCatalogueContents steelGrades(const SourceTable& table);

// One row of the profile table: dimensions in mm, and the tabulated area
// (cm2) and second moment of area (cm4) that check them.
struct ProfileRow {
    std::string serie, nom;
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
    double aire = 0, inertieY = 0;
};
std::vector<ProfileRow> profileRows(const SourceTable& table);
ProfileCatalogueContents profiles(const SourceTable& table);

// Reads every source table of the folder and writes the catalogues into the
// output folder (each file replaced whole); the bytes depend on the tables only.
void generate(const std::string& sourceFolder, const std::string& outputFolder);

}  // namespace zel::catalogues
