#include "checks/ShearConnection.h"

#include "analysis/Combinations.h"
#include "analysis/LoadApplication.h"
#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/TextWrap.h"
#include "core/Units.h"
#include "mechanics/EffectiveWidth.h"
#include "mechanics/Materials.h"
#include "mechanics/SelfWeights.h"
#include "mechanics/ShearConnectors.h"
#include "mechanics/SlabStiffness.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// message keys: CONNEXIONVOIEELASTIQUE

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

// The old platform's pi of the bar areas.
constexpr double PiBarres = 6.2831852 / 2;

// A division by zero whose cause the calculation run can report.
[[noreturn]] void divisionParZero(const std::string& cause) {
    throw RuntimeError(ErrorNumber::DivisionByZero, "Division by zero: " + cause);
}

// Lengths and ratios are compared as the 32-bit values they were stored as.
bool auMoins(double a, double b) { return toSingle(a) >= toSingle(b); }
bool auPlus(double a, double b) { return toSingle(a) <= toSingle(b); }
bool plusGrand(double a, double b) { return toSingle(a) > toSingle(b); }

// The flange plate, centred on the middle of the main span, covers x (cm from
// the left support).
bool platCouvre(const ProjectData& projet, double x) {
    const PlatRenfort& plat = projet.Renfort;
    return plat.RenfortPresent == FlagTrue &&
           auPlus(std::fabs(projet.Portees[1] / 2 - x), plat.LongueurRenfort / 2);
}

// Af,inf / Af,sup at x: the plate adds to the bottom flange where it covers x.
double rapportSemelles(const ProjectData& projet, double x) {
    if (!platCouvre(projet, x))
        return 1;
    const ProfilAcier& profil = projet.Profil;
    const PlatRenfort& plat = projet.Renfort;
    const double semelle = profil.EpaisseurSemelle * profil.Largeur;
    return checkedDivide(plat.EpaisseurRenfort * plat.LargeurRenfort + semelle, semelle);
}

// EN 1994-1-1 (6.12) and (6.13) for Le <= 25 m and 20 m: 1 - (355 / fy)(a - b Le),
// at least 0.4.
double degreMinimalFormule(double le, double fy, double a, double b) {
    const double eta = 1 - (a - b * le / 100) * checkedDivide(3550, fy);
    return plusGrand(0.4, eta) ? 0.4 : eta;
}

void remplirResistances(EnvironnementConnexion& env, double fck, double ecm) {
    const ProjectData& p = env.projet;
    BoundedArray2<double>& resistances = env.resultats.ResistancesConnecteurs;
    resistances.redim(0, 2, 1, 3);
    for (int i = 0; i <= 2; ++i) {
        if (!(p.Portees[i] > 0))
            continue;
        const ConnexionTravee& connexion = p.Connexions[i];
        for (int j = 1; j <= connexion.NombreZones; ++j)
            resistances(i, j) = ResistanceConnecteur(
                p, p.Connecteur, connexion.OrientationsHILTI[j], connexion.NombresRangees[j],
                p.Bac, static_cast<float>(fck), static_cast<float>(ecm),
                static_cast<float>(p.DensiteBeton));
    }
}

// The forces of the full connection at the governing section x (from the left support).
struct EffortsSection {
    double acier = 0;     // N_pl,a
    double armatures = 0; // N_s of the encasement bars
    double dalle = 0;     // N_c,slab
    double complet = 0;   // N_c,f
};

