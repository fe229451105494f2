#pragma once
// Display units. Every calculation works in daN and cm; the user chooses the
// unit of force and of length in which values are shown and typed.

#include "core/BoundedArray.h"

#include <string>

namespace zel {

struct DisplayUnits {
    // Tables indexed 0 to 2, filled by InitialiserUnites.
    BoundedArray<std::string> NomsUnitesForce;
    BoundedArray<float> FacteursUnitesForce;
    BoundedArray<std::string> NomsUnitesLongueur;
    BoundedArray<float> FacteursUnitesLongueur;
    int UniteForce = 2;     // 0 N, 1 daN, 2 kN
    int UniteLongueur = 0;  // 0 mm, 1 cm, 2 m
};

}  // namespace zel
