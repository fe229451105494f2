#include "drawing/CrossSectionSlab.h"

#include "drawing/LinePrimitives.h"

#include <QColor>

#include <algorithm>

namespace zel {

namespace {

const QColor Noir(0, 0, 0);
const QColor CouleurBac(0, 0, 64);

void horizontale(DrawTarget& cible, double x1, double x2, double y) {
    TracerSegment(cible, x1, y, x2, y);
}
void verticale(DrawTarget& cible, double x, double y1, double y2) {
    TracerSegment(cible, x, y1, x, y2);
}
void horizontaleTiretee(DrawTarget& cible, double x1, double x2, double y) {
    cible.setDrawStyle(DrawStyle::Dash);
    horizontale(cible, x1, x2, y);
    cible.setDrawStyle(DrawStyle::Solid);
}

// Step 6: the top of the slab; a slim-floor edge beam's slab begins at the
// designed beam's flange tip, with its end line there.
void faceSuperieure(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                    const RepereCoupe& r) {
    if (poutreIntegree(p.TypePoutre) && r.rive) {
        const double bord = r.X(l.L0 - l.b / 2);
        horizontale(cible, bord, r.fin(), r.Y0);
        verticale(cible, bord, r.Y0, r.Y(l.e));
    } else if (poutreIntegree(p.TypePoutre) || (poutreAcierOuMixte(p.TypePoutre) && p.DallePresente != 0)) {
        horizontale(cible, r.X0, r.fin(), r.Y0);
    }
}

// The rib tops of a perpendicular deck from x1 to x2 at yt, and the tops of
// their stiffeners hpg above.
void sommetsNervures(DrawTarget& cible, const LettresCoupe& l, const RepereCoupe& r, double x1,
                     double x2, double yt) {
    horizontale(cible, x1, x2, yt);
    if (l.hpg > 0)
        horizontale(cible, x1, x2, yt - r.longueur(l.hpg));
}

// A perpendicular deck interrupted over the beams: a gap b/2 wide on each
// axis, its two edges as deep as the deck.
void bacInterrompu(DrawTarget& cible, const LettresCoupe& l, const RepereCoupe& r, double yt) {
    const double demiVide = r.longueur(l.b / 4);
    const double yBas = yt + r.longueur(l.hd);
    double debut = r.X0;
    for (double axe : axesPoutres(r)) {
        sommetsNervures(cible, l, r, debut, axe - demiVide, yt);
        verticale(cible, axe - demiVide, yt, yBas);
        verticale(cible, axe + demiVide, yt, yBas);
        debut = axe + demiVide;
    }
    sommetsNervures(cible, l, r, debut, r.fin(), yt);
}

// Step 7, slab type 2: the deck, drawn only when its height lies within the
// slab (0 < hd < e).
void dessinerBac(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                 const RepereCoupe& r) {
    if (!(l.hd > 0 && l.hd < l.e))
        return;
    cible.setColor(CouleurBac);
    cible.setDrawStyle(DrawStyle::Dash);
    const double yt = r.Y(l.e - l.hd);  // rib tops
    if (p.OrientationBac == 0) {
        horizontale(cible, r.X0, r.fin(), yt);
        cible.setDrawStyle(DrawStyle::Solid);
        horizontale(cible, r.X0, r.fin(), r.Y(l.e));
    } else if (p.BacInterrompu == 0) {
        sommetsNervures(cible, l, r, r.X0, r.fin(), yt);
    } else {
        bacInterrompu(cible, l, r, yt);
    }
    cible.setDrawStyle(DrawStyle::Solid);
    cible.setColor(Noir);
}

// Step 7, beam types 1 and 2: planks or deck; returns the depth of the slab
// underside drawn in step 9 (the slab top for floor units).
double lignesInferieures(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                         const RepereCoupe& r) {
    switch (p.TypeDalle) {
    case 1: horizontaleTiretee(cible, r.X0, r.fin(), r.Y(l.e - l.ep)); break;
    case 2: dessinerBac(cible, p, l, r); break;
    case 4: return r.Y0;
    default: break;
    }
    return r.Y(l.e);
}

// Step 9, slab type 3: the underside at the haunch's top between the beams
// and at the slab's full depth under each flange, b wide.
void sousFaceRenformis(DrawTarget& cible, const LettresCoupe& l, const RepereCoupe& r) {
    const double yu = r.Y(l.e - l.hr), ys = r.Y(l.e);
    const double demi = r.longueur(l.b / 2);
    double x = r.X0;
    for (double axe : axesPoutres(r)) {
        horizontale(cible, x, axe - demi, yu);
        verticale(cible, axe - demi, yu, ys);
        horizontale(cible, axe - demi, axe + demi, ys);
        verticale(cible, axe + demi, ys, yu);
        x = axe + demi;
    }
    horizontale(cible, x, r.fin(), yu);
}

// Steps 7 to 9: the slab of a steel or composite beam below its top line.
void dalleAcierOuMixte(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                       const RepereCoupe& r) {
    const double y = lignesInferieures(cible, p, l, r);
    if (r.rive)  // the slab's free edge, drawn even without a slab
        verticale(cible, r.X0, r.Y(p.TypeDalle == 3 ? l.e - l.hr : l.e), r.Y0);
    if (p.DallePresente == 0)
        horizontaleTiretee(cible, r.X0, r.fin(), y);
    else if (p.TypeDalle != 3)
        horizontale(cible, r.X0, r.fin(), y);
    else
        sousFaceRenformis(cible, l, r);
}

// Half the gap left at each beam by the floor layer: the slab units bear ba
// on the plate or flange.
double demiVideCouche(int TypePoutre, const LettresCoupe& l) {
    switch (TypePoutre) {
    case 3:
    case 4: return std::max(l.bp / 2 - l.ba, l.b / 2);
    case 5: return std::max(l.b / 2 - l.ba, l.bp / 2);
    default: return std::max(l.b / 2 - l.ba, l.b2 / 2);
    }
}

// Step 10: the layer of planks (type 1), deck (2), haunch (3, no height) or
// floor units (4) between each pair of neighbouring beams; none for a solid
// slab.
void couchePlancher(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                    const RepereCoupe& r) {
    double t = 0;
    switch (p.TypeDalle) {
    case 1: t = l.ep; break;
    case 2: t = l.hd; break;
    case 3: t = 0; break;
    case 4: t = l.eu; break;
    default: return;
    }
    const double g = r.longueur(demiVideCouche(p.TypePoutre, l));
    const double yHaut = r.Y(l.e - t), yBas = r.Y(l.e);
    const std::vector<double> axes = axesPoutres(r);
    cible.setDrawStyle(DrawStyle::Dash);
    for (size_t i = 0; i + 1 < axes.size(); ++i) {
        const double x1 = axes[i] + g, x2 = axes[i + 1] - g;
        horizontale(cible, x1, x2, yHaut);
        verticale(cible, x1, yHaut, yBas);
        verticale(cible, x2, yHaut, yBas);
        horizontale(cible, x1, x2, yBas);
    }
    cible.setDrawStyle(DrawStyle::Solid);
}

// Step 10: the slab underside of a slim-floor beam. On types 5 and 6 the slab
// rests on the bottom flange and stops at the fillets, r beyond the web faces.
void dalleIntegree(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                   const RepereCoupe& r) {
    const double ys = r.Y(l.e);
    if (p.TypePoutre == 3 || p.TypePoutre == 4) {
        horizontale(cible, r.rive ? r.X(l.L0 - l.b / 2) : r.X0, r.fin(), ys);
    } else {
        const double jeu = r.longueur(l.tw / 2 + l.r);
        double x = r.X0;
        bool avantPremiere = !r.rive;  // an edge beam's slab starts right of it
        for (double axe : axesPoutres(r)) {
            if (avantPremiere)
                horizontale(cible, x, axe - jeu, ys);
            avantPremiere = true;
            x = axe + jeu;
        }
        horizontale(cible, x, r.fin(), ys);
    }
    couchePlancher(cible, p, l, r);
}

}  // namespace

std::vector<double> axesPoutres(const RepereCoupe& r) {
    if (r.rive)
        return {r.xc, r.xd};
    return {r.xa, r.xc, r.xd};
}

void DessinerDalleCoupe(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                        const RepereCoupe& r) {
    faceSuperieure(cible, p, l, r);
    if (poutreAcierOuMixte(p.TypePoutre))
        dalleAcierOuMixte(cible, p, l, r);
    else if (poutreIntegree(p.TypePoutre))
        dalleIntegree(cible, p, l, r);
}

}  // namespace zel
