#include "output/Pagination.h"

#include "core/ErrorBox.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "output/NoteMarkup.h"
#include "output/NoteRenderer.h"
#include "output/NoteTableHeaders.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace zel {

namespace {

bool holds(const std::string& line, const char* code) { return line.find(code) != std::string::npos; }

// The page table while it grows: pages[p - 1] holds the first and last line.
//
// A page past the first holds nothing to read until its first line that
// draws (see lignesQuiDessinent): the lines before it (blank lines, codes
// alone, the blank lines a fitted block opens with) are drawn without room,
// their codes in effect, so that the page's first text stands on its first
// line. A line opening fitted blocks that draw keeps the line end drawn
// under them; when they draw nothing, the page's top stays free of it too.
// A page that opens the note keeps them all as the note's writer laid them.
class PageCutter {
public:
    PageCutter(int lignesParPage, const std::vector<bool>& draws) : perPage_(lignesParPage), draws_(draws) {}

    // Puts note line `line`, which takes `height` lines of the page, on the
    // current page, opening it when empty; `blocksDraw` when the line opens
    // fitted blocks that draw something.
    void place(int line, int height, bool blocksDraw = false) {
        if (placed_.empty())
            pages_.back() = {line, line};
        placed_.push_back({line, height, blocksDraw});
        if (draws_[static_cast<size_t>(line - 1)])
            holdsDrawing_ = true;
        else if (!holdsDrawing_ && !blocksDraw && pages_.size() > 1)
            height = 0;  // no room at the page's top
        n_ += height;
    }
    // Moves the lines from `line` on, the last just placed, to the top of a
    // new page.
    void moveToNewPage(int line) {
        assert(holdsDrawing_ && line > pages_.back().first);
        const auto from = std::ranges::find_if(placed_, [&](const Placed& p) { return p.line >= line; });
        const std::vector<Placed> moved(from, placed_.end());
        pages_.back().last = line - 1;
        pages_.push_back({line, 0});
        startPage();
        for (const Placed& p : moved)
            place(p.line, p.height, p.blocksDraw);
    }
    // Ends the current page after line `line`.
    void endPageAfter(int line) {
        pages_.back().last = line;
        pages_.push_back({0, 0});
        startPage();
    }

    int n() const { return n_; }
    int first() const { return pages_.back().first; }
    bool full() const { return n_ >= perPage_; }
    // Whether a line on the page so far draws something.
    bool holdsDrawing() const { return holdsDrawing_; }

    // The last page ends with the note. Lines that draw nothing after the
    // last that does belong to the page before: a page of them alone would
    // be a page with nothing on it.
    PagesNote finish(int lastLine) {
        if (placed_.empty() || (!holdsDrawing_ && pages_.size() > 1))
            pages_.pop_back();
        if (!pages_.empty())
            pages_.back().last = lastLine;
        PagesNote table;
        table.LignesParPage = perPage_;
        table.NombrePages = static_cast<int>(pages_.size());
        table.TablePages.redim(1, 2, 1, table.NombrePages);
        for (int p = 1; p <= table.NombrePages; ++p) {
            table.TablePages(1, p) = pages_[static_cast<size_t>(p - 1)].first;
            table.TablePages(2, p) = pages_[static_cast<size_t>(p - 1)].last;
        }
        return table;
    }

private:
    struct Page {
        int first, last;
    };
    struct Placed {
        int line, height;
        bool blocksDraw;
    };
    void startPage() {
        placed_.clear();
        n_ = 0;
        holdsDrawing_ = false;
    }

    int perPage_;
    const std::vector<bool>& draws_;
    std::vector<Page> pages_{{1, 1}};
    std::vector<Placed> placed_;  // the lines on the current page
    int n_ = 0;                   // lines of the page they take
    bool holdsDrawing_ = false;
};

}  // namespace

