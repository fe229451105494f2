#include "fire/CompositeFireDesign.h"

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "checks/NoteLine.h"
#include "core/ErrorBox.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "fire/CommercialHeating.h"
#include "fire/CompositeFireResistance.h"
#include "fire/FireChecks.h"
#include "fire/FireDataCheck.h"
#include "fire/FireNotes.h"
#include "fire/ReductionFactors.h"
#include "fire/SlabTemperatures.h"
#include "fire/SteelFireDesign.h"
#include "fire/SteelHeating.h"
#include "mechanics/Materials.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {

namespace {

// Thicknesses of a commercial product's search are whole multiples of a
// tenth of a millimetre at most: sums of steps are kept to the micrometre.
double auMicron(double e) { return std::round(e * 1000) / 1000; }

}  // namespace

SuiteEpaisseursProduit::SuiteEpaisseursProduit(const PlageProduit& plage, bool spray)
    : plage_(plage), spray_(spray), courante_(spray ? Int(plage.Minimum) : auMicron(plage.Minimum - plage.Pas)) {}

std::optional<double> SuiteEpaisseursProduit::suivante() {
    const double minimum = plage_.Minimum, maximum = plage_.Maximum, pas = plage_.Pas;
    if (maximumEssaye_ || courante_ > maximum + 1e-9)
        return std::nullopt;
    if (maximum - pas >= courante_ - 1e-9) {
        if (spray_ && minimum != Int(minimum) && courante_ < minimum)
            courante_ = minimum;
        else if (spray_ && courante_ == minimum)
            courante_ = Int(minimum) + pas;
        else
            courante_ = auMicron(courante_ + pas);
    } else {
        courante_ = maximum;
    }
    if (courante_ >= maximum - 1e-9)
        maximumEssaye_ = true;
    return courante_;
}

namespace {

bool console(const ProjectData& p) { return p.Portees[0] > 0 || p.Portees[2] > 0; }

// The candidates of a generic material, entry 0 bare: spray (mm), paint
// (micrometres), board (mm).
std::vector<double> epaisseursGeneriques(int typeMateriau) {
    std::vector<double> liste = {0};
    if (typeMateriau == 0) {
        for (int e = 10; e <= 50; e += 5)
            liste.push_back(e);
    } else if (typeMateriau == 1) {
        for (int e = 350; e <= 4000; e += 50)
            liste.push_back(e);
    } else {
        liste.insert(liste.end(), {12.5, 15, 18, 25, 30, 36, 37.5, 45, 54});
    }
    return liste;
}

// One check of every result point at the part temperatures (fire/FireChecks):
// the three ratio maxima, each with its abscissa and the resistances there
// (sagging and hogging apart), and the extreme design effects (N.m, N).
using Controle = BilanFeu;

double ratioMaximal(const Controle& k) { return std::max({k.M.ratio, k.V.ratio, k.MV.ratio}); }

// The result of the search of one load pattern.
struct Recherche {
    bool verdict = false;
    bool echec = false;
    double duree = 0, epaisseur = 0;  // min, mm
    TemperaturesParties temperatures{20, 20, 20, 20};
    Controle controle;
    int disposition = 0;
};

class ConceptionMixte {
public:
    ConceptionMixte(EnvironnementFeu& env)
        : env_(env), p_(env.projet), e_(env.feu), f_(env.projet.DonneesFeu),
          donnees_(DonneesEchauffementProjet(env.projet, env.produits)),
          section_(DonneesSectionMixteProjet(env.projet)),
          contexte_{env.projet, env.projet.Coefficients, env.reglages.Eta, env.etat.ModeExpert} {
        // fy at 20 degC of the profile and of the plate, each for its own thickness
        // (EN 1993-1-2 4.2.3.2, EN 1994-1-2 3.2.1).
        fy_ = LimiteElastiqueNuance(p_.Profil, p_.Profil.EpaisseurSemelle, env.etat.ModeExpert);
        fyp_ = LimiteElastiqueNorme(p_.Renfort.NuanceRenfort, -1, p_.Renfort.EpaisseurRenfort);
        Mpl_ = fy_ * p_.Profil.ModulePlastiqueY;
        poutre_.fy = fy_, poutre_.fyRenfort = fyp_, poutre_.Mpl = Mpl_;
        generique_ = f_.OrigineMateriau == 0;
        paint_ = f_.TypeMateriau == 1;
        treq_ = DureeRequiseFeu(f_);
    }

