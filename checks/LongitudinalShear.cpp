#include "checks/LongitudinalShear.h"

#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Materials.h"
#include "mechanics/SlabStiffness.h"

#include <cassert>
#include <cmath>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

// The old platform's pi of the strut angle.
constexpr double PiBielle = 3.1415926;
constexpr int AngleMaximal = 45;

// Ratios and sums of areas are compared as the 32-bit values they were stored as.
bool inferieur(double a, double b) { return toSingle(a) < toSingle(b); }

// Raises the requirement of the layer that takes the surface's bars: the one
// layer of a slab that is not solid, else the top layer so that both layers
// together hold what is needed.
void relever(const DalleCisaillement& dalle, ArmaturesTransversales& exigence, double requis) {
    if (!dalle.pleine) {
        if (exigence.Ab < requis)
            exigence.Ab = requis;
        return;
    }
    if (inferieur(exigence.Ab + exigence.At, requis))
        exigence.At = requis - exigence.Ab;
}

struct Surface {
    double vEd = 0;
    double taux = 0;
    double requis = 0;  // cm2/cm
};

// The strut of one surface at theta: v_Ed = share dF / (h_f dx) against
// v_Rd (EN 1992-1-1 (6.22)), and the bars it needs.
Surface surfaceAA(const DalleCisaillement& dalle, const SegmentDalle& s, double cot, double vRd,
                  ArmaturesTransversales& exigence) {
    Surface r;
    r.vEd = checkedDivide(s.partAA * s.effort, dalle.hc * s.longueur);
    r.requis = checkedDivide(dalle.hc * r.vEd / cot - dalle.pd, dalle.fyd);
    if (r.requis < 0)
        r.requis = 0;
    relever(dalle, exigence, r.requis);
    r.taux = toSingle(checkedDivide(std::fabs(r.vEd), vRd));
    return r;
}

Surface surfaceBB(const DalleCisaillement& dalle, const SegmentDalle& s, double cot, double vRd,
                  ArmaturesTransversales& exigence) {
    Surface r;
    r.requis = checkedDivide(checkedDivide(s.partBB * s.effort, s.longueur * dalle.fyd), cot);
    relever(dalle, exigence, r.requis);
    r.vEd = checkedDivide(s.partBB * s.effort, dalle.epaisseur * s.longueur);
    r.taux = toSingle(checkedDivide(std::fabs(r.vEd), vRd));
    return r;
}

void retenir(CisaillementDeterminant& travail, double& tauxMax, const SegmentDalle& s,
             const char* surface, double hauteur, const Surface& resultat, double vRd,
             int angle) {
    if (!(resultat.taux > tauxMax))
        return;
    travail.SurfaceCisaillement = surface;
    travail.HauteurSurface = hauteur;
    travail.EffortDeltaF = s.effortRetenu;
    travail.ContrainteVEd = resultat.vEd;
    travail.ResistanceVRd = vRd;
    travail.AngleBielle = angle;
    travail.LongueurSegment = s.longueur;
    travail.AbscisseDebut = s.debut;
    travail.AbscisseFin = s.fin;
    travail.IndiceTroncon = s.troncon;
    travail.TauxTravailVh = resultat.taux;
    tauxMax = resultat.taux;
}

// Depth of the concrete above the plank, deck or haunch.
double profondeurAA(const ProjectData& projet) {
    return projet.EpaisseurDalle - EpaisseurCoucheInferieure(projet);
}

// be1 + be2 at xs and the share of the wider side.
struct Largeurs {
    double beff = 0;
    double psi = 0;
};

Largeurs largeurs(const ProjectData& projet, double xs) {
    const LargeursDalle b = LargeursCotes(projet, xs);
    Largeurs l;
    l.beff = b.beff;
    l.psi = checkedDivide(b.bmax, b.beff);
    return l;
}

