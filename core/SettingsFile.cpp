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
#include "core/SettingsRewriter.h"
#include "core/SettingsUpdates.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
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

constexpr const char* NomParDefaut = "...";

void reglerValeursParDefaut(Settings& settings, RunState& run, CoefficientsPartiels& coefficients) {
    run.RepInstallation = DossierProgramme();
    run.RepTravail.clear();
    run.RepCatalogues.clear();
    run.Langue = "F";
    settings.PoliceNormale = "Arial";
    settings.PoliceSymbole = "Symbol";
    settings.Societe = NomParDefaut;
    settings.Utilisateur = NomParDefaut;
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

// The file is kept only when its first line names the product and a version
// not older than the program's; an empty file is no valid file either.
bool fichierValide(const TextLines& lines, const std::string& versionProgramme) {
    if (lines.empty() || lines[0].find(ProductTitle) == std::string_view::npos)
        return false;
    const std::string_view first = lines[0];
    size_t marque = first.find(" - v");
    std::string version =
        marque == std::string::npos ? "0" : Trim(leftCharacters(first.substr(marque + 4), 4));
    return compareVersions(versionProgramme, version) <= 0;
}

// A folder of the first-run dialog, created when missing: after the question
// in a window; without one in the automatic mode, with every level missing,
// since the user asked for an unattended run and nobody is there to answer.
bool dossierPret(const std::string& folder, bool sansQuestion) {
    if (CheminExiste(folder))
        return true;
    if (!sansQuestion)
        return CreerRepertoire(folder);
    return guarded("CreerRepertoire", false, [&] {
        std::filesystem::create_directories(folder);
        return true;
    });
}

// True when both paths name one file (the catalogue folder is the
// installation folder, or a link to it): there is nothing to copy, and no
// question to ask; a read-only installation would refuse the copy.
bool memeFichier(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// What OK of the first-run dialog does with the entries: folders accepted or
// created, catalogues copied, names stored, settings file written.
bool accepterDossiers(FirstRunFolders& entries, Settings& settings, RunState& run,
                      bool sansQuestion) {
    for (std::string* folder : {&entries.RepTravail, &entries.RepCatalogues}) {
        *folder = avecSeparateurFinal(Trim(*folder));
        if (!dossierPret(*folder, sansQuestion)) {
            platform().beep();
            return false;
        }
    }
    run.RepTravail = entries.RepTravail;
    run.RepCatalogues = entries.RepCatalogues;
    for (const char* name : CataloguesCopies) {
        std::string source = run.RepInstallation + name;
        std::string target = run.RepCatalogues + name;
        if (!FichierExiste(source) || memeFichier(source, target))
            continue;
        if (FichierExiste(target) &&
            Message("?", MessageStyle::YesNo, "REMPLACERFICHIEREXISTANT", name) != Answer::Yes)
            continue;
        // A catalogue that could not be copied is reported and nothing is
        // written: the user may choose another folder and try again.
        const bool copied = guarded("Frm_Parametres", false, [&] {
            writeAllBytes(target, readAllBytes(source));
            return true;
        });
        if (!copied)
            return false;
    }
    // An empty box keeps the name; a box of blanks alone gives an empty one.
    if (!entries.Societe.empty())
        settings.Societe = Trim(entries.Societe);
    if (!entries.Utilisateur.empty())
        settings.Utilisateur = Trim(entries.Utilisateur);
    // The national factors of a replaced file are kept; a first start writes
    // the built-in ones.
    EcrireINI(settings, run, settings.CoefficientsDefaut);
    return true;
}

// The name the dialog proposes: the one of the replaced file, none otherwise.
std::string nomPropose(const std::string& name) { return name == NomParDefaut ? "" : name; }

void premierDemarrage(Settings& settings, RunState& run, bool& noticeMontree) {
    if (!unModeActif(run)) {
        noticeMontree = true;
        if (!platform().showTermsOfUse(run.Langue))
            throw FinProgramme{0};
        suivreLangue(run);
    }
    FirstRunFolders entries{run.RepInstallation, run.RepTravail, run.RepCatalogues,
                            nomPropose(settings.Societe), nomPropose(settings.Utilisateur)};
    std::string documents = avecSeparateurFinal(SDossier(ShellFolder::Documents));
    if (Trim(entries.RepTravail).empty())
        entries.RepTravail = documents + NomDossierUtilisateur;
    if (Trim(entries.RepCatalogues).empty())
        entries.RepCatalogues = documents + NomDossierUtilisateur + "Databases/";
    // The automatic mode asks nothing: the proposed folders are taken as they are.
    const bool accepted =
        run.ModeAutomatique
            ? accepterDossiers(entries, settings, run, true)
            : platform().askFirstRunFolders(entries, [&](FirstRunFolders& edited) {
                  return accepterDossiers(edited, settings, run, false);
              });
    // The user's Cancel ends the program; an unattended run that could not set
    // up its folders did not do what it was asked, and says so by its status.
    if (!accepted)
        throw FinProgramme{run.ModeAutomatique ? 1 : 0};
}

// The values of a file being replaced, proposed again: read without a word
// about what they hold. A file that names no language takes the locale's.
void reprendreAncienFichier(const TextLines* ancien, Settings& settings, RunState& run) {
    LectureINI lecture;
    if (ancien)
        lecture = lireLignesINI(*ancien, settings, run);
    if (!lecture.langueLue)
        run.Langue = langueDuSysteme();
}

// The installation folder is always the running program's own. One per-user
// folder may serve several installations (two versions, a build beside a
// package), and its file names the one that wrote it last: following it
// would read another installation's language files and catalogues and write
// its batch files. True when a line of the file names another folder.
bool nommeUneAutreInstallation(const LectureINI& lecture, const std::string& propre) {
    return std::any_of(lecture.installationsLues.begin(), lecture.installationsLues.end(),
                       [&](const std::string& folder) { return folder != propre; });
}

// Replaces every line whose key is one of `keys` by `debut` + `valeur`, or
// appends it when there is none. Each line is written trimmed.
void remplacerLigneINI(const std::string& path, std::vector<std::string> keys,
                       const std::string& debut, const std::string& valeur) {
    reecrireFichierINI(path, {ReglesReecriture::PremiereLigne::Examinee, true, false},
                       {{std::move(keys), debut, valeur}});
}

// Keys shown in one message: the first ten, each cut to a readable length,
// then the count of the others.
std::string listeCles(const std::vector<std::string>& keys) {
    constexpr size_t Shown = 10, Length = 40;
    std::string list;
    for (size_t i = 0; i < keys.size() && i < Shown; ++i) {
        std::string key = leftCharacters(keys[i], Length);
        list += (i == 0 ? "" : ", ") + key + (key.size() < keys[i].size() ? "..." : "");
    }
    if (keys.size() > Shown)
        list += " (+" + std::to_string(keys.size() - Shown) + ")";
    return list;
}

void signalerLecture(const LectureINI& lecture) {
    if (!lecture.clesInconnues.empty())
        Message("!", MessageStyle::Ok, "ETIQUETTENONRECONNUE", listeCles(lecture.clesInconnues));
    if (!lecture.valeursHorsLimites.empty())
        Message("!", MessageStyle::Ok, "VALEURPARAMETREHORSLIMITES",
                listeCles(lecture.valeursHorsLimites));
}

void noter(std::vector<std::string>& keys, const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

// A factor or Eta (Singles), or nothing when beyond the range of a Single.
std::optional<double> simple(const std::string& value) {
    try {
        double v = Val(value);
        toSingle(v);
        return v;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// A number rounded to an Integer, or nothing when beyond the Integer range.
std::optional<int> entier(const std::string& value) {
    try {
        return CInt(Val(value));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// One "key=value" line of the file, by the rules of the reader.
void lireLigne(std::string_view line, Settings& settings, RunState& run, LectureINI& lecture) {
    const std::optional<std::string> cle = cleLigneINI(line);
    if (!cle)
        return;
    const std::string& key = *cle;
    const std::string text = Trim(line);
    std::string value = Trim(text.substr(text.find('=') + 1));
    CoefficientsPartiels& c = settings.CoefficientsDefaut;
    static const CoefficientsPartiels integres = CoefficientsPartielsIntegres();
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
    // A value beyond the range of its type is reported with its key, and the
    // key's default holds: one bad line must not stop every start.
    const auto horsLimites = [&] { noter(lecture.valeursHorsLimites, key); };
    // Folders are kept as written: Linux paths are case-sensitive.
    if (key == "REPINS" || key == "REPINSTALLATION")
        lecture.installationsLues.push_back(avecSeparateurFinal(value));
    else if (key == "REPAPP" || key == "REPAPPLICATION" || key == "REPAPPLICATIONS" ||
             key == "REPTRAVAIL")
        run.RepTravail = avecSeparateurFinal(value);
    else if (key == "REPCATALOGUES")
        run.RepCatalogues = avecSeparateurFinal(value);
    else if (key == "LANGUE") {
        if (run.Langue == "F")
            run.Langue = UCase(value);
        lecture.langueLue = true;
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
    } else if (auto f = facteurs.find(key); f != facteurs.end()) {
        // A factor outside the range the factors dialog admits would pass
        // into every new project, which the project reader then refuses.
        auto v = simple(value);
        if (v && !CoefficientAdmissible(f->second, *v))
            v.reset();
        c.*(f->second) = v ? *v : integres.*(f->second);
        if (!v)
            horsLimites();
    } else if (key == "GAMMAV") {
        auto v = simple(value);
        if (v && !CoefficientAdmissible(&CoefficientsPartiels::GammaV1, *v))
            v.reset();
        c.GammaV1 = v ? *v : integres.GammaV1;
        c.GammaV2 = v ? *v : integres.GammaV2;
        if (!v)
            horsLimites();
    } else if (key == "ETA") {
        auto v = simple(value);
        settings.Eta = v ? *v : 1.2;
        if (!v)
            horsLimites();
    } else if (key == "DUMP" || key == "FENETRE") {
        auto v = entier(value);
        (key == "DUMP" ? settings.Dump : settings.Fenetre) = v ? *v : 0;
        if (!v)
            horsLimites();
    } else if (key == "OPTIONSRESULTATS") {
        if (value.size() == 3)
            for (int i = 0; i <= 2; ++i)
                settings.OptionsResultats[i] = value[static_cast<size_t>(i)] == '1' ? -1 : 0;
    } else
        noter(lecture.clesInconnues, key);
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

std::string langueDuSysteme() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        // "fr_FR.UTF-8": the language is the part before territory, code set and modifier.
        std::string_view locale(value);
        const std::string iso = UCase(locale.substr(0, locale.find_first_of("_.@")));
        for (const TranslatedLanguage& language : TranslatedLanguages)
            if (iso == UCase(language.iso))
                return language.code;
        return "UK";
    }
    return "UK";
}

LectureINI lireLignesINI(const TextLines& lines, Settings& settings, RunState& run) {
    LectureINI lecture;
    for (size_t i = 1; i < lines.size(); ++i)
        lireLigne(lines[i], settings, run, lecture);
    return lecture;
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

        // A file that is there but cannot be read (no permission, too large)
        // raises here, is reported with its name and reason, and stays as it is.
        const std::string chemin = fichierINI(run);
        std::optional<TextLines> fichier;
        if (CheminExiste(chemin))
            fichier = readTextFile(chemin);
        bool noticeMontree = false;
        if (!fichier || !fichierValide(*fichier, run.VersionProgramme)) {
            reprendreAncienFichier(fichier ? &*fichier : nullptr, settings, run);
            suivreLangue(run);
            premierDemarrage(settings, run, noticeMontree);
            fichier = readTextFile(chemin);
            if (!fichierValide(*fichier, run.VersionProgramme))
                raiseError(ErrorNumber::PathFileAccessError, chemin + ": the settings were not written");
            // The new file alone gives the settings, as at every later start.
            reglerValeursParDefaut(settings, run, coefficients);
        }
        const LectureINI lecture = lireLignesINI(*fichier, settings, run);
        signalerLecture(lecture);
        if (nommeUneAutreInstallation(lecture, run.RepInstallation))
            guarded("LireINI", false, [&] {
                remplacerLigneINI(chemin, {"REPINS", "REPINSTALLATION"}, "RepInstallation=",
                                  run.RepInstallation);
                return true;
            });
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

std::vector<std::string> lignesINI(const Settings& settings, const RunState& run,
                                   const CoefficientsPartiels& coefficients) {
    const DisplayUnits& u = settings.Unites;
    std::vector<std::string> lines = {
        std::string(ProductTitle) + " - v" + run.VersionProgramme,
        "RepInstallation=" + run.RepInstallation,
        "RepTravail=" + run.RepTravail,
        "RepCatalogues=" + run.RepCatalogues,
        "Langue=" + run.Langue,
        "Societe=" + settings.Societe,
        "Utilisateur=" + settings.Utilisateur,
        "UniteForce=" + u.NomsUnitesForce[u.UniteForce],
        "UniteLongueur=" + u.NomsUnitesLongueur[u.UniteLongueur],
        "Fenetre=" + std::to_string(settings.Fenetre),
    };
    const std::pair<const char*, double> facteurs[] = {
        {"GammaGSup =", coefficients.GammaGSup}, {"GammaGInf =", coefficients.GammaGInf},
        {"GammaQ    =", coefficients.GammaQ},    {"GammaM0   =", coefficients.GammaM0},
        {"GammaM1   =", coefficients.GammaM1},   {"GammaM2   =", coefficients.GammaM2},
        {"GammaC    =", coefficients.GammaC},    {"GammaS    =", coefficients.GammaS},
        {"GammaAP   =", coefficients.GammaAP},   {"GammaMfi  =", coefficients.GammaMfi},
        {"GammaMfis =", coefficients.GammaMfis}, {"GammaMfic =", coefficients.GammaMfic},
    };
    for (const auto& [key, value] : facteurs)
        lines.push_back(key + FormaterValeur(value, "0.000"));
    return lines;
}

void EcrireINI(const Settings& settings, const RunState& run,
               const CoefficientsPartiels& coefficients) {
    try {
        writeTextLines(fichierINI(run), lignesINI(settings, run, coefficients));
    } catch (const std::exception& e) {
        showProcedureError("EcrireINI", e, false);
    }
}

void ModifierINI(const RunState& run, const std::string& folder) {
    std::string path = fichierINI(run);
    if (!FichierExiste(path))
        return;
    try {
        remplacerLigneINI(path, {"REPAPP"}, "RepApp=", folder);
    } catch (const std::exception& e) {
        showProcedureError("ModifierINI", e);
    }
}

}  // namespace zel
