// The slim-floor subsystem, its fire calculation and the fire designs of
// steel, composite and partially encased beams lie below the driver: the run
// reaches them by default, without wiring where the program is assembled.

#include "core/ThermalMaterialDatabase.h"
#include "driver/CalculationRun.h"
#include "driver/FireServices.h"
#include "driver/Unavailable.h"
#include "fire/FireTexts.h"
#include "slimfloor/SectionProperties.h"
#include "slimfloor/Verification.h"
#include "thermal/SlimFloorFire.h"

namespace zel {

namespace {

// The complete check of a slim-floor beam in the final stage, with the run's
// strengths and shear-buckling resistance; a section of class 4 stops the
// run (error 1).
int verificationPoutreIntegree(ContexteCalcul& c, bool& verdictFinal, bool& verdictService) {
    EnvironnementPoutreIntegree env{c.projet, c.reglages, c.etat,        c.resultats,
                                    c.textes, c.note,     c.valeurs.fy,  c.valeurs.fyPlat,
                                    c.valeurs.VbRd};
    const IssuePoutreIntegree issue = VerificationPoutreIntegree(env);
    if (issue.arret)
        return 1;
    verdictFinal = issue.ultime;
    verdictService = issue.service;
    return 0;
}

// The fire calculation of a slim-floor beam on the run's project, note and
// results, with the program's solver, a thermal state of its own and the fire
// texts of the language in force; a routine not available yet stops the run
// as such.
template <class Routine>
int calculIncendieIntegre(ContexteCalcul& c, bool& verdict, Routine routine) {
    TextesFeu textes;
    if (!ChargerTextesFeu(textes))
        return thermal::CodeIncendie::Autre;
    const MotsNoteFeu mots = LireMotsNoteFeu();
    thermal::EtatCalculThermique thermique;
    const std::unique_ptr<thermal::MoteurThermique> moteur = thermal::moteurThermiqueProgramme();
    thermal::EnvironnementIncendieIntegre env{c.projet, c.reglages, c.etat,     c.resultats, c.textes,
                                              textes,   mots,       c.note,     thermique,   *moteur,
                                              c.etat.RepInstallation + thermal::NomBaseMateriauxThermiques};
    const thermal::IssueIncendieIntegre issue = routine(env, verdict);
    if (!issue.indisponible.empty())
        indisponible(issue.indisponible);
    return issue.code;
}

}  // namespace

ServicesCalcul::ServicesCalcul() {
    CaracteristiquesPoutreIntegree = [](const ProjectData& p, SectionIntegree& s) {
        zel::CaracteristiquesPoutreIntegree(p.TypePoutre, p.Profil, p.Renfort, p.PoutreDeRive, s);
    };
    VerificationPoutreIntegree = verificationPoutreIntegree;
    CalculIncendieKZTGWXYLM = [](ContexteCalcul& c, bool& verdict) {
        return calculIncendieIntegre(c, verdict, thermal::CalculIncendieKZTGWXYLM);
    };
    CalculIncendieKZTGWXYLM240 = [](ContexteCalcul& c, bool& verdict) {
        return calculIncendieIntegre(c, verdict, thermal::CalculIncendieKZTGWXYLM240);
    };
    CalculIncendie = CalculIncendieDuCalcul;
    CalculIncendieEnrobee = CalculIncendieEnrobeeDuCalcul;
}

}  // namespace zel
