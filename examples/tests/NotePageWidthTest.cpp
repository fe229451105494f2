// The note of every shipped example, calculated by the built program in each
// of the four languages, drawn page by page as the note window draws it on a
// screen page box and on a printed A4 page: no text run may end beyond the
// page's inner width, inside its frame (a sentence that crosses the frame, or
// stops in the middle of a word at the page's edge, on screen and on paper).

#include "core/Application.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextWrap.h"
#include "core/tests/TestSupport.h"
#include "output/NoteRenderer.h"
#include "output/Pagination.h"
#include "output/QPainterTarget.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/tests/ProgramRun.h"

#include <QApplication>
#include <QPrinter>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

// Drawing text needs Qt's application object.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr)
            app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // Qt scales and converts large page images on its global thread pool,
    // whose idle threads leave 30 s after their last task: one leaving while
    // the leak check stops every thread at the end of the process crashes
    // that check. Join them here, before the process ends.
    void TearDown() override {
        QThreadPool::globalInstance()->waitForDone();
        app_.reset();
    }

private:
    int argc_ = 1;
    char name_[24] = "zel_examples_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

// A page surface that keeps every text run ending beyond its inner width,
// the inner side of the page frame, which the frame draws a fortieth of the
// page width from the page's right edge.
class SurfaceMesuree : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Depassement {
        int page;
        std::string texte;
        double fin, largeur;  // twips
    };
    int page = 0;
    std::vector<Depassement> depassements;

protected:
    void drawText(double x, double y, std::string_view texte, bool finLigne) override {
        const double fin = x + textWidth(texte), interieur = scaleWidth() * (1 - 1.0 / 40);
        // Half a twip for the rounding of the measure.
        if (fin > interieur + 0.5)
            depassements.push_back({page, std::string(texte), fin, interieur});
        QPainterTarget::drawText(x, y, texte, finLigne);
    }
};

std::vector<std::string> exemples() {
    std::vector<std::string> noms;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ZEL_TEST_SHARE_DIR) / "examples"))
        if (e.path().extension() == ".ZEL")
            noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

using Cas = std::tuple<std::string, std::string>;  // example, language code

class NotePageWidth : public ::testing::TestWithParam<Cas> {
protected:
    // The example calculated in the language, its note written as the note
    // file the note window reads.
    std::string calculer(const std::string& exemple, const std::string& langue) {
        const fs::path reglages = dossier.parUtilisateur / "WQT365.INI";
        std::vector<std::string> lignes = readTextLines(reglages.string());
        for (std::string& l : lignes)
            if (l == "Langue=UK")
                l = "Langue=" + langue;
        writeTextLines(reglages.string(), lignes);
        const fs::path copie = dossier.home / "work" / exemple;
        fs::copy_file(dossier.installation / "examples" / exemple, copie);
        EXPECT_EQ(dossier.zel({"/AUTO:" + copie.string()}), 0) << testing::PrintToString(dossier.erreurs());
        const std::vector<uint8_t> octets = readAllBytes(copie.string());
        const std::string texte(octets.begin(), octets.end());
        const std::string repere = "\r\nRESULTATS\r\n";
        const size_t debut = texte.find(repere);
        EXPECT_NE(debut, std::string::npos) << "no note in " << exemple;
        const fs::path note = dossier.home / "work" / "RESULTAT.TMP";
        writeAllBytes(note.string(), debut == std::string::npos ? std::string{} : texte.substr(debut + repere.size()));
        return note.string();
    }

    test::DossierProgramme dossier{{"OptionsResultats=001"}};
};

