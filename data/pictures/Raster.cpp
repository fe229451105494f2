#include "data/pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zel::images {

namespace {

// Strokes of each letter in a unit box, y downwards.
using Trait = std::vector<Point>;

std::vector<Point> cercle(double cx, double cy, double rayon) {
    std::vector<Point> p;
    constexpr int cotes = 16;
    for (int i = 0; i <= cotes; ++i) {
        const double angle = 2 * std::numbers::pi * i / cotes;
        p.push_back({cx + rayon * std::cos(angle), cy + rayon * std::sin(angle)});
    }
    return p;
}

std::vector<Trait> traits(char lettre) {
    switch (lettre) {
    case 'a': return {cercle(0.45, 0.68, 0.28), {{0.73, 0.36}, {0.73, 1.0}}};
    case 'b': return {cercle(0.55, 0.68, 0.28), {{0.27, 0.0}, {0.27, 1.0}}};
    case 'x': return {{{0.2, 0.4}, {0.8, 1.0}}, {{0.8, 0.4}, {0.2, 1.0}}};
    case 'F': return {{{0.25, 1.0}, {0.25, 0.0}, {0.8, 0.0}}, {{0.25, 0.48}, {0.68, 0.48}}};
    case 'D': return {{{0.5, 0.05}, {0.08, 1.0}, {0.92, 1.0}, {0.5, 0.05}}};
    default: throw std::invalid_argument(std::string("no stroke letter for ") + lettre);
    }
}

void ajouterLittleEndian(std::vector<uint8_t>& octets, uint32_t valeur, int taille) {
    for (int i = 0; i < taille; ++i)
        octets.push_back(static_cast<uint8_t>(valeur >> (8 * i)));
}

}  // namespace

Raster::Raster(int largeur, int hauteur, Couleur fond)
    : largeur_(largeur), hauteur_(hauteur),
      pixels_(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur), fond) {
    if (largeur <= 0 || hauteur <= 0)
        throw std::invalid_argument("a picture needs a width and a height");
}

Couleur Raster::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_)
        return Blanc;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(largeur_) + static_cast<size_t>(x)];
}

void Raster::point(int x, int y, Couleur c) {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_)
        return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(largeur_) + static_cast<size_t>(x)] = c;
}

void Raster::ligne(Point a, Point b, Couleur c, int epaisseur) {
    // Steps of at most half a pixel along the line, a square brush at each.
    const double longueur = std::hypot(b.x - a.x, b.y - a.y);
    const int pas = std::max(1, static_cast<int>(std::ceil(longueur * 2)));
    const int demi = (epaisseur - 1) / 2;
    for (int i = 0; i <= pas; ++i) {
        const double t = static_cast<double>(i) / pas;
        const int x = static_cast<int>(std::lround(a.x + (b.x - a.x) * t));
        const int y = static_cast<int>(std::lround(a.y + (b.y - a.y) * t));
        for (int dy = -demi; dy < epaisseur - demi; ++dy)
            for (int dx = -demi; dx < epaisseur - demi; ++dx)
                point(x + dx, y + dy, c);
    }
}

void Raster::tirets(Point a, Point b, Couleur c, int epaisseur, double trait, double espace) {
    const double longueur = std::hypot(b.x - a.x, b.y - a.y);
    if (longueur <= 0)
        return;
    const double ux = (b.x - a.x) / longueur;
    const double uy = (b.y - a.y) / longueur;
    for (double s = 0; s < longueur; s += trait + espace) {
        const double fin = std::min(s + trait, longueur);
        ligne({a.x + ux * s, a.y + uy * s}, {a.x + ux * fin, a.y + uy * fin}, c, epaisseur);
    }
}

void Raster::polyligne(const std::vector<Point>& points, Couleur c, int epaisseur) {
    for (size_t i = 1; i < points.size(); ++i)
        ligne(points[i - 1], points[i], c, epaisseur);
}

