#include "fire/SteelFireDesign.h"

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "checks/NoteLine.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "fire/CommercialHeating.h"
#include "fire/CriticalTemperature.h"
#include "fire/FireChecks.h"
#include "fire/FireNotes.h"
#include "fire/SteelHeating.h"
#include "mechanics/Materials.h"
#include "mechanics/SelfWeights.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// message keys: RESISTANCEFEUNULLE MUCRNONCALCULE AUCUNECOMBINAISONFEU

namespace zel {

namespace {

// The keyed text with its "$" replaced; the key itself when the language
// file cannot be read (the fire texts were read from it just before).
std::string texteCle(const std::string& cle, const std::string& detail) {
    std::string texte;
    try {
        texte = languageText(cle);
    } catch (const RuntimeError&) {
        texte = cle;
    }
    const size_t dollar = texte.find('$');
    if (dollar != std::string::npos)
        texte.replace(dollar, 1, detail);
    return texte.empty() ? cle : texte;
}

constexpr double DureeMaximale = 240;  // min
constexpr int DureesNormalisees[] = {15, 30, 60, 90, 120, 180, 240};

// Candidate thicknesses of a generic material, mm, tried in order; the first
// is always 0 (bare).
std::vector<double> epaisseursCandidates(int typeMateriau) {
    std::vector<double> liste{0};
    if (typeMateriau == 0) {
        for (int e = 10; e <= 50; e += 5)
            liste.push_back(e);
    } else if (typeMateriau == 1) {
        for (int microns = 350; microns <= 4000; microns += 50)
            liste.push_back(microns / 1000.0);
    } else {
        for (double e : {0.0, 12.5, 15.0, 18.0, 25.0, 30.0, 36.0, 37.5, 45.0, 54.0})
            liste.push_back(e);
    }
    return liste;
}

// What one load pattern gave: the checks at the steel temperature reached,
// with the heating state they were made at.
struct ResultatDisposition {
    bool echec = true;
    int disposition = 0;
    BilanFeu bilan;
    double duree = 0;      // min, reached (methods 1, 2) or required (0)
    double epaisseur = 0;  // mm, method 0
    EtatFeu chauffe;       // the state after the heating retained
};

// The retained result of a combination and the design's largest ratios.
struct ResultatCombinaison {
    bool echec = false;
    bool sousDureeRequise = false;  // methods 1, 2: the duration retained falls short of the class
    std::optional<ResultatDisposition> retenu;
    double temperatureCritiqueMin = 1200;
};

class ConceptionAcierFeu {
public:
    ConceptionAcierFeu(EnvironnementFeu& env)
        : env_(env), p_(env.projet), e_(env.feu), f_(env.projet.DonneesFeu),
          contexte_{env.projet, env.projet.Coefficients, env.reglages.Eta, env.etat.ModeExpert},
          poutre_{contexte_, env.resultats},
          chauffe_(DonneesEchauffementProjet(env.projet, env.produits)) {}

    IssueIncendieAcier executer();

private:
    // Set-up and the product's early ends.
    void preparer();
    bool produitHorsPlage();
    bool dureeHorsProduit();
    void noteEchecProduit();
    // One combination.
    ResultatCombinaison combinaison(int c);
    ResultatDisposition disposition(int c, int d, ResultatCombinaison& rc);
    // Searches.
    ResultatDisposition dureeAtteinte(int c, int d);
    ResultatDisposition dureeGenerique(int c, int d, double epaisseur);
    ResultatDisposition dureeProduit(int c, int d, double epaisseur);
    ResultatDisposition epaisseurRequise(int c, int d);
    double epaisseurProduit(double& dureeProduitAtteinte);
    std::optional<ResultatDisposition> verifier(int c, int d, double epaisseur, double duree);
    PassageFeu passage(int c, int d) const;
    void chauffer(double epaisseur, double duree);
    SyntheseFeu syntheseEpaisseurRetenue() const;
    // Note.
    void noteEfforts(int c, int d);
    void noteDefauts(const BilanFeu& b, int c, int d);
    void noteCombinaison(const ResultatCombinaison& rc);
    void progression(int c, int d);

