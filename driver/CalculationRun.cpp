#include "driver/CalculationRun.h"

#include "analysis/CriticalMoment.h"
#include "analysis/DiagramFile.h"
#include "analysis/MechanicsServices.h"
#include "analysis/LoadCases.h"
#include "checks/BendingResistance.h"
#include "checks/ConstructionStage.h"
#include "checks/Deflections.h"
#include "checks/Vibrations.h"
#include "checks/LongitudinalShearNote.h"
#include "checks/PlateWeld.h"
#include "checks/SectionNotes.h"
#include "checks/ShearConnection.h"
#include "checks/ShearResistance.h"
#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/TextWrap.h"
#include "core/Units.h"
#include "driver/DataValidation.h"
#include "driver/Disclaimer.h"
#include "driver/InputEcho.h"
#include "driver/NoteFile.h"
#include "driver/NoteSummaries.h"
#include "driver/PhaseChecks.h"
#include "driver/RunTexts.h"
#include "driver/Unavailable.h"
#include "fire/FireDataCheck.h"
#include "fire/SlabTemperatures.h"
#include "mechanics/Materials.h"
#include "mechanics/ProfileProperties.h"
#include "platform/Platform.h"

#include <cmath>
#include <memory>

// message keys: VERIFIERDONNEES PBANALYSEPHASECONSTRUTION PBANALYSEPHASEDEFINITIVE
// message keys: PBVALIDITECALCULFEU ERREURCALCULFEU FONCTIONNONDISPONIBLE
// message keys: TEXTESLANGUEINCOMPLETS

namespace zel {

namespace {

constexpr const char* FinLigne = "\r\n";

// A project keeps its prop count and its propped tips when propping is turned
// off; while the run lasts the propping is the one in effect (core/InputRules),
// so that no part of the calculation loads a construction stage between props
// that are not there, and a project read from its file is calculated as the
// same project after the propping dialog's OK.
class EtaisDuCalcul {
public:
    explicit EtaisDuCalcul(ProjectData& projet) : saisi_(projet.Etaiement), projet_(projet) {
        projet_.Etaiement = EtaiementEnVigueur(projet_);
    }
    ~EtaisDuCalcul() { projet_.Etaiement = saisi_; }
    EtaisDuCalcul(const EtaisDuCalcul&) = delete;
    EtaisDuCalcul& operator=(const EtaisDuCalcul&) = delete;

private:
    EtaiementConstruction saisi_;
    ProjectData& projet_;
};

template <class Service>
const Service& requis(const Service& service, const char* nom) {
    if (!service)
        indisponible(nom);
    return service;
}

class Calcul {
public:
    explicit Calcul(EnvironnementCalcul& env)
        : env(env), p(env.projet), etat(env.etat), r(env.resultats),
          analyse{p, env.reglages, etat, r, env.sections, modele, env.textesAnalyse,
                  &note.flux(), {}, {}},
          contexte{p, env.reglages, etat, r, env.textes, note.flux(), v, analyse} {
        analyse.momentCritique = [this](int phase) {
            return MomentCritique(analyse, tablesCombinaisons(p), phase);
        };
        // The diagram file is gathered through the run and written at its end.
        if (!env.NomFichierDiagrammes.empty()) {
            diagrammes = std::make_unique<DiagrammesDuCalcul>(env.NomFichierDiagrammes);
            analyse.ecrireCasBIN = [this](int cas, int disposition, const std::string& nom) {
                diagrammes->ajouter(r, cas, disposition, nom);
            };
        }
    }

    // Writes the diagram file of the cases the run printed, whatever its end;
    // false when it could not be written (shown, naming it).
    bool ecrireDiagrammes() { return !diagrammes || diagrammes->ecrire(); }

    // The file of the run that could not be written, "" when none.
    const std::string& fichierNonEcrit() const { return fichierNonEcrit_; }

