#pragma once
// The live preview of the section dialog: the beam's cross-section drawn to
// scale from the records being edited, with its dimensions in millimetres.
//
// Types 1 and 2 (DessinerSectionAcier): the rolled profile, the faces and
// bars of a partial encasement and the plate under the bottom flange; no
// slab. Types 3 to 6 (DessinerPoutreIntegree): the steel of the slim-floor
// beam, its bottom plate and the outline of the slab.
//
// Both draw on a target the caller has just cleared, in its units (twips),
// y downwards, in the target's current pen. A section without a positive
// governing width or height cannot be scaled: nothing is drawn. Dimensions
// are written in Arial 8, which stays the target's font.

#include "core/Records.h"
#include "output/DrawTarget.h"

#include <string>

namespace zel {

// What a preview reads. Lengths in cm.
struct ApercuSection {
    int TypePoutre = 1;
    int PoutreDeRive = 0;   // flag: slab on the right-hand side only
    int PoutreEnrobee = 0;  // flag: types 1 and 2
    double EpaisseurDalle = 0;
    ProfilAcier profil;               // the working section
    PlatRenfort renfort;              // the working plate (all 0 without one)
    ArmaturesEnrobage armatures;      // the working bars of an encased beam
    PlatRenfort renfortProjet;        // the project's plate, handed unread to the YLM outline
    bool cotation = true;             // dimensions and legend drawn
    bool armaturesVisibles = true;    // stirrup and bars of an encased beam drawn
    std::string TexteLegendeCotes;    // words before " mm" in the legend
};

// Types 1 and 2: the section, at 0.6 of the scale that fits the picture.
void DessinerSectionAcier(DrawTarget& cible, const ApercuSection& a);

// Types 3 to 6: the slim-floor section, at 0.7 of the scale that fits it.
void DessinerPoutreIntegree(DrawTarget& cible, const ApercuSection& a);

}  // namespace zel
