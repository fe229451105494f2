#pragma once
// The Open and Save-As dialogs of project files (and of pictures): Qt's own
// file dialog started in the work folder, the extension checked without case.
// The paths are kept exactly as chosen: file names on this system are case
// sensitive.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zel {

// What a file dialog is asked for.
struct DemandeFichier {
    bool enregistrer = false;  // the Save dialog, else the Open dialog
    std::string dossier;       // the folder it starts in
    std::string extension;     // "ZEL": the filter "*.ZEL"
};

// Shows a file dialog; the chosen path, or nothing when it was cancelled.
using ChoixFichier = std::function<std::optional<std::string>(QWidget* parent, const DemandeFichier&)>;

// Qt's own file dialog (never the desktop's), modal over parent. The Save
// dialog asks nothing before replacing: EnregistrerSous does.
std::optional<std::string> choisirFichierQt(QWidget* parent, const DemandeFichier& demande);

// The path to save to, or "" when the user cancelled or the extension is
// another one (after "EXTINVAL"). A name without extension gets "." and the
// extension. An existing file is replaced only on Yes to "CONFIRMERENREGISTRER";
// No shows the dialog again, any other answer gives "".
std::string EnregistrerSous(QWidget* form, const std::string& extension,
                            const std::string& repTravail, const ChoixFichier& choix);
// An existing path to open whose name holds "." and the extension anywhere
// (a backup "P.ZEL.BAK" too), or "" when cancelled or after "EXTINVAL".
std::string OpenFile(QWidget* form, const std::string& extension, const std::string& repTravail,
                     const ChoixFichier& choix);

}  // namespace zel
