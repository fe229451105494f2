#pragma once
// The calculation note as the note pages read it: the file's lines after its
// header, and the backslash markup of a note line cut into text runs and codes.
//
// A note line is a sequence of text runs and codes. A code is a backslash and
// one code character (case counts); \T, \D and \C take the two characters
// after it as a number, \B the three characters after it and then the rest of
// the line. A character is a whole UTF-8 letter, never a part of one. A fitted block opens with \J and takes the following file lines,
// as they stand, up to the first one holding \j (at most 100 lines).

#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The note lines of the note file: the lines after the first line reading
// "#DEBUTRESULTATS" once trimmed of blanks (none when no line does). Note
// line n is element n - 1. Raises "File not found" when the file cannot be read.
std::vector<std::string> lireLignesNote(const std::string& fichierNote);

struct ElementNote {
    bool code = false;  // a code, else a text run
    char caractere = 0;  // the code character; 0 for a backslash ending the line
    // A text run; the parameter characters of \T, \D, \C (two) and \B (three),
    // fewer where the line ends sooner.
    std::string texte;
    // \D and \C: the rest of the line after the parameters, which their width
    // is measured on. \B: the rest of the line after the parameters.
    std::string suite;
    bool finDeLigne = false;  // nothing of the line follows the element
};

// The elements of a line already trimmed of blanks, in order.
std::vector<ElementNote> elementsNote(std::string_view ligne);

// The code characters of a note line's codes, in order, read as elementsNote
// reads the line trimmed of blanks (0 for a backslash ending it): what a
// reader of the codes alone needs, without copying the texts.
std::string codesNote(std::string_view ligne);

// Number of \J codes of a note line (each opens a fitted block).
int nombreBlocs(const std::string& ligne);

// The last note line of the fitted block that opens after note line `apres`
// (1-based): the first later line holding \j, the 100th later line, or the
// last line of the note, whichever comes first; `apres` itself when no line
// follows.
int finBloc(const std::vector<std::string>& lignes, int apres);

// The blocks of note line `ligne`, one after the other: the first line and
// the last line of each (a block with no line has first = last + 1).
struct EtendueBloc {
    int premiere = 0;
    int derniere = 0;
};
std::vector<EtendueBloc> blocsDeLigne(const std::vector<std::string>& lignes, int ligne);

// Largest number of lines a fitted block takes.
constexpr int LignesBlocMax = 100;

// Whether element `e` is a picture code that names its picture (\B, three
// characters of its size, a colon and the name): drawn, or the error text
// in its place when the file is missing; any other \B draws nothing.
bool nommeImage(const ElementNote& e);

// Whether a note line (not a line of a fitted block) puts anything on the
// page of its own: a text that is not blank, or a picture (or the error text
// drawn in its place). A blank line, or one of codes alone (bold on or off, a
// page end request, a shift, a tab, the opening of a fitted block), draws
// nothing.
bool ligneDessine(const std::string& ligne);

// Whether a line of a fitted block puts anything on the page: it is drawn as
// it stands, unless it ends the block (holds \j).
bool ligneDeBlocDessine(const std::string& ligne);

// For each note line, ligneDessine, or ligneDeBlocDessine for a line of a
// fitted block; element n - 1 for note line n.
std::vector<bool> lignesQuiDessinent(const std::vector<std::string>& lignes);

}  // namespace zel
