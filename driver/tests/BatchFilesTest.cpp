// The batch input and output records: the designation of a profile brought to
// the catalogue's naming, a record read into a new project (its geometry,
// section, slab, studs, loads and combinations worked out by hand from the
// record), the records refused, and the output record with its masks.

#include "driver/BatchFiles.h"

#include "core/BinaryFile.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "driver/BatchCatalogues.h"
#include "core/tests/TestSupport.h"
#include "driver/tests/BatchCatalogueFixture.h"
#include "driver/tests/DriverFixtures.h"
#include "mechanics/Materials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace zel {
namespace {

TEST(ProfileName, TakesTheDesignationToTheNamingOfTheSectionCatalogue) {
    const std::pair<const char*, const char*> cas[] = {
        {"IPEA 300", "IPE A 300"},   {"ipea300", "IPE A 300"},  {"IPE A 300", "IPE A 300"},
        {"HEA300", "HE 300 A"},      {"hea 300", "HE 300 A"},   {"HE 300 A", "HE 300 A"},
        {"HEB300", "HE 300 B"},      {"HE 300 B", "HE 300 B"},  {"HEM 300", "HE 300 M"},
        // EN 10365 names the lightest HE series HE AA.
        {"HEAA300", "HE 300 AA"},    {"HE AA 300", "HE 300 AA"}, {"HE 300 AA", "HE 300 AA"},
        {"HL 1000 B", "HL 1000 B"},  {"HE 300", "HE 300"},      {"IPE 300", "IPE 300"},
        {"  IPE    300  ", "IPE 300"}, {"UPE  200", "UPE 200"},  {"", ""},
        // A no-break space is a blank here too.
        {"IPE\xC2\xA0" "300", "IPE 300"}, {"UPE\xC2\xA0 \t200", "UPE 200"},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(NormaliserNomProfil(texte), attendu) << texte;
}

// A composite beam of 6 m, IPE 300 in S235 under a 12 cm slab on a deck of
// 207 mm rib pitch, two studs of 19 mm in every rib; the fields by number.
std::map<int, std::string> enregistrementMixte() {
    return {{1, "Poutre mixte 1"}, {2, "2"},  {3, "1"},  {4, "6.0"},  {5, "1.5"},
            {6, "1.2"},  {7, " S235 "}, {8, "ipe 300"}, {9, "12"}, {10, "C25/30"},
            {11, "1"},   {12, "Deck 60"}, {13, "0"}, {14, "62"}, {15, "101"},
            {16, "207"}, {17, "58"}, {18, "1"}, {19, "2 PHI 19/1 ONDE"}, {20, "15"},
            {21, "0"},   {22, "0"},  {23, "500"}, {24, "300"}, {25, "800"}, {26, "75"},
            {27, "1.35"}, {28, "1.5"}, {29, "1.0"}, {30, "1.1"}, {31, "1.5"}, {32, "1.25"},
            {33, "1.0"}};
}

// The record's lines: items 14 to 17, 23 to 26 and 27 to 33 share a line each.
std::vector<std::string> lignes(const std::map<int, std::string>& champs) {
    std::vector<std::string> l;
    auto groupe = [&](int de, int a) {
        std::string s;
        for (int i = de; i <= a; ++i)
            s += (i == de ? "" : ",") + champs.at(i);
        l.push_back(s);
    };
    for (int i = 1; i <= 33;) {
        const int fin = i == 14 ? 17 : i == 23 ? 26 : i == 27 ? 33 : i;
        groupe(i, fin);
        i = fin + 1;
    }
    return l;
}

// A record titled "Next" after `texte`: the record before it ends where it
// begins, whatever it holds.
void ajouterSuivant(std::vector<std::string>& texte) {
    std::map<int, std::string> champs = enregistrementMixte();
    champs[1] = "Next";
    const std::vector<std::string> suivant = lignes(champs);
    texte.insert(texte.end(), suivant.begin(), suivant.end());
}

class BatchRecord : public ::testing::Test {
protected:
    void SetUp() override {
        essai::ecrireCataloguesLot(dossier.folder());
        app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
    }

    LectureVDX lecture(const std::vector<std::string>& texte) {
        LectureSequentielle in(texte);
        return LireVDX(in, app.project, app.run, titre);
    }
    bool lire(const std::vector<std::string>& texte) {
        return lecture(texte).issue == IssueLectureVDX::Accepte;
    }
    bool lire(const std::map<int, std::string>& champs) { return lire(lignes(champs)); }

    // The composite record with some of its fields replaced, followed by a
    // record "Next": `suivante` receives the line read after the record.
    LectureVDX lectureSuivie(const std::map<int, std::string>& changes, int typePoutre,
                             std::string& suivante) {
        app = essai::projetMixte();
        app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
        std::map<int, std::string> champs = enregistrementMixte();
        champs[2] = std::to_string(typePoutre);
        for (const auto& [i, v] : changes)
            champs[i] = v;
        std::vector<std::string> texte = lignes(champs);
        ajouterSuivant(texte);
        LectureSequentielle in(texte);
        const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
        suivante = in.ligne();
        return lu;
    }
    LectureVDX lectureAvec(const std::map<int, std::string>& changes, int typePoutre = 2) {
        std::string suivante;
        return lectureSuivie(changes, typePoutre, suivante);
    }
    bool lireAvec(std::map<int, std::string> changes, int typePoutre = 2) {
        return lectureAvec(std::move(changes), typePoutre).issue == IssueLectureVDX::Accepte;
    }

    essai::LangueEssai langue;
    test::ScratchFolder dossier;
    Application app = essai::projetMixte();
    std::string titre;
};

TEST_F(BatchRecord, ACompositeRecordSetsTheBeamOfItsFields) {
    ASSERT_TRUE(lire(enregistrementMixte()));
    const ProjectData& p = app.project;
    EXPECT_EQ(titre, "Poutre mixte 1");
    EXPECT_EQ(p.TypePoutre, 2);
    EXPECT_EQ(p.PoutreEnrobee, FlagFalse);
    EXPECT_EQ(p.NombreTravees, 1);
    EXPECT_EQ(p.Portees[0], 0);
    EXPECT_EQ(p.Portees[1], 600);
    EXPECT_EQ(p.Portees[2], 0);
    EXPECT_EQ(p.AbscisseCoupe, 300);
    EXPECT_EQ(p.LargeursDisponibles[0], 150);
    EXPECT_EQ(p.LargeursDisponibles[1], 150);
    EXPECT_FLOAT_EQ(p.LargeursParticipantes[0], 60);  // 1.2 m / 2, below 150 / 2
    EXPECT_FLOAT_EQ(p.LargeursParticipantes[1], 60);

    // The grade's steps of EN 1993-1-1 Table 3.1: 235 N/mm2 up to 40 mm.
    EXPECT_EQ(p.Profil.Nuance, "S235");
    EXPECT_EQ(LimiteElastiqueNuance(p.Profil, 1.07, 0), 2350);
    EXPECT_EQ(LimiteElastiqueNuance(p.Profil, 5.0, 0), 2150);
    EXPECT_EQ(p.Profil.Serie, "IPE");
    EXPECT_EQ(p.Profil.Nom, "IPE 300");
    EXPECT_FLOAT_EQ(p.Profil.Hauteur, 30);
    EXPECT_FLOAT_EQ(p.Profil.EpaisseurAme, 0.71);
    EXPECT_FLOAT_EQ(p.Profil.LargeurSemelleSuperieure, 15);

    EXPECT_EQ(p.EpaisseurDalle, 12);
    EXPECT_EQ(p.BetonDalle, "C25/30");
    EXPECT_EQ(p.Bac.Nom, "Deck 60");
    EXPECT_EQ(p.Bac.PrePerce, FlagFalse);
    EXPECT_FLOAT_EQ(p.Bac.LargeurB1, 6.2);
    EXPECT_FLOAT_EQ(p.Bac.LargeurB2, 10.1);
    EXPECT_FLOAT_EQ(p.Bac.Entraxe, 20.7);
    EXPECT_FLOAT_EQ(p.Bac.Hauteur, 5.8);
    EXPECT_EQ(p.OrientationBac, 1);
    EXPECT_EQ(p.TypeDalle, 2);
    EXPECT_EQ(p.EpaisseurPredalle, 0);
    EXPECT_EQ(p.PourcentageArmatures, 0.4);
    EXPECT_EQ(p.PositionArmatures, 4);
    EXPECT_EQ(p.Renfort.RenfortPresent, FlagFalse);

    // Studs of 19 mm under 12 - 1.5 cm: the 100 mm stud; one per rib of
    // 20.7 cm, Int(600 / 20.7 - 0.51) + 1 = 29 rows of two.
    const ConnexionTravee& z = p.Connexions[1];
    EXPECT_EQ(z.NombreZones, 1);
    EXPECT_EQ(z.LongueursZones[1], 600);
    EXPECT_EQ(z.NombresRangees[1], 2);
    EXPECT_FLOAT_EQ(z.EspacementsZones[1], 20.7);
    EXPECT_EQ(z.NombresConnecteurs[1], 29);
    EXPECT_FLOAT_EQ(p.Connecteur.DiametreConnecteur, 1.9);
    EXPECT_FLOAT_EQ(p.Connecteur.HauteurConnecteur, 10);
    EXPECT_EQ(p.Connecteur.FyConnecteur, 3500);
    EXPECT_EQ(p.Connecteur.FuConnecteur, 4500);

    EXPECT_EQ(p.Etaiement.TypeEtaiement, 0);
    EXPECT_EQ(p.Etaiement.NombreEtais[1], 0);
    EXPECT_EQ(app.run.CalculDeversementSimplifie, FlagFalse);

    // Loads in daN/cm (daN/m / 100). G1 is the slab weight, over the mean
    // width of 150 cm; line load 1 holds the beam's own weight, as the
    // dialogs leave it: IPE 300 of (30 - 2 x 1.07) 0.71 + 2 x 15 x 1.07 +
    // 0.8584 x 1.5^2 = 53.81 cm2, 42.24 kg/m x 0.981 = 41.4 daN/m.
    const CasDeCharges& g = p.Chargements[1];
    EXPECT_EQ(g.CasActif, FlagTrue);
    EXPECT_NEAR(g.QoLineiques(1, 1), 0.414, 1e-6);
    EXPECT_NEAR(g.QeLineiques(1, 1), 0.414, 1e-6);
    EXPECT_EQ(g.XoLineiques(1, 1), 0);
    EXPECT_EQ(g.XeLineiques(1, 1), 600);
    EXPECT_FLOAT_EQ(g.ChargesSurfaciques(1, 1), 5.0 / 150);
    EXPECT_FLOAT_EQ(g.QoLineiques(1, 2), 3);
    EXPECT_EQ(g.QoLineiques(1, 3), 0);
    EXPECT_EQ(g.XeLineiques(1, 3), 600);
    EXPECT_EQ(g.XeLineiques(0, 1), 0);
    const CasDeCharges& q = p.Chargements[2];
    EXPECT_EQ(q.CasActif, FlagTrue);
    EXPECT_FLOAT_EQ(q.Psi0, 0.7);
    EXPECT_FLOAT_EQ(q.QoLineiques(1, 1), 8);
    EXPECT_EQ(p.Chargements[3].CasActif, FlagFalse);
    EXPECT_FLOAT_EQ(p.ChargeConstruction, 0.75 / 150);

    const CoefficientsPartiels& k = p.Coefficients;
    EXPECT_FLOAT_EQ(k.GammaGSup, 1.35);
    EXPECT_FLOAT_EQ(k.GammaQ, 1.5);
    EXPECT_FLOAT_EQ(k.GammaM1, 1.1);
    EXPECT_FLOAT_EQ(k.GammaV1, 1.25);
    EXPECT_EQ(p.CombinaisonsELU[1].Active, FlagTrue);
    EXPECT_FLOAT_EQ(p.CombinaisonsELU[1].Facteurs[1], 1.35);
    EXPECT_FLOAT_EQ(p.CombinaisonsELU[1].Facteurs[2], 1.5);
    EXPECT_EQ(p.CombinaisonsELU[1].Facteurs[3], 0);
    EXPECT_EQ(p.CombinaisonsConstruction[1].Active, FlagTrue);
    EXPECT_FLOAT_EQ(p.CombinaisonsConstruction[1].Facteurs[2], 1.5);
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(p.CombinaisonsELU[i].Active, FlagFalse);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(p.CombinaisonsELS[i].Active, FlagFalse);
    EXPECT_TRUE(langue.messages().empty());
}

TEST_F(BatchRecord, FieldsThatChangeTheBeamWithinTheirRules) {
    // Effective width wider than the available one: half the available width.
    ASSERT_TRUE(lireAvec({{6, "4.0"}}));
    EXPECT_EQ(app.project.LargeursParticipantes[0], 75);
    // No rib pitch: every second slab thickness, Int(600 / 24 - 0.51) + 1 = 25.
    ASSERT_TRUE(lireAvec({{16, "0"}, {19, "2 phi 19 / 2 onde"}}));
    EXPECT_EQ(app.project.Connexions[1].EspacementsZones[1], 24);
    EXPECT_EQ(app.project.Connexions[1].NombresConnecteurs[1], 25);
    // A row every one and a half ribs, blanks around the numbers:
    // 1.5 x 20.7 = 31.05 cm, Int(600 / 31.05 - 0.51) + 1 = Int(18.81) + 1 = 19.
    ASSERT_TRUE(lireAvec({{19, " 2 PHI 19 / 1.5 ONDE "}}));
    EXPECT_FLOAT_EQ(app.project.Connexions[1].EspacementsZones[1], 31.05f);
    EXPECT_EQ(app.project.Connexions[1].NombresConnecteurs[1], 19);
    // A steel beam: encasement 2 is stored not encased, the studs are not
    // read; G1 and G2 are permanent line loads 2 and 3, which the full design
    // applies as such (line load 1 holds the beam's own weight).
    ASSERT_TRUE(lireAvec({{3, "2"}, {19, "any text"}, {22, "1"}}, 1));
    EXPECT_EQ(app.project.PoutreEnrobee, FlagFalse);
    EXPECT_EQ(app.project.Chargements[1].ChargesSurfaciques(1, 1), 0);
    EXPECT_NEAR(app.project.Chargements[1].QoLineiques(1, 1), 0.414, 1e-6);
    EXPECT_FLOAT_EQ(app.project.Chargements[1].QoLineiques(1, 2), 5);
    EXPECT_FLOAT_EQ(app.project.Chargements[1].QeLineiques(1, 3), 3);
    EXPECT_EQ(app.project.Chargements[1].XeLineiques(1, 3), 600);
    EXPECT_EQ(app.project.ChargeConstruction, essai::projetMixte().project.ChargeConstruction);
    EXPECT_EQ(app.run.CalculDeversementSimplifie, FlagTrue);
    // No available width: G1 is spread over nothing, and the record is read
    // whole for the data check to refuse (it once ended the batch).
    ASSERT_TRUE(lireAvec({{5, "0"}}));
    EXPECT_EQ(app.project.LargeursDisponibles[0], 0);
    EXPECT_EQ(app.project.Chargements[1].ChargesSurfaciques(1, 1), 0);
    EXPECT_EQ(app.project.ChargeConstruction, essai::projetMixte().project.ChargeConstruction);
    // The HE series in the catalogue's naming.
    ASSERT_TRUE(lireAvec({{8, "HEA300"}}));
    EXPECT_EQ(app.project.Profil.Serie, "HE");
    EXPECT_FLOAT_EQ(app.project.Profil.Largeur, 30);
    EXPECT_TRUE(langue.messages().empty());
}

// A record no beam can be made of is read to its end (the next record
// follows it) and says why, the last one too.
TEST_F(BatchRecord, ARecordOutsideItsRulesIsReadToItsEndAndSaysWhy) {
    struct Cas {
        std::map<int, std::string> champs;
        int typePoutre;
        std::string raison;  // how it begins
        std::vector<std::string> messages;
    };
    const std::string etudes = "Studs \"";
    const Cas cas[] = {
        {{}, 3, "Beam type 3: 1 (steel) or 2 (composite) was expected", {}},
        {{{3, "0"}}, 2, "Encasement 0: 1 (none) or 2", {}},
        // In the language of the run (the test file gives each key as its text).
        {{{3, "2"}}, 2, "POUTREENROBEEHORSDOMAINE|", {"POUTREENROBEEHORSDOMAINE|$"}},
        {{{7, "S690"}}, 2, "Steel grade \"S690\" not known", {}},
        {{{8, "IPE 600"}}, 2, "Profile IPE 600 not found in ", {}},
        {{{8, "IPE300"}}, 2, "Profile \"IPE300\": a series and a size separated by a blank", {}},
        {{{19, "PHI 19/1"}}, 2, etudes + "PHI 19/1\": rows PHI diameter/factor ONDE", {}},
        {{{19, "0 PHI 19/1"}}, 2, etudes + "0 PHI 19/1\"", {}},
        {{{19, "2 PHI 19"}}, 2, etudes + "2 PHI 19\"", {}},
        {{{19, "2 PHI /1"}}, 2, etudes + "2 PHI /1\"", {}},
        // A diameter that is no number, or not above 0, is no stud to look for.
        {{{19, "1 PHI nan/1 ONDE"}}, 2,
         etudes + "1 PHI nan/1 ONDE\": a stud diameter above 0 mm was expected before \"/\"", {}},
        {{{19, "1 PHI -19/1 ONDE"}}, 2,
         etudes + "1 PHI -19/1 ONDE\": a stud diameter above 0 mm was expected before \"/\"", {}},
        {{{19, "2 PHI 25/1"}}, 2, "No stud of 25 mm in ", {}},  // none of 25 mm
        {{{9, "6"}}, 2, "No stud of 19 mm in ", {}},            // none fits under 6 - 1.5 cm
        {{{19, "2 PHI 19/0 ONDE"}}, 2, etudes + "2 PHI 19/0 ONDE\": a spacing of 0 cm", {}},
        // Each number of the stud description is the whole of its part: "1,5"
        // read as 1 spaced the studs a rib apart, not one and a half.
        {{{19, "2 PHI 19/1,5 ONDE"}}, 2, etudes + "2 PHI 19/1,5 ONDE\": rows PHI diameter/factor ONDE", {}},
        {{{19, "2 PHI 19/1.5x ONDE"}}, 2, etudes + "2 PHI 19/1.5x ONDE\": rows PHI diameter/factor ONDE", {}},
        {{{19, "1,5 PHI 19/1 ONDE"}}, 2, etudes + "1,5 PHI 19/1 ONDE\": rows PHI diameter/factor ONDE", {}},
        {{{19, "2 PHI 19,5/1 ONDE"}}, 2,
         etudes + "2 PHI 19,5/1 ONDE\": a stud diameter above 0 mm was expected before \"/\"", {}},
        {{{19, "2 PHI 1 9/1 ONDE"}}, 2,
         etudes + "2 PHI 1 9/1 ONDE\": a stud diameter above 0 mm was expected before \"/\"", {}},
        {{{19, "2 PHI 19x/1 ONDE"}}, 2,
         etudes + "2 PHI 19x/1 ONDE\": a stud diameter above 0 mm was expected before \"/\"", {}},
        // A text the project file cannot hold, shown without its control
        // character: the record once made a project that would not open again.
        {{{12, "Deck\x1b" "60"}}, 2, "Deck name \"Deck?60\": a text without control characters was expected", {}},
        {{{12, "Deck\x1b" "60"}}, 1, "Deck name \"Deck?60\": a text without control characters was expected", {}},
        {{{8, std::string("IPE\0 300", 8)}}, 1, "Profile \"IPE? 300\": a text without control characters", {}},
        {{{10, "C25/30\f"}}, 2, "Concrete class \"C25/30?\": a text without control characters", {}},
        // 1000 km at one stud a rib of 20.7 cm: some 4.8 million studs a row.
        {{{4, "999999"}}, 2, etudes + "2 PHI 19/1 ONDE\" every 20.7 cm over a span of 999999", {}},
        {{{2, "70000"}}, 2, "Beam type 70000: an Integer from -32768 to 32767", {}},
        {{{11, "40000"}}, 2, "Deck flag 40000: an Integer", {}},
        {{{4, "1E+39"}}, 2, "Span ", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.champs));
        std::string suivante;
        const LectureVDX lu = lectureSuivie(c.champs, c.typePoutre, suivante);
        EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
        EXPECT_TRUE(lu.raison.starts_with(c.raison)) << lu.raison;
        if (c.raison == "Span ") {
            EXPECT_TRUE(lu.raison.ends_with(": a number within 3.4E+38 was expected")) << lu.raison;
        }
        EXPECT_EQ(suivante, "Next");  // the record was read to its end
        EXPECT_EQ(langue.messages(), c.messages);
    }
    // The file ending inside the record refuses it naming its last line, as
    // a record cut short before another is: it once stopped the batch.
    std::vector<std::string> coupe = lignes(enregistrementMixte());
    coupe.resize(20);
    const LectureVDX fin = lecture(coupe);
    EXPECT_EQ(fin.issue, IssueLectureVDX::NonCalculable);
    EXPECT_EQ(fin.raison, "LOTFICHIERCOURT|20");
    EXPECT_TRUE(langue.messages().empty());
}

// A number beyond a Double (1E+400) in any numeric field, used by the beam
// or not, or in the stud description: the record is refused naming the
// field, as one beyond a Single is, and read to its end for the next one.
// It once stopped the batch with "Overflow".
TEST_F(BatchRecord, ANumberBeyondADoubleRefusesItsRecordNamingTheField) {
    const std::pair<int, const char*> numeriques[] = {
        {2, "Beam type"}, {3, "Encasement"}, {4, "Span"}, {5, "Available width"},
        {6, "Effective width"}, {9, "Slab thickness"}, {11, "Deck flag"},
        {13, "Pre-punched deck"}, {14, "Deck b1"}, {15, "Deck b2"}, {16, "Rib pitch"},
        {17, "Deck height"}, {18, "Deck orientation"}, {20, "Cover"}, {21, "Propping kind"},
        {22, "Buckling check"}, {23, "G1"}, {24, "G2"}, {25, "Q"}, {26, "Construction load"},
        {27, "Partial factor gamma G,sup"}, {28, "Partial factor gamma Q"},
        {29, "Partial factor gamma M0"}, {30, "Partial factor gamma M1"},
        {31, "Partial factor gamma c"}, {32, "Partial factor gamma v1"},
        {33, "Partial factor gamma ap"}};
    struct Cas {
        int champ;
        std::string valeur;
        std::string raison;
    };
    std::vector<Cas> cas;
    for (const auto& [champ, nom] : numeriques)
        for (const char* valeur : {"1E+400", "-1E+400", "3.5E+38"})
            cas.push_back({champ, valeur, std::string(nom) + " " + valeur});
    cas.push_back({19, "1 PHI 19/1E+400 ONDE", "Stud spacing 1E+400"});
    cas.push_back({19, "1E+400 PHI 19/1 ONDE", "Stud rows 1E+400"});
    cas.push_back({19, "2 PHI 19E+400/1 ONDE", "Stud diameter 19E+400"});
    for (int typePoutre : {1, 2})
        for (const Cas& c : cas) {
            if (c.champ == 19 && typePoutre == 1)
                continue;  // a steel beam reads no studs
            SCOPED_TRACE(std::to_string(typePoutre) + ": field " + std::to_string(c.champ) +
                         " = " + c.valeur);
            std::string suivante;
            const LectureVDX lu = lectureSuivie({{c.champ, c.valeur}}, typePoutre, suivante);
            EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
            EXPECT_EQ(lu.raison, c.raison + ": a number within 3.4E+38 was expected");
            EXPECT_EQ(suivante, "Next");
        }
    EXPECT_TRUE(langue.messages().empty());
}

// Each line of numbers holds exactly its list: one number alone, or the
// deck's four dimensions, the four loads, the seven partial factors. A line
// that does not (an empty item, one too many or too few, a blank or a comma
// inside a number, text) refuses its record naming the line and the list,
// and the record is still read to its end, so that the next one is read on
// its own lines. Once these read as 0, spilled into the next line or split
// in two, and designed a beam the record does not describe.
TEST_F(BatchRecord, ALineThatDoesNotHoldItsListRefusesTheRecordAndTheNextFollows) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::string charges = "line 20, Loads G1, G2, Q, construction load: ";
    const std::string coefficients =
        "line 21, Partial factors gamma G,sup, gamma Q, gamma M0, gamma M1, gamma c, gamma v1, "
        "gamma ap: ";
    const std::string bac = "line 14, Deck b1, b2, rib pitch, deck height: ";
    struct Cas {
        size_t ligne;  // from 1, as the refusal names it
        std::string texte;
        std::string raison;
    };
    const Cas cas[] = {
        {20, "734.6,,900,225", charges + "item 2 is empty, a number was expected"},
        {20, ",300,900,225", charges + "item 1 is empty, a number was expected"},
        {20, "600,0,,0", charges + "item 3 is empty, a number was expected"},
        {20, "600,0, ,0", charges + "item 3 is empty, a number was expected"},
        {20, "734.6,300,900,225,1.35", charges + "4 numbers were expected, 5 found"},
        {20, "734.6,300,900,225,", charges + "4 numbers were expected, 5 found"},
        {20, "734.6,300,900", charges + "4 numbers were expected, 3 found"},
        {20, "734.6,3 00,900,225", charges + "item 2 is not one number alone: \"3 00\""},
        {20, "734.6;300;900;225", charges + "4 numbers were expected, 1 found"},
        {20, "734.6,300,900,225kg", charges + "item 4 is not one number alone: \"225kg\""},
        {21, "1.35,1.5,1.0,1.0,1.5,1.25,1.1,9", coefficients + "7 numbers were expected, 8 found"},
        {21, "1.35,1.5,1.0,1.0,1.5,1.25", coefficients + "7 numbers were expected, 6 found"},
        {21, "1.35,1.5,1.0,1.0,1.5,1,25,1.1", coefficients + "7 numbers were expected, 8 found"},
        {14, "62,101,207", bac + "4 numbers were expected, 3 found"},
        {14, "62,101,207,58,0", bac + "4 numbers were expected, 5 found"},
        {4, "6,0", "line 4, Span: one number was expected, 2 found"},
        {4, "6 0", "line 4, Span: one number alone was expected, not \"6 0\""},
        {4, "", "line 4, Span: a number was expected, the line is empty"},
        {2, "2,1", "line 2, Beam type: one number was expected, 2 found"},
        {9, "twelve", "line 9, Slab thickness: one number alone was expected, not \"twelve\""},
        {9, "12 cm", "line 9, Slab thickness: one number alone was expected, not \"12 cm\""},
        {9, "0x4", "line 9, Slab thickness: one number alone was expected, not \"0x4\""},
        {17, "15,5", "line 17, Cover: one number was expected, 2 found"},
        {19, "", "line 19, Buckling check: a number was expected, the line is empty"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        app = essai::projetMixte();
        app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
        std::vector<std::string> texte = lignes(enregistrementMixte());
        texte.at(c.ligne - 1) = c.texte;
        ajouterSuivant(texte);
        LectureSequentielle in(texte);
        const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
        EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
        EXPECT_EQ(lu.raison, c.raison);
        EXPECT_EQ(in.ligne(), "Next");  // the next record's first line
        EXPECT_EQ(app.project.Profil.Nom, "IPE 300");  // its output record names its profile
    }
    // Blanks around the items are no damage.
    std::vector<std::string> espaces = lignes(enregistrementMixte());
    espaces.at(19) = " 500 , 300,\t800 ,75 ";
    espaces.at(3) = "  6.0 ";
    ASSERT_TRUE(lire(espaces));
    EXPECT_FLOAT_EQ(app.project.Chargements[2].QoLineiques(1, 1), 8);
    EXPECT_EQ(app.project.Portees[1], 600);
    EXPECT_TRUE(langue.messages().empty());
}

// Commas and line ends both separate the numbers between two text lines: a
// record laid out otherwise than the example (several fields to a line, a
// list split over lines) reads the same beam, and the next record follows.
// The count must still be met at a line end with a text line after it: a
// list one short, made up by a next title that is a number, is refused.
TEST_F(BatchRecord, NumbersLaidOutOverOtherLinesReadTheSameBeam) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    app = essai::projetMixte();
    app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
    ASSERT_TRUE(lire(enregistrementMixte()));
    const ProjectData exemple = app.project;
    std::vector<std::string> autre = {
        "Poutre mixte 1", "2,1", "6.0,1.5,1.2", " S235 ", "ipe 300", "12", "C25/30", "1",
        "Deck 60", "0,62,101", "207", "58,1", "2 PHI 19/1 ONDE", "15,0,0,500", "300", "800",
        "75", "1.35,1.5,1.0", "1.1,1.5,1.25,1.0"};
    ajouterSuivant(autre);
    app = essai::projetMixte();
    app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
    LectureSequentielle in(autre);
    EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue, IssueLectureVDX::Accepte);
    EXPECT_EQ(in.ligne(), "Next");
    EXPECT_TRUE(app.project == exemple);

    std::vector<std::string> court = lignes(enregistrementMixte());
    court.at(19) = "500,300,800";  // the construction load lost
    court.push_back("12");         // the next record: its title,
    court.push_back("2");          // its beam type
    EXPECT_EQ(lecture(court).issue, IssueLectureVDX::NonCalculable);
    EXPECT_TRUE(langue.messages().empty());
}

