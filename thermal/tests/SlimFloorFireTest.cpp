#include "thermal/SlimFloorFire.h"

#include "checks/tests/NoteFixture.h"
#include "core/Messages.h"
#include "core/TextFile.h"
#include "core/TextWrap.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"
#include "thermal/tests/FireProjectFixture.h"
#include "thermal/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace zel::thermal {
namespace {

// A stand-in of the solver and of the heated section: a field of known
// temperatures and resistances chosen by time step, every request recorded.
struct MoteurEssai final : MoteurThermique {
    DemandeThermique demande;
    int appels = 0;
    RetourMoteur retourCalcul;
    int pasCalcules = -1;  // -1: up to the end time asked
    // Node temperature: 20 degC plus the step, plus the row a tenth.
    std::function<double(int, int, int)> champ = [](int r, int, int k) { return 20.0 + k + 0.1 * r; };
    // Factor on every resistance at a step (1 the base values below).
    std::function<double(int)> facteur = [](int) { return 1.0; };
    // Base resistances: hogging 0.2 and sagging 0.25 MN.m, web 0.1 MN, welds 0.8 MN.
    double M6 = 0.2, M7 = 0.25, Fame = 0.1, Fsoudure = 0.8;
    RetourMoteur retourResistance;
    std::vector<std::tuple<int, RequeteResistance, double>> requetes;

    RetourMoteur calculer(const DemandeThermique& d) override {
        demande = d;
        ++appels;
        pas_ = pasCalcules >= 0 ? pasCalcules : static_cast<int>(std::lround(d.finHeures * 20)) + 1;
        if (std::filesystem::exists(d.dossier + "efth.dat"))
            modeleVu = true;
        if (d.progression)
            d.progression(0.5);
        return retourCalcul;
    }
    int pas() const override { return pas_; }
    double temperature(int r, int p, int k) const override {
        EXPECT_TRUE(r >= 1 && r <= demande.NombreRangeesNoeuds && p >= 1 && p <= demande.NoeudsParRangee &&
                    k >= 1 && k <= pas_);
        return champ(r, p, k);
    }
    RetourMoteur resistance(int k, RequeteResistance q, double f, ResistancesChauffees& s) override {
        requetes.emplace_back(k, q, f);
        const double a = facteur(k);
        // The web carries half of each moment.
        s.M6 = M6 * a * (0.5 + 0.5 * f);
        s.M7 = M7 * a * (0.5 + 0.5 * f);
        s.F8 = (q == RequeteResistance::Soudure ? Fsoudure : Fame) * a;
        return retourResistance;
    }
    // The steps checked, one shear request each, in order.
    std::vector<int> pasControles() const {
        std::vector<int> pas;
        for (const auto& [k, q, f] : requetes)
            if (q == RequeteResistance::Cisaillement)
                pas.push_back(k);
        return pas;
    }
    int nombre(RequeteResistance requete, bool reduite = false) const {
        int n = 0;
        for (const auto& [k, q, f] : requetes)
            n += q == requete && (!reduite || f != 1.0) ? 1 : 0;
        return n;
    }
    bool modeleVu = false;

private:
    int pas_ = 0;
};

TextesFeu textesFeu() {
    TextesFeu t;
    for (int n = 1; n <= NombreTextesFeu; ++n)
        t.Textes[n] = "F" + std::to_string(n);
    return t;
}

// The language file of the test: every key of the shipped English file reads
// "KEY|$", so that a test sees which box was shown with which detail.
class LangueCles {
public:
    LangueCles() {
        std::ofstream f(dossier_.file("ZEL_UK.MSG"), std::ios::binary);
        f << "Test texts\r\n";
        for (const std::string& ligne : readTextLines(std::string(ZEL_TEST_SHARE_DIR) + "ZEL_UK.MSG")) {
            const size_t sep = ligne.find(" : ");
            if (!ligne.starts_with("#") && sep != std::string::npos)
                f << ligne.substr(0, sep) << " : " << ligne.substr(0, sep) << "|$\r\n";
        }
    }
    const std::string dossier() const { return dossier_.folder(); }

private:
    test::ScratchFolder dossier_;
};

struct Essai {
    HeadlessPlatform plateforme;
    ScopedPlatform portee{plateforme};
    LangueCles cles;
    ScopedLanguageFiles langue{cles.dossier(), "UK"};
    test::ScratchFolder utilisateur;
    ProjectData projet = essai::projetGWX();
    Settings reglages;
    RunState etat;
    Results resultats;
    TextesNote textesNote = textesNumerotes();
    TextesFeu textes = textesFeu();
    MotsNoteFeu mots{"Temps", "minute", ""};
    std::ostringstream note;
    EtatCalculThermique thermique;
    MoteurEssai moteur;
    std::string base = fixture::Base;

