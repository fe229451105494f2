#pragma once
// The calculation run: one complete design of the project in memory, from the
// data check to the closed note. It is the one entry of a calculation in
// every mode: the main window's command, the automatic mode, each trial load
// of the tables mode.
//
// The note file holds, in order: an empty line and "#DEBUTRESULTATS", the
// echo of the input, a page end, the construction phase (composite beams not
// fully propped), the final phase, the fire part, the deflections and floor
// vibrations, the conclusions and the disclaimer, which ends the file with
// "\j" and no line end.

#include "analysis/AnalysisTexts.h"
#include "analysis/GlobalAnalysis.h"
#include "analysis/SectionServices.h"
#include "checks/NoteTexts.h"
#include "core/Application.h"
#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/Settings.h"

#include <functional>
#include <ostream>
#include <string>

namespace zel {

// Values the run derives before the note opens and hands to every check
// (daN/cm2 and daN; kept for the whole run).
struct ValeursCalcul {
    double fy = 0;      // the profile at its flange thickness
    double fyPlat = 0;  // the plate by its thickness (plate present, or types 3 to 6); else 0
    double fck = 0;     // slab concrete (composite beams); else 0
    double Ecm = 0;
    double fckEnc = 0;  // encasement concrete (encased beams); else 0
    double EcmEnc = 0;
    double VplRd = 0;   // plastic shear resistance of the web
    double VbRd = 0;    // shear-buckling resistance, -1 when the web need not be checked
};

// The run as the services of the other subsystems see it, during a phase.
struct ContexteCalcul {
    ProjectData& projet;
    const Settings& reglages;
    RunState& etat;
    Results& resultats;
    const TextesNote& textes;
    std::ostream& note;  // the open calculation note
    const ValeursCalcul& valeurs;
    EnvironnementAnalyse& analyse;  // to analyse the beam again (vibration phase)
};

// The floor-vibration check of the checks, on the run's analysis, texts and note.
int CalculVibrationsDuCalcul(ContexteCalcul& contexte);

// The entry points of the subsystems the run calls but does not link: the
// program wires them where it is assembled. An empty entry is a part of the
// program not available yet: a run that needs it stops with the message
// "not available yet". The subsystems below the driver (slim-floor beams and
// their fire calculation) are its own defaults, set by the constructor.
struct ServicesCalcul {
    ServicesCalcul();

    // Fills the slim-floor section record (area, shear area, centroid, second
    // moments, moduli); called before every calculation.
    std::function<void(const ProjectData&, SectionIntegree&)> CaracteristiquesPoutreIntegree;
    // The complete check of beam types 3 to 6 with its part of the note;
    // returns its error (0 none) and sets the two verdicts.
    std::function<int(ContexteCalcul&, bool& verdictFinal, bool& verdictService)>
        VerificationPoutreIntegree;
    // Fire checks of steel and composite beams, not encased and encased.
    std::function<void(ContexteCalcul&, bool& verdictFeu)> CalculIncendie;
    std::function<void(ContexteCalcul&, bool& verdictFeu)> CalculIncendieEnrobee;
    // Effective slab thickness for the fire check, mm; negative when it
    // cannot be made (only the sign is read). Empty: the fire design's own.
    std::function<double(const ProjectData&)> EpaisseurEffectiveDalle;
    // Fire checks of slim-floor beams at the required duration, and with the
    // estimate of the duration; each returns its error code (above 0 fails).
    std::function<int(ContexteCalcul&, bool& verdictFeu)> CalculIncendieKZTGWXYLM;
    std::function<int(ContexteCalcul&, bool& verdictFeu)> CalculIncendieKZTGWXYLM240;
    // The floor-vibration check; 0 ends the run. Built: a test may replace it.
    std::function<int(ContexteCalcul&)> CalculVibrations = CalculVibrationsDuCalcul;
};

// What one run reads and writes.
struct EnvironnementCalcul {
    ProjectData& projet;
    const Settings& reglages;
    RunState& etat;
    Results& resultats;
    TextesNote& textes;
    TextesAnalyse& textesAnalyse;
    ServicesSections& sections;
    // Paths of the note file and of the diagram file of the run: the per-user
    // folder's (core/ProjectFile.h names them) for the main window, private
    // ones for tests and the tables mode. An empty diagram path writes no
    // diagram file (the trials of the tables mode keep none).
    std::string NomFichierNote;
    std::string NomFichierDiagrammes;
    ServicesCalcul services;
    // Set by the run: the note or diagram file it could not write, "" when
    // none.
    std::string fichierNonEcrit = {};
};

// How a run ended. Only Valide leaves ResultatsValides set.
enum class IssueCalcul {
    Valide,        // the note is complete
    Refuse,        // the data or the language texts were refused; no note written
    Echec,         // a phase failed or a run-time error stopped the run
    Indisponible,  // a part of the program the run needs is not available yet
    FichierNonEcrit,  // the note or the diagram file could not be written (a
                      // full disk, a limit to a file's size): the machine's
                      // failure, not the beam's; the file is named
};

// Runs the calculation. Every path that opened the note closes it; every
// path but a complete run leaves etat.ResultatsValides false.
IssueCalcul ExecuterCalculs(EnvironnementCalcul& env);

// The run of the program's own project, on the real section mechanics, with
// the note and diagram files of the per-user folder: what the main window's
// calculation command and the automatic mode start.
// The file the run could not write goes to `fichierNonEcrit` when given.
IssueCalcul CalculerProjet(Application& app, const ServicesCalcul& services,
                           std::string* fichierNonEcrit = nullptr);

}  // namespace zel
