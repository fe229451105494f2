// Every number of the project file read against a range, walked over the
// shipped examples: a value just beyond either bound is refused naming its
// line and the range, the bound itself is admitted and reads back. Then the
// damaged copies of the examples that were designed with an absurd value.

#include "core/ProjectFields.h"
#include "core/ProjectFile.h"
#include "core/TextFile.h"

#include "ProjectFileProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace zel;
using zel::test::Program;

namespace {

// What reading the lines as a project file gave: whether it was read, the
// fields read against a range and the message shown ("" when none).
struct Reading {
    bool read;
    std::vector<ChampLu> fields;
    std::string message;
};

Reading read(Program& program, const std::vector<std::string>& lines) {
    program.ui.messages.clear();
    const std::string path = program.dir.file("project.ZEL");
    writeTextLines(path, lines);
    ProjectData p;
    Reading r{false, {}, ""};
    r.read = LireZEL(path, p, program.settings, program.state, program.newProject(), &r.fields);
    if (!program.ui.messages.empty())
        r.message = program.ui.messages.back().text;
    return r;
}

std::vector<std::string> shippedExamples() {
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) + "/examples/projects"))
        if (e.path().extension() == ".ZEL")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> exampleLines(const std::string& name) {
    return readTextLines(std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + name);
}

std::string text(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.9g", v);
    return s;
}

// The lines with the number of `field` replaced by `value`.
std::vector<std::string> with(std::vector<std::string> lines, const ChampLu& field,
                              const std::string& value) {
    lines.at(field.ligne - 1).replace(field.colonne, field.longueur, value);
    return lines;
}

// The value just beyond a bound: the next whole number for a count or a code.
double beyond(double bound, double direction, bool whole) {
    if (whole)
        return bound + direction;
    return bound + direction * (std::fabs(bound) * 1e-6 + 1e-6);
}

bool wholeField(const ChampLu& f) {
    return f.plage.min == std::floor(f.plage.min) && f.plage.max == std::floor(f.plage.max) &&
           f.valeur == std::floor(f.valeur);
}

TEST(ProjectFields, EveryShippedExampleReadsWithEveryFieldInItsRange) {
    for (const std::string& name : shippedExamples()) {
        SCOPED_TRACE(name);
        Program program;
        const Reading r = read(program, exampleLines(name));
        EXPECT_TRUE(r.read);
        EXPECT_EQ(r.message, "");
        EXPECT_GT(r.fields.size(), 20u);
        for (const ChampLu& f : r.fields)
            EXPECT_TRUE(f.plage.admet(f.valeur)) << f.plage.attendu() << " line " << f.ligne;
    }
}

// The lines of a composite example saved with a nailed connector: no
// shipped example has one, and its resistances and orientations are read
// only then.
std::vector<std::string> nailedConnectorProject() {
    Program program;
    ProjectData p;
    EXPECT_TRUE(LireZEL(std::string(ZEL_SOURCE_DIR) + "/examples/projects/Composite_cantilever.ZEL",
                        p, program.settings, program.state, program.newProject()));
    p.Connecteur.NomConnecteur = "HILTI X-HVB 110";
    for (int i = 1; i <= 4; ++i)
        p.Connecteur.ResistancesHILTI[i] = 2000 + 100 * i;
    for (ConnexionTravee& z : p.Connexions)
        for (int i = 1; i <= 3; ++i)
            z.OrientationsHILTI[i] = i % 2;
    const std::string path = program.dir.file("nailed.ZEL");
    EXPECT_TRUE(EcrireZEL(path, p, program.settings, program.state));
    return readTextLines(path);
}

