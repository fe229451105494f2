#pragma once
// The calculation note cut into pages, once when the note window opens. The
// same page table serves the screen and the printer, so a page holds no more
// lines than both the printed page and the screen page box can take.
//
// No page holds nothing to read: a line that draws nothing (blank, codes
// alone; see lignesQuiDessinent) makes no page hold something. On a page past
// the first, the lines before its first that draws take no room (the page is
// drawn so), and the lines after the note's last that draws end its last page.
//
// A page ends when it is full, after a line holding \E (when the page already
// holds a line that draws), or before a line holding \G that would stand
// in the last four lines of a page; a table's row is no heading, however bold
// its number, and a line the page ends after anyway (a page end asked on it or
// on the blank lines under it, the note's end) heads nothing there and stays.
// The headings that head the first text of a page (see headedFrom in
// NoteTableHeaders.h) go to that page with it rather than end the page before,
// when the page they leave keeps a line that draws. A table's header (see
// NoteTableHeaders.h), with the headings right above it, never ends a page:
// when its first two rows do not fit under it in the rest of the page, it goes
// to the next page, unless header and rows would not fit on a page of their
// own. A fitted block (\J to \j) stays on the page of its \J line: when it does
// not fit in the rest of the page it goes to the next page with that line; a
// block longer than a page is cut into page-long pieces, each page drawing its
// piece fitted on its own. A note line that the page layout carries over
// several lines (a text moved on to the next line rather than drawn over
// another or past the frame, a picture as high as several lines) counts for all
// of them, on the screen or on paper, whichever takes more.

#include "core/BoundedArray.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "output/DrawTarget.h"

#include <string>
#include <vector>

namespace zel {

struct PagesNote {
    int LignesParPage = 0;
    // TablePages(1, p) and TablePages(2, p): first and last note line of page p.
    BoundedArray2<int> TablePages;
    int NombrePages = 0;
};

// Fewest lines a page must hold: on a smaller page or with a larger font the
// note cannot be laid out.
constexpr int LignesParPageMin = 5;

// Builds the page table of the note file. The first screen page box must
// have just been framed (MargeY is its fortieth) and hold the note font at the
// base size; the printer's font becomes PoliceNormale at 9 points. On failure
// (unreadable note, nothing after the header, too few lines per page, a
// surface that cannot measure) shows "[CalculLignesParPage]:" with the error
// and returns false, the pages left as they were. When `hauteurs` is given,
// it receives the lines each note line takes on those pages.
bool CalculLignesParPage(const std::string& FichierNote, DrawTarget& premiereBoite,
                         DrawTarget& imprimante, const RunState& run, const Settings& settings,
                         PagesNote& pages, std::vector<int>* hauteurs = nullptr);

// The lines a page holds on a surface in its current font: the integer part
// of (0.85 scale height - 4 MargeY) / height of "X", on the page the surface
// counts as (paper narrower than A4 counts as the A4 page it reduces, so that
// both break alike).
int lignesSurface(DrawTarget& cible, double margeY);

// The cut itself, on note lines already read, with `lignesParPage` lines a
// page; note line n takes hauteurs[n - 1] lines of the page once laid out (1
// where the list is shorter), and one that would pass the page's end opens
// the next page.
PagesNote couperEnPages(const std::vector<std::string>& lignes, int lignesParPage,
                        const std::vector<int>& hauteurs = {});

}  // namespace zel
