#pragma once
// The expert-mode access code: a setting of the installation, the line
// "CodeExpert=" of the file "ZEL.CFG" in the installation folder (the value
// is the text after the first "=", trimmed). Without the file, the line or a
// value, no typed text opens expert mode.

#include <optional>
#include <string>

namespace zel {

constexpr const char* NomFichierConfiguration = "ZEL.CFG";

// The code of the installation; nothing when the file or the line is missing,
// the value empty, or the file unreadable.
std::optional<std::string> LireCodeExpert(const std::string& repInstallation);

// True when the typed text, upper-cased with every blank removed (other white
// space stays), is the code exactly.
bool codeExpertCorrect(const std::string& tape, const std::optional<std::string>& code);

}  // namespace zel
