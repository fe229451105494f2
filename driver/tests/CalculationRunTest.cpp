// The calculation run: what each way of ending it leaves (the outcome, the
// boxes by mode, the note file and the results-valid flag).

#include "driver/CalculationRun.h"

#include "core/ProjectFile.h"
#include "core/TextFile.h"
#include "driver/tests/RunFixtures.h"
#include "mechanics/NewProject.h"

#include <cerrno>
#include <cstring>

namespace zel {
namespace {

using essai::choisirMode;
using essai::Execution;
using essai::Mode;

TEST(CalculationRun, RefusedDataLeaveTheNoteAlone) {
    for (Mode mode : {Mode::Interactif, Mode::Automatique, Mode::Tables}) {
        Application app = essai::projetMixte();
        app.project.Portees[1] = 399.9;
        app.run.ResultatsValides = -1;
        Execution e(app);
        choisirMode(e.app.run, mode);
        writeTextLines(e.dossier.fichier("RESULTAT.TMP"), {"earlier note"});
        EXPECT_EQ(e.executer(), IssueCalcul::Refuse);
        EXPECT_EQ(e.app.run.ResultatsValides, 0);
        EXPECT_EQ(e.note(), "earlier note\r\n");
        const std::vector<std::string> boxes =
            mode == Mode::Tables
                ? std::vector<std::string>{}
                : std::vector<std::string>{"PORTEEINCORRECTE|(4.000 m - 40.000 m)"};
        EXPECT_EQ(e.langue.messages(), boxes) << static_cast<int>(mode);
        EXPECT_EQ(e.app.run.MessageTable,
                  mode == Mode::Tables ? "Invalid data - Span length not valid" : "");
    }
}

// A refusal that said nothing (bars that do not fit an encased beam) gets the
// general box; one that said why (above) gets no second box.
// Encased bars with a cover below 1 cm, once refused silently and followed
// by the general box alone: the refusal names the cover, and the general
// box, which would add nothing, is not shown.
TEST(CalculationRun, ARefusalThatSaysWhyGetsNoGeneralBox) {
    Application app = essai::projetMixte();
    app.project.PoutreEnrobee = -1;
    app.project.ArmaturesPoutre.EnrobageParement = 0.99;
    Execution e(app);
    choisirMode(e.app.run, Mode::Interactif);
    EXPECT_EQ(e.executer(), IssueCalcul::Refuse);
    EXPECT_EQ(e.langue.messages(), std::vector<std::string>{"ENROBAGEARMATURESINCORRECT|c = 9.9 mm"});
}

TEST(CalculationRun, IncompleteLanguageTextsAreRefusedNamingTheSection) {
    struct Cas {
        int note, analyse;
        const char* section;
    } cas[] = {{338, 22, "#NOTEDECALCULS"}, {339, 21, "#ANALYSES"}};
    for (const Cas& c : cas) {
        Execution e(essai::projetMixte(), c.note, c.analyse);
        EXPECT_EQ(e.executer(), IssueCalcul::Refuse);
        EXPECT_FALSE(e.noteExiste());
        const std::vector<std::string> boxes = e.langue.messages();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back(), "TEXTESLANGUEINCOMPLETS|" + e.langue.dossier() + "ZEL_UK.MSG (" +
                                    c.section + ")");
    }
}

// A new slim-floor beam of each type runs through: its section properties
// and its check are the driver's own.
TEST(CalculationRun, SlimFloorBeamsRunThrough) {
    for (int type : {3, 4, 5, 6}) {
        Application app = essai::projetMixte();
        app.project.TypePoutre = type;
        InitialiserProfil(app.project, type);
        InitialiserDalle(app.project, type);
        Execution e(app);
        EXPECT_EQ(e.executer(), IssueCalcul::Valide) << type;
        EXPECT_TRUE(e.langue.messages().empty()) << type;
        EXPECT_NE(e.note().find("\\T08"), std::string::npos);
        EXPECT_EQ(e.app.run.ResultatsValides, -1);
    }
}

TEST(CalculationRun, AMissingPartEndsTheNoteWithItsLineAndTheDisclaimer) {
    // Floor vibrations asked, and no vibration check in this program yet: the
    // run stops at the first part it lacks, says so in a box and in the note,
    // and ends the note as every failure does.
    Application app = essai::projetMixte();
    app.project.DonneesHIVOSS.ApplicationHIVOSS = -1;
    app.run.ResultatsValides = -1;
    Execution e(app);
    e.services.CalculVibrations = nullptr;
    choisirMode(e.app.run, Mode::Automatique);
    EXPECT_EQ(e.executer(), IssueCalcul::Indisponible);
    EXPECT_EQ(e.app.run.ResultatsValides, 0);
    const std::vector<std::string> boxes = e.langue.messages();
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes[0].starts_with("FONCTIONNONDISPONIBLE|")) << boxes[0];
    const std::string service = boxes[0].substr(boxes[0].find('|') + 1);
    const std::string note = e.note();
    EXPECT_TRUE(note.starts_with("\r\n#DEBUTRESULTATS\r\n")) << note.substr(0, 40);
    EXPECT_NE(note.find("\\GFONCTIONNONDISPONIBLE|" + service + "\\g\r\n\r\n\\E\r\n"), std::string::npos);
    EXPECT_TRUE(note.ends_with("\r\n\\j"));
}

// A note or a diagram file that cannot be written (here its folder is
// missing, as a full disk or a limit to a file's size would refuse it) fails
// the run, whatever the design came to, naming the file: the machine failed,
// not the beam. Once a diagram file that could not be written passed, and
// the project was saved with its note and without its diagrams.
TEST(CalculationRun, ANoteOrDiagramsThatCannotBeWrittenFailTheRunNamingTheFile) {
    for (const bool note : {true, false}) {
        SCOPED_TRACE(note ? "the note" : "the diagrams");
        Execution e(essai::projetMixte());
        std::string& chemin = note ? e.cheminNote : e.cheminDiagrammes;
        chemin = e.dossier.fichier("missing/") + (note ? "RESULTAT.TMP" : "resultat.rst");
        e.app.run.ResultatsValides = -1;
        EXPECT_EQ(e.executer(), IssueCalcul::FichierNonEcrit);
        EXPECT_EQ(e.app.run.ResultatsValides, 0);
        EXPECT_EQ(e.fichierNonEcrit, chemin);
        const std::vector<std::string> boxes = e.langue.messages();
        ASSERT_EQ(boxes.size(), 1u);
        const std::string debut = std::string(note ? "[ExecuterCalculs]:" : "[EcrireCasBIN]:") +
                                  "Path/File access error: " + chemin + ": ";
        EXPECT_TRUE(boxes[0].starts_with(debut)) << boxes[0];
        EXPECT_TRUE(boxes[0].ends_with(std::strerror(ENOENT))) << boxes[0];
    }
}

TEST(CalculationRun, ThePropCountOfAProjectIsKeptWhateverTheRun) {
    for (int type : {0, 2}) {
        Application app = essai::projetMixte();
        app.project.Etaiement.TypeEtaiement = type;
        app.project.Etaiement.NombreEtais[1] = 3;
        Execution e(app);
        e.executer();
        EXPECT_EQ(e.app.project.Etaiement.NombreEtais[1], 3) << type;
    }
}

}  // namespace
}  // namespace zel