    void executer(bool& verdict);

private:
    bool preparerProduit();
    bool prePasseProduit();
    void massiviteGouvernante();
    void combinaison(int c);
    Recherche rechercheDuree(int c, int d);
    Recherche rechercheEpaisseur(int c, int d);
    bool chauffer(double epaisseur, double duree, TemperaturesParties& t);
    Controle controler(const TemperaturesParties& t, int c, int d);
    void finPrecoce();
    void progression(int c, int d);
    void syntheseEpaisseurRetenue();

    EnvironnementFeu& env_;
    ProjectData& p_;
    EtatFeu& e_;
    ParametresFeu& f_;
    DonneesEchauffement donnees_;
    DonneesSectionMixte section_;
    ContexteResistanceFeu contexte_;
    double fy_ = 0, fyp_ = 0, Mpl_ = 0, treq_ = 0;
    PoutreFeu poutre_{contexte_, env_.resultats};
    bool generique_ = true, paint_ = false;
    PlageProduit plage_;
    double massivite_ = 0;  // the governing section factor for a product's table
    bool avertissementSpray_ = false;
    SyntheseFeu synthese_;
    std::vector<std::pair<int, Recherche>> retenues_;  // by combination passed
    bool uneCombinaisonReussie_ = false;
    bool echecGlobal_ = false;
    double epaisseurRetenue_ = 0;  // method 0, mm: the largest of the combinations
};

// Heats the parts (the deck rule first: it decides the faces exposed for this
// thickness); false when a product's tables give no temperature for a part.
bool ConceptionMixte::chauffer(double epaisseur, double duree, TemperaturesParties& t) {
    f_.ConfigProtection = ConfigProtectionSectionMixte(section_, f_.ConfigProtection, epaisseur);
    EchauffementSectionMixte(e_, donnees_, section_, epaisseur, duree);
    for (int i = 0; i < 4; ++i)
        t[i] = e_.TemperaturesPartiesFeu[i];
    return std::all_of(t.begin(), t.end(), [](double x) { return x > -1; });
}

Controle ConceptionMixte::controler(const TemperaturesParties& t, int c, int d) {
    PassageFeu passage;
    passage.combinaison = c;
    passage.disposition = d;
    passage.momentsNegligeables = f_.ChoixMethode == 0;
    passage.deversement = false;  // no buckling check of a composite beam here
    return BilanPoutreMixteFeu(poutre_, passage, t);
}

void ConceptionMixte::progression(int c, int d) {
    if (env_.etat.ModeAutomatique != 0)
        return;
    platform().setProgress(c * 100 * d / 9);
    platform().setCaption(env_.textes.TexteCalculFeuEnCours());
    platform().processEvents();
}

// Durations, methods 1 and 2: from the top, the first at which every point passes.
Recherche ConceptionMixte::rechercheDuree(int c, int d) {
    Recherche s;
    s.epaisseur = f_.ChoixMethode == 1 ? f_.EpaisseurProtection / (paint_ ? 1000 : 1) : 0;
    const bool produit = !generique_ && s.epaisseur > 0;
    int indice = produit ? e_.DureesProduit.upper() : 0;
    double duree = produit ? e_.DureesProduit[indice] : 240;
    while (!s.verdict) {
        if (duree > 240 || duree <= 0) {
            s.echec = true;
            break;
        }
        TemperaturesParties t;
        if (chauffer(s.epaisseur, duree, t)) {
            const Controle k = controler(t, c, d);
            if (k.resiste()) {
                s = Recherche{true, false, duree, s.epaisseur, t, k};
                break;
            }
            s.controle = k;
            s.temperatures = t;
        } else if (produit && indice == 1) {
            e_.ProduitEpaisseurValide = 0;
        }
        if (produit) {
            if (--indice < 1) {
                s.echec = true;
                break;
            }
            duree = e_.DureesProduit[indice];
        } else {
            duree -= 1;
        }
    }
    s.duree = s.verdict ? duree : 0;
    return s;
}

// Thickness, method 0, at the required duration: bare when the bare beam
// passes, else the first candidate with which every point passes.
Recherche ConceptionMixte::rechercheEpaisseur(int c, int d) {
    Recherche s;
    s.duree = treq_;
    TemperaturesParties t;
    // The checks at 20 degC (their answer is not used further) and of the
    // bare beam at the required time.
    e_.ResisteFeuAmbiante = VerificationFeuAmbiante(poutre_, c, d);
    e_.SansProtectionSuffit = VerificationFeuDuree(e_, poutre_, donnees_, c, d, treq_);
    std::vector<double> liste;
    std::optional<SuiteEpaisseursProduit> suite;
    if (e_.SansProtectionSuffit != 0) {
        liste = {0};
    } else if (generique_) {
        liste = epaisseursGeneriques(f_.TypeMateriau);
        // A spray's thermal parameter of 0 is "not given": no warning then.
        const double parametre = f_.ParametreMateriau;
        if (f_.TypeMateriau == 0 && parametre != 0 && roundHalfEven(1000 * parametre - 10) < 10 &&
            !avertissementSpray_) {
            avertissementSpray_ = true;
            platform().messageBox(env_.textes[39], MessageStyle::Ok, ProductTitle);
        }
    } else {
        suite.emplace(plage_, f_.TypeMateriau == 0);
    }
    size_t indice = 0;
    while (!s.verdict) {
        double epaisseur = 0;
        bool maximum = false;
        if (suite) {
            const std::optional<double> e = suite->suivante();
            if (!e) {
                s.echec = true;
                break;
            }
            epaisseur = *e;
            maximum = epaisseur >= plage_.Maximum - 1e-9;
        } else {
            if (indice >= liste.size()) {
                s.echec = true;
                break;
            }
            epaisseur = liste[indice++] / (generique_ && paint_ ? 1000 : 1);
        }
        s.epaisseur = epaisseur;
        if (!chauffer(epaisseur, treq_, t)) {
            if (maximum) {
                s.echec = true;
                break;
            }
            continue;
        }
        const Controle k = controler(t, c, d);
        progression(c, d);
        s.controle = k;
        s.temperatures = t;
        s.verdict = k.resiste();
    }
    return s;
}

void ConceptionMixte::finPrecoce() {
    e_.EchecFeu = -1;
    ResultatsFeu r;
    r.Echec = -1;
    r.Massivite = massivite_;
    r.ksh = e_.FacteurOmbre;
    r.Duree = treq_;
    NoteResultatsFeu(env_.note, env_.textes, LireMotsNoteFeu(),
                     PoutreNoteFeuProjet(p_, f_), e_,
                     env_.produits, r);
}

// A commercial product: its range; an imposed thickness outside it ends the design.
bool ConceptionMixte::preparerProduit() {
    if (generique_) {
        e_.DureesProduit = BoundedArray<int>(0, 1);
        e_.DureesProduit[1] = 15;
        return true;
    }
    const int type = TypeProduitMateriau(f_.TypeMateriau);
    plage_ = env_.produits.PlageProduitProtection(type, f_.MateriauProtection).value_or(PlageProduit{});
    e_.DureesProduit = env_.produits.LireDureesProduit(f_.MateriauProtection, type);
    const double imposee = f_.EpaisseurProtection / (paint_ ? 1000 : 1);
    if (f_.ChoixMethode == 1 && imposee > 0 &&
        (imposee < plage_.Minimum - 1e-9 || imposee > plage_.Maximum + 1e-9)) {
        e_.ProduitEpaisseurValide = 0;
        (imposee > plage_.Maximum ? e_.ProduitEpaisseurSousMax : e_.ProduitEpaisseurSurMin) = 0;
        finPrecoce();
        return false;
    }
    return true;
}

// EN 1994-1-2 4.3.4.2.2: the section factor of the part a product's table
// must cover, m-1 (lengths in cm).
void ConceptionMixte::massiviteGouvernante() {
    const ProfilAcier& s = p_.Profil;
    const double tf = s.EpaisseurSemelle, b = s.Largeur;
    const double semelle = checkedDivide(200 * (tf + b), tf * b);
    const double ame = checkedDivide(200, s.EpaisseurAme);
    massivite_ = ame >= semelle && s.Hauteur > 50 ? ame : semelle;
    if (p_.Renfort.RenfortPresent != 0) {
        const double tp = p_.Renfort.EpaisseurRenfort, bp = p_.Renfort.LargeurRenfort;
        massivite_ = std::max(massivite_, checkedDivide(200 * (tf + b + tp), bp * tp + tf * b));
    }
}

// Method 0 with a product: the required duration and the governing section
// factor must lie within the product's data wherever the bare beam fails.
bool ConceptionMixte::prePasseProduit() {
    const BoundedArray<int>& durees = e_.DureesProduit;
    const int n = durees.upper();
    for (int c = 1; c <= 3; ++c) {
        if (!LigneCombinaisonUtilisee(p_, p_.CombinaisonsFEU, c))
            continue;
        for (int d = 1; d <= (console(p_) ? 3 : 1); ++d) {
            if (VerificationFeuDuree(e_, poutre_, donnees_, c, d, treq_) != 0)
                continue;
            bool couverte = n >= 1 && treq_ >= durees[1] && treq_ <= durees[n];
            if (couverte) {
                couverte = false;
                for (int i = 1; i <= n; ++i)
                    couverte = couverte || durees[i] >= treq_;
            }
            if (!couverte) {
                e_.ProduitDureeValide = 0;
                finPrecoce();
                return false;
            }
            const std::optional<AxesProduit> axes =
                env_.produits.LireListesProduit(TypeProduitMateriau(f_.TypeMateriau), f_.MateriauProtection,
                                                static_cast<int>(treq_));
            if (axes) {
                e_.TemperaturesProduit = axes->Temperatures;
                e_.MassivetesProduit = axes->Massivetes;
            }
            const bool couvert = axes && axes->Massivetes.upper() >= 1 &&
                                 axes->Massivetes[axes->Massivetes.upper()] >= massivite_;
            if (!couvert) {
                e_.ProduitMassiveteValide = 0;
                finPrecoce();
                return false;
            }
            return true;
        }
    }
    return true;
}

// One fire combination: every load pattern searched, the governing one kept
// (the shortest duration, the thickest protection), its results block.
void ConceptionMixte::combinaison(int c) {
    std::ostream& n = env_.note;
    const TextesFeu& t = env_.textes;
    n << "\\G" << t.TexteCombinaisonFeu() << " :";
    DescriptionCombinaison(n, p_, 3, "FEU", c);
    n << "\\g";
    finLigne(n);
    finLigne(n);
    std::optional<Recherche> gouvernante;
    bool echec = false;
    for (int d = 1; d <= (console(p_) ? 3 : 1); ++d) {
        if (console(p_) || p_.NombreTravees > 1)
            n << t.TexteDispositionFeu() << " " << FormaterValeur(d, "0");
        ReactionsCombinees(p_, env_.resultats, TypeCombinaison::Feu, c, d);
        NoteReactions(n, env_.resultats, env_.textesNote[225], env_.textesNote[203]);
        Recherche s = f_.ChoixMethode == 0 ? rechercheEpaisseur(c, d) : rechercheDuree(c, d);
        s.disposition = d;
        if (s.echec || !s.verdict) {
            echec = true;
        } else {
            const bool pire = !gouvernante ||
                              (f_.ChoixMethode == 0 ? s.epaisseur > gouvernante->epaisseur
                                                    : s.duree < gouvernante->duree) ||
                              ((f_.ChoixMethode == 0 ? s.epaisseur == gouvernante->epaisseur
                                                     : s.duree == gouvernante->duree) &&
                               ratioMaximal(s.controle) > ratioMaximal(gouvernante->controle));
            if (pire)
                gouvernante = s;
        }
        // The design moments and the largest shear of the pattern, kN.m and kN.
        const Controle& k = s.controle;
        const double MPlus = k.MPlus / 1000, MMoins = k.MMoins / 1000;
        n << "\\T08M\\-fi,d,max\\=(+) =\\D23" << FormaterValeur(MPlus, "0.00") << "\\t kN.m";
        if (MMoins < -MPlus / 1e6) {
            n << "\\T30M\\-fi,d,max\\=(-) =\\D45" << FormaterValeur(MMoins, "0.00") << "\\t kN.m";
            finLigne(n);
        } else {
            finLigne(n);
            finLigne(n);
        }
        n << "\\T08V\\-fi,d,max\\= =\\D23" << FormaterValeur(k.VMax / 1000, "0.00") << "\\t kN";
        finLigne(n);
        finLigne(n);
    }
    // A combination fails when any of its patterns fails (the note's failure
    // block) and, in methods 1 and 2, when the governing duration found falls
    // short of the required one (the note still gives the duration reached).
    e_.EchecFeu = echec ? -1 : 0;
    const bool sousDureeRequise = f_.ChoixMethode != 0 && gouvernante && gouvernante->duree < treq_;
    echecGlobal_ = echecGlobal_ || echec || sousDureeRequise;
    const Recherche g = gouvernante.value_or(Recherche{});
    for (int i = 0; i < 4; ++i) {
        e_.TemperaturesPartiesFeu[i] = g.temperatures[i];
        e_.ReductionsPartiesFeu[i] = FacteurReductionFeu(Reduction::LimiteElastique, g.temperatures[i]);
    }
    const Controle& k = g.controle;
    ResultatsFeu r;
    r.MEdPlus = k.MPlus, r.MEdMoins = k.MMoins;
    r.GammaM = k.M.ratio, r.xM = k.M.x, r.MRdPlus = k.M.RdPlus, r.MRdMoins = k.M.RdMoins;
    r.GammaV = k.V.ratio, r.xV = k.V.x, r.VRd = k.V.RdPlus;
    r.GammaMV = k.MV.ratio, r.xMV = k.MV.x, r.MVRdPlus = k.MV.RdPlus, r.MVRdMoins = k.MV.RdMoins;
    r.ksh = e_.FacteurOmbre;
    r.Massivite = massivite_;
    r.Echec = e_.EchecFeu;
    r.EpaisseurTrouvee = f_.ChoixMethode == 2 ? 0 : g.epaisseur;
    r.Duree = f_.ChoixMethode == 0 ? treq_ : g.duree;
    NoteResultatsFeu(n, t, LireMotsNoteFeu(),
                     PoutreNoteFeuProjet(p_, f_), e_,
                     env_.produits, r);
    if (echec)
        return;
    uneCombinaisonReussie_ = true;
    retenues_.emplace_back(c, g);
    epaisseurRetenue_ = std::max(epaisseurRetenue_, g.epaisseur);
    RetenirSyntheseFeu(synthese_, k, f_.ChoixMethode == 2 ? 0 : g.epaisseur, r.Duree);
}

void ConceptionMixte::executer(bool& verdict) {
    std::ostream& n = env_.note;
    NoteTitreFeu(n, env_.textes);
    massiviteGouvernante();
    if (!preparerProduit())
        return;
    if (f_.ChoixMethode == 0 && !generique_ && !prePasseProduit())
        return;
    if (f_.ChoixMethode == 0) {
        const double tmin = EpaisseurMinimaleDalleFeu(f_, 0), heff = EpaisseurEffectiveDalle(p_);
        if (heff > 0 && 10 * tmin - 0.01 > heff) {
            // The least effective thickness of the class (EN 1994-1-2 D.4,
            // the insulation criterion), which the checks below do not
            // cover: the verdict stands, the conclusions repeat the warning.
            n << "\\T08\\G" << env_.textes[83] << "\\g";
            finLigne(n);
            finLigne(n);
            env_.resultats.ReservesFeu.push_back(env_.textes[83]);
        }
    }
    bool active = false;
    for (int c = 1; c <= 3; ++c) {
        if (!LigneCombinaisonUtilisee(p_, p_.CombinaisonsFEU, c))
            continue;
        active = true;
        combinaison(c);
    }
    if (!active) {
        Message("!", 0, "AUCUNECOMBINAISONFEU");
        n << "\\T08\\G" << languageText("AUCUNECOMBINAISONFEU") << "\\g";
        finLigne(n);
        finLigne(n);
        return;
    }
    if (f_.ChoixMethode == 0) {
        // The thickness found, written back as the dialog holds it; -2 when
        // no candidate gave the resistance.
        f_.EpaisseurProtection = echecGlobal_ ? -2 : epaisseurRetenue_ * (paint_ ? 1000 : 1);
    }
    if (uneCombinaisonReussie_ && f_.ChoixMethode == 0)
        syntheseEpaisseurRetenue();
    if (uneCombinaisonReussie_)
        NoteSyntheseFeu(n, env_.textes, PoutreSyntheseFeu{p_.TypePoutre, false, f_}, synthese_);
    verdict = !echecGlobal_;
}

// Method 0 protects the beam with the thickest protection a combination
// asked for: the summary gives every check's ratio under that thickness, the
// combinations that asked less checked again under it. The heating state and
// the faces exposed stay those of the note's blocks.
void ConceptionMixte::syntheseEpaisseurRetenue() {
    const EtatFeu etat = e_;
    const int faces = f_.ConfigProtection;
    SyntheseFeu s;
    for (const auto& [c, g] : retenues_) {
        Controle k = g.controle;
        TemperaturesParties t;
        if (g.epaisseur != epaisseurRetenue_ && chauffer(epaisseurRetenue_, treq_, t))
            k = controler(t, c, g.disposition);
        RetenirSyntheseFeu(s, k, epaisseurRetenue_, treq_);
    }
    synthese_ = s;
    e_ = etat;
    f_.ConfigProtection = faces;
}

}  // namespace

void CalculIncendieMixte(EnvironnementFeu& env, bool& verdict) {
    const ParametresFeu& f = env.projet.DonneesFeu;
    if (f.CalculFeu == 0)
        return;
    verdict = false;
    if (!ChargerTextesFeu(env.textes) || !ControlerDonneesFeu(env.projet))
        return;
    if (f.OrigineMateriau == 1 && f.TypeMateriau == 2 && f.ChoixMethode != 2) {
        // A commercial board has no range of application in the design.
        Message("!", 0, "PLAQUECOMMERCIALEFEU");
        env.note << "\\T08\\G" << languageText("PLAQUECOMMERCIALEFEU") << "\\g";
        finLigne(env.note);
        finLigne(env.note);
        return;
    }
    ConceptionMixte(env).executer(verdict);
}

void CalculIncendie(EnvironnementFeu& env, bool& verdict) {
    if (env.projet.DonneesFeu.CalculFeu == 0)
        return;
    if (env.projet.TypePoutre == 1)
        CalculIncendieAcier(env, verdict);
    else
        CalculIncendieMixte(env, verdict);
}

}  // namespace zel
