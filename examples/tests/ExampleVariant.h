#pragma once
// An installed example changed for one test: read as the program opens it
// (the settings and run state of a fresh start in the folder's work area),
// changed, and written as another project of that work area.

#include "core/ProjectFile.h"
#include "core/Units.h"
#include "mechanics/NewProject.h"
#include "ui/tests/ProgramRun.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zel::exemples {

// The project written, or nothing when the example could not be read or the
// variant written.
inline std::optional<std::filesystem::path> varianteExemple(
    const test::DossierProgramme& dossier, const std::string& exemple, const std::string& nom,
    const std::function<void(ProjectData&)>& changer) {
    Settings reglages;
    RunState etat;
    InitialiserUnites(reglages.Unites);
    etat.VersionProgramme = "3.65";
    etat.RepApplicationData = (dossier.home / "work").string();
    ProjectData neuf, projet;
    InitialiserDonnees(neuf, etat, reglages);
    if (!LireZEL((dossier.installation / "examples" / exemple).string(), projet, reglages, etat, neuf))
        return std::nullopt;
    changer(projet);
    const std::filesystem::path copie = dossier.home / "work" / nom;
    if (!EcrireZEL(copie.string(), projet, reglages, etat))
        return std::nullopt;
    return copie;
}

}  // namespace zel::exemples
