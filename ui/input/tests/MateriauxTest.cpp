// The materials dialog on projects of each beam type: the frames it enables,
// the bounds of each value, what OK stores, the slab weight it rewrites when
// the concrete density changes, and what Cancel and an unchanged OK leave.

#include "ui/input/Frm_Materiaux.h"
#include "ui/input/tests/FormeEssai.h"

#include "core/Units.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

using Materiaux = FormeEssai<Frm_Materiaux>;

// The new project's composite beam on its default deck slab: e = 16 cm,
// deck h = 5.8, b1 = 6.2, b2 = 10.1, t = 0.075, pitch 20.7 cm, M = 8.53 daN/m2.
// Equivalent depth a = (16 - 5.8) + (6.2 + 10.1)(5.8 - 0.075) / (2 x 20.7)
// = 12.454 cm. Normal-weight concrete at 25 kN/m3 (EN 1991-1-1 Table A.1):
// 25 x 12.454 = 311.35 -> 311 daN/m2, + 8.53 = 319.53 daN/m2.
constexpr double PoidsDalle25 = 0.031953;
// At 24 kN/m3: 24 x 12.454 = 298.90 -> 299 daN/m2, + 8.53 = 307.53 daN/m2.
constexpr double PoidsDalle24 = 0.030753;

}  // namespace

