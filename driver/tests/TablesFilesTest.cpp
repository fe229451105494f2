// The control file and the result file of the tables mode, and the governing
// check of a trial by beam family.

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "driver/TablesFiles.h"
#include "driver/tests/DriverFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace zel {
namespace {

TEST(TablesControlFile, EachValueIsReadAfterItsOwnEqualSign) {
    struct Cas {
        std::vector<std::string> lignes;
        EnteteControle attendu;
    } cas[] = {
        // "=" in different columns, blanks around the values, folders with
        // and without their final "/", whole numbers written with a point or
        // an exponent.
        {{"RepInstallation=/opt/zel/share", "Dossier =  /home/u/TablesWQT/ ", "LimiteFleche   = 250.0",
          "F= 1.4", "Nombre      =2"},
         {"/opt/zel/share/", "/home/u/TablesWQT/", 250, 1.4, 2}},
        {{"a=/opt/zel/share/", "b=/home/u/TablesWQT", "c=2.52E2", "d=1", "e=3."},
         {"/opt/zel/share/", "/home/u/TablesWQT/", 252, 1.0, 3}},
        // A value with a second "=" keeps it; a line without one is read whole.
        {{"x = /opt/a=b", "/home/u/t", "n=300", "F=\t1.5\t", "300"},
         {"/opt/a=b/", "/home/u/t/", 300, 1.5, 300}},
        // Tabs around "=" and at the line's end are blanks; the blanks and
        // tabs inside a folder's name are its own.
        {{"RepInstallation\t=\t/opt/zel/share\t", "Rep\t=\t /home/u/My\tTables 2/ \t",
          "n\t=\t300\t", "F\t=\t1.4\t", "N\t=\t1\t"},
         {"/opt/zel/share/", "/home/u/My\tTables 2/", 300, 1.4, 1}},
    };
    for (const Cas& c : cas) {
        TextReader lecteur(c.lignes);
        const EnteteControle e = LireEnteteControle(lecteur);
        EXPECT_EQ(e.RepInstallation, c.attendu.RepInstallation);
        EXPECT_EQ(e.RepProjets, c.attendu.RepProjets);
        EXPECT_EQ(e.LimiteFleche, c.attendu.LimiteFleche) << c.lignes[2];
        EXPECT_EQ(e.FacteurCharge, c.attendu.FacteurCharge);
        EXPECT_EQ(e.NombreFichiers, c.attendu.NombreFichiers) << c.lignes[4];
    }
}

TEST(TablesControlFile, ShortFileAndOverflowAreRunTimeErrors) {
    TextReader court(std::vector<std::string>{"a=/x", "b=/y", "n=250"});
    EXPECT_THROW(LireEnteteControle(court), RuntimeError);
    TextReader grand(std::vector<std::string>{"a=/x", "b=/y", "n=40000", "F=1", "N=1"});
    EXPECT_THROW(LireEnteteControle(grand), RuntimeError);
}

TEST(TablesControlFile, ADeflectionLimitOrALoadFactorNoBeamCanHaveIsRefusedWithItsLine) {
    // L / n needs n >= 1 (n = 0 divides by zero, a negative n passes every
    // beam); F <= 0 turns the deflection load round or makes it infinite.
    const std::pair<const char*, const char*> cas[] = {
        {"n=0", "F=1.4"},   {"n=-250", "F=1.4"}, {"n=abc", "F=1.4"}, {"n=0.4", "F=1.4"},
        {"n=250", "F=0"},   {"n=250", "F=-1"},   {"n=250", "F=abc"},
    };
    for (const auto& [n, F] : cas) {
        TextReader lecteur(std::vector<std::string>{"a=/x", "b=/y", n, F, "N=1"});
        try {
            LireEnteteControle(lecteur);
            ADD_FAILURE() << n << " " << F << " accepted";
        } catch (const RuntimeError& e) {
            const std::string texte = e.what();
            const bool limite = std::string(n) != "n=250";
            EXPECT_NE(texte.find(limite ? "line 3" : "line 4"), std::string::npos) << texte;
            EXPECT_NE(texte.find(limite ? n : F), std::string::npos) << texte;
        }
    }
    TextReader bornes(std::vector<std::string>{"a=/x", "b=/y", "n=1", "F=0.01", "N=1"});
    EXPECT_EQ(LireEnteteControle(bornes).LimiteFleche, 1);
}

// The whole text after "=" is the one number of its line. Once "n=1,000"
// read as n = 1, so that L / n never governed (q_ELU 20.822 kN/m where
// n = 1000 gives 16.933, 23 % above), "F=1.4 2" as 1.42, trailing text was
// dropped, "F=1e400" stopped the run with a bare "Overflow" and "N=2.5" was
// rounded to 2 projects: each is refused naming the file and the line, with
// the line as written.
TEST(TablesControlFile, AValueThatIsNotOneNumberAloneIsRefusedWithItsLine) {
    const std::vector<std::string> correct = {"a=/x", "b=/y", "n=1000", "F=1.4", "N=1"};
    const std::pair<size_t, const char*> cas[] = {
        {3, "n=1,000"},   {3, "n=1 000"}, {3, "n=300 (L/300)"}, {3, "n=300 300"}, {3, "n="},
        {3, "n=0x10"},    {3, "n"},       {4, "F=1,4"},         {4, "F=1.4 2"},   {4, "F=1.5 abc"},
        {4, "F=1e400"},   {4, "F=-1e400"}, {4, "F=1.4."},       {4, "F=nan"},     {5, "N=1,5"},
        {5, "N=1 project"}, {5, "N="},
        // A count or a limit holding a fraction: "N=2.5" once ran 2 projects
        // of the list, "n=250.5" checked L / 250.
        {3, "n=250.5"},   {3, "n=1.5"},   {5, "N=2.5"},         {5, "N=0.5"},
    };
    const std::string quoi[] = {"a deflection limit n of L / n", "a load factor F",
                                "a project count"};
    for (const auto& [ligne, texte] : cas) {
        SCOPED_TRACE(texte);
        std::vector<std::string> lignes = correct;
        lignes.at(ligne - 1) = texte;
        TextReader lecteur(lignes);
        try {
            LireEnteteControle(lecteur, "TABLES.INI");
            ADD_FAILURE() << "accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::InvalidCall);
            const std::string attendu = "TABLES.INI, line " + std::to_string(ligne) + ": " +
                                        quoi[ligne - 3];
            EXPECT_NE(std::string(e.what()).find(attendu), std::string::npos) << e.what();
            EXPECT_TRUE(std::string(e.what()).ends_with(" was expected, not \"" +
                                                        std::string(texte) + "\""))
                << e.what();
        }
    }
    TextReader lecteur(correct);
    EXPECT_EQ(LireEnteteControle(lecteur).LimiteFleche, 1000);
}

// A header that reads is written again as it is held (with the digits that
// give the same double back) and reads back the same: 0.01 was held as the
// Single 0.00999999978, below the bound 0.01 it was admitted within, and the
// control file written from it was refused. Just beyond the bounds is refused.
TEST(TablesControlFile, AnAdmittedLoadFactorReadsBackAfterItIsWritten) {
    const std::pair<const char*, bool> cas[] = {
        {"0.01", true}, {"100", true}, {"1.4", true}, {"0.1", true}, {"33.3333333333333", true},
        {"0.0099999", false}, {"100.00001", false}};
    const auto lire = [](const std::string& F) {
        TextReader lecteur(std::vector<std::string>{"a=/x", "b=/y", "n=250", "F=" + F, "N=1"});
        return LireEnteteControle(lecteur);
    };
    for (const auto& [F, admis] : cas) {
        SCOPED_TRACE(F);
        if (!admis) {
            EXPECT_THROW(lire(F), RuntimeError);
            continue;
        }
        const EnteteControle lu = lire(F);
        EXPECT_EQ(lu.FacteurCharge, std::stod(F));
        char ecrit[32];
        std::snprintf(ecrit, sizeof ecrit, "%.17g", lu.FacteurCharge);
        EXPECT_EQ(lire(ecrit).FacteurCharge, lu.FacteurCharge) << ecrit;
    }
}

// Values beyond their range were a bare "Overflow", or (a negative count) a
// run that did nothing and ended well: each is refused with its file and line.
TEST(TablesControlFile, ValuesBeyondTheirRangeAreRefusedWithTheFileAndTheLine) {
    const struct {
        std::vector<std::string> lignes;
        const char* attendu;
    } cas[] = {
        {{"a=/x", "b=/y", "n=1e308", "F=1", "N=1"},
         "Invalid procedure call or argument: TABLES.INI, line 3: a deflection limit n of L / n "
         "from 1 to 32767 was expected, not \"n=1e308\""},
        {{"a=/x", "b=/y", "n=2147483648", "F=1", "N=1"},
         "Invalid procedure call or argument: TABLES.INI, line 3: a deflection limit n of L / n "
         "from 1 to 32767 was expected, not \"n=2147483648\""},
        {{"a=/x", "b=/y", "n=250", "F=1e308", "N=1"},
         "Invalid procedure call or argument: TABLES.INI, line 4: a load factor F from 0.01 to 100 "
         "was expected, not \"F=1e308\""},
        {{"a=/x", "b=/y", "n=250", "F=1", "NombreFichiers = -1"},
         "Invalid procedure call or argument: TABLES.INI, line 5: a project count from 0 to 32767 "
         "was expected, not \"NombreFichiers = -1\""},
    };
    for (const auto& c : cas) {
        TextReader lecteur(c.lignes);
        try {
            LireEnteteControle(lecteur, "TABLES.INI");
            ADD_FAILURE() << c.attendu;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()), c.attendu);
        }
    }
}

