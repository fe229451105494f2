#pragma once
// One page of the calculation note drawn on a page box of the note window or
// on the printer's current page, inside its page frame, with the whole note
// markup: fonts, superscripts and subscripts, tabs, aligned runs, overlines,
// pictures and fitted blocks.

#include "output/DrawTarget.h"
#include "output/PageFrame.h"
#include "output/Pagination.h"

#include <string>

namespace zel {

// The surfaces a note page is drawn on: the printer's current page and the
// note window's two page boxes, odd pages in the first and even pages in the
// second, each box with the number of the page it shows ("" before any).
struct SurfacesNote {
    DrawTarget* imprimante = nullptr;
    DrawTarget* Img_Note[2] = {nullptr, nullptr};
    std::string tagsNote[2];
};

// Draws page NumeroPage (1 to NombrePages) of the note file: on the printer
// when Destination is 1, else into its page box, which is cleared first. The
// frame shows NombrePages + 2 pages (the note is printed with two drawing
// pages after it). A failure ends the page with "[AfficherPage]:" and the
// error; what was drawn stays. Starting and ending printer pages belongs to
// the caller.
void AfficherPage(int Destination, int NumeroPage, SurfacesNote& surfaces, const PagesNote& pages,
                  const std::string& FichierNote, EnvironnementPage& env);

// Width of the text up to its first \t code, in the surface's current font,
// 0 when the text has no \t. Codes of bold, italic and reset change the font
// while measuring (they are restored afterwards); the symbol font, shifts and
// underline do not enter the measure.
double LongChaine(const std::string& texte, DrawTarget& cible, const std::string& PoliceNormale);

}  // namespace zel
