#include "mechanics/NewProject.h"

#include "core/Flag.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "mechanics/SelfWeights.h"

#include <optional>

namespace zel {

namespace {

void setFactors(Combinaison& c, double permanent, double leading, double accompanying) {
    c.Facteurs[1] = permanent;
    c.Facteurs[2] = leading;
    c.Facteurs[3] = accompanying;
}

// Section and plate of one beam type; an empty value leaves the field as it is.
struct ProfileDefaults {
    const char* Serie;
    const char* Nom;
    double Hauteur, Largeur;
    std::optional<double> LargeurSemelleSuperieure;
    double EpaisseurSemelle, EpaisseurAme, RayonRaccord;
    std::optional<double> HauteurTe, Debord;
    int RenfortPresent;
    std::optional<double> LargeurRenfort, EpaisseurRenfort;
};

const ProfileDefaults& profileDefaults(int typePoutre) {
    const auto none = std::nullopt;
    static const ProfileDefaults table[6] = {
        {"IPE", "IPE 270", 27, 13.5, none, 1.02, 0.66, 1.5, none, none, FlagFalse, 16, 1.2},
        {"IPE", "IPE 270", 27, 13.5, none, 1.02, 0.66, 1.5, 13.5, none, FlagFalse, 16, 1.2},
        {"HE", "HE 200 B", 20, 20, 20, 1.5, 0.9, 1.8, 10, none, FlagTrue, 42, 2},
        {"HE", "HE 400 B", 40, 30, 30, 2.4, 1.35, 2.7, 20, none, FlagTrue, 50, 2},
        {"HE", "HE 300 A", 29, 30, 30, 1.4, 0.85, 2.7, 14.5, none, FlagTrue, 10, 3},
        {"HE", "HE 200 B", 20, 20, 12, 1.5, 0.9, 1.8, 10, 4, FlagFalse, none, none},
    };
    return table[typePoutre - 1];
}

void assignIfGiven(double& field, const std::optional<double>& value) {
    if (value) field = *value;
}

// The S355 grade to EN 10025-2 by thickness step (cm, N/mm2): the curve of
// the shipped grade catalogue (Table 7 of the standard, fu = 470 from 3 mm),
// so that the chooser finds a new project's curve as it holds it.
void setDefaultGrade(ProfilAcier& s) {
    s.Nuance = "S355";
    s.Qualite = "JR/J0/J2/K2";
    s.Courbe.Nom = "EN 10025-2";
    s.Norme = "EN 10025-2";
    s.Courbe.CodeDisponibilite = 1;
    s.Courbe.NombrePaliers = 6;
    s.Courbe.EpaisseurMax = 15;
    s.Courbe.IndiceNorme = 1;
    const PalierEpaisseur steps[6] = {
        {0.3, 355, 470}, {1.6, 345, 470}, {4.0, 335, 470},
        {6.3, 325, 470}, {8.0, 315, 470}, {10.0, 295, 450},
    };
    s.Courbe.Paliers.redim(1, 6);
    for (int i = 1; i <= 6; ++i) s.Courbe.Paliers[i] = steps[i - 1];
}

}  // namespace

void InitialiserDalle(ProjectData& p, int typePoutre) {
    switch (typePoutre) {
    case 1:
    case 2: p.EpaisseurDalle = 16; break;
    case 3:
    case 4: p.EpaisseurDalle = 24; break;
    case 5: p.EpaisseurDalle = 20; break;
    case 6: p.EpaisseurDalle = 28; break;
    default: break;
    }
    p.TypeDalle = 2;
    p.EpaisseurPredalle = 0;
    p.OrientationBac = 1;
    p.PourcentageArmatures = 0.4;
    p.PositionArmatures = 4;
    p.HauteurRenformis = 0;
    p.BacInterrompu = FlagFalse;
    BacAcier& bac = p.Bac;
    bac.Nom = "Plankor_60 0.75 Ostravik";
    bac.LargeurB1 = 6.2;
    bac.LargeurB2 = 10.1;
    bac.Entraxe = 20.7;
    bac.Hauteur = 5.8;
    bac.HauteurHpg = 0;
    bac.Epaisseur = 0.075;
    bac.Masse = 8.53;
    bac.LimiteElastique = 3500;
    bac.PrePerce = FlagFalse;
}

void InitialiserProfil(ProjectData& p, int typePoutre) {
    if (typePoutre < 1 || typePoutre > 6) return;
    const ProfileDefaults& d = profileDefaults(typePoutre);
    ProfilAcier& s = p.Profil;
    s.Serie = d.Serie;
    s.Nom = d.Nom;
    s.Hauteur = d.Hauteur;
    s.Largeur = d.Largeur;
    assignIfGiven(s.LargeurSemelleSuperieure, d.LargeurSemelleSuperieure);
    s.EpaisseurSemelle = d.EpaisseurSemelle;
    s.EpaisseurAme = d.EpaisseurAme;
    s.RayonRaccord = d.RayonRaccord;
    assignIfGiven(s.HauteurTe, d.HauteurTe);
    assignIfGiven(s.Debord, d.Debord);
    p.Renfort.RenfortPresent = d.RenfortPresent;
    assignIfGiven(p.Renfort.LargeurRenfort, d.LargeurRenfort);
    assignIfGiven(p.Renfort.EpaisseurRenfort, d.EpaisseurRenfort);
}

void InitialiserArmaturesEnrobage(ProjectData& p) {
    ArmaturesEnrobage& a = p.ArmaturesPoutre;
    a.DiametreCadres = 0.6;
    a.EnrobageParement = 2;
    a.EnrobageSemelles = 2;
    const double top[3] = {1.0, 0, 0};
    const double bottom[3] = {1.6, 0, 0};
    for (int i = 0; i <= 2; ++i) {
        a.DiametresLitSuperieur[i] = top[i];
        a.NombresLitSuperieur[i] = 1;
        a.DiametresLitIntermediaire[i] = 0;
        a.NombresLitIntermediaire[i] = 1;
        a.DiametresLitInferieur[i] = bottom[i];
        a.NombresLitInferieur[i] = 1;
    }
}

void InitialiserCombinaisons(ProjectData& p) {
    const CoefficientsPartiels& c = p.Coefficients;
    setFactors(p.CombinaisonsConstruction[1], c.GammaGSup, c.GammaQ, 0);
    setFactors(p.CombinaisonsELU[1], c.GammaGSup, c.GammaQ, c.GammaQ);
    setFactors(p.CombinaisonsELU[2], c.GammaGSup, c.GammaQ, c.GammaQ);
    setFactors(p.CombinaisonsELU[3], c.GammaGInf, c.GammaQ, c.GammaQ);
    setFactors(p.CombinaisonsELU[4], c.GammaGInf, c.GammaQ, c.GammaQ);
    for (int i = 1; i <= 3; ++i) setFactors(p.CombinaisonsFEU[i], 1, 1, 1);
    setFactors(p.CombinaisonsELS[1], 1, 1, 0);
    setFactors(p.CombinaisonsELS[2], 1, 0, 1);
    setFactors(p.CombinaisonsELS[3], 1, 1, 1);
    setFactors(p.CombinaisonsELS[4], 1, 1, 1);
}

void InitialiserConnexionTravee(ProjectData& p, int i) {
    ConnexionTravee& c = p.Connexions[i];
    const double length = p.Portees[i];
    // One connector per rib on a steel deck, else every 25 cm.
    const double spacing = p.TypeDalle == 2 && p.Bac.Entraxe > 0 ? p.Bac.Entraxe : 25.0;
    c.NombreZones = 1;
    for (int z = 1; z <= 3; ++z) {
        c.LongueursZones[z] = z == 1 ? length : 0.0;
        c.EspacementsZones[z] = spacing;
        c.NombresRangees[z] = 1;
        c.NombresConnecteurs[z] = 0;
        c.OrientationsHILTI[z] = 0;
    }
    // An Integer count, as that of a zone (NombreConnecteursZones): a pitch too
    // fine for the length raises "Overflow" instead of wrapping.
    const double count = Int(checkedDivide(length, spacing) - 0.51) + 1;
    c.NombresConnecteurs[1] = count < 0 ? 0 : toInteger(count);
}

void InitialiserDonnees(ProjectData& p, RunState& run, Settings& settings) {
    run.DonneesEnregistrees = FlagFalse;
    run.ResultatsValides = FlagFalse;

    run.FichierProjet.clear();
    p.SocieteProjet = settings.Societe;
    p.NomAffaire.clear();
    p.ReferenceAffaire.clear();
    p.ReferenceElement.clear();
    p.NomCalculateur = settings.Utilisateur;

    p.NombreTravees = 1;
    p.Portees[0] = 0;
    p.Portees[1] = 600;
    p.Portees[2] = 0;
    p.TypePoutre = 2;
    p.PoutreEnrobee = FlagFalse;
    p.PoutreDeRive = FlagFalse;
    p.AbscisseCoupe = p.Portees[1] / 2 + p.Portees[0];

    for (int side = 0; side <= 1; ++side) {
        p.LargeursDisponibles[side] = 200;
        p.LargeursParticipantes[side] = p.LargeursDisponibles[side] / 2;
    }

    p.DallePresente = FlagTrue;
    InitialiserDalle(p, p.TypePoutre);
    InitialiserProfil(p, p.TypePoutre);
    setDefaultGrade(p.Profil);
    p.Profil.ValeursImposees = FlagFalse;
    p.Profil.fyImpose = 3550;
    p.Profil.fuImpose = 5100;
    p.Renfort.NuanceRenfort = "S355";
    p.PoutreIntegree.LargeurAppui = 7;
    InitialiserArmaturesEnrobage(p);

    p.BetonDalle = "C25/30";
    p.DensiteBeton = 25;
    p.RetraitBeton = 300;
    p.BetonEnrobage = "C25/30";
    p.FyArmatures = 5000;
    p.HumiditeRelative = 80;
    p.ClasseCiment = "N";

    // Both flanges held at both ends of every length; positions 3 to 12 stay.
    p.MaintienContinu = FlagFalse;
    for (int i = 0; i <= 2; ++i) {
        MaintiensTravee& m = p.Maintiens[i];
        m.NombreMaintiens = 2;
        m.PositionsMaintiens[1] = 0;
        m.TypesMaintiens[1] = 2;
        m.PositionsMaintiens[2] = 1;
        m.TypesMaintiens[2] = 2;
    }

    for (int i = 0; i <= 2; ++i)
        if (p.Portees[i] > 0) InitialiserConnexionTravee(p, i);

    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    p.Etaiement.ConsoleGaucheEtayee = FlagTrue;
    p.Etaiement.ConsoleDroiteEtayee = FlagTrue;

    p.Coefficients = settings.CoefficientsDefaut;

    // Load cases with empty names, no load on any length; case 1 is made
    // active by the permanent loads below, cases 2 and 3 stay inactive.
    for (int cas = 1; cas <= 3; ++cas) {
        CasDeCharges& c = p.Chargements[cas];
        c = CasDeCharges{};
        const bool permanent = cas == 1;
        c.Psi0 = permanent ? 1.0 : 0.7;
        c.Psi1 = permanent ? 1.0 : 0.6;
        c.Psi2 = permanent ? 1.0 : 0.5;
    }
    p.ChargeConstruction = 75.0 / 10000.0;  // 0.75 kN/m2
    p.ChargesConcentreesConstruction.redim(0, 2, 1, 10, 1, 3);

    InitialiserChargesPermanentes(p);

    // A new project has no protection of its own: nothing of the previous
    // project's fire record (kind, material, maker, fire bars) carries over.
    p.DonneesFeu = ParametresFeu{};
    p.DonneesFeu.CalculFeu = FlagFalse;
    p.DonneesFeu.EpaisseurProtection = 0;
    p.DonneesFeu.ChoixMethode = 1;
    p.DonneesFeu.DureeExigee = "R15";
    p.DonneesFeu.ConfigProtection = 0;
    p.DonneesFeu.CoefficientConvection = 25;

    InitialiserCombinaisons(p);
    p.CombinaisonsConstruction[1].Active = FlagTrue;
    const int eluActive[4] = {FlagTrue, FlagFalse, FlagFalse, FlagFalse};
    const int elsActive[4] = {FlagTrue, FlagFalse, FlagFalse, FlagFalse};
    const int feuActive[3] = {FlagTrue, FlagFalse, FlagTrue};
    for (int i = 1; i <= 4; ++i) {
        p.CombinaisonsELU[i].Active = eluActive[i - 1];
        p.CombinaisonsELS[i].Active = elsActive[i - 1];
        p.CombinaisonsELU[i].MuCr = BoundedArray<double>(1, 3);
        p.CombinaisonsELS[i].MuCr = BoundedArray<double>(1, 3);
    }
    for (int i = 1; i <= 3; ++i) {
        p.CombinaisonsFEU[i].Active = feuActive[i - 1];
        p.CombinaisonsFEU[i].MuCr = BoundedArray<double>(1, 3);
    }

    ParametresHIVOSS& v = p.DonneesHIVOSS;
    v.ApplicationHIVOSS = FlagFalse;
    v.IndiceCombinaison = 2;
    v.CasQ = 0;
    v.Utilisation = 4;
    v.AmortissementD1 = 1;
    v.IndiceMobilier = 0;
    v.AmortissementD2 = 2;
    v.AmortissementD3 = 0;
    v.FauxPlafond = FlagFalse;
    v.ChapeFlottante = FlagFalse;

    for (int g = 0; g <= 11; ++g) run.DonneesDefinies[g] = FlagFalse;

    settings.Eta = 1.2;
}

}  // namespace zel
