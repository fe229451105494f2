#include "checks/ElasticShearFlow.h"

#include "checks/BendingResistance.h"
#include "checks/CriticalSections.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/Materials.h"
#include "mechanics/SlabStiffness.h"

namespace zel {

namespace {

// Durations of the modular ratio (EN 1994-1-1 5.4.2.2).
constexpr int LongTerme = 1;
constexpr int CourtTerme = 0;

// The transformed section of one load group: its modular ratio, elastic
// axis and second moment, and the first moment S of the slab.
struct SectionGroupe {
    double z = 0;
    double I = 0;
    double S = 0;
};

SectionGroupe sectionGroupe(const ProjectData& projet, const BetonsSection& betons,
                            const SegmentElastique& segment, const SectionFlux& section,
                            int duree) {
    const std::string charge = duree == LongTerme ? "G" : "";
    DalleSection dalle;
    dalle.beff = section.beff;
    dalle.e = segment.e;
    dalle.hl = segment.hd;
    dalle.As = section.As;
    dalle.pos = projet.PositionArmatures;
    dalle.n = CoefficientEquivalence(projet, "DALLE", duree, charge, betons.fck, betons.Ecm,
                                     projet.DensiteBeton);
    double nEnrobage = -1;
    if (projet.PoutreEnrobee != 0)
        nEnrobage = CoefficientEquivalence(projet, "ENROBAGE", duree, charge, betons.fckEnrobage,
                                           betons.EcmEnrobage, 25);
    SectionGroupe g;
    InertieMixte(projet.Profil, segment.plat, dalle, projet.ArmaturesPoutre, nEnrobage,
                 section.etat, g.z, g.I);
    g.S = PremierMomentDalle(projet, segment, section, g.z, dalle.n);
    return g;
}

// The shears just right of the start and just left of the end of the
// segment, summed over the cases given.
struct TranchantsSegment {
    double Va = 0;
    double Vb = 0;
};

void ajouterCas(const Results& r, int cas, int disposition, const SegmentElastique& s,
                TranchantsSegment& v) {
    v.Va += EffortTranchantCasAbscisse(r, cas, disposition, s.xa, "D");
    v.Vb += EffortTranchantCasAbscisse(r, cas, disposition, s.xb, "G");
}

// (S Va / I + S Vb / I) x factor x dx / 2: the trapezoidal rule on V S / I.
double fluxSegment(const SectionGroupe& g, const TranchantsSegment& v, double facteur,
                   double dx) {
    const double flux = checkedDivide(g.S * v.Va, g.I) + checkedDivide(g.S * v.Vb, g.I);
    return flux * facteur * dx / 2;
}

// The case of the permanent loads that acts on the composite section with
// the propping: the self weight of a fully propped beam, the removal of the
// props of a beam with props; none when the beam was not propped.
bool casEtaiement(const ProjectData& projet, int& cas) {
    switch (projet.Etaiement.TypeEtaiement) {
    case 1: cas = 0; return true;
    case 2: cas = -1; return true;
    default: return false;
    }
}

}  // namespace

SegmentElastique SegmentEntre(const ProjectData& projet, double xa, double xb) {
    SegmentElastique s;
    s.xa = xa;
    s.xb = xb;
    s.dx = xb - xa;
    s.xm = (xa + xb) / 2;
    s.plat = RenfortAbscisse(projet, projet.Renfort, s.xm);
    s.tp = s.plat.EpaisseurRenfort;
    s.h = projet.Profil.Hauteur;
    s.e = projet.EpaisseurDalle;
    s.hd = EpaisseurCoucheInferieure(projet);
    s.H = s.tp + s.h + s.e;
    return s;
}

double PremierMomentDalle(const ProjectData& projet, const SegmentElastique& s,
                          const SectionFlux& section, double z, double n) {
    if (section.parArmatures)
        return (s.H - projet.PositionArmatures - z) * section.As *
               checkedDivide(section.largeurS, section.beff);
    double S = 0;
    if (toSingle(z) <= toSingle(s.tp + s.h + s.hd)) {
        // The axis is not above the underside of the concrete: all of it.
        const double ac = (s.e - s.hd) * section.largeurS;
        S = (s.H - (s.e - s.hd) / 2 - z) * ac;
    } else {
        const double ac = section.largeurS * (s.H - z);
        S = (s.H - z) * ac / 2;
    }
    return checkedDivide(S, n);
}

double EffortRasantElastique(const ProjectData& projet, const Results& resultats,
                             int combinaison, int disposition, const BetonsSection& betons,
                             const SegmentElastique& segment, const SectionFlux& section) {
    const Combinaison& c = projet.CombinaisonsELU[combinaison];
    double vh = 0;

    // Permanent loads on the long-term section, always in pattern 1.
    const SectionGroupe permanent = sectionGroupe(projet, betons, segment, section, LongTerme);
    TranchantsSegment g;
    int etaiement = 0;
    if (casEtaiement(projet, etaiement))
        ajouterCas(resultats, etaiement, 1, segment, g);
    ajouterCas(resultats, 1, 1, segment, g);
    vh += fluxSegment(permanent, g, c.Facteurs[1], segment.dx);

    // Variable loads on the short-term section, in the pattern asked.
    const SectionGroupe variable = sectionGroupe(projet, betons, segment, section, CourtTerme);
    const bool cas2Meneur = combinaison == 1 || combinaison == 3;
    const double facteurs[] = {
        cas2Meneur ? c.Facteurs[2] : c.Facteurs[3] * projet.Chargements[2].Psi0,
        cas2Meneur ? c.Facteurs[3] * projet.Chargements[3].Psi0 : c.Facteurs[2],
    };
    for (int cas = 2; cas <= 3; ++cas) {
        if (resultats.CasACalculer(cas, disposition) == 0)
            continue;
        TranchantsSegment q;
        ajouterCas(resultats, cas, disposition, segment, q);
        vh += fluxSegment(variable, q, facteurs[cas - 2], segment.dx);
    }
    return vh;
}

}  // namespace zel
