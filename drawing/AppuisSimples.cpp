#include "drawing/AppuisSimples.h"

#include "core/ProjectData.h"

#include <cassert>

namespace zel {

namespace {

// A support triangle with its apex at (x, y), s high and s wide.
void triangle(DrawTarget& cible, double x, double y, double s) {
    cible.line(x, y, x + s / 2, y + s);
    cible.line(x + s / 2, y + s, x - s / 2, y + s);
    cible.line(x - s / 2, y + s, x, y);
}

// The flange and web edges of a neighbouring part, from x1 to x2.
void voisin(DrawTarget& cible, const GeometrieAppuis& g, double x1, double x2) {
    for (double y : {g.yB, g.yB + g.H, g.yAme, g.yAme + g.hAme})
        cible.line(x1, y, x2, y);
}

}  // namespace

AppuisTroncon appuisDuTroncon(const ProjectData& p, int troncon) {
    assert(troncon >= 0 && troncon <= 2);
    const bool etais = p.TypePoutre == 2 && p.Etaiement.TypeEtaiement == 2;
    return {troncon, p.Portees[0] > 0, p.Portees[2] > 0,
            etais && p.Etaiement.ConsoleGaucheEtayee != 0,
            etais && p.Etaiement.ConsoleDroiteEtayee != 0};
}

void DessinAppuisSimples(DrawTarget& cible, const GeometrieAppuis& g, const AppuisTroncon& a) {
    const double s = g.H / 4;
    const double yb = g.yB + g.H;
    const int k = a.troncon;
    cible.clear();
    cible.setColor(Qt::black);

    cible.line(g.X1, g.Y1, g.X2, g.Y2);
    cible.line(g.X1, g.Y1 - s / 2, g.X1, g.Y1 + s / 2);
    cible.line(g.X2, g.Y2 - s / 2, g.X2, g.Y2 + s / 2);
    cible.line(g.X1, g.Y1, g.X1 + s, g.Y1 + s / 2);
    cible.line(g.X1, g.Y1, g.X1 + s, g.Y1 - s / 2);
    cible.line(g.X2, g.Y2, g.X2 - s, g.Y2 + s / 2);
    cible.line(g.X2, g.Y2, g.X2 - s, g.Y2 - s / 2);

    // The main span stands on a support at each end, a cantilever where it
    // meets the span and, when propped, under its tip.
    if (k > 0 || a.pointeGaucheEtayee)
        triangle(cible, g.xB, yb, s);
    if ((k == 1 && a.consoleGauche) || k == 2)
        voisin(cible, g, 0, g.xB);
    if (k < 2 || a.pointeDroiteEtayee)
        triangle(cible, g.xB + g.W, yb, s);
    if (k == 0 || (k == 1 && a.consoleDroite))
        voisin(cible, g, g.xB + g.W, cible.scaleWidth());
}

}  // namespace zel