// A whole-number field (a code, a flag, a count) holding a fraction refuses
// its record naming the field: 2.5 once read as beam type 2, rounded to the
// even, and 1.5 stud rows as 2.
TEST_F(BatchRecord, AWholeNumberFieldHoldingAFractionRefusesTheRecord) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::tuple<int, std::string, std::string> cas[] = {
        {2, "2.5", "Beam type 2.5"},          {2, "1.5", "Beam type 1.5"},
        {3, "1.5", "Encasement 1.5"},         {11, "0.5", "Deck flag 0.5"},
        {13, "0.1", "Pre-punched deck 0.1"},  {18, "1.25", "Deck orientation 1.25"},
        {21, "-0.5", "Propping kind -0.5"},   {22, "1.5", "Buckling check 1.5"},
        {19, "1.5 PHI 19/1 ONDE", "Stud rows 1.5"},
    };
    for (const auto& [champ, valeur, raison] : cas) {
        SCOPED_TRACE(valeur);
        std::string suivante;
        const LectureVDX lu = lectureSuivie({{champ, valeur}}, 2, suivante);
        EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
        EXPECT_EQ(lu.raison, raison + ": a whole number was expected");
        EXPECT_EQ(suivante, "Next");
    }
    // Written with a point or an exponent, a whole number is one.
    EXPECT_TRUE(lireAvec({{2, "2.0"}, {18, "1E0"}}));
    EXPECT_TRUE(langue.messages().empty());
}

