// The automatic mode run as the program: one project file, or the batch file,
// in a home folder of the test's own with a copy of the installation folder
// (its section catalogue of EN 10365), a catalogue folder holding the stud
// catalogue, and a settings file naming them.

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/ResultFiles.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/tests/TestSupport.h"
#include "driver/tests/DriverFixtures.h"
#include "output/DiagramReader.h"
#include "ui/tests/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zel {
namespace {

// An encoding of two or four bytes a character (UTF-16 or UTF-32), with or
// without its byte-order mark.
struct EncodageLarge {
    int largeur;
    bool grosBout;
    bool marque;

    // As a refusal names it: "UTF-32 BE".
    std::string nom() const {
        return "UTF-" + std::to_string(8 * largeur) + (grosBout ? " BE" : " LE");
    }
    // A file of Latin bytes in this encoding.
    std::string octets(const std::vector<uint8_t>& latin) const {
        return test::wideText(std::string(latin.begin(), latin.end()), largeur, grosBout, marque);
    }
};

std::vector<EncodageLarge> encodagesLarges() {
    std::vector<EncodageLarge> tous;
    for (const int largeur : {2, 4})
        for (const bool grosBout : {false, true})
            for (const bool marque : {true, false})
                tous.push_back({largeur, grosBout, marque});
    return tous;
}

class AutomaticMode : public ::testing::Test {
protected:
    int zel(const std::vector<std::string>& arguments) { return dossier.zel(arguments); }
    std::vector<std::string> erreurs() const { return dossier.erreurs(); }
    std::string contenu(const fs::path& f) const {
        const std::vector<uint8_t> octets = readAllBytes(f.string());
        return std::string(octets.begin(), octets.end());
    }

    // A project file of a steel beam (the IPE 270 in S355 of a new project,
    // 6 m) that passes the data check, changed by `modifier`.
    fs::path projet(const std::string& nom,
                    const std::function<void(ProjectData&)>& modifier = {}) {
        Application app = essai::projetMixte();
        app.run.VersionProgramme = "3.65";
        app.run.RepApplicationData = (home / "scratch-").string();
        app.project.TypePoutre = 1;
        if (modifier)
            modifier(app.project);
        const fs::path chemin = home / "work" / nom;
        EXPECT_TRUE(EcrireZEL(chemin.string(), app.project, app.settings, app.run));
        return chemin;
    }

    test::DossierProgramme dossier;
    fs::path& home = dossier.home;
    fs::path& installation = dossier.installation;
    fs::path& parUtilisateur = dossier.parUtilisateur;
};

TEST_F(AutomaticMode, ASingleProjectIsWrittenBackWithItsNote) {
    const fs::path chemin = projet("beam.ZEL");
    // The path between double quotes, as a shell of the other platform passes it.
    EXPECT_EQ(zel({"/AUTO:\"" + chemin.string() + "\""}), 0);
    const std::string texte = contenu(chemin);
    EXPECT_NE(texte.find("\r\nRESULTATS\r\n"), std::string::npos);
    EXPECT_NE(texte.find("#DEBUTRESULTATS"), std::string::npos);
    EXPECT_EQ(texte.find("FIN DES DONNEES"), std::string::npos);
    EXPECT_TRUE(erreurs().empty()) << erreurs().at(0);
}

TEST_F(AutomaticMode, ASingleProjectThatFailsLeavesItsFileAsItWas) {
    const std::string abandon = "Orvelle: ERROR: the calculation is abandoned";
    // The file and what became of it in the run's language, then the reason on a line of its own.
    const std::string refuse =
        "Orvelle: [LireZEL]:The project file <file> was not opened; it is left as it is.\n";
    struct Cas {
        std::string nom;
        std::function<void(ProjectData&)> modifier;
        std::string premier;  // how the standard error stream begins, <file> the project
        std::string dernier;  // and its last line, when it is given
    };
    const Cas cas[] = {
        // A span outside 4 to 40 m: no beam the dialogs make, the reader
        // refuses the file at the span's line.
        {"short.ZEL", [](ProjectData& p) { p.Portees[1] = 100; },
         refuse + "Invalid procedure call or argument at line 28: a main span from "
                  "400 to 4000 cm was expected, not \"100.000000\"",
         ""},
        // A bad value the reader lets through: the data check's messages,
        // then the mode's.
        {"beyond-grade.ZEL",
         [](ProjectData& p) {
             p.Profil.Courbe.NombrePaliers = 1;
             p.Profil.Courbe.EpaisseurMax = 0.5;
         },
         "Orvelle: ", abandon},
        {"garbage.ZEL", {}, refuse, ""},
        // A YLM beam's fire-bar record with a fifth field: once read as a
        // beam without bars, designed and saved so.
        {"bars.ZEL",
         [](ProjectData& p) {
             p.TypePoutre = 6;
             ParametresFeu& f = p.DonneesFeu;
             f.CalculFeu = -1;
             f.ChoixMethode = 2;
             f.NombreArmaturesFeu = 2;
             f.DiametreArmaturesFeu = 2;
             f.XArmaturesFeu = 4;
             f.YArmaturesFeu = 5;
         },
         refuse + "Invalid procedure call or argument at line ", ""},
        {"readonly.ZEL", {}, "Orvelle: [EcrireZEL]:", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path chemin = projet(c.nom, c.modifier);
        if (c.nom == "garbage.ZEL")
            writeTextLines(chemin.string(), {"not a project"});
        if (c.nom == "readonly.ZEL")
            fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read);
        std::string premier = c.premier;
        if (premier.find("<file>") != std::string::npos)
            premier.replace(premier.find("<file>"), 6, chemin.string());
        if (c.nom == "bars.ZEL") {
            std::vector<std::string> lignes = readTextLines(chemin.string());
            const auto titre = std::find_if(lignes.begin(), lignes.end(), [](const std::string& l) {
                return l.starts_with("Courbe Température-Cp # Armatures feu :");
            });
            ASSERT_NE(titre, lignes.end());
            *titre += " ; 9";
            writeTextLines(chemin.string(), lignes);
            premier += std::to_string(titre - lignes.begin() + 1) + ": the fire bars as four fields";
        }
        const std::string avant = contenu(chemin);
        EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 1);
        EXPECT_EQ(contenu(chemin), avant);
        const std::vector<std::string> e = erreurs();
        ASSERT_FALSE(e.empty());
        std::string texte;
        for (const std::string& ligne : e)
            texte += (texte.empty() ? "" : "\n") + ligne;
        EXPECT_TRUE(texte.starts_with(premier)) << texte;
        if (!c.dernier.empty()) {
            EXPECT_GE(e.size(), 2u);
            EXPECT_EQ(e.back(), c.dernier);
        }
    }
}

// Copies of the examples with one line damaged (a second number or a
// decimal comma on a line of one number, a yes/no of another word, an empty
// field of the YLM fire-bar record): each was designed before from values
// the file does not hold, "satisfied", and saved so. Each is refused on its
// line, the file left byte for byte as it was.
TEST_F(AutomaticMode, AProjectWithADamagedLineIsRefusedOnItAndLeftAsItWas) {
    const struct {
        const char* example;
        size_t line;  // from 1
        const char* now;
    } cas[] = {
        {"Composite_deck_unpropped.ZEL", 162, "0.03 0.01"},
        {"Steel_LTB_supports.ZEL", 176, "600.000000 12.000000"},
        {"Composite_deck_unpropped.ZEL", 162, "0,030000"},
        {"Composite_deck_unpropped.ZEL", 28, "900,000000"},
        {"Steel_LTB_supports.ZEL", 167, "* CAS n° 2 : YES"},
        {"Composite_deck_unpropped.ZEL", 261, " Combinaison ELS  001 : OUIX"},
        {"SlimFloor_YLM_edge.ZEL", 30, "Poutre de rive : NON OUI"},
        {"SlimFloor_YLM_edge_fire.ZEL", 248, "Courbe Température-Cp # Armatures feu : 2 ; ; 4 ; 5"},
        {"SlimFloor_YLM_edge_fire.ZEL", 248, "Courbe Température-Cp # Armatures feu :  ;  ;  ; "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.example) + ": " + c.now);
        std::vector<std::string> lignes =
            readTextLines(std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + c.example);
        lignes.at(c.line - 1) = c.now;
        const fs::path chemin = home / "work" / c.example;
        writeTextLines(chemin.string(), lignes);
        const std::string avant = contenu(chemin);
        EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 1);
        EXPECT_EQ(contenu(chemin), avant);
        const std::vector<std::string> e = erreurs();
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0], "Orvelle: [LireZEL]:The project file " + chemin.string() +
                            " was not opened; it is left as it is.");
        EXPECT_NE(e[1].find(" at line " + std::to_string(c.line) + ": "), std::string::npos) << e[1];
    }
}

// "oui" is OUI: the load case is designed, and the file written back says OUI.
TEST_F(AutomaticMode, AYesInSmallLettersIsDesignedAsYes) {
    std::vector<std::string> lignes =
        readTextLines(std::string(ZEL_SOURCE_DIR) + "/examples/projects/Steel_LTB_supports.ZEL");
    ASSERT_EQ(lignes.at(166), "* CAS n° 2 : OUI");
    lignes.at(166) = "* CAS n° 2 : oui";
    const fs::path chemin = home / "work" / "oui.ZEL";
    writeTextLines(chemin.string(), lignes);
    EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 0);
    EXPECT_EQ(readTextLines(chemin.string()).at(166), "* CAS n° 2 : OUI");
}

TEST_F(AutomaticMode, AMissingProjectIsNamedWithOrWithoutQuotes) {
    const std::string chemin = (home / "work" / "absent.ZEL").string();
    for (const std::string& argument : {chemin, "\"" + chemin + "\""}) {
        EXPECT_EQ(zel({"/AUTO:" + argument}), 1);
        EXPECT_EQ(erreurs(), std::vector<std::string>{"Orvelle: The file " + chemin +
                                                      " cannot be found."});
    }
    // Nothing of the run stays in the per-user folder.
    for (const auto& entree : fs::directory_iterator(parUtilisateur))
        EXPECT_FALSE(entree.path().filename().string().starts_with("RESULTAT")) << entree.path();
}

// The diagram copy beside the project, when a symbolic link stands in its
// place, replaces the link: the file it names, elsewhere, stays as it was.
TEST_F(AutomaticMode, ADiagramFileThatIsALinkIsReplacedAndWhatItNamesStays) {
    const fs::path chemin = projet("beam.ZEL");
    const fs::path victime = home / "victim.txt";
    writeTextLines(victime.string(), {"precious"});
    const fs::path diagrammes = home / "work" / "beam.RST";
    fs::create_symlink(victime, diagrammes);
    EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 0);
    EXPECT_EQ(readTextLines(victime.string()), std::vector<std::string>{"precious"});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(diagrammes)));
    EXPECT_NE(contenu(chemin).find("\r\nRESULTATS\r\n"), std::string::npos);
}

TEST_F(AutomaticMode, ACompositeBeamAskingForFireIsDesignedInFire) {
    const fs::path chemin = projet("fire.ZEL", [](ProjectData& p) {
        p.DonneesFeu.CalculFeu = -1;
        p.DonneesFeu.ChoixMethode = 2;
        p.TypePoutre = 2;
    });
    EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 0) << testing::PrintToString(erreurs());
    // The fire part of the note: its design moment line, in any language.
    EXPECT_NE(contenu(chemin).find("M\\-fi,d,max"), std::string::npos);
}

// A batch record of a 6 m beam with an IPE 300 under a 12 cm slab on a deck
// (fields in the order of driver/BatchFiles.h): `charges` holds G1, G2, Q and
// the construction load in daN/m.
std::vector<std::string> enregistrement(const std::string& titre, const std::string& type,
                                        const std::string& nuance,
                                        const std::string& charges = "500,300,800,75") {
    return {titre,     type,      "1",  "6",       "1.5", "1.2", nuance,
            "IPE 300", "12",      "C25/30", "1",   "Deck 60", "0", "62,101,207,58",
            "1",       "2 PHI 19/1 ONDE", "15", "0", "0", charges,
            "1.35,1.5,1.0,1.0,1.5,1.25,1.0"};
}

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The number at a position of a row of numbers in columns after one blank.
double colonne(const std::string& ligne, int i, int largeur = 13) {
    return std::stod(ligne.substr(static_cast<size_t>(i * largeur), static_cast<size_t>(largeur)));
}

constexpr int LignesParEnregistrement = 30;

class BatchMode : public AutomaticMode {
protected:
    int lot(const std::vector<std::string>& lignes) {
        writeTextLines((installation / "VDX_IN.TXT").string(), lignes);
        return zel({"/AUTO"});
    }
    std::vector<std::string> sortie() const {
        return readTextLines((installation / "VDX_OUT.TXT").string());
    }
    static std::string nomProjet(size_t k) {
        const std::string numero = std::to_string(k);
        return "VDX_OUT_" + std::string(4 - numero.size(), '0') + numero + ".ZEL";
    }
    // The project the batch saved for record k (from 1) opens again; `lu`
    // receives it.
    bool rouvrir(size_t k, ProjectData* lu = nullptr) {
        Application app = essai::projetMixte();
        app.run.VersionProgramme = "3.65";
        // The note a saved project holds is read out into this folder.
        app.run.RepApplicationData = (home / "scratch-").string();
        const ProjectData neuf = app.project;
        const bool ouvert = LireZEL((installation / nomProjet(k)).string(), app.project,
                                    app.settings, app.run, neuf);
        if (lu)
            *lu = app.project;
        return ouvert;
    }
    // The line of the standard error stream on record k not designed, "" for none.
    std::string ligneNonCalcule(size_t k, const std::string& titre) const {
        const std::string debut =
            "Orvelle: Record " + std::to_string(k) + " (" + titre + ") not designed (status -2): ";
        for (const std::string& ligne : erreurs())
            if (ligne.starts_with(debut))
                return ligne.substr(debut.size());
        return "";
    }
    size_t verifierCeQuiReste(const std::vector<std::string>& titres);
    static std::string nomCompagnon(size_t k) {
        const std::string projet = nomProjet(k);
        return projet.substr(0, projet.size() - 4) + ".RST";
    }
    // The files an earlier batch of n records left, a project and its
    // diagrams each, the diagrams of record `lectureSeule` read-only.
    void poserLotAnterieur(size_t n, size_t lectureSeule = 0) {
        for (size_t k = 1; k <= n; ++k) {
            writeTextLines((installation / nomProjet(k)).string(), {"an earlier batch"});
            const fs::path compagnon = installation / nomCompagnon(k);
            fs::remove(compagnon);
            writeTextLines(compagnon.string(), {"an earlier batch"});
            if (k == lectureSeule)
                fs::permissions(compagnon, fs::perms::owner_read);
        }
    }
    // Records 1 to n: each project saved opens again, and a record not
    // designed says whether its data were saved.
    template <class Cas, size_t N>
    void verifierProjets(const Cas (&cas)[N]) {
        for (size_t i = 0; i < N; ++i) {
            SCOPED_TRACE(cas[i].titre);
            const bool sauve = fs::exists(installation / nomProjet(i + 1));
            if (sauve) {
                EXPECT_TRUE(rouvrir(i + 1));
            }
            if (!cas[i].refuse) {
                EXPECT_TRUE(sauve);
                continue;
            }
            const std::string ligne = ligneNonCalcule(i + 1, cas[i].titre);
            EXPECT_NE(ligne.find(sauve ? "; its data saved without a note as "
                                       : "; no project saved, as "),
                      std::string::npos)
                << ligne;
        }
    }
};

