// Time of the two note-page steps a reader waits for on a long note: cutting
// a 10,000-line note into pages, and drawing its last page (which reads the
// whole note from its start) on a page picture.

#include "core/Application.h"
#include "core/Messages.h"
#include "output/NoteRenderer.h"
#include "output/Pagination.h"
#include "output/QPainterTarget.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using namespace zel;

constexpr int NoteLines = 10000;

// A note shaped like a long calculation note: headings, tabulated values
// with indices and Greek letters, page-end requests and a fitted block.
void writeNote(const std::string& path) {
    std::ofstream note(path, std::ios::binary);
    note << "\r\n#DEBUTRESULTATS\r\n";
    for (int n = 1; n <= NoteLines; ++n) {
        if (n == 5000)
            note << "\\J\r\n";
        else if (n == 5012)
            note << "\\j\r\n";
        else if (n % 400 == 0)
            note << "\\E\r\n";
        else if (n % 40 == 1)
            note << "\\G\\T05Section check " << n << "\\g\r\n";
        else if (n % 3 == 0)
            note << "\r\n";
        else
            note << "\\T08Bending resistance \\T40M\\-pl,Rd\\= = \\D7012345.67\\t kN.m \\T75\\Pg\\p\\-M0\\= = 1.00\r\n";
    }
}

// Everything a page drawing needs, built once.
struct LongNote {
    LongNote() {
        folder = std::filesystem::temp_directory_path() / ("zel-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::string install = folder.string() + "/";
        {
            std::ofstream msg(install + "ZEL_UK.MSG", std::ios::binary);
            msg << "#PAGENOTE\r\n";
            for (const char* line : {"Date", "Page", "-", "Job", "Job ref", "Member", "Designer",
                                     "-", "Mark", "-", "-", "-", "Calculation note"})
                msg << line << "\r\n";
        }
        notePath = install + "RESULTAT.TMP";
        writeNote(notePath);
        language = std::make_unique<ScopedLanguageFiles>(install, "UK");
        app.run.Langue = "UK";
        app.run.RepInstallation = install;
        app.run.VersionProgramme = "3.65";
        app.settings.PoliceNormale = "Arial";
        app.settings.PoliceSymbole = "Symbol";
        logos.logoFabricant = QImage(300, 100, QImage::Format_RGB32);
        logos.logoFabricant.fill(Qt::darkBlue);
        surfaces.imprimante = &paper;
        surfaces.Img_Note[0] = &box0;
        surfaces.Img_Note[1] = &box1;
    }
    ~LongNote() { std::filesystem::remove_all(folder); }

    HeadlessPlatform headless;
    ScopedPlatform installed{headless};
    std::filesystem::path folder;
    std::unique_ptr<ScopedLanguageFiles> language;
    std::string notePath;
    Application app;
    PageLogos logos;
    EnvironnementPage env{app.run, app.project, app.settings, logos};
    QImage pictures[2] = {pageImage(794, 1123, 96), pageImage(794, 1123, 96)};
    QPainterTarget box0{pictures[0], 1280}, box1{pictures[1], 1280};
    std::unique_ptr<QPrinter> printer = pdfPrinterA4();
    QPainterTarget paper{*printer};
    SurfacesNote surfaces;
    PagesNote pages;
};

LongNote& longNote() {
    static LongNote note;
    return note;
}

void paginateLongNote(benchmark::State& state) {
    LongNote& note = longNote();
    for (auto _ : state) {
        DessinerCadre(note.box0, 1, 0, note.env);
        if (!CalculLignesParPage(note.notePath, note.box0, note.paper, note.app.run,
                                 note.app.settings, note.pages))
            state.SkipWithError("pagination failed");
        benchmark::DoNotOptimize(note.pages.NombrePages);
    }
    state.counters["pages"] = note.pages.NombrePages;
}
BENCHMARK(paginateLongNote)->Unit(benchmark::kMillisecond);

void drawLastPage(benchmark::State& state) {
    LongNote& note = longNote();
    DessinerCadre(note.box0, 1, 0, note.env);
    if (!CalculLignesParPage(note.notePath, note.box0, note.paper, note.app.run,
                             note.app.settings, note.pages)) {
        state.SkipWithError("pagination failed");
        return;
    }
    for (auto _ : state) {
        AfficherPage(0, note.pages.NombrePages, note.surfaces, note.pages, note.notePath, note.env);
        benchmark::ClobberMemory();
    }
    if (!note.headless.messages.empty())
        state.SkipWithError(note.headless.messages.front().text.c_str());
}
BENCHMARK(drawLastPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
