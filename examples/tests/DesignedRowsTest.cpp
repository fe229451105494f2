// The calculation designs exactly the combination rows and the loads the
// data check has read. A row the combination editor hides (ULS and SLS rows
// 2 and 4, fire row 2: led by variable case n°2 while that case is switched
// off) is not designed, whatever its flag and factors; a load case switched
// off loads no row. Each damaged project is a small change of an installed
// example, taken through the data check, the automatic mode ("zel /AUTO:")
// and the tables mode ("zel \TABLE"): all three refuse it with the same
// reason, or all three design the rows the data check admitted.

#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "driver/DataValidation.h"
#include "driver/TablesFiles.h"
#include "examples/tests/ExampleVariant.h"
#include "examples/tests/NoteFigures.h"
#include "platform/headless/HeadlessPlatform.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace zel::exemples {
namespace {

// A row switched on with the factors given, the others as they were.
void ligne(Combinaison& c, bool active, double f1, double f2, double f3) {
    c.Active = active ? -1 : 0;
    c.Facteurs[1] = f1;
    c.Facteurs[2] = f2;
    c.Facteurs[3] = f3;
}

// The only ULS row switched off and row 2, which the editor hides while
// variable case n°2 is off, switched on with the factors 0 (finding F48).
void seuleLigneCacheeULS(ProjectData& p) {
    p.CombinaisonsELU[1].Active = 0;
    ligne(p.CombinaisonsELU[2], true, 0, 0, 0);
}

class DesignedRows : public ::testing::Test {
protected:
    // The damaged copy of an example in the work folder.
    fs::path variante(const std::string& exemple, const std::string& nom,
                      const std::function<void(ProjectData&)>& changer) {
        const std::optional<fs::path> copie = varianteExemple(dossier, exemple, nom, changer);
        EXPECT_TRUE(copie) << nom;
        return copie.value_or(fs::path{});
    }

    // The data check of the project as the program reads it, with the
    // reasons it gave.
    std::pair<bool, std::vector<std::string>> controle(const fs::path& projet) {
        HeadlessPlatform ui;
        ScopedPlatform portee(ui);
        ScopedLanguageFiles langue(std::string(ZEL_SOURCE_DIR) + "/data/msg/", "UK");
        Settings reglages;
        RunState etat;
        ProjectData p;
        EXPECT_TRUE(lireCommeAuDemarrage(dossier, projet, p, reglages, etat));
        const bool valide = ControlerDonnees(p, reglages, etat);
        std::vector<std::string> raisons;
        for (const RecordedMessage& m : ui.messages)
            raisons.push_back(m.text);
        return {valide, raisons};
    }

    // The result file of the tables mode on the project, n = 100, F = 1.4.
    std::vector<std::string> table(const fs::path& projet, int statut) {
        const fs::path controle = dossier.home / "work" / "TABLESWQT.INI";
        writeTextLines(controle.string(),
                       {"RepInstallation=" + dossier.installation.string() + "/",
                        "Rep=" + projet.parent_path().string(), "n=100", "F=1.4", "N=1",
                        projet.filename().string()});
        EXPECT_EQ(dossier.zel({"\\TABLE", controle.string()}), statut)
            << testing::PrintToString(dossier.erreurs());
        return readTextLines(CheminResultatTable(projet.string()));
    }

    // The note of the automatic mode, which must calculate the project.
    std::string note(const fs::path& projet) {
        EXPECT_EQ(dossier.zel({"/AUTO:" + projet.string()}), 0)
            << testing::PrintToString(dossier.erreurs());
        return noteDuProjet(projet);
    }

