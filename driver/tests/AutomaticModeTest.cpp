// The batch of the automatic mode run in the process, in English, on a
// folder of its own holding the section and stud catalogues of the
// installation and the examples' batch file.

#include "driver/AutomaticMode.h"

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/tests/DriverFixtures.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel {
namespace {

class BatchInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* catalogue : {"SECTION.DBB", "GOUJON.DB"})
            fs::copy_file(std::string(ZEL_TEST_SHARE_DIR) + catalogue, dossier.file(catalogue));
        fs::copy_file(std::string(ZEL_SOURCE_DIR) + "/examples/projects/VDX_IN.TXT",
                      dossier.file(NomFichierLotEntree));
        app.run.VersionProgramme = "3.65";
        app.run.RepInstallation = app.run.RepCatalogues = app.run.RepApplicationData =
            dossier.folder();
    }

    // The status of record k (from 1) in the output file.
    std::string statut(size_t k) const {
        const std::vector<std::string> s = readTextLines(dossier.file(NomFichierLotSortie));
        constexpr size_t LignesParEnregistrement = 30;
        if (s.size() < k * LignesParEnregistrement)
            return "no record " + std::to_string(k);
        return Trim(s[(k - 1) * LignesParEnregistrement + 1]);
    }

    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    ScopedLanguageFiles langue{ZEL_TEST_SHARE_DIR, "UK"};
    test::ScratchFolder dossier;
    Application app = essai::projetMixte();
};

// A record is reported designed only when its project, saved, opens again,
// whatever left a value its file cannot hold: here a calculation that ends
// with a concrete class cut short ("C25"), which the data check before it
// never saw. The composite record gets -2 with what the project file would
// refuse, and no project of it is left that would not open; the steel record
// before it is designed and saved as ever. Once the data check alone stood
// between a record and its save, and a value it did not look at (the
// concrete class of a steel beam) was designed, reported and saved as a
// project its own reader refused.
TEST_F(BatchInProcess, ARecordWhoseProjectWouldNotOpenAgainIsNotReportedDesigned) {
    ServicesCalcul services;
    services.CalculVibrations = [](ContexteCalcul& c) {
        c.projet.BetonDalle = "C25";
        return CalculVibrationsDuCalcul(c);
    };
    EXPECT_EQ(TraitementAutomatique(app, "", services), 1);
    EXPECT_NE(statut(1), "-2");
    EXPECT_EQ(statut(2), "-2");
    Application relu = essai::projetMixte();
    relu.run.VersionProgramme = "3.65";
    relu.run.RepApplicationData = dossier.folder();
    const ProjectData neuf = relu.project;
    EXPECT_TRUE(LireZEL(dossier.file("VDX_OUT_0001.ZEL"), relu.project, relu.settings, relu.run,
                        neuf));
    EXPECT_FALSE(FichierExiste(dossier.file("VDX_OUT_0002.ZEL")));
    // The line of the record says why, and that nothing of it was saved.
    const std::string debut = "Record 2 (Example 3: IPE 330 over 9.0 m under a slab on a deck) "
                              "not designed (status -2): its values give a project that could "
                              "not be opened once saved: ";
    std::vector<std::string> boites, lignes;
    for (const RecordedMessage& m : plateforme.messages) {
        boites.push_back(m.text);
        if (m.text.starts_with(debut))
            lignes.push_back(m.text.substr(debut.size()));
    }
    ASSERT_EQ(lignes.size(), 1u) << testing::PrintToString(boites);
    EXPECT_NE(lignes[0].find("a concrete class such as C25/30 was expected, not \"C25\"; no "
                             "project saved, as the file would not open again"),
              std::string::npos)
        << lignes[0];
    // The batch lets go of its folder when it returns.
    EXPECT_TRUE(essai::VerrouLot(dossier.folder()).tenu);
}

// A batch in a folder where another one runs (here the test holds its lock)
// is refused naming the folder, and changes nothing there: the output and
// the projects stay the other's. Once both ran, the second replacing the
// output and removing the projects of the first while it went on writing.
TEST_F(BatchInProcess, ABatchIsRefusedInAFolderWhereAnotherRuns) {
    writeTextLines(dossier.file(NomFichierLotSortie), {"Record 1 of the other batch"});
    writeTextLines(dossier.file("VDX_OUT_0001.ZEL"), {"The other batch's project"});
    const essai::VerrouLot autre(dossier.folder());
    ASSERT_TRUE(autre.tenu);
    EXPECT_EQ(TraitementAutomatique(app, "", ServicesCalcul{}), 1);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_EQ(plateforme.messages[0].text,
              "Another batch is running in the folder " + dossier.folder() +
                  ": this batch does not start, so that neither writes over the other's output "
                  "and projects. Nothing is done.");
    EXPECT_EQ(readTextLines(dossier.file(NomFichierLotSortie)),
              std::vector<std::string>{"Record 1 of the other batch"});
    EXPECT_EQ(readTextLines(dossier.file("VDX_OUT_0001.ZEL")),
              std::vector<std::string>{"The other batch's project"});
    EXPECT_FALSE(FichierExiste(dossier.file("VDX_OUT_0002.ZEL")));
}

}  // namespace
}  // namespace zel
