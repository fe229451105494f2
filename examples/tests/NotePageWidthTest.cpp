// The note of every shipped example, calculated by the built program in each
// of the four languages, with the note's default parts and with every part,
// drawn page by page as the note window draws it on a screen page box and on
// a printed A4 page: every word is measured where it is drawn, and no two
// words of a line may overlap, nor any word end beyond the inner side of the
// page frame (a text drawn over another, a figure covered, a sentence that
// crosses the frame, on screen and on paper); no text or picture of the note
// may reach the title over the footer (a page holding more than it takes);
// and no text may leave its note line's line when its ink would have stood
// clear of the ink before it (a value pushed off its label's line). The notes
// with pictures are also cut and printed on Letter paper.

#include "core/Application.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextWrap.h"
#include "core/tests/TestSupport.h"
#include "examples/tests/ExampleNotes.h"
#include "examples/tests/MeasuredSurface.h"
#include "output/Frm_Edition.h"
#include "output/Imprimante.h"
#include "output/NoteRenderer.h"
#include "output/Pagination.h"
#include "output/QPainterTarget.h"
#include "platform/headless/HeadlessPlatform.h"
#include "examples/tests/ExampleVariant.h"
#include "mechanics/NewProject.h"
#include "ui/tests/ProgramRun.h"

#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

std::string ou(const std::string& surface, const SurfaceMesuree::Mot& m) {
    return surface + ", page " + std::to_string(m.page) + ": \"" + m.texte + "\" (" +
           std::to_string(m.x0) + " to " + std::to_string(m.x1) + " twips, y " + std::to_string(m.y0) +
           ")";
}

// The words of a surface that end beyond the frame's inner side (a fortieth
// of the page width from its right edge) or overlap a word of their line: two
// boxes that share more than half the height of the lower one, and more than
// half a point of width (the tolerance of a reading of the printed page).
std::vector<std::string> fautesDeMots(std::vector<SurfaceMesuree::Mot> mots, double interieur,
                                      const std::string& surface) {
    constexpr double Tolerance = 10;  // twips
    std::vector<std::string> fautes;
    std::sort(mots.begin(), mots.end(), [](const auto& a, const auto& b) {
        return std::tie(a.page, a.y0, a.x0) < std::tie(b.page, b.y0, b.x0);
    });
    for (size_t i = 0; i < mots.size(); ++i) {
        const SurfaceMesuree::Mot& a = mots[i];
        if (a.x1 > interieur + 0.5)
            fautes.push_back(ou(surface, a) + " ends beyond the frame's inner side at " +
                             std::to_string(interieur));
        for (size_t j = i + 1; j < mots.size() && mots[j].page == a.page && mots[j].y0 < a.y1; ++j) {
            const SurfaceMesuree::Mot& b = mots[j];
            const double hauteur = std::min(a.y1 - a.y0, b.y1 - b.y0);
            const double commune = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            const double largeur = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            if (commune > hauteur / 2 && largeur > Tolerance)
                fautes.push_back(ou(surface, a) + " overlaps " + ou(surface, b));
        }
    }
    return fautes;
}

// The text area of a framed page: under the header band, above the title
// that stands on the footer band (frame of the page, in twips).
struct ZoneTexte {
    double haut, bas;
};

ZoneTexte zoneTexte(DrawTarget& page, double hauteurTitre) {
    const double m = page.scaleWidth() / 40, h = page.scaleHeight();
    return {m + h / 10, h - m - h / 20 - hauteurTitre};
}

