// The print panel of the note viewer, offscreen: showing it, its controls,
// the printer list, printing on a recording printer (questions answered by
// the headless platform) and into a real PDF file.

#include "core/RuntimeError.h"
#include "output/FichierDePassage.h"
#include "output/Imprimante.h"
#include "output/RecordingTarget.h"
#include "output/tests/PdfPages.h"
#include "output/tests/ViewerFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <tuple>


namespace zel {
namespace {

// A printer that notes what it is asked; each note page drawn through the
// viewer's renderer leaves its page frame's number on the recording.
class ImprimanteEnregistree : public SessionImpression {
public:
    explicit ImprimanteEnregistree(std::vector<std::string>& journal) : journal_(journal) {}
    DrawTarget& cible() override { return cible_; }
    void setOrientation(int orientation) override { journal_.push_back("orientation " + std::to_string(orientation)); }
    void NewPage() override {
        journal_.push_back("page");
        if (surNouvellePage)
            surNouvellePage();
    }
    void EndDoc() override { journal_.push_back("fin " + numeros()); }
    void KillDoc() override { journal_.push_back("annule"); }
    bool terminer() override {
        journal_.push_back("termine");
        return true;
    }

    std::function<void()> surNouvellePage;

private:
    // The page numbers drawn since the last document ended.
    std::string numeros() {
        std::string out;
        for (const RecordedOperation& op : cible_.operationsOf(RecordedOperation::Kind::Text))
            if (op.text.rfind("Page ", 0) == 0)
                out += "[" + op.text + "]";
        cible_.forget();
        return out;
    }

    std::vector<std::string>& journal_;
    RecordingTarget cible_{RecordedSurface{10800, 16000, 0, true, 0}};
};

// A printer whose paper is given: it keeps the texts drawn on each page in
// `pages`, which outlives the session.
using PagesEnregistrees = std::vector<std::vector<RecordedOperation>>;
class PapierEnregistre : public SessionImpression {
public:
    PapierEnregistre(RecordedSurface papier, PagesEnregistrees& pages) : pages_(pages), cible_(papier) {}
    DrawTarget& cible() override { return cible_; }
    void setOrientation(int) override {}
    void NewPage() override { fermerPage(); }
    void EndDoc() override { fermerPage(); }
    void KillDoc() override { cible_.forget(); }

private:
    void fermerPage() {
        pages_.push_back(cible_.operationsOf(RecordedOperation::Kind::Text));
        cible_.forget();
    }
    PagesEnregistrees& pages_;
    RecordingTarget cible_;
};

// The note lines "Line k" of a printed page, each with its top and its
// horizontal extent: the texts drawn at one height, joined left to right.
struct LigneImprimee {
    int numero;
    double y, x1, x2;
};

std::vector<LigneImprimee> lignesDeNote(std::vector<RecordedOperation> textes) {
    std::sort(textes.begin(), textes.end(),
              [](const auto& a, const auto& b) { return std::tie(a.y1, a.x1) < std::tie(b.y1, b.x1); });
    std::vector<LigneImprimee> lignes;
    std::string texte;
    for (size_t i = 0; i < textes.size(); ++i) {
        const RecordedOperation& op = textes[i];
        if (texte.empty())
            lignes.push_back({0, op.y1, op.x1, op.x2});
        texte += op.text;
        lignes.back().x2 = std::max(lignes.back().x2, op.x2);
        if (i + 1 < textes.size() && textes[i + 1].y1 == op.y1)
            continue;
        if (texte.rfind("Line ", 0) == 0)
            lignes.back().numero = std::stoi(texte.substr(5));
        else
            lignes.pop_back();
        texte.clear();
    }
    return lignes;
}

// The bytes of a file, and the number of entries of a folder.
std::string contenuFichier(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

int nombreFichiers(const std::string& dossier) {
    int n = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dossier))
        ++n;
    return n;
}

class PanneauImpression : public test::ViewerFixture {
protected:
    PanneauImpression() {
        // The program's printer: the PDF entry alone, upright.
        Imprimante::courante().reconstruire({}, "");
        app.project.Portees[0] = 150;
        app.project.Portees[1] = 900;
    }
    ~PanneauImpression() override { Imprimante::courante().reconstruire({}, ""); }

