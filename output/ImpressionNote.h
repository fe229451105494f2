#pragma once
// Printing of the calculation note: the page list the user types ("3;4; 7 - 8"),
// and the printed document, the note pages 1 to n upright as one document,
// then the drawings chosen (the cross-section, then the elevation) sideways as
// a second document, numbered after the note. Every printed page frame shows
// the total of that document: the note and the drawings printed.
//
// The procedure draws through a printing session, the current printer as the
// printing sees it, so that a printer, a PDF file and a recording in tests are
// driven alike.

#include "core/BoundedArray.h"
#include "output/DrawTarget.h"
#include "output/PageFrame.h"
#include "output/Pagination.h"

#include <functional>
#include <string>

namespace zel {

// The beam views the printing draws on its two sideways pages; the drawing
// subsystem, built after this one, hands them in. The zoom is the caller's
// variable (1 here), which the view may rewrite when it fits itself to the page.
//
// The cross-section view at an abscissa in cm from the left end of the beam.
using VueCoupe = std::function<void(DrawTarget& cible, double& zoom, double abscisse)>;
// The longitudinal elevation; `charges` -1 draws the loads, 0 leaves them out.
using VueLongitudinale = std::function<void(DrawTarget& cible, double& zoom, int charges)>;

// Reads a page list of a note of n pages into PagesAImprimer (1 to n, 1 for a
// page named, 0 otherwise): groups separated by ";", each a range "b - c", or
// single pages separated by blanks, or one page. False for an empty text or a
// text that is not such a list (the pages marked so far stay marked). Raises
// "Overflow" for a number beyond the range of an Integer, and "Subscript out
// of range" for a note without pages.
bool ListeNumeros(const std::string& texte, int n, BoundedArray<int>& PagesAImprimer);

// The pages of a table cut for the paper that hold lines of the pages chosen
// (1) of the screen's table: a list typed while reading the screen's pages
// prints their lines, on whatever paper. Indexes 1 to the paper's page count.
BoundedArray<int> pagesPapierDesPagesEcran(const PagesNote& ecran, const BoundedArray<int>& choisies,
                                           const PagesNote& papier);

// The current printer as the printing drives it. Its surface is the current
// page; the first drawing after the start or the end of a document begins
// the next document.
class SessionImpression {
public:
    virtual ~SessionImpression() = default;
    virtual DrawTarget& cible() = 0;
    // 1 upright, 2 sideways; set between documents.
    virtual void setOrientation(int orientation) = 0;
    virtual void NewPage() = 0;
    // The document is complete (sent to the printer).
    virtual void EndDoc() = 0;
    // Discards what was drawn since the document began.
    virtual void KillDoc() = 0;
    // The whole print went through (a file is complete only now). False when
    // its end failed (a PDF file not written whole): the failure has been
    // shown, nothing is presented as printed, and an earlier file is whole.
    virtual bool terminer() { return true; }
};

// What is to be printed, as chosen on the print panel.
struct ChoixImpression {
    bool note = true;                              // CCh_Impression(0)
    const BoundedArray<int>* pages = nullptr;      // the page list; nullptr: the whole note
    bool coupe = true;                             // CCh_Impression(1)
    bool longitudinal = true;                      // CCh_Impression(2)
};

// The numbers of the printed document. The note's pages keep their numbers
// (a page list prints some of them) and the drawings chosen follow the note;
// the total counts the note and those drawings. Without the note the drawings
// are the document, numbered from 1. A drawing not printed has number 0.
struct NumerotationPapier {
    int total = 0;
    int pageCoupe = 0;
    int pageLongitudinal = 0;
};
NumerotationPapier numerotationPapier(const ChoixImpression& choix, int NombrePages);

// What the printing draws with, and where it reports its progress.
struct PagesImprimees {
    int NombrePages = 0;                            // n, the note pages
    // One note page, framed as page `page` of `total`, on the session's surface.
    std::function<void(int page, int total)> pageNote;
    VueCoupe Dessin;
    VueLongitudinale DessinLongitudinal;
    double abscisseCoupe = 0;                       // cm: the middle of the main span
    std::function<void(int valeur)> progression;    // the panel's bar, 0 to n + 1
};

// Prints the chosen note pages and drawings on the session, the note upright
// and the drawings sideways, and leaves the printer upright. A failure goes to
// the caller, which cancels the document.
void imprimerDocuments(SessionImpression& session, const ChoixImpression& choix,
                       const PagesImprimees& pages, EnvironnementPage& env);

}  // namespace zel
