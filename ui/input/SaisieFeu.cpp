#include "ui/input/SaisieFeu.h"

#include "core/Flag.h"
#include "core/Text.h"
#include "core/Units.h"
#include "slimfloor/FireBars.h"

#include <cmath>

namespace zel {

namespace {

constexpr double Tolerance = 0.001;

bool memeNom(const std::string& a, const std::string& b) { return UCase(Trim(a)) == UCase(Trim(b)); }
bool ecart(double a, double b) { return std::fabs(a - b) > Tolerance; }

bool protectionDiffere(const SaisieFeu& s, const ParametresFeu& f) {
    switch (s.methode) {
    case 2:
        return !(f.ChoixMethode == 1 && f.EpaisseurProtection <= Tolerance);
    case 0:
        if (f.ChoixMethode != 0 || s.classe != Trim(f.DureeExigee))
            return true;
        break;
    case 1:
        if (f.ChoixMethode == 0 || ecart(s.epaisseur, f.EpaisseurProtection))
            return true;
        break;
    default:
        return false;
    }
    return s.typeMateriau != f.TypeMateriau || s.origine != f.OrigineMateriau ||
           !memeNom(s.produit, f.MateriauProtection);
}

bool integreeDiffere(const SaisieFeu& s, const ParametresFeu& f) {
    if (s.classe != Trim(f.DureeExigee) || s.estimation != (f.EstimationDuree != 0))
        return true;
    if (s.protectionImposee) {
        if (f.EpaisseurProtection <= 0 || !memeNom(s.produit, f.MateriauProtection) ||
            ecart(s.epaisseur, f.EpaisseurProtection) || s.typeMateriau != f.TypeMateriau)
            return true;
    } else if (f.EpaisseurProtection > 0) {
        return true;
    }
    if (s.armatures)
        return s.nombreArmatures != f.NombreArmaturesFeu || ecart(s.diametre, f.DiametreArmaturesFeu) ||
               ecart(s.x, f.XArmaturesFeu) || ecart(s.y, f.YArmaturesFeu);
    return f.DiametreArmaturesFeu > 0;
}

}  // namespace

bool SaisieFeuDiffere(const SaisieFeu& s, const ParametresFeu& f, const PoutreFeu& poutre) {
    if (s.calculFeu != (f.CalculFeu != 0))
        return true;
    if (!s.calculFeu)
        return false;
    if (poutre.integree())
        return integreeDiffere(s, f);
    if (poutre.enrobee)
        return s.classe != Trim(f.DureeExigee);
    // No exposure option selected (both cleared by the display) keeps the stored one.
    return protectionDiffere(s, f) || (s.exposition >= 0 && s.exposition != f.ConfigProtection);
}

bool SaisieNommeMateriauGenerique(const SaisieFeu& s, const PoutreFeu& poutre) {
    if (!s.calculFeu)
        return false;
    if (poutre.integree())
        return s.protectionImposee;
    return !poutre.enrobee && (s.methode == 0 || s.methode == 1) && s.origine == 0;
}

std::optional<RefusFeu> ControlerArmaturesFeu(const SaisieFeu& s, int typePoutre,
                                              const ProfilAcier& profil, const PlatRenfort& plat,
                                              const DisplayUnits& unites) {
    if (!s.armatures)
        return std::nullopt;
    const ArmaturesFeu armatures{s.nombreArmatures, s.diametre, s.x, s.y};
    const std::optional<RefusArmaturesFeu> refus =
        RegleArmaturesFeu(armatures, typePoutre, profil, plat, unites, false);
    if (!refus)
        return std::nullopt;
    // The list of the number offers only 1 and 2: without a choice, the focus alone.
    if (refus->controle == "Ldr_NArmatures")
        return RefusFeu{"", "", refus->controle};
    return RefusFeu{refus->cle, refus->detail, refus->controle};
}

void EcrireSaisieFeu(const SaisieFeu& s, const PoutreFeu& poutre, ParametresFeu& f) {
    f.CalculFeu = toFlag(s.calculFeu);
    if (!s.calculFeu)
        return;
    if (poutre.integree()) {
        f.DureeExigee = s.classe;
        f.EstimationDuree = toFlag(s.estimation);
        if (s.typeMateriau >= 0)
            f.TypeMateriau = s.typeMateriau;
        f.MateriauProtection = s.protectionImposee ? s.produit : "";
        f.EpaisseurProtection = s.protectionImposee ? s.epaisseur : 0;
        // The thermal model reads a generic material's curves: no commercial product here.
        f.OrigineMateriau = 0;
        f.FabricantProtection = "";
        f.NombreArmaturesFeu = s.armatures ? s.nombreArmatures : 0;
        f.DiametreArmaturesFeu = s.armatures ? s.diametre : 0;
        f.XArmaturesFeu = s.armatures ? s.x : 0;
        f.YArmaturesFeu = s.armatures ? s.y : 0;
        return;
    }
    if (poutre.enrobee) {
        f.ChoixMethode = 0;
        f.DureeExigee = s.classe;
        return;
    }
    if (s.methode == 2) {
        f.ChoixMethode = 1;
        f.EpaisseurProtection = 0;
    } else if (s.methode == 0) {
        f.ChoixMethode = 0;
        f.DureeExigee = s.classe;
    } else if (s.methode == 1) {
        f.ChoixMethode = 1;
        f.EpaisseurProtection = s.epaisseur;
    }
    if (s.exposition >= 0)
        f.ConfigProtection = s.exposition;
    if (s.methode == 0 || s.methode == 1) {
        if (s.typeMateriau >= 0)
            f.TypeMateriau = s.typeMateriau;
        f.OrigineMateriau = s.origine == 0 ? 0 : 1;
        f.FabricantProtection = s.origine == 0 ? "" : s.fabricant;
        f.MateriauProtection = s.produit;
    }
    f.CoefficientConvection = s.convection;
}

}  // namespace zel
