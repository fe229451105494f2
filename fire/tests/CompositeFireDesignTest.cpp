#include "fire/CompositeFireDesign.h"

#include "analysis/Combinations.h"
#include "fire/CompositeFireResistance.h"
#include "fire/SteelHeating.h"
#include "fire/tests/FireDesignFixture.h"
#include "mechanics/Materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zel {
namespace {

// The thicknesses a commercial product's search tries (the edge cases of the
// thickness search): a spray of minimum 5.7 and maximum 47.3 mm tries 5.7, 6,
// 7, ..., 47, then 47.3; one of minimum 10 starts at 11 (10 + one step); a
// paint steps by 0.1 mm from its minimum; a product without data tries 0 once.
TEST(SuiteEpaisseursProduit, MinimumWholeStepsThenMaximum) {
    struct Cas {
        PlageProduit plage;
        bool spray;
        std::vector<double> debut;
        double avantDernier, dernier;
        size_t nombre;
    } cas[] = {
        {{5.7, 47.3, 1}, true, {5.7, 6, 7, 8}, 47, 47.3, 1 + 42 + 1},
        {{10, 90, 1}, true, {11, 12, 13}, 89, 90, 80},
        {{2.2, 9.5, 0.1}, false, {2.2, 2.3, 2.4}, 9.4, 9.5, 74},
        {{0.272, 2.126, 0.1}, false, {0.272, 0.372}, 2.072, 2.126, 20},
        {{0, 0, 0}, true, {0}, 0, 0, 1},
        {{0, 0, 0}, false, {0}, 0, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.plage.Maximum);
        SuiteEpaisseursProduit suite(c.plage, c.spray);
        std::vector<double> essais;
        while (const std::optional<double> e = suite.suivante()) {
            essais.push_back(*e);
            ASSERT_LE(essais.size(), 200u);
        }
        ASSERT_EQ(essais.size(), c.nombre);
        for (size_t i = 0; i < c.debut.size(); ++i)
            EXPECT_NEAR(essais[i], c.debut[i], 1e-9);
        EXPECT_NEAR(essais.back(), c.dernier, 1e-9);
        if (essais.size() > 1) {
            EXPECT_NEAR(essais[essais.size() - 2], c.avantDernier, 1e-9);
        }
    }
}

// The composite IPE 300 of the fire-resistance tests (12 cm solid C25/30
// slab, studs every 10 cm), simple span of 10 m, M_Ed = w L^2 / 8 at
// mid-span. `passe` checks every result point with the tested section
// resistance at the part temperatures of the tested heating: it decides
// whether a duration or a thickness passes, so that the search can be judged.
struct Mixte : ConceptionFeuEssai {
    explicit Mixte(double w) : ConceptionFeuEssai(poutreMixteFeu(10), w) {
        p.DonneesFeu.DureeExigee = "R30";
        nuanceProfil(p.Profil, 355);
        p.Profil.AireCisaillement = 25.68;  // IPE 300, EN 10365
        p.Profil.Aire = 53.81;
    }

    bool passe(double epaisseur, double duree) {
        EtatFeu e;
        ProjectData q = p;
        q.DonneesFeu.ConfigProtection =
            ConfigProtectionSectionMixte(DonneesSectionMixteProjet(q), q.DonneesFeu.ConfigProtection, epaisseur);
        EchauffementSectionMixte(e, DonneesEchauffementProjet(q, *produits), DonneesSectionMixteProjet(q), epaisseur,
                                 duree);
        const TemperaturesParties t{e.TemperaturesPartiesFeu[0], e.TemperaturesPartiesFeu[1],
                                    e.TemperaturesPartiesFeu[2], e.TemperaturesPartiesFeu[3]};
        const ContexteResistanceFeu c{q, q.Coefficients, 1, 0};
        const double fy = 0.1 * LimiteElastiqueNuance(q.Profil, q.Profil.EpaisseurSemelle, 0);
        for (int k = 1; k <= r.NombrePoints; ++k) {
            double V = 0, M = 0;
            EffortsCombines(q, r, 3, 1, 1, k, V, M);
            const ResistanceFeu sansV = ResistanceSectionFeu(c, fy, 0, t, r.AbscissesPoints[k], M, 0);
            const ResistanceFeu avecV = ResistanceSectionFeu(c, fy, 0, t, r.AbscissesPoints[k], M, V);
            if (std::abs(0.1 * M / sansV.MfiRd) >= 1 || std::abs(10 * V / avecV.VfiRd) >= 1 ||
                std::abs(0.1 * M / avecV.MfiRd) >= 1)
                return false;
        }
        return true;
    }

