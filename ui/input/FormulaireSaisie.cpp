#include "ui/input/FormulaireSaisie.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/TextFile.h"
#include "core/Units.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace zel {

namespace {

QTableWidgetItem* celluleCourante(QTableWidget* grille) {
    const int ligne = grille->currentRow();
    const int colonne = grille->currentColumn();
    if (ligne < 0 || colonne < 0)
        return nullptr;
    QTableWidgetItem* cellule = grille->item(ligne, colonne);
    if (!cellule) {
        cellule = new QTableWidgetItem;
        grille->setItem(ligne, colonne, cellule);
    }
    return cellule;
}

// The properties a box filled from a stored value carries.
constexpr const char* ProprieteTexteAffiche = "zelTexteAffiche";
constexpr const char* ProprieteValeurStockee = "zelValeurStockee";

// What names a box in an error text: the caption of its label (Etq_X beside
// Txt_X) without its final " =", else the box's own name.
std::string nomDeBoite(const QLineEdit* boite) {
    QString nom = boite->objectName();
    if (nom.startsWith(QLatin1String("Txt_")) && boite->parentWidget()) {
        const QString etiquette = QStringLiteral("Etq_") + nom.mid(4);
        if (const auto* e = boite->parentWidget()->findChild<QLabel*>(etiquette)) {
            QString t = e->text().trimmed();
            if (t.endsWith(QLatin1Char('=')))
                t.chop(1);
            if (!t.trimmed().isEmpty())
                return texte(t.trimmed());
        }
    }
    return texte(nom);
}

std::string texteCourant(const QTableWidget* grille) {
    const QTableWidgetItem* cellule = grille->currentItem();
    return cellule ? texte(cellule->text()) : std::string();
}

}  // namespace

QString nomElement(const char* nom, int indice) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(nom)).arg(indice);
}

FormulaireSaisie::FormulaireSaisie(Application& app, QWidget* parent)
    : QDialog(parent), app_(app), copie_(app.project) {
    // The icon of the main window, which the application carries.
    setWindowIcon(QApplication::windowIcon());
    setModal(true);
    setProperty(ProprieteContexteAide, 0);
}

int FormulaireSaisie::contexteAide() const { return property(ProprieteContexteAide).toInt(); }

void FormulaireSaisie::definirContexteAide(int id) { setProperty(ProprieteContexteAide, id); }

// What was typed is held as the file will hold it: a value of more decimals
// than its field keeps would give another note once the project is saved and
// opened again. Rounded here, at the commit, and not in the boxes: a bound
// typed back exactly as a warning shows it stays within its range. What the
// edit did not change stays as it was, so that an OK without an edit changes
// nothing.
void FormulaireSaisie::enregistrer() {
    ProjectData tenu = copie_;
    TenirCommeLeFichier(tenu, app_.project);
    app_.project = std::move(tenu);
}

void FormulaireSaisie::enregistrer(const Changement& changement) {
    enregistrer();
    RunState& run = app_.run;
    run.DonneesEnregistrees = 0;
    run.ResultatsValides = 0;
    if (changement.dessin)
        run.DonneesModifiees = -1;
    if (changement.donneesDefinies >= 0)
        run.DonneesDefinies[changement.donneesDefinies] = -1;
}

bool FormulaireSaisie::remplir(QPushButton* ok, const std::function<void()>& corps) {
    bool rempli = false;
    proteger("Form_Load", [&] {
        corps();
        rempli = true;
    });
    ok->setEnabled(rempli);
    return rempli;
}

void afficherValeur(QLineEdit* boite, double stocke,
                    const std::function<std::string(double)>& texteDe) {
    std::string t;
    try {
        t = texteDe(stocke);
    } catch (const RuntimeError& e) {
        raiseError(e.number(), nomDeBoite(boite));
    }
    afficherValeur(boite, stocke, qtexte(t));
}

void afficherValeur(QLineEdit* boite, double stocke, const QString& t) {
    boite->setText(t);
    boite->setProperty(ProprieteTexteAffiche, t);
    boite->setProperty(ProprieteValeurStockee, stocke);
}

std::optional<double> valeurGardee(const QLineEdit* boite) {
    const QVariant affiche = boite->property(ProprieteTexteAffiche);
    if (!affiche.isValid() || affiche.toString() != boite->text())
        return std::nullopt;
    return boite->property(ProprieteValeurStockee).toDouble();
}

double valeurGardee(const QLineEdit* boite, double lue) {
    return valeurGardee(boite).value_or(lue);
}

double valeurBoite(const QLineEdit* boite, const DisplayUnits& unites, float pF, float pL) {
    if (const std::optional<double> gardee = valeurGardee(boite))
        return *gardee;
    return valeurInterne(texte(boite->text()), unites, pF, pL).value_or(0.0);
}

std::optional<double> valeurInterne(const std::string& t, const DisplayUnits& unites, float pF,
                                    float pL) {
    if (!nombreSaisi(t))
        return std::nullopt;
    const double lue = LireValeur(t);
    return pF == 0 && pL == 0 ? lue : static_cast<double>(CINVERUNITES(unites, lue, pF, pL));
}

void verrouillerBoite(QLineEdit* boite, bool verrou) {
    boite->setReadOnly(verrou);
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, verrou ? QColor(192, 192, 192) : QColor(Qt::white));
    boite->setPalette(palette);
}

void MarquerCellule(QTableWidget* grille, bool marque) {
    QTableWidgetItem* cellule = celluleCourante(grille);
    if (!cellule)
        return;
    QFont police = cellule->font();
    police.setBold(marque);
    cellule->setFont(police);
    // An empty brush is the grid's own colour.
    cellule->setBackground(marque ? QBrush(QColor(255, 255, 0)) : QBrush());
    cellule->setForeground(marque ? QBrush(QColor(255, 0, 0)) : QBrush());
}

bool nombreSaisi(const std::string& t) {
    constexpr double PlusGrandNombreSaisi = 1e30;
    return EstNumerique(t) && std::fabs(LireValeur(t)) <= PlusGrandNombreSaisi;
}

bool EstNumerique(const QLineEdit* boite) { return nombreSaisi(texte(boite->text())); }

bool EstNumerique(const QTableWidget* grille) { return nombreSaisi(texteCourant(grille)); }

double LireValeur(const QLineEdit* boite) { return LireValeur(texte(boite->text())); }

double LireValeur(const QTableWidget* grille) { return LireValeur(texteCourant(grille)); }

void proteger(const std::string& procedure, const std::function<void()>& corps) {
    try {
        corps();
    } catch (const std::exception& e) {
        showProcedureError(procedure, e);
    }
}

std::string texteDeCle(const std::string& cle) {
    try {
        return languageText(cle);
    } catch (const std::exception&) {
        // A caption without its text stays empty; the keyed boxes report a
        // missing language file.
        return {};
    }
}

}  // namespace zel
