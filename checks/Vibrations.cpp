#include "checks/Vibrations.h"

#include "analysis/FreeVibration.h"
#include "analysis/SectionProperties.h"
#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextWrap.h"
#include "core/Units.h"
#include "vibration/EvaluationOSRMS90.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";
constexpr double Gravite = 981.0;  // cm/s2

std::string fv(double valeur, const std::string& masque) { return FormaterValeur(valeur, masque); }

// What the frequency of every combination needs: the result store of the
// vibration phase and the stiffness of its model.
struct ModeleVibration {
    const Results& r;
    int noeuds;
    BandMatrix rigidite;
};

ModeleVibration modeleVibration(EnvironnementAnalyse& env, int noeuds) {
    ModeleAnalyse& m = env.modele;
    assert(m.NombreNoeuds == noeuds);
    // Every load of the vibration phase acts on the same short-term sections.
    CaracteristiquesSections(env.projet, env.services, m, 2, 0, 0, m.NombreElements);
    return {env.resultats, noeuds, AssembleBandStiffness(m)};
}

// The first natural frequency (Hz) of the beam under the masses of G + psi Q,
// Q the variable case q: each node carries the load lumped on it, |P| / g
// (the reaction added back, so that a support carries what stands on it);
// none when the combination has no load.
std::optional<double> frequence(const ModeleVibration& v, int q, double psi) {
    const Results& r = v.r;
    auto charge = [&](int cas, int i) {
        return ChargeNodale(r, v.noeuds, cas, 1, i) + r.ReactionsCas(cas, 1, i);
    };
    std::vector<double> masses(static_cast<std::size_t>(v.noeuds));
    for (int i = 1; i <= v.noeuds; ++i)
        masses[static_cast<std::size_t>(i - 1)] =
            std::fabs(charge(0, i) + charge(1, i) + psi * charge(q, i)) / Gravite;
    return FirstNaturalFrequency(v.rigidite, masses);
}

bool analyse(const Results& r, int cas) {
    return r.CasACalculer(cas, 1) != 0;
}

// The mass combination G + psi Q of a variable case; G alone when psi is 0.
std::string combinaisonMasses(double psi, const std::string& variable) {
    return psi == 0 ? "G" : "G + " + fv(psi, "0.00") + variable;
}

// The table of natural frequencies for k = 0 .. 10, both variable cases.
void tableFrequences(std::ostream& note, const EnvironnementAnalyse& env, const TextesNote& t,
                     const ModeleVibration& v) {
    Results& r = env.resultats;
    const bool automatique = env.etat.ModeAutomatique != 0;
    note << "\\G\\L" << t[257] << "\\l\\g";
    for (int k = 0; k <= 10; ++k) {
        const double psi = k / 10.0;
        if (analyse(r, 2)) {
            if (const std::optional<double> f = frequence(v, 2, psi)) {
                note << "\\T35" << combinaisonMasses(psi, " Q\\-1\\=") << " :" << "\\D48" << fv(*f, "0.00")
                     << "\\t Hz";
                if (automatique)
                    r.FrequencesPropres(0, k) = *f;
            }
        } else {
            note << "\\T30-";
        }
        if (analyse(r, 3)) {
            if (const std::optional<double> f = frequence(v, 3, psi)) {
                note << "\\T65" << combinaisonMasses(psi, " Q\\-2\\=") << " :" << "\\D78" << fv(*f, "0.00")
                     << "\\t Hz";
                if (automatique)
                    r.FrequencesPropres(1, k) = *f;
            }
        }
        note << FinLigne << FinLigne;
    }
}

void ligneBloc(std::ostream& note, const std::string& texte) {
    note << "\\T10" << texte << FinLigne << FinLigne;
}

std::string texteIndexe(const TextesNote& t, int premier, int indice, int dernierIndice) {
    return indice >= 0 && indice <= dernierIndice ? Trim(t[premier + indice]) : "";
}

// Modal mass (kg): half the mass of the loaded beam, from the reactions of
// every node under G + psi Q (daN; 1 daN weighs 1 / 0.981 kg).
double masseModale(const Results& r, int noeuds, int q, double psi) {
    double R = 0;
    for (int i = 1; i <= noeuds; ++i)
        R += r.ReactionsCas(0, 1, i) + r.ReactionsCas(1, 1, i) + psi * r.ReactionsCas(q, 1, i);
    return 0.5 * R / 0.981;
}

// "<symbol> = <value read> <unit>" of a value read on the charts, and the
// beam's own value when it lies outside their range and was read at its end
// (not when both print the same: "1.00 Hz (computed 1.00 Hz)" tells nothing).
std::string valeurSurAbaques(const std::string& symbole, double propre, double lue, const std::string& masque,
                             const std::string& unite) {
    const std::string lueEcrite = fv(lue, masque);
    std::string texte = symbole + " = " + lueEcrite + " " + unite;
    const std::string propreEcrite = fv(propre, masque);
    if (propreEcrite == lueEcrite)
        return texte;
    // message keys: NOTEVALEURRELEVEEABAQUES NOTEVALEURABAISSEEABAQUES
    const char* cle = propre < lue ? "NOTEVALEURRELEVEEABAQUES" : "NOTEVALEURABAISSEEABAQUES";
    return texte + " " + TexteMessage(cle, Trim(propreEcrite) + " " + unite);
}

