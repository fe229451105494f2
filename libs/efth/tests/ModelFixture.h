#pragma once
// Thermal model files written by the tests in the layout the writers use, with
// the mesh the solver will find, so that a test names its boundary nodes by
// where they lie.

#include "core/ThermalMaterialDatabase.h"
#include "core/tests/TestSupport.h"
#include "libs/efth/Efth.h"
#include "libs/mesh/Mesh.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zel::efth::test {

struct Material {
    std::string name;
    thermal::TableMateriau conductivity, heat;
};

// Constant conductivity k (W/m K) and volumetric heat rho c (J/m3 K) from 0 to 1200 degC.
inline Material constantMaterial(const std::string& name, double k, double rhoC) {
    return {name, {{0, k}, {1200, k}}, {{0, 0}, {600, rhoC * 600 / 3600}, {1200, rhoC * 600 / 3600}}};
}

struct Group {
    std::function<bool(double x, double y)> where;  // the mesh nodes of the group
    double emissivity = 0, convection = 0;
    bool exposed = true;
};

struct Region {
    bool vide = false;
    double x1, y1, x2, y2;
    int material = 0;  // index among the fixture's materials (not for a void)
};

struct Model {
    double W = 0, H = 0;
    std::vector<Region> regions;           // material regions first, then voids
    std::vector<double> linesX, linesY;
    std::vector<Material> materials;       // the domain's first
    std::vector<Group> groups;

    mesh::Mesh meshed() const {
        mesh::MeshRequest rq;
        rq.width = W, rq.height = H, rq.domainMaterial = materials.front().name;
        for (const Region& r : regions)
            rq.regions.push_back({r.x1, r.y1, r.x2, r.y2, r.vide ? mesh::RegionKind::Void : mesh::RegionKind::Material,
                                  r.vide ? "" : materials[static_cast<size_t>(r.material)].name});
        rq.linesX = linesX, rq.linesY = linesY;
        mesh::Mesh m;
        EXPECT_EQ(mesh::WQT_MESH(rq, m), mesh::MeshStatus::Ok);
        return m;
    }

    std::string text() const {
        const mesh::Mesh m = meshed();
        std::string t;
        auto e = [](double v) {
            char b[40];
            std::snprintf(b, sizeof b, "    %.9E", v);
            return std::string(b);
        };
        auto table = [&t](const thermal::TableMateriau& tab) {
            for (size_t i = 0; i < tab.size(); ++i) {
                char b[80];
                std::snprintf(b, sizeof b, "%s%.6f, %.9g%s", i % 4 == 0 ? "    " : " ", tab[i].temperature,
                              tab[i].valeur, i + 1 < tab.size() ? "," : "");
                t += b;
                if (i % 4 == 3 || i + 1 == tab.size()) t += "\r\n";
            }
        };
        t += " F  " + e(W) + e(H) + e(W) + e(H) + "    " + std::to_string(regions.size() + 1) + "\r\n";
        t += "   " + std::to_string(linesX.size()) + "    " + std::to_string(linesY.size()) + "    0\r\n";
        for (const Region& r : regions) t += std::string(" ") + (r.vide ? "T" : "F") + "  " + e(r.x1) + e(r.y1) + e(r.x2) + e(r.y2) + "\r\n";
        for (const auto* lines : {&linesX, &linesY})
            for (size_t i = 0; i < lines->size(); ++i) t += e((*lines)[i]) + (i % 4 == 3 || i + 1 == lines->size() ? "\r\n" : "");
        std::vector<int> blocks = {0};
        for (const Region& r : regions)
            if (!r.vide) blocks.push_back(r.material);
        for (int b : blocks) {
            const Material& mat = materials[static_cast<size_t>(b)];
            t += mat.name + "\r\nT," + std::to_string(mat.conductivity.size()) + "," + std::to_string(mat.heat.size()) + ",,,\r\n";
            table(mat.conductivity);
            table(mat.heat);
        }
        t += "    " + std::to_string(groups.size()) + "\r\n";
        for (size_t g = 0; g < groups.size(); ++g) {
            std::vector<int> nodes;
            for (const mesh::MeshNode& n : m.nodes)
                if (groups[g].where(n.x, n.y)) nodes.push_back(n.number);
            char b[160];
            std::snprintf(b, sizeof b, "    %8zu    %8zu    %.6E    %9.6f    1.000000\r\n", g + 1, nodes.size(),
                          groups[g].emissivity, groups[g].convection);
            t += b;
            for (size_t i = 0; i < nodes.size(); ++i)
                t += "    " + std::to_string(nodes[i]) + (i % 6 == 5 || i + 1 == nodes.size() ? "\r\n" : "");
        }
        t += "    " + std::to_string(groups.size()) + "\r\n";
        for (size_t g = 0; g < groups.size(); ++g)
            t += std::string("    ") + (groups[g].exposed ? "T" : "F") + "    " + std::to_string(g + 1) + "\r\n";
        return t + "\r\n";
    }

    // Writes the model into the folder and returns a request for it.
    ThermalRunRequest request(const zel::test::ScratchFolder& folder, double hours) const {
        const std::string path = folder.file("efth.dat");
        std::ofstream(path, std::ios::binary) << text();
        const mesh::Mesh m = meshed();
        ThermalRunRequest rq;
        rq.modelPath = path;
        rq.endTimeHours = hours;
        rq.NombreRangeesNoeuds = m.NombreRangeesNoeuds;
        rq.NoeudsParRangee = m.NoeudsParRangee;
        return rq;
    }
};

// Every cell size of the subdivision set to one value.
inline Subdivision uniformCells(double size) {
    Subdivision s;
    s.steelCell = s.exposedCell = s.otherCell = size;
    return s;
}

// The grid column (row) standing at a coordinate.
inline int lineAt(const std::vector<double>& lines, double v) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (std::abs(lines[i] - v) < 1e-9) return static_cast<int>(i);
    ADD_FAILURE() << "no grid line at " << v;
    return 0;
}

// Specific heat of carbon steel, EN 1993-1-2 3.4.1.2 (J/kg K).
inline double steelSpecificHeat(double t) {
    if (t < 600) return 425 + 7.73e-1 * t - 1.69e-3 * t * t + 2.22e-6 * t * t * t;
    if (t < 735) return 666 + 13002 / (738 - t);
    if (t < 900) return 545 + 17820 / (t - 731);
    return 650;
}

inline std::string databasePath() { return std::string(ZEL_TEST_SHARE_DIR) + thermal::NomBaseMateriauxThermiques; }

inline Material shipped(const std::string& name) {
    const thermal::LectureMateriau r = thermal::LireMateriau(databasePath(), name);
    EXPECT_EQ(r.statut, thermal::StatutMateriau::Lu) << name;
    return {name, r.materiau.TableConductivite, r.materiau.TableChaleur};
}

}  // namespace zel::efth::test
