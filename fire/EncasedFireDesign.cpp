#include "fire/EncasedFireDesign.h"

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "checks/NoteLine.h"
#include "core/ErrorBox.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Units.h"
#include "fire/CompositeFireResistance.h"
#include "fire/EncasedSteelFireResistance.h"
#include "fire/FireNotes.h"
#include "mechanics/Materials.h"
#include "platform/Platform.h"

#include <cmath>
#include <string>
#include <vector>

namespace zel {

namespace {

// Minimum dimensions of Annex F by class: h_min = b_min (mm), A_min (mm2).
// R15 (and any class below R30) has none.
struct Limites {
    double h = 0, A = 0;
};
Limites limites(double d) {
    if (d == 30) return {120, 17500};
    if (d == 60) return {150, 24000};
    if (d == 90) return {170, 35000};
    if (d == 120) return {200, 50000};
    if (d == 180) return {250, 80000};
    return {};
}

// A refusal: its box (OK only) and the same lines in the note.
void refuser(EnvironnementFeu& env, const std::vector<std::string>& lignes) {
    std::string texte;
    for (const std::string& l : lignes)
        texte += (texte.empty() ? "" : "\r\n") + l;
    platform().messageBox(texte, MessageStyle::Ok, ProductTitle);
    finLigne(env.note);
    env.note << "\\T08 \\G>>> " << lignes.front() << "\\g";
    finLigne(env.note);
    for (size_t i = 1; i < lignes.size(); ++i) {
        env.note << "\\T08 " << lignes[i];
        finLigne(env.note);
    }
    finLigne(env.note);
}

// Annex F applies to the section (class, dimensions, flange); else refused.
bool sectionAdmise(EnvironnementFeu& env, double d) {
    const TextesFeu& t = env.textes;
    const ProfilAcier& s = env.projet.Profil;
    if (d == 240) {
        refuser(env, {t[84]});
        return false;
    }
    const float h = toSingle(10 * s.Hauteur), b = toSingle(10 * s.Largeur), A = h * b;
    const float ef = toSingle(10 * s.EpaisseurSemelle);
    const Limites l = limites(d);
    const std::string classe = " R" + plainText(d) + " :";
    const std::string hMin = plainText(l.h), AMin = plainText(l.A);
    bool admise = true;
    if (h < l.h) {
        refuser(env, {t[72], t[73] + classe + hMin + " mm ", t[74] + " :" + plainText(h) + " mm < " + hMin + " mm"});
        admise = false;
    }
    if (b < l.h) {
        refuser(env, {t[75], t[76] + classe + hMin + " mm ", t[77] + " :" + plainText(b) + " mm < " + hMin + " mm"});
        admise = false;
    }
    if (A < l.A) {
        refuser(env, {t[78], t[79] + classe + AMin + " mm2 ",
                      t[80] + " :" + plainText(A) + " mm\xC2\xB2 < " + AMin + " mm\xC2\xB2"});
        admise = false;
    }
    if (!admise)
        return false;
    if (!(ef < h / 8)) {
        refuser(env, {t[81], t[82] + " :" + FormaterValeur(ef / h, "0.00") + (ef == h / 8 ? " = 1/8" : " > 1/8")});
        return false;
    }
    return true;
}

bool console(const ProjectData& p) { return p.Portees[0] > 0 || p.Portees[2] > 0; }

// The maxima of one load pattern and of one combination.
struct Maxima {
    double GM = 0, GV = 0;
    double MPlus = 0, MMoins = 0, MRdPlus = 0, MRdMoins = 0, V = 0, VRd = 0;
};

class Verification {
public:
    Verification(EnvironnementFeu& env, double d, bool& verdict) : env_(env), d_(d), verdict_(verdict) {
        const ProjectData& p = env.projet;
        // fy at 20 degC of the profile and of the plate, each for its own thickness
        // (EN 1993-1-2 4.2.3.2, EN 1994-1-2 3.2.1).
        fy_ = 0.1 * LimiteElastiqueNuance(p.Profil, p.Profil.EpaisseurSemelle, env.etat.ModeExpert);
        fyp_ = 0.1 * LimiteElastiqueNorme(p.Renfort.NuanceRenfort, -1, p.Renfort.EpaisseurRenfort);
    }

    void combinaison(int k) {
        ProjectData& p = env_.projet;
        std::ostream& n = env_.note;
        Maxima comb;
        refusCombinaison_ = false;
        n << "\\G" << env_.textes.TexteCombinaisonFeu() << " :";
        DescriptionCombinaison(n, p, 3, "FEU", k);
        n << "\\g";
        finLigne(n);
        finLigne(n);
        for (int g = 1; g <= 3; ++g) {
            if (g > 1 && !console(p))
                break;
            if (console(p) || p.NombreTravees > 1)
                n << env_.textes.TexteDispositionFeu() << " " << FormaterValeur(g, "0");
            ReactionsCombinees(p, env_.resultats, 3, k, g);
            NoteReactions(n, env_.resultats, env_.textesNote[225], env_.textesNote[203]);
            // The running maxima go on over the patterns of the combination;
            // the values kept with them start afresh with each pattern.
            const Maxima motif = disposition(k, g, comb.GM, comb.GV);
            // Every ratio of the run so far below 1, and no point without resistance.
            verdict_ = std::max(RM_, motif.GM) < 1 && std::max(RV_, motif.GV) < 1 && !refusCalcul_;
            if (motif.GM > comb.GM) {
                comb.GM = motif.GM;
                comb.MPlus = motif.MPlus, comb.MMoins = motif.MMoins;
                comb.MRdPlus = motif.MRdPlus, comb.MRdMoins = motif.MRdMoins;
                xMComb_ = xM_;
            }
            if (motif.GV > comb.GV) {
                comb.GV = motif.GV;
                comb.V = motif.V, comb.VRd = motif.VRd;
                xVComb_ = xV_;
            }
        }
        NoteResultatsFeuEnrobee(n, env_.textes, TrimField(p.DonneesFeu.DureeExigee), comb.GM, xMComb_, comb.GV, xVComb_,
                                verdict_ ? -1 : 0, comb.MPlus, comb.MMoins, std::abs(comb.V), comb.MRdPlus,
                                comb.MRdMoins, std::abs(comb.VRd));
        if (refusCombinaison_) {
            n << "\\T08\\G" << env_.textes[37] << " (x = " << FormaterValeur(xRefus_ / 100, "0.00") << " m)\\g";
            finLigne(n);
            finLigne(n);
        }
        RM_ = std::max(RM_, comb.GM);
        RV_ = std::max(RV_, comb.GV);
    }