// The HiVoSS assessment; false when the combination has no load, so no mass.
bool blocHiVoSS(std::ostream& note, const EnvironnementAnalyse& env, const TextesNote& t,
                const ModeleVibration& v) {
    const ParametresHIVOSS& h = env.projet.DonneesHIVOSS;
    const double psi = h.IndiceCombinaison / 10.0;
    const int q = h.CasQ + 2;
    const std::optional<double> propre = frequence(v, q, psi);
    if (!propre)
        return false;
    const int somme = h.AmortissementD1 + h.AmortissementD2 + h.AmortissementD3;
    const double D = std::clamp(static_cast<double>(somme), 1.0, 9.0);
    // The charts are read at the end of their range for a beam outside it.
    const vibration::DomaineAbaque domaine = vibration::domaineAbaque(D);
    const double f = std::clamp(*propre, domaine.frequenceMin, domaine.frequenceMax);
    const double masse = masseModale(env.resultats, v.noeuds, q, psi);
    const double M = std::clamp(masse, domaine.masseMin, domaine.masseMax);
    std::string classe;
    double osrms = 0;
    vibration::EvaluerOSRMS90(D, f, M, classe, osrms);

    note << "\\G\\L" << t[293] << "\\l\\g" << FinLigne << FinLigne;
    ligneBloc(note, Trim(t[295]) + " : " + texteIndexe(t, 296, h.Utilisation, 9));
    ligneBloc(note, t[306] + " : " +
                        combinaisonMasses(psi, h.CasQ == 0 ? " Q1" : h.CasQ == 1 ? " Q2" : ""));
    ligneBloc(note, t[307] + " : " + valeurSurAbaques("f", *propre, f, "0.00", "Hz"));
    ligneBloc(note, t[308] + " : " + valeurSurAbaques("M", masse, M, "0", "kg"));
    ligneBloc(note, Trim(t[309]) + " : " + std::to_string(h.AmortissementD1) + " %");
    ligneBloc(note, Trim(t[313]) + " (" + texteIndexe(t, 314, h.IndiceMobilier, 7) + ") : " +
                        std::to_string(h.AmortissementD2) + " %");
    std::string finitions = Trim(t[310]);
    if (h.FauxPlafond != 0 || h.ChapeFlottante != 0) {
        finitions += " (";
        if (h.FauxPlafond != 0)
            finitions += Trim(t[311]);
        if (h.FauxPlafond != 0 && h.ChapeFlottante != 0)
            finitions += " & ";
        if (h.ChapeFlottante != 0)
            finitions += Trim(t[312]);
        finitions += ") ";
    }
    ligneBloc(note, finitions + " : " + std::to_string(h.AmortissementD3) + " %");
    ligneBloc(note, t[322] + " : D = " + fv(D, "0.00") + " %");
    // The charts give OS-RMS90 in mm/s.
    ligneBloc(note, t[324] + " : OS-RMS\\-90\\= = " + fv(osrms, "0.00") + " mm/s");
    ligneBloc(note, t[323] + " : " + classe);
    // Where the value and the class come from.
    // message keys: NOTEOSRMS90SOURCE
    const std::string source = languageText("NOTEOSRMS90SOURCE");
    if (!source.empty()) {
        for (const std::string& morceau : wrapText(source, caracteresLigneNote(10)))
            note << "\\T10" << morceau << FinLigne;
        note << FinLigne;
    }
    const int recommandation = TexteRecommandation(classe, h.Utilisation);
    ligneBloc(note, t[325] + " : " + (recommandation > 0 ? t[recommandation] : std::string()));
    return true;
}

int calculer(EnvironnementAnalyse& env, const TextesNote& t, std::ostream& note) {
    if (AnalyseGlobale(env, 2, 0) != 0) {
        Message("!", 0, "PBANALYSEPHASEVIBRATION");
        return 0;
    }
    const ModeleVibration v = modeleVibration(env, env.resultats.NombrePoints / 2 + 1);
    tableFrequences(note, env, t, v);
    if (env.projet.DonneesHIVOSS.ApplicationHIVOSS != -1)
        return -1;
    if (!blocHiVoSS(note, env, t, v)) {
        Message("!", 0, "PBANALYSEPHASEVIBRATION");
        return 0;
    }
    return -1;
}

}  // namespace

double ChargeNodale(const Results& r, int N, int cas, int disposition, int i) {
    auto V = [&](int p) { return r.EffortsTranchantsCas(cas, disposition, p); };
    const double saut = i == 1 ? V(1) : i == N ? -V(2 * N - 2) : V(2 * i - 1) - V(2 * i - 2);
    const double gauche = i >= 2 ? (V(2 * i - 2) - V(2 * i - 3)) / 2 : 0.0;
    const double droite = i < N ? (V(2 * i) - V(2 * i - 1)) / 2 : 0.0;
    return gauche + saut + droite;
}

int TexteRecommandation(const std::string& classe, int utilisation) {
    // Rows A to F by floor use 0 .. 9: 6 recommended, 7 critical, 8 not recommended.
    static const std::array<const char*, 6> Lignes{"6666666666", "7666666666", "8666666666",
                                                    "8776666666", "8887777766", "8888888877"};
    const std::string c = Trim(classe);
    if (c.empty())
        return 0;
    const char lettre = c[0] == '!' ? 'F' : c[0];
    if (lettre < 'A' || lettre > 'F')
        return 0;
    if (lettre == 'A')
        return 326;
    if (utilisation < 0 || utilisation > 9)
        return 0;
    return 320 + (Lignes[lettre - 'A'][utilisation] - '0');
}

int CalculVibrations(EnvironnementAnalyse& env, const TextesNote& textes, std::ostream& note) {
    return guarded<int>("CalculVibrations", 0, [&] { return calculer(env, textes, note); });
}

}  // namespace zel
