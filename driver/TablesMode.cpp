#include "driver/TablesMode.h"

#include "analysis/MechanicsServices.h"
#include "checks/BendingResistance.h"
#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/SignalCleanup.h"
#include "core/SettingsFile.h"
#include "core/StartUp.h"
#include "core/Text.h"
#include "driver/DataValidation.h"
#include "driver/PhaseChecks.h"
#include "driver/TablesFiles.h"
#include "driver/TablesSearch.h"
#include "driver/Unavailable.h"
#include "mechanics/CompositeSection.h"
#include "mechanics/Materials.h"
#include "mechanics/NewProject.h"
#include "mechanics/PlasticMoment.h"
#include "mechanics/ProfileProperties.h"
#include "platform/Platform.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

// message keys: FONCTIONNONDISPONIBLE

namespace zel {

namespace {

constexpr const char* TexteErreurTables = "Error encountered during the treatment of the tables";

// E = 2.1e6 daN/cm2 of the analysis: 384 E / 5 = 8.064e8 in the deflection
// limit 5 q L^4 / (384 E I) = L / n.
constexpr double RaideurFleche = 8.064e8;

// Self weight of a steel area (cm2) in daN/cm: 7850 kg/m3 at 0.981 daN/kg.
float poidsAcier(double aire) { return toSingle(aire * 0.981 * 7850 / 1e6); }

// What the mode changes on its instance and in the process for the length of
// its run, put back on every exit: the language "UK", the installation
// folder, and the private folder of the note and the diagram file, removed
// with what it holds.
//
// The installation folder is the program's own, whatever line 1 of the
// control file names: a control file written by another installation (last
// year's beside an upgrade) would otherwise have the run read that one's
// language texts, catalogues, fire and thermal databases.
class CadreTables {
public:
    explicit CadreTables(RunState& etat)
        : etat_(etat), langue_(etat.Langue), repInstallation_(etat.RepInstallation),
          repApplicationData_(etat.RepApplicationData), fichiersLangue_(languageFiles()) {
        const std::string installation = DossierProgramme();
        std::string modele = (std::filesystem::temp_directory_path() / "zel-tables-XXXXXX").string();
        SignalsHeld held;
        if (!::mkdtemp(modele.data()))
            raiseError(ErrorNumber::PathFileAccessError, modele);
        dossier_ = modele + "/";
        removeOnSignal(dossier_, RemovedOnSignal::Folder);
        // Changed once nothing can throw: a constructor that throws runs no
        // destructor to put them back.
        etat_.Langue = std::string("UK");
        etat_.RepInstallation = installation;
        etat_.RepApplicationData = dossier_;
        languageFiles() = {installation, std::string("UK")};
    }
    ~CadreTables() {
        etat_.Langue = langue_;
        etat_.RepInstallation = repInstallation_;
        etat_.RepApplicationData = repApplicationData_;
        languageFiles() = fichiersLangue_;
        std::error_code ignore;
        SignalsHeld held;
        std::filesystem::remove_all(dossier_, ignore);
        forgetOnSignal(dossier_);
    }
    CadreTables(const CadreTables&) = delete;
    CadreTables& operator=(const CadreTables&) = delete;

    const std::string& dossier() const { return dossier_; }

private:
    RunState& etat_;
    std::string langue_;
    std::string repInstallation_;
    std::string repApplicationData_;
    LanguageFiles fichiersLangue_;
    std::string dossier_;
};

// How the projects of a run came out.
class BilanTables {
public:
    void echec(const std::string& message, bool indisponible = false) {
        messages_.push_back(message);
        (indisponible ? indisponible_ : echec_) = true;
    }
    int statut() const {
        return echec_ ? StatutSortie::Echec
                      : indisponible_ ? StatutSortie::Indisponible : StatutSortie::Succes;
    }
    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    bool echec_ = false;
    bool indisponible_ = false;
};

// The search of one project read into the instance.
class ProjetTables {
public:
    ProjetTables(Application& app, const EnteteControle& controle, const ServicesCalcul& services,
                 const std::string& dossier)
        : p(app.project), etat(app.run), r(app.results), controle_(controle),
          env{app.project, app.settings, app.run, app.results, textes_, textesAnalyse_,
              sections_, dossier + "RESULTAT.TMP", "", services} {}

