// The preview of a steel or composite section (beam types 1 and 2).

#include "ui/input/DessinSection.h"

#include "core/Helpers.h"
#include "drawing/LinePrimitives.h"
#include "drawing/Reinforcement.h"
#include "drawing/SteelOutlines.h"
#include "ui/input/Cotation.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace zel {

namespace {

using angles::PiSur2;

// The frame of one drawing with its scale and the size of the spacer text "X".
struct Cadre : CadreCotes {
    using CadreCotes::CadreCotes;
    double k = 0;  // picture units per cm
    double Xw = 0, Xh = 0;
};

// A vertical line at x from y1 to y2 with a tick Xw long at each end.
void ligneRepere(DrawTarget& cible, const Cadre& c, double x, double y1, double y2) {
    cible.line(x, y1, x, y2);
    for (double y : {y1, y2})
        cible.line(x - c.Xw / 2, y, x + c.Xw / 2, y);
}

// The flange thickness, the two covers and the position of the intermediate
// layer of an encased section, in the column xR right of the section.
void cotesEnrobage(DrawTarget& cible, const Cadre& c, const ApercuSection& a, double xR) {
    const ProfilAcier& p = a.profil;
    const ArmaturesEnrobage& ar = a.armatures;
    const double h = p.Hauteur, b = p.Largeur, tf = p.EpaisseurSemelle;
    const double cf = ar.EnrobageParement, cs = ar.EnrobageSemelles;
    const double k = c.k;
    const double xt = xR + c.Xw;  // labels of the column

    // Top of the section to the top of the chamber's bars: tf, then cs.
    const double yT = c.yc - k * h / 2;
    const double yC = yT + k * (tf + cs);
    ligneRepere(cible, c, xR, yT, yC);
    cible.line(xR - c.Xw / 2, yT + k * tf, xR + c.Xw / 2, yT + k * tf);
    const std::string ltf = texteCote(tf);
    ecrireTexte(cible, xt, yT + k * tf / 2 - cible.textHeight(ltf) / 2, ltf);

    // The cover to the face, inside the right flange tip.
    coter(cible, c.xc + k * (b / 2 - cf / 2), c.yc - k * h / 5, k * cf, 0, c.marge, +1, cf,
          [&](double, double th, const std::string&) {
              return std::pair{xt, c.yc - k * h / 5 - th};
          });
    const std::string lcs = texteCote(cs);
    ecrireTexte(cible, xt, yC - k * cs / 2 - cible.textHeight(lcs) / 2, lcs);

    // The intermediate layer, measured from the inner face of the bottom flange.
    bool intermediaire = false;
    for (int i = 0; i <= 2; ++i)
        intermediaire = intermediaire || ar.DiametresLitIntermediaire[i] > 0;
    if (!intermediaire)
        return;
    const double pos = ar.PositionLitIntermediaire;
    const double yB = c.yc + k * (h / 2 - tf);
    const double yP = yB - k * pos;
    ligneRepere(cible, c, xR, yP, yB);
    const std::string lp = texteCote(pos);
    ecrireTexte(cible, xt, yP + k * pos / 2 - cible.textHeight(lp) / 2, lp);
}

void cotes(DrawTarget& cible, const Cadre& c, const ApercuSection& a, double Bmax) {
    const ProfilAcier& p = a.profil;
    const double h = p.Hauteur, b = p.Largeur, tf = p.EpaisseurSemelle, tw = p.EpaisseurAme;
    const double r = p.RayonRaccord;
    const double br = a.renfort.LargeurRenfort, tr = a.renfort.EpaisseurRenfort;
    const double k = c.k, xc = c.xc, yc = c.yc;
    const double xR = xc + k * b / 2 + c.Xw;

    // 1. Height, left of the widest part.
    const double xh = xc - k * Bmax / 2 - 2 * c.Xw;
    coter(cible, xh, yc, k * h, PiSur2, 0, -1, h, [&](double, double th, const std::string& l) {
        return std::pair{xh - cible.textWidth(l + "X"), yc - th / 2};
    });
    // 2. Width, above the top flange.
    const double yb = yc - k * h / 2 - c.Xh;
    coter(cible, xc, yb, k * b, 0, 0, -1, b,
          [&](double lw, double th, const std::string&) { return std::pair{xc - lw / 2, yb - th}; });
    // 3. Flange thickness, or the encasement's dimensions.
    if (a.PoutreEnrobee != 0) {
        cotesEnrobage(cible, c, a, xR);
    } else {
        const double yf = yc - k * (h / 2 - tf / 2);
        coter(cible, xR, yf, k * tf, PiSur2, c.marge, +1, tf,
              [&](double, double th, const std::string&) { return std::pair{xR, yf - th / 2}; });
    }
    // 4. Web thickness, its label beyond the right arrow.
    coter(cible, xc, yc, k * tw, 0, c.marge, +1, tw, [&](double, double th, const std::string&) {
        return std::pair{xc + k * tw / 2 + 1.1 * c.marge, yc - th / 2};
    });
    // 5. Root radius: a leader from the centre of the upper-left fillet onto its arc.
    const double x0 = xc - k * (tw / 2 + r);
    const double y0 = yc - k * (h / 2 - tf - r);
    cible.line(x0, y0, x0 + 0.707 * k * r, y0 - 0.707 * k * r);
    const std::string lr = texteCote(r);
    ecrireTexte(cible, x0 - cible.textWidth(lr + " "), y0, lr);
    // 6 and 7. The plate: width below it, thickness right of the widest part.
    if (tr * br > 0) {
        const double yw = yc + k * (h / 2 + tr) + 2 * c.Xh;
        coter(cible, xc, yw, k * br, 0, 0, -1, br, [&](double lw, double th, const std::string&) {
            return std::pair{xc - lw / 2, yw - th};
        });
        const double yt = yc + k * (tr + h) / 2;
        coter(cible, xc + k * Bmax / 2 + 2 * c.Xw, yt, k * tr, PiSur2, c.marge, +1, tr,
              [&](double, double th, const std::string&) {
                  return std::pair{xc + k * Bmax / 2 + 3 * c.Xw, yt - th / 2};
              });
    }
    // 8. Legend, centred at the bottom.
    legendeCotes(cible, a.TexteLegendeCotes);
}

}  // namespace

