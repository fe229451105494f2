// The preview of a slim-floor section (beam types 3 GWX, 4 KZT type A, 5 KZT
// type B and 6 YLM): the steel part, its bottom plate and the slab outline.

#include "ui/input/DessinSection.h"

#include "core/Helpers.h"
#include "drawing/LinePrimitives.h"
#include "drawing/SteelOutlines.h"
#include "ui/input/Cotation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace zel {

namespace {

// Angles of the fillet arcs and of the vertical dimensions (radians).
constexpr double DemiPi = 1.5707963;
constexpr double UnPi = 3.1415925;
constexpr double TroisDemiPi = 4.7123889;
constexpr double DeuxPi = 6.2831852;

struct Cadre : CadreCotes {
    using CadreCotes::CadreCotes;
    double s = 0;  // picture units per cm
};

// The height of the steel part drawn: the profile (3, 6) or the T (4, 5).
double hauteurAcier(const ApercuSection& a) {
    return a.TypePoutre == 4 || a.TypePoutre == 5 ? a.profil.HauteurTe : a.profil.Hauteur;
}

// The governing width and height fill 70 % of the picture on the side that
// limits them; the quotients are compared as Singles, equal ones use the
// height. None without a positive governing width and height.
std::optional<Cadre> cadre(const DrawTarget& cible, const ApercuSection& a) {
    const double b = a.profil.Largeur, br = a.renfort.LargeurRenfort;
    const double tr = a.renfort.EpaisseurRenfort;
    // An edge beam's plate reaches out on one side: as wide as 2 br - b centred.
    const double Bg = a.PoutreDeRive != 0 ? ValeurMax(b, 2 * br - b) : ValeurMax(b, br);
    const double Hg = a.TypePoutre == 6 ? a.profil.Hauteur : tr + hauteurAcier(a);
    if (!(Bg > 0 && Hg > 0 && std::isfinite(Bg) && std::isfinite(Hg)))
        return std::nullopt;
    Cadre c(cible);
    const float parLargeur = static_cast<float>(c.W / Bg);
    const float parHauteur = static_cast<float>(c.H / Hg);
    c.s = 0.7 * (parLargeur < parHauteur ? parLargeur : parHauteur);
    // A dimension so small that the scale overflows cannot be drawn either.
    if (!std::isfinite(c.s))
        return std::nullopt;
    assert(c.s > 0);
    return c;
}

// Left edge of the plate of types 3 and 4: centred, or flush with the left
// flange tip of an edge beam, reaching towards the slab.
double bordPlat(const Cadre& c, const ApercuSection& a) {
    const double s = c.s;
    return a.PoutreDeRive != 0 ? c.xc - s * a.profil.Largeur / 2
                               : c.xc - s * a.renfort.LargeurRenfort / 2;
}

// The T of the KZT beams between the levels yt and yb of its ends: flange
// at the top (type 4) or at the bottom (type 5), each outline drawn from the
// web faces through the fillets round the flange.
void dessinerTe(DrawTarget& cible, const Cadre& c, const ProfilAcier& p, bool semelleEnHaut) {
    const double s = c.s, xc = c.xc;
    const double yt = c.yc - s * p.HauteurTe / 2, yb = c.yc + s * p.HauteurTe / 2;
    const double xw = s * p.EpaisseurAme / 2, xf = s * (p.EpaisseurAme / 2 + p.RayonRaccord);
    const double xb = s * p.Largeur / 2, R = s * p.RayonRaccord;
    // The flange's outer face, the web's free end, and inwards from the face.
    const double yE = semelleEnHaut ? yt : yb, yA = semelleEnHaut ? yb : yt;
    const double d = semelleEnHaut ? 1 : -1;
    const double yr = yE + d * s * (p.EpaisseurSemelle + p.RayonRaccord);  // fillet centres
    const double yf = yE + d * s * p.EpaisseurSemelle;                     // flange inner face
    cible.line(xc - xw, yA, xc - xw, yr);
    cible.line(xc + xw, yA, xc + xw, yr);
    if (semelleEnHaut) {
        drawArc(cible, xc - xf, yr, R, 0, DemiPi);
        drawArc(cible, xc + xf, yr, R, DemiPi, UnPi);
    } else {
        drawArc(cible, xc - xf, yr, R, TroisDemiPi, DeuxPi);
        drawArc(cible, xc + xf, yr, R, UnPi, TroisDemiPi);
    }
    cible.line(xc - xf, yf, xc - xb, yf);
    cible.line(xc - xb, yf, xc - xb, yE);
    cible.line(xc - xb, yE, xc + xb, yE);
    cible.line(xc + xb, yE, xc + xb, yf);
    cible.line(xc + xb, yf, xc + xf, yf);
}

void dessinerAcier(DrawTarget& cible, const Cadre& c, const ApercuSection& a) {
    const ProfilAcier& p = a.profil;
    const double s = c.s;
    switch (a.TypePoutre) {
    case 3: DessinerProfil(cible, c.xc, c.yc, s, p); break;
    case 4: dessinerTe(cible, c, p, true); break;
    case 5: {
        // The plate on the web of the turned-over T, centred for every beam.
        dessinerTe(cible, c, p, false);
        const double yt = c.yc - s * p.HauteurTe / 2, br = a.renfort.LargeurRenfort;
        cible.rectangle(c.xc - s * br / 2, yt - s * a.renfort.EpaisseurRenfort, c.xc + s * br / 2,
                        yt);
        break;
    }
    case 6:
        DessinerSectionIntegree(cible, c.xc, c.yc - s * p.Hauteur / 2, s, 6, p, a.renfortProjet, 0,
                                0);
        break;
    default: break;
    }
    if (a.TypePoutre == 3 || a.TypePoutre == 4) {
        // The steel stands on its plate.
        const double yb = c.yc + s * hauteurAcier(a) / 2, xp = bordPlat(c, a);
        cible.rectangle(xp, yb, xp + s * a.renfort.LargeurRenfort,
                        yb + s * a.renfort.EpaisseurRenfort);
    }
}

// The slab by its underside, top and, for an edge beam, its edge; it always
// reaches the right border of the picture.
void dessinerDalle(DrawTarget& cible, const Cadre& c, const ApercuSection& a) {
    const double s = c.s, b = a.profil.Largeur, tf = a.profil.EpaisseurSemelle;
    const bool rive = a.PoutreDeRive != 0;
    double ys = 0, x1 = 0;
    if (a.TypePoutre == 3 || a.TypePoutre == 4) {
        // On the plate, across the section.
        ys = c.yc + s * hauteurAcier(a) / 2;
        x1 = rive ? bordPlat(c, a) : 0;
        cible.line(x1, ys, c.W, ys);
    } else {
        // On the bottom flange, on either side of the steel.
        ys = c.yc + s * (hauteurAcier(a) / 2 - tf);
        x1 = rive ? c.xc - s * b / 2 : 0;
        if (!rive)
            cible.line(0, ys, c.xc - s * b / 2, ys);
        cible.line(c.xc + s * b / 2, ys, c.W, ys);
    }
    const double yd = ys - s * a.EpaisseurDalle;
    cible.line(x1, yd, c.W, yd);
    if (rive)
        cible.line(x1, yd, x1, ys);
}

// Where the dimensions of a section stand.
struct Places {
    double xL = 0, xR = 0;          // the left and right dimension columns
    double yB = 0;                  // flange width b
    double xB = 0, yP = 0;          // plate width br
    double yF = 0, yT = 0, yW = 0;  // tf, tr, tw
    double yC = 0;                  // centre of the fillet carrying the radius
};

Places places(const Cadre& c, const ApercuSection& a, double Xw, double Xh) {
    const ProfilAcier& p = a.profil;
    const int t = a.TypePoutre;
    const double s = c.s, xc = c.xc, yc = c.yc, hs = hauteurAcier(a);
    const double b = p.Largeur, tf = p.EpaisseurSemelle, r = p.RayonRaccord;
    const double br = a.renfort.LargeurRenfort, tr = a.renfort.EpaisseurRenfort;
    const double E = a.EpaisseurDalle;
    const bool surPlat = t == 3 || t == 4;  // the steel stands on its plate
    Places q;
    q.xL = surPlat ? xc - s * (b + br) / 4 : xc - s * b / 2 - Xw;
    if (t == 6)
        q.xR = xc + s * p.LargeurSemelleSuperieure / 2 + Xw;
    else
        q.xR = xc + s * (b > br ? b : br) / 2 + Xw;
    // Types 3 and 4: above the steel or the slab, the higher; 5 and 6 below.
    q.yB = surPlat ? std::min(yc - s * hs / 2, yc + s * (hs / 2 - E)) - Xh
                   : yc + s * hs / 2 + 2 * Xh;
    q.xB = surPlat && a.PoutreDeRive != 0 ? xc + s * (br - b) / 2 : xc;
    q.yP = surPlat ? yc + s * (hs / 2 + tr) + 2 * Xh : yc + s * (hs / 2 - tf - E) - Xh;
    q.yF = t == 5 ? yc + s * (hs - tf) / 2 : yc - s * (hs - tf) / 2;
    q.yT = t == 5 ? yc - s * (hs + tr) / 2 : yc + s * (hs + tr) / 2;
    q.yW = t == 3 ? yc : t == 4 ? yc + s * (r + tf) / 2 : yc - s * (r + tf) / 2;
    q.yC = t == 5 ? yc + s * (hs / 2 - tf - r) : yc - s * (hs / 2 - tf - r);
    return q;
}

// The slab above the steel of types 3, 4 and 6, in cm and as the Single
// difference the threshold compares; 0 for type 5, which shows none.
float dalleAuDessus(const ApercuSection& a) {
    const auto f = [](double v) { return static_cast<float>(v); };
    const ProfilAcier& p = a.profil;
    switch (a.TypePoutre) {
    case 3: return f(a.EpaisseurDalle) - f(p.Hauteur);
    case 4: return f(a.EpaisseurDalle) - f(p.HauteurTe);
    case 6: return f(a.EpaisseurDalle) - (f(p.Hauteur) - f(p.EpaisseurSemelle));
    default: return 0;
    }
}

void coterPoutreIntegree(DrawTarget& cible, const Cadre& c, const ApercuSection& a) {
    const ProfilAcier& p = a.profil;
    const int t = a.TypePoutre;
    const double s = c.s, xc = c.xc, yc = c.yc, hs = hauteurAcier(a);
    const double tf = p.EpaisseurSemelle, tw = p.EpaisseurAme, r = p.RayonRaccord;
    const double br = a.renfort.LargeurRenfort, tr = a.renfort.EpaisseurRenfort;
    const double E = a.EpaisseurDalle;
    const double Xw = cible.textWidth("X"), Xh = cible.textHeight("X");
    const Places q = places(c, a, Xw, Xh);
    const auto aGauche = [&](double y) {
        return [&cible, &q, y](double, double th, const std::string& l) {
            return std::pair{q.xL - cible.textWidth(l + "X"), y - th / 2};
        };
    };
    const auto auDessus = [](double x, double y) {
        return [x, y](double lw, double th, const std::string&) {
            return std::pair{x - lw / 2, y - th};
        };
    };
    const auto aDroite = [](double x, double y) {
        return [x, y](double, double th, const std::string&) { return std::pair{x, y - th / 2}; };
    };

    coter(cible, q.xL, yc, s * hs, DemiPi, 0, -1, hs, aGauche(yc));
    // The slab above the steel, when more than 2 cm.
    const float dessus = dalleAuDessus(a);
    if (t != 5 && dessus > 2.0f) {
        const double y = t == 6 ? yc - s * (E + tf) / 2 : yc - s * E / 2;
        coter(cible, q.xL, y, s * dessus, DemiPi, 0, -1, dessus, aGauche(y));
    }
    coter(cible, xc, q.yB, s * p.Largeur, 0, 0, -1, p.Largeur, auDessus(xc, q.yB));
    if (t == 6 && a.PoutreDeRive == 0) {
        const double b2 = p.LargeurSemelleSuperieure, y = yc - s * p.Hauteur / 2 - Xh;
        coter(cible, xc, y, s * b2, 0, 0, -1, b2, auDessus(xc, y));
    }
    if (t != 6)
        coter(cible, q.xB, q.yP, s * br, 0, 0, -1, br, auDessus(q.xB, q.yP));
    coter(cible, q.xR, q.yF, s * tf, DemiPi, c.marge, +1, tf, aDroite(q.xR, q.yF));
    if (t != 6)
        coter(cible, q.xR, q.yT, s * tr, DemiPi, c.marge, +1, tr, aDroite(q.xR, q.yT));
    coter(cible, xc, q.yW, s * tw, 0, c.marge, +1, tw, aDroite(xc + s * tw / 2 + 1.1 * c.marge, q.yW));

    // Root radius: a leader from the fillet centre onto its arc, up and to
    // the right (down for type 5, whose fillet lies above the bottom flange).
    const double x0 = xc - s * (tw / 2 + r);
    const double sens = t == 5 ? 1 : -1;
    cible.line(x0, q.yC, x0 + 0.707 * s * r, q.yC + sens * 0.707 * s * r);
    const std::string lr = texteCote(r);
    ecrireTexte(cible, x0 - cible.textWidth(lr + " "), q.yC, lr);

    legendeCotes(cible, a.TexteLegendeCotes);
}

}  // namespace

void DessinerPoutreIntegree(DrawTarget& cible, const ApercuSection& a) {
    const std::optional<Cadre> c = cadre(cible, a);
    if (!c)
        return;
    dessinerAcier(cible, *c, a);
    dessinerDalle(cible, *c, a);
    cible.setFont(FontAttributes{"Arial", 8, false, false, false});
    if (a.cotation)
        coterPoutreIntegree(cible, *c, a);
}

}  // namespace zel