    // Combination 1 active with F1 = 1 on the permanent case given.
    explicit Essai(const std::function<double(double)>& V = [](double) { return 0.0; },
                   const std::function<double(double)>& M = [](double x) { return 5e5 * x * (600 - x) / 90000; }) {
        etat.RepApplicationData = utilisateur.folder();
        etat.ModeAutomatique = -1;
        resultats = essai::storeFeu(V, M);
        projet.CombinaisonsFEU[1].Active = -1;
        projet.CombinaisonsFEU[1].Facteurs[1] = 1;
    }
    IssueIncendieIntegre lancer(bool& verdict, bool scan = false) {
        EnvironnementIncendieIntegre env{projet, reglages, etat,     resultats, textesNote,
                                         textes, mots,     note,     thermique, moteur,
                                         base};
        return scan ? CalculIncendieKZTGWXYLM240(env, verdict) : CalculIncendieKZTGWXYLM(env, verdict);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const RecordedMessage& r : plateforme.messages)
            m.push_back(r.text);
        return m;
    }
    int blocs(int genreTexte) const {
        const std::string titre = "\\T08\\G\\LF" + std::to_string(genreTexte) + "\\l\\g";
        int n = 0;
        for (size_t i = note.str().find(titre); i != std::string::npos; i = note.str().find(titre, i + 1))
            ++n;
        return n;
    }
};

// The moment of the fixture peaks at mid-span: 5e5 x 300 x 300 / 90000 =
// 5e5 daN.cm = 50 000 N.m, against M_fi,Rd(+) = 0.25 MN.m x factor.
constexpr double MomentMax = 5e4;  // N.m

TEST(SlimFloorFire, EndTimeAndRequiredStepByClass) {
    // End time (R + 3) / 60 h; the step of minute R is R / 3 + 1.
    struct Cas {
        const char* classe;
        double fin;
        int pas;
    } cas[] = {{"R30", 0.55, 11}, {"R60", 1.05, 21}, {"R240", 4.05, 81}};
    for (const Cas& c : cas) {
        Essai e;
        e.projet.DonneesFeu.DureeExigee = c.classe;
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict).code, 0) << testing::PrintToString(e.messages());
        EXPECT_TRUE(verdict) << c.classe;
        EXPECT_DOUBLE_EQ(e.moteur.demande.finHeures, c.fin) << c.classe;
        EXPECT_EQ(e.moteur.pasControles(), std::vector<int>{c.pas}) << c.classe;
        EXPECT_EQ(e.moteur.demande.codeModele, 10);
        EXPECT_TRUE(e.moteur.modeleVu);
    }
    // The scan always runs 4 hours.
    Essai e;
    bool verdict = false;
    e.lancer(verdict, true);
    EXPECT_DOUBLE_EQ(e.moteur.demande.finHeures, 4.0);
}

TEST(SlimFloorFire, StrengthsHandedToTheResistance) {
    // By the thickness steps of EN 10025-2 Table 7, as at normal temperature:
    // the profile's S355 at 1.5 cm 355 MPa; a plate of 2 cm (over 16 mm) in
    // S235 225 MPa, in S355 345 MPa; C30/37: 30 MPa; bars 500.
    for (bool scan : {false, true}) {
        Essai e;
        e.projet.Renfort.NuanceRenfort = "S235";
        bool verdict = false;
        e.lancer(verdict, scan);
        const std::array<double, 8> attendu = {225, 355, 355, 355, 500, 30, 30, 0};
        for (size_t i = 0; i < 8; ++i)
            EXPECT_NEAR(e.moteur.demande.resistances[i], attendu[i], 1e-9) << i << " scan " << scan;
    }
    {
        Essai e;
        bool verdict = false;
        e.lancer(verdict);
        EXPECT_NEAR(e.moteur.demande.resistances[0], 345, 1e-9);
        // 16 mm is the last thickness of the first step: 355.
        Essai mince;
        mince.projet.Renfort.EpaisseurRenfort = 1.6;
        mince.lancer(verdict);
        EXPECT_NEAR(mince.moteur.demande.resistances[0], 355, 1e-9);
    }
    // A YLM has no plate: its profile's fy in both routines.
    for (bool scan : {false, true}) {
        Essai e;
        e.projet.TypePoutre = 6;
        e.projet.Profil.Largeur = 30, e.projet.Profil.LargeurSemelleSuperieure = 18, e.projet.Profil.EpaisseurAme = 1;
        e.projet.PoutreIntegree.LargeurAppui = 8;
        e.projet.Renfort.NuanceRenfort = "S235";
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict, scan).code, 0) << testing::PrintToString(e.messages());
        EXPECT_NEAR(e.moteur.demande.resistances[0], 355, 1e-9) << scan;
        EXPECT_EQ(e.moteur.demande.codeModele, 30);
    }
}

