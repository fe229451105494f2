#include "ui/main/Frm_Langue.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/SettingsUpdates.h"
#include "core/Text.h"
#include "output/Aide.h"
#include "platform/Platform.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

namespace zel {

namespace {

constexpr int EntreesLangues = 7;

// An entry of the language table: the code in its first three characters,
// the name from the fourth.
std::string codeDe(const std::string& entree) { return Trim(entree.substr(0, 3)); }
std::string nomDe(const std::string& entree) { return entree.size() > 3 ? entree.substr(3) : ""; }

// The names of the files of a folder, in the order of their names.
std::vector<std::string> fichiersDe(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier))
        if (entree.is_regular_file())
            noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

bool estFichierLangue(const std::string& nom) {
    const std::string upper = UCase(nom);
    return upper.size() >= 8 && upper.compare(0, 4, "ZEL_") == 0 &&
           upper.compare(upper.size() - 4, 4, ".MSG") == 0;
}

// The code of a language file: between its first "_" and its first ".".
std::string codeDuFichier(const std::string& nom) {
    const size_t souligne = nom.find('_');
    const size_t point = nom.find('.');
    if (point < souligne)
        return "";
    return Trim(nom.substr(souligne + 1, point - souligne - 1));
}

}  // namespace

Frm_Langue::Frm_Langue(RunState& run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      run_(run) {
    setObjectName("Frm_Langue");
    setWindowTitle("Choix de la langue");
    fixerTaille(this, 3405, 2580);
    Lst_Langue_ = creer<QListWidget>(this, "Lst_Langue", 240, 240, 2895, 1425);
    Lst_Fichiers_ = creer<QListWidget>(this, "Lst_Fichiers", 1800, 120, 1215, 1000);
    Lst_Fichiers_->hide();
    Cmd_OK_ = creer<QPushButton>(this, "Cmd_OK", 360, 1920, 1215, 375);
    Cmd_OK_->setText("OK");
    Cmd_OK_->setDefault(true);
    Cmd_Annuler_ = creer<QPushButton>(this, "Cmd_Annuler", 1800, 1920, 1215, 375);
    Cmd_Annuler_->setText("Annuler");
    connect(Lst_Langue_, &QListWidget::itemClicked, this, &Frm_Langue::Lst_Langue_Click);
    connect(Cmd_OK_, &QPushButton::clicked, this, &Frm_Langue::Cmd_OK_Click);
    connect(Cmd_Annuler_, &QPushButton::clicked, this, &QDialog::reject);

    LireMSG();
    setWindowIcon(QApplication::windowIcon());
    setProperty(ProprieteContexteAide, 201);
    installerAideF1(this, run_);
    RechercheLangues();
}

void Frm_Langue::afficher(RunState& run, QWidget* parent) {
    Frm_Langue dialog(run, parent);
    dialog.exec();
}

void Frm_Langue::LireMSG() {
    std::vector<Legende> legendes = {
        [this](const QString& t) { setWindowTitle(t); },
        [this](const QString& t) { Cmd_OK_->setText(t); },
        [this](const QString& t) { Cmd_Annuler_->setText(t); },
    };
    const SectionLines section = LireSectionMSG("#LANGUE", 10);
    appliquerLegendes(section, legendes);
    for (size_t i = legendes.size(); i < section.lines.size(); ++i)
        langues_.push_back(section.lines[i]);
    static_assert(EntreesLangues == 10 - 3);
}

void Frm_Langue::RechercheLangues() {
    try {
        Lst_Fichiers_->clear();
        for (const std::string& nom : fichiersDe(run_.RepInstallation)) {
            Lst_Fichiers_->addItem(qtexte(nom));
            if (!estFichierLangue(nom))
                continue;
            const std::string code = codeDuFichier(nom);
            const auto entree = std::find_if(langues_.begin(), langues_.end(),
                                             [&](const std::string& e) { return codeDe(e) == code; });
            Lst_Langue_->addItem(qtexte(entree != langues_.end() ? nomDe(*entree) : UCase(nom) + " ?"));
        }
        // The current language is selected when its name is listed.
        for (const std::string& entree : langues_) {
            if (codeDe(entree) != Trim(run_.Langue))
                continue;
            const auto listes = Lst_Langue_->findItems(qtexte(nomDe(entree)), Qt::MatchExactly);
            if (!listes.empty()) {
                Lst_Langue_->setCurrentItem(listes.front());
                break;
            }
        }
    } catch (const std::exception& error) {
        showProcedureError("RechercheLangues", error);
    }
}

void Frm_Langue::Lst_Langue_Click() {
    const QListWidgetItem* item = Lst_Langue_->currentItem();
    if (item && item->text().contains('?'))
        platform().beep();
}

void Frm_Langue::Cmd_OK_Click() {
    const QListWidgetItem* item = Lst_Langue_->currentItem();
    if (item && !item->text().contains('?')) {
        const std::string choisie = Trim(texte(item->text()));
        for (const std::string& entree : langues_)
            if (Trim(nomDe(entree)) == choisie) {
                run_.LangueChoisie = codeDe(entree);
                ModifierINI();
                accept();
                return;
            }
    }
    platform().beep();
}

void Frm_Langue::ModifierINI() { ModifierINILangue(run_, run_.LangueChoisie); }

}  // namespace zel
