#pragma once
// What a test of the note pages needs: language files with the page texts in
// a scratch installation folder, the headless platform recording messages, a
// project with its references, the two logos and a fixed date.

#include "core/Application.h"
#include "core/Messages.h"
#include "core/tests/TestSupport.h"
#include "output/PageFrame.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zel::test {

// Writes "ZEL_<code>.MSG" with a "#PAGENOTE" section of these 13 lines.
inline void writePageTexts(const std::string& folder, const std::string& code,
                           const std::vector<std::string>& lines) {
    std::ofstream file(folder + "ZEL_" + code + ".MSG", std::ios::binary);
    file << "#ZEL\r\n#PAGENOTE\r\n";
    for (const std::string& line : lines)
        file << line << "\r\n";
}

class PageFixture : public ::testing::Test {
protected:
    PageFixture() {
        writePageTexts(install.folder(), "UK",
                       {"Date", "Page", "-", "Job", "Job ref", "Member", "Designer", "-", "Mark",
                        "-", "-", "-", "Title"});
        app.run.Langue = "UK";
        app.run.VersionProgramme = "3.65";
        app.run.RepInstallation = install.folder();
        app.run.FichierProjet = "/home/anne/beams/b1.ZEL";
        app.settings.PoliceNormale = "Arial";
        app.settings.PoliceSymbole = "Symbol";
        app.project.SocieteProjet = "ACME";
        app.project.NomAffaire = "Bridge";
        app.project.ReferenceAffaire = "R-12";
        app.project.ReferenceElement = "B1";
        app.project.NomCalculateur = "Anne";
        logos.logoFabricant = solid(300, 100);  // width to height 3
    }

    static QImage solid(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        return image;
    }

    EnvironnementPage& env() {
        if (!env_)
            env_ = std::make_unique<EnvironnementPage>(
                EnvironnementPage{app.run, app.project, app.settings, logos,
                                  [] { return QDate(2024, 3, 5); }});
        return *env_;
    }

    HeadlessPlatform platform;
    ScopedPlatform installed{platform};
    ScratchFolder install;
    ScopedLanguageFiles language{install.folder(), "UK"};
    Application app;
    PageLogos logos;

private:
    std::unique_ptr<EnvironnementPage> env_;
};

}  // namespace zel::test