// Each kind of field once per project (the first of its kind), both bounds:
// the shipped examples and one saved with a nailed connector.
TEST(ProjectFields, EveryFieldBeyondItsRangeIsRefusedWithItsLineAndItsBoundReadsBack) {
    std::vector<std::pair<std::string, std::vector<std::string>>> projects;
    for (const std::string& name : shippedExamples())
        projects.emplace_back(name, exampleLines(name));
    projects.emplace_back("a nailed connector", nailedConnectorProject());
    size_t walked = 0;
    std::set<std::string> kinds;
    for (const auto& [name, lines] : projects) {
        Program program;
        const std::vector<ChampLu> fields = read(program, lines).fields;
        std::set<std::tuple<std::string, double, double>> seen;
        for (size_t k = 0; k < fields.size(); ++k) {
            const ChampLu& f = fields[k];
            if (!seen.insert({f.plage.quoi, f.plage.min, f.plage.max}).second)
                continue;
            ++walked;
            kinds.insert(f.plage.quoi);
            // Integer fields are whole-number codes or counts: a value beyond
            // them is the next whole number.
            const bool whole = wholeField(f);
            for (const double direction : {-1.0, 1.0}) {
                const double bound = direction < 0 ? f.plage.min : f.plage.max;
                SCOPED_TRACE(name + ", line " + std::to_string(f.ligne) + ", " +
                             f.plage.attendu() + ", bound " + text(bound));
                const Reading refused =
                    read(program, with(lines, f, text(beyond(bound, direction, whole))));
                EXPECT_FALSE(refused.read);
                EXPECT_NE(refused.message.find(" at line " + std::to_string(f.ligne) + ": " +
                                               f.plage.attendu() + " was expected"),
                          std::string::npos)
                    << refused.message;
                // The bound itself is admitted where it stands: a field read
                // after it may then be refused by a rule it bounds (a zone of
                // 0 cm holds no 43 studs), never this one.
                const Reading admitted = read(program, with(lines, f, text(bound)));
                EXPECT_EQ(admitted.message.find(" at line " + std::to_string(f.ligne) + ":"),
                          std::string::npos)
                    << admitted.message;
                ASSERT_GT(admitted.fields.size(), k);
                EXPECT_EQ(admitted.fields[k].ligne, f.ligne);
                EXPECT_NEAR(admitted.fields[k].valeur, bound, std::fabs(bound) * 1e-12);
            }
        }
    }
    EXPECT_GT(walked, 100u);
    // The codes of the dialogs' choices, each walked somewhere.
    for (const PlagePhysique& code :
         {Plages::TypePoutre, Plages::TypeDalle, Plages::OrientationBac, Plages::TypeEtaiement,
          Plages::TypeMaintien, Plages::OrientationConnecteur, Plages::OrigineMateriau,
          Plages::ConfigProtection, Plages::RangeesConnecteurs, Plages::NombreEtais,
          Plages::NombreBarresEnrobage, Plages::ResistanceConnecteur})
        EXPECT_EQ(kinds.count(code.quoi), 1u) << code.quoi;
}

