#pragma once
// A small raster for the note pictures drawn at build time: lines (plain or
// dashed, of a given width), filled polygons, a few stroke letters, and the
// bytes of a 24-bit BMP file. Pixel (0, 0) is the top left corner.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zel::images {

struct Couleur {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Couleur&) const = default;
};

constexpr Couleur Blanc{255, 255, 255};
constexpr Couleur Noir{0, 0, 0};

struct Point {
    double x = 0;
    double y = 0;
};

class Raster {
public:
    Raster(int largeur, int hauteur, Couleur fond = Blanc);

    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    // Pixels outside the raster are ignored when drawing, Blanc when read.
    Couleur pixel(int x, int y) const;
    void point(int x, int y, Couleur c);

    // A line of `epaisseur` pixels between the centres of its end pixels.
    void ligne(Point a, Point b, Couleur c, int epaisseur = 1);
    // Strokes of `trait` pixels separated by gaps of `espace`, from a.
    void tirets(Point a, Point b, Couleur c, int epaisseur, double trait, double espace);
    void polyligne(const std::vector<Point>& points, Couleur c, int epaisseur = 1);
    // Fills the inside of the polygon (even-odd rule at pixel centres).
    void polygone(const std::vector<Point>& points, Couleur c);
    void rectangle(double x0, double y0, double x1, double y1, Couleur fond, Couleur bord);
    // A letter of the small stroke alphabet ("a", "b", "x", "F", "D" for
    // Delta) in a box of `taille` pixels whose top left corner is `coin`.
    void lettre(char lettre, Point coin, double taille, Couleur c, int epaisseur = 2);
    // A filled arrow head at `pointe`, pointing away from `depuis`.
    void pointe(Point depuis, Point pointe, Couleur c, double longueur = 12);

private:
    int largeur_;
    int hauteur_;
    std::vector<Couleur> pixels_;
};

// The bytes of a 24-bit uncompressed BMP: file header, 40-byte information
// header, then the rows bottom-up in blue, green, red order, each padded to
// a multiple of four bytes.
std::vector<uint8_t> FichierBMP(const Raster& image);

}  // namespace zel::images
