#include "driver/AutomaticMode.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/ResultFiles.h"
#include "core/RuntimeError.h"
#include "core/SignalCleanup.h"
#include "core/StartUp.h"
#include "core/TestStop.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "driver/BatchFiles.h"
#include "driver/DataValidation.h"
#include "driver/SimplifiedNote.h"
#include "mechanics/NewProject.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// message keys: CALCULSABANDONNES FICHIERNONTROUVE ERREURECRITUREFICHIER LOTNONCALCULE
// message keys: LOTDONNEESSAUVEES LOTAUCUNPROJET LOTPROJETNONRELISIBLE LOTDOSSIERLECTURESEULE
// message keys: LOTTROPENREGISTREMENTS LOTENTREEESTSORTIE LOTDOSSIEROCCUPE

namespace zel {

namespace {

// The fixed texts of the mode, in a plain box.
void boite(const std::string& texte) { platform().messageBox(texte, MessageStyle::Ok, ProductTitle); }

// What the calculations of the mode came to: a failure outweighs a part of
// the program not available yet.
class Bilan {
public:
    void noter(const RunState& etat, IssueCalcul issue) {
        if (etat.ResultatsValides == FlagTrue)
            return;
        (issue == IssueCalcul::Indisponible ? indisponible_ : echec_) = true;
    }
    int statut() const {
        return echec_ ? StatutSortie::Echec
                      : indisponible_ ? StatutSortie::Indisponible : StatutSortie::Succes;
    }

private:
    bool echec_ = false;
    bool indisponible_ = false;
};


// The project of a program start: the new-project defaults on an empty
// connector and no critical factor, in the run state and settings given.
void projetDeDepart(ProjectData& projet, RunState& etat, Settings& reglages) {
    // Swapped with a named empty project: GCC 12 warns falsely about the
    // temporary of an assignment from ProjectData{}.
    ProjectData vierge;
    std::swap(projet, vierge);
    InitialiserDonnees(projet, etat, reglages);
}

int projetUnique(Application& app, const std::string& chemin, const ServicesCalcul& services) {
    RunState& etat = app.run;
    etat.FichierProjet = chemin;
    if (!FichierExiste(chemin)) {
        boite(TexteMessage("FICHIERNONTROUVE", chemin));
        SupprimerFichier(CheminNote(etat));
        return StatutSortie::Echec;
    }
    // The reader fills a new project, so that nothing of the one in memory
    // survives into the one read.
    Application neuf = app;
    projetDeDepart(neuf.project, neuf.run, neuf.settings);
    if (!LireZEL(chemin, app.project, app.settings, etat, neuf.project))
        return StatutSortie::Echec;

    Bilan bilan;
    std::string nonEcrit;
    bilan.noter(etat, CalculerProjet(app, services, &nonEcrit));
    if (etat.ResultatsValides != FlagTrue) {
        boite(nonEcrit.empty() ? TexteMessage("CALCULSABANDONNES", "")
                               : TexteMessage("ERREURECRITUREFICHIER", nonEcrit));
        return bilan.statut();
    }
    return EcrireZEL(chemin, app.project, app.settings, etat) ? StatutSortie::Succes
                                                               : StatutSortie::Echec;
}

std::string dateHeure() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char texte[64] = {};
    std::strftime(texte, sizeof texte, "%x %X", &local);
    return texte;
}

// The message boxes shown while it is installed, passed on to the platform
// it replaced or, when `muet`, kept from it: the first one is why a record
// was not designed, or why a saved project would not open.
class TemoinMessages : public Platform {
public:
    explicit TemoinMessages(bool muet = false) : suivante_(platform()), muet_(muet) {}

