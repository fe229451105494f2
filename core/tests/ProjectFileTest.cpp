#include "core/ConnectorCatalogues.h"
#include "core/DeckCatalogue.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Numbers.h"
#include "core/ProfileCatalogue.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/SteelGradeCatalogue.h"
#include "core/TextFile.h"
#include "platform/headless/HeadlessPlatform.h"

#include "ProcessWrites.h"
#include "ProjectFileProgram.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace zel;
using zel::test::Program;
using zel::test::refusal;
using zel::test::ScratchFolder;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

[[maybe_unused]] void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

// Every block filled: composite beam on a perpendicular deck, both
// cantilevers, three zones, restraints, props, loads, vibration and fire data.
ProjectData everyBlock(Program& program) {
    ProjectData p = program.newProject();
    p.Coefficients = program.settings.CoefficientsDefaut;
    p.SocieteProjet = "Bureau Nord";
    p.NomAffaire = "Halle 4, Lille";
    p.ReferenceAffaire = "H4-2026";
    p.ReferenceElement = "Poutre P12";
    p.NomCalculateur = "A. Martin";
    p.TypePoutre = 2;
    p.NombreTravees = 1;
    p.Portees[0] = 150;
    p.Portees[1] = 750;
    p.Portees[2] = 120.5;
    p.PoutreDeRive = FlagTrue;
    p.PoutreEnrobee = FlagTrue;
    p.LargeursDisponibles[0] = 200;
    p.LargeursDisponibles[1] = 250;
    p.LargeursParticipantes[0] = 100;
    p.LargeursParticipantes[1] = 125;
    p.DallePresente = FlagTrue;
    p.TypeDalle = 2;
    p.EpaisseurDalle = 14;
    p.Bac = {"Nervure 60/207", 6.2, 10.1, 20.7, 5.8, 0.5, 0.075, 8.53, 3500, FlagTrue};
    p.OrientationBac = 1;
    p.BacInterrompu = FlagTrue;
    p.PourcentageArmatures = 0.4;
    p.PositionArmatures = 4;
    ProfilAcier& s = p.Profil;
    s.VersionCatalogue = "2011.01";
    s.Serie = "IPE";
    s.Nom = "IPE 300";
    s.Nuance = "S355";
    s.Qualite = "JR/J0/J2/K2";
    s.Norme = "EN 10025-2";
    s.Courbe.Nom = "EN 10025-2";
    s.Courbe.CodeDisponibilite = 1;
    s.Courbe.IndiceNorme = 3;
    s.Courbe.NombrePaliers = 3;
    s.Courbe.Paliers.redim(1, 3);
    s.Courbe.Paliers[1] = {0.3, 355, 510};
    s.Courbe.Paliers[2] = {1.6, 345, 470};
    s.Courbe.Paliers[3] = {4.0, 335, 470};
    s.Courbe.EpaisseurMax = 10;
    s.Hauteur = 30;
    s.Largeur = 15;
    s.Debord = 0;
    s.EpaisseurAme = 0.71;
    s.EpaisseurSemelle = 1.07;
    s.RayonRaccord = 1.5;
    s.HauteurTe = 15;
    p.Renfort = {FlagTrue, 300, 12, 1, "S275"};
    ArmaturesEnrobage& a = p.ArmaturesPoutre;
    a.DiametreCadres = 0.8;
    a.EnrobageParement = 3;
    a.EnrobageSemelles = 2.5;
    a.PositionLitIntermediaire = 10;
    for (int i = 0; i <= 2; ++i) {
        a.DiametresLitSuperieur[i] = 1.0 + i;
        a.NombresLitSuperieur[i] = 2;
        a.DiametresLitIntermediaire[i] = 0.5 * i;
        a.NombresLitIntermediaire[i] = i;
        a.DiametresLitInferieur[i] = 1.6;
        a.NombresLitInferieur[i] = 3 - i;
    }
    p.BetonDalle = "C30/37";
    p.BetonEnrobage = "C35/45";
    p.DensiteBeton = 24.5;
    p.RetraitBeton = 325;
    p.ClasseCiment = "R";
    p.HumiditeRelative = 70;
    p.FyArmatures = 5000;
    p.Connecteur.NomConnecteur = "Goujon 19x100";
    p.Connecteur.DiametreConnecteur = 1.9;
    p.Connecteur.HauteurConnecteur = 10;
    p.Connecteur.FyConnecteur = 3500;
    p.Connecteur.FuConnecteur = 4500;
    for (int l = 0; l <= 2; ++l) {
        ConnexionTravee& z = p.Connexions[l];
        z.NombreZones = 3;
        for (int i = 1; i <= 3; ++i)
            z.LongueursZones[i] = p.Portees[l] / 3, z.EspacementsZones[i] = 15 + 5 * i,
            z.NombresRangees[i] = i, z.NombresConnecteurs[i] = 1 + i % 2;
    }
    p.MaintienContinu = FlagFalse;
    for (int l = 0; l <= 2; ++l) {
        MaintiensTravee& m = p.Maintiens[l];
        m.NombreMaintiens = 3 + 2 * l;  // odd: both ends on kind 2, as on a support
        for (int i = 1; i <= m.NombreMaintiens; ++i)
            m.PositionsMaintiens[i] = (i - 1) / double(m.NombreMaintiens - 1),
            m.TypesMaintiens[i] = i % 2 ? 2 : -1;
    }
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 3;
    p.Etaiement.ConsoleGaucheEtayee = FlagTrue;
    p.Etaiement.ConsoleDroiteEtayee = FlagFalse;
    p.ChargeConstruction = 0.0075;
    for (int l = 0; l <= 2; ++l)
        for (int i = 1; i <= 10; ++i)
            p.ChargesConcentreesConstruction(l, i, 1) = 10 * i,
                                            p.ChargesConcentreesConstruction(l, i, 2) = 50 + l,
                                            p.ChargesConcentreesConstruction(l, i, 3) = -2.5 * i;
    for (int c = 1; c <= 3; ++c) {
        CasDeCharges& cas = p.Chargements[c];
        cas.CasActif = FlagTrue;
        cas.NomCas = c == 1 ? "Charges permanentes" : "Exploitation, catégorie " + std::to_string(c);
        cas.Psi0 = 0.7, cas.Psi1 = 0.5, cas.Psi2 = 0.3;
        for (int l = 0; l <= 2; ++l) {
            cas.ChargesSurfaciques(l, 1) = 0.0035 * c, cas.ChargesSurfaciques(l, 2) = 0.0001;
            for (int i = 1; i <= 3; ++i)
                cas.XoLineiques(l, i) = i, cas.QoLineiques(l, i) = 0.25 * c,
                cas.XeLineiques(l, i) = 100 + i, cas.QeLineiques(l, i) = 0.5;
            for (int i = 1; i <= 10; ++i)
                cas.XConcentrees(l, i) = 7.5 * i, cas.FConcentrees(l, i) = 1000 * c + i;
        }
    }
    p.DonneesHIVOSS = {FlagTrue, 3, 1, 7, FlagTrue, FlagFalse, 2, 7, 4, 1};
    ParametresFeu& f = p.DonneesFeu;
    f.CalculFeu = FlagTrue;
    f.ChoixMethode = 0;
    f.TypeMateriau = 2;
    f.ParametreMateriau = 450;
    f.EpaisseurProtection = 20;
    f.DureeExigee = "R90";
    f.OrigineMateriau = 1;
    f.MateriauProtection = "Plaque silicate";
    f.FabricantProtection = "Fabricant Y";
    f.ConfigProtection = 1;
    f.CoefficientConvection = 35;
    f.NombrePointsCp = 3;
    p.CourbeCp.redim(0, 1, 0, 2);
    for (int i = 0; i < 3; ++i)
        p.CourbeCp(0, i) = 20 + 400 * i, p.CourbeCp(1, i) = 600 + 150.25 * i;
    f.NombrePointsLambda = 1;
    p.CourbeLambda.redim(0, 1, 0, 0);
    p.CourbeLambda(0, 0) = 20, p.CourbeLambda(1, 0) = 0.12;
    f.NombrePointsRho = 2;
    p.CourbeRho.redim(0, 1, 0, 1);
    p.CourbeRho(0, 0) = 20, p.CourbeRho(1, 0) = 300, p.CourbeRho(0, 1) = 1200,
                   p.CourbeRho(1, 1) = 290;
    p.PoutreIntegree.LargeurAppui = 7;
    for (auto* rows : {&p.CombinaisonsConstruction, &p.CombinaisonsELU})
        for (Combinaison& c : *rows)
            c.Active = FlagTrue, c.Facteurs[1] = 1.35, c.Facteurs[2] = 1.5, c.Facteurs[3] = 1.5;
    p.CombinaisonsELU[3].Active = FlagFalse;
    p.CombinaisonsFEU[2].Active = FlagTrue;
    p.CombinaisonsELS[3].Active = FlagTrue;
    return p;
}

// A slim-floor beam on precast floor units, with a nailed connector, a plate
// and fire bars.
ProjectData slimFloorOf(const ProjectData& composite) {
    ProjectData p = composite;
    p.TypePoutre = 4;
    p.PoutreEnrobee = FlagFalse;
    p.TypeDalle = 4;
    p.BacIntegre = {"Dalle alvéolée 20", 20, 0.028};
    p.Renfort.RenfortPresent = FlagFalse;  // written as present all the same for types 3 to 5
    p.PoutreIntegree.LargeurAppui = 8;
    p.Connecteur.NomConnecteur = "HILTI X-HVB 110";
    p.Connecteur.DiametreConnecteur = p.Connecteur.FyConnecteur = p.Connecteur.FuConnecteur = 0;
    for (int i = 1; i <= 4; ++i)
        p.Connecteur.ResistancesHILTI[i] = 2000 + 100 * i;
    for (int l = 0; l <= 2; ++l)
        for (int i = 1; i <= 3; ++i)
            p.Connexions[l].OrientationsHILTI[i] = i % 2;
    p.DonneesFeu.NombreArmaturesFeu = 2;
    p.DonneesFeu.DiametreArmaturesFeu = 2.5;
    p.DonneesFeu.XArmaturesFeu = 6;
    p.DonneesFeu.YArmaturesFeu = 4.5;
    return p;
}

// The n lines that follow the first line equal to title.
std::vector<std::string> linesAfter(const std::vector<std::string>& lines, const std::string& title,
                                    size_t n) {
    auto at = std::find(lines.begin(), lines.end(), title);
    if (at == lines.end() || static_cast<size_t>(lines.end() - at) <= n)
        return {"(no block " + title + ")"};
    return {at + 1, at + 1 + static_cast<long>(n)};
}

ProjectData slimFloor(Program& program) { return slimFloorOf(everyBlock(program)); }

std::string writeFile(Program& program, const ProjectData& p, const std::string& name) {
    const std::string path = program.dir.file(name);
    EXPECT_TRUE(EcrireZEL(path, p, program.settings, program.state));
    return path;
}

}  // namespace

// A project is written, read back and written again without a byte changed.
TEST(ProjectFile, WrittenReadAndWrittenAgainByteForByte) {
    struct Case {
        const char* name;
        ProjectData (*make)(Program&);
        bool withNote;
    } cases[] = {
        {"every block", everyBlock, true},
        {"slim floor", slimFloor, false},
        {"YLM on planks",
         [](Program& g) {
             ProjectData p = everyBlock(g);
             p.TypePoutre = 6, p.TypeDalle = 1, p.EpaisseurPredalle = 5, p.PoutreEnrobee = 0;
             p.Renfort.RenfortPresent = 0, p.Renfort.LongueurRenfort = 0;
             p.Renfort.LargeurRenfort = p.Renfort.EpaisseurRenfort = 0;
             p.Profil.Debord = 4, p.Profil.LargeurSemelleSuperieure = 7;
             return p;
         },
         false},
        {"steel beam, haunch, parallel deck off",
         [](Program& g) {
             ProjectData p = everyBlock(g);
             p.TypePoutre = 1, p.TypeDalle = 3, p.HauteurRenformis = 6, p.Portees[0] = 0;
             p.Etaiement.TypeEtaiement = 1, p.DonneesFeu.CalculFeu = 0;
             p.DonneesHIVOSS.ApplicationHIVOSS = 0;
             p.Renfort = {0, 0, 0, 0, p.Renfort.NuanceRenfort};
             return p;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const ProjectData original = c.make(program);
        program.state.ResultatsValides = toFlag(c.withNote);
        const std::vector<std::string> note = {"<TITRE>Note de calculs", "",
                                               "Moment résistant : 312.5 kN.m",
                                               "FIN DES DONNEES", "RESULTATS"};
        writeTextLines(program.note(), note);
        const std::string first = writeFile(program, original, "a.ZEL");
        std::filesystem::remove(program.note());

        ProjectData read = program.newProject();
        read.Profil.Nom = "un autre profil";
        program.state.ResultatsValides = FlagFalse;
        ASSERT_TRUE(LireZEL(first, read, program.settings, program.state, program.newProject()));
        EXPECT_EQ(program.state.ResultatsValides, toFlag(c.withNote));
        if (c.withNote) {
            EXPECT_EQ(readTextLines(program.note()), note);
        }
        const std::string second = writeFile(program, read, "b.ZEL");
        EXPECT_EQ(readBytes(first), readBytes(second));
        EXPECT_TRUE(program.ui.messages.empty());

        // What the file holds comes back as it was.
        EXPECT_EQ(read.Chargements[2].NomCas, original.Chargements[2].NomCas);
        EXPECT_EQ(read.Profil.Courbe, original.Profil.Courbe);
        EXPECT_EQ(read.Connexions[1], original.Connexions[1]);
        EXPECT_EQ(read.DonneesHIVOSS.ApplicationHIVOSS, original.DonneesHIVOSS.ApplicationHIVOSS);
        EXPECT_DOUBLE_EQ(read.ChargeConstruction, original.ChargeConstruction);
    }
}

// A YLM beam (type 6) on precast units with two fire bars of 16 mm.
ProjectData ylmWithFireBars(Program& program) {
    ProjectData p = everyBlock(program);
    p.TypePoutre = 6, p.TypeDalle = 4, p.PoutreEnrobee = 0;
    p.Renfort.RenfortPresent = 0, p.Renfort.LongueurRenfort = 0;
    p.Renfort.LargeurRenfort = p.Renfort.EpaisseurRenfort = 0;
    p.DonneesFeu.NombreArmaturesFeu = 2;
    p.DonneesFeu.DiametreArmaturesFeu = 1.6;
    p.DonneesFeu.XArmaturesFeu = 6;
    p.DonneesFeu.YArmaturesFeu = 4.5;
    return p;
}

// The fire bars of a YLM beam (type 6) come back after saving and reopening.
// They ride on the title line of the Cp curve, which a reader of the older
// layout passes over unread: the file holds the same lines with or without
// them, that title aside, and the block of the types 3 to 5 is not written.
TEST(ProjectFile, YlmFireBarsSurviveSavingAndReopening) {
    Program program;
    const ProjectData p = ylmWithFireBars(program);
    ProjectData sans = p;
    sans.DonneesFeu.NombreArmaturesFeu = 0;
    sans.DonneesFeu.DiametreArmaturesFeu = sans.DonneesFeu.XArmaturesFeu = sans.DonneesFeu.YArmaturesFeu = 0;

    const std::vector<std::string> avec = readTextLines(writeFile(program, p, "bars.ZEL"));
    const std::vector<std::string> nues = readTextLines(writeFile(program, sans, "nobars.ZEL"));
    ASSERT_EQ(avec.size(), nues.size());
    std::vector<size_t> differentes;
    for (size_t i = 0; i < avec.size(); ++i)
        if (avec[i] != nues[i])
            differentes.push_back(i);
    ASSERT_EQ(differentes.size(), 1u);
    EXPECT_EQ(nues[differentes[0]], "Courbe Température-Cp");
    EXPECT_TRUE(avec[differentes[0]].starts_with("Courbe Température-Cp # Armatures feu :")) << avec[differentes[0]];
    EXPECT_EQ(std::count(avec.begin(), avec.end(), "Armatures feu"), 0);

    ProjectData lu = program.newProject();
    ASSERT_TRUE(LireZEL(program.dir.file("bars.ZEL"), lu, program.settings, program.state, program.newProject()));
    EXPECT_EQ(lu.DonneesFeu.NombreArmaturesFeu, 2);
    EXPECT_DOUBLE_EQ(lu.DonneesFeu.DiametreArmaturesFeu, 1.6);
    EXPECT_DOUBLE_EQ(lu.DonneesFeu.XArmaturesFeu, 6);
    EXPECT_DOUBLE_EQ(lu.DonneesFeu.YArmaturesFeu, 4.5);
    EXPECT_EQ(lu.DonneesFeu.NombrePointsCp, p.DonneesFeu.NombrePointsCp);
    EXPECT_DOUBLE_EQ(lu.CourbeCp(1, 2), p.CourbeCp(1, 2));
    // A file of the older layout (a plain title) opens without bars.
    ProjectData ancien = program.newProject();
    ASSERT_TRUE(LireZEL(program.dir.file("nobars.ZEL"), ancien, program.settings, program.state, program.newProject()));
    EXPECT_EQ(ancien.DonneesFeu.NombreArmaturesFeu, 0);
    EXPECT_EQ(ancien.DonneesFeu.DiametreArmaturesFeu, 0);
    EXPECT_TRUE(program.ui.messages.empty());
}

// The bars on that title line are bounded as the bars of the types 3 to 5
// are: a damaged count, diameter or position is refused with the title's
// line, and the project is left as it was (a count of 40000 reached the
// thermal model, one of 1E+40 was converted to an integer it does not fit, a
// position "abc" was read as 0 and one of 1E+30 failed the mesh). So is a
// record of more or fewer than its four fields, or without its colon, which
// was passed over: the beam designed without its bars, and saved so.
TEST(ProjectFile, YlmFireBarsBeyondTheirRangeAreRefusedWithTheirLine) {
    const std::string outOfRange = "Invalid procedure call or argument";
    const std::string fourFields =
        outOfRange + "<line>the fire bars as four fields \"count ; diameter ; X ; Y\" after a "
                     "colon was expected, not ";
    const struct {
        const char* bars;
        std::string expected;
    } cases[] = {
        {"2 ; 2.000000 ; 4.000000 ; 5.000000 ; 9", fourFields + "\"2 ; 2.000000 ; 4.000000 ...\""},
        // Two numbers in one field were read as one: "4 5" as 45 cm.
        {"2;1.6 ;6 ;4 5", "Type mismatch<line>a number alone in its field was expected, not \"4 5\""},
        {"2 ; 2.000000 ; 4.000000", fourFields + "\"2 ; 2.000000 ; 4.000000\""},
        {"", fourFields + "\"\""},
        {"<no colon>2;1.6 ;6 ;4.5", fourFields + "\"2;1.6 ;6 ;4.5\""},
        {"40000;1.6 ;6 ;4.5", outOfRange + "<line>a bar count from 0 to 100 was expected, not \"40000\""},
        {"1e40;1.6 ;6 ;4.5", "Overflow<line>a number within the range of a Single was expected, not \"1e40\""},
        {"2;-32769 ;6 ;4.5",
         outOfRange + "<line>a fire bar diameter from 1E-06 to 5 cm was expected, not \"-32769\""},
        {"2;1.6 ;abc ;4.5", "Type mismatch<line>a number was expected, not \"abc\""},
        {"2;1.6 ;6 ;4.5 cm", "Type mismatch<line>a number alone in its field was expected, not \"4.5 cm\""},
        {"two;1.6 ;6 ;4.5", "Type mismatch<line>a number was expected, not \"two\""},
        {"2;1.6 ;1E+30 ;4.5",
         outOfRange + "<line>a cover or bar position in the section from 0 to 500 cm was expected, not \"1E+30\""},
        {"2;1.6 ;6 ;-0.1",
         outOfRange + "<line>a cover or bar position in the section from 0 to 500 cm was expected, not \"-0.1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bars);
        Program program;
        std::vector<std::string> lines = readTextLines(writeFile(program, ylmWithFireBars(program), "bars.ZEL"));
        auto title = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("Courbe Température-Cp # Armatures feu :");
        });
        ASSERT_NE(title, lines.end());
        const std::string noColon = "<no colon>";
        const std::string bars = c.bars;
        *title = bars.starts_with(noColon)
                     ? "Courbe Température-Cp # Armatures feu " + bars.substr(noColon.size())
                     : "Courbe Température-Cp # Armatures feu :" + bars;
        const std::string path = program.dir.file("bad.ZEL");
        writeTextLines(path, lines);
        ProjectData lu = program.newProject();
        const ProjectData before = lu;
        EXPECT_FALSE(LireZEL(path, lu, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(lu == before);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        std::string expected = c.expected;
        expected.replace(expected.find("<line>"), 6,
                         " at line " + std::to_string(title - lines.begin() + 1) + ": ");
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, expected));
    }
}

// The blocks as laid out line by line. A real value is one blank and the
// value with six decimals right-aligned in 15 characters; "###0" gives one
// blank and the value in 4; an Integer line is " n ".
TEST(ProjectFile, BlocksAreWrittenLineByLine) {
    Program program;
    const std::string path = writeFile(program, everyBlock(program), "p.ZEL");
    const std::string bytes = readBytes(path);
    // Every line ends in CR LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_EQ(bytes.find("\r\n"), bytes.find('\n') - 1);
    const std::vector<std::string> lines = readTextLines(path);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"Orvelle - v3.65", "Bureau Nord", "Halle 4, Lille",
                                        "H4-2026", "Poutre P12", "A. Martin", "Unités",
                                        "    2    0"}));
    const struct Block {
        const char* title;
        std::vector<std::string> expected;
    } blocks[] = {
        {"Coefficients partiels de sécurité",
         {"        1.350000", "        1.000000", "        1.500000"}},
        // TypePoutre, NombreTravees, Portees(0), (1), then (2) twice.
        {"Paramètres généraux",
         {"    2", "    1", "      150.000000", "      750.000000", "      120.500000",
          "Poutre de rive : OUI", "Poutre enrobée : OUI", "      200.000000",
          "      250.000000", "      100.000000", "      125.000000", "Dalle"}},
        {"Dalle",
         {"   OUI", "    2", "       14.000000", "Nervure 60/207", "        6.200000",
          "       10.100000", "       20.700000", "        5.800000", "        0.500000",
          "        0.075000", "        8.530000", "     3500.000000", "    1",
          "Bac pré-percé :  OUI", "Bac interrompu : OUI", "Armatures", "        0.400000",
          "        4.000000", "Section"}},
        {"Section",
         {"2011.01", "IPE", "IPE 300", "S355", "JR/J0/J2/K2", "EN 10025-2", "EN 10025-2", " 1 ",
          " 3 ", " 3", "        0.300000,      355.000000,      510.000000",
          "        1.600000,      345.000000,      470.000000",
          "        4.000000,      335.000000,      470.000000", "       10.000000",
          "       30.000000", "       15.000000", "        0.000000", "        0.710000",
          "        1.070000", "        1.500000", "       15.000000", "Renfort semelle : OUI",
          "S275", "      300.000000", "       12.000000", "        1.000000",
          "Armatures de la poutre partiellement enrobée"}},
        // Diameter as a real value, then the count with "###0".
        {"Armatures de la poutre partiellement enrobée",
         {"        0.800000", "        3.000000", "        2.500000", "       10.000000",
          "        1.000000    2", "        0.000000    0", "        1.600000    3",
          "        2.000000    2", "        0.500000    1", "        1.600000    2"}},
        // DensiteBeton "#####0.00", RetraitBeton "#####0", BetonEnrobage, ClasseCiment.
        {"Matériaux",
         {"C30/37", "     24.50", "    325", "C35/45", "R", "       70.000000",
          "     5000.000000", "Connexion", "Goujon 19x100", "        1.900000",
          "       10.000000", "     3500.000000", "     4500.000000", "     3",
          "       50.000000", "       20.000000", "     1", "     2"}},
        // Position "#######0.00000000" then kind "####0".
        {"Maintien latéraux",
         {"   NON", "     3", "        0.00000000     2", "        0.50000000    -1",
          "        1.00000000     2", "     5"}},
        {"Etaiement",
         {"     2", "     3", "Etaiement Console G : OUI", "Etaiement Console D : NON",
          "Charges", "     2", "     3", "    10", "        0.007500",
          "       10.000000       50.000000       -2.500000"}},
        {"Charges permanentes",
         {"        0.700000", "        0.500000", "        0.300000", "        0.003500",
          "        0.000100", "        1.000000", "        0.250000", "      101.000000"}},
        {"Données HIVOSS      : OUI",
         {"3", "1", "7", "Faux-Plafond    : OUI", "Chape flottante : NON", "2", "7", "4", "1",
          "Calcul incendie : OUI", " 0 ", " 2 ", "      450.000000", "       20.000000", "R90",
          " 1 ", "Plaque silicate # Fabricant Y", " 1 ", " 35 ", "Courbe Température-Cp", " 3 ",
          "       20.000000      600.000000", "      420.000000      750.250000",
          "      820.000000      900.500000", "Courbe Température-Lambda", " 1 ",
          "       20.000000        0.120000", "Courbe Température-Rho", " 2 "}},
        {"Combinaisons",
         {" Nombre de combinaisons Construction :  1", " Combinaison Construction : OUI"}},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.title);
        EXPECT_EQ(linesAfter(lines, b.title, b.expected.size()), b.expected);
    }
    // Load case 1: "* CAS n°", the number with its blank, " : ", the flag.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "* CAS n° 1 : OUI"), lines.end());
    EXPECT_EQ(linesAfter(lines, " Nombre de combinaisons ELU :  4", 5),
              (std::vector<std::string>{" Combinaison ELU  001 : OUI", "        1.350000",
                                        "        1.500000", "        1.500000",
                                        " Combinaison ELU  002 : OUI"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), " Nombre de combinaisons FEU :  3"),
              lines.end());
    EXPECT_EQ(lines.back(), "FIN DES DONNEES");
}

