// The project file reader: any bytes are read whole or refused, never a crash
// or a hang; and a file that opens saves, reopens and saves again to the
// same bytes (nothing is lost or changed by a round through the program).

#include "core/Flag.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/SettingsFile.h"
#include "core/Units.h"
#include "fuzz/Common.h"
#include "fuzz/ProjectSession.h"

using namespace zel;

namespace {

struct Program : fuzz::ProjectSession {
    bool read(const std::string& path, ProjectData& project) {
        // A newer version is read, as after OK to its question.
        fuzz::headless().scriptedAnswers = {Answer::Ok};
        // What an older layout lacks comes from the new project, whose
        // partial factors the program always sets (the built-in ones here).
        ProjectData blank;
        blank.Coefficients = CoefficientsPartielsIntegres();
        return LireZEL(path, project, settings, state, blank);
    }
    void write(const std::string& path, const ProjectData& project) {
        if (!EcrireZEL(path, project, settings, state))
            fuzz::failed("a project that opened cannot be saved",
                         fuzz::headless().messages.empty() ? ""
                                                           : fuzz::headless().messages.back().text);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Program program;
    const std::string folder = fuzz::scratchFolder();
    writeAllBytes(folder + "input.ZEL", std::string(fuzz::bytesOf(data, size)));
    ProjectData opened;
    if (!program.read(folder + "input.ZEL", opened))
        return 0;
    program.write(folder + "first.ZEL", opened);
    ProjectData reopened;
    if (!program.read(folder + "first.ZEL", reopened))
        fuzz::failed("a project saved by the program does not open again",
                     fuzz::headless().messages.empty() ? "" : fuzz::headless().messages.back().text);
    program.write(folder + "second.ZEL", reopened);
    if (fuzz::fileText(folder + "first.ZEL") != fuzz::fileText(folder + "second.ZEL"))
        fuzz::failed("a project saved, reopened and saved again changed",
                     fuzz::fileText(folder + "first.ZEL") + "\n---\n" +
                         fuzz::fileText(folder + "second.ZEL"));
    return 0;
}