    bool concevoir() {
        bool verdict = true;
        EnvironnementFeu e = env();
        CalculIncendieMixte(e, verdict);
        return verdict;
    }

    // A generic material of constant properties (ECCS generic values).
    void materiau(int type, double rho, double lambda, double cp) {
        p.DonneesFeu.TypeMateriau = type;
        p.DonneesFeu.OrigineMateriau = 0;
        auto courbe = [](double v) {
            BoundedArray2<double> c(0, 1, 0, 1);
            c(0, 0) = 20, c(0, 1) = 1200, c(1, 0) = v, c(1, 1) = v;
            return c;
        };
        p.CourbeCp = courbe(cp), p.CourbeLambda = courbe(lambda), p.CourbeRho = courbe(rho);
    }
};

// "T11" heads the duration reached; the value follows on the line.
bool noteContient(const std::string& note, const std::string& texte) { return note.find(texte) != std::string::npos; }

// Method 2, bare steel: the duration is the last whole minute at which every
// point passes; the next minute fails. The note gives it whatever the class
// asked; the verdict holds only for a class it reaches (23 min here: R15 met,
// R30 not).
TEST(CalculIncendieMixte, Method2TheLastMinuteAtWhichEveryPointPasses) {
    Mixte m(8);  // M_Ed = 8 x 1000^2 / 8 = 1e6 daN.cm = 100 kN.m, V_Ed = 4000 daN
    int D = 0;
    for (int d = 1; d <= 240 && m.passe(0, d); ++d)
        D = d;
    ASSERT_GT(D, 5);
    ASSERT_LT(D, 60);
    EXPECT_FALSE(m.passe(0, D + 1));
    const ClassesAutour classes = classesAutour(D);
    ASSERT_FALSE(classes.atteinte.empty() || classes.manquee.empty()) << D;
    for (const std::string& classe : {classes.atteinte, classes.manquee}) {
        SCOPED_TRACE(classe);
        Mixte n(8);
        n.p.DonneesFeu.ChoixMethode = 2;
        n.p.DonneesFeu.DureeExigee = classe;
        EXPECT_EQ(n.concevoir(), classe == classes.atteinte);
        EXPECT_TRUE(noteContient(n.note.str(), "\\T55" + FormaterValeur(D, "0") + " T33"));
        EXPECT_EQ(n.feu.EchecFeu, 0);
    }
}

// A beam that does not pass at 1 min ends with the duration 0, failed.
TEST(CalculIncendieMixte, Method2FailingAtOneMinute) {
    Mixte m(60);  // 750 kN.m: beyond the section at 20 degC
    m.p.DonneesFeu.ChoixMethode = 2;
    EXPECT_FALSE(m.passe(0, 1));
    EXPECT_FALSE(m.concevoir());
    EXPECT_EQ(m.feu.EchecFeu, -1);
}

// Method 1 under a generic board (ECCS: 800 kg/m3, 0.20 W/mK, 1200 J/kgK)
// of 20 mm: the board lengthens the duration; the next minute fails. The
// verdict holds for the class the duration reaches, not for the next one.
TEST(CalculIncendieMixte, Method1GenericBoard) {
    Mixte m(12);
    m.materiau(2, 800, 0.20, 1200);
    int nu = 0, D = 0;
    for (int d = 1; d <= 240 && m.passe(0, d); ++d)
        nu = d;
    for (int d = 240; d >= 1; --d)
        if (m.passe(20, d)) {
            D = d;
            break;
        }
    ASSERT_GT(D, nu);
    if (D < 240) {
        EXPECT_FALSE(m.passe(20, D + 1));
    }
    const ClassesAutour classes = classesAutour(D);
    ASSERT_FALSE(classes.atteinte.empty() || classes.manquee.empty()) << D;
    for (const std::string& classe : {classes.atteinte, classes.manquee}) {
        SCOPED_TRACE(classe);
        Mixte n(12);
        n.materiau(2, 800, 0.20, 1200);
        n.p.DonneesFeu.ChoixMethode = 1;
        n.p.DonneesFeu.EpaisseurProtection = 20;
        n.p.DonneesFeu.DureeExigee = classe;
        EXPECT_EQ(n.concevoir(), classe == classes.atteinte);
        EXPECT_TRUE(noteContient(n.note.str(), "\\T55" + FormaterValeur(D, "0") + " T33"));
        EXPECT_EQ(n.p.DonneesFeu.EpaisseurProtection, 20);  // imposed, not rewritten
    }
}

// Method 0 with a generic spray (ECCS: 300 kg/m3, 0.12 W/mK, 1200 J/kgK) at
// R60: the first candidate (10, 15, ..., 50 mm) with which every point
// passes, the one before failing; written back into the project.
TEST(CalculIncendieMixte, Method0GenericSprayFirstPassingCandidate) {
    Mixte m(12);
    m.p.DonneesFeu.DureeExigee = "R60";
    m.materiau(0, 300, 0.12, 1200);
    m.p.DonneesFeu.ChoixMethode = 0;
    ASSERT_FALSE(m.passe(0, 60));
    EXPECT_TRUE(m.concevoir());
    const double trouvee = m.p.DonneesFeu.EpaisseurProtection;
    EXPECT_TRUE(m.passe(trouvee, 60));
    ASSERT_GE(trouvee, 10);
    if (trouvee > 10) {
        EXPECT_FALSE(m.passe(trouvee - 5, 60));
    }
    EXPECT_EQ(std::fmod(trouvee, 5.0), 0);
    // A thermal parameter of 0 is "not given": no warning box.
    EXPECT_TRUE(m.boites().empty());
}

// A spray whose thermal parameter is given and small warns once; a beam
// that passes bare keeps thickness 0.
TEST(CalculIncendieMixte, Method0BareBeamKeepsNoThicknessAndTheSprayParameterWarning) {
    Mixte m(2);
    m.materiau(0, 300, 0.12, 1200);
    m.p.DonneesFeu.ChoixMethode = 0;
    m.p.DonneesFeu.ParametreMateriau = 0.005;  // 1000 P - 10 = -5 < 10
    ASSERT_TRUE(m.passe(0, 30));
    EXPECT_TRUE(m.concevoir());
    EXPECT_EQ(m.p.DonneesFeu.EpaisseurProtection, 0);
    EXPECT_EQ(m.feu.SansProtectionSuffit, -1);
    EXPECT_TRUE(m.boites().empty());  // bare: the spray is not used

    Mixte n(12);
    n.materiau(0, 300, 0.12, 1200);
    n.p.DonneesFeu.ChoixMethode = 0;
    n.p.DonneesFeu.ParametreMateriau = 0.005;
    n.concevoir();
    EXPECT_EQ(n.boites(), std::vector<std::string>{"T39"});
}

// Verdicts: False as soon as one active combination fails, whatever the
// last one gives; no active combination is no check.
TEST(CalculIncendieMixte, VerdictFalseWhenAnyCombinationFails) {
    Mixte m(8);
    m.p.DonneesFeu.ChoixMethode = 2;
    m.p.CombinaisonsFEU[1].Facteurs[1] = 8;  // 800 kN.m: fails at every duration
    m.p.Chargements[3].CasActif = -1;  // row 2 is led by variable case n°2
    m.p.CombinaisonsFEU[2].Active = -1;
    m.p.CombinaisonsFEU[2].Facteurs[1] = 1;
    EXPECT_FALSE(m.concevoir());

    Mixte n(8);
    n.p.DonneesFeu.ChoixMethode = 2;
    n.p.CombinaisonsFEU[1].Active = 0;
    EXPECT_FALSE(n.concevoir());
    EXPECT_EQ(n.boites(), std::vector<std::string>{"AUCUNECOMBINAISONFEU|$"});
    EXPECT_TRUE(noteContient(n.note.str(), "AUCUNECOMBINAISONFEU|"));
}

// A commercial board is refused with its keyed message.
TEST(CalculIncendieMixte, CommercialBoardRefused) {
    Mixte m(8);
    m.p.DonneesFeu.ChoixMethode = 1;
    m.p.DonneesFeu.EpaisseurProtection = 20;
    m.p.DonneesFeu.TypeMateriau = 2;
    m.p.DonneesFeu.OrigineMateriau = 1;
    EXPECT_FALSE(m.concevoir());
    EXPECT_EQ(m.boites(), std::vector<std::string>{"PLAQUECOMMERCIALEFEU|$"});
}

// A fixture spray "Spray" assessed for 30 and 60 min on section factors 100
// and 300 m-1 (thicknesses 4 to 40 mm: its range), and "Mince", assessed on
// 50 to 100 m-1 only, below the 200 m-1 of the IPE 300's lower flange
// (200 (1.07 + 15) / (1.07 x 15) = 200.2 m-1).
ProduitProtection produit(const std::string& nom, int duree, std::vector<double> massivetes,
                          std::vector<double> epaisseurs) {
    ProduitProtection p;
    p.TypeProduit = ProduitFlocage;
    p.Nom = nom;
    p.Duree = duree;
    p.Temperatures = {400, 500, 600, 700};
    p.Massivetes = std::move(massivetes);
    p.Epaisseurs = std::move(epaisseurs);
    return p;
}

const CatalogueProduitsProtection& catalogue() {
    static const CatalogueProduitsProtection c([] {
        CatalogueProtection k;
        k.Produits = {produit("Spray", 30, {100, 300}, {10, 8, 6, 4, 20, 16, 10, 7}),
                      produit("Spray", 60, {100, 300}, {25, 20, 12, 8, 40, 30, 20, 14}),
                      produit("Mince", 60, {50, 100}, {25, 20, 12, 8, 40, 30, 20, 14})};
        return k;
    }());
    return c;
}

// The early ends of a commercial product, each with its text in the results
// block (T19, T20 imposed thickness above or below the range, T15 required
// duration beyond the product's, T16 section factor beyond its table) and
// the verdict false.
TEST(CalculIncendieMixte, CommercialProductEarlyEnds) {
    struct Cas {
        const char* nom;
        int methode;
        double epaisseur;
        const char* classe;
        const char* texte;
    } cas[] = {
        {"Spray", 1, 41, "R30", "T19"},
        {"Spray", 1, 3, "R30", "T20"},
        {"Spray", 0, 0, "R90", "T15"},
        {"Mince", 0, 0, "R60", "T16"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Mixte m(12);
        m.produits = &catalogue();
        m.p.DonneesFeu.OrigineMateriau = 1;
        m.p.DonneesFeu.TypeMateriau = 0;
        m.p.DonneesFeu.MateriauProtection = c.nom;
        m.p.DonneesFeu.ChoixMethode = c.methode;
        m.p.DonneesFeu.EpaisseurProtection = c.epaisseur;
        m.p.DonneesFeu.DureeExigee = c.classe;
        EXPECT_FALSE(m.concevoir());
        EXPECT_EQ(m.feu.EchecFeu, -1);
        EXPECT_TRUE(noteContient(m.note.str(), c.texte)) << m.note.str();
        EXPECT_FALSE(noteContient(m.note.str(), "\\GT2 :")) << "no combination block";
    }
}

// Method 0 with the product inside its data: the thickness found is a step
// of its search (Int(4) + 1 = 5, 6, ... mm) with which every point passes,
// the step before failing.
TEST(CalculIncendieMixte, CommercialSprayThicknessSearch) {
    Mixte m(12);
    m.produits = &catalogue();
    m.p.DonneesFeu.OrigineMateriau = 1;
    m.p.DonneesFeu.TypeMateriau = 0;
    m.p.DonneesFeu.MateriauProtection = "Spray";
    m.p.DonneesFeu.ChoixMethode = 0;
    m.p.DonneesFeu.DureeExigee = "R60";
    ASSERT_FALSE(m.passe(0, 60));
    EXPECT_TRUE(m.concevoir());
    const double e = m.p.DonneesFeu.EpaisseurProtection;
    EXPECT_EQ(e, std::floor(e));
    EXPECT_GE(e, 5);
    EXPECT_TRUE(m.passe(e, 60));
    if (e > 5) {
        EXPECT_FALSE(m.passe(e - 1, 60));
    }
}

// A combination whose first load pattern fails at every duration (800 kN.m
// there, as above) and whose last two pass fails, whatever its last pattern
// gives.
TEST(CalculIncendieMixte, AnEarlierFailingPatternFailsTheCombination) {
    for (const double MQ : {0.0, 7e6}) {
        SCOPED_TRACE(MQ);
        Mixte m(8);
        m.p.DonneesFeu.ChoixMethode = 2;
        m.p.DonneesFeu.DureeExigee = "R15";  // the passing beam lasts 23 min (above)
        premiereDispositionChargee(m.p, m.r, MQ);
        EXPECT_EQ(m.concevoir(), MQ == 0) << m.note.str();
        EXPECT_NE(m.note.str().find("T3  3"), std::string::npos);  // pattern 3 was checked
    }
}

}  // namespace
}  // namespace zel
