#pragma once
// The note texts of a fixture language file whose line n of "#NOTEDECALCULS"
// reads "T<n>", so that a test compares every note line exactly.

#include "checks/NoteTexts.h"
#include "core/Messages.h"
#include "platform/headless/HeadlessPlatform.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zel {

inline TextesNote textesNumerotes() {
    const std::string folder = std::filesystem::temp_directory_path().string() +
                               "/zel-checks-notes-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder + "ZEL_UK.MSG", std::ios::binary);
        file << "#NOTEDECALCULS\r\n";
        for (int n = 1; n <= NombreTextesNote; ++n)
            file << "T" << n << "\r\n";
    }
    TextesNote textes;
    {
        HeadlessPlatform platform;
        ScopedPlatform installed(platform);
        ScopedLanguageFiles language(folder, "UK");
        LireMSG(textes);
    }
    std::filesystem::remove_all(folder);
    return textes;
}

}  // namespace zel