EffortsSection effortsSection(const ProjectData& projet, double x, double fy, double fyPlat,
                              double fck) {
    EffortsSection f;
    const double beff = LargeurParticipante(projet, x + projet.Portees[0]);
    f.acier = EffortPlastiqueAcier(projet, x, fy, fyPlat);
    f.armatures = EffortArmaturesEnrobage(projet);
    f.dalle = ResistanceDalle(projet, fck, beff);
    f.complet = ValeurMin(f.acier + f.armatures, f.dalle);
    if (!(f.complet > 0)) {
        if (f.acier + f.armatures > f.dalle)
            divisionParZero(
                "the compression resistance of the slab N_c,slab is 0 at the governing section "
                "(concrete strength fck, slab depth or effective width of 0)");
        divisionParZero(
            "the plastic resistance of the steel section N_pl,a is 0 at the governing section "
            "(yield strength of 0)");
    }
    return f;
}

// The degree of shear connection eta = N_c / N_c,f at x, cm from the left support.
struct DegreSection {
    EffortsSection f;
    float eta;
};

DegreSection degreSection(const ProjectData& projet, const Results& resultats, double x,
                          double fy, double fyPlat, double fck) {
    const EffortsSection f = effortsSection(projet, x, fy, fyPlat, fck);
    const double nc = EffortConnexionAbscisse(projet, resultats, x + projet.Portees[0]);
    return DegreSection{f, toSingle(checkedDivide(nc, f.complet))};
}

void ligne(std::ostream& note, const std::string& texte) { note << texte << FinLigne; }

std::string eta3(double valeur) { return FormaterValeur(valeur, "0.000"); }

// "\T30F\-<name>\= \T40=\D55 <kN>\t kN" and an empty line.
void ligneEffort(std::ostream& note, const std::string& nom, double effort) {
    ligne(note, "\\T30F\\-" + nom + "\\= \\T40=\\D55" + FormaterValeur(effort / 100, "0.00") +
                    "\\t kN");
    ligne(note, "");
}

// The eta < 1.0 line and the "not allowed" conclusion.
void noteRefus(std::ostream& note, const TextesNote& textes, float eta) {
    ligne(note, "\\T45\\G" + textes[217] + " = " + eta3(eta) + " < 1.0\\g");
    ligne(note, "");
}
// Where the plastic route is refused the run checks the sections and the
// connection elastically (EN 1994-1-1 6.2.1.5, 6.6.2.1): the note says so
// here, and the summary gives the connection's ratio on that route.
// The sentence is cut into lines that fit from its tab stop (`tab` %).
void noteVoieElastique(std::ostream& note, int tab) {
    std::string texte;
    try {
        texte = languageText("CONNEXIONVOIEELASTIQUE");
    } catch (const std::exception&) {
        texte.clear();
    }
    for (const std::string& morceau :
         wrapText(texte.empty() ? std::string("CONNEXIONVOIEELASTIQUE") : texte, caracteresLigneNote(tab)))
        ligne(note, "\\T" + std::to_string(tab) + "\\I" + morceau + "\\i");
    ligne(note, "");
}

// Steps 11 and 12: the minimum, the forces, eta against the minimum and the conclusion.
bool noteComparaison(std::ostream& note, const TextesNote& textes, const EffortsSection& f,
                     float eta, float etaMin) {
    ligne(note, "\\T30" + textes[213] + " = " + eta3(etaMin));
    ligne(note, "");
    ligneEffort(note, textes[214], f.acier);
    if (f.armatures > 0)
        ligneEffort(note, textes[215], f.armatures);
    ligneEffort(note, textes[216], f.dalle);
    std::string comparaison;
    if (eta > 1)
        comparaison = "   > 1";
    else if (eta >= etaMin)
        comparaison = "   > " + eta3(etaMin);
    else
        comparaison = "   < " + eta3(etaMin);
    ligne(note, "\\T30" + textes[217] + " = " + eta3(eta) + comparaison);
    ligne(note, "");
    ligne(note, "\\T30" + textes[218]);
    ligne(note, "");
    const bool admis = eta >= etaMin;
    if (admis) {
        ligne(note, "\\T30\\G" + textes[eta > 1 ? 219 : 220] + "\\g");
        ligne(note, "");
    } else {
        ligne(note, "\\T30\\G" + textes[221] + "\\g");
        ligne(note, "");
        noteVoieElastique(note, 30);
    }
    ligne(note, " ");
    return admis;
}

