#include "core/ExpertCode.h"

#include "core/Files.h"
#include "core/SettingsRewriter.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>

namespace zel {

std::optional<std::string> LireCodeExpert(const std::string& repInstallation) {
    const std::string path = repInstallation + NomFichierConfiguration;
    if (!FichierExiste(path))
        return std::nullopt;
    std::optional<std::string> code;
    try {
        for (const std::string& line : readTextLines(path))
            if (cleLigneINI(line) == "CODEEXPERT") {
                code = Trim(line.substr(line.find('=') + 1));
                break;
            }
    } catch (const std::exception&) {
        // An unreadable configuration opens nothing: expert mode stays closed.
        return std::nullopt;
    }
    if (code && code->empty())
        return std::nullopt;
    return code;
}

bool codeExpertCorrect(const std::string& tape, const std::optional<std::string>& code) {
    if (!code)
        return false;
    std::string t = Trim(UCase(tape));
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t == *code;
}

}  // namespace zel
