#pragma once
// Connectors and decks shared by the connector tests.

#include "core/Records.h"

namespace zel {

// A welded headed stud: shank diameter d and height h in cm, fu in daN/cm2.
inline ConnecteurCisaillement Goujon(double d, double h, double fu = 4500) {
    ConnecteurCisaillement c;
    c.NomConnecteur = "Goujon";
    c.DiametreConnecteur = d;
    c.HauteurConnecteur = h;
    c.FyConnecteur = 3500;
    c.FuConnecteur = fu;
    return c;
}

// A nailed connector h cm high with its four tabulated resistances in daN.
inline ConnecteurCisaillement Cloue(double h) {
    ConnecteurCisaillement c;
    c.NomConnecteur = "HILTI X-HVB 110";
    c.HauteurConnecteur = h;
    c.ResistancesHILTI[1] = 2300;  // density >= 24, longitudinal
    c.ResistancesHILTI[2] = 2100;  // density >= 24, transverse
    c.ResistancesHILTI[3] = 1900;  // density < 24, longitudinal
    c.ResistancesHILTI[4] = 1700;  // density < 24, transverse
    return c;
}

// A deck with the pitch, sheet and mass of the deck of a new project. The
// default b1 6.2, b2 10.1, hp 5.8 give b0 = (6.2 + 10.1) / 2 = 8.15 and
// b0 / hp = 1.405172.
inline BacAcier Bac(double b1 = 6.2, double b2 = 10.1, double hp = 5.8) {
    BacAcier bac;
    bac.Nom = "Plankor_60 0.75 Ostravik";
    bac.LargeurB1 = b1;
    bac.LargeurB2 = b2;
    bac.Entraxe = 20.7;
    bac.Hauteur = hp;
    bac.Epaisseur = 0.075;
    bac.Masse = 8.53;
    bac.LimiteElastique = 3500;
    return bac;
}

}  // namespace zel