    IssueCalcul executer() {
        etat.ResultatsValides = FlagFalse;
        const EtaisDuCalcul etais(p);
        try {
            const IssueCalcul debut = verifierEtPreparer();
            if (debut != IssueCalcul::Valide)
                return debut;
            ouvrirNote();
            if (p.TypePoutre == 2 && p.Etaiement.TypeEtaiement != 1 && !phaseConstruction())
                return IssueCalcul::Echec;
            if (!phaseDefinitive() || !calculFeu() || !etatsLimitesService())
                return IssueCalcul::Echec;
            verdicts.serviceVerifie = CombinaisonUtilisee(p, p.CombinaisonsELS);
            NoteConclusions(note.flux(), env.textes, p, verdicts, r.ReservesFeu);
            NoteAvertissement(note.flux(), etat.Langue);
            note.fermer();
            etat.ResultatsValides = FlagTrue;
            return IssueCalcul::Valide;
        } catch (const ServiceIndisponible& s) {
            sortieIndisponible(s.service);
            return IssueCalcul::Indisponible;
        } catch (const RunFileNotWritten& e) {
            sortieF1();
            signalerNonEcrit(e);
            return IssueCalcul::FichierNonEcrit;
        } catch (const std::exception& e) {
            sortieF1();
            showProcedureError("ExecuterCalculs", e);
            return IssueCalcul::Echec;
        }
    }

private:
    bool modeTables() const { return etat.ModeTables != 0; }

    // The data check, the texts of the note and of the analysis, then the
    // values every check needs. Nothing is written before all of it passed.
    IssueCalcul verifierEtPreparer() {
        const ServicesCalcul& s = env.services;
        if (p.TypePoutre >= 3 && p.TypePoutre <= 6) {
            requis(s.CaracteristiquesPoutreIntegree, "CaracteristiquesPoutreIntegree");
            requis(s.VerificationPoutreIntegree, "VerificationPoutreIntegree");
        }
        bool refusMontre = false;
        if (!ControlerDonnees(p, env.reglages, etat, refusMontre)) {
            if (!modeTables() && !refusMontre)
                Message("!", 0, "VERIFIERDONNEES");
            return IssueCalcul::Refuse;
        }
        const std::string incomplete = TextesIncomplets(env.textes);
        if (!incomplete.empty()) {
            Message("!", 0, "TEXTESLANGUEINCOMPLETS", incomplete);
            return IssueCalcul::Refuse;
        }
        SupprimerFichier(env.NomFichierDiagrammes);
        CaracteristiquesProfil(p.Profil, 0, 0, env.reglages.Eta);
        if (s.CaracteristiquesPoutreIntegree)
            s.CaracteristiquesPoutreIntegree(p, p.PoutreIntegree);
        valeursMateriaux();
        return IssueCalcul::Valide;
    }

    void valeursMateriaux() {
        v.fy = LimiteElastiqueNuance(p.Profil, p.Profil.EpaisseurSemelle, etat.ModeExpert);
        if (p.Renfort.RenfortPresent != 0 || (p.TypePoutre >= 3 && p.TypePoutre <= 6))
            v.fyPlat = LimiteElastiqueNorme(p.Renfort.NuanceRenfort, -1, p.Renfort.EpaisseurRenfort);
        if (p.TypePoutre == 2) {
            v.fck = ResistanceBetonClasse(p.BetonDalle);
            v.Ecm = ModuleBeton(v.fck, p.DensiteBeton);
            TauxArmaturesDalle();
        }
        if (p.PoutreEnrobee != 0) {
            v.fckEnc = ResistanceBetonClasse(p.BetonEnrobage);
            v.EcmEnc = ModuleBeton(v.fckEnc, 25.0);
        }
    }

    // rho_w,min = 0.08 sqrt(fck) / f_yk, EN 1992-1-1 9.2.2(5), in per cent of
    // the concrete depth: one half in each face of a solid slab, all of it in
    // the one layer of the other slabs.
    void TauxArmaturesDalle() {
        r.TauxArmaturesMin =
            checkedDivide(8 * checkedSqrt(v.fck / 10), checkedDivide(p.FyArmatures, 10));
        if (p.TypeDalle == 0) {
            r.TauxArmaturesSup = r.TauxArmaturesMin / 2;
            r.TauxArmaturesInf = r.TauxArmaturesMin / 2;
        } else if (p.TypeDalle >= 1 && p.TypeDalle <= 3) {
            r.TauxArmaturesSup = 0;
            r.TauxArmaturesInf = r.TauxArmaturesMin;
        }
    }