// What the floor gives the resistance reaches the heated section, and the
// note says what the bending resistance counts (the test's language file
// prints each key with its insert). GWX bp 42, Ls 7 (cm): over precast units
// the infill w0 = 42 - 2 x 7 = 28 cm from x 0.28 to 0.56 m of the model,
// and the floor the model assumes, bearing 7 cm; under a solid slab the
// whole model, 2 x 42 = 84 cm, but on an edge beam only the side of the
// floor. Two 16 mm bars each side: 4 pi 1.6^2 / 4 =
// 8.0425 cm2.
TEST(SlimFloorFire, WhatTheFloorGivesTheResistanceAndTheNote) {
    {
        Essai e;
        e.projet.TypeDalle = 4;
        e.projet.DonneesFeu.NombreArmaturesFeu = 2, e.projet.DonneesFeu.DiametreArmaturesFeu = 1.6;
        e.projet.DonneesFeu.XArmaturesFeu = 6, e.projet.DonneesFeu.YArmaturesFeu = 4;
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict).code, 0) << testing::PrintToString(e.messages());
        ASSERT_TRUE(e.moteur.demande.betonCompte.has_value());
        EXPECT_NEAR(e.moteur.demande.betonCompte->first, 0.28, 1e-12);
        EXPECT_NEAR(e.moteur.demande.betonCompte->second, 0.56, 1e-12);
        EXPECT_NEAR(e.moteur.demande.aireArmatures, 8.0424772e-4, 1e-10);
        const std::string n = e.note.str();
        EXPECT_NE(n.find("\\T08\\IFEUCOMPTEREMPLISSAGE|28.0\\i"), std::string::npos) << n;
        EXPECT_NE(n.find("\\T08\\IFEUPLANCHERPREFABRIQUE|7.0\\i"), std::string::npos);
        EXPECT_EQ(n.find("FEUCOMPTEDALLE"), std::string::npos);
        // Once, before the first combination.
        EXPECT_LT(n.find("FEUCOMPTEREMPLISSAGE"), n.find("\\G" + e.textes.TexteCombinaisonFeu() + " :"));
        EXPECT_EQ(n.find("FEUCOMPTEREMPLISSAGE", n.find("FEUCOMPTEREMPLISSAGE") + 1), std::string::npos);
    }
    {
        Essai e;
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict).code, 0);
        EXPECT_FALSE(e.moteur.demande.betonCompte.has_value());
        EXPECT_EQ(e.moteur.demande.aireArmatures, 0);
        const std::string n = e.note.str();
        EXPECT_NE(n.find("\\T08\\IFEUCOMPTEDALLE|84.0\\i"), std::string::npos) << n;
        EXPECT_EQ(n.find("FEUPLANCHERPREFABRIQUE"), std::string::npos);
        EXPECT_EQ(n.find("FEUCOMPTEDALLERIVE"), std::string::npos);
    }
    // An edge beam under the same slab: its plate is flush with the free
    // tip of its flange, at x 42 - 20 / 2 = 32 cm in the model, which
    // centres the plate; from there to the model's end on the slab side, 84
    // cm: 52 cm.
    Essai e;
    e.projet.PoutreDeRive = -1;
    bool verdict = false;
    ASSERT_EQ(e.lancer(verdict).code, 0) << testing::PrintToString(e.messages());
    ASSERT_TRUE(e.moteur.demande.betonCompte.has_value());
    EXPECT_NEAR(e.moteur.demande.betonCompte->first, 0.32, 1e-12);
    EXPECT_NEAR(e.moteur.demande.betonCompte->second, 0.84, 1e-12);
    const std::string n = e.note.str();
    EXPECT_NE(n.find("\\T08\\IFEUCOMPTEDALLERIVE|52.0\\i"), std::string::npos) << n;
    EXPECT_EQ(n.find("FEUCOMPTEDALLE|"), std::string::npos);
}

