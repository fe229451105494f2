// The section and stud catalogues of the batch mode, on catalogues written
// here: the lookup by series then name with its markers, the end of the
// sequence, a catalogue cut short, and the choice of the tallest stud that
// fits under the slab with its tolerances; and the shipped section catalogue
// against the designations a record may give.

#include "driver/BatchCatalogues.h"

#include "core/BinaryFile.h"
#include "core/TextFile.h"
#include "driver/BatchFiles.h"
#include "core/tests/TestSupport.h"
#include "driver/tests/DriverFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

namespace zel {
namespace {

using essai::LangueEssai;

struct Entree {
    std::string nom;
    float h, b, tw, tf, r;  // mm
};
struct Serie {
    std::string nom;
    std::vector<Entree> entrees;
};

// The catalogue as its layout gives it; `fin` false leaves out the blank
// series name that closes it.
BinaryWriter catalogue(const std::vector<Serie>& series, bool fin = true) {
    BinaryWriter w;
    for (const Serie& s : series) {
        w.writeString(s.nom, 16);
        w.writeLong(static_cast<int32_t>(s.entrees.size()));
        for (const Entree& e : s.entrees) {
            w.writeString(e.nom, 20);
            for (float v : {e.h, e.b, e.tw, e.tf, e.r})
                w.writeSingle(v);
        }
    }
    if (fin)
        w.writeString("", 16);
    return w;
}

// IPE 300 and HE 300 A of EN 10365, mm.
const Entree IPE300{"IPE*300", 300, 150, 7.1f, 10.7f, 15};
const Entree HE300A{"HE+300+A", 290, 300, 8.5f, 14, 27};

const std::vector<Serie> Sections = {
    {"IPE", {{"IPE 270", 270, 135, 6.6f, 10.2f, 15}, IPE300}},
    {"HE", {HE300A}},
    // A second block of a series is never reached: the first one ends the search.
    {"IPE", {{"IPE 330", 330, 160, 7.5f, 11.5f, 18}}},
};

class SectionCatalogue : public ::testing::Test {
protected:
    // Looks up series and name in the catalogue written from `bytes`.
    bool lire(const BinaryWriter& w, const std::string& serie, const std::string& nom) {
        w.save(dossier.file(NomCatalogueSections));
        profil = ProfilAcier{};
        profil.Serie = serie;
        profil.Nom = nom;
        issue = LireBDSections(dossier.folder(), profil);
        return issue == IssueCatalogue::Trouve;
    }

    IssueCatalogue issue = IssueCatalogue::Absent;