// The reader and the data check's walk each say which range a field takes:
// over the shipped examples and one with a nailed connector, the walk of the
// project read lists, in order, the fields the reader held to a range, with
// the same range and value. A reader's field may be missing from the walk
// only when its range is one of those named below; a walk's field may differ
// from the reader's only as named below.
TEST(ProjectFields, TheDataCheckHoldsEachFieldToTheRangeTheReaderHeldItTo) {
    // Bounded by a keyed check of the data check with the same range: the
    // slab widths, the deck (the values it could not save), the loads.
    const std::set<std::string> keyedChecks = {
        Plages::LargeurDalle.quoi, Plages::DimensionBac.quoi, Plages::EpaisseurBac.quoi,
        Plages::MasseBac.quoi, Plages::Charge.quoi};
    // Not walked, and held by no keyed check to the file's range that this
    // test could find (the profile, slab, bars, connector, concrete density,
    // factors and fire data are checked on their own terms, if at all). The
    // deck's fy and the connector's fy take "a yield strength" too.
    const std::set<std::string> notWalked = {
        Plages::EpaisseurDalle.quoi,      Plages::PoidsDalle.quoi,
        Plages::LimiteElastique.quoi,     Plages::EpaisseurProfil.quoi,
        Plages::DimensionProfil.quoi,     Plages::LongueurPlat.quoi,
        Plages::DiametreBarre.quoi,       Plages::PositionDansSection.quoi,
        Plages::PoidsVolumiqueBeton.quoi, Plages::DimensionConnecteur.quoi,
        Plages::ResistanceConnecteur.quoi, Plages::Psi.quoi,
        Plages::Temperature.quoi,         Plages::NombreBarres.quoi,
        Plages::EpaisseurProduit.quoi,    Plages::EpaisseurFlocage.quoi,
        Plages::EpaisseurPeinture.quoi,   Plages::EpaisseurCaisson.quoi,
        Plages::ChaleurSpecifique.quoi,   Plages::Conductivite.quoi,
        Plages::MasseVolumique.quoi,      Plages::FacteurCombinaison.quoi};
    // The data check's own rules, tighter than a file so that such a file
    // still opens and is put right in its dialog: the restraints on the
    // supports, a stud's fu no lower than its fy. Their range lies within the
    // reader's. A restraint count is read as a count, with no range.
    // The range the reader holds each to, or none.
    const auto tighter = [](const std::string& nom) -> const PlagePhysique* {
        if (nom.find(".PositionsMaintiens(") != std::string::npos)
            return &Plages::PositionMaintien;
        if (nom.find(".TypesMaintiens(") != std::string::npos)
            return &Plages::TypeMaintien;
        return nom == "Connecteur.FuConnecteur" ? &Plages::LimiteElastique : nullptr;
    };
    const auto countOnly = [](const std::string& nom) {
        return nom.find(".NombreMaintiens") != std::string::npos;
    };

    const auto notInTheWalk = [&](const ChampLu& f) {
        return keyedChecks.count(f.plage.quoi) + notWalked.count(f.plage.quoi) > 0;
    };

    std::vector<std::pair<std::string, std::vector<std::string>>> projects;
    for (const std::string& name : shippedExamples())
        projects.emplace_back(name, exampleLines(name));
    projects.emplace_back("a nailed connector", nailedConnectorProject());
    for (const auto& [name, lines] : projects) {
        SCOPED_TRACE(name);
        Program program;
        const std::string path = program.dir.file("project.ZEL");
        writeTextLines(path, lines);
        ProjectData p;
        std::vector<ChampLu> read;
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject(), &read));
        const std::vector<ChampAvecPlage> walked = ChampsAvecPlage(p);
        const bool nailed = p.Connecteur.NomConnecteur.find("HILTI") != std::string::npos;
        size_t k = 0;
        for (const ChampAvecPlage& w : walked) {
            SCOPED_TRACE(w.nom + ", " + w.plage.attendu());
            if (countOnly(w.nom))
                continue;
            // A nailed connector's fu is read, then set to 0 with its fy.
            const bool readThenCleared = nailed && w.nom == "Connecteur.FuConnecteur";
            const auto same = [&](const ChampLu& f) {
                const PlagePhysique* plain = tighter(w.nom);
                const PlagePhysique& expected = plain ? *plain : w.plage;
                return std::string(f.plage.quoi) == expected.quoi &&
                       f.plage.min == expected.min && f.plage.max == expected.max &&
                       expected.min <= w.plage.min && w.plage.max <= expected.max &&
                       (f.valeur == w.valeur || readThenCleared);
            };
            while (k < read.size() && !same(read[k])) {
                const ChampLu& f = read[k];
                EXPECT_TRUE(notInTheWalk(f))
                    << "line " << f.ligne << ": " << f.plage.attendu() << ", not walked";
                ++k;
            }
            ASSERT_LT(k, read.size()) << "walked, not read with this range";
            ++k;
        }
        for (; k < read.size(); ++k)
            EXPECT_TRUE(notInTheWalk(read[k]))
                << "line " << read[k].ligne << ": " << read[k].plage.attendu() << ", not walked";
    }
}

// The dialogs' own bounds, saved and opened again: the slab dialog's bars
// (0.2 to 5 %, 1 to 20 cm, whatever the slab's 8 cm), the materials dialog's
// shrinkage (700 x 1E-6), humidity (10 %) and bar strength (8000 daN/cm2), a
// free stud typed with fu below fy, four rows at four rib pitches, twelve
// restraints on the main span and four on a cantilever, three props, three
// encasement bars at a position, a commercial product on four faces.
TEST(ProjectFields, WhatTheDialogsWriteOpensAgain) {
    Program program;
    const std::string example =
        std::string(ZEL_SOURCE_DIR) + "/examples/projects/Composite_cantilever.ZEL";
    ProjectData p;
    ASSERT_TRUE(LireZEL(example, p, program.settings, program.state, program.newProject()));
    p.EpaisseurDalle = 8;
    p.PourcentageArmatures = 5;
    p.PositionArmatures = 20;
    p.RetraitBeton = 700;
    p.HumiditeRelative = 10;
    p.FyArmatures = 8000;
    p.Connecteur.FyConnecteur = 5000;
    p.Connecteur.FuConnecteur = 4000;
    // 4 x 20.7 = 82.8 cm: Int(750 / 82.8 - 0.51) + 1 = 9 and Int(200 / 82.8 - 0.51) + 1 = 2
    // studs a row, as the connection dialog counts them.
    for (int l : {1, 2}) {
        ConnexionTravee& z = p.Connexions[l];
        z.NombreZones = 1;
        z.LongueursZones[1] = p.Portees[l];
        z.EspacementsZones[1] = 4 * p.Bac.Entraxe;
        z.NombresRangees[1] = 4;
        z.NombresConnecteurs[1] = l == 1 ? 9 : 2;
    }
    p.MaintienContinu = 0;
    for (int l : {1, 2}) {
        MaintiensTravee& m = p.Maintiens[l];
        m.NombreMaintiens = l == 1 ? 12 : 4;
        for (int j = 1; j <= m.NombreMaintiens; ++j) {
            m.PositionsMaintiens[j] = (j - 1) / double(m.NombreMaintiens - 1);
            m.TypesMaintiens[j] = j == 1 || j == m.NombreMaintiens ? 2 : j % 3 - 1;
        }
    }
    p.Maintiens[2].TypesMaintiens[4] = 0;  // the free end of the cantilever
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 3;
    p.PoutreEnrobee = 1;
    p.ArmaturesPoutre.NombresLitInferieur[0] = 3;
    ParametresFeu& f = p.DonneesFeu;
    f.CalculFeu = 1;
    f.OrigineMateriau = 1;
    f.ConfigProtection = 1;
    f.CoefficientConvection = 25;
    const std::string path = program.dir.file("saved.ZEL");
    ASSERT_TRUE(EcrireZEL(path, p, program.settings, program.state));
    ProjectData q;
    std::vector<ChampLu> fields;
    EXPECT_TRUE(LireZEL(path, q, program.settings, program.state, program.newProject(), &fields));
    EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.front().text;
    EXPECT_DOUBLE_EQ(q.PositionArmatures, 20);
    EXPECT_EQ(q.Connexions[1].NombresConnecteurs[1], 9);
    EXPECT_EQ(q.Maintiens[1].NombreMaintiens, 12);
    EXPECT_EQ(q.ArmaturesPoutre.NombresLitInferieur[0], 3);
    EXPECT_DOUBLE_EQ(q.Connecteur.FuConnecteur, 4000);
}

