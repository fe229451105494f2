#pragma once
// The slab of a composite beam seen from the beam: the depth of its lower
// layer, the design force of its longitudinal reinforcement, and the
// rotational stiffness of the inverted-U frame (EN 1994-1-1 6.4.2(6)) for the
// critical moment. Units cm, daN, daN/cm2.

#include "core/ProjectData.h"

namespace zel {

// Depth of the layer under the solid concrete: the plank (type 1), the deck
// height (type 2, without hpg) or the haunch (type 3); 0 otherwise.
double EpaisseurCoucheInferieure(const ProjectData& projet);

// Design force of the longitudinal slab reinforcement over the width, daN.
double EffortArmaturesDalle(const ProjectData& projet, double largeur);

// Rotational stiffness ks of the slab and the web against the rotation of the
// bottom flange, daN.cm per cm and per radian. Stores FckDalle and EcmDalle
// of the slab concrete in the project first.
double RaideurRotationnelle(ProjectData& projet);

// Second moment per cm of width of a slab strip of depth hc bending with its
// bottom face compressed, cracked, in steel units: reinforcement of 0.2 % of
// the depth at 2.5 cm below the top face, modular ratio n.
double InertieBandeFissuree(double hc, double n);

}  // namespace zel
