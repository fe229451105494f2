#include "analysis/GlobalAnalysis.h"

#include "analysis/ElementForces.h"
#include "analysis/LoadApplication.h"
#include "analysis/Mesh.h"
#include "analysis/NoteTables.h"
#include "analysis/SectionProperties.h"
#include "analysis/Skyline.h"
#include "core/ErrorBox.h"
#include "platform/Platform.h"

#include <cmath>

namespace zel {

namespace {

// Fixed texts of the failures, shown only at a non-zero debug level.
const char* texteEchec(int resultat) {
    switch (resultat) {
    case ResultatAnalyse::ReactionsIncoherentes:
        return "Réactions des appuis incohérentes - Calcul non valide";
    case ResultatAnalyse::RotationExcessive:
        return "Rotation excessive d'un noeud - structure instable";
    case ResultatAnalyse::DeterminantNegatif:
        return "Déterminant négatif - Structure instable";
    default:
        return "Problème rencontré lors de l'application des charges";
    }
}

// message keys: ECHECANALYSEREACTIONS ECHECANALYSEROTATION ECHECANALYSEDETERMINANT
// message keys: ECHECANALYSECHARGES ECHECANALYSEMOMENTCRITIQUE ECHECANALYSEERREUR

// The sections of the case whose stiffness matrix the model holds factorised.
// The mesh and the supports are those of the phase: a case of the phase with
// the same sections has the same matrix, already factorised.
struct MatriceFactorisee {
    bool presente = false;
    BoundedArray<double> aires, inerties;