    // Both drawings available: each notes itself.
    ServicesEdition vues() {
        ServicesEdition services;
        services.Dessin = [this](DrawTarget& cible, double& zoom, double abscisse) {
            cible.line(0, 0, cible.scaleWidth(), cible.scaleHeight());
            journal.push_back("section " + std::to_string(zoom) + " " + std::to_string(abscisse));
        };
        services.DessinLongitudinal = [this](DrawTarget& cible, double&, int charges) {
            cible.line(0, 0, cible.scaleWidth(), cible.scaleHeight());
            journal.push_back("elevation " + std::to_string(charges));
        };
        return services;
    }

    // The viewer on a note of `lignes` lines, printing on the recording printer.
    std::unique_ptr<Frm_Edition> ouvrir(int lignes, ServicesEdition services) {
        writeNote(lignes);
        auto viewer = open(std::move(services));
        viewer->ouvrirSession = [this](const std::string& fichier) {
            journal.push_back("session " + fichier);
            auto session = std::make_unique<ImprimanteEnregistree>(journal);
            session->surNouvellePage = surNouvellePage;
            return session;
        };
        viewer->choixFichierPDF = [this](QWidget*, const std::string& dossier) {
            journal.push_back("dialog " + dossier);
            return fichierPDF;
        };
        viewer->Mnu_sFichier_Click(0);
        platform.messages.clear();
        return viewer;
    }

    template <class T>
    static T* controle(const Frm_Edition& viewer, const QString& nom) {
        T* found = viewer.findChild<T*>(nom);
        EXPECT_NE(found, nullptr) << nom.toStdString();
        return found;
    }
    static QWidget* panneau(const Frm_Edition& v) { return controle<QWidget>(v, "Img_OptionsImpression"); }
    static QCheckBox* caseImpression(const Frm_Edition& v, int i) {
        return controle<QCheckBox>(v, QString("CCh_Impression(%1)").arg(i));
    }
    static QRadioButton* option(const Frm_Edition& v, int i) {
        return controle<QRadioButton>(v, QString("Opt_ImpressionNote(%1)").arg(i));
    }
    static QLineEdit* champ(const Frm_Edition& v) { return controle<QLineEdit>(v, "Txt_NumeroPage"); }
    static QPushButton* ok(const Frm_Edition& v) { return controle<QPushButton>(v, "Cmd_OK"); }

    // A page list typed into the field, then OK.
    void imprimerListe(Frm_Edition& viewer, const std::string& liste) {
        viewer.Txt_NumeroPage_GotFocus();
        champ(viewer)->setText(QString::fromStdString(liste));
        ok(viewer)->click();
    }

    std::vector<std::string> journal;
    std::optional<std::string> fichierPDF;
    std::function<void()> surNouvellePage;
};

TEST_F(PanneauImpression, PrintCommandsShowThePanelCentredOnTheWholeNoteAndKeepTheBoxes) {
    auto viewer = ouvrir(10, vues());
    QWidget* p = panneau(*viewer);
    EXPECT_TRUE(p->isVisible());
    EXPECT_LE(std::abs(p->geometry().center().x() - viewer->rect().center().x()), 1);
    EXPECT_LE(std::abs(p->geometry().center().y() - viewer->rect().center().y()), 1);
    EXPECT_TRUE(option(*viewer, 0)->isChecked());
    const std::string dossier = std::string(ZEL_TEST_OUTPUT_DIR) + "note-snapshots/";
    std::filesystem::create_directories(dossier);
    EXPECT_TRUE(viewer->grab().save(QString::fromStdString(dossier + "viewer-print-panel.png"), "PNG"));
    imprimerListe(*viewer, "1");
    caseImpression(*viewer, 2)->click();  // unchecked
    controle<QPushButton>(*viewer, "Cmd_Annuler")->click();
    EXPECT_FALSE(p->isVisible());
    viewer->Mnu_sFichier_Click(0);
    QTest::keyClick(viewer.get(), Qt::Key_Escape);  // closes the panel, not the viewer
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(viewer->isVisible());

    viewer->Toolbar_ButtonClick(7);  // the toolbar button does as the menu item
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(option(*viewer, 0)->isChecked());
    EXPECT_EQ(champ(*viewer)->text(), "");
    EXPECT_FALSE(caseImpression(*viewer, 2)->isChecked());
    EXPECT_TRUE(caseImpression(*viewer, 1)->isChecked());
}

TEST_F(PanneauImpression, TheNoteBoxEnablesTheChoiceOfPagesAndTheFieldSelectsTheList) {
    auto viewer = ouvrir(10, vues());
    caseImpression(*viewer, 0)->click();
    EXPECT_FALSE(option(*viewer, 0)->isEnabled());
    EXPECT_FALSE(option(*viewer, 1)->isEnabled());
    EXPECT_FALSE(champ(*viewer)->isEnabled());
    caseImpression(*viewer, 0)->click();
    EXPECT_TRUE(option(*viewer, 1)->isEnabled());
    EXPECT_TRUE(champ(*viewer)->isEnabled());

    champ(*viewer)->setText("3;4");
    champ(*viewer)->setFocus();
    viewer->Txt_NumeroPage_GotFocus();
    EXPECT_TRUE(option(*viewer, 1)->isChecked());
    EXPECT_EQ(champ(*viewer)->selectedText(), "3;4");
}

TEST_F(PanneauImpression, DrawingsWithoutTheirViewAreUncheckedAndDisabled) {
    auto viewer = ouvrir(10, {});
    for (int i : {1, 2}) {
        EXPECT_FALSE(caseImpression(*viewer, i)->isChecked());
        EXPECT_FALSE(caseImpression(*viewer, i)->isEnabled());
        EXPECT_EQ(caseImpression(*viewer, i)->toolTip(), "not available");
    }
    fichierPDF = "/tmp/x.pdf";
    ok(*viewer)->click();
    // Only the note's page is printed: it is page 1 of 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"dialog ", "session /tmp/x.pdf", "fin [Page 1 / 1]",
                                                 "termine"}));
}

