// Echo of the geometry and of the slab, line by line. Expected numbers are
// the data converted by hand (cm / 100 = m, cm x 10 = mm, daN/cm2 x 100 =
// kN/m2) and written with a leading blank, as the fixed-width formatter does.
#include "driver/InputEcho.h"

#include "EchoFixture.h"

namespace zel {
namespace {

const Lignes Titres = {"", "\\C50\\G\\LT1\\g\\l\\t", "", "", "\\C50\\GT2\\g\\t", "", ""};

ProjectData poutre(int type, double gauche, double droite, bool rive) {
    ProjectData p;
    p.TypePoutre = type;
    p.Portees[0] = gauche;
    p.Portees[1] = 600;
    p.Portees[2] = droite;
    p.PoutreDeRive = rive ? -1 : 0;
    p.LargeursDisponibles[0] = 50;
    p.LargeursDisponibles[1] = 300;
    p.LargeursParticipantes[0] = 40;
    p.LargeursParticipantes[1] = 120;
    return p;
}

TEST_F(EchoTest, GeometryOfEachBeamKind) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        int modeExpert;
        Lignes attendu;
    };
    ProjectData enrobee = poutre(2, 150, 200, true);
    enrobee.PoutreEnrobee = -1;
    const Cas cas[] = {
        {"steel beam, no cantilever, inner", poutre(1, 0, 0, false), 0,
         {"\\G\\LT5\\l\\T35T7", "",
          "\\T05T9\\T35L \\T38=\\D45 6.000\\t m", "",
          "\\GT14\\g", "",
          "\\T05T15\\T35L\\-1\\= \\T38=\\D45 0.500\\t m", "",
          "\\T05T16\\T35L\\-2\\= \\T38=\\D45 3.000\\t m", "", ""}},
        // Expert mode adds two bold lines and an empty one; each width line
        // of a composite beam carries the participating width, the L2 one
        // with a blank before "\D80".
        {"encased composite edge beam with both cantilevers, expert", enrobee, -1,
         {"\\T05\\GT3\\g", "\\T05\\GT4\\g", "",
          "\\G\\LT5\\l\\T35T6 - T12\\g", "",
          "\\T05T8\\T35L\\-g\\= \\T38=\\D45 1.500\\t m", "",
          "\\T05T9\\T35L \\T38=\\D45 6.000\\t m", "",
          "\\T05T10\\T35L\\-d\\= \\T38=\\D45 2.000\\t m", "",
          "\\GT13\\g", "",
          "\\T05T15\\T35L\\-1\\= \\T38=\\D45 0.500\\t m\\T50T17\\T70L\\-1\\= \\T73=\\D80 0.400\\t m",
          "",
          "\\T05T16\\T35L\\-2\\= \\T38=\\D45 3.000\\t m\\T50T18\\T70L\\-2\\= \\T73= \\D80 1.200\\t m",
          "", ""}},
        // An edge slim-floor beam has no L1 line.
        {"slim-floor edge beam", poutre(4, 0, 0, true), 0,
         {"\\G\\LT5\\l\\T35T7 - T11\\g", "",
          "\\T05T9\\T35L \\T38=\\D45 6.000\\t m", "",
          "\\GT13\\g", "",
          "\\T05T16\\T35L\\-2\\= \\T38=\\D45 3.000\\t m", "", ""}},
        {"slim-floor inner beam", poutre(6, 0, 0, false), 0,
         {"\\G\\LT5\\l\\T35T7 - T11\\g", "",
          "\\T05T9\\T35L \\T38=\\D45 6.000\\t m", "",
          "\\GT14\\g", "",
          "\\T05T15\\T35L\\-1\\= \\T38=\\D45 0.500\\t m", "",
          "\\T05T16\\T35L\\-2\\= \\T38=\\D45 3.000\\t m", "", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        const ProjectData avant = c.projet;
        NoteGeometrie(note, textes_, c.projet, c.modeExpert);
        verifier(note, plus(Titres, c.attendu));
        EXPECT_EQ(c.projet, avant);
    }
}

ProjectData dalle(int typePoutre, int typeDalle) {
    ProjectData p = poutre(typePoutre, 0, 0, false);
    p.DallePresente = -1;
    p.TypeDalle = typeDalle;
    p.EpaisseurDalle = 12;
    p.EpaisseurPredalle = 5;
    p.HauteurRenformis = 4;
    p.PourcentageArmatures = 1;
    p.PositionArmatures = 3;
    p.Bac.Nom = "D60";
    p.Bac.Hauteur = 6;
    p.Bac.Entraxe = 20;
    p.Bac.LargeurB1 = 10.5;
    p.Bac.LargeurB2 = 13.6;
    p.Bac.Epaisseur = 0.075;
    p.Bac.HauteurHpg = 1.2;
    p.Bac.LimiteElastique = 3500;
    p.Bac.Masse = 11.3;
    p.BacIntegre.Nom = "HC200";
    p.BacIntegre.Epaisseur = 20;
    p.BacIntegre.Poids = 0.028;
    return p;
}

const std::string LigneBacH =
    "\\T35(h = 60.0 mm ; e = 200.0 mm ; b\\-1\\= = 105.0 mm ; b\\-2\\= = 136.0 mm ; t = 0.75 mm ; ";

TEST_F(EchoTest, SlabOfEachType) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        Lignes attendu;
    };
    ProjectData sansDalle = dalle(1, 0);
    sansDalle.DallePresente = 0;
    // Planks on a composite beam with a left cantilever: the bars line.
    ProjectData predalle = dalle(2, 1);
    predalle.Portees[0] = 150;
    // A perpendicular pre-punched deck interrupted over the beam, with hpg.
    ProjectData bacPerpendiculaire = dalle(2, 2);
    bacPerpendiculaire.OrientationBac = 1;
    bacPerpendiculaire.Bac.PrePerce = -1;
    bacPerpendiculaire.BacInterrompu = -1;
    ProjectData bacParallele = dalle(2, 2);
    bacParallele.Portees[2] = 100;
    // A deck on a steel beam: no orientation; without hpg the yield strength starts the line.
    ProjectData bacAcier = dalle(1, 2);
    bacAcier.OrientationBac = 1;
    bacAcier.Bac.HauteurHpg = 0;
    ProjectData sansNom = dalle(3, 4);
    sansNom.BacIntegre.Nom = "   ";
    const Cas cas[] = {
        {"no slab", sansDalle, {}},
        {"solid slab", dalle(2, 0),
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT21\\g\\T35T26 =  12.00 cm", "", "", ""}},
        {"planks, with a cantilever", predalle,
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT23\\g\\T35T26 =  12.00 cm", "",
          "\\T35T31 =  5.00 cm", "",
          "\\T05T38\\T35 1.00 % - T39 =  3.00 cm", "", ""}},
        {"perpendicular deck", bacPerpendiculaire,
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT22\\g\\T35T26 =  12.00 cm", "",
          "\\GT27 ''D60''\\g , T28 - T30", LigneBacH,
          "\\T35h\\-pg\\= = 12.00 mm ; f\\-y\\= = 350 N/mm\\+2\\= ; M = 11.30 daN/m\\+2\\=)",
          "", "\\T35T36", "", ""}},
        {"parallel deck, right cantilever", bacParallele,
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT22\\g\\T35T26 =  12.00 cm", "",
          "\\GT27 ''D60''\\g , T29", LigneBacH,
          "\\T35h\\-pg\\= = 12.00 mm ; f\\-y\\= = 350 N/mm\\+2\\= ; M = 11.30 daN/m\\+2\\=)",
          "", "\\T05T38\\T35 1.00 % - T39 =  3.00 cm", "", ""}},
        {"deck on a steel beam", bacAcier,
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT22\\g\\T35T26 =  12.00 cm", "",
          "\\GT27 ''D60''\\g ", LigneBacH,
          "\\T35f\\-y\\= = 350 N/mm\\+2\\= ; M = 11.30 daN/m\\+2\\=)", "", ""}},
        {"haunch", dalle(2, 3),
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT24\\g\\T35T26 =  12.00 cm", "",
          "\\T35T32 =  4.00 cm", "", ""}},
        // 0.028 daN/cm2 = 2.8 kN/m2.
        {"precast floor units", dalle(3, 4),
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT25\\g", "\\T35T26 =  12.00 cm", "",
          "T33 : \\GHC200\\g", "\\T35T34 =  20.00 cm", "\\T35T35 =  2.800 kN/m\\+2\\=", "", ""}},
        {"precast floor units without a name", sansNom,
         {"\\G\\LT20\\g\\l", "", "\\T05\\GT25\\g", "\\T35T26 =  12.00 cm", "",
          "T33", "\\T35T34 =  20.00 cm", "\\T35T35 =  2.800 kN/m\\+2\\=", "", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteDalle(note, textes_, c.projet);
        verifier(note, c.attendu);
    }
}

}  // namespace
}  // namespace zel