// The note's texts and pictures that reach above or below the text area: a
// page that holds more lines than it takes. The frame's own texts are those
// of a page's line 0 outside the area.
std::vector<std::string> fautesDeZone(const SurfaceMesuree& s, ZoneTexte zone, const std::string& surface) {
    constexpr double Tolerance = 1;  // twips
    std::vector<std::string> fautes;
    for (const SurfaceMesuree::Mot& m : s.mots) {
        // A subscript on the last line may reach a little lower: a word
        // passes when its middle does.
        const bool dedans = m.y0 >= zone.haut - Tolerance && (m.y0 + m.y1) / 2 <= zone.bas + Tolerance;
        if (!dedans && (m.ligne > 0 || (m.y0 >= zone.haut && m.y0 < zone.bas - Tolerance)))
            fautes.push_back(ou(surface, m) + " passes the text area, " + std::to_string(zone.haut) +
                             " to " + std::to_string(zone.bas));
    }
    for (const SurfaceMesuree::Image& i : s.images)
        if (i.y0 >= zone.haut && i.y1 > zone.bas + Tolerance)  // the logos stand in the header
            fautes.push_back(surface + ", page " + std::to_string(i.page) + ": a picture from y " +
                             std::to_string(i.y0) + " to " + std::to_string(i.y1) +
                             " passes the text area's end at " + std::to_string(zone.bas));
    return fautes;
}

// The texts moved on to a lower line of the page though their ink would have
// stood clear of the ink of their note line above them, as the note file
// places them (a value whose padding blanks, or the blanks after its label,
// were counted as text). A text moved on for want of room on the line starts
// left of where the ink above it ends: a text wrapped at the frame goes on at
// its column, one that would have overlapped stays at its place.
std::vector<std::string> fautesDeSauts(std::vector<SurfaceMesuree::Mot> mots, ZoneTexte zone,
                                       const std::string& surface) {
    constexpr double Tolerance = 2;  // twips, a tenth of a point
    std::vector<std::string> fautes;
    std::erase_if(mots, [&](const SurfaceMesuree::Mot& m) { return m.y0 < zone.haut || m.y0 >= zone.bas - 1; });
    std::stable_sort(mots.begin(), mots.end(), [](const auto& a, const auto& b) {
        return std::tie(a.page, a.ligne) < std::tie(b.page, b.ligne);
    });
    for (size_t debut = 0, fin = 0; debut < mots.size(); debut = fin) {
        while (fin < mots.size() && mots[fin].page == mots[debut].page && mots[fin].ligne == mots[debut].ligne)
            ++fin;
        // The page lines of the note line: the tops of its full-size words;
        // a superscript or subscript, smaller and a third of a line off,
        // belongs to the nearest.
        double hauteur = 0;
        for (size_t i = debut; i < fin; ++i)
            hauteur = std::max(hauteur, mots[i].y1 - mots[i].y0);
        std::vector<double> lignes;
        for (size_t i = debut; i < fin; ++i)
            if (mots[i].y1 - mots[i].y0 > 0.95 * hauteur &&
                std::none_of(lignes.begin(), lignes.end(), [&](double y) { return std::abs(y - mots[i].y0) < 1; }))
                lignes.push_back(mots[i].y0);
        std::sort(lignes.begin(), lignes.end());
        struct Etendue {
            double x0 = 1e300, x1 = -1e300;
            const SurfaceMesuree::Mot* premier = nullptr;
        };
        std::vector<Etendue> etendues(lignes.size());
        for (size_t i = debut; i < fin; ++i) {
            const auto proche = std::min_element(lignes.begin(), lignes.end(), [&](double a, double b) {
                return std::abs(a - mots[i].y0) < std::abs(b - mots[i].y0);
            });
            Etendue& e = etendues[static_cast<size_t>(proche - lignes.begin())];
            if (mots[i].x0 < e.x0)
                e.premier = &mots[i];
            e.x0 = std::min(e.x0, mots[i].x0);
            e.x1 = std::max(e.x1, mots[i].x1);
        }
        for (size_t l = 1; l < etendues.size(); ++l)
            if (etendues[l].x0 > etendues[l - 1].x1 + Tolerance)
                fautes.push_back(ou(surface, *etendues[l].premier) +
                                 " left its line, where the ink ends at " + std::to_string(etendues[l - 1].x1));
    }
    return fautes;
}

// The surfaces a case draws its pages on. The longest notes draw the screen
// and the paper in two tests, each well inside the time a test is given.
enum class Surfaces { Ecran, Papier, LesDeux };