// A cantilever checked over its whole length with the slab-bar force over its
// support; both surfaces carry the share of the wider side.
SegmentDalle segmentConsole(int troncon, double longueur, double effort, double psi) {
    SegmentDalle s;
    s.troncon = troncon;
    s.debut = 0;
    s.fin = longueur;
    s.longueur = longueur;
    s.effort = s.effortRetenu = effort;
    s.partAA = s.partBB = psi;
    s.angleDepart = 39;
    return s;
}

// The slab force N at a point xN of the main span (from the left support):
// the plastic force of the section, limited by the slab and by what the
// connectors between the point and a support can bring.
double effortDallePoint(const ProjectData& projet, const Results& resultats, double xN,
                        double beff, double fy, double fyPlat, double fck) {
    const double xs = projet.Portees[0] + xN;
    const double nc = EffortConnexionAbscisse(projet, resultats, xs);
    const double ncDalle = ResistanceDalle(projet, fck, beff);
    const double npl = EffortPlastiqueAcier(projet, xN, fy, fyPlat) + EffortArmaturesEnrobage(projet);
    double n = npl > ncDalle ? ncDalle : npl;
    if (nc < n)
        n = nc;
    return n;
}

// The two segments of the main span on either side of the point xN.
void verifierPointTravee(EnvironnementConnexion& env, PreparationCisaillement& calcul, double xN,
                         double fg, double fd, double fy, double fyPlat, double fck) {
    const ProjectData& p = env.projet;
    const double l = p.Portees[1];
    const Largeurs b = largeurs(p, p.Portees[0] + xN);
    const double n = effortDallePoint(p, env.resultats, xN, b.beff, fy, fyPlat, fck);
    SegmentDalle s;
    s.troncon = 1;
    s.partAA = b.psi * checkedDivide(b.beff - p.Profil.Largeur, b.beff);
    s.partBB = b.psi;

    s.debut = 0;
    s.fin = xN;
    s.longueur = xN;
    s.effort = s.effortRetenu = n + fg;
    s.angleDepart = p.Portees[0] > 0 ? 39 : 27;
    VerifierSegmentDalle(calcul.dalle, s, calcul.exigence, calcul.travail, calcul.tauxMax);

    s.debut = xN;
    s.fin = l;
    s.longueur = l - xN;
    s.effort = s.effortRetenu = n + fd;
    s.angleDepart = p.Portees[2] > 0 ? 39 : 27;
    VerifierSegmentDalle(calcul.dalle, s, calcul.exigence, calcul.travail, calcul.tauxMax);
}

std::string aire(double cm2ParCm) { return FormaterValeur(cm2ParCm * 100, "0.00"); }

}  // namespace

LargeursDalle LargeursCotes(const ProjectData& projet, double x) {
    const double be1 = LargeurParticipanteCote(projet, -1, x);
    const double be2 = LargeurParticipanteCote(projet, +1, x);
    LargeursDalle l;
    l.beff = be1 + be2;
    l.bmax = ValeurMax(be1, be2);
    return l;
}

double ContributionBac(const ProjectData& projet, CisaillementDeterminant& cas) {
    cas.AirePlaqueBac = 0;
    cas.ResistanceBac = 0;
    cas.EffortResistantBac = 0;
    if (projet.TypeDalle != 2 || projet.OrientationBac != 1 || projet.BacInterrompu != FlagFalse)
        return 0;
    const BacAcier& bac = projet.Bac;
    // Sheet area per cm of beam: the developed width of one pitch, two webs,
    // the rib bottom b1 and the top flat e - b2, times t over the pitch.
    const double ecart = (bac.LargeurB2 - bac.LargeurB1) / 2;
    const double ame = checkedSqrt(bac.Hauteur * bac.Hauteur + ecart * ecart);
    const double developpe = 2 * ame + bac.LargeurB1 + (bac.Entraxe - bac.LargeurB2);
    cas.AirePlaqueBac = checkedDivide(bac.Epaisseur * developpe, bac.Entraxe);
    cas.ResistanceBac = checkedDivide(bac.LimiteElastique, projet.Coefficients.GammaAP);
    cas.EffortResistantBac = cas.AirePlaqueBac * cas.ResistanceBac;
    return cas.EffortResistantBac;
}