// A number right-aligned in the 8 or 12 characters of its mask after one blank.
std::string m0(const std::string& v) { return " " + std::string(8 - v.size(), ' ') + v; }
std::string m3(const std::string& v) { return " " + std::string(12 - v.size(), ' ') + v; }

// The output records of a batch in the order of `cas`: each with its title,
// and the status -2 exactly where the case says it is refused.
template <class Cas, size_t N>
void verifierStatuts(const std::vector<std::string>& s, const Cas (&cas)[N]) {
    ASSERT_EQ(s.size(), N * LignesParEnregistrement);
    for (size_t i = 0; i < N; ++i) {
        SCOPED_TRACE(cas[i].titre);
        EXPECT_EQ(s[i * LignesParEnregistrement], cas[i].titre);
        EXPECT_EQ(s[i * LignesParEnregistrement + 1] == m0("-2"), cas[i].refuse);
    }
}

// The steel record checked by the short note, against the hand values of the
// IPE 300 in S235 over 6 m (driver/tests/SimplifiedNoteTest.cpp): ratios
// 0.7118 in bending and 0.2011 in shear, deflections 0.398 (g), 7.693 (G1 +
// G2) and 7.693 mm (Q), first natural frequencies of the span (pi / 2)
// sqrt(5 x 9810 / (384 delta mm)) from 6.241 Hz under G to 4.468 under G + Q.
void verifierAcier(const std::vector<std::string>& s, const std::string& titre) {
    ASSERT_GE(s.size(), 30u);
    EXPECT_EQ(s[0], titre);
    EXPECT_EQ(s[1], m0("0"));
    EXPECT_EQ(s[2], "IPE 300");
    EXPECT_NEAR(colonne(s[3], 0), 53.81, 0.05);  // A and Iy of EN 10365
    EXPECT_NEAR(colonne(s[3], 1), 8356, 5);
    EXPECT_EQ(s[4], m3("0.000"));  // no slab width, studs or connection
    EXPECT_EQ(s[5], m0("0"));
    EXPECT_EQ(s[6], m0("0"));
    EXPECT_EQ(s[7], m3("0.000"));
    const double taux[6] = {0.7118, 0.2011, 0.7118, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(colonne(s[8 + i], 0), 0);
        EXPECT_NEAR(colonne(s[8 + i], 1), taux[i], 0.0015);
    }
    const double fleches[5] = {0, 0, 0.398, 7.693, 7.693};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(colonne(s[14 + i], 0), fleches[i], 0.006);
    EXPECT_NEAR(colonne(s[19], 0), 6.241, 0.005);
    EXPECT_NEAR(colonne(s[29], 0), 4.468, 0.005);
}

// A line of numbers that does not hold its list (an empty load, a load too
// many, text for a beam type) gives its record -2 naming the line and the
// list; the record is read to its end, so the next one is designed as if
// alone. Once an empty load read as 0 and was designed "satisfied", a load
// too many spilled into the factors and the next record was lost.
TEST_F(BatchMode, ALineThatDoesNotHoldItsListGetsMinusTwoAndTheNextRecordIsDesigned) {
    const struct {
        const char* titre;
        bool refuse;
        const char* pourquoi;
    } cas[] = {
        {"Steel", false, ""},
        {"Composite", false, ""},
        {"Empty", true,
         "line 62, Loads G1, G2, Q, construction load: item 3 is empty, a number was expected; "
         "no project saved"},
        {"Extra", true,
         "line 83, Loads G1, G2, Q, construction load: 4 numbers were expected, 5 found; no "
         "project saved"},
        {"Word", true, "line 86, Beam type: one number alone was expected, not \"x\"; no project saved"},
        {"Half", true, "Beam type 1.5: a whole number was expected; no project saved"},
        {"Steel", false, ""},
    };
    const int statut =
        lot(plus(plus(plus(enregistrement("Steel", "1", "S235"), enregistrement("Composite", "2", "S355")),
                      plus(enregistrement("Empty", "1", "S235", "600,0,,0"),
                           enregistrement("Extra", "2", "S355", "734.6,300,900,225,1.35"))),
                 plus(plus(enregistrement("Word", "x", "S235"), enregistrement("Half", "1.5", "S235")),
                      enregistrement("Steel", "1", "S235"))));
    EXPECT_EQ(statut, 1);
    const std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    verifierAcier(s, "Steel");
    // The composite record: its effective width 2 min(600 / 8, 60) cm at
    // mid-span (EN 1994-1-1 5.4.1.2), 29 rows of two studs in the ribs of
    // 207 mm, the 100 mm stud that fits under 120 - 15 mm.
    EXPECT_EQ(s[30], "Composite");
    EXPECT_EQ(s[31].size(), 9u);
    EXPECT_NE(s[31], m0("-2"));  // calculated by the full run
    EXPECT_EQ(s[32], "IPE 300");
    EXPECT_EQ(s[34], m3("120.000"));
    EXPECT_EQ(s[35], m0("58"));
    EXPECT_EQ(s[36], m0("100"));
    // The last record gives what it gives alone.
    verifierAcier(std::vector<std::string>(s.end() - LignesParEnregistrement, s.end()), "Steel");
    for (size_t k = 3; k <= 6; ++k)
        EXPECT_TRUE(ligneNonCalcule(k, cas[k - 1].titre).starts_with(cas[k - 1].pourquoi))
            << ligneNonCalcule(k, cas[k - 1].titre);
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
}

