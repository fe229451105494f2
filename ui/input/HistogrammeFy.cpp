#include "ui/input/HistogrammeFy.h"

#include "core/Units.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

constexpr double Pi = 3.1415926;
const QColor Noir(0, 0, 0);

// The frame of the chart in the picture's units.
struct Cadre {
    double W = 0, H = 0;
    double f = 0;  // left and right margin
    double e = 0;  // top and bottom margin
    double axeY() const { return H - e; }
};

void texteEn(DrawTarget& image, double x, double y, const std::string& texte) {
    image.setCurrentX(x);
    image.setCurrentY(y);
    image.print(texte, false);
}

void axes(DrawTarget& image, const Cadre& c) {
    const double l = 0.035 * c.W;
    const double d = l * std::sin(Pi / 10);
    image.setColor(Noir);
    image.line(c.f, c.axeY(), c.W - c.f, c.axeY());
    image.line(c.f, c.axeY(), c.f, c.e);
    image.line(c.W - c.f, c.axeY(), c.W - c.f - l, c.axeY() - d);
    image.line(c.W - c.f, c.axeY(), c.W - c.f - l, c.axeY() + d);
    image.line(c.f, c.e, c.f - d, c.e + l);
    image.line(c.f, c.e, c.f + d, c.e + l);
    const std::string titreT = "t (mm)";
    texteEn(image, c.W - c.f - image.textWidth(titreT), c.axeY(), titreT);
    const std::string titreFy = "fy (MPa)";
    texteEn(image, c.f + image.textWidth("X"), c.e - image.textHeight(titreFy) / 2, titreFy);
}

void titre(DrawTarget& image, const Cadre& c, const std::string& nuance,
           const std::string& qualite) {
    const std::string texte = nuance + " - " + qualite;
    image.setFontBold(true);
    image.setColor(CouleurProfil());
    const double h = image.textHeight(texte);
    texteEn(image, (c.W - image.textWidth(texte)) / 2, h / 3, texte);
    image.setFontBold(false);
}

// The steps the curve both counts and holds.
int nombrePaliers(const CourbeReduction& courbe) {
    if (courbe.Paliers.empty() || courbe.Paliers.lower() != 1)
        return 0;
    return std::clamp(courbe.NombrePaliers, 0, courbe.Paliers.upper());
}

void paliers(DrawTarget& image, const Cadre& c, const CourbeReduction& courbe, int n,
             double tp) {
    const double tmax = courbe.EpaisseurMax;
    const double sx = (c.W - 3 * c.f) / tmax;
    const double sy = (c.H - 3 * c.e) / courbe.Paliers[1].fy;
    const auto xDe = [&](double t) { return c.f + t * sx; };
    const double largeurX = image.textWidth("X");
    double finDernier = 0;
    for (int i = 1; i <= n; ++i) {
        const PalierEpaisseur& p = courbe.Paliers[i];
        const double fin = i < n ? courbe.Paliers[i + 1].Epaisseur : tmax;
        const double x1 = xDe(p.Epaisseur);
        const double x2 = xDe(fin);
        const double ys = c.axeY() - p.fy * sy;
        image.setColor(Noir);
        if (i == 1)
            image.line(x1, ys, x1, c.axeY());
        image.setColor(CouleurPaliers());
        image.line(x1, ys, x2, ys);
        const std::string fy = FormaterValeur(p.fy, "0");
        const double h = image.textHeight(fy);
        texteEn(image, (x1 + x2) / 2 - image.textWidth(fy) / 2, ys + h / 5, fy);
        image.setColor(Noir);
        image.line(x2, ys, x2, c.axeY());
        texteEn(image, x1 + largeurX / 5, c.axeY() - 1.2 * h, FormaterValeur(10 * p.Epaisseur, "0"));
        // The step ends at its upper bound: a thickness on a bound belongs to
        // the step below it.
        if (p.Epaisseur < tp && tp <= fin) {
            image.setColor(CouleurProfil());
            const double xp = xDe(tp);
            image.line(xp, ys, xp, c.axeY());
            const std::string marque = FormaterValeur(10 * tp, "0.0") + " mm";
            texteEn(image, xp - image.textWidth(marque) / 2, c.axeY() + h / 2, marque);
        }
        finDernier = x2;
    }
    // In the colour the last step left: dark red when it holds the profile.
    const std::string max = FormaterValeur(10 * tmax, "0");
    texteEn(image, finDernier + largeurX / 5, c.axeY() - 1.2 * image.textHeight(max), max);
}

}  // namespace

void DessinerHistogrammefy(DrawTarget& image, const std::string& nuance,
                           const std::string& qualite, const CourbeReduction& courbe, double tp) {
    image.clear();
    image.setColor(Noir);
    image.setFont(FontAttributes{"Arial", 8, false, false, false});
    Cadre c;
    c.W = image.scaleWidth();
    c.H = image.scaleHeight();
    c.f = 0.06 * c.W;
    c.e = 0.12 * c.H;
    axes(image, c);
    const int n = nombrePaliers(courbe);
    // Without a step, a range or a top strength the chart has no scale.
    if (n >= 1 && courbe.EpaisseurMax > 0 && courbe.Paliers[1].fy > 0 &&
        std::isfinite(courbe.EpaisseurMax) && std::isfinite(courbe.Paliers[1].fy))
        paliers(image, c, courbe, n, tp);
    titre(image, c, nuance, qualite);
}

}  // namespace zel