// Each case sets the beam type and the slab, encasing and plate flags on a fresh project, with -1
// where the case has the item and 0 where it has not, then checks that the dialog enables the slab
// frame, encasing frame, bar strength, humidity and plate steel controls to match.
TEST(Materiaux, FramesFollowWhatTheBeamHas) {
    struct Cas {
        const char* nom;
        int type, dalle, enrobee, renfort;
        bool cadreDalle, enrobage, armatures, humidite, acier;
    };
    const Cas cas[] = {
        {"composite", 2, -1, 0, 0, true, false, true, true, false},
        {"steel beam without slab", 1, 0, 0, 0, false, false, false, false, false},
        {"steel beam with slab", 1, -1, 0, 0, true, false, false, false, false},
        {"encased steel beam with plate", 1, 0, -1, -1, true, true, true, false, true},
        {"GWX", 3, -1, 0, 0, true, false, false, false, true},
        {"YLM", 6, -1, 0, 0, true, false, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new harness per case, so no setting from one case reaches the next.
        DialogHarness h;
        ProjectData& p = h.app.project;
        p.TypePoutre = c.type;
        p.DallePresente = c.dalle;
        p.PoutreEnrobee = c.enrobee;
        p.Renfort.RenfortPresent = c.renfort;
        // The dialog is built only after the project is set, since every check below reads the
        // state it opens in.
        Materiaux f(h);
        EXPECT_EQ(f.controle<QGroupBox>("Cdr_BetonDalle")->isEnabled(), c.cadreDalle);
        EXPECT_EQ(f.liste("Ldr_BetonDalle")->count() > 0, c.cadreDalle);
        // The density box holds text exactly when the slab frame is on, and stays blank when there
        // is no slab.
        EXPECT_EQ(f.boite("Txt_DensiteBeton")->text().isEmpty(), !c.cadreDalle);
        EXPECT_EQ(f.controle<QGroupBox>("Cdr_BetonEnrobage")->isEnabled(), c.enrobage);
        EXPECT_EQ(f.boite("Txt_Armatures")->isEnabled(), c.armatures);
        EXPECT_EQ(f.boite("Txt_RH")->isEnabled(), c.humidite);
        EXPECT_EQ(f.liste("Ldr_AcierRenfort")->isEnabled(), c.acier);
        EXPECT_EQ(f.liste("Ldr_AcierRenfort")->count() > 0, c.acier);
    }
}

// A humidity of 65 differs from the starting 80 seen in the last test, so " 65.0" shows that the
// box reads the project.
TEST(Materiaux, ShowsTheProjectsValuesAndCaptions) {
    DialogHarness h;
    h.app.project.HumiditeRelative = 65;
    Materiaux f(h);
    EXPECT_EQ(f.liste("Ldr_BetonDalle")->currentText(), "C25/30");
    // The leading space in " 25.00", " 300" and " 65.0" is part of the expected formatting; the
    // comparisons are exact.
    EXPECT_EQ(f.boite("Txt_DensiteBeton")->text(), " 25.00");
    EXPECT_EQ(f.boite("Txt_RetraitBeton")->text(), " 300");
    EXPECT_EQ(f.boite("Txt_RH")->text(), " 65.0");
    // 5000 daN/cm2 in kN and mm: 5000 x 0.01 / 10^2 = 0.5 kN/mm2.
    EXPECT_EQ(f.boite("Txt_Armatures")->text(), "0.5");
    EXPECT_EQ(f.controle<QLabel>("Etq_Armatures")->text(), "Limite élastique fy (kN/mm2) =");
    // The encasing label quotes the density in the same two-decimal form as the density box.
    EXPECT_EQ(f.controle<QLabel>("Etq_DensiteEnrobage")->text(), "Densité =  25.00 kN/m3");
    EXPECT_EQ(f.forme().windowTitle(), "Matériaux");
    EXPECT_EQ(f.forme().contexteAide(), 2006);
    EXPECT_FALSE(f.controle<QLabel>("Img_Retrait")->pixmap().isNull());
    enregistrerImage(f.forme(), "Frm_Materiaux");
}

// Each case types one value into a fresh dialog and presses OK, then expects either a clean close
// or exactly one keyed message naming the range, with the focus back on that box.
TEST(Materiaux, BoundsOfEachValue) {
    struct Cas {
        const char* boite;
        const char* texte;
        const char* cle;  // nullptr: accepted
        const char* detail;
    };
    const Cas cas[] = {
        {"Txt_DensiteBeton", "17.5", nullptr, ""},
        {"Txt_DensiteBeton", "25", nullptr, ""},
        {"Txt_DensiteBeton", "17.4", "DENSITEINCORRECTE", "(17.5 kN/m3 - 25 kN/m3)"},
        {"Txt_DensiteBeton", "25.1", "DENSITEINCORRECTE", "(17.5 kN/m3 - 25 kN/m3)"},
        {"Txt_RetraitBeton", "0", nullptr, ""},
        {"Txt_RetraitBeton", "700.9", nullptr, ""},
        // -0.5 rounds down to -1.
        {"Txt_RetraitBeton", "-0.5", "RETRAITINCORRECT", "(0 - 700)"},
        {"Txt_RetraitBeton", "701", "RETRAITINCORRECT", "(0 - 700)"},
        {"Txt_RH", "10", nullptr, ""},
        {"Txt_RH", "100", nullptr, ""},
        {"Txt_RH", "9.9", "HUMIDITERELATIVEINCORRECTE", "(10% - 100%)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.boite) + " " + c.texte);
        DialogHarness h;
        Materiaux f(h);
        f.taper(c.boite, c.texte);
        // ok() reports whether the dialog closed, so a case counts as accepted only if it closes.
        const bool ferme = f.ok();
        EXPECT_EQ(ferme, c.cle == nullptr);
        if (c.cle) {
            ASSERT_EQ(h.messages().size(), 1u);
            EXPECT_EQ(h.messages()[0], messageAttendu(c.cle, c.detail));
            EXPECT_EQ(f.focus(), c.boite);
            // The density is the witness for every refused case, including refusals on the
            // shrinkage and humidity boxes.
            EXPECT_EQ(h.app.project.DensiteBeton, 25);  // nothing written
        } else {
            EXPECT_TRUE(h.messages().empty());
        }
    }
}

// 700.9 passes the 0 to 700 range because it is taken as the whole number below it (700.9 -> 700),
// and 700 is what gets stored.
TEST(Materiaux, StoresTheShrinkageAsAWholeNumberRoundedDown) {
    DialogHarness h;
    Materiaux f(h);
    f.taper("Txt_RetraitBeton", "700.9");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.RetraitBeton, 700);
}

// Force and length units 0 make the box read N/mm2; 1 N/mm2 = 0.1 daN / 0.01 cm2 = 10 daN/cm2, so
// 200 and 800 map to 2000 and 8000.
TEST(Materiaux, BarStrengthInNewtonsAndMillimetres) {
    // 200 and 800 N/mm2 are 2000 and 8000 daN/cm2.
    const struct {
        const char* texte;
        bool accepte;
        double stocke;
    } cas[] = {{"200", true, 2000}, {"800", true, 8000}, {"199", false, 5000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        DialogHarness h;
        h.app.settings.Unites.UniteForce = 0;
        h.app.settings.Unites.UniteLongueur = 0;
        Materiaux f(h);
        f.taper("Txt_Armatures", c.texte);
        EXPECT_EQ(f.ok(), c.accepte);
        // A refused value is still checked in the store: the starting 5000 daN/cm2 shows that
        // nothing was written.
        EXPECT_NEAR(h.app.project.FyArmatures, c.stocke, 1e-3);
        if (!c.accepte) {
            EXPECT_EQ(h.messages(),
                      std::vector<std::string>{messageAttendu("FYARMATURESINCORRECTE",
                                                              "(200 N/mm2 - 800 N/mm2)")});
        }
    }
}

// The bounds 2000 and 8000 daN/cm2 typed as the insert shows them in other
// units: 0.8 kN/mm2 reads 8000.0005 daN/cm2, and 2.00000E+08 N/m2 (2000 x
// 10 x 1E+04) 1999.9999 daN/cm2; both were refused under the text naming them.
TEST(Materiaux, BarStrengthBoundsTypedAsShownAreAdmitted) {
    // The unit pairs set how the box reads the text: force 2 with length 0 reads kN/mm2 (0.8 ->
    // 8000), and force 0 with length 2 reads N/m2 (2E+08 / 1E+04 x 0.1 -> 2000).
    const struct {
        int force, longueur;
        const char* texte;
        bool accepte;
        double stocke;  // daN/cm2
    } cas[] = {{2, 0, "0.8", true, 8000},       {2, 0, "0.2", true, 2000},
               {0, 2, "2.00000E+08", true, 2000}, {1, 2, "2.00000E+07", true, 2000},
               {0, 2, "8.00000E+08", true, 8000}, {2, 0, "0.81", false, 5000},
               {0, 2, "1.99E+08", false, 5000}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        DialogHarness h;
        h.app.settings.Unites.UniteForce = c.force;
        h.app.settings.Unites.UniteLongueur = c.longueur;
        Materiaux f(h);
        f.taper("Txt_Armatures", c.texte);
        EXPECT_EQ(f.ok(), c.accepte);
        // The tolerance grows with the stored value: 1e-3 x 8000 = 8 admits 8000.0005, and the
        // refused rows must keep 5000 to within 5.
        EXPECT_NEAR(h.app.project.FyArmatures, c.stocke, 1e-3 * c.stocke);
    }
}

// A plate grade missing from the list leaves the list with no choice (index -1); OK then beeps and
// focuses the list, and afterwards a humidity that is not a number beeps too.
TEST(Materiaux, ATextThatIsNoNumberOrAListWithoutChoiceBeeps) {
    DialogHarness h;
    h.app.project.Renfort.RenfortPresent = -1;
    h.app.project.Renfort.NuanceRenfort = "S420";  // not in the list
    Materiaux f(h);
    EXPECT_EQ(f.liste("Ldr_AcierRenfort")->currentIndex(), -1);
    EXPECT_FALSE(f.ok());
    // Beeps add up across the OK presses in one harness: 1 after the list, 2 after the humidity
    // box.
    EXPECT_EQ(h.headless.beeps, 1);
    EXPECT_EQ(f.focus(), "Ldr_AcierRenfort");
    f.liste("Ldr_AcierRenfort")->setCurrentIndex(3);
    f.taper("Txt_RH", "humide");
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(h.headless.beeps, 2);
    EXPECT_EQ(f.focus(), "Txt_RH");
    // Neither refusal shows a message; the beep and the focus are the only signs.
    EXPECT_TRUE(h.messages().empty());
    f.taper("Txt_RH", "70");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(h.app.project.Renfort.NuanceRenfort, "S460");
}

// 24.95 x 12.454 = 310.73 rounds to the same 311 daN/m2 as at 25, so the slab weight stays
// PoidsDalle25 and both flags stay -1 while the density itself is stored.
TEST(Materiaux, ASmallDensityChangeIsStoredWithoutFlagsOrSlabWeight) {
    DialogHarness h;
    enregistre(h);
    Materiaux f(h);
    f.taper("Txt_DensiteBeton", "24.95");
    ASSERT_TRUE(f.ok());
    EXPECT_DOUBLE_EQ(h.app.project.DensiteBeton, 24.95);
    EXPECT_EQ(h.app.run.DonneesEnregistrees, -1);
    EXPECT_EQ(h.app.run.ResultatsValides, -1);
    EXPECT_NEAR(h.app.project.Chargements[1].ChargesSurfaciques(1, 1), PoidsDalle25, 1e-9);
}

// The 150 cm left cantilever adds length 0, so the rewrite is checked on that length as well as on
// the span (length 1).
TEST(Materiaux, ADensityChangeRewritesTheSlabWeightOnEveryLength) {
    DialogHarness h;
    ProjectData& p = h.app.project;
    p.Portees[0] = 150;
    // The starting weight must be the 25 kN/m3 one; a weight that matches the computed value is
    // replaced without asking.
    ASSERT_NEAR(p.Chargements[1].ChargesSurfaciques(1, 1), PoidsDalle25, 1e-9);
    enregistre(h);
    Materiaux f(h);
    f.taper("Txt_DensiteBeton", "24");
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(h.messages().empty());  // the load held the computed weight
    EXPECT_NEAR(p.Chargements[1].ChargesSurfaciques(0, 1), PoidsDalle24, 1e-9);
    EXPECT_NEAR(p.Chargements[1].ChargesSurfaciques(1, 1), PoidsDalle24, 1e-9);
    // A rewritten slab weight sets the saved and results flags to 0 while DonneesDefinies[4] stays
    // -1 and DonneesModifiees stays 0.
    EXPECT_EQ(h.app.run.DonneesEnregistrees, 0);
    EXPECT_EQ(h.app.run.ResultatsValides, 0);
    EXPECT_EQ(h.app.run.DonneesDefinies[4], -1);
    EXPECT_EQ(h.app.run.DonneesModifiees, 0);
}

TEST(Materiaux, ASlabWeightSetByHandIsReplacedOnlyAfterTheQuestion) {
    for (int reponse : {2, 1}) {  // Cancel, then OK
        SCOPED_TRACE(reponse);
        DialogHarness h;
        ProjectData& p = h.app.project;
        p.Chargements[1].ChargesSurfaciques(1, 1) = 0.05;
        // The answer is queued before the dialog is built, and the question raised by OK takes it.
        h.headless.scriptedAnswers.push_back(reponse);
        Materiaux f(h);
        f.taper("Txt_DensiteBeton", "24");
        // With Cancel, OK fails and neither the density nor the hand-set 0.05 changes; with OK,
        // both become the 24 kN/m3 values.
        EXPECT_EQ(f.ok(), reponse == 1);
        EXPECT_EQ(h.messages(), std::vector<std::string>{messageAttendu("MODIFPOIDSDALLE")});
        EXPECT_EQ(p.DensiteBeton, reponse == 1 ? 24 : 25);
        EXPECT_NEAR(p.Chargements[1].ChargesSurfaciques(1, 1), reponse == 1 ? PoidsDalle24 : 0.05,
                    1e-9);
    }
}

TEST(Materiaux, CancelAndAnUnchangedOkLeaveTheProjectAsItWas) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        DialogHarness h;
        h.app.project.PoutreEnrobee = -1;
        enregistre(h);
        // The fingerprint is taken after the project is set and before the dialog opens, so
        // anything the dialog writes shows as a difference.
        const Empreinte avant = empreinte(h);
        Materiaux f(h);
        if (ok) {
            EXPECT_TRUE(f.ok());
        } else {
            f.taper("Txt_DensiteBeton", "20");
            // A list change alongside the typed density; annuler must drop both.
            f.liste("Ldr_BetonEnrobage")->setCurrentIndex(5);
            f.annuler();
        }
        EXPECT_EQ(empreinte(h), avant);
    }
}

