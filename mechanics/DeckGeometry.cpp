#include "mechanics/DeckGeometry.h"

#include "core/Messages.h"
#include "core/Units.h"

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

// The least concrete above a deck, cm (EN 1994-1-1 9.2.1(2)).
constexpr float BetonAuDessusBac = 4;
// The highest deck the stud rules cover, cm.
constexpr float HauteurBacConnecteursMax = 8.5f;

// A bound in mm, without the point FormaterNombre leaves after a whole number.
std::string Borne(float mm) {
    std::string texte = FormaterNombre(mm);
    if (texte.ends_with('.'))
        texte.pop_back();
    return texte;
}

// "(x : lo mm - hi mm)", the range a failing dimension must lie in.
std::string Plage(const std::string& grandeur, float mini, float maxi) {
    return "(" + grandeur + " : " + textePlage(Borne(mini), Borne(maxi), "mm").substr(1);
}

std::string Majuscules(std::string texte) {
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texte;
}

}  // namespace

bool VerifierGeometrieBac(const ProjectData& projet, int mode, const std::string& nom, float b1,
                          float b2, float er, float h, float hpg, float t, float masse,
                          float /*fy*/, float e) {
    const bool afficher = mode == -1;

    if (er <= 0 || h <= 0 || b1 <= 0 || b2 <= 0 || t <= 0 || masse < -1e-20f) {
        if (afficher)
            Message("!", 0, "BACNONDEFINI", "");
        return false;
    }

    if (projet.TypePoutre == 1) {
        // A steel beam under a slab on deck: the deck must fit in the slab.
        if (h + hpg <= e)
            return true;
        if (afficher)
            Message("!", 0, "GEOMETRIEBACINCORRECTE",
                    "(hmax : " + Borne(10 * e) + " mm)");
        return false;
    }
    if (projet.TypePoutre < 2 || projet.TypePoutre > 6)
        return true;

    // A composite beam's deck lies within the scope of the connector rules;
    // a slim-floor beam has no studs, but its slab is still a slab on a deck,
    // with ribs no wider than their pitch and concrete above them. Each
    // failing rule replaces the detail, the last one is shown.
    const bool connecteurs = projet.TypePoutre == 2;
    bool valide = true;
    std::string detail;
    if (b1 < 5 || b1 > 100) {
        valide = false;
        detail = Plage("b1", 50, 1000);
    }
    if (b2 < 5 || b2 > 100) {
        valide = false;
        detail = Plage("b2", 50, 1000);
    }
    const float largeurMax = std::max(b1, b2);
    // A rib wider than 100 cm has its own detail: no pitch fits it, and the
    // pitch's range would be inverted.
    if ((er < largeurMax || er > 100) && largeurMax <= 100) {
        valide = false;
        detail = Plage("e", 10 * largeurMax, 1000);
    }
    // EN 1994-1-1 6.6.4 and 6.6.5.8: the stud rules cover decks up to 85 mm.
    const float hDalle = e - BetonAuDessusBac;
    const float hMax = connecteurs ? std::min(hDalle, HauteurBacConnecteursMax) : hDalle;
    bool hpgTropHaut = false;
    if (h + hpg < 2 || h > hMax) {
        valide = false;
        detail = Plage("h", 20, 10 * hMax);
    } else if (h + hpg > hDalle) {
        // EN 1994-1-1 9.2.1(2): 4 cm of concrete above the deck, whose
        // extra height hpg is deducted with h from the concrete above it.
        valide = false;
        hpgTropHaut = true;
        detail = Plage("hpg", 0, 10 * (hDalle - h));
    }
    if (!valide && afficher) {
        // The family's own message names the deck, and hpg when it is hpg
        // that leaves too little concrete; it says the deck is too high for
        // the slab, so only when the slab is what it is too high for: a
        // deck beyond the 85 mm of the stud rules is told that range.
        if (Majuscules(nom).find("PLANKOR") != std::string::npos && h + hpg > hDalle)
            Message("!", 0, "PLANKORIMPOSSIBLE", hpgTropHaut ? nom + " " + detail : nom);
        else
            Message("!", 0, "GEOMETRIEBACINCORRECTE", detail);
    }
    return valide;
}

}  // namespace zel
