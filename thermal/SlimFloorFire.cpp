#include "thermal/SlimFloorFire.h"

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "analysis/SlabWeight.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RunLeftovers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextWrap.h"
#include "core/Units.h"
#include "fire/FireDataCheck.h"
#include "fire/FireState.h"
#include "fire/FireWeld.h"
#include "mechanics/Materials.h"
#include "mechanics/SelfWeights.h"
#include "platform/Platform.h"
#include "slimfloor/MomentSign.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// message keys: PBNOMREPERTOIREINC FEUINTEGRESANSMODELE MODELETHERMIQUEECHOUE
// message keys: CALCULTHERMIQUEECHOUE RESISTANCEFEUECHOUEE ERREURCALCULFEUINTEGRE
// message keys: FEUSANSCOMBINAISON FEUCLASSEHORSLIMITES MATERIAUTHERMIQUEABSENT
// message keys: MATERIAUTHERMIQUEILLISIBLE
// message keys: PARTIELAINEROCHE PARTIEBETON PARTIEACIER PARTIESOUDURE PARTIEARMATURESFEU PARTIEJEU
// message keys: FEUCOMPTEDALLE FEUCOMPTEDALLERIVE FEUCOMPTEREMPLISSAGE FEUPLANCHERPREFABRIQUE

namespace zel::thermal {

namespace {

constexpr const char* FinLigne = "\r\n";
// Standard durations of the search and the scan (min), from index 1.
constexpr int Durees[] = {0, 0, 15, 30, 60, 90, 120, 180, 240};
constexpr int NombreDurees = 8;
// A ratio whose resistance is zero under a demand: the point fails, and the
// note prints a number, never an infinity.
constexpr double RatioSansResistance = 99.999;

std::string F(double x, const char* masque) { return FormaterValeur(static_cast<float>(x), masque); }

// The part of the section the user chose that a material of the thermal
// database stands for, as a message key: a message names the floor or the
// steel, never a key of the database.
const char* partieDuModele(const std::string& materiau) {
    if (materiau == "LAINEROCHE")
        return "PARTIELAINEROCHE";
    if (materiau.starts_with("CONCRETE"))
        return "PARTIEBETON";
    if (materiau == "WELD")
        return "PARTIESOUDURE";
    if (materiau == "STEEL_REF")
        return "PARTIEARMATURESFEU";
    if (materiau == "FICTIF")
        return "PARTIEJEU";
    return "PARTIEACIER";
}

// The text of a key with its detail, as the message box shows it; the key
// itself when the language file has no text for it.
std::string texteCle(const std::string& cle, const std::string& detail) {
    std::string texte;
    try {
        texte = languageText(cle);
    } catch (const std::exception&) {
        texte.clear();
    }
    return texte.empty() ? cle : replaceFirst(texte, "$", Trim(detail));
}

// The step of minute m: step k holds minute 3 (k - 1).
int pasMinute(int minutes) { return minutes / 3 + 1; }

double ratio(double demande, double resistance) {
    if (demande == 0)
        return 0;
    if (!(resistance > 0))
        return RatioSansResistance;
    return checkedFinite(demande / resistance);
}

// A failure of the resistance routine, or a routine not available: both end
// the calculation, each by its own way.
struct EchecResistance {
    std::string message;
};
struct RoutineIndisponible {
    std::string nom;
};

// Results of one load pattern, or of a combination, at one time step:
// moments in daN.cm, shear in daN, resistances in N.m and N, abscissae in cm.
struct Resultats {
    double rM = 0, xM = 0, MPlus = 0, MMoins = 0, MRdPlus = 0, MRdMoins = 0;
    double rV = 0, xV = 0, V = 0, VRd = 0, MVRdPlus = 0, MVRdMoins = 0;
    double rMV = 0, xMV = 0, MVRd = 0;
    double gorge = 0;  // cm
    SoudureFeuVerifiee soudure;
    int duree = 0;     // min

