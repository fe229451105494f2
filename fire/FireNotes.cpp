#include "fire/FireNotes.h"

#include "checks/NoteLine.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "fire/CommercialHeating.h"
#include "fire/ReductionFactors.h"

namespace zel {

namespace {

// The note writes every number as a Single through FormaterValeur.
std::string F(double x, const char* masque) { return FormaterValeur(static_cast<float>(x), masque); }

// The shortest text of a Single, "." as decimal mark.
std::string C(double x) { return plainText(static_cast<float>(x)); }

// Pieces of a note line: one continued by the next, one ending the line.
struct Lignes {
    std::ostream& note;
    void suite(const std::string& piece) { note << piece; }
    void ligne(const std::string& piece = "") {
        note << piece;
        finLigne(note);
    }
};

std::string marque(double ratio) { return RatioFeuDepasse(ratio) ? "\\T70\\G> 1 !\\g" : "\\T70OK"; }

std::string abscisse(double cm) { return "\\T75(x = " + F(cm / 100, "0.000") + " m)"; }

bool methodeZero(const ParametresFeu& f) { return f.ChoixMethode == 0; }

// The deck remarks belong to a beam that carries a slab on a steel deck (a
// composite beam always has its slab).
bool surBac(const PoutreNoteFeu& p) {
    return (p.TypePoutre == 2 || p.DallePresente != 0) && p.TypeDalle == 2;
}

// A hogging moment acts in fire (the rule of the design moments' lines).
bool momentNegatif(const ResultatsFeu& r) { return r.MEdMoins < -r.MEdPlus / 1000000; }

// The beam carries a protection: found by method 0, or imposed by method 1.
bool protegee(const ParametresFeu& f, double epaisseurTrouvee) {
    if (methodeZero(f))
        return epaisseurTrouvee > 0;
    return f.ChoixMethode == 1 && f.EpaisseurProtection > 0;
}

// A commercial product the catalogue holds no record of, of its kind.
bool produitHorsCatalogue(const ParametresFeu& f, const ProduitsProtection& produits) {
    return f.OrigineMateriau != 0 &&
           produits.LireDureesProduit(f.MateriauProtection, TypeProduitMateriau(f.TypeMateriau))
               .empty();
}

std::string texteEchec(const TextesFeu& t, const MotsNoteFeu& mots, const ParametresFeu& f,
                       const EtatFeu& e, const ProduitsProtection& produits) {
    const bool commercial = f.OrigineMateriau != 0;
    // A product missing from the catalogue fails both early ends of a product
    // (no duration of its data covers the one required, no thickness range):
    // that is the reason to give.
    if ((e.ProduitDureeValide == 0 || e.ProduitEpaisseurValide == 0) &&
        !mots.ProduitHorsCatalogue.empty() && produitHorsCatalogue(f, produits)) {
        std::string texte = mots.ProduitHorsCatalogue;
        const size_t dollar = texte.find('$');
        if (dollar != std::string::npos)
            texte.replace(dollar, 1, "\"" + f.MateriauProtection + "\"");
        return texte;
    }
    if (methodeZero(f)) {
        if (!commercial)
            return t[9];
        if (e.ProduitDureeValide == 0)
            return t[15];
        if (e.ProduitTemperatureValide == 0)
            return t[14];
        if (e.ProduitMassiveteValide == 0)
            return t[16];
        return t[17];
    }
    if (!commercial)
        return t[12];
    if (e.ProduitEpaisseurValide != 0)
        return t[18];
    if (e.ProduitEpaisseurSurMin == 0)
        return t[20];
    return t[19];
}

void enteteAcier(Lignes& l, const TextesFeu& t, const PoutreNoteFeu& p, const EtatFeu& e,
                 const ResultatsFeu& r) {
    const ParametresFeu& f = p.feu;
    if (surBac(p)) {
        l.ligne("\\T08\\I" + (f.ConfigProtection == 0 ? t[24] : t[26]) + "\\i\\t");
        if (f.ConfigProtection == 0)
            l.ligne("\\T08\\I" + t[25] + "\\i\\t");
        l.ligne();
    }
    const std::string k = f.ConfigProtection != 0 ? t[23] : protegee(f, r.EpaisseurTrouvee) ? t[21] : t[22];
    l.suite("\\T08\\G" + t[85] + "\\g");
    l.ligne("\\T55" + F(e.TemperatureCritiqueMin, "0") + " °C\\t");
    if (r.ClasseSection >= 1 && r.ClasseSection <= 3)
        l.ligne("\\T08\\I" + k + ", " + t[89 + r.ClasseSection] + "\\i\\=\\t");
    else if (r.ClasseSection == 4)
        l.ligne("\\T08\\I" + k + ", " + t[93] + ", " + t[94] + "\\i\\=\\t");
    l.ligne();
}

// A generic material by its name in the note's language.
std::string nomMateriau(const TextesFeu& t, const ParametresFeu& f) {
    return f.OrigineMateriau == 0 ? t.NomsMateriaux.affiche(f.MateriauProtection) : f.MateriauProtection;
}

std::string partieFabricant(const ParametresFeu& f) {
    return !f.FabricantProtection.empty() && f.OrigineMateriau == 1 ? " - " + f.FabricantProtection + ")" : ")";
}

// The remark of a composite beam on a deck exposed on three faces.
void remarqueTroisFaces(Lignes& l, const TextesFeu& t, const PoutreNoteFeu& p) {
    if (p.TypePoutre == 2 && surBac(p) && p.feu.ConfigProtection == 0) {
        l.ligne();
        l.ligne("\\T08\\I" + t[63] + "\\i");
    }
}

// The protection and the duration; returns k_sh, 1 once a protection is printed.
double protection(Lignes& l, const TextesFeu& t, const PoutreNoteFeu& p, const EtatFeu& e,
                  const ResultatsFeu& r) {
    const ParametresFeu& f = p.feu;
    double ksh = r.ksh;
    if (methodeZero(f)) {
        l.suite("\\T08\\G" + t[7] + " " + TrimField(f.DureeExigee) + "\\g");
        if (r.EpaisseurTrouvee > 0.00001) {
            l.ligne(f.TypeMateriau == 1 ? F(r.EpaisseurTrouvee * 1000, "0") + " \\Pm\\pm\\t"
                                        : F(r.EpaisseurTrouvee, "0.0") + " mm\\t");
            l.suite("\\T08(" + nomMateriau(t, f));
            l.ligne(partieFabricant(f));
            remarqueTroisFaces(l, t, p);
            l.ligne();
            ksh = 1.0;
        } else {
            l.ligne("\\T55" + t[8]);
            l.ligne();
        }
        return ksh;
    }
    // Method 2 is bare steel: a thickness still stored is no protection.
    if (protegee(f, r.EpaisseurTrouvee)) {
        l.suite("\\T08\\G" + t[10] + "\\g (" + nomMateriau(t, f));
        l.ligne(partieFabricant(f));
        l.ligne(f.TypeMateriau == 1 ? "\\T55" + F(f.EpaisseurProtection, "0") + " \\Pm\\p m"
                                    : "\\T55" + F(f.EpaisseurProtection, "0.0") + " mm");
        remarqueTroisFaces(l, t, p);
        l.ligne();
        ksh = 1.0;
    }
    l.suite("\\T08\\G" + t[11] + "\\g");
    if (p.TypePoutre == 1)
        l.ligne("\\T55" + F(r.Duree, "0") + " " + t.TexteMinutes() + " \\g (" + "\\g \\Pq\\p \\-a\\= = " +
                F(e.TemperatureAcierFeu, "0") + " °C)" + "\\t\\g");
    else
        l.ligne("\\T55" + F(r.Duree, "0") + " " + t.TexteMinutes() + " \\g");
    l.ligne();
    return ksh;
}

void temperaturesMixte(Lignes& l, const TextesFeu& t, const PoutreNoteFeu& p, const EtatFeu& e,
                       const ResultatsFeu& r, double ksh) {
    l.suite("\\D30\\G" + t[29] + " (m\\+-1\\=)\\t" + "\\D45" + t[31] + " (°C)\\t");
    l.suite(" " + t[32] + " " + F(r.Duree, "0") + " " + t.TexteMinutes() + "\\t");
    l.ligne("\\D60" + t[89] + "\\g");
    if (protegee(p.feu, r.EpaisseurTrouvee) && p.feu.TypeMateriau == 2) {
        // A board: the box's section factor of the last heating.
        l.suite("\\T08" + t[45]);
        l.suite("\\D30" + F(e.FacteurMassivete, "0") + "\\t");
        l.suite("\\D45" + F(e.TemperaturesPartiesFeu[0], "0") + "\\t");
        l.ligne("\\D60" + F(e.ReductionsPartiesFeu[0], "0.000"));
    } else {
        for (int i = 1; i <= 3; ++i) {
            l.suite("\\T08" + t[33 + i] + "\\t");
            l.suite("\\D30" + F(e.MassivetesPartiesFeu[i], "0") + "\\t");
            l.suite("\\D45" + F(e.TemperaturesPartiesFeu[i - 1], "0") + "\\t");
            l.ligne("\\D60" + F(e.ReductionsPartiesFeu[i - 1], "0.000") + "\\t");
        }
    }
    l.ligne();
    l.ligne("\\T08k\\-sh\\=" + std::string(" = ") + F(ksh, "0.00"));
}

void rangee(Lignes& l, const std::string& duree, const std::string& temperature) {
    l.suite("\\D15" + duree + "\\t");
    l.ligne("\\D30" + temperature + "\\t");
    l.ligne();
}

void temperaturesAcier(Lignes& l, const TextesFeu& t, const MotsNoteFeu& mots, const PoutreNoteFeu& p,
                       const EtatFeu& e, const ProduitsProtection& produits, const ResultatsFeu& r,
                       double ksh) {
    const ParametresFeu& f = p.feu;
    l.ligne("\\T08" + t[29] + " = " + F(r.Massivite, "0") + " m\\+-1\\=");
    l.ligne();
    l.ligne("\\T08k\\-sh\\=" + std::string(" = ") + F(ksh, "0.00"));
    l.ligne();
    l.ligne("\\D15\\G" + mots.Temps + "\\t \\D30" + t[31] + " (°C)\\t\\g");
    l.ligne();
    if (r.Duree < 15)
        return rangee(l, F(r.Duree, "0"), F(e.TemperatureAcierFeu, "0"));
    // A bare run (no coat applied, whatever product is named) keeps its class
    // temperatures at the seven standard durations, not the product's.
    if (f.OrigineMateriau == 0 || !protegee(f, r.EpaisseurTrouvee)) {
        const char* durees[] = {"15", "30", "60", "90", "120", "180", "240"};
        for (int i = 1; i <= 7 && e.TemperaturesClassesFeu[i - 1] > 0; ++i)
            rangee(l, durees[i - 1], F(e.TemperaturesClassesFeu[i - 1], "0"));
        return;
    }
    // The product's durations, read with the kind the heating read its tables with.
    const BoundedArray<int> durees =
        produits.LireDureesProduit(f.MateriauProtection, TypeProduitMateriau(f.TypeMateriau));
    for (int i = 1; i <= durees.size() && i <= 7; ++i) {
        const int d = durees[durees.lower() + i - 1];
        if (d > r.Duree)
            break;
        const double theta = e.TemperaturesClassesFeu[i - 1];
        if (theta <= 0)
            continue;
        rangee(l, std::to_string(d), (e.ClassesHorsTableProduit[i - 1] > 0 ? "< " : "") + F(theta, "0"));
    }
}

void facteursReduction(Lignes& l, const PoutreNoteFeu& p, const EtatFeu& e, const ResultatsFeu& r) {
    l.ligne();
    l.ligne();
    if (p.TypePoutre != 1)
        return;
    if (r.ClasseSection <= 3 && r.ClasseSection >= 0) {
        l.ligne("\\T08\\Pk\\p\\-1\\= =\\D23" + F(e.Kappa1Feu, "0.00") + "\\t ");
        l.ligne();
        l.ligne("\\T08\\Pk\\p\\-2\\= =\\D23" + F(e.Kappa2Feu, "0.00") + "\\t ");
        l.ligne();
        l.ligne("\\T08k\\-y,\\Pq\\p\\= =\\D23" + F(e.ReductionsPartiesFeu[0], "0.000") + "\\t ");
    } else if (r.ClasseSection == 4) {
        l.ligne("\\T08k\\-p0.2,\\Pq\\p\\= =\\D23" + F(e.ReductionsPartiesFeu[0], "0.000") + "\\t ");
    }
    if (p.MaintienContinu == 0) {
        l.ligne();
        const double kE = FacteurReductionFeu(Reduction::ModuleElastique, e.TemperatureAcierFeu);
        l.ligne("\\T08k\\-E,\\Pq\\p\\= =\\D23" + F(kE, "0.000") + "\\t ");
    }
    l.ligne();
}

void resistances(Lignes& l, const PoutreNoteFeu& p, const ResultatsFeu& r) {
    const bool negatif = momentNegatif(r);
    if (r.MEdPlus > 0 || !negatif)
        l.suite("\\T08M\\-fi,Rd,max\\=(+) =\\D23" + F(r.MRdPlus / 1000, "0.00") + "\\t kN.m");
    // The hogging resistance is printed with the abscissa of the shear ratio.
    if (negatif && r.MRdMoins < -r.MRdPlus / 1000000)
        l.ligne("\\T30M\\-fi,Rd,max\\=(-) =\\D45" + F(r.MRdMoins / 1000, "0.00") + "\\t kN.m" + " (x = " +
                F(r.xV / 100, "0.000") + " m);");
    l.suite("\\T55\\PG\\p\\-M,fi\\= =\\D66" + F(r.GammaM, "0.000") + "\\t");
    l.suite(marque(r.GammaM));
    l.ligne(abscisse(r.xM));
    l.ligne();
    l.suite("\\T08V\\-fi,Rd,max\\= =\\D23" + F(r.VRd / 1000, "0.00") + "\\t\\g kN");
    l.suite("\\T55\\PG\\p\\-V,fi\\= =\\D66" + F(r.GammaV, "0.000") + "\\t");
    l.suite(marque(r.GammaV));
    l.ligne(abscisse(r.xV));
    l.ligne();
    l.suite("\\T55\\PG\\p\\-MV,fi\\= =\\D66" + F(r.GammaMV, "0.000") + "\\t");
    l.suite(marque(r.GammaMV));
    if (negatif && r.MVRdMoins < -r.MVRdPlus)
        l.suite("\\T08M\\-V,fi,Rd,max\\=(-) =\\D23" + F(r.MVRdMoins / 1000, "0.00") + "\\t kN.m");
    l.ligne(abscisse(r.xMV));
    l.ligne();
    if (p.TypePoutre == 1 && p.MaintienContinu == 0) {
        l.suite("\\T08M\\-b,fi,Rd\\= =\\D23" + F(r.MbRd / 1000, "0.00") + "\\t kN.m");
        l.suite("\\T55\\PG\\p\\-fi,LT\\= =\\D66" + F(r.GammaLT, "0.000") + "\\t");
        l.ligne(RatioFeuDepasse(r.GammaLT) ? "\\G\\T70> 1 !\\g" : "\\T70OK");
        l.ligne();
    }
    l.ligne();
}

}  // namespace

bool RatioFeuDepasse(double ratio) { return static_cast<float>(ratio) > 1.0001f; }

PoutreNoteFeu PoutreNoteFeuProjet(const ProjectData& projet, const ParametresFeu& feu) {
    return {projet.TypePoutre,      projet.TypeDalle,     projet.OrientationBac,
            projet.MaintienContinu, projet.DallePresente, feu};
}

// message keys: NOTEFEUTEMPS NOTEFEUMINUTE PRODUITHORSCATALOGUE NOTEFEUSOUDURE NOTEFEUCRITERE
MotsNoteFeu LireMotsNoteFeu() {
    // The fire texts were read from the same file just before: a word missing
    // here leaves its place empty, as a missing text does.
    const auto lire = [](const char* cle) {
        try {
            return languageText(cle);
        } catch (const RuntimeError&) {
            return std::string();
        }
    };
    return {lire("NOTEFEUTEMPS"), lire("NOTEFEUMINUTE"), lire("PRODUITHORSCATALOGUE"),
            lire("NOTEFEUSOUDURE"), lire("NOTEFEUCRITERE")};
}

void NoteResultatsFeu(std::ostream& note, const TextesFeu& t, const MotsNoteFeu& mots,
                      const PoutreNoteFeu& poutre, const EtatFeu& etat,
                      const ProduitsProtection& produits, const ResultatsFeu& r) {
    Lignes l{note};
    const ParametresFeu& f = poutre.feu;
    if (r.Echec != 0) {
        l.ligne("\\T08\\G" + texteEchec(t, mots, f, etat, produits) + "\\g");
        l.ligne();
        l.ligne();
        return;
    }
    if (poutre.TypePoutre == 1)
        enteteAcier(l, t, poutre, etat, r);
    const bool sansProtection = (f.ChoixMethode == 0 && r.EpaisseurTrouvee <= 0) ||
                                (f.ChoixMethode == 1 && f.EpaisseurProtection <= 0);
    if (sansProtection && poutre.TypePoutre == 2 && surBac(poutre) && poutre.OrientationBac == 1) {
        l.suite(f.ChoixMethode == 1 ? "\\T08\\G" + t[87] + "\\g"
                                    : "\\T08\\G" + t[87] + "\\g (\\I" + t[88] + "\\i)");
        l.ligne("\\T55" + F(f.ConfigProtection == 0 ? 3 : 4, "0") + "\\t");
        l.ligne();
    }
    const double ksh = protection(l, t, poutre, etat, r);
    l.ligne("\\T08\\G" + t[30] + "\\g");
    l.ligne();
    if (poutre.TypePoutre == 2)
        temperaturesMixte(l, t, poutre, etat, r, ksh);
    else
        temperaturesAcier(l, t, mots, poutre, etat, produits, r, ksh);
    facteursReduction(l, poutre, etat, r);
    resistances(l, poutre, r);
}

void NoteResultatsFeuEnrobee(std::ostream& note, const TextesFeu& t, const std::string& dureeExigee,
                             double GammaM, double xM, double GammaV, double xV, int Verdict,
                             double MdPlus, double MdMoins, double Vd, double MRdPlus,
                             double MRdMoins, double VRd) {
    Lignes l{note};
    l.ligne();
    l.ligne();
    const bool negatif = MdMoins < -MdPlus / 10000;
    l.suite("\\T08M\\-fi,d,max\\=(+) =\\D23" + F(MdPlus / 10000, "0.00") + "\\t kN.m");
    if (negatif)
        l.suite("\\T30M\\-fi,d,max\\=(-) =\\D45" + F(MdMoins / 10000, "0.00") + "\\t kN.m");
    l.suite("\\T55\\PG\\p\\-M,fi\\= =\\D66" + F(GammaM, "0.000") + "\\t");
    l.suite(marque(GammaM));
    l.ligne(abscisse(xM));
    l.ligne();
    l.suite("\\T08M\\-fi,Rd,max\\=(+) =\\D23" + F(MRdPlus / 1000, "0.00") + "\\t kN.m");
    if (negatif)
        l.suite("\\T30M\\-fi,Rd,max\\=(-) =\\D45" + F(MRdMoins / 1000, "0.00") + "\\t kN.m");
    l.ligne();
    l.ligne();
    l.ligne("\\g");
    l.suite("\\T08V\\-fi,d,max\\= =\\D23" + F(Vd / 100, "0.00") + "\\t kN");
    l.suite("\\T55\\PG\\p\\-V,fi\\= =\\D66" + F(GammaV, "0.000") + "\\t");
    l.suite(marque(GammaV));
    l.ligne(abscisse(xV));
    l.ligne();
    l.ligne("\\T08V\\-fi,Rd,max\\= =\\D23" + F(VRd / 1000, "0.00") + "\\t\\g kN");
    l.ligne();
    l.ligne();
    l.suite("\\T08\\G" + (Verdict != 0 ? t[27] : t[28]) + " (" + dureeExigee + ")" + "\\t");
    l.ligne("\\g");
    l.ligne();
    l.ligne();
}

void NoteTitreFeu(std::ostream& note, const TextesFeu& t) {
    note << "\\E";
    finLigne(note);
    finLigne(note);
    note << "\\C50\\G\\L" << t.TitreCalculFeu() << "\\l\\g\\t";
    finLigne(note);
    finLigne(note);
}

void NoteSyntheseFeu(std::ostream& note, const TextesFeu& t, const PoutreSyntheseFeu& poutre,
                     const SyntheseFeu& s) {
    Lignes l{note};
    const ParametresFeu& f = poutre.feu;
    std::string h[4] = {t[64], t[65], t[66], t[67]};
    if (!poutre.Enrobee) {
        for (int k = 0; k < 3; ++k)
            h[k] += " (";
        if (poutre.TypePoutre >= 3) {
            for (int k = 0; k < 3; ++k)
                h[k] += t[71] + " " + C(DureeRequiseFeu(f)) + " min)";  // the text holds its colon
        } else {
            h[3] = t[67] + " (";
            const double durees[] = {s.DureeM, s.DureeV, s.DureeMV, s.DureeLT};
            const double epaisseurs[] = {s.EpaisseurM, s.EpaisseurV, s.EpaisseurMV, s.EpaisseurLT};
            for (int k = 0; k < 4; ++k) {
                if (f.ChoixMethode != 0)
                    h[k] += C(durees[k]) + " min " + t[70] + ")";
                else if (s.EpaisseurM <= 0)
                    h[k] += t[69] + ")";
                else
                    h[k] += (f.TypeMateriau == 1     ? F(epaisseurs[k], "0.000")
                             : f.OrigineMateriau == 0 ? C(epaisseurs[k])
                                                      : Trim(F(epaisseurs[k], "0.0"))) +
                            " mm " + t[68] + ")";
            }
        }
    }
    // A slim-floor heading holds the required duration alone, which leaves
    // room for its ratio at the ratios' tab: each ratio stands on its line.
    const bool surLaLigne = poutre.TypePoutre >= 3 && !poutre.Enrobee;
    const auto bloc = [&l, surLaLigne](const std::string& titre, const char* etiquette, double ratio) {
        if (surLaLigne)
            l.suite("\\G" + titre);
        else
            l.ligne("\\G" + titre);
        l.suite(etiquette + F(ratio, "0.000") + "\\t");
        l.ligne(RatioFeuDepasse(ratio) ? "\\T72> 1 !\\g" : "\\g");
        l.ligne();
    };
    l.ligne();
    bloc(h[0], "\\T55\\PG\\p\\-M,fi,max\\= = \\D70", s.GammaM);
    bloc(h[1], "\\T55\\PG\\p\\-V,fi,max\\= = \\D70", s.GammaV);
    if (poutre.Enrobee)
        return;
    bloc(h[2], "\\T55\\PG\\p\\-MV,fi,max\\= = \\D70", s.GammaMV);
    if (static_cast<float>(s.GammaLT) > 0.01f)
        bloc(h[3], "\\T55\\PG\\p\\-LT,fi,max\\= = \\D70", s.GammaLT);
}

namespace {

// The plate welds in fire: the force per metre one weld carries against its
// resistance at the weld's temperature with the throat kept (EN 1993-1-2
// Annex D, EN 1993-1-8 4.5.3.3).
void ligneSoudure(Lignes& l, const MotsNoteFeu& mots, const ResultatsFeuIntegree& r) {
    const SoudureFeuVerifiee& s = r.Soudure;
    l.ligne("\\T08" + mots.Soudure + " (a =" + F(r.Gorge * 10, "0.0") + " mm)");
    l.ligne();
    l.suite("\\T08F\\-w,fi,Ed\\= =\\D23" + F(s.Demande / 1000, "0.00") + "\\t kN/m");
    l.suite("\\T30F\\-w,fi,Rd\\= =\\D45" + F(s.Resistance / 1000, "0.00") + "\\t kN/m");
    l.suite("\\T55\\PG\\p\\-S,fi\\= =\\D66" + F(s.Ratio, "0.000") + "\\t");
    l.ligne(marque(s.Ratio));
    l.ligne();
}

// The check that fails and ends the fire resistance, with its ratio and the
// time it fails at.
void ligneEchec(Lignes& l, const TextesFeu& t, const MotsNoteFeu& mots, const EchecFeu& e) {
    std::string nom, symbole;
    switch (e.Critere) {
    case CritereFeu::Aucun: return;
    case CritereFeu::Flexion: nom = t[64], symbole = "M"; break;
    case CritereFeu::Cisaillement: nom = t[65], symbole = "V"; break;
    case CritereFeu::FlexionCisaillement: nom = t[66], symbole = "MV"; break;
    case CritereFeu::Soudure: nom = mots.Soudure, symbole = "S"; break;
    }
    const std::string unite = e.Minutes < 2 ? mots.Minute : t.TexteMinutes();
    const std::string quoi = nom + ", \\PG\\p\\-" + symbole + ",fi\\= =" + F(e.Ratio, "0.000") + " " +
                             t[32] + F(e.Minutes, "0") + " " + unite;
    l.ligne("\\T08" + replaceFirst(mots.Critere, "$", quoi));
    l.ligne();
}

}  // namespace

void EcrireResultatsFeu(std::ostream& note, const TextesFeu& t, const MotsNoteFeu& mots,
                        int typePoutre, const ParametresFeu& feu, const EtatThermiqueFeu& thermique,
                        const ResultatsFeuIntegree& r) {
    if (typePoutre < 3 || typePoutre > 6)
        raiseError(ErrorNumber::InvalidCall, "TypePoutre");
    Lignes l{note};
    const std::string u = r.Genre != 0 && r.Duree < 2 ? mots.Minute : t.TexteMinutes();
    l.ligne("\\T08\\G\\L" + (r.Genre == 0 ? t[62] : t[61]) + "\\l\\g");
    l.ligne();
    l.suite("\\G\\T08" + t[30]);
    l.suite("\\D55" + t[31] + " (°C)\\t");
    const std::string classe = TrimField(feu.DureeExigee);
    if (r.Genre == 0)
        l.ligne(" " + t[32] + " " + (classe.empty() ? "" : classe.substr(1)) + " " + u);
    else
        l.ligne(" " + t[32] + " " + F(r.Duree, "0") + " " + u);
    l.ligne("\\g");
    l.ligne();
    // Labels of the section points 6 down to 1, by beam type 3 to 6.
    static const int etiquettes[6][4] = {{46, 46, 47, 46}, {48, 48, 49, 48}, {50, 50, 51, 50},
                                         {52, 52, 52, 52}, {53, 54, 53, 53}, {56, 56, 55, 55}};
    for (int rang = 0; rang < 6; ++rang) {
        l.suite("\\T08" + t[etiquettes[rang][typePoutre - 3]]);
        l.ligne("\\D55" + F(thermique.TemperaturesSection[6 - rang], "0") + "\\t");
    }
    l.ligne();
    l.ligne("\\T08\\I" + t[57] + "\\i");
    l.ligne();
    if (typePoutre == 3 || typePoutre == 4) {
        l.ligne("\\T08" + t[40] + F(thermique.TemperatureSoudure, "0") + "\\t °C");
        l.ligne();
    }
    if (thermique.ArmaturesIncendie != 0) {
        l.ligne("\\T08" + t[41] + F(thermique.TemperatureArmatures, "0") + "\\t °C");
        l.ligne();
    }
    l.suite("\\T08M\\-fi,Rd,max\\=(+) =\\D23" + F(r.MRdPlus / 1000, "0.00") + "\\t kN.m");
    if (r.MMoins < -r.MPlus / 10000)
        l.ligne("\\T30M\\-fi,Rd,max\\=(-) =\\D45" + F(r.MRdMoins / 1000, "0.00") + "\\t kN.m");
    l.suite("\\T55\\PG\\p\\-M,fi\\= =\\D66" + F(r.GammaM, "0.000") + "\\t");
    l.suite(marque(r.GammaM));
    l.ligne(abscisse(r.xM));
    l.ligne();
    l.suite("\\T08V\\-fi,Rd,max\\= =\\D23" + F(r.VRd / 1000, "0.00") + "\\t\\g kN");
    l.suite("\\T55\\PG\\p\\-V,fi\\= =\\D66" + F(r.GammaV, "0.000") + "\\t");
    l.suite(RatioFeuDepasse(r.GammaV) ? "\\G\\T70> 1 !\\g" : "\\T70OK");
    l.ligne(abscisse(r.xV));
    l.ligne();
    l.suite("\\T08M\\-V,fi,Rd\\=(+) =\\D23" + F(r.MVRd / 1000, "0.00") + "\\t kN.m" + " (x = " +
            F(r.xV / 100, "0.000") + " m)");
    l.suite("\\T55\\PG\\p\\-MV,fi\\= =\\D66" + F(r.GammaMV, "0.000") + "\\t");
    l.suite(marque(r.GammaMV));
    l.ligne(abscisse(r.xMV));
    l.ligne();
    if (r.Soudure.Verifiee)
        ligneSoudure(l, mots, r);
    if (r.Genre == 0) {
        l.ligne("\\T08\\G" + (r.Verdict != 0 ? t[27] : t[28]) + "\\g (" + classe + ")\\t");
        l.ligne();
        ligneEchec(l, t, mots, r.Echec);
        if (r.Verdict != 0 && typePoutre != 6) {
            l.ligne("\\T08\\G" + t[42] + "\\g" + F(r.Gorge * 10, "0.0") + "\\t mm");
            l.ligne();
        }
    } else {
        l.suite("\\T08\\G" + t[11] + " :\\g");
        if (r.Duree >= 240)
            l.suite(" > ");
        const double requise = DureeRequiseFeu(feu);
        if (r.Genre == 2 && requise > r.Duree) {
            l.suite(F(r.Duree, "0") + " " + u);
            l.ligne(" < " + F(requise, "0") + " " + t.TexteMinutes());
        } else {
            l.ligne(F(r.Duree, "0") + " " + u);
        }
        l.ligne();
        ligneEchec(l, t, mots, r.Echec);
    }
    l.ligne();
}

}  // namespace zel