    bool pour(const ModeleAnalyse& m) const {
        return presente && aires == m.AiresElements && inerties == m.InertiesElements;
    }
};

// Analyses one load case and pattern and stores its results.
int analyserCas(EnvironnementAnalyse& env, int phase, int cas, int disposition, int termes,
                bool imprimer, MatriceFactorisee& factorisee) {
    const ProjectData& p = env.projet;
    ModeleAnalyse& m = env.modele;
    Results& r = env.resultats;

    CaracteristiquesSections(p, env.services, m, phase, 0, cas, m.NombreElements);
    const bool dejaFactorisee = factorisee.pour(m);
    if (!dejaFactorisee) {
        factorisee.presente = false;
        AssemblerRigidite(m, termes);
    }

    if (AppliquerCharges(p, env.services, env.textes, m, r, phase, cas, disposition) != 0)
        return ResultatAnalyse::EchecCharges;

    if (imprimer) {
        const bool avecDisposition = disposition != 1 || r.CasACalculer(cas, 2) != 0;
        AfficherEnteteCas(*env.note, env.reglages, env.textes, r.NomsCas[cas], disposition,
                          avecDisposition);
        AfficherModele(*env.note, env.reglages, env.textes, m);
        AfficherChargesNodales(*env.note, env.reglages, env.textes, m);
    }

    ForcesEncastrement(m);
    const int equations = m.NombreEquations;
    double chargeTotale = 0;
    for (int i = 2; i <= equations; i += 3)
        chargeTotale += m.ForcesNodales[i];

    double mantisse = 0;
    int puissance = 0;
    if (!dejaFactorisee) {
        ResoudreSkyline(m.MatriceRigidite, m.ForcesNodales, m.AdressesDiagonale, equations, 1,
                        mantisse, puissance);
        if (mantisse <= 0)
            return ResultatAnalyse::DeterminantNegatif;
        factorisee = {true, m.AiresElements, m.InertiesElements};
    }
    ResoudreSkyline(m.MatriceRigidite, m.ForcesNodales, m.AdressesDiagonale, equations, 2,
                    mantisse, puissance);
    for (int i = 1; i <= equations; ++i)
        m.Deplacements[i] = m.ForcesNodales[i];

    for (int i = 3; i <= equations; i += 3)
        if (std::fabs(m.Deplacements[i]) > 1)
            return ResultatAnalyse::RotationExcessive;

    EffortsElements(m);
    CalculerReactions(m);
    double reactions = 0;
    for (int n = 1; n <= m.NombreNoeuds; ++n)
        reactions += m.ReactionsNodales[3 * (n - 1) + 2];
    if (std::fabs(reactions + chargeTotale) > std::fabs(chargeTotale) / 1000 &&
        std::fabs(chargeTotale) > 0)
        return ResultatAnalyse::ReactionsIncoherentes;

    for (int n = 1; n <= m.NombreNoeuds; ++n) {
        r.FlechesCas(cas, disposition, n) = m.Deplacements[3 * (n - 1) + 2];
        r.ReactionsCas(cas, disposition, n) = m.ReactionsNodales[3 * (n - 1) + 2];
    }
    for (int e = 1; e <= m.NombreElements; ++e) {
        r.EffortsTranchantsCas(cas, disposition, 2 * e - 1) = m.TranchantsElements(1, e);
        r.EffortsTranchantsCas(cas, disposition, 2 * e) = m.TranchantsElements(2, e);
        r.MomentsCas(cas, disposition, 2 * e - 1) = m.MomentsElements(1, e);
        r.MomentsCas(cas, disposition, 2 * e) = m.MomentsElements(2, e);
    }

    if (imprimer) {
        AfficherChargesElements(*env.note, env.reglages, env.textes, m);
        AfficherResultatsAnalyse(*env.note, env.reglages, env.textes, m);
        if (env.ecrireCasBIN)
            env.ecrireCasBIN(cas, disposition, r.NomsCas[cas]);
    }
    return ResultatAnalyse::Succes;
}

int analyser(EnvironnementAnalyse& env, int phase, bool imprimer) {
    const ProjectData& p = env.projet;
    ModeleAnalyse& m = env.modele;
    Results& r = env.resultats;

    LireTextesAnalyse(env.textes);
    GenererMaillage(p, m);
    DefinirAppuis(p, m, phase);
    const int termes =
        ProfilSkyline(m.NombreNoeuds, m.NombreElements, m.NoeudsElements, m.HauteursColonnes,
                      m.AdressesDiagonale);

    r.NombrePoints = 2 * m.NombreElements;
    r.AbscissesPoints.redim(1, r.NombrePoints);
    for (int e = 1; e <= m.NombreElements; ++e) {
        r.AbscissesPoints[2 * e - 1] = m.AbscissesNoeuds[m.NoeudsElements(1, e)];
        r.AbscissesPoints[2 * e] = m.AbscissesNoeuds[m.NoeudsElements(2, e)];
    }

    const int premier = PremierCas(p, phase);
    DimensionnerResultats(r, m.NombreNoeuds, premier);

    const bool interactif = env.etat.ModeAutomatique == 0 && env.etat.ModeTables == 0;
    MatriceFactorisee factorisee;
    for (int cas = premier; cas <= 4; ++cas) {
        if (cas >= 0 && interactif) {
            platform().setProgress(100 * cas / 4);
            platform().processEvents();
        }
        for (int disposition = 1; disposition <= 3; ++disposition) {
            if (!r.CasACalculer(cas, disposition))
                continue;
            const int resultat =
                analyserCas(env, phase, cas, disposition, termes, imprimer, factorisee);
            if (resultat != ResultatAnalyse::Succes) {
                if (env.reglages.Dump != 0)
                    platform().messageBox(texteEchec(resultat), MessageStyle::Ok, ProductTitle);
                return resultat;
            }
        }
    }

    const bool integree = p.TypePoutre >= 3 && p.TypePoutre <= 6;
    const bool sansConsole = p.Portees[0] <= 0 && p.Portees[2] <= 0;
    const bool critique = p.MaintienContinu == 0 && phase != 2 && !integree &&
                          !(phase == 1 && p.TypePoutre == 2 && sansConsole);
    if (critique && env.momentCritique) {
        if (env.momentCritique(phase) != 0)
            return ResultatAnalyse::EchecMomentCritique;
        if (phase == 1 && p.DonneesFeu.CalculFeu != 0 && env.momentCritique(3) != 0)
            return ResultatAnalyse::EchecMomentCritique;
    }
    return ResultatAnalyse::Succes;
}

}  // namespace

const char* CleEchecAnalyse(int resultat) {
    switch (resultat) {
    case ResultatAnalyse::ReactionsIncoherentes:
        return "ECHECANALYSEREACTIONS";
    case ResultatAnalyse::RotationExcessive:
        return "ECHECANALYSEROTATION";
    case ResultatAnalyse::DeterminantNegatif:
        return "ECHECANALYSEDETERMINANT";
    case ResultatAnalyse::EchecCharges:
        return "ECHECANALYSECHARGES";
    case ResultatAnalyse::EchecMomentCritique:
        return "ECHECANALYSEMOMENTCRITIQUE";
    default:
        return "ECHECANALYSEERREUR";
    }
}

int PremierCas(const ProjectData& p, int phase) {
    if (p.TypePoutre != 2)
        return 0;
    if (phase == 0)
        return 1;
    if (phase == 1)
        return p.Etaiement.TypeEtaiement == 2 ? -1 : 0;
    return 0;
}

void DimensionnerResultats(Results& r, int nombreNoeuds, int premierCas) {
    r.NomsCas.redim(premierCas, 4);
    r.FlechesCas.redim(premierCas, 4, 1, 3, 1, nombreNoeuds);
    r.ReactionsCas.redim(premierCas, 4, 1, 3, 1, nombreNoeuds);
    r.EffortsTranchantsCas.redim(premierCas, 4, 1, 3, 1, r.NombrePoints);
    r.MomentsCas.redim(premierCas, 4, 1, 3, 1, r.NombrePoints);
}

int AnalyseGlobale(EnvironnementAnalyse& env, int phase, int imprimer) {
    const bool imprime = imprimer != 0 && env.note != nullptr;
    return guarded("AnalyseGlobale", ResultatAnalyse::ErreurExecution,
                   [&] { return analyser(env, phase, imprime); });
}

}  // namespace zel
