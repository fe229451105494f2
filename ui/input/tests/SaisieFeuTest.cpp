// The OK of the fire dialog in plain C++: what differs from the record, the
// bar limits with their details in mm, and what is written by beam type.

#include "ui/input/SaisieFeu.h"

#include "core/Units.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zel;

namespace {

ParametresFeu stocke() {
    ParametresFeu f;
    f.CalculFeu = -1;
    f.ChoixMethode = 1;
    f.EpaisseurProtection = 25;
    f.DureeExigee = "R60";
    f.MateriauProtection = "Perlite projetée";
    f.TypeMateriau = 0;
    f.OrigineMateriau = 0;
    f.ConfigProtection = 0;
    f.CoefficientConvection = 25;
    return f;
}

// The dialog showing the stored record of a steel beam.
SaisieFeu commeStocke() {
    SaisieFeu s;
    s.calculFeu = true;
    s.methode = 1;
    s.classe = "R60";
    s.epaisseur = 25;
    s.typeMateriau = 0;
    s.origine = 0;
    s.produit = " PERLITE PROJETéE ";  // trimmed, without regard to case
    s.exposition = 0;
    s.convection = 25;
    return s;
}

}  // namespace

TEST(SaisieFeu, WhatDiffersFromTheRecordOfASteelBeam) {
    const PoutreFeu acier{1, false};
    struct Cas {
        const char* what;
        std::function<void(SaisieFeu&)> edition;
        bool differe;
    } cas[] = {
        {"nothing", [](SaisieFeu&) {}, false},
        {"the fire box unticked", [](SaisieFeu& s) { s.calculFeu = false; }, true},
        {"a thickness within 0.001", [](SaisieFeu& s) { s.epaisseur = 25.0009; }, false},
        {"a thickness beyond 0.001", [](SaisieFeu& s) { s.epaisseur = 25.002; }, true},
        {"the class alone with method 1", [](SaisieFeu& s) { s.classe = "R90"; }, false},
        {"method 0", [](SaisieFeu& s) { s.methode = 0; }, true},
        {"no protection", [](SaisieFeu& s) { s.methode = 2; }, true},
        {"another kind", [](SaisieFeu& s) { s.typeMateriau = 2; }, true},
        {"the commercial origin", [](SaisieFeu& s) { s.origine = 1; }, true},
        {"another product", [](SaisieFeu& s) { s.produit = "Fibres minérales projetées"; }, true},
        {"four faces", [](SaisieFeu& s) { s.exposition = 1; }, true},
        {"no exposure option selected", [](SaisieFeu& s) { s.exposition = -1; }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.what);
        SaisieFeu s = commeStocke();
        c.edition(s);
        EXPECT_EQ(SaisieFeuDiffere(s, stocke(), acier), c.differe);
    }
    // No protection stored as method 1 with 0 mm (or a trace of it) is no change.
    ParametresFeu sans = stocke();
    sans.EpaisseurProtection = 0.0005;
    SaisieFeu s = commeStocke();
    s.methode = 2;
    s.produit = "autre";
    EXPECT_FALSE(SaisieFeuDiffere(s, sans, acier));
    // Method 0 compares the class, not the thickness found by the last run.
    ParametresFeu methode0 = stocke();
    methode0.ChoixMethode = 0;
    methode0.EpaisseurProtection = -2;
    s = commeStocke();
    s.methode = 0;
    s.epaisseur = 10;
    EXPECT_FALSE(SaisieFeuDiffere(s, methode0, acier));
    s.classe = "R30";
    EXPECT_TRUE(SaisieFeuDiffere(s, methode0, acier));
    // A partially encased beam: the class alone.
    s = commeStocke();
    s.methode = -1;
    s.typeMateriau = 2;
    EXPECT_FALSE(SaisieFeuDiffere(s, stocke(), {2, true}));
    s.classe = "R30";
    EXPECT_TRUE(SaisieFeuDiffere(s, stocke(), {2, true}));
}

TEST(SaisieFeu, WhatDiffersFromTheRecordOfASlimFloorBeam) {
    ParametresFeu f = stocke();
    f.NombreArmaturesFeu = 2;
    f.DiametreArmaturesFeu = 2;
    f.XArmaturesFeu = 5;
    f.YArmaturesFeu = 4;
    SaisieFeu s = commeStocke();
    s.protectionImposee = true;
    s.armatures = true;
    s.nombreArmatures = 2;
    s.diametre = 2, s.x = 5, s.y = 4;
    const PoutreFeu gwx{3, false};
    EXPECT_FALSE(SaisieFeuDiffere(s, f, gwx));
    for (auto edition : std::vector<std::function<void(SaisieFeu&)>>{
             [](SaisieFeu& s) { s.estimation = true; }, [](SaisieFeu& s) { s.protectionImposee = false; },
             [](SaisieFeu& s) { s.nombreArmatures = 1; }, [](SaisieFeu& s) { s.y = 4.01; },
             [](SaisieFeu& s) { s.armatures = false; }, [](SaisieFeu& s) { s.classe = "R120"; }}) {
        SaisieFeu t = s;
        edition(t);
        EXPECT_TRUE(SaisieFeuDiffere(t, f, gwx));
    }
}