// The conditional rows of the layout, case by case.
TEST(ProjectFile, ConditionalRows) {
    struct Case {
        const char* name;
        void (*change)(ProjectData&);
        const char* title;
        std::vector<std::string> expected;
    } cases[] = {
        {"solid slab: type and thickness only",
         [](ProjectData& p) { p.TypeDalle = 0; }, "Dalle",
         {"   OUI", "    0", "       14.000000", "Armatures"}},
        {"parallel deck: no interrupted-deck row",
         [](ProjectData& p) { p.OrientationBac = 0; }, "        8.530000",
         {"     3500.000000", "    0", "Bac pré-percé :  OUI", "Armatures"}},
        {"slim floor: plate whatever RenfortPresent holds, with the bearing width",
         [](ProjectData& p) { p = slimFloorOf(p); }, "        1.070000",
         {"        1.500000", "       15.000000", "Renfort semelle : OUI", "S275", "      300.000000",
          "       12.000000", "        1.000000", "        8.000000", "Matériaux"}},
        {"HILTI: four resistances and an orientation per zone",
         [](ProjectData& p) { p = slimFloorOf(p); }, "HILTI X-HVB 110",
         {"        0.000000", "       10.000000", "        0.000000", "        0.000000",
          "     2100.000000", "     2200.000000", "     2300.000000", "     2400.000000", "     3",
          "       50.000000", "       20.000000", "     1", "     2", "     1"}},
        {"slim floor: fire bars",
         [](ProjectData& p) { p = slimFloorOf(p); }, "Armatures feu",
         {"2", "        2.500000", "        6.000000", "        4.500000",
          "Courbe Température-Cp"}},
        {"YLM: no plate, the bearing width",
         [](ProjectData& p) { p.TypePoutre = 6, p.Renfort.RenfortPresent = 0; }, "        1.070000",
         {"        1.500000", "       15.000000", "Renfort semelle : YLM", "        7.000000", "Armatures de la poutre partiellement enrobée"}},
        {"steel beam without plate",
         [](ProjectData& p) { p.TypePoutre = 1, p.Renfort.RenfortPresent = 0; }, "        1.070000",
         {"        1.500000", "       15.000000", "Renfort semelle : NON"}},
        {"continuous restraint", [](ProjectData& p) { p.MaintienContinu = FlagTrue; },
         "Maintien latéraux", {"   OUI", "Etaiement"}},
        {"no fire: one line",
         [](ProjectData& p) { p.DonneesFeu.CalculFeu = 0; }, "Calcul incendie : NON",
         {"Combinaisons"}},
        {"no vibration data: one line",
         [](ProjectData& p) { p.DonneesHIVOSS.ApplicationHIVOSS = 0; }, "Données HIVOSS      : NON",
         {"Calcul incendie : OUI"}},
        {"generic material: no maker",
         [](ProjectData& p) { p.DonneesFeu.OrigineMateriau = 0; }, "R90",
         {" 0 ", "Plaque silicate", " 1 "}},
        {"no cantilevers: no zones, loads or props of them, three restraint groups",
         [](ProjectData& p) { p.Portees[0] = p.Portees[2] = 0; }, "     4500.000000",
         {"     3", "      250.000000", "       20.000000", "     1", "     2", "      250.000000",
          "       25.000000", "     2", "     1", "      250.000000", "       30.000000", "     3",
          "     2", "Maintien latéraux", "   NON", "     3"}},
        {"no cantilevers: props of the main span only",
         [](ProjectData& p) { p.Portees[0] = p.Portees[2] = 0; }, "Etaiement",
         {"     2", "     3", "Charges"}},
        {"not propped: the type alone", [](ProjectData& p) { p.Etaiement.TypeEtaiement = 0; },
         "Etaiement", {"     0", "Charges"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        ProjectData p = everyBlock(program);
        c.change(p);
        const std::vector<std::string> lines = readTextLines(writeFile(program, p, "c.ZEL"));
        EXPECT_EQ(linesAfter(lines, c.title, c.expected.size()), c.expected);
    }
}

// A YLM beam (type 6) has no plate, and its bearing width Ls stands where a
// plate's lines would. A plate left in memory (a GWX made a YLM) was written
// with its lines and without Ls, so the project reopened with the new
// project's 7 cm: a YLM is written and read without a plate, whatever its
// flag held, and a file that gives it one (written so before) loses the
// plate and keeps the Ls it never held.
TEST(ProjectFile, AYlmKeepsItsBearingWidthAndHasNoPlate) {
    Program program;
    ProjectData p = everyBlock(program);
    p.TypePoutre = 6, p.TypeDalle = 1, p.EpaisseurPredalle = 5, p.PoutreEnrobee = 0;
    p.Profil.Debord = 4, p.Profil.LargeurSemelleSuperieure = 7;
    p.Renfort = {FlagTrue, 60, 20, 1.5, "S355"};
    p.PoutreIntegree.LargeurAppui = 9;
    const std::string path = writeFile(program, p, "ylm.ZEL");
    const std::vector<std::string> lines = readTextLines(path);
    EXPECT_EQ(linesAfter(lines, "        1.070000", 5),
              (std::vector<std::string>{"        1.500000", "       15.000000", "Renfort semelle : YLM",
                                        "        9.000000", "Matériaux"}));

    ProjectData lu = program.newProject();
    ASSERT_TRUE(LireZEL(path, lu, program.settings, program.state, program.newProject()));
    EXPECT_DOUBLE_EQ(lu.PoutreIntegree.LargeurAppui, 9);
    EXPECT_EQ(lu.Renfort.RenfortPresent, FlagFalse);
    EXPECT_EQ(lu.Renfort.LongueurRenfort + lu.Renfort.LargeurRenfort + lu.Renfort.EpaisseurRenfort, 0);

    // The plate lines of the earlier writer in place of Ls: the plate goes,
    // Ls is the new project's (the file never held one), and the project is
    // saved as a YLM, which reopens as it was saved.
    std::vector<std::string> ancien = lines;
    const auto ylm = std::find(ancien.begin(), ancien.end(), "Renfort semelle : YLM");
    ASSERT_NE(ylm, ancien.end());
    *ylm = "Renfort semelle : OUI";
    *(ylm + 1) = "S355";
    ancien.insert(ylm + 2, {"       60.000000", "       20.000000", "        1.500000"});
    const std::string vieux = program.dir.file("old.ZEL");
    writeTextLines(vieux, ancien);
    ProjectData neuf = program.newProject();
    neuf.PoutreIntegree.LargeurAppui = 7;
    ProjectData relu;
    ASSERT_TRUE(LireZEL(vieux, relu, program.settings, program.state, neuf));
    EXPECT_EQ(relu.Renfort.RenfortPresent, FlagFalse);
    EXPECT_EQ(relu.Renfort.LongueurRenfort + relu.Renfort.LargeurRenfort + relu.Renfort.EpaisseurRenfort, 0);
    EXPECT_DOUBLE_EQ(relu.PoutreIntegree.LargeurAppui, 7);
    // The user is told which bearing width the design takes, once the file
    // is read; it was taken without a word.
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_EQ(program.ui.messages[0].text,
              "This project gives the YLM beam a bottom plate, which it cannot have, and holds "
              "no bearing width: the plate is removed and the bearing width Ls is taken as "
              "7.0\u00a0cm. Check it in the dialog Beam cross-section.");
    EXPECT_EQ(program.ui.messages[0].style, MessageStyle::Information);
    program.ui.messages.clear();
    const std::string sauve = writeFile(program, relu, "again.ZEL");
    EXPECT_EQ(linesAfter(readTextLines(sauve), "        1.070000", 4),
              (std::vector<std::string>{"        1.500000", "       15.000000", "Renfort semelle : YLM",
                                        "        7.000000"}));
    ProjectData rouvert;
    ASSERT_TRUE(LireZEL(sauve, rouvert, program.settings, program.state, program.newProject()));
    EXPECT_EQ(readBytes(writeFile(program, rouvert, "twice.ZEL")), readBytes(sauve));
    EXPECT_TRUE(program.ui.messages.empty());
}

namespace {

// A project file written by hand in the layouts of every version. A line
// followed by a tab and conditions is in the file only where they all hold:
// ">x" in files after version x, "<=x" in files up to x; "propped" and "fully"
// pick the lines of a beam with props (type 2) or fully propped (type 1).
// The file holds each number on a line of its own, or of its group (a
// thickness step, a restraint, a construction point load, a curve point), as
// the writers put them: "each" spreads a line's numbers one to a line, "by 3"
// three to a line, so that a table of loads stays legible here.
const char* const OldLayouts = R"(Orvelle - v{V}
  Bureau Nord
Halle 4
H4-2026
Poutre P12
A. Martin
Unités
    1    2
Coefficients partiels de sécurité
1.35
1.0
1.5
1.0
1.0
1.25
1.5
1.15
1.25
1.3	>3.469
1.0
1.1	>2.99
1.2	>2.99
1.3	>2.99
Paramètres généraux	>1.31
POUTRE ACIER	<=1.31
    2	>1.31
    1
150
600
0
Poutre de rive : OUI
Poutre enrobée : OUI
200
250
100
125
Dalle
   OUI	>1.31
    2
14
Nervure 60/207
6.2
10.1
20.7
5.8
0.5	>3.6
0.075
8.53
3500
    1
Bac pré-percé :  OUI
Bac interrompu : OUI
Armatures
0.4
4
Section
2011.01	>3.205
IPE
IPE 300
S235
JR	>3.19
EN 10025-2	>3.19
EN 10025-2	>3.19
 1 	>3.19
 2 	>3.19
 2	>3.19
0.3,235,360	>3.19
4.0, 215, 360	>3.19
15	>3.19
30
15
0.5	>3.51
0.71
1.07
1.5
15	>2.99
S235	<=3.19
Renfort semelle : OUI
S275
300
12
1
Armatures de la poutre partiellement enrobée	>2.99
0.8	>2.99
3	>2.99
2.5	>2.99
10	>2.99
1.2    2	>2.99
0    0	>2.99
1.6    3	>2.99
0    0	>2.99
0    0	>2.99
0    0	>2.99
0    0	>2.99
0    0	>2.99
0    0	>2.99
1.6	<=2.99
99	<=2.99
4	>1.31,<=2.99
99	<=2.99
Matériaux
C30/37
    25.00
   300
C25/30
  R
80
5000
Connexion
Goujon 19x100
1.9
10
4500
5000
    1
150
15
1
10
    2
300
20
2
15
300
25
1
12
Maintien latéraux	>1.31
   NON	>1.31
    2	>1.31
0.0    2	>1.31
1.0    2	>1.31
    3	>1.31
0.0    2	>1.31
0.5    1	>1.31
1.0    2	>1.31
    0	>1.31
Etaiement
    2	propped
    3	propped
Etaiement Console G : OUI	propped
    1	fully
Charges
    2	>1.31
    3	>1.31
   10	>1.31
0.0075	construction
100 500 200  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0	construction points,by 3
300 1000 2000  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  0 0 0  7 8 9	construction points,by 3
* CAS n° 1 : OUI
Permanentes
1
1	>2.99
1	>2.99
0.01 0.02	each
0 0.5 150 0.5  0 0 0 0  0 0 0 0	each
75 100  0 0  0 0  0 0  0 0	<=1.31,each
75 100  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0	>1.31,each
0.03 0.04	each
0 0.6 600 0.6  0 0 0 0  0 0 0 0	each
300 2000  0 0  0 0  0 0  450 600	<=1.31,each
300 2000  0 0  0 0  0 0  450 600  0 0  0 0  0 0  0 0  590 10	>1.31,each
* CAS n° 2 : OUI
Bureaux
0.7
0.5	>2.99
0.3	>2.99
0.025 0	each
0 0 0 0  0 0 0 0  0 0 0 0	each
0 0  0 0  0 0  0 0  0 0	<=1.31,each
0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0	>1.31,each
0.025 0	each
0 0 0 0  0 0 0 0  0 0 0 0	each
0 0  0 0  0 0  0 0  0 0	<=1.31,each
0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0	>1.31,each
* CAS n° 3 : NON
Neige
0.5
0.2	>2.99
0	>2.99
0 0	each
0 0 0 0  0 0 0 0  0 0 0 0	each
0 0  0 0  0 0  0 0  0 0	<=1.31,each
0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0	>1.31,each
0 0	each
0 0 0 0  0 0 0 0  0 0 0 0	each
0 0  0 0  0 0  0 0  0 0	<=1.31,each
0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0  0 0	>1.31,each
Données HIVOSS      : OUI	>3.59
3	>3.59
1	>3.59
5	>3.59
Faux-Plafond    : oui	>3.59
Chape flottante : NON	>3.59
1	>3.59
6	>3.59
0	>3.59
1	>3.59
Calcul incendie : OUI	>2.99
 0 	>2.99
 2 	>2.99
450	>2.99
20	>2.99
  R60  	>2.99
 1 	>3.029
 Plaque silicate  #  Fabricant Y 	>2.99
 1 	>2.99
 25 	>2.99
Courbe Température-Cp	>2.99
 2 	>2.99
20 600	>2.99
1000 1200	>2.99
Courbe Température-Lambda	>2.99
 0 	>2.99
Courbe Température-Rho	>2.99
 1 	>2.99
20, 300	>2.99
Combinaisons
 Nombre de combinaisons Construction :  1
 Combinaison Construction : OUI
1.35 1.5 0	each
 Nombre de combinaisons ELU :  4
 Combinaison ELU  001 : OUI
1.35 1.5 1.05	each
 Combinaison ELU  002 : NON
1.35 1.05 1.5	each
 Combinaison ELU  003 : OUI
1.0 1.5 1.05	each
 Combinaison ELU  004 : NON
1.0 1.05 1.5	each
 Nombre de combinaisons ELS :  4
 Combinaison ELS  001 : OUI
1 1 0	each
 Combinaison ELS  002 : NON
1 0 1	each
 Combinaison ELS  003 : NON
1 1 1	each
 Combinaison ELS  004 : OUI
1 0.5 0.5	each
 Nombre de combinaisons FEU :  3	>2.99
 Combinaison FEU  001 : NON	>2.99
1 0.5 0	>2.99,each
 Combinaison FEU  002 : OUI	>2.99
1 0.3 0	>2.99,each
 Combinaison FEU  003 : NON	>2.99
1 0 0.3	>2.99,each
RESULTATS
<TITRE>Note
Ligne 2 de la note
)";

bool holdsFor(const std::string& condition, const std::string& version, bool fullyPropped) {
    if (condition == "each" || condition == "by 3")
        return true;
    if (condition.rfind("<=", 0) == 0)
        return compareVersions(version, condition.substr(2)) <= 0;
    if (condition[0] == '>')
        return compareVersions(version, condition.substr(1)) > 0;
    if (condition == "propped")
        return !fullyPropped;
    if (condition == "fully")
        return fullyPropped;
    // The construction loads: none in files from 1.499 up to 2.039 for a
    // fully propped beam; no point loads up to 1.499.
    const bool skipped = fullyPropped && compareVersions(version, "1.499") > 0 &&
                         compareVersions(version, "2.039") <= 0;
    if (condition == "construction")
        return !skipped;
    if (condition == "construction points")
        return !skipped && compareVersions(version, "1.499") > 0;
    ADD_FAILURE() << "condition " << condition;
    return false;
}

std::string oldLayout(const std::string& version, bool fullyPropped = false) {
    std::istringstream in(OldLayouts);
    std::string out, line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        bool keep = true;
        size_t perLine = 0;  // the line as it is
        if (tab != std::string::npos) {
            std::istringstream conditions(line.substr(tab + 1));
            for (std::string c; std::getline(conditions, c, ',');) {
                keep = keep && holdsFor(c, version, fullyPropped);
                perLine = c == "each" ? 1 : c == "by 3" ? 3 : perLine;
            }
            line.resize(tab);
        }
        if (line == "Orvelle - v{V}")
            line = "Orvelle - v" + version;
        if (!keep)
            continue;
        if (perLine == 0) {
            out += line + "\r\n";
            continue;
        }
        std::istringstream numbers(line);
        size_t n = 0;
        for (std::string number; numbers >> number; ++n)
            out += number + ((n + 1) % perLine == 0 ? "\r\n" : " ");
    }
    return out;
}

}  // namespace

