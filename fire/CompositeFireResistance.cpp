#include "fire/CompositeFireResistance.h"

#include "checks/BendingResistance.h"
#include "analysis/Skyline.h"
#include "checks/ShearResistance.h"
#include "core/RuntimeError.h"
#include "fire/EncasedFireResistance.h"
#include "fire/EncasedTables.h"
#include "fire/FireConnection.h"
#include "fire/FireState.h"
#include "fire/PlasticStressBlocks.h"
#include "fire/ReductionFactors.h"
#include "fire/SlabTemperatures.h"
#include "mechanics/Classification.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Materials.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zel {

namespace {

const double RacineDeTrois = std::sqrt(3.0);

// k_y,theta, never 0: a part at 1200 degC keeps a trace of strength so that
// nothing downstream divides by zero.
double facteurAcier(double theta) {
    return std::max(FacteurReductionFeu(Reduction::LimiteElastique, theta), 0.0001);
}

// The steel section in mm with the design strengths of its parts in fire,
// heights from the underside of the plate (of the profile without one).
struct AcierFeu {
    double h = 0, b = 0, tw = 0, tf = 0, hw = 0, tp = 0, bp = 0;
    double f1 = 0, f2 = 0, f3 = 0, f4 = 0;  // bottom flange, web, top flange, plate
    double gamma = 1;
};

AcierFeu geometrie(const ProfilAcier& profil, const PlatRenfort& plat, double gamma) {
    AcierFeu a;
    a.h = 10 * profil.Hauteur;
    a.b = 10 * profil.Largeur;
    a.tw = 10 * profil.EpaisseurAme;
    a.tf = 10 * profil.EpaisseurSemelle;
    a.hw = a.h - 2 * a.tf;
    if (plat.RenfortPresent != 0) {
        a.tp = 10 * plat.EpaisseurRenfort;
        a.bp = 10 * plat.LargeurRenfort;
    }
    a.gamma = gamma;
    return a;
}

std::vector<BlocPlastique> blocsAcier(const AcierFeu& a) {
    std::vector<BlocPlastique> blocs;
    if (a.tp * a.bp > 0)
        blocs.push_back(Bande(0, a.tp, a.bp * a.f4 / a.gamma));
    blocs.push_back(Bande(a.tp, a.tp + a.tf, a.b * a.f1 / a.gamma));
    blocs.push_back(Bande(a.tp + a.tf, a.tp + a.tf + a.hw, a.tw * a.f2 / a.gamma));
    blocs.push_back(Bande(a.tp + a.h - a.tf, a.tp + a.h, a.b * a.f3 / a.gamma));
    return blocs;
}

double somme(const std::vector<BlocPlastique>& blocs) {
    double s = 0;
    for (const BlocPlastique& b : blocs)
        s += ResultanteEntre(b, b.zBas, b.zHaut).force;
    return s;
}

// The material part of a resistance: the grade's yield strength for the
// flange thickness, the plate acting at x with its grade's for the plate's
// thickness (fy at 20 degC of each part, EN 1993-1-2 4.2.3.2).
struct Materiau {
    double fy = 0, fyp = 0;
    PlatRenfort plat;
};

Materiau materiau(const ContexteResistanceFeu& c, double x) {
    const ProjectData& p = c.projet;
    Materiau m;
    m.fy = LimiteElastiqueNuance(p.Profil, p.Profil.EpaisseurSemelle, c.modeExpert) * 0.1;
    m.plat = RenfortAbscisse(p, p.Renfort, x);
    if (m.plat.RenfortPresent != 0)
        m.fyp = LimiteElastiqueNorme(m.plat.NuanceRenfort, -1, m.plat.EpaisseurRenfort) * 0.1;
    return m;
}

// V_fi,Rd = k_y,theta,web A_v fy / (sqrt(3) gamma_M,fi) (EN 1993-1-2 4.2.3.3),
// A_v as the ambient plastic shear resistance takes it; then the web's
// strength reduced by rho = (2 V_Ed / V_fi,Rd - 1)^2 (EN 1993-1-1 6.2.8).
void cisaillement(const ContexteResistanceFeu& c, double fy, double VEd, ResistanceFeu& r, AcierFeu& a) {
    const ProjectData& p = c.projet;
    const double ambiant = ResistancePlastiqueCisaillement(p, c.eta, p.Profil, p.PoutreIntegree, fy);
    r.VfiRd = 100 * checkedDivide(ambiant * p.Coefficients.GammaM0, c.coefficients.GammaMfi) * r.k2;
    const double V = 10 * std::abs(VEd);
    if (V > 0.5 * r.VfiRd) {
        const double rho = std::pow(2 * checkedDivide(V, r.VfiRd) - 1, 2);
        a.f2 = rho >= 1 ? 0.001 * a.f2 : a.f2 * (1 - rho);
    }
}

// The slab in compression from its top face zSommet: full strength down to
// the heated zone, then its 10 mm slices at k_c,theta, to heff. The part of
// the heated zone beyond the class's last slice (within 10 mm of the face
// nearest the fire) takes Table D.5's temperature 5 mm from that face, never
// full strength, and nothing where the table is too hot to give one (R90,
// R120), as the untabulated slices of the longer classes.
std::vector<BlocPlastique> bandesDalle(const ParametresFeu& feu, double zSommet, double heff,
                                       double largeur, double fc) {
    std::vector<BlocPlastique> bandes;
    if (heff <= 0)
        return bandes;
    // Concrete carries no tension.
    auto beton = [](BlocPlastique bande) {
        bande.traction = false;
        return bande;
    };
    const double froide = heff - ProfondeurZoneChaudeDalle(feu);
    if (froide > 0)
        bandes.push_back(beton(Bande(zSommet - froide, zSommet, largeur * fc)));
    for (int i = 1;; ++i) {
        const double haut = froide + 10 * (i - 1);
        if (haut >= heff)
            break;
        const double bas = std::min(haut + 10, heff);
        const double t = TemperatureTrancheDalle(feu, i);
        const double theta = t > 0 ? t : TemperatureFaceExposeeDalle(feu);
        if (bas <= 0)
            continue;
        const double kc = FacteurReductionFeu(Reduction::Beton, theta);
        bandes.push_back(beton(Bande(zSommet - bas, zSommet - std::max(haut, 0.0), largeur * fc * kc)));
    }
    return bandes;
}

// The slab bars in sagging near a cantilever (the width of slab whose bars
// would balance the steel, at most the widest effective width at a support).
double armaturesConsole(const ProjectData& p, const DalleFeu& dalle, const AcierFeu& a,
                        const CoefficientsPartiels& g) {
    const double e = p.EpaisseurDalle, ds = CoucheInferieureDalle(p);
    const double theta = TemperatureProfondeurDalle(p.DonneesFeu, dalle.heff - 10 * p.PositionArmatures);
    const double fs = FacteurReductionFeu(Reduction::Armatures, theta) * 0.1 * p.FyArmatures;
    const double bl = p.Portees[0] > 0 ? LargeurParticipante(p, p.Portees[0]) : 0;
    const double br = p.Portees[2] > 0 ? LargeurParticipante(p, p.Portees[0] + p.Portees[1]) : 0;
    const double B = 10 * std::max(bl, br);  // mm, as the needed width A
    const double profil = (a.hw * a.tw * a.f2 + a.tf * a.b * a.f1 + a.tf * a.b * a.f3) / a.gamma;
    const double A = checkedDivide(profil, 10 * (e - ds) * fs / g.GammaMfis);
    const double w = MinEntier(A, B);
    return 10 * (e - ds) * p.PourcentageArmatures / 100 * w * fs / g.GammaMfis;
}

}  // namespace