TEST(SaisieFeu, BarLimitsWithTheirBoundsInTheUnitOfTheBoxes) {
    // KZT type A: a 500 mm plate, a 10 mm web, 20 mm bars: X from 30 mm
    // (D/2 + 2 cm) to 235 mm ((50 - 1 - 2)/2 cm); Y up to (hT - tf)/2. The
    // boxes show the display unit of length, mm here.
    DisplayUnits mm;
    InitialiserUnites(mm);
    mm.UniteLongueur = 0;
    ProfilAcier profil;
    profil.Largeur = 30, profil.EpaisseurAme = 1, profil.Hauteur = 30;
    profil.EpaisseurSemelle = 2, profil.HauteurTe = 20;
    PlatRenfort plat;
    plat.LargeurRenfort = 50;
    SaisieFeu s;
    s.armatures = true;
    s.nombreArmatures = 1;
    s.diametre = 2, s.x = 3, s.y = 3;
    EXPECT_FALSE(ControlerArmaturesFeu(s, 4, profil, plat, mm));
    s.x = 23.5;
    EXPECT_FALSE(ControlerArmaturesFeu(s, 4, profil, plat, mm));
    s.x = 23.6;
    auto refus = ControlerArmaturesFeu(s, 4, profil, plat, mm);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->cle, "POSITIONXARMATURESFEUINCORRECTE");
    EXPECT_EQ(refus->detail, "(30 mm - 235 mm)");
    EXPECT_EQ(refus->controle, "Txt_ArmaturesFeu(1)");
    s.x = 2.9;
    EXPECT_TRUE(ControlerArmaturesFeu(s, 4, profil, plat, mm));
    // Type 3 takes the flange width: (30 - 1 - 2)/2 = 13.5 cm; Y to (30 - 4)/2 = 13 cm.
    s.x = 13.6;
    EXPECT_EQ(ControlerArmaturesFeu(s, 3, profil, plat, mm)->detail, "(30 mm - 135 mm)");
    s.x = 5, s.y = 13.1;
    refus = ControlerArmaturesFeu(s, 3, profil, plat, mm);
    EXPECT_EQ(refus->cle, "POSITIONYARMATURESFEUINCORRECTE");
    EXPECT_EQ(refus->detail, "(30 mm - 130 mm)");
    // Types 4 and 5: Y to (20 - 2)/2 = 9 cm.
    s.y = 9.1;
    EXPECT_EQ(ControlerArmaturesFeu(s, 5, profil, plat, mm)->detail, "(30 mm - 90 mm)");
    s.y = 9;
    EXPECT_FALSE(ControlerArmaturesFeu(s, 5, profil, plat, mm));
    // Diameters: 6 and 40 mm pass, 5 and 41 mm do not.
    for (double d : {0.6, 4.0}) {
        s.diametre = d, s.x = 4, s.y = 4;
        EXPECT_FALSE(ControlerArmaturesFeu(s, 3, profil, plat, mm)) << d;
    }
    for (double d : {0.5, 4.1}) {
        s.diametre = d;
        refus = ControlerArmaturesFeu(s, 3, profil, plat, mm);
        ASSERT_TRUE(refus) << d;
        EXPECT_EQ(refus->cle, "DIAMETREARMATURESINCORRECT");
        EXPECT_EQ(refus->detail, "(6 mm - 40 mm)");
    }
    // No number of bars: the focus alone.
    s.nombreArmatures = 0;
    EXPECT_EQ(ControlerArmaturesFeu(s, 3, profil, plat, mm)->controle, "Ldr_NArmatures");
    EXPECT_EQ(ControlerArmaturesFeu(s, 3, profil, plat, mm)->cle, "");
    EXPECT_EQ(ControlerArmaturesFeu(s, 6, profil, plat, mm)->controle, "Ldr_NArmatures");
    // A YLM's bars lie between its flanges as a GWX's do: a bar on the web's
    // face (X = 0) would be counted in the steel it stands in. X to
    // (30 - 1 - 2)/2 = 13.5 cm, Y to (30 - 4)/2 = 13 cm; nor a diameter a
    // project file refuses (160 mm typed for 16).
    s.nombreArmatures = 2, s.diametre = 2, s.x = 13.5, s.y = 13;
    EXPECT_FALSE(ControlerArmaturesFeu(s, 6, profil, plat, mm));
    s.x = 0;
    refus = ControlerArmaturesFeu(s, 6, profil, plat, mm);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->cle, "POSITIONXARMATURESFEUINCORRECTE");
    EXPECT_EQ(refus->detail, "(30 mm - 135 mm)");
    s.x = 5, s.y = 13.1;
    EXPECT_EQ(ControlerArmaturesFeu(s, 6, profil, plat, mm)->detail, "(30 mm - 130 mm)");
    s.y = 5, s.diametre = 16;
    EXPECT_EQ(ControlerArmaturesFeu(s, 6, profil, plat, mm)->detail, "(6 mm - 40 mm)");
    // In cm and m the same bounds: 30 and 235 mm.
    s.nombreArmatures = 1, s.diametre = 2, s.x = 23.6, s.y = 3;
    DisplayUnits cm = mm, m = mm;
    cm.UniteLongueur = 1;
    m.UniteLongueur = 2;
    EXPECT_EQ(ControlerArmaturesFeu(s, 4, profil, plat, cm)->detail, "(3 cm - 23.5 cm)");
    EXPECT_EQ(ControlerArmaturesFeu(s, 4, profil, plat, m)->detail, "(0.03 m - 0.235 m)");
}

