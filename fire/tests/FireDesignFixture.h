#pragma once
// A fire design run on a beam whose analysis results are written by hand:
// the note texts and the fire texts of fixture language files ("T<n>" for
// line n, keyed messages "KEY|$"), a headless platform that records the
// boxes, an empty product catalogue unless a test gives one.

#include "checks/tests/NoteFixture.h"
#include "fire/FireEnvironment.h"
#include "fire/tests/FireBeamFixture.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zel {

class LangueFeuEssai {
public:
    LangueFeuEssai()
        : dossier_(std::filesystem::path(::testing::TempDir()) /
                   ("zel_feu_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "_" + std::to_string(::getpid()))),
          fichiers_(dossier_.string() + "/", "UK"),
          portee_(plateforme) {
        std::filesystem::create_directories(dossier_);
        std::ofstream f(dossier_ / "ZEL_UK.MSG", std::ios::binary);
        for (const char* cle : {"AUCUNECOMBINAISONFEU", "PLAQUECOMMERCIALEFEU", "NOTEFEUTEMPS", "NOTEFEUMINUTE",
                                "TEXTESLANGUEINCOMPLETS", "COURBEMATERIAUFEUINCORRECTE",
                                "CONFIGPROTECTIONFEUINCORRECTE"})
            f << cle << " : " << cle << "|$\r\n";
        f << "#CALCULFEU\r\n";
        for (int n = 1; n <= 94; ++n)
            f << "T" << n << "\r\n";
    }
    ~LangueFeuEssai() {
        std::error_code ignoree;
        std::filesystem::remove_all(dossier_, ignoree);
    }
    HeadlessPlatform plateforme;

private:
    std::filesystem::path dossier_;
    ScopedLanguageFiles fichiers_;
    ScopedPlatform portee_;
};

// A simple span of `portee` cm under a uniform permanent load w (daN/cm),
// results at x = 0, L/2, L/2, L: V = wL/2 at the ends, M = wL^2/8 at
// mid-span; fire combination 1 is G alone (factor 1).
inline void resultatsTravee(ProjectData& p, Results& r, double w) {
    const double L = p.Portees[1];
    p.Chargements[1].CasActif = -1;
    p.CombinaisonsFEU[1].Active = -1;
    p.CombinaisonsFEU[1].Facteurs[1] = 1;
    r.NombrePoints = 4;
    r.AbscissesPoints.redim(1, 4);
    const double x[] = {0, L / 2, L / 2, L}, V[] = {w * L / 2, 0, 0, -w * L / 2},
                 M[] = {0, w * L * L / 8, w * L * L / 8, 0};
    r.EffortsTranchantsCas.redim(0, 3, 1, 3, 1, 4);
    r.MomentsCas.redim(0, 3, 1, 3, 1, 4);
    r.ReactionsCas.redim(0, 3, 1, 3, 1, 3);
    for (int k = 1; k <= 4; ++k) {
        r.AbscissesPoints[k] = x[k - 1];
        r.EffortsTranchantsCas(1, 1, k) = V[k - 1];
        r.MomentsCas(1, 1, k) = M[k - 1];
    }
    r.ReactionsCas(1, 1, 1) = w * L / 2;
    r.ReactionsCas(1, 1, 3) = w * L / 2;
    r.ReactionsCombinaison.redim(1, 3);
}

// A right cantilever, so that load patterns 2 and 3 are checked too, and
// a leading variable load (psi1 1, fire combination 1) whose mid-span moment
// M_Q (daN.cm) acts in pattern 1 only: patterns 2 and 3 see the permanent load
// alone.
inline void premiereDispositionChargee(ProjectData& p, Results& r, double MQ) {
    p.Portees[2] = 100;
    p.Chargements[2].CasActif = -1;
    p.Chargements[2].Psi1 = 1;
    p.CombinaisonsFEU[1].Facteurs[2] = 1;
    r.MomentsCas(2, 1, 2) = MQ;
    r.MomentsCas(2, 1, 3) = MQ;
}

// The profile's grade as one thickness step of fy (N/mm2) up to 10 cm.
inline void nuanceProfil(ProfilAcier& profil, double fy) {
    profil.Courbe.NombrePaliers = 1;
    profil.Courbe.Paliers.redim(1, 1);
    profil.Courbe.Paliers[1].Epaisseur = 0;
    profil.Courbe.Paliers[1].fy = fy;
    profil.Courbe.EpaisseurMax = 10;
}

struct ConceptionFeuEssai {
    LangueFeuEssai langue;
    ProjectData p;
    Settings reglages;
    RunState etat;
    Results r;
    TextesNote textesNote = textesNumerotes();
    TextesFeu textes;
    std::ostringstream note;
    EtatFeu feu;
    const ProduitsProtection* produits = &aucunProduit();

    explicit ConceptionFeuEssai(ProjectData projet, double w) : p(std::move(projet)) {
        p.DonneesFeu.CalculFeu = -1;
        reglages.Eta = 1;
        etat.ModeAutomatique = -1;
        resultatsTravee(p, r, w);
    }
    EnvironnementFeu env() { return {p, reglages, etat, r, textesNote, textes, note, feu, *produits}; }
    std::vector<std::string> boites() const {
        std::vector<std::string> b;
        for (const RecordedMessage& m : langue.plateforme.messages)
            b.push_back(m.text);
        return b;
    }
    static const ProduitsProtection& aucunProduit() {
        static const CatalogueProduitsProtection vide{CatalogueProtection{}};
        return vide;
    }
};

}  // namespace zel