// A damaged copy of a shipped example: each change replaces the line
// `offset` lines after the first line equal to `anchor`, which must hold `was`.
struct Change {
    const char* anchor;
    int offset;
    const char* was;
    const char* now;
};

// Values designed before as they stood, each beside "satisfied": now refused
// with the line of the last change.
TEST(ProjectFields, DamagedExamplesDesignedBeforeAreRefusedWithTheirLine) {
    const char* deck = "Composite_deck_unpropped.ZEL";
    const char* invalid = "Invalid procedure call or argument at line <n>: ";
    struct Case {
        const char* name;
        const char* example;
        std::vector<Change> changes;
        std::string expected;  // the reason after the file and `invalid`, <n> the line
    } cases[] = {
        // Printed "parallel" but given no parallel-deck reduction of its studs.
        {"deck orientation 2", deck, {{"Plankor_60 0.75 Ostravik", 9, "    1", "    2"}},
         "a deck orientation (0 parallel, 1 perpendicular) from 0 to 1 was expected, not \"2\""},
        {"deck orientation -1", deck, {{"Plankor_60 0.75 Ostravik", 9, "    1", "   -1"}},
         "a deck orientation (0 parallel, 1 perpendicular) from 0 to 1 was expected, not \"-1\""},
        // A product named beside the generic curves.
        {"protection origin 2", "Composite_fire_spray.ZEL", {{"R60", 1, " 0 ", " 2 "}},
         "a protection origin (0 generic material, 1 commercial product) from 0 to 1 was "
         "expected, not \"2\""},
        // Grade steps: fu below fy, and fy above the nominal value of S355.
        {"fy 470 and fu 355 in a step of S355", deck,
         {{"EN 10025-2", 5, "        0.300000,      355.000000,      470.000000",
           "        0.300000,      355.000000,      355.000000"},
          {"EN 10025-2", 6, "        1.600000,      345.000000,      470.000000",
           "        1.600000,      470.000000,      355.000000"}},
         "a step yield strength from 0 to 355 N/mm2 was expected, not \"470.000000\""},
        {"fu 340 below fy 345", deck,
         {{"EN 10025-2", 6, "        1.600000,      345.000000,      470.000000",
           "        1.600000,      345.000000,      340"}},
         "a step tensile strength (at least its fy) from 345 to 2000 N/mm2 was expected, not "
         "\"340\""},
        {"fy 2000 under S355", deck,
         {{"EN 10025-2", 5, "        0.300000,      355.000000,      470.000000",
           "        0.300000,      2000,      2000"}},
         "a step yield strength from 0 to 355 N/mm2 was expected, not \"2000\""},
        // 100 bars of 50 mm in a chamber of an HE 280 B.
        {"100 encasement bars", "Steel_encased_fire.ZEL",
         {{"Armatures de la poutre partiellement enrobée", 7, "        1.600000    1",
           "        5.000000  100"}},
         "an encasement bar count at one position from 0 to 3 was expected, not \"100\""},
        // The connection: a negative degree of connection, counts no zone holds.
        {"-1 connector rows", deck, {{"SD 19x100", 8, "     1", "    -1"}},
         "a connector row count from 1 to 4 was expected, not \"-1\""},
        {"-43 studs", deck, {{"SD 19x100", 9, "    43", "   -43"}},
         "a connector count of a zone from 0 to 44 was expected, not \"-43\""},
        // 900 cm at 20.7 cm: 43 spacings, 44 studs a row at most.
        {"1000 studs", deck, {{"SD 19x100", 9, "    43", "  1000"}},
         "a connector count of a zone from 0 to 44 was expected, not \"1000\""},
        // Propping.
        {"-3 props", "SlimFloor_GWX_fire.ZEL", {{"Etaiement", 2, "     1", "    -3"}},
         "a prop count from 0 to 3 was expected, not \"-3\""},
        {"propping kind 7", deck, {{"Etaiement", 1, "     0", "     7"}},
         "a propping kind (0 none, 1 full, 2 props) from 0 to 2 was expected, not \"7\""},
        // Restraints dropped without a word.
        {"restraint kind 9", "Composite_cantilever.ZEL",
         {{"Maintien latéraux", 3, "        0.00000000     2", "        0.00000000     9"}},
         "a restraint kind (-1 bottom flange, 0 none, 1 top flange, 2 both flanges) from -1 to 2 "
         "was expected, not \"9\""},
        {"restraint at 5 L", "Composite_cantilever.ZEL",
         {{"Maintien latéraux", 4, "        1.00000000     2", "        5.00000000     2"}},
         "a restraint position on its length from 0 to 1 L was expected, not \"5.00000000\""},
        // "Division by zero" before.
        {"slab kind 5", deck, {{"Dalle", 2, "    2", "    5"}},
         "a slab kind (0 solid, 1 plank, 2 deck, 3 haunch, 4 precast units) from 0 to 4 was "
         "expected, not \"5\""},
        {"slab kind -1", deck, {{"Dalle", 2, "    2", "   -1"}},
         "a slab kind (0 solid, 1 plank, 2 deck, 3 haunch, 4 precast units) from 0 to 4 was "
         "expected, not \"-1\""},
        {"beam type 7", deck, {{"Paramètres généraux", 1, "    2", "    7"}},
         "a beam type (1 steel, 2 composite, 3 to 6 slim-floor) from 1 to 6 was expected, not "
         "\"7\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = exampleLines(c.example);
        size_t at = 0;
        for (const Change& change : c.changes) {
            const auto anchor = std::find(lines.begin(), lines.end(), std::string(change.anchor));
            ASSERT_NE(anchor, lines.end()) << change.anchor;
            at = static_cast<size_t>(anchor - lines.begin() + change.offset);
            ASSERT_EQ(lines.at(at), change.was);
            lines.at(at) = change.now;
        }
        Program program;
        const Reading r = read(program, lines);
        EXPECT_FALSE(r.read);
        std::string expected =
            zel::test::refusal(program.dir.file("project.ZEL"), invalid + c.expected);
        expected.replace(expected.find("<n>"), 3, std::to_string(at + 1));
        EXPECT_EQ(r.message, expected);
    }
}

// A support of the main span left free, its restraint moved off it, or a span
// with one restraint: the buckling model cannot be solved ("Problem in solving
// Mcr"), and the data check refuses it; the project still opens, with what it
// holds, for the restraint dialog to put right (adding or removing a
// restraint puts both flanges back on the supports).
TEST(ProjectFields, RestraintsTheDataCheckRefusesStillOpen) {
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"a support left free",
         {"Maintien latéraux", 6, "        0.00000000     2", "        0.00000000     0"}},
        {"a support's restraint at mid-span",
         {"Maintien latéraux", 7, "        1.00000000     2", "        0.50000000     2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = exampleLines("Steel_LTB_supports.ZEL");
        const auto anchor = std::find(lines.begin(), lines.end(), std::string(c.change.anchor));
        ASSERT_NE(anchor, lines.end());
        std::string& line = lines.at(static_cast<size_t>(anchor - lines.begin() + c.change.offset));
        ASSERT_EQ(line, c.change.was);
        line = c.change.now;
        Program program;
        const Reading r = read(program, lines);
        EXPECT_TRUE(r.read);
        EXPECT_EQ(r.message, "");
    }
}

}  // namespace
