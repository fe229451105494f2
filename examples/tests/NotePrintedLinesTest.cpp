// The note of every shipped example, with every part, and of a light floor
// whose natural frequencies have two digits, in each of the four languages,
// laid out by the program's own line layout (the one the pagination counts
// and the drawing follows) on the note window's page box and on a printed
// page of A4, Letter, A3 and A5: every text line keeps to one line on each,
// a label with its value, a table's header over its columns. And the page
// frame's texts, date and page number included, stand inside their cells on
// every paper, upright and sideways. Drawn, the note keeps its letters and
// its frame on each surface: no text condensed below 0.8 of its width, no ink
// past the inner side of the frame's lines (less a blank on the right).

#include "core/Application.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "examples/tests/ExampleNotes.h"
#include "examples/tests/ExampleVariant.h"
#include "examples/tests/NoteFigures.h"
#include "output/NoteMarkup.h"
#include "output/NoteRenderer.h"
#include "output/Pagination.h"
#include "output/PageFrame.h"
#include "output/QPainterTarget.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

struct Papier {
    const char* nom;
    QPageSize::PageSizeId taille;
};

constexpr Papier Papiers[] = {{"A4", QPageSize::A4},
                               {"Letter", QPageSize::Letter},
                               {"A3", QPageSize::A3},
                               {"A5", QPageSize::A5},
                               {"Legal", QPageSize::Legal}};

std::unique_ptr<QPrinter> imprimante(const Papier& papier, QPageLayout::Orientation orientation,
                                     const fs::path& fichier = {}) {
    auto p = pdfPrinterA4(QString::fromStdString(fichier.string()));
    p->setPageSize(QPageSize(papier.taille));
    p->setPageOrientation(orientation);
    return p;
}

// The program's state for drawing the note of a language, with the page
// texts of that language.
struct Etat {
    Etat(const test::DossierProgramme& dossier, const std::string& langue)
        : textes{dossier.installation.string() + "/", langue} {
        app.run.Langue = langue;
        app.run.VersionProgramme = "3.65";
        app.run.RepInstallation = dossier.installation.string() + "/";
        app.settings.PoliceNormale = "Arial";
        app.settings.PoliceSymbole = "Symbol";
    }

    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    ScopedLanguageFiles textes;
    Application app;
    PageLogos logos;
    EnvironnementPage env{app.run, app.project, app.settings, logos, [] { return QDate(2026, 12, 16); }};
};

// A surface that keeps, of every text drawn on it, where it starts, where its
// ink ends, the stretch of its letters and the width of a blank in its font,
// and draws nothing: the checks read the measures, not the pixels. A piece
// that starts where the pen stopped after the piece before it, on the same
// line, goes on the same text (an index, a symbol-font letter); any other
// piece starts a text of its own, at a tab stop or an aligned position.
class LettresDessinees : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Texte {
        std::string texte;
        double debut, finEncre, stretch, blanc;
        double finAvance;     // its last letter's advance, trailing blanks left out
        double y, hauteur;    // its top and the height of its line
        int ligne;            // the page's line, counted by line ends
        bool suite;           // goes on the text of the piece before it
        bool gras;
        double cadratin;      // the font's em: its size as drawn, in twips
    };
    std::vector<Texte> textes;

protected:
    void drawText(double x, double y, std::string_view texte, bool finLigne) override {
        constexpr double Tolerance = 1;  // twips
        const bool suite = ligne_ == ligneDuStylo_ && std::abs(x - finDuStylo_) <= Tolerance;
        const size_t fin = texte.find_last_not_of(' ');
        if (fin != std::string_view::npos) {
            const double debut = x + textWidth(texte.substr(0, texte.find_first_not_of(' ')));
            const std::string_view encre = texte.substr(0, fin + 1);
            textes.push_back({std::string(texte), debut, x + inkWidth(encre), font().stretch,
                              textWidth(" ") / font().stretch, x + textWidth(encre), y, textHeight(texte),
                              ligne_, suite, font().bold, font().size * 20 * paperScale()});
        }
        finDuStylo_ = x + textWidth(texte);
        ligneDuStylo_ = ligne_;
        ligne_ += finLigne ? 1 : 0;
    }

private:
    int ligne_ = 0, ligneDuStylo_ = -1;
    double finDuStylo_ = 0;
};

// The texts of a line that start less than a blank (at its letters' own
// width) after the text before them ends: a label condensed against its
// value. Two headings side by side (bold after bold) keep two thirds of an
// em between them, 6 points at 9, or they read as one.
std::vector<std::string> textesSerres(const std::vector<LettresDessinees::Texte>& textes, size_t premier,
                                      const std::string& nom) {
    constexpr double Tolerance = 1;  // twips
    std::vector<std::string> fautes;
    const LettresDessinees::Texte* finDuTexte = nullptr;  // the last piece of the text before
    for (size_t i = premier; i < textes.size(); ++i) {
        const LettresDessinees::Texte& t = textes[i];
        const bool memeLigne = finDuTexte && finDuTexte->ligne == t.ligne &&
                               std::abs(finDuTexte->y - t.y) < 0.75 * std::max(t.hauteur, finDuTexte->hauteur);
        if (memeLigne && !t.suite) {
            const bool titres = finDuTexte->gras && t.gras;
            const double ecart = titres ? t.cadratin * 2 / 3 : finDuTexte->blanc;
            if (t.debut - finDuTexte->finAvance < ecart - Tolerance)
                fautes.push_back("on " + nom + ": \"" + t.texte + "\" starts " +
                                 std::to_string(t.debut - finDuTexte->finAvance) + " twips after \"" +
                                 finDuTexte->texte + "\" (drawn at " + std::to_string(finDuTexte->stretch) +
                                 " of its width) ends, under the " + (titres ? "headings' gap" : "blank") +
                                 " of " + std::to_string(ecart));
        }
        finDuTexte = &t;
    }
    return fautes;
}

// The whole note drawn as one long page on the surface (the first page box
// when `destination` is 0, the printer's page when 1), framed as the page
// is: every text of the note drawn with its letters at 0.8 of their width or
// more, its ink inside the frame, a blank clear of the right line's inner
// side, and a blank clear of the text after it on its line (headings the
// wider gap). The frame's own texts are left out: they are fitted to their
// cells.
void lettresEtCadre(LettresDessinees& surface, int destination, const std::string& note, size_t nombreLignes,
                    Etat& etat, const std::string& nom) {
    SurfacesNote surfaces;
    (destination == 1 ? surfaces.imprimante : surfaces.Img_Note[0]) = &surface;
    PagesNote pages;
    pages.NombrePages = 1;
    pages.TablePages.redim(1, 2, 1, 1);
    pages.TablePages(1, 1) = 1;
    pages.TablePages(2, 1) = static_cast<int>(nombreLignes);
    DessinerCadre(surface, 1, 3, etat.env);
    const size_t texteDuCadre = surface.textes.size();
    surface.textes.clear();
    AfficherPage(destination, 1, surfaces, pages, note, etat.env);
    surface.end();
    ASSERT_GT(surface.textes.size(), texteDuCadre) << nom;

    const double W = surface.scaleWidth(), m = W / 40, trait = demiTraitCadre(surface);
    constexpr double Tolerance = 1;  // twips
    int fautes = 0;
    for (size_t i = texteDuCadre; i < surface.textes.size() && fautes < 5; ++i) {
        const LettresDessinees::Texte& t = surface.textes[i];
        const bool lisible = t.stretch >= 0.8 - 1e-9;
        const bool dansLeCadre = t.debut >= m + trait - Tolerance &&
                                 t.finEncre <= W - m - trait - t.blanc * t.stretch + Tolerance;
        EXPECT_TRUE(lisible && dansLeCadre)
            << "on " << nom << ": \"" << t.texte << "\" drawn at " << t.stretch << " of its width from "
            << t.debut << " to " << t.finEncre << " twips; the frame's inner sides at " << m + trait << " and "
            << W - m - trait;
        fautes += lisible && dansLeCadre ? 0 : 1;
    }
    const std::vector<std::string> serres = textesSerres(surface.textes, texteDuCadre, nom);
    for (size_t i = 0; i < serres.size() && i < 5; ++i)
        ADD_FAILURE() << serres[i];
    EXPECT_TRUE(serres.empty()) << serres.size() << " texts too close to the text before them on " << nom;
}

// The lines each note line takes on the first page box of the note window,
// framed as the window frames it before it cuts the pages, on a screen of
// that many pixels: the window takes 0.9 of it, less its two 8-pixel margins
// and the scroll bar; the note font is at 9 points at 96 dpi.
std::vector<int> lignesEcran(const std::vector<std::string>& lignes, int ecran, Etat& etat) {
    const int largeur = ecran * 9 / 10 - 16 - 17;
    QImage image = pageImage(largeur, largeur * 842 / 595, 96);
    QPainterTarget boite(image, ecran);
    DessinerCadre(boite, 1, 0, etat.env);
    boite.setFontName(etat.app.settings.PoliceNormale);
    boite.setFontSize(etat.app.run.TaillesPolice[2]);
    boite.end();
    return lignesDessinees(lignes, boite, etat.app.settings, etat.app.run.RepInstallation);
}

