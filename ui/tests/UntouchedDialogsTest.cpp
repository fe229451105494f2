// Every example project opened as the program opens it, and every data dialog
// of the main window closed with OK without an edit: the project the program
// would save is the file read, byte for byte, and no flag says the data
// changed. And a dialog's OK without an edit leaves the project calculated as
// its file is: the propping dialog of a beam with an unpropped cantilever.

#include "cmake/TestPaths.h"
#include "core/Flag.h"
#include "core/Files.h"
#include "core/ResultFiles.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/CalculationRun.h"
#include "ui/input/Frm_Etaiement.h"
#include "ui/input/tests/DialogHarness.h"
#include "ui/input/tests/FormeEssai.h"
#include "ui/main/CommandesProgramme.h"
#include "ui/main/Frm_ZEL.h"
#include "ui/tests/FormDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel {
namespace {

fs::path dossierExemples() { return fs::path(ZEL_SOURCE_DIR) / "examples" / "projects"; }

std::vector<std::string> exemples() {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossierExemples()))
        if (e.path().extension() == ".ZEL")
            noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

std::string octetsDe(const fs::path& chemin) {
    const std::vector<uint8_t> o = readAllBytes(chemin.string());
    return {o.begin(), o.end()};
}

// The Data commands of the main window that open an input dialog (the
// connection command opens the connector dialog, then the zones').
const char* const Commandes[] = {"parametres", "dalle",       "section", "materiaux",
                                 "connexion",  "etaiement",   "maintiens", "charges",
                                 "feu",        "gamma",       "combinaisons", "vibrations"};

// The lines where two project files differ (the first five), with their
// numbers and both texts; empty when they are the same bytes.
std::string differences(const std::string& a, const std::string& b) {
    if (a == b)
        return "";
    const std::vector<std::string> la = splitLines(a), lb = splitLines(b);
    std::string d;
    int vues = 0;
    for (size_t i = 0; i < std::max(la.size(), lb.size()) && vues < 5; ++i) {
        const std::string x = i < la.size() ? la[i] : "(none)", y = i < lb.size() ? lb[i] : "(none)";
        if (x != y) {
            d += "line " + std::to_string(i + 1) + ": \"" + x + "\" instead of \"" + y + "\"\n";
            ++vues;
        }
    }
    return d.empty() ? "the line ends differ" : d;
}

struct Etat {
    std::string projet;
    int enregistrees, valides;
    bool operator==(const Etat&) const = default;
};

Etat etat(const test::DialogHarness& h) {
    return {h.octetsDuProjet(), h.app.run.DonneesEnregistrees, h.app.run.ResultatsValides};
}

TEST(UntouchedDialogs, EveryDialogOfEveryExampleWritesTheFileRead) {
    const std::vector<std::string> noms = exemples();
    ASSERT_FALSE(noms.empty());
    for (const std::string& nom : noms) {
        SCOPED_TRACE(nom);
        test::DialogHarness h("UK");
        // The floor-vibration dialog is an expert's.
        h.app.run.ModeExpert = FlagTrue;
        const fs::path fichier = dossierExemples() / nom;
        // Opened, saved and calculated: a change shows in the flags.
        const auto ouvrir = [&] {
            const bool lu = h.lireProjet(fichier.string());
            h.app.run.DonneesEnregistrees = FlagTrue;
            h.app.run.ResultatsValides = FlagTrue;
            return lu;
        };
        ASSERT_TRUE(ouvrir()) << testing::PrintToString(h.messages());
        // The file as the program writes it: an example holds no note.
        ASSERT_EQ(h.octetsDuProjet(), octetsDe(fichier)) << "read and written again";
        const Etat lu = etat(h);

        Frm_ZEL fenetre(h.app, commandesDeLaFenetre(h.app));
        fenetre.show();
        test::laisserPasser();
        for (const char* cle : Commandes) {
            SCOPED_TRACE(cle);
            auto* commande = fenetre.findChild<QAction*>(cle);
            ASSERT_TRUE(commande);
            if (!commande->isEnabled() || !commande->isVisible())
                continue;
            std::vector<std::string> refusees;
            int ouverts = 0;
            test::Robot robot;
            robot.sur<QDialog>([&refusees, &ouverts](QDialog& d) {
                ++ouverts;
                test::controle<QAbstractButton>(d, "Cmd_OK")->click();
                if (d.isVisible()) {
                    refusees.push_back(d.objectName().toStdString());
                    d.reject();
                }
            });
            commande->trigger();
            test::laisserPasser();
            EXPECT_GT(ouverts, 0);
            EXPECT_EQ(refusees, std::vector<std::string>{});
            EXPECT_EQ(h.messages(), std::vector<std::string>{});
            h.headless.messages.clear();
            // The window clears the flag of a change before each dialog.
            EXPECT_EQ(h.app.run.DonneesModifiees, FlagFalse);
            const Etat apres = etat(h);
            EXPECT_EQ(differences(apres.projet, lu.projet), "");
            EXPECT_EQ(std::vector<int>({apres.enregistrees, apres.valides}),
                      std::vector<int>({lu.enregistrees, lu.valides}));
            // The next dialog starts from the file again.
            if (!(apres == lu)) {
                ASSERT_TRUE(ouvrir());
            }
        }
    }
}

// The note of the project in memory, calculated as the window calculates it.
std::string noteCalculee(test::DialogHarness& h) {
    EXPECT_EQ(CalculerProjet(h.app, ServicesCalcul()), IssueCalcul::Valide)
        << testing::PrintToString(h.messages());
    return octetsDe(CheminNote(h.app.run));
}

// The construction stage's figures of span pattern 3 in the note: from its
// support reactions to the next stage's page.
std::string disposition3(const std::string& note) {
    const size_t debut = note.find("Load arrangement  3\\T30");
    EXPECT_NE(debut, std::string::npos);
    if (debut == std::string::npos)
        return "";
    return note.substr(debut, note.find("\\E", debut) - debut);
}

// Composite_cantilever: IPE 360, 7.5 m span and a 2.0 m right cantilever, not
// propped; construction load 0.75 kN/m2 over 3.0 m of slab, gamma_Q 1.5.
// Span pattern 3 loads the cantilever alone: over the support its hogging
// grows by 1.5 x 0.75 x 3.0 x 2.0^2 / 2 = 6.75 kN.m, from the casting's
// -21.32 to -28.07 kN.m (the figure of the automatic mode on the file).
TEST(UntouchedDialogs, TheProppingDialogKeepsTheConstructionLoadOfAnUnproppedCantilever) {
    test::DialogHarness h("UK");
    test::ScratchFolder dossier;
    h.app.run.RepApplicationData = dossier.folder();
    ASSERT_TRUE(h.lireProjet((dossierExemples() / "Composite_cantilever.ZEL").string()));
    const std::string lue = noteCalculee(h);
    {
        test::FormeEssai<Frm_Etaiement> f(h);
        ASSERT_TRUE(f.ok());
    }
    EXPECT_EQ(h.app.run.DonneesModifiees, FlagFalse);
    const std::string apres = noteCalculee(h);
    EXPECT_EQ(differences(apres, lue), "");
    // The support reaction next to the cantilever takes its load too:
    // 71.78 kN where the bare cantilever gave 64.13 kN.
    const std::string d3 = disposition3(apres);
    EXPECT_NE(d3.find("R\\-V 2\\= = \\D66 71.78\\t kN"), std::string::npos) << d3;
    EXPECT_NE(d3.find("M\\-Ed,max\\=(-) =\\D45 -28.07\\t kN.m"), std::string::npos) << d3;
}

}  // namespace
}  // namespace zel
