#include "output/Aide.h"

#include "core/RunState.h"
#include "platform/Platform.h"

#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include <filesystem>

namespace zel {

std::string pageAide(const RunState& run, int contexte) {
    const std::string dossier = run.RepInstallation + "help/" + run.Langue + "/";
    const std::string page = dossier + std::to_string(contexte) + ".html";
    std::error_code ignored;
    if (contexte > 0 && std::filesystem::is_regular_file(page, ignored))
        return page;
    return dossier + "index.html";
}

void installerAideF1(QWidget* form, const RunState& run) {
    auto* raccourci = new QShortcut(QKeySequence(Qt::Key_F1), form);
    raccourci->setContext(Qt::WindowShortcut);
    QObject::connect(raccourci, &QShortcut::activated, form, [form, &run] {
        platform().openDocument(pageAide(run, form->property(ProprieteContexteAide).toInt()));
    });
}

}  // namespace zel