// The note drawn on the first page box of that screen, as lignesEcran frames it.
void dessinEcran(const std::string& note, size_t nombreLignes, int ecran, Etat& etat) {
    const int largeur = ecran * 9 / 10 - 16 - 17;
    QImage image = pageImage(largeur, largeur * 842 / 595, 96);
    LettresDessinees boite(image, ecran);
    lettresEtCadre(boite, 0, note, nombreLignes, etat, "the " + std::to_string(ecran) + " screen");
}

// The note drawn on the printer's upright page of that paper.
void dessinPapier(const std::string& note, size_t nombreLignes, const Papier& papier, Etat& etat,
                  const fs::path& dossier) {
    auto p = imprimante(papier, QPageLayout::Portrait, dossier / (std::string(papier.nom) + ".pdf"));
    LettresDessinees page(*p);
    lettresEtCadre(page, 1, note, nombreLignes, etat, papier.nom);
}

// The same on the printer's upright page, in the note font at 9 points as
// the pagination measures it.
std::vector<int> lignesPapier(const std::vector<std::string>& lignes, const Papier& papier, Etat& etat) {
    auto p = imprimante(papier, QPageLayout::Portrait);
    QPainterTarget page(*p);
    page.setFontName(etat.app.settings.PoliceNormale);
    page.setFontSize(9);
    return lignesDessinees(lignes, page, etat.app.settings, etat.app.run.RepInstallation);
}

// Every text line of the note of a project calculated in a language takes
// one line of the page on each paper and on the screen, narrow (1024 pixels,
// where the note's columns are the tightest at 9 points) or wide (1920, where
// they have the most room): no label and its value, no table header split
// over two lines. Pictures are left out: each surface gives a picture the
// lines of its own height, a fraction of the page's width.
void uneLigneParLigneDeNote(const test::DossierProgramme& dossier, const fs::path& projet,
                            const std::string& langue) {
    const std::string note = calculer(dossier, projet, langue);
    const std::vector<std::string> lignes = lireLignesNote(note);
    ASSERT_FALSE(lignes.empty());
    Etat etat(dossier, langue);
    std::vector<std::pair<std::string, std::vector<int>>> surfaces = {
        {"the 1024 screen", lignesEcran(lignes, 1024, etat)}, {"the 1920 screen", lignesEcran(lignes, 1920, etat)}};
    for (const Papier& papier : Papiers)
        surfaces.emplace_back(papier.nom, lignesPapier(lignes, papier, etat));
    for (const auto& [surface, nombres] : surfaces) {
        ASSERT_EQ(nombres.size(), lignes.size());
        for (size_t i = 0; i < lignes.size(); ++i) {
            if (lignes[i].find("\\B") != std::string::npos)
                continue;
            EXPECT_EQ(nombres[i], 1) << "on " << surface << ", note line " << i + 1 << ": " << lignes[i];
        }
    }
    for (const int ecran : {1024, 1920})
        dessinEcran(note, lignes.size(), ecran, etat);
    for (const Papier& papier : Papiers)
        dessinPapier(note, lignes.size(), papier, etat, dossier.home / "work");
    EXPECT_TRUE(etat.plateforme.messages.empty()) << testing::PrintToString(etat.plateforme.messages);
}

// The width of the vertical scroll bar the note window takes from its frame:
// 17 pixels on the desktop the earlier measures were made on; the style in
// use draws its own.
constexpr int BarreBureau = 17;
int barreDuStyle() { return QScrollBar(Qt::Vertical).sizeHint().width(); }

// A page box of the note window on a screen that many pixels wide, as the
// window sizes it: 0.9 of the screen, less its two 8-pixel margins and its
// vertical scroll bar, its height from the paper's size in whole points,
// rounded to the nearest pixel; 96 dpi.
QImage imageBoitePage(int ecran, const Papier& papier, int barre) {
    const int largeur = ecran * 9 / 10 - 16 - barre;
    const QSizeF format = QPageSize(papier.taille).size(QPageSize::Point);
    return pageImage(largeur, static_cast<int>(std::lround(largeur * format.height() / format.width())), 96);
}

// The page table of a note as the note window cuts it: its first page box
// framed on a screen of that width, with the proportions of the paper the
// window was opened with, and the printer's page on the paper printed on.
// When asked, the lines each note line takes on those pages (on the box or
// on paper, whichever more).
PagesNote pagesDeLaNote(const std::string& note, int ecran, const Papier& ouverture, const Papier& papier,
                        Etat& etat, std::vector<int>* hauteurs = nullptr, int barre = BarreBureau) {
    QImage image = imageBoitePage(ecran, ouverture, barre);
    QPainterTarget boite(image, ecran);
    DessinerCadre(boite, 1, 0, etat.env);
    boite.setFontName(etat.app.settings.PoliceNormale);
    boite.setFontSize(etat.app.run.TaillesPolice[2]);
    boite.end();
    auto p = imprimante(papier, QPageLayout::Portrait);
    QPainterTarget page(*p);
    PagesNote pages;
    EXPECT_TRUE(CalculLignesParPage(note, boite, page, etat.app.run, etat.app.settings, pages, hauteurs))
        << testing::PrintToString(etat.plateforme.messages);
    if (hauteurs)
        for (int& h : *hauteurs)
            h = std::max(1, h);
    return pages;
}

// The first note line of each page.
std::vector<int> debutsDePage(const PagesNote& pages) {
    std::vector<int> debuts;
    for (int p = 1; p <= pages.NombrePages; ++p)
        debuts.push_back(pages.TablePages(1, p));
    return debuts;
}

// A surface that keeps the ink of every text drawn on it and draws nothing
// but the page frame.
class EncreDessinee : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Texte {
        int page;
        std::string texte;
        double x0, x1, y, haut, bas;  // twips: its box's left, right and top; its ink's top and foot
        double taille;
    };
    std::vector<Texte> textes;
    int page = 0;

protected:
    void drawText(double x, double y, std::string_view texte, bool) override {
        const Encre e = encre(texte);
        if (e.bas > e.haut)
            textes.push_back({page, std::string(texte), x, x + textWidth(texte), y, y + e.haut, y + e.bas,
                              font().size});
    }
};

// The texts raised or lowered (2 points under the base size) whose ink meets
// the ink of a text of the line above or below them, where the two share
// more than half a point of width.
std::vector<std::string> encresQuiSeTouchent(std::vector<EncreDessinee::Texte> textes, double base,
                                             const std::string& surface) {
    constexpr double Largeur = 10;  // twips
    std::sort(textes.begin(), textes.end(),
              [](const auto& a, const auto& b) { return std::tie(a.page, a.y) < std::tie(b.page, b.y); });
    std::vector<std::string> fautes;
    for (size_t i = 0; i < textes.size(); ++i)
        // A text written a line below the foot of a's ink cannot reach it
        // (a letter's ink passes the top of its line by a pixel at most).
        for (size_t j = i + 1;
             j < textes.size() && textes[j].page == textes[i].page && textes[j].y <= textes[i].bas + 400; ++j) {
            const EncreDessinee::Texte &a = textes[i], &b = textes[j];
            const bool decale = a.taille == base - 2 || b.taille == base - 2;
            if (a.y >= b.y || !decale || std::min(a.x1, b.x1) - std::max(a.x0, b.x0) <= Largeur)
                continue;
            if (a.bas >= b.haut)
                fautes.push_back(surface + ", page " + std::to_string(a.page) + ": the ink of \"" + a.texte +
                                 "\" ends at " + std::to_string(a.bas) + ", that of \"" + b.texte +
                                 "\" below it begins at " + std::to_string(b.haut));
        }
    return fautes;
}

// The note's texts whose ink passes the foot of the text area, the top of the
// title over the footer band (a page holding more lines than it takes); the
// frame's texts stand above the area or from the title down.
std::vector<std::string> encresSousLaZone(EncreDessinee& s, double base, const std::string& surface) {
    const double W = s.scaleWidth(), H = s.scaleHeight(), m = W / 40;
    s.setFont({"Arial", base, false, true, false});
    const double haut = m + H / 10, bas = H - m - H / 20 - s.textHeight("X");
    constexpr double Tolerance = 1;  // twips
    std::vector<std::string> fautes;
    for (const EncreDessinee::Texte& t : s.textes)
        if (t.y >= haut && t.y < bas - Tolerance && t.bas > bas + Tolerance)
            fautes.push_back(surface + ", page " + std::to_string(t.page) + ": the ink of \"" + t.texte +
                             "\" ends at " + std::to_string(t.bas) + ", past the text area's foot at " +
                             std::to_string(bas));
    return fautes;
}

using CasNote = std::tuple<std::string, std::string>;  // language code, example

class NoteLinesOnPaper : public ::testing::TestWithParam<CasNote> {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=111"}};
};

TEST_P(NoteLinesOnPaper, EveryTextLineTakesOneLineOnEachPaperAndScreen) {
    const auto& [langue, exemple] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    uneLigneParLigneDeNote(dossier, copie, langue);
}

