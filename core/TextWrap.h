#pragma once
// Long sentences of the calculation note cut into lines that fit the page:
// the note's markup draws a line as it stands, and what passes the page's
// right edge is lost on screen and on paper.

#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The most characters of italic note text a line starting at 8 % of the
// page width holds inside the page frame, with room for wide letters.
constexpr int CaracteresLigneNote = 95;

// The same for a line of note text starting at `tab` % of the page width: in
// proportion to the room left of the frame (up to 93 % of the width).
constexpr int caracteresLigneNote(int tab) { return CaracteresLigneNote * (93 - tab) / (93 - 8); }

// The text cut at blanks into lines of at most `maxCharacters` characters
// (UTF-8 code points), the blanks at the cuts dropped; a word longer than a
// line (a path) is cut within itself. An empty or blank text gives no line.
std::vector<std::string> wrapText(std::string_view text, int maxCharacters);

// The text as italic note lines at 8 % of the page width, cut to fit, each
// ended by CR LF.
std::string LignesItaliquesNote(std::string_view texte);

// Byte offsets where the characters (code points) of a UTF-8 text start,
// then its length.
std::vector<size_t> codePoints(std::string_view text);

}  // namespace zel