    SyntheseFeu synthese() const {
        SyntheseFeu s;
        s.GammaM = RM_, s.DureeM = d_;
        s.GammaV = RV_, s.DureeV = d_;
        s.DureeMV = d_;
        return s;
    }

private:
    Maxima disposition(int k, int g, double GM, double GV) {
        const ProjectData& p = env_.projet;
        const Results& r = env_.resultats;
        const ContexteResistanceFeu contexte{p, p.Coefficients, env_.reglages.Eta, env_.etat.ModeExpert};
        const TemperaturesParties temperatures{
            env_.feu.TemperaturesPartiesFeu[0], env_.feu.TemperaturesPartiesFeu[1],
            env_.feu.TemperaturesPartiesFeu[2], env_.feu.TemperaturesPartiesFeu[3]};
        Maxima m;
        m.GM = GM, m.GV = GV;
        for (int point = 1; point <= r.NombrePoints; ++point) {
            double VEd = 0, MEd = 0;
            EffortsCombines(p, r, 3, k, g, point, VEd, MEd);
            const double x = r.AbscissesPoints[point];
            double MRd = 0, VRd = 0;
            BoundedArray<double>& red = env_.feu.ReductionsPartiesFeu;
            red[0] = red[1] = red[2] = red[3] = 1;
            if (p.TypePoutre == 1) {
                // A refused hogging model gives no bending resistance (MRd 0):
                // a point with a hogging moment then fails below.
                const ResistanceEnrobeeFeu res = ResistancePoutreEnrobeeFeu(p, p.Coefficients, fy_, fyp_, x, MEd);
                MRd = res.MfiRd, VRd = res.VfiRd;
            } else {
                const ResistanceFeu res = ResistanceSectionFeu(contexte, fy_, fyp_, temperatures, x, MEd, VEd);
                MRd = res.MfiRd, VRd = res.VfiRd;
                red[0] = res.k1, red[1] = res.k2, red[2] = res.k3, red[3] = res.k4;
            }
            const double GM = ratio(0.1 * MEd, MRd, x), GV = ratio(10 * VEd, VRd, x);
            if (GM > m.GM) {
                m.GM = GM;
                xM_ = x;
                (MEd >= 0 ? m.MPlus : m.MMoins) = MEd;
                (MEd >= 0 ? m.MRdPlus : m.MRdMoins) = MRd;
            }
            if (GV > m.GV) {
                m.GV = GV;
                xV_ = x;
                m.V = VEd, m.VRd = VRd;
            }
        }
        return m;
    }

    // |effect / resistance|; an effect without resistance (the refused
    // hogging model) fails the point, with its reason in the note.
    double ratio(double effet, double resistance, double x) {
        if (effet == 0)
            return 0;
        if (resistance == 0) {
            if (!refusCombinaison_)
                xRefus_ = x;
            refusCombinaison_ = refusCalcul_ = true;
            return 0;
        }
        return std::abs(effet / resistance);
    }

    EnvironnementFeu& env_;
    double d_;
    bool& verdict_;
    double fy_ = 0, fyp_ = 0;
    double RM_ = 0, RV_ = 0;
    double xM_ = 0, xV_ = 0, xMComb_ = 0, xVComb_ = 0, xRefus_ = 0;
    bool refusCombinaison_ = false, refusCalcul_ = false;
};

}  // namespace

void CalculIncendieEnrobee(EnvironnementFeu& env, bool& verdict) {
    ProjectData& p = env.projet;
    const double d = DureeRequiseFeu(p.DonneesFeu);
    if (!ChargerTextesFeu(env.textes))
        return;
    verdict = false;
    if (!sectionAdmise(env, d) || p.DonneesFeu.CalculFeu == 0)
        return;
    std::ostream& n = env.note;
    NoteTitreFeu(n, env.textes);
    Verification v(env, d, verdict);
    bool active = false;
    for (int k = 1; k <= 3; ++k) {
        if (!LigneCombinaisonUtilisee(p, p.CombinaisonsFEU, k))
            continue;
        active = true;
        v.combinaison(k);
    }
    if (!active) {
        // Nothing checked: no summary of ratios that were never worked out.
        Message("!", 0, "AUCUNECOMBINAISONFEU");
        n << "\\T08\\G" << languageText("AUCUNECOMBINAISONFEU") << "\\g";
        finLigne(n);
        finLigne(n);
        verdict = false;
        return;
    }
    NoteSyntheseFeu(n, env.textes, PoutreSyntheseFeu{p.TypePoutre, true, p.DonneesFeu}, v.synthese());
}

}  // namespace zel
