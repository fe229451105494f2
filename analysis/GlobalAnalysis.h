#pragma once
// The linear plane-frame analysis of the beam for one calculation phase:
// 0 construction, 1 final, 2 vibration. For every load case and span-loading
// pattern that CasACalculer marks, it assembles the stiffness of the sections
// that belong to the duration of the case, applies the loads, solves, checks
// and stores displacements, reactions, shears and moments in the result store.

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisTexts.h"
#include "analysis/SectionServices.h"
#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/Settings.h"

#include <functional>
#include <ostream>
#include <string>

namespace zel {

// Results of AnalyseGlobale.
namespace ResultatAnalyse {
constexpr int Succes = 0;
constexpr int ReactionsIncoherentes = 1;
constexpr int RotationExcessive = 2;
constexpr int DeterminantNegatif = 3;
constexpr int EchecCharges = 4;
// The critical load factors could not be computed; the step showed why.
constexpr int EchecMomentCritique = 5;
constexpr int ErreurExecution = -1;
}  // namespace ResultatAnalyse

// The message key of the reason a failed analysis gives, in words the user
// can act on (a result other than Succes).
const char* CleEchecAnalyse(int resultat);

// What one analysis reads and writes.
struct EnvironnementAnalyse {
    const ProjectData& projet;
    const Settings& reglages;
    const RunState& etat;
    Results& resultats;
    ServicesSections& services;
    ModeleAnalyse& modele;
    TextesAnalyse& textes;
    // The calculation note, open during a calculation; nothing is printed without it.
    std::ostream* note = nullptr;
    // Critical load factors of a phase (lateral-torsional buckling), called at
    // the end of the construction and final phases (MomentCritique); a
    // non-zero result fails the analysis.
    std::function<int(int phase)> momentCritique;
    // Appends the diagrams of a printed case and pattern to the diagram file.
    std::function<void(int cas, int disposition, const std::string& nom)> ecrireCasBIN;
};

int AnalyseGlobale(EnvironnementAnalyse& env, int phase, int imprimer);

// Re-creates the result store for the node count and first load case, all zero.
void DimensionnerResultats(Results& resultats, int nombreNoeuds, int premierCas);

// First load case a phase analyses: 1 in the construction phase of a
// composite beam, -1 in its final phase with props defined, else 0.
int PremierCas(const ProjectData& projet, int phase);

}  // namespace zel
