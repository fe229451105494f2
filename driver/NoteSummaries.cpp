#include "driver/NoteSummaries.h"

#include "core/Messages.h"
#include "core/Units.h"

// message keys: SYNTHESECONNEXIONELASTIQUE ELSNONVERIFIES FEUNONVERIFIE

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

std::string f(double valeur, const char* masque) { return FormaterValeur(valeur, masque); }

// Ratios are compared as the Singles they are.
bool superieur(double ratio, float limite) { return static_cast<float>(ratio) > limite; }

// One line of a combination summary: the ratio with its abscissa.
void ligneRatio(std::ostream& note, const char* symbole, double ratio, double x) {
    note << "\\T55\\PG\\p\\-" << symbole << "\\= =\\D66" << f(ratio, "0.000") << "\\t"
         << "\\T70(x = " << f(x / 100, "0.000") << " m)" << FinLigne << FinLigne;
}

void ligneRatioSeul(std::ostream& note, const char* symbole, double ratio) {
    note << "\\T55\\PG\\p\\-" << symbole << "\\= =\\D66" << f(ratio, "0.000") << "\\t" << FinLigne
         << FinLigne;
}

// One item of a phase summary: bold label, value, and "> 1 !" above 1.0001.
void ligneSynthese(std::ostream& note, const std::string& libelle, const char* symbole,
                   double ratio) {
    note << "\\G" << libelle << "\\T55\\PG\\p\\-" << symbole << "\\= = \\D70"
         << f(ratio, "0.000") << "\\t" << (superieur(ratio, 1.0001f) ? "\\T72> 1 !\\g" : "\\g")
         << FinLigne << FinLigne;
}

}  // namespace

bool RatioSatisfait(double ratio) { return !superieur(ratio, 1.0f); }

void NoteMuCr(std::ostream& note, const TextesNote& textes, const ProjectData& projet, int phase,
              int combinaison, int disposition) {
    if (projet.MaintienContinu != 0 || (phase == 1 && projet.TypePoutre == 2))
        return;
    const Combinaison& c = phase == 0 ? projet.CombinaisonsConstruction[combinaison]
                                      : projet.CombinaisonsELU[combinaison];
    const double muCr = c.MuCr[disposition];
    note << "\\T30\\G" << textes[201] << "\\g " << FinLigne << FinLigne;
    note << "\\T55\\I\\Pm\\p\\i\\-cr\\= = " << f(muCr, "0.00");
    if (static_cast<float>(muCr) < 1.0f)
        note << " \\G< 1 !!!\\g";
    note << " (" << textes[202] << ")" << FinLigne << FinLigne << FinLigne;
}

void NoteSyntheseCombinaison(std::ostream& note, int typePoutre, const SyntheseCombinaison& s) {
    note << "\\T06M\\-Ed,max\\=(+) =\\D23" << f(s.Mplus / 10000, "0.00") << "\\t kN.m";
    if (s.Mmoins < -s.Mplus / 1000000)
        note << "\\T30M\\-Ed,max\\=(-) =\\D45" << f(s.Mmoins / 10000, "0.00") << "\\t kN.m";
    note << "\\T55\\PG\\p\\-M\\= =\\D66" << f(s.GammaM, "0.000") << "\\t"
         << "\\T70(x = " << f(s.xM / 100, "0.000") << " m)" << FinLigne << FinLigne;
    note << "\\T06V\\-Ed,max\\= =\\D23" << f(s.Vmax / 100, "0.00") << "\\t kN";
    ligneRatio(note, "V", s.GammaV, s.xV);
    ligneRatio(note, "MV", s.GammaMV, s.xMV);
    if (superieur(s.GammaLT, 0.01f))
        ligneRatioSeul(note, "LT", s.GammaLT);
    if (typePoutre == 2) {
        if (superieur(s.GammaS, 0.01f))
            ligneRatioSeul(note, "s", s.GammaS);
        if (superieur(s.GammaVh, 0.01f))
            ligneRatioSeul(note, "Vh", s.GammaVh);
    }
    note << FinLigne << FinLigne;
}

void NoteSyntheseGenerale(std::ostream& note, const TextesNote& textes, int typePoutre,
                          const SyntheseGenerale& s) {
    if (s.MplMilieu > 0)
        note << "\\G" << textes[176] << "\\T55M\\-pl.Rd\\= = \\D70"
             << f(s.MplMilieu / 10000, "0.00") << "\\t kN.m\\g" << FinLigne << FinLigne
             << FinLigne;
    ligneSynthese(note, textes[177], "M.max", s.GammaM);
    ligneSynthese(note, textes[178], "V.max", s.GammaV);
    ligneSynthese(note, textes[179], "MV.max", s.GammaMV);
    if (superieur(s.GammaLT, 0.01f))
        ligneSynthese(note, textes[180], "LT.max", s.GammaLT);
    if (typePoutre == 2) {
        if (s.connexionElastique) {
            // The route taken, its ratio, and what to do when it fails.
            ligneSynthese(note, TexteMessage("SYNTHESECONNEXIONELASTIQUE", ""), "s.max", s.GammaS);
            if (!s.connexionAdmise() || superieur(s.GammaS, 1.0001f))
                note << "\\G>>> \\L" << textes[223] << "\\l\\g" << FinLigne << FinLigne;
        } else if (s.GammaS > 0) {
            ligneSynthese(note, textes[181], "s.max", s.GammaS);
        }
        if (s.GammaVh > 0)
            ligneSynthese(note, textes[182], "Vh.max", s.GammaVh);
    }
}

void NoteConclusions(std::ostream& note, const TextesNote& textes, const ProjectData& projet,
                     const Verdicts& v, const std::vector<std::string>& reservesFeu) {
    auto texte = [&](bool verdict, int siVrai) -> const std::string& {
        return textes[verdict ? siVrai : siVrai + 1];
    };
    const bool feu = projet.DonneesFeu.CalculFeu != 0;
    note << "\\G" << "\\C50----------------------------\\t" << FinLigne << FinLigne;
    if (projet.TypePoutre == 2) {
        if (projet.Etaiement.TypeEtaiement != 1)
            note << "\\G" << texte(v.construction, 329) << FinLigne << FinLigne;
        note << "\\G" << texte(v.definitif, 331);
    } else {
        note << "\\G" << texte(v.definitif, 333);
    }
    if (feu)
        note << ", " << textes[337];
    note << FinLigne << FinLigne;
    // Only a slim-floor beam has a serviceability verdict; any beam without
    // a serviceability row in use is told it has none.
    if (!v.serviceVerifie)
        note << "\\G" << TexteMessage("ELSNONVERIFIES", "") << FinLigne << FinLigne;
    else if (projet.TypePoutre >= 3 && projet.TypePoutre <= 6)
        note << "\\G" << texte(v.service, 335) << FinLigne << FinLigne;
    if (feu) {
        note << "\\G" << (v.feuVerifie ? texte(v.feu, 338) : TexteMessage("FEUNONVERIFIE", "")) << FinLigne;
        for (const std::string& reserve : reservesFeu)
            note << "\\G" << reserve << FinLigne;
    }
    note << FinLigne << "\\g" << FinLigne;
}

}  // namespace zel