    bool passe() const { return rM < 1 && rV < 1 && rMV < 1; }
};

// The groups of a pattern whose ratio is strictly greater go into the combination.
void fusionner(Resultats& c, const Resultats& d) {
    if (d.rM > c.rM) {
        c.rM = d.rM, c.xM = d.xM, c.MPlus = d.MPlus, c.MMoins = d.MMoins;
        c.MRdPlus = d.MRdPlus, c.MRdMoins = d.MRdMoins;
    }
    if (d.rV > c.rV) {
        c.rV = d.rV, c.xV = d.xV, c.V = d.V, c.VRd = d.VRd;
        c.MVRdPlus = d.MVRdPlus, c.MVRdMoins = d.MVRdMoins;
    }
    if (d.rMV > c.rMV) {
        c.rMV = d.rMV, c.xMV = d.xMV;
        c.MVRd = std::max(d.MVRdPlus, d.MVRdMoins);
    }
}

// The check of one combination at one time step: its patterns' results.
struct Controle {
    std::vector<Resultats> dispositions;  // one per active pattern, in order
    bool passe = true;
    Resultats fusion() const {
        Resultats c;
        for (const Resultats& d : dispositions)
            fusionner(c, d);
        return c;
    }
};

// A time step examined: check C, then for the beams with a plate weld its
// throat when the step passes.
struct Etape {
    bool passe = true;
    Resultats res;
    EchecFeu echec;  // the check that fails at a step that fails
};

// The check of a failing step with the largest ratio: one of those of check
// C, or the weld when C passed and the weld failed.
EchecFeu critereEchec(const Resultats& res, int pas) {
    EchecFeu e;
    e.Minutes = 3 * (pas - 1);
    const std::pair<CritereFeu, double> criteres[] = {
        {CritereFeu::Flexion, res.rM},
        {CritereFeu::Cisaillement, res.rV},
        {CritereFeu::FlexionCisaillement, res.rMV},
        {CritereFeu::Soudure, res.soudure.Verifiee ? res.soudure.Ratio : 0.0}};
    for (const auto& [critere, taux] : criteres)
        if (taux > e.Ratio)
            e.Critere = critere, e.Ratio = taux;
    return e;
}

class CalculFeuIntegre {
public:
    CalculFeuIntegre(EnvironnementIncendieIntegre& env, const char* procedure, bool scan)
        : env_(env), p_(env.projet), r_(env.resultats), t_(env.textes), n_(env.note),
          th_(env.thermique), procedure_(procedure), scan_(scan) {}

    IssueIncendieIntegre executer(bool& verdict);

private:
    IssueIncendieIntegre etapes(bool& verdict);
    int preparer();
    int calculThermique(const std::string& dossier);
    void combinaisons(bool& verdict);
    void combinaisonRequise(int c, bool& passe);
    void combinaisonScan(int c, bool& passe);
    Controle controler(int c, int pas, int noteDispositions);
    Etape etape(int c, int pas, int noteDispositions);
    Resultats disposition(int c, int d, int pas);
    void lignesDisposition(int c, int d, const Resultats& res, bool ligneVide);
    void rechercheDuree(int c);
    bool gorgeSoudure(Resultats& res, int pas);
    void ecrire(const Resultats& res, int verdictPas, int genre, const EchecFeu& echec = {});
    void synthese();
    void noteCeQuiEstCompte();

    void plan(int pas);
    ResistancesChauffees demander(int pas, RequeteResistance requete, double facteur);
    void progression(double valeur);
    void legende(const std::string& texte);
    void raison(const std::string& cle, const std::string& detail = "");
    int echec(int code, const std::string& cle, const std::string& detail);

    bool automatique() const { return env_.etat.ModeAutomatique != 0; }

    EnvironnementIncendieIntegre& env_;
    ProjectData& p_;
    Results& r_;
    const TextesFeu& t_;
    std::ostream& n_;
    EtatCalculThermique& th_;
    const char* procedure_;
    bool scan_;

