// Help pages: F1 on a form opens the page of its help context in the run's
// language, or the language's index when that page is missing; every help
// context the forms set has a shipped page in the four languages.

#include "core/RunState.h"
#include "core/tests/TestSupport.h"
#include "output/Aide.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace zel;

TEST(Aide, F1OpensTheContextPageOrTheIndexOfTheLanguage) {
    test::ScratchFolder install;
    for (const char* langue : {"UK", "D"}) {
        std::filesystem::create_directories(install.file(std::string("help/") + langue));
        for (const char* page : {"index.html", "2011.html"})
            std::ofstream(install.file(std::string("help/") + langue + "/" + page)) << "<p></p>";
    }
    struct Case {
        const char* langue;
        int contexte;
        const char* attendu;
    };
    const Case cases[] = {
        {"UK", 2011, "help/UK/2011.html"},
        {"D", 2011, "help/D/2011.html"},
        {"UK", 2001, "help/UK/index.html"},  // no page for this context
        {"D", 0, "help/D/index.html"},       // no context set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + std::to_string(c.contexte));
        HeadlessPlatform headless;
        ScopedPlatform scope{headless};
        RunState run;
        run.RepInstallation = install.folder();
        run.Langue = c.langue;
        QDialog form;
        if (c.contexte != 0)
            form.setProperty(ProprieteContexteAide, c.contexte);
        installerAideF1(&form, run);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        EXPECT_EQ(headless.openedDocuments, std::vector<std::string>{install.file(c.attendu)});
    }
}

TEST(Aide, EveryHelpContextOfTheFormsHasAShippedPageInEachLanguage) {
    for (const char* langue : {"F", "UK", "D", "E"}) {
        RunState run;
        run.RepInstallation = ZEL_TEST_SHARE_DIR;
        run.Langue = langue;
        const std::string dossier = run.RepInstallation + "help/" + langue + "/";
        EXPECT_TRUE(std::filesystem::is_regular_file(dossier + "index.html")) << langue;
        for (int contexte : {201, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010,
                              2011, 2012, 2014, 2015})
            EXPECT_EQ(pageAide(run, contexte), dossier + std::to_string(contexte) + ".html")
                << langue;
    }
}

}  // namespace