// Connectors counted by a walk through the zones of a length, from a support
// to a section at the distance d: the zones passed count whole, the zone that
// holds the section counts by the rule of the length. The connectors of a
// zone stand at s/2, 3s/2, ... from its start. `AvantSection` counts those
// more than s/100 short of the section, so that one standing on the section
// counts on neither side of it: the two walks of the main span meet there and
// a connector counted by both would bring its force into the slab twice.
// `JusquASection` (the right cantilever, walked once) counts one on the
// section as well.
enum class Arrondi { AvantSection, JusquASection };

double sommeZones(const ConnexionTravee& connexion, const BoundedArray2<double>& resistances,
                  int longueur, double d, bool depuisDerniere, Arrondi arrondi) {
    const int n = connexion.NombreZones;
    double somme = 0;
    double e = 0;  // length of the zones passed
    for (int k = 1; k <= n; ++k) {
        const int j = depuisDerniere ? n + 1 - k : k;
        const double pRd = resistances(longueur, j);
        const int rangees = connexion.NombresRangees[j];
        if (auMoins(e + connexion.LongueursZones[j], d)) {
            const double entree = checkedDivide(d - e, connexion.EspacementsZones[j]);
            const double nombre =
                arrondi == Arrondi::AvantSection ? Int(entree - 0.51) + 1 : Int(entree + 0.5);
            return somme + nombre * rangees * pRd;
        }
        somme += static_cast<double>(rangees) * connexion.NombresConnecteurs[j] * pRd;
        e += connexion.LongueursZones[j];
    }
    return somme;
}

// A side of the main span loses the force of the slab bars over its support
// when a cantilever starts there; never below 0.
double moinsArmaturesAppui(const ProjectData& projet, double somme, double appui) {
    const double reste = somme - EffortArmaturesDalle(projet, LargeurParticipante(projet, appui));
    return reste < 0 ? 0 : reste;
}

// All the connectors of a length times their resistance.
double resistanceLongueur(const ConnexionTravee& connexion,
                          const BoundedArray2<double>& resistances, int longueur) {
    double r = 0;
    for (int j = 1; j <= connexion.NombreZones; ++j)
        r += static_cast<double>(connexion.NombresRangees[j]) * connexion.NombresConnecteurs[j] *
             resistances(longueur, j);
    return r;
}

// The result point of the largest sagging moment of the main span under one
// combination and pattern.
struct MomentMaximal {
    int combinaison, disposition, point;
    float m;
};

// The largest sagging combined moment among the result points of the main
// span under combination c and the pattern; the first maximum found wins.
std::optional<MomentMaximal> momentMaximal(const ProjectData& projet, const Results& r, int phase,
                                           int c, int disposition) {
    const double lg = projet.Portees[0];
    const double l = projet.Portees[1];
    std::optional<MomentMaximal> maximum;
    for (int point = 1; point <= r.NombrePoints; ++point) {
        const double x = r.AbscissesPoints[point];
        if (!auMoins(x, lg) || !auPlus(x, lg + l))
            continue;
        double v = 0, m = 0;
        EffortsCombines(projet, r, phase, c, disposition, point, v, m);
        if (toSingle(m) > (maximum ? maximum->m : 0.0f))
            maximum = MomentMaximal{c, disposition, point, toSingle(m)};
    }
    return maximum;
}

// A point load of a combination on the main span: cm from the left end, and
// its design value, daN, downward positive.
struct ChargeCombinee {
    double x, f;
};

// The analysis applied the loads of variable case `cas` to the main span in
// this pattern.
bool varianteAppliquee(const Results& r, int cas, int disposition) {
    return LongueurChargee(disposition, 1) && r.CasACalculer(cas, disposition) == FlagTrue;
}