    // The load and the code of the project; essais counts the trials. A
    // project the data check refuses gets no bound and no trial: its
    // figures would be computed from what the check has not admitted.
    ResultatRecherche rechercher() {
        if (!donneesAdmises()) {
            issue_ = IssueCalcul::Refuse;
            ResultatRecherche refus;
            refus.echec = true;
            return refus;
        }
        const CoefficientsPartiels& c = p.Coefficients;
        b_.gammaG = toSingle(c.GammaGSup);
        b_.gammaQ = toSingle(c.GammaQ);
        const EssaiCharge essai = [this](float Q) { return essayer(Q); };
        switch (p.TypePoutre) {
        case 1: bornesAcier(); return RechercheAcier(b_, essai);
        case 2: bornesMixte(); return RechercheMixte(b_, essai);
        case 3:
        case 4:
        case 5:
        case 6: bornesIntegree(); return RechercheIntegree(b_, essai);
        default: raiseError(ErrorNumber::InvalidCall, "beam type " + std::to_string(p.TypePoutre));
        }
    }

    IssueCalcul derniereIssue() const { return issue_; }

    // What the load of an answer counts: the added load and the permanent
    // load of the trials with their factors.
    CompositionCharge composition(const ResultatRecherche& r) const {
        return {r.Q, permanenteEssai_, b_.gammaQ, b_.gammaG};
    }

private:
    double L() const { return p.Portees[1]; }
    // Service line load at the deflection limit L / n for the second moment I.
    float chargeFleche(double I) const {
        return toSingle(checkedDivide(RaideurFleche * I, std::pow(L(), 3) * 5 * controle_.LimiteFleche));
    }
    float limiteElastique(double epaisseur) const {
        return toSingle(LimiteElastiqueNuance(p.Profil, epaisseur, etat.ModeExpert));
    }
    // The slab weight per length over the mean available width, and P of the
    // trials: the steel section's weight from its area and the slab weight,
    // the G of the bracket, so that q_ELU at its top is q_M. Not the
    // self-weight line load the permanent case holds: the analysis does not
    // apply it (it carries the beam's own weight itself) and a file keeps none
    // for a cantilever it does not have, so it can be a new project's default
    // for another profile.
    void poidsDalle() {
        const auto& d = p.LargeursDisponibles;
        b_.W = toSingle(p.Chargements[1].ChargesSurfaciques(1, 1) * (d[0] + d[1]) / 2);
        b_.G = b_.W + b_.g;
        permanenteEssai_ = b_.G;
    }

    // The steel profile alone: its self weight from the area becomes the
    // self-weight line load of the permanent case, which the analysis does
    // not apply (it carries the self weight itself).
    void bornesAcier() {
        b_.g = poidsAcier(p.Profil.Aire);
        b_.G = b_.g;
        const float fy = limiteElastique(p.Profil.EpaisseurSemelle);
        b_.qM = toSingle(checkedDivide(8 * p.Profil.ModulePlastiqueY * fy, L() * L()));
        b_.qf = chargeFleche(p.Profil.InertieY);
        CasDeCharges& permanentes = p.Chargements[1];
        permanentes.XoLineiques(0, 1) = 0;
        permanentes.XeLineiques(0, 1) = L();
        permanentes.QoLineiques(0, 1) = b_.g;
        permanentes.QeLineiques(0, 1) = b_.g;
        permanenteEssai_ = b_.g;
    }

