// Echo of the materials, line by line. Strengths are written in N/mm2
// (daN/cm2 / 10); epsilon = sqrt(235 / fy) and the modular ratios are
// worked by hand beside each case.
#include "driver/InputEcho.h"

#include "EchoFixture.h"
#include "core/RuntimeError.h"

namespace zel {
namespace {

const Lignes Entete = {"\\G\\LT62\\l\\g", "", "\\GT63\\g\\T35E \\T38=\\D45 210000\\t N/mm\\+2\\=",
                       "\\T35\\Pr\\p \\T38=\\D45 7850\\t kg/m\\+3\\=", ""};
const std::string U = "\\t N/mm\\+2\\=";

// S355 J2 to EN 10025-2 with two thickness steps: up to 16 mm fy 355 and
// fu 490, above it fy 345 and fu 470 (N/mm2).
ProjectData s355(int type, double tw, double tf) {
    ProjectData p;
    p.TypePoutre = type;
    ProfilAcier& s = p.Profil;
    s.Nuance = "S355";
    s.Qualite = "J2";
    s.Norme = "EN 10025-2";
    s.EpaisseurAme = tw;
    s.EpaisseurSemelle = tf;
    s.Courbe.NombrePaliers = 2;
    s.Courbe.Paliers.redim(1, 2);
    s.Courbe.Paliers[1] = {0, 355, 490};
    s.Courbe.Paliers[2] = {1.6, 345, 470};
    s.Courbe.EpaisseurMax = 4;
    return p;
}

// A C30/37 slab, 12 cm solid, relative humidity 80 %, not propped.
ProjectData avecDalle(ProjectData p) {
    p.DallePresente = -1;
    p.TypeDalle = 0;
    p.EpaisseurDalle = 12;
    p.HumiditeRelative = 80;
    p.DensiteBeton = 25;
    p.BetonDalle = "C30/37";
    p.RetraitBeton = 325;
    p.FyArmatures = 5000;
    return p;
}

Lignes troisResistances(const std::string& fy, const std::string& fyf, const std::string& fyw) {
    return {"\\D30T43\\t\\T35f\\-yf\\= \\T38=\\D45" + fyf + U, "",
            "\\D30T42\\t\\T35f\\-yw\\= \\T38=\\D45" + fyw + U, "",
            "\\D30T40\\t\\T35f\\-y\\= \\T38=\\D45" + fy + U, ""};
}

const Lignes GradeS355 = {"\\T05T64 S355 J2 - T65 EN 10025-2", ""};

TEST_F(EchoTest, MaterialsOfEachBeamKind) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        int modeExpert;
        ValeursMateriaux valeurs;
        Lignes attendu;
    };

    // Web 7.1 mm and flange 10.7 mm in the first step; sqrt(235 / 355) = 0.8136.
    const ProjectData nue = s355(1, 0.71, 1.07);

    // Flange 19 mm in the second step, web 11 mm in the first: the smaller
    // values 345 and 470 govern; sqrt(235 / 345) = 0.8253. A 15 mm S275 plate:
    // fy 275 given, fu 410 (EN 10025-2, 3 to 100 mm); sqrt(235 / 275) = 0.9244.
    // A steel beam with a slab shows its density only.
    ProjectData platEtVersion = avecDalle(s355(1, 1.1, 1.9));
    platEtVersion.Profil.VersionCatalogue = "v2.1";
    platEtVersion.Renfort.RenfortPresent = -1;
    platEtVersion.Renfort.NuanceRenfort = "S275";
    platEtVersion.Renfort.EpaisseurRenfort = 1.5;

    // Imposed fy 460: sqrt(235 / 460) = 0.7148. Slab C30/37: Ecm 328365.68
    // daN/cm2 = 32837 N/mm2; n0 = 2.1e6 / 328365.68 = 6.3953; with creep
    // (EN 1992-1-1 Annex B, h0 = 120 mm, RH 80 %, t0 = 28 days) phi = 1.774533
    // and n = 6.3953 (1 + 1.1 x 1.774533) = 18.8789.
    ProjectData mixteImpose = avecDalle(s355(2, 0.71, 1.07));
    mixteImpose.Profil.ValeursImposees = -1;
    mixteImpose.Profil.fyImpose = 4600;
    mixteImpose.Profil.fuImpose = 5400;

    // Encasement of C30/37 between flanges 247.1 mm wide, web 7.1 mm: the
    // notional size is b - tw = 240 mm, phi = 1.656376 (Annex B, RH 80 %,
    // t0 = 28 days) and n = 6.3953 (1 + 1.1 x 1.656376) = 18.0476; short term 6.3953.
    ProjectData enrobee = s355(1, 0.71, 1.07);
    enrobee.PoutreEnrobee = -1;
    enrobee.Profil.Largeur = 24.71;
    enrobee.HumiditeRelative = 80;
    enrobee.BetonEnrobage = "C30/37";
    enrobee.FyArmatures = 5000;

    // A YLM beam has no plate: the fu column, but no plate lines although
    // fyPlat is passed.
    ProjectData ylm = avecDalle(s355(6, 0.71, 1.07));
    ylm.TypeDalle = 4;

