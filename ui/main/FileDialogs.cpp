#include "ui/main/FileDialogs.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "platform/Platform.h"

#include <QFileDialog>

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

std::string majuscules(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The work folder without its final "/", where the dialog starts.
std::string dossierDeDepart(const std::string& repTravail) {
    if (repTravail.size() > 1 && repTravail.back() == '/')
        return repTravail.substr(0, repTravail.size() - 1);
    return repTravail;
}

void extensionInvalide() { Message("!", MessageStyle::Ok, "EXTINVAL"); }

// The Save dialog's answer checked and completed: "" after "EXTINVAL".
std::string nomAEnregistrer(const std::string& nom, const std::string& extension) {
    const std::string fin = nom.size() >= 4 ? nom.substr(nom.size() - 4) : nom;
    if (fin.find('.') == std::string::npos)
        return nom + "." + extension;
    if (majuscules(fin) == "." + extension)
        return nom;
    extensionInvalide();
    return "";
}

}  // namespace

std::optional<std::string> choisirFichierQt(QWidget* parent, const DemandeFichier& demande) {
    const QString filtre = QString("*.%1").arg(QString::fromStdString(demande.extension));
    const QString dossier = QString::fromStdString(demande.dossier);
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog |
                                         QFileDialog::DontConfirmOverwrite;
    const QString chemin =
        demande.enregistrer
            ? QFileDialog::getSaveFileName(parent, QString(), dossier, filtre, nullptr, options)
            : QFileDialog::getOpenFileName(parent, QString(), dossier, filtre, nullptr, options);
    if (chemin.isEmpty())
        return std::nullopt;
    return chemin.toStdString();
}

std::string EnregistrerSous(QWidget* form, const std::string& extension,
                            const std::string& repTravail, const ChoixFichier& choix) {
    return guarded("EnregistrerSous", std::string(), [&] {
        const DemandeFichier demande{true, dossierDeDepart(repTravail), majuscules(extension)};
        for (;;) {
            const std::optional<std::string> reponse = choix(form, demande);
            if (!reponse || Trim(*reponse).empty())
                return std::string();
            const std::string chemin = nomAEnregistrer(Trim(*reponse), demande.extension);
            if (chemin.empty() || !CheminExiste(chemin))
                return chemin;
            const int r = Message("?", MessageStyle::YesNoCancel, "CONFIRMERENREGISTRER", chemin);
            if (r == Answer::Yes)
                return chemin;
            if (r != Answer::No)
                return std::string();
        }
    });
}

std::string OpenFile(QWidget* form, const std::string& extension, const std::string& repTravail,
                     const ChoixFichier& choix) {
    return guarded("OpenFile", std::string(), [&] {
        const DemandeFichier demande{false, dossierDeDepart(repTravail), majuscules(extension)};
        const std::optional<std::string> reponse = choix(form, demande);
        if (!reponse || Trim(*reponse).empty())
            return std::string();
        const std::string chemin = Trim(*reponse);
        if (majuscules(chemin).find("." + demande.extension) != std::string::npos)
            return chemin;
        extensionInvalide();
        return std::string();
    });
}

}  // namespace zel
