#pragma once
// A beam analysed and handed to the critical-moment solver, on an IPE 300
// whose constants are the EN 10365 table values, so that critical moments can
// be checked against closed forms.

#include "AnalysisFixture.h"
#include "analysis/CriticalMoment.h"

#include <cmath>
#include <numbers>

namespace zel::essai {

// IPE 300 (EN 10365): A 53.81 cm2, Iy 8356 cm4, Iz 603.8 cm4, It 20.12 cm4,
// Iw 125 900 cm6; h 30, b 15, tf 1.07 cm.
constexpr double IzIPE = 603.8, ItIPE = 20.12, IwIPE = 125900, HauteurIPE = 30;
constexpr double EpaisseurSemelleIPE = 1.07;

class SectionsIPE300 : public SectionsDonnees {
public:
    ProprietesSectionAcier sectionAcier(const ProjectData&, int, double largeurPlat, double,
                                        double&) override {
        ProprietesSectionAcier s;
        s.Aire = 53.81;
        s.InertieY = 8356;
        s.InertieZ = largeurPlat > 0 ? IzPlat : IzIPE;
        s.InertieTorsion = ItIPE;
        s.InertieGauchissement = IwIPE;
        return s;
    }
    double IzPlat = 700;  // weak-axis second moment with a plate, cm4
};

// A steel IPE 300 beam on the main span (600 cm unless told), fork supports
// (restraints of both flanges at both ends), ULS row 1 active with factors
// 1.35, 1.5, 1.5 and psi0 0.7 for both variable records.
inline ProjectData poutreIPE(int type = 1, double consoleGauche = 0, double portee = 600,
                             double consoleDroite = 0) {
    ProjectData p = poutre(type, consoleGauche, portee, consoleDroite);
    p.Profil.Hauteur = HauteurIPE;
    p.Profil.Largeur = 15;
    p.Profil.EpaisseurSemelle = EpaisseurSemelleIPE;
    MaintiensTravee& m = p.Maintiens[1];
    m.NombreMaintiens = 2;
    m.PositionsMaintiens[1] = 0;
    m.TypesMaintiens[1] = 2;
    m.PositionsMaintiens[2] = 1;
    m.TypesMaintiens[2] = 2;
    for (auto* table : {&p.CombinaisonsELU, &p.CombinaisonsFEU, &p.CombinaisonsConstruction})
        for (int g = table->lower(); g <= table->upper(); ++g) {
            (*table)[g].Facteurs[1] = 1.35;
            (*table)[g].Facteurs[2] = 1.5;
            (*table)[g].Facteurs[3] = 1.5;
        }
    p.CombinaisonsELU[1].Active = -1;
    p.Chargements[2].Psi0 = 0.7;
    p.Chargements[3].Psi0 = 0.7;
    return p;
}

// The analysis of a phase with its critical-moment step, on the IPE 300.
struct CalculDeversement : Calcul {
    explicit CalculDeversement(ProjectData p) : Calcul(std::move(p)) {}

    EnvironnementAnalyse environnement() {
        return EnvironnementAnalyse{projet, reglages, etat,   resultats, *services,
                                    modele, textes,   nullptr, {},       {}};
    }

    // AnalyseGlobale of the phase, its step wired to MomentCritique.
    int analyserPhase(int phase) {
        ScopedPlatform installee(plateforme);
        ScopedLanguageFiles langue(ZEL_TEST_SHARE_DIR, "UK");
        DefinirCasACalculer(projet, resultats, phase);
        EnvironnementAnalyse env = environnement();
        env.momentCritique = [&](int ph) {
            return MomentCritique(env, tablesCombinaisons(projet), ph);
        };
        return AnalyseGlobale(env, phase, 0);
    }

    // MomentCritique alone, on the analysis left by analyserPhase().
    int momentCritique(int phase) {
        ScopedPlatform installee(plateforme);
        EnvironnementAnalyse env = environnement();
        return MomentCritique(env, tablesCombinaisons(projet), phase);
    }

    double MuCrELU(int rangee, int disposition = 1) const {
        return projet.CombinaisonsELU[rangee].MuCr[disposition];
    }

    SectionsIPE300 ipe;
    ServicesSections* services = &ipe;
};

// Critical moment of a fork-supported span of the IPE 300 under a uniform
// load at the height zg above the shear centre (NCCI SN003, the background of
// EN 1993-1-1 6.3.2.2, C1 = 1.127, C2 = 0.454, k = kw = 1):
// Mcr = C1 pi^2 E Iz / L^2 [sqrt(Iw / Iz + L^2 G It / (pi^2 E Iz) + (C2 zg)^2) - C2 zg].
inline double mcrChargeUniforme(double longueur, double zg) {
    const double e = 2.1e6, g = 2.1e6 / 2.6, pi2 = std::numbers::pi * std::numbers::pi;
    const double euler = pi2 * e * IzIPE / (longueur * longueur);
    const double c2zg = 0.454 * zg;
    return 1.127 * euler *
           (std::sqrt(IwIPE / IzIPE + longueur * longueur * g * ItIPE / (pi2 * e * IzIPE) +
                      c2zg * c2zg) -
            c2zg);
}

}  // namespace zel::essai