PreparationCisaillement PreparerCisaillement(const ProjectData& projet, const Results& resultats,
                                            int combinaison, int disposition,
                                            const std::string& methode, double fck) {
    PreparationCisaillement c;
    c.travail.NumeroCombinaison = combinaison;
    c.travail.NumeroDisposition = disposition;
    c.travail.Methode = methode;
    c.travail.IndiceTroncon = -1;
    c.travail.FacteurNu = 0.6 * (1 - fck / 2500);

    DalleCisaillement& d = c.dalle;
    d.pleine = projet.TypeDalle == 0;
    d.hc = profondeurAA(projet);
    d.epaisseur = projet.EpaisseurDalle;
    d.nu = c.travail.FacteurNu;
    d.fck = fck;
    d.gammaC = projet.Coefficients.GammaC;
    d.fyd = checkedDivide(projet.FyArmatures, projet.Coefficients.GammaS);
    d.pd = ContributionBac(projet, c.travail);

    if (d.pleine) {
        c.exigence.At = resultats.TauxArmaturesSup * d.epaisseur / 100;
        c.exigence.Ab = resultats.TauxArmaturesInf * d.epaisseur / 100;
    } else {
        c.exigence.Ab = resultats.TauxArmaturesInf * d.hc / 100;
    }
    return c;
}

ResultatSegment VerifierSegmentDalle(const DalleCisaillement& dalle, const SegmentDalle& segment,
                                     ArmaturesTransversales& exigence,
                                     CisaillementDeterminant& travail, double& tauxMax) {
    assert(segment.angleDepart <= AngleMaximal);
    ResultatSegment r;
    int theta = segment.angleDepart;
    for (;;) {
        Surface aa;
        double vRd = 0;
        for (;;) {
            const double rad = theta * PiBielle / 180;
            const double cot = 1 / std::tan(rad);
            vRd = checkedDivide(dalle.nu * dalle.fck * std::sin(rad) * std::cos(rad), dalle.gammaC);
            aa = surfaceAA(dalle, segment, cot, vRd, exigence);
            if (aa.taux <= 1 || theta >= AngleMaximal)
                break;
            ++theta;
        }
        r.angle = theta;
        r.vRd = vRd;
        r.vEdAA = aa.vEd;
        r.tauxAA = aa.taux;
        r.requisAA = aa.requis;
        if (!dalle.pleine) {
            retenir(travail, tauxMax, segment, "a-a", dalle.hc, aa, vRd, theta);
            return r;
        }

        const double cot = 1 / std::tan(theta * PiBielle / 180);
        const Surface bb = surfaceBB(dalle, segment, cot, vRd, exigence);
        r.vEdBB = bb.vEd;
        r.tauxBB = bb.taux;
        r.requisBB = bb.requis;
        if (bb.taux > 1 && theta < AngleMaximal) {
            ++theta;
            continue;
        }
        // Both surfaces at the angle the strut ends at: a-a's ratio at an
        // angle b-b made the design leave is no ratio of the slab.
        retenir(travail, tauxMax, segment, "a-a", dalle.hc, aa, vRd, theta);
        retenir(travail, tauxMax, segment, "b-b", dalle.epaisseur, bb, vRd, theta);
        return r;
    }
}

