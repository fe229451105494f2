#include "output/Aide.h"

#include "core/Messages.h"
#include "core/RunState.h"
#include "platform/Platform.h"

#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <filesystem>

// message keys: AUCUNPROGRAMMEPOURFICHIER FICHIERNONTROUVE

namespace zel {

std::string pageAide(const RunState& run, int contexte) {
    const std::string dossier = run.RepInstallation + "help/" + run.Langue + "/";
    const std::string page = dossier + std::to_string(contexte) + ".html";
    std::error_code ignored;
    if (contexte > 0 && std::filesystem::is_regular_file(page, ignored))
        return page;
    return dossier + "index.html";
}

bool ouvrirDocument(const std::string& chemin) {
    if (platform().openDocument(chemin))
        return true;
    const bool adresse = chemin.rfind("http://", 0) == 0 || chemin.rfind("https://", 0) == 0 ||
                         chemin.rfind("mailto:", 0) == 0;
    std::error_code ignored;
    const bool present = adresse || std::filesystem::is_regular_file(chemin, ignored);
    Message("!", 0, present ? "AUCUNPROGRAMMEPOURFICHIER" : "FICHIERNONTROUVE", chemin);
    return false;
}

void installerAideF1(QWidget* form, const RunState& run) {
    auto* raccourci = new QShortcut(QKeySequence(Qt::Key_F1), form);
    raccourci->setContext(Qt::WindowShortcut);
    QObject::connect(raccourci, &QShortcut::activated, form, [form, &run] {
        ouvrirDocument(pageAide(run, form->property(ProprieteContexteAide).toInt()));
    });
}

}  // namespace zel
