// The fire design of a bare steel beam end to end on the IPE 300 fixture: the
// duration and thickness searches against the heating run on its own and the
// critical temperature, a fixture product's thickness interpolated by hand,
// the early ends, the verdict and the note lines on "T<n>" fire texts.

#include "fire/SteelFireDesign.h"

#include "SteelBeamFixture.h"
#include "fire/tests/FireBeamFixture.h"
#include "core/Messages.h"
#include "data/generator/Catalogues.h"
#include "fire/CriticalTemperature.h"
#include "fire/SteelHeating.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zel;

namespace {

// A language file whose fire text n reads "T<n>", with the keyed texts the
// design prints.
class LangueFeu {
public:
    LangueFeu()
        : dossier_(std::filesystem::temp_directory_path().string() + "/zel-steel-fire-" +
                   std::to_string(::getpid()) + "/") {
        std::filesystem::create_directories(dossier_);
        std::ofstream f(dossier_ + "ZEL_UK.MSG", std::ios::binary);
        f << "NOTEFEUTEMPS : Temps\r\nNOTEFEUMINUTE : minute\r\n";
        f << "RESISTANCEFEUNULLE : Nothing at $\r\nMUCRNONCALCULE : No MuCr $\r\n";
        f << "AUCUNECOMBINAISONFEU : No combination\r\n";
        f << "PRODUITHORSCATALOGUE : Not in the catalogue: $\r\n";
        f << "#CALCULFEU\r\n";
        for (int n = 1; n <= NombreTextesFeu; ++n)
            f << "T" << n << "\r\n";
    }
    ~LangueFeu() { std::filesystem::remove_all(dossier_); }
    const std::string& dossier() const { return dossier_; }

private:
    std::string dossier_;
};

// A generic protection of constant properties: c_p 1000 J/kgK, lambda_p
// 0.12 W/mK, rho_p 300 kg/m3.
BoundedArray2<double> courbeConstante(double valeur) {
    BoundedArray2<double> c(0, 1, 0, 1);
    c(0, 0) = 20;
    c(0, 1) = 1200;
    c(1, 0) = c(1, 1) = valeur;
    return c;
}

// A spray "Fixture" assessed for 30 and 60 min: S 150 and 250 m-1 against
// 500 and 700 degC; at 60 min the thickness is 30 - 0.05 (theta - 500) + 0.1
// (S - 150) mm, at 30 min 10 mm less.
CatalogueProduitsProtection catalogueEssai() {
    CatalogueProtection c;
    for (int d : {30, 60}) {
        ProduitProtection p;
        p.TypeProduit = ProduitFlocage;
        p.Duree = d;
        p.Nom = "Fixture";
        p.Temperatures = {500, 700};
        p.Massivetes = {150, 250};
        const double b = d == 60 ? 30 : 20;
        p.Epaisseurs = {b, b - 10, b + 10, b};
        c.Produits.push_back(p);
    }
    return CatalogueProduitsProtection(c);
}

struct Conception {
    LangueFeu langue;
    HeadlessPlatform plateforme;
    ScopedPlatform installee{plateforme};
    ScopedLanguageFiles fichiers{langue.dossier(), "UK"};
    ProjectData projet = poutreAcierFeu();
    Settings reglages;
    RunState etat;
    Results resultats;
    TextesNote textesNote;
    TextesFeu textes;
    std::ostringstream note;
    EtatFeu feu;
    CatalogueProduitsProtection produits = catalogueEssai();