// The left support of the main span where the analysis placed its node, cm
// from the left end: the sum of the cantilever's elements, which may differ
// from the cantilever's length in the last digits. The analysis places the
// span's point loads from this node, on a node or shared by the lever rule as
// their distance to it falls below 0.1 cm or not; measured from the same
// node, a load exactly 0.1 cm from a node falls on the same side here.
double appuiGaucheMaille(const ProjectData& projet, const Results& r) {
    const double lg = projet.Portees[0];
    if (r.NombrePoints < 1)
        return lg;
    double appui = r.AbscissesPoints[1];
    for (int point = 2; point <= r.NombrePoints; ++point) {
        const double x = r.AbscissesPoints[point];
        if (std::fabs(x - lg) < std::fabs(appui - lg))
            appui = x;
    }
    return appui;
}

// The point loads of the main span a combination and pattern hold, as the
// analysis applied them: those placed at casting (self-weight case) and those
// of the permanent record with the permanent factor, those of a variable
// record with its factor where the pattern loads the main span and the case
// was analysed for it.
std::vector<ChargeCombinee> chargesCombinaison(const ProjectData& projet, const Results& r,
                                               int phase, int combinaison, int disposition) {
    const double appui = appuiGaucheMaille(projet, r);
    const double facteurG = FacteurChargement(projet, phase, combinaison, 1);
    std::vector<ChargeCombinee> charges;
    const auto& coulage = projet.ChargesConcentreesConstruction;
    for (int k = 1; k <= 10; ++k)
        if (std::fabs(coulage(1, k, 2)) > 0.01)
            charges.push_back({appui + coulage(1, k, 1), facteurG * coulage(1, k, 2)});
    for (int cas = 1; cas <= 3; ++cas) {
        if (!CasDeChargesUtilise(projet, cas))
            continue;
        const CasDeCharges& chargement = projet.Chargements[cas];
        const double facteur = FacteurChargement(projet, phase, combinaison, cas);
        for (int k = 1; k <= 10; ++k) {
            if (!(std::fabs(chargement.FConcentrees(1, k)) > 0.01) ||
                (cas > 1 && !varianteAppliquee(r, cas, disposition)))
                continue;
            charges.push_back(
                {appui + chargement.XConcentrees(1, k), facteur * chargement.FConcentrees(1, k)});
        }
    }
    return charges;
}

// A peak of the sagging moment: its abscissa and moment.
struct Sommet {
    double x, m;
};

// The largest moment of a stretch of the real beam where the shear T = dM/dx
// changes sign from positive to negative: keeps it when above the one kept.
void garderSommet(std::optional<Sommet>& sommet, double x, double m) {
    if (!sommet || m > sommet->m)
        sommet = Sommet{x, m};
}

