#include "driver/SimplifiedNote.h"

#include "checks/NoteTexts.h"
#include "checks/ShearResistance.h"
#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "driver/InputEcho.h"
#include "driver/InputEchoLines.h"
#include "driver/NoteFile.h"
#include "driver/SimplifiedBuckling.h"
#include "mechanics/Materials.h"
#include "mechanics/ProfileProperties.h"
#include "mechanics/SelfWeights.h"

#include <cmath>
#include <numbers>

// message keys: NSCLASSESECTION NSMOMENTMAX NSRESISTANCEFLEXION NSEFFORTTRANCHANTMAX
// message keys: NSCALCULFLECHES NSFLECHEPOIDSPROPRE NSFLECHEPERMANENTES
// message keys: NSFLECHEEXPLOITATION NSFREQUENCESPROPRES

namespace zel {

using echo::f;
using echo::ligne;

namespace {

constexpr double Gravite = 981;  // cm/s2, as the full design's vibration check takes it

// 5 L^4 / (384 E I) with E = 2.1e6 daN/cm2: the mid-span deflection (cm) of a
// simply supported span per daN/cm of uniform load.
double flecheUnitaire(double L, double I) {
    return checkedDivide(5 * L * L * L * L, 8.064e8 * I);
}

// The uniform loads of the record, daN/cm: the permanent line loads 2 and 3
// (line load 1 is the slot of the beam's own weight, which the note derives
// from the profile) and the imposed line load 1.
struct Charges {
    double G1 = 0, G2 = 0, Q = 0;
};
Charges charges(const ProjectData& p) {
    return {p.Chargements[1].QoLineiques(1, 2), p.Chargements[1].QoLineiques(1, 3),
            p.Chargements[2].QoLineiques(1, 1)};
}

class NoteAcier {
public:
    NoteAcier(ProjectData& p, const Settings& reglages, RunState& etat, Results& r)
        : p(p), s(p.Profil), reglages(reglages), etat(etat), r(r), c(charges(p)) {}

    void rediger() {
        LireMSG(textes);
        CaracteristiquesProfil(s, 0, 0, reglages.Eta);
        fy = LimiteElastiqueNuance(s, s.EpaisseurSemelle, etat.ModeExpert);

        fichier.ouvrir(CheminNote(etat));
        echo();
        actions();
        flexion();
        cisaillement();
        flexionEtCisaillement();
        deversement();
        fleches();
        frequences();
        fichier.fermer();
        etat.ResultatsValides = FlagTrue;
    }

    // Closes the note on a path that reports its own failure; gives back why
    // the note itself was not written whole, "" when it was.
    std::string abandonner() { return fichier.fermerSansErreur(); }

private:
    void echo() {
        const int expert = etat.ModeExpert;
        ligne(note);
        ligne(note, "#DEBUTRESULTATS");
        NoteGeometrie(note, textes, p, expert);
        NoteProfil(note, textes, p, expert);
        NoteMateriaux(note, textes, p, expert, ValeursMateriaux{});
        NoteChargements(note, textes, p);
        NoteCoefficientsPartiels(note, textes, p);
        NoteCombinaisons(note, textes, p);
        ligne(note, "\\E");
        ligne(note);
    }

    // EN 1990 6.10 with every permanent load unfavourable.
    void actions() {
        const CoefficientsPartiels& k = p.Coefficients;
        g = PoidsPropreProfil(p);
        qd = k.GammaGSup * g + k.GammaGSup * c.G1 + k.GammaGSup * c.G2 + k.GammaQ * c.Q;
        L = p.Portees[1];
        MEd = qd * L * L / 8;
        VEd = qd * L / 2;
    }

    // M_c,Rd = W fy / gamma_M0, EN 1993-1-1 6.2.5.
    void flexion() {
        const int classe = ClasseProfilLamine(s, fy);
        ligne(note, "\\G" + TexteMessage("NSCLASSESECTION", f(classe, "0")) + "\\g");
        ligne(note);
        const double Mc = MomentResistantCaracteristique(s, classe, fy, MEd);
        const double McRd = checkedDivide(Mc, p.Coefficients.GammaM0);
        ligne(note, TexteMessage("NSMOMENTMAX", "") + "\\T40M\\-Ed\\= = \\D55" +
                        f(MEd / 10000, "0.00") + "\\t kN.m");
        ligne(note);
        ligne(note, TexteMessage("NSRESISTANCEFLEXION", "") + "\\T40M\\-c.Rd\\= = \\D55" +
                        f(McRd / 10000, "0.00") + "\\t kN.m");
        ligne(note);
        r.TauxTravail(1, 1) = checkedDivide(std::fabs(MEd) * p.Coefficients.GammaM0, Mc);
    }

    // V_pl,Rd (EN 1993-1-1 6.2.6), or V_b,Rd where the web must be checked for
    // shear buckling (EN 1993-1-5 5.2).
    void cisaillement() {
        ligne(note, TexteMessage("NSEFFORTTRANCHANTMAX", "") + "\\T40V\\-Ed\\= = \\D55" +
                        f(VEd / 100, "0.00") + "\\t kN");
        ligne(note);
        // Each resistance under its own label: shear buckling of the web or plastic shear.
        VRd = ResistanceVoilementCisaillement(p, reglages.Eta, s, fy, p.PoutreEnrobee);
        if (VRd > 0) {
            note << textes.TexteResistanceVoilement() << "\\T40V\\-b.Rd\\= = \\D55";
        } else {
            VRd = ResistancePlastiqueCisaillement(p, reglages.Eta, s, p.PoutreIntegree, fy);
            note << textes.TexteResistanceCisaillement() << "\\T40V\\-pl.Rd\\= = \\D55";
        }
        note << f(VRd / 100, "0.00") << "\\t kN";
        ligne(note, "\\T60(\\Ph\\p = " + f(reglages.Eta, "0.00") + ")");
        ligne(note);
        r.TauxTravail(1, 2) = checkedDivide(std::fabs(VEd), VRd);
    }

