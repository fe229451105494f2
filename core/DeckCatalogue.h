#pragma once
// The steel-deck catalogue "BacAcier.DB" of the catalogue folder, text: a
// header line, then one deck a line as nine comma-separated fields: name, b1,
// b2, e (rib pitch), h, hpg, t (all mm), M (daN/m2) and fy (N/mm2), numbers
// written with "." whatever the locale. A deck read from it is held as the
// program holds decks: lengths in cm, fy in daN/cm2, M as it stands.
//
// The catalogue is outside data: a line is read alone, so a damaged line
// (fewer or more fields, a field that is no number) gives no deck and never
// takes its values from the next line.

#include "core/Records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

constexpr const char* NomCatalogueBacs = "BacAcier.DB";

// The names of the deck list in file order: the text before the first comma
// of every line after the header, untrimmed; a line that is blank once
// trimmed or holds no comma is not listed. Raises as readTextFile (a missing
// or unreadable file).
std::vector<std::string> ListeBacs(const std::string& chemin);

// The deck of one catalogue line (not the header), in the program's units;
// nothing when the line does not hold exactly nine fields, or when a field
// after the name is not wholly a number within the range of a Single or its
// value lies outside the physical range of its kind, or its rib pitch is
// narrower than its ribs (a deck the project file could not hold,
// core/PhysicalRanges.h).
// PrePerce stays 0: the catalogue does not say it.
std::optional<BacAcier> BacDeLigne(std::string_view ligne);

// The deck of the first line after the header whose trimmed name equals the
// trimmed `nom`; nothing when no line bears the name or when that line is
// damaged. Raises as readTextFile.
std::optional<BacAcier> LireBac(const std::string& chemin, const std::string& nom);

}  // namespace zel
