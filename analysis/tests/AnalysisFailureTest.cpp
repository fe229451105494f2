// Results and reports of the analysis driver: its failures, the progress bar
// and the critical-factor step.

#include "analysis/GlobalAnalysis.h"

#include "AnalysisFixture.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using essai::Calcul;
using essai::poutre;

// Sections with no stiffness at all, or a very flexible one.
class SectionsSouples : public essai::SectionsDonnees {
public:
    explicit SectionsSouples(double inertie) : inertie_(inertie) {}
    ProprietesSectionAcier sectionAcier(const ProjectData&, int, double, double, double&) override {
        ProprietesSectionAcier s;
        s.Aire = inertie_ > 0 ? 100 : 0;
        s.InertieY = inertie_;
        return s;
    }

private:
    double inertie_;
};

int analyserAvec(Calcul& c, essai::SectionsDonnees& sections) {
    ScopedPlatform installee(c.plateforme);
    ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
    DefinirCasACalculer(c.projet, c.resultats, 1);
    EnvironnementAnalyse env{c.projet, c.reglages, c.etat, c.resultats, sections, c.modele,
                             c.textes, nullptr, {}, {}};
    return AnalyseGlobale(env, 1, 0);
}

struct Echec {
    const char* nom;
    int dump;
    double inertie;
    double xCharge;  // point load of variable case 1 in the span
    double xeLineique;  // end of a line load of variable case 1, 0 for none
    int resultat;
    std::vector<std::string> messages;
};

const Echec Echecs[] = {
    {"point load off its length", 0, 1e4, 700, 0, ResultatAnalyse::EchecCharges,
     {"Erreur : application impossible d'une charge concentrée"}},
    {"same, at a debug level", 1, 1e4, 700, 0, ResultatAnalyse::EchecCharges,
     {"Erreur : application impossible d'une charge concentrée",
      "Problème rencontré lors de l'application des charges"}},
    {"line load ending off its length", 0, 1e4, 0, 700, ResultatAnalyse::EchecCharges,
     {"Erreur : application impossible d'une charge répartie"}},
    // A rotation of q L^3 / 24 EI = 3 x 600^3 / (24 x 2.1e6 x 1e-3) = 12857 rad.
    {"excessive rotation", 0, 1e-3, 300, 0, ResultatAnalyse::RotationExcessive, {}},
    {"excessive rotation, at a debug level", 1, 1e-3, 300, 0,
     ResultatAnalyse::RotationExcessive, {"Rotation excessive d'un noeud - structure instable"}},
    // No stiffness: the first rotation pivot is 0.
    {"singular model", 0, 0, 300, 0, ResultatAnalyse::DeterminantNegatif, {}},
    {"singular model, at a debug level", 2, 0, 300, 0, ResultatAnalyse::DeterminantNegatif,
     {"Déterminant négatif - Structure instable"}},
};

TEST(AnalysisFailure, ResultCodesAndTheirMessages) {
    for (const auto& e : Echecs) {
        SCOPED_TRACE(e.nom);
        ProjectData p = poutre();
        p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
        p.Chargements[2].XConcentrees(1, 1) = e.xCharge;
        p.Chargements[2].FConcentrees(1, 1) = 100;
        if (e.xeLineique > 0) {
            p.Chargements[2].XoLineiques(1, 1) = 100;
            p.Chargements[2].XeLineiques(1, 1) = e.xeLineique;
            p.Chargements[2].QoLineiques(1, 1) = 1;
        }
        Calcul c(p);
        c.reglages.Dump = e.dump;
        SectionsSouples sections(e.inertie);
        EXPECT_EQ(analyserAvec(c, sections), e.resultat);
        ASSERT_EQ(c.plateforme.messages.size(), e.messages.size());
        for (size_t i = 0; i < e.messages.size(); ++i) {
            EXPECT_EQ(c.plateforme.messages[i].text, e.messages[i]);
            EXPECT_EQ(c.plateforme.messages[i].style, MessageStyle::Ok);
        }
        // The failing case stores nothing; the cases before it are kept.
        EXPECT_EQ(c.resultats.FlechesCas(2, 1, 31), 0);
    }
}