// A list ending in a comma continues on the next line, as the record's
// numbers may stand over lines: the loads written "500,300," then "800,75"
// read the same beam, and the next record follows. Once the first line was
// refused and the next one taken as the following list, so that the
// record after it was read from the wrong lines. A comma after a list's
// last number is still an empty item, and a text line never continues a
// list.
TEST_F(BatchRecord, AListEndingInACommaContinuesOnTheNextLine) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    app = essai::projetMixte();
    app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
    ASSERT_TRUE(lire(enregistrementMixte()));
    const ProjectData exemple = app.project;
    // Lines 20 and 21 (the loads and the partial factors) as laid out.
    const std::vector<std::vector<std::string>> admis = {
        {"500,300,", "800,75", "1.35,1.5,1.0,1.1,1.5,1.25,1.0"},
        {"500,", "300,\t", "800,75", "1.35,1.5,1.0,1.1,1.5,1.25,1.0"},
        {"500,300,800, ", "75", "1.35,1.5,1.0,1.1,1.5,1.25,1.0"},
        {"500,300,800,75", "1.35,1.5,1.0,", "1.1,1.5,1.25,1.0"},
        {"500,300,", "800,75,1.35,1.5,1.0,", "1.1,1.5,1.25,1.0"},
    };
    for (const std::vector<std::string>& fin : admis) {
        SCOPED_TRACE(testing::PrintToString(fin));
        app = essai::projetMixte();
        app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
        std::vector<std::string> texte = lignes(enregistrementMixte());
        texte.resize(19);
        texte.insert(texte.end(), fin.begin(), fin.end());
        ajouterSuivant(texte);
        LectureSequentielle in(texte);
        EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue, IssueLectureVDX::Accepte);
        EXPECT_TRUE(app.project == exemple);
        EXPECT_EQ(in.ligne(), "Next");
    }
    const std::string coefficients =
        "line 21, Partial factors gamma G,sup, gamma Q, gamma M0, gamma M1, gamma c, gamma v1, "
        "gamma ap: ";
    const std::pair<std::string, std::string> refuses[] = {
        {"1.35,1.5,1.0,1.1,1.5,1.25,", coefficients + "item 7 is empty, a number was expected"},
        {"1.35,1.5,1.0,1.1,1.5,1.25,1.0,", coefficients + "7 numbers were expected, 8 found"},
    };
    for (const auto& [facteurs, raison] : refuses) {
        SCOPED_TRACE(facteurs);
        std::vector<std::string> texte = lignes(enregistrementMixte());
        texte.at(20) = facteurs;
        ajouterSuivant(texte);
        LectureSequentielle in(texte);
        const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
        EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
        EXPECT_EQ(lu.raison, raison);
        EXPECT_EQ(in.ligne(), "Next");
    }
    EXPECT_TRUE(langue.messages().empty());
}

// A record refused for a list laid out over more or fewer lines than the
// reading line by line took (a list split short, a line lost, a split list
// damaged on its second line) never costs the record after it: that one is
// read from its own title, whole. Once it was read from the refused
// record's last lines, titled "1.35,1.5,..." and refused, and the batch
// ended "Input past end of file" before the records after it. The next
// title may be a number (a beam mark): after a record refused for a value,
// its lines as read, a next record titled "102" was read from its grade
// line, and so was every record after it. Six lines too many put the
// reading on a text line of the refused record: it is read as a record
// and refused, but the one after it is read from its title.
TEST_F(BatchRecord, AfterARecordRefusedOverItsLinesTheNextIsReadFromItsTitle) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::string charges = "line 20, Loads G1, G2, Q, construction load: ";
    struct Cas {
        const char* nom;
        std::function<void(std::vector<std::string>&)> abimer;
        std::string raison;
        size_t refuses = 1;  // the records refused before the sound one
    };
    using Lignes = std::vector<std::string>;
    const Cas cas[] = {
        {"loads split short",
         [](Lignes& l) { l.at(19) = "500,300"; l.insert(l.begin() + 20, "800"); },
         charges + "4 numbers were expected, 2 found"},
        {"loads split, the second line damaged",
         [](Lignes& l) { l.at(19) = "500,300,"; l.insert(l.begin() + 20, "800,75x"); },
         charges + "4 numbers were expected, 3 found"},
        {"loads over three lines, one short",
         [](Lignes& l) {
             l.at(19) = "500";
             l.insert(l.begin() + 20, {"300", "800"});
         },
         charges + "4 numbers were expected, 1 found"},
        {"factors lost",
         [](Lignes& l) { l.erase(l.begin() + 20); },
         "line 20: the record ends here, short of its fields; the next line begins another "
         "record"},
        {"first fields short",
         [](Lignes& l) {
             l.at(1) = "2,1";  // the encasement and the span lost
             l.erase(l.begin() + 2, l.begin() + 4);
         },
         "line 2, Beam type: one number was expected, 2 found"},
        {"span damaged in its line", [](Lignes& l) { l.at(3) = "6,0"; },
         "line 4, Span: one number was expected, 2 found"},
        {"six lines too many",
         [](Lignes& l) { l.insert(l.begin() + 7, 6, "remark"); },
         "line 9, Slab thickness: one number alone was expected, not \"remark\""},
    };
    for (const Cas& c : cas)
        for (const char* titreSuivant : {"Poutre mixte 2", "102"}) {
            SCOPED_TRACE(std::string(c.nom) + ", then " + titreSuivant);
            app = essai::projetMixte();
            app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
            Lignes texte = lignes(enregistrementMixte());
            c.abimer(texte);
            std::map<int, std::string> suivant = enregistrementMixte();
            suivant[1] = titreSuivant;
            const Lignes deuxieme = lignes(suivant);
            texte.insert(texte.end(), deuxieme.begin(), deuxieme.end());
            LectureSequentielle in(texte);
            const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
            EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
            EXPECT_EQ(lu.raison, c.raison);
            for (size_t k = 1; k < c.refuses; ++k)
                EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue,
                          IssueLectureVDX::NonCalculable);
            app = essai::projetMixte();
            app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
            EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue, IssueLectureVDX::Accepte);
            EXPECT_EQ(titre, titreSuivant);
            EXPECT_TRUE(in.resteVide());
        }
    EXPECT_TRUE(langue.messages().empty());
}