    test::DossierProgramme dossier{{"OptionsResultats=001"}};
};

// A damaged project the data check refuses: the reason in the box's words,
// and the text the tables mode writes for it (none where the tables mode's
// own loading mends the damage).
struct Refus {
    const char* exemple;
    const char* quoi;
    std::function<void(ProjectData&)> changer;
    std::string raison;
    std::string texteTable;
};

std::vector<Refus> refus() {
    const std::string sansELU = "No ULS combination is active.";
    const std::string tableSansELU = "Invalid data - No ULS combination";
    return {
        // F48: the hidden row was designed with no load at all ("M Ed,max =
        // 0.00", all checks satisfied; the table wrote 57.079 kN/m, code 5).
        {"Composite_deck_unpropped.ZEL", "a composite beam's hidden ULS row alone",
         seuleLigneCacheeULS, sansELU, tableSansELU},
        {"SlimFloor_GWX_internal.ZEL", "a slim-floor beam's hidden ULS row alone",
         seuleLigneCacheeULS, sansELU, tableSansELU},
        // The steel beam's buckling solver was handed no load (code 112).
        {"Steel_LTB_supports.ZEL", "a steel beam's hidden ULS row alone", seuleLigneCacheeULS,
         sansELU, tableSansELU},
        // F54: variable case n°1 switched off and the only SLS row loading
        // it alone: the row loads nothing (the calculation gave the
        // deflection of the case's loads under the name ''). The tables mode
        // switches the case on with its trial load.
        {"Steel_LTB_supports.ZEL", "an SLS row of a switched-off case alone",
         [](ProjectData& p) {
             p.Chargements[2].CasActif = 0;
             ligne(p.CombinaisonsELS[1], true, 0, 1, 0);
         },
         "A factor of a combination in use lies outside what the combination editor admits: "
         "Combinations, Serviceability Limit States, Comb. no.1: factors of G, Q1 = 0, 1 (at "
         "least one above 0; Q1 is not in use)",
         ""},
        // F56: a grade without its thickness steps gives no yield strength;
        // the tables mode wrote "no admissible load" (code 102) for it.
        {"Steel_LTB_supports.ZEL", "a grade without its steps",
         [](ProjectData& p) { p.Profil.Courbe.NombrePaliers = 0; },
         "The grade gives no yield strength for the section IPE 360 S355 at its flange thickness.",
         "Invalid data - The grade gives no yield strength for the section IPE 360 S355 at its "
         "flange thickness."},
    };
}

TEST_F(DesignedRows, AProjectTheDataCheckRefusesIsRefusedByEveryMode) {
    int k = 0;
    for (const Refus& r : refus()) {
        SCOPED_TRACE(std::string(r.exemple) + ": " + r.quoi);
        const fs::path projet = variante(r.exemple, "refused-" + std::to_string(++k) + ".ZEL", r.changer);
        const auto [valide, raisons] = controle(projet);
        EXPECT_FALSE(valide);
        EXPECT_EQ(raisons, std::vector<std::string>{r.raison});

        EXPECT_EQ(dossier.zel({"/AUTO:" + projet.string()}), 1);
        const std::vector<std::string> erreurs = dossier.erreurs();
        ASSERT_FALSE(erreurs.empty());
        EXPECT_EQ(erreurs.front(), "Orvelle: " + r.raison);

        if (r.texteTable.empty())
            continue;
        // Code 100 and the refusal, as for any data the check refuses.
        const std::vector<std::string> resultat = table(projet, 1);
        ASSERT_GE(resultat.size(), 3u);
        EXPECT_EQ(Val(ValeurLigneControle(resultat[0])), 0) << resultat[0];
        EXPECT_EQ(resultat[1], " Crit = " + FormaterValeur(CodeCritere::ErreurExecution, "######0"));
        EXPECT_EQ(resultat[2], r.texteTable);
    }
}

// Example 3 (examples/README.md) with ULS row 4, hidden, switched on at 10,
// 10, 10: it is not designed, the figures stay those of row 1 worked by hand
// (3.3: M_Ed = 284.70 kN.m; 3.7: Gamma_M = 0.590), and the table still finds
// the bending resistance governing.
TEST_F(DesignedRows, AHiddenRowIsNotDesigned) {
    const fs::path projet =
        variante("Composite_deck_unpropped.ZEL", "hidden-row.ZEL",
                 [](ProjectData& p) { ligne(p.CombinaisonsELU[4], true, 10, 10, 10); });
    const auto [valide, raisons] = controle(projet);
    EXPECT_TRUE(valide) << testing::PrintToString(raisons);
    const std::string n = note(projet);
    verifier(partie(n, "FINAL STAGE"), {{"M\\-Ed,max\\=(+) =", 284.70, 0.005},
                                         {"\\PG\\p\\-M.max\\= =", 0.590, 0.005}});
    EXPECT_EQ(n.find("10.00 G"), std::string::npos);
    const std::vector<std::string> resultat = table(projet, 0);
    ASSERT_GE(resultat.size(), 3u);
    EXPECT_EQ(resultat[1], " Crit = " + FormaterValeur(CodeCritere::Flexion, "######0"));
    EXPECT_EQ(resultat[2], "OK");
}

// No row of a limit state in use: every row of the tab switched off, or
// the only one switched on hidden (row 2, led by variable case n°2, which is
// off; for fire row 2 at 0, 0, 0 it would design the beam under no load).
// The data check lets the project through: the ULS rows alone are required,
// and a batch record has no SLS row at all. The note says why nothing was
// checked, and its conclusions say "not checked", with neither verdict nor
// ratio nor deflection of 0, for every kind of beam.
struct SansLigne {
    const char* exemple;
    const char* quoi;
    std::function<void(ProjectData&)> changer;
    bool feu;  // the fire rows, else the SLS rows
};

void aucuneLigne(BoundedArray<Combinaison>& table) {
    for (int i = table.lower(); i <= table.upper(); ++i)
        table[i].Active = 0;
}

// Row 2 alone switched on, at 1, 1, 1, with variable case n°2 off.
void seuleLigneCachee(ProjectData& p, BoundedArray<Combinaison>& table) {
    aucuneLigne(table);
    ligne(table[2], true, 1, 1, 1);
    p.Chargements[3].CasActif = 0;
}

// A steel beam with the fire check of example 10 (R60, method 0, the generic
// spray), not encased.
void acierAuFeu(ProjectData& p) {
    p.PoutreEnrobee = 0;
}

std::vector<SansLigne> sansLigne() {
    const auto elsEteintes = [](ProjectData& p) { aucuneLigne(p.CombinaisonsELS); };
    const auto elsCachee = [](ProjectData& p) { seuleLigneCachee(p, p.CombinaisonsELS); };
    const auto feuEteintes = [](ProjectData& p) { aucuneLigne(p.CombinaisonsFEU); };
    const auto feuCachee = [](ProjectData& p) { seuleLigneCachee(p, p.CombinaisonsFEU); };
    return {
        {"Composite_deck_unpropped.ZEL", "composite, SLS rows off", elsEteintes, false},
        {"Composite_deck_unpropped.ZEL", "composite, SLS row 2 hidden", elsCachee, false},
        {"Steel_LTB_supports.ZEL", "steel, SLS rows off", elsEteintes, false},
        {"Steel_LTB_supports.ZEL", "steel, SLS row 2 hidden", elsCachee, false},
        {"Steel_encased_fire.ZEL", "partially encased, SLS rows off", elsEteintes, false},
        {"Steel_encased_fire.ZEL", "partially encased, SLS row 2 hidden", elsCachee, false},
        {"SlimFloor_GWX_internal.ZEL", "slim-floor GWX, SLS rows off", elsEteintes, false},
        {"SlimFloor_GWX_internal.ZEL", "slim-floor GWX, SLS row 2 hidden", elsCachee, false},
        {"Composite_fire_spray.ZEL", "composite, fire rows off", feuEteintes, true},
        {"Composite_fire_spray.ZEL", "composite, fire row 2 hidden", feuCachee, true},
        {"Steel_encased_fire.ZEL", "steel, fire rows off",
         [=](ProjectData& p) { acierAuFeu(p), feuEteintes(p); }, true},
        {"Steel_encased_fire.ZEL", "steel, fire row 2 hidden",
         [=](ProjectData& p) { acierAuFeu(p), feuCachee(p); }, true},
        {"Steel_encased_fire.ZEL", "partially encased, fire rows off", feuEteintes, true},
        {"Steel_encased_fire.ZEL", "partially encased, fire row 2 hidden", feuCachee, true},
        {"SlimFloor_GWX_fire.ZEL", "slim-floor GWX, fire rows off", feuEteintes, true},
        {"SlimFloor_GWX_fire.ZEL", "slim-floor GWX, fire row 2 hidden", feuCachee, true},
    };
}

TEST_F(DesignedRows, ALimitStateWithoutARowInUseIsSaidNotChecked) {
    int k = 0;
    for (const SansLigne& c : sansLigne()) {
        SCOPED_TRACE(std::string(c.exemple) + ": " + c.quoi);
        const fs::path projet = variante(c.exemple, "no-row-" + std::to_string(++k) + ".ZEL", c.changer);
        const auto [valide, raisons] = controle(projet);
        EXPECT_TRUE(valide) << testing::PrintToString(raisons);
        const std::string n = note(projet);
        const std::vector<std::string> dits =
            c.feu ? std::vector<std::string>{"No fire combination is active: the fire resistance is not checked.",
                                             "Fire resistance: NOT CHECKED (see the fire part of the note)."}
                  : std::vector<std::string>{
                        "No serviceability combination is in use: the serviceability limit states are not checked.",
                        "Serviceability limit states: NOT CHECKED (no SLS combination in use)."};
        for (const std::string& d : dits)
            EXPECT_NE(n.find(d), std::string::npos) << d;
        // No verdict, no ratio, no deflection of the checks not made.
        const std::vector<std::string> absents =
            c.feu ? std::vector<std::string>{"Fire resistance: check satisfied.",
                                             "Fire resistance: CHECK NOT SATISFIED.", ",fi,max\\= =",
                                             "M\\-fi,d,max", "checked unprotected"}
                  : std::vector<std::string>{"Serviceability checks satisfied.",
                                             "SERVICEABILITY CHECKS NOT SATISFIED.", "\\-,SLS\\= =",
                                             "\\-f,SLS\\= =", "f\\-max\\= ="};
        for (const std::string& a : absents)
            EXPECT_EQ(n.find(a), std::string::npos) << a;
    }
}

// Example 1 with one load case switched off in the file, its loads left in
// it. Variable case n°1 (12 kN/m): neither the ULS nor the SLS row takes it.
// By hand (README 1.1, 1.7) with the self weight 0.560 and G = 6.0 kN/m alone
// over L = 6.0 m: M_Ed = 1.35 x 6.56 x 6.0^2 / 8 = 39.85 kN.m, V_Ed = 1.35 x
// 6.56 x 3.0 = 26.57 kN; the SLS row G + Q1 deflects 5 q L^4 / (384 E I) =
// 6.56 x 0.494 = 3.24 mm. The permanent case, which the load dialog cannot
// switch off, still loads every row: the sound figures of README 1.2 and 1.7
// (120.85 kN.m, 80.57 kN, 9.17 mm).
TEST_F(DesignedRows, ASwitchedOffVariableCaseLoadsNoRow) {
    struct Cas {
        int eteint;
        double MEd, VEd;
        const char* ligneELS;
        double vmax;
    };
    for (const Cas& c : {Cas{2, 39.85, 26.57, "' G'", 3.24},
                         Cas{1, 120.85, 80.57, "' G +  Q\\-1\\='", 9.17}}) {
        SCOPED_TRACE("case " + std::to_string(c.eteint) + " switched off");
        const fs::path projet =
            variante("Steel_LTB_supports.ZEL", "case-off-" + std::to_string(c.eteint) + ".ZEL",
                     [&](ProjectData& p) { p.Chargements[c.eteint].CasActif = 0; });
        const std::string n = note(projet);
        verifier(partie(n, "FINAL STAGE"),
                 {{"M\\-Ed,max\\=(+) =", c.MEd, 0.005},
                  {"V\\-Ed,max\\= =", c.VEd, 0.005},
                  {std::string(c.ligneELS) + "\\g\\T35\\T52v\\-max\\= =", c.vmax, 0.005, 0.05}});
    }
}

}  // namespace
}  // namespace zel::exemples
