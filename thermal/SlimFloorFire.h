#pragma once
// The fire check of the slim-floor beams (types 3 to 6): the thermal model of
// the cross-section is written and solved once for the standard fire, then
// every result point of every active fire combination is checked in bending,
// shear and bending with shear with the resistances of the heated section
// (EN 1994-1-2 4.3, the shear interaction of EN 1993-1-1 6.2.8), the plate
// weld is sized at the weld's temperature, and the fire part of the note is
// written. Two routines: the check at the required duration, with a search
// of the duration of a failing combination, and the scan that estimates the
// duration of every combination over 240 minutes.

#include "checks/NoteTexts.h"
#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "fire/FireNotes.h"
#include "fire/FireTexts.h"
#include "thermal/ModelDispatch.h"
#include "thermal/ThermalEngine.h"

#include <ostream>
#include <string>

namespace zel::thermal {

// Error codes of the fire calculation (0 none): each comes with its keyed
// message, and the driver then stops the run.
namespace CodeIncendie {
constexpr int DossierTravail = 101;  // the private work folder could not be made
constexpr int Modele = 102;          // no model for the section, or the writer failed
constexpr int CalculThermique = 103; // the thermal solver failed
constexpr int Resistance = 104;      // the resistance of the heated section failed
constexpr int Autre = 105;           // any other run-time error
}  // namespace CodeIncendie

struct EnvironnementIncendieIntegre {
    ProjectData& projet;
    const Settings& reglages;  // Dump keeps the work folder for a look at the model
    const RunState& etat;      // ModeAutomatique, ModeExpert, RepApplicationData
    Results& resultats;        // combined reactions; GorgeSoudure read
    const TextesNote& textesNote;
    const TextesFeu& textes;   // read whole by the caller
    const MotsNoteFeu& mots;
    std::ostream& note;
    EtatCalculThermique& thermique;  // made afresh by the caller
    MoteurThermique& moteur;
    std::string baseMateriaux;  // path of the thermal material database
};

struct IssueIncendieIntegre {
    int code = 0;             // 0, or a CodeIncendie after its message was shown
    std::string indisponible; // a routine the calculation needs that is not available yet
};

// The check at the required duration; `verdict` is written when at least
// one fire combination was checked, and set false when the calculation
// fails (its reason is then in the note's fire part).
IssueIncendieIntegre CalculIncendieKZTGWXYLM(EnvironnementIncendieIntegre& env, bool& verdict);
// The duration scan over 240 minutes, then the check at the required duration.
IssueIncendieIntegre CalculIncendieKZTGWXYLM240(EnvironnementIncendieIntegre& env, bool& verdict);

}  // namespace zel::thermal
