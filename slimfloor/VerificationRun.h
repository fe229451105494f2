#pragma once
// The state of one slim-floor check, shared by its ultimate and its
// serviceability stages.

#include "slimfloor/CheckedSection.h"
#include "slimfloor/EdgeAndWeld.h"
#include "slimfloor/ElasticCheck.h"
#include "slimfloor/SectionClasses.h"
#include "slimfloor/Verification.h"

#include <string>
#include <vector>

namespace zel::integree {

// Thrown when a section of class 4 stops the check.
struct ArretClasse4 {};

class Verification {
public:
    explicit Verification(EnvironnementPoutreIntegree& env);

    IssuePoutreIntegree executer();

private:
    // Preparation and the resistances written before the combinations.
    void preparer();
    void noteCisaillement();
    void classer();
    void noteClasses(const ClassesIntegree& k, bool positif, bool avecPlat);
    void noteMomentResistant();

    // Ultimate limit states.
    void combinaisonUltime(int rangee);
    void dispositionUltime(int rangee, int disposition);
    struct Point;
    Point verifierPoint(int rangee, int disposition, int point, double Mmax);
    void flexionLocale(Point& pt, double q, double qSemelle) const;
    double tauxLocal(double q, double c, double t, double f) const;
    void enteteTableau();
    void ligneTableau(const Point& pt);
    void renvois();
    void syntheseUltime();
    void ligneTaux(int texte, const char* symbole, double taux, bool& verdict);
    double tauxSoudure(double gorge) const;
    void noteRive();

    // Serviceability.
    void service();
    void dispositionService(int rangee, int disposition);
    void syntheseService();
    void serviceNonVerifie();

    bool console() const;
    bool plusieursDispositions() const;
    void ligne() const;

    EnvironnementPoutreIntegree& env_;
    const ProjectData& p_;
    std::ostream& note_;
    const TextesNote& t_;
    SectionVerifiee s_;
    int type_;
    double gM0_, fy_, fyp_, Mel_, Vpl_, Vb_, e_, wq_, wr_;
    ClassesIntegree positif_, negatif_;
    double Mpl_ = 0;
    TableauContraintes tableau_ = tableauContraintes();
    // Largest ratios of the check.
    double maxV_ = 0, maxVb_ = 0, maxM_ = 0, maxLocal_ = 0, maxRive_ = 0, maxSoudure_ = 0;
    double xRive_ = 0;  // abscissa of the largest edge-beam ratio, cm
    // The plate welds: their strengths, the starting throat and what every
    // point of every combination asks of them.
    struct DemandeSoudure {
        double V = 0, qL = 0, qR = 0;
    };
    ResistanceSoudure resistanceSoudure_;
    double gorgeDepart_ = 0;
    std::vector<DemandeSoudure> soudures_;
    double maxContraintes_ = 0, maxFleche_ = 0, fleche_ = 0;
    bool ultime_ = true, service_ = true;
};

}  // namespace zel::integree
