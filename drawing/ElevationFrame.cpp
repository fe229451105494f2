#include "drawing/ElevationFrame.h"

#include "core/RuntimeError.h"
#include "drawing/LinePrimitives.h"

#include <algorithm>

namespace zel {

namespace {

constexpr double ZoomMaximal = 100;

// The pen width of a printed support, restored when the symbol is done (even
// when a segment of it raises).
class PrinterPenWidth {
public:
    PrinterPenWidth(DrawTarget& cible, int width) : cible_(cible), saved_(cible.drawWidth()) {
        if (cible_.isPrinter())
            cible_.setDrawWidth(width);
    }
    ~PrinterPenWidth() {
        if (cible_.isPrinter())
            cible_.setDrawWidth(saved_);
    }
    PrinterPenWidth(const PrinterPenWidth&) = delete;
    PrinterPenWidth& operator=(const PrinterPenWidth&) = delete;

private:
    DrawTarget& cible_;
    int saved_;
};

// The current screen view kept, or zoomed onto the visible band. The origin
// is taken back to cm at zoom z, less the band corner taken back the same
// way, and drawn at z'; EchelleDessin cancels out.
void zoomerSurBande(const DrawTarget& cible, const BandeZoom& bande, double& origineX,
                    double& origineY, double& zoom) {
    double nouveau = zoom;
    if (bande.Visible)
        nouveau = std::min(zoom * checkedDivide(cible.scaleWidth(), bande.Width), ZoomMaximal);
    const double rapport = checkedDivide(nouveau, zoom);
    origineX = (origineX - bande.Left) * rapport;
    origineY = (origineY - bande.Top) * rapport;
    zoom = nouveau;
}

}  // namespace

double HauteurDessinee(const ProjectData& projet, double HdAppelant) {
    const double e = projet.EpaisseurDalle;
    switch (projet.TypePoutre) {
    case 1:
    case 2:  // the plate thickness counts whether or not a plate is present
        return projet.Renfort.EpaisseurRenfort + projet.Profil.Hauteur + e;
    case 3:
    case 4: return e + projet.Renfort.EpaisseurRenfort;
    case 5:
    case 6: return e + projet.Profil.EpaisseurSemelle;
    default: return HdAppelant;
    }
}

double DebutLongueur(const BoundedArray<double>& Portees, int i) {
    double debut = 0;
    for (int j = Portees.lower(); j < i; ++j)
        debut += Portees[j];
    return debut;
}

void CadrerDessinLongitudinal(DrawTarget& cible, const BandeZoom& bande, const ProjectData& projet,
                              double& L, double& Hd, double& origineX, double& origineY,
                              double& zoom, double& EchelleDessin) {
    const double W = cible.scaleWidth(), H = cible.scaleHeight();
    const double marge = cible.isPrinter() ? W / 18 : W / 20;
    Hd = HauteurDessinee(projet, Hd);
    L = 0;
    for (int i = 0; i <= 2; ++i)
        L += projet.Portees[i];

    if (EchelleDessin > 0 && !cible.isPrinter()) {
        zoomerSurBande(cible, bande, origineX, origineY, zoom);
        return;
    }
    if (checkedDivide(H, Hd) > checkedDivide(W, L))
        EchelleDessin = (W - 2 * marge) / L;  // the length governs
    else
        EchelleDessin = (H - 2 * marge) / Hd;  // the depth governs, with the margin of the width
    origineX = marge;
    zoom = 1;
    origineY = (H - EchelleDessin * Hd) / 2;
}

void DessinerAppui(DrawTarget& cible, double x, double y, double s) {
    const double h = cible.scaleHeight() * s / 40;
    PrinterPenWidth largeur(cible, 10);
    TracerSegment(cible, x, y, x - h / 2, y + h);
    TracerSegment(cible, x, y, x + h / 2, y + h);
    TracerSegment(cible, x - h, y + h, x + h, y + h);
}

void DessinerEtai(DrawTarget& cible, double x, double y, double s, const std::string& TexteRepere) {
    const double h = cible.scaleHeight() * s / 60;
    if (x + h < 0 || x - h > cible.scaleWidth() || y + h < 0 || y - h > cible.scaleHeight())
        return;
    TracerSegment(cible, x, y, x - h / 2, y + h);
    TracerSegment(cible, x, y, x + h / 2, y + h);
    TracerSegment(cible, x - h / 2, y + h, x + h / 2, y + h);
    TracerSegment(cible, x, y + h, x, y + 2 * h);
    cible.setCurrentX(x - cible.textWidth(TexteRepere) / 2);
    cible.setCurrentY(y + 2 * h);
    cible.print(TexteRepere, true);
}

}  // namespace zel