// One output record per input record, in the input's order, whatever the
// damage of a record; a damaged one gets its own -2 and the project of each
// record is saved under its own number. Once a title holding a lone CR made
// two output records of one, and a record with lines too many before an
// empty line made a third titled by the empty line, so that every later
// record's results stood at another record's place.
TEST_F(BatchMode, EachInputRecordGetsOneOutputRecordInItsPlace) {
    using Lignes = std::vector<std::string>;
    auto octets = [](const std::vector<Lignes>& enregistrements, const std::string& fin) {
        std::string t;
        for (const Lignes& e : enregistrements)
            for (const std::string& l : e)
                t += l + fin;
        return t;
    };
    const Lignes a = enregistrement("A", "1", "S235"), b = enregistrement("B", "1", "S235");
    Lignes titreCR = a, enTrop = a, facteursDeuxFois = a;
    titreCR[0] = "Title\rwith CR";
    enTrop.insert(enTrop.begin() + 20, {"500,300,800,75,", ""});
    facteursDeuxFois.push_back(a[20]);
    const struct {
        const char* nom;
        std::string octets;
        std::vector<std::pair<std::string, bool>> attendus;  // title, -2
    } cas[] = {
        {"a lone CR in a title", octets({titreCR, b}, "\r\n"),
         {{"Title?with CR", false}, {"B", false}}},
        {"two lines too many, then an empty line", octets({enTrop, b}, "\r\n"),
         {{"A", true}, {"B", false}}},
        {"the factors twice", octets({facteursDeuxFois, b, a}, "\n"),
         {{"A", true}, {"B", false}, {"A", false}}},
        {"CR CR LF ends", octets({a, b}, "\r\r\n"), {{"A", false}, {"B", false}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        writeAllBytes((installation / "VDX_IN.TXT").string(), c.octets);
        zel({"/AUTO"});
        const std::vector<std::string> s = sortie();
        ASSERT_EQ(s.size(), c.attendus.size() * LignesParEnregistrement);
        for (size_t i = 0; i < c.attendus.size(); ++i) {
            EXPECT_EQ(s[i * LignesParEnregistrement], c.attendus[i].first);
            EXPECT_EQ(s[i * LignesParEnregistrement + 1] == m0("-2"), c.attendus[i].second);
        }
        EXPECT_FALSE(fs::exists(installation / nomProjet(c.attendus.size() + 1)));
    }
}

// Each record is judged on its own lines, through the program: a record
// damaged at or near its start, first, in the middle or last, is -2 under
// its own title (none when it lost it), and every sound record gives the
// rows it gives alone. Once the sound record before it was -2 as "a line
// too many in the record" and the damaged one took its beam type for its
// title.
TEST_F(BatchMode, ADamagedRecordCostsNoSoundRecordItsRows) {
    using Lignes = std::vector<std::string>;
    const Lignes acier = enregistrement("Steel", "1", "S235"),
                 mixte = enregistrement("Composite", "2", "S355");
    ASSERT_EQ(lot(acier), 0);
    const Lignes acierSeul = sortie();
    ASSERT_EQ(lot(mixte), 0);
    const Lignes mixteSeul = sortie();
    auto abime = [](Lignes l, const std::function<void(Lignes&)>& f) {
        f(l);
        return l;
    };
    const struct {
        const char* nom;
        std::vector<Lignes> enregistrements;
        size_t abime;
        const char* titre;  // of the damaged record
    } cas[] = {
        {"a decimal comma in the span, second of three",
         {acier, abime(mixte, [](Lignes& l) { l[3] = "6,5"; }), acier}, 1, "Composite"},
        {"a number line too many after the span, second of three",
         {acier, abime(mixte, [](Lignes& l) { l.insert(l.begin() + 4, "6"); }), acier}, 1,
         "Composite"},
        {"a blank line after the title, first of three",
         {abime(acier, [](Lignes& l) { l.insert(l.begin() + 1, ""); }), mixte, acier}, 0, "Steel"},
        {"the title missing, last of three",
         {acier, mixte, abime(acier, [](Lignes& l) { l.erase(l.begin()); })}, 2, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Lignes lignes;
        for (const Lignes& e : c.enregistrements)
            lignes = plus(lignes, e);
        EXPECT_EQ(lot(lignes), 1);
        const Lignes s = sortie();
        ASSERT_EQ(s.size(), c.enregistrements.size() * LignesParEnregistrement);
        for (size_t k = 0; k < c.enregistrements.size(); ++k) {
            const Lignes rangs(s.begin() + k * LignesParEnregistrement,
                               s.begin() + (k + 1) * LignesParEnregistrement);
            if (k == c.abime) {
                EXPECT_EQ(rangs[0], c.titre);
                EXPECT_EQ(rangs[1], m0("-2"));
            } else {
                EXPECT_EQ(rangs, c.enregistrements[k][1] == "1" ? acierSeul : mixteSeul) << k;
            }
        }
    }
}

// In a file of LF line ends, a record whose lines end with lone CRs is one
// line (a lone CR is a character of its line), joined to the next title
// when its last line ends with a CR too: the batch stops naming that line,
// with a non-zero exit, after designing the records before it as alone; the
// windows' "The project VDX could not be read" follows it no more. Once it
// ended 0 with a record missing, or refused the record before it.
TEST_F(BatchMode, ARecordOfLinesEndedByLoneCrsStopsTheBatchNamingItsLine) {
    const std::vector<std::string> acier = enregistrement("Steel", "1", "S235");
    ASSERT_EQ(lot(acier), 0);
    const std::vector<std::string> seul = sortie();
    std::string lf, cr;
    for (const std::string& l : acier) {
        lf += l + "\n";
        cr += l + "\r";
    }
    const std::string crLf = cr.substr(0, cr.size() - 1) + "\n";
    const struct {
        const char* nom;
        std::string octets;
        size_t avant;  // the records designed before it
    } cas[] = {
        {"record 2 of 3", lf + cr + lf, 1},
        {"record 3 of 3", lf + lf + cr, 2},
        {"record 2 of 4, its last line ended by the LF", lf + crLf + lf + lf, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        writeAllBytes((installation / "VDX_IN.TXT").string(), c.octets);
        EXPECT_EQ(zel({"/AUTO"}), 1);
        const std::vector<std::string> s = sortie();
        ASSERT_EQ(s.size(), c.avant * LignesParEnregistrement);
        for (size_t k = 0; k < c.avant; ++k)
            EXPECT_EQ(std::vector<std::string>(s.begin() + k * LignesParEnregistrement,
                                               s.begin() + (k + 1) * LignesParEnregistrement),
                      seul);
        const std::vector<std::string> e = erreurs();
        ASSERT_GE(e.size(), 1u);
        EXPECT_EQ(e.back(),
                  "Orvelle: [LireVDX]:Record " + std::to_string(c.avant + 1) + " (Steel) of " +
                      (installation / "VDX_IN.TXT").string() + ", line " +
                      std::to_string(21 * c.avant + 1) +
                      " holds the lines of a record ended by lone CRs (carriage returns without "
                      "a line feed) in a file whose lines end with LF; save the file with one "
                      "kind of line end. The batch stops at this line");
    }
}

TEST_F(BatchMode, ARecordGivesTheSameOutputAloneAndAfterAnother) {
    const std::vector<std::string> acier = enregistrement("Steel", "1", "S235");
    EXPECT_EQ(lot(acier), 0);
    const std::vector<std::string> seul = sortie();
    verifierAcier(seul, "Steel");
    EXPECT_TRUE(erreurs().empty());

    EXPECT_EQ(lot(plus(enregistrement("Composite", "2", "S355"), acier)), 0);
    const std::vector<std::string> s = sortie();
    ASSERT_EQ(s.size(), 2u * LignesParEnregistrement);
    EXPECT_EQ(s[6], m0("100"));  // the composite record's stud
    EXPECT_EQ(std::vector<std::string>(s.begin() + LignesParEnregistrement, s.end()), seul);
}

TEST_F(BatchMode, BlankLinesAtTheEndOfTheFileAreNoRecord) {
    EXPECT_EQ(lot(plus(enregistrement("Steel", "1", "S235"), {"", "   ", ""})), 0);
    const std::vector<std::string> s = sortie();
    ASSERT_EQ(s.size(), 1u * LignesParEnregistrement);
    verifierAcier(s, "Steel");
    EXPECT_FALSE(fs::exists(installation / "VDX_OUT_0002.ZEL"));
    EXPECT_TRUE(erreurs().empty()) << testing::PrintToString(erreurs());
}

TEST_F(BatchMode, TheBendingRatioFollowsTheGradeOfTheRecord) {
    // One class-1 profile, one load: M_c,Rd = W_pl fy / gamma_M0 (EN 1993-1-1
    // 6.2.5), so the ratios stand as 355 / 235 (fy up to 40 mm, Table 3.1).
    const std::string charges = "500,300,1500,75";
    EXPECT_EQ(lot(plus(enregistrement("S235", "1", "S235", charges),
                       enregistrement("S355", "1", "S355", charges))),
              0);
    const std::vector<std::string> s = sortie();
    ASSERT_EQ(s.size(), 2u * LignesParEnregistrement);
    const double r235 = colonne(s[8], 1), r355 = colonne(s[8 + LignesParEnregistrement], 1);
    // q_d = 1.35 (0.414 + 5 + 3) + 1.5 x 15 = 33.8589 daN/cm, M_Ed = 1523650
    // daN.cm, 1.0318 M_c,Rd in S235: bending and bending with shear above 1.
    EXPECT_NEAR(r235, 1.032, 0.002);
    EXPECT_NEAR(r235 / r355, 355.0 / 235.0, 0.003);
    EXPECT_EQ(s[1], m0("2"));
    EXPECT_EQ(s[1 + LignesParEnregistrement], m0("0"));
}

TEST_F(BatchMode, EveryRecordGoesThroughTheDataCheckAndARefusedOneGetsMinusTwo) {
    // Spans no beam can have: -6 m, 99999 m (beyond the 40 m of the check)
    // and, on a composite beam, 0; a composite beam with no available width
    // (once a division by zero that ended the batch); the last record is
    // computed as ever.
    std::vector<std::string> negatif = enregistrement("Negative", "1", "S235");
    negatif[3] = "-6";
    std::vector<std::string> long_ = enregistrement("Long", "1", "S235");
    long_[3] = "99999";
    std::vector<std::string> nul = enregistrement("Zero", "2", "S355");
    nul[3] = "0";
    std::vector<std::string> sansLargeur = enregistrement("No width", "2", "S355");
    sansLargeur[4] = "0";
    EXPECT_EQ(lot(plus(plus(plus(plus(negatif, long_), nul), sansLargeur),
                       enregistrement("Steel", "1", "S235"))),
              1);
    const std::vector<std::string> s = sortie();
    ASSERT_EQ(s.size(), 5u * LignesParEnregistrement);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(s[r * LignesParEnregistrement + 1], m0("-2")) << s[r * LignesParEnregistrement];
        for (int i = 14; i < 19; ++i)  // no deflection of a beam never computed
            EXPECT_EQ(colonne(s[r * LignesParEnregistrement + i], 0), 0) << s[r * LignesParEnregistrement];
    }
    verifierAcier(std::vector<std::string>(s.begin() + 4 * LignesParEnregistrement, s.end()), "Steel");
    // Spans a project file cannot hold: no project saved; the width of 0 is
    // one it holds, to be put right in its dialog.
    const struct {
        const char* titre;
        bool refuse;
    } cas[] = {{"Negative", true}, {"Long", true}, {"Zero", true}, {"No width", true},
               {"Steel", false}};
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
    for (size_t k : {1, 2, 3})
        EXPECT_FALSE(fs::exists(installation / nomProjet(k))) << k;
    EXPECT_TRUE(fs::exists(installation / nomProjet(4)));
    int refus = 0;
    for (const std::string& ligne : erreurs())
        refus += ligne.starts_with("Orvelle: Main span out of range");
    EXPECT_EQ(refus, 3);
    EXPECT_TRUE(ligneNonCalcule(2, "Long").starts_with("Main span out of range"))
        << ligneNonCalcule(2, "Long");
}

// The general-parameters dialog and the project reader admit available
// widths up to 20 m: a record with 25 m, steel or composite, gets -2 with the
// range it broke, and the batch goes on; 20 m is computed.
TEST_F(BatchMode, AnAvailableWidthBeyondTwentyMetresGetsMinusTwoAndTheBatchGoesOn) {
    const struct {
        const char* titre;
        const char* type;
        const char* largeur;  // m, each side
        bool refuse;
    } cas[] = {{"Steel 25 m", "1", "25", true},
               {"Composite 25 m", "2", "25", true},
               {"Steel 20 m", "1", "20", false},
               {"Composite 20 m", "2", "20", false}};
    std::vector<std::string> lignes;
    for (const auto& c : cas) {
        std::vector<std::string> r = enregistrement(c.titre, c.type, c.type[0] == '1' ? "S235" : "S355");
        r[4] = c.largeur;
        lignes = plus(lignes, r);
    }
    EXPECT_EQ(lot(lignes), 1);
    const std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    // The effective width of the composite beam of 20 m: 2 min(600 / 8, 1.2 / 2 m)
    // cm at mid-span (EN 1994-1-1 5.4.1.2), as with 1.5 m.
    EXPECT_EQ(s[3 * LignesParEnregistrement + 4], m3("120.000"));
    // The width named as the dialog labels it, with the value found, in the
    // display unit of length (mm).
    const std::string refus = "Orvelle: The available and participating slab widths do not suit "
                              "the widths of the section: L1 = 25000 mm (0 mm - 20000 mm)";
    int n = 0;
    for (const std::string& ligne : erreurs())
        n += ligne == refus;
    EXPECT_EQ(n, 2) << testing::PrintToString(erreurs());
    // A project file holds available widths up to 20 m: the refused records
    // save none.
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
    for (size_t k : {1, 2})
        EXPECT_FALSE(fs::exists(installation / nomProjet(k))) << k;
}

// Values a project file cannot hold (the reader's bounds: loads within
// 1E+07 daN/cm or daN/cm2, a rib pitch no narrower than the wider rib): the
// record gets -2 with the range it broke, and the batch goes on. G1 of
// 2E+09 daN/m is 2E+07 daN/cm; Q of 1.5E+09 daN/m is 1.5E+07 daN/cm; the
// construction load of 2E+11 daN/m over the mean available width of 150 cm
// is 1.3E+07 daN/cm2; a pitch of 90 mm is narrower than the rib of 101 mm.
TEST_F(BatchMode, ValuesAProjectFileCannotHoldGetMinusTwoAndTheBatchGoesOn) {
    const struct {
        const char* titre;
        const char* type;
        const char* charges;  // G1, G2, Q, construction load, daN/m
        const char* bac;      // b1, b2, e, h, mm
        bool refuse;
    } cas[] = {{"Steel G1", "1", "2000000000,300,800,75", "62,101,207,58", true},
               {"Composite Q", "2", "500,300,1500000000,75", "62,101,207,58", true},
               {"Composite construction", "2", "500,300,800,200000000000", "62,101,207,58", true},
               {"Steel narrow pitch", "1", "500,300,800,75", "62,101,90,58", true},
               {"Steel pitch of the rib", "1", "500,300,800,75", "62,101,101,58", false},
               // At the bounds: G1 of 1E+09 daN/m is 1E+07 daN/cm; 1.5E+11 daN/m
               // over 150 cm is 1.5E+09 daN/cm / 150 cm = 1E+07 daN/cm2, which
               // passes the data check but fails the construction-stage analysis.
               {"Steel G1 at the bound", "1", "1000000000,300,800,75", "62,101,207,58", false},
               {"Composite construction at the bound", "2", "500,300,800,150000000000",
                "62,101,207,58", true},
               {"Steel", "1", "500,300,800,75", "62,101,207,58", false}};
    std::vector<std::string> lignes;
    for (const auto& c : cas) {
        std::vector<std::string> r =
            enregistrement(c.titre, c.type, c.type[0] == '1' ? "S235" : "S355", c.charges);
        r[13] = c.bac;
        lignes = plus(lignes, r);
    }
    EXPECT_EQ(lot(lignes), 1);
    const std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    verifierAcier(std::vector<std::string>(s.end() - LignesParEnregistrement, s.end()), "Steel");
    // Every record computed is saved as a project that opens again.
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
    const std::string charge = " (-10000000 - 10000000 daN - daN/cm - daN/cm2)";
    const std::vector<std::string> attendus = {
        "Orvelle: Incorrect value: 1" + charge, "Orvelle: Incorrect value: 2" + charge,
        "Orvelle: Incorrect value: 1.333333E+07 daN/cm2" + charge,
        "Orvelle: Deck geometry outside the scope of the design rules (e : 101 mm - 1000 mm)"};
    const std::vector<std::string> e = erreurs();
    for (const std::string& ligne : attendus)
        EXPECT_EQ(std::count(e.begin(), e.end(), ligne), 1) << ligne << testing::PrintToString(e);
    // The records at the bounds pass the data check: the construction load
    // of 1E+07 daN/cm2 only fails the analysis of its stage.
    EXPECT_EQ(std::count_if(e.begin(), e.end(),
                            [](const std::string& l) { return l.starts_with("Orvelle: Incorrect value"); }),
              3)
        << testing::PrintToString(e);
    EXPECT_NE(std::find(e.begin(), e.end(),
                        "Orvelle: The global analysis of the construction stage failed: a node "
                        "of the beam turns by more than 1 rad, the section is far too flexible "
                        "for its span and loads. The calculation is stopped."),
              e.end())
        << testing::PrintToString(e);
}

// The design moment of the final stage in the note of a project file.
double momentFinal(const std::string& texte) {
    const std::string repere = "M\\-Ed,max\\=(+) =\\D23";
    const size_t at = texte.rfind(repere);
    if (at == std::string::npos)
        return std::nan("");
    return std::stod(texte.substr(at + repere.size()));
}

// Records of every kind, sound and damaged, through the batch; then every
// project it saved opened again. A designed one, designed again by "/AUTO:",
// carries the loads of its record: M_Ed = (1.35 (g + G1 + G2) + 1.5 Q) L^2 / 8
// (EN 1990 6.10), for record 1 of the shipped file (IPE 360 over 6 m, G1 6 and
// Q 12 kN/m, g = 72.73 cm2 x 0.785 x 0.981 = 56.0 daN/m) 26.856 x 36 / 8 =
// 120.85 kN.m, for the IPE 300 records (g 0.414, G1 5, G2 3, Q 8 kN/m)
// 23.3589 x 36 / 8 = 105.12 kN.m. Its frequency under G in the batch output
// counts g: 5 L^4 / (384 E I) = 0.49390 mm per kN/m (Iy 16270 cm4), f =
// (pi / 2) sqrt(5 x 9810 / (384 x 6.56 x 0.49390 mm)) = 9.863 Hz. A record not
// designed gets -2 and a line naming it and why, and its data are saved only
// where they open again; none of a record that makes no beam.
TEST_F(BatchMode, EverySavedProjectOpensAgainWithTheLoadsOfItsRecord) {
    const std::vector<std::string> livre =
        readTextLines((installation / "examples" / "VDX_IN.TXT").string());
    ASSERT_EQ(livre.size(), 2u * 21);
    struct Cas {
        std::string titre;
        std::vector<std::string> lignes;
        bool refuse;
        double M;             // kN.m, when designed
        const char* pourquoi;  // how the reason begins, when refused
    };
    auto avec = [](const char* titre, const char* type, size_t champ, const char* valeur) {
        std::vector<std::string> r = enregistrement(titre, type, type[0] == '1' ? "S235" : "S355");
        if (champ > 0)
            r[champ] = valeur;
        return r;
    };
    // The example's record n (0 its steel beam, 1 its composite beam) under
    // `titre`, with `texte` on its lines `lignes` (9 the concrete class, 11
    // the deck name, 15 the studs); refused when `pourquoi` is given.
    auto commeExemple = [&livre](const char* titre, size_t n, const std::vector<size_t>& lignes,
                                 const char* texte, const char* pourquoi = "") {
        std::vector<std::string> r(livre.begin() + 21 * static_cast<long>(n),
                                   livre.begin() + 21 * static_cast<long>(n + 1));
        r[0] = titre;
        for (size_t l : lignes)
            r[l] = texte;
        return Cas{titre, r, *pourquoi != '\0', 0, pourquoi};
    };
    const Cas cas[] = {
        {livre[0], {livre.begin(), livre.begin() + 21}, false, 120.85, ""},
        {"Steel", avec("Steel", "1", 0, ""), false, 105.12, ""},
        {"Composite", avec("Composite", "2", 0, ""), false, 105.12, ""},
        {"No concrete", avec("No concrete", "2", 9, ""), true, 0, "Concrete class"},
        {"Long", avec("Long", "1", 3, "99999"), true, 0, "Main span out of range"},
        {"Factor", avec("Factor", "2", 20, "0.99,1.5,1.0,1.0,1.5,1.25,1.0"), true, 0,
         "Partial safety factor out of range"},
        {"IPE 9999", avec("IPE 9999", "1", 7, "IPE 9999"), true, 0, "Profile IPE 9999 not found"},
        {"Studs 25", avec("Studs 25", "2", 15, "2 PHI 25/1 ONDE"), true, 0, "No stud of 25 mm"},
        {"Type 3", avec("Type 3", "3", 0, ""), true, 0, "Beam type 3"},
        // In the language of the run.
        {"Encased", avec("Encased", "2", 2, "2"), true, 0,
         "Partially encased beam - outside the scope of the batch calculation"},
        // Once designed and saved as a project that would not open again.
        {"Deck name", avec("Deck name", "1", 11, "Deck\x1b" "60"), true, 0,
         "Deck name \"Deck?60\": a text without control characters was expected"},
        // Once a row of studs every rib, where the record gives one and a half.
        {"Studs 1,5", avec("Studs 1,5", "2", 15, "2 PHI 19/1,5 ONDE"), true, 0,
         "Studs \"2 PHI 19/1,5 ONDE\": rows PHI diameter/factor ONDE"},
        // A steel beam uses neither the concrete class, the deck name nor the
        // studs of its record: with what a tool writes there for "not used",
        // on one of these lines or on all three, next to steel and composite
        // records, the record is designed as its twin (the example's record,
        // "Example 1"), its project the twin's, the deck named as written.
        // Once "-", "none", "0", "C25" or "C20" on the concrete line was
        // designed and saved as a project that would not open again. A
        // composite beam uses all three: its deck is named as written, a
        // concrete line without a class is refused by the data check.
        commeExemple("Like example 1, concrete -", 0, {9}, "-"),
        commeExemple("Like example 1, concrete none", 0, {9}, "none"),
        commeExemple("Like example 1, concrete 0", 0, {9}, "0"),
        commeExemple("Like example 3", 1, {}, ""),
        commeExemple("Like example 1, concrete C25", 0, {9}, "C25"),
        commeExemple("Like example 1, concrete C20", 0, {9}, "C20"),
        commeExemple("Like example 1, concrete empty", 0, {9}, ""),
        commeExemple("Like example 3, deck -", 1, {11}, "-"),
        commeExemple("Like example 1, deck -", 0, {11}, "-"),
        commeExemple("Like example 1, deck none", 0, {11}, "none"),
        commeExemple("Like example 1, deck 0", 0, {11}, "0"),
        commeExemple("Like example 1, deck empty", 0, {11}, ""),
        commeExemple("Like example 3, concrete -", 1, {9}, "-",
                     "Concrete class of the slab not recognised: '-'"),
        commeExemple("Like example 1, studs none", 0, {15}, "none"),
        commeExemple("Like example 1, studs 0", 0, {15}, "0"),
        commeExemple("Like example 1, studs empty", 0, {15}, ""),
        commeExemple("Like example 1, studs C25", 0, {15}, "C25"),
        commeExemple("Like example 1, all three -", 0, {9, 11, 15}, "-"),
        commeExemple("Like example 1, all three none", 0, {9, 11, 15}, "none"),
        commeExemple("Like example 1, all three empty", 0, {9, 11, 15}, ""),
    };
    std::vector<std::string> lignes;
    for (const Cas& c : cas)
        lignes = plus(lignes, c.lignes);
    // A project of an earlier batch never passes for that of a record
    // that saves none.
    writeTextLines((installation / nomProjet(5)).string(), {"an earlier batch"});
    EXPECT_EQ(lot(lignes), 1);
    const std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
    EXPECT_NEAR(colonne(s[19], 0), 9.863, 0.01);
    // Only the record refused by the data check alone is saved: the project
    // file holds any concrete class text, to be put right in its dialog, with
    // the loads of its record.
    for (size_t i = 3; i < std::size(cas); ++i)
        EXPECT_EQ(fs::exists(installation / nomProjet(i + 1)), !cas[i].refuse || i == 3)
            << cas[i].titre;
    ProjectData sansBeton;
    ASSERT_TRUE(rouvrir(4, &sansBeton));
    // The file writes the surface load to 1E-06 daN/cm2 (0.033333).
    EXPECT_NEAR(sansBeton.Chargements[1].ChargesSurfaciques(1, 1) * 150, 5, 1e-4);
    EXPECT_FLOAT_EQ(sansBeton.Chargements[1].QoLineiques(1, 2), 3);
    EXPECT_FLOAT_EQ(sansBeton.Chargements[2].QoLineiques(1, 1), 8);
    for (size_t i = 3; i < std::size(cas); ++i)
        EXPECT_TRUE(ligneNonCalcule(i + 1, cas[i].titre).starts_with(cas[i].pourquoi))
            << ligneNonCalcule(i + 1, cas[i].titre);

    // Each record laid as an example's with other texts on its unused lines:
    // its output record and its project those of its twin, with the deck
    // named as written (in the project and in the note's echo of it).
    const auto commeLeJumeau = [&](size_t i, const std::vector<std::string>& lignes,
                                   size_t jumeau, const std::vector<std::string>& jumelles) {
        SCOPED_TRACE(cas[i].titre);
        ASSERT_EQ(lignes.size(), jumelles.size());
        const std::string& bac = cas[i].lignes[11];
        for (size_t l = 0; l < lignes.size(); ++l)
            EXPECT_EQ(lignes[l], replaceFirst(jumelles[l], cas[jumeau].lignes[11], bac))
                << "line " << l + 1;
    };
    // The twins: the example's steel record (record 1), its composite one.
    const auto exemple3 = std::find_if(std::begin(cas), std::end(cas),
                                       [](const Cas& c) { return c.titre == "Like example 3"; });
    ASSERT_NE(exemple3, std::end(cas));
    const auto jumeauDe = [&](size_t i) -> size_t {
        return cas[i].lignes[1] == "1" ? 0 : static_cast<size_t>(exemple3 - std::begin(cas));
    };
    const auto projetSauve = [&](size_t i) {
        return readTextLines((installation / nomProjet(i + 1)).string());
    };
    // The rows of output record i after its title.
    const auto lignesSortie = [&s](size_t i) {
        const auto debut = s.begin() + static_cast<long>(i) * LignesParEnregistrement;
        return std::vector<std::string>(debut + 1, debut + LignesParEnregistrement);
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        if (!cas[i].titre.starts_with("Like example") || cas[i].refuse)
            continue;
        const size_t j = jumeauDe(i);
        EXPECT_EQ(lignesSortie(i), lignesSortie(j)) << cas[i].titre;
        commeLeJumeau(i, projetSauve(i), j, projetSauve(j));
    }

    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(cas[i].titre);
        const fs::path projet = installation / nomProjet(i + 1);
        EXPECT_EQ(zel({"/AUTO:" + projet.string()}), 0) << testing::PrintToString(erreurs());
        EXPECT_NEAR(momentFinal(contenu(projet)), cas[i].M, 0.011);
    }
    // Designed again by "/AUTO:", the steel record with "-" on all three
    // unused lines gives the note of the example's record designed again.
    const size_t tousTirets = std::size(cas) - 3;
    ASSERT_EQ(cas[tousTirets].titre, "Like example 1, all three -");
    EXPECT_EQ(zel({"/AUTO:" + (installation / nomProjet(tousTirets + 1)).string()}), 0)
        << testing::PrintToString(erreurs());
    commeLeJumeau(tousTirets, projetSauve(tousTirets), 0, projetSauve(0));
}

// A number beyond a Double in a record, as in one field or in the stud
// description, once stopped the batch ("line 4: Overflow"): the record gets
// -2 naming the field, its output record names its own profile, and the
// batch goes on.
TEST_F(BatchMode, ANumberBeyondADoubleGetsMinusTwoAndTheBatchGoesOn) {
    std::vector<std::string> portee = enregistrement("Span", "1", "S235");
    portee[3] = "1E+400";
    portee[7] = "IPE 360";
    std::vector<std::string> goujons = enregistrement("Studs", "2", "S355");
    goujons[15] = "1 PHI 19/1E+400 ONDE";
    const struct {
        const char* titre;
        bool refuse;
        const char* pourquoi;
    } cas[] = {{"Span", true, "Span 1E+400: a number within 3.4E+38 was expected; no project saved"},
               {"Studs", true,
                "Stud spacing 1E+400: a number within 3.4E+38 was expected; no project saved"},
               {"Steel", false, ""}};
    EXPECT_EQ(lot(plus(plus(portee, goujons), enregistrement("Steel", "1", "S235"))), 1);
    const std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    EXPECT_EQ(s[2], "IPE 360");
    EXPECT_EQ(s[3], m3("0.000") + m3("0.000"));
    verifierAcier(std::vector<std::string>(s.end() - LignesParEnregistrement, s.end()), "Steel");
    for (size_t k : {1, 2})
        EXPECT_TRUE(ligneNonCalcule(k, cas[k - 1].titre).starts_with(cas[k - 1].pourquoi))
            << ligneNonCalcule(k, cas[k - 1].titre);
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
}

// The projects of an earlier batch (5 records) are gone once this batch has
// replaced the output file that named them, whether it stops early or has
// fewer records: no VDX_OUT_<k>.ZEL stays that this run did not write. Files
// of other names, a folder, and what a link of that name points to outside
// the folder stay untouched.
TEST_F(BatchMode, NoProjectOfAnEarlierBatchStaysBesideThisRunsOutput) {
    const std::vector<std::string> acier = enregistrement("Steel", "1", "S235");
    std::vector<std::string> refuse = enregistrement("Bad", "1", "S235");
    refuse[3] = "abc";
    const std::vector<std::string> coupe(acier.begin(), acier.begin() + 10);
    const struct {
        const char* nom;
        std::vector<std::string> lignes;
        bool sansSections;  // SECTION.DBB missing: the batch stops on record 1
        size_t ecrits;      // VDX_OUT_0001 ... of this run
    } cas[] = {{"a refused second record", plus(acier, refuse), false, 1},
               {"the file ending inside the second record", plus(acier, coupe), false, 1},
               {"no section catalogue", plus(acier, acier), true, 0},
               {"two records", plus(acier, acier), false, 2}};
    const std::string ancien = "an earlier batch";
    const fs::path dehors = home / "outside.ZEL";
    const std::vector<std::string> autres = {"VDX_OUT_0006.ZEL.bak", "VDX_OUT_06.ZEL",
                                             "VDX_OUT_00006.ZEL",    "vdx_out_0007.zel",
                                             "VDX_OUT_0008.TXT",     "VDX_OUT_0000.ZEL"};
    const fs::path sections = installation / "SECTION.DBB";
    const std::vector<uint8_t> catalogue = readAllBytes(sections.string());
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        for (size_t k = 1; k <= 5; ++k)
            writeTextLines((installation / nomProjet(k)).string(), {ancien});
        for (const std::string& nom : autres)
            writeTextLines((installation / nom).string(), {ancien});
        fs::create_directories(installation / "VDX_OUT_0009.ZEL");
        writeTextLines(dehors.string(), {ancien});
        fs::remove(installation / "VDX_OUT_0010.ZEL");
        fs::create_symlink(dehors, installation / "VDX_OUT_0010.ZEL");
        if (c.sansSections)
            fs::remove(sections);
        EXPECT_EQ(lot(c.lignes), c.ecrits == 2 ? 0 : 1);
        if (c.sansSections)
            writeAllBytes(sections.string(), catalogue);
        for (size_t k = 1; k <= 5; ++k) {
            const fs::path f = installation / nomProjet(k);
            EXPECT_EQ(fs::exists(f), k <= c.ecrits) << f;
            if (k <= c.ecrits) {
                EXPECT_TRUE(rouvrir(k)) << f;
            }
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(installation / "VDX_OUT_0010.ZEL")));
        EXPECT_EQ(readTextLines(dehors.string()), std::vector<std::string>{ancien});
        EXPECT_TRUE(fs::is_directory(installation / "VDX_OUT_0009.ZEL"));
        for (const std::string& nom : autres)
            EXPECT_EQ(readTextLines((installation / nom).string()), std::vector<std::string>{ancien})
                << nom;
    }
}

