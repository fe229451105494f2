#pragma once
// The OS-RMS90 lookup: the comfort class (A to F, "!" beyond F, or a boundary
// pair such as "E & D" on an exact chart row) and the OS-RMS90 value (mm/s) of
// a floor of natural frequency f and modal mass M, for a total damping D, by
// log-log interpolation on the design chart of that damping.

#include "vibration/AbaqueOSRMS90.h"

#include <string>

namespace zel::vibration {

struct ResultatOSRMS90 {
    std::string classe;
    double valeur = 0;  // mm/s
};

// Fills the chart of damping D, compared exactly with 1 .. 9; any other value
// leaves the chart as it is.
void LoadVibrationChart(const double& D, AbaqueOSRMS90& abaque);

// The lookup on a given chart; f is clamped to 1 .. 20 Hz and M to
// 100 .. 100000 kg. Raises "Subscript out of range" on an empty chart.
ResultatOSRMS90 evaluerSurAbaque(const AbaqueOSRMS90& abaque, double f, double M);

// The range a chart is read over: the frequencies (Hz) of its first and last
// rows and the mass window (kg) of its boundary curves. A frequency or a mass
// outside it is read at its end.
struct DomaineAbaque {
    double frequenceMin = 0, frequenceMax = 0;
    double masseMin = 0, masseMax = 0;
};
// The range of the chart of damping D; "Subscript out of range" as
// EvaluerOSRMS90 for a damping without a chart.
DomaineAbaque domaineAbaque(const double& D);

// Class and value for damping D (%), frequency f (Hz), modal mass M (kg).
// A damping that is not a whole 1 to 9 raises "Subscript out of range" naming
// it; on any failure neither output is written.
void EvaluerOSRMS90(const double& D, const double& f, const double& M, std::string& classe,
                    double& valeur);

}  // namespace zel::vibration
