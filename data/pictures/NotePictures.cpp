#include "data/pictures/NotePictures.h"

namespace zel::images {

namespace {

constexpr Couleur Beton{215, 215, 215};
constexpr Couleur Predalle{180, 180, 180};
constexpr Couleur Acier{130, 130, 130};
constexpr Couleur Tole{50, 50, 50};
constexpr Couleur Surface{200, 0, 0};
constexpr Couleur Trace{90, 90, 90};

// Cross-sections, in pixels: the slab spans x 40..600 with its top at 60 and
// its underside on the top flange at 150; the steel section below.
constexpr int LargeurCoupe = 640;
constexpr int HauteurCoupe = 340;
constexpr double Gauche = 40, Droite = 600;
constexpr double Dessus = 60, Dessous = 150;
constexpr double AileGauche = 260, AileDroite = 380;
constexpr double Axe = (AileGauche + AileDroite) / 2;
// Surfaces a-a stand just outside the flange edges.
constexpr double SurfaceGauche = 250, SurfaceDroite = 390;

void profil(Raster& r) {
    constexpr double tf = 14, tw = 12, bas = 314;
    r.rectangle(AileGauche, Dessous, AileDroite, Dessous + tf, Acier, Noir);
    r.rectangle(Axe - tw / 2, Dessous + tf, Axe + tw / 2, bas - tf, Acier, Noir);
    r.rectangle(AileGauche, bas - tf, AileDroite, bas, Acier, Noir);
}

// Two studs side by side on the flange, their heads at `tete`.
void goujons(Raster& r, double tete) {
    for (double x : {Axe - 32, Axe + 32}) {
        r.rectangle(x - 3, tete + 6, x + 3, Dessous, Noir, Noir);
        r.rectangle(x - 8, tete, x + 8, tete + 6, Noir, Noir);
    }
}

// A shear surface across the slab from `haut` to `bas`, its letter at both
// ends, the lower one on the side away from the beam.
void surface(Raster& r, double x, double haut, double bas, char lettre) {
    r.tirets({x, haut - 10}, {x, bas + 6}, Surface, 3, 9, 5);
    constexpr double taille = 16;
    r.lettre(lettre, {x - taille / 2, haut - 34}, taille, Surface);
    const double cote = x < Axe ? x - taille - 6 : x + 6;
    r.lettre(lettre, {cote, bas - taille - 2}, taille, Surface);
}

// a-a on both sides through the concrete above the lower layer.
void surfacesAA(Raster& r, double basBeton) {
    surface(r, SurfaceGauche, Dessus, basBeton, 'a');
    surface(r, SurfaceDroite, Dessus, basBeton, 'a');
}

Raster coupe() { return Raster(LargeurCoupe, HauteurCoupe); }

Raster dallePleine() {
    Raster r = coupe();
    r.rectangle(Gauche, Dessus, Droite, Dessous, Beton, Noir);
    profil(r);
    goujons(r, 96);
    surfacesAA(r, Dessous);
    // b-b through the whole thickness, between the studs.
    surface(r, Axe, Dessus, Dessous, 'b');
    return r;
}

Raster dallePredalles() {
    constexpr double dessusPredalle = 120;
    Raster r = coupe();
    r.rectangle(Gauche, Dessus, Droite, Dessous, Beton, Noir);
    // The planks bear 10 px on the flange; concrete fills the gap between them.
    r.rectangle(Gauche, dessusPredalle, AileGauche + 10, Dessous, Predalle, Noir);
    r.rectangle(AileDroite - 10, dessusPredalle, Droite, Dessous, Predalle, Noir);
    profil(r);
    goujons(r, 96);
    surfacesAA(r, dessusPredalle);
    return r;
}

// Ribs along the beam: the sheet across the width, a rib bottom on the flange.
Raster dalleBacLongitudinal() {
    constexpr double dessusNervures = 115;
    std::vector<Point> tole = {{Gauche, dessusNervures}};
    for (int k = -2; k <= 2; ++k) {
        const double c = Axe + 100 * k;
        tole.push_back({c - 35, dessusNervures});
        tole.push_back({c - 20, Dessous});
        tole.push_back({c + 20, Dessous});
        tole.push_back({c + 35, dessusNervures});
    }
    tole.push_back({Droite, dessusNervures});

    Raster r = coupe();
    std::vector<Point> beton = {{Gauche, Dessus}, {Droite, Dessus}};
    beton.insert(beton.end(), tole.rbegin(), tole.rend());
    r.polygone(beton, Beton);
    r.polyligne({{Gauche, dessusNervures}, {Gauche, Dessus}, {Droite, Dessus},
                 {Droite, dessusNervures}},
                Noir);
    r.polyligne(tole, Tole, 3);
    profil(r);
    goujons(r, 90);
    surfacesAA(r, dessusNervures);
    return r;
}

// Ribs across the beam, cut along a rib: the sheet under the concrete,
// running on over the flange or stopped on each side of it; the top of the
// ribs behind the cut in a thin dashed line.
Raster dalleBacTransversal(bool interrompu) {
    constexpr double dessusNervures = 115;
    Raster r = coupe();
    r.rectangle(Gauche, Dessus, Droite, Dessous, Beton, Noir);
    r.tirets({Gauche, dessusNervures}, {Droite, dessusNervures}, Trace, 1, 6, 6);
    if (interrompu) {
        r.polyligne({{Gauche, Dessous}, {AileGauche - 6, Dessous}, {AileGauche - 6, Dessous - 10}},
                    Tole, 3);
        r.polyligne({{AileDroite + 6, Dessous - 10}, {AileDroite + 6, Dessous}, {Droite, Dessous}},
                    Tole, 3);
    } else {
        r.ligne({Gauche, Dessous}, {Droite, Dessous}, Tole, 3);
    }
    profil(r);
    goujons(r, 90);
    surfacesAA(r, dessusNervures);
    return r;
}

Raster dalleRenformis() {
    constexpr double dessusRenformis = 120;
    Raster r = coupe();
    r.polygone({{Gauche, Dessus}, {Droite, Dessus}, {Droite, dessusRenformis},
                {AileDroite + 60, dessusRenformis}, {AileDroite, Dessous}, {AileGauche, Dessous},
                {AileGauche - 60, dessusRenformis}, {Gauche, dessusRenformis}},
               Beton);
    r.polyligne({{AileGauche, Dessous}, {AileGauche - 60, dessusRenformis},
                 {Gauche, dessusRenformis}, {Gauche, Dessus}, {Droite, Dessus},
                 {Droite, dessusRenformis}, {AileDroite + 60, dessusRenformis},
                 {AileDroite, Dessous}},
                Noir);
    profil(r);
    goujons(r, 96);
    surfacesAA(r, dessusRenformis);
    return r;
}

// A force along the beam: an arrow from `depuis` to `bout`, F at its tail.
void force(Raster& r, Point depuis, Point bout) {
    r.ligne(depuis, bout, Noir, 2);
    r.pointe(depuis, bout, Noir);
    r.lettre('F', {bout.x < depuis.x ? bout.x - 22 : bout.x + 8, bout.y - 9}, 18, Noir);
}

// The concrete flange in plan: beam axis horizontal, flange edges hidden under
// the slab, the segment between two critical sections.
Raster planCisaillement() {
    constexpr double x0 = 60, x1 = 580, y0 = 40, y1 = 300;
    constexpr double bordHaut = 140, bordBas = 200, axe = 170;
    constexpr double debut = 170, fin = 470;
    Raster r(640, 380);
    r.rectangle(x0, y0, x1, y1, Beton, Noir);
    r.tirets({x0, bordHaut}, {x1, bordHaut}, Trace, 1, 10, 6);
    r.tirets({x0, bordBas}, {x1, bordBas}, Trace, 1, 10, 6);
    r.tirets({x0, axe}, {x1, axe}, Trace, 1, 24, 6);
    r.ligne({debut, y0}, {debut, y1}, Noir);
    r.ligne({fin, y0}, {fin, y1}, Noir);

    for (double y : {bordHaut, bordBas, axe}) {
        const char lettre = y == axe ? 'b' : 'a';
        r.tirets({debut, y}, {fin, y}, Surface, 3, 9, 5);
        r.lettre(lettre, {debut - 22, y - 20}, 16, Surface);
        r.lettre(lettre, {fin + 6, y - 20}, 16, Surface);
    }
    // The slab force grows by Delta F over the segment.
    for (double y : {90.0, 250.0}) {
        force(r, {debut, y}, {debut - 60, y});
        force(r, {fin, y}, {fin + 80, y});
    }
    // The segment length Delta x.
    constexpr double cote = 330;
    r.ligne({debut, cote}, {fin, cote}, Noir);
    r.pointe({fin, cote}, {debut, cote}, Noir);
    r.pointe({debut, cote}, {fin, cote}, Noir);
    r.lettre('D', {(debut + fin) / 2 - 18, cote + 10}, 18, Noir);
    r.lettre('x', {(debut + fin) / 2 + 2, cote + 10}, 18, Noir);
    return r;
}

}  // namespace

std::vector<ImageNote> ImagesNote() {
    return {
        {"SECTDALPLEI", dallePleine()},
        {"SECTDALPRED", dallePredalles()},
        {"SECTDALBACL", dalleBacLongitudinal()},
        {"SECTDALBACTI", dalleBacTransversal(true)},
        {"SECTDALBACTC", dalleBacTransversal(false)},
        {"SECTDALRENFO", dalleRenformis()},
        {"CISLONGIT", planCisaillement()},
    };
}

}  // namespace zel::images
