#pragma once
// The walking model from which the OS-RMS90 design charts are computed between
// their published rows: one person walking at step frequency fs over a floor
// reduced to one mode (natural frequency f, damping D, modal mass M).
//
// - Footfall: the single-footfall load function of the HiVoSS background
//   document, F(t) = G sum_{i=1..8} K_i t^i with t in seconds from the heel
//   strike, K_i linear in fs over three bands of step frequency, over the
//   contact time ts = 2.6606 - 1.757 fs + 0.3844 fs^2; taken where it is
//   positive (clipped at F >= 0).
// - Walking: a footfall every 1/fs, in steady state; the periodic force is
//   taken by its harmonics 1 to 40 (closed-form Fourier integrals).
// - Floor: the steady-state velocity of the mode under each harmonic, weighted
//   by 1/sqrt(1 + (5.6/fh)^2) at the harmonic's frequency fh, and its RMS over
//   a step period.
// - Persons: fs ~ N(1.99 Hz, sigma) within 1.3 to 2.7 Hz, G ~ N(750 N, 150 N);
//   the value kept is the 90 % fractile of the RMS, times a scale calibrated on
//   the published chart rows.
// The response is inversely proportional to the modal mass, so the model gives
// one number per frequency and damping: K(f, D) = OS-RMS90 x M, in mm/s x kg.

#include <array>
#include <complex>

namespace zel::vibration::modele {

constexpr int NombreHarmoniques = 40;

struct ParametresMarche {
    double sigma = 0.2;    // standard deviation of the step frequency, Hz
    double echelle = 1.0;  // calibration scale on K
};

// Contact time of one foot, s, at step frequency fs (Hz).
double dureeContact(double fs);

// K_1 .. K_8 of the footfall at step frequency fs (element i - 1 holds K_i).
std::array<double, 8> coefficientsAppui(double fs);

// F(t) / G of one footfall, unclipped, t in s from the heel strike.
double forceAppui(double fs, double t);

// Fourier integral of one footfall of unit body weight (N s): the integral
// over the contact time of max(F(t), 0) e^{-i w t}, w in rad/s.
std::complex<double> integraleAppui(double fs, double w);

// Amplitudes (N per N of body weight) of harmonics 1 to 40 of the periodic
// force of walking at fs; element h - 1 holds harmonic h.
std::array<double, NombreHarmoniques> amplitudesHarmoniques(double fs);

// Steady-state velocity amplitude (m/s) of a mode of mass `masse` (kg),
// frequency fMode (Hz) and damping ratio zeta under a force of amplitude
// `force` (N) at fForce (Hz).
double vitesseHarmonique(double force, double fForce, double fMode, double zeta, double masse);

// Frequency weighting of the velocity at frequency fh (Hz).
double ponderation(double fh);

class ModeleMarche {
public:
    explicit ModeleMarche(const ParametresMarche& p);
    // K(f, D): the 90 % fractile of the weighted RMS velocity (mm/s) times the
    // modal mass (kg), at natural frequency f (Hz) and damping D (%).
    double K(double f, double D) const;

private:
    static constexpr int NombrePas = 141;  // step frequencies 1.30 .. 2.70 Hz by 0.01
    ParametresMarche p_;
    std::array<double, NombrePas> pas_{};
    std::array<double, NombrePas> poids_{};
    // Per step frequency and harmonic: the amplitude times the weighting at
    // the harmonic's frequency (N per N of body weight), and its angular
    // frequency (rad/s).
    std::array<std::array<double, NombreHarmoniques>, NombrePas> ponderees_{};
    std::array<std::array<double, NombreHarmoniques>, NombrePas> pulsations_{};
};

}  // namespace zel::vibration::modele
