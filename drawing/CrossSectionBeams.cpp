#include "drawing/CrossSectionBeams.h"

#include "core/Numbers.h"
#include "drawing/LinePrimitives.h"
#include "drawing/Reinforcement.h"
#include "drawing/SteelOutlines.h"
#include "mechanics/EffectiveWidth.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zel {

namespace {

const QColor Noir(0, 0, 0);
const QColor CouleurPoutre(0, 0, 255);          // the designed beam and its labels
const QColor CouleurLargeurEfficace(192, 0, 0);

using angles::PiSur2;

// Types 4 to 6 are drawn whole by DessinerSectionIntegree; a GWX beam (3) is
// a rolled profile with its plate added here.
bool acierIntegre(int TypePoutre) { return TypePoutre >= 4 && TypePoutre <= 6; }

void ecrire(DrawTarget& cible, double x, double y, const std::string& texte, bool finLigne) {
    cible.setCurrentX(x);
    cible.setCurrentY(y);
    cible.print(texte, finLigne);
}

std::string etiquetteSection(const ProfilAcier& profil) { return profil.Nom + " - " + profil.Nuance; }

// The edges of a plate, drawn in the order each caller gives.
enum class Bord { Haut, Droit, Dessous, Gauche };

// A plate under a rolled profile centred at yb: from xg, `largeur` wide (target
// units), from the underside of the profile down by tp.
void tracerPlat(DrawTarget& cible, const LettresCoupe& l, const RepereCoupe& r, double yb,
                double xg, double largeur, std::initializer_list<Bord> ordre) {
    const double xd = xg + largeur;
    const double yh = yb + r.longueur(l.h / 2), ys = yb + r.longueur(l.h / 2 + l.tp);
    for (Bord bord : ordre) {
        switch (bord) {
        case Bord::Haut: TracerSegment(cible, xg, yh, xd, yh); break;
        case Bord::Droit: TracerSegment(cible, xd, yh, xd, ys); break;
        case Bord::Dessous: TracerSegment(cible, xg, ys, xd, ys); break;
        case Bord::Gauche: TracerSegment(cible, xg, yh, xg, ys); break;
        }
    }
}

// The plate of a GWX beam centred on x, s bp wide.
void platCentre(DrawTarget& cible, const LettresCoupe& l, const RepereCoupe& r, double yb, double x) {
    const double largeur = r.longueur(l.bp);
    tracerPlat(cible, l, r, yb, x - largeur / 2, largeur,
               {Bord::Haut, Bord::Dessous, Bord::Gauche, Bord::Droit});
}

// The bars of a partially encased profile and the two faces of its concrete.
void enrobage(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l, const RepereCoupe& r,
              double x, double yb) {
    DessinerArmatures(cible, p.Profil, p.ArmaturesPoutre, x, yb, r.s);
    const double demi = r.longueur(l.b / 2);
    const double yh = yb - r.longueur(l.h / 2), ys = yb + r.longueur(l.h / 2);
    TracerSegment(cible, x - demi, yh, x - demi, ys);
    TracerSegment(cible, x + demi, yh, x + demi, ys);
}

// Steps 11 and 13: a neighbouring beam at x, on the left (cote -1) or on
// the right (1); no label, never the plate of types 1 and 2.
void voisine(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l, const RepereCoupe& r,
             double yb, double x, int cote) {
    if (acierIntegre(p.TypePoutre)) {
        DessinerSectionIntegree(cible, x, yb, r.s, p.TypePoutre, p.Profil, p.Renfort, p.PoutreDeRive,
                                cote);
        return;
    }
    DessinerProfil(cible, x, yb, r.s, p.Profil);
    if (p.TypePoutre == 3) {
        if (cote == 1 && r.rive) {
            // The neighbour of an edge beam is an intermediate beam whose plate
            // projects on both sides as far as the edge beam's on its slab side.
            const double largeur = r.longueur(2 * l.bp - l.b);
            tracerPlat(cible, l, r, yb, x - largeur / 2, largeur,
                       {Bord::Haut, Bord::Droit, Bord::Dessous, Bord::Gauche});
        } else {
            platCentre(cible, l, r, yb, x);
        }
    } else if (p.PoutreEnrobee != 0) {
        enrobage(cible, p, l, r, x, yb);
    }
}

// Step 12, types 4 to 6: the slim-floor steel and its labels right of it.
void poutreIntegreeDimensionnee(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                                const RepereCoupe& r, double yb) {
    DessinerSectionIntegree(cible, r.xc, yb, r.s, p.TypePoutre, p.Profil, p.Renfort, p.PoutreDeRive, 0);
    const double xl = r.xc + r.longueur(std::max(l.b, l.bp) / 2) + cible.textWidth("X");
    const std::string nom = etiquetteSection(p.Profil);
    const double yBas = yb + r.longueur(l.tp + l.hT);
    if (p.TypePoutre == 4) {
        ecrire(cible, xl, yb, nom, true);
        ecrireEtiquettePlat(cible, xl, yBas, p.Renfort);
    } else {
        ecrire(cible, xl, yBas, nom, true);
    }
}

// Step 12, types 1 to 3: the rolled profile with its label, and its plate,
// encasement or flange plate.
void profilDimensionne(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                       const RepereCoupe& r, double yb, double abscisse) {
    DessinerProfil(cible, r.xc, yb, r.s, p.Profil);
    ecrire(cible, r.xc + r.longueur(l.b / 2) + cible.textWidth("X"), yb - cible.textHeight(p.Profil.Nom) / 2,
           etiquetteSection(p.Profil), true);
    if (p.TypePoutre == 3) {
        ecrireEtiquettePlat(cible, r.xc + r.longueur(l.bp / 2) + cible.textWidth("X"),
                            yb + r.longueur(l.h / 2 + l.tp), p.Renfort);
        if (r.rive) {
            // Flush with the left flange tip, projecting on the slab side.
            tracerPlat(cible, l, r, yb, r.xc - r.longueur(l.b / 2), r.longueur(l.bp),
                       {Bord::Haut, Bord::Droit, Bord::Dessous, Bord::Gauche});
        } else {
            platCentre(cible, l, r, yb, r.xc);
        }
        return;
    }
    if (p.PoutreEnrobee != 0)
        enrobage(cible, p, l, r, r.xc, yb);
    if (platCouvreAbscisse(p.Renfort, p.Portees, abscisse)) {
        const double largeur = r.longueur(l.bp);
        tracerPlat(cible, l, r, yb, r.xc - largeur / 2, largeur,
                   {Bord::Haut, Bord::Gauche, Bord::Dessous, Bord::Droit});
    }
}

// Step 12: the designed beam, blue and bold.
void poutreDimensionnee(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                        const RepereCoupe& r, double yb, double abscisse) {
    cible.setColor(CouleurPoutre);
    cible.setFontBold(true);
    if (acierIntegre(p.TypePoutre))
        poutreIntegreeDimensionnee(cible, p, l, r, yb);
    else
        profilDimensionne(cible, p, l, r, yb, abscisse);
    cible.setFontBold(false);
    cible.setColor(Noir);
}

// A horizontal dimension line of `longueur` cm centred at (x, y), its label
// centred above it (the line is not ended).
void coteHorizontale(DrawTarget& cible, const RepereCoupe& r, const DisplayUnits& unites, double x,
                     double y, double longueur) {
    TracerCote(cible, x, y, r.longueur(longueur), 0, 0, -1, r.z);
    const std::string t = etiquetteLongueur(unites, longueur);
    ecrire(cible, x - cible.textWidth(t) / 2, y - 1.2 * cible.textHeight(t), t, false);
}

// Step 14: the available widths, below the steel.
void cotesLargeurs(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                   const RepereCoupe& r, const DisplayUnits& unites, double yb) {
    const double yd = yb + r.longueur(r.H / 2) + 3 * r.z * cible.textHeight("X");
    if (poutreAcierOuMixte(p.TypePoutre) || !r.rive)
        coteHorizontale(cible, r, unites, r.xc - r.longueur(l.L0 / 2), yd, l.L0);
    coteHorizontale(cible, r, unites, r.xc + r.longueur(l.L1 / 2), yd, l.L1);
}

// Step 15: the slab and steel heights, three quarters of the way to the
// right neighbour (the height of the T of types 4 and 5 just left of the
// steel); types 3 and 6 get no steel height.
void cotesHauteurs(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                   const RepereCoupe& r, const DisplayUnits& unites) {
    const double x = r.xc + 0.75 * r.longueur(l.L1);
    if (p.DallePresente != 0) {
        TracerCote(cible, x, r.Y(l.e / 2), r.longueur(l.e), PiSur2, cible.scaleHeight() * r.z / 30, 1,
                   r.z);
        const std::string t = etiquetteLongueur(unites, l.e);
        ecrire(cible, x + cible.textWidth(t) / 2, r.Y0 - 1.2 * cible.textHeight(t), t, true);
    }
    if (poutreAcierOuMixte(p.TypePoutre)) {
        const double y = r.Y(l.e + l.h / 2);
        TracerCote(cible, x, y, r.longueur(l.h), PiSur2, 0, -1, r.z);
        const std::string t = etiquetteLongueur(unites, l.h);
        ecrire(cible, x + cible.textWidth(t) / 2, y - cible.textHeight(t) / 2, t, true);
    } else if (p.TypePoutre == 4 || p.TypePoutre == 5) {
        const double J = r.rive ? 1.1 * r.longueur(l.b) : 1.2 * r.longueur(std::max(l.b, l.bp));
        const double xt = r.xc - J / 2;
        const double y = p.TypePoutre == 4 ? r.Y(l.e - l.hT / 2) : r.Y(l.e + l.tf - l.hT / 2);
        TracerCote(cible, xt, y, r.longueur(l.hT), PiSur2, 0, -1, r.z);
        const std::string t = etiquetteLongueur(unites, l.hT);
        ecrire(cible, xt - 1.1 * cible.textWidth(t), y - cible.textHeight(t) / 2, t, true);
    }
}

// Effective width on one side (cm), rounded down to the millimetre as the
// view shows it; taken as a Single first, as it was computed.
double largeurEfficaceAffichee(const ProjectData& p, int cote, double abscisse) {
    return Int(10 * static_cast<double>(toSingle(LargeurParticipanteCote(p, cote, abscisse)))) / 10;
}

// Step 16, composite beams: the limits of the effective width in the slab
// (down to the haunch's top with a haunch) and its two dimension lines above.
void largeurEfficace(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                     const RepereCoupe& r, const DisplayUnits& unites, double abscisse) {
    const double beL = largeurEfficaceAffichee(p, -1, abscisse);
    const double beR = largeurEfficaceAffichee(p, 1, abscisse);
    cible.setColor(CouleurLargeurEfficace);
    const double yBas = r.Y(p.TypeDalle == 3 ? l.e - l.hr : l.e);
    TracerSegment(cible, r.xc - r.longueur(beL), r.Y0, r.xc - r.longueur(beL), yBas);
    TracerSegment(cible, r.xc + r.longueur(beR), r.Y0, r.xc + r.longueur(beR), yBas);
    const double yw = r.Y0 - 1.5 * cible.textHeight("X");
    coteHorizontale(cible, r, unites, r.xc - r.longueur(beL / 2), yw, beL);
    coteHorizontale(cible, r, unites, r.xc + r.longueur(beR / 2), yw, beR);
    cible.setColor(Noir);
}

}  // namespace