// Blanks and tabs around a text field are no part of it, as they are none
// of a number: the grade, the profile, the concrete class, the deck name and
// the studs written with a tab read the same beam. Once "S235" and a tab was
// no grade, and the deck kept the tab in its name.
TEST_F(BatchRecord, TabsAroundATextFieldReadTheSameBeam) {
    app = essai::projetMixte();
    app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
    ASSERT_TRUE(lire(enregistrementMixte()));
    const ProjectData exemple = app.project;
    const std::map<int, std::string> cas[] = {
        {{7, "S235\t"}},          {{7, "\tS235 "}},        {{8, "ipe 300\t"}},
        {{8, "\tipe\t300"}},      {{10, "C25/30\t"}},      {{10, " \tC25/30"}},
        {{12, "Deck 60\t"}},      {{12, "\tDeck 60"}},     {{19, "\t2 PHI 19/1 ONDE\t"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_TRUE(lireAvec(c));
        EXPECT_TRUE(app.project == exemple);
    }
    EXPECT_TRUE(langue.messages().empty());
}

// A steel beam uses neither the concrete class, the deck name nor the studs
// of its record: whatever a tool writes on these lines for "not used" ("-",
// "none", "0", a class cut short, an empty line), on one of them or on all
// three, the record reads the beam of its twin (the same record with the
// example's texts there, "-" for its studs), the deck named as written, and
// its project, saved, opens again. Once "-" on the concrete line was held as
// the class, and the saved project was refused on opening ("a concrete
// class such as C25/30 was expected, not "-""). A class the line names is
// the beam's; a composite beam's line is taken as written, for the data
// check to name it.
TEST_F(BatchRecord, AnUnusedLineOfASteelRecordReadsTheBeamOfItsTwin) {
    // The project as its saved file holds it; raises when that file would
    // not open again.
    const auto enregistre = [this](const std::map<int, std::string>& changes) {
        EXPECT_TRUE(lireAvec(changes, 1));
        app.run.VersionProgramme = "3.65";
        return ProjetEnregistre(app.project, app.settings, app.run);
    };
    const ProjectData jumeau = enregistre({{19, "-"}});
    EXPECT_EQ(jumeau.BetonDalle, "C25/30");
    const std::vector<int> lignesInutiles[] = {{10}, {12}, {19}, {10, 12, 19}};
    for (const char* texte : {"-", "none", "0", "C25", "C20", "", "C 25/30", "n/a"})
        for (const std::vector<int>& lignes : lignesInutiles) {
            SCOPED_TRACE(testing::PrintToString(lignes) + " \"" + texte + "\"");
            std::map<int, std::string> changes;
            for (int ligne : lignes)
                changes[ligne] = texte;
            ProjectData lu;
            ASSERT_NO_THROW(lu = enregistre(changes));
            const bool nomBac = std::find(lignes.begin(), lignes.end(), 12) != lignes.end();
            EXPECT_EQ(lu.Bac.Nom, nomBac ? texte : jumeau.Bac.Nom);
            lu.Bac.Nom = jumeau.Bac.Nom;
            EXPECT_TRUE(lu == jumeau);
        }
    EXPECT_EQ(enregistre({{10, "C30/37"}}).BetonDalle, "C30/37");
    ASSERT_TRUE(lireAvec({{10, "-"}}));
    EXPECT_EQ(app.project.BetonDalle, "-");
    EXPECT_TRUE(langue.messages().empty());
}

// A no-break space (U+00A0, or the byte 0xA0 of a Windows-1252 file) at
// either end of a field is a blank, as in the project file: before, after
// or around any field of the record, and around each part of the stud
// description, it reads the same beam; the title, sent back as written,
// keeps it as it keeps a blank. Once one before the studs refused the
// record ("2 PHI" read as no count of rows). The letter "à" ends in the
// byte A0 and is no blank: a span followed by it is refused on its line.
TEST_F(BatchRecord, ANoBreakSpaceAroundAFieldIsABlank) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::string nbsp = "\xC2\xA0";
    ASSERT_TRUE(lire(enregistrementMixte()));
    const ProjectData exemple = app.project;
    const auto lireOctets = [&](const std::map<int, std::string>& champs, bool ansi) {
        std::string octets;
        for (const std::string& ligne : lignes(champs))
            octets += (ansi ? encodeWindows1252(ligne) : ligne) + "\r\n";
        app = essai::projetMixte();
        app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
        LectureSequentielle in = LectureSequentielle::depuisOctets(octets, "VDX_IN.TXT");
        return LireVDX(in, app.project, app.run, titre);
    };
    const std::pair<std::string, std::string> autour[] = {{nbsp, ""}, {"", nbsp}, {nbsp, nbsp}};
    for (const bool ansi : {false, true})
        for (const auto& [avant, apres] : autour) {
            std::vector<std::map<int, std::string>> cas;
            for (int champ = 1; champ <= 33; ++champ) {
                cas.push_back(enregistrementMixte());
                cas.back()[champ] = avant + cas.back()[champ] + apres;
            }
            cas.push_back(enregistrementMixte());
            cas.back()[19] = avant + "2" + apres + " PHI " + avant + "19" + apres + "/" + avant +
                             "1" + apres + " ONDE" + apres;
            for (const auto& champs : cas) {
                SCOPED_TRACE(testing::PrintToString(champs) + (ansi ? " in Windows-1252" : ""));
                const LectureVDX lu = lireOctets(champs, ansi);
                EXPECT_EQ(lu.issue, IssueLectureVDX::Accepte) << lu.raison;
                EXPECT_TRUE(app.project == exemple);
                EXPECT_EQ(titre, champs.at(1));
            }
        }
    for (const bool ansi : {false, true}) {
        std::map<int, std::string> champs = enregistrementMixte();
        champs[4] = "6.0\xC3\xA0";
        const LectureVDX lu = lireOctets(champs, ansi);
        EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
        EXPECT_EQ(lu.raison, "line 4, Span: one number alone was expected, not \"6.0\xC3\xA0\"");
    }
    EXPECT_TRUE(langue.messages().empty());
}

// The batch file of another tool in UTF-16 (or UTF-32) holds a NUL beside
// each letter: read as lines of bytes, every title and message was cut at
// its first NUL and the output held NULs (UTF-32 without its mark made
// garbled records). It is refused, naming the file and its encoding, with or
// without its byte-order mark.
TEST_F(BatchRecord, AFileInUtf16OrUtf32IsRefusedNamingItsEncoding) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const auto large = [](const std::string& texte, bool grosBout, int largeur, bool marque) {
        return test::wideText(texte, largeur, grosBout, marque);
    };
    const std::string texte = "Steel\r\n1\r\n1\r\n6\r\n";
    const std::tuple<std::string, const char*> cas[] = {
        {large(texte, false, 2, true), "UTF-16 LE"}, {large(texte, true, 2, true), "UTF-16 BE"},
        {large(texte, false, 2, false), "UTF-16 LE"}, {large(texte, true, 2, false), "UTF-16 BE"},
        {large(texte, false, 4, true), "UTF-32 LE"}, {large(texte, true, 4, true), "UTF-32 BE"},
        {large(texte, false, 4, false), "UTF-32 LE"}, {large(texte, true, 4, false), "UTF-32 BE"},
    };
    for (const auto& [octets, encodage] : cas) {
        SCOPED_TRACE(encodage);
        try {
            LectureSequentielle::depuisOctets(octets, "/lot/VDX_IN.TXT");
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
            EXPECT_EQ(std::string(e.what()),
                      "Path/File access error: The batch input /lot/VDX_IN.TXT is written in " +
                          std::string(encodage) +
                          ": the batch reads a file in UTF-8 or Windows-1252 (ANSI); save it in "
                          "one of them. Nothing is done.");
        }
    }
    // A file of bytes reads as before, a UTF-8 byte-order mark dropped.
    LectureSequentielle in = LectureSequentielle::depuisOctets("\xEF\xBB\xBFSteel\r\n1\n", "f");
    EXPECT_EQ(in.ligne(), "Steel");
    EXPECT_EQ(in.ligne(), "1");
    EXPECT_TRUE(in.finDeFichier());
}

// Each line is read as text (UTF-8, or Windows-1252 where it is not UTF-8)
// and kept as its bytes, for the title to go back to the tool that wrote it
// as it wrote it.
TEST(BatchInput, EachLineKeepsItsBytesBesideItsText) {
    const std::string cp1252 = "Poutre P1 \x96 \xE9tage 2, fa\xE7""ade (\x8C""uvre n\xB0 7, 100 \x80)";
    const std::string utf8 = "B\xC3\xA2timent \xC2\xAB Les \xC3\x89rables \xC2\xBB";
    LectureSequentielle in =
        LectureSequentielle::depuisOctets(cp1252 + "\r\n" + utf8 + "\n2\r\nlast", "f");
    EXPECT_EQ(in.ligne(),
              "Poutre P1 \xE2\x80\x93 \xC3\xA9tage 2, fa\xC3\xA7""ade (\xC5\x92uvre n\xC2\xB0 7, "
              "100 \xE2\x82\xAC)");
    EXPECT_EQ(in.ligne(), utf8);
    EXPECT_EQ(in.ligne(), "2");
    EXPECT_EQ(in.ligne(), "last");
    EXPECT_EQ(in.ligneBrute(0), cp1252);
    EXPECT_EQ(in.ligneBrute(1), utf8);
    EXPECT_EQ(in.ligneBrute(3), "last");
}

// Record k of a batch file of records A, B and C: the sound composite
// record under that title, its 21 lines as the example lays them out.
std::vector<std::string> enregistrementTitre(const std::string& titre) {
    std::map<int, std::string> champs = enregistrementMixte();
    champs[1] = titre;
    return lignes(champs);
}

// The bytes of a batch file of these records, each line ended by `fin`.
std::string fichierLot(const std::vector<std::vector<std::string>>& enregistrements,
                       const std::string& fin = "\r\n") {
    std::string octets;
    for (const std::vector<std::string>& e : enregistrements)
        for (const std::string& ligne : e)
            octets += ligne + fin;
    return octets;
}

class BatchFile : public BatchRecord {
protected:
    // The records of a batch file as the batch reads them, one after the
    // other until the file holds only blanks: each title as its output
    // record gives it ("?" for a control character) and whether the record
    // was refused; "(batch stops)" where the batch stops (at the lines of a
    // record ended by lone CRs).
    std::vector<std::pair<std::string, bool>> enregistrements(const std::string& octets) {
        LectureSequentielle in = LectureSequentielle::depuisOctets(octets, "VDX_IN.TXT");
        std::vector<std::pair<std::string, bool>> lus;
        while (!in.resteVide() && lus.size() < 10) {
            app = essai::projetMixte();
            app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
            const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
            if (lu.issue == IssueLectureVDX::Illisible) {
                lus.emplace_back("(batch stops)", true);
                break;
            }
            lus.emplace_back(controlCharactersShown(lu.titreBrut),
                             lu.issue != IssueLectureVDX::Accepte);
        }
        return lus;
    }
};

