#pragma once
// The language texts a calculation needs before it writes anything.

#include "checks/NoteTexts.h"

#include <string>

namespace zel {

// Reads the note texts into the store and looks at the analysis texts. Returns
// "" when both sections are whole in the language file in force (every line
// read, none of them the marker of a following section), else the file and
// the section that is not, for the refusal of the run.
std::string TextesIncomplets(TextesNote& textes);

}  // namespace zel