    int messageBox(const std::string& texte, int style, const std::string& titre) override {
        if (premier.empty())
            premier = texte;
        // Kept quiet, a question is declined.
        return muet_ ? Answer::Cancel : suivante_.messageBox(texte, style, titre);
    }
    void beep() override {
        if (!muet_)
            suivante_.beep();
    }
    void processEvents() override { suivante_.processEvents(); }
    void setProgress(int percent) override { suivante_.setProgress(percent); }
    void setCaption(const std::string& text) override { suivante_.setCaption(text); }
    void setBusyPointer(bool busy) override { suivante_.setBusyPointer(busy); }
    bool openDocument(const std::string& path) override { return suivante_.openDocument(path); }
    std::optional<std::string> inputValue(const std::string& caption, const std::string& label,
                                          const std::string& comment, const std::string& initial,
                                          int maxLength) override {
        return suivante_.inputValue(caption, label, comment, initial, maxLength);
    }
    bool showTermsOfUse(std::string& langue) override { return suivante_.showTermsOfUse(langue); }
    bool askFirstRunFolders(FirstRunFolders& folders,
                            const std::function<bool(FirstRunFolders&)>& check) override {
        return suivante_.askFirstRunFolders(folders, check);
    }

    std::string premier;

private:
    Platform& suivante_;
    bool muet_;
    ScopedPlatform installee_{*this};
};

// The project as its saved file would hold it; or, when that file would not
// open again, why (`refus`, "" when it opens) and a blank `projet`.
struct ProjetSauve {
    ProjectData projet;
    std::string refus;
};
ProjetSauve commeEnregistre(const Application& app) {
    ProjetSauve sauve;
    try {
        sauve.projet = ProjetEnregistre(app.project, app.settings, app.run);
    } catch (const std::exception& e) {
        sauve.refus = e.what();
    }
    return sauve;
}

// What the calculation of a record came to, why a record the calculation
// designed is not reported designed after all ("" otherwise), and the file of
// the run it could not write ("" when none).
struct CalculEnregistrement {
    IssueCalcul issue;
    std::string raison;
    std::string fichierNonEcrit = {};
};

// One record: a composite beam by the full run, a steel beam by the short
// note. Both go through the data check first (the full run makes its own): a
// refused record is reported with status -2 and the batch goes on. A record
// is designed only when its project, saved, opens again: the data check
// refuses most values a project file cannot hold, naming them, and a record
// it lets through with such a value (a text the file holds nowhere, a value
// the calculation left) gets -2 with what the file would refuse, never a
// status that reports a design its project cannot give again.
CalculEnregistrement calculerEnregistrement(Application& app, const ServicesCalcul& services) {
    RunState& etat = app.run;
    etat.ResultatsValides = FlagFalse;
    IssueCalcul issue = IssueCalcul::Refuse;
    std::string nonEcrit;
    if (app.project.TypePoutre == 2) {
        issue = CalculerProjet(app, services, &nonEcrit);
    } else if (ControlerDonnees(app.project, app.settings, etat)) {
        if (!NoteSimplifiee(app.project, app.settings, etat, app.results))
            nonEcrit = CheminNote(etat);
        issue = !nonEcrit.empty()                     ? IssueCalcul::FichierNonEcrit
                : etat.ResultatsValides == FlagTrue ? IssueCalcul::Valide
                                                      : IssueCalcul::Echec;
    }
    if (etat.ResultatsValides != FlagTrue)
        return {issue, "", nonEcrit};
    std::string refus = commeEnregistre(app).refus;
    if (!refus.empty())
        etat.ResultatsValides = FlagFalse;
    return {refus.empty() ? issue : IssueCalcul::Refuse, std::move(refus)};
}

// Why the project file at `chemin` would not open again; "" when it opens.
// Read quietly into a copy: nothing of the batch changes.
std::string refusRelecture(const Application& app, const std::string& chemin) {
    Application copie = app;
    Application neuf = app;
    projetDeDepart(neuf.project, neuf.run, neuf.settings);
    TemoinMessages temoin(true);
    if (LireZEL(chemin, copie.project, copie.settings, copie.run, neuf.project))
        return "";
    return temoin.premier.empty() ? "the file is not a project" : temoin.premier;
}

// A record not designed: its project, without a note, is saved only when it
// opens again (no file the program writes may be one it refuses to read),
// and an older file of its name is removed when none is; a line names the
// record, the reason and which. False when the project cannot be written.
bool enregistrerNonCalcule(Application& app, int k, const std::string& titre,
                           const std::string& raison, bool projetComplet) {
    const std::string& chemin = app.run.FichierProjet;
    bool sauve = false;
    std::string suite = TexteMessage("LOTAUCUNPROJET", "");
    if (projetComplet) {
        if (!EcrireZEL(chemin, app.project, app.settings, app.run))
            return false;
        const std::string refus = refusRelecture(app, chemin);
        sauve = refus.empty();
        suite = sauve ? TexteMessage("LOTDONNEESSAUVEES", chemin)
                      : TexteMessage("LOTPROJETNONRELISIBLE", refus);
    }
    if (!sauve)
        SupprimerFichier(chemin);
    boite(TexteMessageDetails("LOTNONCALCULE", {std::to_string(k), titre, raison, suite}));
    return true;
}

// A record is designed on the values its saved project holds, so that the
// project, run again, gives the note the batch wrote in it. A record whose
// values its file cannot hold (beyond a range of the project file) is left
// as read: the data check refuses it naming the value, before any design,
// and one it lets through is not reported designed (calculerEnregistrement).
void tenirCommeEnregistre(Application& app) {
    ProjetSauve sauve = commeEnregistre(app);
    if (sauve.refus.empty())
        app.project = std::move(sauve.projet);
}

// The file of batch record k with the extension given: its project
// "VDX_OUT_0003.ZEL", four digits at least, and the project's diagrams
// "VDX_OUT_0003.RST".
std::string nomFichierLot(int k, std::string_view extension) {
    return "VDX_OUT_" + Trim(FormaterValeur(k, "0000")) + std::string(extension);
}
std::string nomProjetLot(int k) { return nomFichierLot(k, ".ZEL"); }

// True for a name the batch gives a file of one of its records.
bool estFichierLot(const std::string& nom, std::string_view extension) {
    constexpr std::string_view debut = "VDX_OUT_";
    if (!nom.starts_with(debut) || !nom.ends_with(extension))
        return false;
    const std::string chiffres =
        nom.substr(debut.size(), nom.size() - debut.size() - extension.size());
    if (chiffres.size() < 4 || chiffres.size() > 5 ||
        !std::all_of(chiffres.begin(), chiffres.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int k = std::stoi(chiffres);
    return k >= 1 && k <= MaxEnregistrementsLot && nomFichierLot(k, extension) == nom;
}

// The projects of an earlier batch and their diagrams: the output file that
// named them has just been replaced, so none of them may stay to pass for
// one of this run, even when it stops early or has fewer records. The
// diagrams go first: a stop part way leaves a project without its diagrams,
// never diagrams beside a project of this run. Only entries of the folder
// itself with exactly such a name go, and a link goes as a link: nothing
// outside the folder is followed or touched. A failure raises, and the batch
// does not run.
void effacerProjetsAnterieurs(const std::string& dossier) {
    namespace fs = std::filesystem;
    constexpr std::string_view extensions[] = {".RST", ".ZEL"};
    std::vector<fs::path> anterieurs[2];
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier)) {
        const fs::file_status etat = entree.symlink_status();
        if (!fs::is_regular_file(etat) && !fs::is_symlink(etat))
            continue;
        for (int i = 0; i < 2; ++i)
            if (estFichierLot(entree.path().filename().string(), extensions[i]))
                anterieurs[i].push_back(entree.path());
    }
    for (const std::vector<fs::path>& fichiers : anterieurs)
        for (const fs::path& chemin : fichiers) {
            std::error_code erreur;
            if (!fs::remove(chemin, erreur) && erreur)
                throw std::runtime_error("The file " + chemin.string() +
                                         " of an earlier batch could not be removed: " +
                                         erreur.message());
        }
}

// "Record 3 (title)".
std::string nommer(int k, const std::string& titre) {
    return "Record " + std::to_string(k) + " (" + titre + ")";
}

// Why the batch cannot begin in its folder; "" when it can. A read-only
// installation folder sends the batch files to the per-user folder: when
// the input is not there either, that is what the user is told.
std::string refusDossierLot(const RunState& etat, const std::string& dossier) {
    const std::string entree = dossier + NomFichierLotEntree;
    if (!FichierExiste(entree))
        return dossier == etat.RepInstallation
                   ? TexteMessage("FICHIERNONTROUVE", entree)
                   : TexteMessageDetails("LOTDOSSIERLECTURESEULE", {etat.RepInstallation, dossier});
    // The output replaces a link of its name, never the file it names; but
    // an input that is itself a link to the output's entry would be lost.
    namespace fs = std::filesystem;
    std::error_code erreur, erreurDossier;
    const fs::path vraieEntree = fs::canonical(entree, erreur);
    const fs::path sortie = fs::canonical(dossier, erreurDossier) / NomFichierLotSortie;
    if (!erreur && !erreurDossier && vraieEntree == sortie)
        return TexteMessageDetails("LOTENTREEESTSORTIE", {entree, sortie.string()});
    return "";
}

// The hold of a batch on its folder: one batch at a time replaces the
// output of a folder and writes its projects there, or two would each report
// over the other's files. The lock is the system's, on the folder itself (no
// file of the batch's own among the user's), and goes with the process
// however it ends, killed too; no program the batch starts holds it. A file
// system that keeps no such locks (some network shares) leaves the batch
// unguarded, as it always ran there.
class VerrouDossier {
public:
    explicit VerrouDossier(const std::string& dossier)
        : fd_(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0)
            throw std::runtime_error("The batch folder " + dossier +
                                     " cannot be opened: " + std::strerror(errno));
        int pris = 0;
        while ((pris = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        occupe_ = pris != 0 && errno == EWOULDBLOCK;
    }
    ~VerrouDossier() { ::close(fd_); }
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;

    // True when another batch holds the folder.
    bool occupe() const { return occupe_; }

private:
    int fd_;
    bool occupe_ = false;
};

int lot(Application& app, const ServicesCalcul& services) {
    RunState& etat = app.run;
    const std::string dossier = DossierLot(etat);
    const std::string cheminEntree = dossier + NomFichierLotEntree;
    if (const std::string refus = refusDossierLot(etat, dossier); !refus.empty()) {
        boite(refus);
        return StatutSortie::Echec;
    }
    // Held until the batch returns, from before anything in the folder
    // changes.
    const VerrouDossier verrou(dossier);
    if (verrou.occupe()) {
        boite(TexteMessage("LOTDOSSIEROCCUPE", dossier));
        return StatutSortie::Echec;
    }
    LectureSequentielle entree = LectureSequentielle::depuisFichier(cheminEntree);
    // A link in the place of the output is replaced, not written through: it
    // may name the input, or any file of the user's. The file is replaced
    // once, then each output record appended and kept on disk: a batch of
    // many records writes its output once, not again for every record.
    const std::string cheminSortie = dossier + NomFichierLotSortie;
    TextWriter sortie(cheminSortie, AtLink::ReplaceLink, Saving::InRecords);
    if (etat.ModeDeveloppement)
        sortie.writeLine(dateHeure());
    {
        // One step that a terminating signal does not cut (it is handled as
        // the step ends): an earlier batch's files never stay beside this
        // run's output, and no output names files already gone.
        const SignalsHeld tenu;
        sortie.commit();
        testStop("replaced", cheminSortie);
        effacerProjetsAnterieurs(dossier);
    }

    Bilan bilan;
    int k = 0;
    while (!entree.resteVide()) {
        // The record number is a 16-bit Integer, and so is the number in the
        // name of its project.
        if (k == MaxEnregistrementsLot) {
            boite(TexteMessageDetails("LOTTROPENREGISTREMENTS",
                                      {std::to_string(k + 1), cheminEntree,
                                       std::to_string(entree.ligneLue() + 1)}));
            return StatutSortie::Echec;
        }
        ++k;
        // Every record starts from a program start: its results never depend
        // on the records before it, nor do its diagrams, which a steel
        // record's short note does not draw.
        projetDeDepart(app.project, etat, app.settings);
        app.results = Results{};
        SupprimerFichier(CheminDiagrammes(etat));
        std::string titre;
        TemoinMessages temoin;
        const LectureVDX lu = LireVDX(entree, app.project, etat, titre);
        if (lu.issue == IssueLectureVDX::Accepte)
            tenirCommeEnregistre(app);
        // The output record gives the title back as the tool wrote it, byte
        // for byte, for it to find its record again; the messages show it as
        // text. A control character (a NUL ends a message) is shown as "?"
        // in both: no line of a text file holds one.
        const std::string titreSortie = controlCharactersShown(lu.titreBrut);
        titre = controlCharactersShown(titre);
        const std::string raison = controlCharactersShown(lu.raison);
        // The reason says the batch stops there; the windows' word on a
        // project that could not be read is none of a batch's.
        if (lu.issue == IssueLectureVDX::Illisible) {
            showProcedureError("LireVDX", std::runtime_error(nommer(k, titre) + " of " +
                                                             cheminEntree + ", " + raison));
            return StatutSortie::Echec;
        }
        // The catalogue reader has named the file and the reason.
        if (lu.issue == IssueLectureVDX::CatalogueIllisible)
            return StatutSortie::Echec;
        etat.ResultatsValides = FlagFalse;
        const CalculEnregistrement calcul = lu.issue == IssueLectureVDX::Accepte
                                                ? calculerEnregistrement(app, services)
                                                : CalculEnregistrement{IssueCalcul::Refuse, ""};
        bilan.noter(etat, calcul.issue);
        // A note or diagrams that could not be written are the machine's
        // failure, not the record's: the batch stops there, as for a project
        // that cannot be written, the record reported -2 with none of the
        // figures of a calculation that did not finish, and no project.
        if (!calcul.fichierNonEcrit.empty()) {
            app.results = Results{};
            if (!EcrireVDX(sortie, titreSortie, app.project, etat, app.results))
                boite(TexteMessage("ERREURECRITUREFICHIER", cheminSortie));
            boite(TexteMessage("ERREURECRITUREFICHIER", calcul.fichierNonEcrit));
            return StatutSortie::Echec;
        }
        // The project first, kept on disk, then the output record: whatever
        // stops the batch between the two, a record the output reports
        // designed has its project. One that could not be saved is reported
        // not designed (-2), and the batch stops on it naming the file.
        etat.FichierProjet = dossier + nomProjetLot(k);
        const bool ecrit =
            etat.ResultatsValides == FlagTrue
                ? EcrireZEL(etat.FichierProjet, app.project, app.settings, etat)
                : enregistrerNonCalcule(app, k, titre,
                                        !raison.empty()           ? raison
                                        : !calcul.raison.empty()  ? calcul.raison
                                        : !temoin.premier.empty() ? temoin.premier
                                                                  : "the calculation failed",
                                        lu.issue != IssueLectureVDX::NonCalculable);
        if (ecrit)
            testStop("saved", etat.FichierProjet);
        else
            etat.ResultatsValides = FlagFalse;
        if (!EcrireVDX(sortie, titreSortie, app.project, etat, app.results)) {
            boite(TexteMessage("ERREURECRITUREFICHIER", cheminSortie));
            return StatutSortie::Echec;
        }
        if (!ecrit) {
            boite(TexteMessage("ERREURECRITUREFICHIER", etat.FichierProjet));
            return StatutSortie::Echec;
        }
    }
    if (etat.ModeDeveloppement) {
        sortie.writeLine(dateHeure());
        sortie.commit();
    }
    SupprimerFichier(CheminNote(etat));
    return bilan.statut();
}

}  // namespace

std::string DossierLot(const RunState& etat) {
    const bool inscriptible =
        !etat.RepInstallation.empty() && ::access(etat.RepInstallation.c_str(), W_OK) == 0;
    return inscriptible ? etat.RepInstallation : etat.RepApplicationData;
}

int TraitementAutomatique(Application& app, const std::string& cheminProjet,
                          const ServicesCalcul& services) {
    try {
        return cheminProjet.empty() ? lot(app, services)
                                    : projetUnique(app, cheminProjet, services);
    } catch (const std::exception& e) {
        showProcedureError("TraitementAutomatique", e);
        return StatutSortie::Echec;
    }
}

}  // namespace zel