// The moment really peaks where the shear T = dM/dx of the real beam changes
// sign from positive to negative (EN 1994-1-1 6.1.1(4), 6.6.1.2): inside
// element e (points 2e - 1 and 2e) at the zero of its shear, linear under the
// element's uniform load, or under a point load where the sign changes
// across it. The model shares a load standing off its nodes between the two
// nodes of the element by the lever rule, P (xb - a) / h to the start and
// P (a - xa) / h to the end, so that its shear is P (xb - a) / h too low left
// of the load and P (a - xa) / h too high right of it; put back, the load
// stands where it is. None when the shear keeps its sign or the element leaves
// the main span; the moments at the nodes are the model's, exact.
std::optional<Sommet> sommetElement(const ProjectData& projet, const Results& r, int phase,
                                    const MomentMaximal& max, int e,
                                    const std::vector<ChargeCombinee>& charges) {
    const int a = 2 * e - 1, b = 2 * e;
    if (e < 1 || b > r.NombrePoints)
        return std::nullopt;
    const double lg = projet.Portees[0];
    const double xa = r.AbscissesPoints[a], xb = r.AbscissesPoints[b];
    if (!auMoins(xa, lg) || !auPlus(xb, lg + projet.Portees[1]) || !(xb > xa))
        return std::nullopt;
    double va = 0, vb = 0, ma = 0, mb = 0;
    EffortsCombines(projet, r, phase, max.combinaison, max.disposition, a, va, ma);
    EffortsCombines(projet, r, phase, max.combinaison, max.disposition, b, vb, mb);
    const double h = xb - xa;
    const double w = (vb - va) / h;  // the element's load, daN/cm: dT/dx = -w
    double t = -va;                  // the model stores -T
    std::vector<ChargeCombinee> dedans;
    for (const ChargeCombinee& c : charges)
        if (c.x - xa >= ToleranceChargeSurNoeud && xb - c.x >= ToleranceChargeSurNoeud) {
            dedans.push_back(c);
            t += c.f * (xb - c.x) / h;
        }
    std::sort(dedans.begin(), dedans.end(),
              [](const ChargeCombinee& g, const ChargeCombinee& d) { return g.x < d.x; });
    dedans.push_back({xb, 0});  // the element's end closes the last stretch

    std::optional<Sommet> sommet;
    double x = xa, m = ma;
    for (const ChargeCombinee& c : dedans) {
        const double tFin = t - w * (c.x - x);
        if (t > 0 && tFin < 0) {
            const double dx = t / w;
            garderSommet(sommet, x + dx, m + t * dx / 2);
        }
        m += (t + tFin) / 2 * (c.x - x);
        if (c.f > 0 && tFin >= 0 && tFin - c.f <= 0)
            garderSommet(sommet, c.x, m);
        x = c.x;
        t = tFin - c.f;
    }
    return sommet;
}

// The section of the largest sagging moment of one combination and pattern,
// cm from the left end: the node of the largest moment among the result
// points, or the real peak inside an element beside it where the moment
// there is larger. The load entry and the data checks admit downward loads
// only, so the moment is concave along the span and its real peak lies in
// one of the two elements beside its highest node.
double sommetMoment(const ProjectData& projet, const Results& r, int phase,
                    const MomentMaximal& max) {
    // Point 2e - 1 starts element e and point 2e ends it.
    const int avant = max.point % 2 == 1 ? (max.point + 1) / 2 - 1 : max.point / 2;
    const std::vector<ChargeCombinee> charges =
        chargesCombinaison(projet, r, phase, max.combinaison, max.disposition);
    double x = r.AbscissesPoints[max.point];
    double m = max.m;
    for (int e : {avant, avant + 1}) {
        const std::optional<Sommet> s = sommetElement(projet, r, phase, max, e, charges);
        if (s && s->m > m) {
            m = s->m;
            x = s->x;
        }
    }
    return x;
}

// Studs shorter than 4 d are allowed with full connection only
// (EN 1994-1-1 6.6.1.2(1)); nailed connectors are not studs.
bool goujonsCourts(const ConnecteurCisaillement& c) {
    return !EstConnecteurHILTI(c) &&
           toSingle(checkedDivide(c.HauteurConnecteur, c.DiametreConnecteur)) < 4;
}

// The degree a section must reach for the plastic route: full connection
// with short studs or where Af,inf / Af,sup reaches 3, else eta_min of
// EN 1994-1-1 6.6.1.2(1) for the flange ratio there.
double degreRequis(const ProjectData& projet, double x, double le, double fy) {
    const double r = rapportSemelles(projet, x);
    if (goujonsCourts(projet.Connecteur) || auMoins(r, 3.01))
        return 1;
    return toSingle(DegreConnexionMinimal(le, fy, r));
}

// Each active ULS combination with each pattern the analysis loads (the
// first alone without a cantilever), in that order.
template <typename F>
void pourChaqueCombinaison(const ProjectData& projet, F&& f) {
    for (int c = 1; c <= 4; ++c) {
        if (!LigneCombinaisonUtilisee(projet, projet.CombinaisonsELU, c))
            continue;
        for (int disposition = 1; disposition <= 3; ++disposition)
            if (DispositionActive(projet, disposition) != FlagFalse)
                f(c, disposition);
    }
}