// A batch started in a folder where another runs (here the test holds the
// folder's lock, as that batch would) exits 1 naming the folder and leaves
// the other's input, output and projects as they are. Once both exited 0,
// the second replacing the output and removing the projects of the first
// while it went on writing its own.
TEST_F(BatchMode, ABatchIsRefusedInAFolderWhereAnotherRuns) {
    const std::vector<std::string> entree = enregistrement("Steel", "1", "S235");
    const std::vector<std::string> autre = {"the other batch's"};
    writeTextLines((installation / "VDX_IN.TXT").string(), entree);
    writeTextLines((installation / "VDX_OUT.TXT").string(), autre);
    writeTextLines((installation / nomProjet(1)).string(), autre);
    const essai::VerrouLot verrou(installation.string() + "/");
    ASSERT_TRUE(verrou.tenu);
    EXPECT_EQ(zel({"/AUTO"}), 1);
    EXPECT_EQ(erreurs(), std::vector<std::string>{
                             "Orvelle: Another batch is running in the folder " +
                             installation.string() +
                             "/: this batch does not start, so that neither writes over the "
                             "other's output and projects. Nothing is done."});
    EXPECT_EQ(readTextLines((installation / "VDX_IN.TXT").string()), entree);
    EXPECT_EQ(sortie(), autre);
    EXPECT_EQ(readTextLines((installation / nomProjet(1)).string()), autre);
    EXPECT_FALSE(fs::exists(installation / nomProjet(2)));
}

// A steel record of which no beam is made (cut short after its deck
// dimensions, the next title following; a letter in its loads; cut short
// after its profile, the file ending inside it), after a composite or a
// steel record, gets -2 under its own title with no effective width, studs,
// stud height or connection (0, as a steel beam's), never those of the
// composite beam of a new project (150 cm, 29 studs); the records around it
// are designed as alone and saved, and none of it is.
TEST_F(BatchMode, ASteelRecordOfWhichNoBeamIsMadeReportsNoConnection) {
    using Lignes = std::vector<std::string>;
    const Lignes mixte = enregistrement("Composite", "2", "S355"),
                 acier = enregistrement("Steel", "1", "S235");
    Lignes dimensions(acier.begin(), acier.begin() + 14), lettre = acier,
        profil(acier.begin(), acier.begin() + 8);
    dimensions[0] = "Cut after its deck dimensions";
    lettre[0] = "A letter in its loads";
    lettre[19] = "500,300,80x,75";
    profil[0] = "Cut after its profile";
    const struct {
        std::string titre;
        bool refuse;
    } cas[] = {{"Composite", false}, {dimensions[0], true}, {"Steel", false},
               {lettre[0], true},    {"Composite", false},  {profil[0], true}};
    EXPECT_EQ(lot(plus(plus(plus(mixte, dimensions), plus(acier, lettre)), plus(mixte, profil))),
              1);
    const Lignes s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    // Rows a to b (from 1) of record k (from 0).
    auto rangs = [&](size_t k, size_t a = 1, size_t b = LignesParEnregistrement) {
        const auto debut = s.begin() + static_cast<long>(k * LignesParEnregistrement);
        return Lignes(debut + static_cast<long>(a - 1), debut + static_cast<long>(b));
    };
    for (const size_t k : {1, 3, 5})
        EXPECT_EQ(rangs(k, 5, 8), (Lignes{m3("0.000"), m0("0"), m0("0"), m3("0.000")}))
            << cas[k].titre;
    verifierAcier(rangs(2), "Steel");
    // The composite record, first as alone: its effective width 2 min(600 / 8,
    // 60) cm at mid-span (EN 1994-1-1 5.4.1.2), 29 rows of two studs in the
    // ribs of 207 mm, the 100 mm stud that fits under 120 - 15 mm.
    EXPECT_EQ(rangs(0, 5, 7), (Lignes{m3("120.000"), m0("58"), m0("100")}));
    EXPECT_EQ(rangs(4), rangs(0));
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
}

