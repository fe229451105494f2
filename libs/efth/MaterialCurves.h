#pragma once
// The thermal properties of one material of the model as the solver uses
// them: the conductivity read linearly between the table's rows and held at
// its end values outside them, and the enthalpy H(T) per cubic metre, the
// sum of the heat taken up row by row (a repeated temperature is a step of
// H), linear between the rows and extended outside them with the slope of
// the nearest segment.

#include "core/ThermalMaterialDatabase.h"

#include <vector>

namespace zel::efth {

// A piecewise linear function of the temperature with a lookup that finds
// its segment in constant time.
class PiecewiseLinear {
public:
    PiecewiseLinear() = default;
    // Points with non-decreasing temperatures, two of them at least and not all
    // at one temperature. `extend`: outside the points the function goes on
    // with the slope of the nearest segment, else it keeps its end value.
    PiecewiseLinear(std::vector<double> temperatures, std::vector<double> values, bool extend);

    // At a repeated temperature the value after the step.
    double operator()(double temperature) const;
    // Whether a temperature repeats (the function steps there).
    bool hasStep() const;
    // The slope of the piece holding the temperature and those just above it.
    double slopeFrom(double temperature) const;
    // The nearest temperature of a point strictly above (below) the
    // temperature, infinite when there is none: the function is linear between.
    double pointAbove(double temperature) const;
    double pointBelow(double temperature) const;

private:
    size_t segment(double temperature) const;  // the last point at or below it

    std::vector<double> t_, v_;
    std::vector<double> slope_;  // of the segment from each point to the next (0 past the last)
    double slopeBelow_ = 0, slopeAbove_ = 0;
    // Index of the last point at or below the lower end of each 1 degC bin.
    std::vector<unsigned> bins_;
    double binStart_ = 0;
};

struct MaterialCurves {
    PiecewiseLinear conductivity;  // W/m K
    PiecewiseLinear enthalpy;      // J/m3

    // Tables as the reader accepted them (see tableFault).
    MaterialCurves(const thermal::TableMateriau& conductivite, const thermal::TableMateriau& chaleur);
};

}  // namespace zel::efth