// Adds x to the sections unless it is there already.
void garderSection(std::vector<double>& sections, double x) {
    if (std::find(sections.begin(), sections.end(), x) == sections.end())
        sections.push_back(x);
}

// The ends of a flange plate that stops inside the main span, cm from the
// left support: there Af,inf / Af,sup, and with it the minimum degree of
// (6.13), steps (the only sections where the minimum changes). The end
// itself counts as covered, the section with the plate's force and its
// higher minimum. None without plate or for a plate that reaches both
// supports.
std::vector<double> extremitesPlat(const ProjectData& projet) {
    const PlatRenfort& plat = projet.Renfort;
    const double l = projet.Portees[1];
    if (plat.RenfortPresent != FlagTrue || !plusGrand(l, plat.LongueurRenfort))
        return {};
    const double debut = (l - plat.LongueurRenfort) / 2;
    assert(platCouvre(projet, debut) && platCouvre(projet, l - debut));
    return {debut, l - debut};
}

// The combined moment at x, cm from the left end, in the main span: between
// the result points of the element that holds x, linear (the moment is
// concave under the downward loads the entry admits, so never above the real
// one). None outside the result points of the span.
std::optional<double> momentAbscisse(const ProjectData& projet, const Results& r, int phase, int c,
                                     int disposition, double x) {
    const double lg = projet.Portees[0];
    for (int e = 1; 2 * e <= r.NombrePoints; ++e) {
        const int a = 2 * e - 1, b = 2 * e;
        const double xa = r.AbscissesPoints[a], xb = r.AbscissesPoints[b];
        if (!auMoins(xa, lg) || !auPlus(xb, lg + projet.Portees[1]) || x < xa || x > xb)
            continue;
        double va = 0, vb = 0, ma = 0, mb = 0;
        EffortsCombines(projet, r, phase, c, disposition, a, va, ma);
        EffortsCombines(projet, r, phase, c, disposition, b, vb, mb);
        return xb > xa ? ma + (mb - ma) * (x - xa) / (xb - xa) : ma;
    }
    return std::nullopt;
}

// The section that sets the degree of shear connection: of the critical
// sections (SectionsCritiquesConnexion), the one whose degree stands least
// above (or most below) what it must reach there, the first found on a tie.
// Without a flange plate that is the smallest degree; with one, the minimum
// differs from section to section, and the plastic route needs every
// section to reach its own.
struct SectionDeterminante {
    double x;  // cm from the left support
    DegreSection degre;
};

SectionDeterminante sectionDeterminante(const ProjectData& projet, const Results& r, int phase,
                                        double le, double fy, double fyPlat, double fck) {
    std::optional<SectionDeterminante> determinante;
    double margeMin = 0;
    for (double x : SectionsCritiquesConnexion(projet, r, phase)) {
        const DegreSection d = degreSection(projet, r, x, fy, fyPlat, fck);
        const double marge = static_cast<double>(d.eta) - degreRequis(projet, x, le, fy);
        if (!determinante || marge < margeMin) {
            determinante = SectionDeterminante{x, d};
            margeMin = marge;
        }
    }
    assert(determinante);  // mid-span at least
    return *determinante;
}

}  // namespace

std::vector<double> SectionsMomentMaximal(const ProjectData& projet, const Results& resultats,
                                          int phase) {
    std::vector<double> sections;
    pourChaqueCombinaison(projet, [&](int c, int disposition) {
        const std::optional<MomentMaximal> maximum =
            momentMaximal(projet, resultats, phase, c, disposition);
        if (maximum)
            garderSection(sections,
                          sommetMoment(projet, resultats, phase, *maximum) - projet.Portees[0]);
    });
    if (sections.empty())
        sections.push_back(projet.Portees[1] / 2);
    return sections;
}