TEST(SlimFloorFire, OneFailingCombinationFailsTheBeamAndGetsItsDurationSearched) {
    // Combination 1 at 6 x the moment (300 000 N.m > 250 000) fails,
    // combination 3 at 1 x passes; only combination 1 is searched.
    Essai e;
    e.projet.CombinaisonsFEU[1].Facteurs[1] = 6;
    e.projet.CombinaisonsFEU[3].Active = -1;
    e.projet.CombinaisonsFEU[3].Facteurs[1] = 1;
    bool verdict = true;
    ASSERT_EQ(e.lancer(verdict).code, 0);
    EXPECT_FALSE(verdict);
    EXPECT_EQ(e.blocs(62), 2);  // each at R60
    EXPECT_EQ(e.blocs(61), 1);  // the search of combination 1
    // Both combinations passing: True.
    Essai b;
    b.projet.CombinaisonsFEU[3].Active = -1;
    b.projet.CombinaisonsFEU[3].Facteurs[1] = 1;
    verdict = false;
    b.lancer(verdict);
    EXPECT_TRUE(verdict);
    EXPECT_EQ(b.blocs(61), 0);
}

TEST(SlimFloorFire, DurationSearchStepsBackFromTheFirstFailingDuration) {
    struct Cas {
        const char* nom;
        int dernierPasse;         // the last step whose resistances carry the moment
        std::vector<int> pas;     // the steps checked
        const char* duree;        // as the search block prints it
    } cas[] = {
        // Passes at 30, fails at 60 (R60): searched from step 20 (57 min) down
        // to the first passing step 15, 42 minutes.
        {"pass 30 fail 60", 15, {21, 1, 6, 11, 21, 20, 19, 18, 17, 16, 15}, "F32  42 F33"},
        // Fails already at minute 0: duration 0, no backward pass.
        {"fail at 0", 0, {21, 1}, "F32  0 minute"},
    };
    for (const Cas& c : cas) {
        Essai e;
        const int dernier = c.dernierPasse;
        // 0.1 below the moment: 25 000 N.m < 50 000 N.m fails.
        e.moteur.facteur = [dernier](int k) { return k <= dernier ? 1.0 : 0.1; };
        bool verdict = true;
        ASSERT_EQ(e.lancer(verdict).code, 0) << c.nom;
        EXPECT_FALSE(verdict) << c.nom;
        EXPECT_EQ(e.moteur.pasControles(), c.pas) << c.nom;
        EXPECT_NE(e.note.str().find(c.duree), std::string::npos) << c.nom << "\n" << e.note.str();
    }
}

TEST(SlimFloorFire, ShearReducesTheMomentOnlyAboveHalfItsResistance) {
    // V_fi,Rd = 0.1 MN x 1e6 / sqrt 3 = 57 735 N. The web's factor 1 - rho,
    // rho = (2 V_Ed / V_fi,Rd - 1)^2 (EN 1993-1-1 6.2.8 (3)), at most 1.
    const double VRd = 0.1 * 1e6 / std::sqrt(3.0);
    struct Cas {
        const char* nom;
        double V;       // daN at every point
        int reduites;   // bending requests with a reduced web
        double facteur; // the web's factor asked
    } cas[] = {
        {"exactly half", VRd / 2 / 10, 0, 1},
        {"three quarters", 0.75 * VRd / 10, 12, 1 - 0.25},
        // Failing, it is checked again at minute 0: two checks of 12 points.
        {"above the resistance", 1.5 * VRd / 10, 24, 0},
    };
    for (const Cas& c : cas) {
        const double V = c.V;
        Essai e([V](double) { return V; });
        // The half exactly as the routine forms it: |V| x 10 against 0.5 V_fi,Rd.
        if (c.reduites == 0) {
            ASSERT_FALSE(std::abs(V) * 10 > 0.5 * VRd);
        }
        bool verdict = false;
        e.lancer(verdict);
        EXPECT_EQ(e.moteur.nombre(RequeteResistance::Flexion, true), c.reduites) << c.nom;
        for (const auto& [k, q, f] : e.moteur.requetes)
            if (q == RequeteResistance::Flexion && f != 1.0) {
                EXPECT_NEAR(f, c.facteur, 1e-12) << c.nom;
            }
    }
}