std::string nomSurfaces(Surfaces s) {
    return s == Surfaces::Ecran ? "_Screen" : s == Surfaces::Papier ? "_Paper" : "";
}

// The parts of the note, as the note options set them: the default (none of
// the detailed parts) and every part.
constexpr const char* PartiesParDefaut = "000";
constexpr const char* ToutesLesParties = "111";

using Cas = std::tuple<std::string, std::string, std::string, Surfaces>;  // example, language, parts

class NotePageWidth : public ::testing::TestWithParam<Cas> {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=" + std::get<2>(GetParam())}};
};

// The paper the note is cut for and printed on.
enum class Papier { A4, Letter };

// The faults of a note file drawn page by page as the note window draws it,
// on a page box of the paper's proportions as the note window lays it out on
// a screen 1366 pixels wide (the note font at 9 points, 96 dpi), on a page of
// that paper printed to PDF, or both. The pages are cut as the window cuts
// them, from both.
std::vector<std::string> depassements(const test::DossierProgramme& dossier, const std::string& note,
                                      const std::string& langue, const std::string& projet,
                                      Surfaces dessinees = Surfaces::LesDeux, Papier feuille = Papier::A4) {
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

    // The window takes 0.9 of the screen's width; the boxes its frame less
    // its two 8-pixel margins and the vertical scroll bar.
    // Their height follows the paper: A4 595 by 842 points, Letter 612 by 792.
    constexpr int Ecran = 1366, Largeur = Ecran * 9 / 10 - 16 - 17;
    const int hauteur = feuille == Papier::A4 ? Largeur * 842 / 595 : Largeur * 792 / 612;
    QImage images[2] = {pageImage(Largeur, hauteur, 96), pageImage(Largeur, hauteur, 96)};
    SurfaceMesuree boite0(images[0], Ecran), boite1(images[1], Ecran);
    auto imprimante = pdfPrinterA4(QString::fromStdString((dossier.home / "work" / "note.pdf").string()));
    if (feuille == Papier::Letter)
        imprimante->setPageSize(QPageSize(QPageSize::Letter));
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
    boite0.mots.clear();
    boite0.images.clear();
    const bool ecran = dessinees != Surfaces::Papier, surPapier = dessinees != Surfaces::Ecran;
    for (int page = 1; page <= pages.NombrePages; ++page) {
        for (SurfaceMesuree* s : {&boite0, &boite1, &papier})
            s->commencerPage(page);
        if (ecran)
            AfficherPage(0, page, surfaces, pages, note, env);
        if (!surPapier)
            continue;
        if (page > 1)
            papier.newPage();
        AfficherPage(1, page, surfaces, pages, note, env);
    }
    if (!papier.end())
        fautes.push_back("the PDF page was not written");
    if (!plateforme.messages.empty())
        fautes.push_back(testing::PrintToString(plateforme.messages));
    for (SurfaceMesuree* s : {&boite0, &boite1, &papier}) {
        const std::string nom = s == &papier ? "paper" : "screen";
        const double interieur = s->scaleWidth() * (1 - 1.0 / 40);
        // The title is written in the note font at the base size, 9 points.
        s->setFont({app.settings.PoliceNormale, 9, false, true, false});
        const ZoneTexte zone = zoneTexte(*s, s->textHeight("X"));
        for (std::string& f : fautesDeMots(s->mots, interieur, nom))
            fautes.push_back(std::move(f));
        for (std::string& f : fautesDeZone(*s, zone, nom))
            fautes.push_back(std::move(f));
        for (std::string& f : fautesDeSauts(s->mots, zone, nom))
            fautes.push_back(std::move(f));
    }
    return fautes;
}

TEST_P(NotePageWidth, EveryWordStandsClearOfTheOthersAndInsideTheFrame) {
    const auto& [exemple, langue, parties, dessinees] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    const std::string note = calculer(dossier, copie, langue);
    for (const std::string& faute : depassements(dossier, note, langue, copie.string(), dessinees))
        ADD_FAILURE() << faute;
}