    // The IPE 300 over 6 m loaded to mu0 M_Rk / 0.7 at mid-span (three faces).
    explicit Conception(double mu0 = 0.5) {
        reglages.Eta = 1;
        etat.ModeAutomatique = -1;
        charger(mu0);
        projet.CourbeCp = courbeConstante(1000);
        projet.CourbeLambda = courbeConstante(0.12);
        projet.CourbeRho = courbeConstante(300);
    }
    void charger(double mu0) {
        resultats = chargeUniformeFeu(projet, chargePourMoment(projet, mu0 * mpl() / 0.7));
    }
    double mpl() const { return projet.Profil.ModulePlastiqueY * 2350; }
    IssueIncendieAcier concevoir() {
        EnvironnementFeu env{projet, reglages, etat, resultats, textesNote, textes, note, feu, produits};
        bool verdict = false;
        CalculIncendieAcier(env, verdict);
        EnvironnementFeu env2{projet, reglages, etat, resultats, textesNote, textes, note2, feu2, produits};
        IssueIncendieAcier issue = ConceptionIncendieAcier(env2);
        EXPECT_EQ(issue.verdict, verdict);
        return issue;
    }
    // The critical temperature by the search tested on its own.
    double temperatureCritique(double protege) {
        const ContexteResistanceFeu c = contexteFeu(projet);
        const PoutreFeu p{c, resultats, 2350, 0, mpl()};
        return CalculTemperatureCritique(p, 1, 1, protege);
    }
    // The steel after `duree` min under `epaisseur` mm, heated on its own.
    double chauffer(double epaisseur, double duree) {
        EtatFeu e;
        EchauffementAcier(e, DonneesEchauffementProjet(projet, produits), epaisseur, duree, 0);
        return e.TemperatureAcierFeu;
    }
    // The last minute, from 1 up, at which the steel under `epaisseur` mm stays
    // at or below its critical temperature (each heated on its own).
    int dureeAtteinte(double epaisseur, double protege) {
        const double critique = temperatureCritique(protege);
        int duree = 0;
        for (int d = 1; d <= 240 && chauffer(epaisseur, d) <= critique; ++d)
            duree = d;
        return duree;
    }
    std::ostringstream note2;
    EtatFeu feu2;
};

TEST(CalculIncendieAcier, BareSteelReachesTheLastMinuteBelowItsCriticalTemperature) {
    Conception c;
    const double critique = c.temperatureCritique(0);
    int attendue = 0;
    for (int d = 1; d <= 240 && c.chauffer(0, d) <= critique; ++d)
        attendue = d;
    ASSERT_GT(attendue, 5);
    const IssueIncendieAcier issue = c.concevoir();
    ASSERT_EQ(issue.combinaisons.size(), 1u);
    const CombinaisonAcierFeu& r = issue.combinaisons[0];
    EXPECT_FALSE(r.echec);
    EXPECT_EQ(r.duree, attendue);
    EXPECT_NEAR(r.temperatureCritique, critique, 1e-9);
    EXPECT_LE(r.temperatureAcier, critique);
    EXPECT_LT(r.GammaM, 1);
    // Every check passes at that minute, yet it falls short of the R30 the
    // fixture asks.
    ASSERT_LT(attendue, 30);
    EXPECT_TRUE(r.sousDureeRequise);
    EXPECT_FALSE(issue.verdict);
}

TEST(CalculIncendieAcier, ImposedGenericProtectionReachesItsDuration) {
    // Method 1, 20 mm: the critical temperature with kappa1 0.85 and the
    // heating of the coat, each tested on its own; 240 min when never reached.
    Conception c;
    c.projet.DonneesFeu.ChoixMethode = 1;
    c.projet.DonneesFeu.EpaisseurProtection = 20;
    const double critique = c.temperatureCritique(1);
    int attendue = 240;
    for (int d : {15, 30, 60, 90, 120, 180, 240})
        if (c.chauffer(20, d) > critique) {
            attendue = d;
            while (c.chauffer(20, attendue) > critique)
                --attendue;
            break;
        }
    const IssueIncendieAcier issue = c.concevoir();
    EXPECT_EQ(issue.combinaisons[0].duree, attendue);
    EXPECT_TRUE(issue.verdict);
}

TEST(CalculIncendieAcier, ImposedCommercialProtectionTakesTheLongestDurationItCovers) {
    // 25 mm of "Fixture", S = 187.7 m-1 (three faces, spray). At 60 min the
    // table gives 30 - 0.05 (theta - 500) + 0.1 (S - 150) mm: 25 mm reaches
    // theta = 500 + (5 + 0.1 (S - 150)) / 0.05 = 675.4 degC. At 30 min it asks
    // 10 mm less, so 25 mm exceeds what 500 degC (its lowest temperature)
    // needs: the steel is taken at 500 degC.
    struct Cas {
        double mu0;  // load, M = mu0 M_Rk / 0.7
        double duree, temperature;
    };
    for (const Cas cas : {Cas{0.2, 60, -1}, Cas{0.5, 30, 500}}) {
        Conception c(cas.mu0);
        c.projet.DonneesFeu.ChoixMethode = 1;
        c.projet.DonneesFeu.OrigineMateriau = 1;
        c.projet.DonneesFeu.MateriauProtection = "Fixture";
        c.projet.DonneesFeu.EpaisseurProtection = 25;
        const double S = FacteurMassiveteContour(c.projet.Profil, c.projet.DonneesFeu);
        const double a60 = 500 + (5 + 0.1 * (S - 150)) / 0.05;
        const double critique = c.temperatureCritique(1);
        // The load decides which duration the critical temperature allows.
        ASSERT_EQ(critique >= a60, cas.duree == 60) << critique;
        ASSERT_GE(critique, 500);
        const IssueIncendieAcier issue = c.concevoir();
        const CombinaisonAcierFeu& r = issue.combinaisons[0];
        EXPECT_FALSE(r.echec);
        EXPECT_EQ(r.duree, cas.duree);
        EXPECT_NEAR(r.temperatureAcier, cas.temperature > 0 ? cas.temperature : a60, 1e-9);
        EXPECT_TRUE(issue.verdict);
    }
}

TEST(CalculIncendieAcier, ADurationShortOfTheClassAskedFailsTheVerdict) {
    // Methods 2 (bare, lightly loaded) and 1 (20 mm of the generic spray): the duration the
    // search reaches, found by the heating and the critical temperature each
    // run on their own, against the class just below it (met) and the class
    // just above it (not met: the design must not pass it). The note keeps the
    // duration reached either way.
    struct Cas {
        int methode;
        double mu0, epaisseur, protege;
    };
    for (const Cas cas : {Cas{2, 0.2, 0, 0}, Cas{1, 0.5, 20, 1}}) {
        SCOPED_TRACE(cas.methode);
        const int atteinte = Conception(cas.mu0).dureeAtteinte(cas.epaisseur, cas.protege);
        const ClassesAutour classes = classesAutour(atteinte);
        ASSERT_FALSE(classes.atteinte.empty() || classes.manquee.empty()) << atteinte;
        for (const std::string& classe : {classes.atteinte, classes.manquee}) {
            SCOPED_TRACE(classe);
            Conception c(cas.mu0);
            c.projet.DonneesFeu.ChoixMethode = cas.methode;
            c.projet.DonneesFeu.EpaisseurProtection = cas.epaisseur;
            c.projet.DonneesFeu.DureeExigee = classe;
            const IssueIncendieAcier issue = c.concevoir();
            const CombinaisonAcierFeu& r = issue.combinaisons[0];
            const bool atteint = classe == classes.atteinte;
            EXPECT_FALSE(r.echec);
            EXPECT_EQ(r.duree, atteinte);
            EXPECT_EQ(r.sousDureeRequise, !atteint);
            EXPECT_EQ(issue.verdict, atteint);
        }
    }
}

TEST(CalculIncendieAcier, ABeamThatStaysBelowItsCriticalTemperatureGets240Minutes) {
    // A light load (k_y 0.06 at 900 degC would still do) under 50 mm of the
    // generic spray: the steel stays far below at 240 min.
    Conception c(0.05);
    c.projet.DonneesFeu.ChoixMethode = 1;
    c.projet.DonneesFeu.EpaisseurProtection = 50;
    ASSERT_LE(c.chauffer(50, 240), c.temperatureCritique(1));
    const IssueIncendieAcier issue = c.concevoir();
    EXPECT_EQ(issue.combinaisons[0].duree, 240);
    EXPECT_TRUE(issue.verdict);
}

TEST(CalculIncendieAcier, MethodZeroPicksTheFirstPassingCandidate) {
    struct Cas {
        int type;        // 0 spray, 1 paint
        double unite;    // of EpaisseurProtection
        double lambda;   // W/mK of the material
    };
    for (const Cas cas : {Cas{0, 1, 0.12}, Cas{1, 1000, 0.01}}) {
        Conception c;
        c.projet.CourbeLambda = courbeConstante(cas.lambda);
        c.projet.DonneesFeu.ChoixMethode = 0;
        c.projet.DonneesFeu.DureeExigee = "R60";
        c.projet.DonneesFeu.TypeMateriau = cas.type;
        const double critique = c.temperatureCritique(1);
        std::vector<double> candidats;
        if (cas.type == 0)
            for (int e = 10; e <= 50; e += 5)
                candidats.push_back(e);
        else
            for (int e = 350; e <= 4000; e += 50)
                candidats.push_back(e / 1000.0);
        double attendue = -1;
        for (double e : candidats)
            if (c.chauffer(e, 60) <= critique) {
                attendue = e;
                break;
            }
        ASSERT_GT(attendue, 0) << cas.type;
        const IssueIncendieAcier issue = c.concevoir();
        EXPECT_EQ(issue.combinaisons[0].epaisseur, attendue);
        EXPECT_EQ(issue.combinaisons[0].duree, 60);
        // Written back in the unit the dialog shows: micrometres for a paint.
        EXPECT_NEAR(c.projet.DonneesFeu.EpaisseurProtection, attendue * cas.unite, 1e-9);
        EXPECT_TRUE(issue.verdict);
    }
}

TEST(CalculIncendieAcier, MethodZeroKeepsNoProtectionWhenTheBareBeamLasts) {
    Conception c(0.1);
    c.projet.DonneesFeu.ChoixMethode = 0;
    c.projet.DonneesFeu.DureeExigee = "R15";
    c.projet.DonneesFeu.EpaisseurProtection = 12;
    const IssueIncendieAcier issue = c.concevoir();
    EXPECT_EQ(issue.combinaisons[0].epaisseur, 0);
    EXPECT_EQ(c.projet.DonneesFeu.EpaisseurProtection, 0);
    EXPECT_TRUE(issue.verdict);
}

TEST(CalculIncendieAcier, MethodZeroEndsPastTheLastSprayCandidate) {
    // Loaded to fail at 20 degC: no thickness helps.
    Conception c(0.9);
    c.projet.DonneesFeu.ChoixMethode = 0;
    c.projet.DonneesFeu.DureeExigee = "R60";
    const double avant = c.projet.DonneesFeu.EpaisseurProtection = 7;
    const IssueIncendieAcier issue = c.concevoir();
    EXPECT_TRUE(issue.combinaisons[0].echec);
    EXPECT_FALSE(issue.verdict);
    EXPECT_EQ(c.projet.DonneesFeu.EpaisseurProtection, avant);
}

TEST(CalculIncendieAcier, AFixtureProductThicknessInterpolatedByHand) {
    Conception c;
    c.projet.DonneesFeu.ChoixMethode = 0;
    c.projet.DonneesFeu.DureeExigee = "R60";
    c.projet.DonneesFeu.OrigineMateriau = 1;
    c.projet.DonneesFeu.MateriauProtection = "Fixture";
    const double critique = c.temperatureCritique(1);
    // IPE 300, three faces, spray: P = 15 + 2 (15 - 0.71 - 3) + 2 (30 - 2.14 -
    // 3) + 2 pi 1.5 + 4 x 1.07 = 101.005 cm, S = 100 P / A = 187.7 m-1.
    const double S = FacteurMassiveteContour(c.projet.Profil, c.projet.DonneesFeu);
    EXPECT_NEAR(S, 10100.48 / c.projet.Profil.Aire, 0.01);
    // At 60 min: 30 - 0.05 (theta - 500) + 0.1 (S - 150) mm (bilinear in the
    // fixture's table), theta the whole degrees of the critical temperature.
    const double theta = std::floor(critique);
    const double attendue = 30 - 0.05 * (theta - 500) + 0.1 * (S - 150);
    const IssueIncendieAcier issue = c.concevoir();
    const CombinaisonAcierFeu& r = issue.combinaisons[0];
    EXPECT_FALSE(r.echec);
    EXPECT_NEAR(r.epaisseur, attendue, 1e-9);
    EXPECT_NEAR(c.projet.DonneesFeu.EpaisseurProtection, attendue, 1e-9);
    EXPECT_EQ(r.duree, 60);
}

TEST(CalculIncendieAcier, EarlyEndsOfACommercialProduct) {
    // Method 1: an imposed thickness above the product's range (its largest
    // table thickness, 40 mm) is refused before any combination.
    Conception c;
    c.projet.DonneesFeu.ChoixMethode = 1;
    c.projet.DonneesFeu.OrigineMateriau = 1;
    c.projet.DonneesFeu.MateriauProtection = "Fixture";
    c.projet.DonneesFeu.EpaisseurProtection = 50;
    IssueIncendieAcier issue = c.concevoir();
    EXPECT_FALSE(issue.verdict);
    EXPECT_TRUE(issue.combinaisons.empty());
    EXPECT_EQ(c.feu.ProduitEpaisseurSousMax, 0);
    EXPECT_EQ(c.feu.ProduitEpaisseurValide, 0);
    EXPECT_EQ(c.feu.EchecFeu, -1);

    // Method 0 at R90, beyond the product's 60 min, on a beam the bare steel
    // does not carry: the product has no data for it, and a thickness of -2.
    Conception d;
    d.projet.DonneesFeu.ChoixMethode = 0;
    d.projet.DonneesFeu.DureeExigee = "R90";
    d.projet.DonneesFeu.OrigineMateriau = 1;
    d.projet.DonneesFeu.MateriauProtection = "Fixture";
    issue = d.concevoir();
    EXPECT_FALSE(issue.verdict);
    EXPECT_EQ(d.feu.ProduitDureeValide, 0);
}

TEST(CalculIncendieAcier, AProductMissingFromTheCatalogueIsNamed) {
    // A project naming a product the catalogue does not hold (of its kind):
    // the failure says so, whichever early end of a product it meets, and not
    // that the duration exceeds the product's data (T15) or that the imposed
    // thickness exceeds its range (T19).
    struct Cas {
        const char* nom;
        int methode, typeMateriau;
        double epaisseur;
        const char* autreTexte;
    };
    for (const Cas& cas : {Cas{"Not installed", 0, 0, 0, "T15"}, Cas{"Not installed", 1, 0, 20, "T19"},
                           Cas{"Fixture", 0, 1, 0, "T15"},
                           // A commercial board of a steel beam is read from the catalogue
                           // as any product (a composite beam refuses it).
                           Cas{"Board", 0, 2, 0, "T15"}}) {
        SCOPED_TRACE(std::string(cas.nom) + ", method " + std::to_string(cas.methode));
        Conception c;
        c.projet.DonneesFeu.ChoixMethode = cas.methode;
        c.projet.DonneesFeu.DureeExigee = "R60";
        c.projet.DonneesFeu.OrigineMateriau = 1;
        c.projet.DonneesFeu.TypeMateriau = cas.typeMateriau;  // "Fixture" is a spray, not a paint
        c.projet.DonneesFeu.MateriauProtection = cas.nom;
        c.projet.DonneesFeu.EpaisseurProtection = cas.epaisseur;
        const IssueIncendieAcier issue = c.concevoir();
        EXPECT_FALSE(issue.verdict);
        EXPECT_EQ(c.feu.EchecFeu, -1);
        const std::string n = c.note.str();
        EXPECT_NE(n.find("\\GNot in the catalogue: \"" + std::string(cas.nom) + "\"\\g"),
                  std::string::npos)
            << n;
        EXPECT_EQ(n.find(std::string("\\G") + cas.autreTexte + "\\g"), std::string::npos);
    }

    // A product the catalogue holds, at R90 beyond its 60 min: its own reason.
    Conception c;
    c.projet.DonneesFeu.ChoixMethode = 0;
    c.projet.DonneesFeu.DureeExigee = "R90";
    c.projet.DonneesFeu.OrigineMateriau = 1;
    c.projet.DonneesFeu.MateriauProtection = "Fixture";
    c.concevoir();
    EXPECT_NE(c.note.str().find("\\GT15\\g"), std::string::npos) << c.note.str();
    EXPECT_EQ(c.note.str().find("Not in the catalogue"), std::string::npos);
}

// A catalogue made up by README's recipe for commercial fire protection: a
// source table as an installer copies it from an assessment report, through
// the catalogue generator and its reader.
CatalogueProduitsProtection catalogueRecette(std::vector<std::string> lignes) {
    lignes.insert(lignes.begin(), "source: made up for a test");
    const catalogues::SourceTable table = catalogues::SourceTable::parse("made-up.txt", lignes);
    return CatalogueProduitsProtection(lireCatalogueProtection(
        writeProtectionCatalogue(catalogues::protectionProducts(table))));
}

TEST(CalculIncendieAcier, APaintAtTheThicknessItsTableGivesAtTheCriticalTemperaturePasses) {
    // A paint for R60 on the IPE 300, its table 5 degC below and 45 degC above
    // the critical temperature (as 500 and 550 around a maker's 1932 um at
    // 505 degC), on rows of 150 and 250 m-1. Of the cells tried, the first
    // whose thickness at the critical temperature, heated back alone, lands a
    // rounding error above it: the design must still take that thickness.
    Conception c;
    c.projet.DonneesFeu.ChoixMethode = 0;
    c.projet.DonneesFeu.DureeExigee = "R60";
    c.projet.DonneesFeu.OrigineMateriau = 1;
    c.projet.DonneesFeu.TypeMateriau = 1;
    c.projet.DonneesFeu.MateriauProtection = "Coat M";
    const double critique = c.temperatureCritique(1);
    ASSERT_EQ(critique, std::floor(critique));
    const double S = FacteurMassiveteContour(c.projet.Profil, c.projet.DonneesFeu);
    ASSERT_GT(S, 150);
    ASSERT_LT(S, 250);
    const int t1 = static_cast<int>(critique) - 5, t2 = t1 + 50;
    double attendue = 0;
    for (int a = 1900; a < 2000 && attendue == 0; ++a)
        for (int b = 1600; b < 1800 && attendue == 0; b += 7) {
            c.produits = catalogueRecette(
                {"product: paint | Coat M | Maker Y | https://www.example.com | 60 | any",
                 "temperatures: " + std::to_string(t1) + " | " + std::to_string(t2),
                 "150 | " + std::to_string(a) + " | " + std::to_string(b),
                 "250 | " + std::to_string(a + 200) + " | " + std::to_string(b + 200)});
            // By hand, bilinear: a + (b - a) 5 / 50 um at 150 m-1, 200 um more
            // per 100 m-1; the design takes the catalogue's own figure.
            const double mm = (a + 0.1 * (b - a) + 2 * (S - 150)) / 1000;
            const std::optional<double> lu = c.produits.EpaisseurProduitProtection(
                ProduitPeinture, "Coat M", 60, static_cast<int>(critique), S);
            ASSERT_TRUE(lu);
            ASSERT_NEAR(*lu, mm, 1e-12);
            EtatFeu seul;  // heated with no critical temperature near
            EchauffementAcier(seul, DonneesEchauffementProjet(c.projet, c.produits), *lu, 60, 1200);
            if (seul.TemperatureAcierFeu > critique)
                attendue = *lu;
        }
    ASSERT_GT(attendue, 0) << "no table of the range shows the rounding";
    const IssueIncendieAcier issue = c.concevoir();
    ASSERT_FALSE(issue.combinaisons.empty());
    const CombinaisonAcierFeu& r = issue.combinaisons[0];
    EXPECT_FALSE(r.echec);
    EXPECT_TRUE(issue.verdict);
    EXPECT_NEAR(r.epaisseur, attendue, 1e-12);
    EXPECT_EQ(r.temperatureAcier, critique);
    EXPECT_NEAR(c.projet.DonneesFeu.EpaisseurProtection, attendue * 1000, 1e-9);
    EXPECT_EQ(c.note.str().find("\\GT17\\g"), std::string::npos);
}

TEST(CalculIncendieAcier, TheVerdictFailsWhenAnyCombinationFails) {
    // Combination 1 passes, combination 2 (twice the load) fails at 20 degC:
    // a verdict kept from the last combination examined would pass had they been in
    // the other order; the design's fails either way.
    for (bool inverse : {false, true}) {
        Conception c;
        c.projet.DonneesFeu.ChoixMethode = 2;
        c.projet.Chargements[3].CasActif = -1;  // row 2 is led by variable case n°2
        c.projet.CombinaisonsFEU[2] = c.projet.CombinaisonsFEU[1];
        c.projet.CombinaisonsFEU[inverse ? 1 : 2].Facteurs[1] = 2.4;
        const IssueIncendieAcier issue = c.concevoir();
        ASSERT_EQ(issue.combinaisons.size(), 2u);
        EXPECT_NE(issue.combinaisons[0].echec, issue.combinaisons[1].echec);
        EXPECT_FALSE(issue.verdict);
    }
    // No active combination: nothing passed, and the note and a box say so.
    Conception aucune;
    aucune.projet.CombinaisonsFEU[1].Active = 0;
    EXPECT_FALSE(aucune.concevoir().verdict);
    EXPECT_NE(aucune.note.str().find("\\T08\\GNo combination\\g"), std::string::npos);
    ASSERT_FALSE(aucune.plateforme.messages.empty());
    EXPECT_EQ(aucune.plateforme.messages[0].text, "No combination");
}

TEST(CalculIncendieAcier, ABeamFailingAt20DegreesReachesNoDuration) {
    Conception c(0.9);
    const IssueIncendieAcier issue = c.concevoir();
    EXPECT_TRUE(issue.combinaisons[0].echec);
    EXPECT_EQ(issue.combinaisons[0].temperatureCritique, 20);
    EXPECT_FALSE(issue.verdict);
}

TEST(CalculIncendieAcier, NoCriticalFactorFailsTheBucklingCheckWithANoteLine) {
    // Not restrained, MuCr never computed for the row: every check of the
    // pattern fails its buckling, down to 0 min, and the note says why.
    Conception c(0.2);
    c.projet.MaintienContinu = 0;
    c.projet.CombinaisonsFEU[1].MuCr[1] = 0;
    const IssueIncendieAcier issue = c.concevoir();
    EXPECT_TRUE(issue.combinaisons[0].echec);
    EXPECT_FALSE(issue.verdict);
    EXPECT_NE(c.note.str().find("\\T08\\GNo MuCr 1 / 1\\g\r\n"), std::string::npos);

    // Method 0 too: the critical temperature is then 20 degC, every candidate
    // heats the steel above it and no check is made at a candidate, yet the
    // note must still say why the pattern fails.
    Conception m(0.2);
    m.projet.MaintienContinu = 0;
    m.projet.CombinaisonsFEU[1].MuCr[1] = 0;
    m.projet.DonneesFeu.ChoixMethode = 0;
    m.projet.DonneesFeu.DureeExigee = "R60";
    const IssueIncendieAcier zero = m.concevoir();
    EXPECT_TRUE(zero.combinaisons[0].echec);
    EXPECT_FALSE(zero.verdict);
    EXPECT_NE(m.note.str().find("\\T08\\GNo MuCr 1 / 1\\g\r\n"), std::string::npos);
}

std::vector<std::string> lignes(const std::string& note) {
    std::vector<std::string> v;
    size_t debut = 0;
    for (size_t fin; (fin = note.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        v.push_back(note.substr(debut, fin - debut));
    return v;
}

TEST(CalculIncendieAcier, TheNoteOfASingleSpanAgainstTheFireTexts) {
    Conception c;
    c.projet.DonneesFeu.ChoixMethode = 2;
    c.concevoir();
    const std::vector<std::string> l = lignes(c.note.str());
    ASSERT_GT(l.size(), 12u);
    EXPECT_EQ(l[0], "\\E");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "\\C50\\G\\LT1\\l\\g\\t");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4].rfind("\\GT2 :", 0), 0u) << l[4];
    EXPECT_EQ(l[4].substr(l[4].size() - 2), "\\g");
    // One span, no cantilever: no pattern label, pattern 1 only.
    EXPECT_EQ(c.note.str().find("T3 "), std::string::npos);
    // M = 0.5 x 147.67 / 0.7 = 105.5 kN.m, V = 4 M / L = 70.3 kN (hand, W_pl of
    // the record), both from the design forces of the combination.
    const double M = 0.5 * c.mpl() / 0.7 / 1e4, V = 4 * M / 6;
    const std::string ligneM =
        "\\T08M\\-fi,d,max\\=(+) =\\D23" + FormaterValeur(M, "0.00") + "\\t kN.m";
    const std::string ligneV = "\\T08V\\-fi,d,max\\= =\\D23" + FormaterValeur(V, "0.00") + "\\t kN";
    const auto m = std::find(l.begin(), l.end(), ligneM);
    ASSERT_NE(m, l.end()) << c.note.str();
    EXPECT_EQ(*(m + 1), "");
    EXPECT_EQ(*(m + 2), ligneV);
    EXPECT_EQ(*(m + 3), "");
    EXPECT_EQ(*(m + 4), "");
    // The summary closes the fire part.
    EXPECT_NE(c.note.str().find("T85"), std::string::npos);
}

}  // namespace