ResistanceFeu MomentResistantPositifFeu(const ContexteResistanceFeu& c, const DalleFeu& dalle,
                                        const TemperaturesParties& temperatures, double x, double VEd) {
    const ProjectData& p = c.projet;
    const CoefficientsPartiels& g = c.coefficients;
    const Materiau m = materiau(c, x);
    ResistanceFeu r;
    r.fy = m.fy;
    r.k1 = facteurAcier(temperatures[0]);
    r.k2 = facteurAcier(temperatures[1]);
    r.k3 = facteurAcier(temperatures[2]);
    AcierFeu a = geometrie(p.Profil, m.plat, g.GammaMfi);
    a.f1 = m.fy * r.k1;
    a.f2 = m.fy * r.k2;
    a.f3 = m.fy * r.k3;
    cisaillement(c, m.fy, VEd, r, a);
    if (m.plat.RenfortPresent != 0) {
        // The plate shields the bottom flange: both at the plate's temperature.
        r.k4 = facteurAcier(temperatures[3]);
        r.k1 = r.k4;
        a.f1 = m.fy * r.k4;
        a.f4 = m.fyp * r.k4;
    }
    const std::vector<BlocPlastique> acier = blocsAcier(a);
    const double T = somme(acier);

    const double N = 10 * EffortConnexionFeu(p, x, temperatures[2]);
    const double Fs = (p.Portees[0] > 0 || p.Portees[2] > 0) ? armaturesConsole(p, dalle, a, g) : 0;
    const double zSommet = a.tp + a.h + 10 * p.EpaisseurDalle;
    const std::vector<BlocPlastique> dalleComprimee =
        bandesDalle(p.DonneesFeu, zSommet, dalle.heff, 10 * dalle.beff, checkedDivide(0.1 * dalle.fck, g.GammaMfic));
    const double Cdalle = somme(dalleComprimee);

    std::vector<BlocPlastique> blocs = acier;
    // Full connection when the connectors can carry whatever force the slab
    // takes at the plastic state: the steel's, or the slab's whole capacity.
    if (N - Fs >= std::min(T, Cdalle)) {
        blocs.insert(blocs.end(), dalleComprimee.begin(), dalleComprimee.end());
    } else {
        r.connexionPartielle = true;
        const BlocComprime bloc = BlocDepuisSommet(dalleComprimee, zSommet, std::max(N - Fs, 0.0));
        BlocPlastique dalleConnectee = Ponctuel(bloc.z, std::min(N, Cdalle));
        dalleConnectee.traction = false;
        blocs.push_back(dalleConnectee);
    }
    const AxePlastique axe = AxeNeutrePlastique(blocs, Flexion::Positive);
    r.axe = axe.z;
    r.MfiRd = axe.moment / 1000;
    return r;
}

