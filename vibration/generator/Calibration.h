#pragma once
// The fit of the walking model on the published chart rows: for each row, its
// K (the geometric mean of mass x level over its boundaries) against the
// model's K at the same frequency and damping.

#include "vibration/generator/ChartBuilder.h"

#include <vector>

namespace zel::vibration::generateur {

struct PointCalage {
    int D = 0;
    double f = 0;
    double publie = 0;  // K of the published row
    double modele = 0;  // K of the model, scale included
};

struct Calage {
    modele::ParametresMarche parametres;
    double ecartLog = 0;  // RMS of ln(model / published)
    std::vector<PointCalage> points;
};

// The model's K at every published row, with the parameters given.
Calage evaluerCalage(const TableStations& t, const modele::ParametresMarche& p);
// The best sigma on a grid (0.150 to 0.300 Hz by 0.001), the scale taken as
// the mean log ratio.
Calage caler(const TableStations& t);

}  // namespace zel::vibration::generateur
