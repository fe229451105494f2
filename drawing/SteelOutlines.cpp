#include "drawing/SteelOutlines.h"

#include "drawing/LinePrimitives.h"

namespace zel {

namespace {

using angles::DeuxPi;
using angles::Pi;
using angles::PiSur2;
using angles::TroisPiSur2;

// An I-section whose top flange is `haut` wide and bottom flange `bas` wide,
// with the middle of its top edge at (x, y). Sixteen primitives, clockwise on
// the screen from the top-left corner.
void tracerSectionI(DrawTarget& cible, double x, double y, double s, const ProfilAcier& p,
                    double haut, double bas) {
    const double h = p.Hauteur, tw = p.EpaisseurAme, tf = p.EpaisseurSemelle, r = p.RayonRaccord;
    const double c = s * (tw / 2 + r);  // fillet centres from the web axis
    const double yHaut = y + s * (tf + r);             // centres of the top fillets
    const double yBas = y + s * (h - tf - r);          // centres of the bottom fillets
    const double yDessous = y + s * (h - tf);          // inner face of the bottom flange
    const double xh = s * haut / 2, xb = s * bas / 2;  // flange tips from the web axis

    TracerSegment(cible, x - xh, y, x + xh, y);
    TracerSegment(cible, x + xh, y, x + xh, y + s * tf);
    TracerSegment(cible, x + xh, y + s * tf, x + c, y + s * tf);
    drawArc(cible, x + c, yHaut, s * r, PiSur2, Pi);
    TracerSegment(cible, x + s * tw / 2, yHaut, x + s * tw / 2, yBas);
    drawArc(cible, x + c, yBas, s * r, Pi, TroisPiSur2);
    TracerSegment(cible, x + c, yDessous, x + xb, yDessous);
    TracerSegment(cible, x + xb, yDessous, x + xb, y + s * h);
    TracerSegment(cible, x + xb, y + s * h, x - xb, y + s * h);
    TracerSegment(cible, x - xb, y + s * h, x - xb, yDessous);
    TracerSegment(cible, x - xb, yDessous, x - c, yDessous);
    drawArc(cible, x - c, yBas, s * r, TroisPiSur2, DeuxPi);
    TracerSegment(cible, x - s * tw / 2, yBas, x - s * tw / 2, yHaut);
    drawArc(cible, x - c, yHaut, s * r, DeuxPi, PiSur2);
    TracerSegment(cible, x - c, y + s * tf, x - xh, y + s * tf);
    TracerSegment(cible, x - xh, y + s * tf, x - xh, y);
}

// The rectangle of a plate, its top-left corner at (xl, yt): top, right end,
// underside, left end.
void tracerPlat(DrawTarget& cible, double xl, double yt, double largeur, double epaisseur) {
    const double xr = xl + largeur, yb = yt + epaisseur;
    TracerSegment(cible, xl, yt, xr, yt);
    TracerSegment(cible, xr, yt, xr, yb);
    TracerSegment(cible, xr, yb, xl, yb);
    TracerSegment(cible, xl, yb, xl, yt);
}

// KZT type A: a T, flange on top at y, its web standing on the plate.
void tracerKztA(DrawTarget& cible, double x, double y, double s, const ProfilAcier& p,
                const PlatRenfort& plat, int PoutreDeRive, int voisine) {
    const double b = p.Largeur, tw = p.EpaisseurAme, tf = p.EpaisseurSemelle, r = p.RayonRaccord;
    const double bp = plat.LargeurRenfort;
    const double c = s * (tw / 2 + r);
    const double yCentre = y + s * (tf + r);  // centres of the fillets
    const double yPlat = y + s * p.HauteurTe;  // top face of the plate

    // The plate of an edge beam is flush with the left flange tip; a
    // neighbour of an edge beam is drawn as an intermediate beam, its plate
    // projecting on both sides by what the edge beam's projects on its one.
    double xl = x - s * bp / 2, wp = s * bp;
    if (PoutreDeRive != 0 && voisine == 0) {
        xl = x - s * b / 2;
    } else if (PoutreDeRive != 0) {
        xl = x - s * (bp - b / 2);
        wp = s * (2 * bp - b);
    }

    TracerSegment(cible, x - s * b / 2, y, x + s * b / 2, y);
    TracerSegment(cible, x + s * b / 2, y, x + s * b / 2, y + s * tf);
    TracerSegment(cible, x + s * b / 2, y + s * tf, x + c, y + s * tf);
    drawArc(cible, x + c, yCentre, s * r, PiSur2, Pi);
    TracerSegment(cible, x + s * tw / 2, yCentre, x + s * tw / 2, yPlat);
    tracerPlat(cible, xl, yPlat, wp, s * plat.EpaisseurRenfort);
    TracerSegment(cible, x - s * tw / 2, yPlat, x - s * tw / 2, yCentre);
    drawArc(cible, x - c, yCentre, s * r, DeuxPi, PiSur2);
    TracerSegment(cible, x - c, y + s * tf, x - s * b / 2, y + s * tf);
    TracerSegment(cible, x - s * b / 2, y + s * tf, x - s * b / 2, y);
}

// KZT type B: the plate on top at y, always centred, and the T hanging from
// it with its flange at the bottom.
void tracerKztB(DrawTarget& cible, double x, double y, double s, const ProfilAcier& p,
                const PlatRenfort& plat) {
    const double b = p.Largeur, tw = p.EpaisseurAme, tf = p.EpaisseurSemelle, r = p.RayonRaccord;
    const double bp = plat.LargeurRenfort, tp = plat.EpaisseurRenfort;
    const double c = s * (tw / 2 + r);
    const double yf = y + s * (tp + p.HauteurTe - tf);  // top face of the T's flange
    const double yCentre = yf - s * r;                  // centres of the fillets

    tracerPlat(cible, x - s * bp / 2, y, s * bp, s * tp);
    TracerSegment(cible, x + s * tw / 2, y + s * tp, x + s * tw / 2, yCentre);
    drawArc(cible, x + c, yCentre, s * r, Pi, TroisPiSur2);
    TracerSegment(cible, x + c, yf, x + s * b / 2, yf);
    TracerSegment(cible, x + s * b / 2, yf, x + s * b / 2, yf + s * tf);
    TracerSegment(cible, x + s * b / 2, yf + s * tf, x - s * b / 2, yf + s * tf);
    TracerSegment(cible, x - s * b / 2, yf + s * tf, x - s * b / 2, yf);
    TracerSegment(cible, x - s * b / 2, yf, x - c, yf);
    drawArc(cible, x - c, yCentre, s * r, TroisPiSur2, DeuxPi);
    TracerSegment(cible, x - s * tw / 2, yCentre, x - s * tw / 2, y + s * tp);
}

}  // namespace

void DessinerProfil(DrawTarget& cible, double cx, double cy, double s, const ProfilAcier& section) {
    tracerSectionI(cible, cx, cy - s * section.Hauteur / 2, s, section, section.Largeur,
                   section.Largeur);
}

void DessinerSectionIntegree(DrawTarget& cible, double x, double y, double s, int TypePoutre,
                             const ProfilAcier& section, const PlatRenfort& plat, int PoutreDeRive,
                             int voisine) {
    switch (TypePoutre) {
    case 4: tracerKztA(cible, x, y, s, section, plat, PoutreDeRive, voisine); break;
    case 5: tracerKztB(cible, x, y, s, section, plat); break;
    case 6:
        // YLM: an I-section with a narrower top flange; no plate.
        tracerSectionI(cible, x, y, s, section, section.LargeurSemelleSuperieure, section.Largeur);
        break;
    default: break;
    }
}

}  // namespace zel
