// The Options menu of the main window: language, display units, national
// partial factors and note options with expert mode.

#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "output/Aide.h"
#include "platform/Platform.h"
#include "ui/main/Frm_Langue.h"
#include "ui/main/Frm_OptionsResultats.h"
#include "ui/main/Frm_Unites.h"
#include "ui/main/Frm_ZEL.h"

#include <QLabel>

namespace zel {

void Frm_ZEL::Mnu_sOption_Click(int index) {
    RunState& run = app_.run;
    switch (index) {
    case 0: choisirLangue(); break;
    case 1:
        // The drawings carry unit labels.
        Frm_Unites::afficher(app_, this);
        BarredEtat();
        RedessinerVue();
        break;
    case 2:
        run.EditionCoefficientsDefaut = FlagTrue;
        ouvrir(commandes_.Coefficients);
        run.EditionCoefficientsDefaut = FlagFalse;
        break;
    case 3: {
        std::function<void()> tables;
        if (commandes_.Tables)
            tables = [this] { commandes_.Tables(*this); };
        Frm_OptionsResultats::afficher(app_, tables, this);
        Etq_ModeExpert_->setVisible(run.ModeExpert != 0);
        EtatBarredOutils();
        break;
    }
    default: break;
    }
    activateWindow();
}

void Frm_ZEL::choisirLangue() {
    RunState& run = app_.run;
    run.LangueChoisie = run.Langue;
    Frm_Langue::afficher(run, this);
    if (run.LangueChoisie == run.Langue)
        return;  // nothing to read again
    // Messages and captions read the new language's file from now on.
    run.Langue = run.LangueChoisie;
    languageFiles().Langue = run.Langue;
    LireMSG();
    InitialiserBulles();
    BarredEtat();
    RedessinerVue();
    // The help of the language: its folder's index page.
    const std::string aide = pageAide(run, 0);
    if (!FichierExiste(aide))
        Message("!", MessageStyle::Ok, "FICHIERNONTROUVE", aide);
}

}  // namespace zel
