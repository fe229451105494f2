#pragma once
// The names of the generic protection materials in the user's language. The
// generic catalogue names each material once, in French, and that name is the
// key a project stores and the catalogue is searched by; the section
// "#MATERIAUXPROTECTION" of each language file pairs every shipped name with
// its name in that language, one line "catalogue name|name shown".

#include <string>
#include <vector>

namespace zel {

// Lines of "#MATERIAUXPROTECTION": one per material of the shipped catalogue.
constexpr int GenericMaterialNameLines = 10;

struct NomsMateriauxGeneriques {
    std::vector<std::string> lignes;  // "catalogue name|name shown"

    // The name to print for a generic material: its name in the language read
    // when a line pairs it (compared trimmed, case aside), else the catalogue's
    // name as it stands (a material the user added).
    std::string affiche(const std::string& nomCatalogue) const;
};

// The pairs of the current language file; none when it has no such section.
NomsMateriauxGeneriques LireNomsMateriauxGeneriques();

}  // namespace zel