    bool commercial() const { return f_.OrigineMateriau == 1; }
    bool porteAFaux() const { return p_.Portees[0] > 0 || p_.Portees[2] > 0; }
    double unite() const { return f_.TypeMateriau == 1 ? 1000 : 1; }

    EnvironnementFeu& env_;
    ProjectData& p_;
    EtatFeu& e_;
    const ParametresFeu& f_;
    ContexteResistanceFeu contexte_;
    PoutreFeu poutre_;
    DonneesEchauffement chauffe_;
    MotsNoteFeu mots_;
    int typeProduit_ = 0;
    double dureeRequise_ = 0;
    SyntheseFeu synthese_;
    std::vector<std::pair<int, ResultatDisposition>> retenus_;  // by combination passed
    double epaisseurEcrite_ = -1;  // mm, largest retained in method 0
    bool produitSansEpaisseur_ = false;
    std::optional<BilanFeu> dernierBilan_;  // the last checks of the pattern searched
};

void ConceptionAcierFeu::preparer() {
    std::ostream& n = env_.note;
    NoteTitreFeu(n, env_.textes);
    mots_ = LireMotsNoteFeu();

    // fy at 20 degC of the profile and of the plate, each for its own thickness
    // (EN 1993-1-2 4.2.3.2).
    poutre_.fy = LimiteElastiqueNuance(p_.Profil, p_.Profil.EpaisseurSemelle, env_.etat.ModeExpert);
    poutre_.fyRenfort = LimiteElastiqueNorme(p_.Renfort.NuanceRenfort, -1, p_.Renfort.EpaisseurRenfort);
    poutre_.Mpl = p_.Profil.ModulePlastiqueY * poutre_.fy;
    dureeRequise_ = DureeRequiseFeu(f_);

    e_.ProduitDureeValide = e_.ProduitTemperatureValide = e_.ProduitMassiveteValide = -1;
    e_.ProduitEpaisseurValide = e_.ProduitEpaisseurSousMax = e_.ProduitEpaisseurSurMin = -1;
    e_.DureesProduit = BoundedArray<int>(0, 1);
    e_.DureesProduit[1] = 15;
    e_.ListeEpaisseurs = epaisseursCandidates(f_.TypeMateriau);
    if (commercial()) {
        typeProduit_ = TypeProduitMateriau(f_.TypeMateriau);
        if (f_.ChoixMethode == 0)
            e_.DureesProduit = env_.produits.LireDureesProduit(f_.MateriauProtection, typeProduit_);
    }
}

// Method 1 with a commercial product: the imposed thickness must lie in the
// product's range (from its own tables).
bool ConceptionAcierFeu::produitHorsPlage() {
    if (!commercial() || f_.ChoixMethode != 1 || !(f_.EpaisseurProtection > 0))
        return false;
    const std::optional<PlageProduit> plage =
        env_.produits.PlageProduitProtection(typeProduit_, f_.MateriauProtection);
    const double t = f_.EpaisseurProtection / unite();
    const double maximum = plage ? plage->Maximum : 0, minimum = plage ? plage->Minimum : 0;
    if (t >= minimum && t <= maximum)
        return false;
    e_.ProduitEpaisseurValide = 0;
    if (t > maximum)
        e_.ProduitEpaisseurSousMax = 0;
    else
        e_.ProduitEpaisseurSurMin = 0;
    return true;
}

// Method 0 with a commercial product: where the bare beam does not last the
// required time, the product must have data for it.
bool ConceptionAcierFeu::dureeHorsProduit() {
    if (!commercial() || f_.ChoixMethode != 0)
        return false;
    const BoundedArray<int>& durees = e_.DureesProduit;
    const int n = durees.upper();
    bool couverte = false;
    for (int i = std::max(durees.lower(), 1); i <= n; ++i)
        couverte = couverte || durees[i] >= dureeRequise_;
    if (couverte && dureeRequise_ >= durees[std::max(durees.lower(), 1)])
        return false;
    for (int c = 1; c <= 3; ++c) {
        if (!LigneCombinaisonUtilisee(p_, p_.CombinaisonsFEU, c))
            continue;
        for (int d = 1; d <= 3; ++d)
            if (DispositionActive(p_, d) != 0 &&
                VerificationFeuDuree(e_, poutre_, chauffe_, c, d, dureeRequise_) == 0) {
                e_.ProduitDureeValide = 0;
                return true;
            }
    }
    return false;
}

void ConceptionAcierFeu::noteEchecProduit() {
    e_.EchecFeu = -1;
    ResultatsFeu r;
    r.Echec = -1;
    NoteResultatsFeu(env_.note, env_.textes, mots_,
                     PoutreNoteFeuProjet(p_, f_),
                     e_, env_.produits, r);
}

// Heats the beam under the protection (mm) for the duration (min).
void ConceptionAcierFeu::chauffer(double epaisseur, double duree) {
    EchauffementAcier(e_, chauffe_, epaisseur, duree, e_.TemperatureCritique);
}

PassageFeu ConceptionAcierFeu::passage(int c, int d) const {
    PassageFeu p;
    p.combinaison = c;
    p.disposition = d;
    p.momentsNegligeables = f_.ChoixMethode == 0;
    p.deversement = p_.MaintienContinu == 0;
    return p;
}

// The checks at the steel temperature the last heating reached: none when the
// heating gave no temperature or one above the critical temperature.
std::optional<ResultatDisposition> ConceptionAcierFeu::verifier(int c, int d, double epaisseur,
                                                                double duree) {
    const double theta = e_.TemperatureAcierFeu;
    if (!(theta >= 0) || theta > e_.TemperatureCritique)
        return std::nullopt;
    e_.TemperatureCritiqueMin = std::min(e_.TemperatureCritiqueMin, e_.TemperatureCritique);
    ResultatDisposition r;
    r.disposition = d;
    r.bilan = BilanPoutreAcierFeu(poutre_, passage(c, d), theta, epaisseur);
    dernierBilan_ = r.bilan;
    if (r.bilan.cisaillementExcessif)
        e_.CisaillementFeuExcessif = -1;
    r.echec = !r.bilan.resiste();
    r.duree = duree;
    r.epaisseur = epaisseur;
    r.chauffe = e_;
    return r;
}

// Methods 1 and 2: the longest duration, down to 0 min, at which the steel
// stays at or below its critical temperature and every check passes.
ResultatDisposition ConceptionAcierFeu::dureeAtteinte(int c, int d) {
    const double epaisseur = f_.ChoixMethode == 1 ? std::max(f_.EpaisseurProtection, 0.0) / unite() : 0;
    if (commercial() && epaisseur > 0)
        return dureeProduit(c, d, epaisseur);
    return dureeGenerique(c, d, epaisseur);
}

ResultatDisposition ConceptionAcierFeu::dureeGenerique(int c, int d, double epaisseur) {
    // The first standard duration that overheats the steel, then minute by
    // minute down to the last that does not.
    double duree = DureeMaximale;
    for (int standard : DureesNormalisees) {
        chauffer(epaisseur, standard);
        if (e_.TemperatureAcierFeu > e_.TemperatureCritique) {
            duree = standard;
            break;
        }
    }
    while (duree > 0 && e_.TemperatureAcierFeu > e_.TemperatureCritique) {
        --duree;
        chauffer(epaisseur, duree);
    }
    // A duration whose checks fail gives way to the next shorter one.
    for (; duree >= 0; --duree) {
        chauffer(epaisseur, duree);
        const std::optional<ResultatDisposition> r = verifier(c, d, epaisseur, duree);
        if (r && !r->echec)
            return *r;
    }
    return ResultatDisposition{};
}

// A commercial product: its durations from the longest down, the steel
// temperature read back from the product's tables.
ResultatDisposition ConceptionAcierFeu::dureeProduit(int c, int d, double epaisseur) {
    const BoundedArray<int> durees =
        env_.produits.LireDureesProduit(f_.MateriauProtection, typeProduit_);
    for (int i = durees.upper(); i >= std::max(durees.lower(), 1); --i) {
        const double duree = durees[i];
        if (duree > DureeMaximale)
            continue;
        chauffer(epaisseur, duree);
        const std::optional<ResultatDisposition> r = verifier(c, d, epaisseur, duree);
        if (r && !r->echec)
            return *r;
    }
    return ResultatDisposition{};
}

// Method 0, a commercial product: the thickness its table gives at the
// critical temperature for the required duration, -2 (with the flag of the
// limit exceeded) when it gives none; and the longest product duration this
// thickness still covers.
double ConceptionAcierFeu::epaisseurProduit(double& dureeCouverte) {
    const ProduitsProtection& produits = env_.produits;
    const std::string& nom = f_.MateriauProtection;
    e_.FacteurMassivete = FacteurMassiveteContour(p_.Profil, f_);
    e_.FacteurOmbre = 1;
    const double S = e_.FacteurMassivete;
    const BoundedArray<int> durees = produits.LireDureesProduit(nom, typeProduit_);
    const std::optional<AxesProduit> axes =
        durees.upper() >= 1 && dureeRequise_ <= durees[durees.upper()]
            ? produits.LireListesProduit(typeProduit_, nom, static_cast<int>(dureeRequise_))
            : std::nullopt;
    if (!axes) {
        e_.ProduitDureeValide = 0;
        return -2;
    }
    if (S > axes->Massivetes[axes->Massivetes.upper()]) {
        e_.ProduitMassiveteValide = 0;
        return -2;
    }
    const int tMax = axes->Temperatures[axes->Temperatures.upper()];
    const int theta = e_.TemperatureCritique > tMax ? tMax : static_cast<int>(std::floor(e_.TemperatureCritique));
    const std::optional<double> t =
        produits.EpaisseurProduitProtection(typeProduit_, nom, static_cast<int>(dureeRequise_), theta, S);
    if (!t || !(*t > 0 || (*t == 0 && e_.TemperatureCritique <= tMax))) {
        if (e_.TemperatureCritique > tMax)
            e_.ProduitTemperatureValide = 0;
        return -2;
    }
    // The longer durations whose table asks no more than this thickness.
    dureeCouverte = dureeRequise_;
    for (int i = 1; i <= durees.upper(); ++i) {
        if (durees[i] <= dureeRequise_)
            continue;
        const std::optional<double> autre =
            produits.EpaisseurProduitProtection(typeProduit_, nom, durees[i], theta, S);
        if (!autre || *autre > *t)
            break;
        dureeCouverte = durees[i];
    }
    return *t;
}

// Method 0: the first thickness that keeps the steel at or below its
// critical temperature for the required time with every check passing.
ResultatDisposition ConceptionAcierFeu::epaisseurRequise(int c, int d) {
    e_.ResisteFeuAmbiante = VerificationFeuAmbiante(poutre_, c, d);
    std::vector<double> candidates{0};
    double duree = dureeRequise_;
    if (commercial()) {
        if (e_.SansProtectionSuffit == 0) {
            const double t = epaisseurProduit(duree);
            if (t < 0) {
                produitSansEpaisseur_ = true;
                return ResultatDisposition{};
            }
            candidates = {t};
        }
    } else {
        candidates = e_.ListeEpaisseurs;
    }
    for (double epaisseur : candidates) {
        chauffer(epaisseur, dureeRequise_);
        std::optional<ResultatDisposition> r = verifier(c, d, epaisseur, dureeRequise_);
        if (r && !r->echec) {
            r->duree = commercial() && epaisseur > 0 ? duree : dureeRequise_;
            return *r;
        }
    }
    return ResultatDisposition{};
}

void ConceptionAcierFeu::progression(int c, int d) {
    if (env_.etat.ModeAutomatique != 0)
        return;
    Platform& plateforme = platform();
    plateforme.setProgress(c * 100 * d / 9);
    plateforme.setCaption(env_.textes.TexteCalculFeuEnCours());
    plateforme.processEvents();
}

// The largest design moments and shear of the pattern, kN.m and kN.
void ConceptionAcierFeu::noteEfforts(int c, int d) {
    double plus = 0, moins = 0, vmax = 0;
    for (int i = 1; i <= env_.resultats.NombrePoints; ++i) {
        double V = 0, M = 0;
        EffortsCombines(p_, env_.resultats, TypeCombinaison::Feu, c, d, i, V, M);
        plus = std::max(plus, M * 0.1);
        moins = std::min(moins, M * 0.1);
        vmax = std::max(vmax, std::fabs(V * 10));
    }
    std::ostream& n = env_.note;
    n << "\\T08M\\-fi,d,max\\=(+) =\\D23" << FormaterValeur(plus / 1000, "0.00") << "\\t kN.m";
    if (moins < -1e-6 * plus) {
        n << "\\T30M\\-fi,d,max\\=(-) =\\D45" << FormaterValeur(moins / 1000, "0.00") << "\\t kN.m";
        finLigne(n);
    } else {
        finLigne(n);
        finLigne(n);
    }
    n << "\\T08V\\-fi,d,max\\= =\\D23" << FormaterValeur(vmax / 1000, "0.00") << "\\t kN";
    finLigne(n);
    finLigne(n);
    finLigne(n);
}

// Why a check of the pattern could not be made: it fails, and the note says so.
void ConceptionAcierFeu::noteDefauts(const BilanFeu& b, int c, int d) {
    std::ostream& n = env_.note;
    if (b.LT.defaut == DefautFeu::MuCrNul) {
        n << "\\T08\\G" << texteCle("MUCRNONCALCULE", std::to_string(c) + " / " + std::to_string(d))
          << "\\g";
        finLigne(n);
        finLigne(n);
    }
    if (b.resistanceNulle) {
        n << "\\T08\\G" << texteCle("RESISTANCEFEUNULLE", std::to_string(std::lround(e_.TemperatureAcierFeu)))
          << "\\g";
        finLigne(n);
        finLigne(n);
    }
}

ResultatDisposition ConceptionAcierFeu::disposition(int c, int d, ResultatCombinaison& rc) {
    std::ostream& n = env_.note;
    if (porteAFaux() || p_.NombreTravees >= 2)
        n << env_.textes.TexteDispositionFeu() << " " << FormaterValeur(d, "0");
    ReactionsCombinees(p_, env_.resultats, TypeCombinaison::Feu, c, d);
    NoteReactions(n, env_.resultats, env_.textesNote[225], env_.textesNote[203]);

    if (f_.ChoixMethode == 0)
        e_.SansProtectionSuffit = VerificationFeuDuree(e_, poutre_, chauffe_, c, d, dureeRequise_);
    double protege = 0;
    if (f_.ChoixMethode == 0)
        protege = e_.SansProtectionSuffit != 0 ? 0 : 1;
    else if (f_.ChoixMethode == 1 && f_.EpaisseurProtection > 0)
        protege = 1;
    e_.TemperatureCritiqueCalcul = CalculTemperatureCritique(poutre_, c, d, protege);
    e_.TemperatureCritique = e_.TemperatureCritiqueCalcul < 21 ? 20 : e_.TemperatureCritiqueCalcul;
    e_.TemperatureCritiqueMin = rc.temperatureCritiqueMin;
    progression(c, d);

    dernierBilan_.reset();
    ResultatDisposition r = f_.ChoixMethode == 0 ? epaisseurRequise(c, d) : dureeAtteinte(c, d);
    rc.temperatureCritiqueMin = std::min(rc.temperatureCritiqueMin, e_.TemperatureCritiqueMin);
    // No check was made when every heating overshot the critical temperature
    // (method 0 heats only for the required time): the checks at the critical
    // temperature itself then say whether a missing critical factor or
    // resistance is what holds it down.
    if (!dernierBilan_)
        dernierBilan_ = BilanPoutreAcierFeu(poutre_, passage(c, d), e_.TemperatureCritique, protege);
    // Why the last checks of the pattern could not be made.
    noteDefauts(*dernierBilan_, c, d);
    noteEfforts(c, d);
    return r;
}

ResultatCombinaison ConceptionAcierFeu::combinaison(int c) {
    std::ostream& n = env_.note;
    n << "\\G" << env_.textes.TexteCombinaisonFeu() << " :";
    DescriptionCombinaison(n, p_, 3, "FEU", c);
    n << "\\g";
    finLigne(n);
    finLigne(n);
    ResultatCombinaison rc;
    for (int d = 1; d <= 3; ++d) {
        if (d > 1 && !porteAFaux())
            continue;
        const ResultatDisposition r = disposition(c, d, rc);
        if (r.echec) {
            rc.echec = true;
            continue;
        }
        // The pattern that asks the most governs: the thickest protection, the
        // shortest duration.
        const bool gouverne = !rc.retenu || (f_.ChoixMethode == 0 ? r.epaisseur >= rc.retenu->epaisseur
                                                                   : r.duree <= rc.retenu->duree);
        if (gouverne)
            rc.retenu = r;
    }
    // The search goes down to any duration that passes; the combination only
    // meets the resistance asked when that duration reaches the required one.
    rc.sousDureeRequise = f_.ChoixMethode != 0 && rc.retenu && rc.retenu->duree < dureeRequise_;
    return rc;
}

void ConceptionAcierFeu::noteCombinaison(const ResultatCombinaison& rc) {
    ResultatsFeu r;
    r.Echec = rc.echec || !rc.retenu ? -1 : 0;
    if (r.Echec == 0) {
        const ResultatDisposition& g = *rc.retenu;
        const BilanFeu& b = g.bilan;
        // The heating state of the pattern retained, as the note reads it.
        e_.TemperatureAcierFeu = g.chauffe.TemperatureAcierFeu;
        e_.TemperaturesClassesFeu = g.chauffe.TemperaturesClassesFeu;
        e_.ClassesHorsTableProduit = g.chauffe.ClassesHorsTableProduit;
        e_.FacteurMassivete = g.chauffe.FacteurMassivete;
        e_.FacteurOmbre = g.chauffe.FacteurOmbre;
        e_.Kappa1Feu = b.kappa1;
        e_.Kappa2Feu = 1;
        e_.ReductionsPartiesFeu[0] = b.M.k;
        r.MEdPlus = b.MPlus, r.MEdMoins = b.MMoins;
        r.GammaM = b.M.ratio, r.xM = b.M.x, r.MRdPlus = b.M.RdPlus, r.MRdMoins = b.M.RdMoins;
        r.GammaV = b.V.ratio, r.xV = b.V.x, r.VRd = b.V.RdPlus;
        r.GammaMV = b.MV.ratio, r.xMV = b.MV.x, r.MVRdPlus = b.MV.RdPlus, r.MVRdMoins = b.MV.RdMoins;
        r.MbRd = b.LT.MbfiRd;
        r.GammaLT = b.LT.ratio;
        r.ksh = e_.FacteurOmbre;
        r.Massivite = e_.FacteurMassivete;
        r.EpaisseurTrouvee = g.epaisseur;
        r.Duree = g.duree;
        r.ClasseSection = b.M.classe;
    }
    e_.EchecFeu = r.Echec;
    e_.TemperatureCritiqueMin = rc.temperatureCritiqueMin;
    NoteResultatsFeu(env_.note, env_.textes, mots_,
                     PoutreNoteFeuProjet(p_, f_),
                     e_, env_.produits, r);
}

// Method 0 protects the beam with the thickest protection a combination
// asked for: the summary gives every check's ratio under that thickness, the
// combinations that asked less checked again under it (a copy of the heating
// state: the note's blocks keep their own).
SyntheseFeu ConceptionAcierFeu::syntheseEpaisseurRetenue() const {
    SyntheseFeu s;
    const double epaisseur = epaisseurEcrite_;
    for (const auto& [c, g] : retenus_) {
        BilanFeu b = g.bilan;
        if (g.epaisseur != epaisseur) {
            EtatFeu etat = e_;
            EchauffementAcier(etat, chauffe_, epaisseur, dureeRequise_, g.chauffe.TemperatureCritique);
            if (etat.TemperatureAcierFeu >= 0)
                b = BilanPoutreAcierFeu(poutre_, passage(c, g.disposition), etat.TemperatureAcierFeu,
                                        epaisseur);
        }
        RetenirSyntheseFeu(s, b, epaisseur, g.duree);
    }
    return s;
}

// The combination as the design reports it.
CombinaisonAcierFeu resume(int c, const ResultatCombinaison& rc) {
    CombinaisonAcierFeu r;
    r.combinaison = c;
    r.echec = rc.echec || !rc.retenu;
    r.temperatureCritique = rc.temperatureCritiqueMin;
    r.sousDureeRequise = rc.sousDureeRequise;
    if (r.echec)
        return r;
    const ResultatDisposition& g = *rc.retenu;
    r.duree = g.duree;
    r.epaisseur = g.epaisseur;
    r.temperatureAcier = g.chauffe.TemperatureAcierFeu;
    r.GammaM = g.bilan.M.ratio;
    r.GammaV = g.bilan.V.ratio;
    r.GammaMV = g.bilan.MV.ratio;
    r.GammaLT = g.bilan.LT.ratio;
    r.classe = g.bilan.M.classe;
    return r;
}

IssueIncendieAcier ConceptionAcierFeu::executer() {
    IssueIncendieAcier issue;
    preparer();
    if (produitHorsPlage() || dureeHorsProduit()) {
        noteEchecProduit();
        return issue;
    }
    bool verdict = true, actives = false, reussies = false;
    for (int c = 1; c <= 3; ++c) {
        if (!LigneCombinaisonUtilisee(p_, p_.CombinaisonsFEU, c))
            continue;
        actives = true;
        e_.EchecFeu = 0;
        const ResultatCombinaison rc = combinaison(c);
        noteCombinaison(rc);
        issue.combinaisons.push_back(resume(c, rc));
        if (e_.EchecFeu != 0 || rc.sousDureeRequise)
            verdict = false;
        if (e_.EchecFeu != 0)
            continue;
        reussies = true;
        const ResultatDisposition& g = *rc.retenu;
        RetenirSyntheseFeu(synthese_, g.bilan, g.epaisseur, g.duree);
        retenus_.emplace_back(c, g);
        epaisseurEcrite_ = std::max(epaisseurEcrite_, g.epaisseur);
    }
    if (!actives) {
        Message("!", 0, "AUCUNECOMBINAISONFEU");
        env_.note << "\\T08\\G" << texteCle("AUCUNECOMBINAISONFEU", "") << "\\g";
        finLigne(env_.note);
        finLigne(env_.note);
        return issue;
    }
    if (f_.ChoixMethode == 0) {
        if (produitSansEpaisseur_)
            p_.DonneesFeu.EpaisseurProtection = -2;
        else if (epaisseurEcrite_ >= 0)
            p_.DonneesFeu.EpaisseurProtection = epaisseurEcrite_ * unite();
    }
    if (reussies && f_.ChoixMethode == 0)
        synthese_ = syntheseEpaisseurRetenue();
    if (reussies)
        NoteSyntheseFeu(env_.note, env_.textes, PoutreSyntheseFeu{p_.TypePoutre, false, f_}, synthese_);
    issue.verdict = verdict && actives;
    return issue;
}

}  // namespace

void CalculIncendieAcier(EnvironnementFeu& env, bool& verdict) {
    if (env.projet.DonneesFeu.CalculFeu == 0)
        return;
    if (!ChargerTextesFeu(env.textes)) {
        verdict = false;
        return;
    }
    verdict = ConceptionIncendieAcier(env).verdict;
}

namespace {

// The largest ratio of a check so far, with its thickness and duration.
void retenirRatio(double ratio, double epaisseur, double duree, double& g, double& e, double& d) {
    if (ratio > g) {
        g = ratio;
        e = epaisseur;
        d = duree;
    }
}

}  // namespace

void RetenirSyntheseFeu(SyntheseFeu& s, const BilanFeu& b, double epaisseur, double duree) {
    retenirRatio(b.M.ratio, epaisseur, duree, s.GammaM, s.EpaisseurM, s.DureeM);
    retenirRatio(b.V.ratio, epaisseur, duree, s.GammaV, s.EpaisseurV, s.DureeV);
    retenirRatio(b.MV.ratio, epaisseur, duree, s.GammaMV, s.EpaisseurMV, s.DureeMV);
    retenirRatio(b.LT.ratio, epaisseur, duree, s.GammaLT, s.EpaisseurLT, s.DureeLT);
}

IssueIncendieAcier ConceptionIncendieAcier(EnvironnementFeu& env) {
    ConceptionAcierFeu conception(env);
    return conception.executer();
}

}  // namespace zel