// The section catalogue of a batch test: IPE 300 of EN 10365 and an IPE 330
// stored 6000 mm deep (EN 10365: 330 mm), which no project file holds.
void ecrireSectionsEndommagees(const fs::path& chemin) {
    BinaryWriter w;
    w.writeString("IPE", 16);
    w.writeLong(2);
    const std::pair<const char*, std::array<float, 5>> entrees[] = {
        {"IPE*300", {300, 150, 7.1f, 10.7f, 15}}, {"IPE*330", {6000, 160, 7.5f, 11.5f, 18}}};
    for (const auto& [nom, mm] : entrees) {
        w.writeString(nom, 20);
        for (float v : mm)
            w.writeSingle(v);
    }
    w.writeString("", 16);
    w.save(chemin.string());
}

// A damaged catalogue value (a profile 6000 mm deep, a stud line of 600 mm)
// was computed, and its project saved where no program opens it again: the
// record that takes it gets -2 with the reason, the batch goes on, and every
// project saved for a computed record opens again.
TEST_F(BatchMode, ADamagedCatalogueValueGivesItsRecordMinusTwoAndTheBatchGoesOn) {
    ecrireSectionsEndommagees(installation / "SECTION.DBB");
    const struct {
        const char* titre;
        const char* type;
        const char* profil;
        bool refuse;
    } profils[] = {{"Steel IPE 330", "1", "IPE 330", true},
                   {"Composite IPE 330", "2", "IPE 330", true},
                   {"Steel", "1", "IPE 300", false},
                   {"Composite", "2", "IPE 300", false}};
    std::vector<std::string> lignes;
    for (const auto& c : profils) {
        std::vector<std::string> r = enregistrement(c.titre, c.type, c.type[0] == '1' ? "S235" : "S355");
        r[7] = c.profil;
        lignes = plus(lignes, r);
    }
    EXPECT_EQ(lot(lignes), 1);
    std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, profils));
    verifierAcier(std::vector<std::string>(s.begin() + 2 * LignesParEnregistrement, s.end()), "Steel");
    const std::string section = "Orvelle: [LireBDSections]:" + (installation / "SECTION.DBB").string() +
                                ", IPE 330: a section depth or width from 0 to 500 cm was expected, not 600";
    std::vector<std::string> e = erreurs();
    EXPECT_EQ(std::count(e.begin(), e.end(), section), 2) << testing::PrintToString(e);
    // The refused records' projects, saved without the damaged dimensions,
    // open too.
    for (size_t k : {1, 2, 3, 4})
        EXPECT_TRUE(rouvrir(k)) << k;

    // A stud of 600 mm: the composite record whose slab it fits in would
    // take it and gets -2; under a slab of 12 cm it is too tall to be taken
    // and the record takes its stud from the good lines; a steel record takes
    // no stud.
    const fs::path goujons = dossier.catalogues / "GOUJON.DB";
    std::vector<std::string> catalogue = readTextLines(goujons.string());
    catalogue.push_back("SD 19x600,600,19,32,10,350,450");
    writeTextLines(goujons.string(), catalogue);
    const struct {
        const char* titre;
        const char* type;
        const char* dalle;  // cm
        bool refuse;
    } goujonsCas[] = {{"Composite 80 cm", "2", "80", true},
                      {"Composite", "2", "12", false},
                      {"Steel", "1", "12", false}};
    lignes.clear();
    for (const auto& c : goujonsCas) {
        std::vector<std::string> r = enregistrement(c.titre, c.type, c.type[0] == '1' ? "S235" : "S355");
        r[8] = c.dalle;
        lignes = plus(lignes, r);
    }
    EXPECT_EQ(lot(lignes), 1);
    s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, goujonsCas));
    verifierAcier(std::vector<std::string>(s.end() - LignesParEnregistrement, s.end()), "Steel");
    e = erreurs();
    const std::string goujon = "Orvelle: [ChoisirGoujon]:" + goujons.string() + ", line " +
                               std::to_string(catalogue.size()) + ": a stud of seven fields";
    EXPECT_EQ(std::count_if(e.begin(), e.end(),
                            [&](const std::string& l) { return l.starts_with(goujon); }),
              1)
        << testing::PrintToString(e);
    for (size_t k : {1, 2, 3})
        EXPECT_TRUE(rouvrir(k)) << k;
}

// A catalogue that cannot be read stops the batch with the file and the
// reason, not as a batch file that could not be read; the records before it
// are reported and saved.
TEST_F(BatchMode, ACatalogueThatCannotBeReadStopsTheBatchNamingTheFile) {
    const struct {
        fs::path catalogue;
        const char* type;  // of the second record, the first to consult it
        const char* procedure;
    } cas[] = {{installation / "SECTION.DBB", "1", "LireBDSections"},
               {dossier.catalogues / "GOUJON.DB", "2", "ChoisirGoujon"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.procedure);
        fs::remove(installation / "VDX_OUT_0001.ZEL");
        fs::remove(installation / "VDX_OUT_0002.ZEL");
        const std::vector<uint8_t> octets = readAllBytes(c.catalogue.string());
        // Every record consults the section catalogue; only a composite one
        // the stud catalogue.
        const std::vector<std::string> premier = enregistrement("Steel", "1", "S235");
        std::vector<std::string> second = enregistrement("Second", c.type, "S355");
        fs::remove(c.catalogue);
        if (c.type[0] == '2') {
            // The stud catalogue only: the steel record before it is computed.
            EXPECT_EQ(lot(plus(premier, second)), 1);
            ASSERT_EQ(sortie().size(), 1u * LignesParEnregistrement);
            verifierAcier(sortie(), "Steel");
            EXPECT_TRUE(rouvrir(1));
        } else {
            EXPECT_EQ(lot(plus(premier, second)), 1);
            EXPECT_TRUE(sortie().empty());
        }
        EXPECT_FALSE(fs::exists(installation / "VDX_OUT_0002.ZEL"));
        const std::vector<std::string> e = erreurs();
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e.back(), "Orvelle: [" + std::string(c.procedure) + "]:File not found (" +
                                c.catalogue.string() + ")");
        for (const std::string& ligne : e)
            EXPECT_EQ(ligne.find("could not be read"), std::string::npos) << ligne;
        writeAllBytes(c.catalogue.string(), octets);
    }
}

TEST_F(BatchMode, AMissingInputFileIsReported) {
    EXPECT_EQ(zel({"/AUTO"}), 1);
    EXPECT_EQ(erreurs(), std::vector<std::string>{"Orvelle: The file " +
                                                  (installation / "VDX_IN.TXT").string() +
                                                  " cannot be found."});
    EXPECT_FALSE(fs::exists(installation / "VDX_OUT.TXT"));
}

// A run in French tells its refusals in French: the missing input, and a
// record whose loads list holds an item too many.
TEST_F(BatchMode, TheMessagesAreInTheLanguageOfTheRun) {
    std::vector<std::string> reglages = readTextLines((parUtilisateur / "WQT365.INI").string());
    std::replace(reglages.begin(), reglages.end(), std::string("Langue=UK"), std::string("Langue=F"));
    writeTextLines((parUtilisateur / "WQT365.INI").string(), reglages);
    EXPECT_EQ(zel({"/AUTO"}), 1);
    EXPECT_EQ(erreurs(), std::vector<std::string>{"Orvelle: Le fichier " +
                                                  (installation / "VDX_IN.TXT").string() +
                                                  " est introuvable."});
    EXPECT_EQ(lot(enregistrement("Trop", "1", "S235", "600,0,1200,0,5")), 1);
    const std::vector<std::string> e = erreurs();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0], "Orvelle: Enregistrement 1 (Trop) non calculé (statut -2) : ligne 20, Loads G1, "
                    "G2, Q, construction load : 4 nombres étaient attendus, 5 trouvés ; aucun "
                    "projet enregistré, l'enregistrement ne forme pas une poutre complète");
}

// Two installations share one per-user folder, whose settings file A's first
// run wrote naming A. B's runs read B's language file and design B's batch;
// A's input, output and projects stay as A's batch left them. Once a run of
// B read A's files and designed A's batch again, as long as A was there.
TEST_F(BatchMode, EachInstallationRunsItsOwnFilesWhateverTheSettingsName) {
    const fs::path b = home / "share-b";
    fs::copy(ZEL_TEST_SHARE_DIR, b, fs::copy_options::recursive);
    const fs::path reglages = parUtilisateur / "WQT365.INI";
    fs::remove(reglages);
    fs::copy_file(installation / "examples" / "VDX_IN.TXT", installation / "VDX_IN.TXT");
    ASSERT_EQ(zel({"/AUTO"}), 0);
    EXPECT_EQ(sortie().size(), 2u * LignesParEnregistrement);
    std::vector<std::string> lignes = readTextLines(reglages.string());
    ASSERT_EQ(lignes.size(), 22u);
    EXPECT_EQ(lignes[1], "RepInstallation=" + installation.string() + "/");
    lignes[4] = "Langue=UK";
    writeTextLines(reglages.string(), lignes);

    // A's message of a missing file, told apart from B's.
    const fs::path messagesA = installation / "ZEL_UK.MSG";
    std::vector<std::string> textes = readTextLines(messagesA.string());
    for (std::string& t : textes)
        if (t.starts_with("FICHIERNONTROUVE"))
            t = "FICHIERNONTROUVE : A cannot find $.";
    writeTextLines(messagesA.string(), textes);
    const auto fichiersA = [&] {
        std::vector<std::pair<std::vector<uint8_t>, fs::file_time_type>> f;
        for (const std::string& nom : test::nomsCommencantPar(installation, {"VDX_"}))
            f.emplace_back(readAllBytes((installation / nom).string()),
                           fs::last_write_time(installation / nom));
        return f;
    };
    const auto avant = fichiersA();
    ASSERT_GE(avant.size(), 4u);  // input, output, two projects and their diagrams

    const std::string absent = (home / "work" / "absent.ZEL").string();
    EXPECT_EQ(test::lancerZel(home, b.string() + "/", {"/AUTO:" + absent}), 1);
    EXPECT_EQ(erreurs(),
              std::vector<std::string>{"Orvelle: The file " + absent + " cannot be found."});

    writeTextLines((b / "VDX_IN.TXT").string(), enregistrement("Steel", "1", "S235"));
    EXPECT_EQ(test::lancerZel(home, b.string() + "/", {"/AUTO"}), 0);
    EXPECT_TRUE(erreurs().empty()) << erreurs().at(0);
    EXPECT_TRUE(fichiersA() == avant);
    ASSERT_TRUE(fs::exists(b / "VDX_OUT.TXT"));
    const std::vector<std::string> s = readTextLines((b / "VDX_OUT.TXT").string());
    ASSERT_EQ(s.size(), static_cast<size_t>(LignesParEnregistrement));
    EXPECT_EQ(s[0], "Steel");
    EXPECT_TRUE(fs::exists(b / nomProjet(1)));
    lignes[1] = "RepInstallation=" + b.string() + "/";
    EXPECT_EQ(readTextLines(reglages.string()), lignes);
}

// An output in the place of which stands a symbolic link replaces the link
// and leaves what it names: a file of the user's elsewhere, or the batch's
// own input. Once the batch wrote into the file linked to, and with a link
// to VDX_IN.TXT replaced its input by its output, with exit status 0.
TEST_F(BatchMode, AnOutputThatIsALinkIsReplacedAndWhatItNamesStays) {
    const fs::path ailleurs = home / "other";
    fs::create_directories(ailleurs);
    const fs::path victime = ailleurs / "victim.txt";
    const std::vector<std::string> entree =
        plus(enregistrement("Composite", "2", "S355"), enregistrement("Steel", "1", "S235"));
    const fs::path cheminEntree = installation / "VDX_IN.TXT";
    struct Cas {
        const char* sortie;   // the output replaced
        fs::path pointeVers;  // as written in the link
    } cas[] = {
        {"VDX_OUT.TXT", victime},
        {"VDX_OUT.TXT", "VDX_IN.TXT"},
        {"VDX_OUT.TXT", "../other/victim.txt"},
        // The diagrams of the composite record beside its project.
        {"VDX_OUT_0001.RST", victime},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.sortie) + " -> " + c.pointeVers.string());
        writeTextLines(victime.string(), {"precious"});
        writeTextLines(cheminEntree.string(), entree);
        const fs::path lien = installation / c.sortie;
        fs::remove(lien);
        fs::create_symlink(c.pointeVers, lien);
        EXPECT_EQ(zel({"/AUTO"}), 0);
        EXPECT_EQ(readTextLines(victime.string()), std::vector<std::string>{"precious"});
        EXPECT_EQ(readTextLines(cheminEntree.string()), entree);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lien)));
        EXPECT_EQ(sortie().size(), 2u * LignesParEnregistrement);
        EXPECT_TRUE(erreurs().empty()) << erreurs().at(0);
    }
    // An input that is a link to the output's own entry would be lost with
    // the first record written: the batch refuses to begin.
    writeTextLines((installation / "VDX_OUT.TXT").string(), entree);
    fs::remove(cheminEntree);
    fs::create_symlink("VDX_OUT.TXT", cheminEntree);
    EXPECT_EQ(zel({"/AUTO"}), 1);
    EXPECT_EQ(readTextLines((installation / "VDX_OUT.TXT").string()), entree);
    const std::vector<std::string> e = erreurs();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_TRUE(e[0].starts_with("Orvelle: The batch input " + cheminEntree.string() +
                                 " is the output file "))
        << e[0];
}

