// The settings lines that the settings dialogs rewrite: the rules of each
// rewrite on small files, what the settings reader then reads, the failures
// of a missing or unreadable file, and the expert-mode access code of the
// installation.

#include "core/ExpertCode.h"
#include "core/Files.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/SettingsRewriter.h"
#include "core/SettingsUpdates.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zel;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Premiere = ReglesReecriture::PremiereLigne;

TEST(SettingsRewriter, KeyIsTheTrimmedUpperCasedTextBeforeTheFirstEqualSign) {
    EXPECT_EQ(cleLigneINI("  langue = d "), "LANGUE");
    EXPECT_EQ(cleLigneINI("CodeExpert=A=B"), "CODEEXPERT");
    EXPECT_EQ(cleLigneINI("=x"), "");
    EXPECT_EQ(cleLigneINI("  : Langue=F"), std::nullopt);  // a comment
    EXPECT_EQ(cleLigneINI("no equal sign"), std::nullopt);
    EXPECT_EQ(cleLigneINI("   "), std::nullopt);
}

TEST(SettingsRewriter, EachRuleOnOneSmallFile) {
    const Lines fichier = {"Orvelle - v3.65 X=1", "  langue = d  ", ": Langue=F", "no key here",
                           "", "GammaQ    = 1.500", "GAMMAQ=2"};
    struct Cas {
        const char* nom;
        ReglesReecriture regles;
        std::vector<ParametreINI> parametres;
        Lines attendu;
    } cas[] = {
        {"language: every line trimmed, key lines replaced whole",
         {Premiere::Examinee, true, false},
         {{{"LANGUE"}, "Langue=", "UK"}},
         {"Orvelle - v3.65 X=1", "Langue=UK", ": Langue=F", "no key here", "",
          "GammaQ    = 1.500", "GAMMAQ=2"}},
        {"missing key appended after the trimmed lines",
         {Premiere::Examinee, true, false},
         {{{"UNITEFORCE"}, "UniteForce=", "kN"}, {{"UNITELONGUEUR"}, "UniteLongueur=", "mm"}},
         {"Orvelle - v3.65 X=1", "langue = d", ": Langue=F", "no key here", "",
          "GammaQ    = 1.500", "GAMMAQ=2", "UniteForce=kN", "UniteLongueur=mm"}},
        {"factors: own key text kept, every line of the key, nothing else touched",
         {Premiere::Gardee, false, true},
         {{{"GAMMAQ"}, "GammaQ =", " 1.600"}},
         {"Orvelle - v3.65 X=1", "  langue = d  ", ": Langue=F", "no key here", "",
          "GammaQ    = 1.600", "GAMMAQ= 1.600"}},
        {"first line kept by rule even when it names the key",
         {Premiere::Gardee, false, true},
         {{{"ORVELLE - V3.65 X"}, "Y=", "2"}},
         {"Orvelle - v3.65 X=1", "  langue = d  ", ": Langue=F", "no key here", "",
          "GammaQ    = 1.500", "GAMMAQ=2", "Y=2"}},
        {"first line with the title kept",
         {Premiere::GardeeSiTitre, false, true},
         {{{"ORVELLE - V3.65 X"}, "Y=", "2"}},
         {"Orvelle - v3.65 X=1", "  langue = d  ", ": Langue=F", "no key here", "",
          "GammaQ    = 1.500", "GAMMAQ=2", "Y=2"}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(reecrireLignesINI(fichier, c.regles, c.parametres), c.attendu) << c.nom;

    // A first line without the product title is a line like the others.
    EXPECT_EQ(reecrireLignesINI({"OptionsResultats = 000"}, {Premiere::GardeeSiTitre, false, true},
                                {{{"OPTIONSRESULTATS"}, "OPTIONSRESULTATS=", "101"}}),
              Lines{"OptionsResultats =101"});
    // Two keys of one setting: both lines replaced, none appended.
    EXPECT_EQ(reecrireLignesINI({"T", "GammaMw=1.3", "gammam2 =1.2"}, {Premiere::Gardee, false, true},
                                {{{"GAMMAMW", "GAMMAM2"}, "GammaM2=", " 1.250"}}),
              (Lines{"T", "GammaMw= 1.250", "gammam2 = 1.250"}));
}

// A settings folder of the test with its file written as the program writes it.
class SettingsUpdates : public ::testing::Test {
protected:
    SettingsUpdates() {
        run.RepINI = scratch.folder();
        run.VersionProgramme = "3.65";
        InitialiserUnites(settings.Unites);
        settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
    }
    std::string path() const { return scratch.file(NomFichierINI); }
    void ecrire(const Lines& lines) { writeTextLines(path(), lines); }
    Lines lignes() const { return readTextLines(path()); }
    // What the next start reads of the file.
    Settings relire() {
        Settings lu;
        InitialiserUnites(lu.Unites);
        RunState r;
        lireLignesINI(readTextFile(path()), lu, r);
        return lu;
    }
    std::vector<std::string> boites() const {
        std::vector<std::string> out;
        for (const RecordedMessage& m : ui.messages)
            out.push_back(m.text.substr(0, m.text.find(':') + 1));
        return out;
    }

    test::ScratchFolder scratch;
    HeadlessPlatform ui;
    ScopedPlatform scope{ui};
    Settings settings;
    RunState run;
};

TEST_F(SettingsUpdates, FactorsUnderTheWriterNamesGetTheirOwnLinesAppendedOnce) {
    ecrire(lignesINI(settings, run, settings.CoefficientsDefaut));
    const Lines avant = lignes();
    CoefficientsPartiels defaut = settings.CoefficientsDefaut;
    defaut.GammaGSup = 1.4;
    defaut.GammaQ = 1.6;
    EcrireNouveauxCoefficients(run, defaut);

    Lines attendu = avant;
    attendu[12] = "GammaQ    = 1.600";  // found under its own key text
    // The writer's "GammaGSup"/"GammaGInf" are not keys of this rewrite, and
    // it writes no shear-connection lines: four lines are appended, values
    // formatted "0.000" after one blank.
    for (const char* l : {"GammaGMax = 1.400", "GammaGMin = 1.000", "Gammav1 = 1.250", "Gammav2 = 1.250"})
        attendu.push_back(l);
    EXPECT_EQ(lignes(), attendu);
    EXPECT_EQ(lignes()[10], "GammaGSup = 1.350");
    // The appended line comes later in the file, so the next start reads 1.4.
    EXPECT_DOUBLE_EQ(relire().CoefficientsDefaut.GammaGSup, 1.4);
    EXPECT_DOUBLE_EQ(relire().CoefficientsDefaut.GammaQ, 1.6);

    // A second rewrite finds the appended lines and appends nothing.
    defaut.GammaGSup = 1.5;
    EcrireNouveauxCoefficients(run, defaut);
    attendu[22] = "GammaGMax = 1.500";
    EXPECT_EQ(lignes(), attendu);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SettingsUpdates, FactorsLeaveTheFirstLineCommentsAndLinesWithoutKeyAlone) {
    ecrire({"GammaQ=9 Orvelle", ": GammaQ = 1.500", "a line without sign", "gammaQ= 1.500"});
    CoefficientsPartiels defaut = settings.CoefficientsDefaut;
    defaut.GammaQ = 2.0;
    EcrireNouveauxCoefficients(run, defaut);
    const Lines l = lignes();
    ASSERT_EQ(l.size(), 4u + 13u);  // every row but GammaQ appended
    EXPECT_EQ((Lines{l[0], l[1], l[2], l[3]}),
              (Lines{"GammaQ=9 Orvelle", ": GammaQ = 1.500", "a line without sign", "gammaQ= 2.000"}));
}

TEST_F(SettingsUpdates, NoteOptionsLineAppendedThenReplacedInPlace) {
    ecrire({"Orvelle - v3.65", ": OPTIONSRESULTATS=000 is the default", "Langue=F"});
    BoundedArray<int> options{0, 2};
    options[0] = options[1] = options[2] = -1;
    DefinirParDefaut(run, options);
    EXPECT_EQ(lignes(), (Lines{"Orvelle - v3.65", ": OPTIONSRESULTATS=000 is the default",
                               "Langue=F", "OPTIONSRESULTATS=111"}));
    ecrire({"Orvelle - v3.65", "  OptionsResultats = 111", "Langue=F"});
    options[1] = 0;
    DefinirParDefaut(run, options);
    EXPECT_EQ(lignes(), (Lines{"Orvelle - v3.65", "  OptionsResultats =101", "Langue=F"}));
    // The reader takes exactly three characters after trimming.
    const Settings lu = relire();
    EXPECT_EQ((std::vector<int>{lu.OptionsResultats[0], lu.OptionsResultats[1], lu.OptionsResultats[2]}),
              (std::vector<int>{-1, 0, -1}));
}

TEST_F(SettingsUpdates, LanguageAndUnitsLinesComeBackTrimmed) {
    ecrire({"  Orvelle - v3.65  ", "  langue = d  ", "UniteForce = N", "  Societe = A B  "});
    ModifierINILangue(run, "UK");
    settings.Unites.UniteForce = 2;
    settings.Unites.UniteLongueur = 1;
    ModifierINIUnites(run, settings.Unites);
    EXPECT_EQ(lignes(), (Lines{"Orvelle - v3.65", "Langue=UK", "UniteForce=kN", "Societe = A B",
                               "UniteLongueur=cm"}));
    const Settings lu = relire();
    EXPECT_EQ(lu.Unites.UniteForce, 2);
    EXPECT_EQ(lu.Unites.UniteLongueur, 1);
}

TEST_F(SettingsUpdates, MissingOrUnreadableFile) {
    BoundedArray<int> options{0, 2};
    // The language and the units hold for the run alone, without a word.
    ModifierINILangue(run, "D");
    ModifierINIUnites(run, settings.Unites);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(fs::exists(path()));
    // The factors and the note options say which procedure failed.
    EcrireNouveauxCoefficients(run, settings.CoefficientsDefaut);
    DefinirParDefaut(run, options);
    EXPECT_EQ(boites(), (Lines{"[EcrireNouveauxCoefficients]:", "[DefinirParDefaut]:"}));
    EXPECT_FALSE(fs::exists(path()));

    // A read-only folder by that name counts as a file that cannot be read.
    ui.messages.clear();
    ui.beeps = 0;
    fs::create_directory(path());
    fs::permissions(path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ModifierINILangue(run, "D");
    EXPECT_EQ(boites(), Lines{"[ModifierINI]:"});
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(fs::is_directory(path()));
}

TEST(ExpertCode, ReadFromTheInstallationsConfiguration) {
    test::ScratchFolder install;
    const auto code = [&](const Lines& lines) {
        writeTextLines(install.file(NomFichierConfiguration), lines);
        return LireCodeExpert(install.folder());
    };
    EXPECT_EQ(LireCodeExpert(install.folder()), std::nullopt);  // no file
    EXPECT_EQ(code({": CodeExpert=ABCDEF=GHI", "Autre=1"}), std::nullopt);
    EXPECT_EQ(code({"CodeExpert=   "}), std::nullopt);
    EXPECT_EQ(code({" codeexpert = SOLVIK=QRT "}), "SOLVIK=QRT");
    EXPECT_EQ(code({"CodeExpert=FIRST=ONE", "CodeExpert=SECOND=TWO"}), "FIRST=ONE");
}

TEST(ExpertCode, InstallationDeliveredWithItsCode) {
    EXPECT_EQ(LireCodeExpert(ZEL_TEST_SHARE_DIR), "SOLVIK=QRT");
}

TEST(ExpertCode, TypedTextUpperCasedWithEveryBlankRemoved) {
    const std::optional<std::string> code = "SOLVIK=QRT";
    struct Cas {
        const char* tape;
        bool ouvre;
    } cas[] = {
        {"SOLVIK=QRT", true}, {"solvik=qrt", true}, {"  so lvik = QRT ", true},
        {"SOLVIK=QR", false}, {"SOLVIK\t=QRT", false}, {"", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(codeExpertCorrect(c.tape, code), c.ouvre) << c.tape;
    EXPECT_FALSE(codeExpertCorrect("", std::nullopt));
    EXPECT_FALSE(codeExpertCorrect("SOLVIK=QRT", std::nullopt));
}

}  // namespace
