#pragma once
// The OK of the fire dialog in plain C++: what its controls hold, whether it
// differs from the stored fire record, the range checks of the fire bars of
// slim-floor beams and the writing of the record, by beam type.

#include "core/Records.h"
#include "core/Units.h"

#include <optional>
#include <string>

namespace zel {

// The controls at OK, in internal units.
struct SaisieFeu {
    bool calculFeu = false;
    int methode = -1;     // beam types 1 and 2: option 0, 1 or 2 (no protection), -1 none
    std::string classe;   // the trimmed class, "" when none is chosen
    double epaisseur = 0;  // mm, micrometres for a paint
    int typeMateriau = -1;  // the kind option selected, -1 none
    int origine = -1;       // 0 generic, 1 commercial, -1 none
    std::string produit;    // trimmed
    std::string fabricant;  // as the maker label shows it
    int exposition = -1;    // 0 three faces, 1 four faces, -1 none
    int convection = 0;
    // Beam types 3 to 6.
    bool estimation = false;
    bool protectionImposee = false;
    bool armatures = false;
    int nombreArmatures = 0;  // 0 when none is chosen
    double diametre = 0, x = 0, y = 0;  // cm
};

// The beam as the fire dialog tells its cases apart.
struct PoutreFeu {
    int typePoutre = 1;
    bool enrobee = false;
    bool integree() const { return typePoutre >= 3; }
};

// Whether the input differs from the record: an unchanged dialog writes nothing.
bool SaisieFeuDiffere(const SaisieFeu& s, const ParametresFeu& f, const PoutreFeu& poutre);

// Whether the record will name a generic material, which OK reads first.
bool SaisieNommeMateriauGenerique(const SaisieFeu& s, const PoutreFeu& poutre);

// A refusal of OK: the keyed message and its detail ("" key: the focus
// alone), and the control that gets the focus.
struct RefusFeu {
    std::string cle, detail, controle;
};

// The fire bars of a slim-floor beam, by the rule the data check applies
// too (slimfloor/FireBars.h): a number of 1 or 2 (the focus alone, as the list
// offers no other), a diameter D of 0.6 to 4.0 cm, X and Y from D/2 + 2 cm to
// the half width and half height the section leaves beside the web. The
// bounds of the detail are in the display unit of length, which the boxes
// show, with the locale's decimal mark.
std::optional<RefusFeu> ControlerArmaturesFeu(const SaisieFeu& s, int typePoutre,
                                              const ProfilAcier& profil, const PlatRenfort& plat,
                                              const DisplayUnits& unites);

// Writes the input into the record, by beam type; with the fire box
// unticked only CalculFeu.
void EcrireSaisieFeu(const SaisieFeu& s, const PoutreFeu& poutre, ParametresFeu& f);

}  // namespace zel