// The composite notes with every part, whose longitudinal-shear figures stand
// a dozen lines high, cut for Letter paper and printed on it, as when the
// viewer is opened and printed on a Letter printer: a page that holds a
// picture holds the fewer lines.
using CasLetter = std::tuple<std::string, std::string>;  // example, language

class NoteOnLetterPaper : public ::testing::TestWithParam<CasLetter> {
protected:
    test::DossierProgramme dossier{{std::string("OptionsResultats=") + ToutesLesParties}};
};

TEST_P(NoteOnLetterPaper, EveryWordAndPictureStandsInsideTheTextArea) {
    const auto& [exemple, langue] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    const std::string note = calculer(dossier, copie, langue);
    for (const std::string& faute :
         depassements(dossier, note, langue, copie.string(), Surfaces::Papier, Papier::Letter))
        ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(CompositeNotes, NoteOnLetterPaper,
                         ::testing::Combine(::testing::Values("Composite_cantilever.ZEL",
                                                              "Composite_deck_unpropped.ZEL"),
                                            ::testing::Values("UK", "D")),
                         [](const ::testing::TestParamInfo<CasLetter>& info) {
                             return fs::path(std::get<0>(info.param)).stem().string() + "_" +
                                    std::get<1>(info.param);
                         });

// Beams the examples do not reach, with every part of the note: a composite
// beam whose shear connection is below the minimum degree, whose note says
// that it takes the elastic route, a composite beam whose right cantilever is
// as long as the program admits (2.25 m), and a composite beam in fire on a
// slab thinner than its fire class asks.
using Variante = std::tuple<std::string, std::string, Surfaces>;  // variant, language code

class NoteVariantPageWidth : public ::testing::TestWithParam<Variante> {
protected:
    test::DossierProgramme dossier{{std::string("OptionsResultats=") + ToutesLesParties}};
};

TEST_P(NoteVariantPageWidth, EveryWordStandsClearOfTheOthersAndInsideTheFrame) {
    const auto& [variante, langue, dessinees] = GetParam();
    std::optional<fs::path> copie;
    {
        HeadlessPlatform plateforme;
        ScopedPlatform portee{plateforme};
        if (variante == "ElasticRoute") {
            // One stud every third rib of the deck: about a third of the
            // example's connection, below the minimum degree.
            copie = varianteExemple(dossier, "Composite_deck_unpropped.ZEL", "Elastic.ZEL",
                                    [](ProjectData& p) {
                                        InitialiserConnexionTravee(p, 1);
                                        ConnexionTravee& c = p.Connexions[1];
                                        c.EspacementsZones[1] *= 3;
                                        c.NombresConnecteurs[1] =
                                            static_cast<int>(c.LongueursZones[1] / c.EspacementsZones[1]);
                                    });
        } else if (variante == "ThinSlabInFire") {
            // The fire part's warning of a slab below the least effective
            // thickness of its class, repeated in the conclusions.
            copie = varianteFeuSurBac(dossier, 10, "Thin_slab.ZEL");
        } else {
            copie = varianteExemple(dossier, "Composite_cantilever.ZEL", "Long_cantilever.ZEL",
                                    [](ProjectData& p) {
                                        p.Portees[2] = 225;  // the longest cantilever the reader admits
                                        InitialiserConnexionTravee(p, 2);
                                    });
        }
        ASSERT_TRUE(plateforme.messages.empty()) << testing::PrintToString(plateforme.messages);
    }
    ASSERT_TRUE(copie);
    const std::string note = calculer(dossier, *copie, langue);
    if (variante == "ElasticRoute") {
        ScopedLanguageFiles textes{dossier.installation.string() + "/", langue};
        const std::string phrase = languageText("CONNEXIONVOIEELASTIQUE");
        const std::vector<uint8_t> octets = readAllBytes(note);
        EXPECT_NE(std::string(octets.begin(), octets.end()).find(phrase.substr(0, 20)), std::string::npos)
            << "the beam does not take the elastic route";
    }
    for (const std::string& faute : depassements(dossier, note, langue, copie->string(), dessinees))
        ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, NoteVariantPageWidth,
                         ::testing::Combine(::testing::Values("ElasticRoute", "LongCantilever", "ThinSlabInFire"),
                                            ::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values(Surfaces::Ecran, Surfaces::Papier)),
                         [](const ::testing::TestParamInfo<Variante>& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param) +
                                    nomSurfaces(std::get<2>(info.param));
                         });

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
        const std::string dossierTravail = "/home/Wilhelm.Mommsen-Wawrzyniak/.local/share/ZEL/"
                                           "Work folder of the MEWP "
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
    const std::string projet = (dossier.home / "work" / "x.ZEL").string();
    for (const std::string& faute : depassements(dossier, fichier, langue, projet))
        ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, FireSentencesPageWidth, ::testing::Values("UK", "F", "D", "E"));