void TerminerCisaillement(EnvironnementConnexion& env, const PreparationCisaillement& calcul) {
    Results& r = env.resultats;
    std::ostream& note = env.note;
    const DalleCisaillement& d = calcul.dalle;
    const ArmaturesTransversales& a = calcul.exigence;

    if (calcul.travail.TauxTravailVh > r.CasCisaillementDeterminant.TauxTravailVh)
        r.CasCisaillementDeterminant = calcul.travail;

    // x 100: cm2 per cm to cm2 per m.
    note << env.textes[261] << " :";
    if (d.pleine) {
        r.TauxArmaturesSup = checkedDivide(a.At * 100, d.epaisseur);
        r.TauxArmaturesInf = checkedDivide(a.Ab * 100, d.epaisseur);
        note << "\\T50A\\-s,top\\=/s\\-f\\= > " << aire(a.At) << " cm\\+2\\=/m" << FinLigne;
        note << FinLigne;
        note << "\\T50A\\-s,bot\\=/s\\-f\\= > " << aire(a.Ab) << " cm\\+2\\=/m" << FinLigne;
    } else {
        r.TauxArmaturesSup = 0;
        r.TauxArmaturesInf = checkedDivide(a.Ab * 100, d.hc);
        note << "\\T50A\\-s\\=/s\\-f\\= > " << aire(a.Ab) << " cm\\+2\\=/m" << FinLigne;
    }
    note << FinLigne;

    if (r.TauxArmaturesSupMax < r.TauxArmaturesSup)
        r.TauxArmaturesSupMax = r.TauxArmaturesSup;
    if (r.TauxArmaturesInfMax < r.TauxArmaturesInf)
        r.TauxArmaturesInfMax = r.TauxArmaturesInf;
}

void PositionsChargesConcentrees(const ProjectData& projet, int longueur, int& nombre,
                                 BoundedArray<double>& positions) {
    const double l = projet.Portees[longueur];
    positions.redim(1, 15);
    nombre = 0;
    auto prendre = [&](double x) {
        if (!inferieur(0.01 * l, x) || !inferieur(x, 0.99 * l))
            return;
        for (int k = 1; k <= nombre; ++k)
            if (!inferieur(l / 1000, std::fabs(positions[k] - x)))
                return;
        positions[++nombre] = x;
    };
    for (int k = 1; k <= 10; ++k)
        if (projet.ChargesConcentreesConstruction(longueur, k, 2) != 0)
            prendre(projet.ChargesConcentreesConstruction(longueur, k, 1));
    for (int cas = 1; cas <= 3; ++cas) {
        const CasDeCharges& c = projet.Chargements[cas];
        for (int k = 1; k <= 10; ++k)
            if (CasDeChargesUtilise(projet, cas) && c.FConcentrees(longueur, k) != 0)
                prendre(c.XConcentrees(longueur, k));
    }
}

void VerificationPlastiqueDalle(EnvironnementConnexion& env, int combinaison, int disposition,
                                double fy, double fyPlat, double fck, double& taux) {
    const ProjectData& p = env.projet;
    const double lg = p.Portees[0];
    const double l = p.Portees[1];
    const double ld = p.Portees[2];
    PreparationCisaillement calcul =
        PreparerCisaillement(p, env.resultats, combinaison, disposition, "PLASTIC", fck);

    // The cantilevers: the slab bars over the support are anchored along them.
    double fg = 0;
    double fd = 0;
    if (lg > 0) {
        const Largeurs b = largeurs(p, lg);
        fg = EffortArmaturesDalle(p, b.beff);
        VerifierSegmentDalle(calcul.dalle, segmentConsole(0, lg, fg, b.psi), calcul.exigence,
                             calcul.travail, calcul.tauxMax);
    }
    if (ld > 0) {
        const Largeurs b = largeurs(p, lg + l);
        fd = EffortArmaturesDalle(p, b.beff);
        VerifierSegmentDalle(calcul.dalle, segmentConsole(2, ld, fd, b.psi), calcul.exigence,
                             calcul.travail, calcul.tauxMax);
    }

    // The main span from each support to each point where a force enters the slab.
    int nombre = 0;
    BoundedArray<double> points;
    PositionsChargesConcentrees(p, 1, nombre, points);
    if (nombre == 0) {
        nombre = 3;
        points[1] = l / 4;
        points[2] = l / 2;
        points[3] = 3 * l / 4;
    }
    for (int k = 1; k <= nombre; ++k)
        verifierPointTravee(env, calcul, points[k], fg, fd, fy, fyPlat, fck);

    TerminerCisaillement(env, calcul);
    taux = env.resultats.CasCisaillementDeterminant.TauxTravailVh;
}

}  // namespace zel
