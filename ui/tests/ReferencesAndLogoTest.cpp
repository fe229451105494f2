// The project references dialog and the company-logo dialog, driven as a
// user would; the open-file dialog is answered by the robot.

#include "core/Application.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/tests/TestSupport.h"
#include "output/PageLogos.h"
#include "ui/main/Frm_References.h"
#include "ui/main/Frm_SelLogo.h"
#include "ui/tests/FormDriver.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

using namespace zel;
using namespace zel::test;
namespace fs = std::filesystem;

namespace {

class ReferencesAndLogo : public ::testing::Test {
protected:
    ReferencesAndLogo() {
        app.run.RepCatalogues = scratch.folder() + "Databases/";
        app.run.RepTravail = scratch.folder() + "Projets/";
        fs::create_directories(app.run.RepCatalogues);
        fs::create_directories(app.run.RepTravail);
    }

    // A bitmap of that size in the work folder.
    std::string bitmap(const std::string& name, int width, int height, QColor colour = Qt::red) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        const std::string path = app.run.RepTravail + name;
        picture.save(QString::fromStdString(path), "BMP");
        return path;
    }
    std::string logoFile() const { return app.run.RepCatalogues + NomLogoSociete; }
    // The company logo as the main window holds it after loading its file.
    void logoInPlace(const std::string& chosen) {
        fs::copy_file(chosen, logoFile(), fs::copy_options::overwrite_existing);
        logos.logoSociete.load(QString::fromStdString(logoFile()));
        logos.cheminLogoSociete = logoFile();
    }
    std::string contents(const std::string& path) {
        const auto bytes = readAllBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    ScratchFolder scratch;
    HeadlessPlatform ui;
    ScopedPlatform scope{ui};
    ScopedLanguageFiles language{ZEL_TEST_SHARE_DIR, "UK"};
    Application app;
    PageLogos logos;
};

void cliquer(QWidget& window, const char* button) { controle<QPushButton>(window, button)->click(); }

// Chooses the file through the open-file dialog the click opens.
void choisir(Frm_SelLogo& dialog, const std::string& path) {
    Robot robot;
    robot.sur<QFileDialog>([path](QFileDialog& files) {
        files.selectFile(QString::fromStdString(path));
        static_cast<QDialog&>(files).accept();
    });
    cliquer(dialog, "Cmd_Ouvrir");
}

}  // namespace

TEST_F(ReferencesAndLogo, PreviewFitsTheWholePictureCentredWithItsProportions) {
    // The preview is 7575 by 2055 twips: 505 by 137 pixels.
    struct Case {
        const char* what;
        int width, height;
        QRectF expected;
    } cases[] = {
        {"same proportions", 1010, 274, QRectF(0, 0, 505, 137)},
        // k = 505 / 600; height 100 k = 84.1667, centred: (137 - 84.1667) / 2.
        {"wider", 600, 100, QRectF(0, 26.4167, 505, 84.1667)},
        // k = 137 / 200; width 100 k = 68.5, centred: (505 - 68.5) / 2.
        {"taller", 100, 200, QRectF(218.25, 0, 68.5, 137)},
    };
    Frm_SelLogo dialog(app.run, logos);
    dialog.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = bitmap(std::string(c.what) + ".bmp", c.width, c.height);
        choisir(dialog, path);
        EXPECT_EQ(dialog.logoAffiche(), path);
        const QRectF drawn = dialog.rectangleApercu();
        EXPECT_NEAR(drawn.x(), c.expected.x(), 1e-3);
        EXPECT_NEAR(drawn.y(), c.expected.y(), 1e-3);
        EXPECT_NEAR(drawn.width(), c.expected.width(), 1e-3);
        EXPECT_NEAR(drawn.height(), c.expected.height(), 1e-3);
    }
    // Only the last picture shows: the place of the wide one is white again.
    const QImage preview = controle<QLabel>(dialog, "Img_Logo")->pixmap().toImage();
    EXPECT_EQ(preview.pixelColor(10, 68).name().toStdString(), "#ffffff");
    EXPECT_EQ(preview.pixelColor(250, 68).name().toStdString(), "#ff0000");
    photographier(dialog, "Frm_SelLogo");
}

