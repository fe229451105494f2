#pragma once
// A calculation run in a folder of its own, on the test language file.

#include "analysis/MechanicsServices.h"
#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "driver/CalculationRun.h"
#include "driver/tests/DriverFixtures.h"

#include <fstream>
#include <sstream>
#include <string>

namespace zel::essai {

// The section services of the program, with an analysis that can be made to
// fail: a run-time error when the steel section of the phase is asked for.
class SectionsEssai : public SectionsMecanique {
public:
    ProprietesSectionAcier sectionAcier(const ProjectData& projet, int phase, double largeurPlat,
                                        double epaisseurPlat, double& coefficientEnrobage) override {
        if (phase == phaseEnEchec)
            raiseError(ErrorNumber::DivisionByZero);
        return SectionsMecanique::sectionAcier(projet, phase, largeurPlat, epaisseurPlat,
                                               coefficientEnrobage);
    }
    int phaseEnEchec = -99;
};

// One run of a project in a folder of its own.
struct Execution {
    explicit Execution(Application application, int textesNote = 339, int textesAnalyse = 22)
        : app(std::move(application)), langue(textesNote, textesAnalyse) {
        app.run.Langue = "UK";
        cheminNote = dossier.fichier("RESULTAT.TMP");
        cheminDiagrammes = dossier.fichier("resultat.rst");
    }

    IssueCalcul executer() {
        EnvironnementCalcul env{app.project, app.settings, app.run, app.results, textes,
                                textesAnalyse, sections, cheminNote, cheminDiagrammes, services};
        const IssueCalcul issue = ExecuterCalculs(env);
        fichierNonEcrit = env.fichierNonEcrit;
        return issue;
    }

    std::string note() const {
        std::ifstream f(dossier.fichier("RESULTAT.TMP"), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool noteExiste() const { return FichierExiste(dossier.fichier("RESULTAT.TMP")); }

    Application app;
    LangueEssai langue;
    DossierEssai dossier;
    TextesNote textes;
    TextesAnalyse textesAnalyse;
    SectionsEssai sections;
    ServicesCalcul services;
    // The note and diagram files the run writes, and the one it could not.
    std::string cheminNote, cheminDiagrammes, fichierNonEcrit;
};

enum class Mode { Interactif, Automatique, Tables };

inline void choisirMode(RunState& etat, Mode mode) {
    etat.ModeAutomatique = mode == Mode::Automatique ? -1 : 0;
    etat.ModeTables = mode == Mode::Tables ? -1 : 0;
}

// Every load of a project removed; load case 1 keeps only its active flag.
inline void sansCharges(ProjectData& p) {
    for (int c = 1; c <= 3; ++c) {
        CasDeCharges& cas = p.Chargements[c];
        const CasDeCharges vide;
        cas.ChargesSurfaciques = vide.ChargesSurfaciques;
        cas.XoLineiques = vide.XoLineiques;
        cas.XeLineiques = vide.XeLineiques;
        cas.QoLineiques = vide.QoLineiques;
        cas.QeLineiques = vide.QeLineiques;
        cas.XConcentrees = vide.XConcentrees;
        cas.FConcentrees = vide.FConcentrees;
    }
}

// A uniform line load q (daN/cm) over the main span as line load k of case c.
inline void chargeLineique(ProjectData& p, int c, int k, double q) {
    CasDeCharges& cas = p.Chargements[c];
    cas.CasActif = -1;
    cas.XoLineiques(1, k) = 0;
    cas.XeLineiques(1, k) = p.Portees[1];
    cas.QoLineiques(1, k) = q;
    cas.QeLineiques(1, k) = q;
}

// A simply supported IPE 270 in S355 of 6 m without slab, its compression
// flange held all along: G = 10 daN/cm (line load 2 of case 1, the self
// weight 0.354 daN/cm coming with it), Q1 = 8 daN/cm; ULS combination 1 alone
// (1.35 G + 1.5 Q1).
inline Application poutreAcier() {
    Application app = projetMixte();
    ProjectData& p = app.project;
    p.TypePoutre = 1;
    p.DallePresente = 0;
    p.MaintienContinu = -1;
    sansCharges(p);
    chargeLineique(p, 1, 2, 10);
    chargeLineique(p, 2, 1, 8);
    return app;
}

}  // namespace zel::essai