TEST_F(PanneauImpression, ThePrinterListEndsWithThePdfEntryAndShowsTheCurrentPrinter) {
    Imprimante::courante().reconstruire({"Office", "Plotter"}, "Plotter");
    auto viewer = ouvrir(10, vues());
    auto* liste = controle<QComboBox>(*viewer, "Cmb_Imprimantes");
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->itemText(0), "Office");
    EXPECT_EQ(liste->itemText(2), "PDF");
    EXPECT_EQ(liste->currentIndex(), 1);
    // The printer chosen on the panel becomes the program's; no PDF file is asked.
    liste->setCurrentIndex(0);
    ok(*viewer)->click();
    EXPECT_EQ(Imprimante::courante().index(), 0);
    EXPECT_EQ(journal.front(), "session ");
}

TEST_F(PanneauImpression, WholeNoteThenTheDrawingsNumberedAfterIt) {
    auto viewer = ouvrir(400, vues());
    const int n = viewer->pages().NombrePages;
    ASSERT_GE(n, 3);
    fichierPDF = "/tmp/x.pdf";
    ok(*viewer)->click();
    std::vector<std::string> attendu{"dialog " + app.run.RepTravail, "session /tmp/x.pdf"};
    std::string note;
    for (int p = 1; p <= n; ++p) {
        if (p > 1)
            attendu.push_back("page");
        note += "[Page " + std::to_string(p) + " / " + std::to_string(n + 2) + "]";
    }
    const std::string total = " / " + std::to_string(n + 2) + "]";
    // The section is cut in the middle of the main span: 150 + 900 / 2 cm.
    for (const std::string& ligne :
         {"fin " + note, std::string("orientation 2"), std::string("section 1.000000 600.000000"),
          std::string("page"), std::string("elevation 0"),
          "fin [Page " + std::to_string(n + 1) + total + "[Page " + std::to_string(n + 2) + total,
          std::string("orientation 1"), std::string("termine")})
        attendu.push_back(ligne);
    EXPECT_EQ(journal, attendu);
    EXPECT_FALSE(panneau(*viewer)->isVisible());
    auto* barre = controle<QProgressBar>(*viewer, "PGB_Imprimer");
    EXPECT_EQ(barre->maximum(), n + 1);
    EXPECT_EQ(barre->value(), n + 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(platform.busyPointer);
}

// The viewer opens with the program's printer on A4 paper and prints on a
// shorter sheet, 10800 by 9000 twips, whose frame at 9 points (a line of 180
// twips) leaves the note the band from the header line m + H/10 = 1170 to the
// top of the title, H - m - H/20 - 180 = 8100, and the width from m = 270 to
// W - m = 10530. Every note line is printed once, in order, inside that band;
// the screen's pages stay as they were cut; a page list names the screen's
// pages and prints the paper's pages that hold their lines.
TEST_F(PanneauImpression, ThePagesAreCutAgainForThePaperPrintedOn) {
    auto viewer = ouvrir(400, vues());
    const PagesNote ecran = viewer->pages();
    ASSERT_GE(ecran.NombrePages, 3);
    PagesEnregistrees papier;
    viewer->ouvrirSession = [&](const std::string&) {
        return std::make_unique<PapierEnregistre>(RecordedSurface{10800, 9000, 0, true, 0}, papier);
    };
    caseImpression(*viewer, 1)->click();
    caseImpression(*viewer, 2)->click();
    fichierPDF = "/tmp/x.pdf";
    struct Cas {
        std::string liste;  // "" for the whole note
        int premiere, derniere;
    } cas[] = {{"", 1, 400}, {"2", ecran.TablePages(1, 2), ecran.TablePages(2, 2)}};
    for (const Cas& c : cas) {
        papier.clear();
        viewer->Mnu_sFichier_Click(0);
        if (c.liste.empty())
            ok(*viewer)->click();
        else
            imprimerListe(*viewer, c.liste);
        ASSERT_FALSE(papier.empty()) << c.liste;
        int precedente = 0;
        for (size_t p = 0; p < papier.size(); ++p)
            for (const LigneImprimee& l : lignesDeNote(papier[p])) {
                const std::string ou = "Line " + std::to_string(l.numero) + ", paper page " +
                                       std::to_string(p + 1) + " of list \"" + c.liste + "\"";
                if (precedente == 0) {
                    EXPECT_LE(l.numero, c.premiere) << ou;
                } else {
                    EXPECT_EQ(l.numero, precedente + 1) << ou;
                }
                precedente = l.numero;
                EXPECT_GE(l.y, 1170) << ou;
                EXPECT_LE(l.y + 180, 8100) << ou;
                EXPECT_GE(l.x1, 270) << ou;
                EXPECT_LE(l.x2, 10530) << ou;
            }
        EXPECT_GE(precedente, c.derniere) << c.liste;
        // Shorter paper, more pages: a screen page takes more than one.
        EXPECT_GT(papier.size(), c.liste.empty() ? size_t(ecran.NombrePages) : size_t(1));
        // The printed pages are numbered in the paper's count, without drawings.
        if (c.liste.empty()) {
            const int n = static_cast<int>(papier.size());
            const std::string numero = "Page " + std::to_string(n) + " / " + std::to_string(n);
            EXPECT_TRUE(std::any_of(papier.back().begin(), papier.back().end(),
                                    [&](const RecordedOperation& op) { return op.text == numero; }))
                << numero;
        }
        const PagesNote apres = viewer->pages();
        ASSERT_EQ(apres.NombrePages, ecran.NombrePages);
        for (int p = 1; p <= ecran.NombrePages; ++p)
            EXPECT_EQ(apres.TablePages(2, p), ecran.TablePages(2, p)) << p;
    }
}

// The pages of a whole print, each with the "Page i / N" of its footer: for
// every choice of the drawing boxes, N is the number of pages printed and
// the pages come out as 1 to N.
TEST_F(PanneauImpression, EveryFooterTotalIsThePagesPrinted) {
    auto viewer = ouvrir(400, vues());
    const int n = viewer->pages().NombrePages;
    ASSERT_GE(n, 3);
    PagesEnregistrees papier;
    viewer->ouvrirSession = [&](const std::string&) {
        return std::make_unique<PapierEnregistre>(RecordedSurface{10800, 16000, 0, true, 0}, papier);
    };
    fichierPDF = "/tmp/x.pdf";
    const struct {
        bool coupe, longitudinal;
        int pages;  // printed: the note's n and the drawings ticked
    } cas[] = {{true, true, n + 2}, {false, false, n}, {true, false, n + 1}, {false, true, n + 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.coupe) + std::to_string(c.longitudinal));
        viewer->Mnu_sFichier_Click(0);
        if (caseImpression(*viewer, 1)->isChecked() != c.coupe)
            caseImpression(*viewer, 1)->click();
        if (caseImpression(*viewer, 2)->isChecked() != c.longitudinal)
            caseImpression(*viewer, 2)->click();
        papier.clear();
        ok(*viewer)->click();
        ASSERT_EQ(static_cast<int>(papier.size()), c.pages);
        for (int p = 1; p <= c.pages; ++p) {
            const std::string numero = "Page " + std::to_string(p) + " / " + std::to_string(c.pages);
            const auto& textes = papier[static_cast<size_t>(p - 1)];
            EXPECT_TRUE(std::any_of(textes.begin(), textes.end(),
                                    [&](const RecordedOperation& op) { return op.text == numero; }))
                << numero;
        }
    }
}

