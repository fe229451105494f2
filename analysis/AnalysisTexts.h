#pragma once
// The 22 texts of the beam analysis: captions of its note tables, the heading
// of an analysed case and the names of the load cases, read from the section
// "#ANALYSES" of the language file.

#include "core/BoundedArray.h"

#include <string>

namespace zel {

struct TextesAnalyse {
    BoundedArray<std::string> Textes{1, 22};
    const std::string& operator[](int n) const { return Textes[n]; }
};

// Reads the texts from the language file in force; a file without the
// section leaves them as they are.
void LireTextesAnalyse(TextesAnalyse& textes);

}  // namespace zel
