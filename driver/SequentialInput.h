#pragma once
// Reading of the batch input file, a file of records exchanged with other
// tools. A record is a fixed sequence of lines: a text line is taken whole;
// a line of numbers is a list of a fixed count of numbers separated by
// commas, each item one number and nothing else. The file is first cut into
// its records from the layout of its lines (driver/RecordBoundaries.h), and
// a record is read within its own lines: a line that does not hold its list
// refuses its record and no other. The numbers between two
// text lines may also be laid out otherwise, commas and line ends both
// separating items, when they hold exactly their count; a line ending in a
// comma continues its list on the next line. Reading past the last line of
// the file, or of the record open, raises "Input past end of file".
//
// The file is read as UTF-8, or Windows-1252 line by line where a line is not
// valid UTF-8; each line's bytes are kept as well, so that a text sent back
// to the tool that wrote the file is in its own encoding. A file in UTF-16
// (or UTF-32) is refused, naming it and its encoding. Its lines end at LF
// (CR LF, CR CR LF) in a file that holds one, else at CR: a lone CR inside a
// line is a character of it, which never splits a record. The control bytes
// that end a file (a Ctrl-Z, a block of NULs) are no line of it, and a line
// of control characters and blanks is a blank line.

#include "driver/RecordBoundaries.h"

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

    // True once every line has been read, or every line of the record
    // open (ouvrir).
    bool finDeFichier() const { return ligne_ >= limite_; }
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

    // Where the next read starts (from 0): after the last line read.
    size_t position() const { return ligne_; }

    // A record's lines, as the file is cut into records
    // (driver/RecordBoundaries.h): [debut, fin), its title at debut unless it
    // has none. A line holding a record's lines ended by lone CRs, in a file
    // whose lines end at LF, is no record: `lignesCR` says the reading stops
    // at it (debut), as those lines cannot be told from characters of one.
    struct Enregistrement {
        size_t debut = 0;
        size_t fin = 0;
        bool titre = true;
        bool lignesCR = false;
    };
    // Moves to the next record of the file, the file cut on the first call
    // with `forme` (the elements after a title, driver/RecordBoundaries.h),
    // and reads only its lines until fermer(): the end of the record is the
    // end of the lines (finDeFichier). After the last record, an empty
    // record at the end of the file.
    Enregistrement ouvrir(const std::vector<ElementEnregistrement>& forme);
    // Back to the whole file, after the record's lines.
    void fermer();
    // The first line, not blank, left in the record's lines; none when
    // nothing but blanks is left.
    std::optional<size_t> ligneEnTrop() const;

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
    // A line holding no field: blanks only, as TrimField knows them
    // (blanks, tabs and no-break spaces: a spreadsheet's empty cell may
    // leave one), and control characters (a block of NULs), as the cut
    // finds it blank.
    bool blanche(size_t position) const;
    // Cuts the file into its records, up to the first line holding a
    // record's lines ended by lone CRs.
    void decouper(const std::vector<ElementEnregistrement>& forme);

    std::vector<std::string> lignes_;
    std::vector<std::string> brutes_;  // the same lines as their bytes in the file
    size_t ligne_ = 0;
    size_t limite_ = 0;  // the end of the lines read: the file's, or the open record's
    std::optional<std::vector<BornesEnregistrement>> bornes_;
    size_t suivant_ = 0;  // the next record of bornes_
    std::optional<size_t> arret_;  // the line of lone-CR lines
};

}  // namespace zel