    // The header and the echo of the input, ended by a page end.
    void ouvrirNote() {
        note.ouvrir(env.NomFichierNote);
        std::ostream& n = note.flux();
        n << FinLigne << "#DEBUTRESULTATS" << FinLigne;
        const TextesNote& t = env.textes;
        NoteGeometrie(n, t, p, etat.ModeExpert);
        NoteDalle(n, t, p);
        NoteProfil(n, t, p, etat.ModeExpert);
        NoteMateriaux(n, t, p, etat.ModeExpert, {v.fyPlat, v.fck, v.Ecm, v.fckEnc, v.EcmEnc});
        NoteConnexion(n, t, p);
        NoteMaintiens(n, t, p);
        NoteEtaiement(n, t, p);
        NoteChargements(n, t, p);
        NoteDonneesFeu(n, t, p);
        NoteCoefficientsPartiels(n, t, p);
        NoteCombinaisons(n, t, p);
        NoteVibrations(n, t, p);
        n << "\\E" << FinLigne;
        v.VplRd = ResistancePlastiqueCisaillement(p, env.reglages.Eta, p.Profil, p.PoutreIntegree, v.fy);
        v.VbRd = ResistanceVoilementCisaillement(p, env.reglages.Eta, p.Profil, v.fy, p.PoutreEnrobee);
    }

    // Why an analysis failed, in the words of the language file.
    static std::string raisonEchec(int resultat) { return TexteMessage(CleEchecAnalyse(resultat), ""); }

    // The construction stage of a composite beam: the steel beam carries the
    // wet concrete and the construction loads.
    bool phaseConstruction() {
        VerificationPhaseConstruction(note.flux(), p, env.textes, env.reglages.Eta, v.fy, v.fyPlat,
                                      v.fckEnc, v.EcmEnc, v.VplRd, v.VbRd);
        DefinirCasACalculer(p, r, 0);
        const int resultat = AnalyseGlobale(analyse, 0, FlagTrue);
        if (resultat != ResultatAnalyse::Succes) {
            if (!modeTables())
                Message("!", 0, "PBANALYSEPHASECONSTRUTION", raisonEchec(resultat));
            sortieF1();
            return false;
        }
        ConserverResultatsConstruction(r);
        r.ReactionsCombinaison.redim(1, r.NombrePoints / 2 + 1);
        SyntheseGenerale m = VerificationsConstruction(contexte);
        m.MplMilieu = 0;
        m.GammaS = 0;
        m.GammaVh = 0;
        NoteSyntheseGenerale(note.flux(), env.textes, p.TypePoutre, m);
        CalculFleches(note.flux(), p, r, env.textes, 0);
        note.flux() << "\\E" << FinLigne;
        verdicts.construction = RatioSatisfait(m.GammaM) && RatioSatisfait(m.GammaV) &&
                                RatioSatisfait(m.GammaMV) && RatioSatisfait(m.GammaLT);
        const double taux[] = {m.GammaM, m.GammaV, m.GammaMV, 0, 0, m.GammaLT};
        for (int i = 1; i <= 6; ++i)
            r.TauxTravail(0, i) = taux[i - 1];
        return true;
    }

    bool phaseDefinitive() {
        std::ostream& n = note.flux();
        n << FinLigne << "\\C50\\G\\L" << env.textes[p.TypePoutre == 2 ? 159 : 160] << "\\l\\g\\t"
          << FinLigne << FinLigne << FinLigne;
        NoteLargeursParticipantes(n, p, env.textes);
        NoteInertiesMixtes(n, p, env.textes, etat.ModeDeveloppement, v.fck, v.Ecm, v.fckEnc, v.EcmEnc);
        NoteEffortArmatures(n, p, env.textes);
        DefinirCasACalculer(p, r, 1);
        const int resultat = AnalyseGlobale(analyse, 1, FlagTrue);
        if (resultat != ResultatAnalyse::Succes) {
            Message("!", 0, "PBANALYSEPHASEDEFINITIVE", raisonEchec(resultat));
            abandonnerNote();
            return false;
        }
        r.ReactionsCombinaison.redim(1, r.NombrePoints / 2 + 1);
        if (p.TypePoutre >= 3 && p.TypePoutre <= 6) {
            bool verdictFinal = false, verdictService = false;
            const int erreur = env.services.VerificationPoutreIntegree(contexte, verdictFinal, verdictService);
            verdicts.definitif = verdictFinal;
            verdicts.service = verdictService;
            if (erreur != 0) {
                abandonnerNote();
                return false;
            }
            return true;
        }
        verificationsPoutre();
        return true;
    }