// The lines that say a limit state was not checked, as the note writes them:
// the reason in italic lines, the conclusions in bold at the margin.
using NotCheckedPageWidth = FireSentencesPageWidth;

TEST_P(NotCheckedPageWidth, EachLineFitsThePage) {
    const std::string& langue = GetParam();
    std::string note = "\r\n#DEBUTRESULTATS\r\n";
    {
        ScopedLanguageFiles textes{dossier.installation.string() + "/", langue};
        note += LignesItaliquesNote(languageText("AUCUNECOMBINAISONELS")) + "\r\n";
        for (const char* cle : {"ELSNONVERIFIES", "FEUNONVERIFIE"})
            note += "\\G" + languageText(cle) + "\r\n\r\n";
    }
    const std::string fichier = (dossier.home / "work" / "RESULTAT.TMP").string();
    writeAllBytes(fichier, note);
    const std::string projet = (dossier.home / "work" / "x.ZEL").string();
    for (const std::string& faute : depassements(dossier, fichier, langue, projet))
        ADD_FAILURE() << faute;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, NotCheckedPageWidth, ::testing::Values("UK", "F", "D", "E"));

// Every example in every language: the default note on both surfaces, the
// note with every part on the screen and on paper apart.
std::vector<Cas> casExemples() {
    std::vector<Cas> cas;
    for (const std::string& exemple : exemples())
        for (const char* langue : {"UK", "F", "D", "E"}) {
            cas.emplace_back(exemple, langue, PartiesParDefaut, Surfaces::LesDeux);
            for (Surfaces s : {Surfaces::Ecran, Surfaces::Papier})
                cas.emplace_back(exemple, langue, ToutesLesParties, s);
        }
    return cas;
}

INSTANTIATE_TEST_SUITE_P(EveryExampleInEveryLanguage, NotePageWidth, ::testing::ValuesIn(casExemples()),
                         [](const ::testing::TestParamInfo<Cas>& info) {
                             const bool toutes = std::get<2>(info.param) == ToutesLesParties;
                             return fs::path(std::get<0>(info.param)).stem().string() + "_" +
                                    std::get<1>(info.param) + (toutes ? "_EveryPart" : "_Default") +
                                    nomSurfaces(std::get<3>(info.param));
                         });

// The note printed through the note window: the window opened with the
// program's printer on one paper, the print made on another, or the project
// with reference texts and a file name as long as a project file admits.
struct CasImpression {
    std::string nom, exemple;
    QPageSize::PageSizeId ouverture, impression;
    bool textesLongs;
};

// A printing session whose pages are drawn on a surface of the test, which
// measures their words page by page.
class SessionMesuree : public SessionImpression {
public:
    explicit SessionMesuree(SurfaceMesuree& surface) : surface_(surface) { surface_.page = 1; }
    DrawTarget& cible() override { return surface_; }
    void setOrientation(int) override {}
    void NewPage() override {
        surface_.newPage();
        ++surface_.page;
    }
    void EndDoc() override { surface_.end(); }
    void KillDoc() override { surface_.end(); }

private:
    SurfaceMesuree& surface_;
};

std::unique_ptr<QPrinter> imprimantePDF(const fs::path& fichier, QPageSize::PageSizeId papier) {
    auto imprimante = pdfPrinterA4(QString::fromStdString(fichier.string()));
    imprimante->setPageSize(QPageSize(papier));
    return imprimante;
}

