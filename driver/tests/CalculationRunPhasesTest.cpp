// The calculation run on the real analysis and checks: the order of the note,
// the ratios kept for the unattended modes against values worked by hand, and
// each way the run can fail once the note is open.

#include "core/Text.h"
#include "driver/tests/RunFixtures.h"
#include "mechanics/ShearConnectors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zel {
namespace {

using essai::choisirMode;
using essai::Execution;
using essai::Mode;
using essai::poutreAcier;

// The beam of poutreAcier(), by hand:
//   IPE 270 (EN 10365: h 270, b 135, tw 6.6, tf 10.2, r 15 mm), S355 with
//   tf <= 16 mm: fy = 355 N/mm2; gamma_M0 = 1.0.
//   A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 45.945 cm2, self weight
//   45.945e-4 x 7850 x 0.981 = 35.4 daN/m = 0.354 daN/cm.
//   W_pl = tw hw^2 / 4 + b tf (h - tf) + the four fillets = 483.997 cm3:
//   M_pl,Rd = W_pl fy / gamma_M0 = 1718189 daN.cm (EN 1993-1-1 6.2.5).
//   A_v = A - 2 b tf + (tw + 2 r) tf = 22.138 cm2 (> eta hw tw = 19.77):
//   V_pl,Rd = A_v fy / (sqrt(3) gamma_M0) = 45374.3 daN (EN 1993-1-1 6.2.6).
//   q_Ed = 1.35 (0.354 + 10) + 1.5 x 8 = 25.9779 daN/cm on L = 600 cm:
//   M_Ed = q L^2 / 8 = 1169005.5 daN.cm, V_Ed = q L / 2 = 7793.37 daN.
constexpr double TauxFlexionAcier = 1169005.5 / 1718188.7;  // 0.680371
constexpr double TauxCisaillementAcier = 7793.37 / 45374.34;  // 0.171757

// Where each piece first occurs in the note, to check their order.
size_t position(const std::string& note, const std::string& piece) {
    const size_t at = note.find(piece);
    EXPECT_NE(at, std::string::npos) << piece;
    return at;
}

TEST(CalculationRunPhases, SteelBeamNoteInOrderAndItsRatios) {
    Execution e(poutreAcier());
    choisirMode(e.app.run, Mode::Automatique);
    ASSERT_EQ(e.executer(), IssueCalcul::Valide) << testing::PrintToString(e.langue.messages());
    EXPECT_EQ(e.app.run.ResultatsValides, -1);
    EXPECT_TRUE(e.langue.messages().empty());

    const std::string note = e.note();
    EXPECT_TRUE(note.starts_with("\r\n#DEBUTRESULTATS\r\n"));
    const size_t echo = position(note, "\\G\\LT134");          // partial factors in the echo
    const size_t finEcho = note.find("\r\n\\E\r\n", echo);        // the page end after it
    const size_t titre = position(note, "\r\n\\C50\\G\\LT160\\l\\g\\t\r\n\r\n\r\n");
    const size_t synthese = position(note, "\\GT177");
    const size_t conclusion = position(note, "\\GT333\r\n");
    const size_t avertissement = position(note, "WARNING !");
    EXPECT_EQ(titre, finEcho + 6) << "the final phase follows the echo's page end";
    EXPECT_LT(echo, titre);
    EXPECT_LT(titre, synthese);
    EXPECT_LT(synthese, conclusion);
    EXPECT_LT(conclusion, avertissement);
    EXPECT_EQ(note.find("T158"), std::string::npos) << "no construction phase";
    EXPECT_TRUE(note.ends_with("\r\n\\j"));
    // The flange held all along: no critical factor, no buckling line.
    EXPECT_EQ(note.find("T201"), std::string::npos);
    EXPECT_EQ(note.find("\\-LT"), std::string::npos);
    // The shear is as large at both ends: the first end is kept.
    EXPECT_NE(note.find("\\PG\\p\\-V\\= =\\D66 0.172\\t\\T70(x =  0.000 m)"), std::string::npos);

    const BoundedArray2<double>& t = e.app.results.TauxTravail;
    EXPECT_NEAR(t(1, 1), TauxFlexionAcier, 2e-5);
    EXPECT_NEAR(t(1, 2), TauxCisaillementAcier, 2e-5);
    // V_Ed / V_pl,Rd below 0.5: no reduction, the interaction is the bending ratio.
    EXPECT_NEAR(t(1, 3), TauxFlexionAcier, 2e-5);
    for (int i : {4, 5, 6})
        EXPECT_EQ(t(1, i), 0) << i;
}

// The largest shear keeps one sign whatever the last digits: 1e-6 daN at
// 0.6 L makes the right end's shear larger by about 0.2e-6 daN out of 7793.4
// (3e-11, far below a Single's 6e-8), so the left end's value stays, as it
// does without that load and after a save has rounded the data to Singles.
// The shear at the left support is negative in the note's convention (the
// section line at x = 0.000 m prints it so).
TEST(CalculationRunPhases, EqualEndShearsKeepTheFirstEndsSign) {
    Application app = poutreAcier();
    CasDeCharges& q = app.project.Chargements[2];
    q.XConcentrees(1, 1) = 360;
    q.FConcentrees(1, 1) = 1e-6;
    Execution e(std::move(app));
    choisirMode(e.app.run, Mode::Automatique);
    ASSERT_EQ(e.executer(), IssueCalcul::Valide) << testing::PrintToString(e.langue.messages());
    const std::string note = e.note();
    // V_Ed = q L / 2 = (1.35 (10 + 0.354) + 1.5 x 8) x 600 / 2 = 7793.4 daN
    // (G 10 daN/cm and the IPE 270's own weight, Q 8 daN/cm, L = 600 cm):
    // 77.93 kN, with the left end's sign in the summary.
    const std::string repere = "V\\-Ed,max\\= =\\D23";
    const size_t debut = note.find(repere);
    ASSERT_NE(debut, std::string::npos);
    const std::string valeur = note.substr(debut + repere.size(), note.find("\\t", debut) - debut - repere.size());
    EXPECT_EQ(Trim(valeur), "-77.93") << note.substr(debut, 60);
}

TEST(CalculationRunPhases, RatiosAreKeptOnlyForTheUnattendedModes) {
    for (Mode mode : {Mode::Interactif, Mode::Tables}) {
        Execution e(poutreAcier());
        choisirMode(e.app.run, mode);
        e.app.results.TauxTravail(1, 1) = -7;
        ASSERT_EQ(e.executer(), IssueCalcul::Valide);
        EXPECT_NEAR(e.app.results.TauxTravail(1, 1), mode == Mode::Tables ? TauxFlexionAcier : -7,
                    2e-5)
            << static_cast<int>(mode);
    }
}

TEST(CalculationRunPhases, FinalAnalysisFailureClosesTheNoteWithoutDisclaimer) {
    for (Mode mode : {Mode::Interactif, Mode::Automatique, Mode::Tables}) {
        Execution e(poutreAcier());
        choisirMode(e.app.run, mode);
        e.sections.phaseEnEchec = 1;
        EXPECT_EQ(e.executer(), IssueCalcul::Echec);
        EXPECT_EQ(e.app.run.ResultatsValides, 0);
        // The analysis reports its own error; the run says which phase failed,
        // in the automatic mode as well (through its platform).
        EXPECT_EQ(e.langue.messages(),
                  (std::vector<std::string>{"[AnalyseGlobale]:Division by zero", "PBANALYSEPHASEDEFINITIVE|ECHECANALYSEERREUR|"}));
        const std::string note = e.note();
        EXPECT_NE(note.find("\\C50\\G\\LT160"), std::string::npos);
        EXPECT_EQ(note.find("WARNING"), std::string::npos);
    }
}

TEST(CalculationRunPhases, ConstructionAnalysisFailureEndsTheNoteWithTheDisclaimer) {
    for (Mode mode : {Mode::Interactif, Mode::Automatique, Mode::Tables}) {
        Execution e(essai::projetMixte());
        choisirMode(e.app.run, mode);
        e.sections.phaseEnEchec = 0;
        e.app.results.TauxTravail(0, 1) = -7;
        EXPECT_EQ(e.executer(), IssueCalcul::Echec);
        EXPECT_EQ(e.app.run.ResultatsValides, 0);
        std::vector<std::string> boxes{"[AnalyseGlobale]:Division by zero"};
        if (mode != Mode::Tables)
            boxes.push_back("PBANALYSEPHASECONSTRUTION|ECHECANALYSEERREUR|");
        EXPECT_EQ(e.langue.messages(), boxes);
        EXPECT_TRUE(e.note().ends_with("\r\n\\j"));
        EXPECT_EQ(e.app.results.TauxTravail(0, 1), -7);
    }
}

TEST(CalculationRunPhases, FireWithoutEffectiveSlabGoesOnWithoutFireCheck) {
    Application app = poutreAcier();
    app.project.DonneesFeu.CalculFeu = -1;
    Execution e(app);
    int incendies = 0;
    e.services.EpaisseurEffectiveDalle = [](const ProjectData&) { return -0.1; };
    e.services.CalculIncendie = [&](ContexteCalcul&, bool&) { ++incendies; };
    ASSERT_EQ(e.executer(), IssueCalcul::Valide);
    ASSERT_EQ(e.langue.plateforme.messages.size(), 1u);
    EXPECT_EQ(e.langue.plateforme.messages[0].text, "PBVALIDITECALCULFEU|$");
    EXPECT_EQ(e.langue.plateforme.messages[0].style, 48 + 1);  // warning, OK and Cancel
    EXPECT_EQ(incendies, 0);
    // No fire design was made: the note says why, and the conclusions give
    // the fire resistance no verdict.
    const std::string note = e.note();
    EXPECT_NE(note.find("\\T08\\IPBVALIDITECALCULFEU|\\i\r\n\r\n"), std::string::npos) << note;
    EXPECT_NE(note.find("\\GT333, T337\r\n\r\n\\GFEUNONVERIFIE|\r\n"), std::string::npos) << note;
    EXPECT_EQ(note.find("T339"), std::string::npos);
}

// Without an entry of its own the run takes the fire design's effective slab
// thickness (mm): a deck slab with 3 cm of concrete above 6 cm ribs gives -10.
TEST(CalculationRunPhases, FireDesignOwnEffectiveThicknessRefusesAThinDeckSlab) {
    Application app = poutreAcier();
    app.project.DonneesFeu.CalculFeu = -1;
    app.project.TypeDalle = 2;
    app.project.EpaisseurDalle = 9;
    app.project.Bac.Hauteur = 6;
    app.project.Bac.LargeurB1 = 8;
    app.project.Bac.LargeurB2 = 12;
    app.project.Bac.Entraxe = 20;
    Execution e(app);
    int incendies = 0;
    e.services.CalculIncendie = [&](ContexteCalcul&, bool&) { ++incendies; };
    ASSERT_EQ(e.executer(), IssueCalcul::Valide);
    EXPECT_EQ(e.langue.messages(), std::vector<std::string>{"PBVALIDITECALCULFEU|$"});
    EXPECT_EQ(incendies, 0);
}

// Without an entry of its own the run designs a steel beam and a composite
// beam in fire itself.
TEST(CalculationRunPhases, TheRunDesignsASteelBeamInFireByDefault) {
    Application app = poutreAcier();
    app.project.DonneesFeu.CalculFeu = -1;
    app.project.DonneesFeu.ChoixMethode = 2;
    Execution e(app);
    e.services.EpaisseurEffectiveDalle = [](const ProjectData&) { return 0.0; };
    ASSERT_EQ(e.executer(), IssueCalcul::Valide);
    EXPECT_EQ(e.langue.messages(), std::vector<std::string>{});
    const std::string note = e.note();
    EXPECT_LT(position(note, "\\C50\\G\\LF1\\l\\g\\t"), position(note, "\\G\\L\\C50T226"));

    Execution mixte(essai::projetMixte());
    mixte.app.project.DonneesFeu.CalculFeu = -1;
    mixte.app.project.DonneesFeu.ChoixMethode = 2;
    mixte.services.EpaisseurEffectiveDalle = [](const ProjectData&) { return 0.0; };
    ASSERT_EQ(mixte.executer(), IssueCalcul::Valide);
    EXPECT_EQ(mixte.langue.messages(), std::vector<std::string>{});
    const std::string noteMixte = mixte.note();
    // Its fire part before the conclusions, which end the note.
    EXPECT_LT(position(noteMixte, "\\C50\\G\\LF1\\l\\g\\t"), noteMixte.rfind("\\G\\L\\C50T226"));
}

TEST(CalculationRunPhases, FireCheckGivesItsVerdictToTheConclusions) {
    Application app = poutreAcier();
    app.project.DonneesFeu.CalculFeu = -1;
    Execution e(app);
    e.services.EpaisseurEffectiveDalle = [](const ProjectData&) { return 0.0; };
    e.services.CalculIncendie = [](ContexteCalcul& c, bool& verdict) {
        c.note << "fire part\r\n";
        verdict = true;
    };
    ASSERT_EQ(e.executer(), IssueCalcul::Valide);
    const std::string note = e.note();
    EXPECT_LT(position(note, "fire part"), position(note, "\\G\\L\\C50T226"));
    EXPECT_NE(note.find("\\GT338\r\n"), std::string::npos);
}

// The results outlive a run (the window recalculates the same project in
// memory, the tables mode runs trial after trial): a warning the fire design
// gave one run is not in the conclusions of the next, and a run gives its own
// once.
TEST(CalculationRunPhases, AFireWarningOfOneRunIsNotCarriedIntoTheNext) {
    Application app = poutreAcier();
    app.project.DonneesFeu.CalculFeu = -1;
    for (const Mode mode : {Mode::Interactif, Mode::Tables}) {
        SCOPED_TRACE(mode == Mode::Tables ? "tables" : "interactive");
        Execution e(app);
        choisirMode(e.app.run, mode);
        e.services.EpaisseurEffectiveDalle = [](const ProjectData&) { return 0.0; };
        bool avertir = true;
        e.services.CalculIncendie = [&avertir](ContexteCalcul& c, bool& verdict) {
            if (avertir)
                c.resultats.ReservesFeu.push_back("thin slab");
            verdict = true;
        };
        const std::string avecAvertissement = "\\GT338\r\n\\Gthin slab\r\n\r\n\\g";
        for (int run = 1; run <= 2; ++run) {
            ASSERT_EQ(e.executer(), IssueCalcul::Valide);
            EXPECT_NE(e.note().find(avecAvertissement), std::string::npos) << "run " << run;
        }
        avertir = false;
        ASSERT_EQ(e.executer(), IssueCalcul::Valide);
        const std::string note = e.note();
        EXPECT_NE(note.find("\\GT338\r\n\r\n\\g"), std::string::npos) << note;
        EXPECT_EQ(note.find("thin slab"), std::string::npos);
    }
}

TEST(CalculationRunPhases, FailureExitsAfterTheFinalPhase) {
    struct Cas {
        const char* nom;
        std::function<void(Execution&)> preparer;
        IssueCalcul issue;
        std::vector<std::string> boxes;
    };
    const std::vector<Cas> cas = {
        {"vibration check gives 0",
         [](Execution& e) {
             e.app.project.DonneesHIVOSS.ApplicationHIVOSS = -1;
             e.services.CalculVibrations = [](ContexteCalcul&) { return 0; };
         },
         IssueCalcul::Echec, {}},
        {"run-time error in a check",
         [](Execution& e) {
             e.services.CalculVibrations = [](ContexteCalcul&) -> int {
                 raiseError(ErrorNumber::DivisionByZero);
             };
         },
         IssueCalcul::Echec, {"[ExecuterCalculs]:Division by zero"}},
        {"fire asked, fire design not in this program",
         [](Execution& e) {
             e.app.project.DonneesFeu.CalculFeu = -1;
             e.services.CalculIncendie = nullptr;
         },
         IssueCalcul::Indisponible, {"FONCTIONNONDISPONIBLE|CalculIncendie"}},
        {"vibration asked, vibration check not in this program",
         [](Execution& e) {
             e.app.project.DonneesHIVOSS.ApplicationHIVOSS = -1;
             e.services.CalculVibrations = nullptr;
         },
         IssueCalcul::Indisponible, {"FONCTIONNONDISPONIBLE|CalculVibrations"}},
    };
    for (const Cas& c : cas) {
        Execution e(poutreAcier());
        e.app.run.ResultatsValides = -1;
        c.preparer(e);
        EXPECT_EQ(e.executer(), c.issue) << c.nom;
        EXPECT_EQ(e.app.run.ResultatsValides, 0) << c.nom;
        EXPECT_EQ(e.langue.messages(), c.boxes) << c.nom;
        const std::string note = e.note();
        EXPECT_TRUE(note.ends_with("\r\n\\j")) << c.nom;
        EXPECT_EQ(note.find("\\GT333"), std::string::npos) << c.nom << ": no conclusions";
    }
}

// The composite beam of a new project with loads set by hand, unpropped, its
// flange held all along: the slab weight 3 kN/m2 over the tributary width of
// (200 + 200) / 2 = 200 cm gives 6 daN/cm, the steel 0.354 daN/cm, the
// construction load 0.75 kN/m2 x 200 cm = 1.5 daN/cm over the whole span.
Application mixteNonEtaye() {
    Application app = essai::projetMixte();
    ProjectData& p = app.project;
    p.MaintienContinu = -1;
    p.Etaiement.TypeEtaiement = 0;
    essai::sansCharges(p);
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.03;
    return app;
}

// Construction stage, the steel section alone (class 1, plastic):
//   q_Ed = 1.35 (6 + 0.354) + 1.5 x 1.5 = 10.8279 daN/cm on 600 cm,
//   M_Ed = q L^2 / 8 = 487255.5 daN.cm against M_pl,Rd = 1718189 daN.cm,
//   V_Ed = q L / 2 = 3248.37 daN against V_pl,Rd = 45374.3 daN.
constexpr double TauxFlexionConstruction = 487255.5 / 1718188.7;   // 0.283587
constexpr double TauxCisaillementConstruction = 3248.37 / 45374.34;  // 0.0715907

TEST(CalculationRunPhases, ConstructionRatiosIgnoreAPropCountKeptWithPropsOff) {
    // Propping turned off after three props were set: the project keeps the
    // count (the project file does not write it then, so it lives in memory
    // until the project is saved and read). The construction load must cover
    // the whole span, not the first quarter-span stretch of a beam on three
    // props.
    Application lu = mixteNonEtaye();
    lu.project.Etaiement.NombreEtais[1] = 3;
    Execution e(lu);
    choisirMode(e.app.run, Mode::Automatique);
    e.executer();
    const BoundedArray2<double>& t = e.app.results.TauxTravail;
    EXPECT_NEAR(t(0, 1), TauxFlexionConstruction, 2e-5);
    EXPECT_NEAR(t(0, 2), TauxCisaillementConstruction, 2e-5);
    EXPECT_NEAR(t(0, 3), TauxFlexionConstruction, 2e-5);
    for (int i : {4, 5, 6})
        EXPECT_EQ(t(0, i), 0) << i;
    EXPECT_EQ(e.app.project.Etaiement.NombreEtais[1], 3) << "the project keeps its count";
}

TEST(CalculationRunPhases, FullPropping) {
    // No construction phase: the final-phase title follows the echo's page
    // end, row 0 of the ratios keeps what it held, and the conclusions say
    // nothing of a construction stage.
    Application app = mixteNonEtaye();
    app.project.Etaiement.TypeEtaiement = 1;
    Execution e(app);
    e.app.results.TauxTravail(0, 1) = -7;
    ASSERT_EQ(e.executer(), IssueCalcul::Valide);
    EXPECT_EQ(e.app.results.TauxTravail(0, 1), -7);
    EXPECT_EQ(e.note().find("T329"), std::string::npos);
    EXPECT_EQ(e.note().find("T330"), std::string::npos);
    const std::string note = e.note();
    EXPECT_NE(note.find("\\E\r\n\r\n\\C50\\G\\LT159\\l\\g\\t\r\n"), std::string::npos);
    EXPECT_EQ(note.find("T158"), std::string::npos);
}

// The composite beam with a solid slab of 16 cm in C25/30, studs of 19 mm
// every 10 cm (full connection), G as above and Q1 = 10 daN/cm, by hand:
//   beff = 2 x L / 8 = 150 cm at mid-span (EN 1994-1-1 5.4.1.2);
//   N_pl,a = A fy = 45.945 x 3550 = 163105 daN against the slab's
//   0.85 fck / gamma_C beff hc = 0.85 x 250 / 1.5 x 150 x 16 = 340000 daN:
//   the plastic neutral axis lies in the slab, x = 163105 / 21250 = 7.676 cm;
//   M_pl,Rd = N_pl,a (h / 2 + hc - x / 2) = 163105 x 25.662 = 4185620 daN.cm
//   (EN 1994-1-1 6.2.1.2).
//   q_Ed = 1.35 x 6.354 + 1.5 x 10 = 23.5779 daN/cm: M_Ed = 1061005.5 daN.cm,
//   V_Ed = 7073.37 daN against V_pl,Rd = 45374.3 daN.
// The plastic resistance does not depend on how the beam was built: propped
// or not, the final ratios are the same.
constexpr double TauxFlexionMixte = 1061005.5 / 4185620;  // 0.253489
constexpr double TauxCisaillementMixte = 7073.37 / 45374.34;  // 0.155889

Application mixteDallePleine(int etaiement) {
    Application app = mixteNonEtaye();
    ProjectData& p = app.project;
    p.TypeDalle = 0;
    p.Etaiement.TypeEtaiement = etaiement;
    p.Etaiement.NombreEtais[1] = 1;
    essai::chargeLineique(p, 2, 1, 10);
    InitialiserConnexionTravee(p, 1);
    p.Connexions[1].EspacementsZones[1] = 10;
    NombreConnecteursZones(p.Connexions[1]);
    return app;
}

TEST(CalculationRunPhases, CompositeBeamsNoteInOrderAndTheirRatios) {
    // Unpropped: the steel beam carries the construction stage over the
    // span (ratios above). With one prop at mid-span it is continuous over
    // two spans of 300 cm: the hogging moment over the prop,
    // 0.125 x 10.8279 x 300^2 = 121813.9 daN.cm, and the shear beside it,
    // 0.625 x 10.8279 x 300 = 2030.23 daN, govern.
    struct Cas {
        int etaiement;
        double flexion, cisaillement;
    } cas[] = {{0, TauxFlexionConstruction, TauxCisaillementConstruction},
               {2, 121813.9 / 1718188.7, 2030.23 / 45374.34}};
    for (const Cas& c : cas) {
        Execution e(mixteDallePleine(c.etaiement));
        choisirMode(e.app.run, Mode::Automatique);
        ASSERT_EQ(e.executer(), IssueCalcul::Valide) << testing::PrintToString(e.langue.messages());
        EXPECT_EQ(e.app.run.ResultatsValides, -1);
        const BoundedArray2<double>& t = e.app.results.TauxTravail;
        EXPECT_NEAR(t(0, 1), c.flexion, 2e-5) << c.etaiement;
        EXPECT_NEAR(t(0, 2), c.cisaillement, 2e-5) << c.etaiement;
        EXPECT_NEAR(t(1, 1), TauxFlexionMixte, 2e-5) << c.etaiement;
        EXPECT_NEAR(t(1, 2), TauxCisaillementMixte, 2e-5) << c.etaiement;

        const std::string note = e.note();
        EXPECT_TRUE(note.starts_with("\r\n#DEBUTRESULTATS\r\n"));
        const size_t echo = position(note, "\\G\\LT134");
        const size_t finEcho = note.find("\r\n\\E\r\n", echo);
        const size_t construction = position(note, "T158");
        const size_t syntheseConstruction = position(note, "\\GT177");
        const size_t titre = position(note, "\r\n\\C50\\G\\LT159\\l\\g\\t\r\n\r\n\r\n");
        const size_t syntheseFinale = note.find("\\GT177", titre);
        const size_t conclusions = position(note, "\\GT329\r\n\r\n\\GT331\r\n");
        const size_t avertissement = position(note, "WARNING !");
        EXPECT_LT(finEcho, construction);
        EXPECT_LT(construction, syntheseConstruction);
        EXPECT_LT(syntheseConstruction, titre);
        EXPECT_NE(note.rfind("\\E\r\n", titre), std::string::npos);
        EXPECT_LT(titre, syntheseFinale);
        EXPECT_LT(syntheseFinale, conclusions);
        EXPECT_LT(conclusions, avertissement);
        EXPECT_TRUE(note.ends_with("\r\n\\j"));
    }
}

TEST(CalculationRunPhases, LowDegreeOfConnectionTakesTheElasticRoute) {
    // Studs every 80 cm: a degree of connection far below the minimum of
    // EN 1994-1-1 6.6.1.2, so no plastic resistance: the stresses by stage,
    // the elastic connection and slab checks at every pattern.
    Application app = mixteDallePleine(0);
    app.project.Connexions[1].EspacementsZones[1] = 80;
    NombreConnecteursZones(app.project.Connexions[1]);
    Execution e(app);
    choisirMode(e.app.run, Mode::Automatique);
    ASSERT_EQ(e.executer(), IssueCalcul::Valide) << testing::PrintToString(e.langue.messages());
    EXPECT_LT(e.app.results.EtaConnexion, 0.4);
    const BoundedArray2<double>& t = e.app.results.TauxTravail;
    EXPECT_GT(t(1, 1), TauxFlexionMixte) << "the elastic route gives a larger ratio";
    EXPECT_GT(t(1, 4), 0) << "the elastic connection check ran";
    EXPECT_GT(t(1, 5), 0) << "the elastic slab check ran";
}

TEST(CalculationRunPhases, PartiallyEncasedBeamsRunToTheirConclusions) {
    // The encasement concrete and its bars add to the plastic resistance of
    // the steel section (EN 1994-1-1 6.2.1.2): the bending ratio falls below
    // the bare profile's.
    for (Application app : {poutreAcier(), mixteDallePleine(0)}) {
        const bool mixte = app.project.TypePoutre == 2;
        app.project.PoutreEnrobee = -1;
        Execution e(app);
        choisirMode(e.app.run, Mode::Automatique);
        ASSERT_EQ(e.executer(), IssueCalcul::Valide) << testing::PrintToString(e.langue.messages());
        const double t = e.app.results.TauxTravail(1, 1);
        EXPECT_GT(t, 0);
        EXPECT_LT(t, mixte ? TauxFlexionMixte : TauxFlexionAcier);
    }
}

// A GWX beam of a new project, run with stand-ins for the slim-floor
// subsystem: the section it would compute given outright, and a complete
// check that writes one line and reports what the test asks.
Application projetIntegre() {
    Application app = essai::projetMixte();
    ProjectData& p = app.project;
    p.TypePoutre = 3;
    InitialiserProfil(p, 3);
    InitialiserDalle(p, 3);
    p.TypeDalle = 0;
    return app;
}

struct PoutreIntegree {
    int erreur = 0;
    bool verdictFinal = true;
    bool verdictService = false;