// At a simple support no moment acts: the point takes its sagging resistance,
// and the note files it under (+), also where the analysis leaves there a
// round-off below 0 (1e-9 daN.cm, a hundred-thousandth of the span's 5e5
// being 5 daN.cm). The stand-in's hogging resistance (0.4 MN.m) is above its
// sagging one (0.25 MN.m), as over a plate in compression.
// V_fi,Rd = 0.1 MN / sqrt 3 = 57 735 N; V_Ed = 40 kN at the support gives
// rho = (2 x 40 000 / 57 735 - 1)^2 = 0.148718 (EN 1993-1-1 6.2.8 (3)), the
// web at 1 - rho = 0.851282, and the stand-in's reduced sagging moment
// 0.25 x (0.5 + 0.5 x 0.851282) = 0.231410 MN.m (0.370256 if it were hogging).
TEST(SlimFloorFire, ASupportWithoutMomentTakesItsSaggingResistance) {
    for (const double arrondi : {0.0, -1e-9, 1e-9}) {
        SCOPED_TRACE(arrondi);
        Essai e([](double x) { return 4000 * (300 - x) / 300; },
                [arrondi](double x) { return 5e5 * x * (600 - x) / 90000 + arrondi; });
        e.moteur.M6 = 0.4;
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict).code, 0) << testing::PrintToString(e.messages());
        EXPECT_TRUE(verdict);
        const std::string n = e.note.str();
        EXPECT_NE(n.find("\\T08M\\-V,fi,Rd\\=(+) =\\D23 231.41\\t kN.m (x =  0.000 m)"), std::string::npos) << n;
        // The largest sagging moment keeps its own resistance, 0.25 MN.m.
        EXPECT_NE(n.find("\\T08M\\-fi,Rd,max\\=(+) =\\D23 250.00\\t kN.m"), std::string::npos) << n;
    }
}

TEST(SlimFloorFire, RatioOfExactlyOneFailsAndZeroResistancesGiveNoInfinity) {
    // M_fi,Rd(+) = 0.25 MN.m = 250 000 N.m: a peak of 2.5e6 daN.cm is a ratio of 1;
    // a hogging moment takes M_fi,Rd(-) = 0.2 MN.m, 2.0e6 daN.cm.
    struct Cas {
        const char* nom;
        double pic;      // daN.cm at mid-span
        double facteur;  // on every resistance
        bool passe;
    } cas[] = {
        {"ratio 1", 2.5e6, 1, false},
        {"just below", 2.4999e6, 1, true},
        {"hogging ratio 1", -2.0e6, 1, false},
        {"hogging just below", -1.9999e6, 1, true},
        {"demand on no resistance", 1e5, 0, false},
        {"no demand, no resistance", 0, 0, true},
    };
    for (const Cas& c : cas) {
        const double pic = c.pic;
        Essai e([](double) { return 0.0; }, [pic](double x) { return pic * x * (600 - x) / 90000; });
        const double f = c.facteur;
        e.moteur.facteur = [f](int) { return f; };
        bool verdict = !c.passe;
        ASSERT_EQ(e.lancer(verdict).code, 0) << c.nom << testing::PrintToString(e.messages());
        EXPECT_EQ(verdict, c.passe) << c.nom;
        EXPECT_EQ(e.note.str().find("inf"), std::string::npos) << c.nom;
        EXPECT_EQ(e.note.str().find("nan"), std::string::npos) << c.nom;
    }
}

TEST(SlimFloorFire, WeldThroatOfThePlate) {
    // The welds carry 0.8 MN over the longer distance from mid-span to an
    // end, 300 cm: 800 000 / (2 x 3) = 133 333 N/m each. At the weld's
    // temperature (below 300 degC, k_w 1) an S355 fillet (fu 470 MPa,
    // beta_w 0.9, EN 1993-1-8 4.5.3.3) resists 470 / (sqrt 3 x 0.9) = 301.5
    // N/mm2 x a: a >= 133 333 / 301 500 / 1000 m = 0.044 cm, so the 0.3 cm
    // start holds, and the throat of the design at 20 degC governs when larger.
    struct Cas {
        int type;
        double gorge20;
        int requetes;
        const char* ligne;
    } cas[] = {{3, 0.5, 1, "F42\\g 5.0\\t mm"}, {3, 0.2, 1, "F42\\g 3.0\\t mm"}, {6, 0.5, 0, nullptr}};
    for (const Cas& c : cas) {
        Essai e;
        e.resultats.GorgeSoudure = c.gorge20;
        if (c.type == 6) {
            e.projet.TypePoutre = 6;
            e.projet.Profil.Largeur = 30, e.projet.Profil.LargeurSemelleSuperieure = 18;
            e.projet.Profil.EpaisseurAme = 1, e.projet.PoutreIntegree.LargeurAppui = 8;
        }
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict).code, 0) << testing::PrintToString(e.messages());
        EXPECT_TRUE(verdict);
        EXPECT_EQ(e.moteur.nombre(RequeteResistance::Soudure), c.requetes) << c.type;
        if (c.ligne) {
            EXPECT_NE(e.note.str().find(c.ligne), std::string::npos) << e.note.str();
        }
    }
    // No moment anywhere: no weld demand, the throat of the design at 20 degC.
    Essai e([](double) { return 0.0; }, [](double) { return 0.0; });
    e.resultats.GorgeSoudure = 0.4;
    bool verdict = false;
    ASSERT_EQ(e.lancer(verdict).code, 0) << testing::PrintToString(e.messages());
    EXPECT_EQ(e.moteur.nombre(RequeteResistance::Soudure), 0);
    EXPECT_NE(e.note.str().find("F42\\g 4.0\\t mm"), std::string::npos) << e.note.str();
}

