#pragma once
// The analysis tables of the calculation note: the heading of an analysed load
// case and pattern, the model (nodes and elements), the nodal loads, the
// element loads and the results. Each table prints under its own note option:
// OptionsResultats(0) detailed data, (1) detailed results. Lines end in CR LF;
// a piece written without line end is continued by the next piece.

#include "analysis/AnalysisModel.h"
#include "analysis/AnalysisTexts.h"
#include "core/Settings.h"

#include <ostream>
#include <string>

namespace zel {

void AfficherEnteteCas(std::ostream& note, const Settings& reglages, const TextesAnalyse& textes,
                       const std::string& nomCas, int disposition, bool avecDisposition);
void AfficherModele(std::ostream& note, const Settings& reglages, const TextesAnalyse& textes,
                    const ModeleAnalyse& modele);
void AfficherChargesNodales(std::ostream& note, const Settings& reglages,
                            const TextesAnalyse& textes, const ModeleAnalyse& modele);
void AfficherChargesElements(std::ostream& note, const Settings& reglages,
                             const TextesAnalyse& textes, const ModeleAnalyse& modele);
void AfficherResultatsAnalyse(std::ostream& note, const Settings& reglages,
                              const TextesAnalyse& textes, const ModeleAnalyse& modele);

}  // namespace zel