// One output record per input record, in order, whatever the damage of a
// record: a lone CR is a character of its line, never a line end, and after
// a record the next one begins only where a record can begin (a title, the
// five numbers of fields 2 to 6 and two text lines), lines between that are
// no record being the record's lines too many. Once a title holding a CR
// made two records of one, and a record with lines too many before an empty
// line made a third, titled by the empty line, shifting every later record.
TEST_F(BatchFile, EachRecordOfTheFileIsReadOnceInItsPlace) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    using Lignes = std::vector<std::string>;
    using Lus = std::vector<std::pair<std::string, bool>>;
    const Lignes A = enregistrementTitre("A"), B = enregistrementTitre("B"),
                 C = enregistrementTitre("C");
    const Lus sains = {{"A", false}, {"B", false}, {"C", false}};
    const Lus premierRefuse = {{"A", true}, {"B", false}, {"C", false}};
    auto abime = [](Lignes l, const std::function<void(Lignes&)>& f) {
        f(l);
        return l;
    };
    // Lines of record A: 0 title, 1 to 5 fields 2 to 6, 6 grade, 7 profile,
    // 15 studs, 19 loads, 20 partial factors.
    struct Cas {
        const char* nom;
        std::string octets;
        Lus attendus;
    };
    const Cas cas[] = {
        {"a lone CR in a title, CR LF ends",
         fichierLot({abime(A, [](Lignes& l) { l[0] = "Title\rwith CR"; }), B, C}),
         {{"Title?with CR", false}, {"B", false}, {"C", false}}},
        {"a lone CR in a title, LF ends",
         fichierLot({abime(A, [](Lignes& l) { l[0] = "Title\rwith CR"; }), B, C}, "\n"),
         {{"Title?with CR", false}, {"B", false}, {"C", false}}},
        {"two lone CRs in a title and one at its start",
         fichierLot({abime(A, [](Lignes& l) { l[0] = "\rT1\r\rT2"; }), B, C}),
         {{"?T1??T2", false}, {"B", false}, {"C", false}}},
        {"a lone CR inside the loads",
         fichierLot({abime(A, [](Lignes& l) { l[19] = "500,300\r,800,75"; }), B, C}),
         premierRefuse},
        {"a lone CR between the grade and the profile",
         fichierLot({abime(A, [](Lignes& l) { l[6] = "S235\ripe 300"; l.erase(l.begin() + 7); }),
                     B, C}),
         premierRefuse},
        {"CR CR LF ends", fichierLot({A, B, C}, "\r\r\n"), sains},
        {"CR ends", fichierLot({A, B, C}, "\r"), sains},
        {"LF ends", fichierLot({A, B, C}, "\n"), sains},
        {"two lines too many, then an empty line",
         fichierLot({abime(A, [](Lignes& l) {
                         l.insert(l.begin() + 20, {"500,300,800,75,", ""});
                     }),
                     B, C}),
         premierRefuse},
        {"the partial factors twice",
         fichierLot({abime(A, [](Lignes& l) { l.push_back(l[20]); }), B, C}), premierRefuse},
        {"the loads twice", fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 19, l[19]); }), B, C}),
         premierRefuse},
        {"a number too many among the first fields",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 3, "6.0"); }), B, C}),
         premierRefuse},
        {"the profile twice",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 7, l[7]); }), B, C}),
         premierRefuse},
        {"the studs twice",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 15, l[15]); }), B, C}),
         premierRefuse},
        {"six remarks after the profile",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 8, 6, "remark"); }), B, C}),
         premierRefuse},
        {"an empty line after the title",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 1, ""); }), B, C}),
         premierRefuse},
        {"an empty line and a number too many among the first fields",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 2, {"", "1"}); }), B, C}),
         premierRefuse},
        {"an empty line inside the record",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 10, ""); }), B, C}),
         premierRefuse},
        {"the loads lost",
         fichierLot({abime(A, [](Lignes& l) { l.erase(l.begin() + 19); }), B, C}), premierRefuse},
        {"the deck name lost",
         fichierLot({abime(A, [](Lignes& l) { l.erase(l.begin() + 11); }), B, C}), premierRefuse},
        {"the span lost",
         fichierLot({abime(A, [](Lignes& l) { l.erase(l.begin() + 3); }), B, C}), premierRefuse},
        {"the title lost",
         fichierLot({abime(A, [](Lignes& l) { l.erase(l.begin()); }), B, C}),
         {{"", true}, {"B", false}, {"C", false}}},
        {"the second record's beam type damaged after a factors line too many",
         fichierLot({abime(A, [](Lignes& l) { l.push_back(l[20]); }),
                     abime(B, [](Lignes& l) { l[1] = "x"; }), C}),
         {{"A", true}, {"B", true}, {"C", false}}},
        {"the second record's first numbers on one line",
         fichierLot({A, abime(B, [](Lignes& l) { l[1] = "2,1,6.0,1.5,1.2"; l.erase(l.begin() + 2, l.begin() + 6); }), C}),
         sains},
        {"a title that is a number after a record with a line too many",
         fichierLot({abime(A, [](Lignes& l) { l.push_back(l[20]); }), enregistrementTitre("102"), C}),
         {{"A", true}, {"102", false}, {"C", false}}},
        {"an empty title after a record with lines too many",
         fichierLot({abime(A, [](Lignes& l) { l.insert(l.begin() + 20, {"500,300,800,75", ""}); }),
                     enregistrementTitre(""), C}),
         {{"A", true}, {"", false}, {"C", false}}},
        {"an empty title", fichierLot({A, enregistrementTitre(""), C}),
         {{"A", false}, {"", false}, {"C", false}}},
        {"empty lines between the records and before the first",
         fichierLot({{"", " "}, A, {""}, B, {"", "\t", ""}, C}), sains},
        {"empty lines at the end", fichierLot({A, B, C, {"", " ", "", "\t"}}), sains},
        {"no line end after the last record", fichierLot({A, B, C}).substr(0, fichierLot({A, B, C}).size() - 2),
         sains},
        {"a line too many in the first record, one lost in the second",
         fichierLot({abime(A, [](Lignes& l) { l.push_back(l[20]); }),
                     abime(B, [](Lignes& l) { l.erase(l.begin() + 19); }), C}),
         {{"A", true}, {"B", true}, {"C", false}}},
        {"the loads lost before a title that is a number",
         fichierLot({abime(A, [](Lignes& l) { l.erase(l.begin() + 19); }),
                     enregistrementTitre("102"), C}),
         {{"A", true}, {"102", false}, {"C", false}}},
        {"a record cut short to its first two fields",
         fichierLot({abime(A, [](Lignes& l) { l.erase(l.begin() + 3, l.end()); }), B, C}),
         premierRefuse},
        {"a record cut short after a record read whole",
         fichierLot({A, abime(B, [](Lignes& l) { l.erase(l.begin() + 3, l.begin() + 20); }), C}),
         {{"A", false}, {"B", true}, {"C", false}}},
        {"a line of numbers after the last record", fichierLot({A, B, C, {C[20]}}),
         {{"A", false}, {"B", false}, {"C", true}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(enregistrements(c.octets), c.attendus);
    }
}

// A record read whole but followed by lines before the next title names
// the first line too many; blank lines between records are no damage.
TEST_F(BatchFile, ARecordWithALineTooManyNamesIt) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    std::vector<std::string> a = enregistrementTitre("A");
    a.push_back(a[20]);
    LectureSequentielle in(a);
    const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
    EXPECT_EQ(lu.issue, IssueLectureVDX::NonCalculable);
    EXPECT_EQ(lu.raison, "line 22: a line too many in the record, the next record's title or the "
                         "end of the file was expected");
    EXPECT_TRUE(in.resteVide());
}

// A read where no record is left (an empty file, or only the blank lines
// after the last record) says the file ends, with no title, and raises
// nothing: the batch stops on such a read, never on an exception.
TEST_F(BatchFile, AReadWhereNoRecordIsLeftSaysTheFileEnds) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    std::vector<std::string> a = enregistrementTitre("A");
    struct Cas {
        const char* nom;
        std::vector<std::string> lignes;
        size_t recordsBefore;
    };
    std::vector<std::string> blancs = a;
    blancs.insert(blancs.end(), {"", " "});
    const Cas cas[] = {{"an empty file", {}, 0},
                       {"blank lines only", {"", "\t"}, 0},
                       {"blank lines after the last record", blancs, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        LectureSequentielle in(c.lignes);
        for (size_t k = 0; k < c.recordsBefore; ++k)
            EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue, IssueLectureVDX::Accepte);
        ASSERT_TRUE(in.resteVide());
        LectureVDX lu;
        ASSERT_NO_THROW(lu = LireVDX(in, app.project, app.run, titre));
        EXPECT_EQ(lu.issue, IssueLectureVDX::Illisible);
        EXPECT_NE(lu.raison.find("Input past end of file"), std::string::npos) << lu.raison;
        EXPECT_EQ(lu.titreBrut, "");
    }
}

// Record k of a batch file of steel and composite beams alternately, under
// the title "Record k"; `goujonsAcier` on the stud line of a steel beam,
// which has none, when given.
std::map<int, std::string> champsLot(size_t k, const char* goujonsAcier = nullptr) {
    std::map<int, std::string> champs = enregistrementMixte();
    champs[1] = "Record " + std::to_string(k);
    champs[2] = k % 2 ? "2" : "1";
    if (goujonsAcier && k % 2 == 0)
        champs[19] = goujonsAcier;
    return champs;
}
std::vector<std::string> enregistrementLot(size_t k, const char* goujonsAcier = nullptr) {
    return lignes(champsLot(k, goujonsAcier));
}

class BatchRecords : public BatchRecord {
protected:
    struct Lu {
        std::string titre;  // as its output record gives it
        IssueLectureVDX issue;
        std::string raison;
        ProjectData projet;
    };
    // `sansFinDeLigne`: the file's last line without its line end.
    std::vector<Lu> lireLot(const std::vector<std::vector<std::string>>& enregistrements,
                            bool sansFinDeLigne = false) {
        std::string octets = fichierLot(enregistrements);
        if (sansFinDeLigne)
            octets.resize(octets.size() - 2);
        LectureSequentielle in = LectureSequentielle::depuisOctets(octets, "VDX_IN.TXT");
        std::vector<Lu> lus;
        while (!in.resteVide() && lus.size() <= enregistrements.size()) {
            app = essai::projetMixte();
            app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
            const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
            lus.push_back({controlCharactersShown(lu.titreBrut), lu.issue, lu.raison, app.project});
            if (lu.issue == IssueLectureVDX::Illisible)
                break;
        }
        return lus;
    }
    // The records of a file as `enregistrements` holds them, those of
    // `abimes` damaged: one read per record, in order; a sound record read
    // as it is alone (its project the same), a damaged one refused under
    // its own title (its first line, none when `sansTitre`) naming one of
    // its own lines; the record `commeSeul` read as it is alone, accepted
    // or not.
    void verifierLot(const std::vector<std::vector<std::string>>& enregistrements,
                     const std::map<size_t, bool>& abimes,
                     std::optional<size_t> commeSeul = std::nullopt,
                     bool sansFinDeLigne = false) {
        const std::vector<Lu> lus = lireLot(enregistrements, sansFinDeLigne);
        ASSERT_EQ(lus.size(), enregistrements.size());
        size_t premiere = 1;  // the record's first line, from 1
        for (size_t k = 0; k < lus.size(); ++k) {
            SCOPED_TRACE("record " + std::to_string(k));
            const size_t derniere = premiere + enregistrements[k].size() - 1;
            const auto abime = abimes.find(k);
            if (k == commeSeul) {
                const Lu seulLu = lireLot({enregistrements[k]}).at(0);
                EXPECT_EQ(lus[k].titre, seulLu.titre);
                EXPECT_EQ(lus[k].issue, seulLu.issue);
                EXPECT_EQ(lus[k].raison, seulLu.raison);
                EXPECT_TRUE(seulLu.issue != IssueLectureVDX::Accepte || lus[k].projet == seulLu.projet);
            } else if (abime == abimes.end()) {
                EXPECT_EQ(lus[k].titre, enregistrements[k][0]);
                EXPECT_EQ(lus[k].issue, IssueLectureVDX::Accepte) << lus[k].raison;
                EXPECT_TRUE(lus[k].projet == seul(k));
            } else {
                EXPECT_EQ(lus[k].titre, abime->second ? "" : enregistrements[k][0]);
                EXPECT_EQ(lus[k].issue, IssueLectureVDX::NonCalculable);
                ASSERT_TRUE(lus[k].raison.starts_with("line ")) << lus[k].raison;
                const size_t ligne = std::stoul(lus[k].raison.substr(5));
                EXPECT_GE(ligne, premiere) << lus[k].raison;
                EXPECT_LE(ligne, derniere) << lus[k].raison;
            }
            premiere = derniere + 1;
        }
    }
    // The project of record k read alone.
    const ProjectData& seul(size_t k) {
        auto& p = seuls_[k % 2];
        if (!p) {
            app = essai::projetMixte();
            app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
            std::vector<std::string> l = enregistrementLot(k);
            LectureSequentielle in(l);
            EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue, IssueLectureVDX::Accepte);
            p = app.project;
        }
        return *p;
    }

    using Lignes = std::vector<std::string>;
    struct Dommage {
        const char* nom;
        std::function<void(Lignes&)> abimer;
        bool sansTitre = false;
    };
    // Damage at or near a record's start (lines: 0 title, 1 beam type, 2
    // encasement, 3 span, 5 effective width).
    const Dommage dommages[10] = {
        {"a decimal comma in the span", [](Lignes& l) { l[3] = "6,5"; }},
        {"a number line too many after the span", [](Lignes& l) { l.insert(l.begin() + 4, "6"); }},
        {"two numbers on the span line", [](Lignes& l) { l[3] = "6 6"; }},
        {"two numbers on the beam type line", [](Lignes& l) { l[1] = "2 1"; }},
        {"a blank line after the title", [](Lignes& l) { l.insert(l.begin() + 1, ""); }},
        {"a letter after the beam type", [](Lignes& l) { l[1] += "a"; }},
        {"the letter l for the encasement", [](Lignes& l) { l[2] = "l"; }},
        {"a letter O after the span", [](Lignes& l) { l[3] += "O"; }},
        {"a letter before the effective width", [](Lignes& l) { l[5] = "x" + l[5]; }},
        {"the title missing", [](Lignes& l) { l.erase(l.begin()); }, true},
    };

private:
    std::optional<ProjectData> seuls_[2];
};

// Each record is judged on its own lines: a record damaged at or near its
// start, first, second, in the middle of five or last, costs no sound
// record anything, and is refused under its own title naming one of its
// lines. Once a sound record followed by one whose beam type line could
// pass for a title (a decimal comma or a number too many among its first
// numbers, a blank line after its title, its title lost) was refused as "a
// line too many in the record", and the damaged one refused under the
// title "2" or "". The same with "0" on the stud line of every steel
// record, which it does not use: once the steel record before a record
// without its title was refused, cut short before its deck name.
TEST_F(BatchRecords, ADamagedRecordCostsNoSoundRecordAnything) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::pair<size_t, size_t> places[] = {{3, 0}, {3, 1}, {5, 2}, {3, 2}};  // records, damaged
    for (const char* goujonsAcier : {static_cast<const char*>(nullptr), "0"})
        for (const Dommage& d : dommages)
            for (const auto& [nombre, abime] : places) {
                SCOPED_TRACE(std::string(d.nom) + ", record " + std::to_string(abime) + " of " +
                             std::to_string(nombre) + (goujonsAcier ? ", steel studs \"0\"" : ""));
                std::vector<Lignes> enregistrements;
                for (size_t k = 0; k < nombre; ++k)
                    enregistrements.push_back(enregistrementLot(k, goujonsAcier));
                d.abimer(enregistrements[abime]);
                verifierLot(enregistrements, {{abime, d.sansTitre}});
            }
    EXPECT_TRUE(langue.messages().empty());
}

// A file of 315 records, every seventh damaged in turn in each of the ways
// above: 315 reads, no sound record lost (19 were).
TEST_F(BatchRecords, EverySeventhRecordDamagedLosesNoSoundOne) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    std::vector<Lignes> enregistrements;
    std::map<size_t, bool> abimes;
    for (size_t k = 0; k < 315; ++k) {
        enregistrements.push_back(enregistrementLot(k));
        if (k % 7 == 6) {
            const Dommage& d = dommages[(k / 7) % 10];
            d.abimer(enregistrements.back());
            abimes[k] = d.sansTitre;
        }
    }
    verifierLot(enregistrements, abimes);
}