    LangueEssai langue;
    test::ScratchFolder dossier;
    ProfilAcier profil;
};

TEST_F(SectionCatalogue, FindsAProfileByItsSeriesAndItsNameWithTheMarkerAsABlank) {
    struct Cas {
        const char *serie, *nom;
        bool trouve;
        double h, b, tw, tf, r;  // cm, the catalogue's mm / 10
    };
    const Cas cas[] = {
        {"IPE", "IPE 300", true, 30, 15, 0.71, 1.07, 1.5},  // "*" marker
        {"HE", "HE 300+A", true, 29, 30, 0.85, 1.4, 2.7},   // the first "+" only
        {"HE", "HE 300 A", false, 0, 0, 0, 0, 0},
        {"IPE", "IPE 330", false, 0, 0, 0, 0, 0},  // in a later block of the series
        {"UPE", "UPE 200", false, 0, 0, 0, 0, 0},  // no such series: the blank name ends
        {"IPE", "IPE*300", false, 0, 0, 0, 0, 0},  // compared after the marker
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(lire(catalogue(Sections), c.serie, c.nom), c.trouve);
        EXPECT_FLOAT_EQ(profil.Hauteur, c.h);
        EXPECT_FLOAT_EQ(profil.Largeur, c.b);
        EXPECT_FLOAT_EQ(profil.EpaisseurAme, c.tw);
        EXPECT_FLOAT_EQ(profil.EpaisseurSemelle, c.tf);
        EXPECT_FLOAT_EQ(profil.RayonRaccord, c.r);
    }
    EXPECT_TRUE(langue.messages().empty());
}

TEST_F(SectionCatalogue, TheEndOfTheFileEndsTheSequenceAsABlankSeriesNameDoes) {
    EXPECT_FALSE(lire(catalogue(Sections, false), "UPE", "UPE 200"));
    EXPECT_TRUE(lire(catalogue(Sections, false), "HE", "HE 300+A"));
    EXPECT_TRUE(langue.messages().empty());
}

TEST_F(SectionCatalogue, ACatalogueCutShortOrMissingIsReportedAndFindsNothing) {
    BinaryWriter complet = catalogue(Sections);
    // Cut inside the values of IPE 300, inside the entries of a series being
    // skipped, and inside a series name.
    for (size_t taille : {size_t{16 + 4 + 40 + 30}, size_t{16 + 4 + 50}, size_t{8}}) {
        SCOPED_TRACE(taille);
        std::vector<uint8_t> octets = complet.bytes();
        octets.resize(taille);
        EXPECT_FALSE(lire(BinaryWriter(octets), taille == 70 ? "HE" : "IPE", "IPE 300"));
        EXPECT_EQ(issue, IssueCatalogue::Illisible);
        EXPECT_EQ(profil.Hauteur, 0);
        EXPECT_EQ(langue.messages(),
                  std::vector<std::string>{"[LireBDSections]:Input past end of file (" +
                                           dossier.file(NomCatalogueSections) + ")"});
    }
    profil.Serie = "IPE";
    profil.Nom = "IPE 300";
    EXPECT_EQ(LireBDSections(dossier.file("absent/"), profil), IssueCatalogue::Illisible);
    EXPECT_EQ(langue.messages(),
              std::vector<std::string>{"[LireBDSections]:File not found (" +
                                       dossier.file("absent/") + NomCatalogueSections + ")"});
}

// A catalogue without any series, or with a negative profile count (which
// once skipped backwards, or ended the search as "not found"), cannot be
// read at all, whatever profile is asked: the batch stops naming it.
TEST_F(SectionCatalogue, ACatalogueWithoutSeriesOrWithANegativeCountCannotBeRead) {
    const std::string chemin = dossier.file(NomCatalogueSections);
    EXPECT_FALSE(lire(BinaryWriter{}, "IPE", "IPE 300"));
    EXPECT_EQ(issue, IssueCatalogue::Illisible);
    EXPECT_FALSE(lire(catalogue({}), "IPE", "IPE 300"));
    EXPECT_EQ(issue, IssueCatalogue::Illisible);
    BinaryWriter negatif;
    negatif.writeString("IPE", 16);
    negatif.writeLong(-5);
    for (const char* serie : {"IPE", "HE"}) {
        EXPECT_FALSE(lire(negatif, serie, "IPE 300")) << serie;
        EXPECT_EQ(issue, IssueCatalogue::Illisible) << serie;
    }
    const std::string vide =
        "[LireBDSections]:byte 1: a series block was expected, the catalogue holds none (" +
        chemin + ")";
    const std::string compte = "[LireBDSections]:series \"IPE\" at byte 17: a profile count "
                               "from 0 was expected, not -5 (" + chemin + ")";
    EXPECT_EQ(langue.messages(), (std::vector<std::string>{vide, vide, compte, compte}));
}

// An entry with a value no rolled section has (the bounds of the profile
// catalogue of the dialogs, which the project file holds too: depth and
// width up to 500 cm, thicknesses and root radius up to 50 cm) gives no
// dimensions and names the catalogue, the profile and the range; the values
// at the bounds are found.
TEST_F(SectionCatalogue, AnEntryOutsideThePhysicalRangesIsRefusedWithItsRange) {
    const std::string ou = dossier.file(NomCatalogueSections) + ", IPE 330: ";
    const std::string hb = "a section depth or width from 0 to 500 cm was expected, not ";
    const std::string t = "a web or flange thickness or root radius from 0 to 50 cm was expected, not ";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Entree entree;
        std::string refus;  // "" for an entry found
    } cas[] = {
        {{"IPE 330", 6000, 160, 7.5f, 11.5f, 18}, hb + "600"},    // 6 m deep
        {{"IPE 330", 330, -160, 7.5f, 11.5f, 18}, hb + "-16"},
        {{"IPE 330", 330, 160, 7.5f, 11.5f, 501}, t + "50.1"},
        {{"IPE 330", 330, 160, nan, 11.5f, 18}, t + "a value that is no number"},
        {{"IPE 330", 5000, 5000, 500, 500, 500}, ""},             // the bounds
        {{"IPE 330", 330, 160, 7.5f, 11.5f, 18}, ""},             // EN 10365
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.refus);
        EXPECT_EQ(lire(catalogue({{"IPE", {c.entree}}}), "IPE", "IPE 330"), c.refus.empty());
        if (c.refus.empty()) {
            EXPECT_EQ(issue, IssueCatalogue::Trouve);
            EXPECT_FLOAT_EQ(profil.Hauteur, c.entree.h / 10);
            EXPECT_TRUE(langue.messages().empty());
            continue;
        }
        EXPECT_EQ(issue, IssueCatalogue::Endommage);
        for (double v : {profil.Hauteur, profil.Largeur, profil.EpaisseurAme,
                         profil.EpaisseurSemelle, profil.RayonRaccord})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(langue.messages(), std::vector<std::string>{"[LireBDSections]:" + ou + c.refus});
    }
}

