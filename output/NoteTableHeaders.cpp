#include "output/NoteTableHeaders.h"

#include "core/Text.h"
#include "output/NoteMarkup.h"

#include <algorithm>

namespace zel {

namespace {

enum class Kind {
    Blank,    // no text: an empty line, or codes alone
    Heading,  // bold text in one column
    Header,   // bold text in two columns or more: column headings
    Row,      // text in two columns or more, not all bold
    Other,    // any other text, a picture, a fitted block
};

struct Reading {
    Kind kind = Kind::Other;
    bool pageEnd = false;  // holds \E: what follows begins another page
    // The stop of each column's first text, code and parameters ("" for the
    // line's start); the first is the column a row gives first.
    std::vector<std::string> stops;
};

// What note line `line` is, reading its codes from the bold state `bold` that
// the lines before it left; `bold` becomes the state the line leaves.
Reading read(const std::string& line, bool& bold) {
    Reading r;
    std::string stop;
    bool newColumn = true;  // a line starts in its first column
    bool allBold = true, special = false;
    for (const ElementNote& e : elementsNote(Trim(line))) {
        if (e.code) {
            switch (e.caractere) {
            case 'G': bold = true; break;
            case 'g':
            case 'N':
            case 'n': bold = false; break;
            case 'D':
            case 'C':
            case 'T':
                newColumn = true;
                stop = std::string(1, e.caractere) + e.texte;
                break;
            case 'B':
            case 'J': special = true; break;
            case 'E': r.pageEnd = true; break;
            default: break;
            }
            continue;
        }
        if (Trim(e.texte).empty())
            continue;
        if (newColumn)
            r.stops.push_back(stop);
        allBold = allBold && bold;
        newColumn = false;
    }
    const size_t columns = r.stops.size();
    if (special)
        r.kind = Kind::Other;
    else if (columns == 0)
        r.kind = Kind::Blank;
    else if (allBold)
        r.kind = columns >= 2 ? Kind::Header : Kind::Heading;
    else
        r.kind = columns >= 2 ? Kind::Row : Kind::Other;
    return r;
}

// Every note line read; the lines of a fitted block are drawn as they stand,
// codes and all, so they are other lines and leave the bold state.
std::vector<Reading> readAll(const std::vector<std::string>& lignes) {
    std::vector<Reading> k(lignes.size());
    bool bold = false;
    for (size_t i = 0; i < lignes.size(); ++i) {
        k[i] = read(lignes[i], bold);
        const std::vector<EtendueBloc> blocs = blocsDeLigne(lignes, static_cast<int>(i + 1));
        if (!blocs.empty())
            i = static_cast<size_t>(blocs.back().derniere - 1);
    }
    return k;
}

// A caption under header line `header` (units, the ends of two-line
// headings): its texts stand in the header's columns only, its first column
// left empty, where every row gives its number or its name.
bool caption(const Reading& line, const Reading& header) {
    const std::vector<std::string>& columns = header.stops;
    return line.kind == Kind::Row && std::ranges::all_of(line.stops, [&](const std::string& stop) {
               return stop != columns.front() && std::ranges::find(columns, stop) != columns.end();
           });
}

// The first of the headings right above line `header` that belong to it: a
// heading stands nearer the text it heads than the text before it, so one
// with more blank lines under it than above it ends what comes before (a
// table's total, a conclusion) and heads nothing below; nor does one that a
// page end request follows.
size_t headingsAbove(const std::vector<Reading>& r, size_t header) {
    auto blanksAbove = [&](size_t line) {
        size_t n = 0;
        while (line > n && r[line - n - 1].kind == Kind::Blank && !r[line - n - 1].pageEnd)
            ++n;
        return n;
    };
    size_t first = header;
    for (size_t below = blanksAbove(header);
         first > below && r[first - below - 1].kind == Kind::Heading && !r[first - below - 1].pageEnd;) {
        const size_t heading = first - below - 1, above = blanksAbove(heading);
        if (below > above && heading > above)
            break;
        first = heading;
        below = above;
    }
    return first;
}

// For each line, the first line that must go with the first text from it
// on (see TablesNote::headedFrom), read from the last line up.
std::vector<int> headedFrom(const std::vector<Reading>& r) {
    constexpr size_t None = static_cast<size_t>(-1);
    std::vector<int> from(r.size(), 0);
    size_t text = None;  // the first text at or after the line
    for (size_t n = r.size(); n-- > 0;) {
        if (r[n].kind != Kind::Blank)
            text = n;
        else if (r[n].pageEnd)
            text = None;
        from[n] = text == None ? 0 : static_cast<int>(headingsAbove(r, text) + 1);
    }
    return from;
}

}  // namespace

TablesNote tablesNote(const std::vector<std::string>& lignes) {
    const std::vector<Reading> r = readAll(lignes);
    const size_t count = r.size();
    auto is = [&](size_t i, Kind kind) { return i < count && r[i].kind == kind; };
    TablesNote tables{std::vector<int>(count, 0), std::vector<bool>(count, false), headedFrom(r)};
    size_t i = 0;
    while (i < count) {
        if (!is(i, Kind::Header)) {
            ++i;
            continue;
        }
        // The header's lines follow each other: column headings, then
        // captions.
        size_t last = i;
        while (is(last + 1, Kind::Header) || (last + 1 < count && caption(r[last + 1], r[i])))
            ++last;
        // Its rows follow each other, after blank lines: it keeps the first
        // RowsUnderHeader of them.
        size_t j = last + 1;
        while (is(j, Kind::Blank))
            ++j;
        size_t keep = last;
        for (int rows = 0; is(j, Kind::Row); ++j) {
            tables.row[j] = true;
            if (++rows <= RowsUnderHeader)
                keep = j;
        }
        const int keepUntil = static_cast<int>(keep + 1);
        tables.keepUntil[i] = keepUntil;
        tables.keepUntil[headingsAbove(r, i)] = keepUntil;
        i = std::max(j, last + 1);
    }
    return tables;
}

}  // namespace zel
