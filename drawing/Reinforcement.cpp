#include "drawing/Reinforcement.h"

#include "drawing/LinePrimitives.h"

#include <cmath>

namespace zel {

namespace {

using angles::Pi;
using angles::PiSur2;
using angles::TroisPiSur2;

// The section axes on the target.
struct Repere {
    DrawTarget& cible;
    double xc, yc, s;

    double x(double u) const { return xc + u * s; }
    double y(double v) const { return yc - v * s; }
    void segment(double u1, double v1, double u2, double v2) const {
        TracerSegment(cible, x(u1), y(v1), x(u2), y(v2));
    }
    void arc(double u, double v, double rayon, double debut, double fin) const {
        drawArc(cible, x(u), y(v), rayon * s, debut, fin);
    }
    // A bar of diameter d centred on (u, v).
    void barre(double u, double v, double d) const { drawCircle(cible, x(u), y(v), d / 2 * s); }
};

// The stirrups, cm in section axes; the right chamber's, mirrored for the left.
struct Cadres {
    double phi = 0;  // bar diameter
    double R = 0;    // inner bend radius
    double a = 0;    // outer face of the outer leg
    double e = 0;    // outer faces of the top and bottom legs
    double tw = 0;

    double uCoudeExterieur() const { return a - phi - R; }
    double uCoudeAme() const { return tw / 2 + phi + R; }
    double vCoude() const { return e - phi - R; }
};

Cadres cadresDe(const ProfilAcier& p, const ArmaturesEnrobage& ar) {
    Cadres c;
    c.phi = ar.DiametreCadres;
    c.R = RayonCintrage(c.phi);
    c.a = p.Largeur / 2 - ar.EnrobageParement;
    c.e = p.Hauteur / 2 - p.EpaisseurSemelle - ar.EnrobageSemelles;
    c.tw = p.EpaisseurAme;
    return c;
}

// The fourteen straight parts: the three vertical legs of each chamber (the
// outer face of the web-side leg is the web's), then the outer and inner faces
// of the top legs and of the bottom legs, each between its two bend centres.
void tracerJambages(const Repere& r, const Cadres& c) {
    const double v = c.vCoude();
    for (double cote : {-1.0, 1.0}) {
        r.segment(cote * c.a, -v, cote * c.a, v);
        r.segment(cote * (c.a - c.phi), -v, cote * (c.a - c.phi), v);
        r.segment(cote * (c.tw / 2 + c.phi), -v, cote * (c.tw / 2 + c.phi), v);
    }
    for (double haut : {1.0, -1.0})
        for (double cote : {-1.0, 1.0}) {
            const double u1 = cote * c.uCoudeExterieur(), u2 = cote * c.uCoudeAme();
            r.segment(u1, haut * c.e, u2, haut * c.e);
            r.segment(u1, haut * (c.e - c.phi), u2, haut * (c.e - c.phi));
        }
}

// One corner of a stirrup: du and dv (+1 or -1) point from its bend centre
// towards the corner.
struct Coin {
    double cote;     // chamber: -1 left, +1 right
    bool haut;       // top or bottom leg
    bool exterieur;  // outer or web-side leg
};

// Start and end of the quarter turned towards the corner (du, dv).
void quartDe(double du, double dv, double& debut, double& fin) {
    if (du > 0 && dv > 0) debut = 0, fin = PiSur2;
    else if (du < 0 && dv > 0) debut = PiSur2, fin = Pi;
    else if (du < 0) debut = Pi, fin = TroisPiSur2;
    else debut = TroisPiSur2, fin = 0;
}

void tracerCoin(const Repere& r, const Cadres& c, const ArmaturesEnrobage& ar, const Coin& coin) {
    const double uc = coin.cote * (coin.exterieur ? c.uCoudeExterieur() : c.uCoudeAme());
    const double vc = coin.haut ? c.vCoude() : -c.vCoude();
    const double du = coin.exterieur ? coin.cote : -coin.cote;
    const double dv = coin.haut ? 1 : -1;
    double debut = 0, fin = 0;
    quartDe(du, dv, debut, fin);
    r.arc(uc, vc, c.R + c.phi, debut, fin);
    r.arc(uc, vc, c.R, debut, fin);

    // A bar larger than the bend rests on the two straight legs; a smaller
    // one sits in the bend, touching the inner arc on the diagonal.
    const int position = coin.exterieur ? 0 : 1;
    const double d = coin.haut ? ar.DiametresLitSuperieur[position] : ar.DiametresLitInferieur[position];
    const double k = d / 2 > c.R ? 1 : 0.7071;
    const double ub = uc + du * k * (c.R - d / 2), vb = vc + dv * k * (c.R - d / 2);
    r.barre(ub, vb, d);
    if (coin.haut)
        return;
    // Further bottom bars: one beside it towards the middle of the chamber,
    // one in the groove on the two.
    const int n = ar.NombresLitInferieur[position];
    if (n >= 2)
        r.barre(ub - du * d, vb, d);
    if (n >= 3)
        r.barre(ub - du * d / 2, vb + d * std::cos(Pi / 6), d);
}

// The central bottom bars, midway between the web face and the outer face of
// the stirrup, on the inner face of the bottom leg.
void tracerBarresCentrales(const Repere& r, const Cadres& c, const ProfilAcier& p,
                           const ArmaturesEnrobage& ar) {
    const int n = ar.NombresLitInferieur[2];
    if (n <= 0)
        return;
    const double d = ar.DiametresLitInferieur[2];
    const double v = -(c.e - c.phi - d / 2);
    for (double cote : {-1.0, 1.0}) {
        const double um = cote * ((p.Largeur - p.EpaisseurAme) / 4 + p.EpaisseurAme / 2 -
                                  ar.EnrobageParement / 2);
        if (n == 1) {
            r.barre(um, v, d);
            continue;
        }
        r.barre(um - d / 2, v, d);
        r.barre(um + d / 2, v, d);
        if (n >= 3)
            r.barre(um, v + d * std::cos(Pi / 6), d);
    }
}

// The intermediate bars, one per position whatever the count, their axis zi
// above the inner face of the bottom flange.
void tracerBarresIntermediaires(const Repere& r, const Cadres& c, const ProfilAcier& p,
                                const ArmaturesEnrobage& ar) {
    const double d0 = ar.DiametresLitIntermediaire[0], d1 = ar.DiametresLitIntermediaire[1];
    const double v = -(p.Hauteur / 2 - p.EpaisseurSemelle) + ar.PositionLitIntermediaire;
    if (d0 > 0) {
        r.barre(-(c.a - c.phi - d0 / 2), v, d0);
        r.barre(c.a - c.phi - d0 / 2, v, d0);
    }
    if (d1 > 0) {
        r.barre(-(c.tw / 2 + c.phi + d1 / 2), v, d1);
        r.barre(c.tw / 2 + c.phi + d1 / 2, v, d1);
    }
}

}  // namespace

double RayonCintrage(double phi) {
    const double mandrin = phi <= 1.6 ? 4 * phi : 7 * phi;
    return mandrin / 2;
}

void DessinerArmatures(DrawTarget& cible, const ProfilAcier& section, const ArmaturesEnrobage& armatures,
                       double xc, double yc, double s) {
    const Repere r{cible, xc, yc, s};
    const Cadres c = cadresDe(section, armatures);
    tracerJambages(r, c);
    const Coin coins[] = {
        {1, true, true},   {1, true, false},   {-1, true, true},  {-1, true, false},
        {-1, false, true}, {-1, false, false}, {1, false, true},  {1, false, false},
    };
    for (const Coin& coin : coins)
        tracerCoin(r, c, armatures, coin);
    tracerBarresCentrales(r, c, section, armatures);
    tracerBarresIntermediaires(r, c, section, armatures);
}

}  // namespace zel
