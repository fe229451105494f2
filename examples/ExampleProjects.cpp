#include "examples/ExampleProjects.h"

#include "core/Flag.h"
#include "core/ProjectFile.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "mechanics/NewProject.h"
#include "mechanics/SelfWeights.h"

namespace zel::exemples {

namespace {

// A new project of the beam type, with the program's built-in partial
// factors, as the main window opens it, and its references.
Application projetNeuf(int typePoutre, const char* affaire, const char* element) {
    Application app;
    app.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
    InitialiserUnites(app.settings.Unites);
    InitialiserDonnees(app.project, app.run, app.settings);
    app.run.VersionProgramme = "3.65";
    ProjectData& p = app.project;
    p.TypePoutre = typePoutre;
    p.SocieteProjet = "Example";
    p.NomCalculateur = "ZEL examples";
    p.NomAffaire = affaire;
    p.ReferenceElement = element;
    return app;
}

// A rolled section by its EN 10365 dimensions (mm).
struct ProfilLamine {
    const char* nom;
    double h, b, tw, tf, r;
};
constexpr ProfilLamine IPE360{"IPE 360", 360, 170, 8.0, 12.7, 18};
constexpr ProfilLamine IPE400{"IPE 400", 400, 180, 8.6, 13.5, 21};

void profil(ProjectData& p, const ProfilLamine& d) {
    ProfilAcier& s = p.Profil;
    s.Serie = "IPE";
    s.Nom = d.nom;
    s.Hauteur = d.h / 10;
    s.Largeur = d.b / 10;
    s.LargeurSemelleSuperieure = d.b / 10;
    s.EpaisseurAme = d.tw / 10;
    s.EpaisseurSemelle = d.tf / 10;
    s.RayonRaccord = d.r / 10;
}

// The left cantilever, the main span and the right cantilever (cm, 0 for
// none); the section view at mid-span.
void portees(ProjectData& p, double gauche, double travee, double droite) {
    p.Portees[0] = gauche;
    p.Portees[1] = travee;
    p.Portees[2] = droite;
    p.AbscisseCoupe = gauche + travee / 2;
}

// The names of the permanent and first variable load cases.
void nomsCas(ProjectData& p, const char* permanent, const char* variable) {
    p.Chargements[1].NomCas = permanent;
    p.Chargements[2].NomCas = variable;
}

// A steel beam without slab over a span of L cm.
void poutreSansDalle(ProjectData& p, double L, const ProfilLamine& section) {
    portees(p, 0, L, 0);
    p.DallePresente = FlagFalse;
    profil(p, section);
}

// The slab and beam weights of load case 1 taken again from the section and
// slab of the project (the dialogs do it when either changes).
void poidsPropres(ProjectData& p) {
    for (int l = 0; l <= 2; ++l)
        p.Chargements[1].ChargesSurfaciques(l, 1) = 0;
    InitialiserChargesPermanentes(p);
}

// A uniform line load q (daN/cm) as line load k of case `cas` over length l.
void chargeLineique(ProjectData& p, int cas, int l, int k, double q) {
    CasDeCharges& c = p.Chargements[cas];
    c.CasActif = FlagTrue;
    c.XoLineiques(l, k) = 0;
    c.XeLineiques(l, k) = p.Portees[l];
    c.QoLineiques(l, k) = q;
    c.QeLineiques(l, k) = q;
}

// A point load F (daN) as point load k of case `cas`, x cm into length l.
void chargePonctuelle(ProjectData& p, int cas, int l, int k, double x, double F) {
    CasDeCharges& c = p.Chargements[cas];
    c.CasActif = FlagTrue;
    c.XConcentrees(l, k) = x;
    c.FConcentrees(l, k) = F;
}

// Restraints of both flanges at the fractions given of length l.
void maintiens(ProjectData& p, int l, const std::vector<double>& positions) {
    MaintiensTravee& m = p.Maintiens[l];
    m.NombreMaintiens = static_cast<int>(positions.size());
    for (int i = 1; i <= m.NombreMaintiens; ++i) {
        m.PositionsMaintiens[i] = positions[static_cast<size_t>(i - 1)];
        m.TypesMaintiens[i] = 2;
    }
}

// A steel beam without slab, loaded on its top flange by a plant platform
// of gratings (which give it no lateral restraint), held laterally and
// against twist at its supports only: IPE 360 in S355 over 6.0 m.
Exemple poutreAcierSansMaintien() {
    Application app = projetNeuf(1, "Example 1", "Steel beam restrained at its supports only");
    ProjectData& p = app.project;
    poutreSansDalle(p, 600, IPE360);
    poidsPropres(p);
    chargeLineique(p, 1, 1, 2, 6.0);   // gratings, services: 6.0 kN/m
    chargeLineique(p, 2, 1, 1, 12.0);  // plant and access: 12.0 kN/m
    nomsCas(p, "Gratings and services", "Plant and access");
    return {"Steel_LTB_supports.ZEL", app};
}

// A primary beam carrying two secondary beams at its third points, which
// bring their reactions and hold it laterally and against twist there:
// IPE 400 in S355 over 9.0 m.
Exemple poutreAcierMaintenue() {
    Application app = projetNeuf(1, "Example 2", "Steel beam with restraints at its third points");
    ProjectData& p = app.project;
    poutreSansDalle(p, 900, IPE400);
    poidsPropres(p);
    maintiens(p, 1, {0, 1.0 / 3.0, 2.0 / 3.0, 1});
    // The reactions of the secondary beams: 30 kN permanent, 25 kN imposed.
    for (int k = 1; k <= 2; ++k) {
        chargePonctuelle(p, 1, 1, k, 300.0 * k, 3000);
        chargePonctuelle(p, 2, 1, k, 300.0 * k, 2500);
    }
    nomsCas(p, "Secondary beams, permanent", "Secondary beams, imposed");
    return {"Steel_third_point_restraints.ZEL", app};
}

}  // namespace

std::vector<Exemple> exemplesProjets() {
    return {poutreAcierSansMaintien(), poutreAcierMaintenue()};
}

bool ecrireExemples(const std::string& dossier) {
    for (Exemple& e : exemplesProjets())
        if (!EcrireZEL(dossier + e.fichier, e.app.project, e.app.settings, e.app.run))
            return false;
    return true;
}

}  // namespace zel::exemples