TEST_F(PanneauImpression, AListPrintsItsPagesAscendingOnce) {
    auto viewer = ouvrir(400, vues());
    caseImpression(*viewer, 1)->click();
    caseImpression(*viewer, 2)->click();
    fichierPDF = "/tmp/x.pdf";
    imprimerListe(*viewer, "3;1;3 1");
    // Pages of the note printed without the drawings: numbered in the note's n.
    const std::string total = " / " + std::to_string(viewer->pages().NombrePages) + "]";
    EXPECT_EQ(journal, (std::vector<std::string>{"dialog " + app.run.RepTravail, "session /tmp/x.pdf", "page",
                                                 "fin [Page 1" + total + "[Page 3" + total, "termine"}));
}

TEST_F(PanneauImpression, BadListsPrintNothingAndPutTheFocusInTheField) {
    auto viewer = ouvrir(30, vues());
    const int n = viewer->pages().NombrePages;
    for (const std::string& liste : {std::string(""), std::string("3;"), std::string(";3"), std::string("0"),
                                     std::to_string(n + 1), std::string("7-"), std::string("a")}) {
        const int bips = platform.beeps;
        imprimerListe(*viewer, liste);
        EXPECT_EQ(platform.beeps, bips + 1) << liste;
        EXPECT_EQ(viewer->focusWidget(), champ(*viewer)) << liste;
        ok(*viewer)->setFocus();
        EXPECT_TRUE(panneau(*viewer)->isVisible()) << liste;
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(platform.messages.empty());

    imprimerListe(*viewer, "99999");  // beyond an Integer: a run-time error of the parser
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.rfind("[ObtenirListeNumeros]:", 0), 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanneauImpression, ASidewaysPrinterIsSetUprightOnlyOnOk) {
    auto viewer = ouvrir(10, vues());
    caseImpression(*viewer, 1)->click();
    caseImpression(*viewer, 2)->click();
    fichierPDF = "/tmp/x.pdf";
    Imprimante& imprimante = Imprimante::courante();
    for (int reponse : {Answer::Cancel, Answer::None}) {
        imprimante.setOrientation(2);
        platform.scriptedAnswers = {reponse};
        ok(*viewer)->click();
        EXPECT_EQ(platform.messages.back().text, "landscape");
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(panneau(*viewer)->isVisible());
        EXPECT_EQ(imprimante.orientation(), 1);  // upright for the next attempt
    }
    imprimante.setOrientation(2);
    platform.messages.clear();
    platform.scriptedAnswers = {Answer::Ok};
    ok(*viewer)->click();
    EXPECT_EQ(platform.messages.size(), 1u);  // once per print
    EXPECT_EQ(journal.back(), "termine");
    EXPECT_EQ(imprimante.orientation(), 1);
}

TEST_F(PanneauImpression, NothingCheckedPrintsNothingAndClosesThePanel) {
    auto viewer = ouvrir(10, vues());
    for (int i = 0; i <= 2; ++i)
        caseImpression(*viewer, i)->click();
    ok(*viewer)->click();
    EXPECT_TRUE(journal.empty());  // not even a PDF file is asked
    EXPECT_FALSE(panneau(*viewer)->isVisible());
}

TEST_F(PanneauImpression, CancellingThePdfFileKeepsThePanel) {
    auto viewer = ouvrir(10, vues());
    ok(*viewer)->click();
    EXPECT_EQ(journal, (std::vector<std::string>{"dialog " + app.run.RepTravail}));
    EXPECT_TRUE(panneau(*viewer)->isVisible());
}

TEST_F(PanneauImpression, ASecondOkOrAClosingDuringAPrintDoesNothing) {
    auto viewer = ouvrir(400, vues());
    fichierPDF = "/tmp/x.pdf";
    bool essaye = false;
    surNouvellePage = [&] {
        if (essaye)
            return;
        essaye = true;
        EXPECT_FALSE(ok(*viewer)->isEnabled());
        EXPECT_TRUE(viewer->impressionEnCours());
        ok(*viewer)->click();
        viewer->Cmd_OK_Click();
        EXPECT_FALSE(viewer->ImprimerNoteDeCalcul());
        viewer->Mnu_sFichier_Click(2);  // Quit
    };
    ok(*viewer)->click();
    EXPECT_TRUE(essaye);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& l) { return l.rfind("session", 0) == 0; }),
              1);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(ok(*viewer)->isEnabled());
    EXPECT_FALSE(viewer->impressionEnCours());
}

