#pragma once
// The fire bars of a slim-floor beam as the fire dialog admits them: the one
// rule its OK and the data check of a calculation both apply. The bars lie
// in the concrete beside the web, between the flanges, with 2 cm of concrete
// between them and the steel; a bar inside the steel would be counted twice
// in the resistance of the heated section, and one off the section leaves
// the domain of the thermal model.

#include "core/ProjectData.h"
#include "core/Units.h"

#include <optional>
#include <string>

namespace zel {

// The bars as the dialog's boxes or the fire record hold them (cm): n bars of
// diameter D on each side of the web, their centre X from the web's face and
// Y above the bottom flange or plate.
struct ArmaturesFeu {
    int nombre = 0;
    double diametre = 0, x = 0, y = 0;
};

// A rule the bars break: the keyed message and its detail, and the dialog's
// box that mends it.
struct RefusArmaturesFeu {
    std::string cle, detail, controle;
};

// The positions bars of diameter D may take in a beam of type 3 to 6 (cm): X
// and Y from D/2 + 2 cm to the half outstand and the half height the section
// leaves beside the web, less D/2 for X.
struct PlagesArmaturesFeu {
    double xMin, xMax, yMin, yMax;
};
PlagesArmaturesFeu PlagesPositionArmaturesFeu(double diametre, int typePoutre,
                                              const ProfilAcier& profil, const PlatRenfort& plat);

// The first rule the bars of a slim-floor beam (types 3 to 6) break, in the
// order the dialog checks them: 1 or 2 bars, a diameter of 0.6 to 4.0 cm, X, Y. The bounds of a
// detail are in the display unit of length; with `valeurs` the detail names
// the value found too ("X = 0 mm (30 mm - 135 mm)"), as the data check, whose
// input no box shows, gives it.
std::optional<RefusArmaturesFeu> RegleArmaturesFeu(const ArmaturesFeu& armatures, int typePoutre,
                                                   const ProfilAcier& profil,
                                                   const PlatRenfort& plat,
                                                   const DisplayUnits& unites, bool valeurs);

// The same rule over a project: the bars its fire record switches on (a
// diameter above 0) of a slim-floor beam whose fire resistance is asked.
std::optional<RefusArmaturesFeu> ArmaturesFeuRefusees(const ProjectData& projet,
                                                      const DisplayUnits& unites);

}  // namespace zel
