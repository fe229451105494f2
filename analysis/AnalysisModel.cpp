#include "analysis/AnalysisModel.h"

namespace zel {

void DimensionnerTableaux(ModeleAnalyse& m, int nombreNoeuds, int nombreElements) {
    m.NombreEquations = 3 * nombreNoeuds;
    m.RessortsNoeuds.redim(0, 3, 0, nombreNoeuds);
    for (auto* a : {&m.LongueursElements, &m.CosinusElements, &m.SinusElements, &m.AiresElements,
                    &m.InertiesElements, &m.InertiesZElements, &m.TorsionElements,
                    &m.GauchissementElements, &m.BetaZElements})
        a->redim(0, nombreElements);
    m.NoeudsElements.redim(0, 2, 0, nombreElements);
    m.NombreChargesElements.redim(0, nombreElements);
    m.ChargesAxialesElements.redim(1, nombreElements, 0, 1);
    m.ChargesTransversalesElements.redim(1, nombreElements, 0, 1);
    m.RigiditesElements.redim(0, 10, 0, nombreElements);
    m.ForcesEncastrementElements.redim(0, 6, 0, nombreElements);
    m.MomentsElements.redim(1, 2, 1, nombreElements);
    m.TranchantsElements.redim(1, 2, 1, nombreElements);
    m.HauteursColonnes.redim(0, nombreNoeuds);
    m.AdressesDiagonale.redim(0, m.NombreEquations + 1);
    m.ForcesNodales.redim(0, m.NombreEquations);
    m.Deplacements.redim(0, m.NombreEquations);
    m.ReactionsNodales.redim(0, m.NombreEquations);
}

}  // namespace zel
