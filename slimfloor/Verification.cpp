#include "slimfloor/Verification.h"

#include "analysis/CombinationNotes.h"
#include "analysis/Combinations.h"
#include "checks/NoteLine.h"
#include "core/Helpers.h"
#include "core/InputRules.h"
#include "core/LargestForce.h"
#include "core/Messages.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextWrap.h"
#include "core/Units.h"
#include "mechanics/Materials.h"
#include "mechanics/SelfWeights.h"
#include "slimfloor/EdgeAndWeld.h"
#include "slimfloor/LoadedElement.h"
#include "slimfloor/MomentSign.h"
#include "slimfloor/PlasticResistance.h"
#include "slimfloor/SlabLineLoads.h"
#include "slimfloor/VerificationRun.h"

#include <algorithm>
#include <cmath>

// message keys: RIVERACINEAME

namespace zel {

namespace integree {

struct Verification::Point {
    int numero = 0;
    double x = 0, V = 0, M = 0;
    int classe = 1;
    bool elastique = false;  // class 3, or the plastic axis in a shear band
    double rV = 0, rVb = 0, rho = 0, qL = 0, qR = 0;
    double m2 = 0, m3 = 0, rL = 0;  // local moments of the plate and the flange
    double rM = 0, MRd = 0;
};

Verification::Verification(EnvironnementPoutreIntegree& env)
    : env_(env), p_(env.projet), note_(env.note), t_(env.textes),
      s_{env.projet.TypePoutre, env.projet.Profil, env.projet.Renfort, env.projet.PoutreIntegree,
         env.projet.PoutreDeRive},
      type_(env.projet.TypePoutre) {}

void Verification::ligne() const { finLigne(note_); }

bool Verification::console() const { return p_.Portees[0] > 0 || p_.Portees[2] > 0; }

bool Verification::plusieursDispositions() const { return console() || p_.NombreTravees > 1; }

IssuePoutreIntegree Verification::executer() {
    IssuePoutreIntegree issue;
    if (type_ < 3 || type_ > 6)
        return issue;
    try {
        preparer();
        noteCisaillement();
        classer();
        for (int i = 1; i <= 4; ++i)
            if (LigneCombinaisonUtilisee(p_, p_.CombinaisonsELU, i))
                combinaisonUltime(i);
    } catch (const ArretClasse4&) {
        issue.arret = true;
        return issue;
    }
    syntheseUltime();
    service();
    issue.ultime = ultime_;
    issue.service = service_;
    return issue;
}

// The strengths, resistances and widths of the section, and the starting
// throat of the plate welds.
void Verification::preparer() {
    const ProfilAcier& pr = p_.Profil;
    const PlatRenfort& pl = p_.Renfort;
    const SectionIntegree& g = p_.PoutreIntegree;
    gM0_ = p_.Coefficients.GammaM0;
    fy_ = env_.fy;
    fyp_ = type_ == 6 ? 0 : env_.fyPlat;
    if (type_ != 6) {
        // sqrt(t) - 0.5 mm with t in mm, at least 3 mm.
        const double t = ValeurMax(pl.EpaisseurRenfort, type_ == 3 ? pr.EpaisseurSemelle : pr.EpaisseurAme);
        env_.resultats.GorgeSoudure =
            static_cast<float>(ValeurMax(0.3, (checkedSqrt(10 * t) - 0.5) / 10));
        gorgeDepart_ = env_.resultats.GorgeSoudure;
        if (type_ <= 5) {
            resistanceSoudure_.fuProfil = ResistanceUltimeNuance(
                pr, type_ == 3 ? pr.EpaisseurSemelle : pr.EpaisseurAme, env_.etat.ModeExpert);
            resistanceSoudure_.gammaM2 = p_.Coefficients.GammaM2;
        }
    }
    Mel_ = ValeurMin(g.ModuleElastiqueInf, g.ModuleElastiqueSup) * fy_;
    // EN 1993-1-1 6.2.6(2): the shear area of the slim-floor section itself.
    Vpl_ = checkedDivide(fy_ * g.AireCisaillement, gM0_ * std::sqrt(3.0));
    Vb_ = env_.VbRd;
    e_ = s_.excentricite();
    switch (type_) {
    case 3:
    case 4:
        wq_ = s_.rive() ? 2 * pl.LargeurRenfort - pr.Largeur - 2 * e_ : pl.LargeurRenfort - 2 * e_;
        break;
    default: wq_ = pr.Largeur - 2 * e_; break;
    }
    wr_ = type_ == 3 ? pr.Largeur : type_ == 4 ? pr.EpaisseurAme : 2 * pr.RayonRaccord + pr.EpaisseurAme;
}

void Verification::noteCisaillement() {
    note_ << "\\T08" << t_[170];
    note_ << "\\T40V\\-pl.Rd\\= = \\D55" << FormaterValeur(Vpl_ / 100, "0.00") << "\\t kN";
    ligne();
    ligne();
    if (Vb_ <= 0)
        note_ << "\\T08" << t_[172] << " ( h\\-w\\= / t\\-w\\= < 72 \\Pe\\p)";
    else
        note_ << "\\T08" << t_[171] << "\\T40V\\-c.Rd\\= = \\D55" << FormaterValeur(Vb_ / 100, "0.00")
              << "\\t kN";
    ligne();
    ligne();
}

// Classes for sagging and for hogging, each from the plastic axis of the
// section without slab loads; the hogging classes are written only where a
// cantilever gives hogging moments.
void Verification::classer() {
    const double zG = p_.PoutreIntegree.CentreGravite;
    const auto axe = [&](double M) {
        return MomentPlastiquePoutreIntegree(type_, p_.Profil, p_.Renfort, p_.PoutreDeRive, wq_, wr_,
                                             0, 0, M, 0, fy_, fyp_);
    };
    const ResultatPlastique plus = axe(Mel_ / 10);
    Mpl_ = plus.Mpl;
    positif_ = ClasserSectionIntegree(type_, p_.Profil, p_.Renfort, zG, fy_, fyp_, plus.zpl, Mel_ / 10);
    noteClasses(positif_, true, false);
    noteMomentResistant();
    const ResultatPlastique moins = axe(-Mel_ / 10);
    negatif_ = ClasserSectionIntegree(type_, p_.Profil, p_.Renfort, zG, fy_, fyp_, moins.zpl, -Mel_ / 10);
    if (console())
        noteClasses(negatif_, false, type_ == 3);
}

void Verification::noteClasses(const ClassesIntegree& k, bool positif, bool avecPlat) {
    note_ << (positif ? "\\T08M\\-Ed\\= > 0 : " : "\\T08M\\-Ed\\= < 0 : ") << "\\T20c / t\\-w\\= = "
          << FormaterValeur(k.ctAme, "0.00") << "\\T35" << t_[162] << " " << FormaterValeur(k.ame, "0")
          << "\\t";
    ligne();
    ligne();
    note_ << "\\T20c / t\\-f\\= = " << FormaterValeur(k.ctSemelle, "0.00") << "\\T35" << t_[163] << " "
          << FormaterValeur(k.semelle, "0") << "\\t";
    ligne();
    ligne();
    if (avecPlat) {
        note_ << "\\T20c / t\\-f\\= = " << FormaterValeur(k.ctPlat, "0.00") << "\\T35" << t_[164] << " "
              << FormaterValeur(k.plat, "0") << "\\t";
        ligne();
        ligne();
    }
    note_ << "\\T20\\G" << t_[161] << " " << FormaterValeur(k.section, "0") << "\\g\\t";
    ligne();
    ligne();
}

// M_pl,Rd with fy / gamma_M0 (the moment without loads scales with the
// strengths), or M_el,Rd of a class-3 section of one steel.
void Verification::noteMomentResistant() {
    if (positif_.section <= 2) {
        note_ << "\\T08" << t_[166] << "\\T40M\\-pl.Rd\\= = \\D55"
              << FormaterValeur(Mpl_ / gM0_ / 10000, "0.00") << "\\t kN.m";
    } else if (positif_.section == 3 && std::abs(fy_ - fyp_) <= 0.01) {
        note_ << "\\T08" << t_[167] << "\\T40M\\-el.Rd\\= = \\D55"
              << FormaterValeur(Mel_ / gM0_ / 10000, "0.00") << "\\t kN.m";
    } else {
        return;
    }
    ligne();
    ligne();
}

void Verification::combinaisonUltime(int rangee) {
    note_ << "\\G" << t_.TexteCombinaison() << " : ";
    DescriptionCombinaison(note_, p_, 1, "ELU", rangee);
    note_ << "\\g";
    ligne();
    ligne();
    for (int j = 1; j <= 3; ++j)
        if (DispositionActive(p_, j) != 0)
            dispositionUltime(rangee, j);
}

void Verification::dispositionUltime(int rangee, int disposition) {
    Results& r = env_.resultats;
    if (plusieursDispositions())
        note_ << t_.TexteDispositionResultats() << " " << FormaterValeur(disposition, "0");
    ReactionsCombinees(p_, r, TypeCombinaison::ELU, rangee, disposition);
    NoteReactions(note_, r, t_[225], t_[203]);

    double Vmax = 0, Mmax = 0, Mmin = 0;
    for (int k = 1; k <= r.NombrePoints; ++k) {
        double V = 0, M = 0;
        EffortsCombines(p_, r, TypeCombinaison::ELU, rangee, disposition, k, V, M);
        if (NettementPlusGrand(std::abs(V), std::abs(Vmax)))
            Vmax = V;
        Mmax = std::max(Mmax, M);
        Mmin = std::min(Mmin, M);
    }
    const bool detail = env_.reglages.OptionsResultats[2] != 0;
    for (int k = 1; k <= r.NombrePoints; ++k) {
        const Point pt = verifierPoint(rangee, disposition, k, Mmax);
        if (s_.rive()) {
            double rive = 0;
            VerificationLocalePoutreRive(s_, wq_, pt.V, pt.M, pt.qR, fy_, gM0_, rive);
            if (rive > maxRive_) {
                maxRive_ = rive;
                xRive_ = pt.x;
            }
        }
        if (type_ <= 5) {
            VerificationSoudurePoutreIntegree(s_, resistanceSoudure_, wq_, wr_, pt.V, pt.qL, pt.qR,
                                              r.GorgeSoudure);
            soudures_.push_back({pt.V, pt.qL, pt.qR});
        }
        maxV_ = ValeurMax(maxV_, pt.rV);
        maxVb_ = ValeurMax(maxVb_, pt.rVb);
        maxM_ = ValeurMax(maxM_, pt.rM);
        maxLocal_ = ValeurMax(maxLocal_, pt.rL);
        if (detail) {
            if (k == 1)
                enteteTableau();
            ligneTableau(pt);
            if (k == r.NombrePoints)
                renvois();
        }
    }
    note_ << "\\T06M\\-Ed,max\\=(+) =\\D23" << FormaterValeur(Mmax / 10000, "0.00") << "\\t kN.m";
    if (-Mmax / 100000 > Mmin)
        note_ << "\\T30M\\-Ed,max\\=(-) =\\D45" << FormaterValeur(Mmin / 10000, "0.00") << "\\t kN.m";
    ligne();
    ligne();
    note_ << "\\T06V\\-Ed,max\\= =\\D23" << FormaterValeur(Vmax / 100, "0.00") << "\\t kN";
    ligne();
    ligne();
}

// Shear with its reduction of the web (EN 1993-1-1 6.2.8, EN 1993-1-5 7.1),
// the local bending of the loaded outstands and the bending resistance.
Verification::Point Verification::verifierPoint(int rangee, int disposition, int k, double Mmax) {
    Results& r = env_.resultats;
    Point pt;
    pt.numero = k;
    pt.x = r.AbscissesPoints[k];
    EffortsCombines(p_, r, TypeCombinaison::ELU, rangee, disposition, k, pt.V, pt.M);
    pt.M = MomentRetenu(pt.M, Mmax);
    // The class and the plastic resistance of the moment's sign, sagging at M = 0.
    pt.classe = FlexionPositive(pt.M) ? positif_.section : negatif_.section;
    if (pt.classe == 4) {
        Message("!", 0, "POUTREINTEGREECLASSE4");
        throw ArretClasse4{};
    }
    const double V = std::abs(pt.V);
    pt.rV = checkedDivide(V, Vpl_);
    const auto reduction = [](double taux, bool inclus) {
        if (taux <= 0.5)
            return 0.0;
        if (inclus ? taux <= 1 : taux < 1)
            return (2 * taux - 1) * (2 * taux - 1);
        return 1.0;
    };
    pt.rho = reduction(pt.rV, false);
    if (Vb_ > 0) {
        pt.rVb = checkedDivide(V, Vb_);
        pt.rho = std::max(pt.rho, reduction(pt.rVb, true));
    }

    const ChargesCotes q = ChargesLineiquesAbscisse(p_, "ELU", pt.x, rangee, disposition);
    pt.qL = std::max(0.0, q.qL);
    pt.qR = std::max(0.0, q.qR);
    // The welds of a GWX plate load its flange with their own forces.
    const ForcesSoudures f = type_ == 3 ? ReactionsSoudures(wq_, p_.Profil.Largeur, pt.qL, pt.qR)
                                        : ForcesSoudures{};
    flexionLocale(pt, pt.qL, f.R1);
    flexionLocale(pt, pt.qR, f.R2);

    pt.elastique = pt.classe == 3;
    if (!pt.elastique) {
        const ResultatPlastique m = MomentPlastiquePoutreIntegree(
            type_, p_.Profil, p_.Renfort, p_.PoutreDeRive, wq_, wr_, pt.qL, pt.qR, pt.M, pt.rho,
            fy_ / gM0_, fyp_ / gM0_);
        if (m.statut == StatutPlastique::BandeCisaillement) {
            pt.elastique = true;  // checked elastically, as a class-3 point
        } else {
            pt.MRd = m.Mpl;
            pt.rM = checkedDivide(std::abs(pt.M), m.Mpl);
        }
    }
    if (pt.elastique) {
        pt.rM = 0;
        VerificationElastiquePoutreIntegree(s_, wq_, wr_, pt.V, pt.M, pt.qL, pt.qR, fy_, fyp_, gM0_,
                                            tableau_, pt.rM);
    }
    return pt;
}

// One side: the plate (types 3 and 4) or the flange (5 and 6) under the slab
// load, and the flange of a GWX under its weld's force.
void Verification::flexionLocale(Point& pt, double q, double qSemelle) const {
    const ProfilAcier& pr = p_.Profil;
    const double c = (wq_ - wr_) / 2;
    const double tp = p_.Renfort.EpaisseurRenfort, tf = pr.EpaisseurSemelle;
    const auto garder = [](double& m, double v) {
        if (std::abs(v) > std::abs(m))
            m = v;
    };
    if (type_ == 3 || type_ == 4) {
        pt.rL = ValeurMax(pt.rL, tauxLocal(q, c, tp, fyp_));
        garder(pt.m2, q * c);
    }
    if (type_ == 3) {
        const double cSemelle = (pr.Largeur - 2 * pr.RayonRaccord - pr.EpaisseurAme) / 2;
        pt.rL = ValeurMax(pt.rL, tauxLocal(qSemelle, cSemelle, tf, fy_));
        garder(pt.m3, qSemelle * cSemelle);
    }
    if (type_ == 5 || type_ == 6) {
        pt.rL = ValeurMax(pt.rL, tauxLocal(q, c, tf, fy_));
        garder(pt.m3, q * c);
    }
}

// m_Ed = q c against m_Rd = (t^2 - tv^2) f / (4 gamma_M0), tv the thickness
// the transverse shear takes. An outstand whose whole thickness goes to shear
// has no bending resistance: its ratio is tv / t.
double Verification::tauxLocal(double q, double c, double t, double f) const {
    const double mEd = q * c;
    const double tv = checkedDivide(std::abs(q) * std::sqrt(3.0) * gM0_, f);
    if (tv >= t)
        return checkedDivide(tv, t);
    const double mRd = (t * t - tv * tv) * 0.25 * f / gM0_;
    return checkedDivide(std::abs(mEd), mRd);
}

void Verification::enteteTableau() {
    const auto colonne = [&](int stop, const char* texte) { note_ << "\\D" << (stop < 10 ? "0" : "") << stop << texte << "\\t"; };
    note_ << "\\G";
    colonne(8, "s");
    colonne(13, "x");
    colonne(18, "Clas.");
    colonne(28, "M\\-Ed\\=");
    colonne(37, "V\\-Ed\\=");
    colonne(47, "M\\-Rd\\=");
    note_ << "\\+(1)\\=";
    colonne(55, "\\PG\\p\\-V\\=");
    colonne(62, "\\PG\\p\\-M\\=");
    if (type_ == 3 || type_ == 4) {
        colonne(71, "M\\-Ed,loc\\=");
        note_ << "\\+(2)\\=";
    }
    if (type_ != 4) {
        colonne(79, "M\\-Ed,loc\\=");
        note_ << "\\+(3)\\=";
    }
    colonne(87, "\\PG\\p\\-M,Loc\\=");
    note_ << "\\g";
    ligne();
    colonne(13, "(m)");
    colonne(28, "(kN.m)");
    colonne(37, "(kN)");
    colonne(47, "(kN.m)");
    if (type_ == 3 || type_ == 4)
        colonne(71, "(kN.m/m)");
    if (type_ != 4)
        colonne(79, "(kN.m/m)");
    note_ << "\\g";
    ligne();
    ligne();
}

void Verification::ligneTableau(const Point& pt) {
    const auto taux = [&](int stop, double v) {
        note_ << "\\D" << stop;
        if (v > 1)
            note_ << "\\G" << FormaterValeur(v, "0.000") << "\\g";
        else
            note_ << FormaterValeur(v, "0.000");
        note_ << "\\t";
    };
    note_ << "\\D08\\G" << FormaterValeur(pt.numero, "0") << "\\g\\t"
          << "\\D13" << FormaterValeur(pt.x / 100, "0.00") << "\\t"
          << "\\D18" << FormaterValeur(pt.elastique ? 3 : pt.classe, "0") << "\\t"
          << "\\D28" << FormaterValeur(pt.M / 10000, "0.00") << "\\t"
          << "\\D37" << FormaterValeur(pt.V / 100, "0.00") << "\\t";
    if (pt.elastique)
        note_ << "\\D47\\+(1)\\=\\t";
    else
        note_ << "\\D47" << FormaterValeur(pt.MRd / 10000, "0.00") << "\\t";
    taux(55, pt.rV);
    taux(62, pt.rM);
    if (type_ == 3 || type_ == 4)
        note_ << "\\D71" << FormaterValeur(pt.m2 / 100, "0.000") << "\\t";
    if (type_ == 3 || type_ == 5)
        note_ << "\\D78" << FormaterValeur(pt.m3 / 100, "0.000") << "\\t";
    if (type_ == 6)
        note_ << "\\D79" << FormaterValeur(pt.m3 / 100, "0.000") << "\\t";
    taux(87, pt.rL);
    ligne();
}

void Verification::renvois() {
    ligne();
    note_ << "\\T08" << t_[189];
    ligne();
    if (positif_.section > 2 || negatif_.section > 2) {
        note_ << "\\T08" << t_[190];
        ligne();
    }
    note_ << "\\T08" << t_[191];
    ligne();
    note_ << "\\T08" << t_[192] << " V\\-Ed\\= > V\\-pl,Rd\\= / 2 ";
    ligne();
    ligne();
    const double tp = p_.Renfort.EpaisseurRenfort, tf = p_.Profil.EpaisseurSemelle;
    if (type_ == 3 || type_ == 4) {
        note_ << "\\T08" << t_[193] << " : M\\-Rd,loc\\= = "
              << FormaterValeur(tp * tp * 0.25 * fyp_ / gM0_ / 100, "0.000") << " kN.m/m";
        ligne();
        ligne();
    }
    if (type_ != 4) {
        note_ << "\\T08" << t_[194] << " : M\\-Rd,loc\\= = "
              << FormaterValeur(tf * tf * 0.25 * fy_ / gM0_ / 100, "0.000") << " kN.m/m";
        ligne();
        ligne();
    }
    ligne();
}

void Verification::ligneTaux(int texte, const char* symbole, double taux, bool& verdict) {
    note_ << "\\T08" << t_[texte] << " : " << "\\T50\\PG\\p\\-" << symbole << "\\= = \\D65"
          << FormaterValeur(taux, "0.000") << "\\t";
    if (taux > 1) {
        note_ << "\\T70\\G> 1.0 !\\g";
        verdict = false;
    } else {
        note_ << "\\T70" << "OK";
    }
    ligne();
}

// The largest weld ratio over every point checked, at the throat a.
double Verification::tauxSoudure(double gorge) const {
    double taux = 0;
    for (const DemandeSoudure& d : soudures_)
        taux = ValeurMax(taux, TauxSoudurePoutreIntegree(s_, resistanceSoudure_, wq_, wr_, d.V, d.qL,
                                                         d.qR, gorge));
    return taux;
}

// What the edge-beam ratio checks: the von Mises stress at the root of the
// web (EN 1993-1-1 6.2.1(5)), where the slab on one side bends the web
// across, at the level and the abscissa of its largest value.
void Verification::noteRive() {
    const std::string lieu = "z =" + FormaterValeur(NiveauRacineAme(s_) * 10, "0.0") + " mm, x =" +
                       FormaterValeur(xRive_ / 100, "0.000") + " m";
    std::string texte;
    try {
        texte = languageText("RIVERACINEAME");
    } catch (const std::exception&) {
        texte.clear();
    }
    texte = texte.empty() ? "RIVERACINEAME : " + lieu : replaceFirst(texte, "$", lieu);
    for (const std::string& morceau : wrapText(texte, CaracteresLigneNote)) {
        note_ << "\\T08\\I" << morceau << "\\i";
        ligne();
    }
}

void Verification::syntheseUltime() {
    note_ << "\\T08\\G" << t_[183] << "\\g";
    ligne();
    ligne();
    // The throat only grows over the run: the weld's ratio is that of every
    // point at the throat the note gives, not at the thinner throat a point
    // was checked with before a later one thickened it.
    if (type_ <= 5)
        maxSoudure_ = tauxSoudure(env_.resultats.GorgeSoudure);
    if (env_.etat.ModeTables != 0) {
        BoundedArray2<double>& taux = env_.resultats.TauxTravail;
        taux(1, 1) = maxM_;
        taux(1, 2) = ValeurMax(maxV_, maxVb_);
        taux(1, 3) = maxLocal_;
        // The design thickens the weld as the load asks, so a weld ratio
        // just below 1 at the throat it reached limits nothing: the weld
        // limits the load where even the thickest throat it can lay no
        // longer holds (the throat the note then gives, with this ratio).
        taux(1, 4) = type_ <= 5 ? tauxSoudure(GorgeMaximaleSoudure(s_, gorgeDepart_)) : 0;
        // The edge-beam check, a ULS check of the summary like the others:
        // the load of a table must satisfy it too (0 for an inner beam).
        taux(1, 7) = maxRive_;
    }
    ligneTaux(184, "MV,Loc", maxLocal_, ultime_);
    ligne();
    ligneTaux(185, "V", maxV_, ultime_);
    ligne();
    if (Vb_ > 0) {
        ligneTaux(186, "Vb", maxVb_, ultime_);
        ligne();
    }
    ligneTaux(187, "M", maxM_, ultime_);
    note_ << "\\T08" << t_[188];
    ligne();
    ligne();
    if (s_.rive()) {
        ligneTaux(195, "W", maxRive_, ultime_);
        noteRive();
        ligne();
    }
    if (type_ <= 5) {
        note_ << "\\T08" << t_[259] << " : " << "\\T50a = \\D60"
              << FormaterValeur(env_.resultats.GorgeSoudure * 10, "0.0") << " mm\\t";
        ligne();
        ligne();
        ligneTaux(196, "S", maxSoudure_, ultime_);
        ligne();
    }
}

}  // namespace integree

IssuePoutreIntegree VerificationPoutreIntegree(EnvironnementPoutreIntegree& env) {
    return integree::Verification(env).executer();
}

}  // namespace zel
