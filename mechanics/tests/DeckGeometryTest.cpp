// Geometry check of a profiled steel deck, silent or with its message
// ("KEY|detail", see KeyedMessageRecorder.h).

#include "mechanics/DeckGeometry.h"
#include "mechanics/tests/KeyedMessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

using Textes = std::vector<std::string>;

const std::vector<std::string> Cles = {"BACNONDEFINI", "GEOMETRIEBACINCORRECTE",
                                       "PLANKORIMPOSSIBLE"};

struct Deck {
    std::string nom = "Plankor_60 0.75 Ostravik";
    float b1 = 6.2f, b2 = 10.1f, er = 20.7f, h = 5.8f, hpg = 0, t = 0.075f, masse = 8.53f;
};

struct Cas {
    const char* quoi;
    int typePoutre;
    Deck bac;
    float e;  // slab thickness
    bool attendu;
    Textes messages;
};

Deck Autre(float b1, float b2, float er, float h, float hpg = 0) {
    return {"Trapeze 60/207 0.88", b1, b2, er, h, hpg, 0.088f, 9.5f};
}

Deck AvecHpg(float hpg) {
    Deck d;
    d.hpg = hpg;
    return d;
}

// Deck `d` with one dimension changed.
Deck Avec(float Deck::*champ, float valeur, Deck d = {}) {
    d.*champ = valeur;
    return d;
}

bool Verifier(int typePoutre, int mode, const Deck& d, float e) {
    ProjectData p;
    p.TypePoutre = typePoutre;
    return VerifierGeometrieBac(p, mode, d.nom, d.b1, d.b2, d.er, d.h, d.hpg, d.t,
                                d.masse, 3500, e);
}

const Deck Defaut;
const Textes NonDefini = {"BACNONDEFINI|$"};

