#include "slimfloor/FireBars.h"

#include "slimfloor/SectionRefusal.h"

#include <cassert>

// message keys: NOMBREARMATURESFEUINCORRECT DIAMETREARMATURESINCORRECT
// message keys: POSITIONXARMATURESFEUINCORRECTE POSITIONYARMATURESFEUINCORRECTE

namespace zel {

namespace {

constexpr int NombreMin = 1, NombreMax = 2;
constexpr double DiametreMin = 0.6, DiametreMax = 4.0;  // cm
// Concrete between a bar and the steel beside it, cm.
constexpr double Enrobage = 2;
// A bound compared in cm, kept as the dialog's Singles hold it.
constexpr double Marge = 1e-5;

bool dedans(double v, double minimum, double maximum) {
    return v >= minimum - Marge && v <= maximum + Marge;
}

bool poutreIntegree(int typePoutre) { return typePoutre >= 3 && typePoutre <= 6; }

}  // namespace

PlagesArmaturesFeu PlagesPositionArmaturesFeu(double diametre, int typePoutre,
                                              const ProfilAcier& profil, const PlatRenfort& plat) {
    assert(poutreIntegree(typePoutre));
    const double minimum = diametre / 2 + Enrobage;
    // The outstand the bars stand on: the plate of a KZT type A, the bottom
    // flange of the others (the rolled section's of a GWX, the T's of a KZT
    // type B, the wider flange of a YLM).
    const double largeur = typePoutre == 4 ? plat.LargeurRenfort : profil.Largeur;
    const double xMax = (largeur - profil.EpaisseurAme - diametre) / 2;
    // Half the height between the flanges: of the rolled section (GWX, YLM),
    // of the T's web (KZT).
    const double yMax = typePoutre == 4 || typePoutre == 5
                            ? (profil.HauteurTe - profil.EpaisseurSemelle) / 2
                            : (profil.Hauteur - 2 * profil.EpaisseurSemelle) / 2;
    return {minimum, xMax, minimum, yMax};
}

std::optional<RefusArmaturesFeu> RegleArmaturesFeu(const ArmaturesFeu& a, int typePoutre,
                                                   const ProfilAcier& profil,
                                                   const PlatRenfort& plat,
                                                   const DisplayUnits& unites, bool valeurs) {
    if (!poutreIntegree(typePoutre))
        return std::nullopt;
    const auto detail = [&](const char* nom, double valeur, double minimum, double maximum) {
        const std::string plage = textePlage(unites, minimum, maximum, 0, 1);
        return valeurs ? std::string(nom) + " = " + TexteLongueur(unites, valeur) + " " + plage : plage;
    };
    if (a.nombre < NombreMin || a.nombre > NombreMax)
        return RefusArmaturesFeu{
            "NOMBREARMATURESFEUINCORRECT",
            (valeurs ? "n = " + std::to_string(a.nombre) + " " : std::string()) +
                textePlage(std::to_string(NombreMin), std::to_string(NombreMax), ""),
            "Ldr_NArmatures"};
    if (!dedans(a.diametre, DiametreMin, DiametreMax))
        return RefusArmaturesFeu{"DIAMETREARMATURESINCORRECT",
                                 detail("d", a.diametre, DiametreMin, DiametreMax),
                                 "Txt_ArmaturesFeu(0)"};
    const PlagesArmaturesFeu plages = PlagesPositionArmaturesFeu(a.diametre, typePoutre, profil, plat);
    if (!dedans(a.x, plages.xMin, plages.xMax))
        return RefusArmaturesFeu{"POSITIONXARMATURESFEUINCORRECTE",
                                 detail("X", a.x, plages.xMin, plages.xMax), "Txt_ArmaturesFeu(1)"};
    if (!dedans(a.y, plages.yMin, plages.yMax))
        return RefusArmaturesFeu{"POSITIONYARMATURESFEUINCORRECTE",
                                 detail("Y", a.y, plages.yMin, plages.yMax), "Txt_ArmaturesFeu(2)"};
    return std::nullopt;
}

std::optional<RefusArmaturesFeu> ArmaturesFeuRefusees(const ProjectData& p,
                                                      const DisplayUnits& unites) {
    const ParametresFeu& f = p.DonneesFeu;
    if (f.CalculFeu == 0 || !poutreIntegree(p.TypePoutre) || !(f.DiametreArmaturesFeu > 0))
        return std::nullopt;
    const ArmaturesFeu armatures{f.NombreArmaturesFeu, f.DiametreArmaturesFeu, f.XArmaturesFeu,
                                 f.YArmaturesFeu};
    return RegleArmaturesFeu(armatures, p.TypePoutre, p.Profil, p.Renfort, unites, true);
}

}  // namespace zel
