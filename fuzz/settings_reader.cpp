// The settings reader: any bytes are read line by line without a fault; what
// the writer makes of the values read, read back, gives the same file, with no
// key left unknown and no value out of range.

#include "core/RunState.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "fuzz/Common.h"

using namespace zel;

namespace {

// The values before a file is read: those of a new settings file.
struct Values {
    Settings settings;
    RunState run;

    Values() {
        InitialiserUnites(settings.Unites);
        settings.CoefficientsDefaut = CoefficientsPartielsIntegres();
        settings.Societe = settings.Utilisateur = "...";
        run.VersionProgramme = "3.65";
        run.RepInstallation = "/usr/share/zel/";
        run.Langue = "F";
    }
    LectureINI read(const TextLines& lines) { return lireLignesINI(lines, settings, run); }
    std::vector<std::string> written() const {
        return lignesINI(settings, run, settings.CoefficientsDefaut);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Values first;
    first.read(TextLines::fromBytes(fuzz::bytesOf(data, size)));
    const std::vector<std::string> once = first.written();

    Values again;
    const LectureINI lecture = again.read(TextLines::fromLines(once));
    if (!lecture.clesInconnues.empty() || !lecture.valeursHorsLimites.empty())
        fuzz::failed("the written settings hold a key or a value the reader refuses",
                     lecture.clesInconnues.empty() ? lecture.valeursHorsLimites[0]
                                                   : lecture.clesInconnues[0]);
    if (again.written() != once) {
        std::string both;
        for (const std::string& line : once)
            both += line + "\n";
        for (const std::string& line : again.written())
            both += "| " + line + "\n";
        fuzz::failed("the settings written do not read back the same", both);
    }
    return 0;
}
