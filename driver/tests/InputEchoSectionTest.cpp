// Echo of the steel section, line by line. Lengths are the data in cm times
// 10 (mm), written with a leading blank as the fixed-width formatter does.
#include "driver/InputEcho.h"

#include "EchoFixture.h"

namespace zel {
namespace {

// An IPE 300 in S355 J2 with its catalogue properties.
ProjectData ipe300(int type) {
    ProjectData p;
    p.TypePoutre = type;
    ProfilAcier& s = p.Profil;
    s.Nom = "IPE 300";
    s.Nuance = "S355";
    s.Qualite = "J2";
    s.Hauteur = 30;
    s.Largeur = 15;
    s.EpaisseurAme = 0.71;
    s.EpaisseurSemelle = 1.07;
    s.RayonRaccord = 1.5;
    s.Aire = 53.81;
    s.AireCisaillement = 25.68;
    s.InertieY = 8356;
    s.InertieZ = 603.8;
    s.InertieTorsion = 20.12;
    s.InertieGauchissement = 125900;
    s.ModuleElastiqueInf = 557.1;
    s.ModulePlastiqueY = 628.4;
    return p;
}

const Lignes TableIpe300 = {
    "\\T35h\\-t\\= \\T38=\\D45 300.0\\t mm\\T70A \\T74=\\D85 53.81\\t cm\\+2\\=",
    "\\T35b\\-f\\= \\T38=\\D45 150.0\\t mm\\T70A\\-v\\= \\T74=\\D85 25.68\\t cm\\+2\\=",
    "\\T35t\\-w\\= \\T38=\\D45 7.1\\t mm\\T70I\\-y\\= \\T74=\\D85 8356.00\\t cm\\+4\\=",
    "\\T35t\\-f\\= \\T38=\\D45 10.7\\t mm\\T70I\\-z\\= \\T74=\\D85 603.80\\t cm\\+4\\=",
    "\\T35r \\T38=\\D45 15.0\\t mm\\T70I\\-t\\= \\T74=\\D85 20.12\\t cm\\+4\\=",
    "\\T70I\\-w\\= \\T74=\\D85 125900.00\\t cm\\+6\\=",
    "\\T70W\\-el.y\\= \\T74=\\D85 557.10\\t cm\\+3\\=",
    "\\T70W\\-pl.y\\= \\T74=\\D85 628.40\\t cm\\+3\\=",
    ""};

ProjectData avecPlat(ProjectData p) {
    p.Renfort.RenfortPresent = -1;
    p.Renfort.NuanceRenfort = "S275";
    p.Renfort.LongueurRenfort = 400;
    p.Renfort.LargeurRenfort = 12;
    p.Renfort.EpaisseurRenfort = 1.5;
    return p;
}

const Lignes LignesPlat = {"T49 (S275)\\T35T50 : L\\-r\\= =  4.00 m",
                           "\\T35b\\-r\\= \\T38=\\D45 120.0\\t mm",
                           "\\T35t\\-r\\= \\T38=\\D45 15.0\\t mm", ""};

// Stirrups 8 mm, covers 25 mm (face) and 30 mm (flanges); the layers by case.
ProjectData enrobee(ProjectData p) {
    p.PoutreEnrobee = -1;
    ArmaturesEnrobage& a = p.ArmaturesPoutre;
    a.DiametreCadres = 0.8;
    a.EnrobageParement = 2.5;
    a.EnrobageSemelles = 3;
    a.PositionLitIntermediaire = 15;
    return p;
}

Lignes lignesEnrobage(const Lignes& lits) {
    return plus(plus({"\\G\\LT51\\g\\l", "", "\\T20T52 =  25 mm", "\\T20T53 =  30 mm", "",
                      "\\T20T54\\T35d =  8 mm", ""},
                     lits),
                {"\\T20\\IT61\\i", "", ""});
}

TEST_F(EchoTest, SteelSectionWithPlateAndEncasement) {
    struct Cas {
        const char* nom;
        ProjectData projet;
        int modeExpert;
        Lignes attendu;
    };
    ProjectData imposees = avecPlat(ipe300(2));
    imposees.Profil.ValeursImposees = -1;

    // Bars at all three places of every layer, bottom counts 1, 3 and 2.
    ProjectData troisLits = enrobee(ipe300(1));
    ArmaturesEnrobage& a = troisLits.ArmaturesPoutre;
    a.DiametresLitSuperieur[0] = 1.2;
    a.DiametresLitSuperieur[2] = 1.6;
    a.DiametresLitIntermediaire[2] = 1.0;
    a.DiametresLitInferieur[0] = 1.6;
    a.DiametresLitInferieur[1] = 2.0;
    a.DiametresLitInferieur[2] = 1.2;
    a.NombresLitInferieur[0] = 1;
    a.NombresLitInferieur[1] = 3;
    a.NombresLitInferieur[2] = 2;
    // One bar, at place 1 of the bottom layer only.
    ProjectData uneBarre = enrobee(ipe300(2));
    uneBarre.ArmaturesPoutre.DiametresLitInferieur[1] = 2.5;
    uneBarre.ArmaturesPoutre.NombresLitInferieur[1] = 1;

    const Cas cas[] = {
        // Expert mode without imposed strengths still shows the grade.
        {"rolled section", ipe300(2), -1,
         plus({"\\G\\LT40\\l\\T35IPE 300  -  S355 J2\\g", ""}, TableIpe300)},
        // Imposed strengths: no grade and no closing "\g"; the plate's text at 90 %.
        {"imposed strengths and a plate", imposees, -1,
         plus(plus({"\\G\\LT40\\l\\T35IPE 300\\D90T47\\t", ""}, TableIpe300), LignesPlat)},
        {"imposed strengths outside expert mode", imposees, 0,
         plus(plus({"\\G\\LT40\\l\\T35IPE 300  -  S355 J2\\g\\D90T47\\t", ""}, TableIpe300),
              LignesPlat)},
        // Heights of the layers above the bottom fibre, h = 300 mm:
        //   top     300 - 30 - 8 - 16 / 2 = 254 mm
        //   middle  the given 150 mm, although its only bar is at place 2
        //   bottom  20 / 2 + 30 + 8 = 48 mm
        {"encased, three layers", troisLits, 0,
         plus(plus({"\\G\\LT40\\l\\T35IPE 300  -  S355 J2\\g", ""}, TableIpe300),
              lignesEnrobage({"\\T20T55\\T35T58\\T55T59",
                              "\\T20(z =  254 mm)\\T35d =  12 mm\\T55d =  16 mm", "",
                              "\\T20T56\\T55T59", "\\T20(z =  150 mm)\\T55d =  10 mm", "",
                              "\\T20T57\\T35T58\\T55T59\\T75T60",
                              "\\T20(z =  48 mm)\\T35d =  16 mm\\T55d =  12 mm x  2"
                              "\\T75d =  20 mm x  3",
                              ""}))},
        // 25 / 2 + 30 + 8 = 50.5 mm, rounded half away from zero to 51.
        {"encased, one bottom bar at place 1", uneBarre, 0,
         plus(plus({"\\G\\LT40\\l\\T35IPE 300  -  S355 J2\\g", ""}, TableIpe300),
              lignesEnrobage({"\\T20T57\\T75T60", "\\T20(z =  51 mm)\\T75d =  25 mm", ""}))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::ostringstream note;
        NoteProfil(note, textes_, c.projet, c.modeExpert);
        verifier(note, c.attendu);
    }
}

ProjectData integree(int type) {
    ProjectData p;
    p.TypePoutre = type;
    ProfilAcier& s = p.Profil;
    s.Nom = "HE 220 B";
    s.Nuance = "S355";
    s.Hauteur = 22;
    s.HauteurTe = 11;
    s.Largeur = 22;
    s.LargeurSemelleSuperieure = 20;
    s.EpaisseurAme = 0.95;
    s.EpaisseurSemelle = 1.6;
    s.RayonRaccord = 1.8;
    p.Renfort.RenfortPresent = type == 6 ? 0 : -1;
    p.Renfort.LargeurRenfort = 40;
    p.Renfort.EpaisseurRenfort = 1.5;
    p.Renfort.NuanceRenfort = "S355";
    SectionIntegree& i = p.PoutreIntegree;
    i.Aire = 151;
    i.AireCisaillement = 30.5;
    i.CentreGravite = 7.25;
    i.InertieY = 12345.67;
    i.ModuleElastiqueSup = 700.5;
    i.ModuleElastiqueInf = 1500.25;
    i.ModulePlastiqueY = 1200;
    return p;
}

TEST_F(EchoTest, SlimFloorSectionOfEachType) {
    struct Cas {
        int type;
        double largeurAppui;  // cm
        const char* titre;
        const char* ligneSemelle;
        const char* ligneHauteur;
        const char* ligneAppui;
        const char* ligneDeuxTiers;  // 2/3 (Ls - 10 mm), worked by hand
    };
    const char* const plat = "\\T35\\GT46  400.0x15.0 mm (S355)\\g";
    const char* const h = "\\T35h \\T38=\\D45 220.0\\t mm\\T60A \\T70=\\D80 151.00\\t cm\\+2\\=";
    const char* const hTe =
        "\\T35h\\-Te\\= \\T38=\\D45 110.0\\t mm\\T60A \\T70=\\D80 151.00\\t cm\\+2\\=";
    const Cas cas[] = {
        // 2/3 (70 - 10) = 40.0
        {3, 7, "\\G\\LT40\\l\\T35GWX HE 220 B - S355\\g", plat, h,
         "\\T35T44 : L\\-s\\= =  70.0 mm", "\\T352/3 (L\\-s\\= - 10 mm) =  40.0 mm"},
        // 2/3 (100 - 10) = 60.0
        {4, 10, "\\G\\LT40\\l\\T35KZT-A HE 220 B - S355\\g", plat, hTe,
         "\\T35T44 : L\\-s\\= =  100.0 mm", "\\T352/3 (L\\-s\\= - 10 mm) =  60.0 mm"},
        // 2/3 (90 - 10) = 53.33
        {5, 9, "\\G\\LT40\\l\\T35KZT-B HE 220 B - S355\\g", plat, hTe,
         "\\T35T44 : L\\-s\\= =  90.0 mm", "\\T352/3 (L\\-s\\= - 10 mm) =  53.3 mm"},
        // The YLM top flange, 200 mm, under the language file's label.
        {6, 8.5, "\\G\\LT40\\l\\T35YLM HE 220 B - S355\\g", "\\T35\\GYLM-TOP  200.0 mm\\g", h,
         "\\T35T44 : L\\-s\\= =  85.0 mm", "\\T352/3 (L\\-s\\= - 10 mm) =  50.0 mm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        ProjectData p = integree(c.type);
        p.PoutreIntegree.LargeurAppui = c.largeurAppui;
        std::ostringstream note;
        NoteProfil(note, textes_, p, 0);
        verifier(note,
                 {c.titre, "", c.ligneSemelle, "", c.ligneHauteur,
                  "\\T35b\\-f\\= \\T38=\\D45 220.0\\t mm\\T60A\\-v\\= \\T70=\\D80 30.50\\t cm\\+2\\=",
                  "\\T35t\\-w\\= \\T38=\\D45 9.5\\t mm\\T60z\\-G\\= \\T70=\\D80 72.5\\t mm",
                  "\\T35t\\-f\\= \\T38=\\D45 16.0\\t mm\\T60I\\-y\\= \\T70=\\D80 12345.67\\t cm\\+4\\=",
                  "\\T35r \\T38=\\D45 18.0\\t mm\\T60W\\-el.y.top\\= \\T70=\\D80 700.50\\t cm\\+3\\=",
                  "\\T60W\\-el.y.bot\\= \\T70=\\D80 1500.25\\t cm\\+3\\=",
                  "\\T60W\\-pl.y\\= \\T70=\\D80 1200.00\\t cm\\+3\\=", "", c.ligneAppui, "",
                  "\\T35T45 :", c.ligneDeuxTiers, ""});
    }
}

}  // namespace
}  // namespace zel
