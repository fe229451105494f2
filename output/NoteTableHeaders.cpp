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
    // The stop of the line's first text, code and parameters ("" for the
    // line's start): the column a row gives first.
    std::string firstStop;
};

// What note line `line` is, reading its codes from the bold state `bold` that
// the lines before it left; `bold` becomes the state the line leaves.
Reading read(const std::string& line, bool& bold) {
    Reading r;
    int columns = 0;
    std::string stop;
    bool newColumn = true;  // a line starts in its first column
    bool texts = false, allBold = true, special = false;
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
            default: break;
            }
            continue;
        }
        if (Trim(e.texte).empty())
            continue;
        if (!texts)
            r.firstStop = stop;
        texts = true;
        allBold = allBold && bold;
        columns += newColumn;
        newColumn = false;
    }
    if (special)
        r.kind = Kind::Other;
    else if (!texts)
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

}  // namespace

TablesNote tablesNote(const std::vector<std::string>& lignes) {
    const std::vector<Reading> r = readAll(lignes);
    const size_t count = r.size();
    auto is = [&](size_t i, Kind kind) { return i < count && r[i].kind == kind; };
    TablesNote tables{std::vector<int>(count, 0), std::vector<bool>(count, false)};
    size_t i = 0;
    while (i < count) {
        if (!is(i, Kind::Header)) {
            ++i;
            continue;
        }
        // The header's lines follow each other: column headings, then
        // captions (units, ends of the headings) that leave its first column
        // empty, where every row gives its number or its name.
        size_t last = i;
        while (is(last + 1, Kind::Header) ||
               (is(last + 1, Kind::Row) && r[last + 1].firstStop != r[i].firstStop))
            ++last;
        // Its rows follow each other, after blank lines: it keeps the first.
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
        // The headings above it go with it.
        size_t first = i;
        for (size_t h = i; h > 0 && (is(h - 1, Kind::Heading) || is(h - 1, Kind::Blank)); --h)
            if (is(h - 1, Kind::Heading))
                first = h - 1;
        tables.keepUntil[first] = keepUntil;
        i = std::max(j, last + 1);
    }
    return tables;
}

}  // namespace zel