// A5 is the A4 page reduced: its pages break where A4's do, as many, each
// beginning with the same note line, whether the note window was opened on
// A5 or on A4 before the print on A5; on the narrow and the wide screen.
TEST_P(NoteLinesOnPaper, A5PagesBreakWhereA4PagesBreak) {
    const auto& [langue, exemple] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    const std::string note = calculer(dossier, copie, langue);
    Etat etat(dossier, langue);
    const Papier &a4 = Papiers[0], &a5 = Papiers[3];
    for (int ecran : {1024, 1920}) {
        const std::vector<int> surA4 = debutsDePage(pagesDeLaNote(note, ecran, a4, a4, etat));
        ASSERT_GT(surA4.size(), 1u);
        EXPECT_EQ(debutsDePage(pagesDeLaNote(note, ecran, a5, a5, etat)), surA4)
            << "opened and printed on A5, screen " << ecran;
        EXPECT_EQ(debutsDePage(pagesDeLaNote(note, ecran, a4, a5, etat)), surA4)
            << "opened on A4, printed on A5, screen " << ecran;
    }
    EXPECT_TRUE(etat.plateforme.messages.empty()) << testing::PrintToString(etat.plateforme.messages);
}

// The text of a note line, its codes left out.
std::string texteSansCodes(const std::string& ligne) {
    std::string texte;
    for (const ElementNote& e : elementsNote(Trim(ligne)))
        if (!e.code)
            texte += e.texte;
    return Trim(texte);
}

// A row of the tables numbered in bold (the analysis model, its loads and
// results, the section checks): a number in bold in its first column.
bool rangeeNumerotee(const std::string& ligne) {
    const std::string l = Trim(ligne);
    auto chiffre = [&](size_t i) { return i < l.size() && l[i] >= '0' && l[i] <= '9'; };
    if (!(l.starts_with("\\D") || l.starts_with("\\T")) || !chiffre(2) || !chiffre(3) ||
        l.compare(4, 2, "\\G") != 0)
        return false;
    size_t i = l.find_first_not_of(' ', 6);
    if (!chiffre(i))
        return false;
    while (chiffre(i))
        ++i;
    return l.compare(i, 4, "\\g\\t") == 0;
}

// The tables of a note with numbered rows, each as its header's first line
// (of the lines printed right above its first row, one under the other with
// no empty line between them), its first row and its second (the first again
// where the table ends with it); 0-based lines.
struct TableNumerotee {
    size_t entete, premiere, seconde;
};
std::vector<TableNumerotee> tablesNumerotees(const std::vector<std::string>& lignes) {
    auto nonVide = [&](size_t i, int pas) {
        for (; i < lignes.size(); i += static_cast<size_t>(pas))
            if (!texteSansCodes(lignes[i]).empty())
                return i;
        return lignes.size();
    };
    std::vector<TableNumerotee> tables;
    for (size_t i = 1; i < lignes.size(); ++i) {
        const size_t avant = nonVide(i - 1, -1);
        if (!rangeeNumerotee(lignes[i]) || avant == lignes.size() || rangeeNumerotee(lignes[avant]))
            continue;
        size_t entete = avant;
        while (entete > 0 && !texteSansCodes(lignes[entete - 1]).empty())
            --entete;
        const size_t apres = nonVide(i + 1, 1);
        tables.push_back({entete, i, apres < lignes.size() && rangeeNumerotee(lignes[apres]) ? apres : i});
    }
    return tables;
}

// The page of 0-based note line i.
int pageDeLigne(const PagesNote& pages, size_t i) {
    for (int p = 1; p <= pages.NombrePages; ++p)
        if (static_cast<int>(i) + 1 <= pages.TablePages(2, p))
            return p;
    return 0;
}

// The notes with every part of the projects whose tables' headers ended
// their pages, in each language, in the note window of a screen that wide
// (pixels): the narrow one, the one of the findings and the wide one, each
// cutting pages of its own length.
using CasEcran = std::tuple<std::string, std::string, int>;  // language code, example, screen

class TableHeadersOnPages : public ::testing::TestWithParam<CasEcran> {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=111"}};
};

// No table's header ends a page: its first line stands on the page of its
// first two rows (of its only row), on every paper, as the note window cuts
// the pages.
TEST_P(TableHeadersOnPages, AHeaderStandsOnThePageOfItsFirstTwoRows) {
    const auto& [langue, exemple, ecran] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    const std::string note = calculer(dossier, copie, langue);
    const std::vector<TableNumerotee> tables = tablesNumerotees(lireLignesNote(note));
    ASSERT_GE(tables.size(), 3u) << "the model, the results and the checks";
    Etat etat(dossier, langue);
    for (const Papier& papier : Papiers) {
        const PagesNote pages = pagesDeLaNote(note, ecran, papier, papier, etat);
        for (const TableNumerotee& t : tables) {
            const int page = pageDeLigne(pages, t.entete);
            EXPECT_TRUE(page == pageDeLigne(pages, t.premiere) && page == pageDeLigne(pages, t.seconde))
                << papier.nom << ": the header's line " << t.entete + 1 << " on page " << page << ", its rows "
                << t.premiere + 1 << " and " << t.seconde + 1 << " on pages " << pageDeLigne(pages, t.premiere)
                << " and " << pageDeLigne(pages, t.seconde);
        }
    }
    EXPECT_TRUE(etat.plateforme.messages.empty()) << testing::PrintToString(etat.plateforme.messages);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TableHeadersOnPages,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values("SlimFloor_GWX_fire.ZEL", "SlimFloor_YLM_edge.ZEL",
                                                              "SlimFloor_YLM_edge_fire.ZEL",
                                                              "Composite_cantilever.ZEL", "Steel_encased_fire.ZEL",
                                                              "Steel_third_point_restraints.ZEL"),
                                            ::testing::Values(1024, 1366, 2560)),
                         [](const ::testing::TestParamInfo<CasEcran>& info) {
                             return fs::path(std::get<1>(info.param)).stem().string() + "_" +
                                    std::get<0>(info.param) + "_" + std::to_string(std::get<2>(info.param));
                         });

// The headings of a note: lines of text in one column, all of it bold (bold
// carries over from line to line as the note is drawn); 0-based lines.
std::vector<bool> titresDeLaNote(const std::vector<std::string>& lignes) {
    std::vector<bool> titres(lignes.size(), false);
    bool gras = false;
    for (size_t i = 0; i < lignes.size(); ++i) {
        int colonnes = 0;
        bool nouvelle = true, toutGras = true, image = false;
        for (const ElementNote& e : elementsNote(Trim(lignes[i]))) {
            if (!e.code) {
                if (!Trim(e.texte).empty()) {
                    colonnes += nouvelle ? 1 : 0;
                    nouvelle = false;
                    toutGras = toutGras && gras;
                }
            } else if (e.caractere == 'G') {
                gras = true;
            } else if (e.caractere == 'g' || e.caractere == 'N' || e.caractere == 'n') {
                gras = false;
            } else if (e.caractere == 'D' || e.caractere == 'C' || e.caractere == 'T') {
                nouvelle = true;
            } else if (e.caractere == 'B' || e.caractere == 'J') {
                image = true;
            }
        }
        titres[i] = !image && colonnes == 1 && toutGras;
    }
    return titres;
}

