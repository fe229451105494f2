#include "fire/FireDataCheck.h"

#include "core/InputRules.h"
#include "core/Messages.h"
#include "fire/FireState.h"

#include <cmath>
#include <string>

namespace zel {

bool CourbeMateriauValide(const BoundedArray2<double>& c) {
    if (c.lower1() > 0 || c.upper1() < 1 || c.upper2() - c.lower2() < 1)
        return false;
    for (int i = c.lower2(); i <= c.upper2(); ++i) {
        if (!std::isfinite(c(0, i)) || !std::isfinite(c(1, i)) || !(c(1, i) > 0))
            return false;
        if (i > c.lower2() && !(c(0, i) > c(0, i - 1)))
            return false;
    }
    return true;
}

bool ResistanceFeuVerifiable(const ProjectData& projet) {
    const bool integree = projet.TypePoutre >= 3 && projet.TypePoutre <= 6;
    return CombinaisonUtilisee(projet, projet.CombinaisonsFEU) &&
           (!integree || DureeRequiseFeu(projet.DonneesFeu) > 0);
}

bool ControlerDonneesFeu(const ProjectData& projet) {
    const ParametresFeu& feu = projet.DonneesFeu;
    if (feu.ConfigProtection != 0 && feu.ConfigProtection != 1) {
        Message("!", 0, "CONFIGPROTECTIONFEUINCORRECTE", std::to_string(feu.ConfigProtection));
        return false;
    }
    const bool protectionCherchee =
        feu.ChoixMethode == 0 || (feu.ChoixMethode == 1 && feu.EpaisseurProtection > 0);
    if (feu.OrigineMateriau != 0 || !protectionCherchee)
        return true;
    const struct {
        const BoundedArray2<double>& courbe;
        const char* nom;
    } courbes[] = {{projet.CourbeCp, "c_p"}, {projet.CourbeLambda, "lambda_p"}, {projet.CourbeRho, "rho_p"}};
    for (const auto& c : courbes) {
        if (!CourbeMateriauValide(c.courbe)) {
            Message("!", 0, "COURBEMATERIAUFEUINCORRECTE", c.nom);
            return false;
        }
    }
    return true;
}

}  // namespace zel
