// A value typed in a dialog with more digits than the project file keeps is
// committed as the file holds it, with the mask the writer gives its field:
// the project in memory is the one a save and a reopening give, so that its
// note does not change once saved. Held as typed, a density of 24.5678
// kN/m3 gave its note and the reopened file, 24.57, another.

#include "ui/input/Frm_Materiaux.h"
#include "ui/input/tests/FormeEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zel;
using namespace zel::test;

namespace {

template <class Forme>
bool taperEtValider(DialogHarness& h, const char* boite, const char* texte) {
    FormeEssai<Forme> f(h);
    f.taper(boite, texte);
    return f.ok();
}

}  // namespace

TEST(DialogCommit, ATypedValueIsHeldAsTheProjectFileHoldsIt) {
    struct Cas {
        const char* boite;
        const char* tape;
        std::function<bool(DialogHarness&, const char*, const char*)> valider;
        std::function<double(const ProjectData&)> champ;
        double tenu;  // by hand, the typed value to the writer's mask
    };
    const Cas cas[] = {
        // "#####0.00": 24.5678 -> 24.57.
        {"Txt_DensiteBeton", "24.5678", taperEtValider<Frm_Materiaux>,
         [](const ProjectData& p) { return p.DensiteBeton; }, 24.57},
        // Six decimals: 55.1234567 % -> 55.123457.
        {"Txt_RH", "55.1234567", taperEtValider<Frm_Materiaux>,
         [](const ProjectData& p) { return p.HumiditeRelative; }, 55.123457},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite);
        DialogHarness h;
        ASSERT_TRUE(c.valider(h, c.boite, c.tape));
        EXPECT_EQ(c.champ(h.app.project), c.tenu);
        // Saved and opened again: the same project, to the last bit.
        ScratchFolder dossier;
        const std::string chemin = dossier.file("p.ZEL");
        ASSERT_TRUE(EcrireZEL(chemin, h.app.project, h.app.settings, h.app.run));
        DialogHarness relu;
        ASSERT_TRUE(relu.lireProjet(chemin));
        EXPECT_EQ(c.champ(relu.app.project), c.champ(h.app.project));
    }
}

// A value the dialog did not change keeps its digits, though the file would
// hold fewer (a new project's default, 55.1234567 % held as 55.123457): an
// OK without an edit leaves the project as it was, an edit rounds only what
// it changed.
TEST(DialogCommit, AValueTheEditLeftKeepsItsDigits) {
    for (const char* tape : {static_cast<const char*>(nullptr), "24.5678"}) {
        SCOPED_TRACE(tape ? tape : "OK without an edit");
        DialogHarness h;
        h.app.project.HumiditeRelative = 55.1234567;
        ProjectData attendu = h.app.project;
        FormeEssai<Frm_Materiaux> f(h);
        if (tape) {
            f.taper("Txt_DensiteBeton", tape);
            attendu.DensiteBeton = 24.57;  // "#####0.00", by hand
        }
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(h.app.project.HumiditeRelative, 55.1234567);
        if (!tape) {
            EXPECT_TRUE(h.app.project == attendu);
        }
        EXPECT_EQ(h.app.project.DensiteBeton, attendu.DensiteBeton);
    }
}