// Two damaged records side by side, in every pairing of the damages above
// and of damage further into a record (a line lost, a text where a run of
// numbers belongs): each is refused on its own, under
// its own title, and the sound records around them are read as alone. Once
// the record before a damaged start was refused, and two damaged records
// could be read as one.
TEST_F(BatchRecords, TwoDamagedRecordsSideBySideAreRefusedEachOnItsOwn) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    std::vector<Dommage> tous(std::begin(dommages), std::end(dommages));
    tous.push_back({"the profile line lost", [](Lignes& l) { l.erase(l.begin() + 7); }});
    tous.push_back({"a text for the deck's numbers", [](Lignes& l) { l[13] = "abc"; }});
    for (const Dommage& premier : tous)
        for (const Dommage& second : tous) {
            SCOPED_TRACE(std::string(premier.nom) + ", then " + second.nom);
            std::vector<Lignes> enregistrements;
            for (size_t k = 0; k < 4; ++k)
                enregistrements.push_back(enregistrementLot(k));
            premier.abimer(enregistrements[1]);
            second.abimer(enregistrements[2]);
            verifierLot(enregistrements, {{1, premier.sansTitre}, {2, second.sansTitre}});
        }
}

// Each record's refusal says what of its own lines is wrong: a record cut
// short before the next one names its last line, one without a title its
// first, one with a line left after its last field that line.
TEST_F(BatchRecords, ARecordShortOfItsLinesOrWithoutATitleNamesItsLine) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    Lignes court = enregistrementLot(1);
    court.resize(3);
    Lignes sansTitre = enregistrementLot(1);
    sansTitre.erase(sansTitre.begin());
    Lignes enTrop = enregistrementLot(1);
    enTrop.push_back(enTrop[20]);
    const std::pair<Lignes, std::string> cas[] = {
        {court, "line 24: the record ends here, short of its fields; the next line begins "
                "another record"},
        {sansTitre, "line 22: the record has no title, it begins with its fields"},
        {enTrop, "line 43: a line too many in the record, the next record's title or the end of "
                 "the file was expected"},
    };
    for (const auto& [abime, raison] : cas) {
        SCOPED_TRACE(raison);
        const std::vector<Lu> lus = lireLot({enregistrementLot(0), abime, enregistrementLot(2)});
        ASSERT_EQ(lus.size(), 3u);
        EXPECT_EQ(lus[1].issue, IssueLectureVDX::NonCalculable);
        EXPECT_EQ(lus[1].raison, raison);
        EXPECT_EQ(lus[2].issue, IssueLectureVDX::Accepte);
        EXPECT_TRUE(lus[2].projet == seul(2));
    }
}

// The fields of a record laid out on lines as `plages` says: each line the
// fields of a range ("23-26", "7"), joined by commas; a range ending in ","
// ends its line with a comma.
std::vector<std::string> disposer(const std::map<int, std::string>& champs,
                                  const std::vector<std::string>& plages) {
    std::vector<std::string> l;
    for (const std::string& plage : plages) {
        const bool virgule = plage.ends_with(",");
        const size_t tiret = plage.find('-');
        const int de = std::stoi(plage.substr(0, tiret));
        const int a = tiret == std::string::npos ? de : std::stoi(plage.substr(tiret + 1));
        std::string ligne;
        for (int i = de; i <= a; ++i)
            ligne += (i == de ? "" : ",") + champs.at(i);
        l.push_back(ligne + (virgule ? "," : ""));
    }
    return l;
}

using Plages = std::vector<std::string>;

// The layouts of a record otherwise than the example, as disposer() takes
// them.
std::vector<std::pair<const char*, Plages>> dispositionsLot() {
    auto avec = [](Plages debut, const Plages& fin) {
        debut.insert(debut.end(), fin.begin(), fin.end());
        return debut;
    };
    // Fields 1 to 19 as the example lays them out.
    const Plages exemple = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                            "11", "12", "13", "14-17", "18", "19"};
    Plages unParLigne;
    for (int i = 1; i <= 33; ++i)
        unParLigne.push_back(std::to_string(i));
    return {
        {"the loads and the factors on one line", avec(exemple, {"20", "21", "22", "23-33"})},
        {"cover, propping and buckling check on one line",
         avec(exemple, {"20-22", "23-26", "27-33"})},
        {"the buckling check and the loads on one line",
         avec(exemple, {"20", "21", "22-26", "27-33"})},
        {"the last fourteen numbers on one line", avec(exemple, {"20-33"})},
        {"the lists split after a trailing comma",
         avec(exemple, {"20", "21", "22", "23-24,", "25-26", "27-29,", "30-33"})},
        {"the factors one a line",
         avec(exemple, {"20", "21", "22", "23-26", "27", "28", "29", "30", "31", "32", "33"})},
        {"every run of numbers on one line",
         {"1", "2-6", "7", "8", "9", "10", "11", "12", "13-18", "19", "20-33"}},
        {"every number on a line of its own", unParLigne},
        {"lines cut across the lists' bounds",
         {"1", "2-3", "4-6", "7", "8", "9", "10", "11", "12", "13-15", "16-18", "19", "20-24",
          "25-30", "31-33"}},
        {"the first five numbers on one line",
         {"1", "2-6", "7", "8", "9", "10", "11", "12", "13", "14-17", "18", "19", "20", "21", "22",
          "23-26", "27-33"}},
        {"the deck's six numbers on one line",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13-18", "19", "20", "21",
          "22", "23-26", "27-33"}},
    };
}

// The items of a record's runs of numbers are separated by commas or line
// ends, whatever lines hold them: a record laid out otherwise than the
// example (lists sharing a line, a list over lines, one number a line, lines
// cut across the lists' bounds), first, in the middle or last, steel or
// composite, reads the beam it reads laid out as the example, and its
// neighbours read as alone. Once a record whose last run did not keep the
// example's lines was refused, "short of its fields", or stopped the batch
// "Input past end of file" as the last record.
TEST_F(BatchRecords, ARecordWhoseNumbersShareOrSpreadOverLinesReadsAsTheExampleLaysIt) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::pair<size_t, size_t> places[] = {{3, 0}, {3, 1}, {3, 2}, {2, 1}};  // records, laid out
    for (const auto& [nom, plages] : dispositionsLot())
        for (const auto& [nombre, place] : places) {
            SCOPED_TRACE(std::string(nom) + ", record " + std::to_string(place) + " of " +
                         std::to_string(nombre));
            std::vector<Lignes> enregistrements;
            for (size_t k = 0; k < nombre; ++k)
                enregistrements.push_back(k == place ? disposer(champsLot(k), plages)
                                                     : enregistrementLot(k));
            verifierLot(enregistrements, {});
        }
    EXPECT_TRUE(langue.messages().empty());
}

// A record cut short or that lost a line is refused on its own lines
// wherever it stands: first, in the middle, or last, where the file ends
// inside it (after any of its lines, with or without the last line end).
// Once the last one stopped the batch "the file ends inside the record ...
// Input past end of file" with no output record, and one cut after its deck
// widths was read as two records, the second titled by its deck name.
TEST_F(BatchRecords, ARecordCutShortOrLosingALineIsRefusedOnItsOwnLinesWhereverItStands) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    // Lines of a record: 7 profile, 11 deck name, 16 cover, 20 partial factors.
    std::vector<Dommage> tous = {
        {"its cover line lost", [](Lignes& l) { l.erase(l.begin() + 16); }},
        {"its last line lost", [](Lignes& l) { l.erase(l.begin() + 20); }},
        {"its profile line lost", [](Lignes& l) { l.erase(l.begin() + 7); }},
        {"its deck name line lost", [](Lignes& l) { l.erase(l.begin() + 11); }},
    };
    // Cut after its line n: a title alone (n = 1) is another rule's, a
    // line too many of the record before it.
    std::vector<std::string> noms;
    for (size_t n = 2; n <= 20; ++n)
        noms.push_back("cut after its line " + std::to_string(n));
    for (size_t n = 2; n <= 20; ++n)
        tous.push_back({noms[n - 2].c_str(), [n](Lignes& l) { l.resize(n); }});
    const std::pair<size_t, size_t> places[] = {{3, 0}, {3, 1}, {3, 2}, {2, 1}};  // records, damaged
    for (const Dommage& d : tous)
        for (const auto& [nombre, abime] : places)
            for (const bool sansFinDeLigne : {false, true}) {
                if (sansFinDeLigne && abime + 1 < nombre)
                    continue;
                SCOPED_TRACE(std::string(d.nom) + ", record " + std::to_string(abime) + " of " +
                             std::to_string(nombre) + (sansFinDeLigne ? ", no last line end" : ""));
                std::vector<Lignes> enregistrements;
                for (size_t k = 0; k < nombre; ++k)
                    enregistrements.push_back(enregistrementLot(k));
                d.abimer(enregistrements[abime]);
                verifierLot(enregistrements, {{abime, false}}, std::nullopt, sansFinDeLigne);
            }
    // Two records cut short side by side, each refused on its own: after
    // its deck widths twice, or after its concrete class and after its first
    // numbers (not one record that lost its deck flag and was cut inside the
    // deck's numbers).
    const std::pair<size_t, size_t> paires[] = {{14, 14}, {10, 6}};
    for (const auto& [premier, second] : paires) {
        SCOPED_TRACE("cut after lines " + std::to_string(premier) + " and " +
                     std::to_string(second));
        std::vector<Lignes> enregistrements;
        for (size_t k = 0; k < 4; ++k)
            enregistrements.push_back(enregistrementLot(k));
        enregistrements[1].resize(premier);
        enregistrements[2].resize(second);
        verifierLot(enregistrements, {{1, false}, {2, false}});
    }
    // The file ending inside the last record says so, naming its last line.
    std::vector<Lignes> coupe = {enregistrementLot(0), enregistrementLot(1)};
    coupe[1].resize(8);
    const std::vector<Lu> lus = lireLot(coupe);
    ASSERT_EQ(lus.size(), 2u);
    EXPECT_EQ(lus[1].raison, "line 29: the file ends here, inside the record, short of its fields");
    EXPECT_TRUE(langue.messages().empty());
}

// In a file of LF line ends, a record whose lines end with lone CRs is one
// line holding them all (a lone CR is a character of its line), joined to
// the next title when its last line ends with a CR too. It cannot be read
// as records: the batch stops there naming that line, after the records
// before it, read as alone. Once it gave two reads for three records and
// no word, or refused the sound record before it.
TEST_F(BatchRecords, ARecordOfLinesEndedByLoneCrsStopsTheBatchNamingIt) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    auto crSeuls = [](const Lignes& l, bool lfALaFin) {
        std::string t;
        for (const std::string& ligne : l)
            t += ligne + "\r";
        if (lfALaFin)
            t.back() = '\n';
        return t;
    };
    const struct {
        const char* nom;
        size_t enregistrements, crSeuls;  // the records, the one of lone CRs
        bool lfALaFin;
    } cas[] = {
        {"record 2 of 3", 3, 1, false},
        {"record 3 of 3", 3, 2, false},
        {"record 2 of 4, its last line ended by the LF", 4, 1, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string octets;
        for (size_t k = 0; k < c.enregistrements; ++k)
            octets += k == c.crSeuls ? crSeuls(enregistrementLot(k), c.lfALaFin)
                                     : fichierLot({enregistrementLot(k)}, "\n");
        LectureSequentielle in = LectureSequentielle::depuisOctets(octets, "VDX_IN.TXT");
        for (size_t k = 0; k < c.crSeuls; ++k) {
            app = essai::projetMixte();
            app.run.RepInstallation = app.run.RepCatalogues = dossier.folder();
            EXPECT_EQ(LireVDX(in, app.project, app.run, titre).issue, IssueLectureVDX::Accepte);
            EXPECT_TRUE(app.project == seul(k));
        }
        const LectureVDX lu = LireVDX(in, app.project, app.run, titre);
        EXPECT_EQ(lu.issue, IssueLectureVDX::Illisible);
        EXPECT_EQ(titre, "Record " + std::to_string(c.crSeuls));
        EXPECT_EQ(lu.raison,
                  "line " + std::to_string(21 * c.crSeuls + 1) +
                      " holds the lines of a record ended by lone CRs (carriage returns without "
                      "a line feed) in a file whose lines end with LF; save the file with one "
                      "kind of line end. The batch stops at this line");
        // Nothing after that line is read: a further read says the file ends.
        LectureVDX apres;
        ASSERT_NO_THROW(apres = LireVDX(in, app.project, app.run, titre));
        EXPECT_EQ(apres.issue, IssueLectureVDX::Illisible);
        EXPECT_EQ(apres.titreBrut, "");
    }
}

