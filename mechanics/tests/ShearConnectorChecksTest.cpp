// Validity of the chosen connector and of a connector layout, with the message
// each failure shows ("KEY|detail", see KeyedMessageRecorder.h; "$" stays where
// a message has no detail).

#include "mechanics/ShearConnectors.h"

#include "core/RuntimeError.h"
#include "mechanics/tests/ConnectorFixtures.h"
#include "mechanics/tests/KeyedMessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zel {
namespace {

using Textes = std::vector<std::string>;

const std::vector<std::string> Cles = {
    "GOUJONNONDEFINI",          "HAUTEURGOUJONINCORRECTE",
    "DIAMETREGOUJONINCORRECT",  "DGOUJONBACPERPENDICULAIRE",
    "HILTIEPAISSEURTROPFAIBLE", "DEPASSEMENTCONNECTEURINSUFFISANT",
    "REPARTITIONCONNECTEURSINCORRECTE", "ESPACEMENTGOUJONSINCORRECT",
    "NFILESCONNECTEURSLIMITE2", "ORIENTATIONCONNECTEURNONRECONNUE",
    "ESPACEMENTTRANSVERSALGOUJONS", "GOUJONPLUSHAUTQUEDALLE",
};

// A 16 cm slab on the deck of a new project (b0 = 8.15, hp = 5.8) laid across
// the beam, a 135 mm flange 10.2 mm thick, a 600 cm span.
ProjectData Projet() {
    ProjectData p;
    p.TypePoutre = 2;
    p.TypeDalle = 2;
    p.EpaisseurDalle = 16;
    p.OrientationBac = 1;
    p.Bac = Bac();
    p.Profil.Largeur = 13.5;
    p.Profil.EpaisseurSemelle = 1.02;
    p.Portees[1] = 600;
    p.Connecteur = Goujon(1.9, 12.5);
    return p;
}

struct CasConnecteur {
    const char* quoi;
    ConnecteurCisaillement connecteur;
    std::function<void(ProjectData&)> modifier;
    BacAcier bac;
    bool attendu;
    Textes messages;
};

void VerifierTous(const CasConnecteur* debut, const CasConnecteur* fin) {
    for (const CasConnecteur* c = debut; c != fin; ++c) {
        SCOPED_TRACE(c->quoi);
        KeyedMessageRecorder boites(Cles);
        ProjectData p = Projet();
        c->modifier(p);
        EXPECT_EQ(VerifierConnecteur(p, c->connecteur, c->bac), c->attendu);
        EXPECT_EQ(boites.vus(), c->messages);
    }
}

void Rien(ProjectData&) {}
void DallePleine(ProjectData& p) { p.TypeDalle = 0; }

TEST(VerifierConnecteur, StudRules) {
    const BacAcier bac = Bac();
    auto sansFy = Goujon(1.9, 12.5);
    sansFy.FyConnecteur = 0;
    auto sansFu = Goujon(1.9, 12.5);
    sansFu.FuConnecteur = 0;
    auto minuscules = Cloue(10.5);  // "hilti" in small letters names a stud: no diameter
    minuscules.NomConnecteur = "hilti x-hvb";
    const CasConnecteur cas[] = {
        {"valid on the deck", Goujon(1.9, 12.5), Rien, bac, true, {}},
        {"no height", Goujon(1.9, 0), Rien, bac, false, {"GOUJONNONDEFINI|$"}},
        {"no diameter", Goujon(0, 12.5), Rien, bac, false, {"GOUJONNONDEFINI|$"}},
        {"no fy", sansFy, Rien, bac, false, {"GOUJONNONDEFINI|$"}},
        {"no fu", sansFu, Rien, bac, false, {"GOUJONNONDEFINI|$"}},
        {"maker's word in small letters", minuscules, Rien, bac, false, {"GOUJONNONDEFINI|$"}},
        // e + 0.1 = 16.1 cm: the slab thickness 10 x 16 = 160 mm in the detail,
        // the most the connector may stand.
        {"higher than the slab", Goujon(1.9, 16.2), DallePleine, bac, false,
         {"GOUJONPLUSHAUTQUEDALLE|160"}},
        {"exactly 1 mm higher than the slab", Goujon(1.9, 16.1), DallePleine, bac, true, {}},
        // The height failure does not stop the checks.
        {"higher than the slab and too thin", Goujon(1.5, 16.2), DallePleine, bac, false,
         {"GOUJONPLUSHAUTQUEDALLE|160", "DIAMETREGOUJONINCORRECT|(15.5 mm - 22.5 mm)"}},
        {"d 15.5 mm", Goujon(1.55, 12.5), DallePleine, bac, true, {}},
        {"d 22.5 mm", Goujon(2.25, 12.5), DallePleine, bac, true, {}},
        {"d 22.6 mm", Goujon(2.26, 12.5), DallePleine, bac, false,
         {"DIAMETREGOUJONINCORRECT|(15.5 mm - 22.5 mm)"}},
        {"d 15 mm", Goujon(1.5, 12.5), DallePleine, bac, false,
         {"DIAMETREGOUJONINCORRECT|(15.5 mm - 22.5 mm)"}},
        // 19 x 56 mm: 3 d = 57 mm.
        {"shorter than 3 d", Goujon(1.9, 5.6), DallePleine, bac, false,
         {"HAUTEURGOUJONINCORRECTE|h = 56 mm < 3 d = 57 mm (EN 1994-1-1 6.6.5.7(1))"}},
        // Off a deck the height over the deck is not asked: 19 x 75 in a solid slab.
        {"short stud in a solid slab", Goujon(1.9, 7.5), DallePleine, bac, true, {}},
        // On the deck h >= 2 d + hp = 3.8 + 5.8 = 9.6 cm, 96 mm.
        {"too short over the deck", Goujon(1.9, 9.5), Rien, bac, false,
         {"HAUTEURGOUJONINCORRECTE|h = 95 mm < 2 d + hp = 96 mm (EN 1994-1-1 6.6.5.8(1))"}},
        {"hp taken from the deck given", Goujon(1.9, 9.5), Rien, Bac(6.2, 10.1, 5.0), true, {}},
        // Welded through a perpendicular deck: d <= 20 mm; the checks go on, here
        // with 2 d + hp = 4.4 + 5.8 = 10.2 cm, 102 mm.
        {"22 mm through the deck", Goujon(2.2, 12.5), Rien, bac, false,
         {"DGOUJONBACPERPENDICULAIRE|$"}},
        {"22 mm through the deck and too short", Goujon(2.2, 10), Rien, bac, false,
         {"DGOUJONBACPERPENDICULAIRE|$",
          "HAUTEURGOUJONINCORRECTE|h = 100 mm < 2 d + hp = 102 mm (EN 1994-1-1 6.6.5.8(1))"}},
        {"22 mm, deck interrupted", Goujon(2.2, 12.5), [](ProjectData& p) { p.BacInterrompu = -1; },
         bac, true, {}},
        {"22 mm, deck pre-punched", Goujon(2.2, 12.5), [](ProjectData& p) { p.Bac.PrePerce = -1; },
         bac, true, {}},
        {"22 mm, deck parallel", Goujon(2.2, 12.5), [](ProjectData& p) { p.OrientationBac = 0; },
         bac, true, {}},
    };
    VerifierTous(std::begin(cas), std::end(cas));
}

TEST(VerifierConnecteur, NailedConnectorRules) {
    auto sansResistance = Cloue(10.5);
    sansResistance.ResistancesHILTI[3] = 0;
    const BacAcier bac = Bac();                 // r = 8.15 / 5.8 = 1.405
    const BacAcier etroit = Bac(5, 5, 5.8);      // r = 5 / 5.8 = 0.862
    const BacAcier large = Bac(12, 12, 5.8);     // r = 12 / 5.8 = 2.069
    const CasConnecteur cas[] = {
        {"one tabulated resistance missing", sansResistance, Rien, bac, false,
         {"GOUJONNONDEFINI|$"}},
        {"flange 7 mm thick", Cloue(10.5), [](ProjectData& p) { p.Profil.EpaisseurSemelle = 0.7; },
         bac, false, {"HILTIEPAISSEURTROPFAIBLE|$"}},
        {"solid slab", Cloue(10.5), DallePleine, bac, true, {}},
        // 1 < r < 1.8: h - hp = 4.7 >= 3.5 and h / hp = 1.81 >= 1.7.
        {"projection enough", Cloue(10.5), Rien, bac, true, {}},
        // h - hp = 9 - 5.8 = 3.2 < 3.5.
        {"projection short", Cloue(9), Rien, bac, false, {"DEPASSEMENTCONNECTEURINSUFFISANT|$"}},
        // h - hp = 3.7 >= 3.5 but h / hp = 9.5 / 5.8 = 1.638 < 1.7.
        {"projection short against the deck height", Cloue(9.5), Rien, bac, false,
         {"DEPASSEMENTCONNECTEURINSUFFISANT|$"}},
        // r <= 1 asks h - hp >= 5: 4.7 is not enough.
        {"narrow ribs", Cloue(10.5), Rien, etroit, false, {"DEPASSEMENTCONNECTEURINSUFFISANT|$"}},
        // r >= 1.8 asks only h - hp >= 3.5.
        {"wide ribs", Cloue(9.5), Rien, large, true, {}},
        // Higher than a 10 cm slab: both messages, though the projection passes.
        {"higher than the slab on the deck", Cloue(10.5), [](ProjectData& p) { p.EpaisseurDalle = 10; },
         bac, false,
         {"GOUJONPLUSHAUTQUEDALLE|100", "DEPASSEMENTCONNECTEURINSUFFISANT|$"}},
        {"higher than a solid slab", Cloue(10.5),
         [](ProjectData& p) {
             p.TypeDalle = 0;
             p.EpaisseurDalle = 10;
         },
         bac, false, {"GOUJONPLUSHAUTQUEDALLE|100"}},
    };
    VerifierTous(std::begin(cas), std::end(cas));
}

// One zone per entry: length, spacing, rows, orientation.
struct Zone {
    double longueur, espacement;
    int rangees = 1;
    int orientation = 0;
};

ConnexionTravee Repartition(const std::vector<Zone>& zones) {
    ConnexionTravee c;
    c.NombreZones = static_cast<int>(zones.size());
    for (int j = 1; j <= c.NombreZones; ++j) {
        const Zone& z = zones[static_cast<size_t>(j - 1)];
        c.LongueursZones[j] = z.longueur;
        c.EspacementsZones[j] = z.espacement;
        c.NombresRangees[j] = z.rangees;
        c.OrientationsHILTI[j] = z.orientation;
    }
    return c;
}

struct CasRepartition {
    const char* quoi;
    std::function<void(ProjectData&)> modifier;
    std::vector<Zone> zones;
    bool attendu;
    Textes messages;
    int longueur = 1;
};

// The layout check of length `longueur`, with lengths shown in `unite` (0 mm,
// 1 cm, 2 m), in an interactive run unless `automatique`.
bool Repartir(const ProjectData& p, const ConnexionTravee& connexion, int longueur = 1,
              int unite = 0, int automatique = 0) {
    Settings reglages;
    InitialiserUnites(reglages.Unites);
    reglages.Unites.UniteLongueur = unite;
    RunState etat;
    etat.ModeAutomatique = automatique;
    return VerifierRepartitionConnecteurs(p, reglages, etat, connexion, longueur);
}

void VerifierTous(const CasRepartition* debut, const CasRepartition* fin) {
    for (const CasRepartition* c = debut; c != fin; ++c) {
        SCOPED_TRACE(c->quoi);
        KeyedMessageRecorder boites(Cles);
        ProjectData p = Projet();
        c->modifier(p);
        EXPECT_EQ(Repartir(p, Repartition(c->zones), c->longueur), c->attendu);
        EXPECT_EQ(boites.vus(), c->messages);
    }
}

const Textes Repartition_ = {"REPARTITIONCONNECTEURSINCORRECTE|$"};

TEST(VerifierRepartitionConnecteurs, ZoneLengths) {
    const CasRepartition cas[] = {
        {"one zone over the span", Rien, {{600, 20.7}}, true, {}},
        {"main-span zone of 49.9 cm", Rien, {{49.9, 20}, {550.1, 20.7}}, false, Repartition_},
        {"main-span zone of 50 cm", Rien, {{50, 20}, {550, 20.7}}, true, {}},
        // 300.05 + 299.9 = 599.95, within 0.1 cm of 600.
        {"sum within 0.1 cm", Rien, {{300.05, 20.7}, {299.9, 20.7}}, true, {}},
        // 300 + 299.8 = 599.8: 0.2 cm short.
        {"sum 0.2 cm short", Rien, {{300, 20.7}, {299.8, 20.7}}, false, Repartition_},
        {"zone longer than the span", Rien, {{600.2, 20.7}, {-0.2, 20.7}}, false, Repartition_},
        {"three zones", Rien, {{100, 15}, {400, 20.7}, {100, 15}}, true, {}},
        // A cantilever has no 50 cm minimum.
        {"cantilever zone of 40 cm", [](ProjectData& p) { p.Portees[0] = 40; }, {{40, 20}}, true,
         {}, 0},
        {"cantilever layout of the main span's length",
         [](ProjectData& p) { p.Portees[0] = 150; }, {{600, 20.7}}, false, Repartition_, 0},
    };
    VerifierTous(std::begin(cas), std::end(cas));
}

TEST(VerifierRepartitionConnecteurs, ChecksTheLayoutGivenNotTheStoredOne) {
    // The zone dialog checks its edited copy: a wrong copy is refused while the
    // stored layout is right, and a right copy passes while the stored one is wrong.
    KeyedMessageRecorder boites(Cles);
    ProjectData p = Projet();
    p.Connexions[1] = Repartition({{600, 20.7}});
    EXPECT_FALSE(Repartir(p, Repartition({{300, 20.7}, {200, 20.7}})));
    EXPECT_EQ(boites.vus(), Repartition_);
    p.Connexions[1] = Repartition({{300, 20.7}, {200, 20.7}});
    EXPECT_TRUE(Repartir(p, Repartition({{600, 20.7}})));
    EXPECT_EQ(boites.vus(), Textes{});
}

TEST(VerifierRepartitionConnecteurs, LongitudinalSpacing) {
    auto clous = [](ProjectData& p) { p.Connecteur = Cloue(10.5); };
    const CasRepartition cas[] = {
        // Stud 19 mm: 5 d = 9.5 cm (95 mm) to min(6 x 16, 80) = 80 cm (800 mm).
        {"stud at 9 cm", Rien, {{600, 9}}, false, {"ESPACEMENTGOUJONSINCORRECT|(e : 95. mm - 800. mm)"}},
        {"stud at 9.5 cm", Rien, {{600, 9.5}}, true, {}},
        {"stud at 80 cm", Rien, {{600, 80}}, true, {}},
        {"stud at 81 cm", Rien, {{600, 81}}, false, {"ESPACEMENTGOUJONSINCORRECT|(e : 95. mm - 800. mm)"}},
        // 10 cm slab: min(6 x 10, 80) = 60 cm.
        {"stud at 61 cm in a 10 cm slab", [](ProjectData& p) { p.EpaisseurDalle = 10; },
         {{600, 61}}, false, {"ESPACEMENTGOUJONSINCORRECT|(e : 95. mm - 600. mm)"}},
        // Each failing zone shows its box.
        {"two zones too close", Rien, {{300, 9}, {300, 8}}, false,
         {"ESPACEMENTGOUJONSINCORRECT|(e : 95. mm - 800. mm)",
          "ESPACEMENTGOUJONSINCORRECT|(e : 95. mm - 800. mm)"}},
        // Nailed: 10 cm to min(4 x 16, 60) = 60 cm; in a 12 cm slab min(48, 60) = 48 cm.
        {"nailed at 9 cm", clous, {{600, 9}}, false, {"ESPACEMENTGOUJONSINCORRECT|(e : 100. mm - 600. mm)"}},
        {"nailed at 60 cm", clous, {{600, 60}}, true, {}},
        {"nailed at 50 cm in a 12 cm slab",
         [](ProjectData& p) {
             p.Connecteur = Cloue(10.5);
             p.EpaisseurDalle = 12;
         },
         {{600, 50}}, false, {"ESPACEMENTGOUJONSINCORRECT|(e : 100. mm - 480. mm)"}},
    };
    VerifierTous(std::begin(cas), std::end(cas));
}

TEST(VerifierRepartitionConnecteurs, SpacingLimitsInTheDisplayUnit) {
    KeyedMessageRecorder boites(Cles);
    const ProjectData p = Projet();
    EXPECT_FALSE(Repartir(p, Repartition({{600, 9}}), 1, 1));  // cm
    EXPECT_FALSE(Repartir(p, Repartition({{600, 9}}), 1, 2));  // m
    EXPECT_EQ(boites.vus(), (Textes{"ESPACEMENTGOUJONSINCORRECT|(e : 9.5 cm - 80. cm)",
                                    "ESPACEMENTGOUJONSINCORRECT|(e : 0.095 m - 0.8 m)"}));
}

TEST(VerifierRepartitionConnecteurs, RowsAcrossTheFlange) {
    auto largeur = [](double b) { return [b](ProjectData& p) { p.Profil.Largeur = b; }; };
    auto parallele = [](double b) {
        return [b](ProjectData& p) {
            p.Profil.Largeur = b;
            p.OrientationBac = 0;
        };
    };
    const CasRepartition cas[] = {
        // Two 19 mm studs on a deck slab: (1 x 4 + 1) 1.9 + 4 = 13.5 cm of flange.
        {"two rows on 135 mm", largeur(13.5), {{600, 20.7, 2}}, true, {}},
        {"two rows on 134 mm", largeur(13.4), {{600, 20.7, 2}}, false,
         {"ESPACEMENTTRANSVERSALGOUJONS|2"}},
        // In a solid slab: (1 x 2.5 + 1) 1.9 + 4 = 10.65 cm.
        {"two rows in a solid slab on 107 mm",
         [](ProjectData& p) {
             p.TypeDalle = 0;
             p.Profil.Largeur = 10.7;
         },
         {{600, 20.7, 2}}, true, {}},
        {"two rows in a solid slab on 106 mm",
         [](ProjectData& p) {
             p.TypeDalle = 0;
             p.Profil.Largeur = 10.6;
         },
         {{600, 20.7, 2}}, false, {"ESPACEMENTTRANSVERSALGOUJONS|2"}},
        // At most two per rib across the beam, one box for all zones; here the
        // flange takes three rows: (2 x 4 + 1) 1.9 + 4 = 21.1 <= 30 cm.
        {"three rows across the deck", largeur(30), {{300, 20.7, 3}, {300, 20.7, 3}}, false,
         {"NFILESCONNECTEURSLIMITE2|$"}},
        {"three rows along the deck", parallele(30), {{600, 20.7, 3}}, true, {}},
        // Both zones fail on 13 cm; the detail gives the larger row count.
        {"largest failing row count", parallele(13), {{300, 20.7, 3}, {300, 20.7, 2}}, false,
         {"ESPACEMENTTRANSVERSALGOUJONS|3"}},
        {"three rows across the deck on a narrow flange", largeur(13.5), {{600, 20.7, 3}}, false,
         {"NFILESCONNECTEURSLIMITE2|$", "ESPACEMENTTRANSVERSALGOUJONS|3"}},
    };
    VerifierTous(std::begin(cas), std::end(cas));
}

TEST(VerifierRepartitionConnecteurs, NailedRowsAcrossTheFlange) {
    auto cas_ = [](int typeDalle, double b, double hp, int orientation) {
        return [=](ProjectData& p) {
            p.Connecteur = Cloue(10.5);
            p.TypeDalle = typeDalle;
            p.Profil.Largeur = b;
            p.Bac.Hauteur = hp;
            p.OrientationBac = orientation;
        };
    };
    const CasRepartition cas[] = {
        // Across the deck, b0 / e = 8.15 / 20.7 = 0.394 <= 0.6: pitch 10 cm, two
        // rows need 1 x 10 + 3 = 13 cm.
        {"deck across, 13 cm", cas_(2, 13, 5.8, 1), {{600, 20.7, 2}}, true, {}},
        {"deck across, 12.9 cm", cas_(2, 12.9, 5.8, 1), {{600, 20.7, 2}}, false,
         {"ESPACEMENTTRANSVERSALGOUJONS|2"}},
        // Deck along the beam and 5 cm high: pitch 5 cm, 1 x 5 + 3 = 8 cm; a
        // flange under 10 cm still refuses two rows.
        {"low deck along, 10 cm", cas_(2, 10, 5, 0), {{600, 20.7, 2}}, true, {}},
        {"low deck along, 9.9 cm", cas_(2, 9.9, 5, 0), {{600, 20.7, 2}}, false,
         {"ESPACEMENTTRANSVERSALGOUJONS|2"}},
        // Solid slab: pitch 5 cm, three rows need 2 x 5 + 3 = 13 cm.
        {"solid slab, three rows on 13 cm", cas_(0, 13, 5.8, 1), {{600, 20.7, 3}}, true, {}},
        {"solid slab, three rows on 12 cm", cas_(0, 12, 5.8, 1), {{600, 20.7, 3}}, false,
         {"ESPACEMENTTRANSVERSALGOUJONS|3"}},
        // Under 10 cm the loop stops at the first zone with rows: N = 2 though a
        // later zone has three.
        {"flange under 10 cm", cas_(0, 9.5, 5.8, 1), {{300, 20.7, 2}, {300, 20.7, 3}}, false,
         {"ESPACEMENTTRANSVERSALGOUJONS|2"}},
        {"unknown orientation", cas_(0, 20, 5.8, 1), {{600, 20.7, 1, 2}}, false,
         {"ORIENTATIONCONNECTEURNONRECONNUE|?"}},
        {"transverse orientation", cas_(0, 20, 5.8, 1), {{600, 20.7, 1, 1}}, true, {}},
    };
    VerifierTous(std::begin(cas), std::end(cas));
}

// A deck of no height or of no rib pitch under the rules of a nailed connector
// is a division by zero that goes up to the caller's handler.
TEST(ConnectorChecks, NailedConnectorOnADeckWithoutHeightOrPitchGoesToTheCaller) {
    auto numeroErreur = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    KeyedMessageRecorder boites(Cles);
    ProjectData p = Projet();
    p.Connecteur = Cloue(10.5);
    EXPECT_EQ(numeroErreur([&] { VerifierConnecteur(p, p.Connecteur, Bac(6.2, 10.1, 0)); }),
              ErrorNumber::DivisionByZero);
    p.Profil.Largeur = 20;
    p.Bac.Entraxe = 0;
    EXPECT_EQ(numeroErreur([&] { Repartir(p, Repartition({{600, 20.7, 2}})); }),
              ErrorNumber::DivisionByZero);
    EXPECT_EQ(boites.vus(), Textes{});
}

TEST(VerifierRepartitionConnecteurs, UnattendedRunShowsNoTransverseBox) {
    KeyedMessageRecorder boites(Cles);
    ProjectData p = Projet();
    p.Profil.Largeur = 13.4;
    EXPECT_FALSE(Repartir(p, Repartition({{600, 20.7, 2}}), 1, 0, -1));
    EXPECT_EQ(boites.vus(), Textes{});
}

}  // namespace
}  // namespace zel