TEST_F(PanneauImpression, AFailingPrinterCancelsTheDocumentAndSaysSo) {
    auto viewer = ouvrir(400, vues());
    fichierPDF = "/tmp/x.pdf";
    surNouvellePage = [] { throw RuntimeError(482, "Printer error"); };
    ok(*viewer)->click();
    EXPECT_EQ(journal.back(), "annule");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "[ImprimerNote]:Printer error");
    EXPECT_TRUE(panneau(*viewer)->isVisible());
    EXPECT_EQ(Imprimante::courante().orientation(), 1);
}

TEST_F(PanneauImpression, CaptionsOfThePanelFromTheLanguageFile) {
    {
        std::ofstream file(install.file("ZEL_UK.MSG"), std::ios::app | std::ios::binary);
        file << "#EDITION\r\n";
        for (int i = 1; i <= 23; ++i)
            file << "E" << i << "\r\n";
    }
    auto viewer = ouvrir(10, vues());
    EXPECT_EQ(ok(*viewer)->text(), "E15");
    EXPECT_EQ(controle<QPushButton>(*viewer, "Cmd_Annuler")->text(), "E16");
    EXPECT_EQ(controle<QGroupBox>(*viewer, "Cdr_OptionsImpression")->title(), "E17");
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(caseImpression(*viewer, i)->text(), QString("E%1").arg(18 + i));
    EXPECT_EQ(option(*viewer, 0)->text(), "E21");
    EXPECT_EQ(option(*viewer, 1)->text(), "E22");
    EXPECT_EQ(controle<QLabel>(*viewer, "Etq_CommentaireListe")->text(), "E23");
}

