#include "fire/EncasedSteelFireResistance.h"

#include "checks/BendingResistance.h"
#include "core/RuntimeError.h"
#include "fire/EncasedTables.h"
#include "fire/FireState.h"
#include "fire/PlasticStressBlocks.h"
#include "mechanics/Materials.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace zel {

namespace {

// The profile in mm with the reductions of its class.
struct SectionEnrobee {
    double h = 0, b = 0, ew = 0, ef = 0, hw = 0, r = 0;
    double hl = 0, hh = 0, ka = 0, bprime = 0;
};

SectionEnrobee sectionEnrobee(const ProfilAcier& s, double t) {
    SectionEnrobee q;
    q.h = 10 * s.Hauteur;
    q.b = 10 * s.Largeur;
    q.ew = 10 * s.EpaisseurAme;
    q.ef = 10 * s.EpaisseurSemelle;
    q.r = 10 * s.RayonRaccord;
    q.hw = q.h - 2 * q.ef;
    q.hl = HauteurAmeInferieure(s, t);
    q.hh = q.hw - q.hl;
    q.ka = FacteurReductionSemelleInferieure(s, t);
    q.bprime = q.b - 2 * ReductionLargeurSemelleSuperieure(s, t);
    return q;
}

// The encasement bars of both sides of the web, R_k = 2 A_k k_r f_s /
// gamma_s, at `base` + u1 (the inner face of the lower flange).
void ajouterBarres(const ProjectData& p, double t, double fs, double base,
                   std::vector<BlocPlastique>& blocs) {
    TableArmaturesEnrobageFeu table;
    PositionsArmaturesEnrobageFeu(p.ArmaturesPoutre, p.Profil, table);
    for (int rangee = 1; rangee <= 7; ++rangee) {
        if (table(rangee, 1) == 0)
            continue;
        const double kr = FacteurReductionArmatureEnrobage(p.Profil, t, table(rangee, 2), table(rangee, 3));
        blocs.push_back(Ponctuel(base + table(rangee, 2), 2 * table(rangee, 4) * kr * fs));
    }
}

// Sagging: every steel part and bar, levels from the underside of the plate.
ResistanceEnrobeeFeu sagging(const ProjectData& p, const SectionEnrobee& q, double t, double fa,
                             double fap, double fs, double x) {
    const PlatRenfort plat = RenfortAbscisse(p, p.Renfort, x);
    const double tp = plat.RenfortPresent != 0 ? 10 * plat.EpaisseurRenfort : 0;
    const double bp = plat.RenfortPresent != 0 ? 10 * plat.LargeurRenfort : 0;
    std::vector<BlocPlastique> blocs = {
        Bande(tp + q.h - q.ef, tp + q.h, q.bprime * fa),                 // A1
        Bande(tp + q.ef + q.hl, tp + q.ef + q.hw, q.ew * fa),            // A2
        BlocPlastique{tp + q.ef, tp + q.ef + q.hl, q.ew * q.ka * fa, q.ew * fa},  // A3, graded
        Bande(tp, tp + q.ef, q.b * q.ka * fa),                           // A4
    };
    if (tp * bp > 0)
        blocs.push_back(Bande(0, tp, bp * q.ka * fap));  // A5
    ajouterBarres(p, t, fs, tp + q.ef, blocs);
    const AxePlastique axe = AxeNeutrePlastique(blocs, Flexion::Positive);
    ResistanceEnrobeeFeu r;
    r.axe = axe.z;
    r.MfiRd = axe.moment / 1000;
    return r;
}

// Hogging: the narrowed upper flange, the encasement concrete between the
// flanges less h_c,fi above the lower flange and b_c,fi at each side face
// (compression only), the bars; the lower flange, the web and the plate carry
// nothing. Levels from the underside of the lower flange.
ResistanceEnrobeeFeu hogging(const ProjectData& p, const SectionEnrobee& q, double t, double fa,
                             double fc, double fs) {
    const double hfi = HauteurBetonNegligee(p.Profil, t);
    const double largeur = q.b - q.ew - 2 * LargeurBetonNegligee(p.Profil, t);
    // A section without concrete width has no hogging resistance by this model.
    if (largeur <= 0)
        raiseError(ErrorNumber::DivisionByZero, "encasement concrete width");
    std::vector<BlocPlastique> blocs = {Bande(q.h - q.ef, q.h, q.bprime * fa)};
    BlocPlastique beton = Bande(q.ef + hfi, q.ef + q.hw, largeur * fc);
    beton.traction = false;
    if (beton.zHaut > beton.zBas)
        blocs.push_back(beton);
    ajouterBarres(p, t, fs, q.ef, blocs);
    const AxePlastique axe = AxeNeutrePlastique(blocs, Flexion::Negative);
    ResistanceEnrobeeFeu r;
    r.axe = axe.z;
    // x: the height of concrete at the top of the web not needed in
    // compression (the upper flange, which can carry either, always lets the
    // axis balance).
    const double xInutile = q.ef + q.hw - axe.z;
    if (xInutile > q.h / 2) {
        r.refus = true;
        return r;
    }
    r.MfiRd = -axe.moment / 1000;
    return r;
}

}  // namespace

ResistanceEnrobeeFeu ResistancePoutreEnrobeeFeu(const ProjectData& p, const CoefficientsPartiels& g,
                                                double fy, double fyp, double x, double MEd) {
    const double t = DureeRequiseFeu(p.DonneesFeu);
    const SectionEnrobee q = sectionEnrobee(p.Profil, t);
    const double fa = checkedDivide(fy, g.GammaMfi);
    const double fs = checkedDivide(0.1 * p.FyArmatures, g.GammaMfis);
    ResistanceEnrobeeFeu r;
    if (MEd > 0) {
        r = sagging(p, q, t, fa, checkedDivide(fyp, g.GammaMfi), fs, x);
    } else {
        const double fc = checkedDivide(0.1 * ResistanceBetonClasse(p.BetonEnrobage), g.GammaMfic);
        r = hogging(p, q, t, fa, fc, fs);
    }
    // Shear, whatever the bending model gave: the web's shear area (A_v of a rolled section, its root fillets
    // and the web's share of the flanges split equally between its upper and
    // lower parts), the lower part h_l at the mean of k_a and 1.
    const double raccords = ((4 - std::numbers::pi) * q.r * q.r + (2 * q.r + q.ew) * q.ef) / 2;
    const double Ah = raccords + q.ew * q.hh;
    const double Al = raccords + q.ew * q.hl;
    r.VfiRd = checkedDivide(fy * (Ah + (1 + q.ka) / 2 * Al), std::sqrt(3.0) * g.GammaMfi);
    return r;
}

}  // namespace zel
