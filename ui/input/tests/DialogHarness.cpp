#include "ui/input/tests/DialogHarness.h"

#include "core/Files.h"
#include "core/ProjectFile.h"
#include "core/SettingsFile.h"
#include "core/StartUp.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/tests/TestSupport.h"
#include "mechanics/NewProject.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>

namespace zel::test {

DialogHarness::DialogHarness(const std::string& langue)
    : langue_(ZEL_TEST_SHARE_DIR, langue) {
    RunState& run = app.run;
    run.RepInstallation = ZEL_TEST_SHARE_DIR;
    run.RepCatalogues = ZEL_TEST_SHARE_DIR;
    run.Langue = langue;
    // The version Main gives the program: the project writer stores it and
    // the reader compares a file's with it.
    run.VersionProgramme = versionCourante();
    InitialiserUnites(app.settings.Unites);
    app.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
    InitialiserDonnees(app.project, app.run, app.settings);
}

bool DialogHarness::lireProjet(const std::string& path) {
    Application blank = app;
    InitialiserDonnees(blank.project, blank.run, blank.settings);
    return LireZEL(path, app.project, app.settings, app.run, blank.project);
}

std::string DialogHarness::octetsDuProjet() const {
    ScratchFolder dossier;
    RunState run = app.run;
    run.ResultatsValides = 0;
    const std::string chemin = dossier.file("p.ZEL");
    if (!EcrireZEL(chemin, app.project, app.settings, run))
        throw std::runtime_error("project not written");
    const std::vector<uint8_t> octets = readAllBytes(chemin);
    return std::string(octets.begin(), octets.end());
}

std::vector<std::string> DialogHarness::messages() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : headless.messages)
        texts.push_back(m.text);
    return texts;
}

bool DialogHarness::aMontre(const std::string& debut) const {
    for (const RecordedMessage& m : headless.messages)
        if (m.text.rfind(debut, 0) == 0)
            return true;
    return false;
}

std::string texteCle(const std::string& cle, const std::string& langue) {
    return textOfKey(readTextFile(std::string(ZEL_TEST_SHARE_DIR) + "ZEL_" + langue + ".MSG"),
                     cle);
}

std::string texteLigne(const std::string& marqueur, int n) {
    const std::vector<std::string> lignes =
        readTextLines(std::string(ZEL_TEST_SHARE_DIR) + "ZEL_F.MSG");
    for (size_t i = 0; i + n < lignes.size(); ++i)
        if (lignes[i].rfind(marqueur, 0) == 0)
            return lignes[i + n];
    return "";
}

void laisserPasser() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::string enregistrerImage(QWidget& widget, const std::string& name) {
    QDir().mkpath(QStringLiteral(ZEL_UI_SNAPSHOT_DIR));
    const std::string path = std::string(ZEL_UI_SNAPSHOT_DIR) + name + ".png";
    laisserPasser();
    widget.grab().save(QString::fromStdString(path));
    return path;
}

}  // namespace zel::test