// The ways a page table leaves a line apart from its neighbours, on the
// lines each note line takes (`hauteurs`): a page holding no text nor
// picture (blank lines and codes alone draw nothing); a page holding one line of text
// that fitted under the last text of the page before (with a blank line
// above it); a page ending with a heading whose lines begin the next page;
// a table's header on another page than its first two rows; a page ending
// more than a third of its lines early when the next page's opening block
// (its headings, the first text under them, a table's header with its two
// rows) would fit in that room. Where a page end is asked between two texts
// the page after opens a chapter of its own: none of it is a fault there.
std::vector<std::string> fautesDeCoupe(const std::vector<std::string>& lignes, const PagesNote& pages,
                                       const std::vector<int>& hauteurs, const std::string& nom) {
    const std::vector<bool> titres = titresDeLaNote(lignes);
    const std::vector<TableNumerotee> tables = tablesNumerotees(lignes);
    auto texte = [&](size_t i) { return !texteSansCodes(lignes[i]).empty() || lignes[i].find("\\B") != std::string::npos; };
    auto premiere = [&](int p) { return static_cast<size_t>(pages.TablePages(1, p) - 1); };
    auto derniere = [&](int p) { return static_cast<size_t>(pages.TablePages(2, p) - 1); };
    auto hauteur = [&](size_t de, size_t a) {  // lines de to a, both in
        int somme = 0;
        for (size_t i = de; i <= a && i < hauteurs.size(); ++i)
            somme += hauteurs[i];
        return somme;
    };
    // The last text of page p (lignes.size() when none).
    auto derniereTexte = [&](int p) {
        for (size_t i = derniere(p) + 1; i-- > premiere(p);)
            if (texte(i))
                return i;
        return lignes.size();
    };
    // Whether a page end is asked after the last text of page p, before the
    // next text.
    auto finDemandee = [&](int p) {
        for (size_t i = derniereTexte(p); i < lignes.size() && (i == derniereTexte(p) || !texte(i)); ++i)
            if (lignes[i].find("\\E") != std::string::npos)
                return true;
        return false;
    };
    const int L = pages.LignesParPage;
    std::vector<std::string> fautes;
    auto faute = [&](int p, const std::string& quoi) {
        fautes.push_back(nom + ", page " + std::to_string(p) + " of " + std::to_string(pages.NombrePages) + ": " + quoi);
    };
    for (int p = 1; p <= pages.NombrePages; ++p) {
        std::vector<size_t> textes;
        for (size_t i = premiere(p); i <= derniere(p); ++i)
            if (texte(i))
                textes.push_back(i);
        if (textes.empty())
            faute(p, "holds nothing to read, lines " + std::to_string(premiere(p) + 1) + " to " +
                         std::to_string(derniere(p) + 1));
        if (p > 1 && textes.size() == 1 && !finDemandee(p - 1) && derniereTexte(p - 1) < lignes.size()) {
            const int libres = L - hauteur(premiere(p - 1), derniereTexte(p - 1));
            if (libres >= 1 + hauteurs[textes[0]])
                faute(p, "holds only \"" + texteSansCodes(lignes[textes[0]]) + "\" while page " +
                             std::to_string(p - 1) + " has " + std::to_string(libres) + " free lines");
        }
        if (p == pages.NombrePages || textes.empty() || finDemandee(p))
            continue;
        // A bold line with more blank lines under it than above it closes
        // the text before it (a table's total, a conclusion): no heading.
        auto blancs = [&](size_t i, int pas) {
            int n = 0;
            for (size_t k = i + static_cast<size_t>(pas); k < lignes.size() && !texte(k); k += static_cast<size_t>(pas))
                ++n;
            return n;
        };
        if (titres[textes.back()] && blancs(textes.back(), 1) <= blancs(textes.back(), -1))
            faute(p, "ends with the heading \"" + texteSansCodes(lignes[textes.back()]) +
                         "\" above the first text of the next page");
        // The next page's opening block: its headings, the first text under
        // them and, for a table's header, its two rows.
        size_t fin = premiere(p + 1);
        while (fin < derniere(p + 1) && (!texte(fin) || titres[fin]))
            ++fin;
        for (const TableNumerotee& t : tables)
            if (t.entete >= premiere(p + 1) && t.entete <= fin)
                fin = std::max(fin, t.seconde);
        const int libres = L - hauteur(premiere(p), derniere(p));
        if (3 * libres > L && hauteur(premiere(p + 1), fin) <= libres)
            faute(p, "ends " + std::to_string(libres) + " lines early, while lines " + std::to_string(premiere(p + 1) + 1) +
                         " to " + std::to_string(fin + 1) + " opening the next page would fit there");
    }
    for (const TableNumerotee& t : tables) {
        const int page = pageDeLigne(pages, t.entete);
        if (page != pageDeLigne(pages, t.premiere) || page != pageDeLigne(pages, t.seconde))
            faute(page, "the header's line " + std::to_string(t.entete + 1) + " stands apart from its rows " +
                            std::to_string(t.premiere + 1) + " and " + std::to_string(t.seconde + 1));
    }
    return fautes;
}

// A surface that draws nothing and keeps, of each page drawn on it, the top
// of its first ink in the text area (between the frame's header band and its
// title): a text's letters or a picture; and its first text with its font.
class PremiereEncre : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Texte {
        std::string texte;
        FontAttributes police;
    };
    int page = 0;
    std::map<int, double> premiere;  // by page
    std::map<int, Texte> premierTexte;  // by page

    void paintPicture(const QImage&, double, double y, double, double) override { noter(y); }

protected:
    void drawText(double, double y, std::string_view texte, bool) override {
        if (texte.find_first_not_of(' ') == std::string_view::npos || !dansLeTexte(y))
            return;
        noter(y);
        premierTexte.emplace(page, Texte{std::string(texte), font()});
    }

private:
    bool dansLeTexte(double y) {
        const double W = scaleWidth(), H = scaleHeight(), m = W / 40;
        return y >= m + H / 10 && y < H - m - H / 20 - textHeight("X");
    }
    void noter(double y) {
        if (dansLeTexte(y))
            premiere.emplace(page, y);
    }
};

// The font of a text as the note's codes set it: bold, italic, underline and
// the symbol font.
struct Police {
    bool gras = false, italique = false, souligne = false, symbole = false;
    bool operator==(const Police&) const = default;
};

void PrintTo(const Police& p, std::ostream* os) {
    *os << (p.gras ? "bold " : "") << (p.italique ? "italic " : "") << (p.souligne ? "underlined " : "")
        << (p.symbole ? "symbol" : "note font");
}

// The pages past the first that the lines before them leave in a font other
// than the page frame's (bold, italic, underline or the symbol font left
// on), with the font of their first text as the note's codes give it read
// from the note's first line. A page whose first text is a fitted block's,
// drawn as it stands, is left out.
std::map<int, Police> pagesEnPoliceReportee(const PagesNote& pages, const std::vector<std::string>& lignes) {
    std::map<int, Police> polices;
    Police police;
    int page = 1, attente = 0;  // the page whose first text is awaited, 0 none
    for (int n = 1; n <= static_cast<int>(lignes.size()); ++n) {
        if (page < pages.NombrePages && n == pages.TablePages(1, page + 1)) {
            ++page;
            attente = police == Police{} ? 0 : page;
        }
        for (const ElementNote& e : elementsNote(Trim(lignes[static_cast<size_t>(n - 1)]))) {
            if (!e.code) {
                if (attente && !Trim(e.texte).empty())
                    polices.emplace(std::exchange(attente, 0), police);
                continue;
            }
            switch (e.caractere) {
            case 'G': police.gras = true; break;
            case 'g': police.gras = false; break;
            case 'I': police.italique = true; break;
            case 'i': police.italique = false; break;
            case 'L': police.souligne = true; break;
            case 'l': police.souligne = false; break;
            case 'P': police.symbole = true; break;
            case 'p': police.symbole = false; break;
            case 'N':
            case 'n': police = {false, false, police.souligne, false}; break;
            case 'J': attente = 0; break;
            default: break;
            }
        }
        // A fitted block's lines are text, their codes drawn as they stand;
        // a page opening among them is left out.
        const std::vector<EtendueBloc> blocs = blocsDeLigne(lignes, n);
        if (!blocs.empty())
            n = std::max(n, blocs.back().derniere);
        while (page < pages.NombrePages && n >= pages.TablePages(1, page + 1))
            ++page;
    }
    return polices;
}

// The pages past the first that open on a line drawing no text nor picture
// (blank lines, codes alone, the opening of a fitted block).
std::vector<int> pagesOuvrantSurRien(const PagesNote& pages, const std::vector<std::string>& lignes) {
    std::vector<int> ouvrant;
    for (int p = 2; p <= pages.NombrePages; ++p) {
        const std::string& l = lignes[static_cast<size_t>(pages.TablePages(1, p) - 1)];
        if (texteSansCodes(l).empty() && l.find("\\B") == std::string::npos)
            ouvrant.push_back(p);
    }
    return ouvrant;
}

// A page whose first text the lines before it leave in a font other than the
// page frame's (see pagesEnPoliceReportee), named with that text.
struct PageEnPolice {
    int papier;  // in Papiers
    int page;
    const char* texte;
};