// Files of every layout, at each version where the layout changed, read into
// the values the layout gives them. Each line of every version is read whole,
// as this version's are (OlderFilesAreReadLineByLine).
TEST(ProjectFile, OlderVersionsAreReadAtEachThreshold) {
    for (const char* version : {"1.2", "1.31", "1.32", "1.49", "1.50", "2.03", "2.04", "2.99",
                                "3.00", "3.02", "3.03", "3.19", "3.20", "3.21", "3.46", "3.47",
                                "3.51", "3.52", "3.59", "3.6", "3.61", "3.64"}) {
        SCOPED_TRACE(version);
        Program program;
        const auto after = [&](const char* x) { return compareVersions(version, x) > 0; };
        const std::string path = program.dir.file("old.zel");
        writeBytes(path, oldLayout(version));
        writeBytes(program.diagrams(), "diagrams of another project");
        const ProjectData fresh = program.newProject();
        ProjectData p = everyBlock(program);  // the project read before: none of it stays
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        // Up to 1.31 the cover is taken as 0, and the user told.
        EXPECT_EQ(program.ui.messages.size(), after("1.31") ? 0u : 1u);
        EXPECT_EQ(program.state.DonneesEnregistrees, FlagTrue);
        EXPECT_EQ(program.settings.Unites.UniteForce, 1);
        EXPECT_EQ(program.settings.Unites.UniteLongueur, 2);
        // Header lines are kept whole.
        EXPECT_EQ(p.SocieteProjet, "  Bureau Nord");
        EXPECT_EQ(p.NomCalculateur, "A. Martin");

        const CoefficientsPartiels& c = p.Coefficients;
        EXPECT_DOUBLE_EQ(c.GammaV1, 1.25);
        EXPECT_DOUBLE_EQ(c.GammaV2, after("3.469") ? 1.3 : 1.25);  // else = GammaV1
        EXPECT_DOUBLE_EQ(c.GammaAP, 1.0);
        EXPECT_DOUBLE_EQ(c.GammaMfic, after("2.99") ? 1.3 : fresh.Coefficients.GammaMfic);

        // The interactive program opens an old steel beam as a composite one.
        EXPECT_EQ(p.TypePoutre, 2);
        EXPECT_DOUBLE_EQ(p.Portees[0], 150);
        EXPECT_DOUBLE_EQ(p.AbscisseCoupe, 450);  // 600 / 2 + 150
        EXPECT_EQ(p.PoutreDeRive, FlagTrue);
        EXPECT_DOUBLE_EQ(p.LargeursParticipantes[1], 125);

        EXPECT_EQ(p.DallePresente, FlagTrue);
        EXPECT_EQ(p.Bac.Nom, "Nervure 60/207");
        EXPECT_DOUBLE_EQ(p.Bac.HauteurHpg, after("3.6") ? 0.5 : 0);
        EXPECT_DOUBLE_EQ(p.Bac.Epaisseur, 0.075);
        EXPECT_DOUBLE_EQ(p.Bac.LimiteElastique, 3500);
        EXPECT_EQ(p.Bac.PrePerce, FlagTrue);
        EXPECT_EQ(p.BacInterrompu, FlagTrue);
        EXPECT_DOUBLE_EQ(p.PositionArmatures, 4);

        const ProfilAcier& s = p.Profil;
        EXPECT_EQ(s.VersionCatalogue, after("3.205") ? "2011.01" : fresh.Profil.VersionCatalogue);
        EXPECT_EQ(s.Nom, "IPE 300");
        // Up to 3.19 the grade data are completed from the grade name: S235
        // gives 235/360 N/mm2 from 0.3 cm and 215/360 from 4 cm, up to 8 cm.
        EXPECT_EQ(s.Qualite, after("3.19") ? "JR" : "JR/J0/J2");
        EXPECT_EQ(s.Norme, after("3.19") ? "EN 10025-2" : "EC3");
        ASSERT_EQ(s.Courbe.NombrePaliers, 2);
        EXPECT_EQ(s.Courbe.Paliers[1], (PalierEpaisseur{0.3, 235, 360}));
        EXPECT_EQ(s.Courbe.Paliers[2], (PalierEpaisseur{4.0, 215, 360}));
        EXPECT_DOUBLE_EQ(s.Courbe.EpaisseurMax, after("3.19") ? 15 : 8);
        EXPECT_EQ(s.Courbe.IndiceNorme, after("3.19") ? 2 : 1);
        EXPECT_DOUBLE_EQ(s.Debord, after("3.51") ? 0.5 : 0);
        EXPECT_DOUBLE_EQ(s.LargeurSemelleSuperieure, 15);  // not a YLM beam
        EXPECT_DOUBLE_EQ(s.RayonRaccord, 1.5);
        EXPECT_DOUBLE_EQ(s.HauteurTe, after("2.99") ? 15 : fresh.Profil.HauteurTe);

        EXPECT_EQ(p.Renfort, (PlatRenfort{FlagTrue, 300, 12, 1, "S275"}));

        const ArmaturesEnrobage& a = p.ArmaturesPoutre;
        if (after("2.99")) {
            EXPECT_DOUBLE_EQ(a.EnrobageParement, 3);
            EXPECT_DOUBLE_EQ(a.DiametresLitSuperieur[0], 1.2);
            EXPECT_EQ(a.NombresLitInferieur[0], 3);
        } else {
            // One bar d = 1.6 at cover c (4, or 0 up to 1.31): EnrobageParement
            // = c - 0.6 - d / 2, at least 0 (AnOlderEncasementIsSavedAsItReopens);
            // the intermediate layer at a third of h = 30.
            EXPECT_DOUBLE_EQ(a.EnrobageParement, after("1.31") ? 4 - 0.6 - 0.8 : 0);
            EXPECT_DOUBLE_EQ(a.DiametreCadres, 0.6);
            EXPECT_DOUBLE_EQ(a.EnrobageSemelles, 2);
            EXPECT_DOUBLE_EQ(a.PositionLitIntermediaire, 10);
            EXPECT_DOUBLE_EQ(a.DiametresLitSuperieur[0], 0.8);
            EXPECT_DOUBLE_EQ(a.DiametresLitInferieur[0], 1.6);
            EXPECT_DOUBLE_EQ(a.DiametresLitInferieur[1], 0);
            EXPECT_EQ(a.NombresLitInferieur[0], 1);
            EXPECT_EQ(a.NombresLitSuperieur[0], 0);
        }

        EXPECT_EQ(p.BetonEnrobage, "C25/30");
        EXPECT_EQ(p.ClasseCiment, "R");
        EXPECT_DOUBLE_EQ(p.FyArmatures, 5000);
        EXPECT_EQ(p.Connexions[0].NombreZones, 1);
        EXPECT_EQ(p.Connexions[1].NombreZones, 2);
        EXPECT_EQ(p.Connexions[1].NombresConnecteurs[2], 12);

        if (after("1.31")) {
            EXPECT_EQ(p.Maintiens[1].NombreMaintiens, 3);
            EXPECT_EQ(p.Maintiens[1].TypesMaintiens[2], 1);
            EXPECT_EQ(p.Maintiens[2].NombreMaintiens, 0);
        } else {
            for (const MaintiensTravee& m : p.Maintiens) {
                EXPECT_EQ(m.NombreMaintiens, 2);
                EXPECT_DOUBLE_EQ(m.PositionsMaintiens[2], 1);
                EXPECT_EQ(m.TypesMaintiens[1], 2);
            }
        }
        EXPECT_EQ(p.Etaiement.NombreEtais[1], 3);
        EXPECT_EQ(p.Etaiement.ConsoleGaucheEtayee, FlagTrue);

        EXPECT_DOUBLE_EQ(p.ChargeConstruction, 0.0075);
        EXPECT_DOUBLE_EQ(p.ChargesConcentreesConstruction(0, 1, 3), after("1.499") ? 200 : 0);
        EXPECT_DOUBLE_EQ(p.ChargesConcentreesConstruction(1, 10, 1), after("1.499") ? 7 : 0);
        const CasDeCharges& g = p.Chargements[1];
        EXPECT_EQ(g.NomCas, "Permanentes");
        EXPECT_DOUBLE_EQ(g.Psi1, after("2.99") ? 1 : fresh.Chargements[1].Psi1);
        EXPECT_DOUBLE_EQ(g.ChargesSurfaciques(1, 2), 0.04);
        EXPECT_DOUBLE_EQ(g.QeLineiques(1, 1), 0.6);
        EXPECT_DOUBLE_EQ(g.XConcentrees(1, 5), 450);
        // Five point loads per length up to 1.31, ten after.
        EXPECT_DOUBLE_EQ(g.XConcentrees(1, 10), after("1.31") ? 590 : 0);
        EXPECT_EQ(p.Chargements[3].CasActif, FlagFalse);
        EXPECT_DOUBLE_EQ(p.Chargements[3].Psi0, 0.5);

        const ParametresHIVOSS& h = p.DonneesHIVOSS;
        EXPECT_EQ(h.ApplicationHIVOSS, toFlag(after("3.59")));
        if (after("3.59")) {
            EXPECT_EQ(h, (ParametresHIVOSS{FlagTrue, 3, 1, 5, FlagTrue, FlagFalse, 1, 6, 0, 1}));
        }

        const ParametresFeu& f = p.DonneesFeu;
        if (after("2.99")) {
            EXPECT_EQ(f.CalculFeu, FlagTrue);
            EXPECT_EQ(f.TypeMateriau, 2);
            EXPECT_EQ(f.DureeExigee, "R60");
            EXPECT_EQ(f.OrigineMateriau, after("3.029") ? 1 : fresh.DonneesFeu.OrigineMateriau);
            EXPECT_EQ(f.MateriauProtection, "Plaque silicate");
            EXPECT_EQ(f.FabricantProtection, "Fabricant Y");
            EXPECT_EQ(f.CoefficientConvection, 25);
            EXPECT_EQ(f.NombrePointsCp, 2);
            EXPECT_DOUBLE_EQ(p.CourbeCp(1, 1), 1200);
            // A count of 0 leaves the curve of a new project, not the one
            // of the project read before.
            EXPECT_EQ(f.NombrePointsLambda, 0);
            EXPECT_EQ(p.CourbeLambda, fresh.CourbeLambda);
            EXPECT_DOUBLE_EQ(p.CourbeRho(1, 0), 300);
            EXPECT_EQ(p.CombinaisonsFEU[2].Active, FlagTrue);
            EXPECT_DOUBLE_EQ(p.CombinaisonsFEU[3].Facteurs[3], 0.3);
        } else {
            EXPECT_EQ(f, fresh.DonneesFeu);
            EXPECT_EQ(p.CombinaisonsFEU, fresh.CombinaisonsFEU);
        }
        EXPECT_EQ(p.CombinaisonsConstruction[1].Active, FlagTrue);
        EXPECT_EQ(p.CombinaisonsELU[3].Active, FlagTrue);
        EXPECT_DOUBLE_EQ(p.CombinaisonsELU[4].Facteurs[2], 1.05);
        EXPECT_EQ(p.CombinaisonsELS[4].Active, FlagTrue);

        // The note is restored; the file has no companion, so the diagram
        // file of another project is gone.
        EXPECT_EQ(program.state.ResultatsValides, FlagTrue);
        EXPECT_EQ(readTextLines(program.note()),
                  (std::vector<std::string>{"<TITRE>Note", "Ligne 2 de la note"}));
        EXPECT_FALSE(std::filesystem::exists(program.diagrams()));
    }
}

// Up to 1.31 the beam kind is not in the file: the unattended and note-only
// modes take "POUTRE ACIER" as a steel beam.
TEST(ProjectFile, OldSteelBeamInTheUnattendedModes) {
    struct Case {
        int automatique, edition, expected;
    } cases[] = {{0, 0, 2}, {FlagTrue, 0, 1}, {0, FlagTrue, 1}};
    for (const Case& c : cases) {
        Program program;
        program.state.ModeAutomatique = c.automatique;
        program.state.ModeEdition = c.edition;
        const std::string path = program.dir.file("old.ZEL");
        writeBytes(path, oldLayout("1.31"));
        ProjectData p = program.newProject();
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_EQ(p.TypePoutre, c.expected);
    }
}

// From 1.499 up to 2.039 a fully propped beam has no construction loads in
// its file: they are 0.
TEST(ProjectFile, FullyProppedBeamOfVersion2) {
    for (const char* version : {"2.03", "2.04"}) {
        SCOPED_TRACE(version);
        Program program;
        const std::string path = program.dir.file("old.ZEL");
        writeBytes(path, oldLayout(version, true));
        ProjectData p = everyBlock(program);
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        const bool held = compareVersions(version, "2.039") > 0;
        EXPECT_EQ(p.Etaiement.TypeEtaiement, 1);
        EXPECT_DOUBLE_EQ(p.ChargeConstruction, held ? 0.0075 : 0);
        EXPECT_DOUBLE_EQ(p.ChargesConcentreesConstruction(1, 1, 2), held ? 1000 : 0);
        EXPECT_DOUBLE_EQ(p.Chargements[1].Psi0, 1);
    }
}

// The layout is chosen by the version after " - v" of a first line that
// names the program under either title, read whole as an exact decimal;
// a first line that names none is refused on line 1, the file left.
TEST(ProjectFile, FirstLineChoosesTheLayout) {
    const struct Case {
        const char* first;
        const char* layout;  // the version whose layout the file holds; none: refused
    } cases[] = {
        {"OSTREL Beams - v3.64", "3.64"},
        {"OSTREL Beams - v2.50", "2.50"},
        // The blanks after "v" are no part of the number: 3.61, with HauteurHpg.
        {"Orvelle - v 3.61", "3.61"},
        {"Orvelle - v\t3.61 ", "3.61"},
        // The layout of 3.46, the version to its second decimal: no second
        // gamma_V (TheLayoutIsThatOfTheVersionToItsSecondDecimal).
        {"Orvelle - v3.4695", "3.46"},
        // 3.100 is 3.1: up to 3.19, the grade data from the grade name.
        {"Orvelle - v3.100", "3.100"},
        {"Orvelle v3.65", nullptr},
        {"Poutre mixte - v3.65", nullptr},
        {"Orvelle - v", nullptr},
        {"Orvelle - v3.65b", nullptr},
        {"Orvelle - v3,65", nullptr},
        {"Orvelle - v3.65 3.66", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Program program;
        std::string text = oldLayout(c.layout ? c.layout : "3.65");
        text.replace(0, text.find("\r\n"), c.first);
        const std::string path = program.dir.file("first.ZEL");
        writeBytes(path, text);
        ProjectData p = program.newProject();
        if (!c.layout) {
            EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
            ASSERT_EQ(program.ui.messages.size(), 1u);
            EXPECT_EQ(program.ui.messages[0].text,
                      refusal(path, "Invalid procedure call or argument at line 1: a version line "
                                    "such as \"Orvelle - v3.65\" was expected, not \"" +
                                        std::string(c.first) + "\""));
            continue;
        }
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(program.ui.messages.empty());
        EXPECT_EQ(p.NomAffaire, "Halle 4");
        EXPECT_EQ(p.Chargements[3].NomCas, "Neige");
        EXPECT_EQ(p.CombinaisonsELS[4].Active, FlagTrue);
        EXPECT_DOUBLE_EQ(p.Bac.HauteurHpg, compareVersions(c.layout, "3.6") > 0 ? 0.5 : 0);
        EXPECT_DOUBLE_EQ(p.Coefficients.GammaV2,
                         compareVersions(c.layout, "3.469") > 0 ? 1.3 : 1.25);
    }
}

namespace {

// What a failed read must leave as it was: the project and the units.
struct Snapshot {
    ProjectData project;
    int force, length;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const ProjectData& p, const Settings& s) {
    return {p, s.Unites.UniteForce, s.Unites.UniteLongueur};
}

}  // namespace

// A file that is not a whole project is refused with the reader's box, and
// the project in memory is left exactly as it was.
TEST(ProjectFile, BadFilesAreRefusedAndTheProjectStays) {
    Program program;
    const std::string good = writeFile(program, everyBlock(program), "good.ZEL");
    const std::vector<std::string> lines = readTextLines(good);
    ProjectData p = slimFloor(program);
    const Snapshot before = snapshot(p, program.settings);
    const std::string path = program.dir.file("bad.ZEL");

    std::vector<std::pair<std::string, std::string>> files = {
        {"empty", ""},
        {"blank lines", "\r\n\r\n\r\n"},
        {"not a project", "Lorem ipsum\r\ndolor sit amet\r\n"},
        {"binary", std::string("\x00\xff\x10\x80\x81\xfe\r\n\x01", 9)},
    };
    // Cut after each line but the last.
    for (size_t n = 1; n < lines.size(); ++n) {
        std::string text;
        for (size_t i = 0; i < n; ++i)
            text += lines[i] + "\r\n";
        files.push_back({"cut after line " + std::to_string(n), text});
    }
    writeTextLines(program.note(), {"note of the project in memory"});
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        writeBytes(path, text);
        program.ui.messages.clear();
        program.state.ResultatsValides = FlagTrue;
        program.state.DonneesEnregistrees = FlagFalse;
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(snapshot(p, program.settings) == before);
        EXPECT_EQ(program.state.ResultatsValides, FlagFalse);
        EXPECT_EQ(program.state.DonneesEnregistrees, FlagFalse);
        EXPECT_EQ(readTextLines(program.note()),
                  std::vector<std::string>{"note of the project in memory"});
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text.rfind("[LireZEL]:", 0), 0u);
    }
}

// Counts beyond what the data model holds are refused before anything is
// sized by them.
TEST(ProjectFile, CountsBeyondTheirBoundsAreRefused) {
    struct Case {
        const char* name;
        const char* after;  // the change is made at the first line equal to `line` after this one
        const char* line;
        const char* replacement;
        const char* message;  // part of the box
    } cases[] = {
        {"unknown display unit", "Unités", "    2    0", "    2    3", "[LireZEL]:"},
        {"four zones", "Connexion", "     3", "     4", "[LireZEL]:"},
        {"negative zones", "Connexion", "     3", "    -1", "[LireZEL]:"},
        {"thirteen restraints", "Maintien latéraux", "     3", "    13", "[LireZEL]:"},
        {"steps beyond the file", "Section", " 3", " 30000", "[LireZEL]:"},
        {"negative steps", "Section", " 3", " -3", "[LireZEL]:"},
        {"huge curve", "Courbe Température-Cp", " 3 ", " 32767 ", "[LireZEL]:"},
        {"Integer overflow", "Courbe Température-Cp", " 3 ", " 40000 ", "[LireZEL]:"},
        {"two spans", "Paramètres généraux", "    1", "    5", "[LireZEL]:"},
        // The warning names the file.
        {"eleven point loads", "Charges", "    10", "    11", "bad.ZEL"},
        {"three surface loads", "Charges", "     2", "     3", "bad.ZEL"},
        {"negative line loads", "Charges", "     3", "    -3", "bad.ZEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const std::string good = writeFile(program, everyBlock(program), "good.ZEL");
        std::vector<std::string> lines = readTextLines(good);
        auto at = std::find(std::find(lines.begin(), lines.end(), std::string(c.after)),
                            lines.end(), std::string(c.line));
        ASSERT_NE(at, lines.end());
        *at = c.replacement;
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        const std::string path = program.dir.file("bad.ZEL");
        writeBytes(path, text);
        ProjectData p = program.newProject();
        const Snapshot before = snapshot(p, program.settings);
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(snapshot(p, program.settings) == before);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_NE(program.ui.messages[0].text.find(c.message), std::string::npos)
            << program.ui.messages[0].text;
    }
}

// Random changes of a good file: each is read whole or refused, never a
// crash, a hang or a half-read project.
TEST(ProjectFile, MutatedFilesAreReadWholeOrRefused) {
    Program program;
    const std::string good = writeFile(program, everyBlock(program), "good.ZEL");
    const std::vector<std::string> lines = readTextLines(good);
    const std::string path = program.dir.file("mutant.ZEL");
    std::mt19937 random(20261214);
    const auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    const char* const garbage[] = {"x", "", "-1", "99999", "1e39", "3.5e", "--2", ",", "OUI", " 12 abc",
                                   "\xff\xfe", "NaN", "inf", "32767", "-32768"};
    const auto start = std::chrono::steady_clock::now();
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20))
            break;
        std::vector<std::string> m = lines;
        for (int k = 1 + static_cast<int>(pick(3)); k > 0; --k) {
            const size_t at = 1 + pick(m.size() - 1);
            switch (pick(5)) {
            case 0: m.erase(m.begin() + static_cast<long>(at)); break;
            case 1: m.insert(m.begin() + static_cast<long>(at), m[pick(m.size())]); break;
            case 2: m[at] = garbage[pick(std::size(garbage))]; break;
            case 3:
                if (!m[at].empty())
                    m[at][pick(m[at].size())] = static_cast<char>(pick(256));
                break;
            default: m.resize(at); break;
            }
        }
        std::string text;
        for (const std::string& l : m)
            text += l + "\r\n";
        writeBytes(path, text);
        ProjectData p = slimFloor(program);
        const Snapshot before = snapshot(p, program.settings);
        program.ui.messages.clear();
        if (!LireZEL(path, p, program.settings, program.state, program.newProject())) {
            ++refused;
            EXPECT_TRUE(snapshot(p, program.settings) == before) << "round " << round;
            EXPECT_EQ(program.ui.messages.size(), 1u) << "round " << round;
        }
        program.settings.Unites.UniteForce = 2, program.settings.Unites.UniteLongueur = 0;
    }
    EXPECT_GT(refused, 0);
}