double ordonneeAcier(int TypePoutre, const LettresCoupe& l, const RepereCoupe& r) {
    switch (TypePoutre) {
    case 3: return r.Y(l.e - l.h / 2);
    case 4: return r.Y(l.e - l.hT);
    case 5: return r.Y(l.e - l.hT + l.tf - l.tp);
    case 6: return r.Y(l.e - l.h + l.tf);
    default: return r.Y(l.e + l.h / 2);
    }
}

std::string etiquetteLongueur(const DisplayUnits& unites, double longueur) {
    return ConvertirUnites(unites, longueur, 0, 1) + " " + unites.NomsUnitesLongueur[unites.UniteLongueur];
}

void ecrireEtiquettePlat(DrawTarget& cible, double x, double y, const PlatRenfort& plat) {
    cible.setCurrentX(x);
    cible.setCurrentY(y);
    cible.print(FormaterValeur(plat.LargeurRenfort * 10, "0") + "x" +
                    FormaterValeur(plat.EpaisseurRenfort * 10, "0"),
                false);
    cible.print(" - " + plat.NuanceRenfort, true);
}

bool platCouvreAbscisse(const PlatRenfort& plat, const BoundedArray<double>& Portees, double abscisse) {
    if (plat.RenfortPresent != -1)
        return false;
    // Compared as the Singles the lengths are held in, so that an end given
    // to the centimetre counts as reached.
    const float milieu = toSingle(Portees[0] + Portees[1] / 2);
    return std::fabs(toSingle(abscisse) - milieu) <= toSingle(plat.LongueurRenfort / 2);
}

void DessinerPoutresCoupe(DrawTarget& cible, const ProjectData& p, const LettresCoupe& l,
                          const RepereCoupe& r, const DisplayUnits& unites, double abscisse) {
    const double yb = ordonneeAcier(p.TypePoutre, l, r);
    if (!r.rive)
        voisine(cible, p, l, r, yb, r.xa, -1);
    poutreDimensionnee(cible, p, l, r, yb, abscisse);
    voisine(cible, p, l, r, yb, r.xd, 1);
    cotesLargeurs(cible, p, l, r, unites, yb);
    cotesHauteurs(cible, p, l, r, unites);
    if (p.TypePoutre == 2)
        largeurEfficace(cible, p, l, r, unites, abscisse);
}

}  // namespace zel