// The words of each printed page that pass their place: the note's between
// the header band's line (m + H/10) and the footer band's (H - m - H/20) and
// clear of the title and the frame's texts; the frame's own texts each inside
// its cell, half a margin from its sides where the text starts there: the
// company and the reference rows right of m + W/3 up to W - m, the designer
// and the path between m + W/5 and W - m - W/5, the page number up to W - m.
// The frame's words are the first of each page, as many as the frame alone
// draws on the same paper.
std::vector<std::string> fautesDesPages(SurfaceMesuree& papier, SurfaceMesuree& cadreSeul,
                                        EnvironnementPage& env, int nombrePages) {
    const double W = papier.scaleWidth(), H = papier.scaleHeight(), m = W / 40;
    const double tete = m + H / 10, pied = H - m - H / 20;
    constexpr double Tolerance = 10;  // twips
    std::vector<std::string> fautes;
    auto faute = [&](const SurfaceMesuree::Mot& mot, const std::string& quoi) {
        fautes.push_back("paper, page " + std::to_string(mot.page) + ": \"" + mot.texte + "\" (" +
                         std::to_string(mot.x0) + " to " + std::to_string(mot.x1) + ", y " +
                         std::to_string(mot.y0) + " to " + std::to_string(mot.y1) + ") " + quoi);
    };
    size_t debut = 0;
    for (int page = 1; page <= nombrePages; ++page) {
        cadreSeul.mots.clear();
        DessinerCadre(cadreSeul, toInteger(page), toInteger(nombrePages + 2), env);
        size_t fin = debut;
        while (fin < papier.mots.size() && papier.mots[fin].page == page)
            ++fin;
        const size_t cadre = debut + std::min(cadreSeul.mots.size(), fin - debut);
        std::vector<SurfaceMesuree::Mot> motsCadre(papier.mots.begin() + static_cast<long>(debut),
                                                   papier.mots.begin() + static_cast<long>(cadre));
        for (const SurfaceMesuree::Mot& mot : motsCadre) {
            const bool enTete = mot.y1 <= tete + Tolerance;
            if (!enTete && mot.y0 < pied - Tolerance)
                continue;  // the title, centred on the page
            const double gauche = enTete ? m + W / 3 : m + W / 5;
            const double droite = enTete || mot.x0 >= W - m - W / 5 ? W - m : W - m - W / 5;
            if (mot.x0 >= gauche && mot.x1 > droite + Tolerance)
                faute(mot, "passes its cell's side at " + std::to_string(droite));
        }
        for (size_t i = cadre; i < fin; ++i) {
            const SurfaceMesuree::Mot& mot = papier.mots[i];
            if (mot.y0 < tete - Tolerance || mot.y1 > pied + Tolerance)
                faute(mot, "lies outside the note's band " + std::to_string(tete) + " to " +
                               std::to_string(pied));
            for (const SurfaceMesuree::Mot& c : motsCadre)
                if (std::min(mot.x1, c.x1) - std::max(mot.x0, c.x0) > Tolerance &&
                    std::min(mot.y1, c.y1) - std::max(mot.y0, c.y0) > Tolerance)
                    faute(mot, "is drawn over \"" + c.texte + "\" of the frame");
        }
        debut = fin;
    }
    return fautes;
}

class NotePrintedPaper : public ::testing::TestWithParam<CasImpression> {
protected:
    test::DossierProgramme dossier;
};

