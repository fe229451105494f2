#pragma once
// Figures read back from a calculation note as the program wrote it: a
// figure is the first number after a piece of text of its line, past the
// layout codes ("\D55", "\t", "\-"), blanks and "=" signs between them.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace zel::exemples {

// The number after the first occurrence of `repere` at or after `depuis`;
// NaN (and a test failure) when the text or the number is not there. `depuis`
// moves past the number, so that consecutive figures are read in turn.
inline double chiffreApres(const std::string& note, const std::string& repere, size_t& depuis) {
    const size_t at = note.find(repere, depuis);
    if (at == std::string::npos) {
        ADD_FAILURE() << "not in the note: " << repere;
        return std::nan("");
    }
    size_t i = at + repere.size();
    while (i < note.size()) {
        const char c = note[i];
        if (c == '\\') {
            i += 2;  // a layout code and its letter, then its digits
            while (i < note.size() && std::isdigit(static_cast<unsigned char>(note[i])))
                ++i;
        } else if (c == ' ' || c == '=' || c == '(' || c == '+') {
            ++i;
        } else {
            break;
        }
    }
    const char* debut = note.c_str() + i;
    char* fin = nullptr;
    const double v = std::strtod(debut, &fin);
    if (fin == debut) {
        ADD_FAILURE() << "no number after: " << repere;
        return std::nan("");
    }
    depuis = static_cast<size_t>(fin - note.c_str());
    return v;
}

inline double chiffreApres(const std::string& note, const std::string& repere) {
    size_t depuis = 0;
    return chiffreApres(note, repere, depuis);
}

// A key figure of a note and the hand value it must agree with: within
// `tolerance` of it (a fraction), plus `absolue` for the rounding of the
// printed figure. Magnitudes are compared: a shear as large at both ends of
// a span is printed with the sign of either. Each figure is looked for after
// the previous one, or from the start of the note when it is not found there.
struct Chiffre {
    std::string repere;
    double main = 0;
    double tolerance = 0;
    double absolue = 0;
};

inline void verifier(const std::string& note, const std::vector<Chiffre>& chiffres) {
    size_t depuis = 0;
    for (const Chiffre& c : chiffres) {
        if (note.find(c.repere, depuis) == std::string::npos)
            depuis = 0;
        const double v = chiffreApres(note, c.repere, depuis);
        EXPECT_NEAR(std::fabs(v), std::fabs(c.main), std::fabs(c.main) * c.tolerance + c.absolue)
            << c.repere;
    }
}

// The part of the note from the first occurrence of `debut` to the first
// occurrence of `fin` after it (to the end when `fin` is empty).
inline std::string partie(const std::string& note, const std::string& debut,
                          const std::string& fin = "") {
    const size_t a = note.find(debut);
    if (a == std::string::npos) {
        ADD_FAILURE() << "not in the note: " << debut;
        return {};
    }
    const size_t b = fin.empty() ? std::string::npos : note.find(fin, a);
    return note.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// The columns of the row of a section table at abscissa x (m, as the note
// prints it) after `depuis`: point, x, class, M_Ed, V_Ed, M_Rd, then the
// three ratios.
inline std::vector<double> ligneSection(const std::string& note, const std::string& x,
                                        size_t depuis = 0) {
    const size_t at = note.find("\\D15 " + x + "\\t", depuis);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no section row at x = " << x;
        return {};
    }
    const size_t debutLigne = note.rfind("\r\n", at) + 2;
    const std::string ligne = note.substr(debutLigne, note.find("\r\n", at) - debutLigne);
    std::vector<double> colonnes;
    size_t i = 0;
    while ((i = ligne.find("\\D", i)) != std::string::npos) {
        i += 2;
        while (i < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[i])))
            ++i;
        size_t j = i;
        while (j < ligne.size() && ligne[j] == ' ')
            ++j;
        if (j < ligne.size() && ligne[j] == '\\') {  // "\G 1\g": the point number
            j += 2;
        }
        colonnes.push_back(std::strtod(ligne.c_str() + j, nullptr));
    }
    return colonnes;
}

// The note with the lines of each sentence that the fire part cuts to fit the
// page ("\\T08\\I" ... "\\i" on consecutive lines) joined again by a blank,
// so that a sentence is found whole.
inline std::string phrasesJointes(std::string note) {
    const std::string coupure = "\\i\r\n\\T08\\I";
    for (size_t at = note.find(coupure); at != std::string::npos; at = note.find(coupure, at))
        note.replace(at, coupure.size(), " ");
    return note;
}

}  // namespace zel::exemples
