#pragma once
// The one part of the beam shown in the lateral-restraint dialog: its
// dimension line, the supports at its ends and the stubs of the parts beside
// it. The beam rectangles and the restraint markers are the dialog's own
// controls; this draws what lies under them.

#include "output/DrawTarget.h"

namespace zel {

struct ProjectData;

// Where the controls of the picture stand, in the target's units.
struct GeometrieAppuis {
    double xB = 0, yB = 0, W = 0, H = 0;  // the beam's whole depth (Shp_Poutre(0))
    double yAme = 0, hAme = 0;            // the web band between the flanges (Shp_Poutre(1))
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the dimension line (Lin_Cote(0))
};

// Which supports and neighbours the part shown has.
struct AppuisTroncon {
    int troncon = 1;  // 0 left cantilever, 1 main span, 2 right cantilever
    bool consoleGauche = false, consoleDroite = false;  // the cantilevers exist
    // A cantilever tip propped during construction stands on a support.
    bool pointeGaucheEtayee = false, pointeDroiteEtayee = false;
};

// The supports of part `troncon` of the project: only a composite beam with
// props defined has propped cantilever tips.
AppuisTroncon appuisDuTroncon(const ProjectData& p, int troncon);

// Clears the target and draws, in black: the dimension line with its end
// ticks and arrow heads, a support triangle under each end that stands on
// one, and the edges of the neighbouring parts out to the picture's border.
void DessinAppuisSimples(DrawTarget& cible, const GeometrieAppuis& g, const AppuisTroncon& a);

}  // namespace zel
