#pragma once
// The cross-section view drawn on a recording screen of 14000 x 9000 twips.
// Unless a test says otherwise the view is kept at scale 20, origin (0, Y0)
// and zoom 1 with a hidden band at the picture's corner, so that a point u cm
// across the band and d cm below the top of the slab is expected at
// (20 u, Y0 + 20 d). At zoom 1 the texts are 8 points: 80 twips a character
// and 160 a line on the recording target. Lengths are labelled in mm.

#include "core/Units.h"
#include "drawing/CrossSection.h"
#include "drawing/tests/Beams.h"
#include "output/RecordingTarget.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zel::testing {

// The composite beam of the views: IPE 300 S355 under a 15 cm solid slab,
// span 800 cm, 300 cm available on each side of which 150 cm may take part,
// no plate (H = 45 cm, W = 600 + 3 x 15 = 645 cm). Drawn from Y0 = 4050:
// slab underside at 4350, profile centre yb = 4050 + 20 x 30 = 4650; axes
// xa = 20 x 22.5 = 450, xc = 450 + 6000 = 6450, xd = 12450; band end 12900.
inline ProjectData coupeMixte() {
    ProjectData p = poutreMixte();
    p.Portees[1] = 800;
    p.EpaisseurDalle = 15;
    p.Profil.Nuance = "S355";
    p.Renfort.EpaisseurRenfort = 0;
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 300;
    p.LargeursParticipantes[0] = 150;
    p.LargeursParticipantes[1] = 150;
    return p;
}

// A slim-floor beam of type 3 to 6 (HE 300 B, b = 30, tw = 1.1, r = 2.7; a T
// of hT = 15 for KZT; plate 40 x 1.5 cm S355 but for YLM) in a 32 cm slab of
// floor units 20 cm thick bearing 10 cm, 300 cm on each side. Drawn from
// Y0 = 1000: slab underside at 1640; axes xa = 20 x 45 = 900, xc = 6900,
// xd = 12900; band end 20 x 690 = 13800.
inline ProjectData coupeIntegree(int type) {
    ProjectData p = poutreIntegree(type);
    p.Profil.Nuance = "S355";
    p.Renfort.NuanceRenfort = "S355";
    p.BacIntegre.Epaisseur = 20;
    p.PoutreIntegree.LargeurAppui = 10;
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 300;
    return p;
}

struct VueCoupe : ::testing::Test {
    HeadlessPlatform headless;
    ScopedPlatform installe{headless};
    RecordingTarget cible{{.scaleWidth = 14000, .scaleHeight = 9000}};
    RunState etat;
    double zoom = 1;
    BandeZoom bande{0, 0, 14000, 9000, false};
    DisplayUnits unites;

    VueCoupe() {
        InitialiserUnites(unites);
        unites.UniteLongueur = 0;
        garder(4050);
    }
    // Keeps the view at scale 20 with its origin at (0, y0).
    void garder(double y0) {
        etat.EchelleDessin = 20;
        etat.OrigineX = 0;
        etat.OrigineY = y0;
    }
    bool dessiner(const ProjectData& p, double abscisse = 400) {
        return Dessin(cible, p, etat, "Arial", unites, {zoom, bande}, abscisse);
    }

    std::vector<RecordedOperation> lignes() const {
        return cible.operationsOf(RecordedOperation::Kind::Line);
    }
    // The lines drawn in a colour, or with a pen style.
    std::vector<RecordedOperation> lignesEn(QColor couleur) const {
        std::vector<RecordedOperation> choisies;
        for (const RecordedOperation& op : lignes())
            if (op.color == couleur)
                choisies.push_back(op);
        return choisies;
    }
    std::vector<RecordedOperation> tiretees() const {
        std::vector<RecordedOperation> choisies;
        for (const RecordedOperation& op : lignes())
            if (op.style == DrawStyle::Dash)
                choisies.push_back(op);
        return choisies;
    }
    // The line drawn from (x1, y1) to (x2, y2), to 1e-3 twip; nullptr if none.
    const RecordedOperation* ligne(double x1, double y1, double x2, double y2) const {
        for (const RecordedOperation& op : cible.operations())
            if (op.kind == RecordedOperation::Kind::Line && std::fabs(op.x1 - x1) < 1e-3 &&
                std::fabs(op.y1 - y1) < 1e-3 && std::fabs(op.x2 - x2) < 1e-3 &&
                std::fabs(op.y2 - y2) < 1e-3)
                return &op;
        return nullptr;
    }
    bool trace(double x1, double y1, double x2, double y2) const {
        return ligne(x1, y1, x2, y2) != nullptr;
    }
    std::vector<std::string> textes() const {
        std::vector<std::string> t;
        for (const RecordedOperation& op : cible.operationsOf(RecordedOperation::Kind::Text))
            t.push_back(op.text);
        return t;
    }
    bool ecrit(const std::string& texte) const {
        for (const std::string& t : textes())
            if (t == texte)
                return true;
        return false;
    }
};

}  // namespace zel::testing