TEST(ShippedSectionCatalogue, AnswersTheDesignationsOfARecord) {
    // Heights of EN 10365: IPE A 300 297 mm, HE 300 AA 283, HE 300 A 290,
    // HE 300 B 300, HE 300 M 340, IPE 300 300.
    LangueEssai langue;
    const std::pair<const char*, double> cas[] = {{"IPEA 300", 29.7}, {"HEAA300", 28.3},
                                                  {"HEA 300", 29.0},  {"heb300", 30.0},
                                                  {"HEM 300", 34.0},  {"ipe 300", 30.0}};
    for (const auto& [designation, h] : cas) {
        ProfilAcier profil;
        profil.Nom = NormaliserNomProfil(designation);
        profil.Serie = profil.Nom.substr(0, profil.Nom.find(' '));
        EXPECT_EQ(LireBDSections(ZEL_TEST_SHARE_DIR, profil), IssueCatalogue::Trouve) << designation;
        EXPECT_FLOAT_EQ(profil.Hauteur, h) << designation;
    }
    EXPECT_TRUE(langue.messages().empty());
}

class StudCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        writeTextLines(dossier.file(NomCatalogueGoujons),
                       {"Name,Height,Diameter,n1,n2,fy,fu",
                        "Stud 19x75,75,19,0,0,350,450",
                        "Stud 19x100,100,19,0,0,350,450",
                        "Stud 19x125,125,19,0,0,350,450",
                        "Stud 22x100,100,22,0,0,350,450",
                        "Stud 18.5x110,110,18.5,0,0,350,450",
                        "Stud 19.6x120,120,19.6,0,0,350,450"});
    }

    // The stud height (cm) chosen for a diameter (cm) under a slab e thick with cover c.
    double hauteur(double diametre, double e, double c) {
        goujon = essai::goujon19();
        goujon.DiametreConnecteur = diametre;
        goujon.HauteurConnecteur = -1;
        ChoisirGoujon(dossier.folder(), goujon, e, c);
        return goujon.HauteurConnecteur;
    }

    LangueEssai langue;
    test::ScratchFolder dossier;
    ConnecteurCisaillement goujon;
};

TEST_F(StudCatalogue, ChoosesTheTallestStudOfTheDiameterThatFitsUnderTheCover) {
    struct Cas {
        double diametre, e, c, attendue;  // cm
    };
    const Cas cas[] = {
        {1.9, 16, 2, 12.5},     // room 14.11 cm: the tallest of 19 mm
        {1.9, 13, 2, 11.0},     // room 11.11: 12.5 too tall, the 18.5 mm stud of 11 fits
        {1.9, 12.9, 2, 11.0},   // 11.0 is 1 mm above 10.9 and within the 1.1 mm allowed
        {1.9, 12.8, 2, 10.0},   // 11.0 is 2 mm above 10.8: out
        {2.2, 16, 2, 10.0},     // another diameter
        {1.95, 12.9, 0.8, 12.0},  // 19.5 mm takes 19.6 mm studs too; room 12.21
        {1.85, 16, 2, 12.5},    // 18.5 mm takes 19 and 18.5 mm studs
        {1.6, 16, 2, 0},        // no stud of that diameter
        {1.9, 8, 2, 0},         // none short enough
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.diametre << " under " << c.e << " - " << c.c);
        EXPECT_NEAR(hauteur(c.diametre, c.e, c.c), c.attendue, 1e-6);
    }
    // The height and the steel are chosen (350 / 450 N/mm2 in daN/cm2), not the name.
    EXPECT_EQ(goujon.NomConnecteur, essai::goujon19().NomConnecteur);
    EXPECT_EQ(goujon.FyConnecteur, 3500);
    EXPECT_EQ(goujon.FuConnecteur, 4500);
    EXPECT_TRUE(langue.messages().empty());
}

