#include "drawing/ElevationLoads.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "drawing/LinePrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace zel {

namespace {

const QColor CouleursCas[4] = {{}, {0, 0, 64}, {0, 128, 0}, {192, 0, 0}};
const QColor CouleurPoidsBeton(0, 0, 64);     // concrete weight and G at casting
const QColor CouleurConstruction(0, 0, 255);  // construction loads and Qc

// Thresholds below which a value neither sets the scale nor is drawn.
constexpr double SeuilSurfaceEchelle = 0.0001;  // daN/cm2
constexpr double SeuilSurfaceDessin = 0.00001;  // daN/cm2
constexpr double SeuilLineique = 0.01;          // daN/cm, on |Qo| + |Qe|
constexpr double SeuilPonctuel = 0.01;          // daN

// The arrows of the loads, all standing on y0, the top of the slab.
class Fleches {
public:
    Fleches(DrawTarget& cible, const RepereElevation& r)
        : c_(cible), r_(r), y0_(r.Y(0)), H_(cible.scaleHeight() * std::sqrt(r.k) / 10) {}

    const RepereElevation& repere() const { return r_; }
    DrawTarget& cible() const { return c_; }

    // Lowers the scale so that the value is drawn at most H high.
    void limiter(double v) {
        if (std::fabs(v) * s_ > H_)
            s_ = checkedDivide(H_, std::fabs(v));
    }
    // The top of an arrow of the signed value v: below y0 for a negative one.
    double sommet(double v) const { return y0_ - v * s_; }
    double base() const { return y0_; }

    // Arrows spaced about H / 8 apart from xs to xe, both ends included, their
    // tops on the line from (xs, ys) to (xe, ye). A block of no length (a line
    // load starting where it ends) is one arrow.
    void bloc(double xs, double ys, double xe, double ye) {
        const double longueur = xe - xs;
        if (longueur == 0) {
            fleche(xs, ys);
            return;
        }
        // The count of arrows is a whole number: a block too long for one (an
        // abscissa far out in a damaged file) raises Overflow.
        int64_t n = toLong(Int(checkedDivide(longueur, H_ / 8)));
        if (n < 1)
            n = 1;  // a block shorter than H / 8: one arrow at each end
        const double pas = longueur / static_cast<double>(n);
        const auto [premiere, derniere] = flechesSurLaCible(xs, pas, n);
        for (int64_t i = premiere; i <= derniere; ++i) {
            const double a = static_cast<double>(i);
            fleche(xs + a * pas, ys + (ye - ys) * a * pas / longueur);
        }
    }

    // A point load P at xp: its shaft and closed head, its label over the top.
    void ponctuelle(double xp, double P) {
        const double tete = y0_ - H_ / 8, demi = H_ / 16;
        TracerSegment(c_, xp, tete, xp, sommet(P));
        TracerSegment(c_, xp - demi, tete, xp + demi, tete);
        TracerSegment(c_, xp, y0_, xp - demi, tete);
        TracerSegment(c_, xp, y0_, xp + demi, tete);
        etiquetteAuSommet(FormaterValeur(P / 100, "0.00") + " kN", xp, sommet(P));
    }

    // A label centred on x with its bottom at the top of an arrow.
    void etiquetteAuSommet(const std::string& texte, double x, double haut) {
        ecrire(texte, x - c_.textWidth(texte) / 2, haut - c_.textHeight(texte));
    }
    // A label centred over a block and halfway up its arrows.
    void etiquetteAuMilieu(const std::string& texte, double xs, double xe, double haut) {
        ecrire(texte, (xs + xe - c_.textWidth(texte)) / 2, (y0_ + haut - c_.textHeight(texte)) / 2);
    }

private:
    // The arrows a of 0..n at X = xs + a pas whose shaft or barbs (H / 16 to
    // each side) can reach the target; the others would be clipped whole, so
    // a block running far beyond the picture costs no more than one on it.
    std::pair<int64_t, int64_t> flechesSurLaCible(double xs, double pas, int64_t n) const {
        const double a1 = (-H_ / 16 - xs) / pas, a2 = (c_.scaleWidth() + H_ / 16 - xs) / pas;
        const double bas = std::max(0.0, std::floor(std::min(a1, a2)));
        const double haut = std::min(static_cast<double>(n), std::ceil(std::max(a1, a2)));
        if (!(bas <= haut))
            return {1, 0};
        return {static_cast<int64_t>(bas), static_cast<int64_t>(haut)};
    }

    void fleche(double x, double haut) {
        TracerSegment(c_, x, y0_, x, haut);
        TracerSegment(c_, x, y0_, x + H_ / 16, y0_ - H_ / 8);
        TracerSegment(c_, x, y0_, x - H_ / 16, y0_ - H_ / 8);
    }
    void ecrire(const std::string& texte, double x, double y) {
        c_.setCurrentX(x);
        c_.setCurrentY(y);
        c_.print(texte, true);
    }