// A file of a newer program asks before it is read: Cancel changes nothing.
TEST(ProjectFile, NewerVersionAsksFirst) {
    struct Case {
        const char* version;
        int answer;  // 0: no question expected
        bool read;
        const char* detail;  // the version with the mask "0.00"
    } cases[] = {{"3.65", 0, true, ""},
                 {"3.70", Answer::Cancel, false, "(v3.70)"},
                 {"3.70", Answer::Ok, true, "(v3.70)"},
                 {"4.1", Answer::Ok, true, "(v4.10)"},
                 // The number after "v" read whole, a blank before it aside.
                 {" 3.66", Answer::Cancel, false, "(v3.66)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + std::to_string(c.answer));
        Program program;
        ProjectData p = everyBlock(program);
        std::string text = readBytes(writeFile(program, p, "new.ZEL"));
        text.replace(text.find("3.65"), 4, c.version);
        const std::string path = program.dir.file("newer.ZEL");
        writeBytes(path, text);
        ProjectData read = program.newProject();
        const Snapshot before = snapshot(read, program.settings);
        program.state.ResultatsValides = FlagTrue;
        program.state.DonneesEnregistrees = FlagFalse;
        if (c.answer)
            program.ui.scriptedAnswers.push_back(c.answer);
        EXPECT_EQ(LireZEL(path, read, program.settings, program.state, program.newProject()), c.read);
        ASSERT_EQ(program.ui.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            // A question with OK and Cancel, the file's version in it.
            EXPECT_EQ(program.ui.messages[0].style, MessageStyle::Question + MessageStyle::OkCancel);
            EXPECT_NE(program.ui.messages[0].text.find(c.detail), std::string::npos)
                << program.ui.messages[0].text;
        }
        if (c.read) {
            EXPECT_EQ(read.NomAffaire, p.NomAffaire);
            EXPECT_EQ(program.state.DonneesEnregistrees, FlagTrue);
        } else {
            EXPECT_TRUE(snapshot(read, program.settings) == before);
            EXPECT_EQ(program.state.ResultatsValides, FlagTrue);
            EXPECT_EQ(program.state.DonneesEnregistrees, FlagFalse);
        }
    }
}

// A project read from its file holds what its user confirmed: every data
// group counts as defined, as after a save, so that the dialogs ask before
// they drop or replace it. A file not read leaves the groups as they were.
TEST(ProjectFile, AProjectReadCountsEveryDataGroupDefined) {
    struct Case {
        const char* name;
        std::string (*file)(Program&, const std::string& good);
        int answer;
        bool read;
    } cases[] = {
        {"read", [](Program&, const std::string& good) { return good; }, 0, true},
        {"missing", [](Program& g, const std::string&) { return g.dir.file("none.ZEL"); }, 0, false},
        {"newer version declined",
         [](Program& g, const std::string& good) {
             std::string text = readBytes(good);
             text.replace(text.find("3.65"), 4, "3.70");
             writeBytes(g.dir.file("newer.ZEL"), text);
             return g.dir.file("newer.ZEL");
         },
         Answer::Cancel, false},
        {"cut short",
         [](Program& g, const std::string& good) {
             writeBytes(g.dir.file("short.ZEL"), readBytes(good).substr(0, 400));
             return g.dir.file("short.ZEL");
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const std::string good = writeFile(program, everyBlock(program), "good.ZEL");
        const std::string path = c.file(program, good);
        for (int& defined : program.state.DonneesDefinies)
            defined = FlagFalse;  // a new project's, before the file is read
        if (c.answer)
            program.ui.scriptedAnswers.push_back(c.answer);
        ProjectData read = program.newProject();
        EXPECT_EQ(LireZEL(path, read, program.settings, program.state, program.newProject()), c.read);
        for (int i = 0; i <= 11; ++i)
            EXPECT_EQ(program.state.DonneesDefinies[i], toFlag(c.read)) << i;
    }
}

TEST(ProjectFile, MissingFileIsFalseWithoutMessage) {
    Program program;
    ProjectData p = program.newProject();
    program.state.ResultatsValides = FlagTrue;
    EXPECT_FALSE(LireZEL(program.dir.file("none.ZEL"), p, program.settings, program.state, program.newProject()));
    EXPECT_FALSE(LireZEL("", p, program.settings, program.state, program.newProject()));
    EXPECT_EQ(program.state.ResultatsValides, FlagFalse);
    EXPECT_TRUE(program.ui.messages.empty());
}

// A save that fails leaves the file already on disk as it was.
TEST(ProjectFile, FailedSaveKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::string (*target)(Program&);
        bool results;
        std::string (*named)(Program&);  // part of the box
    } cases[] = {
        {"target is a folder",
         [](Program& g) {
             std::filesystem::create_directory(g.dir.file("folder.ZEL"));
             return g.dir.file("folder.ZEL");
         },
         false,
         [](Program& g) { return g.dir.file("folder.ZEL") + ": it is not a regular file"; }},
        {"folder missing", [](Program& g) { return g.dir.file("missing/p.ZEL"); }, false,
         [](Program& g) { return g.dir.file("missing") + ": No such file or directory"; }},
        {"note file missing", [](Program& g) { return g.dir.file("p.ZEL"); }, true,
         [](Program&) { return std::string("File not found"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const std::string path = c.target(program);
        const bool existed = std::filesystem::is_regular_file(path) ||
                             !std::filesystem::exists(path);
        if (existed && std::filesystem::exists(std::filesystem::path(path).parent_path()))
            writeBytes(path, "the good file\r\n");
        const std::string old = readBytes(path);
        program.state.ResultatsValides = toFlag(c.results);
        program.state.DonneesEnregistrees = FlagTrue;
        EXPECT_FALSE(EcrireZEL(path, everyBlock(program), program.settings, program.state));
        EXPECT_EQ(readBytes(path), old);
        EXPECT_EQ(program.state.DonneesEnregistrees, FlagFalse);
        EXPECT_EQ(program.state.DonneesDefinies[3], FlagFalse);
        EXPECT_EQ(program.state.ResultatsValides, toFlag(c.results));
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text.rfind("[EcrireZEL]:", 0), 0u);
        // The box names the file that could not be written or read, and why.
        EXPECT_NE(program.ui.messages[0].text.find(c.named(program)), std::string::npos)
            << program.ui.messages[0].text;
        EXPECT_EQ(program.ui.beeps, 1);
        // Nothing else is left in the folder.
        int files = 0;
        for (const auto& e : std::filesystem::directory_iterator(program.dir.folder()))
            files += e.is_regular_file();
        EXPECT_EQ(files, std::filesystem::is_regular_file(path) ? 1 : 0);
    }
}

// A save never puts a plain file in the place of a device, a pipe or a
// socket: run as root, one onto /dev/null replaced the device. A pipe shows
// the same for any user. A link to one is refused as well, with both names.
TEST(ProjectFile, ASaveOntoAnythingButAFileIsRefusedWithItsPath) {
    namespace fs = std::filesystem;
    Program program;
    const std::string pipe = program.dir.file("pipe.ZEL");
    const std::string link = program.dir.file("link.ZEL");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, link);
    const struct Case {
        std::string path, named;
    } cases[] = {
        {pipe, pipe + ": it is not a regular file"},
        {link, link + ": " + pipe + " is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        program.ui.messages.clear();
        EXPECT_FALSE(EcrireZEL(c.path, everyBlock(program), program.settings, program.state));
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_NE(program.ui.messages[0].text.find(c.named), std::string::npos)
            << program.ui.messages[0].text;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    }
    for (const fs::directory_entry& e : fs::directory_iterator(program.dir.folder()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".zel-")) << e.path();
}

TEST(ProjectFile, SuccessfulSaveMarksTheProjectSaved) {
    Program program;
    program.state.DonneesEnregistrees = FlagFalse;
    writeFile(program, program.newProject(), "p.ZEL");
    EXPECT_EQ(program.state.DonneesEnregistrees, FlagTrue);
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(program.state.DonneesDefinies[i], FlagTrue);
}

// The diagram file travels with the project in its ".RST" companion.
TEST(ProjectFile, DiagramsTravelInTheCompanionFile) {
    Program program;
    const ProjectData p = everyBlock(program);
    writeTextLines(program.note(), {"note"});
    writeBytes(program.diagrams(), std::string("\x02\x00\x01\x00diagrams\r\n", 14));
    const std::string diagrams = readBytes(program.diagrams());

    // Saved with results: the companion is a byte copy.
    program.state.ResultatsValides = FlagTrue;
    const std::string path = writeFile(program, p, "beam.zel");
    const std::string companion = program.dir.file("beam.RST");
    EXPECT_EQ(readBytes(companion), diagrams);

    // Read back: the diagram file is restored from the companion.
    std::filesystem::remove(program.diagrams());
    ProjectData read = program.newProject();
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
    EXPECT_EQ(readBytes(program.diagrams()), diagrams);

    // Saved without valid results: the companion stays as it was.
    program.state.ResultatsValides = FlagFalse;
    writeBytes(program.diagrams(), "newer diagrams");
    writeFile(program, p, "beam.zel");
    EXPECT_EQ(readBytes(companion), diagrams);

    // A file without results leaves the diagram file alone.
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
    EXPECT_EQ(program.state.ResultatsValides, FlagFalse);
    EXPECT_EQ(readBytes(program.diagrams()), "newer diagrams");

    // Results without diagrams: no stale companion is left to be shown later.
    program.state.ResultatsValides = FlagTrue;
    std::filesystem::remove(program.diagrams());
    writeFile(program, p, "beam.zel");
    EXPECT_FALSE(std::filesystem::exists(companion));
}

// A project saved with its note whose companion cannot take the new
// diagrams (read-only, 0444, which root is refused too; a folder in its
// place) is refused before anything changes, naming the companion: the
// project and the companion stay as they were. Once the read-only companion
// was removed and the save reported done.
TEST(ProjectFile, ACompanionThatCannotBeReplacedFailsTheSaveNamingIt) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    } cases[] = {
        {"read-only",
         [](const std::string& c) {
             writeBytes(c, "the user's diagrams");
             fs::permissions(c, fs::perms::owner_read | fs::perms::group_read |
                                    fs::perms::others_read);
         },
         "the file is read-only"},
        {"a folder", [](const std::string& c) { fs::create_directory(c); },
         "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const ProjectData p = everyBlock(program);
        writeTextLines(program.note(), {"note"});
        writeBytes(program.diagrams(), "this run's diagrams");
        const std::string path = writeFile(program, p, "beam.ZEL");
        const std::string before = readBytes(path);
        const std::string companion = program.dir.file("beam.RST");
        c.make(companion);
        const fs::file_time_type written = fs::last_write_time(companion);

        program.state.ResultatsValides = FlagTrue;
        EXPECT_FALSE(EcrireZEL(path, p, program.settings, program.state));
        EXPECT_EQ(program.state.DonneesEnregistrees, FlagFalse);
        EXPECT_EQ(readBytes(path), before);
        EXPECT_EQ(fs::last_write_time(companion), written);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text,
                  "[EcrireZEL]:Path/File access error: " + companion + ": " + c.reason);
    }
}

// A save with its note that does not fit (a limit to a file's size, as a
// full disk) below the project or below its new diagrams fails naming that
// file, and changes neither: the project keeps its note and the companion
// its diagrams, and no temporary file stays. Once the old companion went
// before the project failed, and the note kept was left without diagrams.
TEST(ProjectFile, ASaveThatDoesNotFitKeepsTheProjectAndItsDiagrams) {
    namespace fs = std::filesystem;
    Program program;
    const ProjectData p = everyBlock(program);
    writeTextLines(program.note(), {"note"});
    writeBytes(program.diagrams(), "the first run's diagrams");
    program.state.ResultatsValides = FlagTrue;
    const std::string path = writeFile(program, p, "beam.ZEL");
    const std::string companion = program.dir.file("beam.RST");
    const std::string project = readBytes(path), diagrams = readBytes(companion);

    const struct {
        const char* name;
        std::string newDiagrams;
        rlim_t limit;
        std::string refused;
    } cases[] = {
        {"the project", "new diagrams", project.size() - 1, path},
        {"the diagrams", std::string(2 * project.size(), 'd'), project.size() + 100, companion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeTextLines(program.note(), {"a newer note"});
        writeBytes(program.diagrams(), c.newDiagrams);
        program.ui.messages.clear();
        bool saved = true;
        {
            const test::FileSizeLimit limit(c.limit);
            saved = EcrireZEL(path, p, program.settings, program.state);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(readBytes(path), project);
        EXPECT_EQ(readBytes(companion), diagrams);
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(program.dir.folder()))
            if (e.path().filename().string().starts_with(".zel-"))
                names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{});
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, "[EcrireZEL]:Path/File access error: " + c.refused +
                                                   ": " + std::strerror(EFBIG));
    }
}

TEST(ProjectFile, CompanionOnlyBesideAProjectFile) {
    Program program;
    writeBytes(program.diagrams(), "diagrams");
    const std::string other = program.dir.file("beam.txt");
    writeBytes(other, "x");
    CopierResultats(other, "W", program.state);
    CopierResultats(program.dir.file("absent.ZEL"), "W", program.state);
    CopierResultats("   ", "W", program.state);
    CopierResultats(program.dir.file("Z"), "W", program.state);
    const std::string zel = program.dir.file("beam.ZEL");
    writeBytes(zel, "x");
    CopierResultats(zel, "X", program.state);
    EXPECT_FALSE(std::filesystem::exists(program.dir.file("beam.RST")));
    EXPECT_FALSE(std::filesystem::exists(program.dir.file("absent.RST")));
    CopierResultats(zel, "W", program.state);
    EXPECT_EQ(readBytes(program.dir.file("beam.RST")), "diagrams");
}

// Grade data of files before 3.19, from the grade name alone; the sub-grade
// J0 of EN 10025-2 with a zero.
TEST(ProjectFile, GradeDataOfOldFiles) {
    struct Case {
        const char* nuance;
        const char* qualite;
        PalierEpaisseur step1, step2;
    } cases[] = {
        {"S235", "JR/J0/J2", {0.3, 235, 360}, {4.0, 215, 360}},
        {"S275", "JR/J0/J2", {0.3, 275, 430}, {4.0, 255, 410}},
        {"S355", "JR/J0/J2/K2", {0.3, 355, 510}, {4.0, 335, 470}},
        {"S460", "M/ML", {0.3, 460, 540}, {4.0, 430, 530}},
        {"S420", "keeps", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nuance);
        ProfilAcier s;
        s.Nuance = c.nuance;
        s.Qualite = "keeps";
        s.Courbe.NombrePaliers = 5;
        s.Courbe.Paliers.redim(1, 5);
        ConvertirNuanceAcier(s);
        EXPECT_EQ(s.Qualite, c.qualite);
        EXPECT_EQ(s.Norme, "EC3");
        EXPECT_EQ(s.Courbe.Nom, "EC3");
        EXPECT_EQ(s.Courbe.CodeDisponibilite, 1);
        EXPECT_EQ(s.Courbe.IndiceNorme, 1);
        EXPECT_EQ(s.Courbe.NombrePaliers, 2);
        ASSERT_EQ(s.Courbe.Paliers.upper(), 2);
        EXPECT_EQ(s.Courbe.Paliers[1], c.step1);
        EXPECT_EQ(s.Courbe.Paliers[2], c.step2);
        EXPECT_DOUBLE_EQ(s.Courbe.EpaisseurMax, 8.0);
    }
}

// A project saved by an earlier version with the letter O in its quality
// ("JR/JO/J2/K2") reads with the sub-grade J0 of EN 10025-2, as the grade
// catalogue names it.
TEST(ProjectFile, TheSubGradeJ0OfAnEarlierVersionIsReadWithAZero) {
    Program program;
    ProjectData p = everyBlock(program);
    p.Profil.Qualite = "JR/JO/J2/K2";
    ProjectData lu = program.newProject();
    ASSERT_TRUE(LireZEL(writeFile(program, p, "jo.ZEL"), lu, program.settings, program.state,
                        program.newProject()));
    EXPECT_EQ(lu.Profil.Qualite, "JR/J0/J2/K2");
    EXPECT_TRUE(program.ui.messages.empty());
}

// A nailed connector has no shank: its diameter and strengths read as 0.
TEST(ProjectFile, NailedConnectorHasNoShank) {
    Program program;
    ProjectData p = slimFloor(program);
    p.Connecteur.DiametreConnecteur = 1.9, p.Connecteur.FyConnecteur = 3500;
    p.Connecteur.FuConnecteur = 4500;
    const std::string path = writeFile(program, p, "hilti.ZEL");
    ProjectData read = program.newProject();
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
    EXPECT_DOUBLE_EQ(read.Connecteur.DiametreConnecteur, 0);
    EXPECT_DOUBLE_EQ(read.Connecteur.FyConnecteur, 0);
    EXPECT_DOUBLE_EQ(read.Connecteur.FuConnecteur, 0);
    EXPECT_DOUBLE_EQ(read.Connecteur.HauteurConnecteur, 10);
    EXPECT_DOUBLE_EQ(read.Connecteur.ResistancesHILTI[4], 2400);
    EXPECT_EQ(read.Connexions[2].OrientationsHILTI[3], 1);
}

// Files of the Windows program are in its code page: their texts come in
// as the same characters.
TEST(ProjectFile, OldFileInTheWindowsCodePage) {
    Program program;
    std::string text = oldLayout("3.00");
    const auto replace = [&](const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to), at += to.size();
    };
    replace("Halle 4", "Entrepôt frigorifique");
    replace("Permanentes", "Poids propre et équipements");
    // UTF-8 to Windows-1252 for the few letters used here.
    replace("\xc3\xa9", "\xe9");
    replace("\xc3\xa8", "\xe8");
    replace("\xc3\xb4", "\xf4");
    replace("\xc2\xb0", "\xb0");
    const std::string path = program.dir.file("old.ZEL");
    writeBytes(path, text);
    ProjectData p = program.newProject();
    ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
    EXPECT_EQ(p.NomAffaire, "Entrepôt frigorifique");
    EXPECT_EQ(p.Chargements[1].NomCas, "Poids propre et équipements");
    EXPECT_EQ(p.PoutreEnrobee, FlagTrue);
}

// Accented texts everywhere, in the fixed-width fields too: opened and saved
// three times, the file stays byte for byte as first saved and every text
// comes back as typed. A field cut inside a character used to save a stray
// byte that turned the whole file into Windows-1252 at the next opening,
// doubling every accent at each save.
TEST(ProjectFile, AccentedTextsSurviveRepeatedOpeningAndSaving) {
    Program program;
    ProjectData p = everyBlock(program);
    p.NomAffaire = "Entrepôt frigorifique, façade nord";
    p.Profil.VersionCatalogue = "Révisé 2";  // 8 characters, cut to 7: "Révisé"
    p.ClasseCiment = "É";
    p.BetonDalle = "C25/30 béton léger";
    p.Chargements[2].NomCas = "Exploitation (catégorie B) ≥ 2,5 kN/m²";
    const std::string first = writeFile(program, p, "accents.ZEL");
    const std::string saved = readBytes(first);
    ASSERT_TRUE(isValidUtf8(saved));

    std::string path = first;
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ProjectData read = program.newProject();
        ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
        EXPECT_EQ(read.NomAffaire, p.NomAffaire);
        EXPECT_EQ(read.Profil.VersionCatalogue, "Révisé ");
        EXPECT_EQ(read.ClasseCiment, "É");
        EXPECT_EQ(read.BetonDalle, p.BetonDalle);
        EXPECT_EQ(read.Chargements[2].NomCas, p.Chargements[2].NomCas);
        path = writeFile(program, read, "round" + std::to_string(round) + ".ZEL");
        EXPECT_EQ(readBytes(path), saved);
    }
}

// A DEL (0x7F) typed or pasted into a text, first, inside or last, is kept
// as the text holds it: the project opens again and saves the same bytes.
// A NUL or a line end has no place in a line; a DEL breaks none, and a
// project that held one once opened.
TEST(ProjectFile, ADelInATextIsKeptAndTheProjectOpens) {
    Program program;
    ProjectData p = everyBlock(program);
    p.NomAffaire = "\x7FHalle 4\x7F, Lille\x7F";
    p.Chargements[2].NomCas = "Exploitation\x7F";
    const std::string path = writeFile(program, p, "del.ZEL");
    ProjectData read = program.newProject();
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
    EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.at(0).text;
    EXPECT_EQ(read.NomAffaire, p.NomAffaire);
    EXPECT_EQ(read.Chargements[2].NomCas, p.Chargements[2].NomCas);
    EXPECT_EQ(readBytes(writeFile(program, read, "again.ZEL")), readBytes(path));
}

// One line of another code page (edited by hand in an old editor) is read as
// Windows-1252 on its own; every UTF-8 line keeps its text.
TEST(ProjectFile, OneWindows1252LineLeavesTheUtf8LinesAlone) {
    Program program;
    ProjectData p = everyBlock(program);
    p.NomAffaire = "Entrepôt frigorifique";
    p.Chargements[1].NomCas = "Poids propre";
    std::string text = readBytes(writeFile(program, p, "mixed.ZEL"));
    const std::string from = "\r\nPoids propre\r\n";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), "\r\nPoids propre et \xe9quipements\r\n");
    const std::string path = program.dir.file("mixed.ZEL");
    writeBytes(path, text);
    ProjectData read = program.newProject();
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
    EXPECT_EQ(read.NomAffaire, "Entrepôt frigorifique");
    EXPECT_EQ(read.Chargements[1].NomCas, "Poids propre et équipements");
    EXPECT_EQ(read.Chargements[2].NomCas, p.Chargements[2].NomCas);
}