// The stud designed is the one of its line: a 19 x 125 of 400 / 520 N/mm2
// is designed at 4000 / 5200 daN/cm2, whatever the record's stud held.
TEST_F(StudCatalogue, TheStudChosenBringsTheSteelOfItsLine) {
    writeTextLines(dossier.file(NomCatalogueGoujons),
                   {"header", "Stud 19x100,100,19,0,0,350,450", "Stud 19x125,125,19,0,0,400,520"});
    goujon = essai::goujon19();
    goujon.FyConnecteur = 3500;
    goujon.FuConnecteur = 4500;
    EXPECT_EQ(ChoisirGoujon(dossier.folder(), goujon, 16, 2), IssueCatalogue::Trouve);
    EXPECT_FLOAT_EQ(goujon.HauteurConnecteur, 12.5);
    EXPECT_FLOAT_EQ(goujon.FyConnecteur, 4000);
    EXPECT_FLOAT_EQ(goujon.FuConnecteur, 5200);
    EXPECT_TRUE(langue.messages().empty());
}

// A listed line that gives no stud (outside the ranges of the stud chooser
// of the connector dialog and of the project file: h and d up to 500 mm, fy
// and fu up to 2000 N/mm2) refuses the records whose choice would take it:
// its diameter within 0.5 mm of theirs, its height within the room e - c +
// 1.1 mm and taller than the good studs before it; a field the choice
// compares that cannot be read matches any record. A damaged line of another
// diameter, or too tall for the slab, leaves the good stud chosen. Lines that
// are no entry (no name before a comma) are skipped as the chooser skips them.
TEST_F(StudCatalogue, ADamagedLineRefusesOnlyTheRecordsThatWouldTakeIt) {
    const std::string chemin = dossier.file(NomCatalogueGoujons);
    const std::string attendu =
        "a stud of seven fields (name, h, d, two numbers, fy, fu) with h and d from 0 to 500 mm, "
        "fy above 0 and fu from fy to 2000 N/mm2 and a name without \"HILTI\" was expected, not ";
    constexpr double Refuse = -1;
    const struct {
        const char* ligne;
        double diametre, e, c;  // cm, the record
        double hauteur;         // cm, the stud chosen, or Refuse
    } cas[] = {
        // 600 mm: taken under a 70 cm slab (room 68.11 cm), too tall under 16 cm (14.11).
        {"Stud 19x600,600,19,0,0,350,450", 1.9, 70, 2, Refuse},
        {"Stud 19x600,600,19,0,0,350,450", 1.9, 16, 2, 10},
        // Another diameter: the 19 mm record keeps its stud.
        {"Stud 22x600,600,22,0,0,350,450", 1.9, 70, 2, 10},
        // A height that is no number may be any height.
        {"Stud 19x125,tall,19,0,0,350,450", 1.9, 16, 2, Refuse},
        {"Stud 22x125,tall,22,0,0,350,450", 1.9, 16, 2, 10},
        // A diameter that is no number may be any diameter; 60 cm fits no 16 cm slab.
        {"Stud 19x125,125,big,0,0,350,450", 1.9, 16, 2, Refuse},
        {"Stud 19x600,600,big,0,0,350,450", 1.9, 16, 2, 10},
        {"Stud 19x125,125", 1.9, 16, 2, Refuse},  // cut inside its record
        {"Stud 19x125,125,19,0,0,350", 1.9, 16, 2, Refuse},
        {"Stud 19x125,125,19,0,0,350", 1.9, 12, 2, 10},  // room 10.11: 125 mm does not fit
        {"Stud 19x100,100,19,0,0,350", 1.9, 16, 2, 10},  // equal height: the first line wins
        {"Stud 19x125,125,19,0,0,350,450,1", 1.9, 16, 2, Refuse},
        {"Stud 19x125,125,19,0,0,3500,450", 1.9, 16, 2, Refuse},  // fy of 3500 N/mm2
        // No steel: a yield strength of 0, or above the tensile strength.
        {"Stud 19x125,125,19,0,0,0,450", 1.9, 16, 2, Refuse},
        {"Stud 19x125,125,19,0,0,460,450", 1.9, 16, 2, Refuse},
        {"Stud 19x125,125,19,0,0,450,450", 1.9, 16, 2, 12.5},  // fu equal to fy
        {"HILTI X,125,19,0,0,350,450", 1.9, 16, 2, Refuse},
        {"Stud 19x500,500,19,0,0,350,450", 1.9, 60, 2, 50},  // at the bound, and fits
        {"no entry", 1.9, 16, 2, 10},
        {"", 1.9, 16, 2, 10},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ligne << " for " << c.diametre << " under " << c.e);
        writeTextLines(chemin, {"header", "Stud 19x100,100,19,0,0,350,450", c.ligne});
        goujon = essai::goujon19();
        goujon.DiametreConnecteur = c.diametre;
        const IssueCatalogue issue = ChoisirGoujon(dossier.folder(), goujon, c.e, c.c);
        if (c.hauteur != Refuse) {
            EXPECT_EQ(issue, IssueCatalogue::Trouve);
            EXPECT_FLOAT_EQ(goujon.HauteurConnecteur, c.hauteur);
            EXPECT_TRUE(langue.messages().empty());
            continue;
        }
        EXPECT_EQ(issue, IssueCatalogue::Endommage);
        EXPECT_EQ(goujon.HauteurConnecteur, 0);
        EXPECT_EQ(langue.messages(),
                  std::vector<std::string>{"[ChoisirGoujon]:" + chemin + ", line 3: " + attendu +
                                           "\"" + c.ligne + "\""});
    }
}