TEST_F(PanneauImpression, HelpAndAboutItems) {
    std::filesystem::create_directories(install.file("help/UK"));
    std::ofstream(install.file("help/UK/2011.html")) << "<p></p>";
    int aPropos = 0;
    ServicesEdition services;
    services.aPropos = [&](QWidget*) { ++aPropos; };
    auto viewer = ouvrir(10, services);
    controle<QAction>(*viewer, "Mnu_sQuid(0)")->trigger();
    EXPECT_EQ(platform.openedDocuments, std::vector<std::string>{install.file("help/UK/2011.html")});
    controle<QAction>(*viewer, "Mnu_sQuid(1)")->trigger();
    EXPECT_EQ(aPropos, 1);
}

TEST_F(PanneauImpression, OnePdfFileOfTheNoteUprightAndTheDrawingsSideways) {
    writeNote(250);
    // Each drawing sees the sideways page it is drawn on: wider than high.
    std::vector<bool> enLargeur;
    ServicesEdition services;
    services.Dessin = [&](DrawTarget& cible, double&, double) {
        enLargeur.push_back(cible.scaleWidth() > cible.scaleHeight());
        cible.rectangle(0, 0, cible.scaleWidth(), cible.scaleHeight());
    };
    services.DessinLongitudinal = [&](DrawTarget& cible, double&, int) {
        enLargeur.push_back(cible.scaleWidth() > cible.scaleHeight());
        cible.rectangle(0, 0, cible.scaleWidth(), cible.scaleHeight());
    };
    auto viewer = open(services);
    const int n = viewer->pages().NombrePages;
    ASSERT_GE(n, 2);
    test::ScratchFolder sortie;
    const std::string chemin = sortie.file("note.pdf");
    viewer->choixFichierPDF = [&](QWidget*, const std::string&) { return std::optional<std::string>(chemin); };
    viewer->Mnu_sFichier_Click(0);
    ok(*viewer)->click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    const auto pages = test::pagesPDF(chemin);
    ASSERT_EQ(static_cast<int>(pages.size()), n + 2);
    // A4 is 595 by 842 points.
    for (int p = 0; p < n; ++p)
        EXPECT_LT(pages[static_cast<size_t>(p)].first, pages[static_cast<size_t>(p)].second) << p + 1;
    for (int p = n; p < n + 2; ++p)
        EXPECT_GT(pages[static_cast<size_t>(p)].first, pages[static_cast<size_t>(p)].second) << p + 1;
    EXPECT_EQ(nombreFichiers(sortie.folder()), 1);  // no passing file left beside it
    EXPECT_EQ(enLargeur, (std::vector<bool>{true, true}));
    EXPECT_EQ(Imprimante::courante().orientation(), 1);
}

