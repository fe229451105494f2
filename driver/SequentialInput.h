#pragma once
// Reading of the batch input file, a file of records exchanged with other
// tools. A record is a fixed sequence of lines: a text line is taken whole;
// a line of numbers is a list of a fixed count of numbers separated by
// commas, each item one number and nothing else. A line that does not hold
// its list is refused on its own, so that the record is refused and the next
// one, on the lines after it, is read as it stands. The numbers between two
// text lines may also be laid out otherwise, commas and line ends both
// separating items, when they hold exactly their count; a line ending in a
// comma continues its list on the next line. Reading past the last line
// raises "Input past end of file".
//
// The file is read as UTF-8, or Windows-1252 line by line where a line is not
// valid UTF-8; each line's bytes are kept as well, so that a text sent back
// to the tool that wrote the file is in its own encoding. A file in UTF-16
// (or UTF-32) is refused, naming it and its encoding. Its lines end at LF
// (CR LF, CR CR LF) in a file that holds one, else at CR: a lone CR inside a
// line is a character of it, which never splits a record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class LectureSequentielle {
public:
    explicit LectureSequentielle(std::vector<std::string> lignes);
    // Reads the whole file; raises "File not found", and "Path/File access
    // error" naming the file for one it cannot read or one in UTF-16 or UTF-32.
    static LectureSequentielle depuisFichier(const std::string& chemin);
    // The same from the file's bytes, `chemin` naming it in a refusal.
    static LectureSequentielle depuisOctets(std::string_view octets, const std::string& chemin);

    // True once every line has been read.
    bool finDeFichier() const { return ligne_ >= lignes_.size(); }
    // True when nothing but blanks is left to read: the blank lines an editor
    // leaves at the end of a file hold no further record.
    bool resteVide() const;

    // The next line, as it stands.
    std::string ligne();
    // The line at `position` (from 0, as position() gives it) as its bytes
    // stand in the file.
    const std::string& ligneBrute(size_t position) const { return brutes_.at(position); }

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
        size_t position = 0;  // of the list's first line
    };
    // The next line as a list of `compte` numbers named `nom` ("Loads G1, G2,
    // Q, construction load"): an empty item, an item too many or too few, an
    // item that is not one number ("1 000", "0,5", "12abc") refuse the line.
    // A line ending in a comma, with fewer numbers than the list, continues
    // on the next line when that one holds numbers ("600,0," then "1200,0");
    // a comma after the list's last number is an empty item.
    ListeLue liste(size_t compte, const std::string& nom);

    // The next lines as one run of lists of `tailles` numbers, laid out in
    // any way, items separated by commas or line ends: each line read whole,
    // every item between its commas one number, a comma ending a line inside
    // a list continuing it on the next (one after a list's last number is an
    // empty item). The run must meet its count at a line end, and the line
    // after it must be no line of numbers (it is a text line, the next
    // record's title, or the end), else a line too long or too short would
    // pass for another layout. Nothing read when it is not.
    std::optional<std::vector<NombreLu>> suite(const std::vector<size_t>& tailles);

    // Where the next read starts, to come back to it.
    size_t position() const { return ligne_; }
    void revenirA(size_t position) { ligne_ = position; }

    // What tells where a record begins: its title, any line (a number too),
    // followed by a run of lists of `tailles` numbers up to a line end and
    // `textes` lines that are no lines of numbers; and the fewest lines a
    // record can be laid out on.
    struct FormeEnregistrement {
        std::vector<size_t> tailles;
        size_t textes = 0;
        size_t lignesMinimales = 0;
    };

    // Before a record: the blank lines up to its title are skipped (a blank
    // line followed by a record's numbers is the record's empty title).
    void passerLignesVides(const FormeEnregistrement& forme);

    // After a record read from its title (at `titre`) up to position(),
    // moves to where the next record begins, so that each record of the file
    // is read once and the records after a damaged one are read from their
    // titles:
    // - where the reading stopped, when a record begins there (or at the end);
    // - for a record refused from `positionRefusee` on, which may have run
    //   short into the next record, the first record beginning from that
    //   line on, up to the first text line after the numbers where the
    //   reading stopped; neither the first line after the title (blanks
    //   aside) nor a blank line among the record's first lines is a title;
    // - else at the next line where a record begins: the lines before it are
    //   the record's lines too many, unless from their first text line on
    //   they are as many as a record's lines, or run to the end of the file,
    //   or, after a record read whole, that text line has numbers after it:
    //   a record damaged from its title on, or cut short, begins there.
    // Gives the first line, not blank, that the record holds too many; none
    // when it holds none (blank lines between records are no damage).
    std::optional<size_t> allerAuSuivant(size_t titre, std::optional<size_t> positionRefusee,
                                         const FormeEnregistrement& forme);

    // The line (from 1) of the last line read; 0 before any.
    size_t ligneLue() const { return ligne_; }

private:
    LectureSequentielle(std::vector<std::string> lignes, std::vector<std::string> brutes);
    struct Suite {
        std::vector<NombreLu> nombres;
        size_t fin = 0;  // the position after the run
    };
    // The run of suite() from `position`, read without moving.
    std::optional<Suite> lireSuite(size_t position, const std::vector<size_t>& tailles) const;
    // True when the line at `position` begins a record.
    bool debutEnregistrement(size_t position, const FormeEnregistrement& forme) const;
    // The first line from `position` on where a record begins; the number
    // of lines when none does.
    size_t prochainDebut(size_t position, const FormeEnregistrement& forme) const;
    // A line of blanks only, as TrimField knows them: blanks, tabs and
    // no-break spaces (a spreadsheet's empty cell may leave one) make an
    // empty line.
    bool blanche(size_t position) const;
    // After a record refused from `positionRefusee` on, the next title up to
    // the first text line after the numbers where the reading stopped.
    std::optional<size_t> debutApresRefus(size_t titre, size_t positionRefusee,
                                          const FormeEnregistrement& forme) const;

    std::vector<std::string> lignes_;
    std::vector<std::string> brutes_;  // the same lines as their bytes in the file
    size_t ligne_ = 0;
    // The last search of prochainDebut (a reader reads records of one
    // shape): no record begins from `depuis_` up to `debut_`, so that a file
    // of damaged records is searched once.
    mutable std::optional<size_t> depuis_;
    mutable size_t debut_ = 0;
};

}  // namespace zel