// Without the right to write into the installation folder, the batch files
// are those of the per-user folder: when the input is not there, the user is
// told so, not that the input of the installation folder is missing.
TEST_F(BatchMode, AReadOnlyInstallationFolderIsNamedAsSuch) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    writeTextLines((installation / "VDX_IN.TXT").string(), enregistrement("Steel", "1", "S235"));
    fs::permissions(installation, fs::perms::owner_write, fs::perm_options::remove);
    const int statut = zel({"/AUTO"});
    fs::permissions(installation, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(statut, 1);
    EXPECT_EQ(erreurs(), std::vector<std::string>{
                             "Orvelle: The installation folder " + installation.string() +
                             "/ is read-only: the batch files are read and written in the "
                             "per-user folder " + parUtilisateur.string() +
                             "/, which holds no VDX_IN.TXT."});
    EXPECT_FALSE(fs::exists(parUtilisateur / "VDX_OUT.TXT"));
}


// The shipped batch file with record 1's loads or partial factors continued
// on the next line after a comma gives the output of the file as shipped;
// with a list split short, or a line lost, record 1 gets -2 naming one of
// its own lines and record 2 its own output under its own title. Once record 2 was read
// from record 1's last lines, titled "1.35,1.5,...", and the batch stopped
// "Input past end of file" before the records after it.
TEST_F(BatchMode, ARecordDamagedOverItsLinesNeverCostsTheRecordsAfterIt) {
    const std::vector<std::string> livre =
        readTextLines((installation / "examples" / "VDX_IN.TXT").string());
    ASSERT_EQ(livre.size(), 2u * 21);
    ASSERT_EQ(livre.at(19), "600,0,1200,0");
    ASSERT_EQ(livre.at(20), "1.35,1.5,1.0,1.0,1.5,1.25,1.1");
    EXPECT_EQ(lot(livre), 0);
    const std::vector<std::string> reference = sortie();
    ASSERT_EQ(reference.size(), 2u * LignesParEnregistrement);
    const std::vector<std::string> deuxieme(reference.begin() + LignesParEnregistrement,
                                            reference.end());
    struct Cas {
        const char* nom;
        std::vector<std::string> lignes;  // in the place of lines 20 and 21
        const char* pourquoi;             // how record 1's reason begins; "" designed
    };
    const Cas cas[] = {
        {"loads after a comma", {"600,0,", "1200,0", livre[20]}, ""},
        {"factors after a comma", {livre[19], "1.35,1.5,1.0,", "1.0,1.5,1.25,1.1"}, ""},
        {"loads split short", {"600,0", "1200", livre[20]},
         "line 20, Loads G1, G2, Q, construction load: 4 numbers were expected, 2 found"},
        {"loads after a comma, damaged", {"600,0,", "1200,0 kg", livre[20]},
         "line 20, Loads G1, G2, Q, construction load: 4 numbers were expected, 3 found"},
        // Its own last line: line 21 is record 2's title.
        {"factors lost", {livre[19]},
         "line 20: the record ends here, short of its fields; the next line begins another "
         "record"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> lignes(livre.begin(), livre.begin() + 19);
        lignes.insert(lignes.end(), c.lignes.begin(), c.lignes.end());
        lignes.insert(lignes.end(), livre.begin() + 21, livre.end());
        const bool refuse = *c.pourquoi != '\0';
        EXPECT_EQ(lot(lignes), refuse ? 1 : 0);
        const std::vector<std::string> s = sortie();
        ASSERT_EQ(s.size(), 2u * LignesParEnregistrement);
        if (refuse) {
            EXPECT_EQ(s[0], livre[0]);
            EXPECT_EQ(s[1], m0("-2"));
            EXPECT_TRUE(ligneNonCalcule(1, livre[0]).starts_with(c.pourquoi))
                << ligneNonCalcule(1, livre[0]);
            EXPECT_EQ(std::vector<std::string>(s.begin() + LignesParEnregistrement, s.end()),
                      deuxieme);
            ASSERT_EQ(erreurs().size(), 1u) << testing::PrintToString(erreurs());
        } else {
            EXPECT_EQ(s, reference);
            EXPECT_TRUE(erreurs().empty()) << testing::PrintToString(erreurs());
        }
    }
}

// A batch file in UTF-16 or UTF-32, with or without its byte-order mark, is
// refused naming the file and its encoding, and nothing is written. Once
// every record was refused with a message cut at the first NUL of its title
// ("Record 1 (\xC3\xBF\xC3\xBEG"), and VDX_OUT.TXT held NUL bytes; in
// UTF-32 without its mark, garbled records were refused.
TEST_F(BatchMode, AFileInUtf16OrUtf32IsRefusedNamingItsEncoding) {
    const std::vector<uint8_t> livre =
        readAllBytes((installation / "examples" / "VDX_IN.TXT").string());
    for (const EncodageLarge& encodage : encodagesLarges()) {
        SCOPED_TRACE(encodage.nom() + (encodage.marque ? " with BOM" : ""));
        const fs::path entree = installation / "VDX_IN.TXT";
        writeAllBytes(entree.string(), encodage.octets(livre));
        EXPECT_EQ(zel({"/AUTO"}), 1);
        EXPECT_FALSE(fs::exists(installation / "VDX_OUT.TXT"));
        EXPECT_FALSE(fs::exists(installation / "VDX_OUT_0001.ZEL"));
        EXPECT_EQ(erreurs(),
                  std::vector<std::string>{
                      "Orvelle: [TraitementAutomatique]:Path/File access error: The batch input " +
                      entree.string() + " is written in " + encodage.nom() +
                      ": the batch reads a file in UTF-8 or Windows-1252 (ANSI); save it in one "
                      "of them. Nothing is done."});
    }
}

// The title of each output record is the title line of its input record
// byte for byte, in the input's encoding: Windows-1252 titles come back in
// Windows-1252, UTF-8 ones in UTF-8, for the tool that wrote them to find
// its records. A control character (a NUL, an escape, a DEL) is shown as
// "?", in the message as in the output, and never cuts the message. Once the
// Windows-1252 titles came back in UTF-8, and a NUL cut the message.
TEST_F(BatchMode, TitlesComeBackAsTheInputWritesThem) {
    const std::string cp1252 = "Poutre P1 \x96 \xE9tage 2, fa\xE7""ade (\x8C""uvre n\xB0 7, 100 \x80)";
    const std::string utf8 = "B\xC3\xA2timent \xC2\xAB Les \xC3\x89rables \xC2\xBB \xE2\x80\x93 solive";
    const std::string nul = std::string("Nul\0byte", 8);
    const std::string echappement = "\x1B[31mEscape\x7F";
    auto texte = [](const std::vector<std::string>& lignes) {
        std::string t;
        for (const std::string& l : lignes)
            t += l + "\r\n";
        return t;
    };
    const std::string octets = texte(enregistrement(cp1252, "1", "S235")) +
                               texte(enregistrement(utf8, "1", "S235")) +
                               texte(enregistrement(nul, "x", "S235")) +
                               texte(enregistrement(echappement, "1", "S235"));
    writeAllBytes((installation / "VDX_IN.TXT").string(), octets);
    EXPECT_EQ(zel({"/AUTO"}), 1);
    const std::string ecrit = contenu(installation / "VDX_OUT.TXT");
    EXPECT_EQ(ecrit.find('\0'), std::string::npos);
    EXPECT_EQ(ecrit.find('\x1B'), std::string::npos);
    EXPECT_EQ(ecrit.find('\x7F'), std::string::npos);
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < ecrit.size();) {
        const size_t fin = ecrit.find("\r\n", debut);
        ASSERT_NE(fin, std::string::npos);
        lignes.push_back(ecrit.substr(debut, fin - debut));
        debut = fin + 2;
    }
    ASSERT_EQ(lignes.size(), 4u * LignesParEnregistrement);
    EXPECT_EQ(lignes[0], cp1252);
    EXPECT_EQ(lignes[LignesParEnregistrement], utf8);
    EXPECT_EQ(lignes[2 * LignesParEnregistrement], "Nul?byte");
    EXPECT_EQ(lignes[2 * LignesParEnregistrement + 1], m0("-2"));
    EXPECT_EQ(lignes[3 * LignesParEnregistrement], "?[31mEscape?");
    EXPECT_EQ(lignes[3 * LignesParEnregistrement + 1], m0("0"));
    EXPECT_TRUE(ligneNonCalcule(3, "Nul?byte")
                    .starts_with("line 44, Beam type: one number alone was expected, not \"x\"; "
                                 "no project saved"))
        << ligneNonCalcule(3, "Nul?byte");
}

// A plate grade, a concrete class or a fire class with a blank or a tab
// before or after it is that grade or class: the example is designed and
// its note is the one of the text without them, as the profile's grade
// with a blank always was. Once "S355" and a blank was refused: "Plate
// grade not recognised"; "C30/37" or "R60" and a tab refused the file.
TEST_F(AutomaticMode, AGradeOrAClassWithBlanksOrTabsAroundItIsThatGradeOrClass) {
    const struct {
        const char* example;
        size_t line;  // from 1
        const char* text;
    } cas[] = {
        {"SlimFloor_GWX_internal.ZEL", 72, "S355"},  // the plate's grade
        {"Composite_fire_spray.ZEL", 70, "C30/37"},  // the slab's concrete
        {"Composite_fire_spray.ZEL", 229, "R60"},    // the fire class
    };
    for (const auto& c : cas) {
        std::vector<std::string> lignes =
            readTextLines(std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + c.example);
        ASSERT_EQ(lignes.at(c.line - 1), c.text);
        // The same path for every run: the note names its file.
        const fs::path chemin = home / "work" / c.example;
        writeTextLines(chemin.string(), lignes);
        ASSERT_EQ(zel({"/AUTO:" + chemin.string()}), 0);
        const std::vector<std::string> attendu = readTextLines(chemin.string());
        const std::string t = c.text;
        for (const std::string& autour : {t + " ", " " + t, t + "\t", "\t" + t, " \t" + t + "\t "}) {
            SCOPED_TRACE(std::string(c.example) + ": " + testing::PrintToString(autour));
            lignes.at(c.line - 1) = autour;
            writeTextLines(chemin.string(), lignes);
            EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 0);
            EXPECT_TRUE(erreurs().empty()) << testing::PrintToString(erreurs());
            std::vector<std::string> ecrit = readTextLines(chemin.string());
            ASSERT_EQ(ecrit.size(), attendu.size());
            ecrit.at(c.line - 1) = c.text;  // the file holds the line as read, or trimmed
            EXPECT_EQ(ecrit, attendu);
        }
    }
}


// A project file in UTF-16 or UTF-32, with or without its byte-order mark,
// is refused naming its encoding, the file left byte for byte. Once UTF-32
// without its mark was refused as "a text without control characters".
TEST_F(AutomaticMode, AProjectInUtf16OrUtf32IsRefusedNamingItsEncoding) {
    const std::vector<uint8_t> exemple =
        readAllBytes(std::string(ZEL_SOURCE_DIR) + "/examples/projects/Composite_deck_unpropped.ZEL");
    const fs::path chemin = home / "work" / "wide.ZEL";
    for (const EncodageLarge& encodage : encodagesLarges()) {
        SCOPED_TRACE(encodage.nom() + (encodage.marque ? " with BOM" : ""));
        const std::string octets = encodage.octets(exemple);
        writeAllBytes(chemin.string(), octets);
        EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 1);
        EXPECT_EQ(contenu(chemin), octets);
        EXPECT_EQ(erreurs(), (std::vector<std::string>{
                                 "Orvelle: [LireZEL]:The project file " + chemin.string() +
                                     " was not opened; it is left as it is.",
                                 "Invalid procedure call or argument at line 1: a project file in "
                                 "UTF-8 or Windows-1252 (ANSI) was expected, not one in " +
                                     encodage.nom()}));
    }
}

// A no-break space (U+00A0, or the byte 0xA0 of a Windows-1252 file) at
// either end of a field is a blank, in the project file as in the batch. The
// example's span followed by one is designed as without it, the file
// written back that of the span alone; the examples' batch with one around
// every line but the titles (numbers, grade, profile, concrete, deck, studs)
// gives the output of the file without them. Once the project was refused
// at the span's line, and the batch refused a record whose studs followed
// one.
TEST_F(BatchMode, ANoBreakSpaceAroundAFieldIsABlankInTheProjectAndTheBatch) {
    const std::string nbsp = "\xC2\xA0";
    const auto octets = [](const std::vector<std::string>& lignes, bool ansi) {
        std::string texte;
        for (const std::string& ligne : lignes)
            texte += (ansi ? encodeWindows1252(ligne) : ligne) + "\r\n";
        return texte;
    };
    std::vector<std::string> projet =
        readTextLines(std::string(ZEL_SOURCE_DIR) + "/examples/projects/Composite_deck_unpropped.ZEL");
    ASSERT_EQ(projet.at(27), "      900.000000");
    const fs::path chemin = home / "work" / "Composite_deck_unpropped.ZEL";
    writeTextLines(chemin.string(), projet);
    ASSERT_EQ(zel({"/AUTO:" + chemin.string()}), 0);
    const std::string attendu = contenu(chemin);
    projet[27] += nbsp;
    for (const bool ansi : {false, true}) {
        SCOPED_TRACE(ansi ? "project in Windows-1252" : "project in UTF-8");
        writeAllBytes(chemin.string(), octets(projet, ansi));
        EXPECT_EQ(zel({"/AUTO:" + chemin.string()}), 0);
        EXPECT_TRUE(erreurs().empty()) << testing::PrintToString(erreurs());
        EXPECT_EQ(contenu(chemin), attendu);
    }

    std::vector<std::string> livre =
        readTextLines((installation / "examples" / "VDX_IN.TXT").string());
    ASSERT_EQ(livre.size(), 42u);
    ASSERT_EQ(livre.at(36), "1 PHI 19/1 ONDE");
    EXPECT_EQ(lot(livre), 0);
    const std::vector<std::string> reference = sortie();
    for (size_t i = 0; i < livre.size(); ++i)
        if (i % 21 != 0)
            livre[i] = nbsp + livre[i] + nbsp;
    for (const bool ansi : {false, true}) {
        SCOPED_TRACE(ansi ? "batch in Windows-1252" : "batch in UTF-8");
        writeAllBytes((installation / "VDX_IN.TXT").string(), octets(livre, ansi));
        EXPECT_EQ(zel({"/AUTO"}), 0);
        EXPECT_TRUE(erreurs().empty()) << testing::PrintToString(erreurs());
        EXPECT_EQ(sortie(), reference);
    }
}