// A record whose diameter the catalogue lists only on damaged lines (a
// height of -100 mm) is refused with the first of them: no stud fits.
TEST_F(StudCatalogue, ADamagedLineOfTheDiameterIsWhyNoStudFits) {
    const std::string chemin = dossier.file(NomCatalogueGoujons);
    writeTextLines(chemin, {"header", "Stud 22x100,100,22,0,0,350,450",
                            "Stud 19x100,-100,19,0,0,350,450"});
    goujon = essai::goujon19();
    EXPECT_EQ(ChoisirGoujon(dossier.folder(), goujon, 16, 2), IssueCatalogue::Endommage);
    EXPECT_EQ(goujon.HauteurConnecteur, 0);
    const std::vector<std::string> messages = langue.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("[ChoisirGoujon]:" + chemin + ", line 3: a stud of seven"))
        << messages[0];
    goujon.DiametreConnecteur = 2.2;  // the other diameter is chosen as ever
    EXPECT_EQ(ChoisirGoujon(dossier.folder(), goujon, 16, 2), IssueCatalogue::Trouve);
    EXPECT_FLOAT_EQ(goujon.HauteurConnecteur, 10);
}

// A catalogue none of whose lines gives a stud (empty, its header alone,
// every stud with a negative height) cannot be read at all: the batch stops,
// naming the file, the line and why.
TEST_F(StudCatalogue, ACatalogueThatGivesNoStudCannotBeRead) {
    const std::string chemin = dossier.file(NomCatalogueGoujons);
    const struct {
        std::vector<std::string> lignes;
        std::string pourquoi;
    } cas[] = {
        {{}, "line 1: a header line, then one stud a line, was expected in a file that is empty"},
        {{"Name,Height,Diameter,n1,n2,fy,fu"}, "line 1: no stud is listed after the header line"},
        {{"header", "Stud 19x100,-100,19,0,0,350,450", "Stud 22x100,-100,22,0,0,350,450"},
         "line 2: a stud of seven fields"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        writeTextLines(chemin, c.lignes);
        goujon = essai::goujon19();
        EXPECT_EQ(ChoisirGoujon(dossier.folder(), goujon, 16, 2), IssueCatalogue::Illisible);
        const std::vector<std::string> messages = langue.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with("[ChoisirGoujon]:" + c.pourquoi)) << messages[0];
        EXPECT_TRUE(messages[0].ends_with(" (" + chemin + ")")) << messages[0];
    }
}

TEST_F(StudCatalogue, AMissingCatalogueGivesNoStudAndNamesTheFile) {
    const std::string chemin = dossier.file(NomCatalogueGoujons);
    std::filesystem::remove(chemin);
    EXPECT_EQ(hauteur(1.9, 16, 2), 0);
    EXPECT_EQ(langue.messages(),
              std::vector<std::string>{"[ChoisirGoujon]:File not found (" + chemin + ")"});
    goujon = essai::goujon19();
    EXPECT_EQ(ChoisirGoujon(dossier.folder(), goujon, 16, 2), IssueCatalogue::Illisible);
}

}  // namespace
}  // namespace zel