void Raster::polygone(const std::vector<Point>& points, Couleur c) {
    const size_t n = points.size();
    for (int y = 0; y < hauteur_; ++y) {
        const double yc = y + 0.5;
        std::vector<double> croisements;
        for (size_t i = 0; i < n; ++i) {
            const Point& p = points[i];
            const Point& q = points[(i + 1) % n];
            if ((p.y <= yc && q.y > yc) || (q.y <= yc && p.y > yc))
                croisements.push_back(p.x + (yc - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(croisements.begin(), croisements.end());
        for (size_t i = 0; i + 1 < croisements.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(croisements[i] - 0.5));
                 x + 0.5 <= croisements[i + 1]; ++x)
                point(x, y, c);
    }
}

void Raster::rectangle(double x0, double y0, double x1, double y1, Couleur fond, Couleur bord) {
    const std::vector<Point> coins = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    polygone(coins, fond);
    polyligne({coins[0], coins[1], coins[2], coins[3], coins[0]}, bord);
}

void Raster::lettre(char lettre, Point coin, double taille, Couleur c, int epaisseur) {
    for (const Trait& t : traits(lettre)) {
        std::vector<Point> p;
        for (const Point& u : t)
            p.push_back({coin.x + u.x * taille, coin.y + u.y * taille});
        polyligne(p, c, epaisseur);
    }
}

void Raster::pointe(Point depuis, Point bout, Couleur c, double longueur) {
    const double l = std::hypot(bout.x - depuis.x, bout.y - depuis.y);
    if (l <= 0)
        return;
    const double ux = (bout.x - depuis.x) / l;
    const double uy = (bout.y - depuis.y) / l;
    const Point base{bout.x - ux * longueur, bout.y - uy * longueur};
    const double demi = longueur / 3;
    polygone({bout, {base.x - uy * demi, base.y + ux * demi}, {base.x + uy * demi, base.y - ux * demi}},
             c);
}

std::vector<uint8_t> FichierBMP(const Raster& image) {
    const int largeur = image.largeur();
    const int hauteur = image.hauteur();
    const int ligneOctets = (largeur * 3 + 3) / 4 * 4;
    const uint32_t donnees = static_cast<uint32_t>(ligneOctets) * static_cast<uint32_t>(hauteur);
    constexpr uint32_t entetes = 14 + 40;

    std::vector<uint8_t> o;
    o.reserve(entetes + donnees);
    o.push_back('B');
    o.push_back('M');
    ajouterLittleEndian(o, entetes + donnees, 4);  // file size
    ajouterLittleEndian(o, 0, 4);                  // reserved
    ajouterLittleEndian(o, entetes, 4);            // offset of the pixels
    ajouterLittleEndian(o, 40, 4);                 // information header size
    ajouterLittleEndian(o, static_cast<uint32_t>(largeur), 4);
    ajouterLittleEndian(o, static_cast<uint32_t>(hauteur), 4);  // positive: bottom-up
    ajouterLittleEndian(o, 1, 2);                  // planes
    ajouterLittleEndian(o, 24, 2);                 // bits per pixel
    ajouterLittleEndian(o, 0, 4);                  // no compression
    ajouterLittleEndian(o, donnees, 4);
    ajouterLittleEndian(o, 3780, 4);               // 96 dots per inch, in dots per metre
    ajouterLittleEndian(o, 3780, 4);
    ajouterLittleEndian(o, 0, 4);                  // no palette
    ajouterLittleEndian(o, 0, 4);
    for (int y = hauteur - 1; y >= 0; --y) {
        for (int x = 0; x < largeur; ++x) {
            const Couleur c = image.pixel(x, y);
            o.push_back(c.b);
            o.push_back(c.g);
            o.push_back(c.r);
        }
        for (int k = largeur * 3; k < ligneOctets; ++k)
            o.push_back(0);
    }
    return o;
}

}  // namespace zel::images