TEST(TablesControlFile, OnlyBareNamesAreProjects) {
    for (const char* nom : {"beam.ZEL", "IPE 270 S355.zel", "a..b"})
        EXPECT_EQ(NomFichierSimple(nom), std::string(nom) != "a..b") << nom;
    for (const char* nom : {"", "../beam.ZEL", "sub/beam.ZEL", "/etc/beam.ZEL", "..\\beam.ZEL"})
        EXPECT_FALSE(NomFichierSimple(nom)) << nom;
}

TEST(TablesResultFile, PathKeepsTheCaseOfTheFolder) {
    const std::pair<const char*, const char*> cas[] = {
        {"/data/Tables/beam.ZEL", "/data/Tables/beam.ZLR"},
        {"/data/Tables/Beam.zel", "/data/Tables/Beam.ZLR"},
        {"/data/old.ZEL.d/Beam.Zel", "/data/old.ZEL.d/Beam.ZLR"},
        {"/data/Tables/beam.ZEL.bak", "/data/Tables/beam.ZLR"},
        {"/data/Tables/beam", "/data/Tables/beam.ZLR"},
        {"beam.zel", "beam.ZLR"},
    };
    for (const auto& [projet, resultat] : cas)
        EXPECT_EQ(CheminResultatTable(projet), resultat) << projet;
}

