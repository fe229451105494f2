#include "output/Decalages.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <optional>

namespace zel {

namespace {

// Twips by which two lines' tops, or two pieces of ink across, differ before
// they count as apart.
constexpr double Tolerance = 1;

bool partagentLaLargeur(const EncreMot& a, const EncreMot& b) {
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > Tolerance;
}

// The shifts decided so far, and where the ink of a piece reaches with them:
// a piece of a text not decided yet reaches as far as its whole shift could
// take it, up or down.
class Decides {
public:
    explicit Decides(const std::vector<Decalage>& decalages)
        : decalages_(decalages), decides_(decalages.size()) {}

    double haut(const EncreMot& m) const {
        const Portee p = portee(m);
        return m.haut + std::min(p.de, p.a);
    }
    double bas(const EncreMot& m) const {
        const Portee p = portee(m);
        return m.bas + std::max(p.de, p.a);
    }
    void decider(size_t i, double d) { decides_[i] = d; }
    double decide(size_t i) const { return decides_[i].value_or(0); }

private:
    // The shifts a piece may be drawn at, from one to the other: the one
    // decided, or any from none to the whole shift of its text.
    struct Portee {
        double de, a;
    };
    Portee portee(const EncreMot& m) const {
        if (m.decalage < 0 || static_cast<size_t>(m.decalage) >= decalages_.size())
            return {0, 0};
        const size_t i = static_cast<size_t>(m.decalage);
        if (decides_[i])
            return {*decides_[i], *decides_[i]};
        return {0, decalages_[i].sens * decalages_[i].plein};
    }

    const std::vector<Decalage>& decalages_;
    std::vector<std::optional<double>> decides_;
};

// The room text i has towards its side: the least, over its pieces of ink
// and the pieces of the other lines on that side that share width with them,
// of the gap left once the clearance is kept; its whole shift when nothing
// stands there.
double place(size_t i, const Decalage& t, const std::vector<EncreMot>& encre, const Decides& decides) {
    double room = t.plein;
    for (const EncreMot& propre : encre) {
        if (propre.decalage != static_cast<int>(i))
            continue;
        for (const EncreMot& voisin : encre) {
            const bool duCote = t.sens > 0 ? voisin.ligne > propre.ligne + Tolerance
                                           : voisin.ligne < propre.ligne - Tolerance;
            if (!duCote || !partagentLaLargeur(propre, voisin))
                continue;
            room = std::min(room, t.sens > 0 ? decides.haut(voisin) - t.blanc - propre.bas
                                             : propre.haut - decides.bas(voisin) - t.blanc);
        }
    }
    return std::clamp(room, 0.0, t.plein);
}

}  // namespace

std::vector<double> decalagesAvecPlace(const std::vector<Decalage>& decalages,
                                       const std::vector<EncreMot>& encre) {
    std::vector<size_t> ordre(decalages.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    // Lowered texts from the page's foot up, then raised ones from its top
    // down: each sees the texts of its side that face the same way where
    // they are drawn.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        const Decalage &da = decalages[a], &db = decalages[b];
        if ((da.sens > 0) != (db.sens > 0))
            return da.sens > 0;
        return da.sens > 0 ? da.ligne > db.ligne : da.ligne < db.ligne;
    });
    Decides decides(decalages);
    for (const size_t i : ordre) {
        const Decalage& t = decalages[i];
        assert(t.plein >= 0 && t.blanc >= 0);
        decides.decider(i, t.sens * place(i, t, encre, decides));
    }
    std::vector<double> resultat(decalages.size());
    for (size_t i = 0; i < decalages.size(); ++i)
        resultat[i] = decides.decide(i);
    return resultat;
}

}  // namespace zel
