#include "core/Messages.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/RunState.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "platform/Platform.h"

#include <map>
#include <mutex>

#include <sys/stat.h>

namespace zel {

std::string LanguageFiles::path(bool trimCode) const {
    return RepInstallation + "ZEL_" + (trimCode ? Trim(Langue) : Langue) + ".MSG";
}

LanguageFiles& languageFiles() {
    static LanguageFiles files;
    return files;
}

namespace {

// What tells one file from another at the same path: a rewritten or replaced
// file changes its inode, size or times.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct CachedLanguageFile {
    FileIdentity identity;
    std::shared_ptr<const TextLines> lines;
};

struct LanguageFileCache {
    std::mutex mutex;
    std::map<std::string, CachedLanguageFile> files;
};

LanguageFileCache& languageFileCache() {
    static LanguageFileCache cache;
    return cache;
}

void forgetLanguageFiles() {
    LanguageFileCache& cache = languageFileCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.files.clear();
}

}  // namespace

std::shared_ptr<const TextLines> languageFileLines(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::make_shared<const TextLines>(readTextFile(path));  // raises its error
    const FileIdentity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim,
                                info.st_ctim};
    LanguageFileCache& cache = languageFileCache();
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        auto found = cache.files.find(path);
        if (found != cache.files.end() && found->second.identity == identity)
            return found->second.lines;
    }
    auto lines = std::make_shared<const TextLines>(readTextFile(path));
    std::lock_guard<std::mutex> lock(cache.mutex);
    // Four languages, and the few folders of a test run: a bound that is
    // never reached in use keeps a long run from growing.
    if (cache.files.size() >= 16)
        cache.files.clear();
    cache.files[path] = CachedLanguageFile{identity, lines};
    return lines;
}

std::string languageText(const std::string& key) {
    return textOfKey(*languageFileLines(languageFiles().path()), key);
}

std::string TexteMessage(const std::string& cle, const std::string& detail) {
    std::string texte;
    try {
        texte = languageText(cle);
    } catch (const std::exception&) {
        texte.clear();
    }
    if (texte.empty())
        return cle + " : " + Trim(detail);
    return replaceFirst(texte, "$", Trim(detail));
}

std::string TexteMessageDetails(const std::string& cle, const std::vector<std::string>& details) {
    std::string texte;
    try {
        texte = languageText(cle);
    } catch (const std::exception&) {
        texte.clear();
    }
    std::string rempli = texte.empty() ? cle + " :" : "";
    size_t debut = 0;
    for (size_t i = 0; i < details.size(); ++i) {
        const size_t dollar = texte.find('$', debut);
        if (dollar == std::string::npos) {
            if (texte.empty())
                rempli += (i == 0 ? " " : " ; ") + Trim(details[i]);
            continue;
        }
        // A detail holding "$" is never itself a place to fill.
        rempli += texte.substr(debut, dollar - debut) + Trim(details[i]);
        debut = dollar + 1;
    }
    return rempli + (texte.empty() ? "" : texte.substr(debut));
}

ScopedLanguageFiles::ScopedLanguageFiles(std::string folder, std::string langue)
    : previous_(languageFiles()) {
    // A test writes its own files, perhaps at a path an earlier one used.
    forgetLanguageFiles();
    languageFiles().RepInstallation = std::move(folder);
    languageFiles().Langue = std::move(langue);
}

ScopedLanguageFiles::~ScopedLanguageFiles() {
    languageFiles() = previous_;
    forgetLanguageFiles();
}

int styleOfKind(const std::string& kind) {
    if (kind == "S")
        return MessageStyle::Critical;
    if (kind == "?")
        return MessageStyle::Question;
    if (kind == "!")
        return MessageStyle::Exclamation;
    if (kind == "i")
        return MessageStyle::Information;
    return 0;
}

namespace {

template <class Lines>
std::string textOfKeyIn(const Lines& lines, const std::string& key) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        if (Trim(line.substr(0, colon)) == key)
            return Trim(line.substr(colon + 1));
    }
    return {};
}

