#include "checks/LongitudinalShearNote.h"

#include "core/Flag.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/SlabStiffness.h"

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

void ligne(std::ostream& note, const std::string& texte) { note << texte << FinLigne; }

std::string f2(double valeur) { return FormaterValeur(valeur, "0.00"); }

// A percentage of a depth in cm is an area in cm2 per m of beam.
std::string aire(double profondeur, double pourcentage) {
    return f2(profondeur * pourcentage) + " cm\\+2\\=/m";
}

// The minimum of EN 1992-1-1 9.2.2(5) over the concrete across a-a: the
// depth above the plank, deck or haunch, or the whole solid slab shared by
// its two layers.
void lignesMinimum(std::ostream& note, const ProjectData& p, const Results& r, double hd) {
    const double e = p.EpaisseurDalle;
    const double rho = r.TauxArmaturesMin;
    if (p.TypeDalle != 0) {
        ligne(note, "\\T50A\\-s\\=/s\\-f\\= > " + aire(e - hd, rho));
    } else {
        ligne(note, "\\T50A\\-s,top\\=/s\\-f\\= > " + aire(e, rho / 2));
        ligne(note, "");
        ligne(note, "\\T50A\\-s,bot\\=/s\\-f\\= > " + aire(e, rho / 2));
    }
    ligne(note, "");
}

// The largest requirement of the combinations, continuing the heading line.
void lignesRequises(std::ostream& note, const ProjectData& p, const Results& r, double hd) {
    const double e = p.EpaisseurDalle;
    const double inf = r.TauxArmaturesInfMax;
    const double sup = r.TauxArmaturesSupMax;
    if (p.TypeDalle != 0) {
        ligne(note, "\\T50A\\-s\\=/s\\-f\\=  > " + aire(e - hd, inf) + " (\\Pr\\p\\-w\\= > " +
                        f2(inf) + " %)");
    } else {
        ligne(note, "\\T50A\\-s,top\\=/s\\-f\\= > " + aire(e, sup));
        ligne(note, "");
        ligne(note, "\\T50A\\-s,bot\\=/s\\-f\\= > " + aire(e, inf));
        ligne(note, "\\T50\\Pr\\p\\-w\\= > " + f2(inf + sup) + " %");
    }
    ligne(note, "");
}

// A line of the governing case followed by an empty line.
void ligneCas(std::ostream& note, const std::string& texte) {
    ligne(note, texte);
    ligne(note, "");
}

bool bacContinuTransversal(const ProjectData& p) {
    return p.TypeDalle == 2 && p.OrientationBac != 0 && p.BacInterrompu == FlagFalse;
}

