#pragma once
// What the fuzz targets that save and reopen projects share: the settings and
// run state of one program, its per-user folder the scratch folder, and the
// built-in texts (no language file there).

#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "core/Units.h"
#include "fuzz/Common.h"

namespace zel::fuzz {

struct ProjectSession {
    Settings settings;
    RunState state;
    ScopedLanguageFiles language{scratchFolder(), "F"};

    ProjectSession() {
        InitialiserUnites(settings.Unites);
        state.VersionProgramme = "3.65";
        state.RepApplicationData = scratchFolder();
    }
};

}  // namespace zel::fuzz