TEST(SlimFloorFire, AWeldNoThroatCanMakeFailsTheCombination) {
    // The welds of a 6 m span carry F over 300 cm: F / (2 x 3 m) per weld.
    // Below 300 degC (k_w 1) an S355 fillet resists 470 / (sqrt 3 x 0.9 x
    // 1.25) x 1.25 / 1.0 = 301.5 N/mm2 (EN 1993-1-8 4.5.3.3, EN 1993-1-2
    // Annex D), so 301 500 N/m per mm of throat, and the throat stops at the
    // 15 mm flange (thinner than the 20 mm plate): at most 4.52e6 N/m.
    // 24 MN: 4.0e6 N/m needs 13.27 mm, made with 13.3 mm; 30 MN: 5.0e6 N/m
    // would need 16.6 mm, more than the flange, so the weld cannot carry the
    // plate's force at any time and the beam does not pass.
    struct Cas {
        double F;  // MN
        bool scan;
        bool passe;
        std::vector<int> pas;  // the steps checked
    } cas[] = {
        {24, false, true, {21}},
        {30, false, false, {21, 1}},  // failing already at minute 0: no backward pass
        {24, true, true, {1, 6, 11, 21, 31, 41, 61, 81, 81, 21}},
        {30, true, false, {1, 1, 21}},
    };
    for (const Cas& c : cas) {
        Essai e;
        e.moteur.Fsoudure = c.F;
        bool verdict = !c.passe;
        ASSERT_EQ(e.lancer(verdict, c.scan).code, 0) << testing::PrintToString(e.messages());
        EXPECT_EQ(verdict, c.passe) << c.F << " scan " << c.scan;
        EXPECT_EQ(e.moteur.pasControles(), c.pas) << c.F << " scan " << c.scan;
        // The block at R60 closes with the verdict's line, the throat only when made.
        EXPECT_EQ(e.note.str().find("F42\\g 13.3\\t mm") != std::string::npos, c.passe) << e.note.str();
        EXPECT_EQ(e.note.str().find("\\T08\\GF28") != std::string::npos, !c.passe) << e.note.str();
    }
}

TEST(SlimFloorFire, NothingToCheckGoesIntoTheNote) {
    // No active fire combination, or a class outside R15..R240: no model,
    // no solver, the reason in the note and no summary of ratios never
    // worked out, the verdict False, no error.
    struct Cas {
        const char* nom;
        bool active;
        const char* classe;
        const char* raison;
    } cas[] = {{"no combination", false, "R60", "FEUSANSCOMBINAISON|"},
               {"class R45", true, "R45", "FEUCLASSEHORSLIMITES|"},
               {"no class", true, "", "FEUCLASSEHORSLIMITES|"}};
    for (bool scan : {false, true})
        for (const Cas& c : cas) {
            Essai e;
            e.projet.CombinaisonsFEU[1].Active = c.active ? -1 : 0;
            e.projet.DonneesFeu.DureeExigee = c.classe;
            bool verdict = true;
            EXPECT_EQ(e.lancer(verdict, scan).code, 0) << c.nom;
            EXPECT_FALSE(verdict) << c.nom;
            EXPECT_EQ(e.moteur.appels, 0) << c.nom;
            EXPECT_NE(e.note.str().find(c.raison), std::string::npos) << c.nom;
            EXPECT_EQ(e.note.str().find(",fi,max"), std::string::npos) << c.nom;
            EXPECT_TRUE(std::filesystem::is_empty(e.utilisateur.folder())) << c.nom;
        }
}

