#include "driver/TablesSearch.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "driver/TablesFiles.h"

#include <cassert>
#include <cmath>

namespace zel {

namespace {

constexpr double RatioBas = 1 - ToleranceTables;

// A ratio of at most 1 satisfies its check, as the note judges it.
bool satisfait(double ratio) { return ratio <= 1; }

// What a trial tells the bisection.
enum class Suite {
    Monter,        // the load can grow: lo := mid
    Descendre,     // the load is too large: hi := mid
    Admise,        // q_ELU of the trial is the answer
    Epuise,        // the interval ran out: the largest satisfied trial is the answer
    Aucune,        // no admissible load
    Construction,  // the construction phase fails: no load, its code
};

struct Intervalle {
    float lo = 0;
    float hi = 0;
    float mid = 0;
};

ResultatRecherche reponse(ResultatRecherche r, const ResultatEssai& t, float Q) {
    r.q = t.qELU;
    r.Q = Q;
    r.code = t.code;
    return r;
}

template <class Decision>
ResultatRecherche bisection(const BornesRecherche& b, const EssaiCharge& essai,
                            const Decision& decider) {
    ResultatRecherche r;
    Intervalle i;
    i.hi = toSingle(checkedDivide(b.qM - b.gammaG * b.G, b.gammaQ));
    // The trial at lo, the largest load found satisfied so far.
    std::optional<ResultatEssai> satisfaite;
    while (r.essais < EssaisMax) {
        i.mid = (i.lo + i.hi) / 2;
        ++r.essais;
        const std::optional<ResultatEssai> t = essai(i.mid);
        if (!t) {
            r.echec = true;
            return r;
        }
        switch (decider(*t, i)) {
        case Suite::Monter:
            assert(satisfait(t->ratio));
            satisfaite = t;
            i.lo = i.mid;
            break;
        case Suite::Descendre: i.hi = i.mid; break;
        case Suite::Admise: return reponse(r, *t, i.mid);
        case Suite::Epuise:
            if (satisfait(t->ratio))
                return reponse(r, *t, i.mid);
            if (satisfaite)
                return reponse(r, *satisfaite, i.lo);
            r.code = CodeCritere::AucuneCharge;
            return r;
        case Suite::Aucune:
            r.code = CodeCritere::AucuneCharge;
            return r;
        case Suite::Construction:
            r.code = t->codeConstruction;
            return r;
        }
    }
    r.code = CodeCritere::AucuneCharge;
    r.statut = "No admissible load found in " + std::to_string(EssaisMax) + " trials";
    return r;
}

// The bisection step of a trial whose construction phase, if any, passed.
Suite pas(const ResultatEssai& t, bool epuise) {
    if (!satisfait(t.ratio))
        return epuise ? Suite::Epuise : Suite::Descendre;
    if (t.ratio >= RatioBas)
        return Suite::Admise;
    return epuise ? Suite::Epuise : Suite::Monter;
}

ResultatRecherche sansEssai() {
    ResultatRecherche r;
    r.code = CodeCritere::AucuneCharge;
    return r;
}

// The permanent loads alone already exceed the bracket of a beam with a slab.
bool permanentesExcessives(const BornesRecherche& b) {
    return 0.999f * b.qM < b.gammaG * b.G || 0.999f * b.qf < b.G;
}

}  // namespace

ResultatRecherche RechercheAcier(const BornesRecherche& b, const EssaiCharge& essai) {
    if (b.gammaG * b.g > b.qM || b.g > b.qf)
        return sansEssai();
    return bisection(b, essai, [](const ResultatEssai& t, const Intervalle& i) {
        return pas(t, i.hi - i.lo < 0.001f * i.mid);
    });
}

ResultatRecherche RechercheMixte(const BornesRecherche& b, const EssaiCharge& essai) {
    if (permanentesExcessives(b))
        return sansEssai();
    return bisection(b, essai, [&b](const ResultatEssai& t, const Intervalle& i) {
        if (!satisfait(t.ratioConstruction))
            return Suite::Construction;
        if (i.hi - i.lo < 0.001f * i.mid)
            return Suite::Epuise;
        // The imposed load below 1 % of the self weight (q_SLS = g + W + Q).
        if (b.W + 1.01f * b.g > t.qSLS)
            return Suite::Aucune;
        return pas(t, false);
    });
}

ResultatRecherche RechercheIntegree(const BornesRecherche& b, const EssaiCharge& essai) {
    if (permanentesExcessives(b))
        return sansEssai();
    return bisection(b, essai, [&b](const ResultatEssai& t, const Intervalle& i) {
        return pas(t, std::fabs(i.hi - i.lo) < b.g / 1000);
    });
}

}  // namespace zel
