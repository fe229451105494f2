#pragma once
// The tables of a calculation note as the page cut sees them, read from the
// markup alone, whatever writer printed them.
//
// A table's header is a run of column-heading lines: lines whose every text is
// drawn bold (bold is a state of the surface, set and cleared by \G and \g and
// cleared by \N and \n, so it carries over from line to line) and stands in
// two columns or more (a text after a \D, \C or \T stop starts a column),
// each followed by the next with no blank line between them; a caption line
// under them (units, the ends of two-line headings), bold or not, belongs to
// it: its texts stand in the header's columns only, leaving the first empty,
// where a row gives its number or its name. Its rows are the lines in columns
// that follow it, after blank lines, one under the other, each with a text
// that is not bold (a row's number may be bold, its figures are not). The
// headings right above a header (bold lines of one column: the table's title,
// the load case it belongs to), with the blank lines between them, belong to
// it; a heading with more blank lines under it than above it ends the text
// before it (a table's total, a conclusion) and stays there.

#include <string>
#include <vector>

namespace zel {

struct TablesNote {
    // For note line n opening a table's header, with its headings above it:
    // keepUntil[n - 1] is the last note line that must stand on its page,
    // the table's second row (its last when it has fewer). 0 for other lines.
    std::vector<int> keepUntil;
    // True for a note line that is a row of a table: a line of figures, never
    // a heading, however bold its first column.
    std::vector<bool> row;
    // For note line n: the first text from it on, or the first of the
    // headings right above that text that belong to it (as a header's,
    // above): what goes to the next page with the text. 0 when a page end
    // request or the note's end comes before any text.
    std::vector<int> headedFrom;
};

// The tables of the note lines (note line n is lignes[n - 1]). Lines of a
// fitted block (\J to \j) and pictures belong to no table.
TablesNote tablesNote(const std::vector<std::string>& lignes);

// Rows a header keeps with it on its page, where its table has as many.
constexpr int RowsUnderHeader = 2;

}  // namespace zel
