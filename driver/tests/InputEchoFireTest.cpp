// Echo of the fire-resistance data, line by line.
#include "driver/InputEcho.h"

#include "EchoFixture.h"
#include "core/tests/TestSupport.h"

namespace zel {
namespace {

// A fire check asked at R60 with a generic sprayed product and 25 W/m2K.
ProjectData feu(int typePoutre, int methode) {
    ProjectData p;
    p.TypePoutre = typePoutre;
    ParametresFeu& f = p.DonneesFeu;
    f.CalculFeu = -1;
    f.ChoixMethode = methode;
    f.DureeExigee = "R60";
    f.MateriauProtection = "Spray X";
    f.FabricantProtection = "  Maker  ";
    f.TypeMateriau = 0;
    f.OrigineMateriau = 0;
    f.ConfigProtection = 1;
    f.CoefficientConvection = 25;
    return p;
}

// Curves of 5, 3 and 4 points.
void courbes(ProjectData& p) {
    auto remplir = [](BoundedArray2<double>& c, int& n, std::vector<std::pair<double, double>> v) {
        n = static_cast<int>(v.size());
        c.redim(0, 1, 0, n - 1);
        for (int i = 0; i < n; ++i) {
            c(0, i) = v[i].first;
            c(1, i) = v[i].second;
        }
    };
    ParametresFeu& f = p.DonneesFeu;
    remplir(p.CourbeCp, f.NombrePointsCp, {{20, 600}, {100, 700}, {200, 800}, {400, 900}, {800, 1000}});
    remplir(p.CourbeLambda, f.NombrePointsLambda, {{20, 0.12}, {400, 0.15}, {800, 0.2}});
    remplir(p.CourbeRho, f.NombrePointsRho, {{20, 300}, {200, 290}, {600, 280}, {1000, 270}});
}

const std::string EnteteCourbes =
    "\\D15\\Pq\\p ( °C )\\t\\D25C\\-p\\= ( J/(kg.K) )\\t\\D40\\Pq\\p ( °C )\\t"
    "\\D50\\Pl\\p ( W/(m.K) )\\t\\D65\\Pq\\p ( °C )\\t\\D75\\Pr\\p ( kg/m\\+3\\= )\\t";

// The conductivity columns end after line 3, the density ones after line 4.
const Lignes TableCourbes = {
    EnteteCourbes, "",
    "\\D15 20\\t\\D25 600\\t\\D40 20\\t\\D50 0.120000\\t\\D65 20\\t\\D75 300\\t",
    "\\D15 100\\t\\D25 700\\t\\D40 400\\t\\D50 0.150000\\t\\D65 200\\t\\D75 290\\t",
    "\\D15 200\\t\\D25 800\\t\\D40 800\\t\\D50 0.200000\\t\\D65 600\\t\\D75 280\\t",
    "\\D15 400\\t\\D25 900\\t\\D65 1000\\t\\D75 270\\t",
    "\\D15 800\\t\\D25 1000\\t",
    ""};

const Lignes Convection = {"T128 :  25 W/(m\\+2\\= K)", "", ""};

TEST_F(EchoTest, FireDataOfSteelAndCompositeBeams) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        Lignes attendu;
    };
    // A continuous perpendicular deck covers the top flange.
    ProjectData bacContinu = feu(2, 0);
    bacContinu.TypeDalle = 2;
    bacContinu.OrientationBac = 1;
    courbes(bacContinu);
    ProjectData bacInterrompu = bacContinu;
    bacInterrompu.BacInterrompu = -1;
    bacInterrompu.DonneesFeu.ConfigProtection = 0;
    bacInterrompu.DonneesFeu.ChoixMethode = 2;
    // 12.5 mm of a commercial spray: no curves.
    ProjectData commercial = feu(1, 1);
    commercial.DonneesFeu.EpaisseurProtection = 12.5;
    commercial.DonneesFeu.OrigineMateriau = 1;
    courbes(commercial);
    ProjectData sansEpaisseur = feu(1, 1);
    ProjectData peinture = feu(1, 1);
    peinture.DonneesFeu.TypeMateriau = 1;
    peinture.DonneesFeu.EpaisseurProtection = 750.5;
    ProjectData enrobee = feu(2, 1);
    enrobee.PoutreEnrobee = -1;
    enrobee.DonneesFeu.EpaisseurProtection = 10;
    ProjectData sansFeu = bacContinu;
    sansFeu.DonneesFeu.CalculFeu = 0;

