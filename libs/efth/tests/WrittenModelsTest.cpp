// A model written by the thermal writers run through the solver: the GWX
// section on a solid slab under 20 mm of a generic spray.

#include "libs/efth/tests/ModelFixture.h"
#include "thermal/GwxModels.h"
#include "thermal/ProtectionLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zel::efth {
namespace {

// HE 200 B on a 420 x 20 mm plate under a 240 mm solid slab.
thermal::EntreeGWX section() {
    thermal::EntreeGWX e;
    e.bp = 42, e.tp = 2, e.hs = 24;
    e.h = 20, e.b = 20, e.tw = 0.9f, e.tf = 1.5f, e.Ls = 7;
    return e;
}

BoundedArray2<double> curve(double at20, double at1200) {
    BoundedArray2<double> c(0, 1, 0, 1);
    c(0, 0) = 20, c(1, 0) = at20, c(0, 1) = 1200, c(1, 1) = at1200;
    return c;
}

// A generic spray 20 mm thick: lambda 0.1 to 0.2 W/m K, c 1000 to 1200 J/kg K, 300 kg/m3.
thermal::EntreeProtection spray() {
    ParametresFeu f;
    f.TypeMateriau = 0;
    f.EpaisseurProtection = 20;
    f.NombrePointsCp = f.NombrePointsLambda = f.NombrePointsRho = 2;
    return thermal::entreeProtection(f, curve(1000, 1200), curve(0.1, 0.2), curve(300, 300));
}

struct Written {
    ThermalRun run;
    thermal::ResultatsModele model;
};

// The protected model for R30 on a grid of 20 mm cells at most (the layer
// and the plate three cells across): these checks are of the physics, not
// of the grid.
Written runR30(const zel::test::ScratchFolder& folder) {
    Written w;
    const thermal::StatutModele st =
        thermal::EcrireFichierEFTpGWXt1conf2(section(), 0, spray(), test::databasePath(), folder.folder(), w.model);
    EXPECT_TRUE(st.ok) << st.erreur;
    ThermalRunRequest rq;
    rq.modelPath = folder.file(thermal::NomFichierModele);
    rq.endTimeHours = (30.0 + 3) / 60;
    rq.NombreRangeesNoeuds = w.model.NombreRangeesNoeuds;
    rq.NoeudsParRangee = w.model.NoeudsParRangee;
    rq.options.cells = test::uniformCells(0.02);
    EXPECT_EQ(EFTHERMIQUE(rq, w.run), ThermalStatus::Ok) << w.run.message;
    return w;
}

double atNode(const Written& w, int node, int step) {
    const int d = w.run.NoeudsParRangee;
    return w.run.temperature((node - 1) / d + 1, (node - 1) % d + 1, step);
}

TEST(WrittenModels, TheProtectedGwxSectionHeatsBelowTheLumpedProtectedPlateOfEN1993) {
    zel::test::ScratchFolder folder;
    const Written coated = runR30(folder);
    ASSERT_EQ(coated.run.status, ThermalStatus::Ok);
    EXPECT_NEAR(coated.run.energy.stored, coated.run.energy.heatIn, 1e-4 * coated.run.energy.heatIn);

    // EN 1993-1-2 4.2.5.2 (4.27) for the plate alone, protected on its
    // bottom and both edges: A_p/V = (0.42 + 2 x 0.02) / (0.42 x 0.02),
    // d_p 0.02 m, the layer's outer face at the gas, stepped at 1 s. Lambda
    // at the gas temperature and c_p at its least (1000 J/kg K) make it an
    // upper bound, and the plate also loses heat to the web and the slab.
    const double ApV = (0.42 + 2 * 0.02) / (0.42 * 0.02), dp = 0.02;
    double theta = 20;
    for (int second = 1; second <= 1800; ++second) {
        const double g = temperatureISO834(second), gBefore = temperatureISO834(second - 1);
        const double steel = test::steelSpecificHeat(theta) * 7850, lambda = 0.1 + 0.1 * (g - 20) / 1180;
        const double phi = 1000 * 300 * dp * ApV / steel;
        const double rise = lambda / dp * ApV * (g - theta) / steel / (1 + phi / 3) - (std::exp(phi / 10) - 1) * (g - gBefore);
        theta += std::max(rise, 0.0);  // (4.27): a negative rise taken as 0
    }
    const int minute30 = 11;
    for (int n : {coated.model.NoeudsSoudure[1], coated.model.NoeudsSection[1]}) {
        const double T = atNode(coated, n, minute30);
        EXPECT_GT(T, 20.5) << "node " << n;
        EXPECT_LT(T, theta) << "node " << n;
    }
}

}  // namespace
}  // namespace zel::efth