TEST(SlimFloorFire, EachFailureHasItsCodeAndMessage) {
    const fixture::BaseSansLaineRoche sansLaine;
    // A damaged database: the concrete's second row repeats 20 degC.
    const test::ScratchFolder dossierBase;
    const std::string abimee = dossierBase.file(NomBaseMateriauxThermiques);
    writeAllBytes(abimee, "damaged\r\n#CONCRETE_N\r\nT\r\n2,1\r\n20,1.6\r\n20,1.5\r\n20,0\r\n");
    const std::string ligneAbimee =
        "MATERIAUTHERMIQUEILLISIBLE|PARTIEBETON| (" + abimee +
        ", line 6: a temperature above the row before (20) was expected, not \"20\")";
    struct Cas {
        const char* nom;
        std::function<void(Essai&)> preparer;
        int code;
        const char* cle;
        bool solveur;  // the solver was run
    } cas[] = {
        {"slab with a haunch", [](Essai& e) { e.projet.TypeDalle = 3; }, 102, "FEUINTEGRESANSMODELE|T24", false},
        // The box names the part of the floor, not the database's key.
        {"precast units without rock wool",
         [&](Essai& e) {
             e.projet.TypeDalle = 4;
             e.base = sansLaine.chemin;
         },
         102,
         "MATERIAUTHERMIQUEABSENT|PARTIELAINEROCHE|", false},
        // The box names the file, the line and the value that stop the run.
        {"a repeated row in the database", [&](Essai& e) { e.base = abimee; }, 102, ligneAbimee.c_str(), false},
        {"a profile above the slab", [](Essai& e) { e.projet.EpaisseurDalle = 15; }, 102,
         "MODELETHERMIQUEECHOUE|", false},
        {"no per-user folder", [](Essai& e) { e.etat.RepApplicationData = e.utilisateur.file("none/"); }, 101,
         "PBNOMREPERTOIREINC|", false},
        {"solver fails",
         [](Essai& e) { e.moteur.retourCalcul = {StatutMoteur::Echec, "no convergence"}; }, 103,
         "CALCULTHERMIQUEECHOUE|no convergence", true},
        {"field too short", [](Essai& e) { e.moteur.pasCalcules = 20; }, 103, "CALCULTHERMIQUEECHOUE|", true},
        {"resistance fails", [](Essai& e) { e.moteur.retourResistance = {StatutMoteur::Echec, "no axis"}; }, 104,
         "RESISTANCEFEUECHOUEE|no axis", true},
        {"negative resistance", [](Essai& e) { e.moteur.M7 = -1; }, 104, "RESISTANCEFEUECHOUEE|", true},
        {"run-time error", [](Essai& e) { e.resultats.AbscissesPoints.redim(1, 2); }, 105,
         "ERREURCALCULFEUINTEGRE|[CalculIncendieKZTGWXYLM]: ", true},
    };
    for (const Cas& c : cas) {
        Essai e;
        c.preparer(e);
        bool verdict = true;
        const IssueIncendieIntegre issue = e.lancer(verdict);
        EXPECT_EQ(issue.code, c.code) << c.nom;
        ASSERT_EQ(e.messages().size(), 1u) << c.nom << testing::PrintToString(e.messages());
        EXPECT_TRUE(e.messages()[0].starts_with(c.cle)) << c.nom << ": " << e.messages()[0];
        EXPECT_EQ(e.moteur.appels, c.solveur ? 1 : 0) << c.nom;
        EXPECT_FALSE(verdict) << c.nom;
        // The same reason closes the fire part of the note, in lines that
        // fit the page (a long path is cut).
        std::string raison;
        for (const std::string& ligne : wrapText(e.messages()[0], CaracteresLigneNote))
            raison += "\\T08\\I" + ligne + "\\i\r\n";
        EXPECT_TRUE(e.note.str().ends_with(raison + "\r\n")) << c.nom << ": " << e.note.str();
    }
    // A routine not part of the program yet: no box, the caller says so.
    Essai e;
    e.moteur.retourResistance = {StatutMoteur::Indisponible, "CRMST"};
    bool verdict = false;
    const IssueIncendieIntegre issue = e.lancer(verdict);
    EXPECT_EQ(issue.code, 0);
    EXPECT_EQ(issue.indisponible, "CRMST");
    EXPECT_TRUE(e.messages().empty());
}