// Pages of the note drawn on the surface as the note window draws them. The
// pages that open on a line drawing nothing (`ouvrantSurRien`) each hold ink,
// the first a line and a half at most under the pages' first line, where the
// page frame leaves the pen (a line is the height of "X" in the note font): a
// page opening on a text holds it on that line. The first text of each page
// of `polices` is drawn in its font; each page of `attendues` is one of them,
// opening with its text.
std::vector<std::string> fautesDessinees(PremiereEncre& surface, int destination, const PagesNote& pages,
                                         const std::vector<int>& ouvrantSurRien,
                                         const std::map<int, Police>& polices,
                                         const std::vector<PageEnPolice>& attendues, const std::string& note,
                                         Etat& etat, const std::string& nom) {
    SurfacesNote surfaces;
    (destination == 1 ? surfaces.imprimante : surfaces.Img_Note[0]) = &surface;
    surfaces.Img_Note[1] = surfaces.Img_Note[0];
    DessinerCadre(surface, 1, 0, etat.env);
    const double premiereLigne = surface.currentY(), ligne = surface.textHeight("X");
    std::vector<int> aDessiner = ouvrantSurRien;
    for (const auto& [p, police] : polices)
        aDessiner.push_back(p);
    std::sort(aDessiner.begin(), aDessiner.end());
    aDessiner.erase(std::unique(aDessiner.begin(), aDessiner.end()), aDessiner.end());
    for (const int p : aDessiner) {
        surface.page = p;
        if (destination == 1)
            surface.newPage();
        AfficherPage(destination, p, surfaces, pages, note, etat.env);
    }
    surface.end();
    std::vector<std::string> fautes;
    auto page = [&](int p) { return nom + ", page " + std::to_string(p) + " of " + std::to_string(pages.NombrePages); };
    for (const int p : ouvrantSurRien) {
        const auto encre = surface.premiere.find(p);
        if (encre == surface.premiere.end())
            fautes.push_back(page(p) + ": nothing drawn");
        else if (encre->second - premiereLigne >= 1.5 * ligne)
            fautes.push_back(page(p) + ": its first text stands " +
                             std::to_string((encre->second - premiereLigne) / ligne) +
                             " lines under the pages' first line");
    }
    for (const auto& [p, attendue] : polices) {
        const auto texte = surface.premierTexte.find(p);
        if (texte == surface.premierTexte.end()) {
            fautes.push_back(page(p) + ": no text drawn");
            continue;
        }
        const FontAttributes& f = texte->second.police;
        const Police dessinee{f.bold, f.italic, f.underline, f.name == etat.app.settings.PoliceSymbole};
        if (dessinee != attendue)
            fautes.push_back(page(p) + ": \"" + texte->second.texte + "\" drawn " + testing::PrintToString(dessinee) +
                             ", the note's codes give " + testing::PrintToString(attendue));
    }
    for (const PageEnPolice& a : attendues) {
        const auto texte = surface.premierTexte.find(a.page);
        if (!polices.contains(a.page) || texte == surface.premierTexte.end() || texte->second.texte != a.texte)
            fautes.push_back(page(a.page) + ": does not open with \"" + a.texte + "\" in the font of the page before");
    }
    return fautes;
}

// The faults of the page tables of a project's note (with the options of
// `dossier`) calculated in a language, as the note window cuts it on each
// screen and paper given, the window opened on the paper printed on; and of
// the pages drawn on that paper and on the window's page box: those that
// open on a line drawing nothing (on the first paper only: how such a page
// is drawn does not depend on the paper, and drawing pages of every paper
// would double a case's time) and those that the lines before them leave in
// another font than the frame's, and the pages `attendues` (fautesDessinees).
std::vector<std::string> fautesDesPages(const test::DossierProgramme& dossier, const std::string& exemple,
                                        const std::string& langue, const std::vector<int>& ecrans,
                                        const std::vector<Papier>& papiers,
                                        const std::vector<PageEnPolice>& attendues = {}) {
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie, fs::copy_options::overwrite_existing);
    const std::string note = calculer(dossier, copie, langue);
    const std::vector<std::string> lignes = lireLignesNote(note);
    Etat etat(dossier, langue);
    std::vector<std::string> fautes;
    for (const int ecran : ecrans)
        for (const Papier& papier : papiers) {
            std::vector<int> hauteurs;
            const PagesNote pages = pagesDeLaNote(note, ecran, papier, papier, etat, &hauteurs);
            const std::string nom = exemple + " " + langue + " " + papier.nom + " " + std::to_string(ecran);
            for (std::string& f : fautesDeCoupe(lignes, pages, hauteurs, nom))
                fautes.push_back(std::move(f));
            const std::vector<int> ouvrantSurRien =
                &papier == &papiers.front() ? pagesOuvrantSurRien(pages, lignes) : std::vector<int>{};
            const std::map<int, Police> polices = pagesEnPoliceReportee(pages, lignes);
            std::vector<PageEnPolice> attenduesIci;
            for (const PageEnPolice& a : attendues)
                if (Papiers[a.papier].taille == papier.taille)
                    attenduesIci.push_back(a);
            if (ouvrantSurRien.empty() && polices.empty() && attenduesIci.empty())
                continue;
            auto p = imprimante(papier, QPageLayout::Portrait, dossier.home / "work" / "pages.pdf");
            PremiereEncre feuille(*p);
            QImage image = imageBoitePage(ecran, papier, BarreBureau);
            PremiereEncre boite(image, ecran);
            for (auto [surface, destination, ou] :
                 {std::tuple{&feuille, 1, " printed"}, std::tuple{&boite, 0, " on screen"}})
                for (std::string& f : fautesDessinees(*surface, destination, pages, ouvrantSurRien, polices,
                                                      attenduesIci, note, etat, nom + ou))
                    fautes.push_back(std::move(f));
        }
    if (!etat.plateforme.messages.empty())
        fautes.push_back(testing::PrintToString(etat.plateforme.messages));
    return fautes;
}

// The pages the findings named: a heading left at a page's foot while what it
// heads begins the next page (Composite_cantilever's "Combination : 1.35 G +
// 1.50 Q1" at the foot of page 54 of 55 and more); a page holding one line
// that fitted on the page before (Steel_third_point_restraints on Letter,
// page 15 of 19: "Lateral-torsional buckling"; Composite_fire_spray's
// default note, page 6: the longitudinal shear summary; SlimFloor_GWX_internal
// pages 3 and 15: "Serviceability limit states G + Q1", "Serviceability
// checks satisfied."). And a heading moved to the next page with its table's
// header, the line that sets it bold left at the foot of the page before:
// Composite_cantilever's "Distributed loads on the elements" opening page 38
// on Legal, drawn bold.
struct CasDeCoupe {
    const char* exemple;
    const char* langue;
    bool toutesLesParties;
    int papier;  // in Papiers
    int ecran;
    std::vector<PageEnPolice> enPolice = {};  // cut and drawn on their papers too
};

void PrintTo(const CasDeCoupe& c, std::ostream* os) {
    *os << c.exemple << " " << c.langue << " " << Papiers[c.papier].nom << " " << c.ecran;
}

class PagesOfTheFindings : public ::testing::TestWithParam<CasDeCoupe> {};