// Line ends of older editors: a file with CR alone reads as the CR LF file.
TEST(ProjectFile, FileWithCarriageReturnsAloneIsRead) {
    Program program;
    const ProjectData p = everyBlock(program);
    std::string text = readBytes(writeFile(program, p, "crlf.ZEL"));
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at + 1, 1), ++at;
    const std::string path = program.dir.file("cr.ZEL");
    writeBytes(path, text);
    ProjectData read = program.newProject();
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()));
    EXPECT_EQ(readBytes(writeFile(program, read, "again.ZEL")), readBytes(program.dir.file("crlf.ZEL")));
}

// A file of CR LF line ends whose last line end lost its LF (a copy cut
// short by a byte) holds no CR inside a line: it is read as the file whole.
TEST(ProjectFile, ALastLineEndWithoutItsLfIsALineEnd) {
    Program program;
    const ProjectData p = everyBlock(program);
    const std::string whole = readBytes(writeFile(program, p, "crlf.ZEL"));
    ASSERT_TRUE(whole.ends_with("FIN DES DONNEES\r\n"));
    const std::string path = program.dir.file("cut.ZEL");
    writeBytes(path, whole.substr(0, whole.size() - 1));
    ProjectData read = program.newProject();
    ASSERT_TRUE(LireZEL(path, read, program.settings, program.state, program.newProject()))
        << program.ui.messages.at(0).text;
    EXPECT_EQ(readBytes(writeFile(program, read, "again.ZEL")), whole);
}

// A file far larger than any project is refused at once, unread, with its
// name and size.
TEST(ProjectFile, HugeFileIsRefusedWithItsSize) {
    Program program;
    const std::string path = program.dir.file("huge.ZEL");
    writeBytes(path, "");
    std::filesystem::resize_file(path, 100u * 1024 * 1024);
    ProjectData p = program.newProject();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_EQ(program.ui.messages[0].text,
              refusal(path, "Path/File access error: " + path +
                                ": the file is too large (104857600 bytes; at most 16777216)"));
}

// Values no material, section or floor has are refused with their line, each
// against its physical range: the refusal names the range.
TEST(ProjectFile, ValuesBeyondTheirPhysicalRangeAreRefusedWithTheirLine) {
    struct Case {
        const char* name;
        bool slimFloor;     // the file of a slim-floor beam on precast units
        const char* after;  // the change is made at the first line equal to `line` after the
                            // first line holding this text
        const char* line;
        const char* replacement;
        const char* text;  // the reason after the file, with <n> for the line number
    } cases[] = {
        {"a profile 32767 cm high", false, "Section", "       30.000000", "32767",
         "Invalid procedure call or argument at line <n>: a section depth or width from 0 to 500 "
         "cm was expected, not \"32767\""},
        {"a deck yield strength of 1E+30", false, "Nervure 60/207", "     3500.000000", "1e30",
         "Invalid procedure call or argument at line <n>: a yield strength from 0 to 20000 daN/cm2 "
         "was expected, not \"1e30\""},
        {"a deck mass of 1E+30", false, "Nervure 60/207", "        8.530000", "1e30",
         "Invalid procedure call or argument at line <n>: a deck mass from 0 to 500 daN/m2 was "
         "expected, not \"1e30\""},
        {"psi0 of -2.1E+09", false, "* CAS n", "        0.700000", "-2.1e9",
         "Invalid procedure call or argument at line <n>: a factor psi from 0 to 1 was expected, "
         "not \"-2.1e9\""},
        {"a construction combination factor of 4.29E+09", false, "Nombre de combinaisons Construction",
         "        1.350000", "4.29e9",
         "Invalid procedure call or argument at line <n>: a combination factor from 0 to 10 was "
         "expected, not \"4.29e9\""},
        {"a fire combination factor of -2.1E+09", false, "Nombre de combinaisons FEU",
         "        1.000000", "-2.1e9",
         "Invalid procedure call or argument at line <n>: a combination factor from 0 to 10 was "
         "expected, not \"-2.1e9\""},
        {"a hollow-core unit 4.29E+09 cm thick", true, "Dalle alvéolée 20", "       20.000000", "4.29e9",
         "Invalid procedure call or argument at line <n>: a slab or precast unit thickness from 0 "
         "to 200 cm was expected, not \"4.29e9\""},
        {"a stirrup diameter of -32769 cm", false, "Armatures de la poutre", "        0.800000",
         "-32769",
         "Invalid procedure call or argument at line <n>: a bar or stirrup diameter from 0 to 5 cm "
         "was expected, not \"-32769\""},
        {"c_p of 1E+30", false, "Courbe Température-Cp", "       20.000000      600.000000", "20 1e30",
         "Invalid procedure call or argument at line <n>: a specific heat from 100 to 50000 J/kgK "
         "was expected, not \"1e30\""},
        {"rho_p of 1E+30", false, "Courbe Température-Rho", "       20.000000      300.000000", "20 1e30",
         "Invalid procedure call or argument at line <n>: a density from 1 to 25000 kg/m3 was "
         "expected, not \"1e30\""},
        {"a stud 1E+30 cm across", false, "Goujon 19x100", "        1.900000", "1e30",
         "Invalid procedure call or argument at line <n>: a connector height or diameter from 0 "
         "to 50 cm was expected, not \"1e30\""},
        {"a steel step of 1E+30 N/mm2", false, "EN 10025-2",
         "        0.300000,      355.000000,      510.000000", "0.3,1e30,510",
         "Invalid procedure call or argument at line <n>: a step yield strength from 0 to 355 N/mm2 "
         "was expected, not \"1e30\""},
        // The vibration data: indices of the dialog's lists.
        {"a mass combination index of 32767", false, "Données HIVOSS", "3", "32767",
         "Subscript out of range at line <n>: a mass combination index from 0 to 5 was expected, "
         "not \"32767\""},
        {"a variable load case of -1", false, "Données HIVOSS", "1", "-1",
         "Subscript out of range at line <n>: a variable load case from 0 to 1 was expected, not "
         "\"-1\""},
        {"a variable load case of 32767", false, "Données HIVOSS", "1", "32767",
         "Subscript out of range at line <n>: a variable load case from 0 to 1 was expected, not "
         "\"32767\""},
        // The fire bars of a KZT beam: positions inside the section, and the
        // diameter of the older layout, alone on the line of the bars' title.
        {"fire bars 1E+30 cm from the web", true, "Armatures feu", "        6.000000", "1e30",
         "Invalid procedure call or argument at line <n>: a cover or bar position in the section "
         "from 0 to 500 cm was expected, not \"1e30\""},
        {"fire bars 1E+30 cm above the flange", true, "Armatures feu", "        4.500000", "1e30",
         "Invalid procedure call or argument at line <n>: a cover or bar position in the section "
         "from 0 to 500 cm was expected, not \"1e30\""},
        {"an old-layout fire bar 1E+30 cm across", true, "Armatures feu", "Armatures feu", "1e30",
         "Invalid procedure call or argument at line <n>: 0 (no bars) or a fire bar diameter from "
         "1E-06 to 5 cm was expected, not \"1e30\""},
        // Its diameter alone on the line: a second field is no remark to pass
        // over (Val read "1.6 ; 2" as 1.6).
        {"an old-layout fire bar line of two fields", true, "Armatures feu", "Armatures feu",
         "1.6 ; 2",
         "Type mismatch at line <n>: a number alone in its field was expected, not \"1.6 ; 2\""},
        {"an old-layout fire bar line of two numbers", true, "Armatures feu", "Armatures feu",
         "1.6 2",
         "Type mismatch at line <n>: a number alone in its field was expected, not \"1.6 2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const ProjectData good = c.slimFloor ? slimFloor(program) : everyBlock(program);
        std::vector<std::string> lines = readTextLines(writeFile(program, good, "good.ZEL"));
        auto after = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(c.after) != std::string::npos;
        });
        auto at = std::find(after, lines.end(), std::string(c.line));
        ASSERT_NE(at, lines.end());
        *at = c.replacement;
        std::string expected = c.text;
        expected.replace(expected.find("<n>"), 3, std::to_string(at - lines.begin() + 1));
        const std::string path = program.dir.file("bad.ZEL");
        writeTextLines(path, lines);
        ProjectData p = program.newProject();
        const ProjectData before = p;
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(p == before);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, expected));
    }
}

// A damaged copy of a shipped example: each change replaces the line
// `offset` lines after the first line equal to `anchor`, which must hold `was`.
struct ExampleChange {
    const char* anchor;
    int offset;
    const char* was;
    std::string now;
};

// Reads the damaged copy (into `project` when given); returns the line of
// the last change.
size_t readDamagedExample(Program& program, const char* example,
                          const std::vector<ExampleChange>& changes, bool& read,
                          ProjectData* project = nullptr) {
    std::vector<std::string> lines =
        readTextLines(std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + example);
    size_t at = 0;
    for (const ExampleChange& c : changes) {
        const auto anchor = std::find(lines.begin(), lines.end(), std::string(c.anchor));
        EXPECT_NE(anchor, lines.end()) << c.anchor;
        if (anchor == lines.end())
            return 0;
        at = static_cast<size_t>(anchor - lines.begin() + c.offset);
        EXPECT_EQ(lines.at(at), c.was);
        lines.at(at) = c.now;
    }
    const std::string path = program.dir.file("damaged.ZEL");
    writeTextLines(path, lines);
    ProjectData p = program.newProject();
    read = LireZEL(path, p, program.settings, program.state, program.newProject());
    if (project)
        *project = std::move(p);
    return at + 1;
}

// The damaged copy reads when `text` is empty, else is refused with `text`
// as the reason, its "<n>" the line of the last change.
void expectReadOrRefused(const char* example, const std::vector<ExampleChange>& changes,
                         std::string text) {
    Program program;
    bool read = false;
    const size_t n = readDamagedExample(program, example, changes, read);
    if (text.empty()) {
        EXPECT_TRUE(read);
        EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.at(0).text;
        return;
    }
    text.replace(text.find("<n>"), 3, std::to_string(n));
    EXPECT_FALSE(read);
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_EQ(program.ui.messages[0].text, refusal(program.dir.file("damaged.ZEL"), text));
}