PagesNote couperEnPages(const std::vector<std::string>& lignes, int lignesParPage,
                        const std::vector<int>& hauteurs) {
    const std::vector<bool> draws = lignesQuiDessinent(lignes);
    PageCutter cut(lignesParPage, draws);
    const int count = static_cast<int>(lignes.size());
    auto heightOf = [&](int line) {
        const size_t i = static_cast<size_t>(line - 1);
        return i < hauteurs.size() ? std::max(1, hauteurs[i]) : 1;
    };
    auto heights = [&](int first, int last) {
        int sum = 0;
        for (int k = first; k <= last; ++k)
            sum += heightOf(k);
        return sum;
    };
    const TablesNote tables = tablesNote(lignes);
    // The first line of the next page when the current one would end before
    // line `next`: the headings at the foot of the page (lines that set
    // bold, not a bold text going on) that head the first text from `next`
    // on go with it, with the lines up to `keep`, unless the page would keep
    // nothing drawn or they would not fit on a page of their own.
    auto nextPageFrom = [&](int next, int keep) {
        const int first = next <= count ? tables.headedFrom[static_cast<size_t>(next - 1)] : 0;
        if (first <= cut.first() || first >= next || heights(first, std::max(keep, next)) > lignesParPage)
            return next;
        auto drawn = [&](int k) { return draws[static_cast<size_t>(k - 1)]; };
        for (int k = first; k < next; ++k)
            if (drawn(k) && !holds(lignes[static_cast<size_t>(k - 1)], "\\G"))
                return next;
        for (int k = cut.first(); k < first; ++k)
            if (drawn(k))
                return first;
        return next;
    };
    int keptUntil = 0;  // the last line of the table's header kept on this page
    for (int line = 1; line <= count; ++line) {
        const std::string& text = lignes[static_cast<size_t>(line - 1)];
        const size_t i = static_cast<size_t>(line - 1);
        const int height = heightOf(line);
        const std::vector<EtendueBloc> blocs = blocsDeLigne(lignes, line);
        const int unitEnd = blocs.empty() ? line : blocs.back().derniere;
        // Nothing moves off a page that holds nothing drawn before the line,
        // and a page end asked for there is ignored: it would leave a page
        // with nothing on it.
        const bool opensPage = !cut.holdsDrawing();
        const bool pageEndAsked = holds(text, "\\E") && !opensPage;
        // A line laid out on several lines goes to the next page whole.
        const bool overflows = !opensPage && cut.n() + height > lignesParPage;
        // A table's header, with its headings, goes to the next page with its
        // first rows when they do not fit in the rest of this one, unless
        // they would not fit on a page of their own either.
        bool headerMoves = false;
        if (tables.keepUntil[i] > line) {
            const int needed = heights(line, tables.keepUntil[i]);
            if (needed <= lignesParPage) {
                headerMoves = !opensPage && cut.n() + needed > lignesParPage;
                keptUntil = std::max(keptUntil, tables.keepUntil[i]);
            }
        }
        const bool blocksDraw = std::any_of(draws.begin() + line, draws.begin() + unitEnd, [](bool d) { return d; });
        cut.place(line, height, blocksDraw);
        // A heading in the last four lines of a page opens the next one,
        // unless it opens its page already or heads nothing there: the page
        // ends after it anyway (asked on it or on the blank lines under it,
        // or the note ends). A table's row is no heading, however bold its
        // number, and a header kept with its rows has room on its page.
        const bool headsNothing = holds(text, "\\E") || line == count || tables.headedFrom[i + 1] == 0;
        const bool heading = holds(text, "\\G") && cut.n() >= lignesParPage - 3 && !opensPage &&
                             !tables.row[i] && line > keptUntil && !headsNothing;
        // A block goes with its line to the next page when it does not fit.
        const bool blockMoves = unitEnd > line && cut.n() + (unitEnd - line) > lignesParPage &&
                                !opensPage;
        const bool moved = heading || blockMoves || overflows || headerMoves;
        if (moved) {
            cut.moveToNewPage(nextPageFrom(line, std::max(unitEnd, headerMoves ? tables.keepUntil[i] : line)));
        } else if (unitEnd == line && pageEndAsked) {
            cut.endPageAfter(line);
            continue;
        } else if (unitEnd == line && cut.full()) {
            // A full page does not end with the headings of the next.
            const int first = nextPageFrom(line + 1, line + 1);
            if (first > line) {
                cut.endPageAfter(line);
                continue;
            }
            cut.moveToNewPage(first);
        }
        // The block's lines, cut into page-long pieces when the block is
        // longer than a page; the page ends after them when full or asked.
        for (int b = line + 1; b <= unitEnd; ++b) {
            if (cut.full())
                cut.endPageAfter(b - 1);
            cut.place(b, 1);
        }
        if (unitEnd > line && (cut.full() || (pageEndAsked && !moved)))
            cut.endPageAfter(unitEnd);
        line = unitEnd;
    }
    return cut.finish(count);
}

int lignesSurface(DrawTarget& cible, double margeY) {
    const DrawTarget::PageComptee page = cible.pageComptee();
    return static_cast<int>(Int(checkedDivide(page.hauteur * 0.85 - 4 * margeY, page.ligne)));
}

bool CalculLignesParPage(const std::string& FichierNote, DrawTarget& premiereBoite,
                         DrawTarget& imprimante, const RunState& run, const Settings& settings,
                         PagesNote& pages, std::vector<int>* hauteursNote) {
    try {
        imprimante.setFontName(settings.PoliceNormale);
        imprimante.setFontSize(9);
        const int lignesParPage =
            std::min(lignesSurface(imprimante, run.MargeY), lignesSurface(premiereBoite, run.MargeY));
        if (lignesParPage < LignesParPageMin)
            throw RuntimeError(ErrorNumber::InvalidCall,
                               "The page holds " + std::to_string(lignesParPage) +
                                   " lines of the note font, fewer than " +
                                   std::to_string(LignesParPageMin));
        const std::vector<std::string> lignes = lireLignesNote(FichierNote);
        if (lignes.empty())
            raiseError(ErrorNumber::SubscriptOutOfRange);  // a table of no page
        // A note line takes on a page the lines it takes on the screen or on
        // paper, whichever more.
        std::vector<int> hauteurs = lignesDessinees(lignes, premiereBoite, settings, run.RepInstallation);
        const std::vector<int> surPapier = lignesDessinees(lignes, imprimante, settings, run.RepInstallation);
        for (size_t i = 0; i < hauteurs.size(); ++i)
            hauteurs[i] = std::max(hauteurs[i], surPapier[i]);
        pages = couperEnPages(lignes, lignesParPage, hauteurs);
        if (hauteursNote)
            *hauteursNote = std::move(hauteurs);
        return true;
    } catch (const std::exception& error) {
        showProcedureError("CalculLignesParPage", error);
        return false;
    }
}

}  // namespace zel
