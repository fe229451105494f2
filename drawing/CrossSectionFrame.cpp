#include "drawing/CrossSectionFrame.h"

#include "core/RuntimeError.h"

namespace zel {

namespace {

// Zoom path: the scale stays, the band's corner comes to the picture's corner.
void zoomerSurBande(const DrawTarget& cible, const BandeZoom& bande, double& origineX,
                    double& origineY, double& zoom, double EchelleDessin) {
    // Origin and band corner in cm of the model at the present zoom.
    const double parCm = EchelleDessin * zoom;
    const double ox = checkedDivide(origineX, parCm), oy = checkedDivide(origineY, parCm);
    const double bl = checkedDivide(bande.Left, parCm), bt = checkedDivide(bande.Top, parCm);
    if (bande.Visible) {
        zoom *= checkedDivide(cible.scaleWidth(), bande.Width);
        if (zoom > 100)
            zoom = 100;
    }
    origineX = (ox - bl) * EchelleDessin * zoom;
    origineY = (oy - bt) * EchelleDessin * zoom;
}

// Fit path: the whole band, or the whole height, fills the target.
void ajuster(const DrawTarget& cible, const LettresCoupe& l, bool rive, EtendueCoupe etendue,
             double& origineX, double& origineY, double& zoom, double& EchelleDessin) {
    const double m = cible.isPrinter() ? cible.scaleWidth() / 40 : 0;
    const double W = etendue.W, H = etendue.H;
    if (checkedDivide(cible.scaleHeight(), H) > checkedDivide(cible.scaleWidth(), W)) {
        // The width governs; an edge beam keeps a strip b wide left of the slab.
        EchelleDessin = checkedDivide(cible.scaleWidth() - 2 * m, rive ? W + l.b : W);
    } else {
        EchelleDessin = checkedDivide(cible.scaleHeight(), H);
    }
    origineX = rive ? m + EchelleDessin * l.b : m;
    origineY = (cible.scaleHeight() - EchelleDessin * H) / 2;
    zoom = 1;
}

}  // namespace

LettresCoupe lettresCoupe(const ProjectData& p) {
    LettresCoupe l;
    l.e = p.EpaisseurDalle;
    l.ep = p.EpaisseurPredalle;
    l.hr = p.HauteurRenformis;
    l.hd = p.Bac.Hauteur;
    l.hpg = p.Bac.HauteurHpg;
    l.eu = p.BacIntegre.Epaisseur;
    l.h = p.Profil.Hauteur;
    l.b = p.Profil.Largeur;
    l.b2 = p.Profil.LargeurSemelleSuperieure;
    l.tw = p.Profil.EpaisseurAme;
    l.tf = p.Profil.EpaisseurSemelle;
    l.r = p.Profil.RayonRaccord;
    l.hT = p.Profil.HauteurTe;
    l.bp = p.Renfort.LargeurRenfort;
    l.tp = p.Renfort.EpaisseurRenfort;
    l.ba = p.PoutreIntegree.LargeurAppui;
    l.L0 = p.LargeursDisponibles[0];
    l.L1 = p.LargeursDisponibles[1];
    return l;
}

EtendueCoupe etendueCoupe(const LettresCoupe& l, bool PoutreDeRive) {
    // The band ends 1.5 b beyond the right neighbour, and begins 1.5 b before
    // the left one when there is one.
    return {l.L0 + l.L1 + (PoutreDeRive ? 1.5 : 3) * l.b, l.tp + l.h + l.e};
}

void CadrerCoupe(DrawTarget& cible, const BandeZoom& bande, const ProjectData& projet, double& W,
                 double& H, double& origineX, double& origineY, double& zoom,
                 double& EchelleDessin) {
    const LettresCoupe l = lettresCoupe(projet);
    const bool rive = projet.PoutreDeRive != 0;
    const EtendueCoupe etendue = etendueCoupe(l, rive);
    W = etendue.W;
    H = etendue.H;
    if (EchelleDessin > 0 && !cible.isPrinter())
        zoomerSurBande(cible, bande, origineX, origineY, zoom, EchelleDessin);
    else
        ajuster(cible, l, rive, etendue, origineX, origineY, zoom, EchelleDessin);
}

RepereCoupe repereCoupe(const LettresCoupe& l, bool PoutreDeRive, EtendueCoupe etendue,
                        double origineX, double origineY, double s, double z) {
    RepereCoupe r;
    r.X0 = origineX;
    r.Y0 = origineY;
    r.s = s;
    r.z = z;
    r.W = etendue.W;
    r.H = etendue.H;
    r.rive = PoutreDeRive;
    if (PoutreDeRive) {
        r.xc = r.X(l.L0);  // the slab edge is at X0
    } else {
        r.xa = r.X(1.5 * l.b);
        r.xc = r.xa + s * l.L0;
    }
    r.xd = r.xc + s * l.L1;
    return r;
}

}  // namespace zel
