#include "ui/input/ApercuSection.h"

#include "drawing/LinePrimitives.h"
#include "drawing/SteelOutlines.h"
#include "ui/input/Cotation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zel {

namespace {

constexpr double Pi = 3.1415926;

}  // namespace

void DessinerSection(DrawTarget& image, const ProfilAcier& p) {
    image.clear();
    const double b = p.Largeur;
    const double h = p.Hauteur;
    if (!(b > 0 && h > 0 && std::isfinite(b) && std::isfinite(h)))
        return;
    const double W = image.scaleWidth();
    const double H = image.scaleHeight();
    const double e = W / 15;
    const double cx = W / 2;
    const double cy = H / 2;
    const double s = 0.6 * std::min(W / b, H / h);
    image.setColor(Qt::black);
    DessinerProfil(image, cx, cy, s, p);

    image.setFont(FontAttributes{"Arial", 8, false, false, false});
    const double X = image.textWidth("X");
    const double Xh = image.textHeight("X");
    const auto tracer = [&](double x, double y, double longueur, double angle, double extension,
                            int sens) { TracerCote(image, x, y, longueur, angle, extension, sens, 1); };

    const std::string th = texteCote(h);
    const double xh = cx - s * b / 2 - 2 * X;
    tracer(xh, cy, s * h, Pi / 2, 0, -1);
    ecrireTexte(image, xh - image.textWidth(th + "X"), cy - image.textHeight(th) / 2, th);

    const std::string tb = texteCote(b);
    const double yb = cy - s * h / 2 - Xh;
    tracer(cx, yb, s * b, 0, 0, -1);
    ecrireTexte(image, cx - image.textWidth(tb) / 2, yb - image.textHeight(tb), tb);

    const std::string ttf = texteCote(p.EpaisseurSemelle);
    const double xtf = cx + s * b / 2 + X;
    const double ytf = cy - s * (h / 2 - p.EpaisseurSemelle / 2);
    tracer(xtf, ytf, s * p.EpaisseurSemelle, Pi / 2, e, +1);
    ecrireTexte(image, xtf, ytf - image.textHeight(ttf) / 2, ttf);

    const std::string ttw = texteCote(p.EpaisseurAme);
    tracer(cx, cy, s * p.EpaisseurAme, 0, e, +1);
    ecrireTexte(image, cx + s * p.EpaisseurAme / 2 + 1.1 * e, cy - image.textHeight(ttw) / 2, ttw);

    // The root radius, from the centre of the upper-left fillet.
    const double r = p.RayonRaccord;
    const double x0 = cx - s * (p.EpaisseurAme / 2 + r);
    const double y0 = cy - s * (h / 2 - p.EpaisseurSemelle - r);
    image.line(x0, y0, x0 + 0.707 * s * r, y0 - 0.707 * s * r);
    const std::string tr = texteCote(r);
    ecrireTexte(image, x0 - image.textWidth(tr + " "), y0, tr);

    legendeCotes(image, "");
}

}  // namespace zel
