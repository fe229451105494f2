#pragma once
// What every input dialog of the beam's data shares.
//
// A dialog is a QDialog named as its form (Frm_Dalle); each control's
// objectName is the control's name (Txt_Portee), an element of a control
// array carries its index (Txt_Portee(1)), so that a test finds it with
// findChild. A dialog is built for one opening on the application's data: it
// edits a working copy of the project and puts it back, with the state flags,
// only once OK has passed every check and question. Cancel, Esc and the close
// box write nothing.
//
// The helpers below, with those of ui/input/FormHelpers.h (twips, captions
// of a language section, a label that gives the focus to its box, a box that
// selects its text when it gets the focus), are the controls' common
// behaviour: catalogue-locked boxes in grey, the marked cell of a grid, and
// typed numbers read in the user's decimal mark or with ".".

#include "core/Application.h"
#include "output/Aide.h"
#include "ui/input/FormHelpers.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace zel {

struct DisplayUnits;

// "Txt_Portee" and 1 give "Txt_Portee(1)".
QString nomElement(const char* nom, int indice);

// A new element of a control array, named with its index, at (left, top)
// with the given size in twips.
template <class Control>
Control* creerElement(QWidget* parent, const char* nom, int indice, int left, int top, int width,
                      int height) {
    auto* control = creer<Control>(parent, "", left, top, width, height);
    control->setObjectName(nomElement(nom, indice));
    return control;
}

class FormulaireSaisie : public QDialog {
    Q_OBJECT

public:
    // The form reads the project and the run state of `app` when it is built
    // and writes them only through enregistrer().
    explicit FormulaireSaisie(Application& app, QWidget* parent = nullptr);

    Application& application() { return app_; }
    const Application& application() const { return app_; }

    // The help context id of the form, 0 for none.
    int contexteAide() const;

protected:
    void definirContexteAide(int id);

    // Fills the form under the "Form_Load" handler. An error there (a value
    // of a damaged file beyond the Single range) leaves the working copy
    // half filled: OK is disabled so that it can write nothing, and Cancel
    // closes the dialog. True when the form was filled.
    bool remplir(QPushButton* ok, const std::function<void()>& corps);

    // The working copy of the project the form edits.
    ProjectData& copie() { return copie_; }
    const ProjectData& copie() const { return copie_; }

    // What OK found changed, for the state flags.
    struct Changement {
        bool dessin = false;  // drawn data: the main window redraws the beam
        int donneesDefinies = -1;  // the entry of DonneesDefinies the form confirms, -1 none
    };
    // Puts the working copy back into the project. With a change, the
    // project is neither saved nor calculated any more, and the change's
    // flags are raised.
    void enregistrer();
    void enregistrer(const Changement& changement);

private:
    Application& app_;
    ProjectData copie_;
};

// A box filled from a catalogue entry is locked, light grey (192, 192, 192);
// free input unlocks it, white.
void verrouillerBoite(QLineEdit* boite, bool verrou);

// Marks the grid's current cell (bold, red text on yellow) while a message
// about it is shown, or gives it back the grid's own look.
void MarquerCellule(QTableWidget* grille, bool marque);

// A box filled from a stored value keeps that value while the user leaves
// its text alone: a box shows fewer decimals than the project holds (a psi
// factor 0.333 shows "0.33"), and an OK without an edit must write back the
// value itself, not its rounded text. `texte` makes the box's text from the
// stored value; an error there names the value, by the caption of the box's
// label (Etq_X for the box Txt_X), in the error text.
void afficherValeur(QLineEdit* boite, double stocke,
                    const std::function<std::string(double)>& texte);
// The same with a text already made.
void afficherValeur(QLineEdit* boite, double stocke, const QString& texte);
// The stored value of a box whose text is still the one it was filled with;
// nothing once the user changed it (or for a box filled otherwise).
std::optional<double> valeurGardee(const QLineEdit* boite);
// valeurGardee, else the value `lue` read from the typed text.
double valeurGardee(const QLineEdit* boite, double lue);
// A box's value in internal units: the stored value of a box left as it was
// filled, else the typed number through CINVERUNITES with the powers of
// force and length (both 0: the number itself); 0 for a text that
// valeurInterne refuses, as for letters.
double valeurBoite(const QLineEdit* boite, const DisplayUnits& unites, float pF, float pL);

// A typed text in internal units, the powers of force and length as for
// CINVERUNITES: nothing for a text that is no typed number (below).
std::optional<double> valeurInterne(const std::string& texte, const DisplayUnits& unites, float pF,
                                    float pL);

// Typed numbers: the trimmed text in the user's decimal mark or with ".",
// read whole (core/Units.h), of at most 1E+30 in size. No quantity of a beam
// comes near that in any display unit, and 1E+30 times the largest unit
// factor (100^4, a moment of inertia) is still a Single: a larger number is
// refused as letters are, never converted into the overflow box and a 0.
// A grid is read at its current cell.
bool nombreSaisi(const std::string& texte);
bool EstNumerique(const QLineEdit* boite);
bool EstNumerique(const QTableWidget* grille);
double LireValeur(const QLineEdit* boite);
double LireValeur(const QTableWidget* grille);

// The text of a key of the language file, for a caption (no box shown); ""
// when the file or the key is missing. The calling file declares the keys it
// reads this way for the language-file test (core/tests/LanguageKeysTest.cpp).
std::string texteDeCle(const std::string& cle);

// Runs a handler of the form; a run-time error inside it shows
// "[procedure]:" with the error text instead of leaving through Qt.
void proteger(const std::string& procedure, const std::function<void()>& corps);

}  // namespace zel