// The governing case of the calculation, with the detailed checks.
void noteCasDeterminant(std::ostream& note, const ProjectData& p, const TextesNote& t,
                        const CisaillementDeterminant& c) {
    ligne(note, "\\E");
    ligne(note, "\\G" + t[276] + "\\g");
    ligne(note, "");

    std::string combinaison = "\\T08" + t[277] + FormaterValeur(c.NumeroCombinaison, "0");
    if (p.Portees[0] > 1e-20 || p.Portees[2] > 1e-20)
        combinaison += " / " + t[278] + FormaterValeur(c.NumeroDisposition, "0");
    ligneCas(note, combinaison);
    if (c.Methode == "PLASTIC")
        ligneCas(note, "\\T08" + t[279]);
    else if (c.Methode == "ELASTIC")
        ligneCas(note, "\\T08" + t[280]);

    ligneCas(note, "\\T08" + t[281] + "\\T50h\\-f\\= = " +
                       FormaterValeur(c.HauteurSurface * 10, "0.0") + " mm");
    ligneCas(note, "\\T08" + t[282] + "\\T50\\PD\\px = " +
                       FormaterValeur(c.LongueurSegment * 10, "0.0") + " mm  [" +
                       Trim(FormaterValeur(c.AbscisseDebut / 100, "0.00")) + " m ; " +
                       FormaterValeur(c.AbscisseFin / 100, "0.00") + " m]");
    ligneCas(note, "\\T08" + t[283] + "\\T50" + c.SurfaceCisaillement);
    if (bacContinuTransversal(p) && c.EffortResistantBac > 0) {
        ligneCas(note, "\\T08" + t[284] + "\\T50A\\-pe\\= = " + f2(c.AirePlaqueBac * 100) +
                           " cm\\+2\\=/m");
        ligneCas(note, "\\T08" + t[285] + "\\T50f\\-yp.d\\= = " + f2(c.ResistanceBac / 10) +
                           " N/mm\\+2\\=");
        // daN/cm is kN/m.
        ligneCas(note, "\\T08" + t[286] + "\\T50A\\-pe\\= f\\-yp,d\\= = " +
                           f2(c.EffortResistantBac) + " kN/m");
    }
    ligneCas(note, "\\T08" + t[287] + "\\T50\\PD\\pF\\-Ed\\= = " + f2(c.EffortDeltaF / 100) +
                       " kN");
    ligneCas(note, "\\T08" + t[288] + "\\T50v\\-Ed\\= = " + f2(c.ContrainteVEd / 10) +
                       " N/mm\\+2\\=");
    ligneCas(note, "\\T08" + t[289] + "\\T50\\Pq\\p\\-f\\= = " +
                       FormaterValeur(c.AngleBielle, "0") + "°");
    ligne(note, "\\T08" + t[290] + " (EN 1992-1-1 §6.2.2(6))");
    ligneCas(note, "\\T50\\Pn\\p = " + f2(c.FacteurNu));
    ligneCas(note, "\\T08" + t[291] +
                       " (EN 1992-1-1 §6.2.4) \\T50v\\-Rd\\= = \\Pn\\p f\\-ck\\= sin\\Pq\\p\\-f\\= "
                       "cos\\Pq\\p\\-f\\= / \\Pg\\p\\-c\\= = " +
                       FormaterValeur(c.ResistanceVRd / 10, "0.000") + " N/mm\\+2\\=");
    ligne(note, "\\T08" + t[292] + "\\T50\\PG\\p\\-Vh\\= = " +
                    FormaterValeur(c.TauxTravailVh, "0.000"));
    ligne(note, "");
    ligne(note, "");
    ligne(note, "\\B050:CISLONGIT");
    ligne(note, "");
}

}  // namespace

std::string ImageDalleCisaillement(const ProjectData& projet) {
    switch (projet.TypeDalle) {
    case 0: return "SECTDALPLEI";
    case 1: return "SECTDALPRED";
    case 2:
        if (projet.OrientationBac == 0)
            return "SECTDALBACL";
        return projet.BacInterrompu != FlagFalse ? "SECTDALBACTI" : "SECTDALBACTC";
    default: return "SECTDALRENFO";
    }
}

void NoteCisaillementLongitudinal(EnvironnementConnexion& env, bool verificationsDetaillees) {
    const ProjectData& p = env.projet;
    const Results& r = env.resultats;
    const TextesNote& t = env.textes;
    std::ostream& note = env.note;
    const double hd = EpaisseurCoucheInferieure(p);

    ligne(note, "\\E");
    ligne(note, "\\G" + t[260] + "\\g");
    ligne(note, "");
    ligne(note, "\\T10" + t[263] + " : \\T50\\Pr\\p\\-w,min\\= = " + f2(r.TauxArmaturesMin) + " %");
    ligne(note, "\\T10(EN 1994-1-1 §6.6.6.3 & EN 1992-1-1 §9.2.2(5))");
    lignesMinimum(note, p, r, hd);
    note << "\\T10" << t[262] << " (EN 1992-1-1 §6.2.4) : ";
    lignesRequises(note, p, r, hd);

    for (int n = 264; n <= 266; ++n)
        ligne(note, "\\T10" + t[n]);
    ligne(note, "");
    ligne(note, "\\B035:" + ImageDalleCisaillement(p));
    ligne(note, "");
    for (int i = 1; i <= 9; ++i)
        ligne(note, "\\T10" + t.TextesCisaillementLongitudinal(i));
    ligne(note, "");

    if (verificationsDetaillees)
        noteCasDeterminant(note, p, t, r.CasCisaillementDeterminant);
}

}  // namespace zel
