#pragma once
// A beam analysis on sections whose properties are given outright, so that
// its results can be checked against beam theory worked by hand.

#include "analysis/AnalysisModel.h"
#include "analysis/GlobalAnalysis.h"
#include "analysis/LoadCases.h"
#include "analysis/SectionServices.h"
#include "core/Messages.h"
#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zel::essai {

// E I of the analysis: 2.1e6 daN/cm2 x 10000 cm4.
constexpr double InertieAcier = 10000;
constexpr double InertieAvecPlat = 14000;
constexpr double AireAcier = 100;
// Composite section: uncracked I = 10000 + 1e6 / n, cracked 15000; n = 7
// short term, 21 with creep.
constexpr double InertieFissuree = 15000;
constexpr double CoefficientCourtTerme = 7;
constexpr double CoefficientLongTerme = 21;
inline double inertieNonFissuree(double n) { return InertieAcier + 1e6 / n; }

class SectionsDonnees : public ServicesSections {
public:
    ProprietesSectionAcier sectionAcier(const ProjectData&, int phase, double largeurPlat, double,
                                 double& coefficientEnrobage) override {
        // As the mechanics do: outside phase 0 an encased section hands back
        // the long-term ratio.
        ratiosEnrobage.push_back(coefficientEnrobage);
        if (phase != 0 && coefficientEnrobage > 0)
            coefficientEnrobage = CoefficientLongTerme;
        ProprietesSectionAcier s;
        s.Aire = AireAcier;
        s.InertieY = largeurPlat > 0 ? InertieAvecPlat : InertieAcier;
        s.InertieZ = 500;
        return s;
    }
    double inertieMixte(const ProjectData&, const PlatRenfort&, double, double, double, double n,
                        double, int fissure) override {
        return fissure < 0 ? InertieFissuree : inertieNonFissuree(n);
    }
    double largeurParticipante(const ProjectData&, double) override { return 150; }
    double resistanceBetonClasse(const std::string&) override { return 250; }
    double moduleBeton(double, double) override { return 3e5; }
    double coefficientEquivalence(const ProjectData&, const std::string&, int duree, double,
                                  double, double) override {
        return duree == 0 ? CoefficientCourtTerme : CoefficientLongTerme;
    }
    double poidsPropreProfil(const ProjectData&) override { return poidsProfil; }
    double poidsPropreEnrobage(const ProjectData&) override { return 0; }
    double poidsPropreTole(const ProjectData&) override { return poidsTole; }
    double effetRetrait(const ProjectData&, const PlatRenfort& plat) override {
        return plat.RenfortPresent != 0 ? retraitAvecPlat : retrait;
    }
    double raideurRotationnelle(const ProjectData&) override { return raideur; }

    std::vector<double> ratiosEnrobage;  // the ratio each steel section was asked with
    double poidsProfil = 0;
    double poidsTole = 0;
    double retrait = 0;
    double retraitAvecPlat = 0;
    double raideur = 0;  // ks, daN.cm/cm/rad
};

// A beam of type 1 with a main span of 600 cm (target element 10 cm) and a
// tributary width of 100 cm.
inline ProjectData poutre(int type = 1, double consoleGauche = 0, double portee = 600,
                          double consoleDroite = 0) {
    ProjectData p;
    p.TypePoutre = type;
    p.NombreTravees = 1;
    p.Portees[0] = consoleGauche;
    p.Portees[1] = portee;
    p.Portees[2] = consoleDroite;
    p.LargeursDisponibles[0] = 100;
    p.LargeursDisponibles[1] = 100;
    p.DallePresente = type == 2 ? -1 : 0;
    p.EpaisseurDalle = 12;
    p.Chargements[1].CasActif = -1;
    p.Chargements[2].CasActif = -1;
    return p;
}

struct Calcul {
    explicit Calcul(ProjectData projet) : projet(std::move(projet)) {
        etat.ModeAutomatique = -1;
    }

    // Analyses the phase with the load cases of DefinirCasACalculer, or with
    // the table as the test left it.
    int analyser(int phase, bool imprimer = false, bool definirCas = true) {
        ScopedPlatform installee(plateforme);
        ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
        if (definirCas)
            DefinirCasACalculer(projet, resultats, phase);
        EnvironnementAnalyse env{projet, reglages, etat, resultats, sections, modele, textes,
                                 imprimer ? &note : nullptr,
                                 [this](int phase) {
                                     phasesCritiques.push_back(phase);
                                     return 0;
                                 },
                                 diagrammes};
        return AnalyseGlobale(env, phase, imprimer ? -1 : 0);
    }

    // The result point at the end of the element that ends at node n, and
    // the one at the start of the element that starts there.
    static int pointAvant(int n) { return 2 * (n - 1); }
    static int pointApres(int n) { return 2 * n - 1; }
    int noeudA(double x) const {
        for (int n = 1; n <= modele.NombreNoeuds; ++n)
            if (std::abs(modele.AbscissesNoeuds[n] - x) < 0.01)
                return n;
        return 0;
    }

    ProjectData projet;
    Settings reglages;
    RunState etat;
    Results resultats;
    ModeleAnalyse modele;
    TextesAnalyse textes;
    SectionsDonnees sections;
    HeadlessPlatform plateforme;
    std::ostringstream note;
    std::vector<int> phasesCritiques;
    // The diagram step of a printed analysis; none unless a test sets it.
    std::function<void(int cas, int disposition, const std::string& nom)> diagrammes;
};

}  // namespace zel::essai