TEST_F(PanneauImpression, AStoppedPdfLeavesTheEarlierFileWholeAndNoPassingFile) {
    writeNote(250);
    ServicesEdition services = vues();
    services.DessinLongitudinal = [](DrawTarget&, double&, int) { throw RuntimeError(482, "Printer error"); };
    auto viewer = open(services);
    test::ScratchFolder sortie;
    const std::string chemin = sortie.file("note.pdf");
    std::ofstream(chemin, std::ios::binary) << "earlier";
    viewer->choixFichierPDF = [&](QWidget*, const std::string&) { return std::optional<std::string>(chemin); };
    viewer->Mnu_sFichier_Click(0);
    ok(*viewer)->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "[ImprimerNote]:Printer error");
    EXPECT_EQ(contenuFichier(chemin), "earlier");
    EXPECT_EQ(nombreFichiers(sortie.folder()), 1);
    EXPECT_TRUE(panneau(*viewer)->isVisible());
}

// The copy of the finished PDF into its passing file fails as on a full disk
// (the passing file's bytes go to /dev/full): the earlier file stays whole,
// no passing file is left, the keyed message names the file and why, and
// the panel stays open since nothing was printed.
TEST_F(PanneauImpression, APdfWriteThatFailsAtItsEndKeepsTheEarlierFileAndSaysSo) {
    writeNote(250);
    auto viewer = open(vues());
    test::ScratchFolder sortie;
    const std::string chemin = sortie.file("note.pdf");
    std::ofstream(chemin, std::ios::binary) << "earlier";
    viewer->choixFichierPDF = [&](QWidget*, const std::string&) { return std::optional<std::string>(chemin); };
    FichierDePassage::setAppareilEssai("/dev/full");
    viewer->Mnu_sFichier_Click(0);
    ok(*viewer)->click();
    FichierDePassage::setAppareilEssai("");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "incomplete " + chemin + " (No space left on device)");
    EXPECT_EQ(contenuFichier(chemin), "earlier");
    EXPECT_EQ(nombreFichiers(sortie.folder()), 1);
    EXPECT_TRUE(panneau(*viewer)->isVisible());
}

TEST_F(PanneauImpression, APdfPrintWritesOverNoFileOrLinkBesideTheChosenOne) {
    writeNote(250);
    auto viewer = open(vues());
    const int n = viewer->pages().NombrePages;
    test::ScratchFolder sortie;
    const std::string chemin = sortie.file("note.pdf");
    // Files beside the chosen one that a passing name could take: a file of
    // the user's, and a link to another file planted under the name this
    // process would try first.
    const std::string voisin = sortie.file("note.pdf.tmp.pdf");
    const std::string cible = sortie.file("other.txt");
    std::ofstream(voisin, std::ios::binary) << "mine";
    std::ofstream(cible, std::ios::binary) << "other";
    std::filesystem::create_symlink(cible, sortie.file(".zel-print-" + std::to_string(::getpid()) + "-0.tmp"));
    viewer->choixFichierPDF = [&](QWidget*, const std::string&) { return std::optional<std::string>(chemin); };
    viewer->Mnu_sFichier_Click(0);
    ok(*viewer)->click();
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    EXPECT_EQ(static_cast<int>(test::pagesPDF(chemin).size()), n + 2);
    EXPECT_EQ(contenuFichier(voisin), "mine");
    EXPECT_EQ(contenuFichier(cible), "other");
    EXPECT_EQ(nombreFichiers(sortie.folder()), 4);  // the PDF, the two files and the link: no passing file left
}

}  // namespace
}  // namespace zel
