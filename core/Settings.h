#pragma once
// The settings held in memory: read from and written to the settings file,
// used by the calculation and the user interface.

#include "core/BoundedArray.h"
#include "core/Records.h"
#include "core/Units.h"

#include <string>

namespace zel {

struct Settings {
    std::string Societe;      // company name; a new project takes it
    std::string Utilisateur;  // user name; a new project takes it as its designer
    // Note options: 0 detailed data, 1 detailed results, 2 detailed checks (flags).
    BoundedArray<int> OptionsResultats{0, 2};
    double Eta = 0;              // factor eta of the shear area and of the web shear-buckling limit
    std::string PoliceNormale;   // font of views, pages and the note viewer
    std::string PoliceSymbole;   // font of Greek letters
    int Fenetre = 0;             // non-zero opens the main window maximised
    int Dump = 0;                // debug level: 0 none, non-zero extra diagnostics
    // National partial factors; copied into the project's Coefficients for a new project.
    CoefficientsPartiels CoefficientsDefaut;
    // Display units of forces and lengths with their name and factor tables.
    DisplayUnits Unites;
};

}  // namespace zel
