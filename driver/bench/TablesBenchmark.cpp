// Trial loads of the tables mode per second of wall time, over a control
// file that lists the example projects of the installation folder (copied
// into a scratch folder, where the result files go). Each trial is a whole
// calculation; the trials are counted through the slim-floor section entry
// that every calculation calls first.

#include "core/Application.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "driver/TablesFiles.h"
#include "driver/TablesMode.h"
#include "mechanics/NewProject.h"
#include "platform/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The example projects copied into a fresh folder, with the control file.
class DossierTables {
public:
    DossierTables() {
        std::string modele = (fs::temp_directory_path() / "zel-tables-bench-XXXXXX").string();
        if (!::mkdtemp(modele.data()))
            throw std::runtime_error("cannot create a scratch folder");
        dossier_ = modele;
        std::vector<std::string> noms;
        for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ZEL_SHARE_DIR) / "examples"))
            if (e.path().extension() == ".ZEL") {
                fs::copy_file(e.path(), dossier_ / e.path().filename());
                noms.push_back(e.path().filename().string());
            }
        std::vector<std::string> lignes{"RepInstallation=" ZEL_SHARE_DIR, "RepTables=" + dossier_.string(),
                                        "LimiteFleche=250", "FacteurCharge=1.4",
                                        "NombreFichiers=" + std::to_string(noms.size())};
        lignes.insert(lignes.end(), noms.begin(), noms.end());
        zel::writeTextLines(controle(), lignes);
        projets_ = static_cast<int>(noms.size());
    }
    ~DossierTables() {
        std::error_code ignore;
        fs::remove_all(dossier_, ignore);
    }
    DossierTables(const DossierTables&) = delete;
    DossierTables& operator=(const DossierTables&) = delete;

    std::string controle() const { return (dossier_ / zel::NomFichierControleTables).string(); }
    int projets() const { return projets_; }

private:
    fs::path dossier_;
    int projets_ = 0;
};

void tablesExemples(benchmark::State& state) {
    zel::HeadlessPlatform plateforme;
    zel::ScopedPlatform portee(plateforme);
    DossierTables dossier;
    if (dossier.projets() == 0) {
        state.SkipWithError("no example project in " ZEL_SHARE_DIR "examples");
        return;
    }
    long essais = 0;
    zel::ServicesCalcul services;
    services.CaracteristiquesPoutreIntegree = [&essais](const zel::ProjectData&, zel::SectionIntegree&) {
        ++essais;
    };
    int statut = 0;
    for (auto _ : state) {
        zel::Application app;
        app.run.VersionProgramme = "3.65";
        app.run.ModeTables = -1;
        zel::InitialiserUnites(app.settings.Unites);
        zel::InitialiserDonnees(app.project, app.run, app.settings);
        statut = zel::TraitementTables(app, dossier.controle(), 0, services);
    }
    if (statut != 0)
        state.SkipWithError("the tables mode failed");
    state.counters["projects"] = dossier.projets();
    state.counters["trials"] = benchmark::Counter(static_cast<double>(essais), benchmark::Counter::kIsRate);
    state.counters["trials_per_run"] =
        benchmark::Counter(static_cast<double>(essais), benchmark::Counter::kAvgIterations);
}
BENCHMARK(tablesExemples)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