TEST(CalculIncendieAcier, MethodZeroSummaryGivesTheRatiosUnderTheThicknessRetained) {
    // Combination 1 at mu0 = 0.5 needs 20 mm of spray, combination 2 (0.9 of
    // its load) only 15 mm, with a larger bending ratio there. The beam gets
    // 20 mm: under it both combinations heat alike, so combination 2's ratio
    // is 0.9 times combination 1's, and combination 1's governs the summary.
    Conception c(0.5);
    c.projet.DonneesFeu.ChoixMethode = 0;
    c.projet.DonneesFeu.DureeExigee = "R60";
    c.projet.Chargements[3].CasActif = -1;  // row 2 is led by variable case n°2
    c.projet.CombinaisonsFEU[2].Active = -1;
    c.projet.CombinaisonsFEU[2].Facteurs[1] = 0.9;
    const IssueIncendieAcier issue = c.concevoir();
    ASSERT_EQ(issue.combinaisons.size(), 2u);
    const CombinaisonAcierFeu& lourde = issue.combinaisons[0];
    const CombinaisonAcierFeu& legere = issue.combinaisons[1];
    ASSERT_EQ(lourde.epaisseur, 20);
    ASSERT_EQ(legere.epaisseur, 15);
    ASSERT_GT(legere.GammaM, lourde.GammaM);
    EXPECT_EQ(c.projet.DonneesFeu.EpaisseurProtection, 20);

    const std::vector<std::string> l = lignes(c.note.str());
    const auto titre = std::find(l.begin(), l.end(), "\\GT64 (20 mm T68)");
    ASSERT_NE(titre, l.end()) << c.note.str();
    EXPECT_EQ(*(titre + 1), "\\T55\\PG\\p\\-M,fi,max\\= = \\D70" + FormaterValeur(lourde.GammaM, "0.000") + "\\t\\g");
    EXPECT_NE(std::find(l.begin(), l.end(), "\\GT65 (20 mm T68)"), l.end());
    EXPECT_EQ(c.note.str().find("15 mm T68"), std::string::npos);
}