TEST(TablesResultFile, ThreeLinesWithTheirMasksReplacingTheOldFile) {
    essai::DossierEssai dossier;
    writeTextLines(dossier.fichier("beam.ZLR"), {"old", "old", "old", "old"});
    std::string chemin = dossier.fichier("beam.zel");
    EcrireResultatTable(chemin, 12.3456f, 1, "OK");
    EXPECT_EQ(chemin, dossier.fichier("beam.ZLR"));
    // " qELU = ", one blank, then "######0.000" right-aligned in 11 characters,
    // the load rounded down: never above the load designed.
    EXPECT_EQ(readTextLines(chemin),
              (std::vector<std::string>{" qELU =       12.345", " Crit =        1", "OK"}));

    chemin = dossier.fichier("other.ZEL");
    EcrireResultatTable(chemin, 0, 102, "Invalid data");
    EXPECT_EQ(readTextLines(chemin), (std::vector<std::string>{" qELU =        0.000",
                                                                " Crit =      102", "Invalid data"}));
}

TEST(TablesResultFile, AnAdmissibleLoadSaysWhatItCountsOnAFourthLine) {
    // q = 1.5 x 12.3456 + 1.35 x 1.827 = 18.5184 + 2.46645 = 20.98485 daN/cm,
    // written 20.984, the added load 12.345: both rounded down.
    essai::DossierEssai dossier;
    std::string chemin = dossier.fichier("beam.ZEL");
    const CompositionCharge c{12.3456f, 1.827f, 1.5f, 1.35f};
    EcrireResultatTable(chemin, c.gammaQ * c.Q + c.gammaG * c.P, 7, "OK", c);
    const std::vector<std::string> lignes = readTextLines(chemin);
    EXPECT_EQ(lignes, (std::vector<std::string>{
                          " qELU =       20.984", " Crit =        7", "OK",
                          " Q = 12.345 kN/m added on the span; gammaQ = 1.50; gammaG = 1.35; P = 1.827 kN/m "
                          "self and slab weight (qELU = gammaQ x Q + gammaG x P; the project's other "
                          "loads act besides)"}));
    // A reader of three lines takes the whole text after "=" as a number.
    EXPECT_EQ(Trim(lignes[0].substr(lignes[0].find('=') + 1)), "20.984");
    EXPECT_DOUBLE_EQ(Val(ValeurLigneControle(lignes[3])), 12.345);
}