// The output of a batch is written once, record by record: each output
// record appended to the file and kept on disk, not the whole file again
// after every record (record k once wrote k records, so the bytes grew with
// the square of the records: some 2.7 MB for this output of some 50 kB).
// The records name a profile the catalogue lacks: refused at reading, they
// cost no calculation and write nothing but their output record and their
// line on the standard error stream, so the bytes the process writes are
// those it leaves. Then the same batch on a disk that fills part-way through
// record 11's output record: the batch stops, naming the file, with status
// 1, and its output holds the ten whole records before, as the full run
// wrote them.
TEST_F(BatchMode, TheOutputIsWrittenOnceRecordByRecordAndHoldsWholeRecordsOnly) {
    constexpr int Enregistrements = 100;
    std::vector<std::string> entree;
    for (int k = 1; k <= Enregistrements; ++k) {
        std::vector<std::string> r = enregistrement(
            "Record " + std::to_string(k) + " of " + std::to_string(Enregistrements), "1", "S235");
        r[7] = "IPE 9999";
        entree = plus(entree, r);
    }
    const fs::path cheminSortie = installation / "VDX_OUT.TXT";
    writeTextLines((installation / "VDX_IN.TXT").string(), entree);
    const test::Lancement lancement = dossier.zelCompte({"/AUTO"});
    EXPECT_EQ(lancement.statut, 1);
    ASSERT_EQ(sortie().size(), Enregistrements * LignesParEnregistrement);
    EXPECT_EQ(ligneNonCalcule(Enregistrements, "Record 100 of 100").find("Profile IPE 9999 not found"),
              0u);
    const std::string complete = contenu(cheminSortie);
    // What the process writes besides (the sanitizers' probes of memory, a
    // few hundred bytes) has a margin of 4 kB.
    const uint64_t laisses = complete.size() + fs::file_size(home / "stderr.txt");
    if (lancement.ecritures) {
        EXPECT_LE(lancement.ecritures->bytes, laisses + 4096) << "the files left hold " << laisses;
    }

    // Where record 11's output record starts, and a limit to the size of a
    // file half-way through it.
    size_t debut11 = 0;
    for (int ligne = 0; ligne < 10 * LignesParEnregistrement; ++ligne)
        debut11 = complete.find("\r\n", debut11) + 2;
    {
        test::FileSizeLimit disquePlein(debut11 + 200);
        EXPECT_EQ(zel({"/AUTO"}), 1);
    }
    EXPECT_TRUE(contenu(cheminSortie) == complete.substr(0, debut11));
    const std::vector<std::string> e = erreurs();
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[e.size() - 2], "Orvelle: [EcrireVDX]:Path/File access error: " +
                                   cheminSortie.string() + ": " + std::strerror(EFBIG));
    EXPECT_EQ(e.back(), "Orvelle: Error while writing the file " + cheminSortie.string());
    if (!lancement.ecritures)
        GTEST_SKIP() << "the bytes written not checked: the system does not count them";
}

// What a batch leaves, however it ended: whole records only in the output,
// in the order of the input's titles; every record it reports designed has
// its project, and every project left opens again; no temporary file of a
// save is left. The number of records in the output.
size_t BatchMode::verifierCeQuiReste(const std::vector<std::string>& titres) {
    const std::string texte = contenu(installation / "VDX_OUT.TXT");
    const std::vector<std::string> s = splitLines(texte);
    EXPECT_EQ(s.size() % LignesParEnregistrement, 0u);
    EXPECT_TRUE(texte.empty() || texte.ends_with("\r\n"));
    const size_t n = s.size() / LignesParEnregistrement;
    EXPECT_LE(n, titres.size());
    for (size_t i = 0; i < std::min(n, titres.size()); ++i) {
        EXPECT_EQ(s[i * LignesParEnregistrement], titres[i]);
        if (s[i * LignesParEnregistrement + 1] != m0("-2")) {
            EXPECT_TRUE(fs::exists(installation / nomProjet(i + 1))) << titres[i];
        }
    }
    for (size_t k = 1; k <= titres.size(); ++k)
        if (fs::exists(installation / nomProjet(k))) {
            EXPECT_TRUE(rouvrir(k)) << nomProjet(k);
        }
    EXPECT_EQ(test::nomsCommencantPar(installation, {".zel-"}), std::vector<std::string>{});
    return n;
}

// The bytes of the first `n` records of a batch output.
std::string premiers(const std::string& texte, size_t n) {
    size_t fin = 0;
    for (size_t ligne = 0; ligne < n * LignesParEnregistrement; ++ligne)
        fin = texte.find("\r\n", fin) + 2;
    return texte.substr(0, fin);
}

// A project that does not fit under a limit to the size of a file (a steel
// project fits, a composite one does not) stops the batch on its record,
// naming the file, and the record is reported not designed (-2): once it was
// reported designed with no project, or the process was killed by SIGXFSZ
// half-way through a record. An output record that does not fit after its
// project was saved stops the batch the same way, the file cut back to its
// last whole record; the project left opens. SIGXFSZ ignored, as a shell's
// trap '' XFSZ leaves it, or at its default, as the shell leaves it.
TEST_F(BatchMode, AFileThatDoesNotFitStopsTheBatchWithoutAReportOfWhatIsNotThere) {
    std::vector<std::string> titres = {"Steel 1", "Composite 2", "Steel 3"};
    std::vector<std::string> entree = plus(plus(enregistrement(titres[0], "1", "S235"),
                                                enregistrement(titres[1], "2", "S355")),
                                           enregistrement(titres[2], "1", "S235"));
    // Records of a profile not in the catalogue (-2, no project) make the
    // output larger than any project; a steel record designed last.
    for (int k = 4; k <= 48; ++k) {
        titres.push_back("Refused " + std::to_string(k));
        std::vector<std::string> r = enregistrement(titres.back(), "1", "S235");
        r[7] = "IPE 9999";
        entree = plus(entree, r);
    }
    titres.push_back("Steel 49");
    entree = plus(entree, enregistrement(titres.back(), "1", "S235"));

    EXPECT_EQ(lot(entree), 1);
    const std::string complete = contenu(installation / "VDX_OUT.TXT");
    ASSERT_EQ(verifierCeQuiReste(titres), titres.size());
    const uintmax_t acier = fs::file_size(installation / nomProjet(1));
    const uintmax_t mixte = fs::file_size(installation / nomProjet(2));
    const size_t debutDernier = complete.rfind("\r\n" + titres.back() + "\r\n") + 2;
    // A limit a steel project fits and a composite one does not, above the
    // note and diagram files of the composite calculation (about 12 kB).
    const rlim_t sousMixte = mixte - 1024;
    ASSERT_LT(acier, sousMixte);
    ASSERT_LT(mixte + 1024, debutDernier);

    // A limit the composite note does not fit (the note is what its project
    // holds after "RESULTATS"), and the steel projects do.
    const std::string texte2 = contenu(installation / nomProjet(2));
    const rlim_t sousNote = texte2.size() - texte2.find("\r\nRESULTATS\r\n") - 1024;
    ASSERT_LT(acier, sousNote);

    const std::string sortieTxt = (installation / "VDX_OUT.TXT").string();
    const std::string projet2 = (installation / nomProjet(2)).string();
    const std::string note = parUtilisateur.string() + "/RESULTAT-";
    const struct {
        const char* nom;
        rlim_t limite;
        bool xfszIgnore;
        size_t enregistrements;       // in the output, the last one -2
        bool dernierProjet;           // the last record's project left, its output not
        std::string fichier, raison;  // named by the last two lines of the error stream
    } cas[] = {
        {"a composite project, SIGXFSZ ignored", sousMixte, true, 2, false, projet2,
         "[EcrireZEL]:Path/File access error: " + projet2},
        {"a composite project, SIGXFSZ at its default", sousMixte, false, 2, false,
         projet2, "[EcrireZEL]:Path/File access error: " + projet2},
        {"the last output record, SIGXFSZ at its default", debutDernier + 200, false,
         titres.size() - 1, true, sortieTxt, "[EcrireVDX]:Path/File access error: " + sortieTxt},
        {"the composite note, SIGXFSZ at its default", sousNote, false, 2, false, note,
         "[ExecuterCalculs]:Path/File access error: " + note},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(dossier.zelSous({"/AUTO"}, {c.limite, c.xfszIgnore, ""}), 1);
        const size_t n = verifierCeQuiReste(titres);
        ASSERT_EQ(n, c.enregistrements);
        const std::vector<std::string> s = sortie();
        EXPECT_EQ(s[s.size() - LignesParEnregistrement + 1], m0("-2"));
        // The records before it are those of the run without a limit.
        EXPECT_EQ(premiers(contenu(installation / "VDX_OUT.TXT"), n - 1), premiers(complete, n - 1));
        // The project of a record whose output did not fit is kept: it opens.
        EXPECT_EQ(fs::exists(installation / nomProjet(titres.size())), c.dernierProjet);
        // A record not designed for a file of the run reports none of the
        // figures of its calculation: connection, ratios, deflections and
        // frequencies 0.
        if (c.fichier == note) {
            for (size_t i = s.size() - LignesParEnregistrement + 7; i < s.size(); ++i)
                EXPECT_EQ(s[i].find_first_not_of(" 0."), std::string::npos) << s[i];
        }
        const std::vector<std::string> e = erreurs();
        ASSERT_GE(e.size(), 2u);
        // The note's name holds the process id.
        EXPECT_TRUE(e[e.size() - 2].starts_with("Orvelle: " + c.raison)) << e[e.size() - 2];
        EXPECT_TRUE(e[e.size() - 2].ends_with(std::string(": ") + std::strerror(EFBIG)))
            << e[e.size() - 2];
        EXPECT_TRUE(e.back().starts_with("Orvelle: Error while writing the file " + c.fichier))
            << e.back();
        EXPECT_EQ(test::fichiersDeRuns(parUtilisateur), std::vector<std::string>{});
    }

    // The composite project alone, its data without the note, under the
    // limit its note does not fit: exit 1 naming the note, the project as it
    // was and no diagrams beside it.
    const fs::path copie = home / "work" / "composite.ZEL";
    const std::string donnees =
        texte2.substr(0, texte2.find("\r\nRESULTATS\r\n") + 2) + "FIN DES DONNEES\r\n";
    writeAllBytes(copie.string(), donnees);
    EXPECT_EQ(dossier.zelSous({"/AUTO:" + copie.string()}, {sousNote, false, ""}), 1);
    EXPECT_EQ(contenu(copie), donnees);
    EXPECT_FALSE(fs::exists(home / "work" / "composite.RST"));
    ASSERT_FALSE(erreurs().empty());
    EXPECT_TRUE(erreurs().back().starts_with("Orvelle: Error while writing the file " + note))
        << erreurs().back();
}

// A batch stopped by a signal at a point inside a record: after record k's
// project was saved, before its output record; inside a save, its
// temporary file just made. Whatever the signal, what the output reports
// designed is there and opens; after SIGTERM, SIGINT or SIGHUP no temporary
// file is left. Once the output record came first, and a stop between the
// two left a record reported designed without its project; a signal just
// after a temporary file was made left it in the folder.
TEST_F(BatchMode, ABatchStoppedInsideARecordLeavesWhatItReportsDesigned) {
    const std::vector<std::string> titres = {"Steel 1", "Composite 2", "Steel 3", "Steel 4"};
    std::vector<std::string> entree;
    for (const std::string& t : titres)
        entree = plus(entree, enregistrement(t, t.starts_with("Steel") ? "1" : "2",
                                             t.starts_with("Steel") ? "S235" : "S355"));
    writeTextLines((installation / "VDX_IN.TXT").string(), entree);
    const struct {
        std::string arret;
        int signal;
        size_t enregistrements;  // in the output
        size_t projets;          // VDX_OUT_0001 ... left
    } cas[] = {
        {"saved:VDX_OUT_0002.ZEL:KILL", SIGKILL, 1, 2},
        {"saved:VDX_OUT_0003.ZEL:TERM", SIGTERM, 2, 3},
        {"temporary:VDX_OUT_0002.ZEL:INT", SIGINT, 1, 1},
        {"temporary:VDX_OUT_0003.ZEL:HUP", SIGHUP, 2, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arret);
        EXPECT_EQ(dossier.zelSous({"/AUTO"}, {0, false, c.arret}), -c.signal);
        EXPECT_EQ(verifierCeQuiReste(titres), c.enregistrements);
        for (size_t k = 1; k <= titres.size(); ++k)
            EXPECT_EQ(fs::exists(installation / nomProjet(k)), k <= c.projets) << k;
        if (c.signal != SIGKILL) {
            EXPECT_EQ(test::fichiersDeRuns(parUtilisateur), std::vector<std::string>{});
        }
    }
}

// The span of a beam's diagram file (the abscissa of its last point, cm) and
// the largest moment of its blocks (daN.cm); a span of 0 when there is none.
struct Diagrammes {
    double portee = 0, momentMax = 0;
};
Diagrammes lireDiagrammes(const fs::path& chemin) {
    Diagrammes d;
    CasDiagramme cas;
    if (!LireCasBIN(chemin.string(), 0, cas))
        return d;
    const int blocs = cas.C;
    for (int k = 1; k <= blocs; ++k) {
        EXPECT_TRUE(LireCasBIN(chemin.string(), k, cas)) << k;
        d.portee = cas.x[cas.points()];
        for (int i = 1; i <= cas.points(); ++i)
            d.momentMax = std::max(d.momentMax, std::abs(static_cast<double>(cas.M[i])));
    }
    return d;
}

