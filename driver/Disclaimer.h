#pragma once
// The disclaimer that ends every calculation note. Unlike the other texts of
// the note it is part of the program, in French, German, Spanish and English,
// chosen by the interface language.

#include <ostream>
#include <string>

namespace zel {

// Appends the disclaimer to the open note: a page end, its heading and four
// paragraphs in a block fitted to the page width, ended by "\j" with no line
// end (the last thing in the note). "F" gives French, "D" German, "E"
// Spanish, any other code ("UK", empty) English.
void NoteAvertissement(std::ostream& note, const std::string& langue);

}  // namespace zel
