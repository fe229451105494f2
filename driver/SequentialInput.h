#pragma once
// Sequential reading of a text file of records, as the batch input and the
// stud catalogue are exchanged with other tools: a line field takes the rest
// of the current line whole; an item field takes the next item, items being
// separated by commas or line ends. Reading past the last line raises "Input
// past end of file"; an item that is not a number where one is expected
// raises "Type mismatch".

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

    // The rest of the current line, as it stands; the next read starts on the
    // following line.
    std::string ligne();
    // The next item as text: blanks around it dropped, a text between double
    // quotes taken without them. An empty line is an empty item.
    std::string texte();
    // The next item as a number: a Single, or a 16-bit Integer (rounded half
    // to even, "Overflow" out of its range). An empty item reads 0.
    double reel();
    int entier();
    // The next item as the number it writes, before any narrowing: a value
    // no Single or Integer holds is read, for the caller to refuse; one
    // beyond a Double reads as the infinity of its sign.
    double nombre() { return nombreLu().valeur; }
    // The same with the item as written, for a refusal that quotes it.
    struct NombreLu {
        double valeur = 0;
        std::string texte;
    };
    NombreLu nombreLu();
    // The line (from 1) of the last line or item read; 0 before any.
    size_t ligneLue() const { return ligneLue_; }

private:
    void exiger() const;
    // Moves past the comma that ends an item, or to the next line at its end.
    void finElement();

    std::vector<std::string> lignes_;
    size_t ligne_ = 0;
    size_t colonne_ = 0;
    size_t ligneLue_ = 0;
};

}  // namespace zel