// Each text run of a note file that ends beyond the page's inner width, drawn
// page by page as the note window draws it, on a page box of A4 proportions
// at 96 dpi on a screen 1280 pixels wide (the note font at 9 points) and on
// an A4 page printed to PDF.
std::vector<std::string> depassements(const test::DossierProgramme& dossier, const std::string& note,
                                      const std::string& langue, const std::string& projet) {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    ScopedLanguageFiles textes{dossier.installation.string() + "/", langue};
    Application app;
    app.run.Langue = langue;
    app.run.VersionProgramme = "3.65";
    app.run.RepInstallation = dossier.installation.string() + "/";
    app.run.FichierProjet = projet;
    app.settings.PoliceNormale = "Arial";
    app.settings.PoliceSymbole = "Symbol";
    PageLogos logos;
    EnvironnementPage env{app.run, app.project, app.settings, logos, [] { return QDate(2026, 1, 5); }};

    QImage images[2] = {pageImage(794, 1123, 96), pageImage(794, 1123, 96)};
    SurfaceMesuree boite0(images[0], 1280), boite1(images[1], 1280);
    auto imprimante = pdfPrinterA4(QString::fromStdString((dossier.home / "work" / "note.pdf").string()));
    SurfaceMesuree papier(*imprimante);
    SurfacesNote surfaces;
    surfaces.imprimante = &papier;
    surfaces.Img_Note[0] = &boite0;
    surfaces.Img_Note[1] = &boite1;

    std::vector<std::string> fautes;
    DessinerCadre(boite0, 1, 0, env);
    PagesNote pages;
    if (!CalculLignesParPage(note, boite0, papier, app.run, app.settings, pages) || pages.NombrePages <= 0)
        return {"the note could not be paginated: " + testing::PrintToString(plateforme.messages)};
    for (int page = 1; page <= pages.NombrePages; ++page) {
        boite0.page = boite1.page = papier.page = page;
        AfficherPage(0, page, surfaces, pages, note, env);
        if (page > 1)
            papier.newPage();
        AfficherPage(1, page, surfaces, pages, note, env);
    }
    if (!papier.end())
        fautes.push_back("the PDF page was not written");
    if (!plateforme.messages.empty())
        fautes.push_back(testing::PrintToString(plateforme.messages));
    for (const SurfaceMesuree* s : {&boite0, &boite1, &papier})
        for (const SurfaceMesuree::Depassement& d : s->depassements)
            fautes.push_back((s == &papier ? "paper" : "screen") + std::string(", page ") + std::to_string(d.page) +
                             ": \"" + d.texte + "\" ends at " + std::to_string(d.fin) + " twips, the frame's inner side at " +
                             std::to_string(d.largeur));
    return fautes;
}

TEST_P(NotePageWidth, NoTextRunEndsBeyondThePage) {
    const auto& [exemple, langue] = GetParam();
    const std::string note = calculer(exemple, langue);
    for (const std::string& faute : depassements(dossier, note, langue, (dossier.home / "work" / exemple).string()))
        ADD_FAILURE() << faute;
}

// Every sentence the slim-floor fire part of the note writes in its italic
// lines, with an insert as long as it may be, in each language: the examples
// show only some of them.
class FireSentencesPageWidth : public ::testing::TestWithParam<std::string> {
protected:
    test::DossierProgramme dossier;
};

TEST_P(FireSentencesPageWidth, EachLineFitsThePage) {
    const std::string& langue = GetParam();
    std::string note = "\r\n#DEBUTRESULTATS\r\n";
    {
        ScopedLanguageFiles textes{dossier.installation.string() + "/", langue};
        const std::string dossierTravail = "/home/Wilhelm.Mommsen-Wawrzyniak/.local/share/ZEL/Work folder of the MEWP "
                                           "Warehouse W-M extension/thermal model";
        const std::string partie = languageText("PARTIEARMATURESFEU");
        const std::pair<const char*, std::string> phrases[] = {
            {"FEUCOMPTEDALLE", "168.0"},
            {"FEUCOMPTEDALLERIVE", "126.0"},
            {"FEUCOMPTEREMPLISSAGE", "300.0"},
            {"FEUPLANCHERPREFABRIQUE", "10.0"},
            {"FEUSANSCOMBINAISON", ""},
            {"FEUCLASSEHORSLIMITES", ""},
            {"PBNOMREPERTOIREINC", dossierTravail},
            {"MATERIAUTHERMIQUEABSENT", partie},
            {"MATERIAUTHERMIQUEILLISIBLE", partie},
            {"PROTECTIONSANSCOURBES", "MW-WOOL MMW"},
            {"CALCULTHERMIQUEECHOUE", "the solver found no temperature for step 41 in " + dossierTravail},
        };
        for (const auto& [cle, insert] : phrases) {
            const std::string texte = replaceFirst(languageText(cle), "$", insert);
            EXPECT_FALSE(texte.empty()) << cle;
            for (const std::string& ligne : wrapText(texte, CaracteresLigneNote))
                note += "\\T08\\I" + ligne + "\\i\r\n";
            note += "\r\n";
        }
    }
    const std::string fichier = (dossier.home / "work" / "RESULTAT.TMP").string();
    writeAllBytes(fichier, note);
    for (const std::string& faute : depassements(dossier, fichier, langue, (dossier.home / "work" / "x.ZEL").string()))
        ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FireSentencesPageWidth, ::testing::Values("UK", "F", "D", "E"));

INSTANTIATE_TEST_SUITE_P(EveryExampleInEveryLanguage, NotePageWidth,
                         ::testing::Combine(::testing::ValuesIn(exemples()),
                                            ::testing::Values("UK", "F", "D", "E")),
                         [](const ::testing::TestParamInfo<Cas>& info) {
                             return fs::path(std::get<0>(info.param)).stem().string() + "_" +
                                    std::get<1>(info.param);
                         });

}  // namespace
}  // namespace zel::exemples
