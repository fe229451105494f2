// The developers' program that opens an input dialog: what it does before a
// dialog opens (a dialog itself waits for a person).

#include "core/TextFile.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

struct Lancement {
    int statut = -1;
    std::string erreurs;
};

Lancement zelDialogs(const std::string& arguments) {
    zel::test::ScratchFolder dossier;
    const std::string erreurs = dossier.file("stderr.txt");
    const std::string commande = "env HOME='" + dossier.folder() + "' ZEL_INSTALL_DIR='" +
                                 ZEL_TEST_SHARE_DIR + "' QT_QPA_PLATFORM=offscreen '" +
                                 ZEL_DIALOGS_PROGRAM + "' " + arguments + " </dev/null 2>'" +
                                 erreurs + "'";
    const int statut = std::system(commande.c_str());
    Lancement l;
    l.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    for (const std::string& ligne : zel::readTextLines(erreurs))
        l.erreurs += ligne + "\n";
    return l;
}

}  // namespace

TEST(ZelDialogsProgram, NamesTheFormsItKnowsForAnyOtherForm) {
    for (const char* arguments : {"", "Frm_Inconnue", "Frm_SelProfilAcier a.ZEL extra"}) {
        SCOPED_TRACE(arguments);
        const Lancement l = zelDialogs(arguments);
        EXPECT_EQ(l.statut, 2);
        EXPECT_NE(l.erreurs.find("usage: zel-dialogs <form> [project]"), std::string::npos);
        EXPECT_NE(l.erreurs.find("Frm_SelProfilAcier"), std::string::npos);
    }
}

TEST(ZelDialogsProgram, AProjectThatCannotBeReadOpensNoDialog) {
    const Lancement l = zelDialogs("Frm_SelProfilAcier /nonexistent/x.ZEL");
    EXPECT_EQ(l.statut, 1);
    EXPECT_NE(l.erreurs.find("cannot read the project /nonexistent/x.ZEL"), std::string::npos);
}