    // The composite section at mid-span with the effective width
    // min(L / 4, mean available width), no slab bars, the lower layer of the
    // slab as the section checks leave it out: its plastic moment (EN 1994-1-1
    // 6.2.1.2, gamma_M0 on the steel) and its long-term second moment for
    // permanent loads (EN 1994-1-1 5.4.2.2).
    void bornesMixte() {
        b_.g = poidsAcier(p.Profil.Aire);
        poidsDalle();
        const auto& d = p.LargeursDisponibles;
        const double largeur = ValeurMin(L() / 4, (d[0] + d[1]) / 2);
        const double couche = CoucheInferieureSection(p);
        const double fy = limiteElastique(p.Profil.EpaisseurSemelle);
        const PlatRenfort plat = RenfortAbscisse(p, p.Renfort, p.Portees[0] + L() / 2);
        const double fyPlat = plat.EpaisseurRenfort > 0
                                  ? LimiteElastiqueNorme(plat.NuanceRenfort, -1, plat.EpaisseurRenfort)
                                  : 0;
        const double fck = ResistanceBetonClasse(p.BetonDalle);
        const bool enrobee = p.PoutreEnrobee != 0;
        const double fckEnc = enrobee ? ResistanceBetonClasse(p.BetonEnrobage) : 0;
        const CoefficientsPartiels& c = p.Coefficients;
        double zpl = 0, M = 0;
        MomentPlastiquePositif(p.Profil, fy, fy, plat, fyPlat, c.GammaM0, largeur, p.EpaisseurDalle,
                               couche, fck, fckEnc, c.GammaC, p.ArmaturesPoutre, p.PoutreEnrobee,
                               p.FyArmatures, c.GammaS, zpl, M);
        b_.qM = toSingle(checkedDivide(8 * M, L() * L()));

        const double Ecm = ModuleBeton(fck, p.DensiteBeton);
        const double nL = CoefficientEquivalence(p, "DALLE", 1, "G", fck, Ecm, p.DensiteBeton);
        const double nEnc =
            enrobee ? CoefficientEquivalence(p, "ENROBAGE", 1, "G", fckEnc, ModuleBeton(fckEnc, 25.0), 25.0)
                    : -1;
        const DalleSection dalle{largeur, p.EpaisseurDalle, couche, 0, p.PositionArmatures, nL};
        double zel = 0, I = 0;
        InertieMixte(p.Profil, plat, dalle, p.ArmaturesPoutre, nEnc, 1, zel, I);
        b_.qf = chargeFleche(I);
    }

    void bornesIntegree() {
        const auto& service = env.services.CaracteristiquesPoutreIntegree;
        if (!service)
            throw ServiceIndisponible{"CaracteristiquesPoutreIntegree"};
        service(p, p.PoutreIntegree);
        b_.g = poidsAcier(p.PoutreIntegree.Aire);
        poidsDalle();
        const float fy = limiteElastique(ValeurMax(p.Profil.EpaisseurSemelle, p.Renfort.EpaisseurRenfort));
        b_.qM = toSingle(checkedDivide(8 * p.PoutreIntegree.ModulePlastiqueY * fy, L() * L()));
        b_.qf = chargeFleche(p.PoutreIntegree.InertieY);
    }

    // The imposed load Q over the main span as line load 1 of the first
    // variable case.
    void chargeEssai(float Q) {
        CasDeCharges& variables = p.Chargements[2];
        variables.CasActif = FlagTrue;
        variables.XoLineiques(1, 1) = 0;
        variables.XeLineiques(1, 1) = L();
        variables.QoLineiques(1, 1) = Q;
        variables.QeLineiques(1, 1) = Q;
    }

    // The data check of the project as its trials load it; a refusal leaves
    // its text in MessageTable.
    bool donneesAdmises() {
        chargeEssai(0);
        return ControlerDonnees(p, env.reglages, etat);
    }