TEST(Materiaux, ReadsTheUsersDecimalMark) {
    ScopedLocale francais("fr_FR.UTF-8");
    // ASSERT ends this test when the French locale cannot be set, rather than checking a comma
    // under a point locale.
    ASSERT_TRUE(francais.active());
    DialogHarness h;
    Materiaux f(h);
    // Under the French locale the comma is read as the decimal mark: "24,5" -> 24.5.
    f.taper("Txt_DensiteBeton", "24,5");
    ASSERT_TRUE(f.ok());
    EXPECT_DOUBLE_EQ(h.app.project.DensiteBeton, 24.5);
    // The bounds of a refused density in the user's decimal mark.
    DialogHarness h2;
    Materiaux f2(h2);
    f2.taper("Txt_DensiteBeton", "12,5");
    EXPECT_FALSE(f2.ok());
    EXPECT_EQ(h2.messages(), std::vector<std::string>{messageAttendu("DENSITEINCORRECTE",
                                                                     "(17,5 kN/m3 - 25 kN/m3)")});
}

TEST(Materiaux, StoresTheSlabClassOfEveryBeamWithASlab) {
    // The slim-floor fire design reads BetonDalle: it is stored for a GWX
    // beam as for a composite one; the shrinkage only for the composite.
    DialogHarness h;
    ProjectData& p = h.app.project;
    p.TypePoutre = 3;
    Materiaux f(h);
    // Index 2 of the slab list is the class expected back as "C30/37".
    f.liste("Ldr_BetonDalle")->setCurrentIndex(2);
    f.taper("Txt_RetraitBeton", "500");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(p.BetonDalle, "C30/37");
    EXPECT_EQ(p.RetraitBeton, 300);
    EXPECT_EQ(h.app.run.DonneesDefinies[4], -1);
}

