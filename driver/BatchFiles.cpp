#include "driver/BatchFiles.h"

#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Helpers.h"
#include "core/Numbers.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/Units.h"
#include "driver/BatchCatalogues.h"
#include "mechanics/EffectiveWidth.h"
#include "platform/Platform.h"

#include <cmath>

namespace zel {

namespace {

bool contient(const std::string& s, const char* quoi) { return s.find(quoi) != std::string::npos; }

// InStr: the position from 1 of the first occurrence, 0 when absent.
size_t position(const std::string& s, const char* quoi) {
    const size_t at = s.find(quoi);
    return at == std::string::npos ? 0 : at + 1;
}

std::string blancsSimples(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ')
            r += c;
    return r;
}

// The series letter of an HE or HL designation, searched in the whole text:
// AA, A, B or M; "" for none.
std::string lettreSerie(const std::string& s, const std::string& reste) {
    if (contient(s, "A"))
        return contient(reste, "AA") ? "AA" : "A";
    if (contient(s, "B"))
        return "B";
    if (contient(s, "M"))
        return "M";
    return "";
}

std::string nomNormalise(const std::string& s) {
    if (contient(s, "IPEA")) {
        const std::string reste = Trim(s.substr(s.find("IPE") + 3));
        return "IPE A " + Trim(replaceFirst(reste, "A", ""));
    }
    if (!contient(s, "HL") && !contient(s, "HE"))
        return s;
    const std::string prefixe = contient(s, "HE") ? "HE" : "HL";
    const std::string reste = Trim(s.substr(s.find(prefixe) + 2));
    const std::string lettre = lettreSerie(s, reste);
    if (lettre.empty())
        return s;
    return prefixe + " " + Trim(replaceFirst(reste, lettre, "")) + " " + lettre;
}

// A value of the record kept as the Single the project holds.
double simple(double x) { return toSingle(x); }

// Fields 2 and 3. False refuses the record.
bool lireTypePoutre(LectureSequentielle& in, ProjectData& p) {
    p.TypePoutre = in.entier();
    if (p.TypePoutre != 1 && p.TypePoutre != 2)
        return false;
    const int enrobage = in.entier();
    if (enrobage != 1 && enrobage != 2)
        return false;
    p.PoutreEnrobee = toFlag(enrobage == 2 && p.TypePoutre == 2);
    if (p.PoutreEnrobee) {
        platform().messageBox("Poutre partiellement enrobée - Hors domaine d'application",
                              MessageStyle::Ok, ProductTitle);
        return false;
    }
    return true;
}

// Fields 4 to 6: one simply supported span.
void lireGeometrie(LectureSequentielle& in, ProjectData& p) {
    p.NombreTravees = 1;
    p.Portees[0] = 0;
    p.Portees[1] = simple(100 * in.reel());
    p.Portees[2] = 0;
    p.AbscisseCoupe = p.Portees[1] / 2 + p.Portees[0];
    p.PoutreDeRive = FlagFalse;
    const double disponible = simple(100 * in.reel());
    p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = disponible;
    const double participante = ValeurMin(ValeurMin(simple(100 * in.reel() / 2), disponible / 2),
                                          disponible / 2);
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = simple(participante);
}

// Fields 7 and 8. The grade takes the thickness steps of EN 1993-1-1 Table 3.1
// that older project files get, so that fy and fu follow the grade read.
IssueCatalogue lireProfil(LectureSequentielle& in, ProjectData& p, const RunState& etat) {
    ProfilAcier& s = p.Profil;
    s.Nuance = Trim(in.ligne());
    ConvertirNuanceAcier(s);
    if (s.Courbe.Paliers[1].fy <= 0)
        return IssueCatalogue::Absent;
    const std::string nom = NormaliserNomProfil(UCase(in.ligne()));
    const size_t blanc = position(nom, " ");
    if (blanc == 0)
        raiseError(ErrorNumber::InvalidCall);  // a designation without a blank
    s.Serie = Trim(nom.substr(0, blanc - 1));
    s.Nom = nom;
    const IssueCatalogue issue = LireBDSections(etat.RepInstallation, s);
    s.LargeurSemelleSuperieure = s.Largeur;
    return issue;
}

// Fields 9 to 18: the slab, always on a steel deck.
void lireDalle(LectureSequentielle& in, ProjectData& p) {
    p.EpaisseurDalle = in.reel();
    p.BetonDalle = Trim(in.ligne());
    in.entier();
    BacAcier& bac = p.Bac;
    bac.Nom = Trim(in.ligne());
    bac.PrePerce = toFlag(in.entier() != 0);
    bac.LargeurB1 = simple(in.reel() / 10);
    bac.LargeurB2 = simple(in.reel() / 10);
    bac.Entraxe = simple(in.reel() / 10);
    bac.Hauteur = simple(in.reel() / 10);
    p.OrientationBac = in.entier();
}

// Field 19 with the cover of field 20: one zone of studs over the span. A
// description that cannot be read gives Absent.
IssueCatalogue connexion(const std::string& description, double enrobage, ProjectData& p,
                         const RunState& etat) {
    ConnexionTravee& zone = p.Connexions[1];
    zone.NombreZones = 1;
    zone.LongueursZones[1] = p.Portees[1];

    const std::string texte = UCase(description);
    size_t at = position(texte, "PHI");
    if (at <= 1)
        return IssueCatalogue::Absent;
    const double rangees = Val(texte.substr(0, at - 1));
    if (rangees <= 0)
        return IssueCatalogue::Absent;
    zone.NombresRangees[1] = CInt(rangees);

    std::string reste = Trim(texte.substr(at + 2));
    at = position(reste, "/");
    if (at <= 1)
        return IssueCatalogue::Absent;
    ConnecteurCisaillement& c = p.Connecteur;
    c.DiametreConnecteur = simple(Val(reste.substr(0, at - 1)) / 10);
    c.FyConnecteur = 3500;
    c.FuConnecteur = 4500;
    const IssueCatalogue issue = ChoisirGoujon(etat.RepCatalogues, c, p.EpaisseurDalle, enrobage);
    // A damaged catalogue line still gives the zone its studs' spacing, so
    // that the record refused is written and saved whole.
    if (issue != IssueCatalogue::Trouve && issue != IssueCatalogue::Endommage)
        return issue;

    reste = Trim(reste.substr(at));
    at = position(reste, "ONDE");
    const double facteur = at > 1 ? Val(reste.substr(0, at - 1)) : 1;
    const double e = simple(facteur * (p.Bac.Entraxe > 0 ? p.Bac.Entraxe : p.EpaisseurDalle));
    zone.EspacementsZones[1] = e;
    zone.NombresConnecteurs[1] = toInteger(Int(checkedDivide(p.Portees[1], e) - 0.51) + 1);
    zone.NombresConnecteurs[2] = zone.NombresConnecteurs[3] = 0;
    return issue;
}

// A line load of the main span from end to end.
void chargeLineique(CasDeCharges& cas, int k, double q, double portee) {
    cas.XoLineiques(1, k) = 0;
    cas.XeLineiques(1, k) = portee;
    cas.QoLineiques(1, k) = cas.QeLineiques(1, k) = q;
}

// Fields 23 to 25 (daN/m). Load 1 of case 1 is the slot the final analysis
// takes the self weights from: G1 acts there as the slab weight of a
// composite beam, hence its surface load over the mean available width.
void lireCharges(LectureSequentielle& in, ProjectData& p) {
    for (int i = 1; i <= 3; ++i) {
        CasDeCharges& cas = p.Chargements[i];
        cas.CasActif = FlagFalse;
        cas.NomCas.clear();
        cas.Psi0 = 0;
        for (int j = 0; j <= 2; ++j) {
            for (int k = 1; k <= 2; ++k)
                cas.ChargesSurfaciques(j, k) = 0;
            for (int k = 1; k <= 3; ++k) {
                cas.XoLineiques(j, k) = cas.QoLineiques(j, k) = cas.QeLineiques(j, k) = 0;
                cas.XeLineiques(j, k) = p.Portees[j];
            }
            for (int k = 1; k <= 10; ++k)
                cas.XConcentrees(j, k) = cas.FConcentrees(j, k) = 0;
        }
    }
    const double L = p.Portees[1];
    CasDeCharges& permanentes = p.Chargements[1];
    permanentes.CasActif = FlagTrue;
    const double G1 = simple(in.reel() / 100);
    chargeLineique(permanentes, 1, G1, L);
    // An available width of 0 spreads nothing: the record is read whole and
    // the data check refuses it, so it gets its status -2 and the batch goes on.
    const double largeurMoyenne = (p.LargeursDisponibles[0] + p.LargeursDisponibles[1]) / 2;
    if (p.TypePoutre == 2 && largeurMoyenne > 0)
        permanentes.ChargesSurfaciques(1, 1) = simple(G1 / largeurMoyenne);
    chargeLineique(permanentes, 2, simple(in.reel() / 100), L);
    CasDeCharges& variables = p.Chargements[2];
    variables.CasActif = FlagTrue;
    variables.Psi0 = 0.7;
    chargeLineique(variables, 1, simple(in.reel() / 100), L);
}

// Field 26, daN/m, spread over the mean available width (composite beams).
void lireChargeConstruction(LectureSequentielle& in, ProjectData& p) {
    const double q = in.reel() / 100;
    const double largeurMoyenne = (p.LargeursDisponibles[0] + p.LargeursDisponibles[1]) / 2;
    if (p.TypePoutre == 2 && largeurMoyenne > 0)
        p.ChargeConstruction = simple(q / largeurMoyenne);
}

void lireCoefficients(LectureSequentielle& in, CoefficientsPartiels& c) {
    for (double* gamma : {&c.GammaGSup, &c.GammaQ, &c.GammaM0, &c.GammaM1, &c.GammaC,
                          &c.GammaV1, &c.GammaAP})
        *gamma = in.reel();
}

// One construction combination and one ultimate combination, both G + Q.
void combinaisons(ProjectData& p) {
    for (int i = 1; i <= 4; ++i)
        for (Combinaison* c : {&p.CombinaisonsELU[i], &p.CombinaisonsELS[i]}) {
            c->Active = FlagFalse;
            for (int k = 1; k <= 3; ++k)
                c->Facteurs[k] = 0;
        }
    for (Combinaison* c : {&p.CombinaisonsConstruction[1], &p.CombinaisonsELU[1]}) {
        c->Active = FlagTrue;
        c->Facteurs[1] = p.Coefficients.GammaGSup;
        c->Facteurs[2] = p.Coefficients.GammaQ;
    }
}

// What every record sets: no plate, a slab on a steel deck, its bars.
void valeursFixes(ProjectData& p) {
    p.Renfort.RenfortPresent = FlagFalse;
    p.Renfort.LongueurRenfort = p.Renfort.LargeurRenfort = p.Renfort.EpaisseurRenfort = 0;
    p.EpaisseurPredalle = 0;
    p.TypeDalle = 2;
    p.HauteurRenformis = 0;
    p.PourcentageArmatures = 0.4;
    p.PositionArmatures = 4;
}

// A catalogue that cannot be read, or a record it rejects, ends the reading;
// a damaged catalogue value lets the record be read whole, for its status -2.
IssueLectureVDX issueLecture(IssueCatalogue issue) {
    switch (issue) {
    case IssueCatalogue::Trouve: return IssueLectureVDX::Accepte;
    case IssueCatalogue::Absent: return IssueLectureVDX::Rejete;
    case IssueCatalogue::Endommage: return IssueLectureVDX::ValeurCatalogue;
    case IssueCatalogue::Illisible: return IssueLectureVDX::CatalogueIllisible;
    }
    return IssueLectureVDX::Rejete;
}

IssueLectureVDX lireEnregistrement(LectureSequentielle& in, ProjectData& p, RunState& etat) {
    if (!lireTypePoutre(in, p))
        return IssueLectureVDX::Rejete;
    lireGeometrie(in, p);
    IssueLectureVDX issue = issueLecture(lireProfil(in, p, etat));
    if (issue != IssueLectureVDX::Accepte && issue != IssueLectureVDX::ValeurCatalogue)
        return issue;
    lireDalle(in, p);
    const std::string goujons = in.ligne();
    const double enrobage = simple(in.reel() / 10);
    // The stud of a record whose profile is damaged is still chosen: its
    // catalogue is consulted, and reported, as for any other record.
    if (p.TypePoutre == 2) {
        const IssueLectureVDX goujon = issueLecture(connexion(goujons, enrobage, p, etat));
        if (goujon != IssueLectureVDX::Accepte && goujon != IssueLectureVDX::ValeurCatalogue)
            return goujon;
        if (goujon == IssueLectureVDX::ValeurCatalogue)
            issue = goujon;
    }
    p.Etaiement.TypeEtaiement = in.entier();
    p.Etaiement.NombreEtais[1] = 0;
    etat.CalculDeversementSimplifie = toFlag(in.entier() == 1);
    lireCharges(in, p);
    lireChargeConstruction(in, p);
    lireCoefficients(in, p.Coefficients);
    combinaisons(p);
    valeursFixes(p);
    return issue;
}

// Two values side by side.
std::string paire(double a, double b, const char* masque) {
    return FormaterValeur(a, masque) + FormaterValeur(b, masque);
}

constexpr const char* M0 = "#######0";
constexpr const char* M3 = "#######0.000";

// -2 when the results are not valid, else the number of ratios above 1.
int statut(const RunState& etat, const Results& r) {
    if (etat.ResultatsValides != FlagTrue)
        return -2;
    int depassements = 0;
    for (int phase = 0; phase <= 1; ++phase)
        for (int i = 1; i <= 6; ++i)
            if (toSingle(r.TauxTravail(phase, i)) > 1.0f)
                ++depassements;
    return depassements;
}

int nombreConnecteurs(const ProjectData& p) {
    const ConnexionTravee& c = p.Connexions[1];
    int n = 0;
    for (int z = 1; z <= c.NombreZones; ++z)
        n += c.NombresRangees[z] * c.NombresConnecteurs[z];
    return n;
}

void ecrireEnregistrement(TextWriter& out, const std::string& titre, const ProjectData& p,
                          const RunState& etat, Results& r) {
    const bool mixte = p.TypePoutre == 2;
    if (!mixte)
        r.EtaConnexion = 0;
    out.writeLine(titre);
    out.writeLine(FormaterValeur(statut(etat, r), M0));
    out.writeLine(p.Profil.Nom);
    out.writeLine(paire(p.Profil.Aire, p.Profil.InertieY, M3));
    // A record the data check refused may have no span to take a width over.
    const bool largeur = mixte && p.Portees[1] > 0;
    out.writeLine(FormaterValeur(largeur ? LargeurParticipante(p, p.Portees[1] / 2) : 0.0, M3));
    out.writeLine(FormaterValeur(mixte ? nombreConnecteurs(p) : 0, M0));
    out.writeLine(FormaterValeur(10 * p.Connecteur.HauteurConnecteur, M0));
    out.writeLine(FormaterValeur(r.EtaConnexion, M3));
    for (int i = 1; i <= 6; ++i)
        out.writeLine(paire(r.TauxTravail(0, i), r.TauxTravail(1, i), M3));
    const int fleches[5][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (const auto& f : fleches)
        out.writeLine(FormaterValeur(10 * r.FlechesResultats(f[0], f[1]), M3));
    for (int k = 0; k <= 10; ++k)
        out.writeLine(FormaterValeur(r.FrequencesPropres(0, k), M3));
}

}  // namespace

std::string NormaliserNomProfil(const std::string& texte) {
    return blancsSimples(nomNormalise(UCase(Trim(texte))));
}

IssueLectureVDX LireVDX(LectureSequentielle& entree, ProjectData& projet, RunState& etat,
                        std::string& titre) {
    return guarded("LireVDX", IssueLectureVDX::Rejete, [&] {
        titre = entree.ligne();
        return lireEnregistrement(entree, projet, etat);
    });
}

bool EcrireVDX(TextWriter& sortie, const std::string& titre, const ProjectData& projet,
               const RunState& etat, Results& resultats) {
    return guarded("EcrireVDX", false, [&] {
        ecrireEnregistrement(sortie, titre, projet, etat, resultats);
        sortie.commit();
        return true;
    });
}

}  // namespace zel