TEST_P(PagesOfTheFindings, NoLoneLineAndNoHeadingAtAPageFoot) {
    const CasDeCoupe& c = GetParam();
    test::DossierProgramme dossier{{c.toutesLesParties ? "OptionsResultats=111" : "OptionsResultats=000"}};
    std::vector<Papier> papiers = {Papiers[c.papier]};
    for (const PageEnPolice& a : c.enPolice)
        papiers.push_back(Papiers[a.papier]);
    for (const std::string& f : fautesDesPages(dossier, c.exemple, c.langue, {c.ecran}, papiers, c.enPolice))
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(
    Findings, PagesOfTheFindings,
    ::testing::Values(CasDeCoupe{"Composite_cantilever.ZEL", "UK", true, 0, 1366, {{4, 38, "Distributed loads on the elements"}}},
                      CasDeCoupe{"Composite_cantilever.ZEL", "D", true, 0, 1366},
                      CasDeCoupe{"Composite_cantilever.ZEL", "UK", true, 3, 1366},
                      CasDeCoupe{"Composite_cantilever.ZEL", "F", true, 3, 1366},
                      CasDeCoupe{"Composite_cantilever.ZEL", "D", true, 3, 1366},
                      CasDeCoupe{"Composite_cantilever.ZEL", "E", true, 3, 1366},
                      CasDeCoupe{"Steel_third_point_restraints.ZEL", "UK", true, 1, 1366},
                      CasDeCoupe{"Composite_fire_spray.ZEL", "UK", false, 0, 1366},
                      CasDeCoupe{"Composite_fire_spray.ZEL", "UK", false, 3, 1366},
                      CasDeCoupe{"SlimFloor_GWX_internal.ZEL", "UK", true, 0, 2560},
                      CasDeCoupe{"SlimFloor_GWX_internal.ZEL", "F", true, 3, 2560}),
    [](const ::testing::TestParamInfo<CasDeCoupe>& info) {
        const CasDeCoupe& c = info.param;
        return fs::path(c.exemple).stem().string() + "_" + c.langue + (c.toutesLesParties ? "_EveryPart_" : "_Default_") +
               Papiers[c.papier].nom + "_" + std::to_string(c.ecran);
    });

// Every example's note, with every part and as a first start writes it, in
// each language, on every paper and on the narrow, the findings' and the wide
// screen: the same faults. One screen a case keeps each case short under the
// sanitizers; the note's calculation, most of a case's time, is made once for
// its five papers.
void expectNoPageFault(const test::DossierProgramme& dossier, const CasEcran& cas) {
    const auto& [langue, exemple, ecran] = cas;
    for (const std::string& f :
         fautesDesPages(dossier, exemple, langue, {ecran}, std::vector<Papier>(std::begin(Papiers), std::end(Papiers))))
        ADD_FAILURE() << f;
}

class PagesOfEveryNote : public ::testing::TestWithParam<CasEcran> {};

TEST_P(PagesOfEveryNote, NoLoneLineAndNoHeadingAtAPageFoot) {
    expectNoPageFault(test::DossierProgramme{{"OptionsResultats=111"}}, GetParam());
}

TEST_P(PagesOfEveryNote, NoLoneLineAndNoHeadingAtAPageFootOfTheDefaultNote) {
    expectNoPageFault(test::DossierProgramme{{"OptionsResultats=000"}}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryExampleInEveryLanguage, PagesOfEveryNote,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::ValuesIn(exemples()), ::testing::Values(1024, 1366, 2560)),
                         [](const ::testing::TestParamInfo<CasEcran>& info) {
                             return fs::path(std::get<1>(info.param)).stem().string() + "_" +
                                    std::get<0>(info.param) + "_" + std::to_string(std::get<2>(info.param));
                         });

// Every page of a project's note calculated in a language, drawn on paper
// (the papers given) or on the narrow and the wide screen, each on a fresh
// surface of type Surface (made from its printer or its picture and
// `arguments`) that `mesurer` then measures; the messages shown on the way
// are faults too.
template <class Surface, class Mesure, class... Arguments>
std::vector<std::string> mesurerLaNote(const test::DossierProgramme& dossier, const std::string& exemple,
                                       const std::string& langue, bool surPapier,
                                       std::initializer_list<Papier> papiers, Mesure mesurer,
                                       Arguments... arguments) {
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    const std::string note = calculer(dossier, copie, langue);
    Etat etat(dossier, langue);
    std::vector<std::string> fautes;
    auto dessiner = [&](int destination, SurfacesNote& surfaces, Surface& cible, const PagesNote& pages,
                        const std::string& nom) {
        for (int page = 1; page <= pages.NombrePages; ++page) {
            cible.page = page;
            if (destination == 1 && page > 1)
                cible.newPage();
            AfficherPage(destination, page, surfaces, pages, note, etat.env);
        }
        cible.end();
        for (std::string& f : mesurer(cible, etat.app.run.TaillesPolice[2], nom))
            fautes.push_back(std::move(f));
    };
    if (surPapier) {
        for (const Papier& papier : papiers) {
            const PagesNote pages = pagesDeLaNote(note, 1024, papier, papier, etat);
            auto p = imprimante(papier, QPageLayout::Portrait, dossier.home / "work" / "note.pdf");
            Surface feuille(*p, arguments...);
            SurfacesNote surfaces;
            surfaces.imprimante = &feuille;
            dessiner(1, surfaces, feuille, pages, papier.nom);
        }
    } else {
        for (int ecran : {1024, 1920}) {
            const PagesNote pages = pagesDeLaNote(note, ecran, Papiers[0], Papiers[0], etat);
            const int largeur = ecran * 9 / 10 - 16 - 17;
            QImage image = pageImage(largeur, largeur * 842 / 595, 96);
            Surface boite(image, ecran, arguments...);
            SurfacesNote surfaces;
            surfaces.Img_Note[0] = surfaces.Img_Note[1] = &boite;
            dessiner(0, surfaces, boite, pages, "the " + std::to_string(ecran) + " screen");
        }
    }
    if (!etat.plateforme.messages.empty())
        fautes.push_back(testing::PrintToString(etat.plateforme.messages));
    return fautes;
}

// The faults of every page of the note of a project calculated in a
// language, drawn on paper (A4 and A5, the two sizes the letters are drawn
// at: Letter and A3 draw A4's letters, at the same size and resolution) or
// on the narrow and the wide screen: a raised text (an exponent of a unit,
// "10^-3") whose ink meets the line above it, a lowered one (an index) whose
// ink meets the line below; a page whose lines pass the title (A5 holds as
// many lines as A4).
std::vector<std::string> fautesDesDecalages(const test::DossierProgramme& dossier, const std::string& exemple,
                                            const std::string& langue, bool surPapier) {
    return mesurerLaNote<EncreDessinee>(
        dossier, exemple, langue, surPapier, {Papiers[0], Papiers[3]},
        [](EncreDessinee& cible, double base, const std::string& nom) {
            std::vector<std::string> fautes = encresQuiSeTouchent(cible.textes, base, nom);
            for (std::string& f : encresSousLaZone(cible, base, nom))
                fautes.push_back(std::move(f));
            return fautes;
        });
}

TEST_P(NoteLinesOnPaper, ShiftedTextsKeepClearOfTheLinesAroundOnPaper) {
    const auto& [langue, exemple] = GetParam();
    for (const std::string& f : fautesDesDecalages(dossier, exemple, langue, true))
        ADD_FAILURE() << f;
}

TEST_P(NoteLinesOnPaper, ShiftedTextsKeepClearOfTheLinesAroundOnScreen) {
    const auto& [langue, exemple] = GetParam();
    for (const std::string& f : fautesDesDecalages(dossier, exemple, langue, false))
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(EveryExampleInEveryLanguage, NoteLinesOnPaper,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::ValuesIn(exemples())),
                         [](const ::testing::TestParamInfo<CasNote>& info) {
                             return fs::path(std::get<1>(info.param)).stem().string() + "_" +
                                    std::get<0>(info.param);
                         });

// The default note (none of the detailed parts) of the composite examples,
// whose longitudinal-shear part sets a long label before its figure on a
// line, in each language: the same checks on each paper and screen.
class DefaultNoteLinesOnPaper : public ::testing::TestWithParam<CasNote> {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=000"}};
};

TEST_P(DefaultNoteLinesOnPaper, EveryTextLineTakesOneLineOnEachPaperAndScreen) {
    const auto& [langue, exemple] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    uneLigneParLigneDeNote(dossier, copie, langue);
}

INSTANTIATE_TEST_SUITE_P(CompositeExamples, DefaultNoteLinesOnPaper,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values("Composite_cantilever.ZEL",
                                                              "Composite_deck_unpropped.ZEL",
                                                              "Composite_solid_slab_propped.ZEL")),
                         [](const ::testing::TestParamInfo<CasNote>& info) {
                             return fs::path(std::get<1>(info.param)).stem().string() + "_" +
                                    std::get<0>(info.param);
                         });

// Three projects of other kinds than the examples': a light steel beam with
// the floor vibration assessment, a composite beam with cantilevers of 1.5 m
// and 1.8 m (checked on the elastic route), a steel beam with two
// cantilevers and 40 point loads.
class OtherNotesOnPaper : public ::testing::TestWithParam<CasNote> {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=111"}};
};

TEST_P(OtherNotesOnPaper, EveryTextLineTakesOneLineOnEachPaperAndScreen) {
    const auto& [langue, projet] = GetParam();
    const fs::path copie = dossier.home / "work" / projet;
    fs::copy_file(fs::path(ZEL_SOURCE_DIR) / "examples" / "tests" / "data" / projet, copie);
    fs::permissions(copie, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
    uneLigneParLigneDeNote(dossier, copie, langue);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, OtherNotesOnPaper,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values("vibration_light_beam.ZEL",
                                                              "composite_two_cantilevers.ZEL",
                                                              "Steel_cantilevers_many_point_loads.ZEL")),
                         [](const ::testing::TestParamInfo<CasNote>& info) {
                             return fs::path(std::get<1>(info.param)).stem().string() + "_" +
                                    std::get<0>(info.param);
                         });

// The examples' floors are heavy enough for natural frequencies of one
// digit; the steel beam of six metres under 0.3 of its loads has every row of
// its frequency table at 10 Hz or more, a figure a digit wider after the
// same label.
class LightFloorLinesOnPaper : public ::testing::TestWithParam<std::string> {
protected:
    test::DossierProgramme dossier{{"OptionsResultats=111"}};
};