// A result file in the place of which stands a symbolic link replaces the
// link: the file it names, in another folder, is left as it was.
TEST(TablesResultFile, ALinkInThePlaceOfTheResultIsReplacedNotWrittenThrough) {
    namespace fs = std::filesystem;
    essai::DossierEssai dossier;
    essai::DossierEssai ailleurs("_ailleurs");
    const std::string victime = ailleurs.fichier("victim.txt");
    writeTextLines(victime, {"precious"});
    fs::create_symlink(victime, dossier.fichier("beam.ZLR"));
    std::string chemin = dossier.fichier("beam.ZEL");
    EcrireResultatTable(chemin, 12.3456f, 1, "OK");
    EXPECT_EQ(readTextLines(victime), std::vector<std::string>{"precious"});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chemin)));
    EXPECT_EQ(readTextLines(chemin).at(2), "OK");
}

TEST(TablesResultFile, FolderThatCannotBeWrittenRaisesAndKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    essai::DossierEssai dossier;
    writeTextLines(dossier.fichier("beam.ZLR"), {"old"});
    ::chmod(dossier.dossier().c_str(), 0500);
    std::string chemin = dossier.fichier("beam.ZEL");
    EXPECT_THROW(EcrireResultatTable(chemin, 1, 1, "OK"), RuntimeError);
    ::chmod(dossier.dossier().c_str(), 0700);
    EXPECT_EQ(readTextLines(dossier.fichier("beam.ZLR")), std::vector<std::string>{"old"});
}

TEST(TablesGoverningCheck, CodeOfEachFamilyFirstEntryWinningATie) {
    struct Cas {
        int type, phase;
        std::vector<std::pair<int, double>> ratios;  // (row index i, ratio) in row 0 or 1
        double ratio;
        int code;
    } cas[] = {
        // Steel: 6 (buckling) -> 4, 10 -> 10; bending and interaction equal: bending.
        {1, 1, {{1, 0.9}, {3, 0.9}, {2, 0.3}}, 0.9, 1},
        {1, 1, {{1, 0.9}, {6, 0.95}}, 0.95, 4},
        {1, 0, {{1, 0.5}, {10, 1.2}}, 1.2, 10},
        {1, 1, {{4, 2.0}, {1, 0.5}}, 2.0, 0},  // a check without a code of its own
        // Composite, final phase: 4 connection, 5 longitudinal shear; 6 has no code.
        {2, 1, {{4, 0.8}, {5, 0.8}}, 0.8, 4},
        {2, 1, {{5, 1.1}, {10, 1.0}}, 1.1, 5},
        {2, 1, {{6, 1.3}, {1, 0.2}}, 1.3, 0},
        // Composite, construction phase: row 0.
        {2, 0, {{1, 1.1}, {3, 1.1}}, 1.1, 21},
        {2, 0, {{2, 0.7}}, 0.7, 22},
        {2, 0, {{3, 0.7}, {1, 0.6}}, 0.7, 23},
        {2, 0, {{6, 1.4}}, 1.4, 24},
        // Slim-floor types 3 to 5: 1 to 6 keep their number.
        {3, 1, {{6, 0.8}, {10, 0.7}}, 0.8, 6},
        {5, 1, {{4, 1.0}, {5, 1.0}}, 1.0, 4},
        // Type 6: no connection check.
        {6, 1, {{4, 1.5}, {5, 1.0}}, 1.5, 0},
        {6, 1, {{5, 1.0}, {10, 0.9}}, 1.0, 5},
        // Slim-floor edge beams: 7, the edge-beam check, with its own code.
        {6, 1, {{7, 1.9}, {1, 0.6}, {10, 0.8}}, 1.9, CodeCritere::PoutreDeRive},
        {3, 1, {{1, 0.9}, {7, 0.95}}, 0.95, CodeCritere::PoutreDeRive},
        {4, 1, {{7, 0.5}, {1, 0.9}}, 0.9, 1},
        // A ratio just above 1 stays above 1, not rounded to a Single's 1.
        {2, 1, {{4, 1.00000001}}, 1.00000001, 4},
        // Any other type.
        {7, 1, {{1, 1.0}}, 0.0, 0},
    };
    for (const Cas& c : cas) {
        BoundedArray2<double> taux(0, 1, 1, 12);
        // The other row holds larger values that must not be read.
        const int rangee = c.type == 2 && c.phase == 0 ? 0 : 1;
        for (int i = 1; i <= 12; ++i)
            taux(1 - rangee, i) = 5;
        for (const auto& [i, valeur] : c.ratios)
            taux(rangee, i) = valeur;
        double ratio = -1;
        int code = -1;
        CritereDeterminant(c.type, taux, c.phase, ratio, code);
        EXPECT_EQ(ratio, c.ratio) << c.type << " " << c.phase << " " << c.code;
        EXPECT_EQ(code, c.code) << c.type << " " << c.phase << " " << c.ratio;
    }
}

}  // namespace
}  // namespace zel
