#include "output/Pagination.h"

#include "core/ErrorBox.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "output/NoteMarkup.h"
#include "output/NoteRenderer.h"
#include "output/NoteTableHeaders.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace zel {

namespace {

bool holds(const std::string& line, const char* code) { return line.find(code) != std::string::npos; }

bool blank(const std::string& line) { return Trim(line).empty(); }

// Whether the line draws any text (codes alone draw none).
bool drawsText(const std::string& line) {
    return std::ranges::any_of(elementsNote(Trim(line)),
                               [](const ElementNote& e) { return !e.code && !Trim(e.texte).empty(); });
}

// The page table while it grows: pages[p - 1] holds the first and last line.
class PageCutter {
public:
    explicit PageCutter(int lignesParPage) : perPage_(lignesParPage) {}

    // Puts note line `line`, which takes `height` lines of the page, on the
    // current page, opening it when empty.
    void place(int line, int height) {
        if (n_ == 0)
            pages_.back() = {line, line};
        n_ += height;
    }
    // Moves the lines from `line` on, the last just placed, to the top of a
    // new page, where they take `height` lines.
    void moveToNewPage(int line, int height) {
        assert(n_ > 0 && line > pages_.back().first);
        pages_.back().last = line - 1;
        pages_.push_back({line, 0});
        n_ = height;
        blank_ = false;
    }
    // Ends the current page after line `line`.
    void endPageAfter(int line) {
        pages_.back().last = line;
        pages_.push_back({0, 0});
        n_ = 0;
        blank_ = true;
    }

    int n() const { return n_; }
    int first() const { return pages_.back().first; }
    bool full() const { return n_ >= perPage_; }
    bool pageBlank() const { return blank_; }
    void markNotBlank() { blank_ = false; }

    PagesNote finish(int lastLine) {
        if (n_ == 0)
            pages_.pop_back();
        else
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
    int perPage_;
    std::vector<Page> pages_{{1, 1}};
    int n_ = 0;          // lines on the current page
    bool blank_ = true;  // the current page holds only blank lines so far
};

}  // namespace

PagesNote couperEnPages(const std::vector<std::string>& lignes, int lignesParPage,
                        const std::vector<int>& hauteurs) {
    PageCutter cut(lignesParPage);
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
    // no text or they would not fit on a page of their own.
    auto nextPageFrom = [&](int next, int keep) {
        const int first = next <= count ? tables.headedFrom[static_cast<size_t>(next - 1)] : 0;
        if (first <= cut.first() || first >= next || heights(first, std::max(keep, next)) > lignesParPage)
            return next;
        auto text = [&](int k) -> const std::string& { return lignes[static_cast<size_t>(k - 1)]; };
        for (int k = first; k < next; ++k)
            if (drawsText(text(k)) && !holds(text(k), "\\G"))
                return next;
        for (int k = cut.first(); k < first; ++k)
            if (!blank(text(k)))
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
        // A page end asked for on a page that holds only blank lines so far
        // is ignored.
        const bool pageEndAsked = holds(text, "\\E") && !cut.pageBlank();
        // A line laid out on several lines goes to the next page whole.
        const bool overflows = cut.n() > 0 && cut.n() + height > lignesParPage;
        // A table's header, with its headings, goes to the next page with its
        // first rows when they do not fit in the rest of this one, unless
        // they would not fit on a page of their own either.
        bool headerMoves = false;
        if (tables.keepUntil[i] > line) {
            const int needed = heights(line, tables.keepUntil[i]);
            if (needed <= lignesParPage) {
                headerMoves = cut.n() > 0 && cut.n() + needed > lignesParPage;
                keptUntil = std::max(keptUntil, tables.keepUntil[i]);
            }
        }
        cut.place(line, height);
        const bool opensPage = cut.n() == height;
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
            const int first = nextPageFrom(line, std::max(unitEnd, headerMoves ? tables.keepUntil[i] : line));
            cut.moveToNewPage(first, heights(first, line));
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
            cut.moveToNewPage(first, heights(first, line));
        } else if (!blank(text)) {
            cut.markNotBlank();
        }
        // The block's lines, cut into page-long pieces when the block is
        // longer than a page; the page ends after them when full or asked.
        for (int b = line + 1; b <= unitEnd; ++b) {
            if (cut.full())
                cut.endPageAfter(b - 1);
            cut.place(b, 1);
            cut.markNotBlank();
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