TEST_P(LightFloorLinesOnPaper, EveryTextLineTakesOneLineOnEachPaperAndScreen) {
    std::optional<fs::path> copie;
    {
        HeadlessPlatform plateforme;
        ScopedPlatform portee{plateforme};
        copie = varianteExemple(dossier, "Steel_LTB_supports.ZEL", "Light_floor.ZEL", [](ProjectData& p) {
            for (int cas = 1; cas <= 3; ++cas) {
                CasDeCharges& c = p.Chargements[cas];
                for (int longueur = 0; longueur <= 2; ++longueur) {
                    for (int i = 1; i <= 2; ++i)
                        c.ChargesSurfaciques(longueur, i) *= 0.3;
                    for (int i = 1; i <= 3; ++i) {
                        c.QoLineiques(longueur, i) *= 0.3;
                        c.QeLineiques(longueur, i) *= 0.3;
                    }
                    for (int i = 1; i <= 10; ++i)
                        c.FConcentrees(longueur, i) *= 0.3;
                }
            }
        });
        ASSERT_TRUE(plateforme.messages.empty()) << testing::PrintToString(plateforme.messages);
    }
    ASSERT_TRUE(copie);
    uneLigneParLigneDeNote(dossier, *copie, GetParam());
    EXPECT_GE(chiffreApres(noteDuProjet(*copie), "1.00 Q\\-1\\= :"), 10) << "a frequency of one digit";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LightFloorLinesOnPaper, ::testing::Values("UK", "F", "D", "E"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A surface that keeps the ink of every text drawn on it, on the outlines of
// its letters (their top and foot, held over the text's width from the pen
// to the end of its advance or its ink), with the top of the line it stands
// on: that of the last text drawn at the base size, which a raised or
// lowered text follows on its line.
class TextesEncres : public QPainterTarget {
public:
    TextesEncres(QPrinter& imprimante, double base) : QPainterTarget(imprimante), base_(base) {}
    TextesEncres(QImage& image, int ecran, double base) : QPainterTarget(image, ecran), base_(base) {}

    struct Mot {
        int page;
        std::string texte;
        double x0, x1, haut, bas;  // twips: across; its ink's top and foot
        double ligne;              // the top of its line
        double decalage;           // its drop off its line (negative when raised); 0 for the line's texts
        bool decale;               // drawn 2 points under the base size
    };
    std::vector<Mot> mots;
    int page = 0;

protected:
    void drawText(double x, double y, std::string_view texte, bool) override {
        const bool decale = font().size == base_ - 2;
        if (!decale)
            ligne_ = y;
        const Encre e = encre(texte);
        const size_t fin = texte.find_last_not_of(' ');
        if (e.bas > e.haut && fin != std::string_view::npos)
            mots.push_back({page, std::string(texte), x,
                            x + std::max(textWidth(texte), inkWidth(texte.substr(0, fin + 1))), y + e.haut,
                            y + e.bas, ligne_, decale ? y - ligne_ : 0, decale});
    }

private:
    double base_;
    double ligne_ = 0;
};

// The raised and lowered texts of the note's lines (between the header band
// and the title) that come nearer than the clearance to the ink of another
// line where the two share width, or that move less than a third of a line
// (the whole shift) where the ink around them leaves room for it. The
// clearance is a twentieth of a line on paper; on the screen's page picture
// (96 dpi, 15 twips a pixel row) that twentieth rounded up to whole rows.
std::vector<std::string> fautesDesIndices(std::vector<TextesEncres::Mot> mots, TextesEncres& s, double base,
                                          const std::string& surface) {
    const double W = s.scaleWidth(), H = s.scaleHeight(), m = W / 40;
    s.setFont({"Arial", base, false, false, false});
    constexpr double Rangee = 15;  // twips
    const double ligne = s.textHeight("X"), plein = ligne / 3;
    const double blanc = s.isPrinter() ? ligne / 20 : std::ceil(ligne / 20 / Rangee) * Rangee;
    const double zoneHaut = m + H / 10, zoneBas = H - m - H / 20 - ligne;
    constexpr double Tolerance = 1;  // twips
    std::sort(mots.begin(), mots.end(),
              [](const auto& a, const auto& b) { return std::tie(a.page, a.ligne) < std::tie(b.page, b.ligne); });
    std::vector<std::string> fautes;
    auto nom = [&](const TextesEncres::Mot& t) {
        return surface + ", page " + std::to_string(t.page) + ": \"" + t.texte + "\"";
    };
    for (const TextesEncres::Mot& t : mots) {
        if (!t.decale || t.ligne < zoneHaut || t.ligne > zoneBas || std::abs(t.decalage) > plein + Tolerance)
            continue;
        // Whether the whole shift down (up) keeps the ink of the lines below
        // (above) a blank away, where they share its width.
        bool placeEnBas = true, placeEnHaut = true;
        for (const TextesEncres::Mot& v : mots) {
            if (v.page != t.page || std::abs(v.ligne - t.ligne) <= Tolerance ||
                std::abs(v.ligne - t.ligne) > 3 * ligne || std::min(t.x1, v.x1) - std::max(t.x0, v.x0) <= Tolerance)
                continue;
            const bool dessous = v.ligne > t.ligne;
            const double ecart = dessous ? v.haut - t.bas : t.haut - v.bas;
            if (ecart < blanc - Tolerance && fautes.size() < 20)
                fautes.push_back(nom(t) + " shifted by " + std::to_string(t.decalage) + " comes within " +
                                 std::to_string(ecart) + " twips of \"" + v.texte + "\" " +
                                 (dessous ? "below" : "above") + " it (a blank is " + std::to_string(blanc) + ")");
            if (dessous)
                placeEnBas = placeEnBas && v.haut - (t.bas - t.decalage + plein) >= blanc - Tolerance;
            else
                placeEnHaut = placeEnHaut && (t.haut - t.decalage - plein) - v.bas >= blanc - Tolerance;
        }
        const bool baisse = t.decalage > Tolerance, leve = t.decalage < -Tolerance;
        const bool court = (baisse && placeEnBas && t.decalage < plein - Tolerance) ||
                           (leve && placeEnHaut && -t.decalage < plein - Tolerance) ||
                           (!baisse && !leve && placeEnBas && placeEnHaut);
        if (court && fautes.size() < 20)
            fautes.push_back(nom(t) + " moves " + std::to_string(t.decalage) + " twips off its line with room for " +
                             std::to_string(t.decalage < 0 ? -plein : plein));
    }
    return fautes;
}

// Every page of a project's note calculated in a language, drawn on paper
// (A4, Letter and A5) or on the narrow and the wide screen, measured as
// fautesDesIndices says.
std::vector<std::string> indicesDeLaNote(const test::DossierProgramme& dossier, const std::string& exemple,
                                         const std::string& langue, bool surPapier) {
    // 9 points: the base size of paper and of a screen wider than 800 pixels.
    return mesurerLaNote<TextesEncres>(
        dossier, exemple, langue, surPapier, {Papiers[0], Papiers[1], Papiers[3]},
        [](TextesEncres& cible, double base, const std::string& nom) {
            EXPECT_FALSE(cible.mots.empty()) << nom;
            return fautesDesIndices(cible.mots, cible, base, nom);
        },
        9.0);
}

// The settings of a note with every part (detailed data, results and
// checks), or of the default note.
std::vector<std::string> reglagesDeLaNote(bool toutes) {
    return toutes ? std::vector<std::string>{"OptionsResultats=111"} : std::vector<std::string>{};
}

using CasIndices = std::tuple<std::string, std::string, bool>;  // language, example, every part

// The notes whose materials and section check headers stood their indices
// on the line, the default note and the one with every part.
class IndicesOfTheNote : public ::testing::TestWithParam<CasIndices> {
protected:
    test::DossierProgramme dossier{reglagesDeLaNote(std::get<2>(GetParam()))};
};

TEST_P(IndicesOfTheNote, EachTakesItsWholeShiftWhereTheLinesAroundLeaveRoomOnPaper) {
    const auto& [langue, exemple, toutes] = GetParam();
    for (const std::string& f : indicesDeLaNote(dossier, exemple, langue, true))
        ADD_FAILURE() << f;
}

TEST_P(IndicesOfTheNote, EachTakesItsWholeShiftWhereTheLinesAroundLeaveRoomOnScreen) {
    const auto& [langue, exemple, toutes] = GetParam();
    for (const std::string& f : indicesDeLaNote(dossier, exemple, langue, false))
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(FourLanguages, IndicesOfTheNote,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values("SlimFloor_GWX_fire.ZEL", "Composite_cantilever.ZEL"),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CasIndices>& info) {
                             return fs::path(std::get<1>(info.param)).stem().string() + "_" +
                                    std::get<0>(info.param) + (std::get<2>(info.param) ? "_EveryPart" : "_Default");
                         });

// A page box of the note window that draws the note and keeps, of each
// raised text (2 points under the base size, written above the top of its
// line, which the last text at the base size gives), the pixels its ink
// covers: the text drawn alone, as the box draws it, on a blank picture of
// the box's size.
class ExposantsDessines : public QPainterTarget {
public:
    ExposantsDessines(QImage& image, int ecran, double base)
        : QPainterTarget(image, ecran), seul_(pageImage(image.width(), image.height(), 96)),
          dessinSeul_(seul_, ecran), base_(base) {}

    struct Exposant {
        std::string texte;
        QRect encre;  // pixels
    };
    std::vector<Exposant> exposants;  // of the page being drawn

protected:
    void drawText(double x, double y, std::string_view texte, bool finLigne) override {
        QPainterTarget::drawText(x, y, texte, finLigne);
        constexpr double Tolerance = 1;  // twips
        if (font().size != base_ - 2) {
            ligne_ = y;
            return;
        }
        if (y >= ligne_ - Tolerance || texte.find_first_not_of(' ') == std::string_view::npos)
            return;
        dessinSeul_.clear();
        dessinSeul_.setFont(font());
        dessinSeul_.setCurrentX(x);
        dessinSeul_.setCurrentY(y);
        dessinSeul_.print(texte, false);
        dessinSeul_.end();
        const QRect fenetre = QRect(QPoint(static_cast<int>(x / 15) - 4, static_cast<int>(y / 15) - 4),
                                    QPoint(static_cast<int>((x + inkWidth(texte)) / 15) + 4,
                                           static_cast<int>((y + textHeight(texte)) / 15) + 4))
                                  .intersected(seul_.rect());
        QRect encre;
        for (int r = fenetre.top(); r <= fenetre.bottom(); ++r)
            for (int c = fenetre.left(); c <= fenetre.right(); ++c)
                if (seul_.pixel(c, r) != qRgb(255, 255, 255))
                    encre |= QRect(c, r, 1, 1);
        if (!encre.isEmpty())
            exposants.push_back({std::string(texte), encre});
    }

private:
    QImage seul_;
    QPainterTarget dessinSeul_;
    double base_;
    double ligne_ = 0;
};

// The raised texts of the page drawn on the picture whose ink has no clear
// pixel row above it: the row over its top holds ink in its columns.
std::vector<std::string> exposantsCollesAuDessus(const QImage& image,
                                                 const std::vector<ExposantsDessines::Exposant>& exposants,
                                                 const std::string& nom) {
    std::vector<std::string> fautes;
    for (const ExposantsDessines::Exposant& e : exposants) {
        const int rangee = e.encre.top() - 1;
        for (int c = e.encre.left(); c <= e.encre.right(); ++c)
            if (rangee >= 0 && image.pixel(c, rangee) != qRgb(255, 255, 255)) {
                fautes.push_back(nom + ": the ink of \"" + e.texte + "\", rows " + std::to_string(e.encre.top()) +
                                 " to " + std::to_string(e.encre.bottom()) + ", touches ink at column " +
                                 std::to_string(c) + " of the row above it");
                break;
            }
    }
    return fautes;
}

using CasExposants = std::tuple<std::string, std::string, int, bool>;  // language, example, screen, every part

// The notes whose exponents ran into the line above on the screen, in each
// language, in the note window of a screen that wide (pixels): the default
// note and the one with every part.
class ExponentsOnTheScreen : public ::testing::TestWithParam<CasExposants> {
protected:
    test::DossierProgramme dossier{reglagesDeLaNote(std::get<3>(GetParam()))};
};

// Every page of the note drawn in the note window's page box as the window
// cuts the pages: each raised text's ink keeps one clear pixel row at least
// between it and the ink of the line above.
TEST_P(ExponentsOnTheScreen, EachKeepsAClearPixelRowUnderTheLineAbove) {
    const auto& [langue, exemple, ecran, toutes] = GetParam();
    const fs::path copie = dossier.home / "work" / exemple;
    fs::copy_file(dossier.installation / "examples" / exemple, copie);
    const std::string note = calculer(dossier, copie, langue);
    Etat etat(dossier, langue);
    const PagesNote pages = pagesDeLaNote(note, ecran, Papiers[0], Papiers[0], etat, nullptr, barreDuStyle());
    QImage image = imageBoitePage(ecran, Papiers[0], barreDuStyle());
    ExposantsDessines boite(image, ecran, 9);
    SurfacesNote surfaces;
    surfaces.Img_Note[0] = surfaces.Img_Note[1] = &boite;
    size_t exposants = 0;
    for (int page = 1; page <= pages.NombrePages; ++page) {
        boite.exposants.clear();
        AfficherPage(0, page, surfaces, pages, note, etat.env);
        boite.end();
        exposants += boite.exposants.size();
        for (const std::string& f : exposantsCollesAuDessus(image, boite.exposants, "page " + std::to_string(page)))
            ADD_FAILURE() << f;
    }
    EXPECT_GT(exposants, 0u) << "no raised text in the note";
    EXPECT_TRUE(etat.plateforme.messages.empty()) << testing::PrintToString(etat.plateforme.messages);
}

std::string nomCasExposants(const ::testing::TestParamInfo<CasExposants>& info) {
    return fs::path(std::get<1>(info.param)).stem().string() + "_" + std::get<0>(info.param) + "_" +
           std::to_string(std::get<2>(info.param)) + (std::get<3>(info.param) ? "_EveryPart" : "_Default");
}

INSTANTIATE_TEST_SUITE_P(FourLanguagesFourScreens, ExponentsOnTheScreen,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values("SlimFloor_GWX_fire.ZEL", "Composite_cantilever.ZEL",
                                                              "SlimFloor_GWX_internal.ZEL"),
                                            ::testing::Values(1024, 1366, 1920, 2560), ::testing::Values(false)),
                         nomCasExposants);

// The notes with every part, longer, on the 1366 screen.
INSTANTIATE_TEST_SUITE_P(EveryPart, ExponentsOnTheScreen,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Values("SlimFloor_GWX_fire.ZEL", "Composite_cantilever.ZEL",
                                                              "SlimFloor_GWX_internal.ZEL"),
                                            ::testing::Values(1366), ::testing::Values(true)),
                         nomCasExposants);

