// Each rule an input dialog holds what it accepts to, broken in a copy of an
// example project as a file, a batch record or the tables mode may bring it:
// the data check of the calculation refuses it, naming the box as the dialog
// names it (the captions of the English language file), in the unit the box
// shows, with the value found and what the box admits. The sound example
// passes the same check.

#include "core/Messages.h"
#include "core/Units.h"
#include "driver/DataValidation.h"
#include "examples/ExampleProjects.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zel {
namespace {

// Display units: kN and m as an engineer sets them, or N and mm for
// strengths in N/mm2.
enum class Unites { kNm, Nmm };

struct RegleCassee {
    const char* exemple;
    const char* regle;
    std::function<void(ProjectData&)> casser;
    Unites unites;
    std::string message;  // the box's text, the English language file's
};

Application exemple(const std::string& fichier) {
    for (exemples::Exemple& e : exemples::exemplesProjets())
        if (e.fichier == fichier)
            return e.app;
    ADD_FAILURE() << "no example " << fichier;
    return {};
}

struct Controle {
    bool valide;
    std::vector<std::string> messages;
};

Controle controler(Application app, Unites unites) {
    HeadlessPlatform ui;
    ScopedPlatform portee(ui);
    ScopedLanguageFiles langue(std::string(ZEL_SOURCE_DIR) + "/data/msg/", "UK");
    InitialiserUnites(app.settings.Unites);
    app.settings.Unites.UniteForce = unites == Unites::kNm ? 2 : 0;
    app.settings.Unites.UniteLongueur = unites == Unites::kNm ? 2 : 0;
    const bool valide = ControlerDonnees(app.project, app.settings, app.run);
    std::vector<std::string> messages;
    for (const RecordedMessage& m : ui.messages)
        messages.push_back(m.text);
    return {valide, messages};
}

// The load dialog's words: "Loads", its case options, the list of lengths,
// "Point loads", the grid column "g : F (kN)" of the construction page and
// "F 1) (kN)" of the permanent page, "Construction load" with its unit
// "(Qc - kN/m2)". A load cell admits 0 up to the 1E+07 daN (1E+05 kN) a
// project file holds.
const std::string Charge = "Incorrect value: Loads, ";
const std::string PlageForce = " (0 kN - 100000 kN)";

std::vector<RegleCassee> reglesDesCharges() {
    return {
        // Example 3: -50 kN present at casting at mid-span (-5000 daN).
        {"Composite_deck_unpropped.ZEL", "a casting point load G upward",
         [](ProjectData& p) {
             p.ChargesConcentreesConstruction(1, 1, 1) = 450;
             p.ChargesConcentreesConstruction(1, 1, 2) = -5000;
         },
         Unites::kNm,
         Charge + "Construction stage, Main span, Point loads 1: g : F (kN) = -50 kN" + PlageForce},
        {"Composite_deck_unpropped.ZEL", "a construction point load Qc upward",
         [](ProjectData& p) {
             p.ChargesConcentreesConstruction(1, 3, 1) = 450;
             p.ChargesConcentreesConstruction(1, 3, 3) = -500;
         },
         Unites::kNm,
         Charge + "Construction stage, Main span, Point loads 3: Qc : F (kN) = -5 kN" + PlageForce},
        // -0.0075 daN/cm2 = -0.75 kN/m2.
        {"Composite_deck_unpropped.ZEL", "an upward construction load",
         [](ProjectData& p) { p.ChargeConstruction = -0.0075; }, Unites::kNm,
         Charge + "Construction stage: Construction load (Qc - kN/m2) = -0.75 kN/m2 "
                  "(0 kN/m2 - 1.E+09 kN/m2)"},
        // A steel beam takes its loads present at casting in the final stage,
        // typed in column "F 1)" of the permanent page.
        {"Steel_third_point_restraints.ZEL", "a steel beam's casting load upward",
         [](ProjectData& p) {
             p.ChargesConcentreesConstruction(1, 2, 1) = 300;
             p.ChargesConcentreesConstruction(1, 2, 2) = -3000;
         },
         Unites::kNm, Charge + "Permanent loads, Main span, Point loads 2: F 1) (kN) = -30 kN" + PlageForce},
        // Example 5's right cantilever of 2 m, at its tip.
        {"Composite_cantilever.ZEL", "a casting load upward at a cantilever's tip",
         [](ProjectData& p) {
             p.ChargesConcentreesConstruction(2, 1, 1) = 200;
             p.ChargesConcentreesConstruction(2, 1, 2) = -2000;
         },
         Unites::kNm,
         Charge + "Construction stage, Right cantilever, Point loads 1: g : F (kN) = -20 kN" +
             PlageForce},
    };
}

// The load dialog's positions: a point load of the main span lies at least
// dmin = max(50 cm, L/25) from either support, or at 0 (on the support, into
// its reaction); on a cantilever from 0 to its length; the ends of a partial
// line load on their length. A load the mesh puts between a support and its
// next node reaches the support without passing through the beam: 1000 kN at
// 0.5 cm gave a reaction of 1625.64 kN and V_Ed 175.64 kN, "satisfied". Hand
// values in m: the spans of 9 m, dmin = max(50, 900/25 = 36) = 50 cm, so
// 0.5 m to 8.5 m; the GWX's and the steel beam's 6 m: 0.5 m to 5.5 m;
// example 5's right cantilever of 2 m: 0 m to 2 m.
std::function<void(ProjectData&)> chargePonctuelle(int c, int l, int k, double x, double F) {
    return [=](ProjectData& p) {
        CasDeCharges& cas = p.Chargements[c];
        cas.CasActif = -1;
        cas.XConcentrees(l, k) = x;
        cas.FConcentrees(l, k) = F;
    };
}

// A point load of casting (column 2 g, 3 Qc) of the main span.
std::function<void(ProjectData&)> chargeCoulage(int k, double x, int colonne, double F) {
    return [=](ProjectData& p) {
        p.ChargesConcentreesConstruction(1, k, 1) = x;
        p.ChargesConcentreesConstruction(1, k, colonne) = F;
    };
}

std::vector<RegleCassee> reglesDesPositions() {
    const std::string q1 = Charge + "Variable loads (case no. 1), ";
    const std::string g = Charge + "Permanent loads, ";
    const std::string travee3 = " (0 m, or 0.5 m - 8.5 m)";
    const std::string travee6 = " (0 m, or 0.5 m - 5.5 m)";
    return {
        {"Composite_deck_unpropped.ZEL", "1000 kN 0.5 cm from the left support",
         chargePonctuelle(2, 1, 1, 0.5, 100000), Unites::kNm,
         q1 + "Main span, Point loads 1: x (m) = 0.005 m" + travee3},
        {"Composite_deck_unpropped.ZEL", "1000 kN 2 cm from the right support",
         chargePonctuelle(2, 1, 4, 898, 100000), Unites::kNm,
         q1 + "Main span, Point loads 4: x (m) = 8.98 m" + travee3},
        // Beyond the support the load would be placed on no node.
        {"Composite_deck_unpropped.ZEL", "a point load beyond the span",
         chargePonctuelle(2, 1, 1, 905, 100000), Unites::kNm,
         q1 + "Main span, Point loads 1: x (m) = 9.05 m" + travee3},
        // The GWX's elements are 25 cm long: at 5 cm the load found no node.
        {"SlimFloor_GWX_internal.ZEL", "1000 kN 5 cm from the support of a GWX",
         chargePonctuelle(1, 1, 1, 5, 100000), Unites::kNm,
         g + "Main span, Point loads 1: x (m) = 0.05 m" + travee6},
        {"Steel_LTB_supports.ZEL", "2000 kN 1 cm from the support of a steel beam",
         chargePonctuelle(1, 1, 1, 1, 200000), Unites::kNm,
         g + "Main span, Point loads 1: x (m) = 0.01 m" + travee6},
        {"Composite_deck_unpropped.ZEL", "a casting load g of 1000 kN at 1 cm",
         chargeCoulage(1, 1, 2, 100000), Unites::kNm,
         Charge + "Construction stage, Main span, Point loads 1: x (m) = 0.01 m" + travee3},
        {"Composite_deck_unpropped.ZEL", "a construction load Qc at 49.9 cm",
         chargeCoulage(2, 49.9, 3, 500), Unites::kNm,
         Charge + "Construction stage, Main span, Point loads 2: x (m) = 0.499 m" + travee3},
        // A steel beam carries its casting loads, typed on the permanent page.
        {"Steel_third_point_restraints.ZEL", "a steel beam's casting load at 10 cm",
         chargeCoulage(3, 10, 2, 3000), Unites::kNm,
         g + "Main span, Point loads 3: x (m) = 0.1 m" + travee3},
        // 2.0002 m: 0.02 cm beyond the tip, where the dialog admits 0.01.
        {"Composite_cantilever.ZEL", "a point load beyond the cantilever's tip",
         chargePonctuelle(1, 2, 1, 200.02, 1000), Unites::kNm,
         g + "Right cantilever, Point loads 1: x (m) = 2.0002 m (0 m - 2 m)"},
        // 1.001 L = 9.009 m.
        {"Composite_deck_unpropped.ZEL", "a line load ending beyond the span",
         [](ProjectData& p) {
             CasDeCharges& c = p.Chargements[2];
             c.XoLineiques(1, 2) = 450;
             c.XeLineiques(1, 2) = 910;
             c.QoLineiques(1, 2) = c.QeLineiques(1, 2) = 0.1;
         },
         Unites::kNm, q1 + "Main span, Line loads 2: xe (m) = 9.1 m (0 m - 9 m)"},
    };
}

// The combination editor's words: its tabs, the row's check box, the load
// the factor multiplies. A factor lies in [0, 2]; in the ULS, construction
// and fire rows that of the permanent loads is at least the least gamma
// G,inf the partial-factors dialog admits (0.5): permanent loads act in every
// ultimate and accidental combination (EN 1990 6.4.3.2, 6.4.3.3). An SLS row
// may leave G out but must load something.
std::vector<RegleCassee> reglesDesCombinaisons() {
    const std::string refus =
        "A factor of a combination in use lies outside what the combination editor admits: "
        "Combinations, ";
    const auto zero = [](Combinaison& c) { c.Facteurs[1] = c.Facteurs[2] = c.Facteurs[3] = 0; };
    return {
        {"Composite_deck_unpropped.ZEL", "the only ULS row at 0, 0, 0",
         [zero](ProjectData& p) { zero(p.CombinaisonsELU[1]); }, Unites::kNm,
         refus + "Ultimate Limit States, Comb. no.1: factor of G = 0 (0.5 - 2)"},
        {"Composite_deck_unpropped.ZEL", "the construction row at 0, 0",
         [zero](ProjectData& p) { zero(p.CombinaisonsConstruction[1]); }, Unites::kNm,
         refus + "Construction stage, Combination of the construction stage (Ultimate Limit "
                 "State): factor of g = 0 (0.5 - 2)"},
        {"Composite_deck_unpropped.ZEL", "a factor of Qc above 2",
         [](ProjectData& p) { p.CombinaisonsConstruction[1].Facteurs[2] = 2.5; }, Unites::kNm,
         refus + "Construction stage, Combination of the construction stage (Ultimate Limit "
                 "State): factor of Qc = 2.5 (0 - 2)"},
        {"Composite_fire_spray.ZEL", "the fire rows at 0",
         [zero](ProjectData& p) {
             for (int f = 1; f <= 3; ++f)
                 zero(p.CombinaisonsFEU[f]);
         },
         Unites::kNm, refus + "Fire, Comb. n°1: factor of G = 0 (0.5 - 2)"},
        // The accidental combination takes G at 1.0 (EN 1990 6.4.3.3): G
        // left out with the variable loads kept is refused too.
        {"Composite_fire_spray.ZEL", "a fire row without G",
         [](ProjectData& p) { p.CombinaisonsFEU[1].Facteurs[1] = 0.49; }, Unites::kNm,
         refus + "Fire, Comb. n°1: factor of G = 0.49 (0.5 - 2)"},
        {"SlimFloor_GWX_internal.ZEL", "a slim-floor beam's SLS row at 0",
         [zero](ProjectData& p) {
             for (int f = 1; f <= 4; ++f)
                 zero(p.CombinaisonsELS[f]);
         },
         Unites::kNm,
         refus + "Serviceability Limit States, Comb. no.1: factors of G, Q1 = 0, 0 (at least one "
                 "above 0)"},
        {"SlimFloor_GWX_internal.ZEL", "an SLS factor below 0",
         [](ProjectData& p) { p.CombinaisonsELS[1].Facteurs[1] = -0.1; }, Unites::kNm,
         refus + "Serviceability Limit States, Comb. no.1: factor of G = -0.1 (0 - 2)"},
        {"Steel_LTB_supports.ZEL", "a steel beam's ULS row at 0, 0, 0",
         [zero](ProjectData& p) { zero(p.CombinaisonsELU[1]); }, Unites::kNm,
         refus + "Ultimate Limit States, Comb. no.1: factor of G = 0 (0.5 - 2)"},
        {"Steel_LTB_supports.ZEL", "a factor of Q1 above 2",
         [](ProjectData& p) { p.CombinaisonsELU[1].Facteurs[2] = 2.01; }, Unites::kNm,
         refus + "Ultimate Limit States, Comb. no.1: factor of Q1 = 2.01 (0 - 2)"},
    };
}

// The grade chooser's words. EN 1993-1-1 Table 3.1 and EN 1994-1-1 3.3(2)
// cover grades from S235 to S460, and so does the chooser: the grade's name
// gives its number within them, and every step's fy lies from 195 N/mm2 (S235
// from 100 to 150 mm, EN 10025-2 Table 7) up to that number.
std::vector<RegleCassee> reglesDeLaNuance() {
    const auto nuance = [](const char* nom, double fy) {
        return [nom, fy](ProjectData& p) {
            p.Profil.Nuance = nom;
            for (int i = 1; i <= p.Profil.Courbe.NombrePaliers; ++i)
                p.Profil.Courbe.Paliers[i].fy = p.Profil.Courbe.Paliers[i].fu = fy;
        };
    };
    const std::string choix = "Incorrect value: Choice of the rolled profile and its steel, Steels: Grade ";
    const std::string nom = "Incorrect value: Choice of the rolled profile and its steel, Steels: "
                            "Grade = ";
    return {
        {"Steel_LTB_supports.ZEL", "a grade name without a number, fy 2000",
         nuance("X355", 2000), Unites::Nmm, nom + "'X355' (S235 - S460)"},
        // Designed at 460 N/mm2 under a name that reads 355 to the eye.
        {"Steel_LTB_supports.ZEL", "X355 with fy 460", nuance("X355", 460), Unites::Nmm,
         nom + "'X355' (S235 - S460)"},
        {"Steel_LTB_supports.ZEL", "a grade name with a blank, fy 2000",
         nuance("S 355", 2000), Unites::Nmm, nom + "'S 355' (S235 - S460)"},
        {"Steel_LTB_supports.ZEL", "S1000, beyond the grades covered",
         nuance("S1000", 1000), Unites::Nmm, nom + "'S1000' (S235 - S460)"},
        {"Steel_LTB_supports.ZEL", "S185, below the grades covered", nuance("S185", 185),
         Unites::Nmm, nom + "'S185' (S235 - S460)"},
        {"Steel_LTB_supports.ZEL", "S355 with fy 0.000001 N/mm2", nuance("S355", 1e-6),
         Unites::Nmm,
         choix + "S355 JR/J0/J2/K2, fy (t > 3 mm) = 1.E-06 N/mm2 (195 N/mm2 - 355 N/mm2)"},
        {"Steel_LTB_supports.ZEL", "S235 with fy 194 N/mm2", nuance("S235", 194), Unites::Nmm,
         choix + "S235 JR/J0/J2/K2, fy (t > 3 mm) = 194 N/mm2 (195 N/mm2 - 235 N/mm2)"},
    };
}

// The fields a project file holds to a range, named by their dialog's box
// rather than by the data model's name.
std::vector<RegleCassee> reglesDesChamps() {
    const std::string refus = "Incorrect value: ";
    return {
        {"Steel_third_point_restraints.ZEL", "a support left free",
         [](ProjectData& p) { p.Maintiens[1].TypesMaintiens[1] = 0; }, Unites::kNm,
         refus + "Lateral restraints, Main span: restraint 1, flanges restrained = 0 (a restraint "
                 "kind on a support (2 both flanges) of 2)"},
        // The restraint dialog adds at most 4 on a cantilever.
        {"Composite_cantilever.ZEL", "five restraints on a cantilever",
         [](ProjectData& p) {
             MaintiensTravee& m = p.Maintiens[2];
             m.NombreMaintiens = 5;
             for (int i = 1; i <= 5; ++i) {
                 m.PositionsMaintiens[i] = (i - 1) / 4.0;
                 m.TypesMaintiens[i] = i == 1 ? 2 : 1;
             }
         },
         Unites::kNm,
         refus + "Lateral restraints, Right cantilever: number of restraints = 5 (a restraint "
                 "count of a length from 2 to 4)"},
        // 3000 daN/cm2 = 300 N/mm2 under the stud's fy of 350 N/mm2.
        {"Composite_deck_unpropped.ZEL", "a stud's fu below its fy",
         [](ProjectData& p) { p.Connecteur.FuConnecteur = 3000; }, Unites::Nmm,
         refus + "Shear connectors: Ultimate tensile strength fu = 300 N/mm2 (a connector tensile "
                 "strength (at least its fy) from 350 to 2000 N/mm2)"},
        {"Composite_deck_unpropped.ZEL", "five props",
         [](ProjectData& p) {
             p.Etaiement.TypeEtaiement = 2;
             p.Etaiement.NombreEtais[1] = 5;
         },
         Unites::kNm,
         refus + "Propping: Number of props spread over the span = 5 (a prop count from 0 to 3)"},
        {"Composite_deck_unpropped.ZEL", "propping kind 7",
         [](ProjectData& p) { p.Etaiement.TypeEtaiement = 7; }, Unites::kNm,
         refus + "Propping: propping = 7 (a propping kind (0 none, 1 full, 2 props) from 0 to 2)"},
    };
}

void verifier(const std::vector<RegleCassee>& regles) {
    for (const RegleCassee& r : regles) {
        SCOPED_TRACE(std::string(r.exemple) + ": " + r.regle);
        Application app = exemple(r.exemple);
        const Controle sain = controler(app, r.unites);
        ASSERT_TRUE(sain.valide) << (sain.messages.empty() ? "" : sain.messages.front());
        r.casser(app.project);
        const Controle c = controler(app, r.unites);
        EXPECT_FALSE(c.valide);
        EXPECT_EQ(c.messages, std::vector<std::string>{r.message});
    }
}

TEST(InputRules, UpwardCastingAndConstructionLoadsAreRefusedNamingTheirCell) {
    verifier(reglesDesCharges());
}

TEST(InputRules, PointLoadsTheLoadDialogWouldNotPlaceAreRefusedNamingTheirCell) {
    verifier(reglesDesPositions());
}

// Where the dialog admits a load, the data check does: on the support (0),
// at dmin and L - dmin, 8.5 m typed in m (850.00006 cm as a Single), a
// cantilever's tip and 0.005 cm beyond it (the dialog admits 0.01 cm), and a
// casting slot without a load whatever its position.
TEST(InputRules, PointLoadsWhereTheLoadDialogPlacesThemPass) {
    const std::vector<std::pair<const char*, std::function<void(ProjectData&)>>> cas = {
        {"1000 kN on the left support", chargePonctuelle(2, 1, 1, 0, 100000)},
        {"at dmin and L - dmin", [](ProjectData& p) {
             chargePonctuelle(2, 1, 1, 50, 1000)(p);
             chargePonctuelle(2, 1, 2, 850.00006, 1000)(p);
         }},
        {"a casting load at dmin", chargeCoulage(1, 50, 2, 1000)},
        {"an empty casting slot at 10 cm", chargeCoulage(1, 10, 2, 0)},
    };
    for (const auto& [quoi, charger] : cas) {
        SCOPED_TRACE(quoi);
        Application app = exemple("Composite_deck_unpropped.ZEL");
        charger(app.project);
        const Controle c = controler(app, Unites::kNm);
        EXPECT_TRUE(c.valide) << (c.messages.empty() ? "" : c.messages.front());
    }
    for (double x : {200.0, 200.005}) {
        SCOPED_TRACE(x);
        Application app = exemple("Composite_cantilever.ZEL");
        chargePonctuelle(1, 2, 1, x, 1000)(app.project);
        const Controle c = controler(app, Unites::kNm);
        EXPECT_TRUE(c.valide) << (c.messages.empty() ? "" : c.messages.front());
    }
}

TEST(InputRules, CombinationRowsThatLeaveOutThePermanentLoadsAreRefused) {
    verifier(reglesDesCombinaisons());
}

// The deflection under the variable loads alone (w3 of EN 1990 A1.4.3) is
// an SLS row with G at 0: the data check lets it through.
TEST(InputRules, AServiceabilityRowWithoutThePermanentLoadsIsAdmitted) {
    for (const char* fichier : {"SlimFloor_GWX_internal.ZEL", "Composite_deck_unpropped.ZEL"}) {
        SCOPED_TRACE(fichier);
        Application app = exemple(fichier);
        for (int f = 1; f <= 4; ++f) {
            app.project.CombinaisonsELS[f].Facteurs[1] = 0;
            app.project.CombinaisonsELS[f].Facteurs[2] = 1;
        }
        const Controle c = controler(app, Unites::kNm);
        EXPECT_TRUE(c.valide) << (c.messages.empty() ? "" : c.messages.front());
    }
}

TEST(InputRules, GradeStepsBeyondTheGradesCoveredAreRefusedWhateverTheName) {
    verifier(reglesDeLaNuance());
}

TEST(InputRules, FieldsOutOfTheirRangeAreNamedByTheirDialogsBox) {
    verifier(reglesDesChamps());
}

}  // namespace
}  // namespace zel
