#pragma once
// Beam projects the elevation tests draw: only the data the elevation reads,
// set by hand, with the sections of Sections.h.

#include "core/ProjectData.h"
#include "drawing/tests/Sections.h"

namespace zel::testing {

// Load cases 1 to 3 active, with no load.
inline void casActifs(ProjectData& p) {
    for (CasDeCharges& c : p.Chargements)
        c.CasActif = -1;
}

// A composite beam of 600 cm, 16 cm solid slab, IPE 300 without plate (plate
// thickness 1.2 cm), not propped: Hd = 1.2 + 30 + 16 = 47.2 cm.
inline ProjectData poutreMixte() {
    ProjectData p;
    p.TypePoutre = 2;
    p.NombreTravees = 1;
    p.Portees[1] = 600;
    p.DallePresente = -1;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 16;
    p.Profil = ipe300();
    p.Renfort.EpaisseurRenfort = 1.2;
    p.MaintienContinu = -1;
    casActifs(p);
    return p;
}

// A steel beam of 600 cm without slab, IPE 300, restrained at its third points
// on the top flange: Hd = 30 cm.
inline ProjectData poutreAcierSansDalle() {
    ProjectData p;
    p.TypePoutre = 1;
    p.NombreTravees = 1;
    p.Portees[1] = 600;
    p.Profil = ipe300();
    p.Maintiens[1].NombreMaintiens = 2;
    p.Maintiens[1].PositionsMaintiens[1] = 1.0 / 3;
    p.Maintiens[1].PositionsMaintiens[2] = 2.0 / 3;
    p.Maintiens[1].TypesMaintiens[1] = 1;
    p.Maintiens[1].TypesMaintiens[2] = 1;
    casActifs(p);
    return p;
}

// A deck of 58 mm ribs at 207 mm pitch, ribs 62 mm at the underside of the
// slab and 101 mm at their tops, stiffener 12 mm high.
inline BacAcier bac58() {
    BacAcier b;
    b.Nom = "58/207";
    b.LargeurB1 = 6.2;
    b.LargeurB2 = 10.1;
    b.Entraxe = 20.7;
    b.Hauteur = 5.8;
    b.HauteurHpg = 1.2;
    b.Epaisseur = 0.075;
    return b;
}

// The composite beam with both cantilevers (150 and 120 cm) on a 12 cm slab
// over a perpendicular deck, three props in the span and both tips propped, a
// 400 mm plate under the span.
inline ProjectData poutreMixteBacConsoles() {
    ProjectData p = poutreMixte();
    p.Portees[0] = 150;
    p.Portees[2] = 120;
    p.TypeDalle = 2;
    p.EpaisseurDalle = 12;
    p.Bac = bac58();
    p.OrientationBac = 1;
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LongueurRenfort = 400;
    p.Renfort.LargeurRenfort = 20;
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 3;
    p.Etaiement.ConsoleGaucheEtayee = -1;
    p.Etaiement.ConsoleDroiteEtayee = -1;
    return p;
}

// A slim-floor beam of type 3 to 6 of 600 cm in a 32 cm slab: GWX on an HE
// 300 B, KZT on a T of 15 cm, YLM on the narrowed HE 300 B; plate 1.5 cm.
inline ProjectData poutreIntegree(int type) {
    ProjectData p;
    p.TypePoutre = type;
    p.NombreTravees = 1;
    p.Portees[1] = 600;
    p.DallePresente = -1;
    p.TypeDalle = 4;
    p.EpaisseurDalle = 32;
    p.Profil = type == 6 ? ylmHeb300() : heb300();
    p.Profil.HauteurTe = 15;
    if (type != 6) {
        p.Renfort.RenfortPresent = -1;
        p.Renfort.LargeurRenfort = 40;
        p.Renfort.EpaisseurRenfort = 1.5;
    }
    p.MaintienContinu = -1;
    casActifs(p);
    return p;
}

}  // namespace zel::testing