// A line of no-break spaces alone (U+00A0, or the byte 0xA0 of a
// Windows-1252 file), as a spreadsheet's empty row may leave, is an empty
// line: before, between and after the records it costs none of them. Once
// it was taken for a line too many of the record before it, refusing that
// sound record.
TEST_F(BatchFile, ALineOfNoBreakSpacesIsAnEmptyLine) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::vector<std::string> A = enregistrementTitre("A"), B = enregistrementTitre("B");
    const std::vector<std::pair<std::string, bool>> sains = {{"A", false}, {"B", false}};
    for (const std::string nbsp : {"\xC2\xA0", "\xA0"}) {
        SCOPED_TRACE(testing::PrintToString(nbsp));
        EXPECT_EQ(enregistrements(fichierLot({{nbsp}, A, {nbsp + " " + nbsp}, B, {nbsp + "\t"}})),
                  sains);
    }
    EXPECT_TRUE(langue.messages().empty());
}

// The items of a list of numbers, and a list of items.
std::vector<std::string> elementsListe(const std::string& liste) {
    std::vector<std::string> items;
    for (size_t debut = 0;;) {
        const size_t virgule = liste.find(',', debut);
        items.push_back(liste.substr(debut, virgule == std::string::npos ? virgule : virgule - debut));
        if (virgule == std::string::npos)
            return items;
        debut = virgule + 1;
    }
}
std::string liste(const std::vector<std::string>& items, size_t n) {
    std::string texte;
    for (size_t i = 0; i < n; ++i)
        texte += (i ? "," : "") + items.at(i);
    return texte;
}

// A record short of its last numbers, followed by a record titled with
// numbers (a beam mark "1,1", "7,5", "7", a row of figures "30,0,0",
// "2,1,9,3,3"), is refused naming a line of its own and the titled record is
// read under its title as alone: the short record laid as the example (its
// factors line short, or lost, or its loads and factors lines lost), its
// fourteen last numbers on one line, its factors one a line, or its loads
// and factors each over two lines after a comma; first of three, first of
// two, in the middle of four. A title of exactly the numbers the record
// lacks could be either, and is left out. Once the short record was
// completed with the title's numbers and the next record's first lines
// (gamma v1 and gamma ap 1.0, which its file does not give), and the titled
// record refused without its title or under one of its numbers.
TEST_F(BatchRecords, ARecordShortOfItsListIsNotCompletedFromTheNextTitle) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    // Lines 16 to 20 of a record: cover, propping, buckling check, loads,
    // partial factors.
    using Abimer = std::function<void(Lignes&, size_t)>;
    struct Disposition {
        const char* nom;
        Abimer abimer;
        std::vector<size_t> perdus;  // the numbers it loses
    };
    const Disposition dispositions[] = {
        {"its factors line short",
         [](Lignes& l, size_t perdus) { l[20] = liste(elementsListe(l[20]), 7 - perdus); },
         {1, 2, 3}},
        {"its last fourteen numbers on one line",
         [](Lignes& l, size_t perdus) {
             std::string tout = l[16];
             for (size_t i = 17; i <= 20; ++i)
                 tout += "," + l[i];
             l.resize(17);
             l[16] = liste(elementsListe(tout), 14 - perdus);
         },
         {1, 2, 3}},
        {"its factors one a line",
         [](Lignes& l, size_t perdus) {
             const std::vector<std::string> facteurs = elementsListe(l[20]);
             l.resize(20);
             l.insert(l.end(), facteurs.begin(), facteurs.end() - static_cast<long>(perdus));
         },
         {1, 2, 3}},
        {"its loads and factors over two lines each",
         [](Lignes& l, size_t perdus) {
             const std::vector<std::string> charges = elementsListe(l[19]);
             const std::vector<std::string> facteurs = elementsListe(l[20]);
             l.resize(19);
             l.push_back(liste(charges, 2) + ",");
             l.push_back(charges[2] + "," + charges[3]);
             l.push_back(liste(facteurs, 3) + ",");
             l.push_back(liste({facteurs.begin() + 3, facteurs.end()}, 4 - perdus));
         },
         {1, 2, 3}},
        {"its last lines lost", [](Lignes& l, size_t perdus) { l.resize(perdus == 7 ? 20 : 19); },
         {7, 11}},
    };
    const char* titres[] = {"1,1", "7,5", "1,2,1", "7", "30,0,0", "600,0,1200,0",
                            "1.35,1.5,1.0,1.0,1.5", "2,1,9,3,3", "1,1,6,1.5,1.5,1"};
    const std::pair<size_t, size_t> places[] = {{3, 0}, {2, 0}, {4, 1}};  // records, the short one
    for (const Disposition& d : dispositions)
        for (size_t perdus : d.perdus)
            for (const char* titreSuivant : titres) {
                if (elementsListe(titreSuivant).size() == perdus)
                    continue;
                for (const auto& [nombre, court] : places) {
                    SCOPED_TRACE(std::string(d.nom) + ", " + std::to_string(perdus) +
                                 " lost, then " + titreSuivant + ", record " +
                                 std::to_string(court) + " of " + std::to_string(nombre));
                    std::vector<Lignes> enregistrements;
                    for (size_t k = 0; k < nombre; ++k)
                        enregistrements.push_back(enregistrementLot(k));
                    d.abimer(enregistrements[court], perdus);
                    enregistrements[court + 1][0] = titreSuivant;
                    verifierLot(enregistrements, {{court, false}});
                }
            }
    EXPECT_TRUE(langue.messages().empty());
}

// A stray line between records, before the first or after the last (a
// heading, a comment, a remark, a year, a beam mark, a text that looks like
// a field), costs at most the record it is in: after a whole record it is
// that record's line too many, the record refused naming it; before the
// first record it is refused on its own; every other record, laid as the
// example or otherwise, is read as alone. Once the record after the stray
// line was refused under it as its title, and the last record was split in
// two, the second titled by one of its numbers.
TEST_F(BatchRecords, AStrayLineCostsAtMostTheRecordItIsIn) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    // A text, one number and a list beside records laid in every way; the
    // other texts, lines of the same kind as "extra" to the cut, beside
    // records laid as the example.
    const std::pair<const char*, bool> egares[] = {
        {"extra", true},  {"2024", true},           {"1,1", true},        {"0", true},
        {"Notes:", false}, {"--- level 2 ---", false}, {"# comment", false}, {"x", false},
        {"S355", false},  {"IPE 300", false}};
    std::vector<std::pair<const char*, Plages>> dispositions = dispositionsLot();
    dispositions.insert(dispositions.begin(), {"the example's", {}});
    for (const auto& [egare, partout] : egares)
        for (const auto& [disposition, plages] : dispositions)
            for (size_t place = 0; place <= 3 && (partout || plages.empty()); ++place) {
                // before record `place`; 3: after the last
                SCOPED_TRACE(std::string("\"") + egare + "\" before record " +
                             std::to_string(place) + ", records laid " + disposition);
                // Records 1 to 3 after a stray line of its own, else 0 to 2.
                std::vector<Lignes> enregistrements;
                for (size_t k = place == 0; k < 3 + (place == 0); ++k)
                    enregistrements.push_back(plages.empty() ? enregistrementLot(k)
                                                             : disposer(champsLot(k), plages));
                if (place == 0)
                    enregistrements.insert(enregistrements.begin(), {egare});
                else
                    enregistrements[place - 1].push_back(egare);
                verifierLot(enregistrements, {{place == 0 ? 0 : place - 1, false}});
            }
    EXPECT_TRUE(langue.messages().empty());
}

// A record that lost the line of its first numbers ("2,1,9,3,3": its title
// followed by its grade) is refused under its own title naming a line of
// its own, after a whole record laid in any way, in the middle of three or
// the last of two; the whole records are read as alone. Once the record
// before it was refused, cut short, and the damaged one titled with a line
// of it.
TEST_F(BatchRecords, ARecordThatLostItsFirstNumbersCostsNoOther) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::vector<std::pair<const char*, Plages>> dispositions = dispositionsLot();
    for (const std::string abime : {"the first five numbers on one line",
                                    "every run of numbers on one line"})
        for (const auto& [disposition, plages] : dispositions)
            for (size_t nombre : {2, 3}) {
                SCOPED_TRACE(abime + ", after a record laid " + disposition + ", " +
                             std::to_string(nombre) + " records");
                const auto plagesAbime = std::find_if(
                    dispositions.begin(), dispositions.end(),
                    [&](const std::pair<const char*, Plages>& d) { return d.first == abime; });
                ASSERT_NE(plagesAbime, dispositions.end());
                std::vector<Lignes> enregistrements;
                for (size_t k = 0; k < nombre; ++k)
                    enregistrements.push_back(
                        disposer(champsLot(k), k == 1 ? plagesAbime->second : plages));
                enregistrements[1].erase(enregistrements[1].begin() + 1);
                verifierLot(enregistrements, {{1, false}});
            }
    EXPECT_TRUE(langue.messages().empty());
}

// A record whose last line goes on with the factors begun on the line
// before, without a comma (its lines cut across the lists' bounds), keeps
// that line when the record after it, titled with a number ("0", "7",
// "2.5"), lost its grade or its profile line: the whole record is read as
// alone, the damaged one refused under its own title. Once the whole one
// was refused, cut short before its last line, and that line titled the
// damaged one.
TEST_F(BatchRecords, ARecordLaidAcrossItsListsKeepsItsLastLineBeforeADamagedOne) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::vector<std::pair<const char*, Plages>> dispositions = dispositionsLot();
    const auto travers = std::find_if(dispositions.begin(), dispositions.end(), [](const auto& d) {
        return std::string(d.first) == "lines cut across the lists' bounds";
    });
    ASSERT_NE(travers, dispositions.end());
    const std::pair<size_t, size_t> places[] = {{2, 0}, {3, 1}};  // records, the whole one
    for (const char* titre : {"0", "7", "2.5"})
        for (const auto& [perdue, nom] : {std::pair<long, const char*>{6, "grade"}, {7, "profile"}})
            for (const auto& [nombre, entier] : places) {
                SCOPED_TRACE(std::string(titre) + ", " + nom + " lost, record " +
                             std::to_string(entier) + " of " + std::to_string(nombre));
                std::vector<Lignes> enregistrements;
                for (size_t k = 0; k < nombre; ++k)
                    enregistrements.push_back(k == entier ? disposer(champsLot(k), travers->second)
                                                          : enregistrementLot(k));
                Lignes& abime = enregistrements[entier + 1];
                abime[0] = titre;
                abime.erase(abime.begin() + perdue);
                verifierLot(enregistrements, {{entier + 1, false}});
            }
    EXPECT_TRUE(langue.messages().empty());
}

// A text line holding a number ("0" or "1" on the stud line of a steel
// beam, which has no studs; a grade, a profile, a concrete class or a deck
// name "0"; a list "1,1") is a text field, no damage of the layout: its
// record, steel or composite, first, in the middle or last, is read as it
// is alone (a steel beam's studs designed, any other refused for its
// value), and the record after it, which lost its title, is refused on its
// own. Once a steel record with "0" for its studs was cut short before its
// deck name and refused, and the next record read under that deck name.
TEST_F(BatchRecords, ANumberOnATextLineIsNoDamageOfTheLayout) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    // Lines 6 grade, 7 profile, 9 concrete class, 11 deck name, 15 studs.
    for (size_t champ : {6, 7, 9, 11, 15})
        for (const char* nombre : {"0", "1", "1,1"})
            for (size_t k : {0, 1, 2, 3}) {  // steel records 0 and 2, composite 1 and 3
                SCOPED_TRACE("line " + std::to_string(champ) + " \"" + nombre + "\" in record " +
                             std::to_string(k));
                std::vector<Lignes> enregistrements;
                for (size_t i = 0; i < 4; ++i)
                    enregistrements.push_back(enregistrementLot(i));
                enregistrements[k][champ] = nombre;
                std::map<size_t, bool> abimes;
                if (k + 1 < enregistrements.size()) {
                    enregistrements[k + 1].erase(enregistrements[k + 1].begin());
                    abimes[k + 1] = true;
                }
                verifierLot(enregistrements, abimes, k);
                if (champ == 15 && k % 2 == 0)
                    verifierLot(enregistrements, abimes);  // the steel beam designed
            }
}

