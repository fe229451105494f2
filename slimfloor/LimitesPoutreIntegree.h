#pragma once
// Why the section dialog refuses a slim-floor section: the first box of its
// slim-floor frame whose value lies outside the range the geometry check
// (slimfloor/SectionGeometry.h) leaves it, the other dimensions being as
// they are, with that range, so that OK can name the box and its bounds
// instead of the bare "invalid dimensions" label.
//
// The ranges are formed in single precision from the same rules as the
// check, so that a value inside every range passes it.

#include "core/Records.h"

#include <optional>
#include <string>

namespace zel {

// The boxes of the slim-floor frame, as the dialog indexes Txt_Plat: the
// plate width br (the overhang bd of a YLM section), the plate thickness tp,
// the height hT of the T and the bearing width Ls.
enum class CotePoutreIntegree { Largeur = 0, Epaisseur = 1, HauteurTe = 2, Appui = 3 };

struct CoteHorsLimites {
    CotePoutreIntegree cote;
    double min, max;  // cm
    bool minExclu = false;  // the value must lie above min
};

// The dimensions the dialog edits, in cm, with what bounds them.
struct CotesPoutreIntegree {
    int typePoutre = 3;  // 3 to 6
    bool rive = false;   // edge beam
    ProfilAcier profil;  // the working section (HauteurTe, Debord included)
    PlatRenfort plat;    // LargeurRenfort, EpaisseurRenfort
    double largeurAppui = 0;
    double epaisseurDalle = 0;
};

// The first edited box outside its range, in the order of the frame.
std::optional<CoteHorsLimites> PremiereCoteHorsLimites(const CotesPoutreIntegree& c);
// The range of one box, the others as they are; nothing for a box the beam
// type does not have.
std::optional<CoteHorsLimites> LimitesCote(const CotesPoutreIntegree& c, CotePoutreIntegree cote);

// Whether the steel section alone stands higher than the slab (h for GWX,
// h - tf for YLM): no box of the dialog mends that.
bool SectionPlusHauteQueDalle(const CotesPoutreIntegree& c);

}  // namespace zel
