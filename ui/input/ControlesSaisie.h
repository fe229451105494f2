#pragma once
// Small behaviours the input dialogs share: a drop-down list positioned on a
// stored text, the range of a box written in its display unit, and the two
// ways OK refuses a control (a beep for a list without a choice, a keyed
// warning naming the box and its range), both leaving the focus on the
// control.

#include "core/Units.h"

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QWidget;

namespace zel {

struct DisplayUnits;

// Selects the first entry whose trimmed text equals the trimmed text, from
// entry `premiere` on; no entry matching leaves the list without a selection.
// Returns the entry selected, -1 for none.
int choisirParTexte(QComboBox* liste, const std::string& texte, int premiere = 0);

// The trimmed text of the list's selected entry ("" without a selection).
std::string texteChoisi(const QComboBox* liste);

// The range a box admits, in internal units, with the powers of force and
// length of the unit the box shows; a value the box shows as stored (both
// powers 0) names its own unit, if any.
struct PlageBoite {
    double min, max;
    bool minExclu = false;  // a length or strength, which must be above 0
    float pF = 0, pL = 1;
    const char* unite = "";

    // A typed value (nothing for a text that is no number) the range admits,
    // a bound typed as the refusal shows it given back as the bound
    // (valeurDansPlage); nothing when the range refuses it.
    std::optional<double> valeur(std::optional<double> v, const DisplayUnits& unites) const;
    bool admet(std::optional<double> v, const DisplayUnits& unites) const {
        return valeur(v, unites).has_value();
    }
    // "(min u - max u)", "(> min u - max u)" for an excluded min, in the unit
    // the box shows, as textePlage writes it.
    std::string texte(const DisplayUnits& unites) const;
};

// The name a label gives its box, without the unit: "t" of "t (mm) =",
// "Diameter" of "Diameter (mm) =".
std::string nomDeBoite(const QLabel* etiquette);

// stocke = lu when they differ by more than the tolerance of the change
// test: a value typed again, or read back through its display rounding,
// leaves the stored value as it was.
void remplacerSiEcart(double& stocke, double lu, double tolerance);

// A beep and the focus on the control; false, for OK to end on.
bool refuser(QWidget* controle);

// The keyed warning (kind "!", the OK button) with its detail, then the
// focus on the control; false, for OK to end on.
bool signaler(QWidget* controle, const std::string& cle, const std::string& detail = "");

}  // namespace zel
