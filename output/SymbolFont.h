#pragma once
// Text written for the symbol font: the note and the dialogs write a Greek
// letter as the Latin letter that the symbol font's encoding puts in its place
// ("a" for alpha, "G" for capital gamma). Drawn in a Unicode font, such a text
// is first turned into the characters it stands for.

#include <QString>

namespace zel {

// The text with each character of the symbol encoding's 256 positions
// replaced by the Unicode character it draws; characters with no symbol
// glyph, and those beyond the 256 positions, are kept.
QString texteSymbole(const QString& text);

}  // namespace zel