const Cas Tous[] = {
    // Composite beam: h_max = min(e - 4, 8.5).
    {"default deck, 16 cm slab (h_max 8.5)", 2, Defaut, 16, true, {}},
    {"default deck, 11 cm slab (h_max 7)", 2, Defaut, 11, true, {}},
    // h_max = 5.5 < 5.8, and the name holds the family word.
    {"default deck, 9.5 cm slab", 2, Defaut, 9.5f, false,
     {"PLANKORIMPOSSIBLE|Plankor_60 0.75 Ostravik"}},
    // h_max = min(5, 8.5) = 5 < 6: the height rule, 20 mm to 10 x 5 = 50 mm.
    {"other family 6 cm high, 9 cm slab", 2, Autre(6, 10, 20, 6), 9, false,
     {"GEOMETRIEBACINCORRECTE|(h : 20 mm - 50 mm)"}},
    {"b1 4.9 cm", 2, Autre(4.9f, 10, 20, 5.8f), 16, false,
     {"GEOMETRIEBACINCORRECTE|(b1 : 50 mm - 1000 mm)"}},
    {"b1 4.9 cm and too high: the last detail", 2, Autre(4.9f, 10, 20, 9), 16, false,
     {"GEOMETRIEBACINCORRECTE|(h : 20 mm - 85 mm)"}},
    {"b2 4.9 cm", 2, Autre(6, 4.9f, 20, 5.8f), 16, false,
     {"GEOMETRIEBACINCORRECTE|(b2 : 50 mm - 1000 mm)"}},
    // The pitch is at least the wider rib, 10 x 10.1 = 101 mm.
    {"pitch below the wider rib", 2, Autre(6.2f, 10.1f, 10, 5.8f), 16, false,
     {"GEOMETRIEBACINCORRECTE|(e : 101 mm - 1000 mm)"}},
    {"pitch above 100 cm", 2, Autre(6.2f, 10.1f, 100.5f, 5.8f), 16, false,
     {"GEOMETRIEBACINCORRECTE|(e : 101 mm - 1000 mm)"}},
    // A rib wider than 100 cm: no pitch fits it, and the rib is named, never
    // the pitch with a lower bound above its upper one.
    {"rib of 1E+06 mm", 2, Autre(100000, 10.1f, 20.7f, 5.8f), 16, false,
     {"GEOMETRIEBACINCORRECTE|(b1 : 50 mm - 1000 mm)"}},
    // h + hpg >= 2: 1.5 + 0.4 is short, 1.5 + 0.5 reaches it.
    {"flat deck", 2, Autre(6, 10, 20, 1.5f, 0.4f), 16, false,
     {"GEOMETRIEBACINCORRECTE|(h : 20 mm - 85 mm)"}},
    {"flat deck raised by hpg", 2, Autre(6, 10, 20, 1.5f, 0.5f), 16, true, {}},
    // hpg does not count in h <= h_max, but the deck and hpg leave 4 cm of
    // concrete above them (EN 1994-1-1 9.2.1(1)): hpg <= e - 4 - h.
    // 13 - 4 - 5.8 = 3.2 cm; 5 cm left 2.2 cm of concrete.
    {"hpg leaving 4 cm of concrete", 2, Autre(6, 10, 20, 5.8f, 3.2f), 13, true, {}},
    {"hpg leaving 2.2 cm of concrete", 2, Autre(6, 10, 20, 5.8f, 5), 13, false,
     {"GEOMETRIEBACINCORRECTE|(hpg : 0 mm - 32 mm)"}},
    // A deck reaching the slab's top, which left no concrete to compress.
    {"hpg of 100 cm", 2, Autre(6, 10, 20, 5.8f, 100), 13, false,
     {"GEOMETRIEBACINCORRECTE|(hpg : 0 mm - 32 mm)"}},
    // A deck too high itself is named by h, never by a negative hpg range.
    {"h and hpg too high", 2, Autre(6, 10, 20, 9, 5), 16, false,
     {"GEOMETRIEBACINCORRECTE|(h : 20 mm - 85 mm)"}},
    // hpg counts in the family test too: 5.8 + 3 > 7, and the family's
    // message then names hpg and its range, 11 - 4 - 5.8 = 1.2 cm.
    {"hpg above h_max", 2, AvecHpg(3), 11, false,
     {"PLANKORIMPOSSIBLE|Plankor_60 0.75 Ostravik (hpg : 0 mm - 12 mm)"}},
    // ... and once another rule fails: 5.8 + 1.5 > 7.
    {"hpg makes the family impossible", 2, Avec(&Deck::b1, 4.9f, AvecHpg(1.5f)), 11, false,
     {"PLANKORIMPOSSIBLE|Plankor_60 0.75 Ostravik (hpg : 0 mm - 12 mm)"}},
    {"family word in any case", 2, Deck{"plankor 60"}, 9.5f, false, {"PLANKORIMPOSSIBLE|plankor 60"}},
    {"family deck failing on its rib only", 2, Avec(&Deck::b1, 4.9f), 16, false, {"GEOMETRIEBACINCORRECTE|(b1 : 50 mm - 1000 mm)"}},

    // Steel beam: the deck and hpg fit in the slab, h + hpg <= e.
    {"steel beam, deck fits", 1, AvecHpg(0.5f), 6.3f, true, {}},
    {"steel beam, deck and hpg above the slab", 1, AvecHpg(0.5f), 6.2f, false,
     {"GEOMETRIEBACINCORRECTE|(hmax : 62 mm)"}},
    {"steel beam, no rib rule", 1, Autre(4.9f, 200, 300, 5.8f), 16, true, {}},
    // Slim-floor beam: no studs, so no 85 mm limit, but ribs no wider than
    // their pitch and 4 cm of concrete above the deck (EN 1994-1-1
    // 9.2.1(2)): h + hpg <= 26 - 4 = 22 cm in a 26 cm slab.
    {"slim-floor beam, deep deck of 21 cm", 3, Autre(30, 30, 60, 21), 26, true, {}},
    {"slim-floor beam, deck and hpg of 22 cm", 3, Autre(30, 30, 60, 21, 1), 26, true, {}},
    {"slim-floor beam, deck 40 cm high in a 26 cm slab", 3, Autre(30, 30, 60, 40), 26, false,
     {"GEOMETRIEBACINCORRECTE|(h : 20 mm - 220 mm)"}},
    // 22 - 21 = 1 cm left for hpg.
    {"slim-floor beam, hpg of 10 cm", 4, Autre(30, 30, 60, 21, 10), 26, false,
     {"GEOMETRIEBACINCORRECTE|(hpg : 0 mm - 10 mm)"}},
    {"slim-floor beam, ribs wider than their pitch", 6, Autre(30, 30, 20, 21), 26, false,
     {"GEOMETRIEBACINCORRECTE|(e : 300 mm - 1000 mm)"}},
    // The family's message says the deck is too high for the slab: a 9 cm
    // deck in a 13 cm slab leaves its 4 cm of concrete, and the limit hit is
    // the 85 mm of the stud rules.
    {"family deck of 9 cm in a 13 cm slab", 2, Avec(&Deck::h, 9), 13, false,
     {"GEOMETRIEBACINCORRECTE|(h : 20 mm - 85 mm)"}},

    // Completeness, before any other rule and for every beam type.
    {"no pitch", 2, Avec(&Deck::er, 0), 16, false, NonDefini},
    {"no height", 1, Avec(&Deck::h, 0), 16, false, NonDefini},
    {"no b1", 3, Avec(&Deck::b1, 0), 16, false, NonDefini},
    {"negative b2", 2, Avec(&Deck::b2, -1), 16, false, NonDefini},
    {"no thickness", 2, Avec(&Deck::t, 0), 16, false, NonDefini},
    {"negative mass", 2, Avec(&Deck::masse, -0.01f), 16, false, NonDefini},
    {"mass of 0", 2, Avec(&Deck::masse, 0), 16, true, {}},
};

TEST(VerifierGeometrieBac, RulesAndTheirMessage) {
    for (const Cas& c : Tous) {
        SCOPED_TRACE(c.quoi);
        KeyedMessageRecorder boites(Cles);
        EXPECT_EQ(Verifier(c.typePoutre, -1, c.bac, c.e), c.attendu);
        EXPECT_EQ(boites.vus(), c.messages);
    }
}

TEST(VerifierGeometrieBac, SilentOutsideMode) {
    for (int mode : {0, 1}) {
        for (const Cas& c : Tous) {
            SCOPED_TRACE(std::string(c.quoi) + ", mode " + std::to_string(mode));
            KeyedMessageRecorder boites(Cles);
            EXPECT_EQ(Verifier(c.typePoutre, mode, c.bac, c.e), c.attendu);
            EXPECT_EQ(boites.vus(), Textes{});
        }
    }
}

}  // namespace
}  // namespace zel