TEST(SaisieFeu, WritesByBeamType) {
    SaisieFeu s = commeStocke();
    s.methode = 0;
    s.classe = "R90";
    s.typeMateriau = 1;
    s.origine = 1;
    s.produit = "Coat";
    s.fabricant = "Maker";
    s.exposition = -1;
    s.convection = 35;
    ParametresFeu f = stocke();
    EcrireSaisieFeu(s, {2, false}, f);
    EXPECT_EQ(f.ChoixMethode, 0);
    EXPECT_EQ(f.DureeExigee, "R90");
    EXPECT_EQ(f.EpaisseurProtection, 25);  // kept with method 0
    EXPECT_EQ(f.TypeMateriau, 1);
    EXPECT_EQ(f.OrigineMateriau, 1);
    EXPECT_EQ(f.FabricantProtection, "Maker");
    EXPECT_EQ(f.MateriauProtection, "Coat");
    EXPECT_EQ(f.ConfigProtection, 0);  // no option selected: kept
    EXPECT_EQ(f.CoefficientConvection, 35);

    // No protection keeps the product fields.
    s.methode = 2;
    f = stocke();
    EcrireSaisieFeu(s, {1, false}, f);
    EXPECT_EQ(f.ChoixMethode, 1);
    EXPECT_EQ(f.EpaisseurProtection, 0);
    EXPECT_EQ(f.MateriauProtection, "Perlite projetée");

    // Unticked: CalculFeu alone.
    s.calculFeu = false;
    f = stocke();
    EcrireSaisieFeu(s, {1, false}, f);
    ParametresFeu attendu = stocke();
    attendu.CalculFeu = 0;
    EXPECT_EQ(f, attendu);

    // A slim-floor beam: a generic material, the bars; method and exposure untouched.
    s = commeStocke();
    s.origine = -1;
    s.estimation = true;
    s.protectionImposee = true;
    s.epaisseur = 20;
    s.armatures = true;
    s.nombreArmatures = 2, s.diametre = 1.6, s.x = 4, s.y = 3;
    f = stocke();
    f.ChoixMethode = 0, f.ConfigProtection = 1, f.OrigineMateriau = 1, f.FabricantProtection = "M";
    EcrireSaisieFeu(s, {4, false}, f);
    EXPECT_EQ(f.ChoixMethode, 0);
    EXPECT_EQ(f.ConfigProtection, 1);
    EXPECT_EQ(f.EstimationDuree, -1);
    EXPECT_EQ(f.EpaisseurProtection, 20);
    EXPECT_EQ(f.OrigineMateriau, 0);
    EXPECT_EQ(f.FabricantProtection, "");
    EXPECT_EQ(f.NombreArmaturesFeu, 2);
    EXPECT_EQ(f.XArmaturesFeu, 4);
    s.protectionImposee = false, s.armatures = false;
    EcrireSaisieFeu(s, {6, false}, f);
    EXPECT_EQ(f.MateriauProtection, "");
    EXPECT_EQ(f.EpaisseurProtection, 0);
    EXPECT_EQ(f.DiametreArmaturesFeu, 0);
    EXPECT_EQ(f.NombreArmaturesFeu, 0);
}
