#pragma once
// Heated sections built by hand for the resistance tests: rectangles of
// named materials on explicit grid lines, with a temperature given as a
// function of the position, as the thermal run would hand them over.

#include "libs/efth/Efth.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zel::rth::test {

struct Block {
    double x1, y1, x2, y2;
    int material;  // index in the section's materials; -1 a void
};

using TemperatureAt = std::function<double(double x, double y)>;

struct Section {
    std::vector<std::string> materials;
    std::vector<double> x, y;   // grid lines, ascending, every block edge among them
    std::vector<Block> blocks;  // the later wins; a cell in none is a void

    // A run holding one step per temperature field, step 1 the first.
    efth::ThermalRun run(const std::vector<TemperatureAt>& steps) const {
        efth::ThermalRun r;
        r.status = efth::ThermalStatus::Ok;
        r.steps = static_cast<int>(steps.size());
        efth::FineField& f = r.fine;
        f.x = x, f.y = y, f.materials = materials;
        for (size_t j = 0; j + 1 < y.size(); ++j)
            for (size_t i = 0; i + 1 < x.size(); ++i) {
                const double cx = 0.5 * (x[i] + x[i + 1]), cy = 0.5 * (y[j] + y[j + 1]);
                int m = -1;
                for (const Block& b : blocks)
                    if (cx > b.x1 && cx < b.x2 && cy > b.y1 && cy < b.y2) m = b.material;
                f.cellMaterial.push_back(m);
            }
        for (const TemperatureAt& t : steps) {
            std::vector<double> plane;
            for (double yj : y)
                for (double xi : x) plane.push_back(t(xi, yj));
            f.temperatures.push_back(std::move(plane));
        }
        return r;
    }
    efth::ThermalRun uniform(double theta) const {
        return run({[theta](double, double) { return theta; }});
    }

    // A node touching a cell of one of `hot` materials at `hotTheta`, every
    // other node at `coldTheta`. (Skin lines a micrometre off the hot parts
    // keep the cells that blend the two negligible.)
    efth::ThermalRun heated(const std::vector<int>& hot, double hotTheta, double coldTheta) const {
        efth::ThermalRun r = uniform(coldTheta);
        const efth::FineField& f = r.fine;
        const auto isHot = [&](int j, int i) {
            if (j < 0 || i < 0 || j + 1 >= f.rows() || i + 1 >= f.columns()) return false;
            const int m = f.material(j, i);
            return std::find(hot.begin(), hot.end(), m) != hot.end();
        };
        for (int j = 0; j < f.rows(); ++j)
            for (int i = 0; i < f.columns(); ++i)
                if (isHot(j, i) || isHot(j - 1, i) || isHot(j, i - 1) || isHot(j - 1, i - 1))
                    r.fine.temperatures[0][static_cast<size_t>(j * f.columns() + i)] = hotTheta;
        return r;
    }
};

// Lines from a to b in n equal cells, b excluded.
inline void cutInto(std::vector<double>& lines, double a, double b, int n) {
    for (int k = 0; k < n; ++k) lines.push_back(a + (b - a) * k / n);
}

}  // namespace zel::rth::test