// The English texts of the messages the start-up road may show before any
// language file could be read (a moved or broken installation).
std::string builtInText(const std::string& key) {
    static const std::pair<const char*, const char*> texts[] = {
        {"PBINITIALISATION", "The program settings could not be read. The program will close."},
        {"CREERREPERTOIRE", "The folder $ does not exist. Create it?"},
        {"REMPLACERFICHIEREXISTANT",
         "The file $ already exists in the catalogue folder. Replace it?"},
        {"ETIQUETTENONRECONNUE", "The settings file holds keys the program does not know; "
                                 "they are ignored: $"},
        {"VALEURPARAMETREHORSLIMITES", "The settings file holds values out of range; "
                                       "their defaults are used: $"},
        {"PBLECTUREDONNEES", "The project $ could not be read. A new project is opened."},
        {"PROJETSANSNOTE", "The project $ holds no calculation note yet: open it in the program "
                           "and run the calculation."},
    };
    for (const auto& [k, text] : texts)
        if (key == k)
            return text;
    return {};
}

// The text with its first "$" replaced by the detail, when there is one.
std::string withDetail(std::string text, const std::string& detail) {
    size_t dollar = text.find('$');
    if (!detail.empty() && dollar != std::string::npos)
        text.replace(dollar, 1, detail);
    return text;
}

}  // namespace

std::string textOfKey(const std::vector<std::string>& lines, const std::string& key) {
    return textOfKeyIn(lines, key);
}

std::string textOfKey(const TextLines& lines, const std::string& key) {
    return textOfKeyIn(lines, key);
}

int Message(const std::string& kind, int buttons, const std::string& key,
            const std::string& detail) {
    platform().setBusyPointer(false);
    const std::string path = languageFiles().path();
    const int style = styleOfKind(kind) + buttons;
    const std::string shownDetail = Trim(detail);
    std::string text;
    try {
        if (!FichierExiste(path))
            raiseError(ErrorNumber::FileNotFound);
        text = textOfKey(*languageFileLines(path), key);
    } catch (const std::exception& error) {
        if (FichierExiste(path))
            showProcedureError("Message", error);
        platform().beep();
        std::string fallback = "Problème rencontré lors de la lecture du fichier " + path + "\n\n";
        const std::string english = builtInText(key);
        if (!english.empty())
            fallback += withDetail(english, shownDetail);
        else
            fallback += key + (shownDetail.empty() ? "" : " : " + shownDetail);
        return platform().messageBox(fallback, style, ProductTitle);
    }
    return platform().messageBox(withDetail(text, shownDetail), style, ProductTitle);
}

SectionLines LireSectionMSG(const std::string& marker, int count, const std::string& procedure,
                            MarkerRule rule) {
    SectionLines section;
    const auto isMarker = [&](std::string_view line) {
        switch (rule) {
        case MarkerRule::TrimmedEqual: return Trim(line) == marker;
        case MarkerRule::WholeLine: return line == marker;
        case MarkerRule::Contains: return line.find(marker) != std::string::npos;
        case MarkerRule::LineBeginsWith: break;
        }
        return line.compare(0, marker.size(), marker) == 0;
    };
    try {
        const std::shared_ptr<const TextLines> file = languageFileLines(languageFiles().path(false));
        const TextLines& lines = *file;
        size_t next = 0;
        while (!section.found && next < lines.size())
            section.found = isMarker(lines[next++]);
        if (!section.found)
            return section;
        for (int i = 0; i < count; ++i) {
            if (next >= lines.size())
                raiseError(ErrorNumber::InputPastEndOfFile);
            section.lines.emplace_back(lines[next++]);
        }
        section.complete = true;
    } catch (const std::exception& error) {
        showProcedureError(procedure, error);
    }
    return section;
}

void LireMSGGlobal(RunState& state) {
    static_assert(PageFrameLines == 13);
    SectionLines section = LireSectionMSG("#PAGENOTE", 13, "LireMSGGlobal");
    // Lines 3, 8 and 10 to 12 are read and not used.
    std::string* targets[PageFrameLines] = {
        &state.EtiquetteDate, &state.EtiquettePage, nullptr,
        &state.EtiquetteNomAffaire, &state.EtiquetteReferenceAffaire,
        &state.EtiquetteReferenceElement, &state.EtiquetteNomCalculateur, nullptr,
        &state.TexteRepere, nullptr, nullptr, nullptr, &state.TitreCadre};
    for (size_t i = 0; i < section.lines.size(); ++i)
        if (targets[i])
            *targets[i] = section.lines[i];
    if (section.complete)
        state.LanguePageNote = languageFiles().Langue;
}

}  // namespace zel