    const Cas cas[] = {
        {"steel beam without plate or slab", nue, 0, {},
         plus(plus(plus(Entete, GradeS355), troisResistances(" 355", " 355", " 355")),
              {"\\T35\\Pe\\p \\T38=\\D45 0.814\\t", "", "", "", ""})},
        {"plate, catalogue version, flange in the second step", platEtVersion, 0, {2750},
         plus(plus(Entete, GradeS355),
              {"\\T05\\I\\+T41 v2.1   \\=\\i\\D30T43\\t\\T35f\\-yf\\= \\T38=\\D45 345" + U +
                   "\\T60f\\-uf\\= \\T70=\\D80 470" + U,
               "",
               "\\D30T42\\t\\T35f\\-yw\\= \\T38=\\D45 355" + U + "\\T60f\\-uw\\= \\T70=\\D80 490" + U,
               "",
               "\\D30T40\\t\\T35f\\-y\\= \\T38=\\D45 345" + U + "\\T60f\\-u\\= \\T70=\\D80 470" + U,
               "",
               "\\T35\\Pe\\p \\T38=\\D45 0.825\\t", "",
               "\\D30T66 S275\\t\\T35f\\-y\\= \\T38=\\D45 275" + U + "\\T60f\\-u\\= \\T70=\\D80 410" + U,
               "",
               "\\T35\\Pe\\p \\T38=\\D45 0.924\\t", "",
               "\\GT67\\g", "",
               "T68\\T35\\Pr\\p =\\D45 25.00\\t kN/m\\+3\\=", "",
               ""})},
        {"composite beam, imposed strengths", mixteImpose, -1, {0, 300, 328365.68},
         plus(plus({"\\G\\LT62\\l\\g", "", "\\GT63\\g\\T35E \\T38=\\D45 210000" + U,
                    "\\T35\\Pr\\p \\T38=\\D45 7850\\t kg/m\\+3\\=", "",
                    "\\T05IMPOSED-FY"},
                   troisResistances(" 460", " 460", " 460")),
              {"\\T35\\Pe\\p \\T38=\\D45 0.715\\t", "",
               "\\GT67 C30/37\\g", "",
               "\\T35f\\-ck\\= \\T38=\\D45 30" + U, "",
               "\\T35E\\-cm\\= \\T38=\\D45 32837" + U, "",
               "T71\\T35C\\-eq\\= \\T38=\\D45 18.88\\t", "",
               "T72\\T35C\\-eq\\= \\T38=\\D45 6.40\\t", "",
               "T256\\T35\\Pe\\p \\T38=\\D45 325\\t.10\\+-6\\=", "",
               "T68\\T35\\Pr\\p =\\D45 25.00\\t kN/m\\+3\\=", "",
               "\\GT73\\g\\T35f\\-yk\\= \\T38=\\D45 500" + U, "",
               ""})},
        {"encased steel beam without slab", enrobee, 0, {0, 0, 0, 300, 328365.68},
         plus(plus(plus(Entete, GradeS355), troisResistances(" 355", " 355", " 355")),
              {"\\T35\\Pe\\p \\T38=\\D45 0.814\\t", "",
               "", "",
               "\\GT69 C30/37\\g", "",
               "\\T35f\\-ck\\= \\T38=\\D45 30" + U, "",
               "\\T35E\\-cm\\= \\T38=\\D45 32837" + U, "",
               "T70\\T35\\Pr\\p \\T38=\\D45 25.00\\t kN/m\\+3\\=", "",
               "T71\\T35C\\-eq\\= \\T38=\\D45 18.05\\t", "",
               "T72\\T35C\\-eq\\= \\T38=\\D45 6.40\\t", "",
               "\\GT73\\g\\T35f\\-yk\\= \\T38=\\D45 500" + U, "",
               ""})},
        {"YLM beam", ylm, 0, {3550},
         plus(plus(Entete, GradeS355),
              {"\\D30T43\\t\\T35f\\-yf\\= \\T38=\\D45 355" + U + "\\T60f\\-uf\\= \\T70=\\D80 490" + U,
               "",
               "\\D30T42\\t\\T35f\\-yw\\= \\T38=\\D45 355" + U + "\\T60f\\-uw\\= \\T70=\\D80 490" + U,
               "",
               "\\D30T40\\t\\T35f\\-y\\= \\T38=\\D45 355" + U + "\\T60f\\-u\\= \\T70=\\D80 490" + U,
               "",
               "\\T35\\Pe\\p \\T38=\\D45 0.814\\t", "",
               "\\GT67\\g", "",
               "T68\\T35\\Pr\\p =\\D45 25.00\\t kN/m\\+3\\=", "",
               ""})},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteMateriaux(note, textes_, c.projet, c.modeExpert, c.valeurs);
        verifier(note, c.attendu);
    }
}

TEST_F(EchoTest, MaterialsWithoutYieldStrengthRaise) {
    // A thickness beyond the grade's steps gives fy = 0, and epsilon cannot
    // be computed: the run's handler reports it.
    std::ostringstream note;
    EXPECT_THROW(NoteMateriaux(note, textes_, s355(1, 0.71, 5), 0, {}), RuntimeError);
    // So does a plate whose fy was not found.
    ProjectData plat = s355(1, 0.71, 1.07);
    plat.Renfort.RenfortPresent = -1;
    EXPECT_THROW(NoteMateriaux(note, textes_, plat, 0, {}), RuntimeError);
}

}  // namespace
}  // namespace zel