ResistanceFeu MomentResistantNegatifFeu(const ContexteResistanceFeu& c, const DalleFeu& dalle,
                                        const TemperaturesParties& temperatures, double x, double MEd,
                                        double VEd) {
    const ProjectData& p = c.projet;
    const CoefficientsPartiels& g = c.coefficients;
    const Materiau m = materiau(c, x);
    ResistanceFeu r;
    r.fy = m.fy;
    r.k1 = facteurAcier(temperatures[0]);
    r.k2 = facteurAcier(temperatures[1]);
    r.k3 = facteurAcier(temperatures[2]);
    AcierFeu a = geometrie(p.Profil, m.plat, g.GammaMfi);
    a.f1 = m.fy * r.k1;
    a.f2 = m.fy * r.k2;
    a.f3 = m.fy * r.k3;
    if (m.plat.RenfortPresent != 0) {
        r.k4 = facteurAcier(temperatures[3]);
        a.f4 = m.fyp * r.k4;
    }
    cisaillement(c, m.fy, VEd, r, a);

    // Elastic classification of the steel section with its plate (EN 1993-1-2
    // 4.2.2, epsilon x 0.85): stresses positive in compression.
    double zel = 0, inertie = 0;
    InertieMixte(p.Profil, m.plat, DalleSection{}, p.ArmaturesPoutre, 0, MEd, zel, inertie);
    const double hauteur = (a.h + a.tp) / 10;
    const double sigmaSup = checkedDivide(MEd * (hauteur - zel), inertie);
    const double sigmaInf = checkedDivide(-zel * MEd, inertie);
    int semelle = 0, ame = 0, plat = 0;
    auto classer = [&](double zpl) {
        ClasserSection(p, 3, x, p.Profil, m.fy * 10, m.plat, m.fyp * 10, MEd, zpl, sigmaSup, sigmaInf,
                       semelle, ame, plat, r.classe);
        bool change = false;
        if (ame == 4 && a.f2 > 0) {
            a.f2 = 0;
            change = true;
        }
        if (semelle == 4 && a.f1 > 0) {
            a.f1 = 0;
            change = true;
        }
        return change;
    };
    classer(0);

    // The slab bars in tension over the effective width (EN 1994-1-2 E.2).
    const double e = p.EpaisseurDalle, ds = CoucheInferieureDalle(p);
    const double theta = TemperatureProfondeurDalle(p.DonneesFeu, dalle.heff - 10 * p.PositionArmatures);
    const double fs = FacteurReductionFeu(Reduction::Armatures, theta) * 0.1 * p.FyArmatures;
    const double Fs = 10 * (e - ds) * p.PourcentageArmatures / 100 * 10 * dalle.beff *
                      checkedDivide(fs, g.GammaMfis);
    BlocPlastique barres = Ponctuel(a.tp + a.h + 10 * (e - p.PositionArmatures), Fs);
    barres.compression = false;

    // Classified again at the plastic axis: a part that turns class 4 is
    // dropped and the axis found again (each part drops once at most).
    AxePlastique axe;
    for (int passe = 0; passe < 3; ++passe) {
        std::vector<BlocPlastique> blocs = blocsAcier(a);
        blocs.push_back(barres);
        axe = AxeNeutrePlastique(blocs, Flexion::Negative);
        if (!classer(axe.z / 10))
            break;
    }
    r.axe = axe.z;
    r.MfiRd = -axe.moment / 1000;
    return r;
}