TEST(AnalysisFailure, RunTimeErrorEndsWithItsReport) {
    // The removal of the props needs the construction-stage reactions; without
    // them the analysis stops with its error box, never past an array's end.
    ProjectData p = poutre(2);
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    Calcul c(p);
    EXPECT_EQ(c.analyser(1), ResultatAnalyse::ErreurExecution);
    ASSERT_EQ(c.plateforme.messages.size(), 1u);
    EXPECT_EQ(c.plateforme.messages[0].text.rfind("[AnalyseGlobale]:", 0), 0u);
    EXPECT_EQ(c.plateforme.beeps, 1);
}

TEST(AnalysisFailure, NothingToAnalyse) {
    ProjectData p = poutre();
    p.Chargements[2].ChargesSurfaciques(1, 1) = 0.03;
    Calcul c(p);
    c.resultats.CasACalculer.redim(-1, 4, 1, 3);
    EXPECT_EQ(c.analyser(1, true, false), 0);
    EXPECT_EQ(c.resultats.MomentsCas.lower(1), 0);
    EXPECT_EQ(c.resultats.MomentsCas.upper(3), 120);
    for (int cas = 0; cas <= 4; ++cas)
        for (int i = 1; i <= 120; ++i)
            EXPECT_EQ(c.resultats.MomentsCas(cas, 1, i), 0);
    EXPECT_TRUE(c.note.str().empty());
    EXPECT_EQ(c.phasesCritiques, std::vector<int>{1});
}

TEST(AnalysisFailure, ProgressBarOnlyInInteractiveRuns) {
    // Composite beam with props: case -1 comes first and sets no progress.
    ProjectData p = poutre(2);
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    Calcul c(p);
    ASSERT_EQ(c.analyser(0), 0);
    ConserverResultatsConstruction(c.resultats);
    c.etat.ModeAutomatique = 0;
    c.plateforme.progress.clear();
    ASSERT_EQ(c.analyser(1), 0);
    EXPECT_EQ(c.plateforme.progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(c.plateforme.eventPumps, 5);
    c.etat.ModeTables = -1;
    c.plateforme.progress.clear();
    ASSERT_EQ(c.analyser(1), 0);
    EXPECT_TRUE(c.plateforme.progress.empty());
}

struct Critique {
    const char* nom;
    int type;
    double console;
    int phase;
    int feu, maintienContinu;
    std::vector<int> phases;
};

const Critique Critiques[] = {
    {"steel beam, final phase", 1, 0, 1, 0, 0, {1}},
    {"steel beam with fire", 1, 0, 1, -1, 0, {1, 3}},
    {"composite beam without cantilever, final phase", 2, 0, 1, 0, 0, {}},
    {"composite beam with cantilever, final phase", 2, 150, 1, 0, 0, {1}},
    {"composite beam, construction phase", 2, 0, 0, 0, 0, {0}},
    {"vibration phase", 1, 0, 2, 0, 0, {}},
    {"continuous restraint", 1, 0, 1, 0, -1, {}},
    {"slim-floor beam", 4, 0, 1, 0, 0, {}},
};

TEST(AnalysisFailure, CriticalFactorsFollowTheirCondition) {
    for (const auto& k : Critiques) {
        SCOPED_TRACE(k.nom);
        ProjectData p = poutre(k.type, k.console);
        p.DonneesFeu.CalculFeu = k.feu;
        p.MaintienContinu = k.maintienContinu;
        p.PoutreIntegree.Aire = 100;
        p.PoutreIntegree.InertieY = 1e4;
        Calcul c(p);
        if (k.phase == 2)
            DefinirCasACalculer(c.projet, c.resultats, 1);
        ASSERT_EQ(c.analyser(k.phase, false, k.phase != 2), 0);
        EXPECT_EQ(c.phasesCritiques, k.phases);
    }
}

}  // namespace
}  // namespace zel
