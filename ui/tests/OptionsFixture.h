#pragma once
// What the tests of the options dialogs share: an installation folder with
// language files whose section lines read prefix + line number, a settings
// folder with a settings file written by the test, and a project on the
// headless platform.

#include "core/Application.h"
#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zel::test {

// The language table of "#LANGUE" in the test files.
inline const char* const TableLangues[] = {"F  Francais", "UK English",    "D  Deutsch",
                                           "E  Espanol",  "I  Italiano",   "NL Nederlands",
                                           "PL Polski"};

// A language file: the keys the options use, then each section with lines
// prefix + n (the language section's lines 4 to 10 are the table above).
inline void ecrireLangue(const std::string& path, const std::string& prefix) {
    std::ofstream file(path, std::ios::binary);
    file << "Test texts\r\n"
         << "NONDISPONIBLE : " << prefix << "-na\r\n"
         << "FICHIERNONTROUVE : FICHIERNONTROUVE $\r\n"
         << "OKPOURREGENERERCOMBINAISONS : OKPOURREGENERERCOMBINAISONS\r\n";
    const auto section = [&](const std::string& marker, int count) {
        file << marker << "\r\n";
        for (int n = 1; n <= count; ++n)
            file << prefix << n << "\r\n";
    };
    section("#ZEL", 47);
    section("#LANGUE", 3);
    for (const char* langue : TableLangues)
        file << langue << "\r\n";
    section("#UNITES", 11);
    section("#COEFF", 23);
    // This marker counts anywhere in its line.
    section("-- #OPTIONSRESULTATS --", 8);
}

class OptionsFixture : public ::testing::Test {
protected:
    OptionsFixture() {
        std::filesystem::copy_file(std::string(ZEL_TEST_SHARE_DIR) + PictureBankName,
                                   install.file(PictureBankName));
        ecrireLangue(install.file("ZEL_UK.MSG"), "U");
        app.run.RepInstallation = install.folder();
        app.run.RepINI = reglages.folder();
        app.run.RepApplicationData = donnees.folder();
        app.run.VersionProgramme = "3.65";
        app.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
        app.settings.PoliceNormale = "Arial";
        app.settings.PoliceSymbole = "Symbol";
        InitialiserUnites(app.settings.Unites);
        InitialiserDonnees(app.project, app.run, app.settings);
        app.project.Coefficients = app.settings.CoefficientsDefaut;
        InitialiserCombinaisons(app.project);
        app.run.Langue = "UK";
    }

    std::string fichierINI() const { return reglages.file(NomFichierINI); }
    void ecrireINI(const std::vector<std::string>& lines) { writeTextLines(fichierINI(), lines); }
    std::vector<std::string> lignesINI() const { return readTextLines(fichierINI()); }
    // The settings the next start reads from the file.
    Settings relireINI() const {
        Settings lu;
        InitialiserUnites(lu.Unites);
        RunState run;
        lireLignesINI(readTextFile(fichierINI()), lu, run);
        return lu;
    }
    // The texts of the boxes shown, in order.
    std::vector<std::string> boites() const {
        std::vector<std::string> out;
        for (const RecordedMessage& m : headless.messages)
            out.push_back(m.text);
        return out;
    }

    ScratchFolder install;
    ScratchFolder reglages;
    ScratchFolder donnees;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    Application app;
};

}  // namespace zel::test
