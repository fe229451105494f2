#include "mechanics/DeckGeometry.h"

#include "core/Messages.h"
#include "core/Units.h"

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

// "(x : lo mm - hi mm)", the range a failing dimension must lie in.
std::string Plage(const std::string& grandeur, float mini, float maxi) {
    return "(" + grandeur + " : " + textePlage(FormaterNombre(mini), FormaterNombre(maxi), "mm").substr(1);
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
                    "(hmax : " + FormaterNombre(10 * e) + " mm)");
        return false;
    }
    if (projet.TypePoutre != 2)
        return true;

    // Composite beam: the deck geometry the connector rules cover; each failing
    // rule replaces the detail, the last one is shown.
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
    if (er < largeurMax || er > 100) {
        valide = false;
        detail = Plage("e", 10 * largeurMax, 1000);
    }
    const float hMax = std::min(e - 4.0f, 8.5f);
    if (h + hpg < 2 || h > hMax) {
        valide = false;
        detail = Plage("h", 20, 10 * hMax);
    }
    if (!valide && afficher) {
        if (Majuscules(nom).find("PLANKOR") != std::string::npos && h + hpg > hMax)
            Message("!", 0, "PLANKORIMPOSSIBLE", nom);
        else
            Message("!", 0, "GEOMETRIEBACINCORRECTE", detail);
    }
    return valide;
}

}  // namespace zel