TEST_P(NotePrintedPaper, EveryWordStaysInItsPlaceOnThePaperPrintedOn) {
    const CasImpression& cas = GetParam();
    const fs::path copie = dossier.home / "work" / cas.exemple;
    fs::copy_file(dossier.installation / "examples" / cas.exemple, copie);
    const std::string note = calculer(dossier, copie, "UK");

    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    ScopedLanguageFiles textes{dossier.installation.string() + "/", "UK"};
    Application app;
    app.run.Langue = "UK";
    app.run.VersionProgramme = "3.65";
    app.run.RepInstallation = dossier.installation.string() + "/";
    app.run.RepApplicationData = fs::path(note).parent_path().string() + "/";
    app.run.RepTravail = app.run.RepApplicationData;
    app.run.FichierNote = fs::path(note).filename().string();
    app.run.FichierProjet = copie.string();
    app.settings.PoliceNormale = "Arial";
    app.settings.PoliceSymbole = "Symbol";
    if (cas.textesLongs) {
        // 50 characters without a blank, as the references dialog admits,
        // and a file name of 200.
        const std::string nom(50, 'W');
        app.project.SocieteProjet = app.project.NomAffaire = app.project.ReferenceAffaire =
            app.project.ReferenceElement = app.project.NomCalculateur = nom;
        app.run.FichierProjet = (dossier.home / "work" / (std::string(196, 'M') + ".ZEL")).string();
    }
    PageLogos logos;

    Imprimante& imprimante = Imprimante::courante();
    imprimante.reconstruire({}, "");
    imprimante.printer().setPageSize(QPageSize(cas.ouverture));
    Frm_Edition viewer(app, logos);
    ASSERT_TRUE(viewer.ouvert());
    ASSERT_GT(viewer.pages().NombrePages, 0) << testing::PrintToString(plateforme.messages);
    auto papierPDF = imprimantePDF(dossier.home / "work" / "note.pdf", cas.impression);
    SurfaceMesuree papier(*papierPDF);
    viewer.ouvrirSession = [&](const std::string&) { return std::make_unique<SessionMesuree>(papier); };
    viewer.choixFichierPDF = [&](QWidget*, const std::string&) { return std::optional<std::string>("x.pdf"); };
    viewer.Mnu_sFichier_Click(0);
    const bool imprime = viewer.ImprimerNoteDeCalcul();
    imprimante.reconstruire({}, "");
    ASSERT_TRUE(imprime) << testing::PrintToString(plateforme.messages);
    EXPECT_TRUE(plateforme.messages.empty()) << testing::PrintToString(plateforme.messages);

    EnvironnementPage env{app.run, app.project, app.settings, logos};
    auto seul = imprimantePDF(dossier.home / "work" / "cadre.pdf", cas.impression);
    SurfaceMesuree cadreSeul(*seul);
    std::vector<std::string> fautes = fautesDesPages(papier, cadreSeul, env, papier.page);
    cadreSeul.end();
    for (std::string& f : fautesDeMots(papier.mots, papier.scaleWidth() * (1 - 1.0 / 40), "paper"))
        fautes.push_back(std::move(f));
    for (const std::string& faute : fautes)
        ADD_FAILURE() << faute;
}

// Opened on A3 and printed on A4, opened on A4 and printed on Letter (a
// slim-floor beam, whose plate line stood under the title); opened on A5 or
// on A4 and printed on A5, whose pages hold the lines of A4's; a project
// with long references on A4.
INSTANTIATE_TEST_SUITE_P(
    PaperAndFrame, NotePrintedPaper,
    ::testing::Values(
        CasImpression{"OpenedOnA3PrintedOnA4", "Composite_deck_unpropped.ZEL", QPageSize::A3, QPageSize::A4, false},
        CasImpression{"OpenedOnA4PrintedOnLetter", "SlimFloor_GWX_internal.ZEL", QPageSize::A4, QPageSize::Letter,
                      false},
        CasImpression{"OpenedOnA5PrintedOnA5", "Composite_cantilever.ZEL", QPageSize::A5, QPageSize::A5, false},
        CasImpression{"OpenedOnA4PrintedOnA5", "SlimFloor_GWX_internal.ZEL", QPageSize::A4, QPageSize::A5, false},
        CasImpression{"LongReferencesAndFileName", "Steel_LTB_supports.ZEL", QPageSize::A4, QPageSize::A4, true}),
    [](const ::testing::TestParamInfo<CasImpression>& info) { return info.param.nom; });

}  // namespace
}  // namespace zel::exemples