// The control bytes older tools leave after the last record (a Ctrl-Z, with
// or without a line end before or after it, a block of NULs, a DEL) are no
// line of it, in a file of CR LF, LF or CR line ends; a line of control
// characters and blanks alone before or between the records is an empty
// line, DEL (0x7F) among them. Every record is read as it is, a DEL in its
// title shown "?" as any control character: once the last one was refused
// as "a line too many in the record", or for its factor "1.1" followed by
// the Ctrl-Z; and a DEL line after the last record split it in two, a DEL
// line between records took the next one's place.
TEST_F(BatchFile, ControlBytesAfterTheLastRecordAreNoLineOfIt) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::vector<std::string> A = enregistrementTitre("A"), B = enregistrementTitre("B"),
                                   C = enregistrementTitre("C");
    const std::vector<std::pair<std::string, bool>> sains = {{"A", false}, {"B", false}, {"C", false}};
    const std::string ctrlZ = "\x1A", nuls(64, '\0'), bloc(512, '\0'), del = "\x7F";
    for (const std::string fin : {"\r\n", "\n", "\r"}) {
        const std::string lot = fichierLot({A, B, C}, fin);
        const std::string sansFin = lot.substr(0, lot.size() - fin.size());
        const std::pair<const char*, std::string> cas[] = {
            {"a Ctrl-Z after the last number", sansFin + ctrlZ},
            {"a Ctrl-Z after the last line end", lot + ctrlZ},
            {"a Ctrl-Z and a line end", lot + ctrlZ + fin},
            {"a Ctrl-Z and a line end after the last number", sansFin + ctrlZ + fin},
            {"a Ctrl-Z and a CR LF", lot + ctrlZ + "\r\n"},
            {"a block of NULs", lot + nuls},
            {"512 NULs after the last number", sansFin + bloc},
            {"NULs over lines, then a Ctrl-Z", lot + nuls + fin + nuls + ctrlZ},
            {"lines of control characters before and between the records",
             fichierLot({{ctrlZ, std::string("\0 \t\0", 4)}, A, {nuls}, B, {ctrlZ + "\x1B\t"}, C}, fin)},
            {"a DEL after the last number", sansFin + del},
            {"a line of a DEL after the last record", lot + del + fin},
            {"a line of three DELs after the last record", lot + del + del + del + fin},
            {"a DEL among control bytes after the last record",
             lot + std::string("\x01\x1B\x7F\x0C\x1A\0", 6) + fin},
            {"lines of DELs between the records",
             fichierLot({A, {del}, B, {"\x01\x1B\x7F\x0C", del + " " + del}, C}, fin)},
        };
        for (const auto& [nom, octets] : cas) {
            SCOPED_TRACE(testing::PrintToString(fin) + ", " + nom);
            EXPECT_EQ(enregistrements(octets), sains);
        }
    }
    const std::vector<std::pair<std::string, bool>> titresDel = {
        {"?A", false}, {"B?", false}, {"?C???", false}};
    const std::string titres = fichierLot({enregistrementTitre(del + "A"),
                                           enregistrementTitre("B" + del),
                                           enregistrementTitre(del + "C\x1A" + del + del)});
    EXPECT_EQ(enregistrements(titres + del), titresDel);
    EXPECT_TRUE(langue.messages().empty());
}

class BatchOutput : public BatchRecord {
protected:
    std::vector<std::string> ecrire() {
        const std::string chemin = dossier.file("VDX_OUT.TXT");
        TextWriter sortie(chemin);
        EXPECT_TRUE(EcrireVDX(sortie, "Titre", app.project, app.run, app.results));
        return readTextLines(chemin);
    }
};

// A number right-aligned in the 8 or 12 characters of its mask after one blank.
std::string m0(const std::string& v) { return " " + std::string(8 - v.size(), ' ') + v; }
std::string m3(const std::string& v) { return " " + std::string(12 - v.size(), ' ') + v; }

TEST_F(BatchOutput, TheRecordOfACompositeBeamGivesItsSectionConnectionAndResults) {
    ASSERT_TRUE(lire(enregistrementMixte()));
    app.project.Profil.Aire = 53.8123;
    app.project.Profil.InertieY = 8356.1;
    Results& r = app.results;
    app.run.ResultatsValides = FlagTrue;
    r.EtaConnexion = 0.8125;
    for (int i = 1; i <= 6; ++i) {
        r.TauxTravail(0, i) = 0.1 * i;
        r.TauxTravail(1, i) = 0.2 * i;  // 1.0 is satisfied; 1.2 the only one above 1
    }
    r.FlechesResultats(0, 1) = 1.2345;
    r.FlechesResultats(0, 2) = 0.5;
    r.FlechesResultats(1, 0) = 0.25;
    r.FlechesResultats(1, 1) = 0.125;
    r.FlechesResultats(1, 2) = 0.75;
    for (int k = 0; k <= 10; ++k)
        r.FrequencesPropres(0, k) = 10 - 0.5 * k;

    std::vector<std::string> attendu = {
        "Titre", m0("1"), "IPE 300", m3("53.812") + m3("8356.100"),
        m3("120.000"),  // 2 min(600 / 8, 60) at mid-span (EN 1994-1-1 5.4.1.2)
        m0("58"),       // 29 rows of 2
        m0("100"), m3("0.813")};
    const char* taux[6][2] = {{"0.100", "0.200"}, {"0.200", "0.400"}, {"0.300", "0.600"},
                              {"0.400", "0.800"}, {"0.500", "1.000"}, {"0.600", "1.200"}};
    for (const auto& t : taux)
        attendu.push_back(m3(t[0]) + m3(t[1]));
    for (const char* f : {"12.345", "5.000", "2.500", "1.250", "7.500"})
        attendu.push_back(m3(f));
    for (const char* f : {"10.000", "9.500", "9.000", "8.500", "8.000", "7.500", "7.000",
                          "6.500", "6.000", "5.500", "5.000"})
        attendu.push_back(m3(f));
    EXPECT_EQ(ecrire(), attendu);
}

TEST_F(BatchOutput, ASteelBeamReportsNoConnectionAndAnInvalidRunMinusTwo) {
    ASSERT_TRUE(lireAvec({}, 1));
    app.results.EtaConnexion = 0.5;
    app.results.TauxTravail(1, 1) = 3;
    app.run.ResultatsValides = FlagFalse;
    const std::vector<std::string> lignes = ecrire();
    ASSERT_EQ(lignes.size(), 30u);
    EXPECT_EQ(lignes[1], m0("-2"));
    EXPECT_EQ(lignes[4], m3("0.000"));
    EXPECT_EQ(lignes[5], m0("0"));
    EXPECT_EQ(lignes[7], m3("0.000"));
    EXPECT_EQ(app.results.EtaConnexion, 0);
    EXPECT_EQ(lignes[8], m3("0.000") + m3("3.000"));
}

// A record refused before its profile is looked up, or with a profile the
// catalogue does not hold, names its own profile, with no section values:
// never the profile of the project it was read into.
TEST_F(BatchOutput, ARecordRefusedEarlyNamesItsOwnProfile) {
    const struct {
        std::map<int, std::string> champs;
        int typePoutre;
    } cas[] = {
        {{{8, "ipe 360"}}, 3},
        {{{8, "IPE 360"}, {3, "2"}}, 2},
        {{{8, "IPEA 330"}, {4, "3.5E+38"}}, 2},
        {{{8, "IPE 360"}, {7, "S690"}}, 1},
        {{{8, "IPE 600"}}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.champs));
        EXPECT_EQ(lectureAvec(c.champs, c.typePoutre).issue, IssueLectureVDX::NonCalculable);
        app.run.ResultatsValides = FlagFalse;
        const std::vector<std::string> lignes = ecrire();
        ASSERT_EQ(lignes.size(), 30u);
        EXPECT_EQ(lignes[1], m0("-2"));
        EXPECT_EQ(lignes[2], NormaliserNomProfil(c.champs.at(8)));
        EXPECT_EQ(lignes[3], m3("0.000") + m3("0.000"));
    }
    langue.messages();
}

// The rows 5 to 8 (effective width, studs, stud height, degree of
// connection) of the output record of a project read, not designed.
std::vector<std::string> connexionNonCalculee(const ProjectData& projet,
                                               const std::string& chemin) {
    TextWriter sortie(chemin);
    RunState etat;
    etat.ResultatsValides = FlagFalse;
    Results resultats;
    EXPECT_TRUE(EcrireVDX(sortie, "Titre", projet, etat, resultats));
    const std::vector<std::string> lignes = readTextLines(chemin);
    EXPECT_EQ(lignes.size(), 30u);
    EXPECT_EQ(lignes.at(1), m0("-2"));
    return {lignes.begin() + 4, lignes.begin() + 8};
}

// A record of which no beam is made reports only what was made of it, never
// the composite beam of the new project it was read into (6 m, 150 cm of
// effective width, 29 studs): a steel record cut short after any of its
// fields from its profile to its loads, or with a letter in its loads, alone,
// before a composite or a steel record or after a composite one, reports no
// effective width, studs, stud height or connection (0, as a steel beam's);
// and so does a composite record refused before its beam is made. One
// refused once its span or its studs are made reports them, as its whole
// twin refused by the data check does.
TEST_F(BatchRecords, ARecordOfWhichNoBeamIsMadeReportsOnlyWhatItMade) {
    ScopedLanguageFiles anglais(ZEL_TEST_SHARE_DIR, "UK");
    const std::string chemin = dossier.file("VDX_OUT.TXT");
    auto abime = [](Lignes l, const std::function<void(Lignes&)>& f) {
        f(l);
        return l;
    };
    // Lines of a record: 7 profile, 15 studs, 16 cover, 17 propping, 19 loads.
    std::vector<std::pair<std::string, std::function<void(Lignes&)>>> dommages;
    const char* champs[] = {"profile",   "slab thickness",   "concrete class", "deck flag",
                            "deck name", "pre-punched flag", "deck dimensions",
                            "deck orientation", "stud line", "cover", "propping kind",
                            "buckling check", "loads"};
    for (size_t i = 0; i < std::size(champs); ++i)
        dommages.push_back({std::string("cut after its ") + champs[i],
                            [n = 8 + i](Lignes& l) { l.resize(n); }});
    dommages.push_back({"a letter in its loads", [](Lignes& l) { l[19] = "500,300,80x,75"; }});

    const Lignes acier = enregistrementLot(0), mixte = enregistrementLot(1),
                 autreAcier = enregistrementLot(2);
    // A steel beam has no slab width, studs or connection.
    const std::vector<std::string> rien = {m3("0.000"), m0("0"), m0("0"), m3("0.000")};
    // The whole composite record refused by the data check: 2 min(600 / 8,
    // 60) cm at mid-span (EN 1994-1-1 5.4.1.2), 29 rows of two studs in the
    // ribs of 207 mm, the 100 mm stud that fits under 120 - 15 mm.
    const std::vector<std::string> connexionMixte = {m3("120.000"), m0("58"), m0("100"),
                                                     m3("0.000")};
    EXPECT_EQ(connexionNonCalculee(seul(1), chemin), connexionMixte);

    for (const auto& [nom, abimer] : dommages)
        for (const Lignes& victime : {acier, mixte}) {
            const Lignes x = abime(victime, abimer);
            const std::pair<const char*, std::vector<Lignes>> places[] = {
                {"alone", {x}},
                {"before a composite record", {x, mixte}},
                {"before a steel record", {x, autreAcier}},
                {"after a composite record", {mixte, x}},
            };
            for (const auto& [place, enregistrements] : places) {
                SCOPED_TRACE(nom + (victime[1] == "1" ? ", steel, " : ", composite, ") + place);
                const std::vector<Lu> lus = lireLot(enregistrements);
                ASSERT_EQ(lus.size(), enregistrements.size());
                for (size_t k = 0; k < lus.size(); ++k) {
                    if (enregistrements[k] == x) {
                        EXPECT_EQ(lus[k].titre, x[0]);
                        EXPECT_EQ(lus[k].issue, IssueLectureVDX::NonCalculable);
                        EXPECT_EQ(connexionNonCalculee(lus[k].projet, chemin), rien);
                    } else {
                        EXPECT_EQ(lus[k].issue, IssueLectureVDX::Accepte) << lus[k].raison;
                    }
                }
            }
        }

    // A composite record refused once its span is made (an unknown grade, no
    // stud that fits under a cover of 500 mm), or its studs too (a propping
    // kind of 2.5).
    const std::pair<std::map<int, std::string>, std::vector<std::string>> mixtes[] = {
        {{{7, "S690"}}, {m3("120.000"), m0("0"), m0("0"), m3("0.000")}},
        {{{20, "500"}}, {m3("120.000"), m0("0"), m0("0"), m3("0.000")}},
        {{{21, "2.5"}}, connexionMixte},
    };
    for (const auto& [changes, attendu] : mixtes) {
        SCOPED_TRACE(::testing::PrintToString(changes));
        std::map<int, std::string> c = champsLot(1);
        for (const auto& [i, v] : changes)
            c[i] = v;
        const std::vector<Lu> lus = lireLot({lignes(c)});
        ASSERT_EQ(lus.size(), 1u);
        EXPECT_EQ(lus[0].issue, IssueLectureVDX::NonCalculable);
        EXPECT_EQ(connexionNonCalculee(lus[0].projet, chemin), attendu);
    }
}

TEST_F(BatchOutput, AnOutputFileThatCannotBeWrittenIsReported) {
    TextWriter sortie(dossier.file("absent/VDX_OUT.TXT"));
    EXPECT_FALSE(EcrireVDX(sortie, "Titre", app.project, app.run, app.results));
    const std::vector<std::string> messages = langue.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("[EcrireVDX]:")) << messages[0];
}

}  // namespace
}  // namespace zel