// Values of the fire data, the concrete and the loads that no beam has, in
// damaged copies of the examples, are refused with their line: each was
// designed before, a fire class unknown at 0 minutes and "satisfied".
TEST(ProjectFile, DamagedExamplesAreRefusedWithTheirLine) {
    const char* fire = "Composite_fire_spray.ZEL";  // method 0, spray, R60
    const char* encased = "Steel_encased_fire.ZEL";
    const char* f = "Calcul incendie : OUI";  // then the method, kind, parameter, thickness, class
    const ExampleChange method1{f, 1, " 0 ", " 1 "};
    const char* invalid = "Invalid procedure call or argument at line <n>: ";
    struct Case {
        const char* name;
        const char* example;
        std::vector<ExampleChange> changes;
        std::string text;  // the reason after the file, <n> the line of the last change
    } cases[] = {
        // The seven classes of the fire designs, compared exactly.
        {"class r60", fire, {{f, 5, "R60", "r60"}},
         std::string(invalid) + "a fire class R15, R30, R60, R90, R120, R180 or R240 was expected, "
                                "not \"r60\""},
        {"class R45", fire, {{f, 5, "R60", "R45"}},
         std::string(invalid) + "a fire class R15, R30, R60, R90, R120, R180 or R240 was expected, "
                                "not \"R45\""},
        {"class R9999 of an encased beam", encased, {{f, 5, "R60", "R9999"}},
         std::string(invalid) + "a fire class R15, R30, R60, R90, R120, R180 or R240 was expected, "
                                "not \"R9999\""},
        // An imposed thickness within the fire dialog's list of its kind:
        // spray 10 to 50 mm, paint 350 to 4000 micrometres, board 12.5 to 54 mm.
        {"1000 mm of spray imposed", fire, {method1, {f, 4, "        0.000000", "1000"}},
         std::string(invalid) + "a spray thickness from 0 to 50 mm was expected, not \"1000\""},
        {"4001 micrometres of paint imposed", fire,
         {method1, {f, 2, " 0 ", " 1 "}, {f, 4, "        0.000000", "4001"}},
         std::string(invalid) +
             "an intumescent paint thickness from 0 to 4000 micrometres was expected, not \"4001\""},
        {"a board of -1 mm imposed", fire,
         {method1, {f, 2, " 0 ", " 2 "}, {f, 4, "        0.000000", "-1"}},
         std::string(invalid) + "a board thickness from 0 to 54 mm was expected, not \"-1\""},
        // Method 0 keeps the thickness its last design found, -2 for none.
        {"method 0 with 1E+30", fire, {{f, 4, "        0.000000", "1E+30"}},
         std::string(invalid) + "-2 (no thickness found) or a protection thickness from 0 to 100000 "
                                "micrometres or mm was expected, not \"1E+30\""},
        {"method 0 with -1", fire, {{f, 4, "        0.000000", "-1"}},
         std::string(invalid) + "-2 (no thickness found) or a protection thickness from 0 to 100000 "
                                "micrometres or mm was expected, not \"-1\""},
        {"protection kind 7", fire, {{f, 2, " 0 ", " 7 "}},
         "Subscript out of range at line <n>: a protection kind from 0 to 2 was expected, not \"7\""},
        {"fire method 3", fire, {{f, 1, " 0 ", " 3 "}},
         "Subscript out of range at line <n>: a fire method from 0 to 2 was expected, not \"3\""},
        // The concrete: lightweight of 800 kg/m3 to heavyweight of 8900 kg/m3.
        {"concrete of 1E+30 kN/m3", fire, {{"Matériaux", 2, "     25.00", "1E+30"}},
         std::string(invalid) + "a concrete unit weight from 8 to 90 kN/m3 was expected, not \"1E+30\""},
        {"concrete of 0 kN/m3", fire, {{"Matériaux", 2, "     25.00", "0"}},
         std::string(invalid) + "a concrete unit weight from 8 to 90 kN/m3 was expected, not \"0\""},
        {"concrete of -2147483649 kN/m3", fire, {{"Matériaux", 2, "     25.00", "-2147483649"}},
         std::string(invalid) +
             "a concrete unit weight from 8 to 90 kN/m3 was expected, not \"-2147483649\""},
        // Widths, the encasement and the loads.
        {"an available width of 1E+30 cm", fire,
         {{"Poutre enrobée : NON", 1, "      240.000000", "1E+30"}},
         std::string(invalid) +
             "an available or participating width from 0 to 2000 cm was expected, not \"1E+30\""},
        {"a participating width of 1E+30 cm", fire,
         {{"Poutre enrobée : NON", 4, "      120.000000", "1E+30"}},
         std::string(invalid) +
             "an available or participating width from 0 to 2000 cm was expected, not \"1E+30\""},
        {"an encasement cover of 1E+30 cm", encased,
         {{"Armatures de la poutre partiellement enrobée", 2, "        2.000000", "1E+30"}},
         std::string(invalid) +
             "a cover or bar position in the section from 0 to 500 cm was expected, not \"1E+30\""},
        {"a construction point load of 1E+14 daN", fire,
         {{"Charges", 5, "        0.000000        0.000000        0.000000",
           "        360.0        0.000000        1E+14"}},
         std::string(invalid) + "a load from -10000000 to 10000000 daN, daN/cm or daN/cm2 was "
                                "expected, not \"1E+14\""},
        {"a construction point load 1E+30 cm along", fire,
         {{"Charges", 5, "        0.000000        0.000000        0.000000",
           "        1E+30        0.000000        100"}},
         std::string(invalid) + "a load position within the 720.00 cm of its length was expected, "
                                "not \"1E+30\""},
        {"a line load ending at 1E+30 cm", fire,
         {{"* CAS n° 1 : OUI", 9, "      720.000000", "1E+30"}},
         std::string(invalid) + "a load position within the 720.00 cm of its length was expected, "
                                "not \"1E+30\""},
        {"a point load at -5 cm", fire, {{"* CAS n° 1 : OUI", 19, "        0.000000", "-5"}},
         std::string(invalid) + "a load position within the 720.00 cm of its length was expected, "
                                "not \"-5\""},
        // What the dialogs admit and the designs write still reads.
        {"class R240", fire, {{f, 5, "R60", "R240"}}, ""},
        {"50 mm of spray imposed", fire, {method1, {f, 4, "        0.000000", "50"}}, ""},
        {"4000 micrometres of paint imposed", fire,
         {method1, {f, 2, " 0 ", " 1 "}, {f, 4, "        0.000000", "4000"}}, ""},
        {"54 mm of board imposed", fire,
         {method1, {f, 2, " 0 ", " 2 "}, {f, 4, "        0.000000", "54"}}, ""},
        {"method 0 found no thickness", fire, {{f, 4, "        0.000000", "-2"}}, ""},
        {"method 0 keeps a paint thickness for a spray", fire,
         {{f, 4, "        0.000000", "4000"}}, ""},
        {"lightweight concrete of 8 kN/m3", fire, {{"Matériaux", 2, "     25.00", "8"}}, ""},
        {"heavyweight concrete of 90 kN/m3", fire, {{"Matériaux", 2, "     25.00", "90"}}, ""},
        {"a line load ending 0.1 % past its length", fire,
         {{"* CAS n° 1 : OUI", 9, "      720.000000", "720.72"}}, ""},
        {"a 2000 cm available width", fire, {{"Poutre enrobée : NON", 1, "      240.000000", "2000"}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectReadOrRefused(c.example, c.changes, c.text);
    }
}

// A refused file says where: the line, what was expected there and what was found.
TEST(ProjectFile, RefusalNamesTheLineAndWhatWasExpected) {
    struct Case {
        const char* name;
        const char* after;  // the change is made at the first line equal to `line` after this one
        const char* line;
        const char* replacement;
        const char* text;  // the reason after the file, with <n> for the line number
    } cases[] = {
        {"text for a number", "Armatures", "        0.400000", "0.4x %",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"0.4x %\""},
        {"number beyond a Single", "Armatures", "        0.400000", "1e39",
         "Overflow at line <n>: a number within the range of a Single was expected, not \"1e39\""},
        {"Integer overflow", "Courbe Température-Cp", " 3 ", " 40000 ",
         "Overflow at line <n>: a whole number from -32768 to 32767 was expected, not \"40000\""},
        {"four zones", "Connexion", "     3", "     4",
         "Subscript out of range at line <n>: a count from 0 to 3 was expected, not \"4\""},
        {"steps beyond the file", "Section", " 3", " 30000",
         "Subscript out of range at line <n>: a count no larger than the <left> lines that follow "
         "was expected, not \"30000\""},
        {"unknown display unit", "Unités", "    2    0", "    2    3",
         "Subscript out of range at line <n>: a length unit from 0 to 2 was expected, not \"3\""},
        {"long garbage is cut", "Armatures", "        0.400000", "abcdefghijklmnopqrstuvwxyzàbcdefgh",
         "Type mismatch at line <n>: a number was expected, not \"abcdefghijklmnopqrstuvwx...\""},
        // Values no beam can have, outside what the dialogs admit: the span
        // count, the main span (4 to 40 m), a cantilever (0, or 50 cm to
        // min(0.3 L, 3 m): 0.3 x 750 = 225 cm here), the rib pitch of the
        // deck (above 0 and no narrower than its ribs, 10.1 cm).
        {"no span", "Paramètres généraux", "    1", "    0",
         "Invalid procedure call or argument at line <n>: a span count of 1 was expected, not "
         "\"0\""},
        {"main span of 0", "Paramètres généraux", "      750.000000", "0",
         "Invalid procedure call or argument at line <n>: a main span from 400 to 4000 cm was "
         "expected, not \"0\""},
        {"main span of 41 m", "Paramètres généraux", "      750.000000", "4100",
         "Invalid procedure call or argument at line <n>: a main span from 400 to 4000 cm was "
         "expected, not \"4100\""},
        {"cantilever of 0.3 L and more", "Paramètres généraux", "      150.000000", "226",
         "Invalid procedure call or argument at line <n>: a cantilever of 0 or from 50 to 225.00 "
         "cm was expected, not \"226\""},
        {"cantilever of 20 cm", "Paramètres généraux", "      120.500000", "20",
         "Invalid procedure call or argument at line <n>: a cantilever of 0 or from 50 to 225.00 "
         "cm was expected, not \"20\""},
        {"rib pitch of a millionth of a cm", "Nervure 60/207", "       20.700000", "1e-6",
         "Invalid procedure call or argument at line <n>: a rib pitch above 0 and no narrower "
         "than the ribs (10.10 cm) was expected, not \"1e-6\""},
        {"negative cantilever", "Paramètres généraux", "      150.000000", "-150",
         "Invalid procedure call or argument at line <n>: a cantilever of 0 or from 50 to 225.00 "
         "cm was expected, not \"-150\""},
        // Partial factors outside the factors dialog's range (1 to 2, gamma
        // G,inf 0.5 to 2). The factors stand in the file's order G,sup 1.35,
        // G,inf 1.00, Q 1.50, M0 1.00, M1 1.00, M2 1.25, c 1.50, s 1.15, v1
        // 1.25, v2 1.25, ap 1.00, then the three fire factors 1.00.
        {"gamma M0 of 1E-300", "        1.500000", "        1.000000", "1E-300",
         "Invalid procedure call or argument at line <n>: a partial factor gamma M0 from 1.0 to "
         "2.0 was expected, not \"1E-300\""},
        {"negative gamma v1", "        1.150000", "        1.250000", "-1000",
         "Invalid procedure call or argument at line <n>: a partial factor gamma v1 from 1.0 to "
         "2.0 was expected, not \"-1000\""},
        {"gamma ap of 0", "        1.150000", "        1.000000", "0",
         "Invalid procedure call or argument at line <n>: a partial factor gamma ap from 1.0 to "
         "2.0 was expected, not \"0\""},
        {"gamma G,inf below a half", "Coefficients partiels de sécurité", "        1.000000", "0.49",
         "Invalid procedure call or argument at line <n>: a partial factor gamma G,inf from 0.5 "
         "to 2.0 was expected, not \"0.49\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        std::vector<std::string> lines = readTextLines(writeFile(program, everyBlock(program), "good.ZEL"));
        auto at = std::find(std::find(lines.begin(), lines.end(), std::string(c.after)),
                            lines.end(), std::string(c.line));
        ASSERT_NE(at, lines.end());
        *at = c.replacement;
        const size_t n = static_cast<size_t>(at - lines.begin()) + 1;
        std::string expected = c.text;
        expected.replace(expected.find("<n>"), 3, std::to_string(n));
        if (expected.find("<left>") != std::string::npos)
            expected.replace(expected.find("<left>"), 6, std::to_string(lines.size() - n));
        const std::string path = program.dir.file("bad.ZEL");
        writeTextLines(path, lines);
        ProjectData p = program.newProject();
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, expected));
    }

    // Cut short: the end of the file is named.
    Program program;
    std::vector<std::string> lines = readTextLines(writeFile(program, everyBlock(program), "good.ZEL"));
    lines.resize(40);
    writeTextLines(program.dir.file("short.ZEL"), lines);
    ProjectData p = program.newProject();
    EXPECT_FALSE(LireZEL(program.dir.file("short.ZEL"), p, program.settings, program.state,
                         program.newProject()));
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_EQ(program.ui.messages[0].text.rfind(
                  refusal(program.dir.file("short.ZEL"), "Input past end of file: "), 0),
              0u);
    EXPECT_NE(program.ui.messages[0].text.find("was expected after the last line (40)"),
              std::string::npos)
        << program.ui.messages[0].text;
}

// One small edit of an example each, as a hand editor or a damaged copy
// makes it: a yes/no line other than OUI or NON, a second number or a
// decimal comma on a line the writer gives one number, an empty line, text
// after a number, a group of the wrong count, 2.5 in a whole-number field,
// an empty field of the YLM fire-bar record. Each was read before as some
// other value (a load case dropped, every later value moved up a line, the
// fire bars gone) and designed "satisfied"; each is now refused on its line.
TEST(ProjectFile, DamagedLinesAreRefusedOnTheirOwnLine) {
    const char* deck = "Composite_deck_unpropped.ZEL";
    const char* steel = "Steel_LTB_supports.ZEL";
    const char* encased = "Steel_encased_fire.ZEL";
    const char* cantilever = "Composite_cantilever.ZEL";
    const char* ylm = "SlimFloor_YLM_edge_fire.ZEL";
    const char* gwx = "SlimFloor_GWX_fire.ZEL";
    const char* case2 = "* CAS n° 2 : OUI";
    const char* q = "        0.030000";  // the first surface load of case 2 (deck), 3 kN/m2
    const std::string mismatch = "Type mismatch at line <n>: ";
    const std::string invalid = "Invalid procedure call or argument at line <n>: ";
    const std::string alone = mismatch + "a number alone on its line was expected, not ";
    const std::string yesNo = invalid + "OUI or NON was expected, not ";
    const std::string bars = "Courbe Température-Cp # Armatures feu : 2 ;        2.000000 ;  "
                             "      4.000000 ;        5.000000";
    const std::string barsPrefix = "Courbe Température-Cp # Armatures feu :";
    const auto barsLine = [&](const char* record) { return barsPrefix + record; };
    struct Case {
        const char* name;
        const char* example;
        std::vector<ExampleChange> changes;
        std::string text;  // the reason after the file, <n> the line of the last change
    } cases[] = {
        // Yes/no lines.
        {"case flag YES", steel, {{case2, 0, case2, "* CAS n° 2 : YES"}}, yesNo + "\"* CAS n° 2 : YES\""},
        {"case flag empty", deck, {{case2, 0, case2, "* CAS n° 2 : "}}, yesNo + "\"* CAS n° 2 : \""},
        {"case flag 1", deck, {{case2, 0, case2, "* CAS n° 2 : 1"}}, yesNo + "\"* CAS n° 2 : 1\""},
        {"case flag NON OUI", deck, {{case2, 0, case2, "* CAS n° 2 : NON OUI"}},
         yesNo + "\"* CAS n° 2 : NON OUI\""},
        {"case flag OUIX", deck, {{case2, 0, case2, "* CAS n° 2 : OUIX"}}, yesNo + "\"* CAS n° 2 : OUIX\""},
        {"case flag NOUI", deck, {{case2, 0, case2, "* CAS n° 2 : NOUI"}}, yesNo + "\"* CAS n° 2 : NOUI\""},
        {"case flag NONE", deck, {{case2, 0, case2, "* CAS n° 2 : NONE"}}, yesNo + "\"* CAS n° 2 : NONE\""},
        {"SLS row YES", deck, {{" Combinaison ELS  001 : OUI", 0, " Combinaison ELS  001 : OUI",
                                " Combinaison ELS  001 : YES"}},
         yesNo + "\" Combinaison ELS  001 : YES\""},
        {"fire row 1", deck, {{" Combinaison FEU  001 : OUI", 0, " Combinaison FEU  001 : OUI",
                               " Combinaison FEU  001 : 1"}},
         yesNo + "\" Combinaison FEU  001 : 1\""},
        {"edge beam OUIX", ylm, {{"Poutre de rive : OUI", 0, "Poutre de rive : OUI", "Poutre de rive : OUIX"}},
         yesNo + "\"Poutre de rive : OUIX\""},
        {"slab present YES", deck, {{"Dalle", 1, "   OUI", "   YES"}}, yesNo + "\"   YES\""},
        {"continuous restraint empty", deck, {{"Maintien latéraux", 1, "   OUI", ""}}, yesNo + "\"\""},
        {"fire NONE", deck, {{"Calcul incendie : NON", 0, "Calcul incendie : NON", "Calcul incendie : NONE"}},
         yesNo + "\"Calcul incendie : NONE\""},
        {"floor vibrations NON OUI", deck,
         {{"Données HIVOSS      : NON", 0, "Données HIVOSS      : NON", "Données HIVOSS      : NON OUI"}},
         yesNo + "\"Données HIVOSS      : NON OUI\""},
        {"plate YES", deck, {{"Renfort semelle : NON", 0, "Renfort semelle : NON", "Renfort semelle : YES"}},
         yesNo + "\"Renfort semelle : YES\""},
        // "YLM" is written for a YLM beam without a plate alone.
        {"YLM plate line of a composite beam", deck,
         {{"Renfort semelle : NON", 0, "Renfort semelle : NON", "Renfort semelle : YLM"}},
         yesNo + "\"Renfort semelle : YLM\""},
        {"YLM plate line YLMX", ylm,
         {{"Renfort semelle : YLM", 0, "Renfort semelle : YLM", "Renfort semelle : YLMX"}},
         invalid + "OUI, NON or YLM after the colon was expected, not \"Renfort semelle : YLMX\""},
        // A line the writer gives one number.
        {"two numbers", deck, {{case2, 5, q, "0.03 0.01"}}, alone + "\"0.03 0.01\""},
        {"two numbers, a line load", steel, {{case2, 9, "      600.000000", "600.000000 12.000000"}},
         alone + "\"600.000000 12.000000\""},
        {"decimal comma", deck, {{case2, 5, q, "0,030000"}}, alone + "\"0,030000\""},
        {"decimal comma in the span", deck, {{"Paramètres généraux", 4, "      900.000000", "900,000000"}},
         alone + "\"900,000000\""},
        {"empty line", deck, {{case2, 5, q, ""}}, alone + "\"\""},
        {"blank line", deck, {{case2, 5, q, "   "}}, alone + "\"   \""},
        {"trailing text", deck, {{case2, 5, q, "0.03 kN/m2"}}, alone + "\"0.03 kN/m2\""},
        {"a tab inside", deck, {{case2, 5, q, "0.0\t3"}}, alone + "\"0.0\t3\""},
        {"two numbers in a partial factor", deck, {{"Coefficients partiels de sécurité", 4, "        1.000000", "1 1.1"}},
         alone + "\"1 1.1\""},
        {"a count with a second number", deck, {{"Connexion", 6, "     1", "     1 2"}},
         alone + "\"     1 2\""},
        // Lines of several numbers hold their count.
        {"units line of three", deck, {{"Unités", 1, "    2    0", "    2    0    1"}},
         mismatch + "2 numbers on the line was expected, not \"    2    0    1\""},
        {"thickness step of two", deck,
         {{"EN 10025-2", 6, "        1.600000,      345.000000,      470.000000", "1.6,345"}},
         mismatch + "3 numbers on the line was expected, not \"1.6,345\""},
        {"thickness step with an empty field", deck,
         {{"EN 10025-2", 6, "        1.600000,      345.000000,      470.000000", "1.6,,470"}},
         mismatch + "a number was expected, not \"\""},
        {"thickness step with a decimal comma", deck,
         {{"EN 10025-2", 6, "        1.600000,      345.000000,      470.000000", "1,6, 345, 470"}},
         mismatch + "3 numbers on the line was expected, not \"1,6, 345, 470\""},
        {"restraint of three", cantilever,
         {{"Maintien latéraux", 3, "        0.00000000     2", "        0.00000000     2     1"}},
         mismatch + "2 numbers on the line was expected, not \"        0.00000000     2     1\""},
        {"restraint of one", cantilever, {{"Maintien latéraux", 3, "        0.00000000     2", "0"}},
         mismatch + "2 numbers on the line was expected, not \"0\""},
        {"construction point load of two", deck,
         {{"        0.007500", 1, "        0.000000        0.000000        0.000000", "0 0"}},
         mismatch + "3 numbers on the line was expected, not \"0 0\""},
        {"encasement layer of one", encased,
         {{"Armatures de la poutre partiellement enrobée", 5, "        1.000000    1", "1.0"}},
         mismatch + "2 numbers on the line was expected, not \"1.0\""},
        // Whole-number fields.
        {"2.5 bars in a layer", encased,
         {{"Armatures de la poutre partiellement enrobée", 5, "        1.000000    1", "1.0 2.5"}},
         mismatch + "a whole number was expected, not \"2.5\""},
        {"2.5 zones", deck, {{"Connexion", 6, "     1", "2.5"}}, mismatch + "a whole number was expected, not \"2.5\""},
        {"0x4 connectors", deck, {{"Connexion", 10, "    43", "0x4"}},
         mismatch + "a whole number was expected, not \"0x4\""},
        {"beam type 2.5", deck, {{"Paramètres généraux", 1, "    2", "2.5"}},
         mismatch + "a whole number was expected, not \"2.5\""},
        {"fire bar count 1.5 of a slim-floor beam", gwx, {{"Armatures feu", 1, "0", "1.5"}},
         mismatch + "a whole number was expected, not \"1.5\""},
        // Texts.
        {"concrete class C25/30/45", deck, {{"Matériaux", 1, "C25/30", "C25/30/45"}},
         invalid + "a concrete class such as C25/30 was expected, not \"C25/30/45\""},
        {"concrete class C25/3O", deck, {{"Matériaux", 1, "C25/30", "C25/3O"}},
         invalid + "a concrete class such as C25/30 was expected, not \"C25/3O\""},
        {"concrete class C 25/30", deck, {{"Matériaux", 1, "C25/30", "C 25/30"}},
         invalid + "a concrete class such as C25/30 was expected, not \"C 25/30\""},
        {"a NUL byte in the profile name", deck, {{"IPE", 1, "IPE 330", std::string("IPE\0 330", 8)}},
         invalid + "a text without control characters was expected, not \"IPE? 330\""},
        // The YLM fire-bar record: an empty field, a diameter the file's six
        // decimals cannot hold, a whole count.
        {"fire bars with an empty diameter", ylm, {{"Courbe Température-Lambda", -2, bars.c_str(), barsLine(" 2 ; ; 4 ; 5")}},
         mismatch + "a number was expected, not \"\""},
        {"fire bars of four empty fields", ylm, {{"Courbe Température-Lambda", -2, bars.c_str(), barsLine("  ;  ;  ; ")}},
         mismatch + "a number was expected, not \"\""},
        {"fire bars of 0.000000 cm", ylm, {{"Courbe Température-Lambda", -2, bars.c_str(), barsLine(" 2 ; 0.000000 ; 4 ; 5")}},
         invalid + "a fire bar diameter from 1E-06 to 5 cm was expected, not \"0.000000\""},
        {"fire bars of 1E-07 cm", ylm, {{"Courbe Température-Lambda", -2, bars.c_str(), barsLine(" 2 ; 0.0000001 ; 4 ; 5")}},
         invalid + "a fire bar diameter from 1E-06 to 5 cm was expected, not \"0.0000001\""},
        {"fire bars 2.5 of them", ylm, {{"Courbe Température-Lambda", -2, bars.c_str(), barsLine(" 2.5 ; 2 ; 4 ; 5")}},
         mismatch + "a whole number was expected, not \"2.5\""},
        {"a slim-floor fire bar of 1E-07 cm", gwx, {{"Armatures feu", 2, "        0.000000", "0.0000001"}},
         invalid + "0 (no bars) or a fire bar diameter from 1E-06 to 5 cm was expected, not \"0.0000001\""},
        // The data end on their marker: a line too many before it was passed
        // over, and the note after it dropped.
        {"a line too many before the end", deck,
         {{"FIN DES DONNEES", 0, "FIN DES DONNEES", "        1.000000"}},
         invalid + "RESULTATS or FIN DES DONNEES was expected, not \"        1.000000\""},
        {"an end marker misspelt", deck, {{"FIN DES DONNEES", 0, "FIN DES DONNEES", "RESULTAT"}},
         invalid + "RESULTATS or FIN DES DONNEES was expected, not \"RESULTAT\""},
        // What the writer writes, or differs from it in letter case or blanks alone, reads.
        {"fire bars of 1E-06 cm", ylm, {{"Courbe Température-Lambda", -2, bars.c_str(), barsLine(" 2 ; 0.000001 ; 4 ; 5")}}, ""},
        {"a number with blanks around it", deck, {{case2, 5, q, "  0.03  "}}, ""},
        {"a thickness step with blanks", deck,
         {{"EN 10025-2", 6, "        1.600000,      345.000000,      470.000000", "1.6 , 345 ,470"}}, ""},
        {"a concrete class with a remark", deck, {{"Matériaux", 1, "C25/30", "C25/30 béton léger"}}, ""},
        {"beam type 2.0", deck, {{"Paramètres généraux", 1, "    2", "2.0"}}, ""},
        {"an end marker in small letters", deck,
         {{"FIN DES DONNEES", 0, "FIN DES DONNEES", " fin des donnees"}}, ""},
        {"yes and no in small letters", ylm, {{"Poutre de rive : OUI", 0, "Poutre de rive : OUI", "Poutre de rive : oui"},
                                               {"Renfort semelle : YLM", 0, "Renfort semelle : YLM", "Renfort semelle : ylm"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectReadOrRefused(c.example, c.changes, c.text);
    }
}

// A yes/no line reads OUI or NON whatever its letter case: "oui" of a load
// case, an SLS or fire row, the edge beam reads as the project with "OUI",
// where it read as NON before and dropped a load case of the design (M_Ed
// 39.85 kN.m of the steel example where the file gives 120.85).
TEST(ProjectFile, YesAndNoReadWhateverTheirLetterCase) {
    const struct {
        const char* example;
        const char* line;
        const char* now;
    } cases[] = {
        {"Steel_LTB_supports.ZEL", "* CAS n° 2 : OUI", "* CAS n° 2 : oui"},
        {"Composite_deck_unpropped.ZEL", "* CAS n° 2 : OUI", "* CAS n° 2 : Oui"},
        {"Composite_deck_unpropped.ZEL", " Combinaison ELS  001 : OUI", " Combinaison ELS  001 : oui"},
        {"Composite_fire_spray.ZEL", " Combinaison FEU  001 : OUI", " Combinaison FEU  001 : oui"},
        {"SlimFloor_YLM_edge.ZEL", "Poutre de rive : OUI", "Poutre de rive : oui"},
        {"Composite_deck_unpropped.ZEL", "Poutre enrobée : NON", "Poutre enrobée : non"},
        {"Composite_deck_unpropped.ZEL", "   OUI", "oui"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.now);
        Program program;
        ProjectData asWritten = program.newProject();
        ASSERT_TRUE(LireZEL(std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + c.example, asWritten,
                            program.settings, program.state, program.newProject()));
        bool read = false;
        ProjectData edited;
        readDamagedExample(program, c.example, {{c.line, 0, c.line, c.now}}, read, &edited);
        ASSERT_TRUE(read);
        EXPECT_TRUE(edited == asWritten);
        EXPECT_TRUE(program.ui.messages.empty());
    }
}

namespace {

// A whole line of a shipped example changed: `line` (from 1), which must
// hold `was`, becomes `now`, or is taken out when `now` is absent.
struct LineEdit {
    size_t line;
    const char* was;
    std::optional<std::string> now;
};

std::string exampleFile(const char* example) {
    return std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + example;
}

// The example with the edits, in order of their lines, last first.
std::vector<std::string> edited(const char* example, std::vector<LineEdit> edits) {
    std::vector<std::string> lines = readTextLines(exampleFile(example));
    std::sort(edits.begin(), edits.end(),
              [](const LineEdit& a, const LineEdit& b) { return a.line > b.line; });
    for (const LineEdit& e : edits) {
        EXPECT_EQ(lines.at(e.line - 1), e.was) << e.line;
        if (e.now)
            lines.at(e.line - 1) = *e.now;
        else
            lines.erase(lines.begin() + static_cast<long>(e.line - 1));
    }
    return lines;
}

}  // namespace

// Files of the versions before this one hold the lines of this version's
// files, but for the lines a version lacks or adds: each is read whole, as
// this version's are. A decimal comma or a second number on a line of a 3.64
// file moved every later value up by one where the file was read as the
// older program read it; the connector's title line took the move, the file
// opened "satisfied" and the unattended mode saved it as 3.65 with the moved
// values (the bars' fy 5 for 5000, the connector named "Connexion"). Each is
// refused on its own line. A first line that names no version is refused on
// line 1, and so is a version whose layout the lines that follow do not hold
// when they are this version's: the reason named a later line and another
// field.
TEST(ProjectFile, OlderFilesAreReadLineByLine) {
    const char* ylm = "SlimFloor_YLM_edge_fire.ZEL";
    const char* steel = "Steel_LTB_supports.ZEL";
    const char* deck = "Composite_deck_unpropped.ZEL";
    const char* first = "Orvelle - v3.65";
    const LineEdit v364{1, first, "Orvelle - v3.64"};
    const LineEdit v361{1, first, "Orvelle - v3.61"};
    const char* humidity = "       80.000000";
    const char* q = "        0.030000";  // line 162 of the deck example, 3 kN/m2 of case 2
    const auto alone = [](int line, const std::string& found) {
        return "Type mismatch at line " + std::to_string(line) +
               ": a number alone on its line was expected, not \"" + found + "\"";
    };
    const auto noVersion = [](const std::string& found) {
        return "Invalid procedure call or argument at line 1: a version line such as \"Orvelle - "
               "v3.65\" was expected, not \"" + found + "\"";
    };
    const auto notItsVersion = [](const std::string& found) {
        return "Invalid procedure call or argument at line 1: \"Orvelle - v3.65\", the version "
               "the lines that follow are written in, was expected, not \"" + found + "\"";
    };
    struct Case {
        const char* name;
        const char* example;
        std::vector<LineEdit> edits;
        std::string text;  // the reason after the file; empty: read as the example
    } cases[] = {
        {"3.64, humidity 80,5", ylm, {v364, {78, humidity, "80,5"}}, alone(78, "80,5")},
        {"3.64, humidity 80 5", ylm, {v364, {78, humidity, "80 5"}}, alone(78, "80 5")},
        {"3.64, steel, humidity 80,5", steel, {v364, {86, humidity, "80,5"}}, alone(86, "80,5")},
        {"3.61, steel, humidity 80 5", steel, {v361, {86, humidity, "80 5"}}, alone(86, "80 5")},
        {"3.64, protection origin 1,5", ylm, {v364, {244, " 0 ", " 1,5"}}, alone(244, " 1,5")},
        {"3.64, Q of two numbers", deck, {v364, {162, q, "        0.030000 0.010000"}},
         alone(162, "        0.030000 0.010000")},
        {"3.64, Q of 0,03", deck, {v364, {162, q, "0,03"}}, alone(162, "0,03")},
        {"3.64, an empty line for Q", deck, {v364, {162, q, ""}}, alone(162, "")},
        {"3.64, the bars' fy on the humidity line", steel,
         {v364, {86, humidity, "80 5000"}, {87, "     5000.000000", std::nullopt}},
         alone(86, "80 5000")},
        {"3.64 without damage", ylm, {v364}, ""},
        // The version line.
        {"no version line", deck, {{1, first, std::nullopt}}, noVersion("Example")},
        {"no version line, a YLM beam", ylm, {{1, first, std::nullopt}}, noVersion("Example")},
        {"an empty version line", deck, {{1, first, ""}}, noVersion("")},
        {"a version line without its number", deck, {{1, first, "Orvelle - v"}},
         noVersion("Orvelle - v")},
        {"v 3.65", deck, {{1, first, "Orvelle - v 3.65"}}, ""},
        {"v3.650", deck, {{1, first, "Orvelle - v3.650"}}, ""},
        // 3.100 is 3.1, whose files hold no second gamma_V, no fire factors
        // and no grade data; 3.60's hold no deck height hpg.
        {"v3.100", deck, {{1, first, "Orvelle - v3.100"}}, notItsVersion("Orvelle - v3.100")},
        {"v3.100, a steel beam", steel, {{1, first, "Orvelle - v3.100"}},
         notItsVersion("Orvelle - v3.100")},
        {"v3.60 of a deck slab", deck, {{1, first, "Orvelle - v3.60"}},
         notItsVersion("Orvelle - v3.60")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        ProjectData asWritten = program.newProject();
        ASSERT_TRUE(LireZEL(exampleFile(c.example), asWritten, program.settings, program.state,
                            program.newProject()));
        const std::string path = program.dir.file("damaged.ZEL");
        writeTextLines(path, edited(c.example, c.edits));
        const std::string before = readBytes(path);
        ProjectData p = program.newProject();
        const bool read = LireZEL(path, p, program.settings, program.state, program.newProject());
        EXPECT_EQ(readBytes(path), before);
        if (c.text.empty()) {
            EXPECT_TRUE(read);
            EXPECT_TRUE(p == asWritten);
            EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.at(0).text;
            continue;
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, c.text));
    }
}

namespace {

// An example as a file of an earlier `version` holds it: labelled so, less
// the lines files up to that version lack (the second gamma_V up to 3.469,
// the catalogue version up to 3.205, the flange overhang up to 3.51, the
// deck's hpg up to 3.6, the floor-vibration line of a project without them
// up to 3.59).
std::vector<std::string> asEarlierVersion(const std::string& example, const std::string& version) {
    std::vector<std::string> lines = readTextLines(exampleFile(example.c_str()));
    const auto at = [&lines](const std::string& title, size_t from = 0) {
        const auto it = std::find(lines.begin() + static_cast<long>(from), lines.end(), title);
        EXPECT_NE(it, lines.end()) << title;
        return static_cast<size_t>(it - lines.begin());
    };
    const auto upTo = [&version](const char* x) { return compareVersions(version, x) <= 0; };
    const size_t section = at("Section");
    const size_t steps = std::stoul(lines.at(section + 10));
    const size_t slab = at("Dalle", at("Paramètres généraux"));
    std::vector<size_t> lacking;
    if (upTo("3.469"))
        lacking.push_back(at("Coefficients partiels de sécurité") + 10);
    if (upTo("3.205"))
        lacking.push_back(section + 1);
    if (upTo("3.51"))
        lacking.push_back(section + 14 + steps);
    if (upTo("3.6") && std::stoi(lines.at(slab + 2)) == 2)
        lacking.push_back(slab + 9);
    if (upTo("3.59"))
        lacking.push_back(at("Données HIVOSS      : NON"));
    std::sort(lacking.rbegin(), lacking.rend());
    for (size_t line : lacking)
        lines.erase(lines.begin() + static_cast<long>(line));
    lines.at(0) = "Orvelle - v" + version;
    return lines;
}

}  // namespace

// Every example as a file of an earlier version reads as the example
// itself, but for the values that version's files do not hold.
TEST(ProjectFile, ExamplesOfEarlierVersionsReadAsThemselves) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) +
                                                                 "/examples/projects")) {
        const std::string example = entry.path().filename().string();
        if (entry.path().extension() != ".ZEL")
            continue;
        for (const char* version : {"3.64", "3.61", "3.60", "3.59", "3.52", "3.51", "3.47",
                                    "3.469", "3.21", "3.205", "3.20"}) {
            SCOPED_TRACE(example + " as " + version);
            Program program;
            ProjectData expected = program.newProject();
            ASSERT_TRUE(LireZEL(entry.path().string(), expected, program.settings, program.state,
                                program.newProject()));
            const bool withNote = program.state.ResultatsValides == FlagTrue;
            const std::vector<std::string> note =
                withNote ? readTextLines(program.note()) : std::vector<std::string>{};
            const auto upTo = [version](const char* x) { return compareVersions(version, x) <= 0; };
            if (upTo("3.6"))
                expected.Bac.HauteurHpg = 0;
            if (upTo("3.51")) {
                expected.Profil.Debord = 0;
                expected.Profil.LargeurSemelleSuperieure = expected.Profil.Largeur;
            }
            if (upTo("3.469"))
                expected.Coefficients.GammaV2 = expected.Coefficients.GammaV1;
            if (upTo("3.205"))
                expected.Profil.VersionCatalogue = program.newProject().Profil.VersionCatalogue;
            const std::string path = program.dir.file("older.ZEL");
            writeTextLines(path, asEarlierVersion(example, version));
            ProjectData p = program.newProject();
            ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
            EXPECT_TRUE(p == expected);
            EXPECT_EQ(program.state.ResultatsValides, toFlag(withNote));
            if (withNote) {
                EXPECT_EQ(readTextLines(program.note()), note);
            }
            EXPECT_TRUE(program.ui.messages.empty());
        }
    }
}