double ResistanceCisaillementEnrobeFeu(const ProjectData& p, const CoefficientsPartiels& g, double fy) {
    const ProfilAcier& s = p.Profil;
    const double t = DureeRequiseFeu(p.DonneesFeu);
    const double hw = s.Hauteur - 2 * s.EpaisseurSemelle;  // cm
    const double hl = HauteurAmeInferieure(s, t);          // mm
    const double ka = FacteurReductionSemelleInferieure(s, t);
    const double part = checkedDivide(((ka + 1) * hl / 2 + (10 * hw - hl)) / 10, hw);
    return 100 * part * s.AireCisaillement * checkedDivide(fy / RacineDeTrois, g.GammaMfi);
}

double MomentResistantNegatifEnrobeFeu(const ProjectData& p, const CoefficientsPartiels& g, double fy,
                                       double fck) {
    const ProfilAcier& s = p.Profil;
    const double t = DureeRequiseFeu(p.DonneesFeu);
    const double h = 10 * s.Hauteur, b = 10 * s.Largeur, tw = 10 * s.EpaisseurAme, tf = 10 * s.EpaisseurSemelle;
    const double hw = h - 2 * tf;
    const double e = p.EpaisseurDalle, ds = CoucheInferieureDalle(p), c = p.PositionArmatures;
    const double fs = checkedDivide(0.1 * p.FyArmatures, g.GammaMfis);
    std::vector<BlocPlastique> blocs;

    // Slab bars over three flange widths, at their depth from the exposed face (F.5).
    const double ks = FacteurReductionArmaturesDalle(t, 10 * (e - ds - c));
    BlocPlastique barres = Ponctuel(10 * (e + s.Hauteur - c), p.PourcentageArmatures / 100 * ks * 10 * (e - ds) * 3 * b * fs);
    barres.compression = false;
    blocs.push_back(barres);

    // The upper flange narrowed by b_fi at each edge (F.2).
    const double bfi = ReductionLargeurSemelleSuperieure(s, t);
    blocs.push_back(Bande(h - tf, h, (b - 2 * bfi) * checkedDivide(fy, g.GammaMfi)));

    // The encasement concrete less h_c above the lower flange and b_c at each side (F.6).
    const double hc = HauteurBetonNegligee(s, t), bc = LargeurBetonNegligee(s, t);
    BlocPlastique beton = Bande(tf + hc, tf + hw, std::max(b - tw - 2 * bc, 0.0) * checkedDivide(0.1 * fck, g.GammaMfic));
    beton.traction = false;
    if (beton.zHaut > beton.zBas)
        blocs.push_back(beton);

    // The encasement bars of both sides of the web.
    TableArmaturesEnrobageFeu table;
    PositionsArmaturesEnrobageFeu(p.ArmaturesPoutre, s, table);
    for (int rangee = 1; rangee <= 7; ++rangee) {
        if (table(rangee, 1) == 0)
            continue;
        const double kr = FacteurReductionArmatureEnrobage(s, t, table(rangee, 2), table(rangee, 3));
        blocs.push_back(Ponctuel(table(rangee, 2) + tf, 2 * table(rangee, 4) * kr * fs));
    }
    return -AxeNeutrePlastique(blocs, Flexion::Negative).moment / 1000;
}

ResistanceFeu ResistanceSectionFeu(const ContexteResistanceFeu& c, double fy, double fyp,
                                   const TemperaturesParties& temperatures, double x, double MEd,
                                   double VEd) {
    const ProjectData& p = c.projet;
    DalleFeu dalle;
    dalle.fck = ResistanceBetonClasse(p.BetonDalle);
    dalle.beff = LargeurParticipante(p, x);
    dalle.heff = EpaisseurEffectiveDalle(p);
    if (p.PoutreEnrobee == 0)
        return MEd >= 0 ? MomentResistantPositifFeu(c, dalle, temperatures, x, VEd)
                        : MomentResistantNegatifFeu(c, dalle, temperatures, x, MEd, VEd);
    ResistanceFeu r;
    r.fy = fy;
    if (MEd > 0) {
        const double hl = HauteurAmeInferieure(p.Profil, DureeRequiseFeu(p.DonneesFeu));
        r.MfiRd = MomentResistantPositifEnrobeFeu(c, fy, fyp, hl, dalle, x);
    } else {
        r.MfiRd = MomentResistantNegatifEnrobeFeu(p, c.coefficients, fy, dalle.fck);
    }
    r.VfiRd = ResistanceCisaillementEnrobeFeu(p, c.coefficients, fy);
    return r;
}

}  // namespace zel