    DrawTarget& c_;
    const RepereElevation& r_;
    double y0_;
    double H_;
    double s_ = 1e15;
};

// What the steps read besides the arrows.
struct Contexte {
    const ProjectData& p;
    const OptionsDessin& options;
    bool phaseConstruction;  // Opt_DessinPhase(0) selected
    bool nonEtayee;          // composite beam not fully propped

    bool actif(int cas) const { return p.Chargements[cas].CasActif == -1; }
    bool montre(int cas) const { return actif(cas) && options.CCh_CasDeCharges[cas - 1] == 1; }
    bool longueur(int i) const { return p.Portees[i] > 0; }
    // Surface load 1 and line load 1 of case 1 are the self-weights.
    static bool poidsPropre(int cas, int j) { return cas == 1 && j == 1; }
};

// A uniform surface load q over the whole length i, with its label.
void blocSurfacique(Fleches& f, const Contexte& ctx, int i, double q) {
    const RepereElevation& r = f.repere();
    const double debut = DebutLongueur(ctx.p.Portees, i);
    const double xs = r.X(debut), xe = r.X(debut + ctx.p.Portees[i]), haut = f.sommet(q);
    f.bloc(xs, haut, xe, haut);
    f.etiquetteAuMilieu(FormaterValeur(100 * q, "0.00") + " kN/m2", xs, xe, haut);
}

// One construction-stage surface load, drawn on every length.
void surfaciqueConstruction(Fleches& f, const Contexte& ctx, double q, QColor couleur) {
    if (std::fabs(q) <= SeuilSurfaceEchelle)
        return;
    f.cible().setColor(couleur);
    for (int i = 0; i <= 2; ++i)
        if (ctx.longueur(i))
            blocSurfacique(f, ctx, i, q);
}

void chargesSurfaciques(Fleches& f, const Contexte& ctx) {
    const ProjectData& p = ctx.p;
    const double poidsBeton = p.Chargements[1].ChargesSurfaciques(1, 1);  // on the main span
    if (ctx.nonEtayee) {
        for (double v : {p.ChargeConstruction, poidsBeton})
            if (std::fabs(v) > SeuilSurfaceEchelle)
                f.limiter(v);
    }
    for (int cas = 1; cas <= 3; ++cas)
        for (int i = 0; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                const double q = p.Chargements[cas].ChargesSurfaciques(i, j);
                if (ctx.actif(cas) && ctx.longueur(i) && !Contexte::poidsPropre(cas, j) &&
                    std::fabs(q) > SeuilSurfaceEchelle)
                    f.limiter(q);
            }

    if (ctx.phaseConstruction) {
        if (!ctx.nonEtayee)
            return;
        if (ctx.options.CCh_CasConstruction[0] == 1)
            surfaciqueConstruction(f, ctx, poidsBeton, CouleurPoidsBeton);
        if (ctx.options.CCh_CasConstruction[1] == 1)
            surfaciqueConstruction(f, ctx, p.ChargeConstruction, CouleurConstruction);
        return;
    }
    for (int cas = 1; cas <= 3; ++cas) {
        if (!ctx.montre(cas))
            continue;
        f.cible().setColor(CouleursCas[cas]);
        for (int i = 0; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                const double q = p.Chargements[cas].ChargesSurfaciques(i, j);
                if (ctx.longueur(i) && !Contexte::poidsPropre(cas, j) &&
                    std::fabs(q) > SeuilSurfaceDessin)
                    blocSurfacique(f, ctx, i, q);
            }
    }
}

// A partial trapezoidal line load with one label when it is uniform, else one
// at each end.
void blocLineique(Fleches& f, double debut, double Xo, double Qo, double Xe, double Qe) {
    const RepereElevation& r = f.repere();
    const double xs = r.X(debut + Xo), xe = r.X(debut + Xe);
    f.bloc(xs, f.sommet(Qo), xe, f.sommet(Qe));
    if (std::fabs(Qo - Qe) < SeuilLineique) {
        f.etiquetteAuMilieu(FormaterValeur(Qo, "0.00") + " kN/m", xs, xe, f.sommet(Qo));
    } else {
        f.etiquetteAuSommet(FormaterValeur(Qo, "0.00") + " kN/m", xs, f.sommet(Qo));
        f.etiquetteAuSommet(FormaterValeur(Qe, "0.00") + " kN/m", xe, f.sommet(Qe));
    }
}

void chargesLineiques(Fleches& f, const Contexte& ctx) {
    const ProjectData& p = ctx.p;
    // Calls `faire`(case, length, load) for each line load of an active case
    // that counts: not the self-weight, on a length, |Qo| + |Qe| above 0.01.
    auto pourChaque = [&](auto faire) {
        for (int cas = 1; cas <= 3; ++cas)
            for (int i = 0; i <= 2; ++i)
                for (int j = 1; j <= 3; ++j) {
                    const CasDeCharges& c = p.Chargements[cas];
                    if (ctx.actif(cas) && ctx.longueur(i) && !Contexte::poidsPropre(cas, j) &&
                        std::fabs(c.QoLineiques(i, j)) + std::fabs(c.QeLineiques(i, j)) > SeuilLineique)
                        faire(cas, i, j);
                }
    };
    pourChaque([&](int cas, int i, int j) {
        f.limiter(p.Chargements[cas].QoLineiques(i, j));
        f.limiter(p.Chargements[cas].QeLineiques(i, j));
    });
    if (ctx.phaseConstruction)
        return;  // line loads belong to the final phase only
    pourChaque([&](int cas, int i, int j) {
        if (!ctx.montre(cas))
            return;
        const CasDeCharges& c = p.Chargements[cas];
        f.cible().setColor(CouleursCas[cas]);
        blocLineique(f, DebutLongueur(p.Portees, i), c.XoLineiques(i, j), c.QoLineiques(i, j),
                     c.XeLineiques(i, j), c.QeLineiques(i, j));
    });
}

// A point load drawn when its magnitude exceeds 0.01 daN.
void ponctuelle(Fleches& f, double debut, double position, double P, QColor couleur) {
    if (std::fabs(P) <= SeuilPonctuel)
        return;
    f.cible().setColor(couleur);
    f.ponctuelle(f.repere().X(debut + position), P);
}

void chargesPonctuelles(Fleches& f, const Contexte& ctx) {
    const ProjectData& p = ctx.p;
    const auto& chantier = p.ChargesConcentreesConstruction;  // 1 position, 2 G, 3 Qc
    for (int i = 0; i <= 2; ++i)
        for (int n = 1; n <= 10; ++n)
            if (ctx.longueur(i)) {
                f.limiter(chantier(i, n, 2));
                f.limiter(chantier(i, n, 3));
            }
    for (int cas = 1; cas <= 3; ++cas)
        for (int i = 0; i <= 2; ++i)
            for (int n = 1; n <= 10; ++n)
                if (ctx.actif(cas) && ctx.longueur(i) &&
                    std::fabs(p.Chargements[cas].FConcentrees(i, n)) > SeuilPonctuel)
                    f.limiter(p.Chargements[cas].FConcentrees(i, n));

    if (ctx.phaseConstruction) {
        if (!ctx.nonEtayee)
            return;
        for (int i = 0; i <= 2; ++i)
            for (int n = 1; n <= 10; ++n) {
                if (!ctx.longueur(i))
                    continue;
                const double debut = DebutLongueur(p.Portees, i);
                if (ctx.options.CCh_CasConstruction[0] == 1)
                    ponctuelle(f, debut, chantier(i, n, 1), chantier(i, n, 2), CouleurPoidsBeton);
                if (ctx.options.CCh_CasConstruction[1] == 1)
                    ponctuelle(f, debut, chantier(i, n, 1), chantier(i, n, 3), CouleurConstruction);
            }
        return;
    }
    for (int cas = 1; cas <= 3; ++cas) {
        if (!ctx.montre(cas))
            continue;
        const CasDeCharges& c = p.Chargements[cas];
        for (int i = 0; i <= 2; ++i)
            for (int n = 1; n <= 10; ++n) {
                if (!ctx.longueur(i))
                    continue;
                const double debut = DebutLongueur(p.Portees, i);
                // The permanent point loads at casting stay on the beam.
                if (cas == 1)
                    ponctuelle(f, debut, chantier(i, n, 1), chantier(i, n, 2), CouleursCas[1]);
                ponctuelle(f, debut, c.XConcentrees(i, n), c.FConcentrees(i, n), CouleursCas[cas]);
            }
    }
}

}  // namespace

void DessinerChargesElevation(DrawTarget& cible, const ProjectData& projet,
                              const RepereElevation& r, const OptionsDessin& options) {
    const Contexte ctx{projet, options, options.Opt_DessinPhase == 0,
                     projet.TypePoutre == 2 && projet.Etaiement.TypeEtaiement != 1};
    Fleches f(cible, r);
    cible.setFontTransparent(false);  // labels on an opaque background
    if (options.CCh_TypeCharges[0] == 1)
        chargesSurfaciques(f, ctx);
    if (options.CCh_TypeCharges[1] == 1)
        chargesLineiques(f, ctx);
    if (options.CCh_TypeCharges[2] == 1)
        chargesPonctuelles(f, ctx);
}

}  // namespace zel
