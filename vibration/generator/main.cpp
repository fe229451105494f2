// Writes the OS-RMS90 design charts and the builders' constants:
//   zel_osrms90 charts <stations.txt> <osrms90.txt>
//   zel_osrms90 tables <osrms90.txt> <ChartTables.cpp>
//   zel_osrms90 calibrate <stations.txt>   (prints the fit of the walking model)
// Exit status 0 when done, 1 on a fault (said on stderr).

#include "core/Files.h"
#include "vibration/generator/Calibration.h"
#include "vibration/generator/ChartBuilder.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

using namespace zel::vibration::generateur;

namespace {

void imprimerCalage(const Calage& c) {
    std::printf("sigma %.3f  scale %.4f  rms ln error %.3f\n", c.parametres.sigma,
                c.parametres.echelle, c.ecartLog);
    for (const PointCalage& p : c.points)
        std::printf("  D %d %%  %7.3f Hz  published K %9.0f  model K %9.0f  %+5.0f %%\n", p.D, p.f,
                    p.publie, p.modele, 100.0 * (p.modele / p.publie - 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "charts" && argc == 4) {
            zel::writeAllBytes(argv[3], genererAbaques(argv[2]));
        } else if (mode == "tables" && argc == 4) {
            zel::writeAllBytes(argv[3], genererTables(argv[2]));
        } else if (mode == "calibrate" && argc == 3) {
            const TableStations t = lireStations(zel::catalogues::SourceTable::read(argv[2]));
            std::printf("as given:\n");
            imprimerCalage(evaluerCalage(t, t.modele));
            std::printf("best fit:\n");
            imprimerCalage(caler(t));
        } else {
            std::cerr << "usage: zel_osrms90 charts <stations.txt> <osrms90.txt>\n"
                         "       zel_osrms90 tables <osrms90.txt> <ChartTables.cpp>\n"
                         "       zel_osrms90 calibrate <stations.txt>\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "zel_osrms90: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