    // The final phase of a steel or composite beam.
    void verificationsPoutre() {
        std::ostream& n = note.flux();
        bool plastique = false;
        if (p.TypePoutre == 2) {
            EnvironnementConnexion connexion{p, r, env.textes, n};
            plastique = DegreConnexion(connexion, 1, v.fy, v.fyPlat, v.fck, v.Ecm);
        }
        NoteResistanceAcier(n, p, env.textes, p.Coefficients, v.fy, p.Renfort);
        lignesCisaillement();
        const double Mpl0 = p.Profil.ModulePlastiqueY * v.fy;
        r.TauxArmaturesSupMax = 0;
        r.TauxArmaturesInfMax = 0;
        const std::string methode = r.CasCisaillementDeterminant.Methode;
        r.CasCisaillementDeterminant = CisaillementDeterminant{};
        r.CasCisaillementDeterminant.Methode = methode;
        r.CasCisaillementDeterminant.NumeroDisposition = -1;
        r.CasCisaillementDeterminant.IndiceTroncon = -1;
        SyntheseGenerale m = VerificationsDefinitives(contexte, plastique, Mpl0);
        m.connexionElastique = p.TypePoutre == 2 && !plastique;
        if (p.TypePoutre == 2) {
            EnvironnementConnexion connexion{p, r, env.textes, n};
            NoteCisaillementLongitudinal(connexion, env.reglages.OptionsResultats[2] != 0);
        }
        VerificationSoudureRenfort(n, p, etat.ModeExpert, env.textes);
        NoteSyntheseGenerale(n, env.textes, p.TypePoutre, m);
        if (etat.ModeAutomatique != 0 || etat.ModeTables != 0) {
            const double taux[] = {m.GammaM, m.GammaV, m.GammaMV, m.GammaS, m.GammaVh, m.GammaLT};
            for (int i = 1; i <= 6; ++i)
                r.TauxTravail(1, i) = taux[i - 1];
        }
        verdicts.definitif = RatioSatisfait(m.GammaM) && RatioSatisfait(m.GammaV) &&
                             RatioSatisfait(m.GammaMV) && RatioSatisfait(m.GammaLT) &&
                             RatioSatisfait(m.GammaS) && RatioSatisfait(m.GammaVh) &&
                             m.connexionAdmise();
    }

    // V_pl,Rd with eta, then V_c,Rd or why the web needs no shear-buckling check.
    void lignesCisaillement() {
        std::ostream& n = note.flux();
        const TextesNote& t = env.textes;
        n << t.TexteResistanceCisaillement() << "\\T40V\\-pl.Rd\\= = \\D55"
          << FormaterValeur(v.VplRd / 100, "0.00") << "\\t kN"
          << "\\T60(\\Ph\\p = " << FormaterValeur(env.reglages.Eta, "0.00") << ")" << FinLigne
          << FinLigne;
        if (v.VbRd <= 0)
            n << t.TexteSansVoilement() << " ( h\\-w\\= / t\\-w\\= < 72 \\Pe\\p / \\Ph\\p )" << FinLigne;
        else
            n << t.TexteResistanceVoilement() << "\\T40V\\-c.Rd\\= = \\D55"
              << FormaterValeur(v.VbRd / 100, "0.00") << "\\t kN" << FinLigne;
        n << FinLigne;
    }

    bool calculFeu() {
        r.ReservesFeu.clear();
        if (p.DonneesFeu.CalculFeu == 0)
            return true;
        const ServicesCalcul& s = env.services;
        bool verdictFeu = false;
        if (p.TypePoutre == 1 || p.TypePoutre == 2) {
            if (p.PoutreEnrobee != 0) {
                requis(s.CalculIncendieEnrobee, "CalculIncendieEnrobee")(contexte, verdictFeu);
            } else if ((s.EpaisseurEffectiveDalle ? s.EpaisseurEffectiveDalle(p)
                                                  : EpaisseurEffectiveDalle(p)) < 0) {
                // No fire design is made: the note says why, and the
                // conclusions give the fire resistance no verdict.
                Message("!", 1, "PBVALIDITECALCULFEU");
                note.flux() << LignesItaliquesNote(TexteMessage("PBVALIDITECALCULFEU", "")) << FinLigne;
                verdicts.feu = false;
                verdicts.feuVerifie = false;
                return true;
            } else {
                requis(s.CalculIncendie, "CalculIncendie")(contexte, verdictFeu);
            }
            verdicts.feu = verdictFeu;
            verdicts.feuVerifie = ResistanceFeuVerifiable(p);
            return true;
        }
        const int erreur =
            p.DonneesFeu.EstimationDuree != 0
                ? requis(s.CalculIncendieKZTGWXYLM240, "CalculIncendieKZTGWXYLM240")(contexte, verdictFeu)
                : requis(s.CalculIncendieKZTGWXYLM, "CalculIncendieKZTGWXYLM")(contexte, verdictFeu);
        // A fire design that could not be made: the routine told why, in its
        // box and in the note; the note says the fire check is not met, and
        // the results at normal temperature stand.
        if (erreur > 0)
            note.flux() << "\\T08\\G" << TexteMessage("ERREURCALCULFEU", "") << "\\g" << FinLigne << FinLigne;
        verdicts.feu = erreur > 0 ? false : verdictFeu;
        verdicts.feuVerifie = erreur > 0 || ResistanceFeuVerifiable(p);
        // A section checked unprotected, said only when it was checked.
        if (p.DonneesFeu.EpaisseurProtection <= 0 && verdicts.feuVerifie)
            note.flux() << "\\T08\\I" << env.textes[245] << "\\i" << FinLigne << FinLigne;
        return true;
    }