    int R_ = 0;
    int pasRequis_ = 0;
    double epaisseur_ = 0;  // m
    double fyProfil_ = 0, fyPlat_ = 0, fck_ = 0;  // MPa
    int pointMomentMax_ = 0;
    double momentMax_ = 0;
    int progression_ = 0;  // the value the bar shows
    // The resistances of the time step examined.
    int pasCourant_ = 0;
    double VRd_ = 0, MRd6_ = 0, MRd7_ = 0;
    Resultats global_;  // the largest ratios over the combinations
    EchecFeu echecRecent_;  // the check that failed at the last failing step examined
};

IssueIncendieIntegre CalculFeuIntegre::executer(bool& verdict) {
    const IssueIncendieIntegre issue = etapes(verdict);
    if (issue.code != 0)
        verdict = false;  // a fire design that could not be made fails
    return issue;
}

IssueIncendieIntegre CalculFeuIntegre::etapes(bool& verdict) {
    IssueIncendieIntegre issue;
    try {
        issue.code = preparer();
        if (issue.code != 0 || p_.DonneesFeu.CalculFeu == 0)
            return issue;
        // Without a fire row in use or a class from R15 to R240 there is
        // nothing to check: the reason goes into the note, and no summary
        // of ratios that were never worked out.
        if (!ResistanceFeuVerifiable(p_)) {
            raison(!CombinaisonUtilisee(p_, p_.CombinaisonsFEU) ? "FEUSANSCOMBINAISON" : "FEUCLASSEHORSLIMITES");
            verdict = false;
            return issue;
        }
        DossierPrive dossier(env_.etat.RepApplicationData, env_.reglages.Dump != 0);
        if (dossier.chemin().empty()) {
            issue.code = echec(CodeIncendie::DossierTravail, "PBNOMREPERTOIREINC", env_.etat.RepApplicationData);
            return issue;
        }
        issue.code = calculThermique(dossier.chemin());
        if (issue.code != 0)
            return issue;
        noteCeQuiEstCompte();
        combinaisons(verdict);
        synthese();
    } catch (const RoutineIndisponible& e) {
        issue.indisponible = e.nom;
    } catch (const EchecResistance& e) {
        issue.code = echec(CodeIncendie::Resistance, "RESISTANCEFEUECHOUEE", e.message);
    } catch (const std::exception& e) {
        issue.code =
            echec(CodeIncendie::Autre, "ERREURCALCULFEUINTEGRE", std::string("[") + procedure_ + "]: " + e.what());
    }
    return issue;
}

// Flags, duration, thickness and strengths; the note's heading. Refuses a
// section without a thermal model before any file is written.
int CalculFeuIntegre::preparer() {
    const ParametresFeu& feu = p_.DonneesFeu;
    th_.RaffinementProtection = true;
    th_.PoutreProtegee = feu.EpaisseurProtection > 0;
    th_.temperatures.ArmaturesIncendie = feu.DiametreArmaturesFeu > 0 ? -1 : 0;
    R_ = static_cast<int>(DureeRequiseFeu(feu));
    epaisseur_ = EpaisseurProtectionModele(feu);
    // Strengths in MPa, by the thickness steps of the grade as at normal
    // temperature (the same plate is no stronger hot); a YLM has no plate and
    // takes its profile's fy.
    fyProfil_ = LimiteElastiqueNuance(p_.Profil, p_.Profil.EpaisseurSemelle, env_.etat.ModeExpert) * 0.1;
    fyPlat_ = p_.TypePoutre == 6
                  ? fyProfil_
                  : LimiteElastiqueNorme(p_.Renfort.NuanceRenfort, -1, p_.Renfort.EpaisseurRenfort) * 0.1;
    fck_ = ResistanceBetonClasse(p_.BetonDalle) * 0.1;
    if (feu.CalculFeu == 0)
        return 0;
    NoteTitreFeu(n_, t_);
    if (!ModeleThermiquePrevu(p_.TypePoutre, p_.TypeDalle))
        return echec(CodeIncendie::Modele, "FEUINTEGRESANSMODELE", env_.textesNote.TexteTypeDalle(p_.TypeDalle));
    return 0;
}

// The model in the private folder, then the solver once.
int CalculFeuIntegre::calculThermique(const std::string& dossier) {
    const StatutModele modele =
        EcrireModeleThermique(p_, th_.PoutreProtegee, epaisseur_, env_.baseMateriaux, dossier, th_);
    if (!modele.ok) {
        if (modele.cleMessage == "MATERIAUTHERMIQUEABSENT" || modele.cleMessage == "MATERIAUTHERMIQUEILLISIBLE") {
            std::string partie = texteCle(partieDuModele(modele.detail), "");
            if (!modele.raison.empty())
                partie += " (" + modele.raison + ")";
            return echec(CodeIncendie::Modele, modele.cleMessage, partie);
        }
        if (!modele.cleMessage.empty())
            return echec(CodeIncendie::Modele, modele.cleMessage, modele.detail);
        return echec(CodeIncendie::Modele, "MODELETHERMIQUEECHOUE", modele.erreur);
    }
    if (!automatique()) {
        progression(10);
        legende(t_[58]);
    }
    DemandeThermique d;
    d.dossier = dossier;
    d.finHeures = scan_ ? 4.0 : (R_ + 3) / 60.0;
    d.NombreRangeesNoeuds = th_.NombreRangeesNoeuds;
    d.NoeudsParRangee = th_.NoeudsParRangee;
    d.codeModele = CodeModeleThermique(p_.TypePoutre, th_.temperatures.ArmaturesIncendie != 0);
    d.resistances = {fyPlat_, fyProfil_, fyProfil_, fyProfil_, 500, fck_, fck_, 0};
    d.gammaMfi = p_.Coefficients.GammaMfi;
    d.gammaMfis = p_.Coefficients.GammaMfis;
    d.gammaMfic = p_.Coefficients.GammaMfic;
    d.betonCompte = BetonCompteModele(p_);
    d.aireArmatures = th_.temperatures.ArmaturesIncendie != 0 ? AireArmaturesFeu(p_.DonneesFeu) : 0;
    if (!automatique())
        d.progression = [this](double f) { progression(10 + 30 * std::clamp(f, 0.0, 1.0)); };
    const RetourMoteur retour = env_.moteur.calculer(d);
    if (retour.statut == StatutMoteur::Indisponible)
        throw RoutineIndisponible{retour.message};
    const int dernier = scan_ ? pasMinute(240) : pasMinute(R_);
    if (!retour.ok() || env_.moteur.pas() < dernier)
        return echec(CodeIncendie::CalculThermique, "CALCULTHERMIQUEECHOUE",
                     retour.ok() ? "the field stops before minute " + std::to_string(3 * (dernier - 1))
                                 : retour.message);
    if (!automatique()) {
        progression(40);
        legende(t_.TexteCalculFeuEnCours());
    }
    pasRequis_ = pasMinute(R_);
    return 0;
}

// What the bending resistance counts, so that the engineer sees why it may
// pass the resistance at normal temperature, and over precast floor units
// the floor the thermal model assumes, to be checked against the units used.
void CalculFeuIntegre::noteCeQuiEstCompte() {
    const RemplissageDalle r = RemplissageIntegre(p_);
    if (p_.TypeDalle != 4) {
        // An edge beam's floor lies on one side only.
        raison(p_.PoutreDeRive != 0 ? "FEUCOMPTEDALLERIVE" : "FEUCOMPTEDALLE", F(LargeurBetonCompte(p_), "0.0"));
        return;
    }
    raison("FEUCOMPTEREMPLISSAGE", F(std::max(r.w0, 0.0), "0.0"));
    raison("FEUPLANCHERPREFABRIQUE", F(p_.PoutreIntegree.LargeurAppui, "0.0"));
}

void CalculFeuIntegre::combinaisons(bool& verdict) {
    bool toutes = true, une = false;
    for (int c = 1; c <= 3; ++c) {
        if (!LigneCombinaisonUtilisee(p_, p_.CombinaisonsFEU, c))
            continue;
        une = true;
        n_ << "\\G" << t_.TexteCombinaisonFeu() << " :";
        DescriptionCombinaison(n_, p_, 3, "FEU", c);
        n_ << FinLigne << "\\g" << FinLigne << FinLigne;
        bool passe = false;
        if (scan_)
            combinaisonScan(c, passe);
        else
            combinaisonRequise(c, passe);
        toutes = toutes && passe;
    }
    if (une)
        verdict = toutes;
}

// The combination at the required duration; a failing one gets its duration searched.
void CalculFeuIntegre::combinaisonRequise(int c, bool& passe) {
    echecRecent_ = {};
    const Etape e = etape(c, pasRequis_, 1);
    passe = e.passe;
    ecrire(e.res, passe ? -1 : 0, 0, e.echec);
    fusionner(global_, e.res);
    if (!passe)
        rechercheDuree(c);
}

// Forward over the standard durations up to R, then backward in 3-minute
// steps from the first failing one to the last passing one.
void CalculFeuIntegre::rechercheDuree(int c) {
    int bas = 60, N = NombreDurees;
    Etape k;
    for (int i = 1; i <= NombreDurees; ++i) {
        if (Durees[i] > R_) {
            N = i;
            break;
        }
        k = etape(c, pasMinute(Durees[i]), 0);
        if (!k.passe) {
            N = i;
            bas = i == 1 ? 1 : Durees[i - 1] / 3;
            break;
        }
    }
    int O = Durees[N] / 3;
    // Failing at minute 0 leaves that check's results and no backward pass.
    Resultats res = O == 0 ? k.res : Resultats{};
    bool passe = k.passe;
    for (; O >= bas; --O) {
        if (!automatique()) {
            progression(std::clamp(static_cast<double>(pasRequis_ - O) * 40 / pasRequis_ + 60, 0.0, 100.0));
            legende(t_[60] + " " + std::to_string(3 * (O - 1)) + (O == 1 ? " minute" : " " + t_.TexteMinutes()));
        }
        k = etape(c, O, 0);
        passe = k.passe;
        res = k.res;
        if (passe) {
            res.duree = 3 * (O - 1);
            break;
        }
    }
    // Going down, the last step that failed is the one above the duration.
    ecrire(res, passe ? -1 : 0, 1, echecRecent_);
}

// The scan: forward over the standard durations to the first failing one,
// backward to the duration found, then the check at R when that differs.
void CalculFeuIntegre::combinaisonScan(int c, bool& passe) {
    echecRecent_ = {};
    int bas = 81, haut = 81;
    for (int i = 1; i <= NombreDurees; ++i) {
        const Etape k = etape(c, pasMinute(Durees[i]), i == 1 ? 2 : 0);
        if (!k.passe) {
            bas = i == 1 ? 1 : Durees[i - 1] / 3;
            haut = i == 1 ? 1 : Durees[i] / 3;
            break;
        }
    }
    Etape k;
    int duree = 0;
    for (int K = haut; K >= bas; --K) {
        if (!automatique()) {
            progression(CInt((80.0 - K) * 40 / 80 + 60));
            legende(t_[60] + " " + std::to_string(3 * (K - 1)) + (K == 1 ? " minute" : " " + t_.TexteMinutes()));
        }
        k = etape(c, K, 0);
        if (k.passe) {
            duree = 3 * (K - 1);
            break;
        }
    }
    Resultats res = k.res;
    res.duree = duree;
    ecrire(res, k.passe ? -1 : 0, 2, echecRecent_);
    passe = k.passe;
    if (duree != R_) {
        // The weld is sized whenever the check at R passes: a step passes
        // only with its weld made, so the block at R never prints a throat
        // that was not worked out.
        const Etape m = etape(c, pasRequis_, 3);
        Resultats aR = m.res;
        aR.duree = duree;
        ecrire(aR, m.passe ? -1 : 0, 0, m.echec);
        passe = m.passe;
        res = aR;
    }
    fusionner(global_, res);
}

// Check C at one step. `noteDispositions`: 0 silent, 1 the note lines and
// progress of the check at R, 2 the note lines of the scan's first step
// (no empty line before the moment), 3 the accumulating progress of the
// scan's check at R.
Controle CalculFeuIntegre::controler(int c, int pas, int noteDispositions) {
    plan(pas);
    const ResistancesChauffees cisaillement = demander(pas, RequeteResistance::Cisaillement, 1.0);
    VRd_ = cisaillement.F8 * 1e6 / std::sqrt(3.0);
    const ResistancesChauffees flexion = demander(pas, RequeteResistance::Flexion, 1.0);
    MRd6_ = flexion.M6 * 1e6;
    MRd7_ = flexion.M7 * 1e6;
    Controle k;
    for (int d = 1; d <= 3; ++d) {
        if (DispositionActive(p_, d) == 0)
            continue;
        if (noteDispositions == 1 || noteDispositions == 2) {
            ReactionsCombinees(p_, r_, TypeCombinaison::Feu, c, d);
            if (p_.Portees[0] > 0 || p_.Portees[2] > 0 || p_.NombreTravees > 1)
                n_ << t_.TexteDispositionFeu() << " " << FormaterValeur(d, "0");
            NoteReactions(n_, r_, env_.textesNote[225], env_.textesNote[203]);
        }
        const Resultats res = disposition(c, d, pas);
        if (!automatique() && noteDispositions == 1)
            progression(std::clamp(c * 100.0 * d / 9 + 20, 0.0, 100.0));
        if (!automatique() && noteDispositions == 3)
            progression(std::clamp(static_cast<double>(CInt(progression_ + c * 100.0 * d / 9)), 0.0, 100.0));
        if (noteDispositions == 1 || noteDispositions == 2)
            lignesDisposition(c, d, res, noteDispositions == 1);
        k.passe = k.passe && res.passe();
        k.dispositions.push_back(res);
    }
    return k;
}

// Check C at one step; for a beam with a plate weld (types 3 to 5) a passing
// step has its weld sized at the weld's temperature of that step. A weld
// that no throat up to the thinner part joined can make cannot carry the
// plate's force into the profile, so the section does not reach the
// resistance counted with the plate: the step fails.
Etape CalculFeuIntegre::etape(int c, int pas, int noteDispositions) {
    const Controle k = controler(c, pas, noteDispositions);
    Etape e{k.passe, k.fusion(), {}};
    if (e.passe && p_.TypePoutre != 6)
        e.passe = gorgeSoudure(e.res, pas);
    if (!e.passe) {
        e.echec = critereEchec(e.res, pas);
        echecRecent_ = e.echec;
    }
    return e;
}

// Every result point of pattern d.
Resultats CalculFeuIntegre::disposition(int c, int d, int pas) {
    Resultats res;
    double Mmax = 0;
    for (int i = 1; i <= r_.NombrePoints; ++i) {
        double V = 0, M = 0;
        EffortsCombines(p_, r_, TypeCombinaison::Feu, c, d, i, V, M);
        Mmax = std::max(Mmax, M);
    }
    for (int i = 1; i <= r_.NombrePoints; ++i) {
        double V = 0, M = 0;
        EffortsCombines(p_, r_, TypeCombinaison::Feu, c, d, i, V, M);
        M = MomentRetenu(M, Mmax);
        if (std::abs(M) > momentMax_) {
            momentMax_ = std::abs(M);
            pointMomentMax_ = i;
        }
        const double MRd = FlexionPositive(M) ? MRd7_ : MRd6_;
        double MVRd = MRd;
        // Shear above half the resistance reduces the web's strength by
        // (1 - rho), rho = (2 V_Ed / V_fi,Rd - 1)^2 (EN 1993-1-1 6.2.8 (3)),
        // at most 1: a shear above the resistance leaves the web nothing.
        if (std::abs(V) * 10 > 0.5 * VRd_) {
            const double rho = VRd_ > 0 ? std::min(1.0, std::pow(2 * std::abs(V) * 10 / VRd_ - 1, 2)) : 1.0;
            const ResistancesChauffees reduite = demander(pas, RequeteResistance::Flexion, 1 - rho);
            MVRd = (FlexionPositive(M) ? reduite.M7 : reduite.M6) * 1e6;
        }
        // daN.cm x 0.1 = N.m, daN x 10 = N.
        const double rM = ratio(std::abs(M) * 0.1, MRd);
        const double rV = ratio(std::abs(V) * 10, VRd_);
        const double rMV = ratio(std::abs(M) * 0.1, MVRd);
        const double x = r_.AbscissesPoints[i];
        if (rM > res.rM) {
            res.rM = rM, res.xM = x;
            (FlexionPositive(M) ? res.MPlus : res.MMoins) = M;
            (FlexionPositive(M) ? res.MRdPlus : res.MRdMoins) = MRd;
        }
        if (rV > res.rV) {
            res.rV = rV, res.xV = x, res.V = V, res.VRd = VRd_;
            (FlexionPositive(M) ? res.MVRdPlus : res.MVRdMoins) = MVRd;
        }
        if (rMV > res.rMV)
            res.rMV = rMV, res.xMV = x;
    }
    return res;
}

void CalculFeuIntegre::lignesDisposition(int, int, const Resultats& res, bool ligneVide) {
    if (ligneVide)
        n_ << FinLigne;
    n_ << "\\T08M\\-fi,d,max\\=(+) =\\D23" << F(res.MPlus / 1e4, "0.00") << "\\t kN.m";
    if (res.MMoins < -res.MPlus / 1e4)
        n_ << "\\T30M\\-fi,d,max\\=(-) =\\D45" << F(res.MMoins / 1e4, "0.00") << "\\t kN.m";
    n_ << FinLigne << FinLigne << "\\T08V\\-fi,d,max\\= =\\D23" << F(res.V / 100, "0.00") << "\\t kN" << FinLigne
       << FinLigne << FinLigne;
}

// The throat of the plate welds at step `pas`: the force the welds transfer
// spread over the longer distance from the point of largest moment to an
// end, half to each weld, sized at the weld's temperature, never below the
// throat of the design at normal temperature. False when no throat up to
// the thinner part joined carries the demand.
bool CalculFeuIntegre::gorgeSoudure(Resultats& res, int pas) {
    // The weld's temperature is that of the plane just examined.
    if (pas != pasCourant_)
        raiseError(ErrorNumber::InvalidCall, "weld sized at a step not examined");
    double demande = 0;
    if (pointMomentMax_ > 0) {
        const double xm = r_.AbscissesPoints[pointMomentMax_];
        const double L = std::max(std::abs(r_.AbscissesPoints[1] - xm), std::abs(r_.AbscissesPoints[r_.NombrePoints] - xm));
        const double F = demander(pas, RequeteResistance::Soudure, 1.0).F8 * 1e6;
        demande = checkedDivide(F, 2 * L / 100);
    }
    const AssemblageSoudeFeu assemblage{p_.TypePoutre, p_.Profil, p_.Renfort, p_.Coefficients, env_.etat.ModeExpert};
    const double temperature = th_.temperatures.TemperatureSoudure;
    const SoudureFeu s = EpaisseurSoudureFeu(demande, 0.3, temperature, assemblage);
    res.gorge = std::max(s.Gorge, r_.GorgeSoudure);
    SoudureFeuVerifiee& v = res.soudure;
    v.Verifiee = true;
    v.Demande = demande;
    v.Resistance = ResistanceSoudureFeu(res.gorge, temperature, assemblage);
    v.Ratio = ratio(demande, v.Resistance);
    return s.Suffit;
}

void CalculFeuIntegre::ecrire(const Resultats& res, int verdictPas, int genre, const EchecFeu& echec) {
    ResultatsFeuIntegree e;
    e.GammaM = res.rM, e.xM = res.xM, e.GammaV = res.rV, e.xV = res.xV, e.GammaMV = res.rMV, e.xMV = res.xMV;
    e.Verdict = verdictPas;
    e.MPlus = res.MPlus, e.MMoins = res.MMoins, e.V = std::abs(res.V);
    e.MRdPlus = res.MRdPlus, e.MRdMoins = res.MRdMoins, e.VRd = std::abs(res.VRd);
    e.Gorge = res.gorge, e.Duree = res.duree, e.MVRd = res.MVRd;
    e.Genre = genre;
    e.Soudure = res.soudure;
    e.Echec = echec;
    EcrireResultatsFeu(n_, t_, env_.mots, p_.TypePoutre, p_.DonneesFeu, th_.temperatures, e);
}

void CalculFeuIntegre::synthese() {
    SyntheseFeu s;
    s.GammaM = global_.rM, s.GammaV = global_.rV, s.GammaMV = global_.rMV;
    NoteSyntheseFeu(n_, t_, PoutreSyntheseFeu{p_.TypePoutre, false, p_.DonneesFeu}, s);
}

// The plane of step `pas` and the monitoring nodes' temperatures in it.
void CalculFeuIntegre::plan(int pas) {
    if (pas < 1 || pas > env_.moteur.pas())
        raiseError(ErrorNumber::SubscriptOutOfRange, "time step " + std::to_string(pas) + " not computed");
    PlanTemperatures plan(th_.NombreRangeesNoeuds, th_.NoeudsParRangee);
    for (int i = 1; i <= plan.rangees(); ++i)
        for (int j = 1; j <= plan.parRangee(); ++j)
            plan(i, j) = env_.moteur.temperature(i, j, pas);
    LireTemperaturesNoeuds(plan, p_.TypePoutre, th_);
    pasCourant_ = pas;
}

ResistancesChauffees CalculFeuIntegre::demander(int pas, RequeteResistance requete, double facteur) {
    ResistancesChauffees sortie;
    const RetourMoteur retour = env_.moteur.resistance(pas, requete, facteur, sortie);
    if (retour.statut == StatutMoteur::Indisponible)
        throw RoutineIndisponible{retour.message};
    if (!retour.ok())
        throw EchecResistance{retour.message};
    for (double v : {sortie.M6, sortie.M7, sortie.F8})
        if (!std::isfinite(v) || v < 0)
            throw EchecResistance{"a resistance that is negative or not a number at step " + std::to_string(pas)};
    return sortie;
}

void CalculFeuIntegre::progression(double valeur) {
    progression_ = static_cast<int>(std::lround(std::clamp(valeur, 0.0, 100.0)));
    platform().setProgress(progression_);
    platform().processEvents();
}

void CalculFeuIntegre::legende(const std::string& texte) {
    platform().setCaption(texte);
    platform().processEvents();
}

// In lines that fit the page, each of its own italics, then an empty line.
void CalculFeuIntegre::raison(const std::string& cle, const std::string& detail) {
    n_ << LignesItaliquesNote(texteCle(cle, detail)) << FinLigne;
}

// A fire design that cannot be made: the box, and the same reason in the
// note's fire part, so the note written with the results at normal
// temperature says why its fire check is missing.
int CalculFeuIntegre::echec(int code, const std::string& cle, const std::string& detail) {
    Message("!", 0, cle, detail);
    raison(cle, detail);
    return code;
}

}  // namespace

IssueIncendieIntegre CalculIncendieKZTGWXYLM(EnvironnementIncendieIntegre& env, bool& verdict) {
    return CalculFeuIntegre(env, "CalculIncendieKZTGWXYLM", false).executer(verdict);
}

IssueIncendieIntegre CalculIncendieKZTGWXYLM240(EnvironnementIncendieIntegre& env, bool& verdict) {
    return CalculFeuIntegre(env, "CalculIncendieKZTGWXYLM240", true).executer(verdict);
}

}  // namespace zel::thermal