    const Cas cas[] = {
        {"no fire check", sansFeu, {}},
        {"required class, generic product", bacContinu,
         plus(plus({"\\G\\LT115\\g\\l", "", "T117 : T118", "", "T119 : R60", "",
                    "T123 (T124) : \\GSpray X\\g", ""},
                   TableCourbes),
              Convection)},
        {"interrupted deck, no protection", bacInterrompu,
         plus({"\\G\\LT115\\g\\l", "", "T117 :  3", ""}, Convection)},
        {"imposed thickness of a commercial spray", commercial,
         plus({"\\G\\LT115\\g\\l", "", "T117 :  4", "", "T120 : 12.5 mm", "", "T122", "",
               "T123 (T124) : \\GSpray X - Maker\\g", ""},
              Convection)},
        {"imposed thickness of 0", sansEpaisseur,
         plus({"\\G\\LT115\\g\\l", "", "T117 :  4", "", "T120 : T121", "", "T122", ""},
              Convection)},
        // Paint is given in micrometres; the table has its header and two
        // empty lines when no curve has a point.
        {"intumescent paint", peinture,
         plus({"\\G\\LT115\\g\\l", "", "T117 :  4", "", "T120 : 750.5 \\Pm\\pm", "", "T122", "",
               "T123 (T125) : \\GSpray X\\g", "", EnteteCourbes, "", ""},
              Convection)},
        // Stored with method 1 (an old file): the class its design checks,
        // never a duration estimated for a protection it does not carry.
        {"partially encased beam", enrobee,
         plus({"\\G\\LT116\\g\\l", "", "T117 :  4", "", "T119 : R60", ""}, Convection)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteDonneesFeu(note, textes_, c.projet);
        verifier(note, c.attendu);
    }
}

TEST_F(EchoTest, FireDataOfSlimFloorBeams) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        Lignes attendu;
    };
    ProjectData sansProtection = feu(3, 0);
    // A 20 mm commercial board still shows the curves; fire bars 2 x 20 mm
    // at X = 50 mm, Y = 35 mm.
    ProjectData protegee = feu(6, 0);
    ParametresFeu& f = protegee.DonneesFeu;
    f.TypeMateriau = 2;
    f.OrigineMateriau = 1;
    f.EpaisseurProtection = 20;
    f.NombreArmaturesFeu = 2;
    f.DiametreArmaturesFeu = 2;
    f.XArmaturesFeu = 5;
    f.YArmaturesFeu = 3.5;
    courbes(protegee);

    const Cas cas[] = {
        {"no protection", sansProtection,
         plus({"\\G\\LT116\\g\\l", "", "T119 : R60", ""}, Convection)},
        {"board and fire bars", protegee,
         plus(plus({"\\G\\LT116\\g\\l", "", "T119 : R60", "",
                    "T123 (T126) : \\GSpray X - Maker\\g", "", "T120 : 20 mm", ""},
                   TableCourbes),
              plus({"T129 : ", "\\T10n = \\D20 2\\t \\T25(T130)",
                    "\\T10d = \\D20 20.0\\t mm \\T25(T131)", "\\T10X = \\D20 50.0\\t mm \\T25(T132)",
                    "\\T10Y = \\D20 35.0\\t mm \\T25(T133)", ""},
                   Convection))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteDonneesFeu(note, textes_, c.projet);
        verifier(note, c.attendu);
    }
}

TEST_F(EchoTest, ProtectionThicknessHasAPointInEveryLocale) {
    // The note is read the same in every language: 12.5 mm stays "12.5"
    // where the user's decimal mark is a comma.
    ProjectData p = feu(1, 1);
    p.DonneesFeu.EpaisseurProtection = 12.5;
    for (const char* nom : test::TestLocales) {
        test::ScopedLocale locale(nom);
        ASSERT_TRUE(locale.active()) << nom;
        std::ostringstream note;
        NoteDonneesFeu(note, textes_, p);
        EXPECT_NE(note.str().find("\r\nT120 : 12.5 mm\r\n"), std::string::npos) << nom;
    }
}

}  // namespace
}  // namespace zel
