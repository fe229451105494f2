// The data check of a calculation: each refusal by run mode (the key and its
// detail in a box, the same box in the automatic mode through its platform,
// the status text of the tables mode), and the limits the checks draw.

#include "driver/DataValidation.h"

#include "driver/tests/DriverFixtures.h"
#include "slimfloor/SectionGeometry.h"

#include <functional>

namespace zel {
namespace {

using essai::LangueEssai;
using essai::projetMixte;

enum class Mode { Interactif, Automatique, Tables };

struct Controle {
    bool resultat;
    std::vector<std::string> messages;
    std::string messageTable;
};

Controle controler(Application app, Mode mode) {
    LangueEssai langue;
    app.run.ModeAutomatique = mode == Mode::Automatique ? -1 : 0;
    app.run.ModeTables = mode == Mode::Tables ? -1 : 0;
    app.run.MessageTable = "OK";
    const bool resultat = ControlerDonnees(app.project, app.settings, app.run);
    return {resultat, langue.messages(), app.run.MessageTable};
}

struct Refus {
    const char* nom;
    std::function<void(ProjectData&)> modifier;
    std::vector<std::string> messages;  // interactive and automatic modes
    const char* texteTable;             // nullptr: MessageTable left as it was
    bool tousModes;                     // the tables mode shows the boxes too
};

void verifierRefus(const std::vector<Refus>& refus) {
    for (const Refus& r : refus) {
        Application app = projetMixte();
        r.modifier(app.project);
        for (Mode mode : {Mode::Interactif, Mode::Automatique, Mode::Tables}) {
            const Controle c = controler(app, mode);
            const bool tables = mode == Mode::Tables;
            EXPECT_FALSE(c.resultat) << r.nom;
            const std::vector<std::string> attendus =
                tables && !r.tousModes ? std::vector<std::string>{} : r.messages;
            EXPECT_EQ(c.messages, attendus) << r.nom << " mode " << static_cast<int>(mode);
            // The bare "Invalid data" is followed by the text of the last box.
            const std::string texte = r.texteTable ? r.texteTable : "";
            // (The box shows the "$" of a key without detail; the text drops it.)
            std::string derniere = r.messages.empty() ? "" : r.messages.back();
            if (derniere.ends_with("|$"))
                derniere.pop_back();
            const std::string table =
                texte == "Invalid data" && !r.messages.empty() ? texte + " - " + derniere : texte;
            EXPECT_EQ(c.messageTable, tables && r.texteTable ? table : "OK")
                << r.nom << " mode " << static_cast<int>(mode);
        }
    }
}

TEST(DataValidation, TheNewCompositeBeamPasses) {
    for (Mode mode : {Mode::Interactif, Mode::Automatique, Mode::Tables}) {
        const Controle c = controler(projetMixte(), mode);
        EXPECT_TRUE(c.resultat);
        EXPECT_TRUE(c.messages.empty()) << c.messages.front();
        EXPECT_EQ(c.messageTable, "OK");
    }
}

TEST(DataValidation, GeometryAndSlabRefusals) {
    verifierRefus({
        {"fire method 0 without duration",
         [](ProjectData& p) { p.DonneesFeu.ChoixMethode = 0; p.DonneesFeu.DureeExigee = "  "; },
         {"DUREEFEUNONDEFINIE|$"}, "Invalid data - Fire resistance duration not defined", false},
        {"span 399.9", [](ProjectData& p) { p.Portees[1] = 399.9; },
         {"PORTEEINCORRECTE|(4.000 m - 40.000 m)"}, "Invalid data - Span length not valid", false},
        {"span 4000.1", [](ProjectData& p) { p.Portees[1] = 4000.1; },
         {"PORTEEINCORRECTE|(4.000 m - 40.000 m)"}, "Invalid data - Span length not valid", false},
        // A file may hold what no dialog lets through.
        {"span 0", [](ProjectData& p) { p.Portees[1] = 0; },
         {"PORTEEINCORRECTE|(4.000 m - 40.000 m)"}, "Invalid data - Span length not valid", false},
        {"span -600", [](ProjectData& p) { p.Portees[1] = -600; },
         {"PORTEEINCORRECTE|(4.000 m - 40.000 m)"}, "Invalid data - Span length not valid", false},
        {"left cantilever of -1.5 m", [](ProjectData& p) { p.Portees[0] = -150; },
         {"LCONSOLEINCORRECTE|Left cantilever (-1.500 m < 0)"}, "Invalid data - Cantilever length not valid", false},
        {"right cantilever of -0.2 m", [](ProjectData& p) { p.Portees[2] = -20; },
         {"LCONSOLEINCORRECTE|Right cantilever (-0.200 m < 0)"}, "Invalid data - Cantilever length not valid", false},
        // b / 2 - 0.01 = 6.74 with an IPE 270.
        {"available width under half the flange", [](ProjectData& p) { p.LargeursDisponibles[0] = 6.73; },
         {"LDISPOINCORRECTE|L1 = 67.3 mm"}, nullptr, true},
        // 20.00001 m = 20000.01 mm, which the display's rounding shows as the
        // bound of 20000 mm it lies beyond.
        {"available width of 20.00001 m", [](ProjectData& p) { p.LargeursDisponibles[0] = 2000.001; },
         {"LDISPOINCORRECTE|L1 = 20000.01 mm (0 mm - 20000 mm)"}, nullptr, true},
        // An inner beam takes at most half the available width: 200 / 2 + 0.01.
        {"participating width above half the available one",
         [](ProjectData& p) { p.LargeursParticipantes[1] = 100.02; },
         {"LDISPOINCORRECTE|L'2 = 1000.2 mm"}, nullptr, true},
        {"slab of 7.9 cm", [](ProjectData& p) { p.EpaisseurDalle = 7.9; },
         {"EPAISSEURDALLEINCORRECTE|(8 cm - 80 cm)"}, "Invalid data - Slab thickness not valid", false},
        {"slab of 80.1 cm", [](ProjectData& p) { p.EpaisseurDalle = 80.1; },
         {"EPAISSEURDALLEINCORRECTE|(8 cm - 80 cm)"}, "Invalid data - Slab thickness not valid", false},
        // A plank thicker than the slab less 4 cm, then the bars over a
        // cantilever: both said before the refusal; the last text stays. The
        // bars lie at most 16 - 1 = 15 cm deep in the new project's slab.
        {"plank and bars",
         [](ProjectData& p) {
             p.TypeDalle = 1;
             p.EpaisseurPredalle = 12.1;
             p.Portees[2] = 150;
             p.PourcentageArmatures = 5.1;
             p.PositionArmatures = 0.9;
         },
         {"EPAISSEURPREDALLEINCORRECTE|(3 cm - 12 cm)", "POURCENTAGEARMATURESINCORRECT|( 0.2 % -  5 %)",
          "POSITIONARMATURESINCORRECTE|Position = 0.9 cm ( 1.0 cm -  15.0 cm)"},
         "Invalid data - Reinforcement positioning not valid", false},
        // Bars over a cantilever inside the slab, 1 cm from either face:
        // 13 - 1 = 12 cm in a 13 cm slab. 19 cm, within the 20 cm the slab
        // dialog admits, was taken below the slab.
        {"bars 19 cm deep in a 13 cm slab",
         [](ProjectData& p) {
             p.EpaisseurDalle = 13;
             p.Portees[2] = 150;
             p.PositionArmatures = 19;
         },
         {"POSITIONARMATURESINCORRECTE|Position = 19 cm ( 1.0 cm -  12.0 cm)"},
         "Invalid data - Reinforcement positioning not valid", false},
        // 0.9 x 16 cm.
        {"haunch above 0.9 e",
         [](ProjectData& p) { p.TypeDalle = 3; p.HauteurRenformis = 14.5; },
         {"HAUTEURRENFORMISINCORRECTE|(0 cm - 14.4 cm)"}, "Invalid data - Haunch not valid", false},
        // A dimension not above 0 is named with its value (mm).
        {"fillet radius 0", [](ProjectData& p) { p.Profil.RayonRaccord = 0; },
         {"DIMENSIONPROFILNULLE|r = 0 mm (> 0 mm)"}, "Invalid data - Section not correctly defined", false},
        {"flange thickness 0", [](ProjectData& p) { p.Profil.EpaisseurSemelle = 0; },
         {"DIMENSIONPROFILNULLE|tf = 0 mm (> 0 mm)"}, "Invalid data - Section not correctly defined", false},
        {"web thickness -0.1 mm", [](ProjectData& p) { p.Profil.EpaisseurAme = -0.01; },
         {"DIMENSIONPROFILNULLE|tw = -0.1 mm (> 0 mm)"}, "Invalid data - Section not correctly defined", false},
        {"encased bars with a cover below 1 cm",
         [](ProjectData& p) { p.PoutreEnrobee = -1; p.ArmaturesPoutre.EnrobageParement = 0.99; },
         {"ENROBAGEARMATURESINCORRECT|c = 9.9 mm"}, nullptr, false},
        {"plate narrower than half the flange",
         [](ProjectData& p) { p.Renfort.RenfortPresent = -1; p.Renfort.LargeurRenfort = 6.7; },
         {"SECTIONRENFORTINCORRECTE|$"}, "Invalid data", false},
    });
}

// I-sections no mill rolls and no welder builds, as a damaged file may hold
// them, each refused naming its dimensions (mm, the display unit); the new
// project's IPE 270 (h 270, b 135, tw 6.6, tf 10.2, r 15 mm) changed. The
// limits: tw < b; 2 tf < h; tw + 2 r <= b; 2 tf + 2 r <= h.
TEST(DataValidation, AnISectionThatCannotExistIsRefusedNamingItsDimensions) {
    const char* const table = "Invalid data - Section not correctly defined";
    verifierRefus({
        {"a web 120 mm thick in a flange 100 mm wide",
         [](ProjectData& p) { p.Profil.Largeur = 10; p.Profil.EpaisseurAme = 12; },
         {"AMENONPLUSETROITEQUESEMELLE|tw = 120 mm, b = 100 mm"}, table, false},
        {"a web as wide as its flange",
         [](ProjectData& p) { p.Profil.EpaisseurAme = 13.5; },
         {"AMENONPLUSETROITEQUESEMELLE|tw = 135 mm, b = 135 mm"}, table, false},
        {"two flanges of 140 mm in a section 250 mm deep",
         [](ProjectData& p) { p.Profil.Hauteur = 25; p.Profil.EpaisseurSemelle = 14; },
         {"SEMELLESREMPLISSENTHAUTEUR|2 tf = 280 mm, h = 250 mm"}, table, false},
        // 6.6 + 2 x 65 = 136.6 mm.
        {"a root radius beyond the flange tips",
         [](ProjectData& p) { p.Profil.RayonRaccord = 6.5; },
         {"RAYONRACCORDINCORRECT|r = 65 mm: tw + 2 r = 136.6 mm > b = 135 mm"}, table, false},
        // 2 x 10.2 + 2 x 15 = 50.4 mm.
        {"a root radius beyond the web's height",
         [](ProjectData& p) { p.Profil.Hauteur = 4.5; },
         {"RAYONRACCORDINCORRECT|r = 15 mm: 2 tf + 2 r = 50.4 mm > h = 45 mm"}, table, false},
    });
    // Just inside: a web of 134 mm with radii of 0.4 mm (13.48 <= 13.5 cm),
    // a section 50.5 mm deep round a web of 50.4 mm.
    Application app = projetMixte();
    app.project.Profil.EpaisseurAme = 13.4;
    app.project.Profil.RayonRaccord = 0.04;
    EXPECT_FALSE(RegleProfilEnfreinte(app.project.Profil));
    app = projetMixte();
    app.project.Profil.Hauteur = 5.05;
    EXPECT_FALSE(RegleProfilEnfreinte(app.project.Profil));
}

// A slim-floor section or an encasement the section dialog would refuse is
// refused in its words, with the value besides: a GWX under a plate 42 cm
// wide on a flange of 20 cm (the new project's) leaves the slab units
// (42 - 20 - 2) / 2 = 10 cm of bearing, at least 4.
TEST(DataValidation, ASlimFloorBoxOutOfItsRangeIsNamedWithItsValueAndRange) {
    auto gwx = [](ProjectData& p) {
        p.TypePoutre = 3;
        InitialiserProfil(p, 3);
        InitialiserDalle(p, 3);
        p.PoutreDeRive = 0;
    };
    verifierRefus({
        {"a bearing of 12 cm",
         [&](ProjectData& p) {
             gwx(p);
             p.PoutreIntegree.LargeurAppui = 12;
         },
         {"COTEHORSLIMITES|Ls = 120 mm (40 mm - 100 mm)"}, nullptr, false},
        {"a bearing of 3 cm",
         [&](ProjectData& p) {
             gwx(p);
             p.PoutreIntegree.LargeurAppui = 3;
         },
         {"COTEHORSLIMITES|Ls = 30 mm (40 mm - 100 mm)"}, nullptr, false},
        // 20 + 10 to 20 + 60 cm.
        {"a plate 25 cm wide",
         [&](ProjectData& p) {
             gwx(p);
             p.Renfort.LargeurRenfort = 25;
         },
         {"COTEHORSLIMITES|b = 250 mm (300 mm - 800 mm)"}, nullptr, false},
    });
}

// A YLM's slab units bear on the overhang of its bottom flange beyond the
// top one: an overhang of -2 cm (a file may hold it, the dialog admits only
// one above 0) gives a top flange of 20 + 2 x 2 = 24 cm over a bottom flange
// of 20 cm. The new project's HE 200 B (tw 0.9, r 1.8 cm) admits an
// overhang up to (20 - 0.9 - 2 x 1.8) / 2 = 7.75 cm.
TEST(DataValidation, AYlmWhoseTopFlangeIsNotTheNarrowerIsRefused) {
    verifierRefus({
        {"an overhang of -2 cm",
         [](ProjectData& p) {
             p.TypePoutre = 6;
             InitialiserProfil(p, 6);
             InitialiserDalle(p, 6);
             p.PoutreDeRive = 0;
             p.Profil.Debord = -2;
             p.Profil.LargeurSemelleSuperieure = 24;
         },
         {"COTEHORSLIMITES|bd = -20 mm (> 0 mm - 77.5 mm)"}, nullptr, false},
    });
}

// Whether a box said why: the run adds its general box only after a refusal
// that said nothing (none in the interactive mode now, the tables mode
// keeping its text), never after one that did.
TEST(DataValidation, TellsWhetherTheRefusalWasShownInABox) {
    struct Cas {
        const char* nom;
        std::function<void(Application&)> modifier;
        bool montre;
    } cas[] = {
        {"span 399.9", [](Application& a) { a.project.Portees[1] = 399.9; }, true},
        {"encased bars that do not fit",
         [](Application& a) {
             a.project.PoutreEnrobee = -1;
             a.project.ArmaturesPoutre.EnrobageParement = 0.99;
         },
         true},
        {"span 399.9 in the tables mode",
         [](Application& a) {
             a.project.Portees[1] = 399.9;
             a.run.ModeTables = -1;
         },
         false},
    };
    for (const Cas& c : cas) {
        LangueEssai langue;
        Application app = projetMixte();
        c.modifier(app);
        bool montre = !c.montre;
        EXPECT_FALSE(ControlerDonnees(app.project, app.settings, app.run, montre)) << c.nom;
        EXPECT_EQ(montre, c.montre) << c.nom;
    }
}

TEST(DataValidation, PartialFactorsOutsideTheDialogsRangeAreRefusedByName) {
    const char* const table = "Invalid data - Partial factor not valid";
    verifierRefus({
        {"gamma M0 of 1E-300", [](ProjectData& p) { p.Coefficients.GammaM0 = 1e-300; },
         {"COEFFICIENTPARTIELINCORRECT|gamma M0 = 1E-300 (1.0 - 2.0)"}, table, false},
        {"gamma v1 of -1000", [](ProjectData& p) { p.Coefficients.GammaV1 = -1000; },
         {"COEFFICIENTPARTIELINCORRECT|gamma v1 = -1000 (1.0 - 2.0)"}, table, false},
        {"gamma ap of 0", [](ProjectData& p) { p.Coefficients.GammaAP = 0; },
         {"COEFFICIENTPARTIELINCORRECT|gamma ap = 0 (1.0 - 2.0)"}, table, false},
        {"gamma G,inf of 0.49", [](ProjectData& p) { p.Coefficients.GammaGInf = 0.49; },
         {"COEFFICIENTPARTIELINCORRECT|gamma G,inf = 0.49 (0.5 - 2.0)"}, table, false},
        {"gamma M,fic of 2.01", [](ProjectData& p) { p.Coefficients.GammaMfic = 2.01; },
         {"COEFFICIENTPARTIELINCORRECT|gamma M,fic = 2.01 (1.0 - 2.0)"}, table, false},
        // A file holds Singles: 0.99 as read, not 0.990000009536743; a value
        // a Single would round onto the bound keeps its digits.
        {"gamma G,sup of 0.99 as a Single",
         [](ProjectData& p) { p.Coefficients.GammaGSup = static_cast<float>(0.99); },
         {"COEFFICIENTPARTIELINCORRECT|gamma G,sup = 0.99 (1.0 - 2.0)"}, table, false},
        {"gamma G,sup of 0.99999999",
         [](ProjectData& p) { p.Coefficients.GammaGSup = 0.99999999; },
         {"COEFFICIENTPARTIELINCORRECT|gamma G,sup = 0.99999999 (1.0 - 2.0)"}, table, false},
    });
}

TEST(DataValidation, MaterialLoadAndCombinationRefusals) {
    verifierRefus({
        {"slab concrete not given", [](ProjectData& p) { p.BetonDalle = " "; },
         {"BETONDALLEINCORRECT|'' (C20/25 - C60/75)"}, "Invalid data", false},
        {"slab concrete that reads no fck", [](ProjectData& p) { p.BetonDalle = "c25/30"; },
         {"BETONDALLEINCORRECT|'c25/30' (C20/25 - C60/75)"}, "Invalid data", false},
        // EN 1994-1-1 3.1(2): C20/25 to C60/75. C200/250 once read fck 20.
        {"slab concrete C90/105", [](ProjectData& p) { p.BetonDalle = "C90/105"; },
         {"BETONDALLEINCORRECT|'C90/105' (C20/25 - C60/75)"}, "Invalid data", false},
        {"slab concrete C200/250", [](ProjectData& p) { p.BetonDalle = "C200/250"; },
         {"BETONDALLEINCORRECT|'C200/250' (C20/25 - C60/75)"}, "Invalid data", false},
        {"slab concrete C16/20", [](ProjectData& p) { p.BetonDalle = "C16/20"; },
         {"BETONDALLEINCORRECT|'C16/20' (C20/25 - C60/75)"}, "Invalid data", false},
        // A class is "C", fck, "/", the cube strength: once the start of a
        // longer text was read, C25/30/45 as C25/30.
        {"slab concrete C25/30/45", [](ProjectData& p) { p.BetonDalle = "C25/30/45"; },
         {"BETONDALLEINCORRECT|'C25/30/45' (C20/25 - C60/75)"}, "Invalid data", false},
        {"slab concrete C25x/30", [](ProjectData& p) { p.BetonDalle = "C25x/30"; },
         {"BETONDALLEINCORRECT|'C25x/30' (C20/25 - C60/75)"}, "Invalid data", false},
        {"slab concrete C25/", [](ProjectData& p) { p.BetonDalle = "C25/"; },
         {"BETONDALLEINCORRECT|'C25/' (C20/25 - C60/75)"}, "Invalid data", false},
        {"slab concrete C 25/30", [](ProjectData& p) { p.BetonDalle = "C 25/30"; },
         {"BETONDALLEINCORRECT|'C 25/30' (C20/25 - C60/75)"}, "Invalid data", false},
        {"encasement concrete C30/37 B", [](ProjectData& p) {
             p.PoutreEnrobee = -1;
             p.BetonEnrobage = "C30/37 B";
         }, {"BETONENROBAGEINCORRECT|'C30/37 B' (C20/25 - C60/75)"}, "Invalid data", false},
        {"encasement concrete C70/85",
         [](ProjectData& p) { p.PoutreEnrobee = -1; p.BetonEnrobage = "C70/85"; },
         {"BETONENROBAGEINCORRECT|'C70/85' (C20/25 - C60/75)"}, "Invalid data", false},
        // Every material condition is looked at before the refusal.
        {"cement class and bar strength",
         [](ProjectData& p) { p.ClasseCiment = "X"; p.FyArmatures = 1999; },
         {"LIMITEARMATURESINCORRECTE|$", "CLASSECIMENTINCORRECTE|X"}, "Invalid data", false},
        {"humidity 100.1", [](ProjectData& p) { p.HumiditeRelative = 100.1; },
         {"HUMIDITERETRAITINCORRECTS|$"}, "Invalid data", false},
        {"encasement concrete", [](ProjectData& p) { p.PoutreEnrobee = -1; p.BetonEnrobage = ""; },
         {"BETONENROBAGEINCORRECT|'' (C20/25 - C60/75)"}, "Invalid data", false},
        // An empty compared text is shown as '', never as the text's "$":
        // a blank, a tab or a no-break space is no grade or class.
        {"plate grade of blanks", [](ProjectData& p) {
             p.Renfort.RenfortPresent = -1;
             p.Renfort.NuanceRenfort = "   ";
         }, {"NUANCERENFORTINCORRECTE|''"}, "Invalid data", false},
        {"plate grade of a tab and a no-break space", [](ProjectData& p) {
             p.Renfort.RenfortPresent = -1;
             p.Renfort.NuanceRenfort = "\t\xC2\xA0";
         }, {"NUANCERENFORTINCORRECTE|''"}, "Invalid data", false},
        {"cement class of a blank", [](ProjectData& p) { p.ClasseCiment = " "; },
         {"CLASSECIMENTINCORRECTE|''"}, "Invalid data", false},
        {"cement class empty", [](ProjectData& p) { p.ClasseCiment = ""; },
         {"CLASSECIMENTINCORRECTE|''"}, "Invalid data", false},
        {"plate grade", [](ProjectData& p) {
             p.Renfort.RenfortPresent = -1;
             p.Renfort.NuanceRenfort = "S355J2";
         }, {"NUANCERENFORTINCORRECTE|S355J2"}, "Invalid data", false},
        // The grade's one step ends at 0.5 cm, under the 1.02 cm flange: fy 0.
        {"profile beyond its grade",
         [](ProjectData& p) {
             p.Profil.Courbe.NombrePaliers = 1;
             p.Profil.Courbe.EpaisseurMax = 0.5;
         },
         {"LIMITEELASTIQUEPROFILNULLE|IPE 270 S355"}, "Invalid data", false},
        // Every step of the grade with fu 0, as a damaged file may hold it:
        // every check that divides by fu is refused at its grade.
        {"grade without tensile strength",
         [](ProjectData& p) {
             for (int i = 1; i <= p.Profil.Courbe.NombrePaliers; ++i)
                 p.Profil.Courbe.Paliers[i].fu = 0;
         },
         {"NUANCESANSRESISTANCE|S355 JR/J0/J2/K2"}, "Invalid data", false},
        // fy 0 below 1 cm: the 0.66 cm web of the IPE 270 has no yield
        // strength though its 1.02 cm flange has.
        {"grade without yield strength at the web",
         [](ProjectData& p) {
             p.PoutreEnrobee = -1;
             p.Profil.Courbe.Paliers[1].fy = 0;
             p.Profil.Courbe.Paliers[2].Epaisseur = 1.0;
         },
         {"NUANCESANSRESISTANCE|S355 JR/J0/J2/K2"}, "Invalid data", false},
        {"connector not defined",
         [](ProjectData& p) { p.Connecteur = ConnecteurCisaillement{}; },
         {"GOUJONNONDEFINI|$"}, nullptr, true},
        {"partial line load shorter than L / 10",
         [](ProjectData& p) {
             CasDeCharges& c = p.Chargements[2];
             c.CasActif = -1;
             c.NomCas = "Offices";
             c.XoLineiques(1, 2) = 100;
             c.XeLineiques(1, 2) = 159.9;
             c.QoLineiques(1, 2) = 1;
         },
         {"CHARGEINCORRECTE|Offices"}, "Invalid data - Loads not valid", false},
        {"upward point load, case without name",
         [](ProjectData& p) {
             p.Chargements[3].CasActif = -1;
             p.Chargements[3].XConcentrees(1, 10) = 300;
             p.Chargements[3].FConcentrees(1, 10) = -1;
         },
         {"CHARGEINCORRECTE|3"}, "Invalid data - Loads not valid", false},
        {"nailed connectors with fire",
         [](ProjectData& p) {
             p.DonneesFeu.CalculFeu = -1;
             p.Connecteur.NomConnecteur = "HILTI X-HVB 110";
             p.Connecteur.HauteurConnecteur = 11;
             for (int k = 1; k <= 4; ++k)
                 p.Connecteur.ResistancesHILTI[k] = 2000;
         },
         {"HILTIINCOMPATIBLEINCENDIE|$"}, "Invalid data - Hilti connectors not compatible", false},
        {"factor above 2", [](ProjectData& p) { p.CombinaisonsELU[1].Facteurs[1] = 2.01; },
         {"COMBINAISONELUINCORRECTE|Combinations, Ultimate Limit States, Comb. no.1: factor of G "
          "= 2.01 (0.5 - 2)"},
         "Invalid data - Combination factor not correct", false},
        {"no ULS combination", [](ProjectData& p) { p.CombinaisonsELU[1].Active = 0; },
         {"AUCUNECOMBINAISONELU|$"}, "Invalid data - No ULS combination", false},
    });
}

// What a project file cannot hold, as a batch record may bring it: the
// project saved with it would never open again. The reader's bounds: a load
// within 1E+07 daN, daN/cm or daN/cm2; a deck's lengths within 100 cm, its
// sheet within 0.5 cm, its rib pitch no narrower than its wider rib (the new
// project's deck: b1 6.2, b2 10.1 cm), whatever the beam.
TEST(DataValidation, WhatAProjectFileCannotHoldIsRefused) {
    const std::string plageCharge = " (-10000000 - 10000000 daN - daN/cm - daN/cm2)";
    verifierRefus({
        {"line load of 1.1E+07 daN/cm",
         [](ProjectData& p) {
             CasDeCharges& c = p.Chargements[2];
             c.CasActif = -1;
             c.NomCas = "Offices";
             c.XoLineiques(1, 1) = 0;
             c.XeLineiques(1, 1) = p.Portees[1];
             c.QoLineiques(1, 1) = c.QeLineiques(1, 1) = 1.1e7;
         },
         {"VALEURHORSLIMITES|Offices" + plageCharge}, "Invalid data - Loads not valid", false},
        {"point load of 2E+07 daN, case without name",
         [](ProjectData& p) {
             p.Chargements[3].CasActif = -1;
             p.Chargements[3].XConcentrees(1, 1) = 300;
             p.Chargements[3].FConcentrees(1, 1) = 2e7;
         },
         {"VALEURHORSLIMITES|3" + plageCharge}, "Invalid data - Loads not valid", false},
        {"construction load of 2E+07 daN/cm2", [](ProjectData& p) { p.ChargeConstruction = 2e7; },
         {"VALEURHORSLIMITES|2E+07 daN/cm2" + plageCharge}, "Invalid data - Loads not valid",
         false},
        {"steel beam, pitch narrower than its ribs",
         [](ProjectData& p) { p.TypePoutre = 1; p.Bac.Entraxe = 10; },
         {"GEOMETRIEBACINCORRECTE|(e : 101 mm - 1000 mm)"}, nullptr, true},
        {"steel beam, rib of 1.2 m",
         [](ProjectData& p) { p.TypePoutre = 1; p.Bac.LargeurB1 = 120; p.Bac.Entraxe = 130; },
         {"GEOMETRIEBACINCORRECTE|(b1 : 0 mm - 1000 mm)"}, nullptr, true},
        {"composite beam, sheet of 6 mm", [](ProjectData& p) { p.Bac.Epaisseur = 0.6; },
         {"GEOMETRIEBACINCORRECTE|(t : 0 mm - 5 mm)"}, nullptr, true},
    });
}

// Fields a batch record may bring beyond what a project file holds, each
// refused naming the dialog's box (the English words, as the test's language
// file lacks the dialogs' sections), the value in the unit the box shows (kN
// and mm here) and the range the reader holds it to:
// each was designed before, and the project saved with it never opened again.
// The restraints on the supports, which a file holds to the plain ranges, are
// held here where the buckling model is built.
TEST(DataValidation, FieldsAProjectFileRefusesAreRefusedByName) {
    const auto refus = [](const char* nom, std::function<void(ProjectData&)> modifier,
                          const std::string& detail) {
        return Refus{nom, std::move(modifier), {"VALEURHORSLIMITES|" + detail}, "Invalid data",
                     false};
    };
    verifierRefus({
        refus("deck orientation 2", [](ProjectData& p) { p.OrientationBac = 2; },
              "Slab: Steel deck, orientation = 2 (a deck orientation (0 parallel, 1 perpendicular) "
              "from 0 to 1)"),
        refus("slab kind 5", [](ProjectData& p) { p.TypeDalle = 5; },
              "Slab: slab kind = 5 (a slab kind (0 solid, 1 plank, 2 deck, 3 haunch, 4 precast "
              "units) from 0 to 4)"),
        refus("-1 connector rows", [](ProjectData& p) { p.Connexions[1].NombresRangees[1] = -1; },
              "Connector layout, Main span: rows, zone 1 = -1 (a connector row count from 1 to 4)"),
        // The new project's main span: one zone of 600 cm at 20.7 cm, a rib
        // pitch: 600.01 / 20.7 = 28.99, 28 spacings and 29 studs a row.
        refus("30 studs in a zone of 29",
              [](ProjectData& p) { p.Connexions[1].NombresConnecteurs[1] = 30; },
              "Connector layout, Main span: connectors, zone 1 = 30 (a connector count of a zone "
              "from 0 to 29)"),
        refus("stud fu below fy",
              [](ProjectData& p) { p.Connecteur.FuConnecteur = 3000; },
              "Shear connectors: Ultimate tensile strength fu = 0.3 kN/mm2 (a connector tensile "
              "strength (at least its fy) from 0.35 to 2 kN/mm2)"),
        refus("-3 props", [](ProjectData& p) { p.Etaiement.NombreEtais[1] = -3; },
              "Propping: Number of props spread over the span = -3 (a prop count from 0 to 3)"),
        refus("propping kind 7", [](ProjectData& p) { p.Etaiement.TypeEtaiement = 7; },
              "Propping: propping = 7 (a propping kind (0 none, 1 full, 2 props) from 0 to 2)"),
        refus("restraint kind 9 mid-span",
              [](ProjectData& p) {
                  MaintiensTravee& m = p.Maintiens[1];
                  m.NombreMaintiens = 3;
                  m.PositionsMaintiens[2] = 0.5;
                  m.TypesMaintiens[2] = 9;
                  m.PositionsMaintiens[3] = 1;
                  m.TypesMaintiens[3] = 2;
              },
              "Lateral restraints, Main span: restraint 2, flanges restrained = 9 (a restraint kind "
              "(-1 bottom flange, 0 none, 1 top flange, 2 both flanges) from -1 to 2)"),
        refus("a support left free", [](ProjectData& p) { p.Maintiens[1].TypesMaintiens[2] = 0; },
              "Lateral restraints, Main span: restraint 2, flanges restrained = 0 (a restraint kind "
              "on a support (2 both flanges) of 2)"),
        refus("a support restraint at mid-span",
              [](ProjectData& p) { p.Maintiens[1].PositionsMaintiens[1] = 0.5; },
              "Lateral restraints, Main span: restraint 1, position = 0.5 L (a restraint position "
              "on a support of 0 L)"),
        refus("a main span with one restraint",
              [](ProjectData& p) { p.Maintiens[1].NombreMaintiens = 1; },
              "Lateral restraints, Main span: number of restraints = 1 (a restraint count of a "
              "length from 2 to 12)"),
        refus("grade step fy 2000 under S355",
              [](ProjectData& p) { p.Profil.Courbe.Paliers[1].fy = 2000; },
              "Choice of the rolled profile and its steel: Grade, step 1, fy = 2 kN/mm2 (a step "
              "yield strength from 0 to 0.355 kN/mm2)"),
    });
}

TEST(DataValidation, LimitsThatPass) {
    const std::vector<std::pair<const char*, std::function<void(ProjectData&)>>> cas = {
        {"span of 400 cm", [](ProjectData& p) { p.Portees[1] = 400; InitialiserConnexionTravee(p, 1); }},
        {"span of 4000 cm", [](ProjectData& p) { p.Portees[1] = 4000; InitialiserConnexionTravee(p, 1); }},
        {"edge beam, available and participating widths of b / 2 - 0.01",
         [](ProjectData& p) {
             p.PoutreDeRive = -1;
             p.LargeursDisponibles[0] = 6.74;
             p.LargeursParticipantes[0] = 6.74;
         }},
        {"slab concretes C20/25 and C60/75, the classes of EN 1994-1-1 3.1(2)",
         [](ProjectData& p) {
             p.BetonDalle = "C60/75";
             p.PoutreEnrobee = -1;
             p.BetonEnrobage = "C20/25";
         }},
        // Blanks and tabs around a grade or a class are no part of it.
        {"plate grade and slab concrete with blanks and tabs around them",
         [](ProjectData& p) {
             p.Renfort.RenfortPresent = -1;
             p.Renfort.NuanceRenfort = " \tS355\t ";
             p.BetonDalle = "\tC25/30\t";
         }},
        {"a stud with fu equal to fy", [](ProjectData& p) { p.Connecteur.FuConnecteur = 3500; }},
        {"slab of 8 cm",
         [](ProjectData& p) { p.EpaisseurDalle = 8; p.TypeDalle = 0; p.Connecteur.HauteurConnecteur = 7; }},
        {"bars out of range without a cantilever", [](ProjectData& p) { p.PourcentageArmatures = 9; }},
        {"fire method 1 without duration",
         [](ProjectData& p) { p.DonneesFeu.ChoixMethode = 1; p.DonneesFeu.DureeExigee = ""; }},
        {"an inactive case is not examined",
         [](ProjectData& p) {
             p.Chargements[3].CasActif = 0;
             p.Chargements[3].ChargesSurfaciques(1, 1) = -5;
         }},
        {"a factor on an inactive load case",
         [](ProjectData& p) { p.Chargements[3].CasActif = 0; p.CombinaisonsELU[1].Facteurs[3] = 5; }},
        {"a factor of an inactive combination", [](ProjectData& p) { p.CombinaisonsELU[2].Facteurs[1] = 3; }},
        {"partial factors at the bounds of their ranges",
         [](ProjectData& p) {
             p.Coefficients.GammaGInf = 0.5;
             p.Coefficients.GammaM0 = 1;
             p.Coefficients.GammaQ = 2;
         }},
        {"a surface load of -0.0001", [](ProjectData& p) { p.Chargements[1].ChargesSurfaciques(1, 2) = -0.0001; }},
        // The bounds a project file holds: 1E+07 daN/cm, 1E+07 daN/cm2, and
        // a rib pitch equal to the wider rib.
        {"a line load of 1E+07 daN/cm",
         [](ProjectData& p) {
             p.Chargements[1].QoLineiques(1, 2) = p.Chargements[1].QeLineiques(1, 2) = 1e7;
             p.Chargements[1].XoLineiques(1, 2) = 0;
             p.Chargements[1].XeLineiques(1, 2) = p.Portees[1];
         }},
        {"a construction load of 1E+07 daN/cm2",
         [](ProjectData& p) { p.ChargeConstruction = 1e7; }},
        {"steel beam, pitch equal to the wider rib",
         [](ProjectData& p) { p.TypePoutre = 1; p.Bac.Entraxe = 10.1; }},
        // A plate 30 x 0.6 has (30 - 13.5) / 1.2 = 13.75 > 14 eps = 11.39 (S355):
        // only a compressed plate is held to it, and without props or a
        // cantilever it is not, whatever prop count was kept.
        {"slender plate, propping off with a prop count kept",
         [](ProjectData& p) {
             p.Renfort.RenfortPresent = -1;
             p.Renfort.LargeurRenfort = 30;
             p.Renfort.EpaisseurRenfort = 0.6;
             p.Etaiement.TypeEtaiement = 0;
             p.Etaiement.NombreEtais[1] = 3;
         }},
    };
    for (const auto& [nom, modifier] : cas) {
        Application app = projetMixte();
        modifier(app.project);
        const Controle c = controler(app, Mode::Interactif);
        EXPECT_TRUE(c.resultat) << nom;
        EXPECT_TRUE(c.messages.empty()) << nom << ": " << c.messages.front();
    }
    // The same plate between props is refused.
    Application app = projetMixte();
    app.project.Renfort.RenfortPresent = -1;
    app.project.Renfort.LargeurRenfort = 30;
    app.project.Renfort.EpaisseurRenfort = 0.6;
    EXPECT_EQ(controler(app, Mode::Interactif).messages,
              std::vector<std::string>{"SECTIONRENFORTINCORRECTE|$"});
}

TEST(DataValidation, SlimFloorFireWithCantileverKeepsFireAsked) {
    Application app = projetMixte();
    ProjectData& p = app.project;
    p.TypePoutre = 3;
    InitialiserProfil(p, 3);
    InitialiserDalle(p, 3);
    p.DonneesFeu.CalculFeu = -1;
    p.Portees[0] = 120;
    for (Mode mode : {Mode::Interactif, Mode::Automatique, Mode::Tables}) {
        const Controle c = controler(app, mode);
        EXPECT_FALSE(c.resultat);
        EXPECT_EQ(c.messages, std::vector<std::string>{"CALCULFEUKZTCONSOLE|$"});
        EXPECT_EQ(c.messageTable, "OK");
    }
    EXPECT_EQ(p.DonneesFeu.CalculFeu, -1);
    // Without fire the same beam goes past that check.
    p.DonneesFeu.CalculFeu = 0;
    const Controle c = controler(app, Mode::Interactif);
    for (const std::string& m : c.messages)
        EXPECT_NE(m, "CALCULFEUKZTCONSOLE|");
}

// The restraints hold the supports of a beam whose buckling model is built
// from them (steel and composite); a slim-floor beam builds none, and what
// its restraints hold is not looked at beyond the ranges of the file.
TEST(DataValidation, ASupportLeftFreeIsRefusedOnlyWhereTheBucklingModelIsBuilt) {
    Application app = projetMixte();
    ProjectData& p = app.project;
    p.Maintiens[1].TypesMaintiens[2] = 0;
    EXPECT_EQ(controler(app, Mode::Interactif).messages,
              std::vector<std::string>{"VALEURHORSLIMITES|Lateral restraints, Main span: restraint "
                                       "2, flanges restrained = 0 (a restraint kind on a support "
                                       "(2 both flanges) of 2)"});
    p.TypePoutre = 3;
    InitialiserProfil(p, 3);
    InitialiserDalle(p, 3);
    const Controle c = controler(app, Mode::Interactif);
    EXPECT_TRUE(c.resultat);
    EXPECT_EQ(c.messages, std::vector<std::string>{});
}

TEST(DataValidation, PropsCountOnlyWithPropsDefined) {
    ProjectData p;
    p.Etaiement.NombreEtais[1] = 2;
    for (int type : {0, 1, 3}) {
        p.Etaiement.TypeEtaiement = type;
        EXPECT_EQ(NombreEtaisEffectif(p), 0) << type;
    }
    p.Etaiement.TypeEtaiement = 2;
    EXPECT_EQ(NombreEtaisEffectif(p), 2);
}

}  // namespace
}  // namespace zel
