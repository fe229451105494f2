#pragma once
// Reading of the batch input file, a file of records exchanged with other
// tools. A record is a fixed sequence of lines: a text line is taken whole;
// a line of numbers is a list of a fixed count of numbers separated by
// commas, each item one number and nothing else. A line that does not hold
// its list is refused on its own, so that the record is refused and the next
// one, on the lines after it, is read as it stands. The numbers between two
// text lines may also be laid out otherwise, commas and line ends both
// separating items, when they hold exactly their count. Reading past the last
// line raises "Input past end of file".

#include <optional>
#include <string>
#include <vector>

namespace zel {

class LectureSequentielle {
public:
    explicit LectureSequentielle(std::vector<std::string> lignes);
    // Reads the whole file (UTF-8, or Windows-1252 for a file that is not valid
    // UTF-8); raises "File not found".
    static LectureSequentielle depuisFichier(const std::string& chemin);

    // True once every line has been read.
    bool finDeFichier() const { return ligne_ >= lignes_.size(); }
    // True when nothing but blanks is left to read: the blank lines an editor
    // leaves at the end of a file hold no further record.
    bool resteVide() const;

    // The next line, as it stands.
    std::string ligne();

    // A number of a list, as the number it writes before any narrowing (a
    // value no Single or Integer holds is read, for the caller to refuse; one
    // beyond a Double reads as the infinity of its sign), with the item as
    // written for a refusal that quotes it.
    struct NombreLu {
        double valeur = 0;
        std::string texte;
    };
    struct ListeLue {
        std::vector<NombreLu> nombres;  // `compte` of them when the line holds its list
        // Why the line is not the list, naming the line and the list, in the
        // language of the run; "" when it is.
        std::string refus;
    };
    // The next line as a list of `compte` numbers named `nom` ("Loads G1, G2,
    // Q, construction load"): an empty item, an item too many or too few, an
    // item that is not one number ("1 000", "0,5", "12abc") refuse the line.
    ListeLue liste(size_t compte, const std::string& nom);

    // The next lines as one run of `compte` numbers, laid out in any way, items
    // separated by commas or line ends: each line read whole, every item
    // between its commas one number. The run must meet its count at a line
    // end, and the line after it must be no line of numbers (it is a text
    // line, the next record's title, or the end), else a line too long or
    // too short would pass for another layout. Nothing read when it is not.
    std::optional<std::vector<NombreLu>> suite(size_t compte);

    // Where the next read starts, to come back to it.
    size_t position() const { return ligne_; }
    void revenirA(size_t position) { ligne_ = position; }

    // The line (from 1) of the last line read; 0 before any.
    size_t ligneLue() const { return ligne_; }

private:
    std::vector<std::string> lignes_;
    size_t ligne_ = 0;
};

}  // namespace zel
