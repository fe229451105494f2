// The place of the drawing area's picture on a landscape page, worked by hand
// from m = PW / 40, w = PW - 2 PW / 38, h = IH w / IW, at most
// hmax = PH - 2 m - PH / 10 - PH / 20, centred on (PH + PH / 10 - PH / 20) / 2.

#include "ui/main/PicturePrint.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(PlaceImageImprimee, WidthGovernsForAWidePicture) {
    // PW 15000, PH 10000: m = 375, w = 15000 - 789.4737 = 14210.5263;
    // picture 12000 x 6000: h = 7105.2632 < hmax = 10000 - 750 - 1000 - 500 = 7750.
    const PlaceImage p = placeImageImprimee(15000, 10000, 12000, 6000);
    EXPECT_NEAR(p.w, 14210.5263, 1e-3);
    EXPECT_NEAR(p.h, 7105.2632, 1e-3);
    EXPECT_NEAR(p.x, 394.7368, 1e-3);               // (15000 - w) / 2
    EXPECT_NEAR(p.y, 5250 - 3552.6316, 1e-3);       // (10000 + 1000 - 500) / 2 - h / 2
}

TEST(PlaceImageImprimee, HeightGovernsForATallPicture) {
    // Picture 12000 x 9000: h = 10657.89 > 7750, so h = 7750 and
    // w = 12000 x 7750 / 9000 = 10333.33.
    const PlaceImage p = placeImageImprimee(15000, 10000, 12000, 9000);
    EXPECT_DOUBLE_EQ(p.h, 7750);
    EXPECT_NEAR(p.w, 10333.3333, 1e-3);
    EXPECT_NEAR(p.x, 2333.3333, 1e-3);
    EXPECT_DOUBLE_EQ(p.y, 5250 - 3875);
}

}  // namespace
}  // namespace zel