// Files of the layouts before 3.6 with a line damaged are refused on that
// line, as this version's are.
TEST(ProjectFile, DamagedLinesOfOlderLayoutsAreRefusedOnTheirOwnLine) {
    const struct Case {
        const char* version;
        const char* line;  // the first line equal to it is damaged
        const char* now;
        const char* text;  // the reason, <n> the line
    } cases[] = {
        {"3.59", "80", "80,5",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"80,5\""},
        {"2.50", "80", "80 5",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"80 5\""},
        {"1.2", "0.0075", "0.0075 0.01",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"0.0075 0.01\""},
        // The older encasement: the bar diameter alone on its line.
        {"2.50", "1.6", "1,6",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"1,6\""},
        {"3.00", "20, 300", "20, 300, 1",
         "Type mismatch at line <n>: 2 numbers on the line was expected, not \"20, 300, 1\""},
        {"3.46", "600", "600,5",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"600,5\""},
        {"3.19", "0.7", "0,7",
         "Type mismatch at line <n>: a number alone on its line was expected, not \"0,7\""},
        {"2.04", " Combinaison ELS  004 : OUI", " Combinaison ELS  004 : OUX",
         "Invalid procedure call or argument at line <n>: OUI or NON was expected, not \" "
         "Combinaison ELS  004 : OUX\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.now);
        Program program;
        std::vector<std::string> lines;
        std::istringstream in(oldLayout(c.version));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - 1));  // less its CR
        const auto at = std::find(lines.begin(), lines.end(), std::string(c.line));
        ASSERT_NE(at, lines.end());
        *at = c.now;
        const std::string path = program.dir.file("old.ZEL");
        writeTextLines(path, lines);
        ProjectData p = program.newProject();
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        std::string text = c.text;
        text.replace(text.find("<n>"), 3, std::to_string(at - lines.begin() + 1));
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, text));
    }
}

// A refused line is quoted with the part refused, however long the line
// before it: the first 24 characters of " Combinaison ELS  001 : OUX" left
// out the "OUX", those of a restraint the number too many.
TEST(ProjectFile, ARefusedLineIsQuotedWithWhatWasRefused) {
    const char* els = " Combinaison ELS  001 : OUI";
    const char* step = "        1.600000,      345.000000,      470.000000";
    const std::string yesNo =
        "Invalid procedure call or argument at line 261: OUI or NON was expected, not ";
    const std::string remark = "a remark typed by hand";
    const struct Case {
        LineEdit edit;
        std::string text;
    } cases[] = {
        {{261, els, " Combinaison ELS  001 : OUX"}, yesNo + "\" Combinaison ELS  001 : OUX\""},
        // A long label cut before the colon, a long value after its 24th character.
        {{261, els, " Combinaison ELS  001, " + remark + " : OUX"},
         yesNo + "\" Combinaison ELS  001, a... OUX\""},
        {{261, els, " Combinaison ELS  001 : OUI, " + remark},
         yesNo + "\" Combinaison ELS  001 : OUI, a remark typed by ...\""},
        // A number too many after a line of 50 characters.
        {{67, step, std::string(step) + ",      5.000000"},
         "Type mismatch at line 67: 3 numbers on the line was expected, not \"        "
         "1.600000,      3...,      5.000000\""},
        {{162, "        0.030000", "        0.030000        0.010000"},
         "Type mismatch at line 162: a number alone on its line was expected, not \"        "
         "0.030000        0.010000\""},
        // A control character after 24 characters, shown.
        {{40, "Plankor_60 0.75 Ostravik", "Plankor_60 0.75 Ostravik, rev\x01" "B"},
         "Invalid procedure call or argument at line 40: a text without control characters was "
         "expected, not \"Plankor_60 0.75 Ostravik...?B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.edit.now);
        Program program;
        const std::string path = program.dir.file("damaged.ZEL");
        writeTextLines(path, edited("Composite_deck_unpropped.ZEL", {c.edit}));
        ProjectData p = program.newProject();
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, c.text));
    }
}


// Editors and other tools leave a tab where this program writes a blank, or
// none: a tab around a text field is no part of it, as a blank is not. The
// fire class "R60<TAB>" was refused, a cement class "<TAB>N" read as a tab,
// and a protection product kept its tab into the note.
TEST(ProjectFile, TabsAroundATextFieldAreTrimmedAsBlanks) {
    const char* spray = "Composite_fire_spray.ZEL";
    const std::string product = "Fibres minérales projetées";
    const struct {
        const char* name;
        LineEdit edit;
    } cases[] = {
        {"fire class", {229, "R60", "R60\t"}},
        {"fire class, tab before", {229, "R60", "\tR60"}},
        {"cement class", {73, "N", "\tN\t"}},
        {"protection product", {231, product.c_str(), "\t" + product + "\t"}},
        {"a yes/no value", {224, "Calcul incendie : OUI", "Calcul incendie :\tOUI\t"}},
        {"the end marker", {299, "FIN DES DONNEES", "FIN DES DONNEES\t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        ProjectData asWritten = program.newProject();
        ASSERT_TRUE(LireZEL(exampleFile(spray), asWritten, program.settings, program.state,
                            program.newProject()));
        const std::string path = program.dir.file("tabs.ZEL");
        writeTextLines(path, edited(spray, {c.edit}));
        ProjectData p = program.newProject();
        EXPECT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(p == asWritten);
        EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.at(0).text;
    }
}

namespace {

// The texts of the messages shown, in order.
std::vector<std::string> messageTexts(const Program& program) {
    std::vector<std::string> texts;
    for (const auto& m : program.ui.messages)
        texts.push_back(m.text);
    return texts;
}

// The project read from `path` saved, reopened and saved again: the reopened
// project is the one read, the second file the first byte for byte, and the
// reopening says nothing.
void savedFileReadsAgain(Program& program, const std::string& path, const ProjectData& read) {
    const std::string saved = writeFile(program, read, "saved.ZEL");
    program.ui.messages.clear();
    ProjectData reopened = program.newProject();
    ASSERT_TRUE(LireZEL(saved, reopened, program.settings, program.state, program.newProject()))
        << path;
    EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.at(0).text;
    // The header lines are written without their blanks at either end.
    ProjectData expected = read;
    for (std::string* s : {&expected.SocieteProjet, &expected.NomAffaire, &expected.ReferenceAffaire,
                           &expected.ReferenceElement, &expected.NomCalculateur})
        *s = Trim(*s);
    // The maker of a protection product is written for a product of the
    // makers' tables alone (origin 1): a file up to 3.029, without the
    // origin, keeps the new project's and with it no maker.
    if (expected.DonneesFeu.OrigineMateriau != 1)
        expected.DonneesFeu.FabricantProtection = program.newProject().DonneesFeu.FabricantProtection;
    EXPECT_TRUE(reopened == expected);
    EXPECT_EQ(readBytes(writeFile(program, reopened, "twice.ZEL")), readBytes(saved));
}

// The lines of a file as the program wrote them (UTF-8, CR LF).
std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readBytes(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

// Files up to 2.99 hold the encasement as one bar d at the distance c from
// the web face (no c up to 1.31: 0); the cover to the face of its 0.6 cm
// stirrup is c - 0.6 - d / 2 (hand values beside each case). Below 0 it was
// held as it came, saved, and the saved file refused ("a cover ... from 0 to
// 500 cm was expected, not "-1.400000""): the older file, saved over, was
// lost. It is taken as 0, the least a section holds, and the user is told
// with the bar's diameter. The cover is held to the file's six decimals (it
// reopened 2.6 where 2.5999999999999996 was read), and one 0 to them is 0
// without a word.
// Whatever the record, the project saved opens again as it was read.
TEST(ProjectFile, AnOlderEncasementIsSavedAsItReopens) {
    const std::string told =
        "This project of an earlier version places the encasement bars of diameter $\u00a0cm too "
        "close to the web for their 0.6 cm stirrups: the cover to the web face is taken as 0 "
        "cm. Check the encasement reinforcement before the calculation.";
    const auto tells = [&told](const char* d) {
        std::string text = told;
        return std::vector<std::string>{text.replace(text.find('$'), 1, d)};
    };
    const struct Case {
        const char* version;
        const char* d;
        const char* c;  // none up to 1.31
        double cover;
        std::vector<std::string> messages;
    } cases[] = {
        {"1.2", "1.6", nullptr, 0, tells("1.6")},        // 0 - 0.6 - 0.8 = -1.4
        {"1.31", "1.6", nullptr, 0, tells("1.6")},       // -1.4
        {"1.31", "0", nullptr, 0, tells("0.0")},         // -0.6
        {"1.32", "1.6", "4", 2.6, {}},                   // 4 - 0.6 - 0.8
        {"2.04", "1.6", "1.0", 0, tells("1.6")},         // -0.4
        {"2.99", "1.6", "1.0", 0, tells("1.6")},         // -0.4
        {"2.99", "1.25", "1.0", 0, tells("1.25")},       // -0.225
        {"2.99", "1.6", "1.4", 0, {}},                   // 0 (-1.1E-16 in doubles)
        {"2.99", "1.6", "1.400001", 0.000001, {}},       // 1E-6
        {"2.99", "1.6", "1.399999", 0, tells("1.6")},    // -1E-6
        {"2.99", "5", "500", 496.9, {}},                 // 500 - 0.6 - 2.5
        {"2.99", "5", "0", 0, tells("5.0")},             // -3.1
        {"2.99", "0", "0", 0, tells("0.0")},             // -0.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " d " + c.d + " c " + (c.c ? c.c : "-"));
        Program program;
        std::string text = oldLayout(c.version);
        const auto replace = [&text](const std::string& was, const std::string& now) {
            const size_t at = text.find(was);
            ASSERT_NE(at, std::string::npos) << was;
            text.replace(at, was.size(), now);
        };
        replace("\r\n1.6\r\n99\r\n", std::string("\r\n") + c.d + "\r\n99\r\n");
        if (c.c)
            replace("\r\n99\r\n4\r\n99\r\n", std::string("\r\n99\r\n") + c.c + "\r\n99\r\n");
        const std::string path = program.dir.file("old.ZEL");
        writeBytes(path, text);
        ProjectData p = program.newProject();
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_NEAR(p.ArmaturesPoutre.EnrobageParement, c.cover, 1e-9);
        EXPECT_DOUBLE_EQ(p.ArmaturesPoutre.DiametresLitInferieur[0], std::stod(c.d));
        EXPECT_EQ(messageTexts(program), c.messages);
        if (!c.messages.empty()) {
            EXPECT_EQ(program.ui.messages[0].style, MessageStyle::Information);
        }
        savedFileReadsAgain(program, path, p);
    }
}

// Every older layout, read, saved in this version's and reopened, gives the
// project read: every value an older layout converts or leaves to the new
// project (the grade data from the grade name, the second gamma_V, the
// restraints and the beam kind of 1.31 files, the encasement...) is one the
// saved file holds.
TEST(ProjectFile, EveryOlderLayoutIsSavedAsItReopens) {
    for (const char* version : {"1.2", "1.31", "1.32", "1.49", "1.50", "2.03", "2.04", "2.99",
                                "3.00", "3.02", "3.03", "3.19", "3.20", "3.21", "3.46", "3.47",
                                "3.51", "3.52", "3.59", "3.6", "3.61", "3.64"}) {
        for (bool fullyPropped : {false, true}) {
            SCOPED_TRACE(std::string(version) + (fullyPropped ? " fully propped" : ""));
            Program program;
            const std::string path = program.dir.file("old.ZEL");
            writeBytes(path, oldLayout(version, fullyPropped));
            ProjectData p = program.newProject();
            ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
            savedFileReadsAgain(program, path, p);
        }
    }
}

// What an older file leaves to the new project is saved with it: a value
// there that the saved file cannot hold (a fire factor of 0, which the
// settings reader never gives, stands for any) would make the save
// unopenable. The older file is refused instead, saying why, and nothing
// read is kept.
TEST(ProjectFile, AnOlderFileWhoseSaveWouldNotReopenIsRefused) {
    Program program;
    program.settings.CoefficientsDefaut.GammaMfi = 0;
    const std::string path = program.dir.file("old.ZEL");
    writeBytes(path, oldLayout("2.99"));
    ProjectData p = everyBlock(program);
    const Snapshot before = snapshot(p, program.settings);
    EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
    EXPECT_TRUE(snapshot(p, program.settings) == before);
    EXPECT_EQ(program.state.ResultatsValides, FlagFalse);
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_EQ(program.ui.messages[0].text,
              refusal(path, "the values of this older file give a project that could not be "
                            "opened once saved: Invalid procedure call or argument at line 21: a "
                            "partial factor gamma M,fi from 1.0 to 2.0 was expected, not \"0.000000\""));
}

// The layout is that of the version to its second decimal, as the version
// line has always been read: a file of 3.20 labelled "v3.206" was read as a
// 3.206 file, after 3.205, and refused at its line 63 for a catalogue version
// it does not hold (3.601: line 46; 2.995: line 20). At every bound of a
// layout, a version with more decimals reads as the same file labelled with
// its first two; the whole number still says whether the file is newer.
TEST(ProjectFile, TheLayoutIsThatOfTheVersionToItsSecondDecimal) {
    for (const char* version : {"1.31", "1.32", "1.49", "1.50", "2.03", "2.04", "2.99", "3.00",
                                "3.02", "3.03", "3.19", "3.20", "3.46", "3.47", "3.51", "3.52",
                                "3.59", "3.60", "3.61", "3.64"}) {
        Program program;
        const std::string labelled = program.dir.file("labelled.ZEL");
        writeBytes(labelled, oldLayout(version));
        ProjectData expected = program.newProject();
        ASSERT_TRUE(LireZEL(labelled, expected, program.settings, program.state,
                            program.newProject()));
        const std::vector<std::string> told = messageTexts(program);
        for (const char* more : {"0", "1", "5", "9", "99", "0001"}) {
            const std::string longer = std::string(version) + more;
            SCOPED_TRACE(longer);
            program.ui.messages.clear();
            std::string text = oldLayout(version);
            text.replace(0, text.find("\r\n"), "Orvelle - v" + longer);
            const std::string path = program.dir.file("longer.ZEL");
            writeBytes(path, text);
            ProjectData p = program.newProject();
            ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
            EXPECT_TRUE(p == expected);
            EXPECT_EQ(messageTexts(program), told);
        }
    }
    // 3.651 is newer than 3.65: the question first, naming the version as
    // the file gives it (not "v3.65", this program's), then the current
    // layout. A version of two decimals is named as it always was.
    for (const auto& [newer, named] : {std::pair{"3.651", "(v3.651)"}, std::pair{"3.6500001", "(v3.6500001)"},
                                       std::pair{"3.7", "(v3.70)"}, std::pair{"3.70", "(v3.70)"}}) {
        SCOPED_TRACE(newer);
        Program program;
        std::string text = readBytes(writeFile(program, everyBlock(program), "new.ZEL"));
        text.replace(text.find("3.65"), 4, newer);
        const std::string path = program.dir.file("newer.ZEL");
        writeBytes(path, text);
        ProjectData current = program.newProject();
        ASSERT_TRUE(LireZEL(program.dir.file("new.ZEL"), current, program.settings, program.state,
                            program.newProject()));
        program.ui.scriptedAnswers.push_back(Answer::Ok);
        ProjectData p = program.newProject();
        ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].style, MessageStyle::Question + MessageStyle::OkCancel);
        EXPECT_NE(program.ui.messages[0].text.find(named), std::string::npos)
            << program.ui.messages[0].text;
        EXPECT_TRUE(p == current);
    }
}

// A project file is read in UTF-8 or Windows-1252: one in UTF-16 or UTF-32
// (with its byte-order mark, or without one, known by the NUL beside each
// character) was refused on line 1 for "a text without control characters"
// and its unreadable bytes. It is refused naming its encoding, the file
// left. In a file of CR LF (or LF) line ends a CR elsewhere is part of its
// line and refused on that line: a version line ended by CR CR LF was
// refused at line 8 (the extra CR made an empty header line and moved the
// others), a lone CR in a title moved every later line. A file of CR line
// ends alone is read (FileWithCarriageReturnsAloneIsRead).
TEST(ProjectFile, AnotherEncodingOrAStrayCarriageReturnIsRefusedOnItsLine) {
    const std::string example = readBytes(exampleFile("Composite_deck_unpropped.ZEL"));
    const auto wide = [&example](const std::string& bom, bool bigEndian, int width) {
        std::string out = bom;
        for (char byte : example) {
            std::string unit(static_cast<size_t>(width), '\0');
            unit[bigEndian ? unit.size() - 1 : 0] = byte;
            out += unit;
        }
        return out;
    };
    const auto withCrAt = [&example](const std::string& after, const std::string& cr) {
        std::string text = example;
        text.insert(text.find(after) + after.size(), cr);
        return text;
    };
    const std::string encoding =
        "Invalid procedure call or argument at line 1: a project file in UTF-8 or Windows-1252 "
        "(ANSI) was expected, not one in ";
    const std::string control =
        "Invalid procedure call or argument at line <n>: a text without control characters was "
        "expected, not \"<found>\"";
    const auto atLine = [&control](int line, const std::string& found) {
        std::string text = control;
        text.replace(text.find("<n>"), 3, std::to_string(line));
        return text.replace(text.find("<found>"), 7, found);
    };
    const struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"UTF-16 LE", wide("\xFF\xFE", false, 2), encoding + "UTF-16 LE"},
        {"UTF-16 BE", wide("\xFE\xFF", true, 2), encoding + "UTF-16 BE"},
        {"UTF-16 LE without its mark", wide("", false, 2), encoding + "UTF-16 LE"},
        {"UTF-16 BE without its mark", wide("", true, 2), encoding + "UTF-16 BE"},
        {"UTF-32 LE", wide(std::string("\xFF\xFE\0\0", 4), false, 4), encoding + "UTF-32 LE"},
        {"UTF-32 BE", wide(std::string("\0\0\xFE\xFF", 4), true, 4), encoding + "UTF-32 BE"},
        {"UTF-32 LE without its mark", wide("", false, 4), encoding + "UTF-32 LE"},
        {"UTF-32 BE without its mark", wide("", true, 4), encoding + "UTF-32 BE"},
        {"version line ended by CR CR LF", withCrAt("Orvelle - v3.65", "\r"),
         atLine(1, "Orvelle - v3.65?")},
        {"every line ended by CR CR LF",
         [&example] {
             std::string text;
             for (char byte : example)
                 text += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
             return text;
         }(),
         atLine(1, "Orvelle - v3.65?")},
        {"a lone CR in the project name", withCrAt("Example", "\rwith CR"),
         atLine(2, "Example?with CR")},
        {"a title line ended by CR CR LF", withCrAt("Connexion", "\r"), atLine(88, "Connexion?")},
        {"a number line ended by CR CR LF", withCrAt("       80.000000", "\r"),
         atLine(86, "       80.000000?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        const std::string path = program.dir.file("other.ZEL");
        writeBytes(path, c.bytes);
        ProjectData p = program.newProject();
        const Snapshot before = snapshot(p, program.settings);
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_TRUE(snapshot(p, program.settings) == before);
        EXPECT_EQ(readBytes(path), c.bytes);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text, refusal(path, c.reason));
    }
}

// Every text the program compares or looks up (a name, a grade, a class, a
// product) is held as it is compared: the blanks, tabs and no-break spaces
// (U+00A0, or the byte 0xA0 of a Windows-1252 line) an editor leaves around
// it are no part of it. Read, the project is the one written; written
// again, the file is the one written first, so the note prints the text
// alone. A deck name once printed as ''<TAB>name<TAB>''.
TEST(ProjectFile, TextsComparedAreHeldWithoutTheBlanksAroundThem) {
    const std::string nbsp = "\xC2\xA0";
    const struct {
        const char* field;
        ProjectData (*make)(Program&);
        std::string text;  // the line as written
        int occurrence;    // which line of that text, from 0
    } fields[] = {
        {"deck", everyBlock, "Nervure 60/207", 0},
        {"series", everyBlock, "IPE", 0},
        {"profile", everyBlock, "IPE 300", 0},
        {"grade", everyBlock, "S355", 0},
        {"quality", everyBlock, "JR/J0/J2/K2", 0},
        {"standard", everyBlock, "EN 10025-2", 0},
        {"reduction curve", everyBlock, "EN 10025-2", 1},
        {"plate grade", everyBlock, "S275", 0},
        {"slab concrete", everyBlock, "C30/37", 0},
        {"encasement concrete", everyBlock, "C35/45", 0},
        {"cement class", everyBlock, "R", 0},
        {"stud", everyBlock, "Goujon 19x100", 0},
        {"fire class", everyBlock, "R90", 0},
        {"hollow-core slab", slimFloor, "Dalle alvéolée 20", 0},
        {"nailed connector", slimFloor, "HILTI X-HVB 110", 0},
    };
    const std::pair<std::string, std::string> pads[] = {
        {" ", " "}, {"\t", "\t"}, {nbsp, nbsp}, {"", nbsp}, {" \t" + nbsp, nbsp + "\t "},
    };
    for (const auto& f : fields) {
        Program program;
        const ProjectData written = f.make(program);
        const std::string first = writeFile(program, written, "first.ZEL");
        const std::vector<std::string> lines = linesOf(first);
        size_t at = 0;
        for (int seen = -1; at < lines.size(); ++at)
            if (lines[at] == f.text && ++seen == f.occurrence)
                break;
        ASSERT_LT(at, lines.size()) << f.field;
        // A Windows-1252 line: its byte 0xA0 is the no-break space.
        std::vector<std::pair<std::string, std::string>> each(std::begin(pads), std::end(pads));
        if (f.text.find('\xC3') == std::string::npos)
            each.push_back({"\xA0", "\xA0 "});
        for (const auto& [before, after] : each) {
            SCOPED_TRACE(std::string(f.field) + " as " + testing::PrintToString(before + f.text + after));
            std::vector<std::string> padded = lines;
            padded[at] = before + f.text + after;
            const std::string path = program.dir.file("padded.ZEL");
            writeTextLines(path, padded);
            ProjectData p = program.newProject();
            ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
            EXPECT_TRUE(program.ui.messages.empty()) << program.ui.messages.at(0).text;
            ProjectData expected = program.newProject();
            ASSERT_TRUE(LireZEL(first, expected, program.settings, program.state, program.newProject()));
            EXPECT_TRUE(p == expected);
            EXPECT_EQ(readBytes(writeFile(program, p, "again.ZEL")), readBytes(first));
        }
    }
}

// A no-break space (U+00A0, or the byte 0xA0 of a Windows-1252 file) at
// either end of a field is a blank there, in the project file as in the
// batch: every number of the file, the version's too, with one before it,
// after it or both reads as the number alone; the project is the one
// written, and written again the file is the one written first, so its note
// is that of the file without them. (A text compared is held without them:
// TextsComparedAreHeldWithoutTheBlanksAroundThem; a free text keeps them as
// it keeps its blanks.) Once "900.000000" and a no-break space refused the
// file at the span's line while the batch read its span so. The letter "à"
// (C3 A0, E0 in Windows-1252) ends in the byte A0 and is no blank: a number
// followed by it is refused on its line.
TEST(ProjectFile, ANoBreakSpaceAroundAFieldIsABlank) {
    const std::string nbsp = "\xC2\xA0";
    Program program;
    const std::string first = writeFile(program, everyBlock(program), "first.ZEL");
    ProjectData expected = program.newProject();
    ASSERT_TRUE(LireZEL(first, expected, program.settings, program.state, program.newProject()));
    const std::vector<std::string> lines = linesOf(first);
    const auto isNumber = [](const std::string& token) {
        char* end = nullptr;
        std::strtod(token.c_str(), &end);
        return !token.empty() && *end == '\0';
    };
    // The lines with `before` and `after` around each number of the lines
    // that hold numbers alone, and around the version. The catalogue version
    // under "Section" ("2011.0") is a text kept as written, blanks and all.
    const auto padded = [&](const std::string& before, const std::string& after) {
        std::vector<std::string> out = lines;
        for (size_t i = 1; i < out.size(); ++i) {
            if (lines[i - 1] == "Section")
                continue;
            std::string& line = out[i];
            std::vector<std::pair<size_t, size_t>> tokens;  // start, length
            for (size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string::npos;) {
                const size_t end = std::min(line.find(' ', at), line.size());
                tokens.emplace_back(at, end - at);
                at = end;
            }
            if (tokens.empty() || !std::all_of(tokens.begin(), tokens.end(), [&](const auto& t) {
                    return isNumber(line.substr(t.first, t.second));
                }))
                continue;
            for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) {
                line.insert(t->first + t->second, after);
                line.insert(t->first, before);
            }
        }
        const std::string version = " - v";
        out[0].insert(out[0].find(version) + version.size(), before);
        out[0] += after;
        return out;
    };
    const auto windows1252 = [](const std::vector<std::string>& text) {
        std::string bytes;
        for (const std::string& line : text)
            bytes += encodeWindows1252(line) + "\r\n";
        return bytes;
    };
    const auto utf8 = [](const std::vector<std::string>& text) {
        std::string bytes;
        for (const std::string& line : text)
            bytes += line + "\r\n";
        return bytes;
    };
    const std::pair<std::string, std::string> pads[] = {{nbsp, ""}, {"", nbsp}, {nbsp, nbsp}};
    const std::string path = program.dir.file("padded.ZEL");
    for (const auto& [before, after] : pads)
        for (const bool ansi : {false, true}) {
            SCOPED_TRACE(testing::PrintToString(before + "1" + after) + (ansi ? " in Windows-1252" : " in UTF-8"));
            const std::vector<std::string> text = padded(before, after);
            ASSERT_NE(text, lines);
            writeBytes(path, ansi ? windows1252(text) : utf8(text));
            ProjectData p = program.newProject();
            ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()))
                << program.ui.messages.at(0).text;
            EXPECT_TRUE(program.ui.messages.empty());
            EXPECT_TRUE(p == expected);
            EXPECT_EQ(readBytes(writeFile(program, p, "again.ZEL")), readBytes(first));
        }
    // A free text keeps a no-break space as it keeps a blank.
    std::vector<std::string> named = lines;
    named[1] = nbsp + " " + named[1] + nbsp;
    writeBytes(path, utf8(named));
    ProjectData p = program.newProject();
    ASSERT_TRUE(LireZEL(path, p, program.settings, program.state, program.newProject()));
    EXPECT_EQ(p.SocieteProjet, named[1]);
    // A number followed by "à" is refused on its line, in either encoding.
    const auto gamma = std::find(lines.begin(), lines.end(), "        1.350000");
    ASSERT_NE(gamma, lines.end());
    const size_t at = static_cast<size_t>(gamma - lines.begin());
    std::vector<std::string> damaged = lines;
    damaged[at] += "\xC3\xA0";
    for (const std::string& bytes : {utf8(damaged), windows1252(damaged)}) {
        program.ui.messages.clear();
        writeBytes(path, bytes);
        EXPECT_FALSE(LireZEL(path, p, program.settings, program.state, program.newProject()));
        EXPECT_EQ(readBytes(path), bytes);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_EQ(program.ui.messages[0].text,
                  refusal(path, "Type mismatch at line " + std::to_string(at + 1) +
                                    ": a number was expected, not \"1.350000\xC3\xA0\""));
    }
}

