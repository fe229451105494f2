#pragma once
// Small pieces shared by the writers of the input echo.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Units.h"

#include <ostream>
#include <string>
#include <string_view>

namespace zel::echo {

// Ends the line in progress, or writes an empty line when none is.
inline void ligne(std::ostream& note, std::string_view texte = {}) { note << texte << "\r\n"; }

// The fixed-width text of a number: a blank, then the value right-aligned to the mask.
inline std::string f(double valeur, const char* masque) { return FormaterValeur(valeur, masque); }

// A length exists when it is longer than 0 (0 left cantilever, 1 main span, 2 right cantilever).
inline bool longueurExiste(const ProjectData& p, int longueur) { return p.Portees[longueur] > 0; }
inline bool avecConsole(const ProjectData& p) {
    return longueurExiste(p, 0) || longueurExiste(p, 2);
}

// The slim-floor beam types 3 to 6.
inline bool poutreIntegree(int typePoutre) { return typePoutre >= 3 && typePoutre <= 6; }

// The label of a length: the cantilevers' own texts, the main span's as given.
inline const std::string& libelleLongueur(const TextesNote& t, int longueur,
                                          const std::string& travee) {
    if (longueur == 0)
        return t.TexteConsoleGauche();
    if (longueur == 2)
        return t.TexteConsoleDroite();
    return travee;
}

}  // namespace zel::echo