    void brancher(Execution& e) {
        e.services.CaracteristiquesPoutreIntegree = [](const ProjectData&, SectionIntegree& s) {
            s.Aire = 100;
            s.AireCisaillement = 30;
            s.InertieY = 10000;
            s.InertieZ = 500;
        };
        e.services.VerificationPoutreIntegree = [this](ContexteCalcul& c, bool& f, bool& s) {
            c.note << "slim-floor check\r\n";
            f = verdictFinal;
            s = verdictService;
            return erreur;
        };
    }
};

TEST(CalculationRunPhases, SlimFloorBeamsTakeTheirOwnCheck) {
    PoutreIntegree integree{0, false, true};
    Execution e(projetIntegre());
    integree.brancher(e);
    choisirMode(e.app.run, Mode::Automatique);
    e.app.results.TauxTravail(0, 1) = -7;
    e.app.results.TauxTravail(1, 1) = -7;
    ASSERT_EQ(e.executer(), IssueCalcul::Valide) << testing::PrintToString(e.langue.messages());
    const std::string note = e.note();
    EXPECT_LT(position(note, "\\C50\\G\\LT160"), position(note, "slim-floor check"));
    EXPECT_NE(note.find("\\GT334\r\n\r\n\\GT335\r\n"), std::string::npos);
    EXPECT_EQ(note.find("T158"), std::string::npos);
    // The slim-floor check writes its own ratios; the run touches neither row.
    EXPECT_EQ(e.app.results.TauxTravail(0, 1), -7);
    EXPECT_EQ(e.app.results.TauxTravail(1, 1), -7);
}

TEST(CalculationRunPhases, SlimFloorFailures) {
    {
        // The complete check reports an error (after its own box): the note
        // is closed as it stands.
        PoutreIntegree integree{1};
        Execution e(projetIntegre());
    integree.brancher(e);
        EXPECT_EQ(e.executer(), IssueCalcul::Echec);
        EXPECT_EQ(e.app.run.ResultatsValides, 0);
        EXPECT_TRUE(e.langue.messages().empty());
        EXPECT_TRUE(e.note().ends_with("slim-floor check\r\n"));
    }
    {
        // The fire calculation of an unprotected beam fails: no box of the
        // driver's (the routine showed its own), the note says the fire
        // design could not be made, the unprotected beam's line follows, the
        // fire verdict fails and the run goes on to its end.
        PoutreIntegree integree;
        Execution e(projetIntegre());
    integree.brancher(e);
        e.app.project.DonneesFeu.CalculFeu = -1;
        e.app.project.DonneesFeu.EpaisseurProtection = 0;
        e.services.CalculIncendieKZTGWXYLM = [](ContexteCalcul& c, bool& verdict) {
            c.note << "fire\r\n";
            verdict = true;
            return 2;
        };
        EXPECT_EQ(e.executer(), IssueCalcul::Valide);
        EXPECT_TRUE(e.langue.plateforme.messages.empty());
        const std::string note = e.note();
        EXPECT_NE(note.find("fire\r\n\\T08\\GERREURCALCULFEU|\\g\r\n\r\n\\T08\\IT245\\i\r\n\r\n"),
                  std::string::npos);
        EXPECT_NE(note.find("\\GT339\r\n"), std::string::npos);  // the fire verdict, unsatisfied
    }
    {
        // The estimate of the duration takes the other entry.
        PoutreIntegree integree;
        Execution e(projetIntegre());
    integree.brancher(e);
        e.app.project.DonneesFeu.CalculFeu = -1;
        e.app.project.DonneesFeu.EstimationDuree = -1;
        e.app.project.DonneesFeu.EpaisseurProtection = 10;
        e.services.CalculIncendieKZTGWXYLM240 = [](ContexteCalcul&, bool& verdict) {
            verdict = true;
            return 0;
        };
        ASSERT_EQ(e.executer(), IssueCalcul::Valide);
        EXPECT_EQ(e.note().find("T245"), std::string::npos);
        EXPECT_NE(e.note().find("\\GT333, T337\r\n\r\n\\GT336\r\n\r\n\\GT338\r\n"), std::string::npos);
    }
}

TEST(CalculationRunPhases, SlimFloorFireByDefaultIsTheProgramsOwn) {
    // Both entries default to the fire calculation of the thermal models:
    // without a per-user folder its private work folder cannot be made; the
    // routine's box and reason, the driver's line in the note, and the run
    // goes on to its end.
    for (int estimation : {0, -1}) {
        PoutreIntegree integree;
        Execution e(projetIntegre());
        integree.brancher(e);
        e.app.project.DonneesFeu.CalculFeu = -1;
        e.app.project.DonneesFeu.EstimationDuree = estimation;
        EXPECT_EQ(e.executer(), IssueCalcul::Valide) << estimation;
        const std::vector<std::string> m = e.langue.messages();
        ASSERT_EQ(m.size(), 1u) << testing::PrintToString(m);
        EXPECT_TRUE(m[0].starts_with("PBNOMREPERTOIREINC|")) << m[0];
        EXPECT_NE(e.note().find("\\T08\\IPBNOMREPERTOIREINC|"), std::string::npos);
        EXPECT_NE(e.note().find("\\T08\\GERREURCALCULFEU|\\g"), std::string::npos);
    }
}

TEST(CalculationRunPhases, MinimumTransverseReinforcementOfTheSlab) {
    // rho_w,min = 0.08 sqrt(f_ck) / f_yk (EN 1992-1-1 9.2.2(5)) with C25/30
    // and f_yk 500 N/mm2: 0.08 x 5 / 500 = 0.0008, 0.08 %.
    Execution mixte(mixteNonEtaye());
    mixte.executer();
    EXPECT_NEAR(mixte.app.results.TauxArmaturesMin, 0.08, 1e-6);
    // A steel beam leaves the slab ratios alone.
    Execution acier(poutreAcier());
    acier.app.results.TauxArmaturesMin = -7;
    acier.executer();
    EXPECT_EQ(acier.app.results.TauxArmaturesMin, -7);
}

}  // namespace
}  // namespace zel
