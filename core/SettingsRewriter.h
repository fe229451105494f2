#pragma once
// Rewrites chosen lines of a settings file ("key=value" lines after a first
// title line) and keeps every other line. The settings dialogs and the work
// folder each rewrite their own keys; they differ only in what they do with
// the first line, whether the lines come back trimmed, and whether a
// replaced line keeps its own spelling of the key.
//
// A line's key is the text before its first "=", trimmed and upper-cased. A
// line whose first character after trimming is ":" is a comment, and a line
// without "=" names no key: both are kept as they stand (trimmed, when the
// rule trims every line).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

struct ReglesReecriture {
    enum class PremiereLigne {
        Examinee,       // read for keys like any other line
        Gardee,         // never changed
        GardeeSiTitre,  // never changed when it holds the product title
    };
    PremiereLigne premiereLigne = PremiereLigne::Examinee;
    // Every line is written trimmed of blanks, comments and blank lines included.
    bool lignesRognees = false;
    // A replaced line keeps its own text up to and including its first "=",
    // followed by the value; otherwise it becomes `debut` + value.
    bool cleConservee = false;
};

// One setting to write.
struct ParametreINI {
    std::vector<std::string> cles;  // the keys that name it in the file, upper case
    std::string debut;              // the line's start when it is appended: "Langue="
    std::string valeur;
};

// The key of a settings line; nothing for a comment or a line without "=".
std::optional<std::string> cleLigneINI(std::string_view line);

// The lines with every line naming a setting replaced; each setting that no
// line names is appended, in the order given.
std::vector<std::string> reecrireLignesINI(std::vector<std::string> lines,
                                           const ReglesReecriture& regles,
                                           const std::vector<ParametreINI>& parametres);

// Reads the file, rewrites its lines and replaces it in one step. Raises
// "File not found" when there is no file, and an error naming the file when
// it cannot be read or written (the file is then left as it was).
void reecrireFichierINI(const std::string& path, const ReglesReecriture& regles,
                        const std::vector<ParametreINI>& parametres);

}  // namespace zel