// A steel beam without a slab has every materials control disabled (second row of the first
// table), so OK closes and the fingerprint is unchanged.
TEST(Materiaux, ABeamWithNothingToDescribeClosesStoringNothing) {
    DialogHarness h;
    ProjectData& p = h.app.project;
    p.TypePoutre = 1;
    p.DallePresente = 0;
    enregistre(h);
    const Empreinte avant = empreinte(h);
    Materiaux f(h);
    EXPECT_TRUE(f.ok());
    EXPECT_EQ(empreinte(h), avant);
}

TEST(Materiaux, AnEncasedSteelBeamKeepsTheBarsAndConcreteTypedForIt) {
    DialogHarness h;
    ProjectData& p = h.app.project;
    p.TypePoutre = 1;
    p.PoutreEnrobee = -1;
    Materiaux f(h);
    // 0.435 kN/mm2 = 4350 daN/cm2.
    f.taper("Txt_Armatures", "0.435");
    // Index 3 of the encasing list is the class expected back as "C35/45".
    f.liste("Ldr_BetonEnrobage")->setCurrentIndex(3);
    ASSERT_TRUE(f.ok());
    EXPECT_NEAR(p.FyArmatures, 4350, 1e-3);
    EXPECT_EQ(p.BetonEnrobage, "C35/45");
    EXPECT_EQ(p.HumiditeRelative, 80);  // no creep data for a steel beam
    EXPECT_EQ(h.app.run.DonneesDefinies[4], -1);
}