// Each project a batch saves keeps its own diagrams, or none, in a folder
// an earlier batch used (its companions removed with its projects, a
// read-only one too), whole and stopped at a companion's or a project's
// temporary file (the diagrams' new file is made before the project takes
// its place). Composite records of 6 and 9 m, steel records after them
// (whose short note draws no diagrams). Hand values: the span is the
// abscissa of the last point; the largest moment is that of the imposed
// load alone, q L^2 / 8 = 8 daN/cm x 600^2 / 8 = 360 000 daN.cm and
// x 900^2 / 8 = 810 000 daN.cm, the permanent loads being smaller (G1 acts
// as the slab weight, over the mean width, and G2 = 300 daN/m). Once a
// steel record's project got the diagrams of the composite record before
// it, and an earlier batch's companions stayed beside this run's projects.
TEST_F(BatchMode, EachSavedProjectKeepsItsOwnDiagramsOrNone) {
    std::vector<std::string> mixte9 = enregistrement("Composite 9 m", "2", "S355");
    mixte9[3] = "9";
    const std::vector<std::string> titres = {"Composite 6 m", "Steel 2", "Composite 9 m",
                                             "Steel 4"};
    writeTextLines((installation / "VDX_IN.TXT").string(),
                   plus(plus(plus(enregistrement(titres[0], "2", "S355"),
                                  enregistrement(titres[1], "1", "S235")),
                             mixte9),
                        enregistrement(titres[3], "1", "S235")));
    const struct {
        std::string arret;
        int statut;
        size_t projets;    // VDX_OUT_0001 ... left
        bool compagnon3;   // the second composite record's diagrams left
    } cas[] = {
        {"", 0, 4, true},
        {"temporary:VDX_OUT_0003.RST:TERM", -SIGTERM, 2, false},
        {"temporary:VDX_OUT_0003.ZEL:INT", -SIGINT, 2, false},
    };
    const Diagrammes attendus[] = {{600, 360000}, {}, {900, 810000}, {}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arret);
        poserLotAnterieur(5, 2);
        EXPECT_EQ(dossier.zelSous({"/AUTO"}, {0, false, c.arret}), c.statut);
        verifierCeQuiReste(titres);
        for (size_t k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(fs::exists(installation / nomProjet(k)), k <= c.projets);
            const bool compagnon = k == 1 || (k == 3 && c.compagnon3);
            ASSERT_EQ(fs::exists(installation / nomCompagnon(k)), compagnon);
            if (!compagnon)
                continue;
            const Diagrammes d = lireDiagrammes(installation / nomCompagnon(k));
            EXPECT_NEAR(d.portee, attendus[k - 1].portee, 0.01);
            EXPECT_NEAR(d.momentMax, attendus[k - 1].momentMax, 0.001 * attendus[k - 1].momentMax);
        }
    }
    // The same project calculated on its own writes the same diagrams, byte
    // for byte; opened, it shows them.
    const fs::path copie = home / "work" / "copy.ZEL";
    fs::copy_file(installation / nomProjet(1), copie);
    EXPECT_EQ(zel({"/AUTO:" + copie.string()}), 0);
    EXPECT_EQ(contenu(home / "work" / "copy.RST"), contenu(installation / nomCompagnon(1)));
    // A companion made read-only is refused, as a read-only project is, and
    // both stay: once it was removed, no diagrams written, exit 0.
    const std::string projetCalcule = contenu(copie), diagrammesCalcules = contenu(home / "work" / "copy.RST");
    fs::permissions(home / "work" / "copy.RST", fs::perms::owner_read);
    EXPECT_EQ(zel({"/AUTO:" + copie.string()}), 1);
    EXPECT_EQ(contenu(copie), projetCalcule);
    EXPECT_EQ(contenu(home / "work" / "copy.RST"), diagrammesCalcules);
    ASSERT_FALSE(erreurs().empty());
    EXPECT_EQ(erreurs().back(), "Orvelle: [EcrireZEL]:Path/File access error: " +
                                    (home / "work" / "copy.RST").string() +
                                    ": the file is read-only");
    ASSERT_TRUE(rouvrir(1));
    RunState lecteur;
    lecteur.RepApplicationData = (home / "scratch-").string();
    EXPECT_EQ(contenu(CheminDiagrammes(lecteur)), contenu(installation / nomCompagnon(1)));
}

// A batch stopped by a terminating signal as it replaces its output: the
// earlier batch's projects and diagrams are gone with the output that named
// them, the signal handled once the step is done; files of other names stay.
// Once such a stop left up to all of them beside this run's empty output.
TEST_F(BatchMode, ABatchStoppedAsItReplacesItsOutputLeavesNoEarlierFile) {
    writeTextLines((installation / "VDX_IN.TXT").string(), enregistrement("Steel", "1", "S235"));
    writeTextLines((installation / "VDX_OUT_0001.RST.bak").string(), {"the user's"});
    for (const auto& [arret, signal] : {std::pair{"replaced:VDX_OUT.TXT:TERM", SIGTERM},
                                       std::pair{"replaced:VDX_OUT.TXT:HUP", SIGHUP}}) {
        SCOPED_TRACE(arret);
        poserLotAnterieur(3, 1);
        writeTextLines((installation / "VDX_OUT.TXT").string(), {"an earlier batch"});
        EXPECT_EQ(dossier.zelSous({"/AUTO"}, {0, false, arret}), -signal);
        EXPECT_EQ(contenu(installation / "VDX_OUT.TXT"), "");
        EXPECT_EQ(test::nomsCommencantPar(installation, {"VDX_OUT_"}),
                  std::vector<std::string>{"VDX_OUT_0001.RST.bak"});
        EXPECT_EQ(test::fichiersDeRuns(parUtilisateur), std::vector<std::string>{});
    }
}

// Where each record of the batch ends, through the program: a steel record
// with "0" on the stud line it does not use, before a record that lost its
// title; a record short of two partial factors, before a record titled
// "1,1" (a beam mark); the file ending with a Ctrl-Z and a block of NULs.
// Each sound record is designed as the steel beam of the hand values
// (verifierAcier), each damaged one gets -2 under its own title naming a
// line of its own, and every project saved opens again. Once the steel
// record was -2 and the next one read under its deck name, the short record
// designed with the title's numbers for its last factors, and the last
// record -2 as "a line too many".
TEST_F(BatchMode, EachRecordEndsWhereItsOwnLinesEnd) {
    std::vector<std::string> goujons0 = enregistrement("Studs 0", "1", "S235");
    goujons0[15] = "0";
    std::vector<std::string> sansTitre = enregistrement("", "2", "S355");
    sansTitre.erase(sansTitre.begin());
    std::vector<std::string> court = enregistrement("Short", "2", "S355");
    court[20] = "1.35,1.5,1.0,1.0,1.5";
    const struct {
        const char* titre;
        bool refuse;
        const char* pourquoi;
    } cas[] = {
        {"Studs 0", false, ""},
        {"", true, "line 22: the record has no title, it begins with its fields"},
        {"Short", true,
         "line 62, Partial factors gamma G,sup, gamma Q, gamma M0, gamma M1, gamma c, gamma v1, "
         "gamma ap: 7 numbers were expected, 5 found"},
        {"1,1", false, ""},
        {"Steel", false, ""},
    };
    std::string octets;
    for (const std::vector<std::string>& r :
         {goujons0, sansTitre, court, enregistrement("1,1", "1", "S235"),
          enregistrement("Steel", "1", "S235")})
        for (const std::string& ligne : r)
            octets += ligne + "\r\n";
    writeAllBytes((installation / "VDX_IN.TXT").string(), octets + "\x1A" + std::string(64, '\0'));
    EXPECT_EQ(zel({"/AUTO"}), 1);
    const std::vector<std::string> s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    for (size_t k = 0; k < std::size(cas); ++k) {
        SCOPED_TRACE(cas[k].titre);
        if (cas[k].refuse)
            EXPECT_TRUE(ligneNonCalcule(k + 1, cas[k].titre).starts_with(cas[k].pourquoi))
                << ligneNonCalcule(k + 1, cas[k].titre);
        else
            verifierAcier(std::vector<std::string>(s.begin() + k * LignesParEnregistrement,
                                                   s.begin() + (k + 1) * LignesParEnregistrement),
                          cas[k].titre);
    }
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
}

// ---- Records laid out otherwise than the shipped file, and the last record
// cut short ----

// The lines from..to of a record as one, joined by commas.
void joindre(std::vector<std::string>& l, size_t de, size_t a) {
    for (size_t i = de + 1; i <= a; ++i)
        l[de] += "," + l[i];
    l.erase(l.begin() + static_cast<long>(de) + 1, l.begin() + static_cast<long>(a) + 1);
}

// Line i of a record cut after its n-th item, its first part ending in a
// comma; n = 0 puts each item on a line of its own.
void couper(std::vector<std::string>& l, size_t i, size_t n) {
    std::vector<std::string> items;
    for (size_t debut = 0;;) {
        const size_t virgule = l[i].find(',', debut);
        items.push_back(l[i].substr(debut, virgule - debut));
        if (virgule == std::string::npos)
            break;
        debut = virgule + 1;
    }
    std::vector<std::string> morceaux = items;
    if (n > 0) {
        morceaux = {"", ""};
        for (size_t k = 0; k < items.size(); ++k)
            morceaux[k < n ? 0 : 1] += items[k] + ",";
        morceaux[1].pop_back();  // the comma after the list's last number
    }
    l.erase(l.begin() + static_cast<long>(i));
    l.insert(l.begin() + static_cast<long>(i), morceaux.begin(), morceaux.end());
}

// The shipped records, steel and composite, laid out otherwise (lists
// sharing a line, a list over lines after a trailing comma, one number a
// line, every run of numbers on one line), between the shipped records and
// before a last record cut short, in one batch: each is designed as the
// shipped record gives (its twin: the same beam laid out as the shipped
// file lays it), and its project opens again. The last record, the file
// ending after its deck widths, gets -2 under its own title naming its last
// line, and the batch says nothing of a project that could not be read.
// Once such records were -2, "short of its fields", and the last record
// stopped the batch without its output record: "the file ends inside the
// record ... Input past end of file", then "The project VDX could not be
// read. A new project is opened."
TEST_F(BatchMode, RecordsLaidOutOtherwiseAreDesignedAsTheShippedOnesAndALastOneCutShortGetsMinusTwo) {
    using Lignes = std::vector<std::string>;
    const Lignes livre = readTextLines((installation / "examples" / "VDX_IN.TXT").string());
    ASSERT_EQ(livre.size(), 2u * 21);
    const Lignes jumeaux[2] = {Lignes(livre.begin(), livre.begin() + 21),
                               Lignes(livre.begin() + 21, livre.end())};
    // A shipped record's lines: 1 to 5 its first numbers, 12 to 14 the deck's,
    // 16 cover, 17 propping, 18 buckling check, 19 loads, 20 partial factors.
    const std::pair<const char*, std::function<void(Lignes&)>> dispositions[] = {
        {"loads and factors on one line", [](Lignes& l) { joindre(l, 19, 20); }},
        {"cover, propping, buckling check on one line", [](Lignes& l) { joindre(l, 16, 18); }},
        {"buckling check and loads on one line", [](Lignes& l) { joindre(l, 18, 19); }},
        {"the last fourteen numbers on one line", [](Lignes& l) { joindre(l, 16, 20); }},
        {"every run of numbers on one line",
         [](Lignes& l) {
             joindre(l, 16, 20);
             joindre(l, 12, 14);
             joindre(l, 1, 5);
         }},
        {"lists split after a trailing comma",
         [](Lignes& l) {
             couper(l, 20, 3);
             couper(l, 19, 2);
         }},
        {"the factors one a line", [](Lignes& l) { couper(l, 20, 0); }},
    };
    constexpr size_t N = 2 + 2 * sizeof(dispositions) / sizeof(dispositions[0]) + 1;
    struct Cas {
        std::string titre;
        bool refuse = false;
        size_t jumeau = 0;
    };
    Cas cas[N];
    Lignes lignes = livre;
    cas[0] = {livre[0], false, 0};
    cas[1] = {livre[21], false, 1};
    size_t k = 2;
    for (const auto& [nom, disposer] : dispositions)
        for (size_t j : {0, 1}) {
            Lignes l = jumeaux[j];
            l[0] = std::string(nom) + (j == 0 ? " (steel)" : " (composite)");
            disposer(l);
            lignes.insert(lignes.end(), l.begin(), l.end());
            cas[k++] = {l[0], false, j};
        }
    Lignes coupe(jumeaux[1].begin(), jumeaux[1].begin() + 14);
    coupe[0] = "Cut after its deck widths";
    lignes.insert(lignes.end(), coupe.begin(), coupe.end());
    cas[k++] = {coupe[0], true, 1};
    ASSERT_EQ(k, N);

    EXPECT_EQ(lot(lignes), 1);
    const Lignes s = sortie();
    ASSERT_NO_FATAL_FAILURE(verifierStatuts(s, cas));
    for (size_t i = 0; i + 1 < N; ++i) {
        SCOPED_TRACE(cas[i].titre);
        const size_t jumeau = cas[i].jumeau * LignesParEnregistrement;
        EXPECT_EQ(Lignes(s.begin() + static_cast<long>(i * LignesParEnregistrement) + 1,
                         s.begin() + static_cast<long>((i + 1) * LignesParEnregistrement)),
                  Lignes(s.begin() + static_cast<long>(jumeau) + 1,
                         s.begin() + static_cast<long>(jumeau + LignesParEnregistrement)));
    }
    // Its last line is the last line of the file.
    EXPECT_EQ(ligneNonCalcule(N, cas[N - 1].titre),
              "line " + std::to_string(lignes.size()) +
                  ": the file ends here, inside the record, short of its fields; no project "
                  "saved, as the record makes no whole beam");
    for (const std::string& e : erreurs())
        EXPECT_EQ(e.find("could not be read"), std::string::npos) << e;
    ASSERT_NO_FATAL_FAILURE(verifierProjets(cas));
}

}  // namespace
}  // namespace zel