TEST_F(ReferencesAndLogo, ChooseThenCancelChangesNothing) {
    logoInPlace(bitmap("old.bmp", 40, 40, Qt::blue));
    const std::string before = contents(logoFile());
    Frm_SelLogo dialog(app.run, logos);
    dialog.show();
    EXPECT_EQ(dialog.logoAffiche(), logoFile());
    choisir(dialog, bitmap("new.bmp", 80, 20));
    cliquer(dialog, "Cmd_Annuler");
    EXPECT_EQ(contents(logoFile()), before);
    EXPECT_EQ(logos.cheminLogoSociete, logoFile());
    EXPECT_EQ(logos.logoSociete.size(), QSize(40, 40));
}

TEST_F(ReferencesAndLogo, SequencesOfChoosingAndRemoving) {
    const std::string old = bitmap("old.bmp", 40, 40, Qt::blue);
    const std::string chosen = bitmap("new.bmp", 80, 20);
    struct Case {
        const char* what;
        bool logoBefore;
        std::vector<const char*> steps;  // "choose" or "remove"
        bool logoAfter;
    } cases[] = {
        {"remove then OK", true, {"remove"}, false},
        {"choose, remove, OK", true, {"choose", "remove"}, false},
        {"remove, choose, OK", true, {"remove", "choose"}, true},
        {"remove without a logo", false, {"remove"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(logoFile());
        logos = PageLogos{};
        if (c.logoBefore)
            logoInPlace(old);
        Frm_SelLogo dialog(app.run, logos);
        dialog.show();
        for (const char* step : c.steps) {
            if (std::string(step) == "choose")
                choisir(dialog, chosen);
            else
                cliquer(dialog, "Cmd_Supprimer");
        }
        cliquer(dialog, "Cmd_OK");
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(fs::exists(logoFile()), c.logoAfter);
        EXPECT_EQ(logos.cheminLogoSociete, c.logoAfter ? logoFile() : "");
        EXPECT_EQ(logos.logoSociete.isNull(), !c.logoAfter);
        if (c.logoAfter) {
            EXPECT_EQ(contents(logoFile()), contents(chosen));
            EXPECT_EQ(logos.logoSociete.size(), QSize(80, 20));
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReferencesAndLogo, ReopeningShowsTheCommittedLogo) {
    {
        Frm_SelLogo dialog(app.run, logos);
        dialog.show();
        choisir(dialog, bitmap("new.bmp", 80, 20));
        cliquer(dialog, "Cmd_OK");
    }
    Frm_SelLogo again(app.run, logos);
    EXPECT_EQ(again.logoAffiche(), logoFile());
    EXPECT_NEAR(again.rectangleApercu().width(), 505, 1e-3);
}

TEST_F(ReferencesAndLogo, FilesThatCannotBecomeTheLogoChangeNothing) {
    logoInPlace(bitmap("old.bmp", 40, 40, Qt::blue));
    const std::string garbage = app.run.RepTravail + "garbage.BMP";
    writeAllBytes(garbage, std::string("not a picture"));
    struct Case {
        const char* what;
        std::string path;
        const char* message;
    } cases[] = {
        {"not a readable picture", garbage, "garbage.BMP is not a picture"},
        {"not a bitmap name", bitmap("logo.png", 10, 10), "expected extension"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        Frm_SelLogo dialog(app.run, logos);
        dialog.show();
        choisir(dialog, c.path);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos);
        EXPECT_EQ(dialog.logoAffiche(), logoFile());
        // Nothing was chosen: OK writes nothing.
        cliquer(dialog, "Cmd_OK");
        EXPECT_EQ(logos.logoSociete.size(), QSize(40, 40));
    }
}

TEST_F(ReferencesAndLogo, FailedCopyKeepsTheDialogOpenAndTheLogo) {
    logoInPlace(bitmap("old.bmp", 40, 40, Qt::blue));
    const std::string before = contents(logoFile());
    fs::permissions(logoFile(), fs::perms::owner_read);
    Frm_SelLogo dialog(app.run, logos);
    dialog.show();
    choisir(dialog, bitmap("new.bmp", 80, 20));
    cliquer(dialog, "Cmd_OK");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("could not be changed"), std::string::npos);
    EXPECT_EQ(contents(logoFile()), before);
    EXPECT_EQ(logos.logoSociete.size(), QSize(40, 40));
    fs::permissions(logoFile(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ReferencesAndLogo, ChoosingTheLogoFileItselfCopiesNothingAndCommits) {
    logoInPlace(bitmap("old.bmp", 40, 40, Qt::blue));
    logos = PageLogos{};  // the holder lost it; the file is still there
    // Read-only: a copy onto itself would be refused.
    fs::permissions(logoFile(), fs::perms::owner_read);
    Frm_SelLogo dialog(app.run, logos);
    dialog.show();
    choisir(dialog, logoFile());
    cliquer(dialog, "Cmd_OK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(logos.cheminLogoSociete, logoFile());
    EXPECT_EQ(logos.logoSociete.size(), QSize(40, 40));
    fs::permissions(logoFile(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ReferencesAndLogo, ReferencesCountAsChangedOnlyWhenATextChanges) {
    struct Case {
        const char* what;
        std::string typed;  // into the project-name box
        bool saved;
        std::string stored;
    } cases[] = {
        {"no change", "Hall 3", true, "Hall 3"},
        {"blanks added", "   Hall 3  ", true, "Hall 3"},
        {"letter case", "HALL 3", false, "HALL 3"},
        {"new text", "Hall 4", false, "Hall 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.project.SocieteProjet = "Acier SA";
        app.project.NomAffaire = "Hall 3";
        app.run.DonneesEnregistrees = -1;
        app.run.DonneesDefinies[0] = 0;
        app.run.ResultatsValides = -1;
        Frm_References dialog(app, logos);
        EXPECT_EQ(controle<QLineEdit>(dialog, "Txt_Information(0)")->text(), "Acier SA");
        controle<QLineEdit>(dialog, "Txt_Information(1)")->setText(QString::fromStdString(c.typed));
        cliquer(dialog, "Cmd_OK");
        EXPECT_EQ(app.project.NomAffaire, c.stored);
        EXPECT_EQ(app.project.SocieteProjet, "Acier SA");
        EXPECT_EQ(app.run.DonneesEnregistrees, c.saved ? -1 : 0);
        EXPECT_EQ(app.run.DonneesDefinies[0], c.saved ? 0 : -1);
        EXPECT_EQ(app.run.ResultatsValides, -1);
    }
}

TEST_F(ReferencesAndLogo, ReferenceTextsAreOneLineOfFiftyCharactersAtMost) {
    Frm_References dialog(app, logos);
    dialog.show();
    auto* designer = controle<QLineEdit>(dialog, "Txt_Information(4)");
    EXPECT_EQ(designer->maxLength(), 50);
    QApplication::clipboard()->setText("J. Martin\nBureau d'études");
    designer->clear();
    designer->paste();
    controle<QLineEdit>(dialog, "Txt_Information(3)")->setText("Poutre\r\nP12");
    // Another control character is no text of a line of the project file
    // either: saved as typed, the project would not open again.
    controle<QLineEdit>(dialog, "Txt_Information(2)")->setText(QString("H4\x1b" "2026\x01"));
    cliquer(dialog, "Cmd_OK");
    EXPECT_EQ(app.project.NomCalculateur.find('\n'), std::string::npos);
    EXPECT_EQ(app.project.ReferenceElement, "Poutre P12");
    EXPECT_EQ(app.project.ReferenceAffaire, "H4 2026");
}

TEST_F(ReferencesAndLogo, CancelAfterALogoChangeKeepsTheLogoAndDropsTheTexts) {
    logoInPlace(bitmap("old.bmp", 40, 40, Qt::blue));
    app.project.NomAffaire = "Hall 3";
    app.run.DonneesEnregistrees = -1;
    Frm_References dialog(app, logos);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Project references");
    EXPECT_EQ(controle<QPushButton>(dialog, "Cmd_SelectionnerLogo")->text(), "Select your logo");
    EXPECT_EQ(controle<QLabel>(dialog, "Etq_Information(4)")->text(), "Designer:");
    photographier(dialog, "Frm_References");
    controle<QLineEdit>(dialog, "Txt_Information(1)")->setText("Hall 9");
    Robot robot;
    robot.sur<Frm_SelLogo>([](Frm_SelLogo& logo) {
        cliquer(logo, "Cmd_Supprimer");
        cliquer(logo, "Cmd_OK");
    });
    cliquer(dialog, "Cmd_SelectionnerLogo");
    EXPECT_EQ(robot.vus("Frm_SelLogo"), 1);
    cliquer(dialog, "Cmd_Annuler");
    EXPECT_FALSE(fs::exists(logoFile()));
    EXPECT_TRUE(logos.cheminLogoSociete.empty());
    EXPECT_EQ(app.project.NomAffaire, "Hall 3");
    EXPECT_EQ(app.run.DonneesEnregistrees, -1);
}