// What the profile and grade chooser, the deck and the stud lists put into a
// project from their catalogues (Singles in mm, N/mm2) is held as the
// project file holds it, so that a project saved and opened again is the same
// project to the last bit and gives the note it gave before. The IPE 360's
// flange, the Single 12.7 mm, was held as 1.2699999809 cm and read back as
// 1.27: Iw printed 313580.32 cm6 before the save and 313580.33 after it.
TEST(ProjectFile, WhatTheCataloguesGiveIsSavedAndReadBackToTheLastBit) {
    const std::string share = ZEL_TEST_SHARE_DIR;
    Program program;
    // The catalogue's values of the project, each compared bit for bit.
    const auto values = [](const ProjectData& p) {
        const ProfilAcier& s = p.Profil;
        const BacAcier& b = p.Bac;
        const ConnecteurCisaillement& c = p.Connecteur;
        std::vector<double> v = {s.Hauteur, s.Largeur, s.EpaisseurSemelle, s.EpaisseurAme,
                                 s.RayonRaccord, s.Courbe.EpaisseurMax, b.LargeurB1,
                                 b.LargeurB2, b.Entraxe, b.Hauteur, b.HauteurHpg, b.Epaisseur,
                                 b.Masse, b.LimiteElastique, c.DiametreConnecteur,
                                 c.HauteurConnecteur, c.FyConnecteur, c.FuConnecteur};
        for (const PalierEpaisseur& step : s.Courbe.Paliers)
            v.insert(v.end(), {step.Epaisseur, step.fy, step.fu});
        return v;
    };
    const auto roundTrip = [&](const ProjectData& p, const std::string& what) {
        SCOPED_TRACE(what);
        const std::string path = writeFile(program, p, "catalogue.ZEL");
        ProjectData back = program.newProject();
        ASSERT_TRUE(LireZEL(path, back, program.settings, program.state, program.newProject()));
        EXPECT_EQ(values(back), values(p));
        EXPECT_EQ(readBytes(writeFile(program, back, "again.ZEL")), readBytes(path));
    };
    ProjectData p = everyBlock(program);
    CatalogueProfils catalogue;
    InitialiseNewCatalogue(share, catalogue);
    int profiles = 0;
    for (const SerieProfils& serie : catalogue.Series)
        for (const ProfilCatalogue& profil : serie.Profils) {
            int lOk = 0;
            ProfilAcier& s = p.Profil;
            BoundedArray<int> delivery, standards;
            RecupereProfileNewBase(share, serie.Nom, profil.Nom, lOk, s.Hauteur, s.Largeur,
                                   s.EpaisseurSemelle, s.EpaisseurAme, s.RayonRaccord, delivery,
                                   standards);
            ASSERT_EQ(lOk, -1) << profil.Nom;
            s.Serie = serie.Nom;
            s.Nom = profil.Nom;
            if (s.Nom == "IPE 360") {
                EXPECT_EQ(s.EpaisseurSemelle, 1.27);  // EN 10365: tf = 12.7 mm
            }
            roundTrip(p, s.Nom);
            ++profiles;
        }
    EXPECT_GT(profiles, 0);
    p = everyBlock(program);
    BaseAciers grades;
    InitialiseBaseAciers(share, grades);
    for (const NuanceAcier& nuance : grades.Nuances)
        for (const QualiteAcier& qualite : nuance.Qualites)
            for (const CourbeReduction& courbe : qualite.Courbes) {
                p.Profil.Nuance = nuance.Nom;
                p.Profil.Qualite = qualite.Nom;
                p.Profil.Norme = courbe.Nom;
                p.Profil.Courbe = courbe;
                roundTrip(p, nuance.Nom + " " + qualite.Nom + " " + courbe.Nom);
            }
    p = everyBlock(program);
    for (const std::string& nom : ListeBacs(share + NomCatalogueBacs)) {
        const std::optional<BacAcier> bac = LireBac(share + NomCatalogueBacs, nom);
        ASSERT_TRUE(bac) << nom;
        p.Bac = *bac;
        p.Bac.PrePerce = FlagTrue;
        roundTrip(p, nom);
    }
    for (const std::string& nom : ListeGoujons(share + NomCatalogueGoujons)) {
        const std::optional<ConnecteurCisaillement> goujon = LireGoujon(share + NomCatalogueGoujons, nom);
        ASSERT_TRUE(goujon) << nom;
        p.Connecteur = *goujon;
        roundTrip(p, nom);
    }
}

namespace {

// The line with one more digit on each number the writer gave a fraction
// that is not 0: a seventh decimal 1 on a value of six (a ninth on a
// restraint's eight, a third on the concrete's density's two). A whole value
// keeps its digits: on the bound of its range (a factor of 1.0, a span of
// 40 m) the digit would take it out.
std::string withOneMoreDecimal(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        const size_t stop = std::min(line.find_first_not_of("0123456789.", i), line.size());
        if (stop == i) {
            out += line[i++];
            continue;
        }
        const std::string run = line.substr(i, stop - i);
        out += run;
        const size_t point = run.find('.');
        if (point != std::string::npos && run.find_first_not_of('0', point + 1) != std::string::npos)
            out += '1';
        i = stop;
    }
    return out;
}

// A whole number alone on its line with a fraction: a count refuses it, the
// concrete's shrinkage (written "#####0") takes it.
std::string withAFraction(const std::string& line) {
    const std::string number = Trim(line);
    if (number.empty() || number.find_first_not_of("-0123456789") != std::string::npos)
        return line;
    return line + ".4";
}

}  // namespace

// A value typed in the file with more digits than the writer gives it is
// held as the file will hold it once saved: read, written, read and written
// again, the two writes are the same bytes and the two projects the same to
// the last bit, so that a project computed on the first read gives the note
// its save gives. tf = 1.1500001 cm was held as it stood: Iw = 199097.34 cm6
// before the save, 199097.32 after. Every numeric line of every example, each
// field with the writer's own mask (6, 8, 2 decimals, whole): the lines of
// fractions in five interleaved sets, a whole number one line at a time.
TEST(ProjectFile, AValueOfMoreDigitsIsHeldAsTheFileWillHoldIt) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEL_SOURCE_DIR) +
                                                                 "/examples/projects")) {
        if (entry.path().extension() != ".ZEL")
            continue;
        std::vector<std::string> lines = readTextLines(entry.path().string());
        lines.erase(std::find(lines.begin(), lines.end(), "RESULTATS"), lines.end());
        if (lines.back() != "FIN DES DONNEES")
            lines.push_back("FIN DES DONNEES");
        Program program;
        const auto readAndWrite = [&](const std::vector<std::string>& file, ProjectData& p) {
            const std::string path = program.dir.file("typed.ZEL");
            writeTextLines(path, file);
            p = program.newProject();
            if (!LireZEL(path, p, program.settings, program.state, program.newProject()))
                return std::vector<std::string>{};
            std::vector<std::string> written = LignesProjet(p, program.settings, program.state);
            written.push_back("FIN DES DONNEES");
            return written;
        };
        const auto heldAsWritten = [&](const std::vector<std::string>& typed,
                                       const std::string& what) {
            SCOPED_TRACE(entry.path().filename().string() + ": " + what);
            ProjectData first, second;
            const std::vector<std::string> written = readAndWrite(typed, first);
            if (written.empty())
                return false;
            EXPECT_EQ(readAndWrite(written, second), written);
            EXPECT_TRUE(first == second);
            return true;
        };
        constexpr size_t Sets = 5;
        for (size_t set = 0; set < Sets; ++set) {
            std::vector<std::string> typed = lines;
            for (size_t i = 1 + set; i + 1 < lines.size(); i += Sets)
                typed[i] = withOneMoreDecimal(lines[i]);
            EXPECT_TRUE(heldAsWritten(typed, "decimals of lines " + std::to_string(set + 2) +
                                                 " + 5k"));
        }
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            std::vector<std::string> typed = lines;
            typed[i] = withAFraction(lines[i]);
            if (typed[i] != lines[i])
                heldAsWritten(typed, "line " + std::to_string(i + 1) + ": " + typed[i]);
        }
    }
}

// tf = 1.1512001 cm is held as 1.1512, the six decimals the file keeps, and a
// density of 24.5049 kN/m3 as 24.50, its two.
TEST(ProjectFile, AValueTypedWithMoreDigitsIsHeldWithTheDigitsTheFileKeeps) {
    Program program;
    ProjectData p = everyBlock(program);
    p.Profil.EpaisseurSemelle = 1.1512;
    p.DensiteBeton = 24.5;
    const std::string path = writeFile(program, p, "tf.ZEL");
    ProjectData asWritten = program.newProject();
    ASSERT_TRUE(LireZEL(path, asWritten, program.settings, program.state, program.newProject()));
    std::string bytes = readBytes(path);
    for (const auto& [was, now] : {std::pair{" 1.151200\r\n", " 1.1512001\r\n"},
                                   std::pair{" 24.50\r\n", " 24.5049\r\n"}}) {
        const size_t at = bytes.find(was);
        ASSERT_NE(at, std::string::npos) << was;
        bytes.replace(at, std::string(was).size(), now);
    }
    writeBytes(path, bytes);
    ProjectData typed = program.newProject();
    ASSERT_TRUE(LireZEL(path, typed, program.settings, program.state, program.newProject()));
    EXPECT_EQ(typed.Profil.EpaisseurSemelle, 1.1512);
    EXPECT_EQ(typed.DensiteBeton, 24.5);
    EXPECT_TRUE(typed == asWritten);
}

// The project a save and a reopening give: a value of a seventh decimal is
// the six the file keeps (1.1512001 cm written " 1.151200"); a value its
// file cannot hold back (a flange 60 cm thick, beyond the 50 cm any rolled or
// welded section has) is refused saying why, never handed on as a project
// that its own save would not open.
TEST(ProjectFile, AProjectAsSavedIsTheOneItsFileGivesOrARefusalSayingWhy) {
    Program program;
    ProjectData p = everyBlock(program);
    p.Profil.EpaisseurSemelle = 1.1512001;
    EXPECT_EQ(ProjetEnregistre(p, program.settings, program.state).Profil.EpaisseurSemelle,
              1.1512);
    p.Profil.EpaisseurSemelle = 60;
    try {
        (void)ProjetEnregistre(p, program.settings, program.state);
        ADD_FAILURE() << "a flange 60 cm thick was held";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("could not be opened once saved"), std::string::npos)
            << e.what();
    }
}