    // One trial: the imposed load Q, a whole calculation, then the deflection
    // ratio at q_ELU / F against L / n and the governing ratios.
    std::optional<ResultatEssai> essayer(float Q) {
        chargeEssai(Q);
        etat.ResultatsValides = FlagFalse;
        issue_ = ExecuterCalculs(env);
        if (etat.ResultatsValides != FlagTrue)
            return std::nullopt;

        ResultatEssai t;
        const float P = permanenteEssai_;
        t.qELU = b_.gammaQ * Q + b_.gammaG * P;
        t.qSLS = P + Q;
        const double fleche = r.FlechesResultats(1, 0) + r.FlechesResultats(1, 2);
        const double flecheELU = checkedDivide(checkedDivide(t.qELU * fleche, t.qSLS), controle_.FacteurCharge);
        r.TauxTravail(1, 10) = checkedDivide(flecheELU, checkedDivide(L(), controle_.LimiteFleche));
        CritereDeterminant(p.TypePoutre, r.TauxTravail, 0, t.ratioConstruction, t.codeConstruction);
        CritereDeterminant(p.TypePoutre, r.TauxTravail, 1, t.ratio, t.code);
        return t;
    }

    ProjectData& p;
    RunState& etat;
    Results& r;
    const EnteteControle& controle_;
    TextesNote textes_;
    TextesAnalyse textesAnalyse_;
    SectionsMecanique sections_;
    EnvironnementCalcul env;
    BornesRecherche b_;
    float permanenteEssai_ = 0;  // P of the trial loads
    IssueCalcul issue_ = IssueCalcul::Valide;
};

class Traitement {
public:
    Traitement(Application& app, int mode, const ServicesCalcul& services,
               const std::function<void(int)>& barre)
        : app_(app), mode_(mode), services_(services), barre_(barre) {}

    int executer(const std::string& fichierControle) {
        try {
            CadreTables cadre(app_.run);
            if (mode_ == 0)
                platform().setCaption(LegendeTables);
            progression(0);
            TextReader controle(fichierControle);
            const EnteteControle entete = LireEnteteControle(controle, fichierControle);
            for (int u = 1; u <= entete.NombreFichiers; ++u) {
                progression(static_cast<int>(std::lround(100.0 * u / entete.NombreFichiers)));
                const std::string nom = TrimField(LireLigneControle(
                    controle, fichierControle,
                    "the name of project " + std::to_string(u) + " of the " +
                        std::to_string(entete.NombreFichiers) + " announced on line 5"));
                projet(entete, nom, cadre.dossier());
            }
        } catch (const std::exception& e) {
            showProcedureError("TraitementTables", e);
            bilan_.echec("[TraitementTables]: " + std::string(e.what()));
        }
        if (mode_ == 0)
            platform().setProgress(-1);
        else if (!bilan_.messages().empty())
            platform().messageBox(messageFinal(), MessageStyle::Ok, ProductTitle);
        return bilan_.statut();
    }

private:
    void progression(int pourcent) {
        if (mode_ == 0)
            platform().setProgress(pourcent);
        else if (barre_)
            barre_(pourcent);
        platform().processEvents();
    }

    // A project that gave no load: said at once in mode 0, at the end in mode 1.
    void echec(const std::string& message, bool indisponible = false) {
        if (mode_ == 0)
            platform().messageBox(message, MessageStyle::Ok, ProductTitle);
        bilan_.echec(message, indisponible);
    }

    std::string messageFinal() const {
        std::string texte = "Calculation NOT done for every project of the tables:";
        for (const std::string& m : bilan_.messages())
            texte += "\n" + m;
        return texte;
    }

    // The result file of a project, or its failure when it cannot be written.
    void ecrire(std::string chemin, float q, int code, const std::string& statut,
                const std::optional<CompositionCharge>& composition = std::nullopt) {
        try {
            EcrireResultatTable(chemin, q, code, statut, composition);
            app_.run.FichierProjet = chemin;
        } catch (const std::exception& e) {
            echec("[TraitementTables]: " + std::string(e.what()));
        }
    }