std::vector<double> SectionsCritiquesConnexion(const ProjectData& projet,
                                               const Results& resultats, int phase) {
    std::vector<double> sections = SectionsMomentMaximal(projet, resultats, phase);
    for (double x : extremitesPlat(projet)) {
        bool positif = false;
        pourChaqueCombinaison(projet, [&](int c, int disposition) {
            const std::optional<double> m =
                momentAbscisse(projet, resultats, phase, c, disposition, x + projet.Portees[0]);
            positif = positif || (m && *m > 0);
        });
        if (positif)
            garderSection(sections, x);
    }
    return sections;
}

double DegreConnexionMinimal(double le, double fy, double rapportSemelles) {
    const double eta1 = plusGrand(le, 2500) ? 1 : degreMinimalFormule(le, fy, 0.75, 0.03);
    if (auPlus(rapportSemelles, 1.01))
        return eta1;
    if (plusGrand(rapportSemelles, 3.01))
        return 1;
    const double eta3 = plusGrand(le, 2000) ? 1 : degreMinimalFormule(le, fy, 0.30, 0.015);
    return eta1 + (eta3 - eta1) * (rapportSemelles - 1) / 2;
}

double EffortPlastiqueAcier(const ProjectData& projet, double x, double fy, double fyPlat) {
    double n = projet.Profil.Aire * fy;
    if (platCouvre(projet, x))
        n += projet.Renfort.EpaisseurRenfort * projet.Renfort.LargeurRenfort * fyPlat;
    return checkedDivide(n, projet.Coefficients.GammaM0);
}

double EffortArmaturesEnrobage(const ProjectData& projet) {
    if (projet.PoutreEnrobee == FlagFalse)
        return 0;
    const ArmaturesEnrobage& a = projet.ArmaturesPoutre;
    double aire = 0;
    for (int k = 0; k <= 2; ++k) {
        for (double d : {a.DiametresLitIntermediaire[k], a.DiametresLitInferieur[k]})
            aire += 2 * PiBarres * d * d / 4;
    }
    return aire * checkedDivide(projet.FyArmatures, projet.Coefficients.GammaS);
}

void NoteResistancesConnecteurs(EnvironnementConnexion& env) {
    const ProjectData& p = env.projet;
    const TextesNote& t = env.textes;
    std::ostream& note = env.note;
    note << "\\G" << t[211] << "\\g";
    const bool avecConsole = p.Portees[0] > 0 || p.Portees[2] > 0;
    for (int i : {0, 1, 2}) {
        if (!(p.Portees[i] > 0))
            continue;
        if (i == 0)
            note << "\\T30" << t.TexteConsoleGauche();
        else if (i == 2)
            note << "\\T30" << t.TexteConsoleDroite();
        else if (avecConsole)
            note << "\\T30" << t.TexteTraveeConnexion();
        const int zones = p.Connexions[i].NombreZones;
        for (int j = 1; j <= zones; ++j) {
            note << "\\T45" << "P\\-Rd\\= = \\D55"
                 << FormaterValeur(env.resultats.ResistancesConnecteurs(i, j) / 100, "######0.00")
                 << "\\t kN";
            if (zones > 1)
                note << "   (Zone " << FormaterValeur(j, "0") << ")";
            note << FinLigne << FinLigne;
        }
    }
    note << FinLigne;
}

