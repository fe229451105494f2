#pragma once
// Where the records of a batch file begin and end, found from the layout of
// its lines before any record is read, so that each record is then judged on
// its own lines: the damage of one record never moves the boundary of
// another.
//
// A record is a title line followed by its elements in a fixed order, each a
// text line or a run of lines of numbers holding lists of fixed counts
// (over as many lines as the writer laid them). The file is cut into the
// records that need the fewest repairs to fit that layout: a line of the
// wrong kind, a run holding another count, a line too many or missing, a
// title missing, a record cut short. A sound record needs none (a text
// line holding a number, as "0" for a field the beam does not use, is a
// text line), so a sound record is cut at its own title and its own last
// line whatever its neighbours hold. The cut is found in one pass, linear
// in the lines.

#include <cstddef>
#include <vector>

namespace zel {

// What the cut knows of a line.
struct SorteLigne {
    enum Sorte { Blanche, Texte, Nombres };
    Sorte sorte = Texte;
    size_t nombres = 0;      // the items of a line of numbers
    bool continuee = false;  // a line of numbers ending in a comma: its list goes on
};

// An element of a record after its title: a text line (no lists), or a run
// of lines of numbers holding lists of these counts, in this order.
using ElementEnregistrement = std::vector<size_t>;

// A record's lines [debut, fin).
struct BornesEnregistrement {
    size_t debut = 0;   // its title, or its first field when it has none
    size_t fin = 0;     // after its last line
    bool titre = true;  // false when its title is missing
};

// The records of `lignes`, in order. `forme` lists the elements after the
// title, the first a run of numbers. Blank lines between records belong to
// none; every other line belongs to one record.
std::vector<BornesEnregistrement> DecouperEnregistrements(
    const std::vector<SorteLigne>& lignes, const std::vector<ElementEnregistrement>& forme);

// The numbers of an element: 0 for a text line.
size_t NombresElement(const ElementEnregistrement& element);

}  // namespace zel
