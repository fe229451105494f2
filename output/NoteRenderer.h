#pragma once
// One page of the calculation note drawn on a page box of the note window or
// on the printer's current page, inside its page frame, with the whole note
// markup: fonts, superscripts and subscripts, tabs, aligned runs, overlines,
// pictures and fitted blocks. A line keeps to its tab grid on every surface:
// a text that would run into the next one is drawn condensed.

#include "output/DrawTarget.h"
#include "output/PageFrame.h"
#include "output/Pagination.h"

#include <string>
#include <vector>

namespace zel {

// The surfaces a note page is drawn on: the printer's current page and the
// note window's two page boxes, odd pages in the first and even pages in the
// second, each box with the number of the page it shows ("" before any).
struct SurfacesNote {
    DrawTarget* imprimante = nullptr;
    DrawTarget* Img_Note[2] = {nullptr, nullptr};
    std::string tagsNote[2];
    // The total of the printed document, set by the printing for its pages;
    // 0 frames a printed page as the screen does.
    int totalImprime = 0;
};

// What a page drawing reads of the page frame and the settings: the base
// font size and MargeX of the surface, the note fonts, and the folder of the
// note's pictures.
struct ReglagesPage {
    double base = 9;
    double margeX = 0;
    std::string policeNormale, policeSymbole;
    std::string repInstallation;
};

// Draws page NumeroPage (1 to NombrePages) of the note file: on the printer
// when Destination is 1, else into its page box, which is cleared first. The
// frame shows NombrePages + 2 pages (the note and its two drawing pages), or
// on the printer the printed total when one is set. The page starts in the
// state the codes of the note's lines before it leave in effect (bold,
// italic, underline, the symbol font, a raised or lowered text, an overline),
// whatever the surface drew before, so that a text is drawn alike wherever
// the pages end, on paper and on screen; the surface is left in the font the
// frame set, for the next frame drawn on it. A failure ends the page with
// "[AfficherPage]:" and the error; what was drawn stays. Starting and ending
// printer pages belongs to the caller.
void AfficherPage(int Destination, int NumeroPage, SurfacesNote& surfaces, const PagesNote& pages,
                  const std::string& FichierNote, EnvironnementPage& env);

// The lines of a page each note line takes once laid out on the surface,
// from its current font (the base size) and a margin of a fortieth of its
// width: 1, plus one for every text moved on to the next line because, even
// condensed as far as the layout condenses, its ink would have been drawn
// over the ink before it or past the frame; a picture takes the lines its
// height covers. The surface's font and pen are left as
// they were; nothing is drawn. The pictures are read from the installation
// folder `repInstallation`.
std::vector<int> lignesDessinees(const std::vector<std::string>& lignes, DrawTarget& cible,
                                 const Settings& settings, const std::string& repInstallation);

// Width of the text up to its first \t code, in the surface's current font,
// 0 when the text has no \t. Codes of bold, italic and reset change the font
// while measuring (they are restored afterwards); the symbol font, shifts and
// underline do not enter the measure.
double LongChaine(const std::string& texte, DrawTarget& cible, const std::string& PoliceNormale);

}  // namespace zel
