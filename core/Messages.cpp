#include "core/Messages.h"

#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/RunState.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "platform/Platform.h"

namespace zel {

std::string LanguageFiles::path(bool trimCode) const {
    return RepInstallation + "ZEL_" + (trimCode ? Trim(Langue) : Langue) + ".MSG";
}

LanguageFiles& languageFiles() {
    static LanguageFiles files;
    return files;
}

ScopedLanguageFiles::ScopedLanguageFiles(std::string folder, std::string langue)
    : previous_(languageFiles()) {
    languageFiles().RepInstallation = std::move(folder);
    languageFiles().Langue = std::move(langue);
}

ScopedLanguageFiles::~ScopedLanguageFiles() { languageFiles() = previous_; }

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

std::string textOfKey(const std::vector<std::string>& lines, const std::string& key) {
    for (const std::string& line : lines) {
        size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            continue;
        if (Trim(line.substr(0, colon)) == key)
            return Trim(line.substr(colon + 1));
    }
    return {};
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
        text = textOfKey(readTextLines(path), key);
    } catch (const std::exception& error) {
        if (FichierExiste(path))
            showProcedureError("Message", error);
        platform().beep();
        std::string fallback = "Problème rencontré lors de la lecture du fichier " + path + "\n\n" + key;
        if (!shownDetail.empty())
            fallback += " : " + shownDetail;
        return platform().messageBox(fallback, style, ProductTitle);
    }
    size_t dollar = text.find('$');
    if (!shownDetail.empty() && dollar != std::string::npos)
        text.replace(dollar, 1, shownDetail);
    return platform().messageBox(text, style, ProductTitle);
}

SectionLines LireSectionMSG(const std::string& marker, int count, const std::string& procedure,
                            MarkerRule rule) {
    SectionLines section;
    const auto isMarker = [&](const std::string& line) {
        return rule == MarkerRule::TrimmedEqual ? Trim(line) == marker
                                                : line.compare(0, marker.size(), marker) == 0;
    };
    try {
        TextReader reader(languageFiles().path(false));
        while (!section.found && !reader.atEnd())
            section.found = isMarker(reader.readLine());
        if (!section.found)
            return section;
        for (int i = 0; i < count; ++i)
            section.lines.push_back(reader.readLine());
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
