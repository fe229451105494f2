#include "analysis/CriticalMoment.h"

#include "analysis/Combinations.h"
#include "analysis/CriticalMomentFile.h"
#include "analysis/CriticalMomentModel.h"
#include "analysis/SectionProperties.h"
#include "core/ErrorBox.h"
#include "core/InputRules.h"
#include "core/Numbers.h"
#include "core/Units.h"
#include "platform/Platform.h"

#include <string>
#include <vector>

namespace zel {

namespace {

// The controls of the main window the solver reports to. They are not shown:
// the percentage goes nowhere visible, the window's events are processed.
class ControleFenetre : public LTBControl {
public:
    void processEvents() override { platform().processEvents(); }
};

// One row and pattern of the phase, the progress shown before it, and whether
// its factor is computed.
struct Etape {
    int rangee = 1;
    int disposition = 1;
    double progression = 0;
    bool calculee = false;
};

int typeCombinaison(int phase) {
    switch (phase) {
    case 0: return TypeCombinaison::Construction;
    case 3: return TypeCombinaison::Feu;
    default: return TypeCombinaison::ELU;
    }
}

BoundedArray<Combinaison>* tablePhase(TablesCombinaisons& t, int phase) {
    switch (phase) {
    case 0: return &t.Construction;
    case 1: return &t.ELU;
    case 3: return &t.FEU;
    default: return nullptr;
    }
}

// Rows and patterns of the phase in their order: every active row with the
// three patterns, 2 and 3 computed only with a cantilever; in the
// construction phase the one row, each pattern whose construction loads
// were analysed.
std::vector<Etape> etapes(const ProjectData& p, const Results& r, TablesCombinaisons& t,
                          int phase) {
    std::vector<Etape> liste;
    if (phase == 0) {
        for (int b = 1; b <= 3; ++b)
            liste.push_back({1, b, b * 100.0 / 3, r.CasACalculer(2, b) != 0});
        return liste;
    }
    BoundedArray<Combinaison>* table = tablePhase(t, phase);
    if (table == nullptr)
        return liste;
    const bool console = p.Portees[0] > 0 || p.Portees[2] > 0;
    for (int g = table->lower(); g <= table->upper(); ++g) {
        if (!LigneCombinaisonUtilisee(p, *table, g))
            continue;
        for (int d = 1; d <= 3; ++d)
            liste.push_back({g, d, g * 100.0 / 4, d == 1 || console});
    }
    return liste;
}

// The analysis nodes a coarser chain must keep: the ends of the lengths, the
// props, the user's restraints and the nodes that carry the member loads.
std::vector<bool> noeudsImposes(EnvironnementAnalyse& env, int phase,
                                const std::vector<Etape>& liste) {
    const ProjectData& p = env.projet;
    const ModeleAnalyse& a = env.modele;
    std::vector<bool> imposes(static_cast<size_t>(a.NombreNoeuds) + 2, false);
    if (a.NombreElements <= ElementsDeversementMax)
        return imposes;
    NoeudsMaintiensAnalyse(p, a, imposes);
    MarquerNoeudProche(a, p.Portees[0], imposes);
    MarquerNoeudProche(a, p.Portees[0] + p.Portees[1], imposes);
    const int etais = p.Etaiement.TypeEtaiement == 2 ? p.Etaiement.NombreEtais[1] : 0;
    for (int i = 1; i <= etais; ++i)
        MarquerNoeudProche(a, p.Portees[0] + i * p.Portees[1] / (etais + 1), imposes);
    ChargesMembrure charges;
    for (const Etape& e : liste) {
        if (!e.calculee)
            continue;
        ChargesDeversement(p, env.resultats, phase, e.rangee, e.disposition, charges);
        for (int i = 1; i <= charges.NF; ++i)
            MarquerNoeudProche(a, charges.XLF[static_cast<size_t>(i)], imposes);
        for (int i = 1; i <= charges.NQ; ++i) {
            MarquerNoeudProche(a, charges.XLq1[static_cast<size_t>(i)], imposes);
            MarquerNoeudProche(a, charges.XLq2[static_cast<size_t>(i)], imposes);
        }
    }
    return imposes;
}

// Writes the model file; a failure is reported once and the file is left.
void ecrireModele(EnvironnementAnalyse& env, const ModeleDeversement& m, bool& ecrire) {
    if (!ecrire)
        return;
    try {
        EcrireFichierDeversement(env.etat.RepApplicationData + NomFichierDeversement, m);
    } catch (const std::exception& e) {
        ecrire = false;
        platform().messageBox(std::string("[EcrireFichierDeversement]:") + e.what(),
                              MessageStyle::Exclamation, ProductTitle);
    }
}

// One row and pattern: its moments and loads, the model file, the solver.
int calculerEtape(EnvironnementAnalyse& env, ModeleDeversement& m, LTBSolver& solveur, int phase,
                  const Etape& e, bool interactif, bool& ecrire, float& vp) {
    MomentsDeversement(env.projet, env.resultats, typeCombinaison(phase), e.rangee,
                       e.disposition, m);
    ChargesDeversement(env.projet, env.resultats, phase, e.rangee, e.disposition, m.charges);
    LimiterChargesReparties(env.projet, m);
    m.E = 2.1e6f;
    ecrireModele(env, m, ecrire);
    LTBControl neutre;
    ControleFenetre recepteur, progres;
    const SolutionDeversement s = interactif
                                      ? ResoudreDeversement(m, solveur, &recepteur, &progres)
                                      : ResoudreDeversement(m, solveur, &neutre, &neutre);
    if (s.code > 0) {
        platform().messageBox(s.texte + " [Code=" + FormaterValeur(s.code, "0") + "]",
                              MessageStyle::Ok, ProductTitle);
        return ResultatMomentCritique::EchecSolveur;
    }
    vp = s.VP;
    return ResultatMomentCritique::Succes;
}

int calculer(EnvironnementAnalyse& env, TablesCombinaisons& tables, int phase) {
    BoundedArray<Combinaison>* table = tablePhase(tables, phase);
    if (table != nullptr)
        for (int g = table->lower(); g <= table->upper(); ++g)
            for (int d = 1; d <= 3; ++d)
                (*table)[g].MuCr[d] = 0;

    ModeleAnalyse& a = env.modele;
    CaracteristiquesSections(env.projet, env.services, a, phase, -1, 0, a.NombreElements);
    const std::vector<Etape> liste = etapes(env.projet, env.resultats, tables, phase);
    ModeleDeversement m;
    ElementsDeversement(a, noeudsImposes(env, phase, liste), m);
    MaintiensPhase(env.projet, env.services, phase, m);
    if (table == nullptr)
        return ResultatMomentCritique::Succes;

    const bool interactif = env.etat.ModeAutomatique == 0 && env.etat.ModeTables == 0;
    bool ecrire = env.reglages.Dump != 0;
    // One solver for the phase's model under all its combinations.
    LTBSolver solveur;
    for (const Etape& e : liste) {
        if (interactif) {
            platform().setProgress(CInt(e.progression));
            platform().processEvents();
        }
        if (!e.calculee)
            continue;
        float vp = 0;
        const int resultat = calculerEtape(env, m, solveur, phase, e, interactif, ecrire, vp);
        if (resultat != ResultatMomentCritique::Succes)
            return resultat;
        (*table)[e.rangee].MuCr[e.disposition] = vp;
    }
    return ResultatMomentCritique::Succes;
}

}  // namespace

TablesCombinaisons tablesCombinaisons(ProjectData& projet) {
    return {projet.CombinaisonsConstruction, projet.CombinaisonsELU, projet.CombinaisonsFEU};
}

int MomentCritique(EnvironnementAnalyse& env, TablesCombinaisons tables, int phase) {
    return guarded("MomentCritique", ResultatMomentCritique::ErreurExecution,
                   [&] { return calculer(env, tables, phase); });
}

}  // namespace zel
