#pragma once
// An installed example changed for one test: read as the program opens it
// (the settings and run state of a fresh start in the folder's work area),
// changed, and written as another project of that work area.

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/SettingsFile.h"
#include "core/Units.h"
#include "mechanics/NewProject.h"
#include "mechanics/SlabWeightLoad.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel::exemples {

// Reads a project file as the program opens it, with the settings and run
// state of a fresh start in the folder's work area; false when it is refused.
inline bool lireCommeAuDemarrage(const test::DossierProgramme& dossier,
                                 const std::filesystem::path& chemin, ProjectData& projet,
                                 Settings& reglages, RunState& etat) {
    InitialiserUnites(reglages.Unites);
    // A fresh start's factors: an older file takes what its layout lacks
    // (the fire factors up to 2.99) from them, and must be able to be saved.
    reglages.CoefficientsDefaut = CoefficientsPartielsIntegres();
    etat.VersionProgramme = "3.65";
    etat.RepApplicationData = (dossier.home / "work").string();
    ProjectData neuf;
    InitialiserDonnees(neuf, etat, reglages);
    return LireZEL(chemin.string(), projet, reglages, etat, neuf);
}

// The project written, or nothing when the source could not be read or the
// variant written.
inline std::optional<std::filesystem::path> varianteProjet(
    const test::DossierProgramme& dossier, const std::filesystem::path& source, const std::string& nom,
    const std::function<void(ProjectData&)>& changer) {
    Settings reglages;
    RunState etat;
    ProjectData projet;
    if (!lireCommeAuDemarrage(dossier, source, projet, reglages, etat))
        return std::nullopt;
    changer(projet);
    const std::filesystem::path copie = dossier.home / "work" / nom;
    if (!EcrireZEL(copie.string(), projet, reglages, etat))
        return std::nullopt;
    return copie;
}

// The same from an installed example.
inline std::optional<std::filesystem::path> varianteExemple(
    const test::DossierProgramme& dossier, const std::string& exemple, const std::string& nom,
    const std::function<void(ProjectData&)>& changer) {
    return varianteProjet(dossier, dossier.installation / "examples" / exemple, nom, changer);
}

// Example 9's beam (R60, generic spray, method 0) on a slab of the thickness
// given (cm) over the steel deck of example 3, the slab's weight taken again
// from the slab.
inline std::optional<std::filesystem::path> varianteFeuSurBac(const test::DossierProgramme& dossier,
                                                              double epaisseur, const std::string& nom) {
    Settings reglages;
    RunState etat;
    ProjectData bac;
    if (!lireCommeAuDemarrage(dossier, dossier.installation / "examples" / "Composite_deck_unpropped.ZEL", bac,
                              reglages, etat))
        return std::nullopt;
    return varianteExemple(dossier, "Composite_fire_spray.ZEL", nom, [&](ProjectData& p) {
        p.TypeDalle = 2;
        p.Bac = bac.Bac;
        p.OrientationBac = bac.OrientationBac;
        p.BacInterrompu = bac.BacInterrompu;
        p.EpaisseurDalle = epaisseur;
        EcrirePoidsDalle(p);
    });
}

// The note a calculation appended to a project file, from its "RESULTATS"
// line on; empty when there is none.
inline std::string noteDuProjet(const std::filesystem::path& chemin) {
    const std::vector<uint8_t> octets = readAllBytes(chemin.string());
    const std::string texte(octets.begin(), octets.end());
    const size_t debut = texte.find("\r\nRESULTATS\r\n");
    return debut == std::string::npos ? std::string{} : texte.substr(debut);
}

// The note of a project of examples/tests/data calculated in the automatic
// mode in a fresh folder whose settings file holds the further lines given:
// a copy of the file, or, when `changer` is given, the project read as the
// program opens it, changed and written again.
inline std::string noteDonneesEssai(const std::string& nom,
                                    const std::function<void(ProjectData&)>& changer = {},
                                    const std::vector<std::string>& lignesReglages = {}) {
    test::DossierProgramme dossier(lignesReglages);
    const std::filesystem::path source =
        std::filesystem::path(ZEL_SOURCE_DIR) / "examples" / "tests" / "data" / nom;
    const std::filesystem::path copie = dossier.home / "work" / nom;
    if (changer) {
        Settings reglages;
        RunState etat;
        ProjectData projet;
        EXPECT_TRUE(lireCommeAuDemarrage(dossier, source, projet, reglages, etat));
        changer(projet);
        EXPECT_TRUE(EcrireZEL(copie.string(), projet, reglages, etat));
    } else {
        std::filesystem::copy_file(source, copie);
        // The run writes its note into the project file, whatever the source's mode.
        std::filesystem::permissions(copie,
                                     std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    EXPECT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0)
        << testing::PrintToString(dossier.erreurs());
    return noteDuProjet(copie);
}

}  // namespace zel::exemples