    // EN 1993-1-1 6.2.8: where V > V_Rd / 2, M_V,Rd = (W_pl - rho A_v^2 /
    // (4 tw)) fy / gamma_M0 with rho = (2 V / V_Rd - 1)^2, at the 21 points of
    // the span; never below the bending ratio. Nothing is written.
    void flexionEtCisaillement() {
        double taux = r.TauxTravail(1, 1);
        if (checkedDivide(std::fabs(VEd), VRd) > 0.5) {
            for (int i = 1; i <= 21; ++i) {
                const double x = (i - 1) * L / 20;
                const double V = qd * L / 2 - qd * x;
                const double M = qd * L * x / 2 - qd * x * x / 2;
                const double v = checkedDivide(std::fabs(V), VRd);
                if (v <= 0.5)
                    continue;
                const double rho = (2 * v - 1) * (2 * v - 1);
                const double Av = s.AireCisaillement;
                const double MVRd =
                    (s.ModulePlastiqueY - checkedDivide(rho * Av * Av, 4 * s.EpaisseurAme)) * fy /
                    p.Coefficients.GammaM0;
                taux = std::max(taux, checkedDivide(std::fabs(M), MVRd));
            }
        }
        r.TauxTravail(1, 3) = taux;
    }

    void deversement() {
        if (!etat.CalculDeversementSimplifie)
            return;
        double taux = 0;
        DeversementSimplifie(note, p, 1, fy, MEd, taux);
        r.TauxTravail(1, 6) = taux;
    }

    void ligneFleche(const char* cle, double fleche) {
        ligne(note, TexteMessage(cle, "") + "\\D40" + f(10 * fleche, "0.0") + "\\t mm");
        ligne(note);
    }

    void fleches() {
        ligne(note);
        ligne(note, "\\G" + TexteMessage("NSCALCULFLECHES", "") + "\\g");
        ligne(note);
        const double k = flecheUnitaire(L, s.InertieY);
        // Split as the full design of the same project splits them: the
        // beam's own weight, the other permanent loads G1 + G2 (line loads
        // of a steel beam, never its weight), the imposed load.
        r.FlechesResultats(1, 0) = g * k;
        r.FlechesResultats(1, 1) = (c.G1 + c.G2) * k;
        r.FlechesResultats(1, 2) = c.Q * k;
        ligneFleche("NSFLECHEPOIDSPROPRE", r.FlechesResultats(1, 0));
        ligneFleche("NSFLECHEPERMANENTES", r.FlechesResultats(1, 1));
        ligneFleche("NSFLECHEEXPLOITATION", r.FlechesResultats(1, 2));
        ligne(note);
    }

    // The first natural frequency of a simply supported span of uniform
    // mass, f = (pi / 2) sqrt(E I / (m L^4)), written with the deflection
    // delta = 5 m g L^4 / (384 E I) under the weight of that mass (g + G1 + G2
    // + k/10 Q, the deflections above): f = (pi / 2) sqrt(5 g / (384 delta)),
    // 17.75 / sqrt(delta in mm). It is the eigenvalue the full design finds
    // for the same project (the rule of thumb 18 / sqrt(delta) reads 1.4 %
    // high). The first row stands on the heading's line.
    void frequences() {
        note << "\\G" << TexteMessage("NSFREQUENCESPROPRES", "") << "\\g";
        for (int k = 0; k <= 10; ++k) {
            const double delta = r.FlechesResultats(1, 0) + r.FlechesResultats(1, 1) +
                                 k * r.FlechesResultats(1, 2) / 10;
            const double frequence =
                std::numbers::pi / 2 * checkedSqrt(checkedDivide(5 * Gravite, 384 * delta));
            r.FrequencesPropres(0, k) = frequence;
            const std::string masses = k == 0 ? "G" : "G + " + f(k / 10.0, "0.0") + " Q";
            ligne(note, "\\T40" + masses + " : " + f(frequence, "0.0") + " Hz");
        }
        ligne(note);
    }

    ProjectData& p;
    ProfilAcier& s;
    const Settings& reglages;
    RunState& etat;
    Results& r;
    const Charges c;
    TextesNote textes;
    FichierNote fichier;
    std::ostream& note = fichier.flux();
    double fy = 0, g = 0, qd = 0, L = 0, MEd = 0, VEd = 0, VRd = 0;
};

}  // namespace

bool NoteSimplifiee(ProjectData& projet, const Settings& reglages, RunState& etat,
                    Results& resultats) {
    NoteAcier note(projet, reglages, etat, resultats);
    try {
        note.rediger();
        return true;
    } catch (const RunFileNotWritten& e) {
        note.abandonner();
        etat.ResultatsValides = FlagFalse;
        showProcedureError("NoteSimplifiee", e);
        return false;
    } catch (const std::exception& e) {
        const std::string raison = note.abandonner();
        etat.ResultatsValides = FlagFalse;
        showProcedureError("NoteSimplifiee", e);
        if (raison.empty())
            return true;
        showProcedureError("NoteSimplifiee", RunFileNotWritten(CheminNote(etat), raison));
        return false;
    }
}

}  // namespace zel
