#include "core/SettingsFile.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/Folders.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/ProgramEnd.h"
#include "core/RuntimeError.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "platform/Platform.h"

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace zel {

namespace {

// Messages follow the installation folder and the language as soon as they are known.
void suivreLangue(const RunState& run) {
    languageFiles().RepInstallation = run.RepInstallation;
    languageFiles().Langue = run.Langue;
}

bool unModeActif(const RunState& run) {
    return run.ModeAutomatique || run.ModeDeveloppement || run.ModeEdition || run.ModeTables;
}

std::string fichierINI(const RunState& run) { return run.RepINI + NomFichierINI; }

// The catalogues the first-run dialog copies into the catalogue folder.
const char* const CataloguesCopies[] = {"QJ_HRPROFILES.BDB", "QJ_HRSTEELS.BDB", "BacAcier.DB",
                                        "GOUJON.DB", "MATERIAUPROTECTION.DB"};

void reglerValeursParDefaut(Settings& settings, RunState& run, CoefficientsPartiels& coefficients) {
    run.RepInstallation = DossierProgramme();
    run.RepTravail.clear();
    run.RepCatalogues.clear();
    run.Langue = "F";
    settings.PoliceNormale = "Arial";
    settings.PoliceSymbole = "Symbol";
    settings.Societe = "...";
    settings.Utilisateur = "...";
    settings.Unites.UniteForce = 2;
    settings.Unites.UniteLongueur = 0;
    settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
    coefficients = settings.CoefficientsDefaut;
    settings.Eta = 1.2;
    settings.Dump = 0;
    for (int& option : settings.OptionsResultats)
        option = 0;
    settings.Fenetre = 0;
}

// The settings file is kept only when its first line names the product and a
// version not older than the program's; an empty or unreadable file is no
// valid file either.
bool fichierValide(const RunState& run) {
    std::vector<std::string> lines;
    try {
        lines = readTextLines(fichierINI(run));
    } catch (const std::exception&) {
        return false;
    }
    if (lines.empty() || lines[0].find(ProductTitle) == std::string::npos)
        return false;
    size_t marque = lines[0].find(" - v");
    std::string version =
        marque == std::string::npos ? "0" : Trim(lines[0].substr(marque + 4, 4));
    return compareVersions(run.VersionProgramme, version) <= 0;
}

// What OK of the first-run dialog does with the entries: folders accepted or
// created, catalogues copied, names stored, settings file written.
bool accepterDossiers(FirstRunFolders& entries, Settings& settings, RunState& run,
                      const CoefficientsPartiels& coefficients) {
    for (std::string* folder : {&entries.RepTravail, &entries.RepCatalogues}) {
        *folder = avecSeparateurFinal(Trim(*folder));
        if (!CheminExiste(*folder) && !CreerRepertoire(*folder)) {
            platform().beep();
            return false;
        }
    }
    run.RepTravail = entries.RepTravail;
    run.RepCatalogues = entries.RepCatalogues;
    for (const char* name : CataloguesCopies) {
        std::string source = run.RepInstallation + name;
        std::string target = run.RepCatalogues + name;
        if (!FichierExiste(source))
            continue;
        if (FichierExiste(target) &&
            Message("?", MessageStyle::YesNo, "REMPLACERFICHIEREXISTANT", name) != Answer::Yes)
            continue;
        guarded("Frm_Parametres", false, [&] {
            writeAllBytes(target, readAllBytes(source));
            return true;
        });
    }
    // An empty box keeps the name; a box of blanks alone gives an empty one.
    if (!entries.Societe.empty())
        settings.Societe = Trim(entries.Societe);
    if (!entries.Utilisateur.empty())
        settings.Utilisateur = Trim(entries.Utilisateur);
    EcrireINI(settings, run, coefficients);
    return true;
}

void premierDemarrage(Settings& settings, RunState& run, const CoefficientsPartiels& coefficients,
                      bool& noticeMontree) {
    if (!unModeActif(run)) {
        noticeMontree = true;
        if (!platform().showTermsOfUse(run.Langue))
            throw FinProgramme{0};
        suivreLangue(run);
    }
    FirstRunFolders entries{run.RepInstallation, run.RepTravail, run.RepCatalogues, "", ""};
    std::string documents = avecSeparateurFinal(SDossier(ShellFolder::Documents));
    if (Trim(entries.RepTravail).empty())
        entries.RepTravail = documents + NomDossierUtilisateur;
    if (Trim(entries.RepCatalogues).empty())
        entries.RepCatalogues = documents + NomDossierUtilisateur + "Databases/";
    bool accepted = platform().askFirstRunFolders(entries, [&](FirstRunFolders& edited) {
        return accepterDossiers(edited, settings, run, coefficients);
    });
    // The user's Cancel ends the program; an unattended run that could not set
    // up its folders did not do what it was asked, and says so by its status.
    if (!accepted)
        throw FinProgramme{run.ModeAutomatique ? 1 : 0};
}

double nombre(const std::string& value) { return Val(value); }


// One "key=value" line of the file, by the rules of the reader.
void lireLigne(const std::string& line, Settings& settings, RunState& run) {
    std::string text = Trim(line);
    size_t egal = text.find('=');
    if (text.empty() || text[0] == ':' || egal == std::string::npos)
        return;
    std::string key = UCase(Trim(text.substr(0, egal)));
    std::string value = Trim(text.substr(egal + 1));
    CoefficientsPartiels& c = settings.CoefficientsDefaut;
    static const std::map<std::string, double CoefficientsPartiels::*> facteurs = {
        {"GAMMAGMAX", &CoefficientsPartiels::GammaGSup}, {"GAMMAGSUP", &CoefficientsPartiels::GammaGSup},
        {"GAMMAGMIN", &CoefficientsPartiels::GammaGInf}, {"GAMMAGINF", &CoefficientsPartiels::GammaGInf},
        {"GAMMAQ", &CoefficientsPartiels::GammaQ},       {"GAMMAM0", &CoefficientsPartiels::GammaM0},
        {"GAMMAM1", &CoefficientsPartiels::GammaM1},     {"GAMMAMW", &CoefficientsPartiels::GammaM2},
        {"GAMMAM2", &CoefficientsPartiels::GammaM2},     {"GAMMAC", &CoefficientsPartiels::GammaC},
        {"GAMMAV1", &CoefficientsPartiels::GammaV1},     {"GAMMAV2", &CoefficientsPartiels::GammaV2},
        {"GAMMAS", &CoefficientsPartiels::GammaS},       {"GAMMAAP", &CoefficientsPartiels::GammaAP},
        {"GAMMAMFI", &CoefficientsPartiels::GammaMfi},   {"GAMMAMFIS", &CoefficientsPartiels::GammaMfis},
        {"GAMMAMFIC", &CoefficientsPartiels::GammaMfic},
    };
    // Folders are kept as written: Linux paths are case-sensitive.
    if (key == "REPINS" || key == "REPINSTALLATION")
        run.RepInstallation = avecSeparateurFinal(value);
    else if (key == "REPAPP" || key == "REPAPPLICATION" || key == "REPAPPLICATIONS" ||
             key == "REPTRAVAIL")
        run.RepTravail = avecSeparateurFinal(value);
    else if (key == "REPCATALOGUES")
        run.RepCatalogues = avecSeparateurFinal(value);
    else if (key == "LANGUE") {
        if (run.Langue == "F")
            run.Langue = UCase(value);
    } else if (key == "POLICENORMALE")
        settings.PoliceNormale = value;
    else if (key == "POLICESYMBOLE")
        settings.PoliceSymbole = value;
    else if (key == "SOCIETE")
        settings.Societe = value;
    else if (key == "UTILISATEUR")
        settings.Utilisateur = value;
    else if (key == "UNITEFORCE") {
        static const std::map<std::string, int> unites = {{"N", 0}, {"DAN", 1}, {"KN", 2}};
        if (auto u = unites.find(UCase(value)); u != unites.end())
            settings.Unites.UniteForce = u->second;
    } else if (key == "UNITELONGUEUR") {
        static const std::map<std::string, int> unites = {{"MM", 0}, {"CM", 1}, {"M", 2}};
        if (auto u = unites.find(UCase(value)); u != unites.end())
            settings.Unites.UniteLongueur = u->second;
    } else if (auto f = facteurs.find(key); f != facteurs.end())
        c.*(f->second) = nombre(value);
    else if (key == "GAMMAV")
        c.GammaV1 = c.GammaV2 = nombre(value);
    else if (key == "ETA")
        settings.Eta = nombre(value);
    else if (key == "DUMP")
        settings.Dump = CInt(nombre(value));
    else if (key == "FENETRE")
        settings.Fenetre = CInt(nombre(value));
    else if (key == "OPTIONSRESULTATS") {
        if (value.size() == 3)
            for (int i = 0; i <= 2; ++i)
                settings.OptionsResultats[i] = value[static_cast<size_t>(i)] == '1' ? -1 : 0;
    } else
        Message("!", MessageStyle::Ok, "ETIQUETTENONRECONNUE", key);
}

}  // namespace

CoefficientsPartiels CoefficientsPartielsIntegres() {
    CoefficientsPartiels c;
    c.GammaGSup = 1.35;
    c.GammaGInf = 1.0;
    c.GammaQ = 1.5;
    c.GammaM0 = 1.0;
    c.GammaM1 = 1.0;
    c.GammaM2 = 1.25;
    c.GammaC = 1.5;
    c.GammaV1 = 1.25;
    c.GammaV2 = 1.25;
    c.GammaS = 1.15;
    c.GammaAP = 1.1;
    c.GammaMfi = 1.0;
    c.GammaMfis = 1.0;
    c.GammaMfic = 1.0;
    c.GammaMElastique = 1.0;
    return c;
}

bool LireINI(Settings& settings, RunState& run, CoefficientsPartiels& coefficients) {
    try {
        reglerValeursParDefaut(settings, run, coefficients);
        // Without the per-user folder (its creation failed and said why) the
        // settings would be read and written in whatever folder the program
        // was started from: that is no place for them.
        if (run.RepApplicationData.empty())
            raiseError(ErrorNumber::PathNotFound);
        if (run.ModeDeveloppement) {
            // The development folders live under the per-user folder.
            run.RepINI = run.RepApplicationData + "DEV/";
            run.RepCatalogues = run.RepINI + "Databases/";
            std::filesystem::create_directories(run.RepCatalogues);
        } else {
            run.RepINI = avecSeparateurFinal(run.RepApplicationData);
        }
        suivreLangue(run);

        bool noticeMontree = false;
        if (!fichierValide(run)) {
            SupprimerFichier(fichierINI(run));
            premierDemarrage(settings, run, coefficients, noticeMontree);
        }
        TextReader reader(fichierINI(run));
        reader.readLine();
        while (!reader.atEnd())
            lireLigne(reader.readLine(), settings, run);
        suivreLangue(run);

        if (!noticeMontree && !unModeActif(run) && !platform().showTermsOfUse(run.Langue))
            throw FinProgramme{0};
        suivreLangue(run);
        return true;
    } catch (const FinProgramme&) {
        throw;
    } catch (const std::exception& e) {
        showProcedureError("LireINI", e);
        Message("!", MessageStyle::Ok, "PBINITIALISATION", "");
        return false;
    }
}

void EcrireINI(const Settings& settings, const RunState& run,
               const CoefficientsPartiels& coefficients) {
    try {
        const DisplayUnits& u = settings.Unites;
        TextWriter file(fichierINI(run));
        file.writeLine(std::string(ProductTitle) + " - v" + run.VersionProgramme);
        file.writeLine("RepInstallation=" + run.RepInstallation);
        file.writeLine("RepTravail=" + run.RepTravail);
        file.writeLine("RepCatalogues=" + run.RepCatalogues);
        file.writeLine("Langue=" + run.Langue);
        file.writeLine("Societe=" + settings.Societe);
        file.writeLine("Utilisateur=" + settings.Utilisateur);
        file.writeLine("UniteForce=" + u.NomsUnitesForce[u.UniteForce]);
        file.writeLine("UniteLongueur=" + u.NomsUnitesLongueur[u.UniteLongueur]);
        file.writeLine("Fenetre=" + std::to_string(settings.Fenetre));
        const std::pair<const char*, double> facteurs[] = {
            {"GammaGSup =", coefficients.GammaGSup}, {"GammaGInf =", coefficients.GammaGInf},
            {"GammaQ    =", coefficients.GammaQ},    {"GammaM0   =", coefficients.GammaM0},
            {"GammaM1   =", coefficients.GammaM1},   {"GammaM2   =", coefficients.GammaM2},
            {"GammaC    =", coefficients.GammaC},    {"GammaS    =", coefficients.GammaS},
            {"GammaAP   =", coefficients.GammaAP},   {"GammaMfi  =", coefficients.GammaMfi},
            {"GammaMfis =", coefficients.GammaMfis}, {"GammaMfic =", coefficients.GammaMfic},
        };
        for (const auto& [key, value] : facteurs)
            file.writeLine(key + FormaterValeur(value, "0.000"));
        file.commit();
    } catch (const std::exception& e) {
        showProcedureError("EcrireINI", e, false);
    }
}

void ModifierINI(const RunState& run, const std::string& folder) {
    std::string path = fichierINI(run);
    if (!FichierExiste(path))
        return;
    try {
        std::vector<std::string> lines = readTextLines(path);
        bool replaced = false;
        for (std::string& line : lines) {
            line = Trim(line);
            std::string upper = UCase(line);
            size_t egal = upper.find('=');
            if (!upper.empty() && upper[0] != ':' && egal != std::string::npos &&
                Trim(upper.substr(0, egal)) == "REPAPP") {
                line = "RepApp=" + folder;
                replaced = true;
            }
        }
        if (!replaced)
            lines.push_back("RepApp=" + folder);
        writeTextLines(path, lines);
    } catch (const std::exception& e) {
        showProcedureError("ModifierINI", e);
    }
}

}  // namespace zel
