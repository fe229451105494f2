// The rules the input dialogs hold a value to, over several fields, held by
// the data check too: each broken in a copy of a shipped example read from
// its file, refused with the key the dialog shows and the range it names
// (here with the value found, which no box shows), whatever brought the
// value; the example as shipped, and a value on its bound, pass.

#include "core/ProjectFile.h"
#include "driver/DataValidation.h"
#include "driver/tests/DriverFixtures.h"

#include <functional>

namespace zel {
namespace {

using essai::LangueEssai;

// The project of a shipped example as the program reads it, with the display
// units its file gives (lengths in mm).
Application exemple(const std::string& nom) {
    LangueEssai langue;
    Application app = essai::projetMixte();
    app.run.VersionProgramme = "3.65";  // the examples' version
    const ProjectData neuf = app.project;
    EXPECT_TRUE(LireZEL(std::string(ZEL_SOURCE_DIR) + "/examples/projects/" + nom, app.project,
                        app.settings, app.run, neuf))
        << nom << testing::PrintToString(langue.messages());
    EXPECT_EQ(app.settings.Unites.UniteLongueur, 0) << nom;
    return app;
}

struct Resultat {
    bool valide;
    std::vector<std::string> messages;
    std::string messageTable;
};

Resultat controler(const Application& app, bool tables) {
    LangueEssai langue;
    Application copie = app;
    copie.run.ModeTables = tables ? -1 : 0;
    copie.run.MessageTable = "OK";
    const bool valide = ControlerDonnees(copie.project, copie.settings, copie.run);
    return {valide, langue.messages(), copie.run.MessageTable};
}

void bars(ProjectData& p, int n, double d, double x, double y) {
    p.DonneesFeu.NombreArmaturesFeu = n;
    p.DonneesFeu.DiametreArmaturesFeu = d;
    p.DonneesFeu.XArmaturesFeu = x;
    p.DonneesFeu.YArmaturesFeu = y;
}

constexpr const char* Gwx = "SlimFloor_GWX_fire.ZEL";         // HE 240 B, fire R60
constexpr const char* Ylm = "SlimFloor_YLM_edge_fire.ZEL";    // HE 280 B, 2 bars of 20 mm
constexpr const char* Bac = "Composite_deck_unpropped.ZEL";   // 13 cm slab, deck h 58 mm
constexpr const char* TableBarres = "Invalid data - Fire reinforcement not valid";

struct Cas {
    const char* nom;
    const char* exemple;
    std::function<void(ProjectData&)> casser;
    std::string message;       // "KEY|detail", "" when the project passes
    const char* texteTable;    // the tables mode's status text, nullptr: the box in every mode
};

// Bounds by hand (cm). Fire bars of diameter D: X and Y from D/2 + 2; X up
// to (b - tw - D)/2, Y up to (h - 2 tf)/2 for a GWX or a YLM.
// HE 240 B (EN 10365: h = b = 240, tw = 10, tf = 17 mm), D = 2: X 3 to
// (24 - 1 - 2)/2 = 10.5, Y 3 to (24 - 3.4)/2 = 10.3.
// HE 280 B (h = b = 280, tw = 10.5, tf = 18 mm), D = 2: Y 3 to (28 - 3.6)/2 = 12.2.
// Deck: 4 cm of concrete above the deck and hpg (EN 1994-1-1 9.2.1(1)):
// hpg up to 13 - 4 - 5.8 = 3.2 cm.
const std::vector<Cas> Regles = {
    {"the GWX example", Gwx, [](ProjectData&) {}, "", nullptr},
    {"GWX bars on their bounds", Gwx, [](ProjectData& p) { bars(p, 2, 2, 3, 10.3); }, "", nullptr},
    {"GWX bars on their upper X bound", Gwx, [](ProjectData& p) { bars(p, 1, 2, 10.5, 3); }, "", nullptr},
    // A 50 mm bar centred on the web-flange corner, inside the steel.
    {"a 50 mm bar inside the steel", Gwx, [](ProjectData& p) { bars(p, 1, 5, 0, 0); },
     "DIAMETREARMATURESINCORRECT|d = 50 mm (6 mm - 40 mm)", TableBarres},
    {"a bar on the web's face", Gwx, [](ProjectData& p) { bars(p, 1, 2, 0, 5); },
     "POSITIONXARMATURESFEUINCORRECTE|X = 0 mm (30 mm - 105 mm)", TableBarres},
    {"bars 4 m off the section", Gwx, [](ProjectData& p) { bars(p, 2, 2, 400, 400); },
     "POSITIONXARMATURESFEUINCORRECTE|X = 4000 mm (30 mm - 105 mm)", TableBarres},
    {"bars past the flange's outstand", Gwx, [](ProjectData& p) { bars(p, 2, 2, 10.6, 5); },
     "POSITIONXARMATURESFEUINCORRECTE|X = 106 mm (30 mm - 105 mm)", TableBarres},
    {"bars in the top half", Gwx, [](ProjectData& p) { bars(p, 1, 2, 5, 10.4); },
     "POSITIONYARMATURESFEUINCORRECTE|Y = 104 mm (30 mm - 103 mm)", TableBarres},
    {"bars on the bottom flange", Gwx, [](ProjectData& p) { bars(p, 1, 2, 5, 2.9); },
     "POSITIONYARMATURESFEUINCORRECTE|Y = 29 mm (30 mm - 103 mm)", TableBarres},
    {"three bars", Gwx, [](ProjectData& p) { bars(p, 3, 2, 5, 5); },
     "NOMBREARMATURESFEUINCORRECT|n = 3 (1 - 2)", TableBarres},
    {"no bar of a diameter", Gwx, [](ProjectData& p) { bars(p, 0, 2, 5, 5); },
     "NOMBREARMATURESFEUINCORRECT|n = 0 (1 - 2)", TableBarres},
    // A diameter of 0 switches the bars off: nothing to place.
    {"bars switched off", Gwx, [](ProjectData& p) { bars(p, 100, 0, 400, 0); }, "", nullptr},
    // Fire not asked: the bars are not used.
    {"bars without fire", Gwx,
     [](ProjectData& p) {
         bars(p, 1, 5, 0, 0);
         p.DonneesFeu.CalculFeu = 0;
     },
     "", nullptr},

    {"the YLM example", Ylm, [](ProjectData&) {}, "", nullptr},
    {"a hundred YLM bars of 50 mm", Ylm, [](ProjectData& p) { bars(p, 100, 5, 4, 5); },
     "NOMBREARMATURESFEUINCORRECT|n = 100 (1 - 2)", TableBarres},
    {"YLM bars in the bottom flange", Ylm, [](ProjectData& p) { bars(p, 2, 2, 4, 0); },
     "POSITIONYARMATURESFEUINCORRECTE|Y = 0 mm (30 mm - 122 mm)", TableBarres},
    {"YLM bars on their upper Y bound", Ylm, [](ProjectData& p) { bars(p, 2, 2, 4, 12.2); }, "", nullptr},

    {"the deck example", Bac, [](ProjectData&) {}, "", nullptr},
    {"hpg leaving 4 cm of concrete", Bac, [](ProjectData& p) { p.Bac.HauteurHpg = 3.2; }, "", nullptr},
    // The example's deck is of the family whose height the slab must hold:
    // its own message, naming it and hpg.
    {"hpg leaving 2.2 cm of concrete", Bac, [](ProjectData& p) { p.Bac.HauteurHpg = 5; },
     "PLANKORIMPOSSIBLE|Plankor_60 0.75 Ostravik (hpg : 0 mm - 32 mm)", nullptr},
    {"hpg leaving 2.2 cm of concrete, another deck", Bac,
     [](ProjectData& p) {
         p.Bac.Nom = "Trapezoidal 58/207";
         p.Bac.HauteurHpg = 5;
     },
     "GEOMETRIEBACINCORRECTE|(hpg : 0 mm - 32 mm)", nullptr},
    {"hpg reaching past the slab's top", Bac,
     [](ProjectData& p) {
         p.Bac.Nom = "";
         p.Bac.HauteurHpg = 100;
     },
     "GEOMETRIEBACINCORRECTE|(hpg : 0 mm - 32 mm)", nullptr},
};

TEST(DialogRules, EachRuleBrokenInAnExampleIsRefusedInTheDialogsWords) {
    for (const Cas& c : Regles) {
        SCOPED_TRACE(c.nom);
        Application app = exemple(c.exemple);
        c.casser(app.project);
        const Resultat interactif = controler(app, false);
        EXPECT_EQ(interactif.valide, c.message.empty());
        EXPECT_EQ(interactif.messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // The tables mode keeps the status text instead of a box, or shows
        // the box of a check that speaks for itself.
        const Resultat tables = controler(app, true);
        EXPECT_EQ(tables.valide, c.message.empty());
        if (c.texteTable) {
            EXPECT_TRUE(tables.messages.empty());
            EXPECT_EQ(tables.messageTable, c.texteTable);
        } else {
            EXPECT_EQ(tables.messages, interactif.messages);
            EXPECT_EQ(tables.messageTable, "OK");
        }
    }
}

}  // namespace
}  // namespace zel
