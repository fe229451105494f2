// The about box and the splash window, on the build's language files and
// picture bank.

#include "core/Files.h"
#include "core/Messages.h"
#include "core/PictureBank.h"
#include "core/RunState.h"
#include "core/tests/TestSupport.h"
#include "ui/main/Coordonnees.h"
#include "ui/main/Frm_AProposDe.h"
#include "ui/main/Frm_Accueil.h"
#include "ui/tests/FormDriver.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zel;
using namespace zel::test;

namespace {

class AboutAndSplash : public ::testing::Test {
protected:
    AboutAndSplash() { run.VersionProgramme = "3.65"; }

    QImage bankPicture(const std::string& name) {
        const auto bytes = readBankPicture(pictureBankPath(), name);
        QImage picture;
        if (bytes)
            picture.loadFromData(bytes->data(), static_cast<int>(bytes->size()));
        return picture;
    }

    HeadlessPlatform ui;
    ScopedPlatform scope{ui};
    ScopedLanguageFiles language{ZEL_TEST_SHARE_DIR, "UK"};
    RunState run;
};

std::string texte(QWidget& window, const char* name) {
    return controle<QLabel>(window, name)->text().toStdString();
}

}  // namespace

TEST_F(AboutAndSplash, AboutBoxShowsTitleAndVersionUnchanged) {
    Frm_AProposDe box(run);
    EXPECT_EQ(box.windowTitle().toStdString(), "About Orvelle");
    EXPECT_EQ(texte(box, "Etq_Titre(1)"), "Orvelle");
    EXPECT_EQ(texte(box, "Etq_Titre(0)"), "Floor beam design program - version 3.65");
    EXPECT_EQ(texte(box, "Etq_RealisePar"), "Developed by:");
    EXPECT_EQ(controle<QPushButton>(box, "Cmd_OK")->text(), "OK");
    EXPECT_EQ(texte(box, "Etq_EmailAddress"), coordonnees::MailFabricant);
    EXPECT_FALSE(controle<QLabel>(box, "Img_LogoKolmbet")->pixmap().isNull());
    EXPECT_TRUE(ui.messages.empty());
    box.show();
    photographier(box, "Frm_AProposDe");
}

TEST_F(AboutAndSplash, AboutBoxWithoutItsSectionKeepsItsBuiltInTexts) {
    ScratchFolder folder;
    writeAllBytes(folder.file("ZEL_UK.MSG"), std::string("Orvelle - English texts\r\n"));
    writeAllBytes(folder.file("ZEL.BBL"), readAllBytes(pictureBankPath()));
    ScopedLanguageFiles without(folder.folder(), "UK");
    Frm_AProposDe box(run);
    EXPECT_EQ(box.windowTitle().toStdString(), "A propos de...");
    EXPECT_EQ(texte(box, "Etq_Titre(1)"), "Vers...");
    EXPECT_EQ(texte(box, "Etq_Titre(0)"), "Programme de calcul de poutre mixte");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AboutAndSplash, EachLinkOpensItsAddressAndTheBoxStaysOpen) {
    const std::string mail = std::string("mailto:") + coordonnees::MailFabricant;
    struct Case {
        const char* control;
        std::vector<std::string> opened;
    } cases[] = {
        {"Img_LogoTenvaro", {coordonnees::SiteDeveloppeur}},
        {"Etq_SiteTenvaro(1)", {coordonnees::SiteDeveloppeur}},
        {"Etq_SiteTenvaro(0)", {}},
        {"Img_LogoKolmbet", {coordonnees::SiteFabricant}},
        {"Etq_QJAdresse", {coordonnees::SiteFabricant}},
        {"Etq_EmailAddress", {mail}},
    };
    Frm_AProposDe box(run);
    box.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ui.openedDocuments.clear();
        QTest::mouseClick(controle<QLabel>(box, c.control), Qt::LeftButton);
        EXPECT_EQ(ui.openedDocuments, c.opened);
        EXPECT_TRUE(box.isVisible());
    }
}

TEST_F(AboutAndSplash, SplashIsLaidOutAroundThePictureAndTheTitle) {
    const QImage picture = bankPicture("ZEL");
    ASSERT_FALSE(picture.isNull());
    Frm_Accueil splash(run);
    EXPECT_EQ(splash.texteVersion(), "WQT v3.65");
    // Its height is always 1.12 times the picture's; the picture stands at
    // the same margin from the top and from the left.
    EXPECT_EQ(splash.height(), static_cast<int>(std::lround(1.12 * picture.height())));
    const QPoint at = controle<QLabel>(splash, "Img_ImageZEL")->pos();
    EXPECT_EQ(at.x(), at.y());
    EXPECT_NEAR(at.y(), 0.06 * picture.height(), 1);
    EXPECT_TRUE(ui.messages.empty());
    photographier(splash, "Frm_Accueil");

    // A longer title widens it by the title's extra width at size 22.
    Frm_Accueil wider(run, "Orvelle Floor Beams");
    QImage device(1, 1, QImage::Format_RGB32);
    QFont font("Liberation Sans");
    font.setPointSizeF(22);
    font.setBold(true);
    const QFontMetricsF metrics(font, &device);
    const double extra = metrics.horizontalAdvance("Orvelle Floor Beamsx") -
                         metrics.horizontalAdvance("Orvellex");
    EXPECT_GT(extra, 100);
    EXPECT_NEAR(wider.width() - splash.width(), extra, 1);
    EXPECT_EQ(wider.height(), splash.height());
}

TEST_F(AboutAndSplash, SplashClosesByItsTimerTwoSecondsAfterItIsShown) {
    Frm_Accueil splash(run);
    auto* timer = splash.findChild<QTimer*>("Timer");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    splash.demarrer();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 4000));
}