TEST(CalculIncendieAcier, ThePlateTakesItsYieldStrengthForItsThickness) {
    // A welded I 300 x 150 x 15 x 15 mm (no fillets) in S235 with a plate of
    // S355 under its bottom flange over the whole span. At 20 degC k_y = 1 and
    // k / kappa1 is capped at 1: the beam holds at 20 degC only while
    // M_Ed <= M_pl, with the plate at fy,p of EN 10025-2 Table 7 for its
    // thickness (355 up to 16 mm, 345 to 40, 335 to 63), not the nominal 355.
    // By hand (N, mm): W_pl = b tf (h - tf) + tw hw^2 / 4 = 914 625 mm3. The
    // plate's force F_p = b_p tp fy,p lowers the plastic axis into the web by
    // d = F_p / (2 tw fy); the profile's integral of fy |z - z_pl| grows by
    // fy tw d^2, and M_pl = fy (W_pl + tw d^2) + F_p (h / 2 + tp / 2 - d).
    // Rows: 80 x 16 mm, a plate the input check accepts (b_p >= b / 2,
    // tp <= 40 mm) exactly on the 16 mm bound, where the step is still the
    // nominal value (M_pl 272.09 kNm); 80 x 20 mm, accepted, 345 (281.65 kNm,
    // the nominal 355 would give 0.46 % more); 50 x 45 mm, beyond what the
    // input check accepts but taken by the design as it stands, 335
    // (304.67 kNm, nominal 0.92 % more). Loads 0.15 % either side of the hand
    // value tell the plate's fy apart.
    struct Cas {
        double bp, tp;  // mm
        double fyp;     // N/mm2, EN 10025-2
    };
    const double fy = 235, tw = 15, h = 300, Wpl = 150 * 15 * 285 + tw * 270 * 270 / 4;
    for (const Cas& k : {Cas{80, 16, 355}, Cas{80, 20, 345}, Cas{50, 45, 335}}) {
        const double Fp = k.bp * k.tp * k.fyp, d = Fp / (2 * tw * fy);
        ASSERT_LT(d, 135);  // the axis stays in the web
        const double Mpl = fy * (Wpl + tw * d * d) + Fp * (h / 2 + k.tp / 2 - d);  // N.mm
        for (const double part : {0.9985, 1.0015}) {
            SCOPED_TRACE(std::to_string(k.tp) + " mm at " + std::to_string(part) + " M_pl");
            Conception c;
            c.projet = poutreAcierFeu(600, profilLamine(30, 15, 1.5, 1.5, 0));
            c.projet.Renfort = platRenfort(k.bp / 10, k.tp / 10);
            c.projet.Renfort.LongueurRenfort = 600;
            c.projet.Renfort.NuanceRenfort = "S355";
            c.resultats = chargeUniformeFeu(c.projet, chargePourMoment(c.projet, part * Mpl / 100));
            const CombinaisonAcierFeu r = c.concevoir().combinaisons.at(0);
            if (part > 1) {
                EXPECT_TRUE(r.echec);
                EXPECT_EQ(r.temperatureCritique, 20);
            } else {
                EXPECT_GT(r.temperatureCritique, 20);
            }
        }
    }
}
