// Echo of the self-weights and loads, line by line. A load in daN/cm is the
// same number in kN/m, daN/cm2 x 100 is kN/m2, daN / 100 is kN and
// cm / 100 is m. The self-weights are worked by hand beside each case.
#include "driver/InputEcho.h"

#include "EchoFixture.h"

namespace zel {
namespace {

// IPE 300: A = (300 - 2 x 10.7) 7.1 + 2 x 150 x 10.7 + 0.8584074 x 15^2 mm2
// = 53.812 cm2, weighing 53.812 x 0.785 x 0.981 = 41.44 -> 41.4 daN/m = 0.41 kN/m.
ProjectData ipe300(int type) {
    ProjectData p;
    p.TypePoutre = type;
    p.Portees[1] = 600;
    ProfilAcier& s = p.Profil;
    s.Hauteur = 30;
    s.Largeur = 15;
    s.EpaisseurAme = 0.71;
    s.EpaisseurSemelle = 1.07;
    s.RayonRaccord = 1.5;
    p.LargeursDisponibles[0] = 300;
    p.LargeursDisponibles[1] = 300;
    return p;
}

// The slab weight, 0.0075 daN/cm2 = 0.75 kN/m2, on the main span.
ProjectData avecDalle(ProjectData p) {
    p.DallePresente = -1;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.0075;
    return p;
}

const std::string Ipe300Final = "\\T10\\GT135\\g\\T35T102\\D75 0.41\\t kN/m";

TEST_F(EchoTest, LoadsOfASteelBeamWithoutSlab) {
    ProjectData p = ipe300(1);
    CasDeCharges& g = p.Chargements[1];
    // Without a slab surface load 1 is an ordinary load; line load 1 (the
    // self-weight) is never listed.
    g.ChargesSurfaciques(1, 1) = 0.0075;
    g.QoLineiques(1, 1) = g.QeLineiques(1, 1) = 0.414;
    g.XoLineiques(1, 2) = 100;
    g.QoLineiques(1, 2) = 2;
    g.XeLineiques(1, 2) = 500;
    g.QeLineiques(1, 2) = 3;
    CasDeCharges& q1 = p.Chargements[2];
    q1.CasActif = -1;
    q1.Psi0 = 0.7;
    q1.Psi1 = 0.5;
    q1.Psi2 = 0.3;
    q1.ChargesSurfaciques(1, 1) = 0.025;
    q1.XConcentrees(1, 3) = 300;
    q1.FConcentrees(1, 3) = 1500;
    // An inactive case has no heading.
    p.Chargements[3].Psi0 = 0.6;

    std::ostringstream note;
    NoteChargements(note, textes_, p);
    verifier(note, {"\\G\\LT101\\l\\g", "", Ipe300Final, "",
                    "\\T10T111\\T35T112 =  0.75 kN/m\\+2\\=", "",
                    "\\T35T113 : \\T55x\\-o\\= \\T58=\\D65 1.00\\t m\\T70q\\-o\\= \\T73=\\D80 2.00\\t kN/m",
                    "\\T55x\\-e\\= \\T58=\\D65 5.00\\t m\\T70q\\-e\\= \\T73=\\D80 3.00\\t kN/m", "", "",
                    // psi1 and psi2 only with a fire check.
                    "\\T10\\GT110 1\\g ( \\Py\\p\\-0\\= =  0.70)", "",
                    "\\T10T111\\T35T112 =  2.50 kN/m\\+2\\=", "",
                    "\\T35T114 : \\T55x \\T58=\\D65 3.00\\t m\\T70F \\T73=\\D80 15.00\\t kN", "",
                    ""});
}

// Surface load 1 of the permanent case is one value for the whole beam, the
// main span's, which the analysis applies on every length: a right
// cantilever whose own slot kept 0.32 kN/m2 is listed with the span's 0.75.
TEST_F(EchoTest, WithoutSlabSurfaceLoadOneIsTheMainSpansOnEveryLength) {
    ProjectData p = ipe300(1);
    p.Portees[2] = 150;
    p.Chargements[1].ChargesSurfaciques(1, 1) = 0.0075;
    p.Chargements[1].ChargesSurfaciques(2, 1) = 0.0032;
    std::ostringstream note;
    NoteChargements(note, textes_, p);
    const std::string texte = note.str();
    const std::string ligne = "\\T35T112 =  0.75 kN/m\\+2\\=";
    const size_t premiere = texte.find(ligne);
    ASSERT_NE(premiere, std::string::npos) << texte;
    EXPECT_NE(texte.find(ligne, premiere + 1), std::string::npos) << texte;
    EXPECT_EQ(texte.find("0.32"), std::string::npos) << texte;
}

TEST_F(EchoTest, OnlyActiveCasesAndEveryLabelOnItsLine) {
    ProjectData p = ipe300(1);
    // Variable case 2 is not active: its point load is no load of the beam
    // and is not listed. Case 1 holds a negative surface load only, which is
    // not listed: its label ends its own line.
    p.Chargements[1].ChargesSurfaciques(1, 2) = -0.01;
    CasDeCharges& q2 = p.Chargements[3];
    q2.CasActif = 0;
    q2.XConcentrees(1, 1) = 300;
    q2.FConcentrees(1, 1) = 1500;

    std::ostringstream note;
    NoteChargements(note, textes_, p);
    verifier(note, {"\\G\\LT101\\l\\g", "", Ipe300Final, "", "\\T10T111", ""});
}

TEST_F(EchoTest, LoadsOfAnEdgeCompositeBeamDuringConstruction) {
    // Edge beam, L1 = 50 cm, L2 = 300 cm: the slab carried is 50 + 300 / 2 =
    // 200 cm wide, 0.0075 x 200 = 1.50 kN/m, and so is the construction load.
    ProjectData p = avecDalle(ipe300(2));
    p.Portees[0] = 150;
    p.PoutreDeRive = -1;
    p.LargeursDisponibles[0] = 50;
    p.DonneesFeu.CalculFeu = -1;
    p.ChargeConstruction = 0.0075;
    // Plate 120 x 15 mm: 18 cm2 x 0.785 x 0.981 = 13.86 -> 13.9 daN/m = 0.14 kN/m.
    p.Renfort.RenfortPresent = -1;
    p.Renfort.LargeurRenfort = 12;
    p.Renfort.EpaisseurRenfort = 1.5;
    // Encasement (300 - 21.4)(150 - 7.1) mm2 x 25 kN/m3 = 0.995 kN/m, written 1.00.
    p.PoutreEnrobee = -1;
    // Construction point loads: G 5 kN and Qc 10 kN at 2 m of the main span,
    // Qc 3 kN alone at 0.5 m of the left cantilever.
    p.ChargesConcentreesConstruction(1, 2, 1) = 200;
    p.ChargesConcentreesConstruction(1, 2, 2) = 500;
    p.ChargesConcentreesConstruction(1, 2, 3) = 1000;
    p.ChargesConcentreesConstruction(0, 1, 1) = 50;
    p.ChargesConcentreesConstruction(0, 1, 3) = 300;
    CasDeCharges& q1 = p.Chargements[2];
    q1.CasActif = -1;
    q1.Psi0 = 0.7;
    q1.Psi1 = 0.5;
    q1.Psi2 = 0.3;
    q1.XConcentrees(0, 1) = 100;
    q1.FConcentrees(0, 1) = 200;

    const std::string dalle = "\\T35T106 ( 0.75 kN/m\\+2\\=)\\D75 1.50\\t kN/m";
    const std::string g5 = "\\T55x \\T58=\\D65 2.00\\t m\\T70F \\T73=\\D80 5.00\\t kN";
    std::ostringstream note;
    NoteChargements(note, textes_, p);
    verifier(note,
             {"\\G\\LT101\\l\\g", "",
              "\\GT107\\g", "",
              "\\T10\\GT135 (g)\\g\\T35T102\\D65 0.41\\t kN/m", "",
              "\\T35T104\\D65 0.14\\t kN/m", "",
              "\\T35T105\\D65 1.00\\t kN/m", "",
              // The slab line stays right-aligned at 75 %.
              dalle, "",
              "\\T10T111\\T35T114 : " + g5, "",
              "\\T10\\GT109 (Q\\-c\\=)\\g\\T35Q\\-c\\= =  0.75 kN/m\\+2\\=\\D65 1.50\\t kN/m", "",
              "\\T10T8\\T35T114 : \\T55x \\T58=\\D65 0.50\\t m\\T70F \\T73=\\D80 3.00\\t kN", "",
              "\\T10T111\\T35T114 : \\T55x \\T58=\\D65 2.00\\t m\\T70F \\T73=\\D80 10.00\\t kN", "",
              "\\GT108\\g", "",
              Ipe300Final, "",
              "\\T35T104\\D75 0.14\\t kN/m", "",
              "\\T35T105\\D75 1.00\\t kN/m", "",
              dalle, "",
              // The permanent point load at casting stays in case 1.
              "\\T10T111\\T35T114 (g) : " + g5, "",
              "\\T10\\GT110 1\\g ( \\Py\\p\\-0\\= =  0.70    \\Py\\p\\-1\\= =  0.50    "
              "\\Py\\p\\-2\\= =  0.30)",
              "",
              "\\T10T8\\T35T114 : \\T55x \\T58=\\D65 1.00\\t m\\T70F \\T73=\\D80 2.00\\t kN", "",
              ""});
}

TEST_F(EchoTest, LoadsOfInnerCompositeBeams) {
    struct Cas {
        const char* nom;
        int etaiement;
        Lignes attendu;
    };
    // Inner beam, L1 = L2 = 300 cm: (300 + 300) / 2 x 0.0075 = 2.25 kN/m.
    const std::string dalle = "\\T35T106 ( 0.75 kN/m\\+2\\=)\\D75 2.25\\t kN/m";
    const Lignes final = {Ipe300Final, "", dalle, "", "\\T10\\GT110 2\\g ( \\Py\\p\\-0\\= =  0.60)",
                          "", ""};
    const Cas cas[] = {
        // No construction load and no point load: the heading alone.
        {"not propped", 0,
         plus({"\\G\\LT101\\l\\g", "", "\\GT107\\g", "",
               "\\T10\\GT135 (g)\\g\\T35T102\\D65 0.41\\t kN/m", "", dalle, "",
               "\\T10\\GT109 (Q\\-c\\=)\\g", "", "\\GT108\\g", ""},
              final)},
        {"fully propped", 1, plus({"\\G\\LT101\\l\\g", ""}, final)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProjectData p = avecDalle(ipe300(2));
        p.Etaiement.TypeEtaiement = c.etaiement;
        p.Chargements[3].CasActif = -1;
        p.Chargements[3].Psi0 = 0.6;
        std::ostringstream note;
        NoteChargements(note, textes_, p);
        verifier(note, c.attendu);
    }
}

// A slim-floor beam echoes the self-weight case as the analysis applies it:
// the steel, the concrete infill between the units' ends over the plate less
// the steel inside it, and the slab outside the infill. GWX on HE 220 B with
// a 400 x 15 mm plate: steel (220 - 32) 9.5 + 2 x 220 x 16 + 0.8584074 x 18^2
// + 400 x 15 mm2 = 151.04 cm2, 151.04 x 0.785 x 0.981 = 116.3 daN/m =
// 1.16 kN/m; slab 26 cm deep, units bearing 7 cm, concrete 25 kN/m3.
TEST_F(EchoTest, LoadsOfASlimFloorBeamAsTheSelfWeightCaseAppliesThem) {
    struct Cas {
        const char* nom;
        bool rive;
        double l1, l2, c;  // cm, cm, daN/cm2
        const char *remplissage, *dalle;
    };
    const Cas cas[] = {
        // Inner beam, floors 3 m each side, 6.5 kN/m2: infill w0 = 40 - 2 x 7
        // = 26 cm, 25 (26 x 26 - 91.04) / 10000 = 1.4624 kN/m; the slab over
        // 150 + 150 - 26 = 274 cm, 17.81 kN/m: 20.43 kN/m in all.
        {"inner", false, 300, 300, 0.065, " 1.46", " 6.50 kN/m\\+2\\=)\\D75 17.81"},
        // Edge beam, edge strip 0.5 m and inner floor 6 m, 5 kN/m2: infill
        // w0 = 40 - 7 = 33 cm, 25 (26 x 33 - 91.04) / 10000 = 1.9174 kN/m; the
        // slab from the inner mid-span to the units' bearing edge, 300 - 40 / 2
        // + 7 = 287 cm, 14.35 kN/m: 17.43 kN/m in all (before, the note read
        // 0.05 x 350 - 1.92 = 15.58 for the slab).
        {"edge", true, 50, 600, 0.05, " 1.92", " 5.00 kN/m\\+2\\=)\\D75 14.35"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ProjectData p = ipe300(3);
        ProfilAcier& s = p.Profil;
        s.Hauteur = 22;
        s.Largeur = 22;
        s.EpaisseurAme = 0.95;
        s.EpaisseurSemelle = 1.6;
        s.RayonRaccord = 1.8;
        s.Aire = 91.04;
        p.Renfort.LargeurRenfort = 40;
        p.Renfort.EpaisseurRenfort = 1.5;
        p.PoutreIntegree.LargeurAppui = 7;
        p.EpaisseurDalle = 26;
        p.DensiteBeton = 25;
        p.DallePresente = -1;
        p.PoutreDeRive = c.rive ? -1 : 0;
        p.LargeursDisponibles[0] = c.l1;
        p.LargeursDisponibles[1] = c.l2;
        p.Chargements[1].ChargesSurfaciques(1, 1) = c.c;

        std::ostringstream note;
        NoteChargements(note, textes_, p);
        verifier(note, {"\\G\\LT101\\l\\g", "", "\\T10\\GT135\\g\\T35T102\\D75 1.16\\t kN/m", "",
                        std::string("\\T35T103\\D75") + c.remplissage + "\\t kN/m", "",
                        std::string("\\T35T106 (") + c.dalle + "\\t kN/m", "", ""});
    }
}

}  // namespace
}  // namespace zel
