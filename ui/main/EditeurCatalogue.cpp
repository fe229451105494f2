#include "ui/main/EditeurCatalogue.h"

#include "core/Messages.h"

#include <QProcess>
#include <QStringList>

#include <cassert>
#include <cstdlib>

namespace zel {

bool lancerProgrammeDetache(const std::string& programme, const std::vector<std::string>& arguments) {
    QStringList liste;
    for (const std::string& argument : arguments)
        liste << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(programme), liste);
}

std::string programmeEditeur() {
    const char* editeur = std::getenv("ZEL_EDITOR");
    return editeur && *editeur ? editeur : "xdg-open";
}

std::string fichierCatalogue(int item, const std::string& RepCatalogues) {
    assert(item >= 0 && item <= 2);
    static const char* const noms[] = {"GOUJON.DB", "BacAcier.DB", "MATERIAUPROTECTION.DB"};
    return RepCatalogues + noms[item];
}

void editerCatalogue(int item, const std::string& RepCatalogues, const LanceurProgramme& lanceur) {
    const std::string programme = programmeEditeur();
    const std::string fichier = fichierCatalogue(item, RepCatalogues);
    if (!lanceur(programme, {fichier}))
        Message("!", 0, "AUCUNPROGRAMMEPOURFICHIER", fichier);
}

}  // namespace zel