bool DegreConnexion(EnvironnementConnexion& env, int phase, double fy, double fyPlat, double fck,
                    double ecm) {
    const ProjectData& p = env.projet;
    const TextesNote& t = env.textes;
    std::ostream& note = env.note;

    remplirResistances(env, fck, ecm);
    NoteResistancesConnecteurs(env);
    const double le = LongueurEquivalente(p, 1);

    // The studs are counted up to each section where the sagging moment of a
    // combination and pattern really peaks, each section to reach its degree
    // (EN 1994-1-1 6.6.1.2(1)); the one least above it governs.
    const SectionDeterminante s =
        sectionDeterminante(p, env.resultats, phase, le, fy, fyPlat, fck);
    const double x = s.x;
    const EffortsSection& f = s.degre.f;
    const float eta = s.degre.eta;
    const double r = rapportSemelles(p, x);
    env.resultats.EtaConnexion = eta;

    if (eta < 1 && goujonsCourts(p.Connecteur)) {
        noteRefus(note, t, eta);
        ligne(note, "\\T45\\G" + t[222] + " EN 1994-1-1 §6.6.1.2(1)\\g");
        ligne(note, "");
        noteVoieElastique(note, 45);
        return false;
    }

    const float etaMin = toSingle(DegreConnexionMinimal(le, fy, r));
    ligne(note, "\\G" + t[212] + "\\g");
    ligne(note, "");
    if (auMoins(r, 3.01)) {
        ligne(note, "\\T45A\\-f.inf\\= / A\\-f.sup\\= > 3");
        ligne(note, "");
        if (eta < 1) {
            ligne(note, "\\T45\\G" + t[224] + " :\\g");
            ligne(note, "");
            noteRefus(note, t, eta);
            noteVoieElastique(note, 45);
            return false;
        }
    }
    return noteComparaison(note, t, f, eta, etaMin);
}

double EffortConnexionAbscisse(const ProjectData& projet, const Results& resultats, double x) {
    const BoundedArray2<double>& resistances = resultats.ResistancesConnecteurs;
    double s = 0;  // start of the length from the left end
    for (int i = 0; i <= 2; ++i) {
        const double longueur = projet.Portees[i];
        if (!(longueur > 0))
            continue;
        if (!plusGrand(s + longueur + 0.01, x)) {
            s += longueur;
            continue;
        }
        const double c = x - s;
        const ConnexionTravee& connexion = projet.Connexions[i];
        if (i == 0)
            return sommeZones(connexion, resistances, 0, longueur - c, true, Arrondi::AvantSection);
        if (i == 2)
            return sommeZones(connexion, resistances, 2, c, false, Arrondi::JusquASection);
        double gauche = sommeZones(connexion, resistances, 1, c, false, Arrondi::AvantSection);
        if (projet.Portees[0] > 0)
            gauche = moinsArmaturesAppui(projet, gauche, projet.Portees[0]);
        double droite =
            sommeZones(connexion, resistances, 1, longueur - c, true, Arrondi::AvantSection);
        if (projet.Portees[2] > 0)
            droite = moinsArmaturesAppui(projet, droite, projet.Portees[0] + longueur);
        return ValeurMin(gauche, droite);
    }
    raiseError(ErrorNumber::SubscriptOutOfRange);
}

void TauxConnexionConsole(const ProjectData& projet, const Results& resultats, double& taux) {
    const double lg = projet.Portees[0];
    const double l = projet.Portees[1];
    const double ld = projet.Portees[2];
    bool trouve = false;
    double tauxMax = 0;
    for (int i : {0, 2}) {
        if (!(projet.Portees[i] > 0))
            continue;
        const double r =
            resistanceLongueur(projet.Connexions[i], resultats.ResistancesConnecteurs, i);
        if (r == 0)
            divisionParZero(std::string("the ") + (i == 0 ? "left" : "right") +
                            " cantilever holds no shear connector to anchor the slab bars");
        const double xm = i == 0 ? lg / 2 : lg + l + ld / 2;
        const double ratio =
            checkedDivide(EffortArmaturesDalle(projet, LargeurParticipante(projet, xm)), r);
        if (!trouve || ratio > tauxMax)
            tauxMax = ratio;
        trouve = true;
    }
    if (trouve)
        taux = tauxMax;
}

}  // namespace zel