    // Deflections of the final stage, then the floor vibrations.
    bool etatsLimitesService() {
        CalculFleches(note.flux(), p, r, env.textes, 1);
        if (env.services.CalculVibrations) {
            if (env.services.CalculVibrations(contexte) == 0) {
                sortieF1();
                return false;
            }
        } else if (p.DonneesHIVOSS.ApplicationHIVOSS != 0) {
            indisponible("CalculVibrations");
        }
        return true;
    }

    // A note closed on a failure of the design may itself have failed to
    // be written: that failure is the machine's, and is said.
    void abandonnerNote() {
        const std::string raison = note.fermerSansErreur();
        if (!raison.empty())
            signalerNonEcrit(RunFileNotWritten(env.NomFichierNote, raison));
    }

    void signalerNonEcrit(const RunFileNotWritten& e) {
        if (!fichierNonEcrit_.empty())
            return;
        fichierNonEcrit_ = e.path();
        showProcedureError("ExecuterCalculs", e);
    }

    // Failure exit: the note gets its disclaimer and is closed.
    void sortieF1() {
        etat.ResultatsValides = FlagFalse;
        if (!note.ouvert())
            return;
        NoteAvertissement(note.flux(), etat.Langue);
        abandonnerNote();
    }

    // A part of the program is missing: say so, in the note as well when it
    // is open, and end the run by the failure exit.
    void sortieIndisponible(const std::string& service) {
        if (note.ouvert())
            note.flux() << "\\G" << TexteMessage("FONCTIONNONDISPONIBLE", service) << "\\g"
                        << FinLigne << FinLigne;
        sortieF1();
        Message("!", 0, "FONCTIONNONDISPONIBLE", service);
    }

    EnvironnementCalcul& env;
    ProjectData& p;
    RunState& etat;
    Results& r;
    ValeursCalcul v;
    Verdicts verdicts;
    FichierNote note;
    ModeleAnalyse modele;
    EnvironnementAnalyse analyse;
    ContexteCalcul contexte;
    std::unique_ptr<DiagrammesDuCalcul> diagrammes;
    std::string fichierNonEcrit_;
};

}  // namespace

IssueCalcul ExecuterCalculs(EnvironnementCalcul& env) {
    Calcul calcul(env);
    IssueCalcul issue = calcul.executer();
    env.fichierNonEcrit = calcul.fichierNonEcrit();
    if (env.fichierNonEcrit.empty() && !calcul.ecrireDiagrammes())
        env.fichierNonEcrit = env.NomFichierDiagrammes;
    // A note or diagrams that could not be written fail the run, whatever
    // the design came to: no project is saved with a note short of them.
    if (!env.fichierNonEcrit.empty()) {
        env.etat.ResultatsValides = FlagFalse;
        issue = IssueCalcul::FichierNonEcrit;
    }
    return issue;
}

int CalculVibrationsDuCalcul(ContexteCalcul& c) {
    return CalculVibrations(c.analyse, c.textes, c.note);
}

IssueCalcul CalculerProjet(Application& app, const ServicesCalcul& services,
                           std::string* fichierNonEcrit) {
    TextesNote textes;
    TextesAnalyse textesAnalyse;
    SectionsMecanique sections;
    EnvironnementCalcul env{app.project, app.settings, app.run, app.results, textes,
                            textesAnalyse, sections, CheminNote(app.run),
                            CheminDiagrammes(app.run), services};
    const IssueCalcul issue = ExecuterCalculs(env);
    if (fichierNonEcrit)
        *fichierNonEcrit = env.fichierNonEcrit;
    return issue;
}

}  // namespace zel