TEST(SlimFloorFire, PrivateWorkFolderRemovedUnlessDebugging) {
    for (int dump : {0, 1}) {
        Essai e;
        e.reglages.Dump = dump;
        bool verdict = false;
        ASSERT_EQ(e.lancer(verdict).code, 0);
        const std::string dossier = e.moteur.demande.dossier;
        EXPECT_TRUE(dossier.starts_with(e.utilisateur.folder())) << dossier;
        EXPECT_NE(dossier, e.utilisateur.folder());
        EXPECT_EQ(std::filesystem::exists(dossier + "efth.dat"), dump != 0) << dossier;
    }
}

TEST(SlimFloorFire, ProgressShownOnlyWhenAttended) {
    Essai e;
    e.etat.ModeAutomatique = 0;
    e.moteur.facteur = [](int k) { return k <= 15 ? 1.0 : 0.1; };
    bool verdict = false;
    e.lancer(verdict);
    const std::vector<int>& p = e.plateforme.progress;
    ASSERT_GE(p.size(), 5u);
    // The solver moves the bar from 10 to 40: half-way is 25.
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 25);
    EXPECT_EQ(p[2], 40);
    // Combination 1, pattern 1: 100 / 9 + 20 = 31.1.
    EXPECT_EQ(p[3], 31);
    // The backward pass from step 20: (21 - 20) x 40 / 21 + 60 = 61.9.
    EXPECT_EQ(p[4], 62);
    ASSERT_GE(e.plateforme.captions.size(), 3u);
    EXPECT_EQ(e.plateforme.captions[0], "F58");
    EXPECT_EQ(e.plateforme.captions[1], "F59");
    EXPECT_EQ(e.plateforme.captions[2], "F60 57 F33");
    Essai a;
    a.lancer(verdict);
    EXPECT_TRUE(a.plateforme.progress.empty());
    EXPECT_TRUE(a.plateforme.captions.empty());
}

TEST(SlimFloorFireScan, DurationFoundThenTheCheckAtTheRequiredDuration) {
    struct Cas {
        const char* nom;
        const char* classe;
        int dernierPasse;
        std::vector<int> pas;
        bool passe;
        int blocsScan, blocsR;
    } cas[] = {
        // Passing at every standard duration: step 81 again, 240 minutes,
        // then the check at R.
        {"all pass", "R60", 81, {1, 6, 11, 21, 31, 41, 61, 81, 81, 21}, true, 1, 1},
        // Passes at 60, fails at 90 (R90): searched from step 30 (87 min)
        // down to 20; 72 minutes (step 25); the check at 90 fails.
        {"72 of R90", "R90", 25, {1, 6, 11, 21, 31, 30, 29, 28, 27, 26, 25, 31}, false, 1, 1},
        // R60 found 60 minutes: no second check.
        {"60 of R60", "R60", 21, {1, 6, 11, 21, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21}, true, 1, 0},
        // Failing at minute 0: 0 minutes, then the check at R.
        {"fails at 0", "R30", 0, {1, 1, 11}, false, 1, 1},
    };
    for (const Cas& c : cas) {
        Essai e;
        e.projet.DonneesFeu.DureeExigee = c.classe;
        const int dernier = c.dernierPasse;
        e.moteur.facteur = [dernier](int k) { return k <= dernier ? 1.0 : 0.1; };
        bool verdict = !c.passe;
        ASSERT_EQ(e.lancer(verdict, true).code, 0) << c.nom;
        EXPECT_EQ(verdict, c.passe) << c.nom;
        EXPECT_EQ(e.moteur.pasControles(), c.pas) << c.nom;
        EXPECT_EQ(e.blocs(61), c.blocsScan) << c.nom;
        EXPECT_EQ(e.blocs(62), c.blocsR) << c.nom;
        // The scan's block first.
        if (c.blocsR == 1) {
            EXPECT_LT(e.note.str().find("\\LF61"), e.note.str().find("\\LF62")) << c.nom;
        }
    }
}

TEST(SlimFloorFireScan, ProgressOfTheCheckAtRAccumulates) {
    Essai e;
    e.etat.ModeAutomatique = 0;
    e.projet.DonneesFeu.DureeExigee = "R90";
    e.moteur.facteur = [](int k) { return k <= 25 ? 1.0 : 0.1; };
    bool verdict = false;
    e.lancer(verdict, true);
    const std::vector<int>& p = e.plateforme.progress;
    ASSERT_GE(p.size(), 2u);
    // The backward pass stops at step 25: (80 - 25) x 40 / 80 + 60 = 87.5,
    // 88 to the even; then + 1 x 100 x 1 / 9 = 99.1, 99.
    EXPECT_EQ(p[p.size() - 2], 88);
    EXPECT_EQ(p.back(), 99);
}

}  // namespace
}  // namespace zel::thermal