// A surface that keeps every text drawn on it whole, with its box.
class TextesDessines : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Texte {
        std::string texte;
        double x0, x1, y0, y1;
        double stretch;
    };
    std::vector<Texte> textes;

protected:
    void drawText(double x, double y, std::string_view texte, bool finLigne) override {
        if (!texte.empty())
            textes.push_back(
                {std::string(texte), x, x + textWidth(texte), y, y + textHeight(texte), font().stretch});
        QPainterTarget::drawText(x, y, texte, finLigne);
    }
};

// A cell of the frame: x from x0 to x1, y from y0 to y1.
struct Cellule {
    std::string nom;
    double x0, x1, y0, y1;
};

class PageFrameOnPaper : public ::testing::TestWithParam<std::tuple<std::string, int, bool>> {
protected:
    test::DossierProgramme dossier;
};

// Each text of the frame of page 188 of 190, with the project's texts as long
// as the references dialog admits them and a long project path, inside its
// cell: the date and the page number in the footer's outer cells, the
// designer and the path in the rows of its middle cell, the version line in
// the maker's cell, the company and the three references in the rows right of
// it, the title in the band above the footer.
TEST_P(PageFrameOnPaper, EveryTextStandsInsideItsCell) {
    const auto& [langue, indexPapier, sideways] = GetParam();
    const Papier& papier = Papiers[indexPapier];
    Etat etat(dossier, langue);
    ProjectData& projet = etat.app.project;
    projet.SocieteProjet = projet.NomAffaire = projet.ReferenceAffaire = projet.ReferenceElement =
        projet.NomCalculateur = std::string(50, 'W');
    etat.app.run.FichierProjet = (dossier.home / "work" / "Floor beams of the east wing, level 4" /
                                  "Beam B12 over the loading bay, second design.ZEL")
                                     .string();
    auto p = imprimante(papier, sideways ? QPageLayout::Landscape : QPageLayout::Portrait,
                        dossier.home / "work" / "cadre.pdf");
    TextesDessines page(*p);
    DessinerCadre(page, 188, 190, etat.env);
    page.end();

    const double W = page.scaleWidth(), H = page.scaleHeight(), m = W / 40;
    const double tete = m + H / 10, pied = H - m - H / 20, bande = m + H / 30;
    const RunState& run = etat.app.run;
    // The cells, in the order the frame writes its texts.
    const std::vector<Cellule> cellules = {
        {"title", m, W - m, tete, pied},
        {"page number", W - m - W / 5, W - m, pied, H - m},
        {"date", m, m + W / 5, pied, H - m},
        {"version", m, m + W / 3, m, tete},
        {"company", m + W / 3, W - m, m, bande},
        {"project name", m + W / 3, W - m, bande, bande + H / 45},
        {"project reference", m + W / 3, W - m, bande + H / 45, bande + 2 * H / 45},
        {"element reference", m + W / 3, W - m, bande + 2 * H / 45, tete},
        {"designer", m + W / 5, W - m - W / 5, pied, H - m - H / 40},
        {"path", m + W / 5, W - m - W / 5, H - m - H / 40, H - m},
    };
    ASSERT_EQ(page.textes.size(), cellules.size()) << testing::PrintToString(etat.plateforme.messages);
    EXPECT_EQ(page.textes[1].texte.substr(0, run.EtiquettePage.size()), run.EtiquettePage);
    EXPECT_EQ(page.textes[2].texte.substr(0, run.EtiquetteDate.size()), run.EtiquetteDate);
    EXPECT_NE(page.textes[2].texte.find("16"), std::string::npos) << page.textes[2].texte;
    constexpr double Tolerance = 1;  // twips
    for (size_t i = 0; i < cellules.size(); ++i) {
        const Cellule& c = cellules[i];
        const TextesDessines::Texte& t = page.textes[i];
        EXPECT_TRUE(t.x0 >= c.x0 - Tolerance && t.x1 <= c.x1 + Tolerance && t.y0 >= c.y0 - Tolerance &&
                    t.y1 <= c.y1 + Tolerance)
            << papier.nom << (sideways ? " sideways" : "") << ": the " << c.nom << " \"" << t.texte
            << "\" from (" << t.x0 << ", " << t.y0 << ") to (" << t.x1 << ", " << t.y1
            << ") passes its cell from (" << c.x0 << ", " << c.y0 << ") to (" << c.x1 << ", " << c.y1 << ")";
        EXPECT_GE(t.stretch, 0.8 - 1e-9) << papier.nom << (sideways ? " sideways" : "") << ": the " << c.nom
                                          << " \"" << t.texte << "\" drawn at " << t.stretch << " of its width";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageAndPaper, PageFrameOnPaper,
                         ::testing::Combine(::testing::Values("UK", "F", "D", "E"),
                                            ::testing::Range(0, static_cast<int>(std::size(Papiers))),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" + Papiers[std::get<1>(info.param)].nom +
                                    (std::get<2>(info.param) ? "_Sideways" : "_Upright");
                         });

}  // namespace
}  // namespace zel::exemples
