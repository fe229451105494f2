#pragma once
// The program the project file tests read and write with: its per-user
// folder, its settings and a headless window system.

#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "platform/headless/HeadlessPlatform.h"

#include "TestSupport.h"

#include <filesystem>
#include <string>

namespace zel::test {

// A program with its per-user folder, its settings and a headless window system.
struct Program {
    ScratchFolder dir;
    HeadlessPlatform ui;
    ScopedPlatform scoped{ui};
    ScopedLanguageFiles language{std::string(ZEL_SOURCE_DIR) + "/data/msg/", "UK"};
    Settings settings;
    RunState state;

    Program() {
        std::filesystem::create_directory(dir.file("appdata"));
        state.RepApplicationData = dir.file("appdata/");
        state.VersionProgramme = "3.65";
        settings.Societe = "Bureau Nord";
        settings.Utilisateur = "A. Martin";
        CoefficientsPartiels& c = settings.CoefficientsDefaut;
        c = {1.35, 1.0, 1.5, 1.0, 1.0, 1.25, 1.5, 1.25, 1.25, 1.15, 1.0, 1.0, 1.0, 1.0, 1.0};
        settings.Unites.UniteForce = 2;
        settings.Unites.UniteLongueur = 0;
    }

    // The project a file is read into. The new-project defaults belong to a
    // higher layer; a few values of theirs stand here, so that what an older
    // file lacks shows as this project's value.
    ProjectData newProject() const {
        ProjectData p;
        p.NombreTravees = 1;
        p.Portees[1] = 600;
        p.Coefficients = settings.CoefficientsDefaut;
        p.Profil.VersionCatalogue = "       ";
        p.Profil.HauteurTe = 13.5;
        for (CasDeCharges& cas : p.Chargements)
            cas.Psi0 = cas.Psi1 = cas.Psi2 = 0.9;
        p.DonneesFeu.OrigineMateriau = 0;
        p.DonneesFeu.DureeExigee = "R15";
        p.CombinaisonsFEU[1].Facteurs[1] = 1;
        return p;
    }
    std::string note() const { return CheminNote(state); }
    std::string diagrams() const { return CheminDiagrammes(state); }
};

// The box of a project file refused in an English run: the file and what
// became of it, then the line and what was expected there.
inline std::string refusal(const std::string& path, const std::string& reason) {
    return "[LireZEL]:The project file " + path + " was not opened; it is left as it is.\n" +
           reason;
}

}  // namespace zel::test