void DessinerSectionAcier(DrawTarget& cible, const ApercuSection& a) {
    const ProfilAcier& p = a.profil;
    const double br = a.renfort.LargeurRenfort, tr = a.renfort.EpaisseurRenfort;
    const double Bmax = ValeurMax(p.Largeur, br);
    const double Htot = tr + p.Hauteur;
    // A section without width or height has no scale.
    if (!(Bmax > 0 && Htot > 0 && std::isfinite(Bmax) && std::isfinite(Htot)))
        return;

    Cadre c(cible);
    // The section with its plate fills 60 % of the picture where it is tightest.
    c.k = c.W / Bmax >= c.H / Htot ? 0.6 * c.H / Htot : 0.6 * c.W / Bmax;
    // A dimension so small that the scale overflows cannot be drawn either.
    if (!std::isfinite(c.k))
        return;
    assert(c.k > 0);

    const double h = p.Hauteur, b = p.Largeur, k = c.k;
    DessinerProfil(cible, c.xc, c.yc, k, p);
    if (a.PoutreEnrobee != 0) {
        // The faces of the encasement concrete between the flanges, in grey.
        cible.setColor(QColor(128, 128, 128));
        const double y1 = c.yc - k * (h / 2 - p.EpaisseurSemelle);
        const double y2 = c.yc + k * (h / 2 - p.EpaisseurSemelle);
        TracerSegment(cible, c.xc - k * b / 2, y1, c.xc - k * b / 2, y2);
        TracerSegment(cible, c.xc + k * b / 2, y1, c.xc + k * b / 2, y2);
        if (a.armaturesVisibles)
            DessinerArmatures(cible, p, a.armatures, c.xc, c.yc, k);
        cible.setColor(Qt::black);
    }
    if (tr * br > 0)
        cible.rectangle(c.xc - k * br / 2, c.yc + k * h / 2, c.xc + k * br / 2,
                        c.yc + k * (h / 2 + tr));

    if (!a.cotation)
        return;
    cible.setFont(FontAttributes{"Arial", 8, false, false, false});
    c.Xw = cible.textWidth("X");
    c.Xh = cible.textHeight("X");
    cotes(cible, c, a, Bmax);
}

}  // namespace zel
