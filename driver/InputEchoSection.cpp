// Input echo of the steel section: the rolled section with its plate and the
// bars of a partial encasement (types 1 and 2), or the section of a slim-floor
// beam (types 3 to 6).
#include "driver/InputEcho.h"

#include "core/Messages.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "driver/InputEchoLines.h"

#include <algorithm>

namespace zel {

using echo::f;
using echo::ligne;

namespace {

// A dimension in mm, with one decimal, right-aligned at 45 %.
std::string mm(double cm) { return f(cm * 10, "0.0") + "\\t mm"; }

// The left column of the property tables: h (or h_Te), b_f, t_w, t_f, r.
void ligneDimension(std::ostream& note, const char* symbole, const std::string& valeur) {
    note << "\\T35" << symbole << " \\T38=\\D45" << valeur;
}

void tableProfil(std::ostream& note, const ProfilAcier& s) {
    auto droite = [&](const char* symbole, double valeur, const char* unite) {
        ligne(note, std::string("\\T70") + symbole + " \\T74=\\D85" + f(valeur, "0.00") + "\\t " +
                        unite);
    };
    ligneDimension(note, "h\\-t\\=", mm(s.Hauteur));
    droite("A", s.Aire, "cm\\+2\\=");
    ligneDimension(note, "b\\-f\\=", mm(s.Largeur));
    droite("A\\-v\\=", s.AireCisaillement, "cm\\+2\\=");
    ligneDimension(note, "t\\-w\\=", mm(s.EpaisseurAme));
    droite("I\\-y\\=", s.InertieY, "cm\\+4\\=");
    ligneDimension(note, "t\\-f\\=", mm(s.EpaisseurSemelle));
    droite("I\\-z\\=", s.InertieZ, "cm\\+4\\=");
    ligneDimension(note, "r", mm(s.RayonRaccord));
    droite("I\\-t\\=", s.InertieTorsion, "cm\\+4\\=");
    droite("I\\-w\\=", s.InertieGauchissement, "cm\\+6\\=");
    // The elastic modulus at the bottom fibre.
    droite("W\\-el.y\\=", s.ModuleElastiqueInf, "cm\\+3\\=");
    droite("W\\-pl.y\\=", s.ModulePlastiqueY, "cm\\+3\\=");
    ligne(note);
}

void notePlat(std::ostream& note, const TextesNote& t, const PlatRenfort& plat) {
    ligne(note, t[49] + " (" + TrimField(plat.NuanceRenfort) + ")\\T35" + t[50] + " : L\\-r\\= = " +
                    f(plat.LongueurRenfort / 100, "0.00") + " m");
    ligne(note, "\\T35b\\-r\\= \\T38=\\D45" + mm(plat.LargeurRenfort));
    ligne(note, "\\T35t\\-r\\= \\T38=\\D45" + mm(plat.EpaisseurRenfort));
    ligne(note);
}

// One layer of bars of the encasement: diameters by position (0 exterior,
// 1 interior, 2 central) and, for the bottom layer, the bar counts.
struct LitArmatures {
    const std::string& titre;
    const BoundedArray<double>& diametres;
    const BoundedArray<int>* nombres;  // bottom layer only
};

enum class Lit { Superieur, Intermediaire, Inferieur };

double plusGrosDiametre(const BoundedArray<double>& d) { return std::max({d[0], d[1], d[2], 0.0}); }

// Height of the layer above the bottom fibre of the profile.
double hauteurLit(Lit lit, double dmax, const ProfilAcier& s, const ArmaturesEnrobage& a) {
    switch (lit) {
    case Lit::Superieur:
        return s.Hauteur - a.EnrobageSemelles - a.DiametreCadres - dmax / 2;
    case Lit::Intermediaire:
        return a.PositionLitIntermediaire;
    case Lit::Inferieur:
        break;
    }
    return dmax / 2 + a.EnrobageSemelles + a.DiametreCadres;
}

void noteLit(std::ostream& note, const TextesNote& t, Lit lit, const LitArmatures& l,
             const ProfilAcier& s, const ArmaturesEnrobage& a) {
    const BoundedArray<double>& d = l.diametres;
    if (!(d[0] > 0 || d[1] > 0 || d[2] > 0))
        return;
    // Positions in the order 0, 2, 1 at the tabs 35, 55 and 75.
    struct Place {
        int position;
        const char* tab;
        int texte;
    };
    constexpr Place places[] = {{0, "\\T35", 58}, {2, "\\T55", 59}, {1, "\\T75", 60}};
    note << "\\T20" << l.titre;
    for (const Place& p : places)
        if (d[p.position] > 0)
            note << p.tab << t[p.texte];
    ligne(note);
    note << "\\T20(z = " << f(hauteurLit(lit, plusGrosDiametre(d), s, a) * 10, "0") << " mm)";
    for (const Place& p : places) {
        if (!(d[p.position] > 0))
            continue;
        note << p.tab << "d = " << f(d[p.position] * 10, "0") << " mm";
        if (l.nombres && (*l.nombres)[p.position] > 1)
            note << " x " << f((*l.nombres)[p.position], "0");
    }
    ligne(note);
    ligne(note);
}

void noteEnrobage(std::ostream& note, const TextesNote& t, const ProfilAcier& s,
                  const ArmaturesEnrobage& a) {
    ligne(note, "\\G\\L" + t[51] + "\\g\\l");
    ligne(note);
    ligne(note, "\\T20" + t[52] + " = " + f(a.EnrobageParement * 10, "0") + " mm");
    ligne(note, "\\T20" + t[53] + " = " + f(a.EnrobageSemelles * 10, "0") + " mm");
    ligne(note);
    ligne(note, "\\T20" + t[54] + "\\T35d = " + f(a.DiametreCadres * 10, "0") + " mm");
    ligne(note);
    noteLit(note, t, Lit::Superieur, {t[55], a.DiametresLitSuperieur, nullptr}, s, a);
    noteLit(note, t, Lit::Intermediaire, {t[56], a.DiametresLitIntermediaire, nullptr}, s, a);
    noteLit(note, t, Lit::Inferieur, {t[57], a.DiametresLitInferieur, &a.NombresLitInferieur}, s,
            a);
    ligne(note, "\\T20\\I" + t[61] + "\\i");
    ligne(note);
    ligne(note);
}

const char* nomTypeIntegre(int typePoutre) {
    switch (typePoutre) {
    case 3: return "GWX";
    case 4: return "KZT-A";
    case 5: return "KZT-B";
    default: return "YLM";
    }
}

// message keys: SEMELLESUPERIEUREYLM
std::string libelleSemelleSuperieure() {
    return languageText("SEMELLESUPERIEUREYLM");
}

void tableIntegree(std::ostream& note, const ProjectData& p) {
    const ProfilAcier& s = p.Profil;
    const SectionIntegree& i = p.PoutreIntegree;
    auto droite = [&](const char* symbole, const std::string& valeur) {
        ligne(note, std::string("\\T60") + symbole + " \\T70=\\D80" + valeur);
    };
    auto cm = [](double valeur, const char* unite) {
        return f(valeur, "0.00") + "\\t " + unite;
    };
    // The KZT beams are T sections: their height is that of the T.
    if (p.TypePoutre == 4 || p.TypePoutre == 5)
        ligneDimension(note, "h\\-Te\\=", mm(s.HauteurTe));
    else
        ligneDimension(note, "h", mm(s.Hauteur));
    droite("A", cm(i.Aire, "cm\\+2\\="));
    ligneDimension(note, "b\\-f\\=", mm(s.Largeur));
    droite("A\\-v\\=", cm(i.AireCisaillement, "cm\\+2\\="));
    ligneDimension(note, "t\\-w\\=", mm(s.EpaisseurAme));
    droite("z\\-G\\=", mm(i.CentreGravite));
    ligneDimension(note, "t\\-f\\=", mm(s.EpaisseurSemelle));
    droite("I\\-y\\=", cm(i.InertieY, "cm\\+4\\="));
    ligneDimension(note, "r", mm(s.RayonRaccord));
    droite("W\\-el.y.top\\=", cm(i.ModuleElastiqueSup, "cm\\+3\\="));
    droite("W\\-el.y.bot\\=", cm(i.ModuleElastiqueInf, "cm\\+3\\="));
    droite("W\\-pl.y\\=", cm(i.ModulePlastiqueY, "cm\\+3\\="));
    ligne(note);
}

}  // namespace

void NoteProfil(std::ostream& note, const TextesNote& t, const ProjectData& p, int modeExpert) {
    if (echo::poutreIntegree(p.TypePoutre)) {
        NoteProfilIntegre(note, t, p);
        return;
    }
    const ProfilAcier& s = p.Profil;
    note << "\\G\\L" << t[40] << "\\l\\T35" << s.Nom;
    // Imposed strengths have no grade to show.
    if (!(modeExpert != 0 && s.ValeursImposees != 0))
        note << "  -  " << s.Nuance << " " << s.Qualite << "\\g";
    if (p.Renfort.RenfortPresent != 0)
        note << "\\D90" << t[47] << "\\t";
    ligne(note);
    ligne(note);
    tableProfil(note, s);
    if (p.Renfort.RenfortPresent != 0)
        notePlat(note, t, p.Renfort);
    if (p.PoutreEnrobee != 0)
        noteEnrobage(note, t, s, p.ArmaturesPoutre);
}

void NoteProfilIntegre(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const ProfilAcier& s = p.Profil;
    const PlatRenfort& plat = p.Renfort;
    ligne(note, "\\G\\L" + t[40] + "\\l\\T35" + nomTypeIntegre(p.TypePoutre) + " " + s.Nom +
                    " - " + s.Nuance + "\\g");
    ligne(note);
    if (p.TypePoutre == 6)
        ligne(note, "\\T35\\G" + libelleSemelleSuperieure() + " " +
                        f(s.LargeurSemelleSuperieure * 10, "0.0") + " mm\\g");
    else
        ligne(note, "\\T35\\G" + t[46] + " " + f(plat.LargeurRenfort * 10, "0.0") + "x" +
                        Trim(f(plat.EpaisseurRenfort * 10, "0.0")) + " mm (" +
                        TrimField(plat.NuanceRenfort) + ")\\g");
    ligne(note);
    tableIntegree(note, p);

    const double appui = p.PoutreIntegree.LargeurAppui;
    ligne(note, "\\T35" + t[44] + " : L\\-s\\= = " + f(appui * 10, "0.0") + " mm");
    ligne(note);
    ligne(note, "\\T35" + t[45] + " :");
    ligne(note, "\\T352/3 (L\\-s\\= - 10 mm) = " + f((appui * 10 - 10) * 2 / 3, "0.0") + " mm");
    ligne(note);
}

}  // namespace zel
