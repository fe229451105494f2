#include "checks/ElasticConnection.h"

#include "core/ErrorBox.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "mechanics/EffectiveWidth.h"

#include <cmath>
#include <string>

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

// Tolerance on the zone boundaries and the supports, cm.
constexpr double Tolerance = 0.1;

// Lengths are compared as the 32-bit values they were stored as.
bool auMoins(double a, double b) { return toSingle(a) >= toSingle(b); }
bool auPlus(double a, double b) { return toSingle(a) <= toSingle(b); }
bool avant(double a, double b) { return toSingle(a) < toSingle(b); }

// Resistance per cm of beam of the connectors of zone j of length i.
double densite(const ProjectData& projet, const Results& resultats, int i, int j) {
    const ConnexionTravee& c = projet.Connexions[i];
    return checkedDivide(c.NombresRangees[j] * resultats.ResistancesConnecteurs(i, j),
                         c.EspacementsZones[j]);
}

// Each zone of length i, laid from `debut`, with the part of xa..xb it holds.
double sommeZones(const ProjectData& projet, const Results& resultats, int i, double debut,
                  double xa, double xb) {
    const ConnexionTravee& c = projet.Connexions[i];
    double somme = 0;
    double zs = debut;
    for (int j = 1; j <= c.NombreZones; ++j) {
        const double ze = zs + c.LongueursZones[j];
        const double recouvrement = std::fmin(xb, ze) - std::fmax(xa, zs);
        if (recouvrement > 0)
            somme += recouvrement * densite(projet, resultats, i, j);
        zs = ze;
    }
    return somme;
}

double resistanceConsole(const ProjectData& projet, const Results& resultats, int i,
                         double debut, double xa, double xb) {
    if (projet.Connexions[i].NombreZones == 1)
        return (xb - xa) * densite(projet, resultats, i, 1);
    return sommeZones(projet, resultats, i, debut, xa, xb);
}

// Zone boundaries of the main span that the segment crosses beyond the tolerance.
int frontieresTraversees(const ConnexionTravee& c, double lg, double xa, double xb) {
    int nombre = 0;
    double zs = lg;
    for (int j = 1; j < c.NombreZones; ++j) {
        zs += c.LongueursZones[j];
        if (avant(xa, zs - Tolerance) && avant(zs + Tolerance, xb))
            ++nombre;
    }
    return nombre;
}

double resistanceTravee(const ProjectData& projet, const Results& resultats, double xa,
                        double xb) {
    const double lg = projet.Portees[0];
    const ConnexionTravee& c = projet.Connexions[1];
    if (frontieresTraversees(c, lg, xa, xb) >= 2)
        return sommeZones(projet, resultats, 1, lg, xa, xb);
    double zs = lg;
    for (int j = 1; j <= c.NombreZones; ++j) {
        if (auMoins(xa, zs - Tolerance) && auPlus(xb, zs + c.LongueursZones[j]))
            return (xb - xa) * densite(projet, resultats, 1, j);
        if (j > 1 && avant(xa, zs + Tolerance) && avant(zs - Tolerance, xb))
            return (zs - xa) * densite(projet, resultats, 1, j - 1) +
                   (xb - zs) * densite(projet, resultats, 1, j);
        zs += c.LongueursZones[j];
    }
    return sommeZones(projet, resultats, 1, lg, xa, xb);
}

[[noreturn]] void segmentSansConnecteur(int k, double xa, double xb) {
    throw RuntimeError(ErrorNumber::DivisionByZero,
                       "Division by zero: no shear connector resists the longitudinal shear of "
                       "segment " + std::to_string(k) + " (" + Format(xa / 100, "0.000") +
                           " m to " + Format(xb / 100, "0.000") + " m)");
}

std::string f3(double valeur) { return FormaterValeur(valeur, "0.000"); }

void enteteTableau(std::ostream& note) {
    note << "\\G" << "\\D10Segment\\t" << "\\D20L (m)\\t" << "\\D30L\\-p\\= (m)\\t"
         << "\\D40V\\-h.Sd\\= (kN)\\t" << "\\D50V\\-h.Rd\\= (kN)\\t" << "\\D60\\PG\\p\\-s\\=\\t"
         << FinLigne;
    note << "\\g" << FinLigne;
}

void ligneTableau(std::ostream& note, int k, double dx, double beff, double vhSd, double vhRd,
                  double taux) {
    note << "\\D10" << FormaterValeur(k, "0") << "\\t" << "\\D20" << f3(dx / 100) << "\\t"
         << "\\D30" << f3(beff / 100) << "\\t" << "\\D40" << f3(vhSd / 100) << "\\t" << "\\D50"
         << f3(vhRd / 100) << "\\t" << "\\D60" << f3(taux) << "\\t" << FinLigne;
}

}  // namespace

double ResistanceConnecteursSegment(const ProjectData& projet, const Results& resultats,
                                    double xa, double xb) {
    const double lg = projet.Portees[0];
    const double l = projet.Portees[1];
    if (auPlus(xb, lg + Tolerance))
        return resistanceConsole(projet, resultats, 0, 0, xa, xb);
    if (avant(lg + l - Tolerance, xa))
        return resistanceConsole(projet, resultats, 2, lg + l, xa, xb);
    return resistanceTravee(projet, resultats, xa, xb);
}

void VerificationElastiqueConnexion(EnvironnementConnexion& env, int dump, int combinaison,
                                    int disposition, const BetonsSection& betons, int& erreur,
                                    double& taux) {
    erreur = 0;
    try {
        const ProjectData& p = env.projet;
        const Results& r = env.resultats;
        const int segments = r.NombreSectionsCritiques;
        for (int k = 1; k <= segments; ++k) {
            const SegmentElastique s =
                SegmentEntre(p, r.AbscissesSectionsCritiques[k - 1], r.AbscissesSectionsCritiques[k]);
            SectionFlux section;
            section.beff = section.largeurS = LargeurParticipante(p, s.xm);
            const double vhSd =
                EffortRasantElastique(p, r, combinaison, disposition, betons, s, section);
            const double vhRd = ResistanceConnecteursSegment(p, r, s.xa, s.xb);
            if (toSingle(vhRd) == 0)
                segmentSansConnecteur(k, s.xa, s.xb);
            const double rapport = std::fabs(vhSd) / vhRd;
            if (toSingle(rapport) > toSingle(taux))
                taux = rapport;
            if (dump > 0) {
                if (k == 1)
                    enteteTableau(env.note);
                ligneTableau(env.note, k, s.dx, section.beff, vhSd, vhRd, rapport);
                if (k == segments)
                    env.note << FinLigne;
            }
        }
    } catch (const std::exception& e) {
        showProcedureError("VerificationElastiqueConnexion", e);
        erreur = -1;
    }
}

}  // namespace zel