    bool lire(const std::string& chemin) {
        ProjectData neuf;
        RunState etat = app_.run;
        Settings reglages = app_.settings;
        InitialiserDonnees(neuf, etat, reglages);
        return LireZEL(chemin, app_.project, app_.settings, app_.run, neuf);
    }

    void projet(const EnteteControle& entete, const std::string& nom, const std::string& dossier) {
        RunState& etat = app_.run;
        etat.MessageTable = "OK";
        if (!NomFichierSimple(nom)) {
            echec("'" + nom + "' is not the name of a file of the folder " + entete.RepProjets);
            return;
        }
        const std::string chemin = entete.RepProjets + nom;
        etat.FichierProjet = chemin;
        // No result file: its name is made from the ".ZEL" of the project's.
        if (UCase(nom).find(".ZEL") == std::string::npos) {
            echec("'" + nom + "' is not a project file (.ZEL)");
            return;
        }
        try {
            if (!lire(chemin)) {
                const std::string texte = "Problem encountered in reading '" + nom + "'";
                ecrire(chemin, 0, CodeCritere::ErreurExecution, texte);
                echec(texte);
                return;
            }
            calculer(entete, nom, chemin, dossier);
        } catch (const ServiceIndisponible& s) {
            Message("!", 0, "FONCTIONNONDISPONIBLE", s.service);
            pasCalcule(nom, chemin, true);
        } catch (const std::exception& e) {
            showProcedureError("TraitementTables", e);
            ecrire(chemin, 0, CodeCritere::ErreurExecution, TexteErreurTables);
            bilan_.echec("'" + nom + "': " + e.what());
        }
    }

    void calculer(const EnteteControle& entete, const std::string& nom, const std::string& chemin,
                  const std::string& dossier) {
        ProjectData& p = app_.project;
        p.Coefficients.GammaMElastique = 1.0;
        CaracteristiquesProfil(p.Profil, 0, 0, app_.settings.Eta);
        for (int phase = 0; phase <= 1; ++phase)
            for (int i = 1; i <= 12; ++i)
                app_.results.TauxTravail(phase, i) = 0;
        p.CombinaisonsELU[1].Facteurs[1] = p.Coefficients.GammaGSup;
        p.CombinaisonsELU[1].Facteurs[2] = p.Coefficients.GammaQ;

        ProjetTables recherche(app_, entete, services_, dossier);
        const ResultatRecherche r = recherche.rechercher();
        if (r.echec) {
            pasCalcule(nom, chemin, recherche.derniereIssue() == IssueCalcul::Indisponible);
            return;
        }
        if (!r.statut.empty())
            app_.run.MessageTable = r.statut;
        std::optional<CompositionCharge> composition;
        if (r.q > 0)
            composition = recherche.composition(r);
        ecrire(chemin, r.q, r.code, app_.run.MessageTable, composition);
    }

    // A trial not calculated: the data check's complaint when it left one.
    void pasCalcule(const std::string& nom, const std::string& chemin, bool indisponible) {
        const std::string texte = "Calculation NOT done for '" + nom + "'";
        const std::string& plainte = app_.run.MessageTable;
        ecrire(chemin, 0, CodeCritere::ErreurExecution, plainte == "OK" ? texte : plainte);
        echec(plainte == "OK" ? texte : texte + ": " + plainte, indisponible);
    }

    Application& app_;
    int mode_;
    const ServicesCalcul& services_;
    const std::function<void(int)>& barre_;
    BilanTables bilan_;
};

}  // namespace

int TraitementTables(Application& tables, const std::string& fichierControle, int mode,
                     const ServicesCalcul& services, const std::function<void(int)>& barre) {
    if (tables.run.ModeTables == 0)
        return StatutSortie::Echec;
    if (mode == 0) {
        // No settings file is read on this road: the built-in values.
        tables.settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
        tables.settings.Eta = 1.2;
    }
    return Traitement(tables, mode, services, barre).executer(fichierControle);
}

}  // namespace zel
